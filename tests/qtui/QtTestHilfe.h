#pragma once
// The one QApplication of a Qt test binary, on the offscreen platform unless
// QT_QPA_PLATFORM names another.
#include <QApplication>
#include <cstdlib>

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "qtui_test";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Never destroyed: widgets may outlive the tests until the process ends.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
