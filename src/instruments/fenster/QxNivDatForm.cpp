/*
 * Collects what a levelling conversion needs (raw files, the DAT name, fixed points, a template
 * and options), builds the DAT text in memory and writes it in one go. The enabled state of the
 * controls guides the order: naming the DAT file unlocks the choice of fixed points, a list read
 * or "Weiter" unlocks the options and the start, and a finished run unlocks the editor button.
 * Fixed points live in two parallel vectors, number and height at the same index. festpPosition_
 * runs from 0 to their count, and the count itself stands for the empty new entry.
 */
#include "instruments/fenster/QxNivDatForm.h"

#include <array>

#include "instruments/NivDat.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"
#include "ui/Backend.h"
#include "ui/Events.h"

namespace {

// The number a box shows, read as a whole; an empty box is refused as well
// (FormPflichtzahlAusFeld): a fixed point, its height and the a-priori error
// have no value without one. false after the message, the box keeping its
// text and getting the focus.
bool Zahlfeld(ui::TextBox& feld, const std::string& bezeichnung, double& ziel) {
  const std::optional<double> wert = FormPflichtzahlAusFeld(feld, bezeichnung);
  // ziel is written only on success, so a refused box leaves the caller's value as it was.
  if (wert) ziel = *wert;
  return wert.has_value();
}

}  // namespace

QxNivDatForm::QxNivDatForm() : ui::Form("QxNivDatForm", ui::FormKind::MdiChild) {
  setCaption("Qxarvo Festpunkte für NIV->DAT");
  setDesignClientSize(7440, 6840);
  // Lets the form's onKeyDown see Escape while one of its controls has the focus.
  setKeyPreview(true);
  // Index 0 of both option groups is the default; Starten reads it as factor 1 and constraint
  // value 1.
  NivDatFaktorAuswahl(0).setValue(true);
  NivDatZwangAuswahl(0).setValue(true);

  NivDatNivStart.onClick = [this] { NivStart(); };
  NivDatNivListe.onLostFocus = [this] { ListeText(); };
  NivDatDatStart.onClick = [this] { DatStart(); };
  NivDatFestpwoher(0).onClick = [this] { FestpunkteAusHli(); };
  NivDatFestpwoher(1).onClick = [this] { FestpunkteEingabe(); };
  NivDatFestpPnr.onKeyPress = [this](int& taste) {
    if (taste != ui::key::Return) return;
    taste = 0;
    NivDatFestpHöhe.setFocus();
  };
  // Return here stores the pair and puts the focus back on the number, so points can be typed as
  // number, Return, height, Return without the mouse.
  NivDatFestpHöhe.onKeyPress = [this](int& taste) {
    if (taste != ui::key::Return) return;
    taste = 0;
    FestpunktSpeichern();
  };
  // i is captured by value because the handlers run long after the loop variable is gone.
  for (int i = 0; i <= 4; ++i) NivDatFestpNavigator(i).onClick = [this, i] { Navigator(i); };
  NivDatFestpWeiter.onClick = [this] { Weiter(); };
  NivDatVorlageÄndern.onClick = [this] { VorlageAendern(); };
  NivDatVorgabefehlerEingabe.onKeyPress = [this](int& taste) {
    if (taste != ui::key::Return) return;
    taste = 0;
    NivDatStart(0).setFocus();
  };
  NivDatStart(0).onClick = [this] { Starten(); };
  NivDatStart(1).onClick = [this] { unload(); };
  NivDatStart(2).onClick = [this] { Editieren(); };
}

void QxNivDatForm::onLoad() {
  nivDateien_.clear();
  datDateiname_.clear();
  festpDateiname_.clear();
  festpPnr_.clear();
  festpHoehe_.clear();
  festpPosition_ = 0;
  VorlageVorgeben();
  // Only the files, the fixed-point frame (its buttons still off) and
  // "- Ende -" are usable at first.
  NivDatStart(0).setEnabled(false);
  NivDatStart(2).setEnabled(false);
  NivdatRahmen(1).setEnabled(false);
  NivdatRahmen(2).setEnabled(false);
  NivDatFestpwoher(0).setEnabled(false);
  NivDatFestpwoher(1).setEnabled(false);
  NivDatFestpPnr.setEnabled(false);
  NivDatFestpHöhe.setEnabled(false);
  for (int i = 0; i <= 4; ++i) NivDatFestpNavigator(i).setEnabled(false);
  NivDatFestpWeiter.setEnabled(false);
  for (int i : {0, 2, 3, 4, 5, 6}) NivDatText(i).setEnabled(false);
  NivDatRahmen3AnAus(false);
}

