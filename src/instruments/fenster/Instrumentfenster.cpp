#include "instruments/fenster/Instrumentfenster.h"

#include "instruments/fenster/QxTheoForm.h"
#include "shell/commands/Befehlstabelle.h"

void InstrumentfensterRegistrieren() { BefehlFensterRegistrieren<QxTheoForm>("QxTheoForm"); }
