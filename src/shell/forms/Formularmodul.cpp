/*
 * Keeps the shared rules of the program's windows: where they are placed beside each other, which
 * menus and buttons of the main window are usable, and how keys and typed numbers are taken in
 * boxes and grids. The state lies in a few single objects reached through functions such as
 * Formular(), so one window's changes are seen by the others. A window that locks the menus
 * reports its opening and later its closing; its name stays in Sperrfenster between the two, and
 * the menus come back once that set is empty. The main window is looked up anew on each use, and
 * steps that need it are skipped without it.
 */
#include "shell/forms/Formularmodul.h"

#include <cmath>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/ProtokollfensterForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "store/Dienste.h"
#include "store/Meldung.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"
#include "ui/Backend.h"
#include "ui/Control.h"
#include "ui/Events.h"
#include "ui/Grid.h"

namespace {

// Built on first use. Until GrafikfensterDiensteSetzen has filled it, `laden` is untouched, which
// is why callers test it before calling.
GrafikfensterDienste& GrafikDienste() {
  static GrafikfensterDienste d;
  return d;
}

// Null when there is no main window, so the result has to be tested before use.
QxarvoMDIForm* Haupt() { return ui::find<QxarvoMDIForm>(); }

// The 18 point-store commands of the menus.
std::vector<ui::MenuItem*> Punktbefehle(QxarvoMDIForm& h) {
  // The pointers lead into `h` and hold only as long as it lives. A command left out of this list
  // is not reached by FormPunktbefehleFreigeben and so keeps its state during a lock.
  return {&h.MenüKatasterKorein,      &h.MenüKatasterBerpunkt, &h.MenüKatasterPMitt,
          &h.MenüKatasterSchwerpunkt, &h.MenüKatasterDMitt,    &h.MenüKatasterPunktLöschen,
          &h.MenüKatasterLinel,       &h.MenüKatasterPolel,    &h.MenüKatasterDis,
          &h.MenüKatasterOrtho,       &h.MenüKatasterPolar,    &h.MenüKatasterIntll,
          &h.MenüKatasterIntbl,       &h.MenüKatasterIntbb,    &h.MenüKatasterK3p,
          &h.MenüKatasterArea,        &h.MenüKatasterFStat,    &h.MenüKatasterHelmert};
}

// The 17 computation buttons of the tool bar.
std::vector<ui::ImageButton*> Rechenknoepfe(QxarvoMDIForm& h) {
  return {&h.ImageVR2440,      &h.ImageVR0840,    &h.ImageVR2210,  &h.ImageVR2200, &h.ImageVR1970,
          &h.ImageVR0900,      &h.ImageVR0940,    &h.ImageVR2310,  &h.ImageVR0950, &h.ImageVR6500,
          &h.ImageVWS,         &h.ImageRWS,       &h.ImagePolygon, &h.ImageFStat,  &h.ImageHelmert,
          &h.ImageAusglGerade, &h.ImageAusglKreis};
}

void Titel(QxarvoMDIForm& h, int index, bool frei) { h.MenüMain(index).setEnabled(frei); }

// The plus/minus rule: the next (or previous) number after LetzterPunkt, or
// no value when the key is neither numpad key or LetzterPunkt counts as 0.
// On a value LetzterPunkt already holds it.
bool NaechsterPunkt(int taste, std::string& neu) {
  int schritt = taste == ui::key::Add ? 1 : taste == ui::key::Subtract ? -1 : 0;
  if (schritt == 0) return false;
  // The result is written back to LetzterPunkt, so repeated keys go on counting: from 12, Add
  // gives 13, then 14. From 1, Subtract gives 0, and from there neither key has an effect until
  // LetzterPunkt is set anew.
  double v = BibZahlAusWert(Formular().LetzterPunkt);
  if (v == 0) return false;
  neu = BibTextAusWert(Wert(v + schritt));
  Formular().LetzterPunkt = Wert(neu);
  return true;
}

// The remembered entry one character further than `text`, or no value.
bool Ergaenzt(const std::string& text, const Wert& vorher, std::string& neu) {
  // Only the lengths decide; `text` is not compared with the start of the entry. With "1234"
  // remembered, "12" becomes "123"; "1234" itself gives no value, as nothing is left to add.
  const std::string v = BibTextAusWert(vorher);
  const int n = BibLaenge(text);
  if (BibLaenge(v) <= n) return false;
  neu = text + BibMitte(v, n + 1, 1);
  return true;
}

// Rounds to a whole size of at least 1, so a small main window cannot lead to a zero or negative
// width or height: 7499.5 gives 7500, -50 gives 1.
int Twips(double wert) {
  long v = std::lround(wert);
  return static_cast<int>(v < 1 ? 1 : v);
}

}  // namespace