// Each activation shows the default template again.
void QxNivDatForm::onActivate() { VorlageVorgeben(); }

// Also called by onActivate, so a template picked in VorlageAendern holds until the window is next
// activated.
void QxNivDatForm::VorlageVorgeben() {
  vorlageDateiname_ = BibPfadVerbinden(Programmordner().string(), "hoeausgl.par");
  NivDatVorlagedateiAnzeigen.setCaption(vorlageDateiname_);
}

void QxNivDatForm::onKeyDown(int& keyCode, int shift) {
  (void)shift;
  if (keyCode == ui::key::Escape) {
    keyCode = 0;
    unload();
  }
}

// Switches the template, factor, constraint and a-priori error controls together; off on loading,
// on once the fixed points are settled.
void QxNivDatForm::NivDatRahmen3AnAus(bool an) {
  NivdatRahmen(3).setEnabled(an);
  NivdatRahmen(4).setEnabled(an);
  NivDatText(6).setEnabled(an);
  NivDatText(2).setEnabled(an);
  NivDatVorlageÄndern.setEnabled(an);
  NivDatVorlagedateiAnzeigen.setEnabled(an);
  NivDatFaktorAuswahl(0).setEnabled(an);
  NivDatFaktorAuswahl(1).setEnabled(an);
  NivDatZwangAuswahl(0).setEnabled(an);
  NivDatZwangAuswahl(1).setEnabled(an);
  NivDatVorgabefehlerEingabe.setEnabled(an);
}

// ---------------------------------------------------------------------------
// Files

