#pragma once
// QxLinePrintModul: printing text files, Protokoll files, the Einzelprotokoll
// and the point store line by line on a print device (protokoll/Druckgeraet.h),
// with its own page layout, page header and page breaks; the printer options
// (start page, font, page header of Protokoll files) and the content test.
//
// Units: positions and sizes on the device are device pixels counted from
// the top left corner of the printable area; font sizes of font objects are
// points (1/72 inch); margins and positions of LptTextAusgeben are
// centimetres. Every conversion to device pixels rounds to the nearest
// integer, halves to even (2.5 -> 2, 3.5 -> 4).
//
// Page layouts (H, W printable height and width, T top of the body, p line
// pitch, k line number on the page from 1):
//
//   job              left x          T                   p             line k at        page ends
//   text file        margin (2.5cm)  2.0 cm              2/3 x H / 50  T + (7 + k) p    after line 50
//   Protokoll file   1.2 cm          2.2 cm with header,
//                                    0 without           2/3 x H / 50  T + k p          at each form feed
//   Einzelprotokoll  1.0 cm          2.0 cm              2/3 x H / 50  T + k p          at each form feed
//   point store      W / 20          H / 20              0.75 x H / 50 T + (7 + k) p    after line 50
//
// Every layout also ends a page before a line whose cell would pass the
// bottom of the printable area (y + font height > H), so no line is lost; the
// new page gets its header where the job has one. A page break ends the page
// and starts the next one before anything is drawn on it. A line is cut after
// as many characters as would fill the printable width at an eighth of the
// font height each (what follows lies beyond the right edge in any face).
//
// The page header (text files and the point store on every page, Protokoll
// files with LptProtokollKopf), at top t and pitch p in the body's font:
//   t + 1p  "Programm Quorvane " + blanks + "dd.mm.yyyy   hh:mm" (70 characters)
//   t + 3p  "Datei: " + the file name shortened to 60 characters (no line
//           for an empty name)
//   t + 5p  30 blanks + "- <page> -"
// Date and time come from the program's clock (Jetzt()).
//
// Dialogs are seams (as the store's file chooser): the printer dialog and the
// font dialog are installed by the UI layer, the printer options window and
// the batch file's name by the shell. Without an installed service each
// answers "cancelled" (the batch name: empty).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protokoll/Druckgeraet.h"

struct Dateidialog;

// ---------------------------------------------------------------------------
// State

// A font object as the printer options window edits it.
struct LptFontobjekt {
  std::string name = "Courier";
  double groesse = 10;  // points
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;
  bool durchgestrichen = false;
  int gewicht = 400;  // 400 normal, 700 bold (follows fett)
  bool operator==(const LptFontobjekt&) const = default;
};

struct LptZustand {
  // Device metrics, read by LptDruckerMetrikLesen at the start of every job.
  int LptTechnologie = 0;
  int LptPixelProZollX = 0;
  int LptPixelProZollY = 0;
  int LptBreiteMm = 0;
  int LptHoeheMm = 0;
  int LptSeitenbreite = 0;  // physical page, device pixels
  int LptSeitenhoehe = 0;
  int LptRandX = 0;  // unprintable margin, device pixels
  int LptRandY = 0;
  // The file last chosen for printing (the printer options window shows it).
  std::string LptDruckDateiname;
  // Number of the first page of a text-file print (rounded when used).
  double LptStartseite = 1;
  // The font the printer options window confirmed last; none before.
  std::optional<LptFontobjekt> LptSchrift;
  // Protokoll files are printed with the page header on every page.
  bool LptProtokollKopf = false;
  // Diagnostic switch: non-zero shows "Zeichenhöhe = ..." for every font made.
  int LptSchriftTest = 0;
};

LptZustand& Lpt();
void LptZuruecksetzen();

// ---------------------------------------------------------------------------
// Seams

// The printer dialog: shows it for the common-dialog control (flags as set
// by LptDruckerdialog) and hands back the chosen device, or null when
// cancelled.
using DruckerdialogDienst = std::function<std::shared_ptr<Druckgeraet>(Dateidialog&)>;
void LptDruckerdialogDienstSetzen(DruckerdialogDienst dienst);

