#include "windows/area/QxAreaForm.h"

#include <cmath>
#include <span>

#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "geodesy/BerechnungsmodulAusgleich.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

namespace {

int N() { return Opt().Nachkommastellen; }

// A coordinate, length or difference in free width.
std::string Zahl(double wert) { return BibFormatZahl(Wert(wert), -1, N()); }

// A height: empty for a point without one (0.0).
std::string Hoehe(double wert) { return wert == 0 ? std::string() : Zahl(wert); }

// The tolerance of a side of length s (metres).
double Toleranz(double s) { return 0.05 + 0.0003 * s + 0.008 * std::sqrt(s); }

// The number boxes' names in the message of a text that is no number.
constexpr const char* kRadius = "Bogenradius";
constexpr const char* kSGemessen = "S (gem.)";

// A number field's value, read as a whole once the field was checked
// (FormZahlAusFeld; empty 0); the text stays as it is.
double Feldwert(const ui::TextBox& feld) { return FormZahlAusZelle(feld.text()).value_or(0); }

std::string Getrimmt(const ui::TextBox& feld) { return BibTrimAlles(Wert(feld.text())); }

void Fokus(ui::Control& c) {
  c.setEnabled(true);
  c.setFocus();
}

}  // namespace

QxAreaForm::QxAreaForm() : Berechnungsfenster("QxAreaForm") {
  setDesignClientSize(7080, 6440);
  for (ui::Label* l : {&AreaText(0), &AreaText(1), &AreaText(2), &Area_AnfRechts, &Area_AnfHoch,
                       &Area_AnfHöhe, &Area_VorRechts, &Area_VorHoch, &Area_VorHöhe,
                       &Area_AktRechts, &Area_AktHoch, &Area_AktHöhe})
    l->setAlignment(ui::Alignment::Right);
  AreaText(16).setWordWrap(true);
  AreaText(20).setWordWrap(true);
  // The fields that only show results: right-aligned, no typing, no tab stop.
  for (ui::TextBox* t :
       {&Area_SGerechnet, &Area_D, &Area_WS, &Area_Fläche, &AreaFlächeVolleM, &Area_Bogenfläche,
        &Area_Umring, &Area_GKRedfläche, &Area_GKRedflächeVolleM}) {
    t->setAlignment(ui::Alignment::Right);
    t->setLocked(true);
    t->setTabStop(false);
  }
  Area_Bogengröße(0).setValue(true);
  for (ui::Control* c :
       {static_cast<ui::Control*>(&Area_AktPnr), static_cast<ui::Control*>(&Area_Radius),
        static_cast<ui::Control*>(&Area_Bogengröße(0)),
        static_cast<ui::Control*>(&Area_Bogengröße(1)),
        static_cast<ui::Control*>(&Area_Flächenbezeichnung),
        static_cast<ui::Control*>(&AreaÜbernehmen)})
    c->setEnabled(false);
  AreaEnd10.setVisible(false);

  // --- start point ---
  Area_AnfPnr.onGotFocus = [this] {
    if (StapelLaeuft()) {
      AreaEnd10.setFocus();
      return;
    }
    Opt().AktivesEingabefeld = 3;
    AreaLetzterIndex = 0;
    AreaFelderInit();
    AreaGeschlossen = false;
    AreaErgebnisGueltig = false;
  };
  Area_AnfPnr.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Escape) {
      taste = 0;
      Entladen();
      return;
    }
    if (taste == ui::key::Down) Area_Radius.setFocus();
    FormPunktnummerPlusMinus(Area_AnfPnr, taste);
  };
  Area_AnfPnr.onKeyPress = [this](int& zeichen) {
    if (zeichen != 13) return;
    zeichen = 0;
    // An empty start field takes no point: the focus stays.
    if (Getrimmt(Area_AnfPnr).empty()) return;
    Fokus(Area_AktPnr);
  };
  Area_AnfPnr.onLostFocus = [this] {
    if (StapelLaeuft()) return;
    const std::string p = Getrimmt(Area_AnfPnr);
    if (p.empty()) return;
    if (!FlaechenanfangspunktSetzen(p)) {
      Area_AnfPnr.setFocus();
      return;
    }
    Area_AnfPnr.setText(AreaPnr[0]);
    PunktZeigen(0, Area_AnfRechts, Area_AnfHoch, Area_AnfHöhe, &Area_AnfSym);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&Area_AktPnr), static_cast<ui::Control*>(&Area_Bogengröße(0)),
          static_cast<ui::Control*>(&Area_Bogengröße(1)), static_cast<ui::Control*>(&Area_Radius)})
      c->setEnabled(true);
    Area_AnfPnr.setEnabled(false);
    Area_AktPnr.setFocus();
  };

  // --- further point ---
  Area_AktPnr.onGotFocus = [this] {
    AreaTextZähler.setCaption("(" + std::to_string(AreaLetzterIndex + 2) + ")");
  };
  Area_AktPnr.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Escape) {
      taste = 0;
      Fokus(Area_AnfPnr);
      return;
    }
    if (taste == ui::key::Down || taste == ui::key::Up) PunktTaste(taste);
    FormPunktnummerPlusMinus(Area_AktPnr, taste);
  };
  Area_AktPnr.onKeyPress = [this](int& zeichen) {
    if (zeichen == 13) PunktTaste(zeichen);
  };

  // --- radius and arc size ---
  Area_Radius.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Escape) {
      taste = 0;
      Fokus(Area_AnfPnr);
    } else if (taste == ui::key::Down) {
      Fokus(Area_AktPnr);
    }
  };
  Area_Radius.onKeyPress = [this](int& zeichen) {
    if (zeichen == 13) {
      zeichen = 0;
      Fokus(Area_AktPnr);
      return;
    }
    FormDezimalTastePruefen(zeichen);
  };
  Area_Radius.onLostFocus = [this] {
    FormZahlAusFeld(Area_Radius, kRadius, AreaRadius[AreaLetzterIndex]);
  };
  for (int i : {0, 1}) {
    Area_Bogengröße(i).onClick = [this] {
      Area_AktPnr.setEnabled(true);
      if (AreaBogenwahlAktiv) Area_AktPnr.setFocus();
    };
  }

  // --- measured side ---
  Area_SGemessen.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Escape) {
      taste = 0;
      Fokus(Area_AnfPnr);
    } else if (taste == ui::key::Down) {
      taste = 0;
      MessseiteWeiter();
    }
  };
  // Enter goes on; a typed "(" is a character like any other here (refused
  // by the decimal rule).
  Area_SGemessen.onKeyPress = [this](int& zeichen) {
    if (zeichen == 13) {
      zeichen = 0;
      MessseiteWeiter();
      return;
    }
    FormDezimalTastePruefen(zeichen);
  };
  Area_SGemessen.onLostFocus = [this] { MessseiteVerlassen(); };

  // --- name ---
  Area_Flächenbezeichnung.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Escape) {
      taste = 0;
      AreaGrafikLöschen();
      Fokus(Area_AnfPnr);
    }
  };
  Area_Flächenbezeichnung.onKeyPress = [this](int& zeichen) {
    if (zeichen != 13) return;
    zeichen = 0;
    FlaecheAbschliessen();
  };
  AreaÜbernehmen.onClick = [this] { FlaecheAbschliessen(); };

  // The further point typed and left any way is added as its Enter adds
  // it, without moving the focus on; Esc there starts a new boundary
  // (through the start field) and gives it up with the boundary. Closing
  // the window while it holds a number not added asks first, and so does
  // a closed boundary whose area is not taken over.
  wache_.Feld(
      Area_AktPnr,
      [this](bool weiter) {
        int taste = taste_;
        return FlaechenpunktHinzufuegen(taste, weiter);
      },
      [this] { return PunktFrage(); });
  wache_.Nachbar(Area_AktPnr, Area_AnfPnr);
  wache_.Merkfeld(
      Area_Flächenbezeichnung,
      [this](bool) {
        FlaecheAbschliessen();
        return true;
      },
      [this] { return FlaechenFrage(); });

  Rahmen r;
  r.titel = "VR 65.00 Flächenberechnung";
  r.caption = "Flächenberechnung";
  r.rissbez = &AreaRißbez;
  r.bernr = &AreaBernr;
  r.kopfTexte = {&AreaText(90), &AreaText(91)};
  r.ersterPunkt = &Area_AnfPnr;
  r.abbruch = &AreaEnd0;
  r.ok = &AreaEnd10;
  r.feldnummern = {{&Area_AktPnr, 4},        {&Area_Bogengröße(0), 5},
                   {&Area_Bogengröße(1), 5}, {&Area_Flächenbezeichnung, 6},
                   {&Area_Radius, 7},        {&Area_SGemessen, 8}};
  r.grafikKleinpunkt = [this] {
    // The boundary: side and mark of every slot up to one beyond the last
    // point. A slot's line and arc both go (a side drawn as a line by an
    // earlier boundary and as an arc by this one leaves nothing behind).
    Grafiktabelle t;
    const int bis = std::min(AreaLetzterIndex + 1, kAreaMaxIndex);
    for (int i = 0; i <= bis; ++i) {
      t.push_back(Linie(AreaLinie[static_cast<size_t>(i)]));
      t.push_back(Bogen(AreaBogen[static_cast<size_t>(i)]));
      t.push_back(Marke(AreaMarke[static_cast<size_t>(i)]));
    }
    return t;
  };
  r.grafikBeimLaden = [this] {
    return Grafiktabelle{Marke(AreaMarke[0]), Marke(AreaMarke[1]), Linie(AreaLinie[0]),
                         Linie(AreaLinie[1]), Bogen(AreaBogen[0]), Bogen(AreaBogen[1])};
  };
  r.stapelKnoepfeBeimLaden = false;
  r.druckfrage = Druckfrage::BeimSchliessen;
  RahmenEinrichten(std::move(r));

  // "Zurück" acts on the mouse press.
  KnopfMausBinden(AreaEnd(2), [this] { FlaecheLetztenPunktEntfernen(); });
}

