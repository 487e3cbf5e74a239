/*
 * Gives calculation windows their shared behaviour: RahmenEinrichten takes a table of controls and
 * options and wires keys, buttons and grid to it; onLoad, onActivate and onUnload then run the
 * window's life from that table. Derived windows supply the calculation through hooks such as
 * Wiedergabe, Abschluss and StapelAbschluss. By hand, the closing buttons end in Abschluss; in a
 * batch run the first activation replays the module, and Weiter closes the window and hands the
 * run on. StapelModulAktiv limits first-activation work to once per load, and weiter_ tells
 * onUnload whether the run continues. A hook may close the window, which is why isLoaded() is
 * tested after several of them.
 */
#include "windows/frame/Berechnungsfenster.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "protokoll/LinePrintModul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Backend.h"
#include "ui/Events.h"

namespace {

// Top of the OK button and closing button 2 in the reduced layout (twips).
constexpr int kVgaKnopfOben = 5500;

// Callers test the result for null and leave the main window's bars alone without one.
QxarvoMDIForm* Haupt() { return ui::find<QxarvoMDIForm>(); }

}  // namespace

Berechnungsfenster::Berechnungsfenster(std::string name)
    : ui::Form(std::move(name), ui::FormKind::MdiChild) {}

bool Berechnungsfenster::StapelLaeuft() { return Stapel().StapelModus; }

// ---------------------------------------------------------------------------
// Binding

void Berechnungsfenster::RahmenEinrichten(Rahmen r) {
  // The table must be stored first, because the binders below read r_ and not the argument.
  r_ = std::move(r);
  eingerichtet_ = true;
  setCaption(r_.caption);
  // Keeps each strip control's distance from the strip's top, in the order of r_.leiste, for
  // onResize. With a design height of 9000 and a strip of 600, a button at 8500 is kept as 8500 -
  // 8400 = 100.
  if (r_.leisteHoehe > 0 && designClientHeight() > 0) {
    const int streifen = designClientHeight() - r_.leisteHoehe;
    for (ui::Control* c : r_.leiste) leistenAbstand_.push_back(c->top() - streifen);
  }
  FeldnummernBinden();
  KopfBinden();
  KnoepfeBinden();
  GitterBinden();
}

// A field with a berechnet function asks it at each focus, so its number can follow the window's
// state; otherwise the fixed number counts.
void Berechnungsfenster::FeldnummernBinden() {
  for (const Feldnummer& f : r_.feldnummern) {
    if (!f.feld) continue;
    const int nummer = f.nummer;
    std::function<int()> berechnet = f.berechnet;
    ui::chainBefore(f.feld->onGotFocus,
          [nummer, berechnet] { Opt().AktivesEingabefeld = berechnet ? berechnet() : nummer; });
  }
}

// Handlers already on a header field are wrapped and still run, so a window's own handlers must be
// set before RahmenEinrichten. The lambdas keep references to the field and the program-wide
// value, which both have to outlive them.
void Berechnungsfenster::KopfBinden() {
  // One header field: its field number, where Up, Down and Enter go, and the
  // program-wide value that takes its text (untrimmed) when it is left.
  auto binden = [this](ui::TextBox& feld, int nummer, ui::Control* hoch, ui::Control* weiter,
                       ui::Control* runter, Wert& wert) {
    ui::chainBefore(feld.onGotFocus, [nummer] { Opt().AktivesEingabefeld = nummer; });
    auto altKey = feld.onKeyDown;
    feld.onKeyDown = [this, altKey, hoch, runter](int& taste, int shift) {
      if (taste == ui::key::Escape) {
        taste = 0;
        // Returns without calling the wrapped handler, since the window may be gone after the
        // unload.
        Entladen();
        return;
      }
      if (taste == ui::key::Up && hoch) hoch->setFocus();
      if (taste == ui::key::Down && runter) runter->setFocus();
      if (altKey) altKey(taste, shift);
    };
    auto altPress = feld.onKeyPress;
    feld.onKeyPress = [altPress, weiter](int& zeichen) {
      if (zeichen == 13) {
        // Enter is consumed here even when there is no next field, and the wrapped handler does
        // not see it.
        zeichen = 0;
        if (weiter) weiter->setFocus();
        return;
      }
      if (altPress) altPress(zeichen);
    };
    ui::chainBefore(feld.onLostFocus, [&feld, &wert] { wert = Wert(feld.text()); });
  };
  if (r_.rissbez) binden(*r_.rissbez, 1, nullptr, r_.bernr, r_.bernr, Opt().Rissbezeichnung);
  // Enter goes to the first point field, while Down may go elsewhere if bernrAbwaerts is set.
  if (r_.bernr)
    binden(*r_.bernr, 2, r_.rissbez, r_.ersterPunkt,
           r_.bernrAbwaerts ? r_.bernrAbwaerts : r_.ersterPunkt, Opt().Berechnungsnummer);
}

