#pragma once
// Free-definable fixed-column lines ("Frei definiertes Format", part of
// QxUtilitiesmodul): the user describes a foreign file by the first and the
// last column (counted from 1) of point number, Rechtswert, Hochwert, Höhe
// and code. Dateiformatcode 5, export code 5, KOR conversion code 30.
//
// A field whose description is not usable (a column not greater than 0, or
// the first column after the last) is absent.
#include <array>
#include <string>
#include <string_view>

// The ten column numbers: first and last column of point number,
// Rechtswert, Hochwert, Höhe, code, in this order.
using FreiSpalten = std::array<int, 10>;

// The last column a written line may use.
inline constexpr int kFreiSpalteHoechstens = 1000;

// Whether a description can give points: the Rechtswert and the Hochwert
// each have usable columns. false with the German message that reading a
// job and the conversion to KOR show.
bool FreiSpaltenMitLage(const FreiSpalten& spalten, std::string& meldung);

// Cuts a line by the description: each present field is the characters s to
// e (to the end of the line when it is shorter; absent when s lies beyond
// it). Point number trimmed; Rechtswert, Hochwert and Höhe are the leading
// numbers of their fields (BibWertAusText: "," or "." as decimal point,
// what follows the number does not count); code unchanged. An absent point
// number or code gives the empty text; an absent Höhe, or one that holds no
// number ("n.b."), 0: no height.
// Results: 0; -1 for an empty line, and for a line whose Rechtswert or
// Hochwert is absent or holds no number at its start, so that no point
// lands at 0/0.
int UtilFreiZeileZerlegen(std::string_view zeile, const FreiSpalten& spalten, std::string& pnr,
                          double& rechts, double& hoch, double& hoehe, std::string& code);

// Checks a line of a free-format file as a whole, before it is read: -1
// with the German reason in `grund` when it holds a second point after the
// first column of its code (two lines whose line end was lost), or when it
// is the file's last line, has no line end (`letzteOhneEnde`) and ends
// inside the point number, Rechtswert, Hochwert or Höhe (the writer fills
// each of them up to its last column: the line is cut short); 0 otherwise.
// Every reader of the format (the job reader, the conversion to KOR)
// refuses such a file, naming the line.
int UtilFreiZeilePruefen(std::string_view zeile, const FreiSpalten& spalten, bool letzteOhneEnde,
                         std::string& grund);

// Builds a line: s - 1 blanks and the point number right-aligned in its
// columns, then Rechtswert, Hochwert and Höhe right-aligned in their columns
// with `nachkommastellen` decimals (the option Nachkommastellen), each
// after blanks up to its first column, then the code unchanged (it ends the
// line). Fields with an unusable description are left out.
// 0, or -1 (line empty, German `fehler` naming the point) when a value needs
// more characters than its columns, the columns of two fields overlap, or a
// column (of the first nine numbers) lies beyond kFreiSpalteHoechstens.
int UtilFreiZeileFormatieren(const FreiSpalten& spalten, const std::string& pnr, double rechts,
                             double hoch, double hoehe, const std::string& code,
                             int nachkommastellen, std::string& zeile,
                             std::string* fehler = nullptr);