// ---------------------------------------------------------------------------
// Load, batch buttons, closing

void QxAreaForm::Zustandsbeginn() {
  AreaLetzterIndex = 0;
  AreaGeschlossen = false;
  AreaErgebnisGueltig = false;
  AreaEntladen = false;
  AreaBogenwahlAktiv = true;
  AreaBoegenGegenlaeufig = false;
  AreaGKStatus = 1;
}

void QxAreaForm::NachDemLaden() {
  if (!Einstellungen().OptGKReduktion) {
    Area_GKRedfläche.setEnabled(false);
    Area_GKRedflächeVolleM.setEnabled(false);
  }
  // The frame moves the OK button; "- Abbruch -" goes with it.
  if (Mdi().MDIAktiviert == 0) KnoepfeReduziertSetzen({&AreaEnd10, &AreaEnd0});
}

void QxAreaForm::StapelKnoepfe() {
  AreaEnd10.setCaption("Weiter");
  AreaEnd10.setVisible(true);
  AreaEnd0.setCaption("- Abbruch -");
  AreaEnd0.setVisible(true);
}

bool QxAreaForm::Schliessanfrage(ui::CloseReason) {
  if (!wache_.Rueckfrage()) return false;
  AreaEntladen = true;
  return true;
}

std::string QxAreaForm::PunktFrage() const {
  if (StapelLaeuft() || !wache_.Offen(Area_AktPnr)) return {};
  const std::string p = Getrimmt(Area_AktPnr);
  if (p.empty()) return {};
  return "Der Punkt " + p + " ist noch nicht in die Fläche übernommen.\r\rJetzt übernehmen ?";
}

