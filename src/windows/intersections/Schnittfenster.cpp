/*
 * Ties four window classes to the text keys under which the command table opens them, so a changed
 * key must also change wherever that window is requested.
 */
#include "windows/intersections/Schnittfenster.h"

#include "shell/commands/Befehlstabelle.h"
#include "windows/intersections/QxIntbbForm.h"
#include "windows/intersections/QxIntblForm.h"
#include "windows/intersections/QxIntllForm.h"
#include "windows/intersections/QxKmittForm.h"

void SchnittfensterRegistrieren() {
  BefehlFensterRegistrieren<QxIntllForm>("QxIntllForm");
  BefehlFensterRegistrieren<QxKmittForm>("QxKmittForm");
  BefehlFensterRegistrieren<QxIntblForm>("QxIntblForm");
  BefehlFensterRegistrieren<QxIntbbForm>("QxIntbbForm");
}