FormularZustand& Formular() {
  static FormularZustand z;
  return z;
}
void FormularZuruecksetzen() {
  // Assigns into the existing objects, so references obtained earlier stay valid. Sperrfenster is
  // reset as well, which ends the lock in the books, but the menus and buttons themselves are not
  // touched here.
  Formular() = FormularZustand{};
  Einzelpunkt() = EinzelpunktZustand{};
}

EinzelpunktZustand& Einzelpunkt() {
  static EinzelpunktZustand z;
  return z;
}

void GrafikfensterDiensteSetzen(GrafikfensterDienste dienste) {
  GrafikDienste() = std::move(dienste);
}
const GrafikfensterDienste& Grafikfenster() { return GrafikDienste(); }

// --- placement ----------------------------------------------------------------

void FormPositionSetzen(ui::Form& fenster) {
  QxarvoMDIForm* h = Haupt();
  // Both options are set before the main window is tested, so they hold even without one.
  // PunktuebernahmeAktiv is cleared again in FormFensterGeschlossen, once no window holds the
  // lock.
  Opt().AufrufendesFormular = fenster.name();
  Opt().PunktuebernahmeAktiv = true;
  if (!h) return;
  fenster.setWindowState(ui::WindowState::Normal);
  // With a main window 15000 wide this gives 7500 when MDIAktiviert is set, otherwise 12000. The
  // height loses the tool bar and the status bar only where they are visible.
  double breite = Mdi().MDIAktiviert != 0 ? h->width() / 2.0 : h->width() * 4.0 / 5.0;
  double hoehe = h->height() - 750.0;
  if (h->Symbolleiste.visible()) hoehe -= h->Symbolleiste.height();
  if (h->StatusBar.visible()) hoehe -= h->StatusBar.height();
  fenster.move(0, 0, Twips(breite), Twips(hoehe));
}

// Puts the log window directly to the right of a window with the given position and width. With a
// main window 15000 wide, links 0 and breite 7500, the log starts at 7500 and is 7370 wide.
void FormProtokollfensterAnordnen(double links, double oben, double breite, double hoehe) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  std::shared_ptr<QxProtokollfensterForm> log;
  // Each step on its own: a failing step is skipped silently.
  try {
    // If loading throws, `log` stays empty and the function ends below; if only the move throws,
    // the log is still shown at the place it has.
    log = ui::load<QxProtokollfensterForm>();
    log->move(static_cast<int>(std::lround(links + breite)), static_cast<int>(std::lround(oben)),
              Twips(h->width() - breite - 130), Twips(hoehe));
  } catch (...) {
  }
  if (!log) return;
  // A log window already shown is only moved: showing it again would make it
  // the active window, and its text box, getting the focus, would show the
  // whole Protokoll text, once more for every computation window opened.
  try {
    if (!log->visible()) log->show();
  } catch (...) {
  }
  // The order is top, left, width, height. The values are read back from the window, so they are
  // what it really took, not what was asked for.
  Formular().FensterRechteck = {static_cast<double>(log->top()), static_cast<double>(log->left()),
                                static_cast<double>(log->width()),
                                static_cast<double>(log->height())};
}

