#pragma once
// QxIntbbForm: "VR 23.10 Bogenschnitt" (batch code BS), the intersection of
// two circles.
//
// Each circle is given by its centre (a point of the store) and a radius,
// typed (any value but 0; a negative one counts with its size) or taken as
// the distance to an arc point (recomputed when the centre changes); a
// parallel offset ("Pll.abstand:") is added to it. The radius in force is
// |radius| + offset: the offset follows its field (empty or 0: none), a typed
// radius or a found arc point drops it. A field left without a change takes
// nothing: the radius of an arc point stays the distance itself, not the
// rounded text its field shows, and the arc point and the offset stay
// (Konstruktionsfenster). The circle drawn, intersected,
// recorded and written to the Protokoll has that radius; when it is 0 or less
// there is no circle: nothing is computed, and a message says which circle.
// When the focus reaches the first new-point number the two solutions are
// computed: solution 1 lies to the right of the line from centre 1 to centre
// 2, solution 2 to its left; Tau, the angle between the radii at the
// intersection, is shown in gon folded into 0 .. 100. Touching circles give
// one point (" Berührpkt."); circles that do not meet "***kein Schnitt".
// Enter in the second symbol field (or "Punkt(e)  erzeugen") stores the
// numbered solutions (no height, attributes from the centres), records a BS
// module with the radii in force, writes the Protokoll record twice and
// raises the Berechnungsnummer.
//
// Field numbers: 1 Rißbez., 2 Berechn.Nr., 3-6 circle 1 (centre, radius,
// arc point, offset), 7-10 circle 2, 11 and 13 the new numbers (outside a
// batch run), 14 and 16 their symbols, 15 "Felder löschen", 18 "- Abbruch -".
#include <array>
#include <cmath>
#include <string>

#include "graphics/Grafikmodul.h"
#include "windows/intersections/Konstruktionsfenster.h"

class QxIntbbForm : public Konstruktionsfenster {
 public:
  QxIntbbForm();