// The flag is shared by four handlers that outlive this call, hence the shared_ptr.
void Berechnungsfenster::KnopfMausBinden(ui::Button& b, std::function<void()> aktion) {
  // A mouse press runs the action at once; the Click that follows the same
  // press (left button) is not run again. A Click without a press before it
  // (keyboard) runs the action.
  auto gedrueckt = std::make_shared<bool>(false);
  b.onMouseDown = [gedrueckt, aktion](int, int, double, double) {
    *gedrueckt = true;
    // The flag is already set when the action starts, so a Click delivered while it runs is
    // swallowed too.
    aktion();
  };
  b.onMouseUp = [gedrueckt](int knopf, int, double, double) {
    // A left release keeps the flag for its Click; another button's release clears it because no
    // Click will consume it.
    if (knopf != ui::kLeftButton) *gedrueckt = false;
  };
  // Clears a flag left over from a press released off the button, which brought no Click;
  // otherwise the next keyboard Click would be lost.
  b.onKeyDown = [gedrueckt](int&, int) { *gedrueckt = false; };
  b.onClick = [gedrueckt, aktion] {
    if (*gedrueckt) {
      *gedrueckt = false;
      return;
    }
    aktion();
  };
}

void Berechnungsfenster::KnoepfeBinden() {
  if (r_.abbruch) KnopfMausBinden(*r_.abbruch, [this] { AbbruchKlick(); });
  if (r_.stopp) KnopfMausBinden(*r_.stopp, [this] { StoppKlick(); });
  // Without okBeiMausdruck, OK acts on Click only, so the focus change caused by the press is
  // finished before the action.
  if (r_.ok && r_.okBeiMausdruck)
    KnopfMausBinden(*r_.ok, [this] { OkKlick(); });
  else if (r_.ok)
    r_.ok->onClick = [this] { OkKlick(); };
}

void Berechnungsfenster::GitterBinden() {
  // With gitterTastenEigen the window binds the grid itself and gets neither these handlers nor
  // Tab as Enter from here.
  if (!r_.gitter || r_.spalten.empty() || r_.gitterTastenEigen) return;
  ui::Grid& g = *r_.gitter;
  g.onKeyPress = [this](int& zeichen) {
    GitterZeichen(zeichen);
    zeichen = 0;
  };
  g.onKeyDown = [this, &g](int& taste, int shift) {
    const int k = taste;
    // The key is kept in k because the grid's copy is zeroed before it is evaluated.
    taste = 0;  // the grid's own cursor keys never move the cursor
    if (k == ui::key::Back) {
      g.typeBackspace();
    } else if (k == ui::key::Escape) {
      GitterEsc();
      return;
    } else if (k == ui::key::Return) {
      const int c = g.col();
      if (c >= 0 && c < static_cast<int>(r_.spalten.size()) && r_.spalten[c].enter)
        r_.spalten[c].enter();
    }
    // Return also gets here after the column's enter action, so GitterTaste sees it as well; the
    // test covers an action that closed the window.
    if (isLoaded()) GitterTaste(k, shift);
  };
  // Has to come last, as it wraps the two handlers just assigned.
  TabWieEnter(g);
}

// Copies the grid's current handlers and replays Tab through them as a Return key followed by
// character 13. Handlers assigned to the grid later would replace this wrapping.
void Berechnungsfenster::TabWieEnter(ui::Grid& g) {
  auto unten = g.onKeyDown;
  auto zeichen = g.onKeyPress;
  g.onKeyDown = [&g, unten, zeichen](int& taste, int shift) {
    if (taste != ui::key::Tab) {
      if (unten) unten(taste, shift);
      return;
    }
    // The key is the grid's: the focus does not move on.
    taste = 0;
    int enter = ui::key::Return;
    // Shift is passed as 0, so Shift+Tab acts as Enter too and does not go backwards.
    if (unten) unten(enter, 0);
    // The key half may have closed the window; the character half is then dropped.
    if (!g.form().isLoaded()) return;
    int wagenruecklauf = 13;
    if (zeichen) zeichen(wagenruecklauf);
  };
  // The character Tab types (9) went with its key.
  g.onKeyPress = [zeichen](int& z) {
    if (z == 9) {
      z = 0;
      return;
    }
    if (zeichen) zeichen(z);
  };
}

