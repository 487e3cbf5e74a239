#pragma once
// QxPSelectForm: "Quorvane Punktselektion", the surveyor marks entries of the
// point-selection list (shell/Punktselektion.h) that a command filled.
//
// Every entry stands in the grid as a pair of cells, its number and its mark
// ("x" selected, "-" not): with R rows, entry i in row i mod R of column
// pair i div R. A click on either cell of an entry (or Enter on it) switches
// the mark; "alle an" / "alle aus" switch every entry, "von .. bis an/aus"
// a range of numbers (by leading number, then text); "Selektionsdatei lesen" selects
// exactly the entries whose number equals a line of a file (all others off),
// "Selektionsdatei schreiben" writes the selected numbers, one a line (CR
// LF). Changes go straight into the list's flags; the caller reads them
// after the window closed: DialogErgebnis 0 after "OK", -1 after
// "- Abbruch -", Esc or the close box. The mode comes from DialogWert (the
// callers hand over 3).
#include <string>

#include "store/DateiDienste.h"
#include "store/Wert.h"
#include "ui/Form.h"
#include "ui/Grid.h"

class QxPSelectForm : public ui::Form {
 public:
  QxPSelectForm();

  // clang-format off
  //                                                             name                 left   top  width height caption                       tab
  ui::Grid&  PSelGitter       = add<ui::Grid>  ({"PSelGitter",         120,  120, 8600, 4500, "",                            0});
  ui::Frame& SelektionsRahmen = add<ui::Frame> ({"SelektionsRahmen",   120, 4770, 8600, 1800, "Selektion"});
  ui::ControlArray<ui::Button> PSelAnAus = addArray<ui::Button>("PSelAnAus", {
  //                                                             index                left   top  width height caption                       tab  container
                                                                {0,                   120,  300, 2000,  360, "alle an",                     1,  &SelektionsRahmen},
                                                                {1,                  2220,  300, 2000,  360, "von .. bis an",               2,  &SelektionsRahmen},
                                                                {2,                  4320,  300, 2000,  360, "von .. bis aus",              3,  &SelektionsRahmen},
                                                                {3,                  6420,  300, 2000,  360, "alle aus",                    4,  &SelektionsRahmen}});
  ui::ControlArray<ui::Button> PSelSeldatei = addArray<ui::Button>("PSelSeldatei", {
                                                                {0,                   120,  780, 3000,  360, "Selektionsdatei lesen",       5,  &SelektionsRahmen},
                                                                {1,                  3220,  780, 3000,  360, "Selektionsdatei schreiben",   6,  &SelektionsRahmen}});
  ui::ControlArray<ui::Label> PselSeldateiname = addArray<ui::Label>("PselSeldateiname", {
                                                                {0,                   120, 1260, 8300,  285, "",                            ui::kNoTabIndex, &SelektionsRahmen}});
  ui::ControlArray<ui::Button> PSelVerlassen = addArray<ui::Button>("PSelVerlassen", {
                                                                {0,                  2400, 6690, 1800,  400, "OK",                          7},
                                                                {1,                  4500, 6690, 1800,  400, "- Abbruch -",                 8}});
  // clang-format on
  Dateidialog PSelCommonDialog;

  // The window's procedures (see the file comment).
  void PSelFormAnpass();
  void pselgitteran(ui::Grid& gitter);
  int pselgittersetzen(ui::Grid& gitter);
  // Reads a file into the flags: -1 for an empty name or a file that cannot
  // be read (message; the flags stay as they were), else 0.
  int pselsellesen(const std::string& name);
  // Writes the Selektionsdatei: -1 for an empty name or a file that cannot
  // be written (message; an old file stays whole), else 0.
  int pselselschreiben(const std::string& name);

  int Modus() const { return modus_; }

  void onLoad() override;
  void onKeyDown(int& taste, int shift) override;
  void onQueryUnload(bool& cancel, ui::CloseReason reason) override;

 private:
  void Zelle(int zeile, int spalte);
  void AnAus(int index);
  void Seldatei(int index);
  void Verlassen(int ergebnis);

  int modus_ = 0;
  int anzahl_ = 0;
};
