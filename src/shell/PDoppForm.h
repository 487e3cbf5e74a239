#pragma once
// QxPDoppForm: the window "Quorvane Punkt vorhanden" that decides about a
// point number that exists already. It shows the stored (old) point and the
// incoming (new) point with their deviations (old minus new) and answers
// with a three-letter code: "ABB" cancel, "ALÖ" overwrite the old point,
// "MIT" average, "ANN" renumber the old point, "NLÖ" discard the new point,
// "NNN" renumber the new point. The store's DialogPunktVorhandenBehandeln
// applies the answer (store/Dienste.h).
//
// Only "OK", "Mitteln" and "- Abbrechen -" give the answer; closing the
// window by its frame answers "ABB", so a choice that "OK" never confirmed
// is not applied. No button is the default or the cancel button at first:
// Esc never presses "- Abbrechen -" (in a number field it goes back to the
// choice). The window opens with the focus on "- Abbrechen -", so that
// "Löschen" always takes a click or key of its own.
#include <string>

#include "store/Wert.h"
#include "ui/Form.h"

class QxPDoppForm : public ui::Form {
 public:
  QxPDoppForm();

  // The three fill operations, called in this order before the window is
  // shown. Numbers are shown through the mask "#######0" (a text that reads
  // as a number as a whole number, other text unchanged); coordinates with
  // Nachkommastellen decimals in fields of width 7 (heights 4); an absent
  // height (empty or null value) shows an empty field.
  void PDoppSetzePunktnummern(const Wert& altePnr, const Wert& neuePnr);
  void PDoppSetzeKoordinaten(double altRechts, double altHoch, const Wert& altHoehe,
                             double neuRechts, double neuHoch, const Wert& neuHoehe);
  void PDoppSetzeSymbole(const std::string& altSymbol, const std::string& neuSymbol);

  // The answer the window gave (valid after it closed).
  const std::string& Antwort() const { return antwort_; }

  // clang-format off
  // The value columns (Rechts, Hoch, Höhe, symbol) stand at left 2550, 3990,
  // 5535 and 6570 with widths 1440, 1440, 1065 and 795; value labels are 285
  // high and right-aligned.
  //                                                    name                  left   top  width height  caption                           tab
  ui::Label&   TextAlterPunkt    = add<ui::Label>  ({"TextAlterPunkt",      180,   90, 1260,  285, "Alter Punkt:"});
  ui::ControlArray<ui::Label> TextPMitt = addArray<ui::Label>("TextPMitt", {
                                                     {0,                    2550,   90, 1440,  285, "Rechts"},
                                                     {1,                    3990,   90, 1440,  285, "Hoch"},
                                                     {2,                    5535,   90, 1065,  285, "Höhe"},
                                                     {3,                    6495,   90,  795,  285, "Sy."}});
  ui::Button&  PDoppAltenLöschen = add<ui::Button> ({"PDoppAltenLöschen",   135,  330, 1068,  300, "Löschen",                          5});
  ui::TextBox& AlterPunktPnr     = add<ui::TextBox>({"AlterPunktPnr",      1395,  330, 1068,  300, "",                                 2});
  ui::Label&   AlterPunktRechts  = add<ui::Label>  ({"AlterPunktRechts",   2550,  330, 1440,  285});
  ui::Label&   AlterPunktHoch    = add<ui::Label>  ({"AlterPunktHoch",     3990,  330, 1440,  285});
  ui::Label&   AlterPunktHöhe    = add<ui::Label>  ({"AlterPunktHöhe",     5535,  330, 1065,  285});
  ui::Label&   AlterPunktSym     = add<ui::Label>  ({"AlterPunktSym",      6570,  330,  795,  285});
  ui::Button&  PDoppAltenNeunum  = add<ui::Button> ({"PDoppAltenNeunum",   1395,  720, 1068,  300, "Neue Nr",                          6});
  ui::Label&   TextNeuerPunkt    = add<ui::Label>  ({"TextNeuerPunkt",      180, 1080, 1350,  285, "Neuer Punkt:"});
  ui::Button&  PDoppNeuenLöschen = add<ui::Button> ({"PDoppNeuenLöschen",   135, 1290, 1068,  300, "Löschen",                          9});
  ui::TextBox& NeuerPunktPnr     = add<ui::TextBox>({"NeuerPunktPnr",      1395, 1290, 1068,  300, "",                                 3});
  ui::Label&   NeuerPunktRechts  = add<ui::Label>  ({"NeuerPunktRechts",   2550, 1290, 1440,  285});
  ui::Label&   NeuerPunktHoch    = add<ui::Label>  ({"NeuerPunktHoch",     3990, 1290, 1440,  285});
  ui::Label&   NeuerPunktHöhe    = add<ui::Label>  ({"NeuerPunktHöhe",     5535, 1290, 1065,  285});
  ui::Label&   NeuerPunktSym     = add<ui::Label>  ({"NeuerPunktSym",      6570, 1290,  795,  285});
  ui::Button&  PDoppNeuenNeunum  = add<ui::Button> ({"PDoppNeuenNeunum",   1395, 1665, 1068,  300, "Neue Nr",                         10});
  ui::Line&    PDoppLinie        = add<ui::Line>   ({"PDoppLinie",         1920, 2100, 7080, 2100});
  ui::Label&   TextAbweichungen  = add<ui::Label>  ({"TextAbweichungen",    195, 2145, 2280,  480, "Abweichungen (alt minus neu):"});
  ui::Label&   DeltaRechts       = add<ui::Label>  ({"DeltaRechts",        2550, 2115, 1440,  285});
  ui::Label&   DeltaHoch         = add<ui::Label>  ({"DeltaHoch",          3990, 2115, 1440,  285});
  ui::Label&   DeltaHöhe         = add<ui::Label>  ({"DeltaHöhe",          5535, 2115, 1065,  285});
  ui::Label&   TextDs            = add<ui::Label>  ({"TextDs",             2760, 2535,  450,  285, "ds:"});
  ui::Label&   DeltaS            = add<ui::Label>  ({"DeltaS",             3240, 2535, 1440,  285});
  ui::Button&  PDoppOK           = add<ui::Button> ({"PDoppOK",              90, 3000, 1452,  330, "OK",                               4});
  ui::Button&  PDoppMitteln      = add<ui::Button> ({"PDoppMitteln",       1725, 3000, 1452,  330, "Mitteln",                          7});
  ui::Button&  PDoppAbbruch      = add<ui::Button> ({"PDoppAbbruch",       4980, 3000, 1452,  330, "- Abbrechen -",                    8});
  // clang-format on

  void onActivate() override;
  void onUnload() override;

 private:
  enum Seite { Alt = 0, Neu = 1 };
  void Loeschen(Seite s);
  void NeueNummer(Seite s);
  void NummerTaste(Seite s, int& taste);
  void SeitenknoepfeFreigeben(bool an);
  void Bestaetigen(std::string antwort);

  std::string anstehend_;  // the pending answer
  std::string antwort_ = "ABB";
  Wert altePnr_, neuePnr_;  // the numbers as handed over
};
