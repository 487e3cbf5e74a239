#pragma once
// The Qt 6 front end: one generic renderer of the program's window layer
// (src/ui) in Qt Widgets, and the layer's back end on Qt.
//
// Every form of the layer is drawn from its controls alone, so a new window
// needs no Qt code:
//  - the main window (FormKind::MdiParent) becomes a QMainWindow with a
//    QMdiArea, its menu entries the menu bar, its ToolBar a tool bar and its
//    StatusBar the status bar;
//  - a child window (MdiChild) becomes a sub-window of the QMdiArea;
//  - a dialog window becomes a QDialog, shown as a real modal window (a
//    nested event loop) when the layer shows it modally;
//  - every control kind has its widget, made and kept up to date by the
//    kind's adapter (steuerelemente/, one file per kind; QtAdapter.cpp lists
//    them); geometry in twips is converted to pixels by the metrics of the
//    font the windows are drawn in (see PixelX), and forms marked elastic
//    scale their controls with the client area;
//  - a window never hides a control: a child window opens at least as large
//    as its controls reach (never larger than the MDI area; its content
//    then scrolls), a label of one line shows its whole text, and a grid
//    column is as wide as the widest text it holds (QtGitter.h).
// The layer holds all state and applies its event rules: Qt's key, mouse,
// focus, close and activation events are handed to the layer's user-input
// entry points (ui/User.h), and the widgets follow the layer's change
// notifications. Message and input boxes and file choosers are Qt dialogs;
// timers are QTimers, the clipboard is the system clipboard (a picture goes
// there as an image of its kept drawing).
//
// Use: create the QApplication, then qtui::Installieren(), then the
// program's entry (Main), then QApplication::exec().
#include <memory>

#include "ui/Backend.h"
#include "ui/Control.h"

class QWidget;

namespace qtui {

class QtBackend : public ui::Backend {
 public:
  QtBackend();
  ~QtBackend() override;

  void formLoaded(ui::Form& f) override;
  void formShown(ui::Form& f) override;
  void formHidden(ui::Form& f) override;
  void formUnloaded(ui::Form& f) override;
  void formActivated(ui::Form& f) override;
  void runModal(ui::Form& f) override;
  int messageBox(const MeldungsAufruf& m) override;
  std::optional<std::string> inputBox(const ui::InputRequest& r) override;
  ui::FileChoice chooseFile(const ui::FileRequest& r) override;
  // QPrintDialog: a printer, or a PDF file when "print to file" is chosen.
  std::shared_ptr<Druckgeraet> choosePrinter(const ui::PrinterRequest& r) override;
  // QFontDialog preset from the request.
  bool chooseFont(Schriftdialog& r) override;
  void beep() override;
  void setBusy(bool busy) override;
  void processEvents() override;
  bool startProgram(const std::string& program, const std::vector<std::string>& args,
                    ui::ProgramWindow window, std::string& fehler) override;
  void timerStart(ui::Timer& t) override;
  void timerStop(ui::Timer& t) override;
  void clipboardClear() override;
  void clipboardSetText(const std::string& text) override;
  void clipboardSetDrawing(const ui::Drawing& d) override;
  std::string clipboardText() override;

  // The top-level widget of a loaded form (QMainWindow, QMdiSubWindow or
  // QDialog); null when the form has none.
  QWidget* Fenster(const ui::Form& f) const;
  // The widget of a control; null when it has none (menu entries).
  QWidget* Widget(const ui::Control& c) const;

  // Pixels of a length in twips and back. The windows are laid out in twips
  // for their design font, MS Sans Serif 8 pt, whose average character is
  // 6 x 13 pixels at 96 dpi (90 x 195 twips); a length is scaled by the
  // ratio of the form font's average character width (horizontal) and
  // height (vertical) to these, as dialog units are, so a window keeps its
  // proportions to its text whatever font and screen it is drawn on.
  int PixelX(double twips) const;
  int PixelY(double twips) const;
  int TwipsX(double pixel) const;
  int TwipsY(double pixel) const;
  // Pixels per twip of a drawing surface: one factor for both directions
  // (the smaller of the two above), so a drawing keeps its shape.
  double BildProTwip() const;

  struct Zustand;

 private:
  std::unique_ptr<Zustand> z_;
};

// Creates the Qt back end and installs it into the layer (a QApplication
// must exist). Returns it. Both also give the process back the C library's
// "." as decimal point, which QApplication's start may have taken from the
// desktop's language.
std::shared_ptr<QtBackend> Installieren();
// Installs an already created back end (e.g. of a derived class).
void Installieren(std::shared_ptr<QtBackend> backend);

}  // namespace qtui
