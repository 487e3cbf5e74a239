/*
 * Lets the user edit up to three directories held in the shared dialog state. onLoad copies labels
 * and directories from DialogParameter into the rows, the "..." buttons change only the text
 * boxes, and OK copies the boxes back before it answers and unloads. The caller fills the slots
 * before loading the window and reads them after showModal returns.
 */
#include "shell/tools/ArvoDirectoriesForm.h"

#include "shell/tools/ArvoDirectoryForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

std::string VerzeichnisMitSchraegstrich(std::string verzeichnis) {
  // An empty text becomes "/", "/daten" becomes "/daten/", and "/daten/" stays as it is.
  if (verzeichnis.empty() || verzeichnis.back() != '/') verzeichnis += '/';
  return verzeichnis;
}

QxarvoDirectoriesForm::QxarvoDirectoriesForm() : ui::Form("QxarvoDirectoriesForm", ui::FormKind::Dialog) {
  setCaption("Quorvane Verzeichnisse einstellen");
  setDesignClientSize(7350, 4200);
  setKeyPreview(true);
  for (int i = 0; i < 3; ++i)
    DirnnChangeDir(i).onClick = [this, i] {
      auto w = ui::load<QxarvoDirectoryForm>();
      w->setTag("");
      w->showModal();
      // A chooser closed by its frame is no longer loaded, so its Tag is read only after this
      // check; an empty result leaves the box unchanged.
      const std::string gewaehlt = w->isLoaded() ? w->tag() : std::string();
      if (!gewaehlt.empty()) DirnnDir(i).setText(VerzeichnisMitSchraegstrich(gewaehlt));
    };
  DirnnOK(0).onClick = [this] {
    auto& d = Dialog();
    for (int i = 0; i < anzahl_; ++i)
      d.DialogParameter[static_cast<std::size_t>(2 * i + 2)] =
          Wert(VerzeichnisMitSchraegstrich(DirnnDir(i).text()));
    d.DialogErgebnis = Wert(0);
    unload();
  };
  DirnnOK(1).onClick = [this] {
    Dialog().DialogErgebnis = Wert(-1);
    unload();
  };
}

void QxarvoDirectoriesForm::onLoad() {
  auto& d = Dialog();
  anzahl_ = static_cast<int>(d.DialogWert.zahl());
  // Kept within the three existing rows; OK loops over the same count, so hidden rows are not
  // written back.
  if (anzahl_ < 0) anzahl_ = 0;
  if (anzahl_ > 3) anzahl_ = 3;
  // Preset, so that closing by the frame, which runs neither button handler, answers -1.
  d.DialogErgebnis = Wert(-1);
  for (int i = 0; i < 3; ++i) {
    const bool an = i < anzahl_;
    DirnnText(i).setVisible(an);
    DirnnDir(i).setVisible(an);
    DirnnChangeDir(i).setVisible(an);
    if (!an) continue;
    DirnnText(i).setCaption(BibTextAusWert(d.DialogParameter[static_cast<std::size_t>(2 * i + 1)]));
    DirnnDir(i).setText(VerzeichnisMitSchraegstrich(
        BibTextAusWert(d.DialogParameter[static_cast<std::size_t>(2 * i + 2)])));
  }
}

void QxarvoDirectoriesForm::onKeyDown(int& keyCode, int) {
  if (keyCode != ui::key::Escape) return;
  keyCode = 0;
  Dialog().DialogErgebnis = Wert(-1);
  unload();
}
