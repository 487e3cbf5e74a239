/*
 * Runs the free stationing window: connection points are entered or read from a measurement file,
 * the station is computed from them, and polar points and a string line are then worked from that
 * station. FstatSchritt holds the current step; the FStatStatus methods move between steps by
 * changing captions, visible buttons and the grid shown. Each grid is backed by parallel lists in
 * which entry i belongs to grid row i + 1, row 0 being the heading. Values arrive by keyboard,
 * through the Theo methods or from a file, and FstatAusMessdatei keeps the resets from unlocking
 * inputs or dropping counts during file intake.
 */
#include "windows/stationing/QxFStatForm.h"

#include <algorithm>
#include <utility>

#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"
#include "windows/stationing/FstatModul.h"

namespace {

// Lower edge of the upper panel (station inputs, file buttons) and height of
// the lower panel (results, computation and closing buttons), twips.
constexpr int kObenUnten = 1550;
constexpr int kUntenHoehe = 1480;

// Row lists: 1001 connection rows and polar rows, 10001 reflector heights
// of the connection rows (as the window's lists are laid out).
constexpr int kListe = 1001;
constexpr int kReflhListe = 10001;
// Shorter than the 1001 rows, so code that walks the connection rows must test an index against
// the size of the mark list before touching a mark.
constexpr int kMarkenListe = 101;

}  // namespace

