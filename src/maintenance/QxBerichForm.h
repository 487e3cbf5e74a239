#pragma once
// QxBerichForm: "Qxarvo Punktberichtigung", stored points get new numbers
// one after the other ("VR 25.07 Berichtigung von Punktnummern").
//
// Per row the surveyor types the old number (Enter or Down takes the point:
// KorFind, with the single-point input for a missing number; its values
// are shown and it is marked red), then the new number (Enter or Down
// stores the point under it with coordinates, height, symbol and its
// attribute record, writes the record and marks the point under its new
// number). The store changes only when the storing succeeded: cancelled in
// the "Punkt vorhanden" window, the old point stays as it was and nothing
// is written, and so when "Punkt vorhanden" keeps the stored point and
// discards the renumbered one; the box keeps the number typed (left for
// another box it shows the number in force again). A number box left in
// any way (a click, Tab) is taken as its Enter takes it (Feldwache): the
// old number typed over is looked up before a new number goes to it, and
// the new number is stored only for the point its row's old number shows.
// A finished row keeps showing its correction: the new box the number
// stored, the new half the point as the store then held it (after
// "Mitteln" the mean). Its new number typed over renumbers the point that
// row renumbered, in turn ("250" to "260", recorded so). The window follows
// each row's point through the corrections made after it (another row
// renumbering it, "Punkt vorhanden" giving it another number, replacing it
// or averaging it); the renumbering is refused with a message, the box
// showing the number in force again, when that point no longer stands
// under the row's number (renumbered since, replaced, or not found there
// as the row left it), or when it was averaged with another point: the
// mean stands for that point too, whose number would go with it. A row
// renumbers only the point as it showed it: its coordinates, height and
// symbol as the store held them then. The same holds for the point a row
// has taken and not yet renumbered: when a follow-through or another window
// moved, replaced, averaged, changed or deleted it meanwhile, its new number
// is refused with a message saying what became of it, nothing changes, and
// the row's new half is closed (its old number taken again shows what the
// store holds now). The row's
// old number typed over starts a correction of its own in the row. Rows 0
// to 4 fill from the top; from the sixth correction on the rows scroll up
// and row 4 is used again.
// "- Abbruch -", Esc in a number field and the close box close the window;
// a new number typed and not taken is asked about first ("Jetzt
// übernehmen ?": "Ja" stores it, and when that store is cancelled or
// refused the window stays open with the number shown; "Nein" closes
// without it; "Abbrechen" keeps the window open).
//
// Field numbers: i while the old number of row i has the focus, -1 - i
// while its new number has it.
#include <array>
#include <string>

#include "graphics/Grafikmodul.h"
#include "windows/frame/Berechnungsfenster.h"
#include "windows/frame/Feldwache.h"

class QxBerichForm : public Berechnungsfenster {
 public:
  QxBerichForm();

  // clang-format off
  ui::Label& TextAlterPunkt = add<ui::Label>({"TextAlterPunkt", 120, 120, 2500, 285, "Zu berichtigen:"});
  ui::ControlArray<ui::Label> TextBerichKopf = addArray<ui::Label>("TextBerichKopf", {
      {0,  2050,   450,  1300, 285, "Rechts"},
      {1,  3400,   450,  1300, 285, "Hoch"},
      {2,  4750,   450,  1000, 285, "Höhe"},
      {3,  5800,   450,   500, 285, "Sy."}});
  ui::ControlArray<ui::Label> TextBerichAlt = addArray<ui::Label>("TextBerichAlt", {
      {0,   120,   780,   500, 285, "Alt:"},
      {1,   120,  1530,   500, 285, "Alt:"},
      {2,   120,  2280,   500, 285, "Alt:"},
      {3,   120,  3030,   500, 285, "Alt:"},
      {4,   120,  3780,   500, 285, "Alt:"}});
  ui::ControlArray<ui::TextBox> AlterPunktPnr = addArray<ui::TextBox>("AlterPunktPnr", {
      {0,   700,   780,  1200, 315, "", 0},
      {1,   700,  1530,  1200, 315, "", 2},
      {2,   700,  2280,  1200, 315, "", 4},
      {3,   700,  3030,  1200, 315, "", 6},
      {4,   700,  3780,  1200, 315, "", 8}});
  ui::ControlArray<ui::Label> AlterPunktRechts = addArray<ui::Label>("AlterPunktRechts", {
      {0,  2050,   780,  1300, 285},
      {1,  2050,  1530,  1300, 285},
      {2,  2050,  2280,  1300, 285},
      {3,  2050,  3030,  1300, 285},
      {4,  2050,  3780,  1300, 285}});
  ui::ControlArray<ui::Label> AlterPunktHoch = addArray<ui::Label>("AlterPunktHoch", {
      {0,  3400,   780,  1300, 285},
      {1,  3400,  1530,  1300, 285},
      {2,  3400,  2280,  1300, 285},
      {3,  3400,  3030,  1300, 285},
      {4,  3400,  3780,  1300, 285}});
  ui::ControlArray<ui::Label> AlterPunktHöhe = addArray<ui::Label>("AlterPunktHöhe", {
      {0,  4750,   780,  1000, 285},
      {1,  4750,  1530,  1000, 285},
      {2,  4750,  2280,  1000, 285},
      {3,  4750,  3030,  1000, 285},
      {4,  4750,  3780,  1000, 285}});
  ui::ControlArray<ui::Label> AlterPunktSym = addArray<ui::Label>("AlterPunktSym", {
      {0,  5800,   780,   500, 285},
      {1,  5800,  1530,   500, 285},
      {2,  5800,  2280,   500, 285},
      {3,  5800,  3030,   500, 285},
      {4,  5800,  3780,   500, 285}});
  ui::ControlArray<ui::Label> TextBerichNeu = addArray<ui::Label>("TextBerichNeu", {
      {0,   120,  1110,   500, 285, "Neu:"},
      {1,   120,  1860,   500, 285, "Neu:"},
      {2,   120,  2610,   500, 285, "Neu:"},
      {3,   120,  3360,   500, 285, "Neu:"},
      {4,   120,  4110,   500, 285, "Neu:"}});
  ui::ControlArray<ui::TextBox> NeuerPunktPnr = addArray<ui::TextBox>("NeuerPunktPnr", {
      {0,   700,  1110,  1200, 315, "", 1},
      {1,   700,  1860,  1200, 315, "", 3},
      {2,   700,  2610,  1200, 315, "", 5},
      {3,   700,  3360,  1200, 315, "", 7},
      {4,   700,  4110,  1200, 315, "", 9}});
  ui::ControlArray<ui::Label> NeuerPunktRechts = addArray<ui::Label>("NeuerPunktRechts", {
      {0,  2050,  1110,  1300, 285},
      {1,  2050,  1860,  1300, 285},
      {2,  2050,  2610,  1300, 285},
      {3,  2050,  3360,  1300, 285},
      {4,  2050,  4110,  1300, 285}});
  ui::ControlArray<ui::Label> NeuerPunktHoch = addArray<ui::Label>("NeuerPunktHoch", {
      {0,  3400,  1110,  1300, 285},
      {1,  3400,  1860,  1300, 285},
      {2,  3400,  2610,  1300, 285},
      {3,  3400,  3360,  1300, 285},
      {4,  3400,  4110,  1300, 285}});
  ui::ControlArray<ui::Label> NeuerPunktHöhe = addArray<ui::Label>("NeuerPunktHöhe", {
      {0,  4750,  1110,  1000, 285},
      {1,  4750,  1860,  1000, 285},
      {2,  4750,  2610,  1000, 285},
      {3,  4750,  3360,  1000, 285},
      {4,  4750,  4110,  1000, 285}});
  ui::ControlArray<ui::Label> NeuerPunktSym = addArray<ui::Label>("NeuerPunktSym", {
      {0,  5800,  1110,   500, 285},
      {1,  5800,  1860,   500, 285},
      {2,  5800,  2610,   500, 285},
      {3,  5800,  3360,   500, 285},
      {4,  5800,  4110,   500, 285}});
  ui::Button& BerichAbbruch = add<ui::Button>({"BerichAbbruch", 2400, 4650, 1800, 400, "- Abbruch -", 10});
  // clang-format on

