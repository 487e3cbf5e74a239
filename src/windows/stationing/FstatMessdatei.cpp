#include "windows/stationing/FstatMessdatei.h"

#include <array>
#include <string_view>

#include "instruments/GSImodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Textdatei.h"

namespace {

std::string ZeileText(int nummer) { return "Zeile " + std::to_string(nummer) + ": "; }

std::string Fehlertext(const std::string& datei, const std::string& grund) {
  return "Die Meßdatei\r" + datei + "\rkann nicht gelesen werden:\r" + grund;
}

// A character below the blank (other than a tab) or DEL.
bool IstSteuerzeichen(unsigned char c) { return (c < 32 && c != '\t') || c == 127; }

// A line of blanks, tabs and control characters only (an empty line, the
// DOS end-of-file byte Ctrl-Z on its own line): it carries nothing and is
// skipped.
bool NurLeer(std::string_view z) {
  for (unsigned char c : z)
    if (c != ' ' && c != '\t' && !IstSteuerzeichen(c)) return false;
  return true;
}

// A control character inside a line that carries text: no text file.
bool Steuerzeichen(std::string_view z) {
  for (unsigned char c : z)
    if (IstSteuerzeichen(c)) return true;
  return false;
}

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// The check of one GSI-8 line: empty ("") when it is a valid record or a
// line of text that holds no GSI word (a header or remark line, a line
// shorter than a word that does not begin as a record): the block reader
// skips those. Columns count the file's characters.
std::string GsiZeilePruefen(std::string_view zeile) {
  const std::string zeichen = GsiDateizeichen(zeile);
  std::string_view z = zeichen;
  // Blanks at the end are no part of a word.
  while (!z.empty() && (z.back() == ' ' || z.back() == '\t')) z.remove_suffix(1);
  if (z.empty()) return {};
  if (z[0] == '*') return "GSI-16-Zeile (gelesen werden nur GSI-8-Meßdateien)";
  auto text = [](std::string_view t) { return Utf8AusCp1252(t); };
  const int typ = GsiZeilentyp8(zeile);
  if (typ == 0 || typ == 1) {
    // The whole words first, then the one the line ends inside, if any.
    const std::string kurz = GsiUnvollstaendigesWort(zeile, false);
    const size_t rest = kurz.empty() ? 0 : z.size() % 16;
    for (size_t anfang = 0; anfang + rest < z.size(); anfang += 16) {
      const std::string_view wort = z.substr(anfang, 15);
      if (!Ziffer(wort[0]) || !Ziffer(wort[1]))
        return "unbekanntes Wort \"" + text(wort.substr(0, 2)) + "\"";
      if (wort.find('*') != std::string_view::npos)
        return "Feld mit \"*\" im Wort \"" + text(wort) + "\"";
      if (wort[6] != '+' && wort[6] != '-') return "Wort ohne Vorzeichen \"" + text(wort) + "\"";
      if (anfang + 15 < z.size() && z[anfang + 15] != ' ')
        return "Feld zu lang im Wort \"" + text(wort.substr(0, 6)) + "\"";
    }
    if (!kurz.empty()) return GsiUnvollstaendigGrund(kurz);
  }
  // The rest of the whole-line rule: a line cut inside its first word, a
  // word 11 or 41 inside a line, a foreign character in a measured word, GSI
  // words in a line that does not begin with word 11 or 41.
  return GsiZeileFehler(zeile);
}

// A number field of a CADdy line: blanks, or an optional sign, digits and at
// most one "." or ",".
bool CaddyZahlfeld(const std::string& feld) {
  const std::string t = BibTrimAlles(Wert(feld));
  return t.empty() || BibIstDezimalzahl(t);
}

// The check of one CADdy line; columns after 50 are not read.
std::string CaddyZeilePruefen(const std::string& z) {
  if (z[0] == '-') return {};
  struct Feld {
    int von, laenge;
    const char* name;
  };
  static const std::array<Feld, 3> felder = {
      {{17, 8, "Richtung"}, {25, 9, "Strecke"}, {45, 6, "Reflektorhöhe"}}};
  for (const Feld& f : felder) {
    const std::string t = BibMitte(z, f.von, f.laenge);
    if (!CaddyZahlfeld(t)) return std::string(f.name) + " \"" + BibTrimAlles(Wert(t)) + "\"";
  }
  return {};
}

// A number field of a CADdy line, checked by CaddyZahlfeld; blanks are 0.
double CaddyZahl(const std::string& z, int von, int laenge) {
  return BibZahlAusText(BibTrimAlles(Wert(BibMitte(z, von, laenge)))).value_or(0.0);
}

// The last two characters of a code's text.
std::string Punktcode(double wert) { return BibRechts(BibTextAusWert(Wert(wert)), 2); }

}  // namespace

