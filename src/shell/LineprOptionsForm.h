#pragma once
// QxLineprOptionsForm: the printer options window ("Quorvane Drucker-
// Optionen"), shown modally by LptOptionenDialog (protokoll/LinePrintModul.h)
// when a Text-Datei is printed: the file, the number of the first page, the
// font for plain text files with a preview, and the kind of file (preselected
// from its extension; "Ermitteln" finds it from the content).
//
// Opening sets the start page to 1 and the font to "Courier" 10; every change
// of the start-page box that leaves a number as a whole in it sets
// LptStartseite at once. OK refuses a start page that is no number, or none
// (the message names the box, which keeps text and focus; the window
// stays), else stores the font and the page-header choice
// (LptOptionenSpeichern) and answers 0 in
// DialogErgebnis; "- Abbruch -", Esc and the frame answer -1 and give the
// start page back the value it had before the window opened.
#include "protokoll/LinePrintModul.h"
#include "ui/Form.h"

class QxLineprOptionsForm : public ui::Form {
 public:
  QxLineprOptionsForm();

  // clang-format off
  //                                                               name                  left   top  width height caption                tab
  ui::Label&   Label2              = add<ui::Label>  ({"Label2",               120,  120, 2400,  255, "Zu druckende Datei:"});
  ui::Label&   LptOptDateiname     = add<ui::Label>  ({"LptOptDateiname",      120,  420, 5160,  255});
  ui::Label&   LptOptText          = add<ui::Label>  ({"LptOptText",           120,  870, 1800,  255, "Start Seitenzähler:"});
  ui::TextBox& LptOptSeitStart     = add<ui::TextBox>({"LptOptSeitStart",     2040,  810,  900,  315, "",                     0});
  ui::Button&  LptOptFont          = add<ui::Button> ({"LptOptFont",           120, 1320, 1800,  330, "Zeichensatz",          1});
  ui::Label&   LptOptFontText      = add<ui::Label>  ({"LptOptFontText",      2040, 1260, 3240,  480, "Textvorschau"});
  ui::ControlArray<ui::OptionButton> LptOptSteuerzeichen = addArray<ui::OptionButton>("LptOptSteuerzeichen", {
  //                                                               index                 left   top  width height caption                tab
                                                                  {0,                    120, 1920, 2400,  255, "ASCII- Datei ",        2},
                                                                  {1,                   2640, 1920, 2400,  255, "ANSI- Datei ",         3},
                                                                  {2,                    120, 2250, 2400,  255, "Protokolldatei ",      4},
                                                                  {3,                   2640, 2250, 2400,  255, "Ermitteln",            5}});
  ui::Button&  LptOptWahlOk        = add<ui::Button> ({"LptOptWahlOk",         120, 2760, 1800,  330, "OK",                   6});
  ui::Button&  LptOptWahlAbb       = add<ui::Button> ({"LptOptWahlAbb",       2160, 2760, 1800,  330, "- Abbruch -",          7});
  // clang-format on

  // The font object being edited and the page-header choice.
  LptFontobjekt LptOptSchriftObjekt;
  bool LptOptSeitenkopf = false;

  void onLoad() override;
  void onUnload() override;

 private:
  void VorschauZeigen();
  double startseiteVorher_ = 1;
  bool bestaetigt_ = false;
};

// Plugs the window into LptOptionenDialog.
void LptOptionenFensterInstallieren();
