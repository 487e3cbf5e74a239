#pragma once
// QxarvoDirectoryForm: the directory chooser. Drive list (here the one drive
// "/"), the directory list and "Neues Verzeichnis". "OK" (Enter) puts the
// selected directory into the window's Tag and hides the window, "Abbruch"
// empties the Tag and hides it; the window stays loaded, so it opens again
// at the directory last shown. Closing it by its frame unloads it (Tag
// empty). A double click on a directory opens it.
//
// "Neues Verzeichnis" asks a name and creates that directory inside the
// selected one, then opens it. A name holding "/" or being "." or ".." is
// refused; a directory that cannot be created is reported; both with a
// German message, and nothing else happens.
#include "ui/Form.h"

class QxarvoDirectoryForm : public ui::Form {
 public:
  QxarvoDirectoryForm();

  // clang-format off
  //                                                                          name                   left   top  width height caption              tab
  ui::DriveList& DirLaufwerk         = add<ui::DriveList>({"DirLaufwerk",           120,   60, 3735,  315, "",                  0});
  ui::DirList&   DirVerzeichnis      = add<ui::DirList>  ({"DirVerzeichnis",        120,  480, 3735, 2955, "",                  1});
  ui::Button&    DirNeuesVerzeichnis = add<ui::Button>   ({"DirNeuesVerzeichnis",   120, 3540, 1575,  375, "Neues Verzeichnis", 2});
  ui::Button&    DirOK               = add<ui::Button>   ({"DirOK",                1920, 3540,  855,  375, "OK",                3});
  ui::Button&    DirAbb              = add<ui::Button>   ({"DirAbb",               3000, 3540,  855,  375, "Abbruch",           4});
  // clang-format on

 private:
  void NeuesVerzeichnis();
};
