#include "windows/intersections/Schnittfenster.h"

#include "shell/commands/Befehlstabelle.h"
#include "windows/intersections/QxIntllForm.h"

void SchnittfensterRegistrieren() {
  BefehlFensterRegistrieren<QxIntllForm>("QxIntllForm");
}
