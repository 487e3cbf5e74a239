#pragma once
// Internals shared by the Druckmodul*.cpp files: the program-wide values the writer
// reads from the store, and small layout helpers.
#include <initializer_list>
#include <string>
#include <string_view>

#include "protokoll/Druckmodul.h"
#include "store/Wert.h"

namespace druck {

// "dd.mm.yyyy   hh:mm" of the program's clock (18 characters).
std::string DatumUndZeit();
// A computation title without its "VR nn.nn " (when it starts with "VR" and is longer
// than 8 characters, its first 9 characters are dropped); else the title whole.
std::string TitelOhneNummer(const std::string& titel);

// The product line of a header box: "|Quorvane", blanks, date and time, " |", indented
// by 6 blanks.
std::string Produktzeile();
// The title line of a header box: "|" title, 10 blanks, "(BerNr)" (with OptRissabfrage),
// blanks, "Seite" and the page number in 3 characters, "|", indented by 6 blanks; a
// title that does not fit beside "(BerNr)" is shortened so the line keeps its width.
std::string Titelzeile();

// Program-wide values of the store, read at the time of the call.
std::string Rechentitel();
std::string BerechnungsnummerText();
std::string Rissbezeichnung();
int Nachkommastellen();
double Warnstufe();

// The number of a value the writers are handed: a number itself; a text
// (a value carried as text) when it is a number as a whole; anything else,
// empty and null included, 0. A text is never taken by the number it
// begins with.
double Zahlwert(const Wert& w);

// The error texts of the formatters for more than 5 decimals.
inline constexpr std::string_view kE1 = "      #Fehler: Zu viele Nachkommastellen#";
inline constexpr std::string_view kE2 = "      #Fehler: Zu viele Nachkommastellen# ";

// Writes fixed heading lines to the current target and counts them; the frame of
// every heading routine.
DruckStatus KopfzeilenSchreiben(std::initializer_list<std::string_view> zeilen);

}  // namespace druck