// ---------------------------------------------------------------------------
// Load, activation, close

void Berechnungsfenster::onLoad() {
  auto& stapel = Stapel();
  // A maintenance window runs steps 1, 4 and 10 to 14 only.
  const bool rechnung = !r_.pflegefenster;
  // 1
  Satzzaehler = 0;
  weiter_ = false;
  Zustandsbeginn();
  // 2, 3
  if (rechnung) {
    Formular().FeldpruefungAus = 0;
    Opt().RechenTitel = BibTitelText(r_.titel);
  }
  // 4
  FormFensterGeoeffnet(*this);
  // Pairs the call above with FormFensterGeschlossen in onUnload, so that the release happens once
  // per load.
  menuesGesperrt_ = true;
  // 5
  if (rechnung) EinzelprotokollNeu();
  // 6
  if (QxarvoMDIForm* h = Haupt(); h && rechnung) h->Symbolleiste.setEnabled(false);
  // 7
  if (rechnung && stapel.StapelModus && r_.stapelKnoepfeBeimLaden && r_.stapelVertrag)
    StapelKnoepfe();
  // 8
  if (rechnung && !Einstellungen().OptRissabfrage) {
    for (ui::Label* l : r_.kopfTexte) l->setVisible(false);
    if (r_.rissbez) r_.rissbez->setVisible(false);
    if (r_.bernr) r_.bernr->setVisible(false);
  } else if (rechnung) {
    if (r_.rissbez) r_.rissbez->setText(BibTextAusWert(Opt().Rissbezeichnung));
    if (r_.bernr) r_.bernr->setText(BibTextAusWert(Opt().Berechnungsnummer));
  }
  // 9
  if (rechnung && Mdi().MDIAktiviert == 0) {
    // Reduced layout: the main window's bars are hidden until onUnload, and OK and Stop move up if
    // the window asks for it.
    StatusleistenMerken();
    if (r_.vgaKnoepfeOben) KnoepfeReduziertSetzen({r_.ok, r_.stopp});
  }
  // 10
  FormPositionSetzen(*this);
  // 11
  if (r_.uebGitter) r_.uebGitter->setFontSize(8);
  if (r_.gitter) r_.gitter->setFontSize(8);
  // 12
  if (Einstellungen().OptProtokollfenster)
    FormProtokollfensterAnordnen(left(), top(), width(), height());
  if (Einstellungen().OptGrafikfenster) {
    double hoehe = height();
    FormGrafikfensterAnordnen(left(), top(), width(), hoehe);
  }
  // 13
  if (r_.grafikBeimLaden) {
    // A window that names its own table for loading gets that one alone, not the connection and
    // point tables.
    GrafikTabelleInitialisieren(r_.grafikBeimLaden());
  } else {
    if (r_.grafikAnschluss) GrafikTabelleInitialisieren(r_.grafikAnschluss());
    if (r_.grafikKleinpunkt) GrafikTabelleInitialisieren(r_.grafikKleinpunkt());
  }
  // 14
  NachDemLaden();
  // 15 (a window outside the batch contract leaves a running module alone)
  if (rechnung && (r_.stapelVertrag || !stapel.StapelModus)) stapel.StapelModulAktiv = false;
}

// Turns the closing buttons into batch controls: OK becomes "Weiter" and Stop ends the run. Only
// captions and visibility change here; OkKlick and StoppKlick choose their action by
// StapelLaeuft().
void Berechnungsfenster::StapelKnoepfe() {
  if (r_.stopp) {
    r_.stopp->setCaption("- Stop - ");
    r_.stopp->setVisible(true);
  }
  if (r_.ok) {
    r_.ok->setCaption("Weiter");
    r_.ok->setVisible(true);
  }
  if (r_.abbruch) r_.abbruch->setVisible(false);
}

