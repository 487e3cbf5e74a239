#include "maintenance/QxPMittForm.h"

#include <vector>

#include "geodesy/Berechnungsmodul.h"
#include "maintenance/Punktpflege.h"
#include "protokoll/DruckErgebnis.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

QxPMittForm::QxPMittForm() : Mittelfenster("QxPMittForm", "Zu mittelnde Punkte:") {
  std::vector<Feldnummer> felder;
  for (int i = 0; i < 8; ++i) {
    AlterPunktPnr(i).onKeyDown = [this, i](int& taste, int) { AltTaste(i, taste); };
    AlterPunktPnr(i).onLostFocus = [this, i] {
      Formular().LetzterPunkt = MitPunkt(i) ? Wert(zeilen_[static_cast<size_t>(i)].pnr) : Wert();
    };
    AlterPunktWegnehmen(i).onClick = [this, i] {
      if (wache_.Bereit()) pmittwegnehmen(i);
    };
    AlterPunktWegnehmen(i).onKeyDown = [this](int& taste, int) {
      if (taste != ui::key::Escape) return;
      taste = 0;
      Entladen();
    };
    felder.emplace_back(&AlterPunktPnr(i), i);
  }
  felder.emplace_back(&NeuerPunktPnr, -1);
  felder.emplace_back(&NeuerPunktSymbol, -1);
  NeuerPunktPnr.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Return || taste == ui::key::Down) {
      taste = 0;
      NeuerPunktSymbol.setFocus();
    } else if (taste == ui::key::Escape) {
      taste = 0;
      Entladen();
    } else {
      FormPunktnummerPlusMinus(NeuerPunktPnr, taste);
    }
  };
  NeuerPunktPnr.onLostFocus = [this] { Formular().LetzterPunkt = Wert(letzte_); };
  NeuerPunktSymbol.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Return) {
      taste = 0;
      wache_.Enter(NeuerPunktSymbol);
    } else if (taste == ui::key::Escape) {
      taste = 0;
      Entladen();
    }
  };
  PunktErzeugen.onClick = [this] { wache_.Enter(NeuerPunktSymbol); };
  PMittAbbruch.onClick = [this] { Entladen(); };
  // A row's number box left any way is looked up as its Enter looks it up;
  // left for a button, the button waits until the rows show their points.
  for (int i = 0; i < 8; ++i) {
    wache_.Feld(AlterPunktPnr(i), [this, i](bool weiter) { return AltNehmen(i, weiter); });
    wache_.Knopf(AlterPunktWegnehmen(i));
  }
  wache_.Knopf(PunktErzeugen);
  wache_.Knopf(PMittAbbruch);
  // The symbol typed and left any way but for the new number or a button
  // stores the mean as its Enter does; closing the window while the mean is
  // shown with a number typed and not stored asks first.
  wache_.Feld(
      NeuerPunktSymbol, [this](bool weiter) { return Erzeugen(weiter); },
      [this]() -> std::string {
        const std::string nummer = BibTrimAlles(Wert(NeuerPunktPnr.text()));
        if (Punktanzahl() <= 0 || nummer.empty()) return {};
        return "Der gemittelte Punkt " + nummer +
               " ist berechnet, aber noch nicht gespeichert.\r\rJetzt speichern ?";
      },
      "Das Symbol");
  wache_.Nachbar(NeuerPunktSymbol, NeuerPunktPnr);

  Rahmen r;
  r.caption = "Quorvane Mittelbildung von Koordinaten";
  r.pflegefenster = true;
  r.ersterPunkt = &AlterPunktPnr(0);
  r.feldnummern = std::move(felder);
  r.grafikBeimLaden = [this] { return MarkenTabelle(); };
  RahmenEinrichten(std::move(r));
}

void QxPMittForm::Zustandsbeginn() {
  for (int i = 0; i < 8; ++i) {
    AlterPunktPnr(i).setText("");
    AlterPunktPnr(i).setEnabled(false);
    AlterPunktWegnehmen(i).setEnabled(false);
  }
  AlterPunktPnr(0).setEnabled(true);
  n_ = 0;
  zeilen_ = {};
  letzte_.clear();
}

void QxPMittForm::Aktivierung() {
  TextNeuerPunkt.setCaption(tag() == "L" ? "Gemittelter Punkt (ersetzt die Altpunkte) :"
                                         : "Gemittelter Punkt (Schwerpunkt) :");
}

