#include "maintenance/QxDMittForm.h"

#include <string>
#include <vector>

#include "geodesy/Berechnungsmodul.h"
#include "maintenance/Punktpflege.h"
#include "protokoll/DruckErgebnis.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"
#include "ui/Events.h"

namespace {

// The rows of the window: a group of more points shows its first eight, and
// the title above the rows names how many it holds; the mean, the stored
// point and the record take every point of the number.
constexpr int kZeilen = 8;

// The name the batch file's comment gives the points this window stored.
constexpr const char* kTitel = "Mittelbildung doppelter Punkte";

}  // namespace

QxDMittForm::QxDMittForm() : Mittelfenster("QxDMittForm", "Doppelte Punkte:") {
  setKeyPreview(true);
  for (int i = 0; i < 8; ++i) {
    // The number the row stands for (a box left open for a button keeps its
    // typed text when the focus comes back).
    AlterPunktPnr(i).onGotFocus = [this, i] {
      if (!wache_.Offen(AlterPunktPnr(i))) gemerkt_ = AlterPunktPnr(i).text();
    };
    AlterPunktPnr(i).onKeyDown = [this, i](int& taste, int) { NummerTaste(i, taste); };
    AlterPunktLöschen(i).onClick = [this, i] {
      if (wache_.Bereit()) Loeschen(i);
    };
  }
  NeuerPunktSymbol.onKeyDown = [this](int& taste, int) {
    if (taste != ui::key::Return) return;
    taste = 0;
    DMittMitteln(0).setFocus();
  };
  DMittMitteln(0).onClick = [this] {
    if (wache_.Bereit()) Erzeugen();
  };
  DMittMitteln(1).onClick = [this] { Umnumerieren(); };
  DMittMitteln(3).onClick = [this] {
    if (wache_.Bereit()) Weiter(l_ + 1);
  };
  DMittMitteln(4).onClick = [this] { Entladen(); };
  // A row's number box left any way is taken as its Enter takes it (the
  // point renumbered); left for a button that acts on the group, the button
  // waits until the rows show what is in force.
  // Closing the window while a number is typed over and not taken asks.
  for (int i = 0; i < 8; ++i) {
    wache_.Feld(
        AlterPunktPnr(i), [this, i](bool) { return Umnumerieren(i); },
        [this, i] { return NummerFrage(i); });
    wache_.Knopf(AlterPunktLöschen(i));
  }
  for (int k : {0, 3, 4}) wache_.Knopf(DMittMitteln(k));
  // The mean under a number or with a symbol typed into its boxes is
  // stored by "Punkt erzeugen" only: closing the window before asks first.
  wache_.Merkfeld(
      NeuerPunktSymbol, [this](bool weiter) { return Erzeugen(weiter); },
      [this] { return MittelFrage(); });

  Rahmen r;
  r.caption = "Quorvane Koordinatenverwaltung (VR 25.xx)";
  r.pflegefenster = true;
  r.grafikBeimLaden = [this] { return MarkenTabelle(); };
  RahmenEinrichten(std::move(r));
}

void QxDMittForm::Zustandsbeginn() {
  for (int i = 0; i < 8; ++i) AlterPunktPnr(i).setEnabled(false);
  art_.clear();
  s_ = 0;
  l_ = -1;
  leer_ = false;
}

void QxDMittForm::NachDemLaden() { leer_ = DmittSuchDoppelte(0) < 0; }

void QxDMittForm::Aktivierung() {
  if (leer_) {
    leer_ = false;
    Entladen();
    return;
  }
  NeuerPunktSymbol.setFocus();
}

void QxDMittForm::onKeyDown(int& taste, int) { Tasten(taste); }

void QxDMittForm::Tasten(int& taste) {
  // Esc closes the window, except in a number field (there it restores the
  // number).
  if (taste != ui::key::Escape) return;
  for (int i = 0; i < 8; ++i)
    if (activeControl() == &AlterPunktPnr(i)) return;
  taste = 0;
  Entladen();
}