// Sizes the lists first, then binds the handlers, and describes the window to its base class last,
// when the controls named there are set up.
QxFStatForm::QxFStatForm() : Berechnungsfenster("QxFStatForm") {
  setDesignClientSize(8700, 9000);
  ListenAnlegen();
  for (ui::Label* l : {&FstatStandRechts, &FstatStandHoch, &FStatStandHöhe, &FstatText(5),
                       &FstatText(6), &FstatText(7)})
    l->setAlignment(ui::Alignment::Right);
  for (int i = 0; i < 2; ++i)
    for (ui::Label* l :
         {&FStatSchnurLinieRechts(i), &FStatSchnurLinieHoch(i), &FStatSchnurLinieHöhe(i)})
      l->setAlignment(ui::Alignment::Right);
  for (ui::Grid* g : {&FStatGitter, &FStatAbwGitter, &FStatPolarGitter}) {
    g->setFixedRows(1);
    g->setFixedCols(0);
  }
  FStatAbwGitter.setVisible(false);
  FStatPolarGitter.setVisible(false);
  FStatRahmen(2).setVisible(false);
  FStatSchnurRahmen.setVisible(false);

  FeldnummernSetzen();

  // --- station, heights, the instrument -------------------------------------
  FstatStandPnr.onKeyPress = [this](int& zeichen) {
    if (LeerzeichenAbweisen(zeichen)) return;
    if (zeichen == 13) {
      // The key comes in by reference; setting it to 0 leaves the box nothing to process once
      // Enter has been used to move on.
      zeichen = 0;
      FStatStandSym.setFocus();
    }
  };
  FstatStandPnr.onLostFocus = [this] { StandpunktVerlassen(); };
  FStatStandSym.onKeyPress = [this](int& zeichen) {
    if (LeerzeichenAbweisen(zeichen)) return;
    if (zeichen == 13) {
      zeichen = 0;
      // The box is disabled during file intake and after the station is taken over, hence the test
      // before giving it the focus.
      if (FStatInstrumentenHöhe.canHaveFocus()) FStatInstrumentenHöhe.setFocus();
    }
  };
  FStatInstrumentenHöhe.onKeyPress = [this](int& zeichen) {
    if (zeichen == 13) {
      zeichen = 0;
      FStatReflektorHöhe.setFocus();
      // Enter must end here, or it would go on to the check for decimal keys.
      return;
    }
    FormDezimalTastePruefen(zeichen);
  };
  // The instrument height shown is the one in force: typed, put into the
  // box by the instrument or emptied for a new station.
  // While typed it takes the text only when that is a number as a whole; a
  // text that is not is refused when the box is left or read.
  FStatInstrumentenHöhe.onChange = [this] {
    // A half-typed text such as a lone minus sign yields no value, and the height in force then
    // stays as it was.
    if (const auto w = FormZahlAusZelle(FStatInstrumentenHöhe.text())) FstatInstrumentenhoehe = *w;
  };
  FStatInstrumentenHöhe.onLostFocus = [this] {
    // A box that loses the focus when the window is no longer loaded is not checked, so closing
    // raises no complaint about its text.
    if (isLoaded()) FormZahlAusFeld(FStatInstrumentenHöhe, "Instrumentenhöhe");
  };
  FStatReflektorHöhe.onKeyPress = [this](int& zeichen) {
    if (zeichen != 13) {
      FormDezimalTastePruefen(zeichen);
      return;
    }
    zeichen = 0;
    // Both heights must be readable before the cursor goes on to the measurements; otherwise Enter
    // leaves everything as it is.
    if (!HoehenLesbar()) return;
    // With the deviations on display the entry grid is brought back first, and the visibility
    // flags and button captions change with it so that they keep describing the grid shown.
    if (!FstatGitterSichtbar) {
      FStatGitterAus(FStatAbwGitter);
      FstatAbwGitterSichtbar = false;
      GitterKopf(FStatGitter, 0);
      FstatGitterSichtbar = true;
      FstatAbwAnz(0).setCaption("Abw.anzeigen");
      FstatAbwAnz(1).setCaption("Abw.anzeigen");
    }
    // Into the first row: a text its cell shows is selected, so the next
    // keys type over it instead of appending.
    if (FStatGitter.enabled() && FStatGitter.visible()) {
      ZelleAnsteuern(FStatGitter, 1, 0);
      FStatGitter.setFocus();
    } else if (FStatPolarGitter.enabled() && FStatPolarGitter.visible()) {
      ZelleAnsteuern(FStatPolarGitter, 1, FStatPolarGitter.col());
      FStatPolarGitter.setFocus();
    }
  };
  FStatReflektorHöhe.onLostFocus = [this] {
    FormZahlAusFeld(FStatReflektorHöhe, "Reflektorhöhe", FstatReflektorhoehe);
  };
  FStatTheo.onClick = [this] {
    // This window is named as the receiver before the instrument window opens; measured values
    // come back through the Theo methods further down.
    Opt().PunktuebernahmeAktiv = true;
    Opt().AufrufendesFormular = name();
    if (BefehlFensterRegistriert("QxTheoForm")) BefehlFensterOeffnen("QxTheoForm");
  };

  // --- buttons ------------------------------------------------------------
  for (int i : {0, 1}) FstatAusGSI(i).onClick = [this, i] { FstatAusGSIKlick(i); };
  for (int i : {0, 1, 2}) FstatBerechnen(i).onClick = [this, i] { FstatBerechnenKlick(i); };
  for (int i : {0, 1}) FstatAbwAnz(i).onClick = [this, i] { FstatAbwAnzKlick(i); };
  FstatNeu.onClick = [this] { FstatNeuKlick(); };

  // --- grids --------------------------------------------------------------
  FStatGitter.onKeyDown = [this](int& taste, int shift) { AnschlussGitterTaste(taste, shift); };
  FStatGitter.onKeyPress = [this](int& zeichen) { AnschlussGitterZeichen(zeichen); };
  FStatGitter.onRowColChange = [this] { AnschlussTheoZeile(); };
  // The record anschlussOffen_ is shared with the methods that clear, lay out or delete rows; they
  // reset it so that no cell from the earlier contents counts as still being edited.
  ZellenwacheBinden(FStatGitter, anschlussOffen_,
                    [this](int zeile, int spalte) { AnschlussZelleVerlassen(zeile, spalte); });
  FStatPolarGitter.onKeyDown = [this](int& taste, int shift) { PolarGitterTaste(taste, shift); };
  FStatPolarGitter.onKeyPress = [this](int& zeichen) { PolarGitterZeichen(zeichen); };
  FStatPolarGitter.onRowColChange = [this] { PolarTheoZeile(); };
  ZellenwacheBinden(FStatPolarGitter, polarOffen_,
                    [this](int zeile, int spalte) { PolarZelleVerlassen(zeile, spalte); });

  // --- string line --------------------------------------------------------
  for (int i : {0, 1}) {
    // The name feld is a reference to a member box, so capturing it by reference stays valid for
    // as long as the window lives, beyond the end of this loop.
    ui::TextBox& feld = FStatSchnurLiniePnr(i);
    feld.onKeyPress = [this, i, &feld](int& zeichen) {
      if (LeerzeichenAbweisen(zeichen)) return;
      if (zeichen != 13) return;
      zeichen = 0;
      // Enter in an empty box is swallowed but does not move on, so the chain advances only past a
      // number that has been typed.
      if (BibTrimAlles(Wert(feld.text())).empty()) return;
      if (i == 0)
        FStatSchnurLiniePnr(1).setFocus();
      else
        FStatSchnurPnr.setFocus();
    };
    // Down follows the same rule as Enter and needs a number, while Up from the second box goes
    // back without one. Keys not used for moving are handed on to the plus/minus handling of point
    // numbers.
    feld.onKeyDown = [this, i, &feld](int& taste, int) {
      if (taste == ui::key::Down) {
        taste = 0;
        if (BibTrimAlles(Wert(feld.text())).empty()) return;
        if (i == 0)
          FStatSchnurLiniePnr(1).setFocus();
        else
          FStatSchnurPnr.setFocus();
        return;
      }
      if (taste == ui::key::Up && i == 1) {
        taste = 0;
        FStatSchnurLiniePnr(0).setFocus();
        return;
      }
      FormPunktnummerPlusMinus(feld, taste);
    };
    feld.onLostFocus = [this, i] { SchnurLiniePnrVerlassen(i); };
  }
  ui::TextBox* kette[] = {&FStatSchnurPnr, &FStatSchnurHz, &FStatSchnurVk, &FStatSchnursD,
                          &FStatSchnurSy};
  // Links the five boxes into a chain: Enter goes from box k to box k + 1, and from the last one,
  // k = 4, to the button that takes the point over.
  for (int k = 0; k < 5; ++k) {
    ui::TextBox* feld = kette[k];
    ui::Control* naechstes = k < 4 ? static_cast<ui::Control*>(kette[k + 1])
                                   : static_cast<ui::Control*>(&FStatSchnurÜbernehmen);
    // The first and last box hold identifiers and refuse blanks; the three between them hold
    // measured values and go through the check for decimal keys.
    const bool kennung = k == 0 || k == 4;
    feld->onKeyPress = [naechstes, kennung](int& zeichen) {
      if (kennung && LeerzeichenAbweisen(zeichen)) return;
      if (zeichen == 13) {
        zeichen = 0;
        naechstes->setFocus();
        return;
      }
      if (!kennung) FormDezimalTastePruefen(zeichen);
    };
  }
  // The measured values are refused when left showing a text that is no number.
  for (auto [feld, name] : {std::pair{&FStatSchnurHz, "Gemessener Punkt, Hz"},
                            std::pair{&FStatSchnurVk, "Gemessener Punkt, Vk"},
                            std::pair{&FStatSchnursD, "Gemessener Punkt, sD"}}) {
    // The handler must refer to the text box itself: the loop's own pointer is gone when the
    // handler runs, so the box is captured through a reference and the name through a copied
    // pointer.
    ui::TextBox& f = *feld;
    const char* n = name;
    f.onLostFocus = [this, &f, n] {
      if (isLoaded()) FormZahlAusFeld(f, n);
    };
  }
  // Leaving the last box computes the point, but only when it has a number; without one there is
  // nothing the result could belong to.
  FStatSchnurSy.onLostFocus = [this] {
    if (!BibTrimAlles(Wert(FStatSchnurPnr.text())).empty()) SchnurPunktRechnen();
  };
  FStatSchnurÜbernehmen.onClick = [this] { SchnurUebernehmen(); };
  FStatSchnurNeueLinie.onClick = [this] { SchnurNeueLinie(); };
  FStatSchnurEnde.onClick = [this] { SchnurEnde(); };
  // The measured point is stored by "Punkt übernehmen" only (Enter in its
  // last box leads there); left any way its boxes keep it. Whatever gives
  // it up before asks first: "Ja" stores it as the button does.
  wache_.Merkfeld(
      FStatSchnurPnr, [this](bool) { return SchnurUebernehmen(); },
      [this] { return SchnurpunktFrage(); });

  Rahmen r;
  r.titel = "VR 19.50 Freie Stationierung";
  r.caption = "Freie Stationierung - Anschlußpunkte";
  r.rechteMaustasteSchliesst = false;
  r.stapelCaption = "Freie Stationierung [Stapel]";
  r.ersterPunkt = &FstatStandPnr;
  r.stopp = &FstatEnd(1);
  r.ok = &FstatEnd(10);
  r.okBeiMausdruck = true;
  // The same height is subtracted in onResize, so the grids end above this panel; the two uses
  // must stay in step.
  r.leisteHoehe = kUntenHoehe;
  r.leiste = {&FstatText(12),     &FstatText(13),     &FstatText(14),       &FstatText(15),
              &FstatText(16),     &FstatText(17),     &FStatMaßstab,        &FStatDrehwinkel,
              &FStatMK,           &FStatML,           &FStatPunktVorhanden, &FstatBerechnen(0),
              &FstatBerechnen(1), &FstatBerechnen(2), &FstatAbwAnz(0),      &FstatAbwAnz(1),
              &FstatNeu,          &FstatEnd(1),       &FstatEnd(10)};
  // The displays of the instrument's defaults with their captions.
  r.leiste.insert(r.leiste.end(),
                  {&FstatText(9), &FstatText(10), &FstatText(11), &FStatPolarSymbolcode,
                   &FStatPolarLinienverbindung, &FStatPolarReflektorhöhe});
  r.stapelKnoepfeBeimLaden = false;
  RahmenEinrichten(std::move(r));
}