// Four cases in turn: maintenance window, window outside the batch contract, manual use, batch
// replay. Only the last calls Wiedergabe.
void Berechnungsfenster::onActivate() {
  auto& s = Stapel();
  if (r_.pflegefenster) {
    Aktivierung();
    if (!erstaktiviert_ && isLoaded()) {
      erstaktiviert_ = true;
      if (r_.ersterPunkt) r_.ersterPunkt->setFocus();
    }
    return;
  }
  if (!r_.stapelVertrag) {
    Aktivierung();
    return;
  }
  if (!s.StapelModus) {
    Aktivierung();
    // A window that closed itself in its activation (a cancelled choice)
    // takes no focus.
    if (!isLoaded()) return;
    if (!s.StapelModulAktiv) {
      // An empty and visible Rißbez. field is asked for first; otherwise input starts at the first
      // point.
      if (r_.rissbez && r_.rissbez->visible() && BibTextAusWert(Opt().Rissbezeichnung).empty())
        r_.rissbez->setFocus();
      else if (r_.ersterPunkt)
        r_.ersterPunkt->setFocus();
      s.StapelModulAktiv = true;
    }
    return;
  }
  if (s.StapelModulAktiv) return;
  // Set before the replay, so that an activation raised while Wiedergabe runs, for instance after
  // a message box, returns above and does not start a second replay.
  s.StapelModulAktiv = true;
  setCaption(r_.stapelCaption.empty() ? "Quorvane " + r_.caption + " [Stapel]" : r_.stapelCaption);
  if (!r_.stapelKnoepfeBeimLaden) StapelKnoepfe();
  // The starting value also serves the exception path: its message is shown in the catch, and the
  // run then ends without another one.
  Wiedergabeergebnis e = Wiedergabeergebnis::Gemeldet;
  // Count of batch messages before the replay; if it is unchanged after a Fehler, nobody has told
  // the user yet.
  const long gemeldet = StapelFehlerGemeldet();
  try {
    e = Wiedergabe();
  } catch (const std::exception& fehler) {
    // The name loses its first two characters, so "QxPolelForm" would be reported as
    // "PolelForm.Form_Activate".
    DialogMeldungProzedurfehler(name().substr(2) + ".Form_Activate", LaufzeitfehlerAus(fehler));
  }
  if (!isLoaded()) return;
  switch (e) {
    case Wiedergabeergebnis::Fertig:
      // The run pauses here until the user presses "Weiter" or Stop.
      if (r_.ok) r_.ok->setFocus();
      return;
    case Wiedergabeergebnis::Fehler:
      // A reader that refused a line has shown the message already.
      if (StapelFehlerGemeldet() == gemeldet) DialogMeldungStapelfehler();
      [[fallthrough]];
    case Wiedergabeergebnis::Gemeldet:
      // The module and the run end here; closing says nothing more.
      s.StapelModus = false;
      SanduhrZeigen(false);
      Entladen();
      return;
    case Wiedergabeergebnis::Abgebrochen:
      StapelAbbrechen();
      return;
    case Wiedergabeergebnis::Angehalten:
      // The window stays open with its rows, and since the batch mode is off, the buttons now act
      // as in manual use.
      s.StapelModus = false;
      SanduhrZeigen(false);
      return;
  }
}

void Berechnungsfenster::onQueryUnload(bool& cancel, ui::CloseReason reason) {
  // A refusal from the derived window keeps it open and also skips the print offer. Entladen()
  // then returns false.
  if (!Schliessanfrage(reason)) {
    cancel = true;
    return;
  }
  if (r_.druckfrage == Druckfrage::BeimSchliessen && !StapelLaeuft()) LptProtokollDrucken();
}

void Berechnungsfenster::onUnload() {
  // A header field that has the focus when the window goes (the close box,
  // Esc, a closing button pressed by key) is taken as leaving it takes it:
  // the unload fires no LostFocus.
  if (const ui::Control* fokus = activeControl(); fokus && fokus == r_.rissbez)
    Opt().Rissbezeichnung = Wert(r_.rissbez->text());
  else if (fokus && fokus == r_.bernr)
    Opt().Berechnungsnummer = Wert(r_.bernr->text());
  // The window's own clean-up runs before the bars are restored and the drawing is removed.
  BeimEntladen();
  StatusleistenZurueck();
  GrafikLoeschen();
  if (menuesGesperrt_) {
    menuesGesperrt_ = false;
    FormFensterGeschlossen(*this);
  }
  erstaktiviert_ = false;
  if (r_.pflegefenster) return;
  // Only "Weiter" hands a running batch on; any other way out ends it.
  if (!weiter_ && r_.stapelVertrag) StapelLaufAbbrechen();
}

void Berechnungsfenster::onMouseDown(int button, int, double, double) {
  if (r_.pflegefenster || !r_.rechteMaustasteSchliesst) return;
  if (button == ui::kRightButton) Entladen();
}

