#include "shell/convert/FreiformatForm.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Events.h"

namespace {

std::string Grossgeschrieben(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// A column number as the seam hands it on: rounded as the fields and the
// file show it (halves away from zero); outside 0 ... 1000000 (a number from
// a damaged file) no usable column.
int Spalte(const Wert& w) {
  const double z = std::round(w.zahl());
  if (!(z >= 0.0 && z <= 1000000.0)) return 0;
  return static_cast<int>(z);
}

// The box of column i as the messages name it: its field's caption and
// "von" or "bis" ("Rechtswert bis").
std::string Bezeichnung(int i) {
  static const char* const kFelder[5] = {"Punktnummer", "Rechtswert", "Hochwert", "Höhe",
                                         "Symbol"};
  return std::string(kFelder[i / 2]) + (i % 2 == 0 ? " von" : " bis");
}

}  // namespace

FreiformatZustand& Freiformat() {
  static FreiformatZustand z;
  return z;
}

void FreiformatZuruecksetzen() { Freiformat() = FreiformatZustand{}; }

void FreiformatFensterInstallieren() {
  FreiformatDienstSetzen([](std::array<int, 10>& spalten) {
    Dialog().DialogErgebnis = Wert(-1);
    ui::load<QxFreiformatForm>()->showModal();
    const auto& d = Dialog();
    if (!(d.DialogErgebnis.istZahl() && d.DialogErgebnis.zahl() == 1)) return -1;
    for (int i = 0; i < 10; ++i) spalten[static_cast<size_t>(i)] = Spalte(d.DialogErgebnisse[i]);
    return 1;
  });
}

QxFreiformatForm::QxFreiformatForm() : ui::Form("QxFreiformatForm", ui::FormKind::Dialog) {
  setCaption("Freidefiniertes Format");
  setDesignClientSize(7410, 2835);
  Freiform_Fest.setVisible(false);
  Freiform_Trenn.setVisible(false);

  for (int i = 0; i < 10; ++i) {
    Freiform_Spalte(i).onKeyPress = [this, i](int& taste) {
      if (taste != 13) return;
      taste = 0;
      if (i < 9) Freiform_Spalte(i + 1).setFocus();
    };
    // A column number is read as a whole: a text that is no number ("1O",
    // "1.2.3") is refused, the box keeping its text and the focus, and the
    // column keeps its number.
    Freiform_Spalte(i).onLostFocus = [this, i] {
      // On the way to "- Abbruch -" nothing is said: nothing is handed over.
      if (activeControl() == &Freiform_Start(1)) return;
      double wert = 0.0;
      if (FormZahlAusFeld(Freiform_Spalte(i), Bezeichnung(i), wert))
        Freiformat().FreiformSpalten[static_cast<size_t>(i)] = Wert(wert);
    };
  }
  Freiform_Formatlesenschreiben(0).onClick = [this] { FormatLesen(); };
  Freiform_Formatlesenschreiben(1).onClick = [this] { FormatSpeichern(); };
  Freiform_Fest.onClick = [this] {
    freiformfestanaus(true);
    Freiform_Formatlesenschreiben(1).setEnabled(true);
  };
  Freiform_Trenn.onClick = [this] { freiformfestanaus(false); };
  Freiform_Start(0).onClick = [this] {
    // A box left with a text that is no number hands nothing over; a box
    // the user never typed into (empty) keeps the column of the last use.
    for (int i = 0; i < 10; ++i) {
      if (BibTrimAlles(Wert(Freiform_Spalte(i).text())).empty()) continue;
      double wert = 0.0;
      if (!FormZahlAusFeld(Freiform_Spalte(i), Bezeichnung(i), wert)) return;
      Freiformat().FreiformSpalten[static_cast<size_t>(i)] = Wert(wert);
    }
    auto& d = Dialog();
    d.DialogErgebnis = Wert(1);
    for (int i = 0; i < 10; ++i)
      d.DialogErgebnisse[i] = Freiformat().FreiformSpalten[static_cast<size_t>(i)];
    ok_ = true;
    unload();
  };
  Freiform_Start(1).onClick = [this] {
    Dialog().DialogErgebnis = Wert(-1);
    unload();
  };
}

void QxFreiformatForm::freiformfestanaus(bool an) {
  for (ui::TextBox& t : Freiform_Spalte) t.setEnabled(an);
  for (ui::Label& l : Freiform_TextFest) l.setEnabled(an);
  for (ui::Label& l : Label14) l.setEnabled(an);
}

void QxFreiformatForm::freiformfeldersetzen() {
  for (int i = 0; i < 10; ++i)
    Freiform_Spalte(i).setText(
        BibFormatDezimal(Freiformat().FreiformSpalten[static_cast<size_t>(i)], 3));
}

void QxFreiformatForm::onActivate() {
  Freiform_Formatlesenschreiben(0).setEnabled(true);
  Freiform_Formatlesenschreiben(1).setEnabled(true);
  freiformfestanaus(true);
  // Inside the main window, on its left half below the tool bar.
  ui::Form* haupt = ui::mainForm();
  if (!haupt) return;
  int leiste = 0, status = 0;
  DialogHauptfensterLeisten(leiste, status);
  const int oben = haupt->top() + 660 + leiste;
  // Never narrower than the ten fields: on a main window below 15000 twips
  // half its width would cut off the last field.
  const int breite =
      std::max(haupt->width() / 2 - 70, designClientWidth() + width() - clientWidth());
  const int hoehe = haupt->height() - oben - status;
  move(haupt->left() + 70, oben, breite, hoehe > 0 ? hoehe : 1);
}

void QxFreiformatForm::onUnload() {
  if (!ok_) Dialog().DialogErgebnis = Wert(-1);
}

void QxFreiformatForm::FormatLesen() {
  auto& z = Freiformat();
  const std::optional<int> gewaehlt = DateiAuswaehlen(Freiform_CommonDialog, "Parameterdatei lesen",
                                                      "*.qff", "", z.FreiformDatei, "r");
  if (!gewaehlt || *gewaehlt < 0) return;
  std::vector<std::string> zeilen;
  std::string fehler;
  if (!TextdateiLesen(z.FreiformDatei, zeilen, fehler)) {
    Meldung("Die Parameterdatei\r" + z.FreiformDatei + "\rkann nicht gelesen werden.\r" + fehler,
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return;
  }
  // Line 1 is the heading, whatever it says.
  if (zeilen.size() < 2) return;
  const std::string art = Grossgeschrieben(zeilen[1]);
  if (art == "FEST") {
    // Each column a number as a whole; a line that is none refuses the
    // file, the columns as they were.
    for (size_t i = 0; i < 10 && 2 + i < zeilen.size(); ++i) {
      if (!BibZahlAusText(zeilen[2 + i])) {
        std::string text = BibTrimAlles(Wert(zeilen[2 + i]));
        if (BibLaenge(text) > 40) text = BibLinks(text, 40) + "...";
        Meldung("Die Parameterdatei\r" + z.FreiformDatei + "\rwurde nicht gelesen: Zeile " +
                    std::to_string(3 + i) + " (" + Bezeichnung(static_cast<int>(i)) + "): \"" +
                    text + "\" ist keine Zahl.",
                MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
        return;
      }
    }
    for (size_t i = 0; i < 10; ++i) {
      if (2 + i >= zeilen.size()) return;  // ended early: the numbers read so far stay
      z.FreiformSpalten[i] = Wert(*BibZahlAusText(zeilen[2 + i]));
    }
  } else if (art != "TRENNZEICHEN") {
    return;
  }
  freiformfestanaus(true);
  freiformfeldersetzen();
}

void QxFreiformatForm::FormatSpeichern() {
  auto& z = Freiformat();
  const std::optional<int> gewaehlt = DateiAuswaehlen(
      Freiform_CommonDialog, "Parameterdatei schreiben", "*.qff", "", z.FreiformDatei, "w");
  if (!gewaehlt || *gewaehlt < 0) return;
  std::vector<std::string> zeilen = {kFreiformKopfzeile, "FEST"};
  for (const Wert& w : z.FreiformSpalten)
    zeilen.push_back(BibFormatDezimal(w.istZahl() ? w : Wert(0), 8));
  std::string fehler;
  if (!TextdateiSchreiben(z.FreiformDatei, zeilen, fehler))
    Meldung("Die Parameterdatei\r" + z.FreiformDatei + "\rwurde nicht geschrieben.\r" + fehler,
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
}