// Gives every list its full length once, so that rows can be written by index without growing
// anything. Lists of one group are parallel, and moving a row means moving its entry in each of
// them.
void QxFStatForm::ListenAnlegen() {
  FstatBlockPunktnr.assign(kListe, {});
  FstatBlockRichtung.assign(kListe, 0);
  FstatBlockVertikal.assign(kListe, 0);
  FstatBlockDistanz.assign(kListe, 0);
  FstatBlockReflh.assign(kListe, 0);
  FstatBlockSymbol.assign(kListe, {});
  FstatBlockAuswahl.assign(kListe, -1);
  FstatAnschlPunktnr.assign(kListe, {});
  FstatAnschlRichtung.assign(kListe, 0);
  FstatAnschlVertikal.assign(kListe, 0);
  FstatAnschlDistanz.assign(kListe, 0);
  FstatAnschlRechts.assign(kListe, 0);
  FstatAnschlHoch.assign(kListe, 0);
  FstatAnschlHoehe.assign(kListe, 0);
  FstatAnschlSymbol.assign(kListe, {});
  FstatAnschlReflh.assign(kReflhListe, 0);
  FstatAbwVY.assign(kListe, 0);
  FstatAbwVX.assign(kListe, 0);
  FstatAbwWL.assign(kListe, 0);
  // No value is distinct from a height difference of 0: FStatAbwGitterAn leaves the cell blank for
  // the first and prints a number for the second.
  FstatAbwDH.assign(kListe, std::nullopt);
  FstatPolarPunktnr.assign(kListe, {});
  FstatPolarRichtung.assign(kListe, 0);
  FstatPolarVertikal.assign(kListe, 0);
  FstatPolarDistanz.assign(kListe, 0);
  FstatPolarRechts.assign(kListe, 0);
  FstatPolarHoch.assign(kListe, 0);
  FstatPolarHoehe.assign(kListe, 0);
  FstatPolarSymbol.assign(kListe, {});
  FstatPolarReflh.assign(kListe, 0);
  FstatPolarLiver.assign(kListe, {});
  FstatAnschlMarken.assign(kMarkenListe, GrafikMarke{});
  FstatAnschlLinien.assign(kMarkenListe, GrafikLinie{});
  FstatPolarMarken.assign(kListe, GrafikMarke{});
  FstatPolarLinien.assign(kListe, GrafikLinie{});
  FstatPolarLiverLinien.assign(kListe, GrafikLinie{});
}

