#pragma once
// The table of the windows that take picked points: for a window (its name
// in lower case) and the number of its focused field, which control gets
// the number, whether an Enter follows and whether the window gets the
// focus. GrafikPunktUebernehmen (graphics/Grafikmodul.h) works through it.
//
// Rows of one window are searched in order; the first row whose field range
// holds the field wins (the "any other field" row comes last). A window
// without a row gets Enter and the focus when it is visible.
#include <span>
#include <string>

// Which element of a control array receives the number.
enum class Elementwahl {
  Keins,               // a single control
  Feld,                // the element numbered like the field
  MinusEinsMinusFeld,  // the element -1 - field (negative fields)
  Fest,                // the element `festesElement`
};

enum class Aktivieren { Nein, Ja, WennSichtbar };

struct Uebernahmezeile {
  const char* fenster;   // window name in lower case
  int feldVon, feldBis;  // field numbers this row covers
  const char* ziel;      // control that gets the number; null: none
  Elementwahl element;
  int festesElement;
  // The window's own rule for a click beside every point: nothing happens.
  // A miss changes no window at all, so every row behaves so now; the column
  // stays with the table it belongs to.
  bool indexTest;
  bool enter;
  Aktivieren aktivieren;
};

namespace ui {
class Form;
}

std::span<const Uebernahmezeile> GrafikUebernahmetabelle();
// The loaded window named by Opt().AufrufendesFormular (any case); null when
// none.
ui::Form* GrafikWartendesFenster();
// The row for a window name (any case) and field; null when none.
const Uebernahmezeile* GrafikUebernahmezeile(const std::string& fenster, int feld);
