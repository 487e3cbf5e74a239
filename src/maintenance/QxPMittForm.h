#pragma once
// QxPMittForm: "Quorvane Mittelbildung von Koordinaten", the mean of up to 8
// stored points stored as a new point ("VR 25.50 Mittelbildung von
// Punkten"). The Tag chooses the mode: "L" ("&Mittelbildung von
// Koordinaten") replaces the points by their mean, any other ("S",
// "&Schwerpunktermittlung") keeps them and stores the centroid.
//
// Rows fill from the top: Enter or Down in a row's number takes the point
// (KorFind), shows it with its distance fs from the mean and the remark
// ("W>D" above 0.03, "W>D(max)" above 0.06) and marks it red; "X" removes a
// row. Enter in the new number moves to the symbol; Enter there or "Punkt
// erzeugen" stores the mean (no height, symbol "") under the new number. In
// mode "L" exactly the rows' points are removed first (each found again by
// number and coordinates, a point in two rows once); the store changes
// only when storing succeeded (cancelled: the old points stay), and the
// record and the mark follow only a stored point. Then a new group starts.
//
// Field numbers: the row while its number field has the focus, -1 in the
// new number and the symbol.
#include <array>
#include <string>

#include "graphics/Grafikmodul.h"
#include "windows/frame/Berechnungsfenster.h"

class QxPMittForm : public Berechnungsfenster {
 public:
  QxPMittForm();

  // clang-format off
  ui::Label& TextAlterPunkt = add<ui::Label>({"TextAlterPunkt", 120, 120, 3000, 285, "Zu mittelnde Punkte:"});
  ui::ControlArray<ui::Label> TextPMittKopf = addArray<ui::Label>("TextPMittKopf", {
      {0,  1450,   480,  1300, 285, "Rechts"},
      {1,  2800,   480,  1300, 285, "Hoch"},
      {2,  4150,   480,  1000, 285, "Höhe"},
      {3,  5200,   480,   500, 285, "Sy."},
      {4,  5750,   480,   900, 285, "fs"},
      {5,  6700,   480,  1000, 285, "Bem."}});
  ui::ControlArray<ui::TextBox> AlterPunktPnr = addArray<ui::TextBox>("AlterPunktPnr", {
      {0,   120,   840,  1200, 315, "", 0},
      {1,   120,  1200,  1200, 315, "", 1},
      {2,   120,  1560,  1200, 315, "", 2},
      {3,   120,  1920,  1200, 315, "", 3},
      {4,   120,  2280,  1200, 315, "", 4},
      {5,   120,  2640,  1200, 315, "", 5},
      {6,   120,  3000,  1200, 315, "", 6},
      {7,   120,  3360,  1200, 315, "", 7}});
  ui::ControlArray<ui::Label> AlterPunktRechts = addArray<ui::Label>("AlterPunktRechts", {
      {0,  1450,   840,  1300, 285},
      {1,  1450,  1200,  1300, 285},
      {2,  1450,  1560,  1300, 285},
      {3,  1450,  1920,  1300, 285},
      {4,  1450,  2280,  1300, 285},
      {5,  1450,  2640,  1300, 285},
      {6,  1450,  3000,  1300, 285},
      {7,  1450,  3360,  1300, 285}});
  ui::ControlArray<ui::Label> AlterPunktHoch = addArray<ui::Label>("AlterPunktHoch", {
      {0,  2800,   840,  1300, 285},
      {1,  2800,  1200,  1300, 285},
      {2,  2800,  1560,  1300, 285},
      {3,  2800,  1920,  1300, 285},
      {4,  2800,  2280,  1300, 285},
      {5,  2800,  2640,  1300, 285},
      {6,  2800,  3000,  1300, 285},
      {7,  2800,  3360,  1300, 285}});
  ui::ControlArray<ui::Label> AlterPunktHöhe = addArray<ui::Label>("AlterPunktHöhe", {
      {0,  4150,   840,  1000, 285},
      {1,  4150,  1200,  1000, 285},
      {2,  4150,  1560,  1000, 285},
      {3,  4150,  1920,  1000, 285},
      {4,  4150,  2280,  1000, 285},
      {5,  4150,  2640,  1000, 285},
      {6,  4150,  3000,  1000, 285},
      {7,  4150,  3360,  1000, 285}});
  ui::ControlArray<ui::Label> AlterPunktSym = addArray<ui::Label>("AlterPunktSym", {
      {0,  5200,   840,   500, 285},
      {1,  5200,  1200,   500, 285},
      {2,  5200,  1560,   500, 285},
      {3,  5200,  1920,   500, 285},
      {4,  5200,  2280,   500, 285},
      {5,  5200,  2640,   500, 285},
      {6,  5200,  3000,   500, 285},
      {7,  5200,  3360,   500, 285}});
  ui::ControlArray<ui::Label> AlterPunktDs = addArray<ui::Label>("AlterPunktDs", {
      {0,  5750,   840,   900, 285},
      {1,  5750,  1200,   900, 285},
      {2,  5750,  1560,   900, 285},
      {3,  5750,  1920,   900, 285},
      {4,  5750,  2280,   900, 285},
      {5,  5750,  2640,   900, 285},
      {6,  5750,  3000,   900, 285},
      {7,  5750,  3360,   900, 285}});
  ui::ControlArray<ui::Label> AlterPunktBem = addArray<ui::Label>("AlterPunktBem", {
      {0,  6700,   840,  1000, 285},
      {1,  6700,  1200,  1000, 285},
      {2,  6700,  1560,  1000, 285},
      {3,  6700,  1920,  1000, 285},
      {4,  6700,  2280,  1000, 285},
      {5,  6700,  2640,  1000, 285},
      {6,  6700,  3000,  1000, 285},
      {7,  6700,  3360,  1000, 285}});
  ui::ControlArray<ui::Button> AlterPunktWegnehmen = addArray<ui::Button>("AlterPunktWegnehmen", {
      {0,  7750,   840,   450, 315, "X", 8},
      {1,  7750,  1200,   450, 315, "X", 9},
      {2,  7750,  1560,   450, 315, "X", 10},
      {3,  7750,  1920,   450, 315, "X", 11},
      {4,  7750,  2280,   450, 315, "X", 12},
      {5,  7750,  2640,   450, 315, "X", 13},
      {6,  7750,  3000,   450, 315, "X", 14},
      {7,  7750,  3360,   450, 315, "X", 15}});
  ui::Label&   TextNeuerPunkt    = add<ui::Label>  ({"TextNeuerPunkt",    120, 3840, 5000, 285, "Gemittelter Punkt:"});
  ui::TextBox& NeuerPunktPnr     = add<ui::TextBox>({"NeuerPunktPnr",     120, 4200, 1200, 315, "", 16});
  ui::Label&   NeuerPunktRechts  = add<ui::Label>  ({"NeuerPunktRechts", 1450, 4230, 1300, 285});
  ui::Label&   NeuerPunktHoch    = add<ui::Label>  ({"NeuerPunktHoch",   2800, 4230, 1300, 285});
  ui::Label&   NeuerPunktHöhe    = add<ui::Label>  ({"NeuerPunktHöhe",   4150, 4230, 1000, 285});
  ui::Label&   TextSymbol        = add<ui::Label>  ({"TextSymbol",       5200, 4230,  800, 285, "Symbol:"});
  ui::TextBox& NeuerPunktSymbol  = add<ui::TextBox>({"NeuerPunktSymbol", 6050, 4200,  700, 315, "", 17});
  ui::Button&  PunktErzeugen     = add<ui::Button> ({"PunktErzeugen",    1500, 4800, 2000, 400, "Punkt erzeugen", 18});
  ui::Button&  PMittAbbruch      = add<ui::Button> ({"PMittAbbruch",     4200, 4800, 2000, 400, "- Abbruch -", 19});
  // clang-format on

