#pragma once
// The helper of the window tests: a fresh job, worked as a surveyor works it.
//
//   fenstertest::Auftrag job({{"1000", 1000, 1000}, {"2000", 1000, 1100}});
//   job.Registrieren<QxPolarForm>("QxPolarForm");
//   auto& f = job.Oeffnen<QxPolarForm>(job.haupt().MenüKatasterPolar);  // the menu command
//   fenstertest::Eingeben(f.PolarAnfPnr, "1000");     // typed, then Enter
//   fenstertest::Zelle(f.PolarGitter, "50");          // typed into the current cell
//   fenstertest::Enter(f.PolarGitter);
//   EXPECT_EQ(job.Bytes(job.Protokoll()), fenstertest::Fixture("polar.dru"));
//
//   // Replay what was recorded into an empty job holding only these points:
//   fenstertest::Auftrag leer({{"1000", 1000, 1000}, {"2000", 1000, 1100}});
//   leer.Registrieren<QxPolarForm>("QxPolarForm");
//   leer.Abspielen(job.Stapeldatei());                // "Weiter" clicked for every module
//
// An Auftrag resets every program-wide state, installs a fresh headless back
// end (Auftrag::h scripts the dialogs), fixes the clock (15.03.2024 09:30),
// starts the main window (Main) and opens a job in a fresh folder: the
// coordinate file name <folder>/auftrag.kor (not written), the Protokoll
// auftrag.dru and the batch file auftrag.sta (recording on), the
// Einzelprotokoll in the program folder; the points given are in the store.
// Options are the start-up values, except that the log window beside a
// computation window is off (Einstellungen().OptProtokollfenster; set it in
// the test to see the mirror).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "shell/ArvoMDIForm.h"
#include "shell/commands/Befehlstabelle.h"
#include "ui/Headless.h"
#include "ui/User.h"
#include "windows/frame/Berechnungsfenster.h"

class QxPDoppForm;

namespace fenstertest {

struct Punkt {
  Punkt(std::string pnr, double rechts, double hoch, double hoehe = 0, std::string symbol = {})
      : pnr(std::move(pnr)), rechts(rechts), hoch(hoch), hoehe(hoehe), symbol(std::move(symbol)) {}
  std::string pnr;
  double rechts = 0;
  double hoch = 0;
  double hoehe = 0;  // 0.0 = no height
  std::string symbol;
};

class Auftrag {
 public:
  explicit Auftrag(const std::vector<Punkt>& punkte = {}, const std::string& name = "auftrag");
  ~Auftrag();
  Auftrag(const Auftrag&) = delete;
  Auftrag& operator=(const Auftrag&) = delete;

  // The job as it was opened, again, in the same folder and under the same
  // main window (far cheaper than a new Auftrag, for tables that replay many
  // files into one start job): every other window unloaded, the store
  // holding these points, the Protokoll, the batch file, the Einzelprotokoll
  // and the INI file gone, options, dialog values, the averaging list, batch
  // state, graphics lists and Protokoll state as at the start. Messages and
  // failures shown so far stay in h (count from here).
  void Neubeginn(const std::vector<Punkt>& punkte);

  ui::HeadlessBackend& h;

  QxarvoMDIForm& haupt() const;
  const std::filesystem::path& Ordner() const { return ordner_; }
  std::filesystem::path Koordinatendatei() const;
  std::filesystem::path Protokoll() const;
  std::filesystem::path Stapeldatei() const;
  std::filesystem::path Einzelprotokoll() const;

  // Registers a window with the command table (as the program does at
  // start-up).
  template <class W>
  void Registrieren(const std::string& name) {
    BefehlFensterRegistrieren<W>(name);
  }
  // Clicks a menu entry or tool-bar button of the main window and returns the
  // window it opened (loaded and visible).
  template <class W>
  W& Oeffnen(ui::Control& befehl) {
    ui::user::click(befehl);
    return Gefunden<W>();
  }
  // The loaded window W. The job keeps every window it hands out alive until
  // the job ends, so a test may still look at a window that has closed.
  template <class W>
  W& Gefunden() const {
    W* w = ui::find<W>();
    if (!w) throw std::logic_error("Fenster nicht geöffnet");
    gehalten_.push_back(w->shared_from_this());
    return *w;
  }

