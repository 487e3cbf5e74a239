#include "store/Optionsmodul.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Dienste.h"
#include "store/Meldung.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"

namespace {

bool IstKopfzeile(const std::string& zeile) { return !zeile.empty() && zeile[0] == '['; }

// The lines of the file as the readers see them: walked from the top, a
// section ending at the next header.
struct IniLeser {
  std::vector<std::string> zeilen;
  std::size_t pos = 0;

  bool Oeffnen(const std::filesystem::path& datei) {
    std::string fehler;
    return TextdateiLesen(datei, zeilen, fehler);
  }
  // Moves behind the first section header whose upper-case form contains
  // the key. A header is a line that begins with "[": a file name or comment
  // that merely holds the header text elsewhere in its line is no header.
  bool AbschnittSuchen(const std::string& schluessel) {
    for (pos = 0; pos < zeilen.size(); ++pos) {
      if (!IstKopfzeile(zeilen[pos])) continue;
      std::string gross = zeilen[pos];
      for (char& c : gross) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      }
      if (gross.find(schluessel) != std::string::npos) {
        ++pos;
        return true;
      }
    }
    return false;
  }
  bool AmEnde() const { return pos >= zeilen.size(); }
  // Whether the line at the read position is the header of the next section.
  bool VorAbschnitt() const { return !AmEnde() && IstKopfzeile(zeilen[pos]); }
  // The next line of the section; false at the end of the file or before
  // the next header (nothing consumed then).
  bool Naechste(std::string& zeile) {
    if (AmEnde() || VorAbschnitt()) return false;
    zeile = zeilen[pos++];
    return true;
  }
};

bool IstWahr(const std::string& token) {
  std::string g = token;
  for (char& c : g) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return g == "TRUE" || g == "WAHR" || token == "1";
}

// The number of a value token, read as a whole ("," or "." as decimal
// point); an empty token (an empty line) is 0. A token that is no number
// (a damaged file: "3x", "1.2.3") is not read as the number it begins with:
// the value falls back to `vorgabe`, and a message names the file, the line
// and the token.
double IniZahl(const std::string& token, double vorgabe, const std::filesystem::path& datei,
               std::size_t zeile) {
  if (BibTrimAlles(Wert(token)).empty()) return 0.0;
  if (const std::optional<double> z = BibZahlAusText(token)) return *z;
  Meldung("Die Einstellung in Zeile " + std::to_string(zeile) + " der Datei\r" + datei.string() +
              "\rist keine Zahl: \"" + BibTrimAlles(Wert(token)) + "\".\rEs gilt der Vorgabewert " +
              BibDezimaltext(vorgabe) + ".",
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return vorgabe;
}

// A number rounded to the nearest whole number (halves to even), kept
// inside the 16-bit range of the settings.
int Ganzzahl(double wert) {
  double z = std::nearbyint(wert);
  if (z > 32767.0) z = 32767.0;
  if (z < -32768.0) z = -32768.0;
  return static_cast<int>(z);
}

// Decimals beyond kNachkommastellenHoechstens are cut to it. A negative
// count reads as 0 (no decimals): the fields of the lists are as wide as
// their decimals, and a negative width would break them.
int Nachkommastellen(double wert) {
  return std::clamp(Ganzzahl(wert), 0, kNachkommastellenHoechstens);
}

std::string WahrText(bool b) { return b ? "True" : "False"; }

std::string Heimverzeichnis() {
  const char* h = std::getenv("HOME");
  std::string s = (h && *h) ? h : "/";
  if (s.back() != '/') s += '/';
  return s;
}

}  // namespace

IniEinstellungen& Einstellungen() {
  static IniEinstellungen e;
  return e;
}

void EinstellungenZuruecksetzen() { Einstellungen() = IniEinstellungen{}; }

