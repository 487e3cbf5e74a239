#pragma once
// QxIntllForm: "VR 09.00 Geradenschnitt" (batch code GS), the intersection of
// two lines.
//
// Each line is given by a start and an end point from the store and is used
// as it is, as its parallel at a distance ("Pll.- Abstand:", positive to the
// right of start -> end), as its parallel through a point ("Pll. durch
// Pkt:") or as its perpendicular through a point ("Senkr. d. Pkt:"); the
// three construction inputs of a line exclude each other. When the focus
// reaches the new-point number the Schnittartcode (10 * a + b, a and b the
// forms of line 1 and line 2: 1 the line, 2 the parallel at the distance, 3
// the parallel through the point, 4 the perpendicular) is derived and the
// intersection computed: its Rechts and Hoch, and the angle Tau between the
// lines in gon, folded into 0 .. 100; "###Fehler" when a line's inputs
// contradict each other, "***kein Schnitt" when the lines do not meet. Enter
// in the symbol field (or "Punkt erzeugen") stores the point (no height,
// attributes from the four line points), records a GS module, writes the
// Protokoll record into the Protokoll and the Einzelprotokoll and raises the
// Berechnungsnummer.
//
// Field numbers (AktivesEingabefeld): 1 Rißbez., 2 Berechn.Nr., 3-7 line 1
// (start, end, distance, parallel point, perpendicular point), 8-12 line 2,
// 13 new number, 16 symbol and "- Abbruch -", 15 "Felder löschen".
#include <array>
#include <string>

#include "graphics/Grafikmodul.h"
#include "windows/intersections/Konstruktionsfenster.h"

class QxIntllForm : public Konstruktionsfenster {
 public:
  QxIntllForm();