  // The file's bytes as they stand on disk (empty when missing).
  static std::string Bytes(const std::filesystem::path& datei);
  // The file's lines, converted to UTF-8 (empty when missing).
  static std::vector<std::string> Zeilen(const std::filesystem::path& datei);

  // Replays a batch file into this job: "&Stapelbearbeitung" with the file
  // chosen in the chooser, then "Weiter" clicked on every window the run
  // shows, until the run ends. `jeModul` (may be empty) runs on each window
  // before "Weiter"; when it closes the window and the run goes on (a window
  // whose own closing step hands the run on, such as the transformation),
  // no "Weiter" is clicked for it. Returns the number of "Weiter" clicks.
  int Abspielen(const std::filesystem::path& sta,
                const std::function<void(Berechnungsfenster&)>& jeModul = {});
  // The same, with the messages the run will show, in order (a part of each
  // text), answered with OK.
  int Abspielen(const std::filesystem::path& sta, const std::vector<std::string>& meldungen,
                const std::function<void(Berechnungsfenster&)>& jeModul = {});
  // The same run started as "&Stapelbearbeitung" starts it once the file is
  // chosen (StapelStarten), without the file chooser, which writes the INI
  // file every time: for tables that replay thousands of files.
  int AbspielenOhneAuswahl(const std::filesystem::path& sta,
                           const std::function<void(Berechnungsfenster&)>& jeModul = {});

  // The computation window the run shows now (kept alive as above), or null.
  Berechnungsfenster* AktivesRechenfenster();

  // Messages shown so far (texts), for EXPECTs.
  std::vector<std::string> Meldungen() const;

 private:
  // The points in the store, the job's files named (the end of opening it).
  void Einrichten(const std::vector<Punkt>& punkte);
  // "Weiter" on every window the run shows, until it ends (Abspielen).
  int WeiterKlicken(const std::function<void(Berechnungsfenster&)>& jeModul);

  std::filesystem::path ordner_;
  std::string name_;
  mutable std::vector<std::shared_ptr<ui::Form>> gehalten_;
};

// The fixture of a window's tests: a fresh job for each test with the points
// given and the windows registered by `registrieren`, the coordinate file
// named as the hand-written fixtures name it ("/vermessung/auftrag.kor");
// at the end no scripted dialog may have gone unanswered or wrong.
class Fenstertestfall : public ::testing::Test {
 protected:
  Fenstertestfall(std::vector<Punkt> punkte, void (*registrieren)())
      : punkte_(std::move(punkte)), registrieren_(registrieren) {}
  void SetUp() override { Neu(punkte_); }
  void TearDown() override {
    if (job_) {
      EXPECT_TRUE(job_->h.failures().empty());
      EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
    }
    job_.reset();
  }
  // A new job with these points instead.
  void Neu(const std::vector<Punkt>& punkte);

  std::unique_ptr<Auftrag> job_;

 private:
  std::vector<Punkt> punkte_;
  void (*registrieren_)();
};

// A fixture of the test folder's data/ directory (bytes as written by hand).
std::string Fixture(const std::string& name);

// --- typing and clicking, one user action each ----------------------------------
//
// A key goes to the control that has the focus, as the keyboard sends it:
// the Qt front end hands every key to the widget that has Qt's focus, which
// follows the layer's. A grid the focus has left may still show its
// current cell, but a key meant for it goes where the focus is: the test
// fails, saying so, and the key goes there all the same. A text box is
// different: Eingeben and Ersetzen put the focus into it first, as a click
// into the box does.

// Types the text into the control (each character a key: KeyDown, KeyPress,
// KeyUp), then Enter.
void Eingeben(ui::Control& feld, std::string_view text);
// The box's text removed with Backspace, the new one typed, then Enter (the
// box gets the focus first).
void Ersetzen(ui::TextBox& feld, std::string_view text);
// Types the text into a grid's current cell (each character a key, as the
// window's key handlers take it); the grid must have the focus.
void Zelle(ui::Grid& gitter, std::string_view text);
// Each text typed into the current cell, then Enter.
void Zellen(ui::Grid& gitter, const std::vector<std::string>& texte);
void Enter(ui::Control& c);
void Esc(ui::Control& c);
void Taste(ui::Control& c, int taste, int shift = 0);
// In the "Punkt vorhanden" dialog: "Neue Nr" for the new point, the number
// offered erased with Backspace and this one typed, Enter, OK.
void NeueNummer(QxPDoppForm& d, std::string_view nummer);

}  // namespace fenstertest
