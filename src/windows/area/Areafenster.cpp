/*
 * Binds each window class to the name under which the command table finds it.
 */
#include "windows/area/Areafenster.h"

#include "shell/commands/Befehlstabelle.h"
#include "windows/area/QxAreaForm.h"
#include "windows/area/QxAusgleichForm.h"

void AreafensterRegistrieren() {
  BefehlFensterRegistrieren<QxAreaForm>("QxAreaForm");
  BefehlFensterRegistrieren<QxAusgleichForm>("QxAusgleichForm");
}
