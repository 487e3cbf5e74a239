/*
 * Binds four window classes to the command table, each under its own class name as text; that
 * string has to match the name by which a caller opens the window.
 */
#include "windows/stationing/Stationierungsfenster.h"

#include "shell/commands/Befehlstabelle.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/QxRueckwaertsschnittForm.h"
#include "windows/stationing/QxVorwaertsschnittForm.h"

void StationierungsfensterRegistrieren() {
  BefehlFensterRegistrieren<QxPolygonForm>("QxPolygonForm");
  BefehlFensterRegistrieren<QxVorwaertsschnittForm>("QxVorwaertsschnittForm");
  BefehlFensterRegistrieren<QxRueckwaertsschnittForm>("QxRueckwaertsschnittForm");
  BefehlFensterRegistrieren<QxFStatForm>("QxFStatForm");
}
