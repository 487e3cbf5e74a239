#pragma once
// QxDialogForm: the small three-choice window with a warning sign, a
// heading, one line of detail and two or three buttons. Its drivers are in
// shell/Dialog.h; a button writes its answer into DialogErgebnis (button 1:
// 0, button 2: 1, button 3: -1) and unloads the window.
#include "ui/Form.h"

class QxDialogForm : public ui::Form {
 public:
  QxDialogForm();

  // clang-format off
  //                                                       name                left   top  width height  caption                   tab
  ui::ImageButton& Image1           = add<ui::ImageButton>({"Image1",            270,   45,   480,  480});
  ui::Label&       Dialog_Meldung3  = add<ui::Label>      ({"Dialog_Meldung3",  1260,  225,  2805,  240, "Datei schon vorhanden:"});
  ui::Label&       Dialog_Meldung2  = add<ui::Label>      ({"Dialog_Meldung2",   180,  765,  5355,  465});
  ui::Button&      Dialog_Wahlfeld1 = add<ui::Button>     ({"Dialog_Wahlfeld1",   90, 1350,  1695,  330, "Anhängen",              4});
  ui::Button&      Dialog_Wahlfeld2 = add<ui::Button>     ({"Dialog_Wahlfeld2", 1965, 1350,  1695,  330, "Überschreiben",         3});
  ui::Button&      Dialog_Wahlfeld3 = add<ui::Button>     ({"Dialog_Wahlfeld3", 3885, 1350,  1695,  330, "- Abbruch -",           2});
  // clang-format on

  // Centres the window on the main window's stored size (each coordinate
  // only when positive) and focuses the first visible button.
  void onActivate() override;

  // Whether one of the three buttons answered (false: closed by the frame).
  bool beantwortet = false;

 private:
  void Antworten(int antwort);
};