// Lets a field announce its number when it gets the focus. The shared option is what Aktivierung
// reads to return the focus, and it knows 1, 10 and 20; the window's own copy is set only by the
// fields that go through beide.
void QxFStatForm::FeldnummernSetzen() {
  // The helper is copied into each handler, so it survives this method; it holds nothing but the
  // window pointer.
  auto beide = [this](int n) {
    Opt().AktivesEingabefeld = n;
    FstatAktivesFeld = n;
  };
  FstatStandPnr.onGotFocus = [beide] { beide(1); };
  FStatInstrumentenHöhe.onGotFocus = [] { Opt().AktivesEingabefeld = 2; };
  FStatReflektorHöhe.onGotFocus = [] { Opt().AktivesEingabefeld = 3; };
  FStatGitter.onGotFocus = [this, beide] {
    // Only column 0, the point number, counts as a field of its own. With the cursor in column 4,
    // for instance, the shared option becomes -1 while FstatAktivesFeld keeps its last value.
    if (FStatGitter.col() == 0)
      beide(10);
    else
      Opt().AktivesEingabefeld = -1;
  };
  FStatPolarGitter.onGotFocus = [beide] { beide(20); };
  FStatSchnurLiniePnr(0).onGotFocus = [beide] { beide(30); };
  FStatSchnurLiniePnr(1).onGotFocus = [beide] { beide(31); };
  FStatSchnurPnr.onGotFocus = [beide] { beide(32); };
}

// ---------------------------------------------------------------------------
// Load, activation, closing

void QxFStatForm::Zustandsbeginn() {
  // These members outlive a single use of the window, so what an earlier run left behind is put
  // back here.
  FstatStapelModulOffen = false;
  FstatOhneRueckfrage = false;
  FstatRechenTitel.clear();
  FstatMessblockNummer = 0;
  FstatMessdateiname.clear();
  FstatMessdateiZeilen.clear();
  FstatMessdateiZeilenzahl = 0;
  frageOffen_ = false;
  anschlussModus_ = false;
}

void QxFStatForm::NachDemLaden() {
  FstatAusGSI(0).setVisible(true);
  for (ui::Grid* g : {&FStatGitter, &FStatAbwGitter, &FStatPolarGitter}) g->setFontSize(8);
  Opt().AufrufendesFormular = name();
  Opt().AktivesEingabefeld = -1;
  FstatAktivesFeld = -1;
  FstatMessdateiPosition = 0;
  // Must be false before FStatStatusStart runs, because that method enables the station and height
  // boxes only when no measurement file is being read.
  FstatAusMessdatei = false;
  FStatStatusStart();
  FstatMessdateiPosition = 0;
  FstatAusMessdatei = false;
}

// Takes the shared options back for this window, since another window may have set them meanwhile,
// and returns the focus to the field last announced.
void QxFStatForm::Aktivierung() {
  // The title is empty until the window has been deactivated once; the shared one then stays as it
  // is.
  if (!FstatRechenTitel.empty()) Opt().RechenTitel = FstatRechenTitel;
  Opt().AufrufendesFormular = name();
  Opt().PunktuebernahmeAktiv = true;
  switch (Opt().AktivesEingabefeld) {
    case 1:
      if (FstatStandPnr.canHaveFocus()) FstatStandPnr.setFocus();
      break;
    case 10:
      if (FStatGitter.visible()) FStatGitter.setFocus();
      break;
    case 20:
      if (FStatPolarGitter.visible() && FStatPolarGitter.enabled()) FStatPolarGitter.setFocus();
      break;
    default:
      break;
  }
}

// Counterpart of Aktivierung: the title is kept here because the option is shared and may be
// overwritten while another window is in front.
void QxFStatForm::onDeactivate() { FstatRechenTitel = Opt().RechenTitel; }

void QxFStatForm::onResize() {
  Berechnungsfenster::onResize();
  // What is left between the two panels, less a margin: a height of 9000 gives 9000 - 1550 - 1480
  // - 600 = 5370.
  const int hoehe = height() - kObenUnten - kUntenHoehe - 600;
  if (hoehe > 0)
    for (ui::Grid* g : {&FStatGitter, &FStatAbwGitter, &FStatPolarGitter}) g->setHeight(hoehe);
  const int breite = width() - FStatGitter.left() - 100;
  // Each width is tested by itself, so a narrow window never sets one that is zero or negative.
  // With 350 left over, the entry grid gets 350 and the polar grid 250, while the deviation grid
  // keeps its old width.
  if (breite > 0) FStatGitter.setWidth(breite);
  if (breite - 400 > 0) FStatAbwGitter.setWidth(breite - 400);
  if (breite - 100 > 0) FStatPolarGitter.setWidth(breite - 100);
}

// Answers true when the window may close. A batch run or a set FstatOhneRueckfrage skips the
// questions; otherwise each one can stop the closing, and isLoaded is tested after each because
// the window may have gone while the question was open.
bool QxFStatForm::Schliessanfrage(ui::CloseReason) {
  if (FstatOhneRueckfrage || StapelLaeuft()) return true;
  // The string line's measured point and polar points not taken over are
  // asked about first, as by "Neuer Stp.".
  if (!wache_.Rueckfrage() || !isLoaded()) return false;
  if (!PolarpunkteFragen() || !isLoaded()) return false;
  // 6 is the Windows dialog result for "Ja"; any other answer keeps the window open.
  return DialogFrageJaNein("Freie Stationierung \rbeenden ? ") == 6;
}

void QxFStatForm::Abschluss(int art) {
  if (art > 0) {
    Entladen();  // "- Abbruch -"
  } else {
    FstatEndKlick(1);  // "Weiter: Polare P."
  }
}

