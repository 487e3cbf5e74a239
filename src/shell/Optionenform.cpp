#include "shell/Optionenform.h"

#include <cmath>
#include <string>

#include "shell/ArvoMDIForm.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

namespace {

// The decimals of a combo box: the text (blanks around it ignored) must be a
// number with "." as decimal point; rounded to a whole number, halves to the
// even neighbour, it must lie in 0 ... hoechstens. Otherwise a message names
// the field and its range, the field gets the focus and false comes back.
bool NachkommastellenLesen(ui::ComboBox& feld, const char* bezeichnung, int hoechstens, int& wert) {
  const std::string text = feld.text();
  if (text.find(',') == std::string::npos) {
    if (const std::optional<double> zahl = BibZahlAusText(text)) {
      // nearbyint rounds in the current mode: to nearest, ties to even.
      const double z = std::nearbyint(*zahl);
      if (z >= 0 && z <= hoechstens) {
        wert = static_cast<int>(z);
        return true;
      }
    }
  }
  Meldung(std::string("Ungültige Eingabe bei \"") + bezeichnung +
              "\":\r\rerlaubt sind die Werte 0 bis " + std::to_string(hoechstens) + ".",
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  feld.setFocus();
  return false;
}

}  // namespace

QxOptionenform::QxOptionenform() : ui::Form("QxOptionenform", ui::FormKind::MdiChild) {
  setCaption("Optionen");
  setDesignClientSize(6960, 8640);
  // The captions in 7.5 point: the longest fits the half of the main window
  // that the placement gives the window.
  for (const auto& c : controls()) c->setFontSize(7.5);
  for (const char* t : {"0", "1", "2", "3", "4"}) OptNachkommastellen.addItem(t);
  for (const char* t : {"Keine", "Alle"}) OptWarnstufe.addItem(t);
  for (const char* t : {"0", "1", "2", "3", "4", "5"}) OptNachkommaSpeichern.addItem(t);

  OptEnd.onClick = [this] { Speichern(); };

  // Esc closes the window without storing anything.
  auto esc = [this](int& taste, int) {
    if (taste != ui::key::Escape) return;
    taste = 0;
    unload();
  };
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &OptGKRed, &OptAbfrRiß, &OptAbfrDruck, &OptFStatAnschluss, &OptWarnstufe,
           &OptProtokoll(0), &OptProtokoll(1), &OptProtokoll(2)})
    c->onKeyDown = esc;
  // Enter or Down: Rechtswert -> Hochwert -> OK.
  auto weiter = [esc](ui::Control& naechstes) {
    return [esc, &naechstes](int& taste, int shift) {
      if (taste == ui::key::Return || taste == ui::key::Down)
        naechstes.setFocus();
      else
        esc(taste, shift);
    };
  };
  OptVorgabeRechts.onKeyDown = weiter(OptVorgabeHoch);
  OptVorgabeHoch.onKeyDown = weiter(OptEnd);
}

void QxOptionenform::onLoad() {
  const auto& o = Opt();
  const auto& e = Einstellungen();
  // 1, 2
  OptNachkommastellen.setText(std::to_string(o.Nachkommastellen));
  OptWarnstufe.setText(o.Warnstufe == 0 ? "Keine" : "Alle");
  // 3: the Condor mode has no button of its own.
  if (e.OptProtokollfenster) {
    OptProtokoll(0).setValue(true);
    OptProtokoll(1).setValue(false);
    OptProtokoll(2).setValue(false);
  } else {
    OptProtokoll(0).setValue(false);
    if (e.OptGrafikfenster) {
      OptProtokoll(2).setValue(true);
      OptProtokoll(1).setValue(false);
    } else if (e.OptCondorfenster) {
      OptProtokoll(1).setValue(false);
      OptProtokoll(2).setValue(false);
    } else {
      OptProtokoll(1).setValue(true);
      OptProtokoll(2).setValue(false);
    }
  }
  // 4
  OptAbfrRiß.setValue(e.OptRissabfrage ? 1 : 0);
  OptAbfrDruck.setValue(e.OptDruckabfrage ? 1 : 0);
  OptFStatHöhen.setValue(e.OptMitHoehe ? 1 : 0);
  OptGKRed.setValue(e.OptGKReduktion ? 1 : 0);
  OptFStatAnschluss.setValue(e.OptPAAnschluss ? 1 : 0);
  // 5, 6
  OptVorgabeRechts.setText(BibTextAusWert(e.VorgabeRechtswert));
  OptVorgabeHoch.setText(BibTextAusWert(e.VorgabeHochwert));
  OptNachkommaSpeichern.setText(std::to_string(o.NachkommastellenSpeichern));
  OptEDBSInfo.setText(e.EdbsInfoName);
  // 7
  FormPositionSetzen(*this);
}

