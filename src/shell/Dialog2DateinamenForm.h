#pragma once
// QxDialog2DateinamenForm: an input and an output file named in one window
// before a conversion ("Quorvane Dateinamen zum Lesen / Schreiben"). Shown by
// DialogEinAusgabeDateinamenAbfragen (shell/Dialog.h), which fills its input:
//   DialogWert          1 or 2: the output chooser proposes the input's name
//                       with the output extension; 0: no proposal
//   DialogParameter 0   proposed input name      2  input filter
//                   1   (output name, unused)    3  output filter
//                                                4  output extension
// The output button is usable once an input is chosen, OK once an output is
// chosen. On OK DialogParameter 0 and 1 hold the names and DialogErgebnis is
// 0; "- Abbruch -", Esc, the right mouse button and the frame answer -1.
#include <string>

#include "store/DateiDienste.h"
#include "ui/Form.h"

class QxDialog2DateinamenForm : public ui::Form {
 public:
  QxDialog2DateinamenForm();

  // clang-format off
  //                                                        index  left   top  width height caption                  tab
  ui::ControlArray<ui::Button> Dialog2F_Datei = addArray<ui::Button>("Dialog2F_Datei", {
                                                           {0,      90,   90, 2415,  330, "Datei zum Lesen:",      2},
                                                           {1,      90, 1230, 2415,  330, "Datei zum Schreiben:",  3}});
  ui::ControlArray<ui::Label> Dialog2F_Dateiname = addArray<ui::Label>("Dialog2F_Dateiname", {
                                                           {0,     105,  600, 7215,  375},
                                                           {1,     105, 1770, 7260,  375}});
  ui::ControlArray<ui::Button> Dialog2F_Start = addArray<ui::Button>("Dialog2F_Start", {
                                                           {0,      90, 2730, 1815,  330, "OK",                    4},
                                                           {1,    2130, 2730, 1815,  330, "- Abbruch -",           5}});
  // clang-format on
  Dateidialog Dialog2F_CommonDialog;

  void onLoad() override;
  void onActivate() override;
  void onKeyDown(int& keyCode, int shift) override;
  void onMouseDown(int button, int shift, double x, double y) override;

  int modus = 0;
  std::string eingabeVorschlag, ausgabeVorschlag, eingabeFilter, ausgabeFilter, ausgabeErweiterung;
  std::string eingabe, ausgabe;

 private:
  void EingabeWaehlen();
  void AusgabeWaehlen();
  void Abbrechen();
};
