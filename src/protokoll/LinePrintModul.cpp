/*
 * Prints text files, protocol files and the coordinate store, and keeps the printer state needed
 * for it. LptDateiDrucken has a file chosen and read, obtains a device through the printer dialog,
 * opens the document and passes the lines to a routine that fills a Layout; Seitenlauf then places
 * the lines and breaks the pages. Metrics, font and options are shared through the one object
 * behind Lpt(). Conversions from centimetres and points depend on the metrics stored there, so a
 * document has to be begun before sizes are computed. The dialogs are callbacks installed from
 * outside.
 */
#include "protokoll/LinePrintModul.h"

#include <algorithm>
#include <cmath>
#include <climits>

#include "geodesy/Berechnungsmodul.h"
#include "protokoll/DruckIntern.h"
#include "protokoll/Druckmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/Utilitiesmodul.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"

namespace {

// Callbacks to the user interface. Each may be empty: without drucker or schrift the matching
// dialog function returns -1, without optionen the options dialog counts as cancelled, and without
// stapeldateiname the file dialog gets no suggestion.
struct Dienste {
  DruckerdialogDienst drucker;
  SchriftdialogDienst schrift;
  std::function<void()> optionen;
  std::function<std::string()> stapeldateiname;
};

Dienste& LptDienste() {
  static Dienste d;
  return d;
}

// Nearest integer, halves to even; values beyond the int range are held at
// its ends.
int Runden(double v) {
  // NaN fails both range comparisons below and would reach the cast, whose result is then
  // undefined.
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);
  // The limits are tested before the cast, because converting a double outside the int range is
  // undefined.
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

// Reached from LptSchriftErzeugen, so with the test switch on the message appears for every font
// created, showing its height in pixels. Font creation continues after it.
void SchriftTestFragen(int hoehe) {
  if (Lpt().LptSchriftTest == 0) return;
  Meldung("Zeichenhöhe = " + std::to_string(hoehe) + "\rWeiter ?");
}

// The print font of text files, Protokoll files and the Einzelprotokoll.
DruckSchrift Druckschrift(int hoehe, const std::string& gesicht) {
  // The arguments are positional: 100 is the weight and the 1 after the three style flags is the
  // character set.
  return LptSchriftErzeugen(hoehe, 0, 0, 0, 100, 0, 0, 0, 1, 0, 0, 0, 0, gesicht);
}

// Face "Courier" for an empty one; the 10-point height for 0 (handed back).
void SchriftFestlegen(std::string& gesicht, int& hoehe) {
  // Both parameters are changed in place. The height travels back to the caller of the printing
  // routine, for example 83 for 10 points at 600 pixels per inch.
  if (gesicht.empty()) gesicht = "Courier";
  if (hoehe == 0) hoehe = LptPunkteInPixel(10);
}

// Step 1 of the file printing routines: face and height settled, the
// options font or the print font selected, the metrics read again.
DruckSchrift SchriftFuerDatei(Druckgeraet& g, bool optionsschrift, std::string& gesicht,
                              int& hoehe) {
  // The height is settled even when the options font is used, so the caller's value may differ
  // from the font actually selected. Layouts therefore take their cell height from the returned
  // font.
  SchriftFestlegen(gesicht, hoehe);
  const DruckSchrift schrift =
      optionsschrift ? LptSchriftAusOptionen() : Druckschrift(hoehe, gesicht);
  LptSchriftSelektieren(g, schrift);
  LptDruckerMetrikLesen(g);
  return schrift;
}

// Reports a failure to the user itself, so callers only have to return their error code. An empty
// name is caught before any file access and gets its own text.
bool ZeilenLesen(const std::string& datei, std::vector<std::string>& zeilen) {
  std::string fehler;
  if (datei.empty()) {
    fehler = "Keine Datei zum Drucken angegeben !";
  } else if (TextdateiLesen(datei, zeilen, fehler)) {
    return true;
  }
  Meldung("Die Datei kann nicht gedruckt werden:\r" + fehler, MeldungsKnoepfe::OK,
          MeldungsSymbol::Ausruf);
  return false;
}

// One form feed at any position is enough. The result picks the layout for index 20 in
// LptDateiDrucken and is the answer of LptSteuerzeichenErmitteln.
bool HatSeitenvorschub(const std::vector<std::string>& zeilen) {
  return std::any_of(zeilen.begin(), zeilen.end(),
                     [](const std::string& z) { return z.find('\f') != std::string::npos; });
}

// The running pages of one job: line positions, breaks and headers.
class Seitenlauf {
 public:
  // Positions and distances are device pixels. The defaults describe a page without header and
  // without a fixed line count, so a routine sets only what differs.
  struct Layout {
    int x = 0;
    int oben = 0;           // T
    int abstand = 0;        // p
    int versatz = 0;        // 7 when the body begins below a header, else 0
    int zeilenProSeite = 0; // 50, or 0: the page ends only at form feeds
    bool kopf = false;
    int kopfOben = 0;
    std::string kopfDatei;
    long seite = 1;
    int schrifthoehe = 0;   // cell height of the body's font
    int breite = 0;         // W
    int hoehe = 0;          // H
  };

