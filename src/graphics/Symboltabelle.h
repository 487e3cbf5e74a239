#pragma once
// QxSymboltabelleModul: the point symbols of the symbol table file
// "QuorvaneSTab.txt" in the program folder, read at start-up and at every
// reset of the shell, never written.
//
// One symbol per line: a name, a blank, then elements "Art[Wert]":
//     RS Circle[40] Multiline[(-40,0;40,0)(0,-40;0,40)]
// "Circle[r]" is a circle of radius r, "Multiline[(x1,y1;x2,y2)...]" a set
// of segments; offsets and radii are picture units (twips), x to the right,
// y downwards. A line beginning with "#", a blank line and a line without a
// blank define nothing but still take their entry (entry i belongs to line
// i + 1). An element beginning with "#" is skipped without a slot; an
// element of another kind takes an empty slot. Numbers are read from the
// start of their text ("." decimal point) and rounded to the nearest whole
// number, halves to the even one.
//
// Limits: 129 lines (entries 0 ... 128), 17 elements per line, 11 segments
// per element, numbers -32768 ... 32767. What lies beyond a limit is not
// read, and one message names the first such place of the file; so does a
// segment without ";" or a point without "," (that element is left empty).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kSymbolEintraege = 129;
inline constexpr int kSymbolSlots = 17;
inline constexpr int kSymbolSegmente = 11;

// The segments of one "Multiline" element.
struct SymbolElement {
  std::array<std::int16_t, kSymbolSlots> Wert1{};  // x of each segment's first point
  std::array<std::int16_t, kSymbolSlots> Wert2{};  // y of the first point
  std::array<std::int16_t, kSymbolSlots> Wert3{};  // x of the second point
  std::array<std::int16_t, kSymbolSlots> Wert4{};  // y of the second point
  std::int16_t Wert5 = 0;                          // number of segments
  bool operator==(const SymbolElement&) const = default;
};

// 1 = circle, 2 = segments, 0 = nothing.
inline constexpr std::int16_t kSymbolKreis = 1;
inline constexpr std::int16_t kSymbolLinien = 2;

struct Symbol {
  std::string Name;
  std::array<std::int16_t, kSymbolSlots> ElementArt{};
  std::array<std::int16_t, kSymbolSlots> ElementWert{};  // radius of a circle
  std::array<SymbolElement, kSymbolSlots> Element{};
  std::int16_t Elementanzahl = 0;
  bool operator==(const Symbol&) const = default;
};

struct SymbolZustand {
  std::vector<Symbol> Symboltabelle = std::vector<Symbol>(kSymbolEintraege);
  // Entries in use; 0 = no table (the fixed shapes are drawn). The entries
  // from SymbolAnzahl on are empty.
  std::int16_t SymbolAnzahl = 0;
};
SymbolZustand& Symbole();
void SymboleZuruecksetzen();

// Reads the table from the program folder. When the file is there and can
// be read, the table is emptied first, so it mirrors the file as it stands;
// without the file nothing is read and the table keeps what it holds (empty
// at start-up: the fixed shapes are drawn). A file that cannot be read is
// reported in a message and changes nothing either.
void SymbolTabelleLesen();
// The same from a given file (tests, the fuzzer).
void SymbolTabelleLesen(const std::string& datei);

// The first entry (of 0 ... SymbolAnzahl - 1) whose name equals the code
// exactly; -1 when none.
int SymbolSuchen(const std::string& code);

// Splitting helpers of the reading.
// The segments "(x1,y1;x2,y2)(...)" of a "Multiline" value; stops at the first
// "(" without a ")" after it, and after 11 segments (`zuViele` then true).
// False when a segment lacks ";" or a point ",", or a number is none.
struct SymbolSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
bool SymbolKlammernEntfernen(const std::string& text, std::vector<SymbolSegment>& segmente,
                             bool& zuViele);
// One segment "x1,y1;x2,y2" split at its first ";".
bool SymbolPunktlisteTeilen(const std::string& text, double& x1, double& y1, double& x2,
                            double& y2);
// One point "x,y" split at its first ","; false when either is no number.
bool SymbolPunktLesen(const std::string& text, double& x, double& y);
// A number of the table read as a whole ("." decimal point, blanks around
// it; a number beyond the range of a double is infinite, and out of the
// table's range); no value for any other text ("5a", "", "2,5"): the line is
// named and its element stays empty.
std::optional<double> SymbolZahlLesen(const std::string& text);