void OptProgrammstartLesen() {
  auto& ein = Einstellungen();
  // Options that the file could not take hold until the program ends: the
  // file's older values must not come back with the next job.
  if (ein.IniNichtGeschrieben) {
    Opt().Berechnungsnummer = Wert("1");
    return;
  }
  ein.EdbsInfoName = "TEMBORAX";
  ein.IniDatei = Programmordner() / "Quorvane.ini";
  // The values a start without a settings file begins with (3 decimals, the
  // log window, no sketch or print question).
  auto startwerte = [&ein] {
    Opt().Nachkommastellen = 3;
    ein.OptProtokollfenster = true;
    ein.OptGrafikfenster = false;
    ein.OptCondorfenster = false;
    ein.OptRissabfrage = false;
    ein.OptDruckabfrage = false;
  };
  startwerte();
  Opt().Berechnungsnummer = Wert("1");
  ein.OptMitHoehe = true;
  std::error_code fehler;
  const bool iniDa = std::filesystem::exists(OptIniPfad(), fehler);
  // The options reader puts its own defaults first; on a first start they
  // hold for every option but the start values above.
  OptLesen();
  if (!iniDa) startwerte();
  OptHistorieLesen();
  OptFormularLesen();
  OptDateinamenLesen();
  OptEdbsLesen();
}

std::filesystem::path OptIniPfad() {
  const auto& p = Einstellungen().IniDatei;
  return p.empty() ? Programmordner() / "Quorvane.ini" : p;
}

std::string OptZeilenwert(const std::string& zeile) {
  std::size_t i = 0;
  const std::size_t n = zeile.size();
  while (i < n && (zeile[i] == ' ' || zeile[i] == '\t' || zeile[i] == '\0')) ++i;
  if (i < n && zeile[i] == '"') {
    std::string wert;
    for (++i; i < n; ++i) {
      if (zeile[i] == '"') {
        if (i + 1 < n && zeile[i + 1] == '"') {
          wert += '"';
          ++i;
        } else {
          return wert;
        }
      } else {
        wert += zeile[i];
      }
    }
    return wert;  // no closing quote: the rest of the line
  }
  // The first token: up to the next blank, tab or NUL.
  std::string token;
  int pos = static_cast<int>(i) + 1;
  UtilTokenLesen(zeile, pos, token);
  return token;
}

std::string OptWertSchreibform(const std::string& wert) {
  if (!wert.empty() && wert.find_first_of(std::string_view(" \t\0", 3)) == std::string::npos &&
      wert[0] != '"' && wert[0] != '[') {
    return wert;
  }
  std::string s = "\"";
  for (char c : wert) {
    if (c == '"') s += '"';
    s += c;
  }
  return s + "\"";
}

int OptLesen() {
  auto& o = Opt();
  auto& e = Einstellungen();
  o.Nachkommastellen = 3;
  o.NachkommastellenSpeichern = 3;
  e.OptProtokollfenster = false;
  e.OptGrafikfenster = true;
  e.OptRissabfrage = true;
  e.OptDruckabfrage = false;
  e.OptGKReduktion = true;
  o.Warnstufe = 3;
  e.OptPAAnschluss = true;

  IniLeser l;
  if (!l.Oeffnen(OptIniPfad()) || !l.AbschnittSuchen("[OPTIONEN]")) return -1;

  // A value token that is no number falls back to its default (IniZahl).
  auto zahl = [&l](const std::string& token, double vorgabe) {
    return IniZahl(token, vorgabe, OptIniPfad(), l.pos);
  };
  std::string z;
  // Value lines 1 to 4.
  if (!l.Naechste(z)) return -1;
  o.Nachkommastellen = Nachkommastellen(zahl(OptZeilenwert(z), 3));
  if (!l.Naechste(z)) return -1;
  {
    std::string t = OptZeilenwert(z);
    e.OptProtokollfenster = e.OptGrafikfenster = e.OptCondorfenster = false;
    if (t == "2") {
      e.OptGrafikfenster = true;
    } else if (t == "3") {
      e.OptCondorfenster = true;
    } else if (t == "1" || IstWahr(t)) {
      e.OptProtokollfenster = true;
    }
    CondorMenueZeigen(e.OptCondorfenster);
  }
  if (!l.Naechste(z)) return -1;
  e.OptRissabfrage = IstWahr(OptZeilenwert(z));
  if (!l.Naechste(z)) return -1;
  e.OptDruckabfrage = IstWahr(OptZeilenwert(z));

  // Value lines 5 to 11: a line counts only when it belongs to the section
  // and is not the file's last line (a line that does not count is consumed
  // all the same). Once the next section header is reached, the remaining
  // value lines are not present. The end of the file itself ends the reader
  // with -1; the options not reached keep the defaults set above.
  for (int k = 0; k < 7; ++k) {
    bool da = false;
    std::string t;
    if (!l.VorAbschnitt()) {
      if (l.AmEnde()) return -1;
      l.Naechste(z);
      da = !l.AmEnde();
      t = OptZeilenwert(z);
    }
    switch (k) {
      case 0:
        e.VorgabeRechtswert = Wert(da ? zahl(t, 0) : 0.0);
        break;
      case 1:
        e.VorgabeHochwert = Wert(da ? zahl(t, 0) : 0.0);
        break;
      case 2:
        o.Warnstufe = da ? Ganzzahl(zahl(t, 3)) : 3;
        break;
      case 3:
        o.NachkommastellenSpeichern = da ? Nachkommastellen(zahl(t, 4)) : 4;
        break;
      case 4:
        e.OptMitHoehe = da ? IstWahr(t) : true;
        break;
      case 5:
        e.OptGKReduktion = da ? IstWahr(t) : false;
        break;
      default:
        e.OptPAAnschluss = da ? IstWahr(t) : false;
        break;
    }
  }
  return 0;
}

