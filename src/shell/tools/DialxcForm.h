#pragma once
// QxDialxcForm: offset, sign change and exchange of the coordinate columns
// for all points. Driven by DialogKoordinatenOffsetTauschAbfragen
// (shell/tools/Werkzeuge.h), which sets captions and enabled states by the
// command's Index. "OK" (Enter) writes the three offsets (each a number as a
// whole, "," or "."; an empty box 0) into VersatzWert1 ... 3 of the dialog
// state, the three sign flags into DialogErgebnisse slots 0 ... 2, the
// exchange code (option 0 -> 1, 1 -> 2, 2 -> 3, "nicht tauschen" -> 0) into
// slot 3 and DialogErgebnis := 1; "- Abbruch -", Esc and the frame answer -1
// and leave the slots as they were. An offset that is no number ("-45000O0",
// "-4.500.000") is refused naming its box (FormZahlAusFeld): the box keeps
// text and focus, nothing is answered and the window stays open.
#include "ui/Form.h"

class QxDialxcForm : public ui::Form {
 public:
  QxDialxcForm();

  // clang-format off
  //                                                             name              left   top  width height caption            tab
  ui::Label&    Label1          = add<ui::Label>   ({"Label1",                        90,   90, 1455,  375, "Rechtswert:"});
  ui::Label&    Label4          = add<ui::Label>   ({"Label4",                      1770,   90, 1455,  375, "Hochwert:"});
  ui::Label&    Label5          = add<ui::Label>   ({"Label5",                      3450,   90, 1455,  375, "Höhe:"});
  ui::CheckBox& Dialxc_RWNeg    = add<ui::CheckBox>({"Dialxc_RWNeg",                  90,  450, 1575,  375, "negieren",         0});
  ui::CheckBox& Dialxc_HWNeg    = add<ui::CheckBox>({"Dialxc_HWNeg",                1770,  450, 1575,  375, "negieren",         1});
  ui::CheckBox& Dialxc_HONeg    = add<ui::CheckBox>({"Dialxc_HONeg",                3450,  450, 1455,  375, "negieren",         2});
  ui::Label&    Dialxc_Meldung  = add<ui::Label>   ({"Dialxc_Meldung",                90,  930, 1455,  375, "Offset"});
  ui::Label&    Label2          = add<ui::Label>   ({"Label2",                      1770,  930, 1455,  375, "Offset"});
  ui::Label&    Label3          = add<ui::Label>   ({"Label3",                      3450,  930, 1455,  375, "Offset"});
  ui::TextBox&  Dialxc_RWOffset = add<ui::TextBox> ({"Dialxc_RWOffset",               90, 1290, 1455,  375, "Text1",            3});
  ui::TextBox&  Dialxc_HWOffset = add<ui::TextBox> ({"Dialxc_HWOffset",             1770, 1290, 1455,  375, "Text1",            4});
  ui::TextBox&  Dialxc_HOOffset = add<ui::TextBox> ({"Dialxc_HOOffset",             3450, 1290, 1455,  375, "Text1",            5});
  ui::ControlArray<ui::OptionButton> Dialxc_Option = addArray<ui::OptionButton>("Dialxc_Option", {
  //                                                             index             left   top  width height caption            tab
                                                                {0,                 1530, 2010,  255,  375, "",                 6},
                                                                {1,                 3210, 2010,  255,  375, "",                 7},
                                                                {2,                 2370, 3210,  255,  375, "",                 8},
                                                                {3,                 2370, 4050,  255,  375, "",                 9}});
  ui::Label&    Label6          = add<ui::Label>   ({"Label6",                      1050, 2370, 1215,  255, "tauschen"});
  ui::Label&    Label7          = add<ui::Label>   ({"Label7",                      2730, 2370, 1215,  255, "tauschen"});
  ui::Label&    Label8          = add<ui::Label>   ({"Label8",                      1890, 3570, 1215,  255, "tauschen"});
  ui::Label&    Label9          = add<ui::Label>   ({"Label9",                      1530, 4410, 2055,  375, "nicht tauschen"});
  //                                                             name               x1    y1     x2    y2
  ui::Line&     Line1           = add<ui::Line>    ({"Line1",                        817, 1665,   817, 3397});
  ui::Line&     Line2           = add<ui::Line>    ({"Line2",                        817, 2197,  1530, 2197});
  ui::Line&     Line3           = add<ui::Line>    ({"Line3",                       2497, 1665,  2497, 2197});
  ui::Line&     Line4           = add<ui::Line>    ({"Line4",                       1785, 2197,  2497, 2197});
  ui::Line&     Line5           = add<ui::Line>    ({"Line5",                       2497, 2197,  3210, 2197});
  ui::Line&     Line6           = add<ui::Line>    ({"Line6",                       4177, 1665,  4177, 3397});
  ui::Line&     Line7           = add<ui::Line>    ({"Line7",                       3465, 2197,  4177, 2197});
  ui::Line&     Line8           = add<ui::Line>    ({"Line8",                        817, 3397,  4177, 3397});
  //                                                             name              left   top  width height caption            tab
  ui::Button&   Dialog_Wahlfeld1 = add<ui::Button> ({"Dialog_Wahlfeld1",             600, 4920, 1695,  330, "OK",              10});
  ui::Button&   Dialog_Wahlfeld2 = add<ui::Button> ({"Dialog_Wahlfeld2",            2700, 4920, 1695,  330, "- Abbruch -",     11});
  // clang-format on

  void onActivate() override;
};
