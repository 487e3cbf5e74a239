// QxFStatForm: the instrument window's entries that combine the window's own
// intake (see the top of QxFStatForm.h).
//
// A line usually arrives while the instrument window is the active one: the
// first focus move into this window activates it, and the activation puts
// the focus back on the field the window last worked in. So each entry names
// the field it ends on before it moves the focus there.
#include "store/Zustand.h"
#include "ui/Events.h"
#include "windows/stationing/QxFStatForm.h"

namespace {

constexpr int kFeldInstrumentenhoehe = 2;
constexpr int kFeldReflektorhoehe = 3;

}  // namespace

bool QxFStatForm::TheoStandpunktFrei() const { return FstatStandPnr.enabled(); }

void QxFStatForm::TheoStandpunktMitHoehen(const std::string& pnr,
                                          const std::string& instrumentenhoehe,
                                          const std::string& reflektorhoehe) {
  FstatStandPnr.setText(pnr);
  FStatInstrumentenHöhe.setText(instrumentenhoehe);
  // Leaving the station field looks the station up.
  Opt().AktivesEingabefeld = kFeldReflektorhoehe;
  TheoReflektorhoehe(reflektorhoehe);
}

void QxFStatForm::TheoNeuerStandpunkt(const std::string& pnr) {
  TheoStandpunkt(pnr);
  Opt().AktivesEingabefeld = kFeldInstrumentenhoehe;
  FStatInstrumentenHöhe.setFocus();
}

void QxFStatForm::TheoHoehen(const std::string& instrumentenhoehe,
                             const std::string& reflektorhoehe) {
  FStatInstrumentenHöhe.setText(instrumentenhoehe);
  Opt().AktivesEingabefeld = kFeldReflektorhoehe;
  TheoReflektorhoehe(reflektorhoehe);
  // As if typed: the Enter in the reflector height leads into the grid.
  ui::sendKeys("{ENTER}");
}

void QxFStatForm::TheoAnzeigeSymbolcode(const std::string& text) {
  FStatPolarSymbolcode.setCaption(text);
}

void QxFStatForm::TheoAnzeigeReflektorhoehe(const std::string& text) {
  FStatPolarReflektorhöhe.setCaption(text);
}

void QxFStatForm::TheoAnzeigeLinienverbindung(const std::string& text) {
  FStatPolarLinienverbindung.setCaption(text);
}