  // One row: the point's slot when taken, its number as typed (trimmed), its
  // values and its distance from the mean.
  struct Zeile {
    int slot = -1;
    std::string pnr;
    double rechts = 0.0, hoch = 0.0, hoehe = 0.0;
    std::string symbol;
    double fs = 0.0;
  };
  int Anzahl() const { return n_; }
  const Zeile& Reihe(int i) const { return zeilen_[static_cast<size_t>(i)]; }
  double MittelRechts() const { return mittelRechts_; }
  double MittelHoch() const { return mittelHoch_; }
  std::array<GrafikMarke, 8> ZeilenMarke;
  GrafikMarke NeuMarke;

  // The window's procedures.
  void pmittrechnemittel();
  void pmittsetzeds();
  void pmittsetzeneupunkt();
  void pmittsetzekoordinaten(int i);
  void pmittsetzealtpunkt(int i);
  void pmittklärealtpunkt(int i);
  void pmittkläreneupunkt();
  void pmittwegnehmen(int i);
  void PMittGrafikAltplöschen();
  void PMittGrafikNeuplöschen();

 protected:
  void Zustandsbeginn() override;
  void Aktivierung() override;
  void BeimEntladen() override;

 private:
  void AltTaste(int i, int& taste);
  void AltNehmen(int i);
  void Erzeugen();
  void NeueGruppe();
  int SlotSuchen(const Zeile& z) const;

  int n_ = 0;
  std::array<Zeile, 8> zeilen_;
  double mittelRechts_ = 0.0, mittelHoch_ = 0.0;
  std::string letzte_;
};