void QxFStatForm::BeimEntladen() {
  Druckangebot();
  if (FstatStapelModulOffen) {
    StapelModulEnde(Opt().RechenTitel);
    // Reset at once so that the batch module is ended a single time for each opening.
    FstatStapelModulOffen = false;
  }
  // A later "VR 19.70" heading is the polar window's again.
  Protokoll().DruckFStatModus = false;
  // Bounded by the count and by the list size, so a count beyond the list cannot lead the loop
  // past its end.
  for (int i = 0; i < FstatPolarAnzahl && i < static_cast<int>(FstatPolarMarken.size()); ++i)
    FStatPolarGrafikLöschen(i);
  PolarRingLoeschen();
  FStatGrafikLöschen();
}

// ---------------------------------------------------------------------------
// Steps and their captions

void QxFStatForm::SchrittSetzen(Schritt s) {
  // Captions are set only for the buttons a step gives a new meaning; the rest keep their old
  // text. PolarePunkte, for example, leaves button 1 alone, and FStatStatus_StpErzeugt hides it.
  FstatSchritt = s;
  switch (s) {
    case Schritt::Anschlusspunkte:
      FstatBerechnen(0).setCaption("Rechnen Helmert");
      FstatBerechnen(1).setCaption("Rechnen M=1");
      break;
    case Schritt::StandpunktGerechnet:
      FstatBerechnen(2).setCaption("Stp.übernehmen");
      break;
    case Schritt::AnschlussEingang:
      FstatBerechnen(0).setCaption("Anschluß rechnen");
      break;
    case Schritt::AnschlussGerechnet:
      FstatBerechnen(2).setCaption("Weiter: polare P.");
      break;
    case Schritt::PolarePunkte:
      FstatBerechnen(0).setCaption("Schnurgerüst");
      FstatBerechnen(2).setCaption("Pkte übernehmen");
      break;
    case Schritt::Mitteln:
      FstatBerechnen(0).setCaption("Schnurgerüst");
      FstatBerechnen(2).setCaption("Messungen mitteln");
      break;
  }
}

// Returns the window to its first step with empty inputs. SchrittSetzen supplies the captions, and
// the later call for the uncomputed station decides which of these buttons show.
void QxFStatForm::FStatStatusStart() {
  // 1
  Protokoll().DruckFStatModus = true;
  FstatAnzahl = 0;
  FstatText(17).setCaption("0");
  FstatRechenart = 2;
  Opt().RechenTitel = "Freie Stationierung";
  anschlussModus_ = false;
  // 2
  setCaption("Freie Stationierung - Anschlußpunkte");
  // 3: the Einzelprotokoll begins anew
  EinzelprotokollNeu();
  Satzzaehler = 0;
  // 4
  SchrittSetzen(Schritt::Anschlusspunkte);
  FStatRahmen(2).setVisible(false);
  FStatSchnurRahmen.setVisible(false);
  FstatSchnurAktiv = false;
  // 5
  GitterKopf(FStatGitter, 0);
  // The flags record which grid is in use and are what the reflector height box and
  // FStatGitterReset go by, so they must change together with the grids.
  FstatGitterSichtbar = true;
  FstatAbwGitterSichtbar = false;
  FstatPolarGitterSichtbar = false;
  FStatAbwGitter.setVisible(false);
  FStatPolarGitter.setVisible(false);
  // 6
  FStatGitterLösch(FStatGitter);
  FStatGitter.select(1, 0);
  // 7
  FstatStandPnr.setText("");
  FStatStandSym.setText("");
  FStatInstrumentenHöhe.setText("");
  FStatReflektorHöhe.setText("");
  FstatStandRechts.setCaption("");
  FstatStandHoch.setCaption("");
  FStatStandHöhe.setCaption("");
  // 8
  FStatStatus_StpNochNichtGerechnet();
  // 9
  if (!FstatAusMessdatei)
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FstatStandPnr, &FStatStandSym, &FStatInstrumentenHöhe, &FStatReflektorHöhe})
      c->setEnabled(true);
}

// Offers both ways of computing and locks the deviation buttons, as there are no deviations before
// a result. During file intake the inputs stay locked.
void QxFStatForm::FStatStatus_StpNochNichtGerechnet() {
  for (int i : {0, 1}) {
    FstatBerechnen(i).setVisible(true);
    FstatBerechnen(i).setEnabled(true);
    FstatAbwAnz(i).setVisible(true);
    FstatAbwAnz(i).setEnabled(false);
  }
  FstatBerechnen(2).setVisible(false);
  if (!StapelLaeuft()) FstatEnd(1).setVisible(false);
  if (!FstatAusMessdatei) {
    FstatStandPnr.setEnabled(true);
    FStatInstrumentenHöhe.setEnabled(true);
    FStatReflektorHöhe.setEnabled(true);
  }
}

// Locks the manual inputs and hides the button for a new station while measurements come from a
// file, so typing cannot mix with them. The result is 0 in every case.
int QxFStatForm::FstatStatusAusGSI() {
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&FstatStandPnr, &FStatStandSym, &FStatInstrumentenHöhe,
                                           &FStatReflektorHöhe, &FStatGitter})
    c->setEnabled(false);
  FstatNeu.setVisible(false);
  return 0;
}