// `hoehe` is a result: it is computed here and handed back even when no graphics window can be
// loaded, and stays unchanged only without a main window. Unlike in FormPositionSetzen, both bars
// are subtracted whether visible or not.
void FormGrafikfensterAnordnen(double links, double oben, double breite, double& hoehe) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  hoehe = Mdi().MDIHoehe - h->Symbolleiste.height() - h->StatusBar.height() - 750;
  if (!GrafikDienste().laden) return;
  ui::Form* g = GrafikDienste().laden();
  if (!g) return;
  if (g->windowState() == ui::WindowState::Maximized) g->setWindowState(ui::WindowState::Normal);
  g->move(static_cast<int>(std::lround(links + breite)), static_cast<int>(std::lround(oben)),
          Twips(h->width() - breite - 130), Twips(hoehe));
  g->show();
  Formular().FensterRechteck = {static_cast<double>(g->top()), static_cast<double>(g->left()),
                                static_cast<double>(g->width()), static_cast<double>(g->height())};
}

void FormProtokollfensterVerbergen() {
  // Uses find rather than load, so a log window that does not exist is not created just to be
  // hidden.
  if (auto* log = ui::find<QxProtokollfensterForm>()) log->hide();
}

void FormGrafikVollbild() {
  // With position and width 0 the graphics window takes the main window's full width less 130; the
  // height handed back is not needed.
  double h = 0;
  FormGrafikfensterAnordnen(0, 0, 0, h);
  if (GrafikDienste().laden) Grafik().GrafikfensterOffen = true;
}

// --- menu and tool-bar state ------------------------------------------------------

void FormFensterGeoeffnet(const ui::Form& fenster) {
  // The lock is kept by window name, so a window must have the same name when it reports its
  // closing, or its entry stays and the menus remain locked.
  Formular().Sperrfenster.insert(fenster.name());
  FormSymbolleisteFreigeben(false);
  FormHauptknoepfeFreigeben(false);
  if (auto* h = Haupt()) h->Symbolleiste.setEnabled(false);
}

void FormFensterGeschlossen(const ui::Form& fenster) {
  Formular().Sperrfenster.erase(fenster.name());
  FormFensterGeschlossen();
}

bool FormMenuesGesperrt() { return !Formular().Sperrfenster.empty(); }

void FormFensterGeschlossen() {
  // With two locking windows open, closing the first leaves the other's name in the set and
  // nothing is freed; only closing the second gets past this line.
  if (FormMenuesGesperrt()) return;
  FormSymbolleisteFreigeben(true);
  FormHauptknoepfeFreigeben(true);
  if (auto* h = Haupt()) h->Symbolleiste.setEnabled(true);
  Opt().PunktuebernahmeAktiv = false;
}

void FormSymbolleisteFreigeben(bool freigeben) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  // Locking is not the same as FormDateimenueSetzen(false): that leaves New, reading and exit
  // usable, whereas FormDateimenueSperren takes exactly these away and keeps saving.
  if (freigeben)
    FormDateimenueSetzen(true);
  else
    FormDateimenueSperren();
  for (int i = 2; i <= 8; ++i) Titel(*h, i, freigeben);
  FormPunktbefehleFreigeben(freigeben);
  // The loop's value for title 5 does not last, because FormPunktbefehleFreigeben enables it again
  // in both cases; it ends up enabled but hidden.
  h->MenüMain(5).setVisible(false);
}

void FormHauptknoepfeFreigeben(bool freigeben) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  for (ui::ImageButton* b : {&h->ImageProgrammende, &h->ImageDateiLesen, &h->ImageOptionen})
    b->setEnabled(freigeben);
}

void FormRechenknoepfeFreigeben(bool freigeben) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  for (ui::ImageButton* b : Rechenknoepfe(*h)) b->setEnabled(freigeben);
}

void FormPunktbefehleFreigeben(bool freigeben) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  Titel(*h, 5, true);
  for (ui::MenuItem* m : Punktbefehle(*h)) m->setEnabled(freigeben);
  for (ui::ImageButton* b :
       {&h->ImageDateiSpeichern, &h->ImageDateiDrucken, &h->ImageDateiEditieren})
    b->setEnabled(freigeben);
  FormRechenknoepfeFreigeben(freigeben);
}

