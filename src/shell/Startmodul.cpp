#include "shell/Startmodul.h"

#include "graphics/Grafikmodul.h"
#include "graphics/QxarvoGrafikform.h"
#include "graphics/Symboltabelle.h"
#include "shell/ArvoMDIForm.h"
#include "shell/DateiDrucken.h"
#include "shell/Dialog.h"
#include "shell/Optionenform.h"
#include "shell/ProtokollfensterForm.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"

namespace {
struct Ende {
  std::function<void()> dienst;
  bool angefordert = false;
};
Ende& E() {
  static Ende e;
  return e;
}
}  // namespace

void Main() {
  DialogDiensteInstallieren();
  DruckDiensteInstallieren();
  FormularDiensteInstallieren();
  ProtokollfensterFormInstallieren();
  // The fit of the graphics area when the first point is stored, and the
  // symbol table read by HauptInitialisierung (start-up and every reset).
  GrafikDiensteInstallieren();
  SymbolTabelleDienstSetzen([] { SymbolTabelleLesen(); });
  BefehlStapelDienstInstallieren();
  // The options window of "&Optionen" and "Optionen einstellen".
  BefehlFensterRegistrieren<QxOptionenform>("QxOptionenform");
  // The graphics window: placed and shown by the shell, its hint line in the
  // status bar.
  GrafikfensterDiensteSetzen({[]() -> ui::Form* { return GrafikfensterLaden(); },
                              [] { GrafikfensterEntladen(); }});
  GrafikfensterHilfen hilfen;
  hilfen.hinweis = [](const std::string& t) { DialogHilfezeileAnzeigen(t); };
  GrafikfensterInstallieren(std::move(hilfen));
  HauptDateiDiensteInstallieren();
  auto haupt = ui::load<QxarvoMDIForm>();
  haupt->setVisible(true);
}

void ProgrammBeenden() {
  E().angefordert = true;
  if (E().dienst) E().dienst();
}

void ProgrammEndeDienstSetzen(std::function<void()> beenden) { E().dienst = std::move(beenden); }
bool ProgrammEndeAngefordert() { return E().angefordert; }
void ProgrammEndeZuruecksetzen() { E().angefordert = false; }
