#pragma once
// QxarvoDirectoriesForm: one to three directories, each typed or chosen with
// "..." in the directory chooser. Driven by DialogVerzeichnisseEinstellen
// (shell/tools/Werkzeuge.h) through the dialog state: DialogWert = number of
// rows n, DialogParameter slot 2i + 1 = label of row i, slot 2i + 2 = its
// directory. Every directory shown and stored ends in "/". "OK" writes the
// directories back and answers DialogErgebnis 0; "- Abbruch -", Esc anywhere
// in the window (it sees every key first) and the frame answer -1.
#include "ui/Form.h"

class QxarvoDirectoriesForm : public ui::Form {
 public:
  QxarvoDirectoriesForm();

  // clang-format off
  //                                                                    index  left   top  width height caption         tab
  ui::ControlArray<ui::Label> DirnnText = addArray<ui::Label>("DirnnText", {
                                                                       {0,     120,  120, 6495,  255, "Verzeichnis:"},
                                                                       {1,     120, 1200, 6495,  255, "Verzeichnis:"},
                                                                       {2,     120, 2280, 6495,  255, "Verzeichnis:"}});
  ui::ControlArray<ui::TextBox> DirnnDir = addArray<ui::TextBox>("DirnnDir", {
                                                                       {0,     120,  600, 6495,  360, "",             0},
                                                                       {1,     120, 1680, 6495,  360, "",             2},
                                                                       {2,     120, 2760, 6495,  360, "",             4}});
  ui::ControlArray<ui::Button> DirnnChangeDir = addArray<ui::Button>("DirnnChangeDir", {
                                                                       {0,    6840,  600,  375,  315, "...",          1},
                                                                       {1,    6840, 1680,  375,  315, "...",          3},
                                                                       {2,    6840, 2760,  375,  315, "...",          5}});
  ui::ControlArray<ui::Button> DirnnOK = addArray<ui::Button>("DirnnOK", {
                                                                       {0,     810, 3735, 1695,  289, "OK",           6},
                                                                       {1,    4560, 3720, 1695,  289, "- Abbruch -",  7}});
  // clang-format on

  void onLoad() override;
  void onKeyDown(int& keyCode, int shift) override;

 private:
  int anzahl_ = 0;
};

// A directory as the windows keep it: ending in "/".
std::string VerzeichnisMitSchraegstrich(std::string verzeichnis);
