/*
 * Builds a small computation window by filling a Rahmen in the constructor and handing it to
 * RahmenEinrichten, then logs the calls that reach its overrides in `protokoll`. Enter in the
 * point field and the batch replay both go through Oeffnen, which shows the grid and closes the
 * point entry; Abschluss turns that back. The static switches are shared by all instances: three
 * are copied while a window is constructed, whereas schliessenVerweigern and naechsteWiedergabe
 * are read at the moment of the call.
 */
#include "QxBeispielForm.h"

#include "batch/Stapelmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

// Being static, a value set for one window stays in force for later ones until it is assigned
// again.
Berechnungsfenster::Wiedergabeergebnis QxBeispielForm::naechsteWiedergabe =
    Berechnungsfenster::Wiedergabeergebnis::Fertig;
bool QxBeispielForm::schliessenVerweigern = false;
bool QxBeispielForm::okBeiMausdruck = false;
Berechnungsfenster::Druckfrage QxBeispielForm::druckfrage = Berechnungsfenster::Druckfrage::Knopf0;
bool QxBeispielForm::stapelVertrag = true;

namespace {
// Snapshot of global state as one line of text; the "leiste" part is left out when no main window
// is found.
std::string Zustand() {
  std::string s = "titel=" + Opt().RechenTitel;
  s += " feldpruefung=" + std::to_string(Formular().FeldpruefungAus);
  if (auto* h = ui::find<QxarvoMDIForm>())
    s += std::string(" leiste=") + (h->Symbolleiste.enabled() ? "an" : "aus");
  s += std::string(" modulAktiv=") + (Stapel().StapelModulAktiv ? "ja" : "nein");
  return s;
}
}  // namespace

QxBeispielForm::QxBeispielForm() : Berechnungsfenster("QxBeispielForm") {
  setDesignClientSize(5400, 4800);
  BspAnfPnr.onKeyPress = [this](int& zeichen) {
    if (LeerzeichenAbweisen(zeichen)) return;
    // Enter is consumed by zeroing the key before the grid opens.
    if (zeichen == 13) {
      zeichen = 0;
      Oeffnen();
    }
  };
  BspGitter.setFixedRows(0);
  BspGitter.setFixedCols(0);
  BspGitter.setCols(2);
  BspGitter.setRows(3);
  BspUebGitter.setFixedRows(0);
  BspUebGitter.setFixedCols(0);
  BspUebGitter.setCols(2);
  BspUebGitter.setRows(2);

  Rahmen r;
  r.titel = "VR 99.99 Beispiel";
  r.caption = "Beispiel";
  r.rissbez = &BspRißbez;
  r.bernr = &BspBernr;
  r.kopfTexte = {&BspText(12), &BspText(13)};
  r.ersterPunkt = &BspAnfPnr;
  r.abbruch = &BspEnd(0);
  r.stopp = &BspEnd(2);
  r.ok = &BspEnd10;
  r.okBeiMausdruck = okBeiMausdruck;
  r.druckfrage = druckfrage;
  r.stapelVertrag = stapelVertrag;
  r.uebGitter = &BspUebGitter;
  r.gitter = &BspGitter;
  // Enter runs in a cycle: column 0 leads to column 1, and column 1 leads back to column 0 before
  // GitterZeilenErgaenzen is called.
  r.spalten = {{"Punktnr.", 0.5, Eingabe::Kennung,
                [this] {
                  protokoll.push_back("enter0 " + BspGitter.text());
                  FormGitterSpalteSetzen(BspGitter, 1);
                }},
               {"Strecke", 0.5, Eingabe::Zahl, [this] {
                  protokoll.push_back("enter1 " + BspGitter.text());
                  FormGitterSpalteSetzen(BspGitter, 0);
                  GitterZeilenErgaenzen(1);
                }}};
  r.kopfHoehe = 1600;
  r.leisteHoehe = 500;
  r.leiste = {&BspEnd10, &BspEnd(2)};
  // The grid's number is worked out on each call from the current column: column 0 gives 4, column
  // 1 gives 5.
  r.feldnummern = {{&BspAnfPnr, 3},
                   {&BspGitter, [this] { return 4 + BspGitter.col(); }},
                   {&BspEnd(0), 8},
                   {&BspEnd(2), 8}};
  r.anschlussFelder = {&BspAnfPnr};
  r.anschlussLeeren = {&BspAnfPnr};
  r.anschlussLabelsLeeren = {&BspAnfInfo};
  r.grafikAnschluss = [this] { return Grafiktabelle{Linie(BspLinie), Marke(BspMarke)}; };
  r.grafikKleinpunkt = [this] { return Grafiktabelle{Marke(BspNeuMarke, Bild::Immer)}; };
  RahmenEinrichten(std::move(r));
}