// `freigeben` governs only part of the menu: New, the three reading entries and exit are enabled
// in either case, so a file can be opened from the basic state too.
void FormDateimenueSetzen(bool freigeben) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  auto& datei = h->MenüMain(1);
  datei.setVisible(true);
  datei.setEnabled(true);
  h->MenüDateiNeu.setEnabled(true);
  // The three reading entries (KOR, EDBS, ALK) go together.
  for (int i = 0; i <= 2; ++i) h->MenüDateiLesen(i).setEnabled(true);
  h->MenüDateiHinzuLesen.setEnabled(freigeben);
  h->MenüDateiTheo.setEnabled(freigeben);
  h->MenüDateiSpeichern(0).setEnabled(freigeben);
  h->MenüDateiSpeichernUnter.setEnabled(freigeben);
  h->MenüDateiStapel.setEnabled(freigeben);
  h->MenüDateiProtokoll.setEnabled(freigeben);
  h->MenüDateiDrucken(0).setEnabled(freigeben);
  h->MenüDateiSchließen.setEnabled(freigeben);
  h->MenüDateiBeenden.setEnabled(true);
}

void FormDateimenueSperren() {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  // The title itself must stay enabled, or the two saving entries left open below could not be
  // reached while a window holds the lock.
  h->MenüMain(1).setEnabled(true);
  h->MenüDateiNeu.setEnabled(false);
  for (int i = 0; i <= 2; ++i) h->MenüDateiLesen(i).setEnabled(false);
  h->MenüDateiHinzuLesen.setEnabled(false);
  h->MenüDateiTheo.setEnabled(false);
  h->MenüDateiImportierenMain.setVisible(false);
  h->MenüDateiExportierenMain.setVisible(false);
  h->MenüDateiSpeichern(0).setEnabled(true);
  h->MenüDateiSpeichernUnter.setEnabled(true);
  h->MenüDateiStapel.setEnabled(false);
  h->MenüDateiProtokoll.setEnabled(false);
  h->MenüDateiSchließen.setEnabled(false);
  h->MenüDateiBeenden.setEnabled(false);
}

void FormHauptmenuesFreigeben(bool freigeben) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  for (int i : {1, 2, 3, 5}) Titel(*h, i, freigeben);
  FormPunktbefehleFreigeben(freigeben);
  h->MenüMain(5).setVisible(false);
}

// This lock makes no entry in Sperrfenster, so FormMenuesGesperrt does not report it and the next
// FormFensterGeschlossen with an empty set lifts it.
void FormMenuesSperren() {
  FormHauptmenuesFreigeben(false);
  if (auto* h = Haupt()) h->Symbolleiste.setEnabled(false);
}

void FormMenueGrundzustand() {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  FormDateimenueSetzen(false);
  // Enables titles 5 to 8 and disables 2, 3, 4, 9 and 10. As 5, 6, 9 and 10 are hidden afterwards,
  // 7 and 8 are the ones left for use.
  for (int i = 2; i <= 10; ++i) Titel(*h, i, i >= 5 && i <= 8);
  FormPunktbefehleFreigeben(false);
  for (int i : {5, 6, 9, 10}) h->MenüMain(i).setVisible(false);
  h->Symbolleiste.setEnabled(true);
  Formular().TextfensterArt = 1;
  h->MenüMain(18).setVisible(true);
  Titel(*h, 7, true);
  h->MenüDateiImportierenMain.setVisible(false);
  h->MenüDateiExportierenMain.setVisible(false);
}

void FormStatusleisteEinrichten() {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  auto& s = h->StatusBar;
  // Panels count from 1, and the first one is created only if missing. The four keyed panels are
  // added without looking for existing ones, so this is meant to run once per main window.
  if (s.panelCount() < 1) s.addPanel();
  s.setPanelStyle(1, ui::StatusBar::PanelStyle::Text);
  s.setPanelAutoSize(1, ui::StatusBar::AutoSize::Contents);
  for (const char* key : {"StatusKordanz", "StatusVersion", "StatusUhr", "StatusHilfe"}) {
    int n = s.addPanel(key);
    s.setPanelAutoSize(n, ui::StatusBar::AutoSize::Contents);
    s.setPanelStyle(n, std::string_view(key) == "StatusUhr" ? ui::StatusBar::PanelStyle::Time
                                                            : ui::StatusBar::PanelStyle::Text);
  }
}

