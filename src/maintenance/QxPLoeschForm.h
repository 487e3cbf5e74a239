#pragma once
// QxPLoeschForm: "Punkt löschen", points deleted from the point store one by
// one ("VR 25.08 Löschen von Punkten"), the last deletion undone on request.
//
// Enter in the number field looks the point up (KorFind: a missing number
// opens the single-point input), shows its values and marks it red; leaving
// the field in any way with a number typed over looks it up the same
// (Feldwache); an emptied field or a cancelled input shows no point.
// "Löschen" deletes the point shown, writes its Protokoll line (the record
// header before the first deletion of each opening) and says so; clicked
// while the field shows a number not looked up, it is refused with a
// message and deletes nothing; "Rückgängig" stores the
// last deleted point again (number, coordinates, height, symbol and its
// attribute record) whatever has been looked up since. Esc in the number
// field and "- Abbruch -" close the window.
//
// Field numbers: 2 the number field, 1 "Löschen", 3 "- Abbruch -".
#include <string>

#include "graphics/Grafikmodul.h"
#include "store/Zustand.h"
#include "windows/frame/Berechnungsfenster.h"
#include "windows/frame/Feldwache.h"

class QxPLoeschForm : public Berechnungsfenster {
 public:
  QxPLoeschForm();

  // clang-format off
  //                                                                   name                  left   top  width height caption                  tab
  ui::Label&   TextAlterPunkt       = add<ui::Label>  ({"TextAlterPunkt",        120,  150, 2000,  285, "Zu löschender Punkt:"});
  ui::ControlArray<ui::Label> TextPLoesch = addArray<ui::Label>("TextPLoesch", {
                                                                  {0,                  2200,  150, 1300,  285, "Rechts"},
                                                                  {1,                  3550,  150, 1300,  285, "Hoch"},
                                                                  {2,                  4900,  150, 1000,  285, "Höhe"},
                                                                  {3,                  5950,  150,  600,  285, "Sy."}});
  ui::TextBox& AlterPunktPnr        = add<ui::TextBox>({"AlterPunktPnr",         120,  480, 1900,  315, "",                       0});
  ui::Label&   AlterPunktRechts     = add<ui::Label>  ({"AlterPunktRechts",     2200,  510, 1300,  285});
  ui::Label&   AlterPunktHoch       = add<ui::Label>  ({"AlterPunktHoch",       3550,  510, 1300,  285});
  ui::Label&   AlterPunktHöhe       = add<ui::Label>  ({"AlterPunktHöhe",       4900,  510, 1000,  285});
  ui::Label&   AlterPunktSym        = add<ui::Label>  ({"AlterPunktSym",        5950,  510,  600,  285});
  ui::Label&   PLoeschMeldung       = add<ui::Label>  ({"PLoeschMeldung",        120,  960, 6400,  285});
  ui::Button&  PLoeschPunktLöschen  = add<ui::Button> ({"PLoeschPunktLöschen",   120, 1440, 1900,  400, "Löschen",                1});
  ui::Button&  PLoeschRück          = add<ui::Button> ({"PLoeschRück",          2300, 1440, 1900,  400, "Rückgängig",             2});
  ui::Button&  PLoeschAbbruch       = add<ui::Button> ({"PLoeschAbbruch",       4500, 1440, 1900,  400, "- Abbruch -",            3});
  // clang-format on

  // The point shown last (what "Löschen" deletes) and the point deleted
  // last (what "Rückgängig" stores).
  struct Punktwerte {
    std::string pnr;
    double rechts = 0.0, hoch = 0.0, hoehe = 0.0;
    std::string symbol;
    Punktattribute attribute;
  };
  int PLoeschIndex = -1;
  Punktwerte PLoeschPunkt;
  Punktwerte PLoeschGeloescht;
  std::string PLoeschKopfGeschrieben;
  GrafikMarke PLoeschMarke;

 protected:
  void Zustandsbeginn() override;
  void BeimEntladen() override;

 private:
  // The look-up of the number field (its Enter); `weiter`: "Löschen" gets
  // the focus after a point found.
  bool Nachschlagen(bool weiter);
  void KeinPunkt();
  void Loeschen();
  void Wiederherstellen();
  // The number field and the point's values emptied; PunktwerteLeeren the
  // values alone.
  void WerteLeeren();
  void PunktwerteLeeren();

  Feldwache wache_;
};
