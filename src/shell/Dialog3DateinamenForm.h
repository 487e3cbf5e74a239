#pragma once
// QxDialog3DateinamenForm: one, two or three files named through the file
// chooser and confirmed together. Shown by DialogDateinamen1Abfragen,
// DialogDateinamen2Abfragen and DialogDateinamen3Abfragen (shell/Dialog.h),
// which fill its input first:
//   DialogWert          the mode: tens digit = number of files; 12, 22, 32:
//                       the given names are shown and "O.K." is usable at once
//   DialogParameter 0   caption
//   file k (1 ... 3) in slots 1 + 5 (k - 1) onwards: name, button caption
//   (also the chooser's title), proposed name, filter, access mode ("r"/"w")
// On OK DialogParameter 0, 1, 2 hold the three names and DialogErgebnis is
// 0; "- Abbruch -", Esc, the right mouse button and the frame answer -1.
// OK is refused ("Dateinamen sind gleich:" with both names, the window stays)
// while a file to be written is the same file as another named file.
#include <array>
#include <string>

#include "store/DateiDienste.h"
#include "ui/Form.h"

class QxDialog3DateinamenForm : public ui::Form {
 public:
  QxDialog3DateinamenForm();

  // clang-format off
  ui::ControlArray<ui::Button> Dialog3F_Datei = addArray<ui::Button>("Dialog3F_Datei", {
  //  index  left   top  width height caption         tab
     {0,      90,    90, 2415,  330, "(1.Datei)",     0},
     {1,      90,  1050, 2415,  330, "(2. Datei)",    1},
     {2,      90,  2010, 2415,  330, "(3. Datei)",    2}});
  ui::ControlArray<ui::Label> Dialog3F_Dateiname = addArray<ui::Label>("Dialog3F_Dateiname", {
     {0,     105,   510, 7215,  375},
     {1,     105,  1470, 7215,  375},
     {2,     105,  2430, 7215,  375}});
  ui::ControlArray<ui::Button> Dialog3F_Start = addArray<ui::Button>("Dialog3F_Start", {
     {0,      90,  3030, 1815,  330, "OK",            3},
     {1,    2130,  3030, 1815,  330, "- Abbruch -",   4}});
  // clang-format on
  // The file chooser of the window.
  Dateidialog Dialog3F_CommonDialog;

  void onLoad() override;
  void onActivate() override;
  void onKeyDown(int& keyCode, int shift) override;
  void onMouseDown(int button, int shift, double x, double y) override;

  // The window's own copy of its input while it is loaded.
  struct Datei {
    std::string name, beschriftung, vorschlag, filter, modus;
  };
  int modus = 0;
  std::array<Datei, 3> dateien;

 private:
  void DateiWaehlen(int i);
  void Abbrechen();
  void Bestaetigen();
};
