/*
 * Goes through the shared Mittelungsliste from front to back and stops at each point number that
 * occurs more than once, so that its observations can be averaged, deleted, renumbered or passed
 * over. onActivate starts the search, MmittSuchDoppelte puts the list positions of the group into
 * MmittIndizes, and Zeigen computes the means and fills the rows. The button handlers then change
 * the list and call Weiter, which searches on from a given position or unloads the window.
 * MmittIndizes holds positions, not copies, so the handlers that remove an entry also lower the
 * positions behind it.
 */
#include "windows/stationing/QxMMittForm.h"

#include <algorithm>

#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

namespace {

// A difference of two angles (signed), and a direction or zenith angle, in
// [0, 400) as shown.
std::string Winkel(double w) { return BibFormatZahl(Wert(w), 3, 4); }
std::string Richtung(double w) { return BibFormatGon(Wert(w), 3, 4); }
std::string Strecke(double w) { return BibFormatZahl(Wert(w), 4, Opt().Nachkommastellen); }
// A zenith angle of the other face as the first face sees it.
double ErsteLage(double v) { return v > 200 ? 400 - v : v; }
// A direction of the other face (zenith angle above 200) turned by 200 gon
// to the first face, in [0, 400).
double ErsteLageHz(double hz, double v) {
  // The zenith angle decides the face, not the direction: Hz 50 with V 310 becomes 250, while Hz
  // 250 with V 90 stays 250.
  if (v <= 200) return hz;
  return hz >= 200 ? hz - 200 : hz + 200;
}

}  // namespace

QxMMittForm::QxMMittForm() : ui::Form("QxMMittForm", ui::FormKind::Dialog) {
  setCaption("Quorvane Mittelung von Messungen");
  setDesignClientSize(8600, 4500);
  setKeyPreview(true);
  for (int k = 0; k < kZeilen; ++k) {
    for (ui::Label* l : {&AlterPunktHz(k), &AlterPunktVk(k), &AlterPunktsD(k), &AlterPunktDHz(k),
                         &AlterPunktDVk(k), &AlterPunktdsD(k)})
      l->setAlignment(ui::Alignment::Right);
    AlterPunktLöschen(k).onClick = [this, k] { Loeschen(k); };
    ui::TextBox& feld = AlterPunktPnr(k);
    // feld is a reference to the control itself, so the handlers may keep it after this loop pass
    // has ended. The text saved here is what Esc puts back below.
    feld.onGotFocus = [this, &feld] { MmittAlteNummer = feld.text(); };
    feld.onKeyDown = [this, &feld](int& taste, int) {
      if (taste == ui::key::Escape) {
        taste = 0;
        feld.setText(MmittAlteNummer);
      }
    };
    feld.onLostFocus = [this, k] { NummerVerlassen(k); };
  }
  for (ui::Label* l : {&NeuerPunktHz, &NeuerPunktVk, &NeuerPunktsD})
    l->setAlignment(ui::Alignment::Right);
  NeuerPunktPnr.setLocked(true);
  NeuerPunktSymbol.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Return) {
      taste = 0;
      MMittMitteln(0).setFocus();
    }
  };
  // Return has already moved the focus on in onKeyDown; its character 13 is dropped here so that
  // the box does not receive it as well.
  NeuerPunktSymbol.onKeyPress = [](int& zeichen) {
    if (zeichen == 13) zeichen = 0;
  };
  MMittMitteln(0).onClick = [this] { Mitteln(); };
  MMittMitteln(1).onClick = [this] { Umnumerieren(); };
  MMittMitteln(3).onClick = [this] { Ignorieren(); };
  MMittMitteln(4).onClick = [this] {
    // Replaces the 0 that onLoad set. Changes already made to the list are not taken back.
    Dialog().DialogErgebnis = Wert(-1);
    unload();
  };
}

void QxMMittForm::onLoad() {
  Dialog().DialogErgebnis = Wert(0);
  FormFensterGeoeffnet(*this);
  FormPositionSetzen(*this);
  if (Einstellungen().OptProtokollfenster)
    FormProtokollfensterAnordnen(left(), top(), width(), height());
  if (Einstellungen().OptGrafikfenster) {
    double h = height();
    FormGrafikfensterAnordnen(left(), top(), width(), h);
  }
  // The boxes stay closed until Umnumerieren opens them. NummerVerlassen ignores a closed box, so
  // no number changes by accident.
  for (int k = 0; k < kZeilen; ++k) AlterPunktPnr(k).setEnabled(false);
}

void QxMMittForm::onActivate() {
  // The search runs once, when the window first becomes active (not again
  // when the user comes back to it).
  if (gesucht_) return;
  // Set before the search, because Zeigen may put up a message; an activation raised meanwhile
  // must not start a second search.
  gesucht_ = true;
  int p = 0;
  if (MmittSuchDoppelte(p) < 0) {
    unload();
    return;
  }
  NeuerPunktSymbol.setVisible(true);
  NeuerPunktSymbol.setFocus();
}