std::string QxAreaForm::FlaechenFrage() const {
  if (StapelLaeuft() || !AreaGeschlossen || !AreaErgebnisGueltig || !AreaÜbernehmen.enabled())
    return {};
  const std::string name = Getrimmt(Area_Flächenbezeichnung);
  return "Die Fläche " + (name.empty() ? std::string() : name + " ") +
         "ist noch nicht übernommen.\r\rJetzt übernehmen ?";
}

void QxAreaForm::PunktTaste(int& taste) {
  taste_ = taste;
  wache_.Enter(Area_AktPnr);
  taste_ = 13;
  // The step takes the key (outside a batch run).
  if (!StapelLaeuft()) taste = 0;
}

void QxAreaForm::VorKnopf(ui::Button& knopf) {
  // "- Abbruch -" in a batch run ends the run before the window closes, so
  // the closing steps offer to print the Einzelprotokoll.
  if (&knopf == &AreaEnd0 && StapelLaeuft()) StapelLaufAbbrechen();
}

void QxAreaForm::onKeyDown(int& taste, int) {
  if (taste != ui::key::Escape) return;
  taste = 0;
  Dialog().DialogErgebnis = Wert(-1);
  Entladen();
}

void QxAreaForm::Abschluss(int art) {
  if (art > 0) FlaecheAbschliessen();
}

// ---------------------------------------------------------------------------
// Fields of a new boundary

void QxAreaForm::AreaFelderInit() {
  Area_AnfPnr.setEnabled(true);
  for (ui::Label* l :
       {&AreaTextZähler, &Area_VorPnr, &Area_VorRechts, &Area_VorHoch, &Area_VorHöhe, &Area_VorSym})
    l->setCaption("");
  AreaBogenwahlAktiv = false;
  Area_Bogengröße(0).setValue(true);
  Area_Bogengröße(1).setValue(false);
  AreaBogenwahlAktiv = true;
  for (ui::TextBox* t : {&Area_Radius, &Area_AktPnr, &Area_SGemessen, &Area_SGerechnet, &Area_D,
                         &Area_WS, &Area_Flächenbezeichnung})
    t->setText("");
  Area_Flächenbezeichnung.setEnabled(false);
  ErgebnisseLeeren();
}