void Berechnungsfenster::onResize() {
  if (r_.gitter) {
    // The grid gets the height left over by header and strip. With height 9000, strip 600, top 300
    // and header 2700 this is 9000 - 405 - 600 - 300 - 2700 = 4995; zero or less leaves the old
    // height.
    const int h = height() - 405 - r_.leisteHoehe - top() - r_.kopfHoehe;
    if (h > 0) r_.gitter->setHeight(h);
  }
  // Buttons placed by the reduced layout stay where they are. Otherwise an offset of 100 with
  // client height 7000 and strip 600 gives a top of 6400 + 100 = 6500.
  if ((!vgaGemerkt_ || !r_.vgaKnoepfeOben) && !leistenAbstand_.empty()) {
    const int streifen = clientHeight() - r_.leisteHoehe;
    for (size_t i = 0; i < r_.leiste.size() && i < leistenAbstand_.size(); ++i)
      r_.leiste[i]->setTop(streifen + leistenAbstand_[i]);
  }
}

void Berechnungsfenster::StatusleistenMerken() {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  vgaGemerkt_ = true;
  // Visibility is read before hiding, so a bar the user had switched off stays off after the
  // restore.
  statusSichtbar_ = h->StatusBar.visible();
  leisteSichtbar_ = h->Symbolleiste.visible();
  h->StatusBar.setVisible(false);
  h->Symbolleiste.setVisible(false);
}

void Berechnungsfenster::StatusleistenZurueck() {
  if (!vgaGemerkt_) return;
  vgaGemerkt_ = false;
  if (QxarvoMDIForm* h = Haupt()) {
    h->StatusBar.setVisible(statusSichtbar_);
    h->Symbolleiste.setVisible(leisteSichtbar_);
  }
}

// Returns false if the close was refused, so callers can tell whether the window is really gone.
bool Berechnungsfenster::Entladen() {
  unload(ui::CloseReason::Code);
  return !isLoaded();
}

// The caller passes the message count taken before reading. An unchanged count gives Fehler, which
// makes onActivate show the general message.
Berechnungsfenster::Wiedergabeergebnis Berechnungsfenster::Lesefehler(long gemeldetVorher) {
  return StapelFehlerGemeldet() == gemeldetVorher ? Wiedergabeergebnis::Fehler
                                                  : Wiedergabeergebnis::Gemeldet;
}

void Berechnungsfenster::StapelAbbrechen() {
  // The run is ended before the unload, so it is over even if the window refuses to close.
  StapelLaufAbbrechen();
  Entladen();
}

void Berechnungsfenster::Weiter() {
  // StapelAbschluss can set this flag again to hold the window open; the run then waits for
  // another "Weiter".
  weiterAufgehalten_ = false;
  StapelAbschluss();
  if (!isLoaded() || weiterAufgehalten_) return;
  // Must be set before Entladen(), because onUnload would otherwise end the run.
  weiter_ = true;
  // The main window takes the activation while this window goes, so that no
  // other window is activated between two modules of the run (the log window
  // would show the whole Protokoll each time). Its activation must not end
  // the reduced layout.
  if (ui::Form* haupt = ui::mainForm(); haupt && haupt->visible()) {
    const int mdiAktiviert = Mdi().MDIAktiviert;
    ui::activate(*haupt);
    Mdi().MDIAktiviert = mdiAktiviert;
  }
  if (Entladen()) {
    StapelVerteilen();
  } else {
    // The close was refused; without this reset a later close by another way would count as
    // "Weiter" and leave the run going.
    weiter_ = false;
  }
}

// ---------------------------------------------------------------------------
// Buttons

void Berechnungsfenster::Druckangebot() {
  if (!StapelLaeuft() && Satzzaehler > 0) LptProtokollDrucken();
}

// The callback runs twice, once per print target, so it must write the same lines both times. Work
// due once, such as raising the Berechnungsnummer, belongs outside it.
void Berechnungsfenster::ProtokollUndEinzel(const std::function<void()>& schreiben) {
  schreiben();
  DruckZielWechseln(true);
  schreiben();
  DruckZielWechseln(false);
}

// ausFeld only selects which text is checked; the stored number is the one raised. With "12" in
// the field and 7 stored, both become 8. Empty, non-numeric, zero or negative text leaves
// everything unchanged.
void Berechnungsfenster::BerechnungsnummerErhoehen(bool ausFeld) {
  if (!r_.bernr) return;
  const std::string gespeichert = BibTextAusWert(Opt().Berechnungsnummer);
  const std::optional<long long> geprueft =
      BibGanzzahlAusText(ausFeld ? r_.bernr->text() : gespeichert);
  const std::optional<long long> nummer = BibGanzzahlAusText(gespeichert);
  if (!geprueft || *geprueft <= 0 || !nummer || *nummer <= 0) return;
  Opt().Berechnungsnummer = Wert(std::to_string(*nummer + 1));
  r_.bernr->setText(BibTextAusWert(Opt().Berechnungsnummer));
}

