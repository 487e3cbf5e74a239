#pragma once
// QxKmittForm: "VR 09.50 Kreismittelpunkt" (batch code KM), the centre of the
// circle through three points of an arc.
//
// The surveyor names three known points on the arc; when the focus reaches
// the centre's number the window computes the centre, the radius (distance
// to point 1), the radius check (distance to point 3) and Tau (direction of
// the chord 2 -> 3 minus that of the chord 1 -> 2, folded into 0 .. 200
// gon), draws the circle and rings the centre. Coinciding points show
// "****** Punkte" / "identisch      ", three points on one line
// "****** Punkte" / "auf einer Linie". Enter in the symbol field (or "Punkt
// erzeugen") stores the centre (no height, attributes from the three arc
// points), records a KM module, writes the Protokoll record into the
// Protokoll and the Einzelprotokoll (whose page and line counter start
// afresh for every record) and raises the Berechnungsnummer. "Felder
// löschen" empties the fields and forgets the arc points (a point whose field
// is empty takes no part); the graphics stay until the window closes.
//
// Field numbers: 1 Rißbez., 2 Berechn.Nr., 3-5 the arc points, 6 the centre's
// number, 7 its symbol, 8 "- Abbruch -".
#include <array>
#include <string>

#include "graphics/Grafikmodul.h"
#include "windows/intersections/Konstruktionsfenster.h"

class QxKmittForm : public Konstruktionsfenster {
 public:
  QxKmittForm();

  // clang-format off
  //                                                         name                  left   top width height caption   tab
  ui::ControlArray<ui::Label> KMittText = addArray<ui::Label>("KMittText", {
                                                            {112,                  120,   150, 1000,  285, "Rißbez.:"},
                                                            {113,                 3600,   150, 1150,  285, "Berechn.Nr.:"},
                                                            {9,                   2700,   540, 1250,  285, "Rechts"},
                                                            {10,                  4000,   540, 1250,  285, "Hoch"},
                                                            {11,                  5300,   540,  850,  285, "Höhe"},
                                                            {12,                  6200,   540,  550,  285, "Sy."},
                                                            {0,                    120,   870, 1400,  285, "1. Bogen- Pkt:"},
                                                            {1,                    120,  1200, 1400,  285, "2. Bogen- Pkt:"},
                                                            {2,                    120,  1530, 1400,  285, "3. Bogen- Pkt:"},
                                                            {3,                    120,  1950, 1400,  285, "Mittel- Punkt:"},
                                                            {8,                    120,  2280, 1400,  285, "Symbol:"},
                                                            {4,                    120,  2670, 1400,  285, "Radius r="},
                                                            {5,                   3000,  2670, 1500,  285, "Radiuskontrolle="},
                                                            {6,                    120,  3000, 1700,  285, "Schnittwinkel Tau="},
                                                            {7,                   3000,  3000,  500,  285, "gon"}});
  ui::TextBox& KMitt_Rißbez       = add<ui::TextBox>({"KMitt_Rißbez",       1200,   120, 2200,  315, "",  0});
  ui::TextBox& KMitt_Bernr        = add<ui::TextBox>({"KMitt_Bernr",        4800,   120, 1200,  315, "",  1});
  ui::TextBox& Kmitt_Pnr1         = add<ui::TextBox>({"Kmitt_Pnr1",         1560,   840, 1050,  315, "",  2});
  ui::Label&   Kmitt_Pnr1_Rechts  = add<ui::Label>  ({"Kmitt_Pnr1_Rechts",  2700,   870, 1250,  285});
  ui::Label&   Kmitt_Pnr1_Hoch    = add<ui::Label>  ({"Kmitt_Pnr1_Hoch",    4000,   870, 1250,  285});
  ui::Label&   Kmitt_Pnr1_Höhe    = add<ui::Label>  ({"Kmitt_Pnr1_Höhe",    5300,   870,  850,  285});
  ui::Label&   Kmitt_Pnr1_Sym     = add<ui::Label>  ({"Kmitt_Pnr1_Sym",     6200,   870,  550,  285});
  ui::TextBox& Kmitt_Pnr2         = add<ui::TextBox>({"Kmitt_Pnr2",         1560,  1170, 1050,  315, "",  3});
  ui::Label&   Kmitt_Pnr2_Rechts  = add<ui::Label>  ({"Kmitt_Pnr2_Rechts",  2700,  1200, 1250,  285});
  ui::Label&   Kmitt_Pnr2_Hoch    = add<ui::Label>  ({"Kmitt_Pnr2_Hoch",    4000,  1200, 1250,  285});
  ui::Label&   Kmitt_Pnr2_Höhe    = add<ui::Label>  ({"Kmitt_Pnr2_Höhe",    5300,  1200,  850,  285});
  ui::Label&   Kmitt_Pnr2_Sym     = add<ui::Label>  ({"Kmitt_Pnr2_Sym",     6200,  1200,  550,  285});
  ui::TextBox& Kmitt_Pnr3         = add<ui::TextBox>({"Kmitt_Pnr3",         1560,  1500, 1050,  315, "",  4});
  ui::Label&   Kmitt_Pnr3_Rechts  = add<ui::Label>  ({"Kmitt_Pnr3_Rechts",  2700,  1530, 1250,  285});
  ui::Label&   Kmitt_Pnr3_Hoch    = add<ui::Label>  ({"Kmitt_Pnr3_Hoch",    4000,  1530, 1250,  285});
  ui::Label&   Kmitt_Pnr3_Höhe    = add<ui::Label>  ({"Kmitt_Pnr3_Höhe",    5300,  1530,  850,  285});
  ui::Label&   Kmitt_Pnr3_Sym     = add<ui::Label>  ({"Kmitt_Pnr3_Sym",     6200,  1530,  550,  285});
  ui::TextBox& Kmitt_NeuPnr       = add<ui::TextBox>({"Kmitt_NeuPnr",       1560,  1920, 1050,  315, "",  5});
  ui::Label&   Kmitt_NeuRechts    = add<ui::Label>  ({"Kmitt_NeuRechts",    2700,  1950, 1250,  285});
  ui::Label&   Kmitt_NeuHoch      = add<ui::Label>  ({"Kmitt_NeuHoch",      4000,  1950, 1250,  285});
  ui::Label&   Kmitt_NeuHöhe      = add<ui::Label>  ({"Kmitt_NeuHöhe",      5300,  1950,  850,  285});
  ui::TextBox& Kmitt_NeuSym       = add<ui::TextBox>({"Kmitt_NeuSym",       1560,  2250, 1050,  315, "",  6});
  ui::Label&   KmittR1            = add<ui::Label>  ({"KmittR1",            1560,  2670, 1250,  285});
  ui::Label&   KmittR3            = add<ui::Label>  ({"KmittR3",            4550,  2670, 1250,  285});
  ui::Label&   KmittTau           = add<ui::Label>  ({"KmittTau",           1850,  3000, 1100,  285});
  ui::Button&  KMitt_NeupErz      = add<ui::Button> ({"KMitt_NeupErz",      3600,  3500, 1800,  375, "Punkt erzeugen", 7});
  ui::Button&  KMittNeu           = add<ui::Button> ({"KMittNeu",            120,  3500, 1500,  375, "Felder löschen", 8});
  ui::Button&  KmittEnd           = add<ui::Button> ({"KmittEnd",           1800,  3500, 1500,  375, "- Abbruch -",    9});
  // clang-format on

