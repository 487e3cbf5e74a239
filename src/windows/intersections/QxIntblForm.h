#pragma once
// QxIntblForm: "VR 09.40 Schnitt Kreis / Gerade" (batch code KS), the
// intersection of a circle with a line.
//
// The circle is given by its centre (a point of the store) and a radius,
// typed or taken as the distance to an arc point (recomputed when the centre
// changes); a parallel offset enlarges or shrinks it once (radius in force =
// radius + offset, taken when the offset field is left). A field left
// without a change takes nothing: the radius of an arc point stays the
// distance itself, not the rounded text its field shows, and the arc point
// and the offset stay (Konstruktionsfenster). The line is given
// by a start and an end point and is used as it is, as its parallel at a
// distance, as its parallel through a point or as its perpendicular through
// a point (IntblGeradenart 1 to 4; the three inputs exclude each other).
// When the focus reaches the first new-point number the solutions are
// computed: two points (point 1 the one further along the line), one point,
// a touching point (" Berührpkt.", the foot of the perpendicular from the
// centre) or "***kein Schnitt"; "###Fehler" when the line's inputs
// contradict each other. Tau is the angle between line and circle in gon.
// Enter in the second symbol field (or "Punkt(e)  erzeugen") stores the
// numbered solutions the computation delivered (no height, attributes from
// start point, end point and centre), records a KS module, writes the
// Protokoll record twice and raises the Berechnungsnummer.
//
// Field numbers: 1 Rißbez., 2 Berechn.Nr., 3-6 the circle (centre, radius,
// arc point, offset), 7-11 the line (start, end, distance, parallel point,
// perpendicular point), outside a batch run 12 and 14 the new numbers, 15
// and 17 their symbols; the buttons set none.
#include <array>
#include <string>

#include "graphics/Grafikmodul.h"
#include "windows/intersections/Konstruktionsfenster.h"

class QxIntblForm : public Konstruktionsfenster {
 public:
  QxIntblForm();