void Berechnungsfenster::AbbruchKlick() {
  VorKnopf(*r_.abbruch);
  // VorKnopf may already have closed the window, and the button then has nothing left to do.
  if (!isLoaded()) return;
  if (r_.druckfrage == Druckfrage::Knopf0) Druckangebot();
  Entladen();
}

void Berechnungsfenster::StoppKlick() {
  VorKnopf(*r_.stopp);
  if (!isLoaded()) return;
  if (StapelLaeuft()) {
    StapelAbbrechen();
    return;
  }
  // Outside a batch run, Stop and OK share Abschluss and differ only in the sign: -1 here, +1 in
  // OkKlick.
  Abschluss(-1);
}

void Berechnungsfenster::OkKlick() {
  VorKnopf(*r_.ok);
  if (!isLoaded()) return;
  if (StapelLaeuft()) {
    Weiter();
    return;
  }
  Abschluss(+1);
}

// ---------------------------------------------------------------------------
// Connection switch

void Berechnungsfenster::Anschlussanaus(bool an) {
  // Connection input and list input exclude each other: with an true the connection fields and
  // Abbruch are available, with false OK and Stop take over.
  for (ui::Control* c : r_.anschlussFelder) c->setEnabled(an);
  for (ui::Control* c : r_.anschlussSichtbar) c->setVisible(an);
  // Leaves the buttons as StapelKnoepfe set them, since switching would hide "Weiter" during a
  // run.
  if (r_.knoepfeNurAusserhalbStapel && StapelLaeuft()) return;
  if (r_.abbruch) r_.abbruch->setVisible(an);
  if (r_.ok) r_.ok->setVisible(!an);
  if (r_.stopp) r_.stopp->setVisible(!an);
}

void Berechnungsfenster::Anschlussan() {
  // The derived window drops its stored values first, so handlers triggered by emptying the fields
  // below find no old station.
  VorAnschlussan();
  Anschlussanaus(true);
  for (ui::TextBox* t : r_.anschlussLeeren) t->setText("");
  for (ui::Label* l : r_.anschlussLabelsLeeren) l->setCaption("");
}

// ---------------------------------------------------------------------------
// Grids

void Berechnungsfenster::GitterClear(int zeilen, int spalten) {
  if (!r_.gitter) return;
  ui::Grid& g = *r_.gitter;
  // Sizes beyond the grid are cut to it. The text is cleared through the cursor, which ends on the
  // last cleared cell.
  for (int z = 0; z < zeilen && z < g.rows(); ++z)
    for (int c = 0; c < spalten && c < g.cols(); ++c) {
      g.setCol(c);
      g.setRow(z);
      g.setText("");
    }
}

void Berechnungsfenster::GitterAus() {
  if (r_.uebGitter) r_.uebGitter->setVisible(false);
  if (r_.gitter) r_.gitter->setVisible(false);
}

void Berechnungsfenster::GitterZeilenErgaenzen(int n) {
  if (r_.gitter) FormGitterZeilenErgaenzen(*r_.gitter, n);
}

// Finds one common top for the buttons, starting at kVgaKnopfOben and moving down below visible
// controls in the way. Null entries are allowed.
void Berechnungsfenster::KnoepfeReduziertSetzen(std::initializer_list<ui::Control*> knoepfe) {
  auto inReihe = [&](const ui::Control* c) {
    return std::find(knoepfe.begin(), knoepfe.end(), c) != knoepfe.end();
  };
  int oben = kVgaKnopfOben;
  for (bool verschoben = true; verschoben;) {
    verschoben = false;
    for (const ui::Control* k : knoepfe) {
      if (!k) continue;
      for (const auto& cp : controls()) {
        const ui::Control& s = *cp;
        // The buttons themselves are left out, as they move together; controls in another
        // container use other coordinates and cannot be compared.
        if (inReihe(&s) || !s.visible() || s.container() != k->container() ||
            s.kind() == ui::ControlKind::Grid || s.kind() == ui::ControlKind::Frame ||
            s.kind() == ui::ControlKind::Line || s.kind() == ui::ControlKind::Timer ||
            s.kind() == ui::ControlKind::MenuItem)
          continue;
        // Rectangles that merely touch do not overlap. A label at 5400 with height 300 meets a 375
        // high button at 5500, since 5400 < 5875 and 5700 > 5500, so the top becomes 5700.
        const bool ueber = s.left() < k->left() + k->width() && s.left() + s.width() > k->left() &&
                           s.top() < oben + k->height() && s.top() + s.height() > oben;
        if (ueber) {
          oben = s.top() + s.height();
          // Another pass is needed because the new place may hit a control already checked. Each
          // move goes strictly downwards, so the search ends.
          verschoben = true;
        }
      }
    }
  }
  for (ui::Control* k : knoepfe)
    if (k) k->setTop(oben);
}