  // The window's procedures.
  void berichscroll();
  void berichklärealtpunkt(int i);
  void berichkläreneupunkt(int i);
  // The new half of row i shows the point as the store holds it after the
  // correction.
  void berichsetzeneupunkt(int i, const KorSpeichernAusgabe& gespeichert);
  void BerichGrafiklöschen();

  GrafikMarke BerichMarke;

 protected:
  void Zustandsbeginn() override;
  bool Schliessanfrage(ui::CloseReason reason) override;
  void BeimEntladen() override;

 private:
  void AltTaste(int i, int& taste);
  void NeuTaste(int i, int& taste);
  // The steps of the number boxes (their Enter; `weiter`: the focus moves
  // on); true when what the box shows is in force.
  bool AltNehmen(int i, bool weiter);
  bool NeuSpeichern(int i, bool weiter);
  // Row i's old point is no longer the one to correct.
  void AltLoesen(int i);
  // The new number typed over a finished row: the point corrected there is
  // renumbered from the number it got to the one typed (record and store).
  // Refused with a message (the row's point no longer under that number, or
  // averaged with another) the box shows the number in force again; false
  // then, and when the store was cancelled in "Punkt vorhanden" (the box
  // keeps the number typed).
  bool Nachbenennen(int i, bool weiter);
  // A row's point as the window follows it: the old number the row showed
  // and the number the point stands under by the row (for a row whose point
  // is taken, not yet renumbered, both are that number); where it stands
  // now as this window followed it (its number; empty once another
  // correction replaced it), whether it was averaged with another point,
  // and what the store held for it when the row showed it; `laufend` for
  // the point taken in a row and not yet renumbered.
  struct Fertig {
    bool da = false, laufend = false;
    std::string alt, neu;
    std::string wo;
    bool gemittelt = false;
    double rechts = 0.0, hoch = 0.0, hoehe = 0.0;
    std::string symbol;
  };
  // Why the point `f` follows cannot be renumbered (the message), or "" with
  // its slot in `slot`: it must stand alone under the row's number, as the
  // row showed it.
  std::string Hindernis(const Fertig& f, int& slot) const;
  // A correction of this window moved the point stored under `von` (the
  // store result `aus` for the number `eingabe` it was given): every
  // finished row, and the row whose point is taken, follows its own point.
  void Verfolgen(const std::string& von, const std::string& eingabe,
                 const KorSpeichernAusgabe& aus);
  // The question before row i's new number, typed and not taken, is given
  // up (the window closes); empty when nothing is pending.
  std::string NeuFrage(int i);

  // The rows whose correction was stored, and the point taken in row
  // zeile_ (not yet renumbered).
  std::array<Fertig, 5> fertig_{};
  Fertig laufend_;

  Feldwache wache_;
  int kopf_ = 1;
  int slot_ = -1;
  int zeile_ = -1;  // the row whose old point is taken
  std::string pnr_, symbol_;
  double rechts_ = 0.0, hoch_ = 0.0, hoehe_ = 0.0;
};
