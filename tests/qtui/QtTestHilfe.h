#pragma once
// The one QApplication of a Qt test binary, on the offscreen platform unless
// QT_QPA_PLATFORM names another.
#include <QApplication>
#include <QFontMetricsF>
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

// Pixels per twip across and down of the windows: the average character of
// their font (the mean advance of the 52 letters, the line height) stands
// for the 6 x 13 pixels (90 x 195 twips) of MS Sans Serif 8 pt, the font
// they were laid out for.
struct Massstab {
  double x, y;
};
inline Massstab FensterMassstab() {
  QFont f = App().font();
  f.setPointSizeF(8.5);
  const QFontMetricsF m(f);
  return {m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0 / 90.0,
          m.height() / 195.0};
}

// Whether every character of the font has one width: the advances of narrow,
// wide, digit, point and blank agree. QFontInfo::fixedPitch() is not asked:
// it answers false for some monospaced faces (Noto Sans Mono).
inline bool FesteZeichenbreite(const QFont& f) {
  const QFontMetricsF m(f);
  const double w = m.horizontalAdvance(QLatin1Char('W'));
  for (const char c : {'i', 'l', '0', '.', ' ', 'M'})
    if (m.horizontalAdvance(QLatin1Char(c)) != w) return false;
  return w > 0;
}
