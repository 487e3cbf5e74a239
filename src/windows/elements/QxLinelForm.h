#pragma once
// QxLinelForm: "VR 24.40 Linienelemente" (batch code LE), the line elements
// of stored points.
//
// The surveyor names a line by two stored points, the Anfangspunkt A and the
// Endpunkt E, and optionally the tape readings Anlegemaß (at A) and Endmaß
// (at E). The window shows the line check (S, E = Anlegemaß + S, M, WS, D)
// and lists stored points, one per row: their abscissa "Linie" (foot of the
// perpendicular along A->E plus the Anlegemaß) and ordinate "Seitw."
// (positive to the right of A->E). With an Endmaß every point gets a second
// row with both values multiplied by M = (Endmaß - Anlegemaß) / S. The list
// is typed number by number or filled from a number range inside a strip
// beside the line (LinelStreifen). OK writes the Protokoll record (PA, PE,
// WS/D, one line per point; Protokoll and Einzelprotokoll) and the LE module
// (PAN, PEN, one NR per point) and raises the Berechnungsnummer. Nothing is
// stored in the point store.
//
// Field numbers: 1 Rißbez., 2 Berechn.Nr., 3 A, 4 E, 5 Anlegemaß, 6 Endmaß,
// 7 "Einzelpunkte", 8 von, 9 bis, 10 Saum, 11 the closing buttons (13 while
// one is clicked), 12 the grid.
//
// The row store holds 1001 points (indexes 0 to 1000) and one open row
// after them; a point beyond it is refused with a message.
#include <string>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "windows/elements/Elementhilfen.h"
#include "windows/frame/Berechnungsfenster.h"

class QxLinelForm : public Berechnungsfenster {
 public:
  QxLinelForm();