void QxPMittForm::AltTaste(int i, int& taste) {
  if (taste == ui::key::Escape) {
    taste = 0;
    Entladen();
    return;
  }
  if (taste == ui::key::Up) {
    taste = 0;
    if (i > 0) AlterPunktPnr(i - 1).setFocus();
    return;
  }
  if (taste != ui::key::Return && taste != ui::key::Down) {
    FormPunktnummerPlusMinus(AlterPunktPnr(i), taste);
    return;
  }
  taste = 0;
  wache_.Enter(AlterPunktPnr(i));
}

bool QxPMittForm::AltNehmen(int i, bool weiter) {
  const size_t z = static_cast<size_t>(i);
  const std::string text = BibTrimAlles(Wert(AlterPunktPnr(i).text()));
  if (text.empty()) {
    ZeileOhnePunkt(i);
    if (weiter) NeuerPunktPnr.setFocus();
    return true;
  }
  Wert nummer(text);
  letzte_ = BibTextAusWert(nummer);
  const int slot = KorFind(nummer);
  if (!isLoaded()) return true;
  if (slot < 0) {
    ZeileOhnePunkt(i);
    AlterPunktPnr(i).setFocus();
    return true;
  }
  const Koordinatenspeicher& kor = Kor();
  zeilen_[z] = {slot,
                BibTextAusWert(nummer),
                kor.KorRechts(slot),
                kor.KorHoch(slot),
                kor.KorHoehe(slot),
                kor.KorSymbol(slot),
                0.0};
  pmittsetzekoordinaten(i);
  if (i < 7) {
    if (!AlterPunktPnr(i + 1).enabled()) {
      ++n_;
      AlterPunktPnr(i + 1).setEnabled(true);
    }
  } else {
    n_ = 8;
  }
  pmittrechnemittel();
  pmittsetzeds();
  pmittsetzeneupunkt();
  GrafikPunktHervorheben(ZeilenMarke[z], zeilen_[z].pnr, zeilen_[z].rechts, zeilen_[z].hoch,
                         zeilen_[z].symbol, 1, kGrafikRot);
  if (i == 7) {
    if (weiter) NeuerPunktPnr.setFocus();
    return true;
  }
  AlterPunktWegnehmen(i).setEnabled(true);
  AlterPunktPnr(i + 1).setEnabled(true);
  if (weiter) AlterPunktPnr(i + 1).setFocus();
  return true;
}

bool QxPMittForm::MitPunkt(int i) const {
  return i >= 0 && i < n_ && zeilen_[static_cast<size_t>(i)].slot >= 0;
}

int QxPMittForm::Punktanzahl() const {
  int m = 0;
  for (int i = 0; i < n_; ++i) m += MitPunkt(i);
  return m;
}

void QxPMittForm::ZeileOhnePunkt(int i) {
  pmittklärealtpunkt(i);
  if (!MitPunkt(i)) return;
  // The row shows no point: its point leaves the mean, the store and the
  // record; the row stays for another number.
  zeilen_[static_cast<size_t>(i)] = {};
  GrafikTabelleLoeschen({Marke(ZeilenMarke[static_cast<size_t>(i)])});
  pmittrechnemittel();
  pmittsetzeds();
  pmittsetzeneupunkt();
}

void QxPMittForm::pmittrechnemittel() {
  // The rows shown with a point; an emptied row takes no part.
  const int m = Punktanzahl();
  if (m <= 0) return;
  double r = 0.0, h = 0.0;
  for (int i = 0; i < n_; ++i) {
    if (!MitPunkt(i)) continue;
    r += zeilen_[static_cast<size_t>(i)].rechts;
    h += zeilen_[static_cast<size_t>(i)].hoch;
  }
  mittelRechts_ = r / m;
  mittelHoch_ = h / m;
  // The height of the mean: the mean of the rows' heights other than 0.0
  // (0.0: none of them has one).
  double z = 0.0;
  int mitHoehe = 0;
  for (int i = 0; i < n_; ++i) {
    if (!MitPunkt(i) || zeilen_[static_cast<size_t>(i)].hoehe == 0.0) continue;
    z += zeilen_[static_cast<size_t>(i)].hoehe;
    ++mitHoehe;
  }
  mittelHoehe_ = mitHoehe > 0 ? z / mitHoehe : 0.0;
  for (int i = 0; i < n_; ++i) {
    Zeile& z = zeilen_[static_cast<size_t>(i)];
    if (MitPunkt(i)) z.fs = BerechStrecke(mittelRechts_, mittelHoch_, z.rechts, z.hoch);
  }
}

