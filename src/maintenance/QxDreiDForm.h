#pragma once
// QxDreiDForm: "Quorvane 3D- Berechnungen", computations with the spatial
// coordinates of stored points. The mode (DialogWert when the window loads)
// is the item of the menu "&3D- Berechnungen":
//   0 Raumstrecke   P1, P2: horizontal and spatial distance
//   1 Mitte         P1, P2: the middle point, stored under a typed number
//   2 Schwerpunkt   P1, P2, P3: the centroid, stored likewise
//   3 Lotabstand    the line P1-P2 and P3: distance from P1 to the foot of
//                   the perpendicular, perpendicular distance
//   4 Kanalmeßstab  the rod P1-P2 (2 dP apart) with an optional P3 in its
//                   middle: the point dP beyond P2 (stored likewise) and the
//                   deviation of P3 from the middle
//   5 Winkel        P1, P2, P3: the triangle's angles (gon) and their sum
// Enter drives the window (no buttons): Enter in a point field looks the
// point up (trimmed text, exactly as stored; a missing number opens the
// single-point input) and goes on by the table of its mode; Enter in the new
// point's field, or the field left any other way once a number is typed
// into it (Tab, a click; Feldwache), stores the new point (modes 1, 2 and
// 4) under the field's number, computed again from the points the fields name at that moment (a
// field typed over since, or a named point stored over, counts), and so
// again at every further Enter (a point discarded at "Punkt vorhanden" can
// be stored under another number). Every computation takes the points as
// the store holds them then. The rod's dP is 0.1 when the window opens and
// keeps what was typed. Every finished
// computation writes a Protokoll record and an NR3D line into the batch file
// (the first record of an opening, and every record that finds the page
// more than 50 lines full, starts with a Protokoll header and a batch
// module header); every close after a record writes the form feed and the
// module's end lines. Nothing else is shown: a failed computation changes
// nothing. A new number the number check refuses (a blank inside) is
// refused with its message; at Enter the field keeps it and the focus.
// A new point shown follows its fields: a point field looked up anew (Enter,
// or the field left) or the rod's dP read computes it again and shows it.
// Closing the window (Esc, the close box) while the new point is shown with
// a number typed and not taken, or computed again since it was stored under
// the number shown (a point field corrected), asks "Jetzt speichern ?": "Ja"
// stores it first, "Nein" closes without it, "Abbrechen" keeps the window
// open.
//
// Field numbers: 0 to 2 the point fields, 4 the new point's field, -1 - k
// while typing into result field k.
#include <array>
#include <string>

#include "graphics/Grafikmodul.h"
#include "maintenance/DreiDBerechnung.h"
#include "windows/frame/Berechnungsfenster.h"
#include "windows/frame/Feldwache.h"

class QxDreiDForm : public Berechnungsfenster {
 public:
  QxDreiDForm();

