#pragma once
// Internal to the Qt front end: the widgets of one form and the state of
// the renderer.
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "qtui/QtOberflaeche.h"
#include "ui/Control.h"
#include "ui/Form.h"

namespace qtui::intern {

// The widgets of one loaded form.
struct Ansicht {
  ui::Form* form = nullptr;
  QPointer<QWidget> fenster;  // QMainWindow, QMdiSubWindow, QDialog
  QPointer<QWidget> inhalt;   // client area: the controls' parent
  QPointer<QMainWindow> haupt;
  QPointer<QMdiArea> mdi;
  QPointer<QMenuBar> menueleiste;
  std::map<const ui::Control*, QPointer<QWidget>> widgets;
  std::map<const ui::Control*, QPointer<QAction>> aktionen;  // menu entries
  std::map<const ui::Control*, QPointer<QMenu>> menues;      // entries with sub-entries
  std::map<const ui::Control*, std::vector<QPointer<QLabel>>> panels;
  int beobachter = 0;
  QEventLoop* schleife = nullptr;
};

// Icons of the image buttons, drawn by the program itself (by picture key).
QIcon BildZeichnen(const std::string& schluessel, int pixel);

// Converts a Qt key event into the layer's key code, shift mask and
// Windows-1252 character (0 when none). false when the key means nothing
// to the layer (a lone modifier).
bool TasteUebersetzen(int qtTaste, Qt::KeyboardModifiers mod, const QString& text, int& code,
                      int& shift, int& zeichen);

}  // namespace qtui::intern

struct qtui::QtBackend::Zustand {
  QtBackend* backend = nullptr;
  double dpi = 96.0;
  int sperre = 0;  // > 0 while the renderer changes widgets itself
  std::map<const ui::Form*, std::unique_ptr<intern::Ansicht>> ansichten;
  // Widget (or its focus proxy, viewport) -> control, for the event filter.
  std::unordered_map<const QObject*, const ui::Control*> ziele;
  std::unordered_map<const QObject*, ui::Form*> fensterZiele;
  QObject* filter = nullptr;
  QTimer* uhr = nullptr;
  int busy = 0;

  intern::Ansicht* Finden(const ui::Form* f) {
    auto it = ansichten.find(f);
    return it == ansichten.end() ? nullptr : it->second.get();
  }
  intern::Ansicht* MainAnsicht();
  // Builds the widgets of a form.
  void Aufbauen(intern::Ansicht& a);
  // Applies one change notification.
  void Anwenden(intern::Ansicht& a, const ui::Change& c);
  // Applies every property of a control.
  void Steuerelement(intern::Ansicht& a, const ui::Control& c);
  void Geometrie(intern::Ansicht& a, const ui::Control& c);
  void FormGeometrie(intern::Ansicht& a);
  void AlleGeometrien(intern::Ansicht& a);
  void Panels(intern::Ansicht& a, const ui::StatusBar& s);
  void Uhr();
  // Puts the Qt focus where the layer has it.
  void FokusAbgleichen();
  // Qt events for the layer.
  bool Ereignis(QObject* o, QEvent* e);
  // Runs a user action; reports an error that escapes a handler.
  template <class F>
  void Handlung(F f);
  // The same for callers outside this file.
  void Aktion(const std::function<void()>& f);
  void Erneuern(const ui::Control* c);
};