  Seitenlauf(Druckgeraet& g, Layout l) : g_(g), l_(std::move(l)) {
    const int h = std::max(1, l_.schrifthoehe);
    // Longest text handed to the device, reckoned as if a character were at least one eighth of
    // the cell height wide. A width of 4700 and a height of 83 give 37600 / 83 = 453 characters.
    // The lower bounds avoid a division by zero and a limit below one character.
    const long kap = static_cast<long>(std::max(0, l_.breite)) * 8 / h;
    kappung_ = static_cast<int>(std::clamp<long>(kap, 1, INT_MAX));
  }

  // Leaves the line counter alone; the room for the header comes from oben and versatz. The
  // printing routines call it once for the first page, later pages get it from Umbruch.
  void Kopf() {
    if (l_.kopf) LptSeitenkopf(l_.kopfDatei, l_.seite, l_.x, l_.kopfOben, l_.abstand, g_);
  }

  void Umbruch() {
    g_.SeiteBeenden();
    g_.SeiteBeginnen();
    // The number is raised before Kopf runs, since the header prints it.
    ++l_.seite;
    Kopf();
    k_ = 1;
  }

  // Draws the next line; breaks the page first when the line would pass the
  // bottom, and after the last line of a page with a fixed count.
  void Zeile(const std::string& text) {
    long y = Y();
    // The first line of a page is drawn even if it is too tall for it; without the k_ > 1 test
    // such a line would cause a break that gains no room. After a break the position must be
    // computed again, because k_ is back at 1.
    if (k_ > 1 && y + l_.schrifthoehe > l_.hoehe) {
      Umbruch();
      y = Y();
    }
    // Overlong text is cut at the limit, not wrapped, so one input line takes exactly one line
    // position.
    if (BibLaenge(text) > kappung_)
      g_.TextAusgeben(l_.x, static_cast<int>(y), BibLinks(text, kappung_));
    else
      g_.TextAusgeben(l_.x, static_cast<int>(y), text);
    // Umbruch has already set k_ to 1 for the next line, so the counter must not be raised as
    // well.
    if (l_.zeilenProSeite > 0 && k_ >= l_.zeilenProSeite)
      Umbruch();
    else
      ++k_;
  }

 private:
  long Y() const {
    return static_cast<long>(l_.oben) + static_cast<long>(l_.versatz + k_) * l_.abstand;
  }