  // clang-format off
  //                                                            name               left   top width height caption             tab
  ui::ControlArray<ui::Label> LinelText = addArray<ui::Label>("LinelText", {
                                                              {0,                 1500,  480, 1100,  285, "Punktnr."},
                                                              {1,                 2700,  480, 1200,  285, "Rechts"},
                                                              {2,                 3950,  480, 1200,  285, "Hoch"},
                                                              {3,                 5200,  480, 1000,  285, "Höhe"},
                                                              {4,                 6250,  480,  600,  285, "Sy."},
                                                              {5,                  120,  780, 1350,  285, "Anfangspunkt:"},
                                                              {6,                  120, 1110, 1350,  285, "Endpunkt:"},
                                                              {7,                  120, 1440, 1350,  285, "Anlegemaß:"},
                                                              {8,                  120, 1770, 1350,  285, "Endmaß:"},
                                                              {9,                 2700, 1440,  400,  285, "S="},
                                                              {10,                4200, 1440,  450,  285, "E="},
                                                              {11,                2700, 1770,  400,  285, "M="},
                                                              {12,                4200, 1770,  450,  285, "WS="},
                                                              {13,                5750, 1770,  350,  285, "D="},
                                                              {14,                 120, 2880, 1000,  285, "Punktnr."},
                                                              {15,                1150, 2880,  450,  285, "von"},
                                                              {16,                2900, 2880,  450,  285, "bis"},
                                                              {17,                4650, 2880,  700,  285, "Saum:"},
                                                              {18,                 120,  150, 1000,  285, "Rißbez.:"},
                                                              {19,                3600,  150, 1150,  285, "Berechn.Nr.:"},
                                                              {20,                6500, 2880,  600,  285, "seitl."}});
  ui::TextBox& LinelRißbez      = add<ui::TextBox>({"LinelRißbez",        1200,  120, 2200,  315, "",                  0});
  ui::TextBox& LinelBernr       = add<ui::TextBox>({"LinelBernr",         4800,  120, 1200,  315, "",                  1});
  ui::TextBox& LinelAnfPnr      = add<ui::TextBox>({"LinelAnfPnr",        1500,  750, 1100,  315, "",                  2});
  ui::Label&   LinelAnfRechts   = add<ui::Label>  ({"LinelAnfRechts",     2700,  780, 1200,  285});
  ui::Label&   LinelAnfHoch     = add<ui::Label>  ({"LinelAnfHoch",       3950,  780, 1200,  285});
  ui::Label&   LinelAnfHöhe     = add<ui::Label>  ({"LinelAnfHöhe",       5200,  780, 1000,  285});
  ui::Label&   LinelAnfSym      = add<ui::Label>  ({"LinelAnfSym",        6250,  780,  600,  285});
  ui::TextBox& LinelEndPnr      = add<ui::TextBox>({"LinelEndPnr",        1500, 1080, 1100,  315, "",                  3});
  ui::Label&   LinelEndRechts   = add<ui::Label>  ({"LinelEndRechts",     2700, 1110, 1200,  285});
  ui::Label&   LinelEndHoch     = add<ui::Label>  ({"LinelEndHoch",       3950, 1110, 1200,  285});
  ui::Label&   LinelEndHöhe     = add<ui::Label>  ({"LinelEndHöhe",       5200, 1110, 1000,  285});
  ui::Label&   LinelEndSym      = add<ui::Label>  ({"LinelEndSym",        6250, 1110,  600,  285});
  ui::TextBox& LinelAnlegemass  = add<ui::TextBox>({"LinelAnlegemass",    1500, 1410, 1100,  315, "",                  4});
  ui::Label&   LinelL           = add<ui::Label>  ({"LinelL",             3100, 1440, 1000,  285});
  ui::Label&   LinelE           = add<ui::Label>  ({"LinelE",             4650, 1440, 1000,  285});
  ui::TextBox& LinelEndmass     = add<ui::TextBox>({"LinelEndmass",       1500, 1740, 1100,  315, "",                  5});
  ui::Label&   LinelM           = add<ui::Label>  ({"LinelM",             3100, 1770, 1000,  285});
  ui::Label&   LinelWs          = add<ui::Label>  ({"LinelWs",            4650, 1770, 1000,  285});
  ui::Label&   LinelD           = add<ui::Label>  ({"LinelD",             6100, 1770,  850,  285});
  ui::Button&  LinelEinzel      = add<ui::Button> ({"LinelEinzel",         120, 2400, 1500,  375, "Einzelpunkte",      6});
  ui::TextBox& LinelPnrvon      = add<ui::TextBox>({"LinelPnrvon",        1600, 2850, 1100,  315, "",                  7});
  ui::TextBox& LinelPnrbis      = add<ui::TextBox>({"LinelPnrbis",        3400, 2850, 1100,  315, "",                  8});
  ui::TextBox& LinelSaum        = add<ui::TextBox>({"LinelSaum",          5400, 2850, 1000,  315, "",                  9});
  ui::Grid&    LinelUebGitter   = add<ui::Grid>   ({"LinelUebGitter",      120, 2079, 6840,  600});
  ui::Grid&    LinelGitter      = add<ui::Grid>   ({"LinelGitter",         120, 2679, 6840, 5500, "",                 11});
  ui::ControlArray<ui::Button> LinelEnd = addArray<ui::Button>("LinelEnd", {
                                                              {0,                 1800, 2400, 1500,  375, "- Abbruch -",      10},
                                                              {2,                 1800, 8355, 1500,  375, "- Abbruch -",      13}});
  ui::Button&  LinelEnd10       = add<ui::Button> ({"LinelEnd10",          120, 8355, 1500,  375, "OK",               12});
  // clang-format on

  // --- the line ---------------------------------------------------------------
  std::string LinelAnfangPnr;
  double LinelAnfangRechts = 0, LinelAnfangHoch = 0, LinelAnfangHoehe = 0;
  std::string LinelAnfangSymbol;
  GrafikMarke LinelAnfangMarke;
  std::string LinelEndePnr;
  double LinelEndeRechts = 0, LinelEndeHoch = 0, LinelEndeHoehe = 0;
  std::string LinelEndeSymbol;
  GrafikMarke LinelEndeMarke;
  GrafikLinie LinelLinie;
  double LinelAnlegemassWert = 0;
  double LinelEndmassWert = 0;
  bool LinelOhneEndmass = true;
  double LinelStrecke = 0;      // S
  double LinelMassstab = 1;     // M
  double LinelToleranz = 0;     // D
  double LinelWiderspruch = 0;  // WS
  std::string LinelVorigeEingabe;
  bool LinelStapelStopp = false;
  int& LinelSatzzaehler = Satzzaehler;

