/*
 * Ties the two window classes to name strings in the command table and passes the functions that
 * start a settlement or deformation run to the shell.
 */
#include "instruments/fenster/Instrumentfenster.h"

#include "instruments/fenster/QxNivDatForm.h"
#include "instruments/fenster/QxTheoForm.h"
#include "instruments/fenster/SetzVerformStart.h"
#include "shell/Instrumentdienste.h"
#include "shell/commands/Befehlstabelle.h"

void InstrumentfensterRegistrieren() {
  BefehlFensterRegistrieren<QxTheoForm>("QxTheoForm");
  BefehlFensterRegistrieren<QxNivDatForm>("QxNivDatForm");
  SetzungLaufSetzen(SetzVerformSetzungStarten);
  VerformungLaufSetzen(SetzVerformVerformungStarten);
}