// The functions installed here look up the main window when they are called, not now, so they can
// be installed before it exists.
void FormularDiensteInstallieren() {
  LeseanzeigeDienste d;
  d.stopBildZeigen = [](bool an) {
    QxarvoMDIForm* h = Haupt();
    if (!h) return;
    auto& stop = h->ImageStop;
    // The stop button is made visible when a read starts, but at the end it is only disabled, not
    // hidden.
    if (an) stop.setVisible(true);
    stop.setEnabled(an);
  };
  // A read that ends while a window holds the menu lock leaves the three
  // buttons locked with the rest.
  d.menuesFreigeben = [](bool an) {
    if (an && FormMenuesGesperrt()) return;
    FormHauptknoepfeFreigeben(an);
  };
  d.sanduhr = [](bool an) { ui::backend().setBusy(an); };
  LeseanzeigeDiensteSetzen(std::move(d));
  CondorMenueDienstSetzen([](bool sichtbar) {
    QxarvoMDIForm* h = Haupt();
    if (!h) return;
    h->MenüDateiCondorLesen(0).setVisible(sichtbar);
    h->MenüDateiCondorLesen(1).setVisible(sichtbar);
  });
}

// --- key rules ----------------------------------------------------------------

void FormPunktnummerPlusMinus(ui::TextBox& feld, int& taste) {
  // Other keys must leave here, since the queued backspace below would delete a typed character.
  // For plus and minus it is sent even when there is no next number, so the sign never stays in
  // the box.
  if (taste != ui::key::Add && taste != ui::key::Subtract) return;
  std::string neu;
  if (NaechsterPunkt(taste, neu)) {
    feld.setText(neu);
    taste = 0;
  }
  // KeyPress types the sign after this handler; the queued keys take it out
  // again and put the caret at the end.
  ui::sendKeys("{BS}{END}");
}

// Without a next number the key is passed on unchanged; with one, `taste` becomes 0 to mark it as
// used up.
void FormGitterPunktnummerPlusMinus(ui::Grid& gitter, int& taste) {
  std::string neu;
  if (!NaechsterPunkt(taste, neu)) return;
  gitter.setText(neu);
  taste = 0;
}

void FormTextZeichenUebernehmen(ui::TextBox& feld, const Wert& vorher) {
  std::string neu;
  if (Ergaenzt(feld.text(), vorher, neu)) feld.setText(neu);
}

void FormGitterZeichenUebernehmen(ui::Grid& gitter, const Wert& vorher) {
  std::string neu;
  if (Ergaenzt(gitter.text(), vorher, neu)) gitter.setText(neu);
}

int FormDezimalTastePruefen(int& taste) {
  // The comma is changed in the caller's variable, so a point arrives in the box. The result is 0
  // for a refused key, otherwise that of FormSteuertastePruefen.
  if (taste == ',') taste = '.';
  if (!UtilIstZahlzeichen(taste)) {
    ui::beep();
    taste = 0;
    return 0;
  }
  return FormSteuertastePruefen(taste);
}

int FormSteuertastePruefen(int taste) {
  // Control keys, delete and the signs give -1, anything else 1: backspace (8) and '-' give -1,
  // '7' and '.' give 1. Whether the key is allowed at all is not tested here.
  if (taste < 32 || taste == 127 || taste == '+' || taste == '-') return -1;
  return 1;
}