// Goes on from the finished station to the polar points and locks the station inputs, since a
// changed height or number would no longer match the computed station. The connection and
// deviation grids give way to the polar grid.
void QxFStatForm::FStatStatus_StpErzeugt() {
  SchrittSetzen(Schritt::PolarePunkte);
  FstatBerechnen(0).setVisible(true);
  FstatBerechnen(1).setVisible(false);
  FstatBerechnen(2).setVisible(true);
  FstatBerechnen(2).setEnabled(false);
  FstatAbwAnz(0).setVisible(false);
  FstatAbwAnz(1).setVisible(false);
  if (!StapelLaeuft()) FstatEnd(1).setVisible(false);
  FstatStandPnr.setEnabled(false);
  FStatInstrumentenHöhe.setEnabled(false);
  FStatReflektorHöhe.setEnabled(false);
  // A file without polar points has no rows to show: the step is set and the polar grid emptied,
  // and the change of grids below is skipped.
  if (FstatAusMessdatei && FstatPolarAnzahl == 0) {
    FStatStatus_NeupErzeugt();
    return;
  }
  if (FStatGitter.visible()) FStatGitterAus(FStatGitter);
  if (FStatAbwGitter.visible()) FStatGitterAus(FStatAbwGitter);
  FstatGitterSichtbar = false;
  FstatAbwGitterSichtbar = false;
  GitterKopf(FStatPolarGitter, 1);
  FstatPolarGitterSichtbar = true;
  // Rows read from a file are already counted and must survive; for manual entry the count starts
  // again at 0.
  if (!FstatAusMessdatei) {
    FstatPolarAnzahl = 0;
    FstatPolarZeiger = 0;
  }
  setCaption("Freie Stationierung: Polare Punkte");
  FStatZeigePolarGitter();
  FStatPolarGitter.select(1, 0);
  FStatPolarGitter.setFocus();
}

void QxFStatForm::FStatStatus_NeupErzeugt() {
  SchrittSetzen(Schritt::PolarePunkte);
  FstatBerechnen(2).setEnabled(false);
  FStatPolarGitterClear();
  // The grid may still be hidden when this is reached from FStatStatus_StpErzeugt, which calls it
  // before showing the grid.
  if (FStatPolarGitter.visible()) FStatPolarGitter.setFocus();
}

// Empties all three grids and makes the connection grid the current one again, whichever was on
// display.
void QxFStatForm::FStatGitterReset() {
  if (!FstatGitterSichtbar) {
    FStatAbwGitter.setVisible(false);
    FstatAbwGitterSichtbar = false;
    FStatPolarGitter.setVisible(false);
    FstatPolarGitterSichtbar = false;
    GitterKopf(FStatGitter, 0);
    FstatGitterSichtbar = true;
    FstatAbwAnz(0).setCaption("Abw.anzeigen");
    FstatAbwAnz(1).setCaption("Abw.anzeigen");
  }
  // Comes before the grids are cleared because FStatGitterLösch sets FstatAnzahl to 0, and the
  // count still stands here.
  FStatGrafikLöschen();
  FStatGitterLösch(FStatGitter);
  FStatGitterLösch(FStatAbwGitter);
  FStatPolarGitterClear();
  FStatGitter.setVisible(true);
  if (FStatGitter.enabled()) FStatGitter.setFocus();
  FstatZeiger = 0;
  FstatAnzahl = 0;
  FstatText(16).setCaption("0");
  FstatText(17).setCaption("0");
  // Needed although the polar grid was just cleared: FStatPolarGitterClear keeps both counters
  // during file intake.
  FstatPolarZeiger = 0;
  FstatPolarAnzahl = 0;
}

// ---------------------------------------------------------------------------
// Grid layouts

void QxFStatForm::GitterKopf(ui::Grid& g, int modus) {
  // Any layout change voids the cell records of both grids, as a remembered row and column may no
  // longer mean the same cell.
  anschlussOffen_ = polarOffen_ = {};
  FstatGitterKopf(g, modus, kObenUnten, Mdi().MDIAktiviert == 0);
}

void QxFStatForm::FStatGitterÜberschrift() { FstatGitterUeberschriften(FStatGitter); }

// Clears from row 0 and so wipes the headings too. They are rewritten for the connection grid
// only; the deviation grid gets its headings back from FStatAbwGitterAn.
void QxFStatForm::FStatGitterClear(ui::Grid& g) {
  if (&g == &FStatGitter) anschlussOffen_ = {};
  for (int r = 0; r < g.rows(); ++r)
    for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(r, c, "");
  if (&g == &FStatGitter) FStatGitterÜberschrift();
}

// The counters belong to the connection points and are reset whichever grid is passed, so clearing
// the deviation grid also sets the number of connection points to 0.
void QxFStatForm::FStatGitterLösch(ui::Grid& g) {
  FStatGitterClear(g);
  FstatZeiger = 0;
  FstatAnzahl = 0;
  FstatText(16).setCaption("0");
  FstatText(17).setCaption("0");
}

void QxFStatForm::FStatGitterAus(ui::Grid& g) { g.setVisible(false); }

