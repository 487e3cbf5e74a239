#pragma once
// Small helpers the instrument converters share.
#include <string>
#include <string_view>
#include <vector>

#include "store/Wert.h"

// The key under which two point numbers are the same point: two plain
// numbers ("12", "012", "12.0", the number 12) by value, anything else by its
// text without blanks and tabs at either end.
std::string PunktnummerSchluessel(const Wert& pnr);

// "Fehler aufgetreten:" CR text, OK only, title "Quorvane".
void InstrumentFehlerMelden(const std::string& text);

// The lines of a text file as Windows-1252 bytes (a file that reads as
// UTF-8 is converted to Windows-1252 first), for the fixed-column records:
// a column counts one byte per character. CR LF, LF and CR end a line.
// false when the file cannot be read. `letzteZeileOhneEnde` (optional):
// whether the file ends without a line end (inside its last line).
bool FesteSpaltenLesen(const std::string& name, std::vector<std::string>& zeilen,
                       bool* letzteZeileOhneEnde = nullptr);

// Columns von ... von + anzahl - 1 (from 1) of a record; shorter at its end.
std::string_view SatzSpalten(std::string_view zeile, std::size_t von, std::size_t anzahl);