// Shows the font dialog; true = chosen (the properties changed), false =
// cancelled.
using SchriftdialogDienst = std::function<bool(Schriftdialog&)>;
void LptSchriftdialogDienstSetzen(SchriftdialogDienst dienst);

// Shows the printer options window modally; it leaves its answer in
// Dialog().DialogErgebnis (0 OK, -1 cancelled).
void LptOptionenFensterDienstSetzen(std::function<void()> dienst);

// The batch file's name (proposed when a Stapeldatei is printed).
void LptStapeldateinameDienstSetzen(std::function<std::string()> dienst);

// Removes every installed service (tests).
void LptDiensteZuruecksetzen();

// ---------------------------------------------------------------------------
// Print jobs

// One print job of the Datei > Drucken menu: 0 Aktuelle Koordinaten, 10
// Koordinatendatei, 11 Stapeldatei, 12 Protokolldatei, 20 Text-Datei. The
// file is chosen in `dialog` ("Datei zum Drucken auswählen", mode "r"; the
// current coordinate, batch or Protokoll file proposed), the printer options
// window is shown for 20, then the printer dialog; a file that cannot be
// read is reported (German, naming it) before any document is started.
// 0 printed; -1 cancelled, unreadable, another index, or the device failed
// (reported).
int LptDateiDrucken(int index, Dateidialog& dialog);

// Offers the Einzelprotokoll for printing (the End buttons of the computation
// windows): 7 when the option "Druckabfrage" is off or the Einzelprotokoll is
// missing (nothing asked) or the user answers No to "Protokoll" CR title CR
// "drucken ? " (the title without "VR nn.nn "); 2 when the printer dialog is
// cancelled or the device fails; 6 printed.
int LptProtokollDrucken();

// Sets the dialog's printer flags (323) and shows the printer dialog: 0 and
// the device, or -1 when cancelled (geraet untouched).
int LptDruckerdialog(Dateidialog& dialog, std::shared_ptr<Druckgeraet>& geraet);

// Begins the document and its first page and reads the metrics; false after
// the message "Der Druck konnte nicht begonnen werden:" CR + the device's
// text when the device fails.
bool LptDokumentBeginnen(Druckgeraet& geraet, const std::string& dokumentname);
// Ends the last page and the document; a failure is reported ("Der Druck
// konnte nicht abgeschlossen werden:" CR + the device's text).
void LptDokumentBeenden(Druckgeraet& geraet);

// Reads the device's metrics into Lpt(). A raster printer gives its page and
// margins; any other device is laid out from its millimetre size with zero
// margins.
void LptDruckerMetrikLesen(const Druckgeraet& geraet);
// Printable width and height in device pixels from the metrics read last.
int LptDruckbreite();
int LptDruckhoehe();

// Conversions with the metrics read last (halves to even).
int LptPunkteInPixel(double punkte);         // LptPixelProZollY x points / 72
double LptPunkteInPixelWert(double punkte);  // the same, not rounded
int LptCmInPixelX(double cm);                // cm / 2.54 x LptPixelProZollX
int LptCmInPixelY(double cm);                // cm / 2.54 x LptPixelProZollY

// ---------------------------------------------------------------------------
// Fonts

// A font from the 14 values of a font request, unchanged, in this order.
DruckSchrift LptSchriftErzeugen(int hoehe, int breite, int neigung, int ausrichtung, int gewicht,
                                int kursiv, int unterstrichen, int durchgestrichen,
                                int zeichensatz, int ausgabegenauigkeit, int beschneidung,
                                int qualitaet, int abstandUndFamilie, const std::string& gesicht);
// The font of a font object at a scale: height = points in pixels x scale,
// weight and flags (-1 for true) from the object, character set 1. Without
// an object: 8 points, weight 400, "MS Sans Serif".
DruckSchrift LptSchriftAusFontobjekt(const std::optional<LptFontobjekt>& objekt, double skala);
// LptSchriftAusFontobjekt(Lpt().LptSchrift, 1.0).
DruckSchrift LptSchriftAusOptionen();
// Text colour by code (0 black, 1 red, 2 green, 3 blue, any other unchanged),
// then selects a font of `groesse` points, `gewicht`, character set 1 and the
// face.
void LptSchriftWaehlen(Druckgeraet& geraet, int farbe, double groesse, int gewicht,
                       const std::string& gesicht);