void QxPMittForm::pmittsetzeds() {
  for (int i = 0; i < n_; ++i)
    if (MitPunkt(i)) FsZeigen(i, zeilen_[static_cast<size_t>(i)].fs);
}

void QxPMittForm::pmittsetzeneupunkt() {
  const bool mittel = Punktanzahl() > 0;
  NeuerPunktRechts.setCaption(mittel ? PflegeZahl(mittelRechts_, 7) : "");
  NeuerPunktHoch.setCaption(mittel ? PflegeZahl(mittelHoch_, 7) : "");
  // The height the new point is stored with: in mode "L" the mean height,
  // none for the centroid.
  NeuerPunktHöhe.setCaption(mittel && NeueHoehe() != 0.0 ? PflegeZahl(NeueHoehe(), 4) : "");
  NeuerPunktSymbol.setText("");
}

double QxPMittForm::NeueHoehe() const { return tag() == "L" ? mittelHoehe_ : 0.0; }

void QxPMittForm::pmittsetzekoordinaten(int i) {
  const Zeile& z = zeilen_[static_cast<size_t>(i)];
  ZeileZeigen(i, z.rechts, z.hoch, z.hoehe, z.symbol);
}

void QxPMittForm::pmittsetzealtpunkt(int i) {
  if (!MitPunkt(i)) {
    pmittklärealtpunkt(i);
    return;
  }
  AlterPunktPnr(i).setText(BibFormatDezimal(Wert(zeilen_[static_cast<size_t>(i)].pnr), 8));
  pmittsetzekoordinaten(i);
  AlterPunktDs(i).setCaption(PflegeZahl(zeilen_[static_cast<size_t>(i)].fs, 4));
}

void QxPMittForm::pmittkläreneupunkt() {
  NeuerPunktPnr.setText("");
  NeuerPunktRechts.setCaption("");
  NeuerPunktHoch.setCaption("");
  NeuerPunktHöhe.setCaption("");
  NeuerPunktSymbol.setText("");
}

void QxPMittForm::pmittwegnehmen(int i) {
  if (n_ <= 1) {
    Entladen();
    return;
  }
  GrafikTabelleLoeschen({Marke(ZeilenMarke[static_cast<size_t>(i)])});
  for (int k = i; k < n_ - 1; ++k) {
    zeilen_[static_cast<size_t>(k)] = zeilen_[static_cast<size_t>(k) + 1];
    ZeilenMarke[static_cast<size_t>(k)] = ZeilenMarke[static_cast<size_t>(k) + 1];
  }
  GrafikElementInitialisieren(ZeilenMarke[static_cast<size_t>(n_) - 1]);
  zeilen_[static_cast<size_t>(n_) - 1] = {};
  pmittklärealtpunkt(n_ - 1);
  AlterPunktWegnehmen(n_ - 1).setEnabled(false);
  if (n_ <= 7) AlterPunktPnr(n_).setEnabled(false);
  --n_;
  pmittrechnemittel();
  for (int k = 0; k < n_; ++k) pmittsetzealtpunkt(k);
  pmittsetzeds();
  pmittsetzeneupunkt();
}

int QxPMittForm::SlotSuchen(const Zeile& z) const {
  // The row's point where it stands now: its slot when it still holds it,
  // else the slot of the same number and coordinates.
  const Koordinatenspeicher& kor = Kor();
  auto passt = [&](int k) {
    return k >= 0 && k < kor.KorAnzahl() && kor.KorPnr(k) == z.pnr &&
           kor.KorRechts(k) == z.rechts && kor.KorHoch(k) == z.hoch;
  };
  if (passt(z.slot)) return z.slot;
  for (int k = 0; k < kor.KorAnzahl(); ++k)
    if (passt(k)) return k;
  return -1;
}