  // clang-format off
  //                                                         name                  left   top width height caption   tab
  ui::ControlArray<ui::Label> IntblText = addArray<ui::Label>("IntblText", {
                                                            {112,                  120,   150, 1000,  285, "Rißbez.:"},
                                                            {113,                 3600,   150, 1150,  285, "Berechn.Nr.:"},
                                                            {0,                    120,   540, 1400,  285, "Kreis:"},
                                                            {5,                   2700,   540, 1250,  285, "Rechts"},
                                                            {6,                   4000,   540, 1250,  285, "Hoch"},
                                                            {7,                   5300,   540,  850,  285, "Höhe"},
                                                            {8,                   6200,   540,  550,  285, "Sy."},
                                                            {1,                    120,   870, 1400,  285, "Mittel- Punkt:"},
                                                            {2,                    120,  1200, 1400,  285, "Radius:"},
                                                            {3,                    120,  1530, 1400,  285, "Bogen- Punkt:"},
                                                            {4,                    120,  1860, 1400,  285, "Pll.-Abstand:"},
                                                            {9,                    120,  2220, 1400,  285, "Gerade:"},
                                                            {15,                  2700,  2220, 1250,  285, "Rechts"},
                                                            {16,                  4000,  2220, 1250,  285, "Hoch"},
                                                            {17,                  5300,  2220,  850,  285, "Höhe"},
                                                            {18,                  6200,  2220,  550,  285, "Sy."},
                                                            {10,                   120,  2550, 1400,  285, "Anfangs- Punkt:"},
                                                            {11,                   120,  2880, 1400,  285, "End- Punkt:"},
                                                            {12,                   120,  3210, 1400,  285, "Pll.- Abstand:"},
                                                            {13,                   120,  3540, 1400,  285, "Pll. durch Pkt:"},
                                                            {14,                   120,  3870, 1400,  285, "Senkr. d. Pkt:"},
                                                            {19,                   120,  4290, 1400,  285, "Neupunkt 1:"},
                                                            {20,                   120,  5010, 1400,  285, "Neupunkt 2:"},
                                                            {21,                   120,  5730, 1700,  285, "Schnittwinkel Tau="},
                                                            {22,                  3000,  5730,  500,  285, "gon"}});
  ui::ControlArray<ui::Label> IntllText = addArray<ui::Label>("IntllText", {
                                                            {0,                    120,  4620, 1400,  285, "Symbol:"},
                                                            {1,                    120,  5340, 1400,  285, "Symbol:"}});
  ui::TextBox& IntblRißbez         = add<ui::TextBox>({"IntblRißbez",         1200,   120, 2200,  315, "",  0});
  ui::TextBox& IntblBernr          = add<ui::TextBox>({"IntblBernr",          4800,   120, 1200,  315, "",  1});
  ui::TextBox& IntblK1_MittPnr     = add<ui::TextBox>({"IntblK1_MittPnr",     1560,   840, 1050,  315, "",  2});
  ui::Label&   IntblK1_MittRechts  = add<ui::Label>  ({"IntblK1_MittRechts",  2700,   870, 1250,  285});
  ui::Label&   IntblK1_MittHoch    = add<ui::Label>  ({"IntblK1_MittHoch",    4000,   870, 1250,  285});
  ui::Label&   IntblK1_MittHöhe    = add<ui::Label>  ({"IntblK1_MittHöhe",    5300,   870,  850,  285});
  ui::Label&   IntblK1_MittSym     = add<ui::Label>  ({"IntblK1_MittSym",     6200,   870,  550,  285});
  ui::TextBox& IntblK1_Radius      = add<ui::TextBox>({"IntblK1_Radius",      1560,  1170, 1050,  315, "",  3});
  ui::TextBox& IntblK1_BogenPnr    = add<ui::TextBox>({"IntblK1_BogenPnr",    1560,  1500, 1050,  315, "",  4});
  ui::Label&   IntblK1_BogenRechts = add<ui::Label>  ({"IntblK1_BogenRechts", 2700,  1530, 1250,  285});
  ui::Label&   IntblK1_BogenHoch   = add<ui::Label>  ({"IntblK1_BogenHoch",   4000,  1530, 1250,  285});
  ui::Label&   IntblK1_BogenHöhe   = add<ui::Label>  ({"IntblK1_BogenHöhe",   5300,  1530,  850,  285});
  ui::Label&   IntblK1_BogenSym    = add<ui::Label>  ({"IntblK1_BogenSym",    6200,  1530,  550,  285});
  ui::TextBox& IntblK1_Pll         = add<ui::TextBox>({"IntblK1_Pll",         1560,  1830, 1050,  315, "",  5});
  ui::TextBox& IntblG2_AnfPnr      = add<ui::TextBox>({"IntblG2_AnfPnr",      1560,  2520, 1050,  315, "",  6});
  ui::Label&   IntblG2_AnfRechts   = add<ui::Label>  ({"IntblG2_AnfRechts",   2700,  2550, 1250,  285});
  ui::Label&   IntblG2_AnfHoch     = add<ui::Label>  ({"IntblG2_AnfHoch",     4000,  2550, 1250,  285});
  ui::Label&   IntblG2_AnfHöhe     = add<ui::Label>  ({"IntblG2_AnfHöhe",     5300,  2550,  850,  285});
  ui::Label&   IntblG2_AnfSym      = add<ui::Label>  ({"IntblG2_AnfSym",      6200,  2550,  550,  285});
  ui::TextBox& IntblG2_EndPnr      = add<ui::TextBox>({"IntblG2_EndPnr",      1560,  2850, 1050,  315, "",  7});
  ui::Label&   IntblG2_EndRechts   = add<ui::Label>  ({"IntblG2_EndRechts",   2700,  2880, 1250,  285});
  ui::Label&   IntblG2_EndHoch     = add<ui::Label>  ({"IntblG2_EndHoch",     4000,  2880, 1250,  285});
  ui::Label&   IntblG2_EndHöhe     = add<ui::Label>  ({"IntblG2_EndHöhe",     5300,  2880,  850,  285});
  ui::Label&   IntblG2_EndSym      = add<ui::Label>  ({"IntblG2_EndSym",      6200,  2880,  550,  285});
  ui::TextBox& IntblG2_Pll         = add<ui::TextBox>({"IntblG2_Pll",         1560,  3180, 1050,  315, "",  8});
  ui::TextBox& IntblG2_PllPnr      = add<ui::TextBox>({"IntblG2_PllPnr",      1560,  3510, 1050,  315, "",  9});
  ui::Label&   IntblG2_PllRechts   = add<ui::Label>  ({"IntblG2_PllRechts",   2700,  3540, 1250,  285});
  ui::Label&   IntblG2_PllHoch     = add<ui::Label>  ({"IntblG2_PllHoch",     4000,  3540, 1250,  285});
  ui::Label&   IntblG2_PllHöhe     = add<ui::Label>  ({"IntblG2_PllHöhe",     5300,  3540,  850,  285});
  ui::Label&   IntblG2_PllSym      = add<ui::Label>  ({"IntblG2_PllSym",      6200,  3540,  550,  285});
  ui::TextBox& IntblG2_SenkPnr     = add<ui::TextBox>({"IntblG2_SenkPnr",     1560,  3840, 1050,  315, "", 10});
  ui::Label&   IntblG2_SenkRechts  = add<ui::Label>  ({"IntblG2_SenkRechts",  2700,  3870, 1250,  285});
  ui::Label&   IntblG2_SenkHoch    = add<ui::Label>  ({"IntblG2_SenkHoch",    4000,  3870, 1250,  285});
  ui::Label&   IntblG2_SenkHöhe    = add<ui::Label>  ({"IntblG2_SenkHöhe",    5300,  3870,  850,  285});
  ui::Label&   IntblG2_SenkSym     = add<ui::Label>  ({"IntblG2_SenkSym",     6200,  3870,  550,  285});
  ui::TextBox& Intbl_NeuPnr1       = add<ui::TextBox>({"Intbl_NeuPnr1",       1560,  4260, 1050,  315, "", 11});
  ui::Label&   Intbl_NeuRechts1    = add<ui::Label>  ({"Intbl_NeuRechts1",    2700,  4290, 1250,  285});
  ui::Label&   Intbl_NeuHoch1      = add<ui::Label>  ({"Intbl_NeuHoch1",      4000,  4290, 1250,  285});
  ui::Label&   Intbl_NeuHöhe1      = add<ui::Label>  ({"Intbl_NeuHöhe1",      5300,  4290,  850,  285});
  ui::TextBox& Intbl_NeuSym1       = add<ui::TextBox>({"Intbl_NeuSym1",       1560,  4590, 1050,  315, "", 12});
  ui::TextBox& Intbl_NeuPnr2       = add<ui::TextBox>({"Intbl_NeuPnr2",       1560,  4980, 1050,  315, "", 13});
  ui::Label&   Intbl_NeuRechts2    = add<ui::Label>  ({"Intbl_NeuRechts2",    2700,  5010, 1250,  285});
  ui::Label&   Intbl_NeuHoch2      = add<ui::Label>  ({"Intbl_NeuHoch2",      4000,  5010, 1250,  285});
  ui::Label&   Intbl_NeuHöhe2      = add<ui::Label>  ({"Intbl_NeuHöhe2",      5300,  5010,  850,  285});
  ui::TextBox& Intbl_NeuSym2       = add<ui::TextBox>({"Intbl_NeuSym2",       1560,  5310, 1050,  315, "", 14});
  ui::Label&   IntblTau            = add<ui::Label>  ({"IntblTau",            1850,  5730, 1100,  285});
  ui::Button&  Intbl_NeupErz       = add<ui::Button> ({"Intbl_NeupErz",       3600,  6150, 1800,  375, "Punkt(e)  erzeugen", 15});
  ui::Button&  IntblNeu            = add<ui::Button> ({"IntblNeu",             120,  6150, 1500,  375, "Felder löschen",     16});
  ui::Button&  IntblEnd            = add<ui::Button> ({"IntblEnd",            1800,  6150, 1500,  375, "- Abbruch -",        17});
  // clang-format on

