/*
 * Runs the modal dialog that sets start page, font and page-header flag before a text file is
 * printed. Loading saves the shared LptStartseite, resets it to 1 and preselects the file kind
 * from the extension. Edits to the page box go straight into that shared value, so unloading puts
 * the saved one back unless OK has confirmed. The font is edited in the form's own object and
 * handed on by OK.
 */
#include "shell/LineprOptionsForm.h"

#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"

QxLineprOptionsForm::QxLineprOptionsForm() : ui::Form("QxLineprOptionsForm", ui::FormKind::Dialog) {
  setCaption("Quorvane Drucker- Optionen");
  setDesignClientSize(5400, 3240);
  setElastic(true);
  LptOptWahlOk.setDefault(true);
  LptOptWahlAbb.setCancel(true);

  // A number as a whole is in force at once; a text on the way to one is
  // not taken.
  LptOptSeitStart.onChange = [this] {
    if (const std::optional<double> z = BibZahlAusText(LptOptSeitStart.text()))
      Lpt().LptStartseite = *z;
  };
  LptOptFont.onClick = [this] {
    LptSchriftDialog(LptOptSchriftObjekt);
    VorschauZeigen();
  };
  LptOptSteuerzeichen(3).onClick = [this] {
    // The sign of r picks the button: 0 selects index 0, a positive result index 2, and a negative
    // one only clears "Ermitteln" again.
    const int r = LptSteuerzeichenErmitteln(Lpt().LptDruckDateiname);
    if (r == 0)
      LptOptSteuerzeichen(0).setValue(true);
    else if (r > 0)
      LptOptSteuerzeichen(2).setValue(true);
    else
      LptOptSteuerzeichen(3).setValue(false);  // unreadable: reported, nothing found
  };
  LptOptWahlOk.onClick = [this] {
    // The start page must be a number: a text that is no number, or none,
    // is refused naming the box, and the window stays.
    const std::optional<double> start =
        FormPflichtzahlAusFeld(LptOptSeitStart, "Start Seitenzähler");
    if (!start) return;
    Lpt().LptStartseite = *start;
    LptOptionenSpeichern(LptOptSchriftObjekt, LptOptSeitenkopf);
    Dialog().DialogErgebnis = Wert(0);
    // Must be set before unload(), because onUnload reads it to decide whether the old start page
    // comes back.
    bestaetigt_ = true;
    unload();
  };
  LptOptWahlAbb.onClick = [this] {
    Dialog().DialogErgebnis = Wert(-1);
    unload();
  };
}

void QxLineprOptionsForm::onLoad() {
  // Has to be read before the next line overwrites the shared value with 1.
  startseiteVorher_ = Lpt().LptStartseite;
  Lpt().LptStartseite = 1;
  if (ui::Form* haupt = ui::mainForm()) {
    // Centres over the main window: left 100, width 1000 and a dialog width of 600 give 100 + 400
    // / 2 = 300. Negative results become 0.
    const int links = haupt->left() + (haupt->width() - width()) / 2;
    const int oben = haupt->top() + (haupt->height() - height()) / 2;
    setLeft(links < 0 ? 0 : links);
    setTop(oben < 0 ? 0 : oben);
  }
  double start = 1;
  std::string datei;
  LptOptionenLaden(start, LptOptSchriftObjekt, datei);

  std::string erweiterung;
  UtilPfadErweiterung(datei, erweiterung);
  // Lower-cased so that "LT1" matches "lt1" below.
  erweiterung = BibKlein(erweiterung);
  LptOptSeitenkopf = false;
  int wahl = 0;
  if (erweiterung == "lt1" || erweiterung == "lt2" || erweiterung == "lt3" || erweiterung == "lt5") {
    wahl = 2;
    LptOptSeitenkopf = true;
  } else if (erweiterung == "dru" || erweiterung == "qxp") {
    // Same button as the lt kinds, but the page-header flag stays false.
    wahl = 2;
  }
  LptOptSteuerzeichen(wahl).setValue(true);

  LptOptDateiname.setCaption(UtilPfadKuerzen(datei, 60));
  LptOptSeitStart.setText(BibTextAusWert(Wert(start)));
  VorschauZeigen();
}

void QxLineprOptionsForm::onUnload() {
  // Whatever closes the window without OK gives the start page back.
  if (!bestaetigt_) Lpt().LptStartseite = startseiteVorher_;
}

void QxLineprOptionsForm::VorschauZeigen() {
  const LptFontobjekt& s = LptOptSchriftObjekt;
  LptOptFontText.setFontName(s.name);
  LptOptFontText.setFontSize(s.groesse);
  LptOptFontText.setFontBold(s.fett);
  LptOptFontText.setFontItalic(s.kursiv);
  LptOptFontText.setFontUnderline(s.unterstrichen);
  LptOptFontText.setFontStrikeout(s.durchgestrichen);
}

void LptOptionenFensterInstallieren() {
  LptOptionenFensterDienstSetzen([] { ui::load<QxLineprOptionsForm>()->showModal(); });
}