int Berechnungsfenster::GitterBasisbreite() const { return width() - r_.spaltenAbzug; }

int Berechnungsfenster::GitterSpaltenbreite() const {
  const int b = GitterBasisbreite();
  int summe = 0;
  for (const Gitterspalte& s : r_.spalten)
    summe += static_cast<int>(std::lround(s.breitenfaktor * b));
  // Rounds per column exactly as GitterSpaltenSetzen does, so the sum matches the widths set. Base
  // 1001 with two factors of 0.5 gives 501 + 501 = 1002, not 1001.
  return summe;
}

// Heading grid and data grid get equal widths so that their columns line up. A negative heading
// row sets widths and alignment only.
void Berechnungsfenster::GitterSpaltenSetzen(int ueberschriftZeile) {
  const int b = GitterBasisbreite();
  for (size_t i = 0; i < r_.spalten.size(); ++i) {
    const int c = static_cast<int>(i);
    const int w = static_cast<int>(std::lround(r_.spalten[i].breitenfaktor * b));
    if (r_.uebGitter && c < r_.uebGitter->cols()) {
      r_.uebGitter->setColWidth(c, w);
      if (ueberschriftZeile >= 0 && ueberschriftZeile < r_.uebGitter->rows())
        r_.uebGitter->setTextMatrix(ueberschriftZeile, c, r_.spalten[i].ueberschrift);
    }
    if (r_.gitter && c < r_.gitter->cols()) {
      r_.gitter->setColWidth(c, w);
      r_.gitter->setColAlignment(c, r_.spalten[i].ausrichtung);
    }
  }
}

bool Berechnungsfenster::Eingabespalte(int spalte) const {
  return spalte >= 0 && spalte < static_cast<int>(r_.spalten.size()) &&
         r_.spalten[spalte].eingabe != Eingabe::Keine;
}