  Druckgeraet& g_;
  Layout l_;
  // Number of the line to be drawn next on the current page, counted from 1.
  int k_ = 1;
  int kappung_ = 1;
};

// Line spacing as a share of one fiftieth of the printable height. A height of 6600 and a share of
// 2/3 give 88 pixels. The metrics must be current when this is called.
int Zeilenabstand(double anteil) { return Runden(anteil * LptDruckhoehe() / 50.0); }

void TextzeilenDrucken(const std::vector<std::string>& zeilen, const std::string& datei,
                       Druckgeraet& g, bool optionsschrift, std::string gesicht, int& hoehe,
                       double randCm) {
  // Has to come before the layout is filled, because it reads the metrics again and the
  // conversions below use them.
  const DruckSchrift schrift = SchriftFuerDatei(g, optionsschrift, gesicht, hoehe);
  Seitenlauf::Layout l;
  l.x = LptCmInPixelX(randCm);
  l.oben = LptCmInPixelY(2.0);
  l.abstand = Zeilenabstand(2.0 / 3.0);
  // The header texts stand at one, three and five line spacings below oben. With an offset of 7
  // the first body line stands at eight, clear of them.
  l.versatz = 7;
  l.zeilenProSeite = 50;
  l.kopf = true;
  l.kopfOben = l.oben;
  l.kopfDatei = datei;
  // Only this layout honours the stored start page; protocol and coordinate pages are numbered
  // from 1.
  l.seite = Runden(Lpt().LptStartseite);
  l.schrifthoehe = schrift.hoehe;
  l.breite = LptDruckbreite();
  l.hoehe = LptDruckhoehe();
  Seitenlauf lauf(g, l);
  lauf.Kopf();
  for (const std::string& z : zeilen) lauf.Zeile(z);
}

// Protokoll file (kopfErlaubt: with LptProtokollKopf) and Einzelprotokoll.
void ProtokollzeilenDrucken(const std::vector<std::string>& zeilen, const std::string& datei,
                            Druckgeraet& g, bool optionsschrift, std::string gesicht, int& hoehe,
                            bool einzelprotokoll) {
  const DruckSchrift schrift = SchriftFuerDatei(g, optionsschrift, gesicht, hoehe);
  // An Einzelprotokoll gets no header, whatever the option says.
  const bool kopf = !einzelprotokoll && Lpt().LptProtokollKopf;
  Seitenlauf::Layout l;
  l.x = LptCmInPixelX(einzelprotokoll ? 1.0 : 1.2);
  // With a header, the header starts at the top edge and the body is moved down by 2.2 cm instead
  // of by versatz. Without one the body starts at the edge, except for the Einzelprotokoll with
  // its 2 cm. As zeilenProSeite stays 0, pages end at form feeds or through the bottom check in
  // Zeile.
  l.oben = einzelprotokoll ? LptCmInPixelY(2.0) : (kopf ? LptCmInPixelY(2.2) : 0);
  l.abstand = Zeilenabstand(2.0 / 3.0);
  l.kopf = kopf;
  l.kopfOben = 0;
  l.kopfDatei = datei;
  l.seite = 1;
  l.schrifthoehe = schrift.hoehe;
  l.breite = LptDruckbreite();
  l.hoehe = LptDruckhoehe();
  Seitenlauf lauf(g, l);
  lauf.Kopf();
  for (const std::string& z : zeilen) {
    // A leading form feed is removed and the rest becomes the first line of the new page. A line
    // holding nothing else still takes up that first line, with empty text.
    if (!z.empty() && z[0] == '\f') {
      lauf.Umbruch();
      lauf.Zeile(z.substr(1));
    } else {
      lauf.Zeile(z);
    }
  }
}

}  // namespace

// The page is begun only if the document was. On success the metrics in Lpt() belong to this
// device, which the size calculations of the callers rely on. On failure the user has already been
// told.
bool LptDokumentBeginnen(Druckgeraet& g, const std::string& name) {
  if (g.DokumentBeginnen(name) && g.SeiteBeginnen()) {
    LptDruckerMetrikLesen(g);
    return true;
  }
  Meldung("Der Druck konnte nicht begonnen werden:\r" + g.Fehler(), MeldungsKnoepfe::OK,
          MeldungsSymbol::Ausruf);
  return false;
}