void QxAreaForm::ErgebnisseLeeren() {
  for (ui::TextBox* t : {&AreaFlächeVolleM, &Area_GKRedfläche, &Area_GKRedflächeVolleM,
                         &Area_Fläche, &Area_Umring, &Area_Bogenfläche})
    t->setText("");
}

// ---------------------------------------------------------------------------
// The boundary

std::int16_t QxAreaForm::Seitenart(int n, double r) const {
  if (r == 0) return 0;
  const bool gross = Area_Bogengröße(1).value();
  const bool positiv = AreaRadius[static_cast<size_t>(n)] >= 0;
  if (gross) return positiv ? 2 : -2;
  return positiv ? 1 : -1;
}

bool QxAreaForm::PunktUebernehmen(int slot, const std::string& pnr) {
  Wert nummer(pnr);
  const int i = KorFind(nummer);
  if (i < 0) return false;
  const auto& kor = Kor();
  const size_t k = static_cast<size_t>(slot);
  AreaPnr[k] = BibTrimAlles(nummer);
  AreaRechts[k] = kor.KorRechts(i);
  AreaHoch[k] = kor.KorHoch(i);
  AreaHoehe[k] = kor.KorHoehe(i);
  AreaSymbol[k] = kor.KorSymbol(i);
  return true;
}

void QxAreaForm::MarkeErneuern(int i) {
  const size_t k = static_cast<size_t>(i);
  GrafikPunktHervorheben(AreaMarke[k], AreaPnr[k], AreaRechts[k], AreaHoch[k], AreaSymbol[k], 1,
                         kGrafikRot);
}

bool QxAreaForm::FlaechenanfangspunktSetzen(const std::string& pnr) {
  AreaLetzterIndex = 0;
  AreaBoegenGegenlaeufig = false;
  AreaFlaechenname.clear();
  if (!PunktUebernehmen(0, pnr)) return false;
  AreaAnfangspunkt = AreaPnr[0];
  MarkeErneuern(0);
  Formular().LetzterPunkt = Wert(AreaAnfangspunkt);
  return true;
}