  // clang-format off
  //                                                                 name                 left   top  width height caption                 tab
  ui::ControlArray<ui::Label> DreiDText = addArray<ui::Label>("DreiDText", {
                                                                {0,                    120,  120, 4000,  285, "Berechnung"},
                                                                {1,                    120,  870, 1150,  285, "1. Punkt:"},
                                                                {2,                    120, 1230, 1150,  285, "2. Punkt:"},
                                                                {3,                    120, 1590, 1150,  285, "3. Punkt:"},
                                                                {4,                    120, 2070, 1150,  285, "Punkt:"},
                                                                {5,                   2650,  480, 1300,  285, "Rechts"},
                                                                {6,                   4000,  480, 1300,  285, "Hoch"},
                                                                {7,                   5350,  480, 1000,  285, "Höhe"},
                                                                {8,                   6400,  480,  500,  285, "Sy."},
                                                                {9,                    120, 2550, 2400,  285, "Wert:"},
                                                                {10,                  4000, 2550, 1500,  285, "(Kontrolle)"},
                                                                {11,                   120, 3630, 2400,  285, "Wert:"},
                                                                {12,                   120, 2910, 2400,  285, "Wert:"},
                                                                {13,                   120, 3270, 2400,  285, "Wert:"}});
  ui::ControlArray<ui::TextBox> DreiDPnr = addArray<ui::TextBox>("DreiDPnr", {
                                                                {0,                   1300,  840, 1200,  315, "",                      0},
                                                                {1,                   1300, 1200, 1200,  315, "",                      1},
                                                                {2,                   1300, 1560, 1200,  315, "",                      2}});
  ui::ControlArray<ui::Label> DreiDRechts = addArray<ui::Label>("DreiDRechts", {
                                                                {0,                   2650,  870, 1300,  285},
                                                                {1,                   2650, 1230, 1300,  285},
                                                                {2,                   2650, 1590, 1300,  285}});
  ui::ControlArray<ui::Label> DreiDHoch = addArray<ui::Label>("DreiDHoch", {
                                                                {0,                   4000,  870, 1300,  285},
                                                                {1,                   4000, 1230, 1300,  285},
                                                                {2,                   4000, 1590, 1300,  285}});
  ui::ControlArray<ui::Label> DreiDHöhe = addArray<ui::Label>("DreiDHöhe", {
                                                                {0,                   5350,  870, 1000,  285},
                                                                {1,                   5350, 1230, 1000,  285},
                                                                {2,                   5350, 1590, 1000,  285}});
  ui::ControlArray<ui::Label> DreiDSym = addArray<ui::Label>("DreiDSym", {
                                                                {0,                   6400,  870,  500,  285},
                                                                {1,                   6400, 1230,  500,  285},
                                                                {2,                   6400, 1590,  500,  285}});
  ui::TextBox& DreiDPnrNeu    = add<ui::TextBox>({"DreiDPnrNeu",     1300, 2040, 1200,  315, "",                      3});
  ui::Label&   DreiDRechtsNeu = add<ui::Label>  ({"DreiDRechtsNeu",  2650, 2070, 1300,  285});
  ui::Label&   DreiDHochNeu   = add<ui::Label>  ({"DreiDHochNeu",    4000, 2070, 1300,  285});
  ui::Label&   DreiDHöheNeu   = add<ui::Label>  ({"DreiDHöheNeu",    5350, 2070, 1000,  285});
  ui::Label&   DreiDSymNeu    = add<ui::Label>  ({"DreiDSymNeu",     6400, 2070,  500,  285});
  ui::ControlArray<ui::TextBox> DreiDWert = addArray<ui::TextBox>("DreiDWert", {
                                                                {0,                   2650, 2520, 1300,  315, "",                      4},
                                                                {1,                   2650, 2880, 1300,  315, "",                      5},
                                                                {2,                   2650, 3240, 1300,  315, "",                      6}});
  ui::Label&   DreiDWertaus   = add<ui::Label>  ({"DreiDWertaus",    2650, 3630, 1300,  285});
  ui::Frame&   DreiDKanalmessRahmen = add<ui::Frame>({"DreiDKanalmessRahmen", 120, 4050, 6800, 1500, "Kanalmeßstab:"});
  ui::ControlArray<ui::Line> DreiDSkizze = addArray<ui::Line>("DreiDSkizze", {
                                                                {0,                    300,  700, 6200,   15, "", ui::kNoTabIndex, &DreiDKanalmessRahmen},
                                                                {1,                    600,  550,   15,  300, "", ui::kNoTabIndex, &DreiDKanalmessRahmen},
                                                                {2,                   2200,  550,   15,  300, "", ui::kNoTabIndex, &DreiDKanalmessRahmen},
                                                                {3,                   3800,  550,   15,  300, "", ui::kNoTabIndex, &DreiDKanalmessRahmen},
                                                                {4,                   5400,  550,   15,  300, "", ui::kNoTabIndex, &DreiDKanalmessRahmen}});
  ui::ControlArray<ui::Label> DreiDSkizzeText = addArray<ui::Label>("DreiDSkizzeText", {
                                                                {0,                    300,  250,  900,  285, "Punkt 1",  ui::kNoTabIndex, &DreiDKanalmessRahmen},
                                                                {1,                   1900,  250,  900,  285, "Punkt 3",  ui::kNoTabIndex, &DreiDKanalmessRahmen},
                                                                {2,                   3500,  250,  900,  285, "Punkt 2",  ui::kNoTabIndex, &DreiDKanalmessRahmen},
                                                                {3,                   5100,  250,  900,  285, "Neupunkt", ui::kNoTabIndex, &DreiDKanalmessRahmen},
                                                                {4,                   1300,  900,  400,  285, "dP",       ui::kNoTabIndex, &DreiDKanalmessRahmen},
                                                                {5,                   2900,  900,  400,  285, "dP",       ui::kNoTabIndex, &DreiDKanalmessRahmen},
                                                                {6,                   4500,  900,  400,  285, "dP",       ui::kNoTabIndex, &DreiDKanalmessRahmen}});
  // clang-format on

