#pragma once
// QxAusgleichForm: best-fit line ("Ausgleichende Gerade", mode "G") or
// best-fit circle ("Ausgleichender Kreis", mode "K") through points of the
// point store. The mode is the window's Tag, set by the menu command before
// the window is shown.
//
// The surveyor types (or picks in the graphics window) one point number per
// grid row; Enter (or Tab, which the grid takes as Enter) looks the point
// up, shows its coordinates and fits again over the rows from the first to
// the one just entered: the line's start and end point (the perpendicular
// feet of the extreme points), or the circle's centre, the arc point due
// north of it and the radius. Each point's residual (lateral offset from
// the line, positive to the right of start -> end; distance from the
// circle, positive outside) is kept for the record.
// A row takes part with the point its last look-up found, also after its
// number text was deleted; a row never looked up, or whose last look-up
// found nothing, stays out (a failed look-up empties the row's coordinates
// and fits again without it the fit it took part in). A number cell left
// any other way, the window closed too, is looked up as at Enter (the
// single-point input for a number the store does not hold); cancelled
// there, the row keeps its point and shows its number. "Punkt(e) erzeugen"
// stores the two defining points under the numbers typed for them and writes
// one Protokoll record (no Einzelprotokoll copy, no batch module) naming
// the points under the numbers they were stored under; the end symbol typed
// and left any other way but for another new-point field creates them as
// its Enter does (Feldwache), and
// closing the window while they are shown under a number typed and not
// stored asks "Jetzt speichern ?" first. The take-over is
// whole or nothing: a point cancelled in "Punkt vorhanden" puts the store
// back as it was before the first one, and nothing is printed.
//
// Field number 12: the point grid (a picked point lands in its current
// cell, whichever field has the focus).
#include <optional>
#include <string>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "windows/frame/Berechnungsfenster.h"
#include "windows/frame/Feldwache.h"

class QxAusgleichForm : public Berechnungsfenster {
 public:
  QxAusgleichForm();

  // Rows of the point storage (0 .. 1000).
  static constexpr int kAusgleichZeilen = 1001;

  // clang-format off
  //                                                                      name                 left   top width height caption               tab
  ui::Grid&    AusgleichUebGitter = add<ui::Grid>   ({"AusgleichUebGitter",    120,  120, 6800,  285});
  ui::Grid&    AusgleichGitter    = add<ui::Grid>   ({"AusgleichGitter",       120,  405, 6800, 4300, "",                   0});
  ui::ControlArray<ui::Label> AusgleichText = addArray<ui::Label>("AusgleichText", {
                                                                        {0,                  120, 5250, 1600,  285, "Anfangspunkt:"},
                                                                        {1,                  120, 5650, 1600,  285, "Endpunkt:"},
                                                                        {2,                  120, 6050, 1600,  285, "Radius:"},
                                                                        {3,                 4600, 4920, 1100,  285, "Neue Pkt.Nr."},
                                                                        {4,                 1800, 4920, 1300,  285, "Rechts"},
                                                                        {5,                 3200, 4920, 1300,  285, "Hoch"},
                                                                        {6,                 5700, 5250,  700,  285, "Symbol:"},
                                                                        {7,                 5700, 5650,  700,  285, "Symbol:"}});
  ui::Label&   AusgleichAnfRechts = add<ui::Label>  ({"AusgleichAnfRechts",   1800, 5250, 1300,  285});
  ui::Label&   AusgleichAnfHoch   = add<ui::Label>  ({"AusgleichAnfHoch",     3200, 5250, 1300,  285});
  ui::Label&   AusgleichEndRechts = add<ui::Label>  ({"AusgleichEndRechts",   1800, 5650, 1300,  285});
  ui::Label&   AusgleichEndHoch   = add<ui::Label>  ({"AusgleichEndHoch",     3200, 5650, 1300,  285});
  ui::TextBox& AusgleichRadius    = add<ui::TextBox>({"AusgleichRadius",      1800, 6020, 1300,  315, "",                   5});
  ui::TextBox& AusgleichAnfPnr    = add<ui::TextBox>({"AusgleichAnfPnr",      4600, 5220, 1000,  315, "",                   1});
  ui::TextBox& AusgleichAnfSym    = add<ui::TextBox>({"AusgleichAnfSym",      6400, 5220,  550,  315, "",                   2});
  ui::TextBox& AusgleichEndPnr    = add<ui::TextBox>({"AusgleichEndPnr",      4600, 5620, 1000,  315, "",                   3});
  ui::TextBox& AusgleichEndSym    = add<ui::TextBox>({"AusgleichEndSym",      6400, 5620,  550,  315, "",                   4});
  ui::Button&  AusgleichNeupErz   = add<ui::Button> ({"AusgleichNeupErz",      120, 6480, 2000,  375, "Punkt(e)  erzeugen", 6});
  ui::ControlArray<ui::Button> AusgleichEnd = addArray<ui::Button>("AusgleichEnd", {
                                                                        {2,                 2400, 6480, 1500,  375, "- Abbruch -",        7}});
  // clang-format on

