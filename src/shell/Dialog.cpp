/*
 * Drives the shell's dialog windows and message boxes. A driver presets DialogErgebnis to -1,
 * loads and fills a window, shows it modally and then reads what the window's handlers left in the
 * shared Dialog() state; the point-exists window instead hands back its answer itself. The
 * anonymous namespace holds the common set-up per window kind, and the public functions mostly
 * supply texts, defaults and widths to it. DialogDiensteInstallieren must have run before the
 * store can reach these windows, and the status and placement helpers do nothing without a main
 * window.
 */
#include "shell/Dialog.h"

#include <cmath>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "batch/Stapelmodul.h"
#include "shell/DialmkForm.h"
#include "shell/DialmuForm.h"
#include "shell/DialogForm.h"
#include "shell/PDoppForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "store/Dienste.h"
#include "store/Meldung.h"
#include "store/Zustand.h"
#include "ui/Backend.h"
#include "ui/Form.h"
#include "ui/Headless.h"

namespace {

// The function-local static is built on first use, so Mdi() can be called at any time during
// start-up.
Hauptfenstermasse& MdiZustand() {
  static Hauptfenstermasse m;
  return m;
}

// The first control of kind C on the main window (its one tool bar or status
// bar); null without a main window or such a control.
template <class C>
C* HauptfensterLeiste(ui::ControlKind art) {
  ui::Form* haupt = ui::mainForm();
  if (!haupt) return nullptr;
  // The cast below is unchecked: `art` must be the kind that belongs to C, as in the pairs
  // StatusBar/StatusBar and ToolBar/ToolBar used here.
  for (auto& c : haupt->controls())
    if (c->kind() == art) return static_cast<C*>(c.get());
  return nullptr;
}

ui::StatusBar* Statusleiste() {
  return HauptfensterLeiste<ui::StatusBar>(ui::ControlKind::StatusBar);
}

// Reads shared state, so it has to be called right after showModal, before another dialog
// overwrites the answer.
int Ergebnis() { return static_cast<int>(Dialog().DialogErgebnis.zahl()); }

// Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are skipped,
// so "ü" with its two bytes counts as 1.
int Zeichenzahl(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Shows the point-exists window for the store's seam and returns its answer.
std::string PunktVorhandenFenster(const PunktVorhandenDaten& d) {
  // A point-exists window left over from an earlier question is unloaded first, so the new
  // question starts with a freshly loaded one.
  if (auto* alt = ui::find<QxPDoppForm>()) alt->unload();
  ui::Form* haupt = ui::mainForm();
  if (haupt) haupt->setEnabled(false);
  auto f = ui::load<QxPDoppForm>();
  // A negative slot means there is no stored point to look up; the new number then stands on both
  // sides.
  const Wert altePnr = d.Slot >= 0 ? Wert(Kor().KorPnr(d.Slot)) : Wert(d.Pnr);
  f->PDoppSetzePunktnummern(altePnr, Wert(d.Pnr));
  f->PDoppSetzeKoordinaten(d.RechtsAlt, d.HochAlt, Wert(d.HoeheAlt), d.RechtsNeu, d.HochNeu,
                           d.HoeheNeu);
  f->PDoppSetzeSymbole(d.SymbolAlt, d.SymbolNeu);
  // The main window was disabled above, so it has to be enabled again on the error path too;
  // otherwise the user could no longer operate it. The isLoaded test skips a main window that was
  // unloaded in the meantime.
  try {
    f->showModal();
  } catch (...) {
    if (haupt && haupt->isLoaded()) haupt->setEnabled(true);
    throw;
  }
  if (haupt && haupt->isLoaded()) haupt->setEnabled(true);
  // A window still loaded at this point has not gone through an answer, so it counts as cancelled.
  return f->isLoaded() ? std::string("ABB") : f->Antwort();
}

// The layer's file chooser behind the store's common-dialog seam.
bool DateidialogFenster(DateidialogArt art, Dateidialog& d) {
  ui::FileRequest r;
  r.kind =
      art == DateidialogArt::Oeffnen ? ui::FileRequest::Kind::Open : ui::FileRequest::Kind::Save;
  r.title = d.titel;
  r.initialDir = d.startverzeichnis;
  r.fileName = d.dateiname;
  r.filter = d.filter;
  r.filterIndex = d.filterIndex;
  r.flags = d.flags;
  ui::FileChoice c = ui::chooseFile(r);
  // On cancel, `d` is left as the caller filled it; its names are replaced only after a real
  // choice. With several files, dateiname gets the first and dateinamen the whole list.
  if (c.cancelled || c.files.empty()) return false;
  d.dateiname = c.files.front();
  d.dateinamen = c.files;
  return true;
}

// The three-choice window set up for one question.
bool& DreiWahlBeantwortet() {
  // Kept outside the window so that it can still be asked after the window is gone. It starts as
  // false, which reads as "no answer".
  static bool beantwortet = false;
  return beantwortet;
}

// Shared by all three-choice questions. `k3` may be null, which hides the third button;
// `abbruchKnopf` counts from 1 and names the button that Esc triggers.
int DreiWahl(const std::string& kopf, const std::string& detail, const char* k1, const char* k2,
             const char* k3, int abbruchKnopf) {
  Dialog().DialogErgebnis = Wert(-1);
  auto f = ui::load<QxDialogForm>();
  f->Dialog_Meldung2.setCaption(detail);
  f->Dialog_Meldung3.setCaption(kopf);
  f->Dialog_Wahlfeld1.setVisible(true);
  f->Dialog_Wahlfeld2.setVisible(true);
  f->Dialog_Wahlfeld3.setVisible(k3 != nullptr);
  f->Dialog_Wahlfeld1.setCaption(k1);
  f->Dialog_Wahlfeld2.setCaption(k2);
  if (k3) f->Dialog_Wahlfeld3.setCaption(k3);
  f->Dialog_Wahlfeld1.setDefault(true);
  ui::Button* abbruch[3] = {&f->Dialog_Wahlfeld1, &f->Dialog_Wahlfeld2, &f->Dialog_Wahlfeld3};
  // Turns the button number into an array index: 3 reaches Dialog_Wahlfeld3, 2 reaches
  // Dialog_Wahlfeld2. A value outside 1 to 3 would read past the array.
  abbruch[abbruchKnopf - 1]->setCancel(true);
  f->beantwortet = false;
  // Cleared before showing, so an exception out of showModal cannot leave the previous window's
  // flag standing.
  DreiWahlBeantwortet() = false;
  f->showModal();
  DreiWahlBeantwortet() = f->beantwortet;
  return Ergebnis();
}

// Sets up the value window for `anzahl` values and shows it. A value whose
// decimals code is not -1 is a number: the window's "OK" takes it only as a
// number as a whole.
void WerteFensterZeigen(const std::string& titel, int anzahl, const std::string* label,
                        const Wert* vorgabe, const int* dezimalen, const std::string* optionen,
                        int breite) {
  // Only OK writes DialogParameter, so the slots belong to this question only when the answer is 1
  // or 2; callers must test the result before they use the values.
  Dialog().DialogErgebnis = Wert(-1);
  auto f = ui::load<QxDialmkForm>();
  f->setCaption(titel);
  for (int k = 0; k < 3; ++k) {
    bool an = k < anzahl;
    f->Dialmk_Meldung(k).setVisible(an);
    f->Dialmk_Wert(k).setVisible(an);
    // The test of `an` has to come first: the arrays hold just `anzahl` entries, and for one value
    // they are the address of a single variable.
    f->Zahlfeld[static_cast<size_t>(k)] = an && dezimalen[k] != -1;
    if (an) {
      f->Dialmk_Meldung(k).setCaption(label[k]);
      f->Dialmk_Wert(k).setText(BibTextAusWert(vorgabe[k]));
    }
  }
  for (int k = 0; k < 2; ++k) {
    f->Dialmk_Option(k).setVisible(optionen != nullptr);
    f->Dialmk_Option(k).setCaption(optionen ? optionen[k] : std::string());
  }
  // The position and width set here are provisional: onActivate aligns the window with the main
  // window, and takes half its width once MDIAktiviert is not 0.
  f->move(1000, 1000, breite, f->height());
  f->showModal();
}

// Sets up the choice window and shows it; returns its answer.
int AuswahlFensterZeigen(const std::string* titel, const std::string texte[3], int anzahl,
                         int vorwahl, int breite) {
  Dialog().DialogErgebnis = Wert(-1);
  auto f = ui::load<QxDialmuForm>();
  if (breite > 0) {
    f->setWidth(breite);
    // The options are narrower than the window by 710: a width of 5000 gives options of 4290. At
    // 1000 or less just the window is resized.
    if (breite > 1000)
      for (int k = 0; k < anzahl; ++k) f->DialmuOption(k).setWidth(breite - 710);
  }
  if (titel) f->setCaption(*titel);
  for (int k = 0; k < anzahl; ++k) f->DialmuOption(k).setCaption(texte[k]);
  if (anzahl < 3) f->DialmuOption(2).setVisible(false);
  // `vorwahl` counts from 0 while the answer counts from 1: a preselection of 1 marks the second
  // option, and OK then answers 2. A negative value preselects nothing.
  if (vorwahl >= 0) f->DialmuOption(vorwahl).setValue(true);
  // Has to follow the hiding and preselecting above, since it judges the options by their state at
  // this moment.
  f->OkFreigeben();
  f->showModal();
  return Ergebnis();
}

}  // namespace

Hauptfenstermasse& Mdi() { return MdiZustand(); }
// Assigns into the same object, so references obtained earlier from Mdi() stay valid and see the
// reset values.
void MdiZuruecksetzen() { MdiZustand() = Hauptfenstermasse{}; }

void DialogDiensteInstallieren() {
  PunktVorhandenFrageSetzen(PunktVorhandenFenster);
  DateiVorhandenDienstSetzen(DialogDateiVorhandenFenster);
  DateidialogDienstSetzen(DateidialogFenster);
  // The status bar is looked up on each call, not at installation, so the service can be installed
  // before the main window exists.
  StatusKordanzDienstSetzen([](const std::string& text) {
    if (auto* s = Statusleiste()) s->setPanelText("StatusKordanz", text);
  });
}

// --- status line ---------------------------------------------------------------

void DialogDateinameAnzeigen(const std::string& name) {
  // Caption and panel are handled separately: a main window without a status bar still gets its
  // caption.
  if (ui::Form* haupt = ui::mainForm()) haupt->setCaption("Quorvane    " + name);
  if (auto* s = Statusleiste()) s->setPanelText(1, "   " + name + "   ");
}

void DialogHilfezeileAnzeigen(const std::string& text) {
  if (auto* s = Statusleiste()) s->setPanelText("StatusHilfe", "   " + text + "   ");
}

// --- questions and messages ------------------------------------------------------

std::string DialogZahlMitVorzeichenstelle(double zahl) {
  std::string t = BibTextAusWert(Wert(zahl));
  // Zero counts as non-negative and gets the blank; a negative number already fills the sign
  // position with its minus.
  return zahl >= 0 ? " " + t : t;
}

int DialogFrageJaNeinAbbruch(const std::string& frage) {
  return ui::messageBox(frage, MeldungsKnoepfe::JaNeinAbbrechen);
}

int DialogFrageJaNeinAbbruchText(const Wert& frage) {
  return DialogFrageJaNeinAbbruch(BibTextAusWert(frage));
}

int DialogFrageJaNein(const std::string& frage) {
  return ui::messageBox(frage, MeldungsKnoepfe::JaNein);
}

void DialogMeldungPunktVorhanden(const Wert& pnr) {
  ui::messageBox("Punkt \r\r" + BibTextAusWert(pnr) + "\rschon vorhanden !");
}

void DialogMeldungStapelfehler() { StapelFehlerMelden(""); }

void DialogMeldungFehler(const std::string& text) {
  ui::messageBox("Fehler aufgetreten:\r" + text);
}

void DialogMeldungDateiende(const std::string& name) {
  ui::messageBox("Unerwartetes Dateiende in:\r" + name);
}

// The casts also match derived classes, so a std::bad_array_new_length is reported as 7 like
// std::bad_alloc. std::invalid_argument has no branch of its own and gets its 5 from the final
// else. Help file and context keep their defaults.
Laufzeitfehler LaufzeitfehlerAus(const std::exception& e) {
  Laufzeitfehler f;
  f.Quelle = "Quorvane";
  f.Beschreibung = e.what();
  if (dynamic_cast<const std::out_of_range*>(&e))
    f.Nummer = 9;
  else if (dynamic_cast<const std::bad_alloc*>(&e))
    f.Nummer = 7;
  else if (dynamic_cast<const std::overflow_error*>(&e))
    f.Nummer = 6;
  else if (dynamic_cast<const std::filesystem::filesystem_error*>(&e))
    f.Nummer = 75;
  else
    f.Nummer = 5;
  return f;
}

void DialogMeldungProzedurfehler(const std::string& quelle, const Laufzeitfehler& fehler) {
  // The sign position adds to the blank in the text, so error 9 reads "Fehler  9 in" with two
  // blanks.
  ui::messageBox("Fehler " + DialogZahlMitVorzeichenstelle(static_cast<double>(fehler.Nummer)) +
                     " in " + quelle + " wurde ausgelöst durch " + fehler.Quelle + "\r" +
                     fehler.Beschreibung,
                 MeldungsKnoepfe::OK, MeldungsSymbol::Keins, "Quorvane Fehlermeldung");
}

// --- three-choice window ---------------------------------------------------------

int DialogDateiVorhandenFenster(const std::string& dateiname) {
  std::string anzeige = dateiname;
  // Measured in characters, so umlauts do not shorten a name early. A name of exactly 50 stays
  // whole; one of 60 shows "..." and its last 50.
  if (Zeichenzahl(dateiname) > 50) anzeige = "..." + BibTextRechtsbuendig(dateiname, 50);
  return DreiWahl("Datei schon vorhanden:", anzeige, "Anhängen", "Überschreiben", "- Abbruch -", 3);
}

int DialogPunktVorhandenWeiterAbfragen(const Wert& pnr) {
  return DreiWahl("Punkt schon vorhanden:", BibFormatPunktnummer(pnr), "Weiter", "Zurück", nullptr,
                  2);
}

Wert DialogPunktVorhandenOrientierungAbfragen(const Wert& pnr) {
  // An open window is left alone and the caller gets an empty value, which differs from the cancel
  // answer -1; callers have to tell the two apart.
  if (auto* f = ui::find<QxDialogForm>(); f && f->visible()) return Wert();
  try {
    return Wert(DreiWahl("Punkt schon vorhanden:", BibFormatDezimal(pnr, -1), "Orientierung",
                         "Zurück", "Abbruch", 2));
  } catch (const ui::ScriptFailure&) {
    // This handler must stand before the general one, so that a ScriptFailure reaches the caller
    // instead of being turned into a cancel answer.
    throw;
  } catch (const std::exception&) {
    // Failures are trapped without a message; the answer is cancel.
    return Wert(-1);
  }
}

// --- value window ----------------------------------------------------------------

Wert DialogWertUmwandeln(const Wert& getippt, int dezimalen) {
  // Code -1 returns before any conversion, so even text that is no number passes through as typed.
  if (dezimalen == -1) return getippt;
  std::optional<double> z;
  if (getippt.istZahl())
    z = getippt.zahl();
  else if (getippt.istText())
    z = BibZahlAusText(getippt.text());
  if (!z) return Wert();
  // floor rounds towards minus infinity, not towards zero: 2.9 becomes 2, but -2.5 becomes -3.
  if (dezimalen == 0) return Wert(std::floor(*z));
  return Wert(*z);
}

int DialogWertAbfragen(const std::string& titel, const std::string& label, const Wert& vorgabe,
                       Wert& wert, int dezimalen) {
  // The addresses of the single arguments serve as arrays of length one, which fits the count of
  // 1.
  WerteFensterZeigen(titel, 1, &label, &vorgabe, &dezimalen, nullptr, 4400);
  wert = DialogWertUmwandeln(Dialog().DialogParameter[0], dezimalen);
  return Ergebnis();
}

int DialogWertMitOptionAbfragen(const std::string& titel, const std::string& label,
                                const Wert& vorgabe, Wert& wert, const std::string& option1,
                                const std::string& option2, int dezimalen) {
  // The order fixes the result: option1 at index 0 answers 1, option2 answers 2 and is the one
  // preselected by the window.
  const std::string optionen[2] = {option1, option2};
  WerteFensterZeigen(titel, 1, &label, &vorgabe, &dezimalen, optionen, 4400);
  wert = DialogWertUmwandeln(Dialog().DialogParameter[0], dezimalen);
  return Ergebnis();
}

int DialogZweiWerteAbfragen(const std::string& titel, const std::string& label1,
                            const Wert& vorgabe1, Wert& wert1, int dezimalen1,
                            const std::string& label2, const Wert& vorgabe2, Wert& wert2,
                            int dezimalen2) {
  const std::string label[2] = {label1, label2};
  const Wert vorgabe[2] = {vorgabe1, vorgabe2};
  const int dezimalen[2] = {dezimalen1, dezimalen2};
  WerteFensterZeigen(titel, 2, label, vorgabe, dezimalen, nullptr, 5000);
  // Each slot is converted with the code of its own value, so a text and a number can be asked for
  // in the same window.
  wert1 = DialogWertUmwandeln(Dialog().DialogParameter[0], dezimalen1);
  wert2 = DialogWertUmwandeln(Dialog().DialogParameter[1], dezimalen2);
  return Ergebnis();
}

int DialogDreiWerteAbfragen(const std::string& titel, const std::string& label1,
                            const Wert& vorgabe1, Wert& wert1, int dezimalen1,
                            const std::string& label2, const Wert& vorgabe2, Wert& wert2,
                            int dezimalen2, const std::string& label3, const Wert& vorgabe3,
                            Wert& wert3, int dezimalen3) {
  const std::string label[3] = {label1, label2, label3};
  const Wert vorgabe[3] = {vorgabe1, vorgabe2, vorgabe3};
  const int dezimalen[3] = {dezimalen1, dezimalen2, dezimalen3};
  WerteFensterZeigen(titel, 3, label, vorgabe, dezimalen, nullptr, 5000);
  wert1 = DialogWertUmwandeln(Dialog().DialogParameter[0], dezimalen1);
  wert2 = DialogWertUmwandeln(Dialog().DialogParameter[1], dezimalen2);
  wert3 = DialogWertUmwandeln(Dialog().DialogParameter[2], dezimalen3);
  return Ergebnis();
}

// --- choice window -----------------------------------------------------------------

int DialogKoordinateneinheitAbfragen() {
  const std::string texte[3] = {"Koordinaten in [mm]", "Koordinaten in [mm] / 10",
                                "Koordinaten in [mm] / 100"};
  // The null title keeps the caption set by the window's constructor, and width 0 keeps its design
  // width. Accepting the preselection answers 2, for "[mm] / 10".
  return AuswahlFensterZeigen(nullptr, texte, 3, 1, 0);
}

int DialogAuswahlAbfragen(const std::string& titel, const std::string& text1,
                          const std::string& text2, const std::string& text3, int breite) {
  const std::string texte[3] = {text1, text2, text3};
  return AuswahlFensterZeigen(&titel, texte, 3, -1, breite);
}

int DialogAuswahl2Abfragen(const std::string& titel, const std::string& text1,
                           const std::string& text2, int breite) {
  // The third text is just a filler for the array of three; with a count of 2 it is not read and
  // its option is hidden.
  const std::string texte[3] = {text1, text2, {}};
  return AuswahlFensterZeigen(&titel, texte, 2, -1, breite);
}

// --- helpers -------------------------------------------------------------------------

void DialogAmHauptfensterAusrichten(ui::Form& f) {
  ui::Form* haupt = ui::mainForm();
  if (!haupt) return;
  f.setLeft(haupt->left());
  if (Mdi().MDIAktiviert != 0) f.setWidth(haupt->width() / 2);
  int leiste = 0, status = 0;
  DialogHauptfensterLeisten(leiste, status);
  // Measured from the tool bar's height alone, not from the main window's top; without a tool bar
  // the window goes to 0.
  f.setTop(2 * leiste);
}

void DialogLinkeHaelfteAusrichten(ui::Form& f) {
  ui::Form* haupt = ui::mainForm();
  if (!haupt) return;
  int leiste = 0, status = 0;
  DialogHauptfensterLeisten(leiste, status);
  f.setLeft(haupt->left() + 70);
  f.setWidth(haupt->width() / 2 - 70);
  // Top must be set before the height, which is computed from f.top(). With a main window at top 0
  // and height 9000, a tool bar of 400 and a status bar of 300, top becomes 1060 and height 7640.
  f.setTop(haupt->top() + 660 + leiste);
  f.setHeight(haupt->height() - f.top() - status);
}

std::string DialogDateinameKuerzen(const std::string& name) {
  // The limit fits the shortened form: 3 dots and 67 characters make 70, so a name of 70 or more
  // is shown with 70, and one of 69 stays as it is.
  return BibLaenge(name) >= 70 ? "..." + BibRechts(name, 67) : name;
}

// Both outputs are assigned in every case, so callers can calculate with them without testing
// which bars exist.
void DialogHauptfensterLeisten(int& leiste, int& status) {
  auto* l = HauptfensterLeiste<ui::ToolBar>(ui::ControlKind::ToolBar);
  auto* s = Statusleiste();
  leiste = l ? l->height() : 0;
  status = s ? s->height() : 0;
}

// Also true before the first three-choice window was shown. Ask directly after the driver returns,
// since the next such window overwrites the flag.
bool DialogDreiwahlOhneAntwort() { return !DreiWahlBeantwortet(); }
