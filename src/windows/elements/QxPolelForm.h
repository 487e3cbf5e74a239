#pragma once
// QxPolelForm: "VR 08.40 Polarelemente" (batch code PE), the polar elements
// of stored points from a station.
//
// The surveyor names a station (Standpunkt) and a connection point
// (Anschlußpunkt), both stored, the direction read on the connection point
// (Anschlußrichtung, gon) and optionally the measured distance to it
// (Anschlußstrecke, m). The window shows the station check (S, M, WS, D and
// the bearing to the connection point, "Ri(Nord)") and lists stored points,
// one per row: the direction to the point oriented so that the connection
// point has the Anschlußrichtung, and the distance. The list is typed or
// filled from a number range inside a strip on both sides of the line
// station - connection point (PolelStreifen). OK, or an empty Enter answered
// Yes, writes the Protokoll record (station, connection point, one line per
// point; Protokoll and Einzelprotokoll) and the PE module (PAN, PEN, one NR
// per point) and raises the Berechnungsnummer. Nothing is stored in the
// point store.
//
// Field numbers: 1 Rißbez., 2 Berechn.Nr., 3 station, 4 connection point,
// 5 Anschlußrichtung, 6 Anschlußstrecke, 7 "Einzelpunkte", 8 von, 9 bis,
// 10 Saum, 11 the closing buttons, 12 the grid.
//
// The row store holds 1001 points (indexes 0 to 1000) and one open row
// after them; a point beyond it is refused with a message.
#include <string>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "windows/elements/Elementhilfen.h"
#include "windows/frame/Berechnungsfenster.h"

class QxPolelForm : public Berechnungsfenster {
 public:
  QxPolelForm();

