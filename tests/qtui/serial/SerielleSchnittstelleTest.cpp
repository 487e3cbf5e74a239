// The instrument window on the real serial code (QSerialPort) against a
// pseudo-terminal pair: the test writes as the instrument to the master side,
// the window reads the slave side named in QuorvaneTh.ini, and the test runs
// Qt's event loop until the window has processed the bytes (2 s at most).
// Runs on every Linux machine (devpts exists in every container); a failing
// openpty fails the test.
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Fenstertest.h"
#include "instruments/fenster/QxTheoForm.h"
#include "qtui/serial/QtSerial.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace {

QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "serial_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app = new QCoreApplication(argc, argv);
  return *app;
}

const std::string kPunkt = "110001+00001001 81..00+04512345 82..00+05678901 \r\n";

class Pty : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    qtui::QtSerialInstallieren();
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0)
        << "openpty: " << std::strerror(errno);
    geraet = name;
    const char* alt = std::getenv("TMPDIR");
    tmpAlt = alt ? alt : "";
    hatteTmp = alt != nullptr;
    setenv("TMPDIR", job.Ordner().c_str(), 1);
    ASSERT_EQ(OptTheodolitSchreiben(1, "9600,N,8,1", (job.Ordner() / "qxtheo.gsi").string(), 0), 0);
    std::ofstream ini(Programmordner() / "QuorvaneTh.ini", std::ios::binary | std::ios::app);
    ini << geraet << "   (COM1)\r\n" << geraet << "   (COM2)\r\n";
    ini.close();
    job.Registrieren<QxTheoForm>("QxTheoForm");
    job.haupt().MenüDateiTheo.setVisible(true);
    job.haupt().MenüDateiTheo.setEnabled(true);
    f = &job.Oeffnen<QxTheoForm>(job.haupt().MenüDateiTheo);
  }
  void TearDown() override {
    EXPECT_TRUE(job.h.failures().empty());
    EXPECT_TRUE(job.h.scriptDone());
    ui::unloadAll();
    ui::setSerialPortFactory({});
    if (master >= 0) close(master);
    if (slave >= 0) close(slave);
    fs::remove(Programmordner() / "QuorvaneTh.ini");
    if (hatteTmp)
      setenv("TMPDIR", tmpAlt.c_str(), 1);
    else
      unsetenv("TMPDIR");
  }
  void Schreiben(const std::string& s) {
    ASSERT_EQ(write(master, s.data(), s.size()), static_cast<ssize_t>(s.size()));
  }
  // Runs the event loop until `fertig` holds; false after 2 s.
  bool Pumpen(const std::function<bool()>& fertig) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < ende) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (fertig()) return true;
    }
    return fertig();
  }
  void PumpenFuer(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < ende)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  std::string Roh() const { return fenstertest::Auftrag::Bytes(job.Ordner() / "qxtheo.gsi"); }

  fenstertest::Auftrag job;
  QxTheoForm* f = nullptr;
  int master = -1, slave = -1;
  std::string geraet;
  std::string tmpAlt;
  bool hatteTmp = false;
};

TEST_F(Pty, PunktInZweiStueckenUndZweiZeilenInEinem) {
  ui::user::click(f->QxTheoIO(1));
  ASSERT_EQ(f->QxTheoStatus.caption(), "Verbindung geöffnet");
  ASSERT_TRUE(f->empfangAktiv());
  // Split inside the word 81.
  Schreiben(kPunkt.substr(0, 21));
  PumpenFuer(300);  // the bytes arrive; nothing is processed before the LF
  EXPECT_EQ(Roh(), "");
  EXPECT_LT(KorIndex(Wert("1001")), 0);
  Schreiben(kPunkt.substr(21));
  ASSERT_TRUE(Pumpen([] { return KorIndex(Wert("1001")) >= 0; }));
  const int k = KorIndex(Wert("1001"));
  EXPECT_DOUBLE_EQ(Kor().KorRechts(k), 4512.345);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(k), 5678.901);
  EXPECT_EQ(Kor().KorSymbol(k), "01");
  EXPECT_EQ(Roh(), kPunkt);
  // Two lines in one chunk: two points.
  const std::string zwei =
      "110001+00001002 81..00+00001000 82..00+00002000 \r\n"
      "110002+00001003 81..00+00003000 82..00+00004000 \r\n";
  Schreiben(zwei);
  ASSERT_TRUE(Pumpen([] { return KorIndex(Wert("1003")) >= 0; }));
  EXPECT_GE(KorIndex(Wert("1002")), 0);
  EXPECT_EQ(Roh(), kPunkt + zwei);
  // "?" CR LF and a lone LF.
  Schreiben("110001+00001004 81..00+00001000 82..00+00002000 ?\r\n");
  Schreiben("\n");
  Schreiben("110001+00001005 81..00+00001000 82..00+00002000 \r\n");
  ASSERT_TRUE(Pumpen([] { return KorIndex(Wert("1005")) >= 0; }));
  EXPECT_EQ(Roh(), kPunkt + zwei + "110001+00001004 81..00+00001000 82..00+00002000 \r\n" +
                       "110001+00001005 81..00+00001000 82..00+00002000 \r\n");
  // Stop while waiting: the port closes.
  ui::user::click(f->QxTheoStop);
  EXPECT_FALSE(f->empfangAktiv());
  EXPECT_EQ(f->QxTheoStatus.caption(), "keine Verbindung");
  Schreiben("110001+00001006 81..00+00001000 82..00+00002000 \r\n");
  PumpenFuer(300);
  EXPECT_LT(KorIndex(Wert("1006")), 0);
}

TEST_F(Pty, MasterGeschlossen) {
  ui::user::click(f->QxTheoIO(3));
  ASSERT_TRUE(f->empfangAktiv());
  // The test's own slave descriptor goes, so that the line hangs up when
  // the instrument's side closes.
  close(slave);
  slave = -1;
  job.h.answerMessage(kMeldungOK, "abgebrochen");
  close(master);
  master = -1;
  EXPECT_TRUE(Pumpen([&] { return !f->empfangAktiv(); }));
  EXPECT_EQ(f->QxTheoStatus.caption(), "keine Verbindung");
  EXPECT_TRUE(f->QxTheoIO(3).enabled());
}

TEST_F(Pty, FehlendesGeraet) {
  std::ofstream ini(Programmordner() / "QuorvaneTh.ini", std::ios::binary | std::ios::trunc);
  ini << "[Optionen Theodolit]\r\nCOM1\r\n9600,N,8,1\r\n"
      << (job.Ordner() / "qxtheo.gsi").string() << "\r\n0\r\n/dev/quorvane-fehlt\r\n";
  ini.close();
  job.h.answerMessage(kMeldungOK, "/dev/quorvane-fehlt");
  ui::user::click(f->QxTheoIO(1));
  EXPECT_FALSE(f->empfangAktiv());
  EXPECT_EQ(f->QxTheoStatus.caption(), "keine Verbindung");
  EXPECT_NE(job.h.messages().back().message.text.find("existiert nicht"), std::string::npos)
      << job.h.messages().back().message.text;
}

}  // namespace