  // clang-format off
  //                                                         name                  left   top width height caption   tab
  ui::ControlArray<ui::Label> IntllText = addArray<ui::Label>("IntllText", {
                                                            {112,                  120,   150, 1000,  285, "Rißbez.:"},
                                                            {113,                 3600,   150, 1150,  285, "Berechn.Nr.:"},
                                                            {0,                    120,   540, 1400,  285, "Gerade 1:"},
                                                            {6,                   2700,   540, 1250,  285, "Rechts"},
                                                            {7,                   4000,   540, 1250,  285, "Hoch"},
                                                            {8,                   5300,   540,  850,  285, "Höhe"},
                                                            {9,                   6200,   540,  550,  285, "Sy."},
                                                            {1,                    120,   870, 1400,  285, "Anfangs- Punkt:"},
                                                            {2,                    120,  1200, 1400,  285, "End- Punkt:"},
                                                            {3,                    120,  1530, 1400,  285, "Pll.- Abstand:"},
                                                            {4,                    120,  1860, 1400,  285, "Pll. durch Pkt:"},
                                                            {5,                    120,  2190, 1400,  285, "Senkr. d. Pkt:"},
                                                            {10,                   120,  2580, 1400,  285, "Gerade 2:"},
                                                            {16,                  2700,  2580, 1250,  285, "Rechts"},
                                                            {17,                  4000,  2580, 1250,  285, "Hoch"},
                                                            {18,                  5300,  2580,  850,  285, "Höhe"},
                                                            {19,                  6200,  2580,  550,  285, "Sy."},
                                                            {11,                   120,  2910, 1400,  285, "Anfangs- Punkt:"},
                                                            {12,                   120,  3240, 1400,  285, "End- Punkt:"},
                                                            {13,                   120,  3570, 1400,  285, "Pll.- Abstand:"},
                                                            {14,                   120,  3900, 1400,  285, "Pll. durch Pkt:"},
                                                            {15,                   120,  4230, 1400,  285, "Senkr. d. Pkt:"},
                                                            {20,                   120,  4650, 1400,  285, "Neupunkt:"},
                                                            {23,                   120,  4980, 1400,  285, "Symbol:"},
                                                            {21,                  2700,  4980, 1700,  285, "Schnittwinkel Tau="},
                                                            {22,                  5550,  4980,  500,  285, "gon"}});
  ui::TextBox& IntllRißbez        = add<ui::TextBox>({"IntllRißbez",        1200,   120, 2200,  315, "",  0});
  ui::TextBox& IntllBernr         = add<ui::TextBox>({"IntllBernr",         4800,   120, 1200,  315, "",  1});
  ui::TextBox& IntllG1_AnfPnr     = add<ui::TextBox>({"IntllG1_AnfPnr",     1560,   840, 1050,  315, "",  2});
  ui::Label&   IntllG1_AnfRechts  = add<ui::Label>  ({"IntllG1_AnfRechts",  2700,   870, 1250,  285});
  ui::Label&   IntllG1_AnfHoch    = add<ui::Label>  ({"IntllG1_AnfHoch",    4000,   870, 1250,  285});
  ui::Label&   IntllG1_AnfHöhe    = add<ui::Label>  ({"IntllG1_AnfHöhe",    5300,   870,  850,  285});
  ui::Label&   IntllG1_AnfSym     = add<ui::Label>  ({"IntllG1_AnfSym",     6200,   870,  550,  285});
  ui::TextBox& IntllG1_EndPnr     = add<ui::TextBox>({"IntllG1_EndPnr",     1560,  1170, 1050,  315, "",  3});
  ui::Label&   IntllG1_EndRechts  = add<ui::Label>  ({"IntllG1_EndRechts",  2700,  1200, 1250,  285});
  ui::Label&   IntllG1_EndHoch    = add<ui::Label>  ({"IntllG1_EndHoch",    4000,  1200, 1250,  285});
  ui::Label&   IntllG1_EndHöhe    = add<ui::Label>  ({"IntllG1_EndHöhe",    5300,  1200,  850,  285});
  ui::Label&   IntllG1_EndSym     = add<ui::Label>  ({"IntllG1_EndSym",     6200,  1200,  550,  285});
  ui::TextBox& IntllG1_Pll        = add<ui::TextBox>({"IntllG1_Pll",        1560,  1500, 1050,  315, "",  4});
  ui::TextBox& IntllG1_PllPnr     = add<ui::TextBox>({"IntllG1_PllPnr",     1560,  1830, 1050,  315, "",  5});
  ui::Label&   IntllG1_PllRechts  = add<ui::Label>  ({"IntllG1_PllRechts",  2700,  1860, 1250,  285});
  ui::Label&   IntllG1_PllHoch    = add<ui::Label>  ({"IntllG1_PllHoch",    4000,  1860, 1250,  285});
  ui::Label&   IntllG1_PllHöhe    = add<ui::Label>  ({"IntllG1_PllHöhe",    5300,  1860,  850,  285});
  ui::Label&   IntllG1_PllSym     = add<ui::Label>  ({"IntllG1_PllSym",     6200,  1860,  550,  285});
  ui::TextBox& IntllG1_SenkPnr    = add<ui::TextBox>({"IntllG1_SenkPnr",    1560,  2160, 1050,  315, "",  6});
  ui::Label&   IntllG1_SenkRechts = add<ui::Label>  ({"IntllG1_SenkRechts", 2700,  2190, 1250,  285});
  ui::Label&   IntllG1_SenkHoch   = add<ui::Label>  ({"IntllG1_SenkHoch",   4000,  2190, 1250,  285});
  ui::Label&   IntllG1_SenkHöhe   = add<ui::Label>  ({"IntllG1_SenkHöhe",   5300,  2190,  850,  285});
  ui::Label&   IntllG1_SenkSym    = add<ui::Label>  ({"IntllG1_SenkSym",    6200,  2190,  550,  285});
  ui::TextBox& IntllG2_AnfPnr     = add<ui::TextBox>({"IntllG2_AnfPnr",     1560,  2880, 1050,  315, "",  7});
  ui::Label&   IntllG2_AnfRechts  = add<ui::Label>  ({"IntllG2_AnfRechts",  2700,  2910, 1250,  285});
  ui::Label&   IntllG2_AnfHoch    = add<ui::Label>  ({"IntllG2_AnfHoch",    4000,  2910, 1250,  285});
  ui::Label&   IntllG2_AnfHöhe    = add<ui::Label>  ({"IntllG2_AnfHöhe",    5300,  2910,  850,  285});
  ui::Label&   IntllG2_AnfSym     = add<ui::Label>  ({"IntllG2_AnfSym",     6200,  2910,  550,  285});
  ui::TextBox& IntllG2_EndPnr     = add<ui::TextBox>({"IntllG2_EndPnr",     1560,  3210, 1050,  315, "",  8});
  ui::Label&   IntllG2_EndRechts  = add<ui::Label>  ({"IntllG2_EndRechts",  2700,  3240, 1250,  285});
  ui::Label&   IntllG2_EndHoch    = add<ui::Label>  ({"IntllG2_EndHoch",    4000,  3240, 1250,  285});
  ui::Label&   IntllG2_EndHöhe    = add<ui::Label>  ({"IntllG2_EndHöhe",    5300,  3240,  850,  285});
  ui::Label&   IntllG2_EndSym     = add<ui::Label>  ({"IntllG2_EndSym",     6200,  3240,  550,  285});
  ui::TextBox& IntllG2_Pll        = add<ui::TextBox>({"IntllG2_Pll",        1560,  3540, 1050,  315, "",  9});
  ui::TextBox& IntllG2_PllPnr     = add<ui::TextBox>({"IntllG2_PllPnr",     1560,  3870, 1050,  315, "", 10});
  ui::Label&   IntllG2_PllRechts  = add<ui::Label>  ({"IntllG2_PllRechts",  2700,  3900, 1250,  285});
  ui::Label&   IntllG2_PllHoch    = add<ui::Label>  ({"IntllG2_PllHoch",    4000,  3900, 1250,  285});
  ui::Label&   IntllG2_PllHöhe    = add<ui::Label>  ({"IntllG2_PllHöhe",    5300,  3900,  850,  285});
  ui::Label&   IntllG2_PllSym     = add<ui::Label>  ({"IntllG2_PllSym",     6200,  3900,  550,  285});
  ui::TextBox& IntllG2_SenkPnr    = add<ui::TextBox>({"IntllG2_SenkPnr",    1560,  4200, 1050,  315, "", 11});
  ui::Label&   IntllG2_SenkRechts = add<ui::Label>  ({"IntllG2_SenkRechts", 2700,  4230, 1250,  285});
  ui::Label&   IntllG2_SenkHoch   = add<ui::Label>  ({"IntllG2_SenkHoch",   4000,  4230, 1250,  285});
  ui::Label&   IntllG2_SenkHöhe   = add<ui::Label>  ({"IntllG2_SenkHöhe",   5300,  4230,  850,  285});
  ui::Label&   IntllG2_SenkSym    = add<ui::Label>  ({"IntllG2_SenkSym",    6200,  4230,  550,  285});
  ui::TextBox& Intll_NeuPnr       = add<ui::TextBox>({"Intll_NeuPnr",       1560,  4620, 1050,  315, "", 12});
  ui::Label&   Intll_NeuRechts    = add<ui::Label>  ({"Intll_NeuRechts",    2700,  4650, 1250,  285});
  ui::Label&   Intll_NeuHoch      = add<ui::Label>  ({"Intll_NeuHoch",      4000,  4650, 1250,  285});
  ui::TextBox& Intll_NeuSym       = add<ui::TextBox>({"Intll_NeuSym",       1560,  4950, 1050,  315, "", 13});
  ui::Label&   Intll_Tau          = add<ui::Label>  ({"Intll_Tau",          4400,  4980, 1100,  285});
  ui::Button&  IntllNeupErz       = add<ui::Button> ({"IntllNeupErz",       3600,  5500, 1800,  375, "Punkt erzeugen", 14});
  ui::Button&  IntllNeu           = add<ui::Button> ({"IntllNeu",            120,  5500, 1500,  375, "Felder löschen", 15});
  ui::Button&  IntllEnd           = add<ui::Button> ({"IntllEnd",           1800,  5500, 1500,  375, "- Abbruch -",    16});
  // clang-format on