  // --- window state ----------------------------------------------------------
  std::vector<std::string> AusgleichPnr = std::vector<std::string>(kAusgleichZeilen);
  std::vector<double> AusgleichRechts = std::vector<double>(kAusgleichZeilen);
  std::vector<double> AusgleichHoch = std::vector<double>(kAusgleichZeilen);
  std::vector<std::string> AusgleichSymbol = std::vector<std::string>(kAusgleichZeilen);
  std::vector<double> AusgleichAbweichung = std::vector<double>(kAusgleichZeilen);
  // The row's last look-up found its point in the point store (deleting
  // the row's text changes nothing).
  std::vector<bool> AusgleichGefunden = std::vector<bool>(kAusgleichZeilen);
  int AusgleichZeile = 0;
  int AusgleichMaxZeile = 0;
  double AusgleichAnfRechtswert = 0, AusgleichAnfHochwert = 0;
  double AusgleichEndRechtswert = 0, AusgleichEndHochwert = 0;
  double AusgleichKreisradius = 0;
  double AusgleichAnfAbweichung = 0, AusgleichEndAbweichung = 0;
  std::string AusgleichAnfPunktnummer, AusgleichEndPunktnummer;
  std::string AusgleichAnfSymbol, AusgleichEndSymbol;
  GrafikMarke AusgleichAnfMarke, AusgleichEndMarke;
  GrafikLinie AusgleichLinie;
  GrafikBogen AusgleichBogen;
  std::string AusgleichLetzteEingabe;
  // The rows the last fit used, in order (its record lists them).
  std::vector<int> AusgleichTeilnehmer;

  // "G", "K" or anything else (no fit): the window's Tag.
  std::string AusgleichModus() const { return tag(); }

  // --- procedures ------------------------------------------------------------
  // Richtung 1 Enter, -1 arrow up, 0 arrow down. Empty: nothing done; 0
  // done; -1 the row holds no usable point.
  std::optional<int> AusgleichGitterEinzel(int richtung, int taste);
  // Row r takes the point of store slot `slot`, under the number it was
  // found under; it becomes the last point taken.
  void ZeilenpunktUebernehmen(int r, const Wert& nummer, int slot);
  void AusgleichZeige(double rechts, double hoch, const std::string& symbol, int n);
  void AusgleichGitterInkrement(int n);
  // "Punkt(e) erzeugen", Enter in the end symbol, or the end symbol left any
  // other way once typed into (`weiter` false: the focus stays where the
  // user put it). False when the take-over was cancelled in "Punkt
  // vorhanden" (nothing stored, the fit and its numbers stay shown).
  bool AusgleichNeupunkteErzeugen(bool weiter = true);
  void AusgleichNeupFelder(bool an);
  void AusgleichGrafikLöschen();
  void AusgleichGitterAn();

 protected:
  void NachDemLaden() override;
  void Aktivierung() override;
  bool Schliessanfrage(ui::CloseReason reason) override;

 private:
  // Fits over the rows 0 .. bis - 1 that hold a point. Too few of them: the
  // whole result (labels, radius, drawing, new-point fields, the rows of the
  // record) is dropped.
  void Ausgleichen(int bis);
  void ErgebnisLeeren(bool grafikWeg);
  void Ring(bool anfang);
  void GitterKeyDown(int& taste, int shift);
  void GitterKeyPress(int& zeichen);
  // A number cell typed over and left in any way but its completion keys
  // (a click on another cell or control, an arrow key that enters no row,
  // the window closed): its number is looked up as at Enter (a number the
  // store does not hold opens the single-point input) and the fit shown is
  // computed again with the row's point; the single-point input cancelled,
  // or the cell emptied, the row keeps its point and shows its number
  // again.
  void ZeileVerlassen(int zeile);
  // Runs a row entry on the open cell: the cell is closed while it runs and
  // open again when the entry did nothing.
  std::optional<int> OffeneZeileEintragen(int richtung, int taste);
  // The question before a fit shown with new numbers typed and not stored
  // is given up; empty when none is pending.
  std::string NeupunktFrage() const;
  OffeneZelle offen_;
  Feldwache wache_;
};