int OptHistorieLesen() {
  auto& e = Einstellungen();
  for (int k = 0; k < 10; ++k) e.Historie[static_cast<std::size_t>(k)].Dateiname.clear();

  IniLeser l;
  if (!l.Oeffnen(OptIniPfad()) || !l.AbschnittSuchen("[HISTORIE]")) return -1;
  std::string z;
  for (int k = 0; k < 10; ++k) {
    if (!l.Naechste(z)) return -1;
    auto& h = e.Historie[static_cast<std::size_t>(k)];
    // The type stands after the last "*": the writer puts " * " and the type
    // after the name, and a name may hold a "*" itself ("/jobs/a*b.kor"
    // would otherwise come back as "/jobs/a").
    std::size_t p = z.rfind('*');
    if (p == std::string::npos) {
      h.Dateiname = z;
      h.Dateityp = 0;
    } else {
      std::string name = z.substr(0, p);
      std::size_t a = name.find_first_not_of(' ');
      std::size_t b = name.find_last_not_of(' ');
      h.Dateiname = (a == std::string::npos) ? std::string() : name.substr(a, b - a + 1);
      h.Dateityp = Ganzzahl(IniZahl(z.substr(p + 1), 0, OptIniPfad(), l.pos));
    }
  }
  return 0;
}

int OptFormularLesen() {
  Einstellungen().ProtokollfensterSchrift = 8;
  return 0;
}

int OptDateinamenLesen() {
  auto& e = Einstellungen();
  auto& o = Opt();
  const std::filesystem::path ordner = Programmordner();
  const std::string heim = Heimverzeichnis();
  // The desktop's program for the file: started with the file name as its
  // only argument, never through a shell.
  e.EditorWin31 = "xdg-open";
  e.TextEditor = "xdg-open";
  e.ParameterSetzung = (ordner / "Setzungsmessung.par").string();
  e.ParameterVerformung = (ordner / "Verformungsmessung.par").string();
  e.TagebuchDatenbank = (ordner / "tagebuch.mdb").string();
  e.TagebuchVorlage = (ordner / "tagevor.mdb").string();
  e.RohdatenQuelle = heim;
  e.RohdatenZielEdit = heim;
  e.RohdatenZielKor = heim;
  o.LetztesVerzeichnis = heim;
  e.DateinamenZeile11.clear();
  e.DateinamenZeile12.clear();

  IniLeser l;
  if (!l.Oeffnen(OptIniPfad()) || !l.AbschnittSuchen("[DATEIN")) return -1;
  std::string* ziele[] = {&e.EditorWin31,         &e.TextEditor,        &e.ParameterSetzung,
                          &e.ParameterVerformung, &e.TagebuchDatenbank, &e.TagebuchVorlage,
                          &e.RohdatenQuelle,      &e.RohdatenZielEdit,  &e.RohdatenZielKor,
                          &o.LetztesVerzeichnis,  &e.DateinamenZeile11, &e.DateinamenZeile12};
  std::string z;
  for (std::string* ziel : ziele) {
    if (!l.Naechste(z)) break;  // end of the file or of the section
    *ziel = OptZeilenwert(z);
  }
  return 0;
}

int OptEdbsLesen() {
  IniLeser l;
  if (!l.Oeffnen(OptIniPfad()) || !l.AbschnittSuchen("[EDBS")) return -1;
  std::string z;
  if (!l.Naechste(z)) return -1;
  Einstellungen().EdbsInfoName = OptZeilenwert(z);
  return 0;
}

