// What the tests of the instrument window share: a waiting window in place
// of the free-stationing window, and the surroundings of one test (the
// raw-data file in the job's folder, no instrument settings).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "instruments/TheoEmpfaenger.h"
#include "store/Programmordner.h"
#include "ui/Ui.h"

namespace theotest {

// A waiting window in place of the free-stationing window: it records what
// it is handed, one line a call.
class Empfaenger : public ui::Form, public TheoEmpfaenger {
 public:
  Empfaenger() : ui::Form("QxFStatForm", ui::FormKind::MdiChild) {}
  bool frei = true;
  std::vector<std::string> log;
  bool TheoStandpunktFrei() const override { return frei; }
  void TheoStandpunktMitHoehen(const std::string& p, const std::string& i,
                               const std::string& r) override {
    log.push_back("Standpunkt " + p + "|" + i + "|" + r);
  }
  void TheoAnschlussmessung(const std::string& p, const std::string& hz, const std::string& v,
                            const std::string& sd, const std::string& r) override {
    log.push_back("Anschluss " + p + "|" + hz + "|" + v + "|" + sd + "|" + r);
  }
  void TheoPolarmessung(const std::string& p, const std::string& hz, const std::string& v,
                        const std::string& sd, const std::string& r, const std::string& sy,
                        const std::string& li) override {
    log.push_back("Polar " + p + "|" + hz + "|" + v + "|" + sd + "|" + r + "|" + sy + "|" + li);
  }
  void TheoSchnurmessung(const std::string& p, const std::string& hz, const std::string& v,
                         const std::string& sd, const std::string& sy) override {
    log.push_back("Schnur " + p + "|" + hz + "|" + v + "|" + sd + "|" + sy);
  }
  void TheoNeuerStandpunkt(const std::string& p) override { log.push_back("Neu " + p); }
  void TheoHoehen(const std::string& i, const std::string& r) override {
    log.push_back("Hoehen " + i + "|" + r);
  }
  void TheoAnzeigeSymbolcode(const std::string& t) override { log.push_back("Symbol " + t); }
  void TheoAnzeigeReflektorhoehe(const std::string& t) override { log.push_back("Reflh " + t); }
  void TheoAnzeigeLinienverbindung(const std::string& t) override { log.push_back("Linie " + t); }
};

// For the life of a test: the window writes its raw-data file into the
// job's folder (TMPDIR points there), and no QuorvaneTh.ini stands in the
// program folder before or after it. Declared after the job it serves.
class Umgebung {
 public:
  explicit Umgebung(const fenstertest::Auftrag& job) {
    const char* alt = std::getenv("TMPDIR");
    hatteTmp_ = alt != nullptr;
    tmpAlt_ = alt ? alt : "";
    setenv("TMPDIR", job.Ordner().c_str(), 1);
    std::filesystem::remove(Programmordner() / "QuorvaneTh.ini");
  }
  ~Umgebung() {
    if (hatteTmp_)
      setenv("TMPDIR", tmpAlt_.c_str(), 1);
    else
      unsetenv("TMPDIR");
    std::filesystem::remove(Programmordner() / "QuorvaneTh.ini");
  }
  Umgebung(const Umgebung&) = delete;
  Umgebung& operator=(const Umgebung&) = delete;

 private:
  bool hatteTmp_ = false;
  std::string tmpAlt_;
};

}  // namespace theotest
