/*
 * Binds one window class, which serves both the Helmert and the affine transformation, to its
 * lookup name.
 */
#include "windows/transformation/Transformationsfenster.h"

#include "shell/commands/Befehlstabelle.h"
#include "windows/transformation/QxHelmertForm.h"

void TransformationsfensterRegistrieren() {
  BefehlFensterRegistrieren<QxHelmertForm>("QxHelmertForm");
}
