#pragma once
// The one QApplication of a Qt test binary, on the offscreen platform unless
// QT_QPA_PLATFORM names another. Whatever the machine has, it draws at scale
// 1 with the DejaVu fonts only (see QtTestumgebung).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTimer>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Writes the fontconfig file `datei` that offers only the fonts `dateien`
// (names of files in /usr/share/fonts/truetype/dejavu, without ".ttf");
// the system's configuration (aliases, hinting) holds otherwise.
inline void NurDieseSchriften(const std::filesystem::path& datei,
                              std::initializer_list<const char*> dateien) {
  std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
  aus << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
         "<fontconfig>\n  <include ignore_missing=\"no\">/etc/fonts/fonts.conf</include>\n"
         "  <selectfont>\n    <acceptfont>\n";
  for (const char* f : dateien)
    aus << "      <glob>/usr/share/fonts/truetype/dejavu/" << f << ".ttf</glob>\n";
  // Font files by their endings: a bare "*" would refuse the folders too.
  aus << "    </acceptfont>\n    <rejectfont>\n";
  for (const char* m : {"*.ttf", "*.ttc", "*.otf", "*.otc", "*.pfb", "*.pfa", "*.t1", "*.pcf*",
                        "*.bdf*", "*.woff*"})
    aus << "      <glob>" << m << "</glob>\n";
  aus << "    </rejectfont>\n  </selectfont>\n</fontconfig>\n";
}

// A fontconfig file in `ordner` that offers only the fonts of Debian's
// fonts-dejavu-core (DejaVu Sans, Sans Mono and Serif, each regular and
// bold).
inline std::filesystem::path NurDejaVuSchriften(const std::filesystem::path& ordner) {
  const std::filesystem::path datei = ordner / "nur-dejavu-fonts.conf";
  NurDieseSchriften(datei, {"DejaVuSans", "DejaVuSans-Bold", "DejaVuSansMono",
                            "DejaVuSansMono-Bold", "DejaVuSerif", "DejaVuSerif-Bold"});
  return datei;
}

// What the machine would otherwise decide about a Qt test's pictures: Qt's
// variables (scale factors, font DPI, style, platform theme; all but
// QT_QPA_PLATFORM) are removed, and fontconfig offers the DejaVu fonts only,
// or the fonts of the fontconfig file that $QUORVANE_TEST_SCHRIFTEN names
// (for a test that runs a case of its own with other fonts in a child). The
// fontconfig file goes into the process's program folder, which the test
// main makes ($QUORVANE_HOME); a benchmark, without one, keeps the
// machine's fonts.
inline void QtTestumgebung() {
  std::vector<std::string> qt;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "QT_", 3) == 0) {
      const std::string name(*e, std::strcspn(*e, "="));
      if (name != "QT_QPA_PLATFORM") qt.push_back(name);
    }
  for (const std::string& name : qt) unsetenv(name.c_str());
  const char* eigene = std::getenv("QUORVANE_TEST_SCHRIFTEN");
  const char* ordner = std::getenv("QUORVANE_HOME");
  if (eigene && *eigene)
    setenv("FONTCONFIG_FILE", eigene, 1);
  else if (ordner && *ordner)
    setenv("FONTCONFIG_FILE", NurDejaVuSchriften(ordner).c_str(), 1);
}

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "qtui_test";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Never destroyed: widgets may outlive the tests until the process ends.
  static QApplication* app = [] {
    QtTestumgebung();
    return new QApplication(argc, argv);
  }();
  return *app;
}

// What a child process of the test binary printed, and whether it passed.
struct Kindlauf {
  bool bestanden = false;
  QString ausgabe;
};
// Runs the tests `filter` (a GoogleTest filter; disabled tests too, the
// cases a test hands to its child) of this binary in a new process with the
// environment `umgebung`: a case that needs a start of its own (another
// language, other fonts) or must not change this process.
inline Kindlauf ImKindprozess(const QString& filter, const QProcessEnvironment& umgebung) {
  QProcess kind;
  kind.setProcessEnvironment(umgebung);
  kind.setProcessChannelMode(QProcess::MergedChannels);
  kind.start(QCoreApplication::applicationFilePath(),
             {"--gtest_filter=" + filter, "--gtest_also_run_disabled_tests"});
  Kindlauf lauf;
  if (!kind.waitForStarted() || !kind.waitForFinished(180000)) {
    lauf.ausgabe = "\nDer Kindprozess lief nicht zu Ende: " + kind.errorString();
    kind.kill();
    kind.waitForFinished();
  }
  lauf.ausgabe = QString::fromUtf8(kind.readAll()) + lauf.ausgabe;
  lauf.bestanden = kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0 &&
                   lauf.ausgabe.contains("[  PASSED  ]");
  return lauf;
}

// The locale `name`.UTF-8 (e.g. "de_DE"), compiled into `ordner` (the
// system need not have it generated; the Debian package locales brings its
// sources): with LOCPATH pointing there the C library can set it. false,
// with the reason, when it cannot be compiled.
inline bool LocaleUebersetzen(const std::filesystem::path& ordner, const std::string& name,
                              std::string& grund) {
  const std::string befehl = "localedef -i " + name + " -f UTF-8 '" +
                             (ordner / (name + ".UTF-8")).string() + "' >/dev/null 2>&1";
  if (std::system(befehl.c_str()) != 0) {
    grund = "localedef could not compile " + name + ".UTF-8 (Debian package locales)";
    return false;
  }
  return true;
}
inline bool DeutschesLocaleUebersetzen(const std::filesystem::path& ordner, std::string& grund) {
  return LocaleUebersetzen(ordner, "de_DE", grund);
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

// Deals with a dialog that the next call of a test opens and waits on: the
// step runs from the event loop every 20 ms until it reports that it found
// its dialog (and answered or closed it), however long the dialog takes to
// appear on a busy machine. A dialog not found within the limit fails the
// test with its name, and the modal window open then is closed, so that the
// waiting call returns at once instead of at the test runner's time limit.
// One that never appeared by the end of the scope fails the test as well.
//
//   Sobald warten("Punkt vorhanden", [&] { ...; return gefunden; });
//   DialogPunktVorhandenBehandeln(...);
class Sobald {
 public:
  static constexpr int kGrenzeMs = 60000;

  Sobald(std::string dialog, std::function<bool()> schritt)
      : dialog_(std::move(dialog)), schritt_(std::move(schritt)) {
    uhr_.start();
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Versuchen(); });
    timer_.start();
  }
  ~Sobald() {
    timer_.stop();
    if (!fertig_) ADD_FAILURE() << "Der Dialog \"" << dialog_ << "\" erschien nicht.";
  }
  Sobald(const Sobald&) = delete;
  Sobald& operator=(const Sobald&) = delete;

 private:
  void Versuchen() {
    if (fertig_) return;
    if (schritt_()) {
      fertig_ = true;
      timer_.stop();
      return;
    }
    if (uhr_.elapsed() < kGrenzeMs) return;
    fertig_ = true;
    timer_.stop();
    ADD_FAILURE() << "Der Dialog \"" << dialog_ << "\" erschien nicht innerhalb von "
                  << kGrenzeMs / 1000 << " s.";
    // Closed as by its frame (a window of the program unloads then); a
    // message box without a cancel button refuses that and is rejected.
    if (QWidget* m = QApplication::activeModalWidget()) {
      m->close();
      if (auto* d = qobject_cast<QDialog*>(m); d && d->isVisible()) d->reject();
    }
  }

  std::string dialog_;
  std::function<bool()> schritt_;
  QElapsedTimer uhr_;
  QTimer timer_;
  bool fertig_ = false;
};
