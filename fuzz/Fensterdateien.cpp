// Fuzzes the files the windows read themselves, each through its window as
// the user works it (the headless back end answers the file chooser): the
// free-format description (.qff, "Format  lesen" of QxFreiformatForm), the
// point selection (.sel, QxPSelectForm::pselsellesen, then the grid filled
// from it) and the emulation file of the instrument window (QxTheoForm, one
// line per click of "Emulation", up to 200 clicks).
//
// Input: byte 1 picks the window (value modulo 3: 0 free format, 1 point
// selection, 2 emulation); the rest is the file, written unchanged to the
// process folder.
//
// Checked: the free-format window answers OK or cancel; the selection marks
// only entries of the list; the emulation ends after the file's lines.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzFenster.h"
#include "FuzzHilfe.h"
#include "instruments/fenster/QxTheoForm.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxPSelectForm.h"
#include "shell/Dialog.h"
#include "shell/Punktselektion.h"
#include "shell/convert/FreiformatForm.h"
#include "store/Meldung.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"
#include "ui/Ui.h"
#include "ui/User.h"

namespace {

void Freiformat(ui::HeadlessBackend& h, const std::string& datei) {
  FreiformatFensterInstallieren();
  FreiformatZuruecksetzen();
  h.expectModal<QxFreiformatForm>([&h, datei](QxFreiformatForm& f) {
    h.answerFile({datei});
    ui::user::click(f.Freiform_Formatlesenschreiben(0));
    ui::user::click(f.Freiform_Start(0));
  });
  std::array<int, 10> spalten{};
  const int r = FreiformatFensterZeigen(spalten);
  if (r != 1 && r != -1) __builtin_trap();
}

void Punktselektion(ui::HeadlessBackend& h, const std::string& datei, std::string_view bytes) {
  PunktpflegeInstallieren();
  PunktselektionLeeren();
  // Numbers of the list: a few fixed ones and the first lines of the file,
  // so that lines of the file match.
  const std::vector<std::string> zeilen = fuzzhilfe::Zeilen(bytes);
  for (const char* p : {"1", "2", "10", "1001"}) PunktselektionAnhaengen(p, 0);
  for (std::size_t i = 0; i < zeilen.size() && i < 20; ++i) PunktselektionAnhaengen(zeilen[i], 0);
  const int anzahl = PunktselektionAnzahl();
  h.expectModal<QxPSelectForm>([datei](QxPSelectForm& f) {
    if (f.pselsellesen(datei) == 0) f.pselgittersetzen(f.PSelGitter);
    ui::user::click(f.PSelVerlassen(0));
  });
  Dialog().DialogWert = Wert(3);
  PunktselektionFensterZeigen();
  if (PunktselektionAnzahl() != anzahl) __builtin_trap();
  for (int i = 0; i < anzahl; ++i) {
    std::string p;
    int flag = -1;
    if (PunktselektionEintrag(i, p, flag) != 0 || (flag != 0 && flag != 1)) __builtin_trap();
  }
}

void Emulation(std::string_view bytes) {
  // The raw-data file the window appends every line to: new for each input.
  setenv("TMPDIR", fuzzhilfe::Prozessordner().pfad().c_str(), 1);
  std::filesystem::remove(fuzzhilfe::Prozessordner().pfad() / "qxtheo.gsi");
  fuzzhilfe::DateiSchreiben("0751003.gsi", bytes);
  std::shared_ptr<QxTheoForm> f = ui::load<QxTheoForm>();
  const std::size_t zeilen = TextZeilenTeilen(bytes).size();
  std::size_t klicks = 0;
  for (; klicks < 200 && f->isLoaded(); ++klicks) f->TheoIO_Click(klicks % 7 == 6 ? 5 : 4);
  // One click per line and one more for the end of the file, which closes
  // the window (a line may close it before).
  if (f->isLoaded() && klicks > zeilen) __builtin_trap();
  f->unload();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  if (n < 1) return 0;
  fuzzhilfe::Fensterlauf lauf;
  ui::HeadlessBackend& h = lauf.h();
  const std::string_view bytes = fuzzhilfe::Text(daten + 1, n - 1);
  switch (daten[0] % 3) {
    case 0:
      Freiformat(h, fuzzhilfe::DateiSchreiben("format.qff", bytes));
      break;
    case 1:
      Punktselektion(h, fuzzhilfe::DateiSchreiben("auswahl.sel", bytes), bytes);
      break;
    default:
      Emulation(bytes);
      break;
  }
  return 0;
}