int QxDMittForm::DmittSuchDoppelte(int start) {
  int s = start;
  int l = -1;
  for (;;) {
    if (s >= Kor().KorAnzahl() - 1) {
      // No group is shown any more: nothing of one is pending.
      s_ = 0;
      l_ = -1;
      return -1;
    }
    // Every point of the number is one group, however many there are.
    std::vector<int> indizes;
    l = s;
    KorDoppelteSammeln(s, l, indizes, Kor().KorAnzahl() - s + 2);
    if (l > s) break;
    ++s;
  }
  s_ = s;
  l_ = l;
  const Koordinatenspeicher& kor = Kor();
  gruppe_ = kor.KorPnr(s);
  for (int i = 0; i < 8; ++i) {
    AlterPunktPnr(i).setEnabled(false);
    ZeileLeeren(i);
    AlterPunktLöschen(i).setEnabled(false);
  }
  const int n = l - s + 1;
  // A group larger than the rows says so above them.
  TextAlterPunkt.setCaption(n > kZeilen ? "Doppelte Punkte: " + std::to_string(n) + " Punkte, " +
                                              std::to_string(kZeilen) + " gezeigt"
                                        : "Doppelte Punkte:");
  double r = 0.0, h = 0.0, z = 0.0;
  int m = 0;
  for (int k = s; k <= l; ++k) {
    r += kor.KorRechts(k);
    h += kor.KorHoch(k);
    if (kor.KorHoehe(k) != 0.0) {
      z += kor.KorHoehe(k);
      ++m;
    }
  }
  mittelRechts_ = r / n;
  mittelHoch_ = h / n;
  mittelHoehe_ = m > 0 ? z / m : 0.0;
  NeuerPunktPnr.setText(gruppe_);
  NeuerPunktRechts.setCaption(PflegeZahl(mittelRechts_, 7));
  NeuerPunktHoch.setCaption(PflegeZahl(mittelHoch_, 7));
  NeuerPunktHöhe.setCaption(PflegeZahl(mittelHoehe_, 4));
  NeuerPunktSymbol.setText("");
  fs_.assign(static_cast<size_t>(n), 0.0);
  for (int i = 0; i < n; ++i) {
    const int k = s + i;
    const double fs = BerechStrecke(mittelRechts_, mittelHoch_, kor.KorRechts(k), kor.KorHoch(k));
    fs_[static_cast<size_t>(i)] = fs;
    // The rows show the first eight.
    if (i >= kZeilen) continue;
    AlterPunktPnr(i).setText(kor.KorPnr(k));
    ZeileZeigen(i, kor.KorRechts(k), kor.KorHoch(k), kor.KorHoehe(k), kor.KorSymbol(k));
    FsZeigen(i, fs);
    GrafikPunktHervorheben(ZeilenMarke[static_cast<size_t>(i)], gruppe_, kor.KorRechts(k),
                           kor.KorHoch(k), kor.KorSymbol(k), 1, kGrafikRot);
    AlterPunktLöschen(i).setEnabled(true);
  }
  return 0;
}

void QxDMittForm::Weiter(int start) {
  if (DmittSuchDoppelte(start) < 0) {
    Entladen();
    return;
  }
  NeuerPunktSymbol.setFocus();
}

std::string QxDMittForm::MittelFrage() const {
  const std::string nummer = BibTrimAlles(Wert(NeuerPunktPnr.text()));
  if (l_ < s_ || nummer.empty()) return {};
  // As the window showed the group: nothing typed, nothing pending.
  if (nummer == BibTrimAlles(Wert(gruppe_)) && NeuerPunktSymbol.text().empty()) return {};
  return "Der gemittelte Punkt " + nummer +
         " ist berechnet, aber noch nicht gespeichert.\r\rJetzt speichern ?";
}