void QxMMittForm::onUnload() { FormFensterGeschlossen(*this); }

void QxMMittForm::onKeyDown(int& taste, int) {
  if (taste != ui::key::Escape) return;
  // Esc in a number box gives the box its old text back (its own handler).
  for (int k = 0; k < kZeilen; ++k)
    if (activeControl() == &AlterPunktPnr(k)) return;
  taste = 0;
  unload();
}

// Moves p forward until its number is not in ignoriert_ and occurs at least twice from p on. The
// last list entry is not tried as a start, since nothing follows it that could repeat it. On
// success the group is stored and already shown when 0 is returned.
int QxMMittForm::MmittSuchDoppelte(int& p) {
  const Mittelungsliste& l = Liste();
  while (p < l.ListeAnzahl - 1) {
    const std::string& pnr = l.ListePnr[static_cast<size_t>(p)];
    if (!ignoriert_.count(pnr)) {
      std::vector<int> indizes;
      const int n =
          KorListeIndizesAb(pnr, l.ListePnr, p, l.ListeAnzahl, indizes, l.ListeAnzahl + 1);
      if (n >= 2) {
        MmittIndizes.assign(indizes.begin(), indizes.begin() + n);
        MmittAnzahl = n;
        Zeigen(p);
        return 0;
      }
    }
    ++p;
  }
  return -1;
}

void QxMMittForm::Leeren() {
  for (int k = 0; k < kZeilen; ++k) {
    // Closed before it is emptied, so that NummerVerlassen does not take a box that loses the
    // focus here for a renumbering.
    AlterPunktPnr(k).setEnabled(false);
    AlterPunktPnr(k).setText("");
    for (ui::Label* l : {&AlterPunktHz(k), &AlterPunktVk(k), &AlterPunktsD(k), &AlterPunktSym(k),
                         &AlterPunktDHz(k), &AlterPunktDVk(k), &AlterPunktdsD(k)})
      l->setCaption("");
    AlterPunktLöschen(k).setEnabled(false);
  }
}