  // --- window state --------------------------------------------------------
  struct Kreis {
    Punkt mitte, bogen;
    double radius = 0;            // typed, or the distance to the arc point
    bool radiusVomBogen = false;  // the radius is the arc point's distance
    double offset = 0;            // the offset taken when its field was left
  };
  Kreis IntblKreis1;
  // The radius drawn and intersected (offset included), 0 after a reset.
  double IntblKreisRadius = 0;
  Gerade IntblGerade2;
  int IntblGeradenart = -1;
  Loesungen IntblNeupunkte;
  int IntblPunktGefunden = 0;
  int& IntblNeupunktAnzahl = Satzzaehler;
  GrafikBogen IntblKreisbogen;
  // The line from start to end, the construction line.
  std::array<GrafikLinie, 2> IntblLinien;
  // Start point, end point, centre, new point 1, new point 2.
  std::array<GrafikMarke, 5> IntblMarken;

  // --- procedures ------------------------------------------------------------
  int IntblPunktLesen(const std::string& pnr, Punkt& p) { return PunktLesen(pnr, p); }
  void IntblReset();
  void IntblGrafikLöschen();
  // The line's construction of the fields: 1 to 4, -1 none.
  int Geradenart() const;
  // Computes with IntblGeradenart and shows; true with a solution.
  bool IntblZeigeSchnitt();

 protected:
  void Felderloeschen() override { IntblReset(); }
  bool Erzeugen(bool weiter) override;
  void Neuberechnen() override;
  std::string Eingabestand() const override;
  Wiedergabeergebnis Wiedergabe() override;
  void BeimEntladen() override;

 private:
  void MitteVerlassen();
  void RadiusVerlassen();
  void BogenVerlassen();
  void OffsetVerlassen();
  void KreisZeichnen();
  void LinienpunktVerlassen(ui::TextBox& feld, Punkt& p, GrafikMarke& marke,
                            const Punktzeile& zeile, bool ende);
  void AbstandTaste();
  void AbstandVerlassen();
  void PllPnrVerlassen();
  void SenkPnrVerlassen();
  void NeuPnr1Fokus();
  void NeuPnrEnter(int i, int& zeichen);
  // Intbl_NeuPnr2, or, while it is disabled, the second symbol field.
  void ZumZweitenPunkt();
  int Anlegen(const std::string& pnr1, const std::string& sym1, const std::string& pnr2,
              const std::string& sym2);

  Punktzeile mitteZ_, bogenZ_, anfZ_, endZ_, pllZ_, senkZ_;
};
