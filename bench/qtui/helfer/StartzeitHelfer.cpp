// Start-up time of the program: starts exactly like the quorvane executable
// (Qt front end, Main, event loop), and ends as soon as the main window has
// been activated for the first time. Prints the milliseconds from process
// start (the kernel's start time of the process) to that activation.
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "qtui/QtOberflaeche.h"
#include "shell/Startmodul.h"
#include "ui/Form.h"
#include "ui/Headless.h"

namespace {

// Seconds since boot at which this process started (/proc/self/stat, field 22).
double ProzessStart() {
  std::ifstream f("/proc/self/stat");
  std::string zeile;
  std::getline(f, zeile);
  auto klammer = zeile.rfind(')');
  if (klammer == std::string::npos) return -1;
  std::istringstream rest(zeile.substr(klammer + 2));
  std::string feld;
  // Fields after the name start at field 3; the start time is field 22.
  for (int i = 3; i < 22 && rest >> feld; ++i) {
  }
  unsigned long long ticks = 0;
  rest >> ticks;
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double SeitBoot() {
  timespec t{};
  clock_gettime(CLOCK_BOOTTIME, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

class MessBackend : public qtui::QtBackend {
 public:
  void formActivated(ui::Form& f) override {
    qtui::QtBackend::formActivated(f);
    if (fertig_ || f.kind() != ui::FormKind::MdiParent) return;
    fertig_ = true;
    std::printf("%.1f\n", (SeitBoot() - ProzessStart()) * 1000.0);
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  }

 private:
  bool fertig_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  {
    qtui::Installieren(std::make_shared<MessBackend>());
    Main();
    app.exec();
    ui::unloadAll();
    ui::installBackend(std::make_shared<ui::HeadlessBackend>());
  }
  return 0;
}