  int Modus() const { return modus_; }
  // The marks of P1 to P3 and of the new point.
  std::array<GrafikMarke, 4> DreiDMarke;

  // The record's header (RechenTitel, DruckKopf, Druck3DKopf) and lines.
  void DreiDProtokollKopf();
  void DreiDProtokollPunkt();

  void onKeyDown(int& taste, int shift) override;

 protected:
  void Zustandsbeginn() override;
  void Aktivierung() override;
  bool Schliessanfrage(ui::CloseReason reason) override;
  void BeimEntladen() override;

 private:
  void Layout();
  bool Nachschlagen(int k);
  // Whether field k no longer stands for its slot: its text changed since
  // the look-up, or its point is gone or was stored over.
  bool Veraltet(int k);
  // The points of fields 0 ... anzahl - 1 as the store holds them now: when
  // one is out of date, all are looked up again. False when a look-up fails.
  bool PunkteAuffrischen(int anzahl);
  // The new point of modes 1, 2 and 4 computed from the points the fields
  // name now (and the rod's dP as its field shows it) and shown; false when
  // a look-up or the computation fails.
  // A new point shown follows its fields: a point field looked up anew (or
  // the rod's dP read) computes it again and shows it, or, when the fields
  // give none, shows none.
  void GezeigtNachfuehren();
  bool NeuerPunktRechnen();
  void Enter(int k);
  // Modes 1, 2 and 4 have a new point.
  bool NeuerPunktModus() const;
  // The new point's number box taken (its Enter, or the box left any way;
  // `weiter`: the focus moves on to P1): the point shown stored under the
  // number. Abgewiesen when the number check refused the number (its
  // message said why); Abgebrochen when the store was cancelled in "Punkt
  // vorhanden" (nothing stored, the point and its number stay shown, the
  // box open); Genommen otherwise, also when nothing was to be stored.
  Feldwache::Ergebnis NeuerPunktEnter(bool weiter);
  void NeuerPunktZeigen();
  void NeuerPunktLeeren();
  bool Kanalmessstab();
  // The record of a computation: its Protokoll lines, then its NR3D line.
  void Aufzeichnen();
  // The Protokoll lines (with the record header first when one is due);
  // true when a header was written.
  bool ProtokollZeilen();
  // The NR3D line (with the module header first after a record header).
  void StapelSatz(bool kopf);

  int modus_ = 0;
  int kopf_ = 1;  // 1 until the first record header of this opening
  std::array<DreiDPunkt, 3> punkt_;
  std::array<std::string, 3> gesucht_;  // the text last looked up per field
  DreiDPunkt neu_;
  bool neuBerechnet_ = false;
  // The new point shown was computed (another point than the one shown
  // before) since it was last stored, or never stored: the number beside
  // it, taken or not, names a point the store does not hold, and closing
  // asks about it.
  bool neuOffen_ = false;
  bool p3_ = false;  // mode 4: P3 given
  double horizontal_ = 0.0, raum_ = 0.0;           // mode 0 (and the P1-P2 distance)
  double abszisse_ = 0.0, lot_ = 0.0;               // mode 3
  double dP_ = 0.0, ds_ = 0.0;                      // mode 4
  DreiDPunkt mitte_;                                // mode 4: the computed middle
  std::array<double, 3> winkel_{};                  // mode 5
  bool imNachschlagen_ = false;
  Feldwache wache_;
};
