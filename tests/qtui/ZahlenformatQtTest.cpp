// Numbers keep their decimal point on a German desktop: QApplication takes
// the process's locale from the environment (LANG=de_DE.UTF-8), whose decimal
// comma would enter every number the C library writes or reads; once the Qt
// front end is installed, numbers are written and read with "." again. Shown
// with the print preparation of an area log, which reads the coordinates of
// its input file: 3512400.123 must not become 3512400.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "QtTestHilfe.h"
#include "TestSupport.h"
#include "qtui/QtOberflaeche.h"
#include "shell/tools/Werkzeuge.h"
#include "ui/Headless.h"

namespace {

namespace fs = std::filesystem;

// The German locale, compiled into `ordner` (the system need not have it
// generated) and made the numeric locale of the process, as the
// QApplication's start makes it on a German desktop. false when it cannot be made.
bool DeutscheZahlen(const fs::path& ordner, std::string& grund) {
  if (!DeutschesLocaleUebersetzen(ordner, grund)) return false;
  setenv("LOCPATH", ordner.c_str(), 1);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
    grund = "the compiled de_DE.UTF-8 cannot be set";
    return false;
  }
  return true;
}

}  // namespace

TEST(ZahlenformatQt, DeutscherDesktopBehaeltDenDezimalpunkt) {
  App();
  const fs::path ordner = testsupport::FrischerOrdner("zahlenformat");
  std::string grund;
  const bool deutsch = DeutscheZahlen(ordner, grund);
  if (deutsch) {
    // The premise: the C library now writes a decimal comma.
    char probe[32];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5");
  }
  ui::installHeadless();
  auto backend = qtui::Installieren();
  const std::string zustand = std::setlocale(LC_NUMERIC, nullptr);
  char zahl[32];
  std::snprintf(zahl, sizeof zahl, "%.3f", 3512400.123);
  const double gelesen = std::strtod("5612400.456", nullptr);

  // An area log: preamble, the header of one area (two lines, the parcel,
  // its size, a remark), one point.
  const fs::path ein = ordner / "flaeche.pol", aus = ordner / "flaeche.dru";
  testsupport::DateiBytesSchreiben(ein,
                                   "Vorspann\r\n--- Anfang\r\nZ1\r\nZ2\r\nFlur 7\r\n1234.5\r\nB\r\n"
                                   "101 3512400.123 5612400.456\r\n");
  std::string letzter;
  const int ergebnis = PolDruckdateiSchreiben(ein.string(), aus.string(), 1, 2, 3, letzter);
  const std::string druck = testsupport::DateiBytes(aus);

  std::setlocale(LC_NUMERIC, "C");
  unsetenv("LOCPATH");
  ui::installHeadless();
  backend.reset();
  if (!deutsch) GTEST_SKIP() << grund;

  EXPECT_EQ(zustand, "C");
  EXPECT_STREQ(zahl, "3512400.123");
  EXPECT_EQ(gelesen, 5612400.456);
  EXPECT_EQ(ergebnis, 0);
  // The point line: 11 blanks, the number right-aligned in 8, each
  // coordinate with 9 places before the point and 3 after, two blanks
  // between.
  const std::string punkt = std::string(16, ' ') + "101" + "  3512400.123" + "  " +
                            "  5612400.456" + "\r\n";
  EXPECT_NE(druck.find(punkt), std::string::npos) << druck;
  EXPECT_NE(druck.find("1234.50"), std::string::npos) << druck;
}
