#pragma once
// QxDMittForm: "Quorvane Koordinatenverwaltung (VR 25.xx)", the double points
// of the store (points with the same number, neighbours in the sorted
// store), one group at a time: all points of the number, with their mean
// (heights other than 0.0 only) and each point's distance fs from it
// (remark "W>D" above 0.03, "W>D(max)" above 0.06). The eight rows show a
// group of up to eight; of a larger one the first eight, and the title
// above the rows names the count ("Doppelte Punkte: 9 Punkte, 8 gezeigt").
// For each group the surveyor decides:
//   "&Punkt erzeugen"  the group's first point takes the mean (symbol ""),
//                      the others go ("VR 25.50 Mittelbildung von Punkten")
//   "&Umnumerieren"    the number fields open; Enter in one stores that
//                      point under the typed number with all its values
//                      ("VR 25.07 Berichtigung von Punktnummern"); the store
//                      changes only when storing succeeded (not when "Punkt
//                      vorhanden" keeps the stored point and discards this
//                      one). A number field left any way is taken so
//                      (Feldwache); "Punkt erzeugen", "Ignorieren" and "Lö"
//                      are refused with a message while a field shows a
//                      number not taken
//   "Lö"               deletes one point ("VR 25.08 Löschen von Punkten")
//   "&Ignorieren"      leaves the group
//   "- &Abbruch -"     closes the window; a number typed over and not taken
//                      is asked about first ("Jetzt übernehmen ?"), and so
//                      is the mean while its number or symbol box holds a
//                      text typed there ("Jetzt speichern ?": "Ja" stores it
//                      as "Punkt erzeugen" does), as when the window is
//                      closed any other way.
// Each record starts with its header when the previous record of this
// window was of another kind. After each decision the next group is shown;
// without one the window closes.
#include <string>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "maintenance/Mittelfenster.h"
#include "windows/frame/Feldwache.h"

class QxDMittForm : public Mittelfenster {
 public:
  QxDMittForm();

  // clang-format off
  ui::ControlArray<ui::Button> AlterPunktLöschen = addArray<ui::Button>("AlterPunktLöschen", {
      {0,  7750,   840,   450, 315, "Lö", 8},
      {1,  7750,  1200,   450, 315, "Lö", 9},
      {2,  7750,  1560,   450, 315, "Lö", 10},
      {3,  7750,  1920,   450, 315, "Lö", 11},
      {4,  7750,  2280,   450, 315, "Lö", 12},
      {5,  7750,  2640,   450, 315, "Lö", 13},
      {6,  7750,  3000,   450, 315, "Lö", 14},
      {7,  7750,  3360,   450, 315, "Lö", 15}});
  ui::ControlArray<ui::Button> DMittMitteln = addArray<ui::Button>("DMittMitteln", {
      {0,   120,  4800, 1900, 400, "&Punkt erzeugen", 18},
      {1,  2150,  4800, 1900, 400, "&Umnumerieren",   19},
      {3,  4180,  4800, 1900, 400, "&Ignorieren",     20},
      {4,  6210,  4800, 1900, 400, "- &Abbruch -",    21}});
  // clang-format on

  // Shows the next group from slot `start` on: 0, or -1 when there is none.
  int DmittSuchDoppelte(int start);
  void DMittGrafikAltplöschen();
  void DMittGrafikNeuplöschen();

  int Startslot() const { return s_; }
  int Letzterslot() const { return l_; }
  int Anzahl() const { return l_ - s_ + 1; }

  void onKeyDown(int& taste, int shift) override;

 protected:
  void Zustandsbeginn() override;
  void NachDemLaden() override;
  void Aktivierung() override;
  bool Schliessanfrage(ui::CloseReason reason) override;
  void BeimEntladen() override;

 private:
  // "Punkt erzeugen": the mean under the number and with the symbol its
  // boxes show; Abgewiesen when a box's text was refused (the message said
  // why), Abgebrochen when the store was cancelled in "Punkt vorhanden" (the
  // group and the mean stay shown). Without `weiter` (the window closing)
  // no next group is shown.
  Feldwache::Ergebnis Erzeugen(bool weiter = true);
  // The question before the mean, its boxes typed into and not stored, is
  // given up; empty when nothing is pending.
  std::string MittelFrage() const;
  void Umnumerieren();
  void NummerTaste(int i, int& taste);
  // Row i's point under the number its field shows (the field's Enter);
  // true when what the field shows is in force afterwards.
  bool Umnumerieren(int i);
  // The question before row i's number, typed over and not taken, is given
  // up (the window closes); empty when nothing is pending.
  std::string NummerFrage(int i);
  void Loeschen(int i);
  void Weiter(int start);
  void Tasten(int& taste);

  int s_ = 0, l_ = -1;
  std::string gruppe_;
  std::string art_;  // kind of the last record: "", "M", "B", "L"
  double mittelRechts_ = 0.0, mittelHoch_ = 0.0, mittelHoehe_ = 0.0;
  std::vector<double> fs_;  // per point of the group
  std::string gemerkt_;     // a number field's text when it got the focus
  Feldwache wache_;
  bool leer_ = false;       // no group at load: the window closes
};
