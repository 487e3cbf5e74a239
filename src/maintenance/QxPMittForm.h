#pragma once
// QxPMittForm: "Quorvane Mittelbildung von Koordinaten", the mean of up to 8
// stored points stored as a new point ("VR 25.50 Mittelbildung von
// Punkten"). The Tag chooses the mode: "L" ("&Mittelbildung von
// Koordinaten") replaces the points by their mean, any other ("S",
// "&Schwerpunktermittlung") keeps them and stores the centroid.
//
// Rows fill from the top: Enter or Down in a row's number takes the point
// (KorFind), shows it with its distance fs from the mean and the remark
// ("W>D" above 0.03, "W>D(max)" above 0.06) and marks it red; "X" removes a
// row. A row's number box left any way (a click, Tab) is looked up as its
// Enter looks it up (Feldwache); "Punkt erzeugen", Enter in the symbol and
// "X" are refused with a message while a row shows a number not looked up.
// A row emptied (its number cleared and Enter, or a look-up cancelled)
// shows no point and takes no part: only the rows shown with a point count
// in the mean, are removed and recorded. Enter in the new number moves to
// the symbol; Enter there or "Punkt erzeugen" stores the mean under the new
// number with the symbol its box shows (the symbol typed and left any other
// way but for the new number or a button stores it as its Enter does;
// closing the window while the mean is shown with a number typed and not
// stored asks "Jetzt speichern ?" first); in mode "L" with the mean height of
// the replaced points that have one (heights other than 0.0), the centroid
// of mode "S" without height. In
// mode "L" exactly the rows' points are removed first (each found again by
// number and coordinates, a point in two rows once); the store changes
// only when storing succeeded (cancelled: the old points stay), and the
// record and the mark follow only a stored point. Then a new group starts.
//
// Field numbers: the row while its number field has the focus, -1 in the
// new number and the symbol.
#include <array>
#include <string>

#include "graphics/Grafikmodul.h"
#include "maintenance/Mittelfenster.h"
#include "windows/frame/Feldwache.h"

class QxPMittForm : public Mittelfenster {
 public:
  QxPMittForm();

  // clang-format off
  ui::ControlArray<ui::Button> AlterPunktWegnehmen = addArray<ui::Button>("AlterPunktWegnehmen", {
      {0,  7750,   840,   450, 315, "X", 8},
      {1,  7750,  1200,   450, 315, "X", 9},
      {2,  7750,  1560,   450, 315, "X", 10},
      {3,  7750,  1920,   450, 315, "X", 11},
      {4,  7750,  2280,   450, 315, "X", 12},
      {5,  7750,  2640,   450, 315, "X", 13},
      {6,  7750,  3000,   450, 315, "X", 14},
      {7,  7750,  3360,   450, 315, "X", 15}});
  ui::Button&  PunktErzeugen     = add<ui::Button> ({"PunktErzeugen",    1500, 4800, 2000, 400, "Punkt erzeugen", 18});
  ui::Button&  PMittAbbruch      = add<ui::Button> ({"PMittAbbruch",     4200, 4800, 2000, 400, "- Abbruch -", 19});
  // clang-format on

  // One row: the point's slot when taken, its number as typed (trimmed), its
  // values and its distance from the mean.
  struct Zeile {
    int slot = -1;
    std::string pnr;
    double rechts = 0.0, hoch = 0.0, hoehe = 0.0;
    std::string symbol;
    double fs = 0.0;
  };
  int Anzahl() const { return n_; }
  const Zeile& Reihe(int i) const { return zeilen_[static_cast<size_t>(i)]; }
  double MittelRechts() const { return mittelRechts_; }
  double MittelHoch() const { return mittelHoch_; }
  // The height the new point is stored with (shown in NeuerPunktHöhe): in
  // mode "L" the mean of the rows' heights other than 0.0, else 0.0 (none).
  double NeueHoehe() const;

  // The window's procedures.
  void pmittrechnemittel();
  void pmittsetzeds();
  void pmittsetzeneupunkt();
  void pmittsetzekoordinaten(int i);
  void pmittsetzealtpunkt(int i);
  void pmittklärealtpunkt(int i) { ZeileLeeren(i); }
  void pmittkläreneupunkt();
  void pmittwegnehmen(int i);
  void PMittGrafikAltplöschen();
  void PMittGrafikNeuplöschen();

 protected:
  void Zustandsbeginn() override;
  void Aktivierung() override;
  bool Schliessanfrage(ui::CloseReason reason) override;
  void BeimEntladen() override;

 private:
  void AltTaste(int i, int& taste);
  // The step of row i's number box (its Enter; `weiter`: the focus moves on
  // to the next row); true: what the box shows is in force.
  bool AltNehmen(int i, bool weiter);
  // The mean stored (Enter in the symbol, "Punkt erzeugen", the symbol left
  // any other way once typed into; `weiter`: the focus moves on).
  // Abgewiesen when the symbol was refused (its message said why);
  // Abgebrochen when the store was cancelled in "Punkt vorhanden" (the mean
  // and its number stay shown).
  Feldwache::Ergebnis Erzeugen(bool weiter);
  // A new group: with `weiter`, or when the control that has the focus is
  // taken away, the focus goes to the first row.
  void NeueGruppe(bool weiter);
  int SlotSuchen(const Zeile& z) const;
  // Whether row i (one of rows 0 ... n - 1) shows a point; the rows
  // showing one; row i emptied (a failed look-up, an emptied field): its
  // point leaves the group and the mean is computed again.
  bool MitPunkt(int i) const;
  int Punktanzahl() const;
  void ZeileOhnePunkt(int i);

  int n_ = 0;
  std::array<Zeile, 8> zeilen_;
  double mittelRechts_ = 0.0, mittelHoch_ = 0.0, mittelHoehe_ = 0.0;
  std::string letzte_;
  Feldwache wache_;
};