// Selects a font into the device with its face resolved to one the device
// has (LptSchriftgesichtAufloesen).
void LptSchriftSelektieren(Druckgeraet& geraet, DruckSchrift schrift);

// The face to use for a requested face: the face itself when the device has
// it (compared without regard to case); else, for a fixed-pitch request
// ("Courier", "Courier New", a name with "Mono", "Console" or "Fixed"), the
// first present of "Courier New", "Liberation Mono", "DejaVu Sans Mono",
// "Nimbus Mono PS", "FreeMono", "Noto Mono"; for any other, of "Liberation
// Sans", "DejaVu Sans", "Nimbus Sans", "FreeSans", "Noto Sans"; when none is
// present the requested name stays (the device matches it itself).
std::string LptSchriftgesichtAufloesen(const std::vector<std::string>& familien,
                                       const std::string& gesicht);
// Whether a face name asks for a fixed-pitch face (see above).
bool LptSchriftgesichtFesteBreite(const std::string& gesicht);

// ---------------------------------------------------------------------------
// Drawing

// Draws the text at x, y centimetres (LptPixelProZollX x x / 2.54 and
// LptPixelProZollY x y / 2.54, rounded).
void LptTextAusgeben(Druckgeraet& geraet, double xCm, double yCm, const std::string& text);
// The page header (see above) at left x, top and pitch in device pixels.
void LptSeitenkopf(const std::string& datei, long seite, int x, int oben, int abstand,
                   Druckgeraet& geraet);

// The printing routines. The caller has begun the document and its first
// page and read the metrics; the routine draws its pages (ending and
// beginning pages at its breaks) and the caller ends the last page and the
// document. `gesicht` empty means "Courier"; `hoehe` 0 means the 10-point
// height and is handed back. With `optionsschrift` the printer options'
// font is used instead. 0 printed; -1 the file could not be read (a German
// message names it; nothing drawn).
int LptTextdateiDrucken(const std::string& datei, Druckgeraet& geraet, bool optionsschrift,
                        std::string gesicht, int& hoehe, double randCm);
int LptProtokolldateiDrucken(const std::string& datei, Druckgeraet& geraet, bool optionsschrift,
                             std::string gesicht, int& hoehe, double randCm);
int LptEinzelprotokollDrucken(const std::string& datei, Druckgeraet& geraet, bool optionsschrift,
                              std::string gesicht, int& hoehe);
// The point store as KOR lines (UtilKorZeileFormatieren) in "Courier New",
// 10 points, weight 100, header with the coordinate file's name; W and H
// the printable width and height.
void LptKoordinatenDrucken(Druckgeraet& geraet, int breite, int hoehe);

// ---------------------------------------------------------------------------
// Printer options (the routines of the printer options window)

// Shows the printer options window: 0 when it was confirmed, else -1.
int LptOptionenDialog();
// -1 empty name; -2 the file cannot be read (a German message names it);
// 1 a line of the file holds a form feed; 0 otherwise.
int LptSteuerzeichenErmitteln(const std::string& datei);
// Start page 1, the font object reset (LptSchriftVorgabe), the name
// LptDruckDateiname.
void LptOptionenLaden(double& startseite, LptFontobjekt& schrift, std::string& datei);
// "Courier", 10 points, not bold, italic, underlined or struck out.
void LptSchriftVorgabe(LptFontobjekt& schrift);
// LptSchrift := the font object, LptProtokollKopf := the flag.
void LptOptionenSpeichern(const LptFontobjekt& schrift, bool seitenkopf);
// Shows the font dialog preset from the object (sizes 0 to 128, flags
// 65795): 0 and the object changed, or -1 when cancelled (unchanged).
int LptSchriftDialog(LptFontobjekt& schrift);