  // --- window state --------------------------------------------------------
  int& KmittAnzahlErzeugt = Satzzaehler;
  Punkt KmittBogenpunkt1, KmittBogenpunkt2, KmittBogenpunkt3;
  double KmittRadius1 = 0, KmittRadius2 = 0, KmittRadius3 = 0;
  struct Mittelpunkt {
    std::string pnr;
    double rechts = 0, hoch = 0;
    std::string symbol;
  };
  Mittelpunkt KmittMittelpunkt;
  double KmittSchnittwinkel = 0;  // gon, folded into 0 .. 200
  int KmittPunktGefunden = 0;
  // Arc points 1, 2, 3 and the created centre.
  std::array<GrafikMarke, 4> KmittMarken;
  GrafikBogen KmittKreis;
  bool KmittRingGezeichnet = false;

  // --- procedures ------------------------------------------------------------
  int KmittPunktLesen(const std::string& pnr, Punkt& p) { return PunktLesen(pnr, p); }
  void KMittReset();
  void KMittGrafikLöschen() { GrafikAnschlussLoeschen(); }
  // Computes and shows the centre; true when there is one.
  bool KMittZeigeMittelpunkt();
  // Tau of the three points (gon, not normalised) as the window shows it:
  // + 400 below 0, then - 200 above 200.
  static double KmittTauFalten(double tau);

 protected:
  void Felderloeschen() override { KMittReset(); }
  bool Erzeugen(bool weiter) override;
  void Neuberechnen() override;
  std::string Eingabestand() const override;
  Wiedergabeergebnis Wiedergabe() override;
  void BeimEntladen() override;

 private:
  struct Bogenfeld {
    ui::TextBox* feld;
    Punkt* punkt;
    Punktzeile zeile;
    GrafikMarke* marke;
  };
  void PunktVerlassen(Bogenfeld& b);
  void RingLoeschen();
  int Anlegen(const std::string& pnr, const std::string& symbol);
  std::array<Bogenfeld, 3> boegen_{};
};
