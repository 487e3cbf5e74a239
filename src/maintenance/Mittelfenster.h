#pragma once
// Mittelfenster: what the two averaging windows (QxPMittForm, QxDMittForm)
// share: eight rows of points (number field, Rechts, Hoch, Höhe, symbol, fs
// and remark), the column headings and the new point (number, Rechts, Hoch,
// Höhe, symbol), all declared once; each window adds its own buttons and
// steps.
#include <array>
#include <string>

#include "graphics/Grafikmodul.h"
#include "windows/frame/Berechnungsfenster.h"

class Mittelfenster : public Berechnungsfenster {
 public:
  // clang-format off
  ui::Label& TextAlterPunkt = add<ui::Label>({"TextAlterPunkt", 120, 120, 3000, 285, ""});
  ui::ControlArray<ui::Label> TextMittKopf = addArray<ui::Label>("TextMittKopf", {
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
  ui::Label&   TextNeuerPunkt    = add<ui::Label>  ({"TextNeuerPunkt",    120, 3840, 5000, 285, "Gemittelter Punkt:"});
  ui::TextBox& NeuerPunktPnr     = add<ui::TextBox>({"NeuerPunktPnr",     120, 4200, 1200, 315, "", 16});
  ui::Label&   NeuerPunktRechts  = add<ui::Label>  ({"NeuerPunktRechts", 1450, 4230, 1300, 285});
  ui::Label&   NeuerPunktHoch    = add<ui::Label>  ({"NeuerPunktHoch",   2800, 4230, 1300, 285});
  ui::Label&   NeuerPunktHöhe    = add<ui::Label>  ({"NeuerPunktHöhe",   4150, 4230, 1000, 285});
  ui::Label&   TextSymbol        = add<ui::Label>  ({"TextSymbol",       5200, 4230,  800, 285, "Symbol:"});
  ui::TextBox& NeuerPunktSymbol  = add<ui::TextBox>({"NeuerPunktSymbol", 6050, 4200,  700, 315, "", 17});
  // clang-format on

  // The graphics marks of the eight rows and of the new (mean) point.
  std::array<GrafikMarke, 8> ZeilenMarke;
  GrafikMarke NeuMarke;

 protected:
  Mittelfenster(std::string name, const std::string& titel);

  // The erase table of the load step: the rows' marks and the new point's.
  Grafiktabelle MarkenTabelle();
  // The rows' marks drawn in white and taken off the picture.
  void ZeilenMarkenLoeschen();
  // The new point's mark erased.
  void NeuMarkeLoeschen();

  // Row i's captions (Rechts, Hoch, Höhe, symbol) from these values.
  void ZeileZeigen(int i, double rechts, double hoch, double hoehe, const std::string& symbol);
  // fs and its remark in row i.
  void FsZeigen(int i, double fs);
  // Row i emptied: number field and the six captions.
  void ZeileLeeren(int i);
};
