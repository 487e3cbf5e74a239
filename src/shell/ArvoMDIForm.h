#pragma once
// QxarvoMDIForm: the main window of the program, a multiple-document window
// inside which every computation, maintenance and tool window opens.
//
// It carries the menu bar (control array "MenüMain": 1 "&Datei",
// 2 "&Bearbeiten", 3 "&Ansicht", 4 "Be&rechnungen", 5 "&Extras", 6 "&Funkt.",
// 7 "&Konverter", 8 "&Optionen", 9 "&Info", 10 "&Test", 18 "&?"; entries named
// "Menü" + menu word + item word), the tool bar "Symbolleiste" (400 twips
// high, 26 image buttons "Image..." of 330 x 330 twips) and the status bar
// "StatusBar" (five panels, see FormStatusleisteEinrichten).
//
// Its load handler sets up the status bar and runs HauptInitialisierung; its
// activate handler computes the form zoom factors; its resize handler keeps
// MDIBreite/MDIHoehe (Mdi(), shell/Dialog.h); its query-unload handler runs
// the exit command.
#include <functional>
#include <string>
#include <string_view>

#include "store/DateiDienste.h"
#include "ui/Form.h"

class QxarvoMDIForm : public ui::Form {
 public:
  QxarvoMDIForm();

  ui::ToolBar& Symbolleiste;
  ui::StatusBar& StatusBar;
  // The common-dialog control every file command hands to the choosers.
  Dateidialog QxarvoEntladenCommonDialog;
  // The last print-preparation file ("" after HauptInitialisierung).
  std::string LetzteDruckdatei;

  // Menu entry by name and index (-1: not part of an array); throws
  // std::logic_error for a name the window does not have.
  ui::MenuItem& Menue(std::string_view name, int index = -1) const;
  // Tool-bar button by name ("ImageVR1970").
  ui::ImageButton& Bild(std::string_view name) const;

  // Brings the program into its state without a coordinate file: INI paths,
  // program-wide defaults, the INI sections, the recent-files menu, the
  // status texts, a fresh graphics window and the symbol table.
  void HauptInitialisierung();

  // The exit command ("&Beenden", "Programm beenden"): "Quorvane beenden ?"
  // (Ja/Nein); No: DialogErgebnis := -1. Yes: HauptKoordinatendateiWechseln;
  // when it answers >= 0 the program ends (ProgrammBeenden, shell/Startmodul.h),
  // otherwise DialogErgebnis := -1. Returns true when the program ends.
  bool HauptBeenden();

  // The save question before the job's points are discarded: without a
  // coordinate file 0 at once; with one "Koordinaten in <name> speichern ?"
  // (Ja/Nein/Abbrechen): Nein 0, Abbrechen -1, Ja saves through the
  // installed save routine (HauptSpeichernDienstSetzen) and answers its
  // result. Without a save routine Ja answers -1 (nothing is lost).
  int HauptKoordinatendateiWechseln();

  void onLoad() override;
  void onActivate() override;
  void onResize() override;
  void onQueryUnload(bool& cancel, ui::CloseReason reason) override;
  // The mouse over the free area (as over the tool bar) empties the help
  // line of the status bar.
  void onMouseMove(int button, int shift, double x, double y) override;

 private:
  void MenueAufbauen();
  void SymbolleisteAufbauen();
  bool beendet_ = false;
};

// The routine that writes the point store to the job's coordinate file
// (HauptDateiSpeichern of the file commands): 0 saved, negative failed.
// Empty function: no save routine (the default until the file commands
// install one).
void HauptSpeichernDienstSetzen(std::function<int()> speichern);

// The routine that reads the symbol table at start-up (the graphics
// subsystem installs it; default: nothing).
void SymbolTabelleDienstSetzen(std::function<void()> lesen);