bool QxAreaForm::FlaechenpunktHinzufuegen(int& taste, bool weiter) {
  if (taste != 13 && taste != ui::key::Down && taste != ui::key::Up) return true;
  if (StapelLaeuft()) return true;
  const bool hoch = taste == ui::key::Up;
  const std::string p = Getrimmt(Area_AktPnr);
  taste = 0;
  if (p.empty()) {
    Area_AktPnr.setText("");
    if (hoch && weiter) Area_Radius.setFocus();
    return true;
  }
  if (AreaGeschlossen) {
    Area_AktPnr.setText("");
    Meldung("Die Grenze ist geschlossen: Punkt " + p +
                " wird nicht aufgenommen.\r\"Zurück\" öffnet sie wieder.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return true;
  }
  // The side to the point takes the radius: not one whose text is no number
  // (refused, its message said why).
  if (!FormZahlAusFeld(Area_Radius, kRadius)) return false;
  if (p == AreaAnfangspunkt) {
    Schliessen();
  } else {
    if (AreaLetzterIndex + 1 >= kAreaMaxPunkte) {
      Meldung("Die Grenze kann höchstens " + std::to_string(kAreaMaxPunkte) +
                  " Punkte haben:\rPunkt " + p + " wird nicht aufgenommen.",
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return false;
    }
    if (!WeitererPunkt(p)) {
      // Not found and not supplied: the number waits in its field. The
      // measured side shows the length of the side before, which a length
      // typed there would replace.
      if (weiter) Fokus(Area_AktPnr);
      return true;
    }
  }
  if (weiter) Fokus(hoch ? static_cast<ui::Control&>(Area_Radius) : Area_SGemessen);
  return true;
}

bool QxAreaForm::WeitererPunkt(const std::string& p) {
  int n = AreaLetzterIndex;
  if (!PunktUebernehmen(n + 1, p)) {
    Area_AktPnr.setEnabled(true);
    return false;
  }
  const double r = Feldwert(Area_Radius);
  AreaRadius[static_cast<size_t>(n)] = r;
  AreaSeitenart[static_cast<size_t>(n)] = Seitenart(n, r);
  ++n;
  AreaLetzterIndex = n;
  const size_t k = static_cast<size_t>(n);
  Formular().LetzterPunkt = Wert(AreaPnr[k]);
  MarkeErneuern(n);
  GrafikElementInitialisieren(AreaMarke[k + 1]);
  AreaGrafikRand(AreaRechts[k - 1], AreaHoch[k - 1], AreaRechts[k], AreaHoch[k], n - 1);
  BoegenNachUmlauf(n + 1, n);
  AreaSGerechnet = BerechAbstand(AreaRechts[k - 1], AreaHoch[k - 1], AreaRechts[k], AreaHoch[k]);

  PunktZeigen(k, Area_AktRechts, Area_AktHoch, Area_AktHöhe, &Area_AktSym);
  // The new side has no measured length until one is entered for it: the
  // slot may hold that of an earlier boundary or of a side taken back, and
  // a point taken with the Up key never passes "S (gem.):".
  AreaSGemessen[k - 1] = 0;
  Area_SGemessen.setText("");
  Area_WS.setText("");
  SeiteZeigen();
  return true;
}

void QxAreaForm::SeiteZeigen() {
  Area_SGerechnet.setText(Zahl(AreaSGerechnet));
  Area_D.setText(Zahl(Toleranz(AreaSGerechnet)));
}

void QxAreaForm::Schliessen() {
  const int n = AreaLetzterIndex;
  const size_t k = static_cast<size_t>(n);
  // The closing side takes the radius field's value like every other side
  // (a radius an earlier boundary left in this slot must not count).
  const double r = Feldwert(Area_Radius);
  AreaRadius[k] = r;
  AreaGeschlossen = true;
  if (n == 0) {
    AreaSeitenart[0] = 3;
    AreaSGerechnet = 0;
    AreaGrafikRand(AreaRechts[0], AreaHoch[0], AreaRechts[0], AreaHoch[0], 0);
  } else {
    AreaSGerechnet = BerechAbstand(AreaRechts[k], AreaHoch[k], AreaRechts[0], AreaHoch[0]);
    AreaSeitenart[k] = Seitenart(n, r);
    AreaGrafikRand(AreaRechts[k], AreaHoch[k], AreaRechts[0], AreaHoch[0], n);
    BoegenNachUmlauf(n + 1, n + 1);
  }
  AreaErgebnisGueltig = Flaechenrechnung(n + 1);
  AreaLetzterIndex = n + 1;

  AreaTextZähler.setCaption(n == 0 ? "" : "Anf.Pkt.");
  // The closing side, like every other, is measured only when entered.
  AreaSGemessen[k] = 0;
  Area_SGemessen.setText("");
  Area_WS.setText("");
  SeiteZeigen();
  if (AreaErgebnisGueltig) {
    ErgebnisseZeigen();
    AreaÜbernehmen.setEnabled(true);
  } else {
    ErgebnisseLeeren();
    Meldung(
        "Die Fläche kann nicht berechnet werden:\rein Bogenradius ist kürzer als die halbe Sehne.",
        MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  }
}

bool QxAreaForm::Flaechenrechnung(int n) {
  double umring = 0, bogen = 0, flaeche = 0;
  if (BerechFlaeche(AreaRechts, AreaHoch, AreaRadius, AreaSeitenart, n, umring, bogen, flaeche) !=
      0)
    return false;
  AreaUmring = umring;
  AreaBogenflaeche = bogen;
  AreaFlaeche = flaeche;
  AreaMittelRechts = BerechMittelwert(AreaRechts, n);
  if (Einstellungen().OptGKReduktion) {
    AreaGKStatus = BerechFlaechenreduktionGK(AreaMittelRechts, AreaGKFaktor);
    if (AreaGKStatus == 0) AreaGKRedFlaeche = AreaFlaeche - AreaFlaeche * AreaGKFaktor;
  } else {
    AreaGKStatus = 1;
  }
  return true;
}

void QxAreaForm::ErgebnisseZeigen() {
  const int d = N();
  auto volle = [d](double f) { return BibFormatDezimal(Wert(std::floor(f + 0.5)), 15 - d); };
  Area_Fläche.setText(BibFormatZahl(Wert(AreaFlaeche), 12, d));
  Area_Umring.setText(BibFormatZahl(Wert(AreaUmring), 12, d));
  Area_Bogenfläche.setText(BibFormatZahl(Wert(AreaBogenflaeche), 12, d));
  AreaFlächeVolleM.setText(volle(AreaFlaeche));
  if (!Einstellungen().OptGKReduktion) return;
  if (AreaGKStatus == 0) {
    Area_GKRedfläche.setText(BibFormatZahl(Wert(AreaGKRedFlaeche), 12, d));
    Area_GKRedflächeVolleM.setText(volle(AreaGKRedFlaeche));
  } else {
    Area_GKRedfläche.setText("keine GK-Koord.");
    Area_GKRedflächeVolleM.setText("keine GK-Koord.");
  }
}

// ---------------------------------------------------------------------------
// Measured side and "Zurück"

void QxAreaForm::MessseiteVerlassen() {
  const int L = AreaLetzterIndex;
  if (L == 0) return;
  double m = 0;
  if (!FormZahlAusFeld(Area_SGemessen, kSGemessen, m)) return;
  AreaSGemessen[static_cast<size_t>(L - 1)] = m;
  if (m > 0) Area_WS.setText(Zahl(AreaSGerechnet - m));
  Area_Radius.setText("");
  if (!AreaGeschlossen) {
    const size_t k = static_cast<size_t>(L);
    Area_VorPnr.setCaption(AreaPnr[k]);
    Area_VorRechts.setCaption(Zahl(AreaRechts[k]));
    Area_VorHoch.setCaption(Zahl(AreaHoch[k]));
    for (ui::Label* l : {&Area_AktRechts, &Area_AktHoch, &Area_AktHöhe, &Area_AktSym})
      l->setCaption("");
  }
  Area_VorHöhe.setCaption("");
  Area_VorSym.setCaption("");
}

void QxAreaForm::MessseiteWeiter() {
  if (!AreaGeschlossen) {
    Area_AktPnr.setText("");
    Fokus(Area_AktPnr);
  } else if (AreaErgebnisGueltig) {
    Fokus(Area_Flächenbezeichnung);
  } else {
    // No result to name: "Zurück" opens the boundary again.
    AreaEnd(2).setFocus();
  }
}

void QxAreaForm::SeiteAusBild(int i) {
  const size_t k = static_cast<size_t>(i);
  GrafikBogenAusblenden(AreaBogen[k]);
  GrafikBogenEntfernen(AreaBogen[k]);
  GrafikLinieAusblenden(AreaLinie[k]);
  GrafikLinieEntfernen(AreaLinie[k]);
}

void QxAreaForm::FlaecheLetztenPunktEntfernen() {
  if (StapelLaeuft()) return;
  const int L = AreaLetzterIndex;
  if (AreaGeschlossen) {
    // A closed boundary opens again: its results and the name go.
    AreaGeschlossen = false;
    AreaErgebnisGueltig = false;
    ErgebnisseLeeren();
    Area_WS.setText("");
    Area_Flächenbezeichnung.setEnabled(false);
    AreaÜbernehmen.setEnabled(false);
  }
  auto punktLabels = [this](ui::Label& pnr, ui::Label& rechts, ui::Label& hoch, ui::Label& hoehe,
                            int i) {
    pnr.setCaption(AreaPnr[static_cast<size_t>(i)]);
    PunktZeigen(static_cast<size_t>(i), rechts, hoch, hoehe);
  };
  auto leeren = [](std::initializer_list<ui::Label*> labels) {
    for (ui::Label* l : labels) l->setCaption("");
  };
  if (L <= 0) {
    leeren({&Area_VorPnr, &Area_VorRechts, &Area_VorHoch, &Area_VorHöhe, &Area_AktRechts,
            &Area_AktHoch, &Area_AktHöhe, &Area_AktSym});
    Area_AktPnr.setText("");
  } else {
    GrafikMarke& marke = AreaMarke[static_cast<size_t>(L)];
    marke.Farbe = kGrafikSchwarz;
    GrafikPunktZeichnen(marke);
    GrafikMarkeEntfernen(marke);
    const int n = L - 1;
    AreaLetzterIndex = n;
    SeiteAusBild(n);
    BoegenNachUmlauf(n + 1, n);
    if (n == 0) {
      leeren({&Area_VorPnr, &Area_VorRechts, &Area_VorHoch, &Area_VorHöhe});
      Area_AktPnr.setText("");
      leeren({&Area_AktRechts, &Area_AktHoch, &Area_AktHöhe, &Area_AktSym});
    } else {
      if (n == 1)
        leeren({&Area_VorPnr, &Area_VorRechts, &Area_VorHoch, &Area_VorHöhe});
      else
        punktLabels(Area_VorPnr, Area_VorRechts, Area_VorHoch, Area_VorHöhe, n - 1);
      Area_AktPnr.setText(AreaPnr[static_cast<size_t>(n)]);
      PunktZeigen(static_cast<size_t>(n), Area_AktRechts, Area_AktHoch, Area_AktHöhe);
      Area_AktSym.setCaption("");
    }
  }
  Fokus(Area_AktPnr);
}

// ---------------------------------------------------------------------------
// Drawing

void QxAreaForm::AreaGrafikRand(double x1, double y1, double x2, double y2, int i,
                                bool folgendeFrei) {
  const size_t k = static_cast<size_t>(i);
  int art = AreaSeitenart[k];
  // On a counter-clockwise walk the outside lies to the right: an arc is
  // drawn as the arc of the opposite sign on a clockwise walk, so the picture
  // bulges the way the area counts it.
  if (AreaBoegenGegenlaeufig && art != 0 && art != 3) art = -art;
  const double r = AreaRadius[k];
  if (art == 0) {
    SeiteAusBild(i);
    GrafikLinieErsetzen(AreaLinie[k], x1, y1, x2, y2, kGrafikRot, 0);
  } else if (art == 3) {
    SeiteAusBild(i);
    GrafikBogenErsetzen(AreaBogen[k], x1, y1, r, 0, 360, kGrafikRot, 0);
  } else {
    double aR = 0, aH = 0, bR = 0, bH = 0;
    if (BerechBogenmittelpunkt(x1, y1, x2, y2, r, aR, aH, bR, bH) < 0) return;
    const bool mitteA = art == 1 || art == -2;
    const double mR = mitteA ? aR : bR, mH = mitteA ? aH : bH;
    const double w1 = BerechRichtungswinkelGradPunkte(mR, mH, x1, y1);
    const double w2 = BerechRichtungswinkelGradPunkte(mR, mH, x2, y2);
    const bool vonZwei = art > 0;  // kinds 1, 2: from the direction to point 2
    SeiteAusBild(i);
    GrafikBogenErsetzen(AreaBogen[k], mR, mH, r, vonZwei ? w2 : w1, vonZwei ? w1 : w2, kGrafikRot,
                        0);
  }
  if (folgendeFrei && k + 1 < AreaLinie.size()) {
    GrafikElementInitialisieren(AreaLinie[k + 1]);
    GrafikElementInitialisieren(AreaBogen[k + 1]);
  }
}

void QxAreaForm::BoegenNachUmlauf(int punkte, int seiten) {
  double umfang = 0, polygon = 0;
  if (punkte >= 3) BerechFlaechePolygon(AreaRechts, AreaHoch, punkte, umfang, polygon);
  const bool gegenlaeufig = polygon < 0;
  if (gegenlaeufig == AreaBoegenGegenlaeufig) return;
  AreaBoegenGegenlaeufig = gegenlaeufig;
  for (int i = 0; i < seiten; ++i) {
    const size_t a = static_cast<size_t>(i);
    const int art = AreaSeitenart[a];
    if (art == 0 || art == 3) continue;
    const size_t b = i + 1 < punkte ? a + 1 : 0;
    AreaGrafikRand(AreaRechts[a], AreaHoch[a], AreaRechts[b], AreaHoch[b], i, false);
  }
}

void QxAreaForm::AreaGrafikLöschen() { GrafikKleinpunktLoeschen(); }

// ---------------------------------------------------------------------------
// The closing record

void QxAreaForm::ProtokollSchreiben() {
  const int L = AreaLetzterIndex;
  DruckWerte pnr, rechts, hoch, radius, gemessen;
  for (int i = 0; i < std::max(L, 1); ++i) {
    const size_t k = static_cast<size_t>(i);
    pnr.emplace_back(AreaPnr[k]);
    rechts.emplace_back(AreaRechts[k]);
    hoch.emplace_back(AreaHoch[k]);
    radius.emplace_back(AreaRadius[k]);
    gemessen.emplace_back(AreaSGemessen[k]);
  }
  ProtokollUndEinzel([&] {
    DruckFlaeche(pnr, rechts, hoch, radius, gemessen, L, AreaFlaechenname, Wert(AreaFlaeche),
                 AreaGKStatus, Wert(AreaGKRedFlaeche));
  });
  ++Satzzaehler;
}

void QxAreaForm::FlaecheAbschliessen() {
  if (StapelLaeuft() || !AreaGeschlossen || !AreaErgebnisGueltig) return;
  // Nothing is stored while the measured side shows a text that is no number.
  if (AreaLetzterIndex > 0 && !FormZahlAusFeld(Area_SGemessen, kSGemessen)) return;
  AreaFlaechenname = Area_Flächenbezeichnung.text();
  const int L = AreaLetzterIndex;
  std::vector<Wert> pnr, radius, seite;
  std::vector<int> art;
  for (int i = 0; i < L; ++i) {
    const size_t k = static_cast<size_t>(i);
    pnr.emplace_back(AreaPnr[k]);
    radius.emplace_back(AreaRadius[k]);
    seite.emplace_back(AreaSGemessen[k]);
    // The full circle keeps its radius in the module: the start point as an
    // arc over 200 gon (its replay, one point with an arc, is the circle).
    const int a = AreaSeitenart[k];
    art.push_back(a != 3 ? a : AreaRadius[k] < 0 ? -2 : 2);
  }
  if (pnr.empty()) pnr.emplace_back(AreaPnr[0]);
  StapelSchreibenFlaeche(Opt().RechenTitel, Kor().KorDateiname, pnr, radius, art, seite, L,
                         Wert(AreaFlaechenname));
  ProtokollSchreiben();
  AreaGrafikLöschen();
  Area_AnfPnr.setText("");
  Fokus(Area_AnfPnr);
  AreaÜbernehmen.setEnabled(false);
}

// ---------------------------------------------------------------------------
// Batch replay

Berechnungsfenster::Wiedergabeergebnis QxAreaForm::Wiedergabe() {
  std::string name;
  std::vector<std::string> pnr;
  std::vector<double> radius, seite;
  std::vector<int> art;
  long c = 0;
  if (StapelFlaecheLesen(name, pnr, radius, art, seite, c) != kStapelGefunden || c < 1)
    return Wiedergabeergebnis::Gemeldet;
  if (c > kAreaMaxPunkte + 1) {
    StapelFehlerMelden("Die Fläche hat mehr als " + std::to_string(kAreaMaxPunkte) +
                       " Grenzpunkte.");
    return Wiedergabeergebnis::Gemeldet;
  }
  AreaBogenwahlAktiv = false;
  AreaFlaechenname = name;
  for (long i = 0; i < c; ++i) {
    const size_t k = static_cast<size_t>(i);
    AreaPnr[k] = pnr[k];
    AreaRadius[k] = radius[k];
    AreaSeitenart[k] = static_cast<std::int16_t>(art[k]);
    AreaSGemessen[k] = seite[k];
  }
  const int L = static_cast<int>(c) - 1;
  // A one-point boundary with an arc over 200 gon is the full circle.
  if (L == 1 && std::abs(AreaSeitenart[0]) == 2 && AreaPnr[1] == AreaPnr[0]) AreaSeitenart[0] = 3;
  AreaLetzterIndex = L;

  for (int i = 0; i <= L; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (!PunktUebernehmen(i, AreaPnr[k])) return Wiedergabeergebnis::Fehler;
    if (i == 0) {
      Area_AnfPnr.setText(AreaPnr[0]);
      Area_AnfPnr.setLocked(true);
      PunktZeigen(0, Area_AnfRechts, Area_AnfHoch, Area_AnfHöhe, &Area_AnfSym);
      continue;
    }
    Area_AktPnr.setText(AreaPnr[k]);
    Area_AktPnr.setLocked(true);
    PunktZeigen(k, Area_AktRechts, Area_AktHoch, Area_AktHöhe, &Area_AktSym);
    // Side i - 1.
    const size_t s = k - 1;
    AreaSGerechnet = BerechAbstand(AreaRechts[s], AreaHoch[s], AreaRechts[k], AreaHoch[k]);
    Area_WS.setText("");
    SeiteZeigen();
    Area_SGemessen.setLocked(true);
    if (AreaSGemessen[s] == 0) {
      Area_SGemessen.setText("");
    } else {
      Area_SGemessen.setText(Zahl(AreaSGemessen[s]));
      Area_WS.setText(Zahl(AreaSGerechnet - AreaSGemessen[s]));
    }
    Area_Radius.setLocked(true);
    if (AreaSeitenart[s] != 0) {
      Area_Radius.setText(Zahl(AreaRadius[s]));
      // The full circle is recorded as the arc over 200 gon it is.
      const bool gross = AreaSeitenart[s] == 2 || AreaSeitenart[s] == -2 || AreaSeitenart[s] == 3;
      Area_Bogengröße(gross ? 1 : 0).setValue(true);
    } else {
      Area_Radius.setText("");
    }
    if (AreaSeitenart[s] == 3)
      AreaGrafikRand(AreaRechts[0], AreaHoch[0], AreaRechts[0], AreaHoch[0], 0);
    else
      AreaGrafikRand(AreaRechts[s], AreaHoch[s], AreaRechts[k], AreaHoch[k], i - 1);
  }
  // The last slot repeats the start point: the walk is points 0 .. L - 1.
  BoegenNachUmlauf(L, L);

  Area_Flächenbezeichnung.setText(AreaFlaechenname);
  Area_Flächenbezeichnung.setLocked(true);
  if (!Flaechenrechnung(L)) {
    ErgebnisseLeeren();
    Meldung(
        "Die Fläche kann nicht berechnet werden:\rein Bogenradius ist kürzer als die halbe Sehne.",
        MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return Wiedergabeergebnis::Fertig;
  }
  ErgebnisseZeigen();
  ProtokollSchreiben();
  return Wiedergabeergebnis::Fertig;
}

void QxAreaForm::PunktZeigen(std::size_t k, ui::Label& rechts, ui::Label& hoch, ui::Label& hoehe,
                             ui::Label* symbol) {
  rechts.setCaption(Zahl(AreaRechts[k]));
  hoch.setCaption(Zahl(AreaHoch[k]));
  hoehe.setCaption(Hoehe(AreaHoehe[k]));
  if (symbol) symbol->setCaption(AreaSymbol[k]);
}