  // --- window state --------------------------------------------------------
  Gerade IntllGerade1, IntllGerade2;
  struct Neupunkt {
    std::string pnr;
    double rechts = 0, hoch = 0;
    std::string symbol;
    double tau = 0;  // gon, 0 .. 100
    int schnittartcode = 0;
  };
  Neupunkt IntllNeupunkt;
  int IntllPunktGefunden = 0;
  int& IntllNeupunktAnzahl = Satzzaehler;
  // Line 1, its construction, line 2, its construction.
  std::array<GrafikLinie, 4> IntllLinien;
  // Start and end of line 1, of line 2, the new point.
  std::array<GrafikMarke, 5> IntllMarken;

  // --- procedures ------------------------------------------------------------
  int IntllPunktLesen(const std::string& pnr, Punkt& p) { return PunktLesen(pnr, p); }
  void IntllReset();
  void IntllGrafikLöschen() { GrafikAnschlussLoeschen(); }
  // The Schnittartcode of the fields (-1 or a second digit 0: none).
  int IntllSchnittartcode() const;
  // Computes with IntllNeupunkt.schnittartcode and shows; true when a point
  // was found.
  bool Intll_ZeigeSchnitt();

 protected:
  void Felderloeschen() override { IntllReset(); }
  bool Erzeugen(bool weiter) override;
  void Neuberechnen() override;
  std::string Eingabestand() const override;
  Wiedergabeergebnis Wiedergabe() override;
  void BeimEntladen() override;

 private:
  // The controls, records and rules of one line.
  struct Geradenfelder {
    Gerade* g;
    ui::TextBox *anf, *end, *pll, *pllPnr, *senk;
    Punktzeile anfZ, endZ, pllZ, senkZ;
    GrafikLinie *linie, *konstr;
    GrafikMarke *markeAnf, *markeEnd;
    ui::Control* nachAbstand;  // where Enter in the distance field leads
    bool ersteLinie;
  };
  void LinieBinden(Geradenfelder& l);
  void AnfVerlassen(Geradenfelder& l);
  void EndVerlassen(Geradenfelder& l);
  void AbstandTaste(Geradenfelder& l, int& zeichen);
  void AbstandVerlassen(Geradenfelder& l);
  void PllPnrVerlassen(Geradenfelder& l);
  void SenkPnrVerlassen(Geradenfelder& l);
  void NeuPnrFokus();
  // Stores the point, records the module and writes the Protokoll (also in a
  // batch run, where nothing is recorded); -1 when the store was cancelled.
  int Anlegen(const std::string& pnr, const std::string& symbol);
  // A replayed line's construction as the module gave it (art: 1 to 4);
  // false when its point could not be looked up.
  bool LinieWiedergeben(Geradenfelder& l, int art);

  Geradenfelder linie1_{}, linie2_{};
};
