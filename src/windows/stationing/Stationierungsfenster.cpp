#include "windows/stationing/Stationierungsfenster.h"

#include "shell/commands/Befehlstabelle.h"
#include "windows/stationing/QxPolygonForm.h"

void StationierungsfensterRegistrieren() {
  BefehlFensterRegistrieren<QxPolygonForm>("QxPolygonForm");
}