// True means the blank was consumed and reported, and the caller must stop handling the character.
bool Berechnungsfenster::LeerzeichenAbweisen(int& zeichen) {
  if (zeichen != ' ') return false;
  zeichen = 0;
  Meldung(kNummerLeerzeichenText, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return true;
}

// Assigns the key handlers outright, replacing earlier ones, so anything to be chained has to be
// added after this call.
void Berechnungsfenster::FeldTasten(ui::TextBox& feld, Feldart art, ui::Control* hoch,
                                    ui::Control* runter, std::function<void()> enter) {
  feld.onKeyDown = [this, &feld, art, hoch, runter](int& taste, int) {
    if (taste == ui::key::Escape) {
      taste = 0;
      Entladen();
      return;
    }
    if (taste == ui::key::Up && hoch) hoch->setFocus();
    if (taste == ui::key::Down && runter) runter->setFocus();
    if (art == Feldart::Punktnummer) FormPunktnummerPlusMinus(feld, taste);
  };
  feld.onKeyPress = [art, runter, enter = std::move(enter)](int& zeichen) {
    if (art == Feldart::Zahl) {
      FormDezimalTastePruefen(zeichen);
    } else if (LeerzeichenAbweisen(zeichen)) {
      return;
    }
    if (zeichen != 13) return;
    zeichen = 0;
    // The enter action takes precedence over moving on; it then has to set the focus itself.
    if (enter)
      enter();
    else if (runter)
      runter->setFocus();
  };
}

void Berechnungsfenster::GitterZeichen(int& zeichen) {
  if (!r_.gitter) return;
  ui::Grid& g = *r_.gitter;
  const int c = g.col();
  if (c < 0 || c >= static_cast<int>(r_.spalten.size())) return;
  const Eingabe art = r_.spalten[c].eingabe;
  if (art == Eingabe::Keine || zeichen == 0) return;
  if (art == Eingabe::Kennung && LeerzeichenAbweisen(zeichen)) return;
  if ((art == Eingabe::Text || art == Eingabe::Kennung) && FormSteuertastePruefen(zeichen) == 1) {
    // The grid holds UTF-8 while the key arrives as a single-byte code: 228 (ä) becomes the two
    // bytes C3 A4.
    g.typeText(Utf8AusCp1252(std::string(1, static_cast<char>(zeichen))));
    return;
  }
  // Only number columns beep at an unusable character; elsewhere it is dropped silently.
  GitterZahlzeichen(g, zeichen, art == Eingabe::Zahl);
}

void Berechnungsfenster::ZelleGetippt(const ui::Grid& g, const std::string& vorher,
                                      OffeneZelle& offen) {
  // Compares with the text before the key, so a key without effect does not open the cell.
  if (g.text() != vorher) offen = {g.row(), g.col()};
}

// Calls nehmen once for a typed cell when the cursor or the focus leaves it. The grid and offen
// are held by reference and must live as long as the handlers.
void Berechnungsfenster::ZellenwacheBinden(ui::Grid& g, OffeneZelle& offen,
                                           std::function<void(int, int)> nehmen) {
  auto verlassen = [&g, &offen, nehmen = std::move(nehmen)](bool fokusWeg) {
    const OffeneZelle o = offen;
    // Also covers a cell whose row or column has been removed since it was typed in.
    if (o.zeile < 0 || o.zeile >= g.rows() || o.spalte < 0 || o.spalte >= g.cols()) return;
    if (!fokusWeg && g.row() == o.zeile && g.col() == o.spalte) return;
    // Cleared before nehmen, because nehmen may move the cursor and trigger this handler again;
    // that inner call then finds no open cell.
    offen = {};
    nehmen(o.zeile, o.spalte);
  };
  ui::chainBefore(g.onRowColChange, [verlassen] { verlassen(false); });
  ui::chainBefore(g.onLostFocus, [verlassen] { verlassen(true); });
}

// Empty result means unreadable text. The message appears once per user action for the same cell
// and text, so several checks within one Enter do not repeat it.
std::optional<double> Berechnungsfenster::GitterZahl(int zeile, int spalte) {
  if (!r_.gitter) return std::nullopt;
  ui::Grid& g = *r_.gitter;
  const std::string& text = g.textMatrix(zeile, spalte);
  if (const std::optional<double> wert = FormZahlAusZelle(text)) return wert;
  const Abgewiesen jetzt{ui::DispatchScope::actions(), zeile, spalte, text};
  const Abgewiesen& a = zahlAbgewiesen_;
  const bool gesagt = a.aktion == jetzt.aktion && a.zeile == zeile && a.spalte == spalte &&
                      a.text == text;
  zahlAbgewiesen_ = jetzt;
  if (!gesagt) {
    // Rows are counted for the user from 1 below the fixed rows: with one fixed row, grid row 3 is
    // "Zeile 3"; with none it is "Zeile 4".
    std::string name = "Zeile " + std::to_string(zeile - g.fixedRows() + 1);
    if (spalte >= 0 && spalte < static_cast<int>(r_.spalten.size()))
      name += ", " + r_.spalten[static_cast<size_t>(spalte)].ueberschrift;
    Meldung(FormKeineZahlText(text, name), MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  }
  // The cursor is led to the cell even when the message was suppressed.
  FormGitterZelleZeigen(g, zeile, spalte);
  return std::nullopt;
}

bool Berechnungsfenster::GitterZahlenLesbar(int zeile, std::initializer_list<int> spalten) {
  // Stops at the first unreadable cell, so a row with several bad cells brings one message at a
  // time.
  for (int c : spalten)
    if (!GitterZahl(zeile, c)) return false;
  return true;
}

void Berechnungsfenster::GitterZahlzeichen(ui::Grid& g, int zeichen, bool piepen) {
  if (zeichen >= '0' && zeichen <= '9') {
    g.typeText(std::string(1, static_cast<char>(zeichen)));
  } else if (zeichen == '-' || zeichen == '+') {
    // A sign is accepted only as the first character typed; later ones are ignored without a beep.
    // Typing -3,5 therefore yields "-3.5".
    if (g.typingText().empty()) g.typeText(std::string(1, static_cast<char>(zeichen)));
  } else if (zeichen == ',' || zeichen == '.') {
    g.typeText(".");
  } else if (zeichen >= 32 && piepen) {
    ui::beep();
  }
}

// ---------------------------------------------------------------------------
// Graphics

void Berechnungsfenster::GrafikAnschlussLoeschen() {
  if (r_.grafikAnschluss) GrafikTabelleLoeschen(r_.grafikAnschluss());
}

void Berechnungsfenster::GrafikKleinpunktLoeschen() {
  if (r_.grafikKleinpunkt) GrafikTabelleLoeschen(r_.grafikKleinpunkt());
}

void Berechnungsfenster::GrafikLoeschen() {
  // Some windows need their point table removed before the connection table; the flag reverses the
  // usual order.
  if (r_.kleinpunktZuerst) {
    GrafikKleinpunktLoeschen();
    GrafikAnschlussLoeschen();
  } else {
    GrafikAnschlussLoeschen();
    GrafikKleinpunktLoeschen();
  }
}