// Builds the deviation grid from the lists each time it is shown. Point number and symbol come
// from the connection entries, the deviations from the FstatAbw lists at the same index.
void QxFStatForm::FStatAbwGitterAn() {
  ui::Grid& g = FStatAbwGitter;
  static const char* kKoepfe[] = {"Punktnr.", "vY [m]", "vX [m]", "WL [m]", "dH", "Sy."};
  g.setCols(6);
  g.setRows(Mdi().MDIAktiviert == 0 ? 10 : 20);
  g.setFixedRows(1);
  g.setFixedCols(0);
  g.setTop(kObenUnten + 225);
  for (int c = 0; c < 6; ++c) {
    g.setColWidth(c, 1000);
    g.setColAlignment(c, ui::Alignment::Right);
    g.setTextMatrix(0, c, kKoepfe[c]);
  }
  // Keeps the index within the lists, which hold 1001 entries, even if the count were larger.
  const int n = std::min(FstatAnzahl, 1000);
  const int d = Opt().Nachkommastellen;
  auto zahl = [d](double w) { return BibFormatZahl(Wert(w), -1, d); };
  for (int i = 0; i < n; ++i) {
    // Makes room for the row about to be written, as the grid starts with only 10 or 20 rows.
    if (g.rows() <= i + 1) g.setRows(i + 2);
    g.setTextMatrix(i + 1, 0, BibFormatDezimal(Wert(FstatAnschlPunktnr[i]), -1));
    g.setTextMatrix(i + 1, 1, zahl(FstatAbwVY[i]));
    g.setTextMatrix(i + 1, 2, zahl(FstatAbwVX[i]));
    g.setTextMatrix(i + 1, 3, zahl(FstatAbwWL[i]));
    g.setTextMatrix(i + 1, 4, FstatAbwDH[i] ? zahl(*FstatAbwDH[i]) : "");
    g.setTextMatrix(i + 1, 5, FstatAnschlSymbol[i]);
    // Keeps one blank row below the last point. With 25 points the last pass, i = 24, leaves 27
    // rows: the heading, 25 points and the blank one.
    if (g.rows() <= i + 2) g.setRows(i + 3);
  }
  g.setVisible(true);
  g.setEnabled(true);
  g.setRow(1);
}

// Empties the rows below the heading, which stays, unlike in FStatGitterClear. With the count at 0
// all list entries are cleared as well; during file intake the counted ones remain and only those
// behind them go.
void QxFStatForm::FStatPolarGitterClear() {
  ui::Grid& g = FStatPolarGitter;
  polarOffen_ = {};
  PolarRingLoeschen();
  for (int r = 1; r < g.rows(); ++r)
    for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(r, c, "");
  g.select(1, 0);
  if (!FstatAusMessdatei) {
    FstatPolarAnzahl = 0;
    FstatPolarZeiger = 0;
  }
  // The emptied rows beyond the count keep no entries.
  PolarEintraegeLeeren(FstatPolarAnzahl);
  FstatBerechnen(2).setEnabled(false);
}

// Deletes a connection row by moving each later row and its entry up one place. With 10 rows and
// zeile = 3, j runs from 3 to 8: row 4 goes to row 3 and entry 3 to entry 2, up to row 9 and entry
// 8; row 9 is then emptied.
void QxFStatForm::FStatGitterzeileLöschen(int& zeile) {
  ui::Grid& g = FStatGitter;
  anschlussOffen_ = {};
  for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(g.row(), c, "");
  for (int j = zeile; j <= g.rows() - 2; ++j) {
    for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(j, c, g.textMatrix(j + 1, c));
    const size_t a = static_cast<size_t>(j - 1), b = static_cast<size_t>(j);
    // The grid may have more rows than the lists have entries; the move ends before reading behind
    // the last one.
    if (b >= FstatAnschlPunktnr.size()) break;
    FstatAnschlPunktnr[a] = FstatAnschlPunktnr[b];
    FstatAnschlRichtung[a] = FstatAnschlRichtung[b];
    FstatAnschlVertikal[a] = FstatAnschlVertikal[b];
    FstatAnschlDistanz[a] = FstatAnschlDistanz[b];
    FstatAnschlRechts[a] = FstatAnschlRechts[b];
    FstatAnschlHoch[a] = FstatAnschlHoch[b];
    FstatAnschlHoehe[a] = FstatAnschlHoehe[b];
    FstatAnschlSymbol[a] = FstatAnschlSymbol[b];
    FstatAnschlReflh[a] = FstatAnschlReflh[b];
    if (b < FstatAnschlMarken.size()) {
      // Takes back the mark of the deleted point before its slot is overwritten, as the drawing
      // could not be reached afterwards.
      MarkeZuruecknehmen(FstatAnschlMarken[a]);
      FstatAnschlMarken[a] = FstatAnschlMarken[b];
      // Leaves the moved mark with a single owner. Without this the next pass would take back the
      // very mark that has just moved up.
      FstatAnschlMarken[b] = GrafikMarke{};
    }
  }
  for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(g.rows() - 1, c, "");
  FstatAnzahl = std::max(FstatAnzahl - 1, 0);
  // The caller's row follows the pointer. From FstatZeiger = 3 and zeile = 4 they become 2 and 3,
  // and row 3 is selected below; with the pointer at 0 both stay and row 1 is selected.
  if (FstatZeiger > 0) {
    --FstatZeiger;
    --zeile;
  }
  FstatText(16).setCaption(std::to_string(FstatZeiger));
  FstatText(17).setCaption(std::to_string(FstatAnzahl));
  g.select(FstatZeiger + 1, 0);
  g.setFocus();
}

// Polar counterpart of FStatGitterzeileLöschen: PolarZeileUebertragen moves a whole entry at once,
// and the caller's zeile is left unchanged.
void QxFStatForm::FStatPolarGitterzeileLöschen(int& zeile) {
  ui::Grid& g = FStatPolarGitter;
  polarOffen_ = {};
  PolarRingLoeschen();
  const int weg = zeile - 1;
  // Must come before the entries move up, since entry weg is then overwritten by its successor.
  if (weg >= 0 && weg < static_cast<int>(FstatPolarMarken.size())) FStatPolarGrafikLöschen(weg);
  for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(g.row(), c, "");
  for (int j = zeile; j <= g.rows() - 2; ++j) {
    for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(j, c, g.textMatrix(j + 1, c));
    const size_t a = static_cast<size_t>(j - 1), b = static_cast<size_t>(j);
    if (b >= FstatPolarPunktnr.size()) break;
    PolarZeileUebertragen(a, b);
  }
  for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(g.rows() - 1, c, "");
  // The last row emptied, and every entry beyond the grid, hold nothing: a
  // row typed there later records only what it shows.
  PolarEintraegeLeeren(g.rows() - 2);
  if (FstatPolarAnzahl > 0) --FstatPolarAnzahl;
  // The pointer may not stand behind the last point: with five points and the pointer at 5 both
  // become 4, while a pointer at 2 stays.
  FstatPolarZeiger = std::min(FstatPolarZeiger, FstatPolarAnzahl);
  // Puts the cursor in the row after the last remaining point, where the next one is entered.
  g.setRow(FstatPolarAnzahl + 1);
  g.setFocus();
}

