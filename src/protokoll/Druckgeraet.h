#pragma once
// The print device: what the printing routines (protokoll/LinePrintModul.h),
// the text window's list print-out and the graphics print-out draw on. It
// knows no window system: the Qt front end supplies a device on Qt's print
// support (a printer or a PDF file), tests use the recording device below.
//
// Units: every position and size is in device pixels. Text positions count
// from the top left corner of the printable area (the area inside the
// unprintable margins); (x, y) is the top left corner of the first
// character's cell. Sizes of fonts are cell heights in device pixels.
//
// Order of operations of a print job:
//   DokumentBeginnen(name), SeiteBeginnen(),
//   { SchriftWaehlen / TextfarbeSetzen / TextAusgeben ... ,
//     at a page break: SeiteBeenden(), SeiteBeginnen() },
//   SeiteBeenden(), DokumentBeenden().
// A device that fails answers false; Fehler() then holds a German text for
// the user. Drawing calls outside an open page are ignored.
#include <memory>
#include <string>
#include <vector>

// The values a device reports (the printer's device capabilities).
enum class Geraetewert {
  Technologie,    // kind of device; kTechnologieRasterdrucker for a printer
  BreiteMm,       // page width in millimetres
  HoeheMm,        // page height in millimetres
  PixelProZollX,  // device pixels per inch, horizontally
  PixelProZollY,  // device pixels per inch, vertically
  Seitenbreite,   // physical page width in device pixels (raster printers)
  Seitenhoehe,    // physical page height in device pixels (raster printers)
  RandX,          // unprintable margin left of the printable area, device pixels
  RandY,          // unprintable margin above the printable area, device pixels
};

// Technologie of a raster printer. Any other value (a PDF file, a plotter)
// is laid out from the page's millimetre size with zero margins.
inline constexpr int kTechnologieRasterdrucker = 2;
// Technologie of a device that writes a file (PDF) rather than a printer.
inline constexpr int kTechnologieDatei = 0;

// A font as the printing routines describe it: the 14 values of a font
// request in their fixed order. The device takes what it can use (height,
// width, weight, the three flags, the face); the rest is carried along.
struct DruckSchrift {
  int hoehe = 0;           // cell height, device pixels (0: the device's default)
  int breite = 0;          // average character width, device pixels (0: from the face)
  int neigung = 0;         // escapement, tenths of a degree
  int ausrichtung = 0;     // orientation, tenths of a degree
  int gewicht = 400;       // 100 thin ... 400 normal ... 700 bold
  int kursiv = 0;          // non-zero: italic
  int unterstrichen = 0;   // non-zero: underlined
  int durchgestrichen = 0; // non-zero: struck out
  int zeichensatz = 0;     // 0 ANSI, 1 the default character set
  int ausgabegenauigkeit = 0;
  int beschneidung = 0;
  int qualitaet = 0;
  int abstandUndFamilie = 0;
  std::string gesicht;     // face name; a face the device has (see LptSchriftgesichtAufloesen)
  // True when the face asked for is a fixed-pitch one ("Courier"): a device
  // lacking the face then takes a fixed-pitch face of its own.
  bool festeBreite = false;

  bool operator==(const DruckSchrift&) const = default;
};

// The properties of a font dialog (the printer options' "Zeichensatz").
struct Schriftdialog {
  std::string name;
  double groesse = 10;  // points
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;
  bool durchgestrichen = false;
  double minGroesse = 0;
  double maxGroesse = 128;
  long flags = 0;  // 65795: screen and printer fonts, effects, only existing fonts
  bool abbruchAlsFehler = true;
};

class Druckgeraet {
 public:
  virtual ~Druckgeraet();

  // Starts the document (a print job named after the printed file, empty
  // for the point store). false: nothing was started (Fehler() says why).
  virtual bool DokumentBeginnen(const std::string& dokumentname) = 0;
  virtual bool SeiteBeginnen() = 0;
  virtual bool SeiteBeenden() = 0;
  // Ends the document: the job goes to the printer, the PDF file is complete.
  virtual bool DokumentBeenden() = 0;

  // One value of the device (see Geraetewert).
  virtual int Wert(Geraetewert w) const = 0;
  // The font faces the device has (family names).
  virtual std::vector<std::string> Schriftfamilien() const = 0;

  // Selects the font for the following text.
  virtual void SchriftWaehlen(const DruckSchrift& schrift) = 0;
  // Colour of the following text, 0 ... 255 each.
  virtual void TextfarbeSetzen(int rot, int gruen, int blau) = 0;
  // Draws UTF-8 text with its cell's top left corner at (x, y).
  virtual void TextAusgeben(int x, int y, const std::string& text) = 0;

  // German text of the last failure; empty when none.
  virtual std::string Fehler() const { return {}; }
};

// ---------------------------------------------------------------------------
// The recording device: draws nothing, records every call. Tests read the
// pages it holds. Defaults: a raster printer at 600 dpi, page 5000 x 7000
// pixels with margins 100 (x) and 200 (y), so the printable area is
// 4800 x 6600 pixels; faces "DejaVu Sans Mono" and "DejaVu Sans".
class AufzeichnungsDruckgeraet : public Druckgeraet {
 public:
  struct Ereignis {
    enum class Art { Dokument, Seite, SeitenEnde, DokumentEnde, Schrift, Farbe, Text };
    Art art = Art::Text;
    std::string text;     // Dokument: the name; Text: the text
    int x = 0, y = 0;     // Text: the position; Farbe: x = red, y = green
    int blau = 0;         // Farbe: blue
    DruckSchrift schrift; // Schrift: the font selected
  };
  struct Textstueck {
    int x = 0, y = 0;
    std::string text;
    DruckSchrift schrift = {};  // the font selected when it was drawn
    bool operator==(const Textstueck& o) const { return x == o.x && y == o.y && text == o.text; }
  };

  AufzeichnungsDruckgeraet();

  // Settings (before a job).
  void WertSetzen(Geraetewert w, int wert);
  void SchriftfamilienSetzen(std::vector<std::string> familien) { familien_ = std::move(familien); }
  // Makes the next DokumentBeginnen fail with this text.
  void BeginnenScheitert(std::string fehler) { beginnFehler_ = std::move(fehler); }

  // What was recorded.
  const std::vector<Ereignis>& Ereignisse() const { return ereignisse_; }
  // The text drawn on each page, page by page (a page begins at SeiteBeginnen).
  const std::vector<std::vector<Textstueck>>& Seiten() const { return seiten_; }
  bool DokumentOffen() const { return dokumentOffen_; }
  bool DokumentBeendet() const { return dokumentBeendet_; }
  int Dokumente() const { return dokumente_; }

  bool DokumentBeginnen(const std::string& dokumentname) override;
  bool SeiteBeginnen() override;
  bool SeiteBeenden() override;
  bool DokumentBeenden() override;
  int Wert(Geraetewert w) const override;
  std::vector<std::string> Schriftfamilien() const override { return familien_; }
  void SchriftWaehlen(const DruckSchrift& schrift) override;
  void TextfarbeSetzen(int rot, int gruen, int blau) override;
  void TextAusgeben(int x, int y, const std::string& text) override;
  std::string Fehler() const override { return fehler_; }

 private:
  int werte_[9];
  std::vector<std::string> familien_;
  std::vector<Ereignis> ereignisse_;
  std::vector<std::vector<Textstueck>> seiten_;
  DruckSchrift schrift_;
  bool dokumentOffen_ = false;
  bool dokumentBeendet_ = false;
  bool seiteOffen_ = false;
  int dokumente_ = 0;
  std::string beginnFehler_;
  std::string fehler_;
};
