#include "store/Dateimodul.h"

#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <exception>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "store/Layoutzeilenleser.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/Utilitiesmodul.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"

namespace {

// ---------------------------------------------------------------------------
// Parser registry

struct Registereintrag {
  DateiZeilenleserFabrik fabrik;
};

std::map<int, Registereintrag>& Register() {
  static std::map<int, Registereintrag> r;
  return r;
}

class FunktionsZeilenleser : public DateiZeilenleser {
 public:
  explicit FunktionsZeilenleser(DateiZeilenfunktion f) : f_(std::move(f)) {}
  DateiZeilenAntwort Zeile(std::string_view text, long nummer, DateiZeilenPunkt& p,
                           std::string& meldung) override {
    return f_(text, nummer, p, meldung);
  }

 private:
  DateiZeilenfunktion f_;
};

std::unique_ptr<DateiZeilenleser> LeserFuer(int code) {
  // The KOR parser (code 0): one point per line, blank-separated tokens,
  // each line read and checked in one pass; a line it refuses refuses the
  // file.
  if (code == 0) return std::make_unique<UtilLayoutZeilenleser>(UtilKorZeileLesen);
  auto it = Register().find(code);
  if (it == Register().end() || !it->second.fabrik) return nullptr;
  return it->second.fabrik();
}

// ---------------------------------------------------------------------------

std::string Getrimmt(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return std::string();
  std::size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// The numeric attribute texts come from the dialect readers, which refuse
// a line whose attribute field is neither blank nor a number as a whole: a
// blank field is 0.
double Attributzahl(const std::string& text) { return BibZahlAusText(text).value_or(0.0); }

std::int16_t Ganzzahl16(const std::string& text) {
  double z = std::nearbyint(Attributzahl(text));
  if (z > 32767.0) z = 32767.0;
  if (z < -32768.0) z = -32768.0;
  return static_cast<std::int16_t>(z);
}

Punktattribute AttributeAusTexten(const DateiAttributtexte& t) {
  Punktattribute a;
  a.Punktart = Ganzzahl16(t.punktart);
  a.Punktstatus = Ganzzahl16(t.punktstatus);
  a.Aktualitaet = Ganzzahl16(t.aktualitaet);
  a.Vermarkungsart = Ganzzahl16(t.vermarkungsart);
  a.BemerkungVermarkung = Attributzahl(t.bemerkungVermarkung);
  a.Entstehung = t.entstehung;
  a.Lagestatus = t.lagestatus;
  a.Lagegenauigkeit = t.lagegenauigkeit;
  a.ArtHoehenbestimmung = Ganzzahl16(t.artHoehenbestimmung);
  return a;
}

// A failure inside a dialect's parser is trapped: the reading is undone and
// the message names the source, as every trapped failure of the program
// does.
std::string InternerFehler(const std::exception& fehlerfall) {
  return std::string(
             "Fehler in Dateimodul.DateiKoordinatenLesen wurde ausgelöst durch den "
             "Zeilenleser:\r") +
         fehlerfall.what();
}

// The parsers that check each line as they read it (KOR, GEOGRAF): their
// file is read in one pass, without a check of its lines before.
bool PrueftSelbst(int code) { return code == 0 || code == 6; }

// The store a reading in the mode "new" fills: the job's store is swapped
// with it, so that a file refused while it is read gives the store back as
// it was without a copy of it. Its columns are the job's store's of the
// reading before.
Koordinatenspeicher& Ersatzspeicher() {
  static Koordinatenspeicher ersatz;
  return ersatz;
}

// Swaps the points of two stores; the job's file name, type and change flag
// stay with the job's store.
void PunkteTauschen(Koordinatenspeicher& kor, Koordinatenspeicher& anderer) {
  std::string name = std::move(kor.KorDateiname);
  const int typ = kor.KorDateityp;
  const bool geaendert = kor.KoordinatenGeaendert;
  std::swap(kor, anderer);
  kor.KorDateiname = std::move(name);
  kor.KorDateityp = typ;
  kor.KoordinatenGeaendert = geaendert;
}

// A file read whole for a reader of one layout: false with the message when
// it is no text, cannot be read, or its data go on after a Ctrl-Z. `art`
// names the file in the messages ("Koordinatendatei", "Höhenliste").
bool LayoutdateiLesen(const std::string& name, const char* art, std::vector<std::string>& zeilen,
                      bool& letzteOhneEnde, std::string& meldung,
                      std::string (*zeilenfehler)(const std::string&, long,
                                                  const std::string&) = DateiZeilenfehlerText) {
  zeilen.clear();
  std::string fehler;
  Textdateibefund befund;
  if (!TextdateiLesen(name, zeilen, fehler, befund)) {
    meldung = std::string(art) + "\r" + name + "\rkann nicht gelesen werden !\r" + fehler;
    return false;
  }
  if (befund.nul) {
    zeilen.clear();
    meldung = std::string(art) + "\r" + name + "\rist keine Textdatei und wurde nicht gelesen !";
    return false;
  }
  bool dateiende = false;
  long zeile = 0;
  if (befund.strgZ && !UtilDatenende(zeilen, &zeile, &dateiende)) {
    zeilen.clear();
    meldung = zeilenfehler(name, zeile, UtilDatenendeGrund());
    return false;
  }
  // A line ended by the end-of-data byte has its end.
  letzteOhneEnde = befund.letzteZeileOhneEnde && !dateiende;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Registry

void DateiformatRegistrieren(int code, DateiZeilenleserFabrik fabrik) {
  if (code == 0) return;
  if (!fabrik) {
    Register().erase(code);
    return;
  }
  Register()[code] = Registereintrag{std::move(fabrik)};
}

void DateiformatZeilenfunktionRegistrieren(int code, DateiZeilenfunktion funktion) {
  if (code == 0) return;
  if (!funktion) {
    Register().erase(code);
    return;
  }
  DateiformatRegistrieren(
      code, [f = std::move(funktion)]() { return std::make_unique<FunktionsZeilenleser>(f); });
}

bool DateiformatRegistriert(int code) {
  if (code == 0) return true;
  auto it = Register().find(code);
  return it != Register().end() && static_cast<bool>(it->second.fabrik);
}

void DateiformatAbmelden(int code) {
  if (code != 0) Register().erase(code);
}

bool DateiPunktAnnehmbar(const DateiZeilenPunkt& punkt) {
  return std::isfinite(punkt.rechts) && std::isfinite(punkt.hoch) && std::isfinite(punkt.hoehe) &&
         !Getrimmt(punkt.pnr).empty();
}

// ---------------------------------------------------------------------------
// Checking a file's lines as a whole

std::string DateiZeilenfehlerText(const std::string& name, long zeile, const std::string& grund) {
  const std::string ort =
      zeile > 0 ? "Fehler in Zeile " + std::to_string(zeile) + " der Koordinatendatei\r"
                : std::string("Fehler in der Koordinatendatei\r");
  return ort + name + "\r" + grund + "\rDie Datei wurde nicht gelesen.";
}

long DateiZeilenPruefenMit(std::vector<std::string>& zeilen, bool letzteOhneEnde,
                           DateiZeilenpruefung pruefung, std::string& grund, bool* endeGefunden) {
  long zeile = 0;
  bool dateiende = false;
  const bool gut = UtilDatenende(zeilen, &zeile, &dateiende);
  if (endeGefunden) *endeGefunden = dateiende;
  if (!gut) {
    grund = UtilDatenendeGrund();
    return zeile;
  }
  // A line ended by the end-of-data byte has its end.
  return pruefung ? pruefung(zeilen, letzteOhneEnde && !dateiende, grund) : 0;
}

DateiZeilenpruefung DateiZeilenpruefungFuer(int code) {
  if (code == 0) return UtilKorZeilenPruefen;
  if (code == 6) return UtilGeografZeilenPruefen;
  return nullptr;
}

long DateiZeilenPruefen(std::vector<std::string>& zeilen, bool letzteOhneEnde, int code,
                        std::string& grund, bool* endeGefunden) {
  return DateiZeilenPruefenMit(zeilen, letzteOhneEnde, DateiZeilenpruefungFuer(code), grund,
                               endeGefunden);
}

int DateiKorZeilenweiseLesen(const std::string& name, const DateiKorPunktfunktion& punkt,
                             std::string& meldung) {
  std::vector<std::string> zeilen;
  bool letzteOhneEnde = false;
  if (!LayoutdateiLesen(name, "Koordinatendatei", zeilen, letzteOhneEnde, meldung)) return -1;
  UtilKorZeilenwerte w;
  std::string grund;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const bool letzte = letzteOhneEnde && i + 1 == zeilen.size();
    const long nummer = static_cast<long>(i + 1);
    const UtilZeileninhalt inhalt = UtilKorZeileLesen(zeilen[i], letzte, w, grund);
    if (inhalt == UtilZeileninhalt::Fehler) {
      meldung = DateiZeilenfehlerText(name, nummer, grund);
      return -1;
    }
    if (!punkt(nummer, static_cast<long>(zeilen.size()),
               inhalt == UtilZeileninhalt::Punkt ? &w : nullptr))
      return 1;
  }
  return 0;
}

bool DateiKorPunkteLesen(const std::string& name, std::vector<DateiKorPunkt>& punkte,
                         std::string& meldung) {
  punkte.clear();
  const int e = DateiKorZeilenweiseLesen(
      name,
      [&punkte](long zeile, long zeilen, const UtilKorZeilenwerte* w) {
        if (punkte.empty()) punkte.reserve(static_cast<std::size_t>(zeilen));
        DateiKorPunkt& p = punkte.emplace_back();
        p.zeile = zeile;
        if (!w) return true;
        p.punkt = true;
        p.pnr.assign(w->pnr);
        p.rechts = w->rechts;
        p.hoch = w->hoch;
        p.hoehe = w->hoehe;
        p.code.assign(w->code);
        p.rest.assign(w->rest);
        return true;
      },
      meldung);
  if (e != 0) punkte.clear();
  return e == 0;
}

std::string DateiHoehenlisteFehlerText(const std::string& name, long zeile,
                                       const std::string& grund) {
  return "Fehler in Zeile " + std::to_string(zeile) + " der Höhenliste\r" + name + "\r" + grund +
         "\rDie Datei wurde nicht gelesen.";
}

bool DateiHoehenlisteLesen(const std::string& name, std::vector<DateiHoehenpunkt>& punkte,
                           std::string& meldung) {
  punkte.clear();
  std::vector<std::string> zeilen;
  bool letzteOhneEnde = false;
  if (!LayoutdateiLesen(name, "Höhenliste", zeilen, letzteOhneEnde, meldung,
                        DateiHoehenlisteFehlerText))
    return false;
  punkte.reserve(zeilen.size());
  std::string_view pnr, code;
  double hoehe = 0.0;
  std::string grund;
  UtilHoehenlistenleser leser;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const bool letzte = letzteOhneEnde && i + 1 == zeilen.size();
    const UtilZeileninhalt inhalt = leser.Zeile(zeilen[i], letzte, pnr, hoehe, code, grund);
    if (inhalt == UtilZeileninhalt::Fehler) {
      punkte.clear();
      meldung = DateiHoehenlisteFehlerText(name, static_cast<long>(i + 1), grund);
      return false;
    }
    if (inhalt != UtilZeileninhalt::Punkt) continue;
    punkte.push_back({static_cast<long>(i + 1), std::string(pnr), hoehe, std::string(code)});
  }
  return true;
}

// ---------------------------------------------------------------------------
// DateiKoordinatenLesen

void DateiPunktgrenzeMelden() {
  Meldung(
      "Maximale Anzahl von \r\r" + std::to_string(kKorMaxPunkte) + "\r\rPunkten überschritten !",
      MeldungsKnoepfe::OK, MeldungsSymbol::Information);
}

int DateiKoordinatenLesen(std::string& name, int modus, int code, bool* begrenzt) {
  if (begrenzt) *begrenzt = false;
  auto& kor = Kor();
  const int vorher = kor.KorAnzahl();
  const bool geaendertVorher = kor.KoordinatenGeaendert;
  if (name.empty()) return -1;

  std::unique_ptr<DateiZeilenleser> leser = LeserFuer(code);
  if (!leser) {
    Meldung("Das Dateiformat " + std::to_string(code) + " kann nicht gelesen werden:\r" + name);
    return -1;
  }
  if (DateiExistiert(name) != 1) {
    // A file that is there but may not be read says so; anything else
    // (missing, a folder, a device) is "nicht vorhanden".
    std::error_code ec;
    const bool gesperrt =
        std::filesystem::is_regular_file(name, ec) && ::access(name.c_str(), R_OK) != 0;
    Meldung("Koordinatendatei\r" + name +
            (gesperrt ? "\rkann nicht gelesen werden (keine Leseberechtigung) !"
                      : "\rnicht vorhanden !"));
    name.clear();
    return -1;
  }
  // The whole file is read before the store is touched: a file that cannot
  // be read leaves the store as it was.
  std::vector<std::string> zeilen;
  std::string fehler;
  Textdateibefund befund;
  if (!TextdateiLesen(name, zeilen, fehler, befund)) {
    Meldung("Koordinatendatei\r" + name + "\rkann nicht gelesen werden !\r" + fehler);
    return -1;
  }
  // A file that is no text (a program, a picture, a text in UTF-16, a file
  // zero-filled at its end) gives no points, whoever reads it: the job, an
  // added file, an import.
  if (befund.nul) {
    Meldung("Koordinatendatei\r" + name + "\rist keine Textdatei und wurde nicht gelesen !",
            MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return -1;
  }
  // The file is taken whole or refused: a Ctrl-Z followed by more data, and
  // a line the dialect's check refuses, refuse it before the store is
  // touched. KOR and GEOGRAF lines are checked by their parsers as they are
  // read (a refusal then gives the store back as it was).
  bool dateiende = false;  // the data end at a Ctrl-Z: the last line is ended
  const DateiZeilenpruefung pruefung = PrueftSelbst(code) ? nullptr : DateiZeilenpruefungFuer(code);
  if (befund.strgZ || pruefung) {
    std::string grund;
    const long zeile =
        DateiZeilenPruefenMit(zeilen, befund.letzteZeileOhneEnde, pruefung, grund, &dateiende);
    if (zeile > 0) {
      Meldung(DateiZeilenfehlerText(name, zeile, grund), MeldungsKnoepfe::OK,
              MeldungsSymbol::Fehler);
      return -1;
    }
  }
  const bool letzteOhneEnde = befund.letzteZeileOhneEnde;
  const long zeilenanzahl = static_cast<long>(zeilen.size());
  const std::string zusatz =
      modus == 1 ? " von " + BibTextAusWert(Wert(static_cast<double>(zeilenanzahl))) + " Punkten   "
                 : std::string();

  DateiLeseKontext kontext;
  kontext.dateiname = name;
  kontext.modus = modus;
  kontext.formatcode = code;
  kontext.zeilenanzahl = zeilenanzahl;
  kontext.letzteOhneEnde = letzteOhneEnde && !dateiende;
  if (code == 5) {
    std::array<int, 10> spalten{};
    int antwort = FreiformatFensterZeigen(spalten);
    Dialog().DialogErgebnis = Wert(antwort);
    if (antwort == -1) return -1;  // cancelled: nothing opened or changed
    for (std::size_t i = 0; i < spalten.size(); ++i)
      Dialog().DialogErgebnisse[i] = Wert(spalten[i]);
    kontext.freiformatSpalten = spalten;
  }
  {
    std::string meldung;
    bool weiter = false;
    try {
      weiter = leser->Beginnen(kontext, meldung);
    } catch (const std::exception& fehlerfall) {
      meldung = InternerFehler(fehlerfall);
    }
    if (!weiter) {
      if (!meldung.empty()) Meldung("Koordinatendatei\r" + name + "\r" + meldung);
      return -1;
    }
  }

  Opt().WarteStart = static_cast<std::int32_t>(std::nearbyint(UtilUhrSekunden()));
  // A stop request applies only to the reading that runs when it is given:
  // one left over from before is dropped here.
  Opt().StopAnforderung.clear();
  StopBildZeigen(true);
  FormMenuesFreigeben(false);

  // A file refused while it is read (a parser's failure, a missing end
  // record) leaves the store as it was, in every mode: mode 1 fills the
  // spare store swapped in for the job's and swaps it back on a refusal.
  if (modus == 1) {
    PunkteTauschen(kor, Ersatzspeicher());
    kor.KoordinatenGeaendert = false;
    kor.NeuBefuellenBeginnen();
  } else {
    kor.KoordinatenGeaendert = true;
  }

  int ergebnis = 0;
  bool gestoppt = false;
  std::string fehlermeldung;  // a parser failure: the reading is undone
  long fehlerzeile = 0;
  DateiZeilenPunkt punkt;
  const Punktattribute frisch{};

  for (long i = 0; i < zeilenanzahl; ++i) {
    punkt = DateiZeilenPunkt{};
    std::string meldung;
    DateiZeilenAntwort antwort = DateiZeilenAntwort::Fehler;
    try {
      antwort = leser->Zeile(zeilen[static_cast<std::size_t>(i)], i + 1, punkt, meldung);
    } catch (const std::exception& fehlerfall) {
      meldung = InternerFehler(fehlerfall);
    }
    if (antwort == DateiZeilenAntwort::Fehler) {
      fehlermeldung =
          meldung.empty() ? std::string("Die Zeile kann nicht gelesen werden.") : meldung;
      fehlerzeile = i + 1;
      break;
    }
    if (antwort != DateiZeilenAntwort::Punkt || !DateiPunktAnnehmbar(punkt)) continue;
    std::string schluessel = Getrimmt(punkt.pnr);
    if (modus == -1 && kor.SlotZuSchluessel(schluessel) >= 0) continue;
    // The limit counts points, not lines: the message comes only when a
    // point would really go beyond it (a full store still skips the known
    // numbers of a mode -1 reading, and trailing empty lines say nothing).
    if (kor.KorAnzahl() >= kKorMaxPunkte) {
      DateiPunktgrenzeMelden();
      if (begrenzt) *begrenzt = true;
      break;
    }

    kor.PunktAnhaengen(std::move(punkt.pnr), punkt.rechts, punkt.hoch, punkt.hoehe,
                       std::move(punkt.symbol),
                       punkt.mitAttributen ? AttributeAusTexten(punkt.attribute) : frisch);
    if (kor.KorAnzahl() % 100 == 0) {
      DialogPunktanzahlAnzeigen(zusatz);
      UtilWarten();
      if (Opt().StopAnforderung == "Stop") {
        gestoppt = true;
        break;
      }
    }
  }

  if (!gestoppt && fehlermeldung.empty()) {
    std::string meldung;
    bool gut = false;
    try {
      gut = leser->Ende(meldung);
    } catch (const std::exception& fehlerfall) {
      meldung = InternerFehler(fehlerfall);
    }
    if (!gut) {
      fehlermeldung = meldung.empty() ? std::string("Die Datei ist unvollständig.") : meldung;
      fehlerzeile = 0;
    }
  }

  // The file's name as the messages below give it (the job's name may be
  // the one emptied here).
  const std::string datei = name;
  if (gestoppt || !fehlermeldung.empty()) {
    if (gestoppt) Opt().StopAnforderung.clear();
    if (modus == 1 && !gestoppt) {
      PunkteTauschen(kor, Ersatzspeicher());
      kor.KoordinatenGeaendert = geaendertVorher;
      ergebnis = -1;
    } else if (modus == 1) {
      kor.KorDateiname.clear();
      kor.KorAnzahlSetzen(0);
      kor.KoordinatenGeaendert = false;
      ergebnis = -1;
    } else {
      // A stopped or failed file leaves the points as they were before. A
      // stopped append leaves the job marked as changed; a file that could
      // not be read changed nothing.
      kor.KorAnzahlSetzen(vorher);
      if (!gestoppt) kor.KoordinatenGeaendert = geaendertVorher;
      ergebnis = fehlermeldung.empty() ? 0 : -1;
    }
  }

  if (kor.KorAnzahl() > 0 && fehlermeldung.empty()) KorSortieren();
  StopBildZeigen(false);
  FormMenuesFreigeben(true);
  DialogPunktanzahlAnzeigen("");

  if (!fehlermeldung.empty()) {
    Meldung(DateiZeilenfehlerText(datei, fehlerzeile, fehlermeldung), MeldungsKnoepfe::OK,
            MeldungsSymbol::Fehler);
    return -1;
  }
  if (gestoppt) {
    Meldung("Das Lesen der Koordinatendatei\r" + datei + "\rwurde abgebrochen." +
                (modus == 1 ? "\rDie Datei wurde nicht geöffnet."
                            : "\rEs wurden keine Punkte übernommen."),
            MeldungsKnoepfe::OK, MeldungsSymbol::Information);
    return ergebnis;
  }
  if (KorDoppeltePruefen() > 0) {
    Meldung("Achtung, doppelte Punkte vorhanden !", MeldungsKnoepfe::OK,
            MeldungsSymbol::Information, "Quorvane");
  }
  return ergebnis;
}

// ---------------------------------------------------------------------------
// The smaller readers

long DateiZeilenZaehlen(const std::string& name) {
  if (name.empty() || DateiExistiert(name) != 1) return -1;
  SanduhrZeigen(true);
  std::vector<std::string> zeilen;
  std::string fehler;
  bool gut = TextdateiLesen(name, zeilen, fehler);
  SanduhrZeigen(false);
  return gut ? static_cast<long>(zeilen.size()) : -1;
}

bool DateiIstBinaer(const std::string& name) {
  std::string fehler;
  const int fd = DateiLesendOeffnen(name, fehler);
  if (fd < 0) return false;
  // The whole file: a text file zero-filled at its end (a crash while it
  // was written, a copy broken off) holds its NULs after its text, however
  // long that is.
  // (A file that grows while it is looked at is looked at up to the limit
  // of what any reader takes.)
  char puffer[65536];
  std::uint64_t gelesen = 0;
  bool binaer = false;
  while (!binaer && gelesen <= kDateiLesegrenze) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    binaer = std::memchr(puffer, '\0', static_cast<std::size_t>(n)) != nullptr;
    gelesen += static_cast<std::uint64_t>(n);
  }
  ::close(fd);
  return binaer;
}

bool DateiKeineTextdateiMelden(const std::string& name) {
  if (!DateiIstBinaer(name)) return false;
  Meldung("Koordinatendatei\r" + name + "\rist keine Textdatei und wurde nicht gelesen !",
          MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
  return true;
}

bool DateiOhneText(const std::string& name) {
  std::string fehler;
  const int fd = DateiLesendOeffnen(name, fehler);
  if (fd < 0) return false;
  char puffer[65536];
  ssize_t n = 0;
  bool leer = true;
  while (leer && (n = ::read(fd, puffer, sizeof puffer)) > 0) {
    for (ssize_t i = 0; i < n && leer; ++i) {
      const char c = puffer[i];
      leer = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    }
  }
  ::close(fd);
  return leer && n == 0;
}

int DateiBegleitnamenBilden(const std::string& name, std::string& protokollname,
                            std::string& stapelname) {
  if (name.empty()) return -1;
  std::string laufwerk, verzeichnis, basisname, erweiterung;
  UtilPfadZerlegen(name, laufwerk, verzeichnis, basisname, erweiterung);
  const std::string basis = laufwerk + verzeichnis + basisname;
  protokollname = basis + ".dru";
  stapelname = basis + ".sta";
  return 0;
}

int DateiPunktbereichLesen(const std::string& name, const std::array<Wert, 9>& grenzen, int modus) {
  if (name.empty() || DateiExistiert(name) != 1) return -1;
  std::vector<DateiKorPunkt> punkte;
  std::string meldung;
  if (!DateiKorPunkteLesen(name, punkte, meldung)) {
    Meldung(meldung, MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return -1;
  }
  auto& kor = Kor();
  SanduhrZeigen(true);
  if (modus == 1) {
    kor.KoordinatenGeaendert = false;
    kor.KorAnzahlSetzen(0);
  } else {
    kor.KoordinatenGeaendert = true;
  }
  const Punktattribute frisch{};
  for (DateiKorPunkt& p : punkte) {
    if (!p.punkt || Getrimmt(p.pnr).empty()) continue;
    if (!UtilImBereich(Wert(p.pnr), p.rechts, p.hoch, p.hoehe, Wert(p.code), grenzen[0],
                       grenzen[1], grenzen[2], grenzen[3], grenzen[4], grenzen[5], grenzen[6],
                       grenzen[7], grenzen[8])) {
      continue;
    }
    if (kor.KorAnzahl() >= kKorMaxPunkte) {
      DateiPunktgrenzeMelden();
      break;
    }
    kor.PunktAnhaengen(std::move(p.pnr), p.rechts, p.hoch, p.hoehe, std::move(p.code), frisch);
    if (kor.KorAnzahl() % 100 == 0) DialogPunktanzahlAnzeigen("");
  }
  if (kor.KorAnzahl() > 0) KorSortieren();
  SanduhrZeigen(false);
  DialogPunktanzahlAnzeigen("");
  if (KorDoppeltePruefen() > 0) {
    Meldung("Achtung, doppelte Punkte vorhanden !", MeldungsKnoepfe::OK,
            MeldungsSymbol::Information, "Quorvane");
  }
  return 0;
}

std::optional<int> DateiPunktlisteLesen(const std::string& name, std::vector<std::string>& pnr,
                                        std::vector<double>& rechts, std::vector<double>& hoch,
                                        std::vector<double>& hoehe,
                                        std::vector<std::string>& symbol, long maximum,
                                        long& anzahl) {
  if (name.empty()) return std::nullopt;
  std::vector<DateiKorPunkt> punkte;
  if (DateiExistiert(name) != 1) {
    Meldung("Datei nicht gefunden:\r" + name);
    return -1;
  }
  std::string meldung;
  if (!DateiKorPunkteLesen(name, punkte, meldung)) {
    Meldung(meldung, MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return -1;
  }
  SanduhrZeigen(true);
  pnr.clear();
  rechts.clear();
  hoch.clear();
  hoehe.clear();
  symbol.clear();
  int ergebnis = 0;
  long i = 0;
  for (DateiKorPunkt& p : punkte) {
    if (!p.punkt || Getrimmt(p.pnr).empty()) continue;
    if (i >= maximum) {
      // The shell's error box: "Fehler aufgetreten:", a line break, the text.
      Meldung("Fehler aufgetreten:\rZu viele Punkte in \r" + name + "\rMaximalwert:" +
              BibFormatDezimal(Wert(static_cast<double>(maximum)), 8) + " Punkte");
      ergebnis = -1;
      break;
    }
    pnr.push_back(std::move(p.pnr));
    rechts.push_back(p.rechts);
    hoch.push_back(p.hoch);
    hoehe.push_back(p.hoehe);
    symbol.push_back(std::move(p.code));
    ++i;
  }
  SanduhrZeigen(false);
  anzahl = i;
  KorPunktlisteSortieren(static_cast<int>(anzahl), pnr, rechts, hoch, hoehe, symbol);
  return ergebnis;
}

bool DateiWertelisteLesen(const std::string& name, std::vector<std::string>& pnr,
                          std::vector<double>& werte, long& anzahl) {
  Kor().KoordinatenGeaendert = true;
  pnr.clear();
  werte.clear();
  anzahl = 0;
  // A list refused (no text, a Ctrl-Z followed by more data, a line that is
  // no Höhenliste line or is cut short) gives no values, after the message.
  std::vector<DateiHoehenpunkt> punkte;
  std::string meldung;
  if (!DateiHoehenlisteLesen(name, punkte, meldung)) {
    Meldung(meldung, MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return false;
  }
  SanduhrZeigen(true);
  for (DateiHoehenpunkt& p : punkte) {
    if (Getrimmt(p.pnr).empty()) continue;
    pnr.push_back(std::move(p.pnr));
    werte.push_back(p.hoehe);
  }
  SanduhrZeigen(false);
  anzahl = static_cast<long>(pnr.size());
  KorWertelisteSortieren(static_cast<int>(anzahl), pnr, werte);
  return true;
}

// ---------------------------------------------------------------------------
// Writing a KOR file

int DateiKoordinatenSchreiben(const std::string& name) {
  if (name.empty()) return -1;
  const auto& kor = Kor();
  std::vector<std::string> zeilen;
  zeilen.reserve(static_cast<std::size_t>(kor.KorAnzahl()));
  std::string zeile, meldung;
  for (int k = 0; k < kor.KorAnzahl(); ++k) {
    // The symbol must come back as the one token it is in the job.
    if (UtilKorZeileGeprueft(Wert(kor.KorPnr(k)), kor.KorRechts(k), kor.KorHoch(k), kor.KorHoehe(k),
                             kor.KorSymbol(k), zeile, meldung) < 0 ||
        !UtilKorSymbolGeprueft(Wert(kor.KorPnr(k)), kor.KorSymbol(k), meldung)) {
      Meldung(meldung + "\rDie Datei\r" + name + "\rwurde nicht geschrieben.", MeldungsKnoepfe::OK,
              MeldungsSymbol::Fehler);
      return -1;
    }
    zeilen.push_back(zeile);
  }
  std::string fehler;
  if (!TextdateiSchreiben(name, zeilen, fehler)) {
    Meldung(fehler, MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return -1;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// File choosers

namespace {
std::string Grossbuchstaben(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

}  // namespace

void DateiVerzeichnisVorgeben(Dateidialog& dialog) {
  dialog.startverzeichnis = Opt().LetztesVerzeichnis;
}

void DateiVerzeichnisMerken(const std::string& name) {
  UtilPfadVerzeichnis(name, Opt().LetztesVerzeichnis);
  OptSchreiben();
}

std::optional<int> DateiAuswaehlen(Dateidialog& dialog, const std::string& titel,
                                   const std::string& vorschlag, const std::string& filter,
                                   std::string& name, const std::string& modus) {
  DateiVerzeichnisVorgeben(dialog);
  const std::string m = Grossbuchstaben(modus);
  long flags = 0;
  DateidialogArt art = DateidialogArt::Oeffnen;
  if (m == "R") {
    flags = kDateidialogDateiMussExistieren + kDateidialogOhneSchreibschutz;  // 4100
  } else if (m == "W") {
    flags = kDateidialogPfadMussExistieren + kDateidialogOhneSchreibschutz +
            kDateidialogUeberschreibenFragen;  // 2054
    art = DateidialogArt::Speichern;
  } else if (m == "A") {
    flags = kDateidialogPfadMussExistieren + kDateidialogOhneSchreibschutz;  // 2052
    art = DateidialogArt::Speichern;
  } else {
    // Another mode shows no dialog and gives no value, but remembers the
    // folder of the name as it stands, as after a choice.
    DateiVerzeichnisMerken(name);
    return std::nullopt;
  }
  dialog.abbruchAlsFehler = true;
  dialog.titel = titel;
  dialog.filter = filter;
  dialog.filterIndex = 1;
  dialog.dateiname = vorschlag;
  dialog.flags = flags;
  dialog.dateinamen.clear();
  if (!DateidialogZeigen(art, dialog) || dialog.dateiname.empty()) return -1;
  std::string gewaehlt = dialog.dateiname;
  if (m == "A" && DateiExistiert(gewaehlt) == 1) {
    int antwort = DialogDateiVorhandenAbfragen(gewaehlt);
    if (antwort == -1) return -1;
    if (antwort == 1 && DateiExistiert(gewaehlt) == 1 && DateiLoeschen(gewaehlt) != 0) return -1;
  }
  name = gewaehlt;
  DateiVerzeichnisMerken(name);
  return 0;
}

int DateiKoordinatendateiWaehlen(Dateidialog& dialog, const std::string& vorschlag,
                                 std::string& name, std::string& modus, const std::string& filter) {
  const std::string m = Grossbuchstaben(modus);
  std::string titel;
  if (m == "R") {
    titel = "Koordinatendatei zum Lesen auswählen";
  } else if (m == "W") {
    titel = "Koordinatendatei zum Schreiben auswählen";
  } else if (m == "A") {
    titel = "Koordinatendatei zum Anhängen auswählen";
  } else if (m == "N") {
    titel = "Neue Koordinatendatei angeben";
    modus = "w";
  }
  std::string kopie = name;
  std::optional<int> e = DateiAuswaehlen(dialog, titel, vorschlag, filter, kopie, modus);
  if (e && *e == 0) {
    name = kopie;
    return 0;
  }
  return -1;
}

int DateiProtokolldateiWaehlen(Dateidialog& dialog, const std::string& vorschlag, std::string& name,
                               const std::string& modus) {
  const std::string m = Grossbuchstaben(modus);
  std::string titel;
  if (m == "R") return -1;
  if (m == "W") {
    titel = "Protokolldatei zum Schreiben auswählen";
    ProtokollGeschriebenLoeschen();
  } else if (m == "A") {
    titel = "Protokolldatei auswählen";
  }
  std::string kopie = name;
  std::optional<int> e = DateiAuswaehlen(dialog, titel, vorschlag, "*.dru", kopie, modus);
  if (!e) {
    ProtokollGeschriebenLoeschen();  // no dialog, but not cancelled either
    return 0;
  }
  if (*e == 0) {
    name = kopie;
    ProtokollGeschriebenLoeschen();
  }
  return *e;
}

int DateiStapeldateiWaehlen(Dateidialog& dialog, const std::string& vorschlag, std::string& name,
                            const std::string& modus) {
  const std::string m = Grossbuchstaben(modus);
  std::string titel, filter;
  if (m == "R") {
    titel = "Stapeldatei zum Bearbeiten auswählen";
    filter = "Quorvane (*.sta)";
  } else if (m == "W") {
    titel = "Stapeldatei zum Schreiben auswählen";
    filter = "Quorvane  (*.sta) |*.sta";
  } else if (m == "A") {
    titel = "Stapeldatei zum Anhängen auswählen";
    filter = "Quorvane (*.sta) |*.sta";
  }
  std::string kopie = name;
  std::optional<int> e = DateiAuswaehlen(dialog, titel, vorschlag, filter, kopie, modus);
  if (!e) return 0;
  if (*e == 0) name = kopie;
  return *e;
}

int DateiMehrereAuswaehlen(Dateidialog& dialog, const std::string& titel, const std::string& filter,
                           std::vector<std::string>& namen, long& anzahl) {
  dialog.abbruchAlsFehler = true;
  dialog.titel = titel;
  dialog.filter = filter;
  dialog.filterIndex = 1;
  dialog.dateiname.clear();
  dialog.dateinamen.clear();
  dialog.flags = kDateidialogExplorer + kDateidialogDateiMussExistieren +
                 kDateidialogMehrfachauswahl + kDateidialogOhneSchreibschutz;  // 528900
  if (!DateidialogZeigen(DateidialogArt::Oeffnen, dialog)) return -1;
  namen = dialog.dateinamen;
  if (namen.empty() && !dialog.dateiname.empty()) namen.push_back(dialog.dateiname);
  if (namen.empty()) return -1;
  anzahl = static_cast<long>(namen.size());
  return 0;
}

void DateiNamenZerlegen(const std::string& text, std::vector<std::string>& namen, long& anzahl) {
  namen.clear();
  int pos = 1;
  std::string token;
  while (true) {
    pos = UtilTokenAnfang(text, pos);
    UtilTokenLesen(text, pos, token);
    if (token.empty()) break;
    namen.push_back(token);
  }
  anzahl = static_cast<long>(namen.size());
}

// ---------------------------------------------------------------------------
// File helpers

int DateiExistiert(const std::string& name) {
  if (name.empty()) return -1;
  if (name.back() == '/' || name.back() == '\\') return -2;
  int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd >= 0) {
    struct stat st {};
    bool datei = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return datei ? 1 : -1;
  }
  if (errno != ENOENT) return -1;
  // Missing: can it be created? Create it (never over an existing file)
  // and remove it again at once.
  fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  ::close(fd);
  ::unlink(name.c_str());
  return 0;
}

bool DateiGleicheDatei(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  if (BibGross(a) == BibGross(b)) return true;
  namespace fs = std::filesystem;
  std::error_code ea, eb;
  const fs::path ka = fs::weakly_canonical(fs::path(a), ea);
  const fs::path kb = fs::weakly_canonical(fs::path(b), eb);
  if (!ea && !eb && BibGross(ka.string()) == BibGross(kb.string())) return true;
  std::error_code ec;
  return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec) && !ec;
}

int DateiLoeschen(const std::string& name) {
  if (name.empty()) return -1;
  if (::unlink(name.c_str()) == 0) return 0;
  if (errno == ENOENT) return 0;
  Meldung("Kann Datei nicht löschen:\r" + name, MeldungsKnoepfe::OK, MeldungsSymbol::Keins,
          "Quorvane");
  return -1;
}