int OptSchreiben() {
  auto& e = Einstellungen();
  const auto& o = Opt();
  std::vector<std::string> z;
  z.reserve(41);
  z.push_back("[Optionen]");
  z.push_back(BibFormatDezimal(Wert(o.Nachkommastellen), 3) + "   Nachkommastellen");
  const char* kModus = "     (0:kein, 1=Protokoll- 2=Grafik- 3= Condorfenster)";
  if (e.OptGrafikfenster) {
    z.push_back(std::string("2") + kModus);
  } else if (e.OptProtokollfenster) {
    z.push_back(std::string("1") + kModus);
  } else if (e.OptCondorfenster) {
    z.push_back(std::string("3") + kModus);
  } else {
    z.push_back(std::string("0") + kModus);
  }
  CondorMenueZeigen(e.OptCondorfenster);
  z.push_back(e.OptRissabfrage ? "True  Abfrage nach Rissbezeichung ?"
                               : "False  Abfrage nach Rissbezeichung ?");
  z.push_back(e.OptDruckabfrage ? "True  Druckabfrage nach jeder Berechnung ?"
                                : "False Druckabfrage nach jeder Berechnung ?");
  // A non-zero default coordinate is written alone, as the shortest plain
  // decimal text that reads back as the same number (the reader takes no
  // exponent).
  auto vorgabe = [](const Wert& w, const char* nullzeile) {
    const double v = w.istZahl() ? w.zahl() : BibZahlAusText(w.text()).value_or(0.0);
    if (v == 0.0) return std::string(nullzeile);
    return BibDezimaltext(v);
  };
  z.push_back(vorgabe(e.VorgabeRechtswert, "  0  Vorgabe Rechtswert"));
  z.push_back(vorgabe(e.VorgabeHochwert, "  0  Vorgabe Hochwert"));
  z.push_back(BibFormatDezimal(Wert(o.Warnstufe), 3) + "  Warnstufe für Prokoll");
  z.push_back(BibFormatDezimal(Wert(o.NachkommastellenSpeichern), 3) +
              "  Nachkommastellen beim Speichern");
  z.push_back(WahrText(e.OptMitHoehe) + "  Freie Stationierung mit Höhe ?");
  z.push_back(WahrText(e.OptGKReduktion) + "  GKreduz. Flächen ?");
  z.push_back(WahrText(e.OptPAAnschluss) + " Freie Stat. PA Anschl.?");
  z.push_back("[Historie]");
  for (int k = 0; k < 10; ++k) {
    const auto& h = e.Historie[static_cast<std::size_t>(k)];
    // A name that begins with "[" gets a leading blank, so that its line is
    // never taken for a section header (the reader trims it off again).
    z.push_back((h.Dateiname.empty() || h.Dateiname[0] != '[' ? "" : " ") + h.Dateiname + " * " +
                BibFormatDezimal(Wert(h.Dateiname.empty() ? 0 : h.Dateityp), 3));
  }
  z.push_back("[Formular]");
  z.push_back(BibFormatZahl(Wert(e.FormularZoom), 3, 4) + "  " +
              BibFormatZahl(Wert(e.FormularZoomHoehe), 3, 4) + "  Formularzoom");
  z.push_back(BibFormatDezimal(Wert(e.ProtokollfensterSchrift), 3) +
              "  Schriftgroesse Protokollfenster");
  z.push_back("[Dateinamen]");
  const std::pair<const std::string*, const char*> namen[] = {
      {&e.EditorWin31, "  Text-Editor fuer Windows 3.1"},
      {&e.TextEditor, "  Text-Editor fuer Windows NT"},
      {&e.ParameterSetzung, "  Parameterdatei fuer Setzungsmessung"},
      {&e.ParameterVerformung, "  Parameterdatei fuer Verformungsmessung"},
      {&e.TagebuchDatenbank, "  Tagebuch- Datenbank"},
      {&e.TagebuchVorlage, "  Tagebuch- Datenbank-Vorlage"},
      {&e.RohdatenQuelle, "  Rohdaten entladen: Quell-Verzeichnis"},
      {&e.RohdatenZielEdit, "  Rohdaten entladen: Ziel-Verzeichnis (Edit)"},
      {&e.RohdatenZielKor, "  Rohdaten entladen: Ziel-Verzeichnis (Kor)"},
      {&o.LetztesVerzeichnis, "  Zuletzt gewähltes Verzeichnis"},
      {&e.DateinamenZeile11, "  Reserve"},
      {&e.DateinamenZeile12, "  Textverarbeitung"},
  };
  for (const auto& [wert, kommentar] : namen) z.push_back(OptWertSchreibform(*wert) + kommentar);
  z.push_back("[EDBS]");
  z.push_back(OptWertSchreibform(e.EdbsInfoName));

  // A file that holds these lines already is left alone: the file commands
  // remember the same folder several times in a row, and each write goes
  // to the disk.
  std::string fehler;
  e.IniNichtGeschrieben =
      !TextdateiGleich(OptIniPfad(), z) && !TextdateiSchreiben(OptIniPfad(), z, fehler);
  return e.IniNichtGeschrieben ? -1 : 0;
}