// ---------------------------------------------------------------------------
// Graphics of the marks the window draws without registering them

void QxFStatForm::MarkeZeichnen(GrafikMarke& m) {
  // The handle must leave its negative value here, because MarkeZuruecknehmen skips a mark whose
  // handle is below 0.
  m.Handle = 0;
  GrafikPunktZeichnen(m);
}

void QxFStatForm::MarkeZuruecknehmen(GrafikMarke& m) {
  // A mark never drawn is left alone; a drawn one is drawn black again. It
  // was never registered, so nothing is taken out of the mark list.
  if (m.Handle < 0) return;
  m.Farbe = kGrafikSchwarz;
  GrafikPunktZeichnen(m);
  // Marks it as not drawn, so a second call does nothing.
  m.Handle = -1;
}

// ---------------------------------------------------------------------------
// Intake from the instrument window

void QxFStatForm::TheoStandpunkt(const std::string& pnr) {
  FstatStandPnr.setText(pnr);
  // With the focus in the box, leaving it runs StandpunktVerlassen for the number just received,
  // as it does for a typed one.
  FstatStandPnr.setFocus();
}

void QxFStatForm::TheoInstrumentenhoehe(const std::string& text) {
  FStatInstrumentenHöhe.setText(text);
  // The received text is then checked when the box is left, like a typed height.
  FStatInstrumentenHöhe.setFocus();
}

void QxFStatForm::TheoReflektorhoehe(const std::string& text) {
  FStatReflektorHöhe.setText(text);
  FStatReflektorHöhe.setFocus();
}

void QxFStatForm::TheoAnschlussmessung(const std::string& pnr, const std::string& hz,
                                       const std::string& v, const std::string& sd,
                                       const std::string& reflh) {
  ui::Grid& g = FStatGitter;
  auto& d = Dialog();
  // DialogWert is empty while the cursor goes to column 0 and becomes "Theo" before the value
  // columns are visited. The grid's onRowColChange handler is bound to AnschlussTheoZeile, so keep
  // this order when changing the steps.
  d.DialogWert = Wert("");
  g.setCol(0);
  d.DialogWert = Wert("Theo");
  g.setText(pnr);
  const std::string werte[] = {hz, v, sd, reflh};
  for (int k = 0; k < 4; ++k) {
    // The four values go to columns 4 to 7 of the current row; columns 1 to 3 are not written
    // here.
    g.setCol(4 + k);
    g.setText(werte[k]);
  }
  g.setCol(0);
}

void QxFStatForm::TheoPolarmessung(const std::string& pnr, const std::string& hz,
                                   const std::string& v, const std::string& sd,
                                   const std::string& reflh, const std::string& symbol,
                                   const std::string& liver) {
  ui::Grid& g = FStatPolarGitter;
  // The measurement replaces the row the cursor is in: a point that row
  // shows, computed and not taken over, is asked about first (as before
  // anything else gives it up). "Abbrechen" keeps the row and takes nothing
  // (the line stays in the raw-data file).
  if (g.row() >= 1 && g.row() < g.rows()) {
    // Only a computed or complete row leads to the question; a row in another state is overwritten
    // without one.
    const Zeilenstand stand = PolarZeilenstand(g.row());
    if ((stand == Zeilenstand::Gerechnet || stand == Zeilenstand::Vollstaendig) &&
        (!PolarpunkteFragen() || !isLoaded()))
      return;
  }
  auto& d = Dialog();
  d.DialogWert = Wert("");
  g.setCol(0);
  d.DialogWert = Wert("Theo");
  g.setText(pnr);
  const std::string werte[] = {hz, v, sd, reflh, symbol, liver};
  for (int k = 0; k < 6; ++k) {
    // Six values for columns 4 to 9: the four of a connection measurement, then symbol and line
    // connection.
    g.setCol(4 + k);
    g.setText(werte[k]);
  }
  g.setCol(0);
}

void QxFStatForm::TheoSchnurmessung(const std::string& pnr, const std::string& hz,
                                    const std::string& v, const std::string& sd,
                                    const std::string& symbol) {
  // The measurement takes the place of a measured point the frame shows
  // and has not taken over: asked about first. A number typed without its
  // measurement waits for it and is no point yet.
  if (!wache_.Rueckfrage() || !isLoaded()) return;
  // The number box takes the focus before any text is replaced, so a box left by this move still
  // holds its own contents and not the new measurement.
  FStatSchnurPnr.setFocus();
  FStatSchnurPnr.setText(pnr);
  FStatSchnurHz.setText(hz);
  FStatSchnurVk.setText(v);
  FStatSchnursD.setText(sd);
  FStatSchnurSy.setText(symbol);
  // Ends on the button, so that the measured point is stored only when the user confirms it there.
  FStatSchnurÜbernehmen.setFocus();
}
