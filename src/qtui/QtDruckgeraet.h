#pragma once
// The print device on Qt's print support: a printer chosen in the printer
// dialog, or a PDF file (print to file, tests, benchmarks).
//
// A printer reports itself as a raster printer (its resolution, paper and
// printable rectangle, the margins between them); a PDF file as a file
// device: the printing routines lay it out from its page size in
// millimetres with zero margins, and drawing starts at the paper's corner.
// Text is drawn with its cell's top left corner at the position given, in
// the font selected last (cell height in device pixels).
#include <QFont>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "protokoll/Druckgeraet.h"

class QPrinter;

class QtDruckgeraet : public Druckgeraet {
 public:
  // A printer set up by the printer dialog (the device takes it over).
  explicit QtDruckgeraet(std::unique_ptr<QPrinter> drucker);
  // A PDF file at `aufloesung` dots per inch on A4 paper.
  static std::unique_ptr<QtDruckgeraet> Pdf(const std::string& datei, int aufloesung = 600);
  ~QtDruckgeraet() override;

  QPrinter& Drucker() { return *drucker_; }

  bool DokumentBeginnen(const std::string& dokumentname) override;
  bool SeiteBeginnen() override;
  bool SeiteBeenden() override;
  bool DokumentBeenden() override;
  int Wert(Geraetewert w) const override;
  std::vector<std::string> Schriftfamilien() const override;
  void SchriftWaehlen(const DruckSchrift& schrift) override;
  void TextfarbeSetzen(int rot, int gruen, int blau) override;
  void TextAusgeben(int x, int y, const std::string& text) override;
  std::string Fehler() const override { return fehler_; }

 private:
  bool IstDatei() const;

  std::unique_ptr<QPrinter> drucker_;
  QPainter maler_;
  QFont schrift_;
  int oberkante_ = 0;  // ascent of the selected font: from the cell top to the baseline
  bool seiteOffen_ = false;
  bool ersteSeite_ = true;
  std::string fehler_;
};