void QxBeispielForm::Zustandsbeginn() { protokoll.push_back("zustand " + Zustand()); }

void QxBeispielForm::NachDemLaden() { protokoll.push_back("nachLaden " + Zustand()); }

void QxBeispielForm::Aktivierung() { protokoll.push_back("aktivierung"); }

void QxBeispielForm::Oeffnen() {
  const std::string pnr = BibTrimAlles(Wert(BspAnfPnr.text()));
  // A blank number leaves the window untouched and logs nothing.
  if (pnr.empty()) return;
  int i = KorIndex(Wert(pnr));
  // An unknown point skips only the caption and the graphics; the grid still opens.
  if (i >= 0) {
    BspAnfInfo.setCaption(BibFormatZahl(Kor().KorRechts(i), -1, 3));
    GrafikPunktHervorheben(BspMarke, pnr, Kor().KorRechts(i), Kor().KorHoch(i), "", 1, kGrafikRot);
    GrafikLinieErsetzen(BspLinie, 0, 0, Kor().KorRechts(i), Kor().KorHoch(i), kGrafikRot, 0);
  }
  GitterSpaltenSetzen(1);
  BspUebGitter.setVisible(true);
  BspGitter.setVisible(true);
  Anschlussaus();
  GitterClear(BspGitter.rows(), BspGitter.cols());
  BspGitter.select(0, 0);
  BspGitter.setFocus();
  protokoll.push_back("offen " + pnr);
}

Berechnungsfenster::Wiedergabeergebnis QxBeispielForm::Wiedergabe() {
  protokoll.push_back("wiedergabe " + caption());
  std::string pan, pen;
  double w1 = 0, w2 = 0;
  // The point record has to be read before the NR records, and a failure returns before any field
  // is changed.
  if (StapelLesenPnrMitWerte(pan, pen, w1, w2) < 0) return Wiedergabeergebnis::Fehler;
  BspRißbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
  BspBernr.setText(BibTextAusWert(Opt().Berechnungsnummer));
  BspAnfPnr.setText(pan);
  // Must come before the rows are filled, because Oeffnen clears the grid.
  Oeffnen();
  std::string nr;
  int zeile = 0;
  while (StapelLesenNr(nr) == kStapelGefunden) {
    // With three rows, the fourth number arrives at zeile 3 and grows the grid to four.
    if (zeile >= BspGitter.rows()) BspGitter.setRows(zeile + 1);
    BspGitter.setTextMatrix(zeile++, 0, nr);
  }
  protokoll.push_back("zeilen " + std::to_string(zeile));
  return naechsteWiedergabe;
}

void QxBeispielForm::Abschluss(int art) {
  protokoll.push_back("abschluss " + std::to_string(art));
  // Only a positive art counts as a record; Esc passes -1 and gets the same cleanup without
  // counting.
  if (art > 0) ++Satzzaehler;
  GitterAus();
  GrafikKleinpunktLoeschen();
  Anschlussan();
}

bool QxBeispielForm::Schliessanfrage(ui::CloseReason grund) {
  protokoll.push_back("schliessanfrage " + std::to_string(static_cast<int>(grund)));
  return !schliessenVerweigern;
}

void QxBeispielForm::BeimEntladen() { protokoll.push_back("entladen"); }

void QxBeispielForm::GitterTaste(int taste, int) {
  if (taste == ui::key::Up) protokoll.push_back("hoch");
}

void QxBeispielForm::GitterEsc() {
  protokoll.push_back("esc");
  Abschluss(-1);
}

void QxBeispielForm::VorKnopf(ui::Button& knopf) {
  protokoll.push_back("knopf " + knopf.name() + std::to_string(knopf.index()));
}
