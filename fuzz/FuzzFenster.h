#pragma once
// What the fuzz targets that work windows share, for one input: the
// program-wide state reset (fuzzhilfe::ZustandNeu), a fresh headless back
// end with the program's dialog windows (the file chooser among them), a
// dialog the target's script did not expect cancelled as a user may
// (QUORVANE_FUZZ_ALLE=1 shows it), messages silenced, and every window
// closed at the end.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzHilfe.h"
#include "shell/Dialog.h"
#include "store/Meldung.h"
#include "ui/Headless.h"
#include "ui/Ui.h"

namespace fuzzhilfe {

class Fensterlauf {
 public:
  Fensterlauf() : h_(Neu()) {
    DialogDiensteInstallieren();
    h_.setFailureHandler([](const std::string& was) {
      if (std::getenv("QUORVANE_FUZZ_ALLE")) std::fprintf(stderr, "Dialog: %s\n", was.c_str());
    });
  }
  ~Fensterlauf() {
    if (!h_.scriptDone() && std::getenv("QUORVANE_FUZZ_ALLE"))
      std::fprintf(stderr, "%zu Schritte nicht gebraucht\n", h_.pendingSteps());
    ui::unloadAll();
  }
  Fensterlauf(const Fensterlauf&) = delete;
  Fensterlauf& operator=(const Fensterlauf&) = delete;

  ui::HeadlessBackend& h() { return h_; }

 private:
  static ui::HeadlessBackend& Neu() {
    ZustandNeu();  // before the dialog services are installed: it resets them
    return ui::installHeadless();
  }
  ui::HeadlessBackend& h_;
  MeldungenStumm stumm_;
};

}  // namespace fuzzhilfe
