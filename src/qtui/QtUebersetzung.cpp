/*
 * Loads Qt's German texts into the application and keeps the installed translator in a static
 * pointer, so later calls return at once.
 */
#include "qtui/QtUebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qtui {

bool DeutschLaden(const QString& ordner) {
  static QTranslator* geladen = nullptr;
  if (geladen) return true;
  const QString pfad =
      ordner.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : ordner;
  auto* uebersetzer = new QTranslator(QCoreApplication::instance());
  if (!uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_", pfad) ||
      !QCoreApplication::installTranslator(uebersetzer)) {
    delete uebersetzer;
    return false;
  }
  // Set only after both steps succeeded, so a failed call can be repeated.
  geladen = uebersetzer;
  return true;
}

}  // namespace qtui