void QxMMittForm::Zeigen(int p) {
  const Mittelungsliste& l = Liste();
  MmittPunktnummer = l.ListePnr[static_cast<size_t>(p)];
  Leeren();
  const int n = MmittAnzahl;
  auto eintrag = [&](int k) { return static_cast<size_t>(MmittIndizes[static_cast<size_t>(k)]); };
  double summe = 0;
  for (int k = 0; k < n; ++k) {
    double d = ErsteLageHz(l.ListeHz[eintrag(k)], l.ListeV[eintrag(k)]);
    if (k > 0) {
      const double m = summe / k;
      // The first observation sets the range and the later ones are shifted by a full circle to
      // lie near the running mean. For 0.1 and 399.7 the second becomes -0.3, the sum is -0.2 and
      // the mean -0.1.
      if (m < 100 && d >= 300) d -= 400;
      if (m > 300 && d <= 100) d += 400;
    }
    summe += d;
  }
  MmittMittelHz = summe / n;
  // A mean of 0 that rounding left a hair below it stays 0.
  if (MmittMittelHz < 0 && MmittMittelHz > -1e-9) MmittMittelHz = 0;
  // Brings a mean formed below zero back into the circle: -0.1 becomes 399.9.
  if (MmittMittelHz < 0) MmittMittelHz += 400;
  double v = 0, s = 0, w6 = 0;
  for (int k = 0; k < n; ++k) {
    v += ErsteLage(l.ListeV[eintrag(k)]);
    s += l.ListeSD[eintrag(k)];
    w6 += l.ListeSpalte6[eintrag(k)];
  }
  MmittMittelV = v / n;
  MmittMittelSD = s / n;
  MmittMittelWert6 = w6 / n;

  NeuerPunktPnr.setText(BibFormatPunktnummer(Wert(MmittPunktnummer)));
  NeuerPunktHz.setCaption(Richtung(MmittMittelHz));
  NeuerPunktVk.setCaption(Richtung(MmittMittelV));
  NeuerPunktsD.setCaption(Strecke(MmittMittelSD));
  const int zeilen = std::min(n, static_cast<int>(kZeilen));
  for (int k = 0; k < zeilen; ++k) {
    const size_t i = eintrag(k);
    AlterPunktPnr(k).setText(l.ListePnr[i]);
    AlterPunktHz(k).setCaption(Richtung(l.ListeHz[i]));
    AlterPunktVk(k).setCaption(Richtung(l.ListeV[i]));
    AlterPunktsD(k).setCaption(Strecke(l.ListeSD[i]));
    AlterPunktSym(k).setCaption(l.ListeSymbol[i]);
    // The difference is brought to the short way round: a mean of 399.9 and an observation of 0.1
    // give 399.8, shown as -0.2.
    double dhz = MmittMittelHz - ErsteLageHz(l.ListeHz[i], l.ListeV[i]);
    if (dhz > 200) dhz -= 400;
    if (dhz < -200) dhz += 400;
    double dvk = MmittMittelV - ErsteLage(l.ListeV[i]);
    if (dvk > 200) dvk -= 400;
    if (dvk < -100) dvk += 200;
    AlterPunktDHz(k).setCaption(Winkel(dhz));
    AlterPunktDVk(k).setCaption(Winkel(dvk));
    AlterPunktdsD(k).setCaption(Strecke(MmittMittelSD - l.ListeSD[i]));
    AlterPunktLöschen(k).setEnabled(true);
  }
  // Proposes the symbol of the last row shown; with ten observations that is the eighth, not the
  // tenth. The user may overwrite it before averaging.
  NeuerPunktSymbol.setText(l.ListeSymbol[eintrag(zeilen - 1)]);
  if (n > kZeilen)
    Meldung("Punkt " + MmittPunktnummer + " wurde " + std::to_string(n) +
                " mal gemessen:\rgezeigt werden die ersten " + std::to_string(kZeilen) +
                ", gemittelt werden alle " + std::to_string(n) + " Messungen.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Information, "Quorvane Mittelung von Messungen");
}

// Searches forward only, so start must be the lowest position that still has to be looked at.
void QxMMittForm::Weiter(int start) {
  int p = start;
  if (MmittSuchDoppelte(p) < 0) {
    unload();
    return;
  }
  NeuerPunktSymbol.setFocus();
}

void QxMMittForm::Mitteln() {
  if (MmittAnzahl < 2) return;
  Mittelungsliste& l = Liste();
  const int f = MmittIndizes[0];
  const size_t i = static_cast<size_t>(f);
  l.ListeHz[i] = MmittMittelHz;
  l.ListeV[i] = MmittMittelV;
  l.ListeSD[i] = MmittMittelSD;
  l.ListeSpalte6[i] = MmittMittelWert6;
  l.ListeSymbol[i] = NeuerPunktSymbol.text();
  // Removing an entry moves the later ones up by one. With positions 2, 5 and 7, entry 5 goes
  // first, 7 becomes 6, and entry 6 is removed next.
  for (int k = 1; k < MmittAnzahl; ++k) {
    ListeEintragLoeschen(MmittIndizes[static_cast<size_t>(k)]);
    for (int j = k + 1; j < MmittAnzahl; ++j) --MmittIndizes[static_cast<size_t>(j)];
  }
  MmittAnzahl = 1;
  MmittStart = f + 1;
  Weiter(MmittStart);
}

void QxMMittForm::Ignorieren() {
  if (MmittIndizes.empty()) return;
  // Without this mark the next search would stop at the same point again: for positions 2, 5 and 7
  // it goes on at 3 and finds 5 and 7.
  ignoriert_.insert(MmittPunktnummer);
  Weiter(MmittIndizes[0] + 1);
}

void QxMMittForm::Loeschen(int k) {
  if (k >= MmittAnzahl || k >= static_cast<int>(MmittIndizes.size())) return;
  const int position = MmittIndizes[static_cast<size_t>(k)];
  ListeEintragLoeschen(position);
  for (int j = k + 1; j < MmittAnzahl; ++j) --MmittIndizes[static_cast<size_t>(j)];
  MmittIndizes.erase(MmittIndizes.begin() + k);
  --MmittAnzahl;
  // Starts at the lower of the removed position and the first one left, so a group that still has
  // two observations is shown again with new means. Deleting the first of 2, 5 and 7 leaves 4 and
  // 6, and the search begins at 2.
  Weiter(MmittIndizes.empty() ? position : std::min(MmittIndizes[0], position));
}

void QxMMittForm::Umnumerieren() {
  for (int k = 0; k < std::min(MmittAnzahl, static_cast<int>(kZeilen)); ++k)
    AlterPunktPnr(k).setEnabled(true);
  AlterPunktPnr(0).setFocus();
}

void QxMMittForm::NummerVerlassen(int k) {
  if (k >= MmittAnzahl || !AlterPunktPnr(k).enabled()) return;
  const std::string neu = BibTrimAlles(Wert(AlterPunktPnr(k).text()));
  const size_t i = static_cast<size_t>(MmittIndizes[static_cast<size_t>(k)]);
  // An empty or unchanged number leaves the list alone and does not restart the search, so the
  // user can walk through the opened boxes.
  if (neu.empty() || neu == Liste().ListePnr[i]) return;
  Liste().ListePnr[i] = neu;
  Weiter(MmittIndizes[0]);
}
