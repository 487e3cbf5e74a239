#pragma once
// QxFreiformatForm: the definition of the free-definable coordinate format
// ("Freidefiniertes Format"): the first and the last column of point number,
// Rechtswert, Hochwert, Höhe and code, typed into ten fields, saved to and
// read from a definition file (".qff"), and handed to the command that
// showed the window modally:
//   "OK"           DialogErgebnis := 1, DialogErgebnisse(0 ... 9) := the
//                  ten numbers of FreiformSpalten, the window unloads;
//   "- Abbruch -"  and every other way of closing: DialogErgebnis := -1.
// Field k (0 point number, 1 Rechtswert, 2 Hochwert, 3 Höhe, 4 code) has its
// first column in Freiform_Spalte(2k) ("von") and its last in
// Freiform_Spalte(2k + 1) ("bis"). Leaving a field takes its number into
// FreiformSpalten; the fields are filled only by reading a definition file,
// so a window opened again shows empty fields while OK hands over the
// numbers of the last use. A field's text is read as a whole number
// (FormZahlAusFeld): one that is no number ("1O", "1.2.3") is refused when
// the field is left and when OK is clicked, naming the field ("Rechtswert
// bis"); the field keeps its text and the focus, its column its number,
// and OK hands nothing over while a field is refused. On activation it takes the left half of the main
// window below its tool bar (at least as wide as its fields). The window opens with the focus on "Format
// lesen" (first in the tab order): a field the user never entered keeps
// its number.
//
// Definition file (Windows-1252, CR LF): line 1 kFreiformKopfzeile, line 2
// "FEST", then the ten numbers in the order of FreiformSpalten, one a line,
// each a whole number right-aligned in 8 characters (8 "*" when it does not
// fit; a number never set is written as 0). The reader compares line 2 in
// capitals with "FEST" (then reads ten numbers, each a number as a whole:
// a line that is none refuses the file, the numbers as they were, with a
// message naming the line; a file ending before the tenth keeps the
// numbers read so far and leaves the fields) and
// "TRENNZEICHEN" (no numbers; the fields show the current numbers); any
// other second line, an empty file or a file of one line changes nothing.
// A file that cannot be read or written is reported in a German message.
#include <array>
#include <string>

#include "store/DateiDienste.h"
#include "store/Wert.h"
#include "ui/Form.h"

inline constexpr const char* kFreiformKopfzeile =
    "--------Qxarvo Einstellung freidefiniertes Format";

// The window's state, kept from one opening to the next while the program
// runs.
struct FreiformatZustand {
  // The ten column numbers (empty value: never set, counts as 0).
  std::array<Wert, 10> FreiformSpalten{};
  // The definition file chosen last.
  std::string FreiformDatei;
};
FreiformatZustand& Freiformat();
void FreiformatZuruecksetzen();

// Installs the window into the free-format seam of the store
// (FreiformatDienstSetzen): shown modally; "OK" gives 1 and the ten numbers
// as whole numbers (a number that is no whole number is rounded, one outside
// 0 ... 1000000 and an empty one give 0: no usable column), anything else -1.
void FreiformatFensterInstallieren();

class QxFreiformatForm : public ui::Form {
 public:
  QxFreiformatForm();

  // clang-format off
  //                                                                                  index  left   top  width height  caption               tab
  ui::ControlArray<ui::Button> Freiform_Formatlesenschreiben = addArray<ui::Button>("Freiform_Formatlesenschreiben", {
                                                                                     {0,     210,  120, 1695,  375, "Format  lesen",         0},
                                                                                     {1,    2010,  120, 1695,  375, "Format  speichern",     1}});
  //                                                   name                        left   top  width height  caption               tab
  ui::Button& Freiform_Fest    = add<ui::Button>({"Freiform_Fest",             3810,  120, 1695,  375, "Festes Format",        14});
  ui::Button& Freiform_Trenn   = add<ui::Button>({"Freiform_Trenn",            5610,  120, 1695,  375, "Mit Trennzeichen",     15});
  ui::Label&  Freiform_TextPnr = add<ui::Label> ({"Freiform_TextPnr",           210,  720, 2415,  255, "Spaltennummern : "});
  //                                                                                  index  left   top  width height  caption
  ui::ControlArray<ui::Label> Freiform_TextFest = addArray<ui::Label>("Freiform_TextFest", {
                                                                                     {0,     225, 1080, 1230,  255, "Punktnummer"},
                                                                                     {1,    1695, 1080, 1230,  255, "Rechtswert"},
                                                                                     {2,    3105, 1080, 1230,  255, "Hochwert"},
                                                                                     {3,    4515, 1080, 1230,  255, "Höhe"},
                                                                                     {4,    5955, 1080, 1230,  255, "Symbol"}});
  ui::ControlArray<ui::Label> Label14 = addArray<ui::Label>("Label14", {
                                                                                     {0,     210, 1380,  600,  255, "von"},
                                                                                     {1,     855, 1380,  600,  255, "bis"},
                                                                                     {2,    1695, 1380,  600,  255, "von"},
                                                                                     {3,    2325, 1380,  600,  255, "bis"},
                                                                                     {4,    3075, 1380,  600,  255, "von"},
                                                                                     {5,    3705, 1380,  600,  255, "bis"},
                                                                                     {6,    4515, 1380,  600,  255, "von"},
                                                                                     {7,    5145, 1380,  600,  255, "bis"},
                                                                                     {8,    5955, 1380,  600,  255, "von"},
                                                                                     {9,    6585, 1380,  600,  255, "bis"}});
  ui::ControlArray<ui::TextBox> Freiform_Spalte = addArray<ui::TextBox>("Freiform_Spalte", {
                                                                                     {0,     210, 1650,  600,  315, "",                      2},
                                                                                     {1,     855, 1650,  600,  315, "",                      3},
                                                                                     {2,    1695, 1650,  600,  315, "",                      4},
                                                                                     {3,    2325, 1650,  600,  315, "",                      5},
                                                                                     {4,    3075, 1650,  600,  315, "",                      6},
                                                                                     {5,    3705, 1650,  600,  315, "",                      7},
                                                                                     {6,    4515, 1650,  600,  315, "",                      8},
                                                                                     {7,    5145, 1650,  600,  315, "",                      9},
                                                                                     {8,    5955, 1650,  600,  315, "",                     10},
                                                                                     {9,    6585, 1650,  600,  315, "",                     11}});
  ui::ControlArray<ui::Button> Freiform_Start = addArray<ui::Button>("Freiform_Start", {
                                                                                     {0,     210, 2250, 1695,  375, "OK",                   12},
                                                                                     {1,    2010, 2250, 1695,  375, "- Abbruch -",          13}});
  // clang-format on

  // The common-dialog control of the definition file's chooser.
  Dateidialog Freiform_CommonDialog;

  // Enables (true) or disables the ten column fields and their labels.
  void freiformfestanaus(bool an);
  // The ten fields := FreiformSpalten as whole numbers in 3 characters.
  void freiformfeldersetzen();

  void onActivate() override;
  void onUnload() override;

 private:
  void FormatLesen();
  void FormatSpeichern();
  bool ok_ = false;
};
