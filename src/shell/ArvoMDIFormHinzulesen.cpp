// Adding points of other KOR files to the job (QxarvoMDIForm members, the
// submenu "Koordinatendatei &hinzulesen ..."): all points, only new numbers,
// a range, or points picked from a list. None of them changes the job's
// file name, type, companion names or recent-files list.
#include <array>
#include <string>
#include <vector>

#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/Punktselektion.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"

namespace {

// The file to add from; false when the chooser was cancelled.
bool HinzuDateiWaehlen(Dateidialog& dialog, std::string& name) {
  DateiVerzeichnisVorgeben(dialog);
  std::string modus = "r";
  return DateiKoordinatendateiWaehlen(dialog, "*.kor", name, modus,
                                      "CADdy (*.kor)|*.kor|KAFKA (*.lt4)|*.lt4") == 0;
}

}  // namespace

void QxarvoMDIForm::HauptHinzuLesenKomplett() {
  std::string name;
  if (!HinzuDateiWaehlen(QxarvoEntladenCommonDialog, name)) return;
  std::string lesen = name;
  DateiKoordinatenLesen(lesen, 0, 0);
  DateiVerzeichnisMerken(name);
}

void QxarvoMDIForm::HauptHinzuLesenNurNeue() {
  std::string name;
  if (!HinzuDateiWaehlen(QxarvoEntladenCommonDialog, name)) return;
  DateiVerzeichnisMerken(name);
  DateiKoordinatenLesen(name, -1, 0);
}

void QxarvoMDIForm::HauptHinzuLesenPunktbereich() {
  std::string name;
  if (!HinzuDateiWaehlen(QxarvoEntladenCommonDialog, name)) return;
  DateiVerzeichnisMerken(name);
  std::array<Wert, 9> g;
  Wert reserve[4];
  if (DialogPunktbereichAbfragen("Quorvane Auswahl Punktbereich", name, g[0], g[1], g[2], g[3],
                                 g[4], g[5], g[6], g[7], reserve[0], reserve[1], reserve[2],
                                 reserve[3], g[8], true, Wert()) < 0)
    return;
  DateiPunktbereichLesen(name, g, 0);
  DateiVerzeichnisMerken(name);
}

void QxarvoMDIForm::HauptHinzuLesenPunktselektion() {
  std::string name;
  if (!HinzuDateiWaehlen(QxarvoEntladenCommonDialog, name)) return;
  // The file is read once; entry i of the list stands for line i. A file
  // that the job open would refuse adds nothing.
  std::vector<DateiKorPunkt> punkte;
  std::string meldung;
  SanduhrZeigen(true);
  if (!DateiKorPunkteLesen(name, punkte, meldung)) {
    SanduhrZeigen(false);
    Meldung(meldung, MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return;
  }
  PunktselektionLeeren();
  for (const DateiKorPunkt& p : punkte) PunktselektionAnhaengen(p.pnr, 0);
  SanduhrZeigen(false);

  auto& d = Dialog();
  d.DialogWert = Wert(3);
  PunktselektionFensterZeigen();
  if (!d.DialogErgebnis.istZahl() || d.DialogErgebnis.zahl() < 0) return;

  SanduhrZeigen(true);
  auto& kor = Kor();
  kor.KoordinatenGeaendert = true;
  const Punktattribute frisch{};
  for (size_t i = 0; i < punkte.size(); ++i) {
    std::string pnr;
    int flag = 0;
    if (PunktselektionEintrag(static_cast<int>(i), pnr, flag) < 0) break;
    const DateiKorPunkt& p = punkte[i];
    if (flag != 1 || !p.punkt || p.pnr.empty() || pnr != p.pnr) continue;
    if (kor.KorAnzahl() >= kKorMaxPunkte) {
      DateiPunktgrenzeMelden();
      break;
    }
    kor.PunktAnhaengen(p.pnr, p.rechts, p.hoch, p.hoehe, p.code, frisch);
    KorAnzahlAnzeigen();
  }
  KorSortieren();
  SanduhrZeigen(false);
  DialogPunktanzahlAnzeigen("");
  if (KorDoppeltePruefen() > 0)
    Meldung("Achtung, doppelte Punkte vorhanden !", MeldungsKnoepfe::OK,
            MeldungsSymbol::Information);
  DateiVerzeichnisMerken(name);
}