// The open page must be closed before the document. Counterpart to a successful
// LptDokumentBeginnen.
void LptDokumentBeenden(Druckgeraet& g) {
  g.SeiteBeenden();
  if (!g.DokumentBeenden())
    Meldung("Der Druck konnte nicht abgeschlossen werden:\r" + g.Fehler(), MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
}

namespace {

// Label and pattern alternate, separated by a bar, and kFilterKor holds two such pairs. The
// strings have no bar at either end, so LptDateiDrucken has to insert one when joining them.
constexpr const char* kFilterKor = "KOR-Datei(*.kor)|*.kor|KAFKA-Datei(*.lt4)|*.lt4";
constexpr const char* kFilterSta = "Quorvane-Stapel(*.sta)|*.sta";
constexpr const char* kFilterDru = "Quorvane-Protokoll(*.dru)|*.dru";

}  // namespace

// ---------------------------------------------------------------------------
// State and seams

LptZustand& Lpt() {
  static LptZustand z;
  return z;
}

// Assigns defaults to the existing object, so references obtained earlier from Lpt() remain valid.
void LptZuruecksetzen() { Lpt() = LptZustand{}; }

void LptDruckerdialogDienstSetzen(DruckerdialogDienst dienst) {
  LptDienste().drucker = std::move(dienst);
}
void LptSchriftdialogDienstSetzen(SchriftdialogDienst dienst) {
  LptDienste().schrift = std::move(dienst);
}
void LptOptionenFensterDienstSetzen(std::function<void()> dienst) {
  LptDienste().optionen = std::move(dienst);
}
void LptStapeldateinameDienstSetzen(std::function<std::string()> dienst) {
  LptDienste().stapeldateiname = std::move(dienst);
}
// Drops the installed callbacks; until new ones are set, the dialog functions behave as if the
// user had cancelled.
void LptDiensteZuruecksetzen() { LptDienste() = Dienste{}; }

// ---------------------------------------------------------------------------
// Metrics and conversions

void LptDruckerMetrikLesen(const Druckgeraet& geraet) {
  LptZustand& z = Lpt();
  z.LptTechnologie = geraet.Wert(Geraetewert::Technologie);
  // The resolutions must be stored before the else branch below, whose centimetre conversions read
  // them from the state.
  z.LptPixelProZollX = geraet.Wert(Geraetewert::PixelProZollX);
  z.LptPixelProZollY = geraet.Wert(Geraetewert::PixelProZollY);
  z.LptBreiteMm = geraet.Wert(Geraetewert::BreiteMm);
  z.LptHoeheMm = geraet.Wert(Geraetewert::HoeheMm);
  // A raster printer supplies page size and margins in pixels. For other devices the page is
  // derived from its size in millimetres, 210 mm becoming 21.0 cm, and the margins are zero.
  if (z.LptTechnologie == kTechnologieRasterdrucker) {
    z.LptSeitenbreite = geraet.Wert(Geraetewert::Seitenbreite);
    z.LptSeitenhoehe = geraet.Wert(Geraetewert::Seitenhoehe);
    z.LptRandX = geraet.Wert(Geraetewert::RandX);
    z.LptRandY = geraet.Wert(Geraetewert::RandY);
  } else {
    z.LptSeitenbreite = LptCmInPixelX(z.LptBreiteMm / 10.0);
    z.LptSeitenhoehe = LptCmInPixelY(z.LptHoeheMm / 10.0);
    z.LptRandX = 0;
    z.LptRandY = 0;
  }
}

// The margin is taken off on both sides, for example 4960 - 2 * 118 = 4724 pixels.
int LptDruckbreite() { return Lpt().LptSeitenbreite - 2 * Lpt().LptRandX; }
int LptDruckhoehe() { return Lpt().LptSeitenhoehe - 2 * Lpt().LptRandY; }

// Kept unrounded so that LptSchriftAusFontobjekt can scale first and round once. There are 72
// points to the inch.
double LptPunkteInPixelWert(double punkte) { return Lpt().LptPixelProZollY * punkte / 72.0; }
int LptPunkteInPixel(double punkte) { return Runden(LptPunkteInPixelWert(punkte)); }
int LptCmInPixelX(double cm) { return Runden(BerechCmNachZoll(cm) * Lpt().LptPixelProZollX); }
int LptCmInPixelY(double cm) { return Runden(BerechCmNachZoll(cm) * Lpt().LptPixelProZollY); }

// ---------------------------------------------------------------------------
// Fonts

DruckSchrift LptSchriftErzeugen(int hoehe, int breite, int neigung, int ausrichtung, int gewicht,
                                int kursiv, int unterstrichen, int durchgestrichen,
                                int zeichensatz, int ausgabegenauigkeit, int beschneidung,
                                int qualitaet, int abstandUndFamilie, const std::string& gesicht) {
  SchriftTestFragen(hoehe);
  DruckSchrift s;
  s.hoehe = hoehe;
  s.breite = breite;
  s.neigung = neigung;
  s.ausrichtung = ausrichtung;
  s.gewicht = gewicht;
  s.kursiv = kursiv;
  s.unterstrichen = unterstrichen;
  s.durchgestrichen = durchgestrichen;
  s.zeichensatz = zeichensatz;
  s.ausgabegenauigkeit = ausgabegenauigkeit;
  s.beschneidung = beschneidung;
  s.qualitaet = qualitaet;
  s.abstandUndFamilie = abstandUndFamilie;
  s.gesicht = gesicht;
  // Judged by the requested face. LptSchriftSelektieren may replace the name later but leaves this
  // flag as it is.
  s.festeBreite = LptSchriftgesichtFesteBreite(gesicht);
  return s;
}

// Without a font object an 8-point MS Sans Serif of normal weight is used. Rounding follows the
// scaling: at 600 pixels per inch and scale 0.5, 66.67 becomes 33.33 and then 33, while rounding
// first would give 34.
DruckSchrift LptSchriftAusFontobjekt(const std::optional<LptFontobjekt>& objekt, double skala) {
  if (!objekt)
    return LptSchriftErzeugen(Runden(LptPunkteInPixelWert(8) * skala), 0, 0, 0, 400, 0, 0, 0, 1,
                              0, 0, 0, 0, "MS Sans Serif");
  const LptFontobjekt& o = *objekt;
  return LptSchriftErzeugen(Runden(LptPunkteInPixelWert(o.groesse) * skala), 0, 0, 0, o.gewicht,
                            o.kursiv ? -1 : 0, o.unterstrichen ? -1 : 0,
                            o.durchgestrichen ? -1 : 0, 1, 0, 0, 0, 0, o.name);
}

DruckSchrift LptSchriftAusOptionen() { return LptSchriftAusFontobjekt(Lpt().LptSchrift, 1.0); }

void LptSchriftWaehlen(Druckgeraet& geraet, int farbe, double groesse, int gewicht,
                       const std::string& gesicht) {
  // A value other than 0 to 3 leaves the text colour of the device as it was.
  switch (farbe) {
    case 0: geraet.TextfarbeSetzen(0, 0, 0); break;
    case 1: geraet.TextfarbeSetzen(255, 0, 0); break;
    case 2: geraet.TextfarbeSetzen(0, 255, 0); break;
    case 3: geraet.TextfarbeSetzen(0, 0, 255); break;
    default: break;
  }
  LptSchriftSelektieren(geraet, LptSchriftErzeugen(LptPunkteInPixel(groesse), 0, 0, 0, gewicht, 0,
                                                   0, 0, 1, 0, 0, 0, 0, gesicht));
}

// Works on its own copy of the font, so the caller keeps the requested face name while the device
// receives the resolved one.
void LptSchriftSelektieren(Druckgeraet& geraet, DruckSchrift schrift) {
  schrift.gesicht = LptSchriftgesichtAufloesen(geraet.Schriftfamilien(), schrift.gesicht);
  geraet.SchriftWaehlen(schrift);
}

bool LptSchriftgesichtFesteBreite(const std::string& gesicht) {
  const std::string k = BibKlein(gesicht);
  return k.find("courier") != std::string::npos || k.find("mono") != std::string::npos ||
         k.find("console") != std::string::npos || k.find("fixed") != std::string::npos;
}

// Tries the requested face, then substitutes in list order, and finally returns the request
// unchanged. If "Courier" and "Courier New" are missing but "Liberation Mono" is installed, the
// result is "Liberation Mono".
std::string LptSchriftgesichtAufloesen(const std::vector<std::string>& familien,
                                       const std::string& gesicht) {
  // The pointer refers to an entry of familien, which yields the installed spelling of the name;
  // it is valid only as long as that list.
  auto vorhanden = [&familien](const std::string& name) -> const std::string* {
    const std::string k = BibKlein(name);
    for (const std::string& f : familien)
      if (BibKlein(f) == k) return &f;
    return nullptr;
  };
  if (const std::string* f = vorhanden(gesicht)) return *f;
  static const char* const kFest[] = {"Courier New",    "Liberation Mono", "DejaVu Sans Mono",
                                      "Nimbus Mono PS", "FreeMono",        "Noto Mono"};
  static const char* const kOhneSerifen[] = {"Liberation Sans", "DejaVu Sans", "Nimbus Sans",
                                             "FreeSans", "Noto Sans"};
  // A fixed-width face is replaced only by another fixed-width one, otherwise the columns of the
  // printed lines would no longer stand under each other.
  if (LptSchriftgesichtFesteBreite(gesicht)) {
    for (const char* n : kFest)
      if (const std::string* f = vorhanden(n)) return *f;
  } else {
    for (const char* n : kOhneSerifen)
      if (const std::string* f = vorhanden(n)) return *f;
  }
  return gesicht;
}

// ---------------------------------------------------------------------------
// Drawing

void LptTextAusgeben(Druckgeraet& geraet, double xCm, double yCm, const std::string& text) {
  const LptZustand& z = Lpt();
  geraet.TextAusgeben(Runden(z.LptPixelProZollX * xCm / 2.54), Runden(z.LptPixelProZollY * yCm / 2.54),
                      text);
}

void LptSeitenkopf(const std::string& datei, long seite, int x, int oben, int abstand,
                   Druckgeraet& geraet) {
  const std::string dz = druck::DatumUndZeit();
  // The blanks fill date and time up to 52 characters, so the line is 70 characters long: with 16
  // characters of date and time there are 36 blanks.
  geraet.TextAusgeben(x, oben + abstand,
                      "Programm Quorvane " + BibLeerzeichen(52 - BibLaenge(dz)) + dz);
  // Without a file name this line stays free, and the page number keeps its place two spacings
  // below.
  if (!datei.empty())
    geraet.TextAusgeben(x, oben + 3 * abstand, "Datei: " + UtilPfadKuerzen(datei, 60));
  geraet.TextAusgeben(x, oben + 5 * abstand,
                      BibLeerzeichen(30) + "- " +
                          BibFormatMaske(static_cast<double>(seite), "##0") + " -");
}

// Expects a device whose document has been begun. The whole file is read before anything is drawn,
// so -1 means that no output was made.
int LptTextdateiDrucken(const std::string& datei, Druckgeraet& geraet, bool optionsschrift,
                        std::string gesicht, int& hoehe, double randCm) {
  std::vector<std::string> zeilen;
  if (!ZeilenLesen(datei, zeilen)) return -1;
  TextzeilenDrucken(zeilen, datei, geraet, optionsschrift, std::move(gesicht), hoehe, randCm);
  return 0;
}

int LptProtokolldateiDrucken(const std::string& datei, Druckgeraet& geraet, bool optionsschrift,
                             std::string gesicht, int& hoehe, double randCm) {
  (void)randCm;  // the Protokoll layout has its own left edge
  std::vector<std::string> zeilen;
  if (!ZeilenLesen(datei, zeilen)) return -1;
  ProtokollzeilenDrucken(zeilen, datei, geraet, optionsschrift, std::move(gesicht), hoehe, false);
  return 0;
}

int LptEinzelprotokollDrucken(const std::string& datei, Druckgeraet& geraet, bool optionsschrift,
                              std::string gesicht, int& hoehe) {
  std::vector<std::string> zeilen;
  if (!ZeilenLesen(datei, zeilen)) return -1;
  ProtokollzeilenDrucken(zeilen, datei, geraet, optionsschrift, std::move(gesicht), hoehe, true);
  return 0;
}

// Margins and spacing come from the width and height passed in, but the font height comes from the
// stored metrics, so these must belong to the same device.
void LptKoordinatenDrucken(Druckgeraet& geraet, int breite, int hoehe) {
  const DruckSchrift schrift =
      LptSchriftErzeugen(LptPunkteInPixel(10), 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, "Courier New");
  LptSchriftSelektieren(geraet, schrift);
  const Koordinatenspeicher& kor = Kor();
  Seitenlauf::Layout l;
  l.x = Runden(breite / 20.0);
  l.oben = Runden(hoehe / 20.0);
  l.abstand = Runden(0.75 * hoehe / 50.0);
  l.versatz = 7;
  l.zeilenProSeite = 50;
  l.kopf = true;
  l.kopfOben = l.oben;
  l.kopfDatei = kor.KorDateiname;
  l.seite = 1;
  l.schrifthoehe = schrift.hoehe;
  l.breite = breite;
  l.hoehe = hoehe;
  Seitenlauf lauf(geraet, l);
  lauf.Kopf();
  std::string zeile;
  for (int i = 0; i < kor.KorAnzahl(); ++i) {
    UtilKorZeileFormatieren(Wert(kor.KorPnr(i)), kor.KorRechts(i), kor.KorHoch(i), kor.KorHoehe(i),
                            kor.KorSymbol(i), zeile);
    lauf.Zeile(zeile);
  }
}

// ---------------------------------------------------------------------------
// Print jobs

int LptDruckerdialog(Dateidialog& dialog, std::shared_ptr<Druckgeraet>& geraet) {
  dialog.flags = 323;
  dialog.abbruchAlsFehler = true;
  if (!LptDienste().drucker) return -1;
  std::shared_ptr<Druckgeraet> g = LptDienste().drucker(dialog);
  if (!g) return -1;
  geraet = std::move(g);
  return 0;
}

// File choice, reading, options and printer dialog come before the document is begun, so
// cancelling at one of these steps leaves nothing printed. Index 0 prints the coordinate store,
// 10, 11 and 12 a file of one kind, and 20 a file of free choice.
int LptDateiDrucken(int index, Dateidialog& dialog) {
  std::string vorschlag;
  std::string filter;
  switch (index) {
    case 0: break;
    case 10:
      vorschlag = Kor().KorDateiname;
      filter = kFilterKor;
      break;
    case 11:
      if (LptDienste().stapeldateiname) vorschlag = LptDienste().stapeldateiname();
      filter = kFilterSta;
      break;
    case 12:
      vorschlag = Protokoll().ProtokollDateiname;
      filter = kFilterDru;
      break;
    case 20:
      filter = std::string("Alle Dateien | *.*") + "|" + kFilterKor + "|" + kFilterSta + "|" +
               kFilterDru;
      break;
    default: return -1;
  }

  std::string name;
  std::vector<std::string> zeilen;
  // Index 0 needs no file: name and zeilen stay empty, and the document is begun with an empty
  // name.
  if (index > 0) {
    const std::optional<int> r =
        DateiAuswaehlen(dialog, "Datei zum Drucken auswählen", vorschlag, filter, name, "r");
    if (!r || *r != 0) return -1;
    // Stored before the options dialog opens, because LptOptionenLaden hands this name on.
    Lpt().LptDruckDateiname = name;
    if (!ZeilenLesen(name, zeilen)) return -1;
  }
  if (index == 20 && LptOptionenDialog() != 0) return -1;

  std::shared_ptr<Druckgeraet> g;
  if (LptDruckerdialog(dialog, g) != 0) return -1;
  if (!LptDokumentBeginnen(*g, name)) return -1;
  // These sizes are valid only now, since LptDokumentBeginnen has read the metrics of the chosen
  // device.
  const int breite = LptDruckbreite();
  const int hoehe = LptDruckhoehe();

  int schrifthoehe = LptPunkteInPixel(10);
  switch (index) {
    case 0: LptKoordinatenDrucken(*g, breite, hoehe); break;
    case 10:
    case 11: TextzeilenDrucken(zeilen, name, *g, false, "Courier", schrifthoehe, 2.5); break;
    case 12: ProtokollzeilenDrucken(zeilen, name, *g, false, "Courier", schrifthoehe, false); break;
    case 20:
      // A file without form feeds gets the text layout in the options font; the height 0 makes
      // SchriftFestlegen fill in a value. With form feeds it is laid out as a protocol in Courier,
      // so that its own page breaks hold.
      if (!HatSeitenvorschub(zeilen)) {
        int h = 0;
        TextzeilenDrucken(zeilen, name, *g, true, "", h, 2.5);
      } else {
        ProtokollzeilenDrucken(zeilen, name, *g, false, "Courier", schrifthoehe, false);
      }
      break;
  }
  LptDokumentBeenden(*g);
  return 0;
}

int LptProtokollDrucken() {
  const std::string& einzel = Protokoll().EinzelprotokollName;
  // If the query is switched off or there is no Einzelprotokoll, the result is the same as for a
  // user's No, and no question appears.
  if (!Einstellungen().OptDruckabfrage || DateiExistiert(einzel) != 1) return kMeldungNein;
  const std::string name = druck::TitelOhneNummer(Opt().RechenTitel);
  const int antwort = Meldung("Protokoll\r" + name + "\rdrucken ? ", MeldungsKnoepfe::JaNein);
  if (antwort == kMeldungNein) return kMeldungNein;
  Dateidialog dialog;
  std::shared_ptr<Druckgeraet> g;
  // A failed printer dialog or document start is returned as Abbrechen, which lets the caller tell
  // it from a No.
  if (LptDruckerdialog(dialog, g) != 0) return kMeldungAbbrechen;
  if (!LptDokumentBeginnen(*g, einzel)) return kMeldungAbbrechen;
  int hoehe = LptPunkteInPixel(10);
  LptEinzelprotokollDrucken(einzel, *g, false, "Courier", hoehe);
  LptDokumentBeenden(*g);
  return antwort;
}

// ---------------------------------------------------------------------------
// Printer options

int LptOptionenDialog() {
  // Set to -1 in advance, so a window that closes without a result, or a missing callback, counts
  // as cancelled. Only a numeric 0 is taken as confirmation.
  Dialog().DialogErgebnis = Wert(-1);
  if (LptDienste().optionen) LptDienste().optionen();
  const Wert& e = Dialog().DialogErgebnis;
  return (e.istZahl() && e.zahl() == 0) ? 0 : -1;
}

// Returns 1 with and 0 without form feeds, -1 for an empty name and -2 for an unreadable file. The
// empty name is tested first, so it produces no message, unlike the unreadable file.
int LptSteuerzeichenErmitteln(const std::string& datei) {
  if (datei.empty()) return -1;
  std::vector<std::string> zeilen;
  if (!ZeilenLesen(datei, zeilen)) return -2;
  return HatSeitenvorschub(zeilen) ? 1 : 0;
}

void LptSchriftVorgabe(LptFontobjekt& schrift) {
  schrift.name = "Courier";
  schrift.groesse = 10;
  schrift.fett = false;
  schrift.kursiv = false;
  schrift.unterstrichen = false;
  schrift.durchgestrichen = false;
  schrift.gewicht = 400;
}

// Start page and font are reset to fixed defaults; only the file name comes from the stored state.
void LptOptionenLaden(double& startseite, LptFontobjekt& schrift, std::string& datei) {
  startseite = 1;
  LptSchriftVorgabe(schrift);
  datei = Lpt().LptDruckDateiname;
}

// The font takes effect through LptSchriftAusOptionen, the header flag in ProtokollzeilenDrucken,
// both at the next print.
void LptOptionenSpeichern(const LptFontobjekt& schrift, bool seitenkopf) {
  Lpt().LptSchrift = schrift;
  Lpt().LptProtokollKopf = seitenkopf;
}

// The dialog edits a copy, so schrift remains untouched when it is cancelled or no callback is
// installed.
int LptSchriftDialog(LptFontobjekt& schrift) {
  Schriftdialog d;
  d.name = schrift.name;
  d.groesse = schrift.groesse;
  d.fett = schrift.fett;
  d.kursiv = schrift.kursiv;
  d.durchgestrichen = schrift.durchgestrichen;
  d.unterstrichen = schrift.unterstrichen;
  d.minGroesse = 0;
  d.maxGroesse = 128;
  d.flags = 65795;
  d.abbruchAlsFehler = true;
  if (!LptDienste().schrift || !LptDienste().schrift(d)) return -1;
  schrift.name = d.name;
  schrift.groesse = d.groesse;
  schrift.fett = d.fett;
  schrift.kursiv = d.kursiv;
  schrift.durchgestrichen = d.durchgestrichen;
  schrift.unterstrichen = d.unterstrichen;
  // The weight follows the bold flag, so a finer weight held before is replaced by 400 or 700.
  schrift.gewicht = d.fett ? 700 : 400;
  return 0;
}
