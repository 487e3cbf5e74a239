/*
 * Binds five window classes to text keys in the command table; menu commands and the batch run
 * open windows by these names, so renaming a key here breaks that look-up.
 */
#include "windows/elements/Elementfenster.h"

#include "shell/commands/Befehlstabelle.h"
#include "windows/elements/QxDisForm.h"
#include "windows/elements/QxLinelForm.h"
#include "windows/elements/QxOrthoForm.h"
#include "windows/elements/QxPolarForm.h"
#include "windows/elements/QxPolelForm.h"

void ElementfensterRegistrieren() {
  BefehlFensterRegistrieren<QxDisForm>("QxDisForm");
  BefehlFensterRegistrieren<QxLinelForm>("QxLinelForm");
  BefehlFensterRegistrieren<QxOrthoForm>("QxOrthoForm");
  BefehlFensterRegistrieren<QxPolarForm>("QxPolarForm");
  BefehlFensterRegistrieren<QxPolelForm>("QxPolelForm");
}