void QxOptionenform::Speichern() {
  // Window and Protokoll decimals the number formatters do not take (above
  // 5) would turn every Protokoll line into an error text: they are refused
  // before anything is stored. The file decimals are taken as typed, as far
  // as the INI file keeps them.
  int nachkommastellen = 0;
  int nachkommaSpeichern = 0;
  if (!NachkommastellenLesen(OptNachkommastellen, "Nachkommastellen für Formular und Protokoll", 5,
                             nachkommastellen) ||
      !NachkommastellenLesen(OptNachkommaSpeichern, "Nachkommastellen beim Speichern",
                             kNachkommastellenHoechstens, nachkommaSpeichern))
    return;
  // The presets of the coordinate entry: numbers as a whole; an empty box is
  // no preset (0). A text that is no number is refused naming its box,
  // nothing is stored and the window stays.
  double vorgabeRechts = 0;
  double vorgabeHoch = 0;
  if (!FormZahlAusFeld(OptVorgabeRechts, "Vorgabewert Rechts", vorgabeRechts) ||
      !FormZahlAusFeld(OptVorgabeHoch, "Vorgabewert Hoch", vorgabeHoch))
    return;

  auto& o = Opt();
  auto& e = Einstellungen();
  // 1, 2
  e.OptMitHoehe = OptFStatHöhen.value() == 1;
  e.OptRissabfrage = OptAbfrRiß.value() == 1;
  e.OptGKReduktion = OptGKRed.value() == 1;
  e.OptDruckabfrage = OptAbfrDruck.value() == 1;
  // 3, 4
  o.Warnstufe = OptWarnstufe.text() == "Keine" ? 0 : 3;
  o.Nachkommastellen = nachkommastellen;
  // 5: "nur auf Kommando" sets no window and the zoom 1; the other choices,
  // and no choice at all (opened in the Condor mode), take the zoom from the
  // main window's size, without the cap its activation applies.
  if (!OptProtokoll(0).value() && OptProtokoll(1).value()) {
    e.OptProtokollfenster = e.OptGrafikfenster = e.OptCondorfenster = false;
    e.FormularZoom = 1;
    e.FormularZoomHoehe = 1;
  } else {
    e.OptGrafikfenster = !OptProtokoll(0).value() && OptProtokoll(2).value();
    e.OptProtokollfenster = !e.OptGrafikfenster;
    e.OptCondorfenster = false;
    if (const auto* haupt = ui::find<QxarvoMDIForm>()) {
      e.FormularZoom = haupt->width() / 19200.0;
      e.FormularZoomHoehe = haupt->height() / 14550.0;
    }
  }
  // 6 to 9
  e.OptPAAnschluss = OptFStatAnschluss.value() != 0;
  e.VorgabeRechtswert = Wert(vorgabeRechts);
  e.VorgabeHochwert = Wert(vorgabeHoch);
  o.NachkommastellenSpeichern = nachkommaSpeichern;
  e.EdbsInfoName = OptEDBSInfo.text();
  // 10: a failed write is reported; the options hold for this run.
  if (OptSchreiben() < 0)
    Meldung("Die Optionen konnten nicht in die Datei\r\r" + OptIniPfad().string() +
                "\r\rgeschrieben werden. Sie gelten bis zum Ende des Programms.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  // 11
  unload();
}
