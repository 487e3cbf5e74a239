#pragma once
// QxPDoppForm: the window "Quorvane Punkt vorhanden" that decides about a
// point number that exists already. It shows the stored (old) point and the
// incoming (new) point with their deviations (old minus new) and answers
// with a three-letter code: "ABB" cancel, "ALÖ" overwrite the old point,
// "MIT" average, "ANN" renumber the old point, "NLÖ" discard the new point,
// "NNN" renumber the new point. The store's DialogPunktVorhandenBehandeln
// applies the answer (store/Dienste.h).
//
// Only "OK", "Mitteln" and "- Abbrechen -" give the answer; closing the
// window any other way (frame, Esc outside a number field) answers "ABB", so
// a choice that "OK" never confirmed is not applied.
#include <string>

#include "store/Wert.h"
#include "ui/Form.h"

class QxPDoppForm : public ui::Form {
 public:
  QxPDoppForm();

  // The three fill operations, called in this order before the window is
  // shown. Numbers are shown through the mask "#######0" (a text that reads
  // as a number as a whole number, other text unchanged); coordinates with
  // Nachkommastellen decimals in fields of width 7 (heights 4); an absent
  // height (empty or null value) shows an empty field.
  void PDoppSetzePunktnummern(const Wert& altePnr, const Wert& neuePnr);
  void PDoppSetzeKoordinaten(double altRechts, double altHoch, const Wert& altHoehe,
                             double neuRechts, double neuHoch, const Wert& neuHoehe);
  void PDoppSetzeSymbole(const std::string& altSymbol, const std::string& neuSymbol);

  // The answer the window gave (valid after it closed).
  const std::string& Antwort() const { return antwort_; }

  ui::Button& PDoppAltenLöschen() { return get<ui::Button>("PDoppAltenLöschen"); }
  ui::Button& PDoppAltenNeunum() { return get<ui::Button>("PDoppAltenNeunum"); }
  ui::Button& PDoppNeuenLöschen() { return get<ui::Button>("PDoppNeuenLöschen"); }
  ui::Button& PDoppNeuenNeunum() { return get<ui::Button>("PDoppNeuenNeunum"); }
  ui::Button& PDoppOK() { return get<ui::Button>("PDoppOK"); }
  ui::Button& PDoppMitteln() { return get<ui::Button>("PDoppMitteln"); }
  ui::Button& PDoppAbbruch() { return get<ui::Button>("PDoppAbbruch"); }
  ui::TextBox& AlterPunktPnr() { return get<ui::TextBox>("AlterPunktPnr"); }
  ui::TextBox& NeuerPunktPnr() { return get<ui::TextBox>("NeuerPunktPnr"); }
  ui::Label& Wertfeld(const char* name) { return get<ui::Label>(name); }

  void onActivate() override;
  void onUnload() override;

 private:
  enum Seite { Alt = 0, Neu = 1 };
  void Loeschen(Seite s);
  void NeueNummer(Seite s);
  void NummerTaste(Seite s, int& taste);
  void SeitenknoepfeFreigeben(bool an);
  void Bestaetigen(std::string antwort);

  std::string anstehend_;  // the pending answer
  std::string antwort_ = "ABB";
  Wert altePnr_, neuePnr_;  // the numbers as handed over
};