Feldwache::Ergebnis QxPMittForm::Erzeugen(bool weiter) {
  // Only the points the rows show, looked up.
  if (!wache_.Bereit()) return Feldwache::Ergebnis::Genommen;
  const std::string nummerText = BibTrimAlles(Wert(NeuerPunktPnr.text()));
  letzte_ = nummerText;
  const std::string symbol = NeuerPunktSymbol.text();
  if (nummerText.empty()) {
    pmittkläreneupunkt();
    if (weiter) AlterPunktPnr(0).setFocus();
    return Feldwache::Ergebnis::Genommen;
  }
  // Only the rows shown with a point are averaged, removed and recorded.
  const int m = Punktanzahl();
  if (m <= 0) return Feldwache::Ergebnis::Genommen;
  std::vector<int> slots;
  if (tag() == "L")
    for (int i = 0; i < n_; ++i)
      if (MitPunkt(i)) slots.push_back(SlotSuchen(zeilen_[static_cast<size_t>(i)]));
  if (!PflegeNummerGeprueft(nummerText)) {
    NeuerPunktPnr.setFocus();
    return Feldwache::Ergebnis::Genommen;
  }
  // A symbol refused: at Enter the box keeps it, left otherwise it shows
  // the symbol in force again.
  if (!PflegeNummerGeprueft(symbol)) return Feldwache::Ergebnis::Abgewiesen;
  // The point the window shows: the mean, with the symbol its box shows and
  // in mode "L" the mean height of the replaced points.
  Neupunkt p(nummerText, mittelRechts_, mittelHoch_, Wert(NeueHoehe()), symbol);
  Neupunktsaetze saetze;
  // The record lists the averaged points and the mean under the number it
  // was stored as.
  saetze.protokoll = [&](const KorSpeichernAusgabe& aus) {
    const size_t n = static_cast<size_t>(m);
    DruckWerte pnr(n), rechts(n), hoch(n), fs(n), bemerkung(n, Wert(""));
    size_t j = 0;
    for (int i = 0; i < n_ && j < n; ++i) {
      if (!MitPunkt(i)) continue;
      const Zeile& z = zeilen_[static_cast<size_t>(i)];
      pnr[j] = Wert(z.pnr);
      rechts[j] = Wert(z.rechts);
      hoch[j] = Wert(z.hoch);
      fs[j] = Wert(z.fs);
      ++j;
    }
    DruckMittelbildung(pnr, rechts, hoch, fs, bemerkung, m, Wert(aus.Nummer),
                       Wert(mittelRechts_), Wert(mittelHoch_), 1);
  };
  saetze.stapel = PflegeNichtImStapel(tag() == "L" ? "Mittelbildung von Koordinaten"
                                                   : "Schwerpunktermittlung");
  // Cancelled in "Punkt vorhanden": nothing stored, the mean stays shown.
  if (PunkteErsetzen(slots, p, saetze) < 0) return Feldwache::Ergebnis::Abgebrochen;
  if (!isLoaded()) return Feldwache::Ergebnis::Genommen;
  letzte_ = p.nummer;
  GrafikPunktHervorheben(NeuMarke, letzte_, mittelRechts_, mittelHoch_, symbol, 1, kGrafikRot);
  NeueGruppe(weiter);
  return Feldwache::Ergebnis::Genommen;
}

bool QxPMittForm::Schliessanfrage(ui::CloseReason) { return wache_.Rueckfrage(); }

void QxPMittForm::NeueGruppe(bool weiter) {
  if (tag() == "L") PMittGrafikAltplöschen();
  for (int i = 0; i < 8; ++i) {
    pmittklärealtpunkt(i);
    AlterPunktPnr(i).setEnabled(i == 0);
    AlterPunktWegnehmen(i).setEnabled(false);
  }
  pmittkläreneupunkt();
  zeilen_ = {};
  n_ = 0;
  // On in the first row; left for a control, the focus stays there unless
  // the new group took that control away.
  const ui::Control* ziel = activeControl();
  if (weiter || !ziel || !ziel->enabled()) AlterPunktPnr(0).setFocus();
}

void QxPMittForm::PMittGrafikAltplöschen() { ZeilenMarkenLoeschen(); }

void QxPMittForm::PMittGrafikNeuplöschen() { NeuMarkeLoeschen(); }

void QxPMittForm::BeimEntladen() {
  PMittGrafikAltplöschen();
  PMittGrafikNeuplöschen();
}