namespace {
std::filesystem::path TheodolitPfad() { return Programmordner() / "QuorvaneTh.ini"; }
}  // namespace

int OptTheodolitSchreiben(int port, const std::string& einstellungen,
                          const std::string& rohdatendatei, int reduktion) {
  std::vector<std::string> z;
  z.push_back("[Optionen Theodolit]");
  z.push_back(port == 1 ? "COM1  (Serielle Schnittstelle, folgende Zeile: Settings)"
                        : "COM2  (Serielle Schnittstelle, folgende Zeile: Settings)");
  z.push_back(einstellungen);
  z.push_back(rohdatendatei);
  if (reduktion == 0) {
    z.push_back("0   (Keine Reduktion)");
  } else if (reduktion == 1) {
    z.push_back("1   (Reduktion auf LASER- Punkte)");
  } else if (reduktion == 2) {
    z.push_back("2   (Reduktion auf optische Punkte)");
  }
  // The device lines after the fifth line stay as they are (edited by hand).
  std::vector<std::string> alt;
  std::string fehler;
  if (z.size() == 5 && DateiExistiert(TheodolitPfad().string()) == 1 &&
      TextdateiLesen(TheodolitPfad(), alt, fehler) && alt.size() > 5)
    z.insert(z.end(), alt.begin() + 5, alt.end());
  return TextdateiSchreiben(TheodolitPfad(), z, fehler) ? 0 : -1;
}

TheodolitGeraete OptTheodolitGeraeteLesen() {
  TheodolitGeraete g;
  const auto pfad = TheodolitPfad();
  if (DateiExistiert(pfad.string()) != 1) return g;
  std::vector<std::string> z;
  std::string fehler;
  if (!TextdateiLesen(pfad, z, fehler)) return g;
  auto wert = [&z](std::size_t i, std::string& ziel) {
    if (z.size() <= i) return;
    std::string w = OptZeilenwert(z[i]);
    if (!w.empty()) ziel = std::move(w);
  };
  wert(5, g.com1);
  wert(6, g.com2);
  wert(7, g.emulation);
  return g;
}

int OptTheodolitLesen(int& port, std::string& einstellungen, std::string& rohdatendatei,
                      int& reduktion) {
  const auto pfad = TheodolitPfad();
  if (DateiExistiert(pfad.string()) != 1) return -1;
  std::vector<std::string> z;
  std::string fehler;
  if (!TextdateiLesen(pfad, z, fehler)) return -1;
  if (z.size() < 2) return -1;
  std::string anfang = z[1].substr(0, 4);
  for (char& c : anfang) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  port = (anfang == "COM1") ? 1 : 2;
  if (z.size() < 3) return -1;
  einstellungen = z[2];
  if (z.size() < 4) return -1;
  rohdatendatei = z[3];
  if (z.size() < 5) return -1;
  // The mode is the line's first token, a whole number as a whole; a token
  // that is none is named and leaves the mode as it was.
  const std::string token = OptZeilenwert(z[4]);
  const std::optional<long long> modus = BibGanzzahlAusText(token);
  if (!modus || *modus < -32768 || *modus > 32767) {
    Meldung("Die Einstellung in Zeile 5 der Datei\r" + pfad.string() +
                "\rist keine ganze Zahl: \"" + token + "\".\rDie Reduktion bleibt, wie sie war.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return -1;
  }
  reduktion = static_cast<int>(*modus);
  return 0;
}