  // clang-format off
  //                                                         name                  left   top width height caption   tab
  ui::ControlArray<ui::Label> IntbbText = addArray<ui::Label>("IntbbText", {
                                                            {112,                  120,   150, 1000,  285, "Rißbez.:"},
                                                            {113,                 3600,   150, 1150,  285, "Berechn.Nr.:"},
                                                            {0,                    120,   540, 1400,  285, "Kreis 1:"},
                                                            {14,                  2700,   540, 1250,  285, "Rechts"},
                                                            {15,                  4000,   540, 1250,  285, "Hoch"},
                                                            {16,                  5300,   540,  850,  285, "Höhe"},
                                                            {1,                    120,   870, 1400,  285, "Mittel- Punkt:"},
                                                            {2,                    120,  1200, 1400,  285, "Radius:"},
                                                            {3,                    120,  1530, 1400,  285, "Bogen- Punkt:"},
                                                            {4,                    120,  1860, 1400,  285, "Pll.abstand:"},
                                                            {5,                    120,  2220, 1400,  285, "Kreis 2:"},
                                                            {17,                  2700,  2220, 1250,  285, "Rechts"},
                                                            {18,                  4000,  2220, 1250,  285, "Hoch"},
                                                            {19,                  5300,  2220,  850,  285, "Höhe"},
                                                            {6,                    120,  2550, 1400,  285, "Mittel- Punkt:"},
                                                            {7,                    120,  2880, 1400,  285, "Radius:"},
                                                            {8,                    120,  3210, 1400,  285, "Bogen- Punkt:"},
                                                            {9,                    120,  3540, 1400,  285, "Pll.abstand:"},
                                                            {10,                   120,  3960, 1400,  285, "Neupunkt 1:"},
                                                            {11,                   120,  4680, 1400,  285, "Neupunkt 2:"},
                                                            {12,                   120,  5400, 1700,  285, "Schnittwinkel Tau="},
                                                            {13,                  3000,  5400,  500,  285, "gon"}});
  ui::ControlArray<ui::Label> IntllText = addArray<ui::Label>("IntllText", {
                                                            {0,                    120,  4290, 1400,  285, "Symbol:"},
                                                            {1,                    120,  5010, 1400,  285, "Symbol:"}});
  ui::TextBox& IntbbRißbez         = add<ui::TextBox>({"IntbbRißbez",         1200,   120, 2200,  315, "",  0});
  ui::TextBox& IntbbBernr          = add<ui::TextBox>({"IntbbBernr",          4800,   120, 1200,  315, "",  1});
  ui::TextBox& IntbbK1_MittPnr     = add<ui::TextBox>({"IntbbK1_MittPnr",     1560,   840, 1050,  315, "",  2});
  ui::Label&   IntbbK1_MittRechts  = add<ui::Label>  ({"IntbbK1_MittRechts",  2700,   870, 1250,  285});
  ui::Label&   IntbbK1_MittHoch    = add<ui::Label>  ({"IntbbK1_MittHoch",    4000,   870, 1250,  285});
  ui::Label&   IntbbK1_MittHöhe    = add<ui::Label>  ({"IntbbK1_MittHöhe",    5300,   870,  850,  285});
  ui::Label&   IntbbK1_MittSym     = add<ui::Label>  ({"IntbbK1_MittSym",     6200,   870,  550,  285});
  ui::TextBox& IntbbK1_Radius      = add<ui::TextBox>({"IntbbK1_Radius",      1560,  1170, 1050,  315, "",  3});
  ui::TextBox& IntbbK1_BogenPnr    = add<ui::TextBox>({"IntbbK1_BogenPnr",    1560,  1500, 1050,  315, "",  4});
  ui::Label&   IntbbK1_BogenRechts = add<ui::Label>  ({"IntbbK1_BogenRechts", 2700,  1530, 1250,  285});
  ui::Label&   IntbbK1_BogenHoch   = add<ui::Label>  ({"IntbbK1_BogenHoch",   4000,  1530, 1250,  285});
  ui::Label&   IntbbK1_BogenHöhe   = add<ui::Label>  ({"IntbbK1_BogenHöhe",   5300,  1530,  850,  285});
  ui::Label&   IntbbK1_BogenSym    = add<ui::Label>  ({"IntbbK1_BogenSym",    6200,  1530,  550,  285});
  ui::TextBox& IntbbK1_Pll         = add<ui::TextBox>({"IntbbK1_Pll",         1560,  1830, 1050,  315, "",  5});
  ui::TextBox& IntbbK2_MittPnr     = add<ui::TextBox>({"IntbbK2_MittPnr",     1560,  2520, 1050,  315, "",  6});
  ui::Label&   IntbbK2_MittRechts  = add<ui::Label>  ({"IntbbK2_MittRechts",  2700,  2550, 1250,  285});
  ui::Label&   IntbbK2_MittHoch    = add<ui::Label>  ({"IntbbK2_MittHoch",    4000,  2550, 1250,  285});
  ui::Label&   IntbbK2_MittHöhe    = add<ui::Label>  ({"IntbbK2_MittHöhe",    5300,  2550,  850,  285});
  ui::Label&   IntbbK2_MittSym     = add<ui::Label>  ({"IntbbK2_MittSym",     6200,  2550,  550,  285});
  ui::TextBox& IntbbK2_Radius      = add<ui::TextBox>({"IntbbK2_Radius",      1560,  2850, 1050,  315, "",  7});
  ui::TextBox& IntbbK2_BogenPnr    = add<ui::TextBox>({"IntbbK2_BogenPnr",    1560,  3180, 1050,  315, "",  8});
  ui::Label&   IntbbK2_BogenRechts = add<ui::Label>  ({"IntbbK2_BogenRechts", 2700,  3210, 1250,  285});
  ui::Label&   IntbbK2_BogenHoch   = add<ui::Label>  ({"IntbbK2_BogenHoch",   4000,  3210, 1250,  285});
  ui::Label&   IntbbK2_BogenHöhe   = add<ui::Label>  ({"IntbbK2_BogenHöhe",   5300,  3210,  850,  285});
  ui::Label&   IntbbK2_BogenSym    = add<ui::Label>  ({"IntbbK2_BogenSym",    6200,  3210,  550,  285});
  ui::TextBox& IntbbK2_Pll         = add<ui::TextBox>({"IntbbK2_Pll",         1560,  3510, 1050,  315, "",  9});
  ui::TextBox& Intbb_NeuPnr1       = add<ui::TextBox>({"Intbb_NeuPnr1",       1560,  3930, 1050,  315, "", 10});
  ui::Label&   Intbb_NeuRechts1    = add<ui::Label>  ({"Intbb_NeuRechts1",    2700,  3960, 1250,  285});
  ui::Label&   Intbb_NeuHoch1      = add<ui::Label>  ({"Intbb_NeuHoch1",      4000,  3960, 1250,  285});
  ui::Label&   Intbb_NeuHöhe1      = add<ui::Label>  ({"Intbb_NeuHöhe1",      5300,  3960,  850,  285});
  ui::TextBox& Intbb_NeuSym1       = add<ui::TextBox>({"Intbb_NeuSym1",       1560,  4260, 1050,  315, "", 11});
  ui::TextBox& Intbb_NeuPnr2       = add<ui::TextBox>({"Intbb_NeuPnr2",       1560,  4650, 1050,  315, "", 12});
  ui::Label&   Intbb_NeuRechts2    = add<ui::Label>  ({"Intbb_NeuRechts2",    2700,  4680, 1250,  285});
  ui::Label&   Intbb_NeuHoch2      = add<ui::Label>  ({"Intbb_NeuHoch2",      4000,  4680, 1250,  285});
  ui::Label&   Intbb_NeuHöhe2      = add<ui::Label>  ({"Intbb_NeuHöhe2",      5300,  4680,  850,  285});
  ui::TextBox& Intbb_NeuSym2       = add<ui::TextBox>({"Intbb_NeuSym2",       1560,  4980, 1050,  315, "", 13});
  ui::Label&   IntbbTau            = add<ui::Label>  ({"IntbbTau",            1850,  5400, 1100,  285});
  ui::Button&  Intbb_NeupErz       = add<ui::Button> ({"Intbb_NeupErz",       3600,  5850, 1800,  375, "Punkt(e)  erzeugen", 14});
  ui::Button&  IntbbNeu            = add<ui::Button> ({"IntbbNeu",             120,  5850, 1500,  375, "Felder löschen",     15});
  ui::Button&  IntbbEnd            = add<ui::Button> ({"IntbbEnd",            1800,  5850, 1500,  375, "- Abbruch -",        16});
  // clang-format on