  // clang-format off
  //                                                            name               left   top width height caption             tab
  ui::ControlArray<ui::Label> PolelText = addArray<ui::Label>("PolelText", {
                                                              {0,                 1500,  480, 1100,  285, "Punktnr."},
                                                              {1,                 2700,  480, 1200,  285, "Rechts"},
                                                              {2,                 3950,  480, 1200,  285, "Hoch"},
                                                              {3,                 5200,  480, 1000,  285, "Höhe"},
                                                              {4,                 6250,  480,  600,  285, "Sy."},
                                                              {5,                  120,  780, 1350,  285, "Standpunkt:"},
                                                              {6,                  120, 1110, 1350,  285, "Anschlußpunkt:"},
                                                              {7,                  120, 1440, 1350,  285, "Anschlußricht.:"},
                                                              {8,                  120, 1770, 1350,  285, "Anschlußstr.:"},
                                                              {9,                 2700, 1440,  400,  285, "S="},
                                                              {10,                4200, 1440,  450,  285, "M="},
                                                              {11,                2700, 1770,  400,  285, "WS="},
                                                              {12,                5750, 1440,  350,  285, "D="},
                                                              {13,                4200, 1770,  800,  285, "Ri(Nord)="},
                                                              {14,                 120, 2880, 1000,  285, "Punktnr."},
                                                              {15,                1150, 2880,  450,  285, "von"},
                                                              {16,                2900, 2880,  450,  285, "bis"},
                                                              {17,                4650, 2880,  700,  285, "Saum:"},
                                                              {18,                6500, 2880,  600,  285, "seitl."},
                                                              {19,                 120,  150, 1000,  285, "Rißbez.:"},
                                                              {20,                3600,  150, 1150,  285, "Berechn.Nr.:"}});
  ui::TextBox& PolelRißbez      = add<ui::TextBox>({"PolelRißbez",        1200,  120, 2200,  315, "",                  0});
  ui::TextBox& PolelBernr       = add<ui::TextBox>({"PolelBernr",         4800,  120, 1200,  315, "",                  1});
  ui::TextBox& PolelAnfPnr      = add<ui::TextBox>({"PolelAnfPnr",        1500,  750, 1100,  315, "",                  2});
  ui::Label&   PolelAnfRechts   = add<ui::Label>  ({"PolelAnfRechts",     2700,  780, 1200,  285});
  ui::Label&   PolelAnfHoch     = add<ui::Label>  ({"PolelAnfHoch",       3950,  780, 1200,  285});
  ui::Label&   PolelAnfHöhe     = add<ui::Label>  ({"PolelAnfHöhe",       5200,  780, 1000,  285});
  ui::Label&   PolelAnfSym      = add<ui::Label>  ({"PolelAnfSym",        6250,  780,  600,  285});
  ui::TextBox& PolelEndPnr      = add<ui::TextBox>({"PolelEndPnr",        1500, 1080, 1100,  315, "",                  3});
  ui::Label&   PolelEndRechts   = add<ui::Label>  ({"PolelEndRechts",     2700, 1110, 1200,  285});
  ui::Label&   PolelEndHoch     = add<ui::Label>  ({"PolelEndHoch",       3950, 1110, 1200,  285});
  ui::Label&   PolelEndHöhe     = add<ui::Label>  ({"PolelEndHöhe",       5200, 1110, 1000,  285});
  ui::Label&   PolelEndSym      = add<ui::Label>  ({"PolelEndSym",        6250, 1110,  600,  285});
  ui::TextBox& PolelAnschlußrichtung = add<ui::TextBox>({"PolelAnschlußrichtung", 1500, 1410, 1100, 315, "",       4});
  ui::Label&   PolelL           = add<ui::Label>  ({"PolelL",             3100, 1440, 1000,  285});
  ui::Label&   PolelM           = add<ui::Label>  ({"PolelM",             4650, 1440, 1000,  285});
  ui::TextBox& PolelAnschlußstrecke = add<ui::TextBox>({"PolelAnschlußstrecke", 1500, 1740, 1100, 315, "",         5});
  ui::Label&   PolelWs          = add<ui::Label>  ({"PolelWs",            3100, 1770, 1000,  285});
  ui::Label&   PolelD           = add<ui::Label>  ({"PolelD",             6100, 1440,  850,  285});
  ui::Label&   PolelNordrichtung = add<ui::Label> ({"PolelNordrichtung",  5000, 1770, 1000,  285});
  ui::Button&  PolelEinzel      = add<ui::Button> ({"PolelEinzel",         120, 2400, 1500,  375, "Einzelpunkte",      6});
  ui::TextBox& PolelPnrvon      = add<ui::TextBox>({"PolelPnrvon",        1600, 2850, 1100,  315, "",                  7});
  ui::TextBox& PolelPnrbis      = add<ui::TextBox>({"PolelPnrbis",        3400, 2850, 1100,  315, "",                  8});
  ui::TextBox& PolelSaum        = add<ui::TextBox>({"PolelSaum",          5400, 2850, 1000,  315, "",                  9});
  ui::Grid&    PolelUebGitter   = add<ui::Grid>   ({"PolelUebGitter",      120, 2079, 6840,  600});
  ui::Grid&    PolelGitter      = add<ui::Grid>   ({"PolelGitter",         120, 2679, 6840, 5500, "",                 11});
  ui::ControlArray<ui::Button> PolelEnd = addArray<ui::Button>("PolelEnd", {
                                                              {0,                 1800, 2400, 1500,  375, "- Abbruch -",      10},
                                                              {2,                 1800, 8355, 1500,  375, "- Abbruch -",      13}});
  ui::Button&  PolelEnd10       = add<ui::Button> ({"PolelEnd10",          120, 8355, 1500,  375, "OK",               12});
  // clang-format on

  // --- the station -------------------------------------------------------------
  std::string PolelStandPnr;
  double PolelStandRechts = 0, PolelStandHoch = 0, PolelStandHoehe = 0;
  std::string PolelStandSymbol;
  GrafikMarke PolelStandMarke;
  std::string PolelAnschlussPnr;
  double PolelAnschlussRechts = 0, PolelAnschlussHoch = 0, PolelAnschlussHoehe = 0;
  std::string PolelAnschlussSymbol;
  GrafikMarke PolelAnschlussMarke;
  GrafikLinie PolelAnschlussLinie;
  double PolelAnschlussrichtungWert = 0;  // gon
  double PolelAnschlussstreckeWert = 0;   // m; 0: none
  double PolelRichtungswinkel = 0;        // t, gon
  double PolelStrecke = 0;                // S
  double PolelMassstab = 1;               // M
  double PolelToleranz = 0;               // D
  double PolelWiderspruch = 0;            // WS
  int PolelAnschlussErgebnis = -1;
  std::string PolelVorigeEingabe;
  int& PolelSatzzaehler = Satzzaehler;