Feldwache::Ergebnis QxDMittForm::Erzeugen(bool weiter) {
  if (l_ < s_) return Feldwache::Ergebnis::Genommen;
  // The mean goes under the number and with the symbol its boxes show; a
  // number the store holds apart from the group is decided in "Punkt
  // vorhanden". The group's own number keeps its text as stored.
  const std::string getippt = BibTrimAlles(Wert(NeuerPunktPnr.text()));
  const std::string symbol = NeuerPunktSymbol.text();
  if (getippt.empty()) {
    Meldung("Bitte eine Punktnummer für den gemittelten Punkt eingeben.", MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
    NeuerPunktPnr.setFocus();
    return Feldwache::Ergebnis::Abgewiesen;
  }
  if (!PflegeNummerGeprueft(getippt)) {
    NeuerPunktPnr.setFocus();
    return Feldwache::Ergebnis::Abgewiesen;
  }
  if (!PflegeNummerGeprueft(symbol)) {
    NeuerPunktSymbol.setFocus();
    return Feldwache::Ergebnis::Abgewiesen;
  }
  const int n = l_ - s_ + 1;
  const Koordinatenspeicher& kor = Kor();
  const size_t anzahl = static_cast<size_t>(n);
  DruckWerte pnr(anzahl), rechts(anzahl), hoch(anzahl), fs(anzahl), bemerkung(anzahl);
  std::vector<int> slots;
  for (size_t i = 0; i < anzahl; ++i) {
    const int k = s_ + static_cast<int>(i);
    slots.push_back(k);
    pnr[i] = Wert(kor.KorPnr(k));
    rechts[i] = Wert(kor.KorRechts(k));
    hoch[i] = Wert(kor.KorHoch(k));
    fs[i] = Wert(fs_[i]);
    bemerkung[i] = Wert(MittelBemerkung(fs_[i]));
  }
  // The group is replaced by its mean, which keeps the first point's
  // attribute record.
  Neupunkt p(getippt == BibTrimAlles(Wert(gruppe_)) ? gruppe_ : getippt, mittelRechts_, mittelHoch_,
             Wert(mittelHoehe_), symbol, kor.KorAttribute(s_));
  Neupunktsaetze saetze;
  saetze.protokoll = [&](const KorSpeichernAusgabe& aus) {
    DruckMittelbildung(pnr, rechts, hoch, fs, bemerkung, n, Wert(aus.Nummer), Wert(mittelRechts_),
                       Wert(mittelHoch_), art_ != "M" ? 1 : 0);
    art_ = "M";
  };
  saetze.stapel = PflegeNichtImStapel(kTitel);
  // Cancelled in "Punkt vorhanden": the group is back, nothing is written.
  if (PunkteErsetzen(slots, p, saetze) < 0) return Feldwache::Ergebnis::Abgebrochen;
  DMittGrafikAltplöschen();
  GrafikPunktHervorheben(NeuMarke, p.nummer, mittelRechts_, mittelHoch_, symbol, 1, kGrafikRot);
  // Stored as the window closes: no next group.
  if (weiter) Weiter(s_);
  return Feldwache::Ergebnis::Genommen;
}

void QxDMittForm::Umnumerieren() {
  for (int k = 0; k < 8; ++k)
    if (!AlterPunktPnr(k).text().empty()) AlterPunktPnr(k).setEnabled(true);
}

void QxDMittForm::NummerTaste(int i, int& taste) {
  if (taste == ui::key::Escape) {
    taste = 0;
    AlterPunktPnr(i).setText(gemerkt_);
    return;
  }
  if (taste != ui::key::Return) return;
  taste = 0;
  wache_.Enter(AlterPunktPnr(i));
}

std::string QxDMittForm::NummerFrage(int i) {
  const std::string neu = BibTrimAlles(Wert(AlterPunktPnr(i).text()));
  if (i > l_ - s_ || neu.empty() || !wache_.Offen(AlterPunktPnr(i))) return {};
  const std::string alt = BibTrimAlles(Wert(Kor().KorPnr(s_ + i)));
  if (neu == alt) return {};
  return "Die neue Nummer " + neu + " für den Punkt " + alt +
         " ist noch nicht übernommen.\r\rJetzt übernehmen ?";
}

bool QxDMittForm::Schliessanfrage(ui::CloseReason) { return wache_.Rueckfrage(); }

bool QxDMittForm::Umnumerieren(int i) {
  const std::string neu = BibTrimAlles(Wert(AlterPunktPnr(i).text()));
  if (i > l_ - s_) return true;
  const int k = s_ + i;
  const GesicherterPunkt alt = PunktSichern(k);
  // Emptied: nothing to renumber, the row shows its number again.
  if (neu.empty()) {
    AlterPunktPnr(i).setText(alt.pnr);
    return true;
  }
  // A number its records could not carry is refused (at Enter the field
  // keeps it and the focus).
  if (!PflegeNummerGeprueft(neu)) return false;
  // The point keeps its coordinates, height, symbol and attribute record
  // under its new number; the record names the number it was stored under.
  Neupunkt p(neu, alt.rechts, alt.hoch, Wert(alt.hoehe), alt.symbol, alt.attribute);
  Neupunktsaetze saetze;
  saetze.protokoll = [&](const KorSpeichernAusgabe& aus) {
    DruckBerichtigung(Wert(BibTrimAlles(Wert(alt.pnr))), Wert(aus.Nummer), Wert(alt.rechts),
                      Wert(alt.hoch), art_ != "B" ? 1 : 0);
    art_ = "B";
  };
  saetze.stapel = PflegeNichtImStapel(kTitel);
  // Cancelled (also the renumbered point discarded in "Punkt vorhanden"):
  // the row shows its number again.
  if (PunkteErsetzen({k}, p, saetze) < 0) {
    AlterPunktPnr(i).setText(alt.pnr);
    return true;
  }
  GrafikTabelleLoeschen({Marke(ZeilenMarke[static_cast<size_t>(i)])});
  if (DmittSuchDoppelte(s_) < 0) Entladen();
  return true;
}

void QxDMittForm::Loeschen(int i) {
  if (i > l_ - s_) return;
  const int k = s_ + i;
  const std::string nummer = Kor().KorPnr(k);
  KorLoeschen(k);
  GrafikTabelleLoeschen({Marke(ZeilenMarke[static_cast<size_t>(i)])});
  DruckLoeschen(Wert(nummer), art_ != "L" ? 1 : 0);
  art_ = "L";
  Weiter(s_);
}

void QxDMittForm::DMittGrafikAltplöschen() { ZeilenMarkenLoeschen(); }

void QxDMittForm::DMittGrafikNeuplöschen() { NeuMarkeLoeschen(); }

void QxDMittForm::BeimEntladen() {
  DMittGrafikAltplöschen();
  DMittGrafikNeuplöschen();
}