void FormGitterZeilenErgaenzen(ui::Grid& gitter, int n) {
  // Makes sure that the next row exists, for n of at least 1. With 10 rows, row 8 and n = 2, two
  // rows are added and row 9 becomes current; from row 7 nothing is added.
  if (gitter.row() + n >= gitter.rows())
    for (int i = 0; i < n; ++i) gitter.addItem("");
  gitter.setRow(gitter.row() + 1);
  // Whole rows in view, ties to even (the rounding of the current mode).
  const double sichtbar =
      std::nearbyint(static_cast<double>(gitter.height()) / gitter.rowHeight(0) - 1);
  // Scrolls one row before the lower edge is reached. A height of 3000 with rows of 300 gives 9;
  // with TopRow 1 the view moves on from row 9, as 9 - 1 is not below 8.
  if (gitter.row() - gitter.topRow() >= sichtbar - 1) {
    try {
      gitter.setTopRow(gitter.topRow() + 1);
    } catch (...) {
      // A TopRow the grid refuses leaves the view as it is.
    }
  }
}

void FormGitterSpalteSetzen(ui::Grid& gitter, int spalte) {
  gitter.setCol(spalte);
  gitter.setFocus();
}

// An empty or blank text counts as 0, while a text that is no number gives no value; callers must
// keep the two apart.
std::optional<double> FormZahlAusZelle(const std::string& text) {
  if (BibTrimAlles(Wert(text)).empty()) return 0.0;
  return BibZahlAusText(text);
}

std::string FormKeineZahlText(const std::string& text, const std::string& bezeichnung) {
  return bezeichnung + ": \"" + BibTrimAlles(Wert(text)) +
         "\" ist keine Zahl !\rDer Wert wird nicht übernommen; bitte korrigieren.";
}

std::string FormFehlendeZahlText(const std::string& bezeichnung) {
  return bezeichnung + ": es ist keine Zahl eingegeben !\rBitte einen Wert eingeben.";
}

namespace {

// A box's text refused with `meldung`: said once per user action for the
// same box and text however many steps of the action read it, the focus
// back in the box.
std::nullopt_t FeldAbweisen(ui::TextBox& feld, const std::string& meldung) {
  // Remembers only the last refusal. The address of the box serves for comparison alone and is
  // never followed, so a box closed in the meantime does no harm.
  static struct {
    long aktion = -1;
    const ui::TextBox* feld = nullptr;
    std::string text;
  } gesagt;
  const long aktion = ui::DispatchScope::actions();
  if (gesagt.aktion != aktion || gesagt.feld != &feld || gesagt.text != feld.text()) {
    // Stored before the message is shown, so that a further read of the box while the message is
    // open does not bring up a second one.
    gesagt = {aktion, &feld, feld.text()};
    Meldung(meldung, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  }
  if (feld.form().isLoaded() && feld.canHaveFocus()) feld.setFocus();
  return std::nullopt;
}

}  // namespace

std::optional<double> FormZahlAusFeld(ui::TextBox& feld, const std::string& bezeichnung) {
  const std::string text = feld.text();
  if (const std::optional<double> wert = FormZahlAusZelle(text)) return wert;
  return FeldAbweisen(feld, FormKeineZahlText(text, bezeichnung));
}

std::optional<double> FormPflichtzahlAusFeld(ui::TextBox& feld, const std::string& bezeichnung) {
  // Blank text has to be caught first, because FormZahlAusFeld would accept it as 0.
  if (BibTrimAlles(Wert(feld.text())).empty())
    return FeldAbweisen(feld, FormFehlendeZahlText(bezeichnung));
  return FormZahlAusFeld(feld, bezeichnung);
}

// For callers that fill a variable: on refusal `ziel` keeps its old value and the result is false,
// the message having been given already.
bool FormZahlAusFeld(ui::TextBox& feld, const std::string& bezeichnung, double& ziel) {
  const std::optional<double> wert = FormZahlAusFeld(feld, bezeichnung);
  if (wert) ziel = *wert;
  return wert.has_value();
}

void FormGitterZelleZeigen(ui::Grid& gitter, int zeile, int spalte) {
  if (!gitter.form().isLoaded()) return;
  // A cell outside the grid leaves the selection as it is, but the grid still gets the focus.
  if (zeile >= 0 && zeile < gitter.rows() && spalte >= 0 && spalte < gitter.cols())
    gitter.select(zeile, spalte);
  if (gitter.canHaveFocus()) gitter.setFocus();
}
