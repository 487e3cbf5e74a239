#pragma once
// Small helpers the windows of this folder share.
#include <string>

#include "store/Bibliotheksmodul.h"
#include "store/Textdatei.h"
#include "store/Wert.h"
#include "store/Zustand.h"
#include "ui/Grid.h"

namespace element {

// Decimals of the coordinates (Nachkommastellen).
inline int N() { return Opt().Nachkommastellen; }

// BibFormatZahl of a number.
inline std::string Zahl(double wert, int breite, int dezimalen) {
  return BibFormatZahl(Wert(wert), breite, dezimalen);
}

// A typed character (Windows-1252 code) appended to the grid's current cell.
inline void ZeichenAnhaengen(ui::Grid& g, int zeichen) {
  g.setText(g.text() + Utf8AusCp1252(std::string(1, static_cast<char>(zeichen))));
}

// The text of a number field: "," becomes "." and is written back; the
// value of its leading number (0 when empty).
inline double Wertlesen(std::string& text) { return BibWertAusText(text); }

// The message of a point list that is full.
inline constexpr const char* kListeVoll =
    "Die Liste ist voll: es können höchstens 1001 Punkte aufgenommen werden.";

}  // namespace element