void QxNivDatForm::NivStart() {
  std::vector<std::string> namen;
  long anzahl = 0;
  DateiVerzeichnisVorgeben(NivDatCommonDialog);
  if (DateiMehrereAuswaehlen(NivDatCommonDialog, "NIV- Dateien", "niv|*.niv|gsi|*.gsi|gre|*.gre",
                             namen, anzahl) < 0 ||
      anzahl < 1)
    return;
  // Too large a selection is refused as a whole rather than cut, and the files chosen earlier stay
  // in force.
  if (anzahl > kNivDatDateien) {
    Meldung("Es können höchstens " + std::to_string(kNivDatDateien) +
                " Rohdatendateien auf einmal umgesetzt werden.\rGewählt wurden " +
                std::to_string(anzahl) + ".",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return;
  }
  // namen[0] exists here, since a count below 1 has already returned.
  DateiVerzeichnisMerken(namen[0]);
  nivDateien_ = namen;
  for (const std::string& n : namen) NivDatNivListe.addItem(n);
  ListeText();
}

// Rebuilds the box text from nivDateien_: the name for one file, a count for several. As it also
// runs when the box loses the focus, text typed or picked there does not last. Before the first
// choice the box is left alone.
void QxNivDatForm::ListeText() {
  if (nivDateien_.empty()) return;
  if (nivDateien_.size() > 1)
    NivDatNivListe.setText("(" + BibFormatDezimal(Wert(static_cast<long>(nivDateien_.size())), 3) +
                           " Dateien)");
  else
    NivDatNivListe.setText(nivDateien_[0]);
}

void QxNivDatForm::DatStart() {
  // The dialog works on a copy, so cancelling keeps the former DAT name.
  std::string name = datDateiname_;
  if (DateiAuswaehlen(NivDatCommonDialog, "Dat-Datei", "*.dat", "", name, "w") != 0) return;
  datDateiname_ = name;
  NivDatDatdatei.setCaption(datDateiname_);
  NivdatRahmen(1).setEnabled(true);
  NivDatFestpwoher(0).setEnabled(true);
  NivDatFestpwoher(1).setEnabled(true);
  NivDatFestpwoher(0).setFocus();
}

void QxNivDatForm::VorlageAendern() {
  std::string name = vorlageDateiname_;
  if (DateiAuswaehlen(NivDatCommonDialog, "Vorlage-Datei", "*.*", "", name, "r") != 0) return;
  vorlageDateiname_ = name;
  NivDatVorlagedateiAnzeigen.setCaption(vorlageDateiname_);
}

// ---------------------------------------------------------------------------
// Fixed points

void QxNivDatForm::FestpunkteAusHli() {
  std::string name;
  if (DateiAuswaehlen(NivDatCommonDialog, "Höhenliste-Datei", "*.hli", "", name, "r") != 0) return;
  // A list the reader refuses (its message names the file and why) leaves
  // the window as it was.
  long anzahl = 0;
  // Read into local vectors first, so a refused list cannot disturb the points already held.
  std::vector<Wert> pnr;
  std::vector<double> hoehe;
  if (NivDatLiesHli(name, pnr, hoehe, anzahl) == -1) return;
  festpPnr_ = std::move(pnr);
  festpHoehe_ = std::move(hoehe);
  festpDateiname_ = name;
  // Set after the moves so that it matches the new list's count, the position of the empty entry.
  festpPosition_ = FestpAnzahl();
  NivDatText(3).setEnabled(true);
  NivDatFestpdatei.setCaption(festpDateiname_);
  NivDatText(4).setEnabled(false);
  NivDatText(5).setEnabled(false);
  NivDatFestpPnr.setText("");
  NivDatFestpHöhe.setText("");
  NivDatFestpPnr.setEnabled(false);
  NivDatFestpHöhe.setEnabled(false);
  for (int i = 0; i <= 4; ++i) NivDatFestpNavigator(i).setEnabled(false);
  NivDatFestpWeiter.setEnabled(false);
  // A list needs no "Weiter": options and start are unlocked right away.
  NivDatRahmen3AnAus(true);
  NivdatRahmen(2).setEnabled(true);
  NivDatStart(0).setEnabled(true);
  NivDatFaktorAuswahl(0).setFocus();
}

// Starts typed entry from nothing: points held so far, including those read from a list, are
// dropped. With both vectors empty, position 0 is the new entry.
void QxNivDatForm::FestpunkteEingabe() {
  NivDatText(3).setEnabled(false);
  festpDateiname_.clear();
  NivDatFestpdatei.setCaption("");
  NivDatText(4).setEnabled(true);
  NivDatText(5).setEnabled(true);
  NivDatFestpPnr.setEnabled(true);
  NivDatFestpHöhe.setEnabled(true);
  for (int i = 0; i <= 4; ++i) NivDatFestpNavigator(i).setEnabled(true);
  NivDatFestpWeiter.setEnabled(true);
  festpPnr_.clear();
  festpHoehe_.clear();
  festpPosition_ = 0;
  NivDatFestpPnr.setText("");
  NivDatFestpHöhe.setText("");
  NivDatFestpPnr.setFocus();
}

void QxNivDatForm::FestpunktSpeichern() {
  // At the count the boxes describe a new point, below it an existing one. The limit applies to
  // new points only, so a full list can still be corrected.
  const bool neu = festpPosition_ == FestpAnzahl();
  if (neu && FestpAnzahl() >= kNivDatFestpunkte) {
    Meldung("Es können höchstens " + std::to_string(kNivDatFestpunkte) +
                " Festpunkte eingegeben werden.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return;
  }
  // Number and height as typed, each a number as a whole ("52.3.14" is
  // none): a box that holds none keeps its text and the entry stays as it
  // was.
  double nummer = 0, hoehe = 0;
  // Both boxes are checked before either vector changes, which keeps the vectors equally long. A
  // refused number ends the check, so the height is not complained about in the same go.
  if (!Zahlfeld(NivDatFestpPnr, "Punktnummer", nummer) ||
      !Zahlfeld(NivDatFestpHöhe, "Höhe", hoehe))
    return;
  const Wert pnr(nummer);
  if (neu) {
    festpPnr_.push_back(pnr);
    festpHoehe_.push_back(hoehe);
    // Moves along with the count so that the next input is again a new point: with 2 points and
    // position 2, saving gives 3 points and position 3.
    ++festpPosition_;
    NivDatFestpPnr.setText("");
    NivDatFestpHöhe.setText("");
  } else {
    // A correction overwrites in place; position and box texts stay, so the same point remains
    // shown.
    const auto k = static_cast<std::size_t>(festpPosition_);
    festpPnr_[k] = pnr;
    festpHoehe_[k] = hoehe;
  }
  NivDatFestpPnr.setFocus();
}

// Brings the boxes in line with festpPosition_. A position at or past the count is pulled back to
// the count and shown as the empty entry; callers must not pass a negative one, as it is not
// checked here.
void QxNivDatForm::Zeigen() {
  if (festpPosition_ >= FestpAnzahl()) {
    festpPosition_ = FestpAnzahl();
    NivDatFestpPnr.setText("");
    NivDatFestpHöhe.setText("");
    return;
  }
  const auto k = static_cast<std::size_t>(festpPosition_);
  NivDatFestpPnr.setText(BibTextAusWert(festpPnr_[k]));
  NivDatFestpHöhe.setText(BibTextAusWert(Wert(festpHoehe_[k])));
}

void QxNivDatForm::Navigator(int i) {
  const long n = FestpAnzahl();
  switch (i) {
    case 0:
      // With no points Zeigen finds 0 at the count and shows the empty entry.
      festpPosition_ = 0;
      Zeigen();
      return;
    case 1:
      if (festpPosition_ > 0) {
        --festpPosition_;
        Zeigen();
      }
      return;
    case 2:
      // Steps through the points and then once more onto the empty entry: with 3 points, 1 goes to
      // 2, 2 goes to 3, and at 3 nothing happens.
      if (festpPosition_ < n - 1) {
        ++festpPosition_;
        Zeigen();
      } else if (festpPosition_ == n - 1) {
        festpPosition_ = n;
        Zeigen();
      }
      return;
    case 3:
      festpPosition_ = n;
      Zeigen();
      return;
    case 4: {
      // On the empty new entry there is nothing to remove.
      if (n <= 0 || festpPosition_ >= n) return;
      const auto k = static_cast<std::ptrdiff_t>(festpPosition_);
      // Both vectors lose the same index, or numbers and heights would no longer pair up. The
      // position stays, so the following point moves into view; removing index 2 of 3 leaves
      // position 2 at the new count, and Zeigen shows the empty entry.
      festpPnr_.erase(festpPnr_.begin() + k);
      festpHoehe_.erase(festpHoehe_.begin() + k);
      Zeigen();
      return;
    }
    default:
      return;
  }
}

// Ends typed entry by unlocking what FestpunkteAusHli unlocks by itself.
void QxNivDatForm::Weiter() {
  NivdatRahmen(2).setEnabled(true);
  NivDatRahmen3AnAus(true);
  NivDatFaktorAuswahl(0).setFocus();
  NivDatStart(0).setEnabled(true);
}

// ---------------------------------------------------------------------------
// Start

void QxNivDatForm::Starten() {
  // The second option of each group gives factor 10 and constraint value 0.
  const double faktor = NivDatFaktorAuswahl(1).value() ? 10.0 : 1.0;
  const double zwang = NivDatZwangAuswahl(1).value() ? 0.0 : 1.0;
  double vorgabefehler = 0;
  // Checked before the old DAT file is deleted, so a mistyped error value costs nothing.
  if (!Zahlfeld(NivDatVorgabefehlerEingabe, "Vorgabefehler", vorgabefehler)) return;
  // A named object, so it lives until the function returns, whichever return is taken.
  ui::BusyCursor sanduhr;
  // An earlier DAT file goes first: after a failed run none is left.
  if (DateiExistiert(datDateiname_) == 1 && DateiLoeschen(datDateiname_) < 0) return;
  std::array<std::string, 8> L;
  if (NivDatReadKopf(vorlageDateiname_, L, zwang) != 0) return;
  std::vector<std::string> dat;
  // The title line joins the template's first line with the DAT file name.
  NivDatWritKopf(dat, L[0] + "  " + datDateiname_, L, festpPnr_, festpHoehe_, FestpAnzahl());
  int ersteZeile = 1;
  // The files go into the same dat in the order chosen; the first that yields a nonzero result
  // ends the run with nothing written.
  for (const std::string& roh : nivDateien_)
    if (NivDatMessung(roh, dat, faktor, vorgabefehler, ersteZeile) != 0) return;
  NivDatWritEnd(dat);
  std::string fehler;
  // Head, measurements and end are complete by now, so a failure while converting cannot leave
  // half a DAT file behind.
  if (!TextdateiSchreiben(datDateiname_, dat, fehler)) {
    Meldung("Die Dat-Datei\r" + datDateiname_ + "\rkann nicht geschrieben werden:\r" + fehler,
            MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return;
  }
  // Reached only after a successful write, so the editor is first offered when there is a DAT file
  // to open.
  NivDatStart(2).setEnabled(true);
}

void QxNivDatForm::Editieren() { TexteditorStarten(datDateiname_); }
