#include "windows/elements/Elementfenster.h"

#include "shell/commands/Befehlstabelle.h"
#include "windows/elements/QxLinelForm.h"
#include "windows/elements/QxPolarForm.h"

void ElementfensterRegistrieren() {
  BefehlFensterRegistrieren<QxLinelForm>("QxLinelForm");
  BefehlFensterRegistrieren<QxPolarForm>("QxPolarForm");
}