std::string FstatDateiPunktnummer(const std::string& text) {
  const std::string t = BibTrimAlles(Wert(text));
  if (t.empty()) return t;
  for (char c : t)
    if (!Ziffer(c)) return t;
  return BibTextAusWert(Wert(BibZahlAusText(t).value_or(0.0)));
}

bool FstatMessdateiLaden(const std::string& datei, bool caddy, std::vector<std::string>& zeilen,
                         std::string& fehler, std::string* hinweis) {
  zeilen.clear();
  if (hinweis) hinweis->clear();
  std::vector<std::string> z;
  std::string grund;
  if (!TextdateiLesen(datei, z, grund)) {
    fehler = Fehlertext(datei, grund);
    return false;
  }
  bool leer = true;
  for (const std::string& zeile : z)
    if (!NurLeer(zeile)) leer = false;
  if (leer) {
    fehler = Fehlertext(datei, "Die Datei ist leer.");
    return false;
  }
  if (z.size() > static_cast<size_t>(kFstatMessdateiMaxZeilen)) {
    fehler = Fehlertext(
        datei, "Die Datei hat mehr als " + std::to_string(kFstatMessdateiMaxZeilen) + " Zeilen.");
    return false;
  }
  GsiUebergangen uebergangen;  // GSI words the readers do not use
  for (size_t i = 0; i < z.size(); ++i) {
    const int nummer = static_cast<int>(i) + 1;
    if (NurLeer(z[i])) continue;
    if (Steuerzeichen(z[i])) {
      fehler = Fehlertext(datei, ZeileText(nummer) + "Steuerzeichen (keine Textdatei)");
      return false;
    }
    const std::string grund2 = caddy ? CaddyZeilePruefen(z[i]) : GsiZeilePruefen(z[i]);
    if (!grund2.empty()) {
      fehler = Fehlertext(datei, ZeileText(nummer) + grund2);
      return false;
    }
    if (!caddy) uebergangen.Zeile(z[i], nummer);
  }
  if (hinweis && !uebergangen.leer()) *hinweis = "Die Meßdatei\r" + datei + "\r" + uebergangen.text();
  zeilen = std::move(z);
  return true;
}

