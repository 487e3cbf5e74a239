// The point-range dialog driver of the dialog module.
#include <array>

#include "shell/Dialog.h"
#include "store/Bibliotheksmodul.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"

namespace {
// A function-local static is built on first use, so the service can be installed during static
// initialisation of another source file.
std::function<void(const PunktbereichAufruf&)>& Fenster() {
  static std::function<void(const PunktbereichAufruf&)> f;
  return f;
}

bool LeererSlot(const Wert& w) { return w.istLeer() || (w.istText() && w.text().empty()); }

// A coordinate or height bound: a number as a whole, else (blanks only, or
// a text the window did not take) an open bound.
Wert Grenze(const Wert& w) {
  // Expects a slot that LeererSlot has already turned down, so what is no number here is read
  // through text().
  if (w.istZahl()) return w;
  if (const std::optional<double> z = BibZahlAusText(w.text())) return Wert(*z);
  return Wert::NullWert();
}
}  // namespace

void PunktbereichFensterDienstSetzen(std::function<void(const PunktbereichAufruf&)> dienst) {
  Fenster() = std::move(dienst);
}

// Hands the title and the source to the installed window, then converts the 13 parameter slots
// into the caller's values. The conversion runs whatever the answer is, so the return value must
// be checked before the values are used.
int DialogPunktbereichAbfragen(const std::string& titel, const std::string& quelldatei,
                               Wert& pnrVon, Wert& pnrBis, Wert& rechtsVon, Wert& hochVon,
                               Wert& rechtsBis, Wert& hochBis, Wert& hoeheVon, Wert& hoeheBis,
                               Wert& reservegrenze1, Wert& reservegrenze2, Wert& reservewert1,
                               Wert& reservewert2, Wert& symbol, bool ausDatei,
                               const Wert& reserve) {
  (void)reserve;
  DialogZustand& d = Dialog();
  PunktbereichAufruf aufruf;
  aufruf.titel = titel;
  if (!ausDatei) {
    aufruf.lesenAusText = "Punkte aus aktuellen Koordinaten";
    d.DialogWert = Wert("");
  } else {
    // The window learns its source from DialogWert: a file name here, an empty text for the
    // current coordinates.
    d.DialogWert = Wert(quelldatei);
  }
  d.DialogErgebnis = Wert(-1);
  // Without an installed window the answer stays at the -1 set above.
  if (Fenster()) Fenster()(aufruf);

  // The order is the slot numbering and drives the ranges below: 0-1 point numbers, 2-7 bounds,
  // 8-9 reserve limits, 10-12 passed on unchanged.
  const std::array<Wert*, 13> aus{&pnrVon,         &pnrBis,         &rechtsVon,   &hochVon,
                                  &rechtsBis,      &hochBis,        &hoeheVon,    &hoeheBis,
                                  &reservegrenze1, &reservegrenze2, &reservewert1, &reservewert2,
                                  &symbol};
  for (int i = 0; i < 13; ++i) {
    const Wert& slot = d.DialogParameter[i];
    Wert& ziel = *aus[i];
    if (LeererSlot(slot)) {
      ziel = Wert::NullWert();
    } else if (i <= 1) {
      ziel = Wert(BibTrimAlles(slot));
    } else if (i <= 7) {
      ziel = Grenze(slot);
    } else if (i <= 9) {
      // The limits stay text, only with a decimal point: "1,5" becomes "1.5".
      std::string t = BibTextAusWert(slot);
      UtilZeichenErsetzen(t, ",", ".");
      ziel = Wert(t);
    } else {
      ziel = slot;
    }
  }
  return d.DialogErgebnis.istZahl() ? static_cast<int>(d.DialogErgebnis.zahl()) : -1;
}