  // --- the row store: one entry per point row -------------------------------
  struct Zeile {
    std::string Pnr;
    double Rechts = 0, Hoch = 0, Hoehe = 0;
    std::string Symbol;
    GrafikMarke Marke;
    GrafikLinie Lot;  // perpendicular from the point to its foot on the line
  };
  static constexpr int kZeilenMax = element::kListePlaetze;
  std::vector<Zeile> LinelZeilen = std::vector<Zeile>(kZeilenMax + 1);
  int LinelZeilenIndex = 0;
  int LinelZeilenAnzahl = 0;

  // --- procedures ------------------------------------------------------------
  int LinelSetzeAnfpunkt();  // 0 found, -1 not
  int LinelSetzeEndpunkt();  // 0 done, -1 not found or the line check failed
  int LinelAnschluss();      // the line check: 0, 1 success, -1 failed
  void LinelZeigeAnschluss(double S, double E, double M, double D, double WS);
  void LinelAnschlussEinzel();
  void LinelGitterAn();
  int LinelGitterEinzel(int modus, int taste);
  void LinelZeige(double rechts, double hoch, double linie, double seitw, const std::string& symbol,
                  int schritt);
  void LinelZeigeRed(double linie, double seitw, int schritt);
  void LinelGitterInkrement(int schritt);
  void LinelDelete();
  void LinelStreifen();
  int LinelGitterEnde(int modus);  // 0 closed, -1 kept open
  // Two grid rows per point (an Endmaß is given).
  bool ZweiZeilen() const { return !LinelOhneEndmass; }
  // Grid row of the open point row.
  int Zeilengrenze() const { return ZweiZeilen() ? 2 * LinelZeilenAnzahl : LinelZeilenAnzahl; }

 protected:
  void Zustandsbeginn() override;
  void VorAnschlussan() override { anfBekannt_ = endBekannt_ = false; }
  Wiedergabeergebnis Wiedergabe() override;
  void Abschluss(int art) override;
  void StapelAbschluss() override;
  bool Schliessanfrage(ui::CloseReason reason) override;
  void VorKnopf(ui::Button& knopf) override;

 private:
  // A key changed the number cell of grid row `zeile` (it was `vorher`): the
  // cell is open.
  void Getippt(int zeile, const std::string& vorher);
  // The number of grid row `zeile` taken as its Enter takes it, the cursor
  // back on the row.
  void ZeileNehmen(int zeile);
  // The frame's cell rule: the open number cell left.
  void ZelleVerlassen(int zeile);
  // The open number cell, if any, taken now (a closing step), the cursor on
  // the open row.
  void OffeneZelleNehmen();
  // Every row shows the number it was computed with, and the open row none;
  // otherwise the message naming the first that does not, and false.
  bool ZeilenZeigenIhrePunkte();
  void ZeilenpunktZeichnen(Zeile& z, double fussR, double fussH, bool mitLot);
  // A row's point (the foot point, the point and its row of the grid, the
  // reduced row below in the two-row layout).
  void ZeileZeigen(Zeile& z, double linie, double seitw);
  void GitterTasteUnten(int& taste, int shift);
  void GitterZeichenTippen(int& zeichen);
  void GitterMaus();
  void AnlegemassVerlassen();
  void EndmassVerlassen();
  void Zuruecksetzen(ui::TextBox& feld);
  // Anfangs- and Endpunkt are both known (their last look-ups found them).
  // Until then nothing is computed from them: the check's labels stay empty
  // and no grid opens (the focus goes to the field of the point).
  bool PunkteBekannt() const;
  bool PunkteBekanntSonstFokus();
  void AnschlussLeeren();
  bool anfBekannt_ = false;
  bool endBekannt_ = false;
  // The number cell typed and not yet taken (none: -1).
  OffeneZelle offen_;
  // The list was replayed from a batch module.
  bool listeAusStapel_ = false;
};