int FstatGsiBlockLesen(const std::vector<std::string>& zeilen, int start, int& naechste,
                       FstatMessblock& block, std::string& fehler) {
  block = FstatMessblock{};
  const int n = static_cast<int>(zeilen.size());
  if (start >= n - 1) return kFstatKeinBlock;
  int ergebnis = kFstatBlockWeiter;
  std::string code = "00";
  double reflh = 0;
  int p = start < 0 ? 0 : start;
  std::string blocknummer;
  GsiCodewerte werte{};
  GsiCodetexte mitText;  // the station number keeps its text
  int anzahl = 0;

  // The station: the first code block 60.
  for (;;) {
    if (p >= n) {
      ergebnis = kFstatBlockEnde;
      break;
    }
    const std::string& z = zeilen[static_cast<size_t>(p++)];
    if (GsiWoerter8(z, blocknummer, werte, anzahl, &mitText) == 0 && anzahl >= 2 &&
        werte[0] == 60) {
      block.standPnr = BibTrimAlles(mitText[1]);
      break;
    }
  }

  // The observations, up to the next 60, an 82 or the end.
  GsiMessblock m;
  while (ergebnis != kFstatBlockEnde) {
    if (p >= n) {
      ergebnis = kFstatBlockEnde;
      break;
    }
    const std::string& z = zeilen[static_cast<size_t>(p++)];
    if (GsiZeilentyp8(z) == 1) {
      const bool gut = GsiWoerter8(z, blocknummer, werte, anzahl) == 0;
      if (anzahl >= 1 && werte[0] == 82) break;
      if (gut && anzahl >= 2) {
        const double c = werte[0];
        if (c == 60) break;
        if (c == 61) {
          block.mitInstrumentenhoehe = true;
          block.instrumentenhoehe = werte[1] / 1000;
          if (anzahl >= 3) {
            block.mitReflektorhoehe = true;
            block.reflektorhoehe = werte[2] / 1000;
            reflh = block.reflektorhoehe;
          }
        } else if (c == 50) {
          reflh = werte[1] / 1000;
        } else if (c >= 100 && c <= 199 && anzahl >= 3) {
          code = Punktcode(werte[2]);
        }
      }
    }
    m.zeile = z;
    if (GsiMesszeileLesen8(m) != 0) continue;
    const auto& t = m.t;
    // An observation has its horizontal direction: a line without one (the
    // coordinates of a known point, a station record, a direction marked
    // not measured) is no observation and is named, never read as Hz 0.
    if (!t[GsiMessblock::kHz].vorhanden) {
      block.ohneHz.push_back("Zeile " + std::to_string(p) + ": Punkt " +
                             FstatDateiPunktnummer(BibTextAusWert(m.punktnummer)) +
                             (t[GsiMessblock::kHz].nichtGemessen
                                  ? " (Horizontalrichtung nicht gemessen)"
                                  : " (ohne Horizontalrichtung)"));
      continue;
    }
    if (static_cast<int>(block.messungen.size()) >= kFstatBlockMaxMessungen) {
      fehler = "Zeile " + std::to_string(p) + ": mehr als " +
               std::to_string(kFstatBlockMaxMessungen) + " Messungen im Meßblock (Standpunkt " +
               block.standPnr + ")";
      return kFstatBlockZuGross;
    }
    FstatMessung mess;
    mess.pnr = FstatDateiPunktnummer(BibTextAusWert(m.punktnummer));
    // The measured words are numbers in gon and metres: the file was
    // checked whole, a unit the reader does not convert refused it.
    mess.hz = t[GsiMessblock::kHz].wert.zahl();
    mess.v = t[GsiMessblock::kV].vorhanden ? t[GsiMessblock::kV].wert.zahl() : 100;
    mess.sd = t[GsiMessblock::kSchraeg].vorhanden ? t[GsiMessblock::kSchraeg].wert.zahl() : 0;
    // A reflector height on the line itself (word 87) is this target's;
    // the current one stays for the lines that carry none.
    const GsiTripel& w87 = t[GsiMessblock::kReflektor];
    mess.reflh = w87.vorhanden ? w87.wert.zahl() : reflh;
    mess.code =
        t[GsiMessblock::kCode].vorhanden ? BibTextAusWert(t[GsiMessblock::kCode].wert) : code;
    block.messungen.push_back(std::move(mess));
  }
  naechste = p - 1;
  return ergebnis;
}

int FstatCaddyBlockLesen(const std::vector<std::string>& zeilen, int start, int& naechste,
                         FstatMessblock& block, std::string& fehler) {
  block = FstatMessblock{};
  const int n = static_cast<int>(zeilen.size());
  if (start >= n - 1) return kFstatKeinBlock;
  int ergebnis = kFstatBlockWeiter;
  int p = start < 0 ? 0 : start;
  for (;;) {
    if (p >= n) {
      ergebnis = kFstatBlockEnde;
      break;
    }
    const std::string& z = zeilen[static_cast<size_t>(p++)];
    if (!z.empty() && z[0] == '-') {
      block.standPnr = BibTrimAlles(Wert(BibMitte(z, 2, 16)));
      break;
    }
  }
  while (ergebnis != kFstatBlockEnde) {
    if (p >= n) {
      ergebnis = kFstatBlockEnde;
      break;
    }
    const std::string& z = zeilen[static_cast<size_t>(p++)];
    if (!z.empty() && z[0] == '-') break;
    if (NurLeer(z)) continue;
    if (static_cast<int>(block.messungen.size()) >= kFstatBlockMaxMessungen) {
      fehler = "Zeile " + std::to_string(p) + ": mehr als " +
               std::to_string(kFstatBlockMaxMessungen) + " Messungen im Meßblock (Standpunkt " +
               block.standPnr + ")";
      return kFstatBlockZuGross;
    }
    FstatMessung mess;
    mess.pnr = BibTrimAlles(Wert(BibMitte(z, 1, 16)));
    mess.hz = CaddyZahl(z, 17, 8);
    mess.sd = CaddyZahl(z, 25, 9);
    mess.reflh = CaddyZahl(z, 45, 6);
    mess.v = 100;
    mess.code = "00";
    block.messungen.push_back(std::move(mess));
  }
  naechste = p - 1;
  return ergebnis;
}