  // --- the row store --------------------------------------------------------------
  struct Zeile {
    std::string Pnr;
    double Rechts = 0, Hoch = 0;
    std::string Symbol;
    GrafikMarke Marke;
    GrafikLinie Strahl;  // ray from the point to the station
  };
  static constexpr int kZeilenMax = element::kListePlaetze;
  std::vector<Zeile> PolelZeilen = std::vector<Zeile>(kZeilenMax + 1);
  int PolelZeilenIndex = 0;
  int PolelZeilenAnzahl = 0;
  int PolelGemerkteZeile = 0, PolelGemerkteSpalte = 0;
  double PolelRichtung = 0, PolelEntfernung = 0;

  // --- procedures ------------------------------------------------------------
  int PolelSetzeAnfpunkt();  // 0 found, -1 not
  // 0 done (also when the check failed), -1 not found, 1 the field is empty.
  int PolelSetzeEndpunkt();
  int PolelAnschluss();  // the station check into PolelAnschlussErgebnis
  void PolelZeigeAnschluss(double S, double M, double D, double WS, double t);
  void PolelAnschlussEinzel();
  void PolelGitterAn();
  // 0 computed, -1 not found or kept open, 1 the computation failed, -2 an
  // empty row closed the station, 2 nothing was done.
  int PolelGitterEinzel(int schritt);
  void PolelZeige(double rechts, double hoch, double richtung, double entfernung,
                  const std::string& symbol, int schritt);
  void PolelGitterInkrement(int schritt);
  void PolelDelete();
  void PolelStreifen();
  int PolelGitterEnde(int flag);  // 0 closed, -1 kept open, 1 writing stopped

 protected:
  Wiedergabeergebnis Wiedergabe() override;
  void Abschluss(int art) override;
  void StapelAbschluss() override;
  bool Schliessanfrage(ui::CloseReason reason) override;
  // A new station starts without the measured values and without its points.
  void VorAnschlussan() override {
    PolelAnschlussrichtungWert = PolelAnschlussstreckeWert = 0;
    standBekannt_ = anschlussBekannt_ = false;
  }

 private:
  // Steps 3 to 9 of PolelGitterEinzel on the cursor row (look-up, polar
  // elements, marks, the row shown and the cursor stepped): 0 computed, -1
  // not found, 1 the computation failed.
  int ZeileRechnen(int schritt);
  // A key changed the number cell of grid row `zeile` (it was `vorher`): the
  // cell is open.
  void Getippt(int zeile, const std::string& vorher);
  // The number of row `zeile` taken as its Enter takes it, the cursor back
  // on the row.
  void ZeileNehmen(int zeile);
  // The frame's cell rule: the open number cell left.
  void ZelleVerlassen(int zeile);
  // The open number cell, if any, taken now (a closing step), the cursor on
  // the open row.
  void OffeneZelleNehmen();
  // Every row shows the number it was computed with, and the open row none;
  // otherwise the message naming the first that does not, and false.
  bool ZeilenZeigenIhrePunkte();
  bool PolarRechnen(Zeile& z);
  void ZeilenpunktZeichnen(Zeile& z);
  void StationSchliessen();
  void GitterTasteUnten(int& taste, int shift);
  void GitterZeichenTippen(int& zeichen);
  void GitterMaus();
  // The connection direction / distance box left: its number taken; false
  // for a text that is no number (refused, the box keeps the focus).
  bool RichtungVerlassen();
  bool StreckeVerlassen();
  // Station and connection point are both known (their last look-ups found
  // them). Until then nothing is computed from them: the check's labels stay
  // empty and no grid opens (the focus goes to the field of the point).
  bool PunkteBekannt() const;
  bool PunkteBekanntSonstFokus();
  void AnschlussLeeren();
  bool standBekannt_ = false;
  bool anschlussBekannt_ = false;
  // In a batch run: the station and rows the record was written for (empty
  // while none was written). "Weiter" writes no second record for them: an
  // empty Enter answered Yes has written it already.
  std::string Schreibstand() const;
  std::string geschriebenFuer_;
  // The number cell typed and not yet taken (none: -1).
  OffeneZelle offen_;
  // The list was replayed from a batch module.
  bool listeAusStapel_ = false;
};
