#include "maintenance/Punktpflege.h"

#include <exception>

#include "maintenance/ArvoKoordinatenEditor.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/QxPLoeschForm.h"
#include "maintenance/QxPSelectForm.h"
#include "maintenance/QxPunktbereichForm.h"
#include "shell/Punktselektion.h"
#include "shell/Dialog.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

Wert EinzelpunktKoordinate(const std::string& text, bool leerOhneWert) {
  if (text.empty()) return leerOhneWert ? Wert() : Wert(0.0);
  size_t trenner = text.find(',');
  if (trenner == std::string::npos) trenner = text.find('.');
  if (trenner == std::string::npos) return Wert(BibWertAusText(text));
  // The reader stops at the next separator ("," counts as "." there too).
  return Wert(BibWertAusText(text.substr(0, trenner) + "." + text.substr(trenner + 1)));
}

std::string PunktNichtSpeicherbar(const Wert& nummer) {
  const std::string text = BibTrimAlles(nummer);
  if (text.empty() || (nummer.istZahl() && nummer.zahl() == 0.0))
    return "Punkt \"" + text + "\" kann nicht gespeichert werden:\rkeine gültige Punktnummer !";
  if (Kor().KorAnzahl() >= kKorMaxPunkte && KorIndex(nummer) < 0)
    return "Punkt " + text + " kann nicht gespeichert werden:\r" + PunktspeicherVollText();
  return "";
}

std::string PunktspeicherVollText() {
  return "Maximale Anzahl von " + std::to_string(kKorMaxPunkte) + " Punkten erreicht !";
}

int FormEinzelKoreinFenster(Wert& nummer) {
  try {
    EinzelpunktZustand& e = Einzelpunkt();
    e.EinzelpunktPnr = nummer;
    e.EinzelpunktRechts = Wert();
    e.EinzelpunktHoch = Wert();
    e.EinzelpunktHoehe = Wert();
    e.EinzelpunktSymbol = Wert();
    e.EinzelpunktWert = Wert();
    e.EingabeAbbruch = false;
    e.EinzelpunktZustand2 = true;
    ui::load<QxarvoPunktEditor>()->showModal();
    if (e.EingabeAbbruch) return -1;

    nummer = e.EinzelpunktPnr;
    if (std::string grund = PunktNichtSpeicherbar(nummer); !grund.empty()) {
      Meldung(grund, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return -1;
    }
    Wert hoehe = e.EinzelpunktHoehe;
    KorSpeichernAusgabe aus;
    const int ergebnis =
        KorSpeichern(nummer, BibZahlAusWert(e.EinzelpunktRechts), BibZahlAusWert(e.EinzelpunktHoch),
                     hoehe, BibTextAusWert(e.EinzelpunktSymbol), aus, Punktattribute{});
    return ergebnis < 0 ? -1 : 1;
  } catch (const std::exception& fehler) {
    DialogMeldungProzedurfehler("Formularmodul.FormEinzelKorein", LaufzeitfehlerAus(fehler));
    return -1;
  }
}

void PunktpflegeInstallieren() {
  EinzelKoreinDienstSetzen(FormEinzelKoreinFenster);
  BefehlFensterRegistrieren<QxarvoKoordinatenEditor>("QxarvoKoordinatenEditor");
  BefehlFensterRegistrieren<QxPLoeschForm>("QxPLoeschForm");
  PunktbereichFensterDienstSetzen(PunktbereichFensterZeigen);
  PunktselektionFensterDienstSetzen([] { ui::load<QxPSelectForm>()->showModal(); });
}
