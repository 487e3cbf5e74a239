// The instrument window on Qt's offscreen platform: opened over the real
// main window, one emulated coordinate line received, a screenshot into the
// build folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMdiSubWindow>
#include <filesystem>
#include <fstream>

#include "QtHauptfensterHilfe.h"
#include "TestSupport.h"
#include "instruments/fenster/Instrumentfenster.h"
#include "instruments/fenster/QxTheoForm.h"
#include "shell/commands/Befehlstabelle.h"
#include "store/Koordinatenmodul.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"
#include "ui/User.h"

namespace {

using TheoFensterQt = QtHauptfensterTest;

TEST_F(TheoFensterQt, GeoeffnetMitEinerEmuliertenZeile) {
  // The emulation and the raw data in a folder of the test's own (only the
  // screenshot goes into the build folder).
  const auto ordner = testsupport::FrischerOrdner("theo-qt");
  const auto emu = ordner / "theo-qt-emulation.gsi";
  {
    std::ofstream d(emu, std::ios::binary);
    d << "110001+00001001 81..00+04512345 82..00+05678901 \r\n";
  }
  ASSERT_EQ(OptTheodolitSchreiben(2, "9600,N,8,1", (ordner / "theo-qt.gsi").string(), 0), 0);
  {
    // The name as an INI value: in double quotes (the folder lies below
    // TMPDIR, which may hold a blank) and in Windows-1252.
    std::ofstream ini(Programmordner() / "QuorvaneTh.ini", std::ios::binary | std::ios::app);
    ini << "/dev/ttyS0\r\n/dev/ttyUSB0\r\n" << Cp1252AusUtf8("\"" + emu.string() + "\"") << "\r\n";
  }
  BefehlFensterZuruecksetzen();
  InstrumentfensterRegistrieren();
  haupt_->MenüDateiTheo.setVisible(true);
  haupt_->MenüDateiTheo.setEnabled(true);
  ui::user::click(haupt_->MenüDateiTheo);
  auto* f = ui::find<QxTheoForm>();
  ASSERT_NE(f, nullptr);
  ui::user::click(f->QxTheoIO(4));
  QCoreApplication::processEvents();
  EXPECT_GE(KorIndex(Wert("1001")), 0);

  QWidget* w = MdiBild(*f, "Quorvane TheoForm", "quorvane-theo.png");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->findChildren<QComboBox*>().size(), 5);
  std::filesystem::remove(Programmordner() / "QuorvaneTh.ini");
}

}  // namespace
