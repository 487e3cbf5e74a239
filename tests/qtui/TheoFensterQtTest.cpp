// The instrument window on Qt's offscreen platform: opened over the real
// main window, one emulated coordinate line received, a screenshot into the
// build folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMdiSubWindow>
#include <filesystem>
#include <fstream>

#include "QtHauptfensterHilfe.h"
#include "instruments/fenster/Instrumentfenster.h"
#include "instruments/fenster/QxTheoForm.h"
#include "shell/commands/Befehlstabelle.h"
#include "store/Koordinatenmodul.h"
#include "store/Programmordner.h"
#include "ui/User.h"

namespace {

using TheoFensterQt = QtHauptfensterTest;

TEST_F(TheoFensterQt, GeoeffnetMitEinerEmuliertenZeile) {
  const auto ordner = std::filesystem::path(QUORVANE_BILDORDNER);
  const auto emu = ordner / "theo-qt-emulation.gsi";
  {
    std::ofstream d(emu, std::ios::binary);
    d << "110001+00001001 81..00+04512345 82..00+05678901 \r\n";
  }
  std::filesystem::remove(ordner / "theo-qt.gsi");
  ASSERT_EQ(OptTheodolitSchreiben(2, "9600,N,8,1", (ordner / "theo-qt.gsi").string(), 0), 0);
  {
    std::ofstream ini(Programmordner() / "QuorvaneTh.ini", std::ios::binary | std::ios::app);
    ini << "/dev/ttyS0\r\n/dev/ttyUSB0\r\n" << emu.string() << "\r\n";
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