  // --- window state --------------------------------------------------------
  struct Kreis {
    Punkt mitte;
    double radius = 0;  // typed or the distance to the arc point, 0 = none
    Punkt bogen;
    double offset = 0;  // parallel offset, 0 = none
    bool radiusVomBogen = false;  // the radius is the arc point's distance
    // The radius of the circle used: the radius's size plus the offset (0 or
    // less: no circle). Without a radius there is no circle, whatever the
    // offset.
    double inKraft() const { return KreisradiusInKraft(radius, offset); }
  };
  Kreis IntbbKreis1, IntbbKreis2;
  int IntbbPunktGefunden = 0;
  std::array<GrafikBogen, 2> IntbbBoegen;
  // Centre 1, centre 2, new point 1, new point 2.
  std::array<GrafikMarke, 4> IntbbMarken;
  int& IntbbNeupunktAnzahl = Satzzaehler;
  Loesungen IntbbNeupunkte;

  // --- procedures ------------------------------------------------------------
  int IntbbPunktLesen(const std::string& pnr, Punkt& p) { return PunktLesen(pnr, p); }
  void IntbbReset();
  void IntbbGrafikLöschen();
  // Computes and shows the solutions; true when the circles meet.
  bool IntbbZeigeSchnitt();

 protected:
  void Felderloeschen() override { IntbbReset(); }
  bool Erzeugen(bool weiter) override;
  void Neuberechnen() override;
  std::string Eingabestand() const override;
  Wiedergabeergebnis Wiedergabe() override;
  void BeimEntladen() override;

 private:
  struct Kreisfelder {
    Kreis* k;
    ui::TextBox *mitte, *radius, *bogen, *pll;
    Punktzeile mitteZ, bogenZ;
    GrafikMarke* marke;
    GrafikBogen* kreisbogen;
    bool zweiter;
  };
  void KreisBinden(Kreisfelder& f, ui::Control& nachKreis);
  void MitteVerlassen(Kreisfelder& f);
  void RadiusVerlassen(Kreisfelder& f);
  void BogenVerlassen(Kreisfelder& f);
  void OffsetVerlassen(Kreisfelder& f);
  // Whether the circle's radius and offset boxes show numbers (the first
  // that does not is refused with its message and gets the focus).
  bool KreisfelderLesbar(Kreisfelder& f);
  static void KreisZeichnen(Kreisfelder& f);
  void NeuPnrEnter(int i, int& zeichen);
  // Stores, records and writes; the layer's LoesungenAnlegen result.
  int Anlegen(const std::string& pnr1, const std::string& sym1, const std::string& pnr2,
              const std::string& sym2);
  Kreisfelder kreis1_{}, kreis2_{};
};
