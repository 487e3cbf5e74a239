#pragma once
// QxPunktbereichForm: "Quorvane Auswahl Punktbereich", the bounds of a point
// range (point numbers, symbol, coordinate window, heights), shown modally by
// DialogPunktbereichAbfragen (shell/Dialog.h), which sets the caption and
// the source file (DialogWert) and converts the answer.
//
// "OK" writes the nine texts as typed into DialogParameter (von/bis Punktnr.
// slots 0 and 1, Von Rechts 2, Von Hoch 3, Bis Rechts 4, Bis Hoch 5, Von Höhe
// 6, Bis Höhe 7, Symbol 12) and DialogErgebnis 0, once each coordinate and
// height bound is a number as a whole or empty (an open bound): a text that
// is no number is refused naming its box ("Von Rechts: ..."), which keeps it
// and the focus, and the window stays; "- Abbruch -", Esc and the
// close box give DialogErgebnis -1. Enter and Down walk through the fields
// in the order of the table (the symbol field is reached by Tab or mouse),
// Up walks back.
#include "ui/Form.h"

struct PunktbereichAufruf;

class QxPunktbereichForm : public ui::Form {
 public:
  QxPunktbereichForm();

  // clang-format off
  //                                                                   name                     left   top  width height caption                         tab
  ui::Label&   PuBerTextPnr       = add<ui::Label>  ({"PuBerTextPnr",           120,  120, 2600,  285, "Punktnummernbereich:"});
  ui::Label&   PuBerTextVonPnr    = add<ui::Label>  ({"PuBerTextVonPnr",        120,  480, 1400,  285, "von Punktnr.:"});
  ui::TextBox& PuBerVonPnr        = add<ui::TextBox>({"PuBerVonPnr",           1560,  450, 1300,  315, "",                               0});
  ui::Label&   PuBerTextBisPnr    = add<ui::Label>  ({"PuBerTextBisPnr",       3000,  480, 1300,  285, "bis Punktnr.:"});
  ui::TextBox& PuBerBisPnr        = add<ui::TextBox>({"PuBerBisPnr",           4340,  450, 1300,  315, "",                               1});
  ui::Label&   PuBerTextSymbol    = add<ui::Label>  ({"PuBerTextSymbol",        120,  900, 1400,  285, "Symbol:"});
  ui::TextBox& PuBerSymbol        = add<ui::TextBox>({"PuBerSymbol",           1560,  870, 1300,  315, "",                               2});
  ui::Label&   PuBerTextKoord     = add<ui::Label>  ({"PuBerTextKoord",         120, 1380, 2600,  285, "Koordinatenbereich:"});
  ui::Label&   PuBerTextFenster   = add<ui::Label>  ({"PuBerTextFenster",      3000, 1380, 2600,  285, "Koordinatenfenster:"});
  ui::Label&   PuBerTextRechts    = add<ui::Label>  ({"PuBerTextRechts",       1560, 1740, 1300,  285, "Rechts:"});
  ui::Label&   PuBerTextHoch      = add<ui::Label>  ({"PuBerTextHoch",         3000, 1740, 1300,  285, "Hoch:"});
  ui::Label&   PuBerTextVon       = add<ui::Label>  ({"PuBerTextVon",           120, 2100, 1400,  285, "Von:"});
  ui::TextBox& PuBerVonRechts     = add<ui::TextBox>({"PuBerVonRechts",        1560, 2070, 1300,  315, "",                               3});
  ui::TextBox& PuBerVonHoch       = add<ui::TextBox>({"PuBerVonHoch",          3000, 2070, 1300,  315, "",                               4});
  ui::Label&   PuBerTextBis       = add<ui::Label>  ({"PuBerTextBis",           120, 2490, 1400,  285, "Bis:"});
  ui::TextBox& PuBerBisRechts     = add<ui::TextBox>({"PuBerBisRechts",        1560, 2460, 1300,  315, "",                               5});
  ui::TextBox& PuBerBisHoch       = add<ui::TextBox>({"PuBerBisHoch",          3000, 2460, 1300,  315, "",                               6});
  ui::Label&   PuBerTextHoehe     = add<ui::Label>  ({"PuBerTextHoehe",         120, 2970, 2600,  285, "Höhenbereich:"});
  ui::Label&   PuBerTextVonHoehe  = add<ui::Label>  ({"PuBerTextVonHoehe",      120, 3330, 1400,  285, "Von:"});
  ui::TextBox& PuBerVonHöhe       = add<ui::TextBox>({"PuBerVonHöhe",          1560, 3300, 1300,  315, "",                               7});
  ui::Label&   PuBerTextBisHoehe  = add<ui::Label>  ({"PuBerTextBisHoehe",     3000, 3330, 1300,  285, "Bis:"});
  ui::TextBox& PuBerBisHöhe       = add<ui::TextBox>({"PuBerBisHöhe",          4340, 3300, 1300,  315, "",                               8});
  ui::Label&   PuBerTextLesenAus  = add<ui::Label>  ({"PuBerTextLesenAus",      120, 3810, 5500,  285, "Punkte lesen aus:"});
  ui::Label&   PuBerDateiname     = add<ui::Label>  ({"PuBerDateiname",         120, 4140, 5500,  285, ""});
  ui::Button&  PuBerOK            = add<ui::Button> ({"PuBerOK",               1000, 4650, 1700,  400, "OK",                             9});
  ui::Button&  PuBerAbb           = add<ui::Button> ({"PuBerAbb",              3100, 4650, 1700,  400, "- Abbruch -",                   10});
  // clang-format on

  void onLoad() override;
  void onKeyDown(int& taste, int shift) override;
  void onQueryUnload(bool& cancel, ui::CloseReason reason) override;

 private:
  void Feldtaste(ui::TextBox& feld, int& taste);
  void Ende(int ergebnis);
};

// The driver's window: caption := aufruf.titel, the "Punkte lesen aus:"
// label := aufruf.lesenAusText when that is not empty, shown modally.
void PunktbereichFensterZeigen(const PunktbereichAufruf& aufruf);
