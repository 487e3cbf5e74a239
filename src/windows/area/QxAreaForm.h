#pragma once
// QxAreaForm: "VR 65.00 Flächenberechnung" (batch code FB), the area of a
// parcel whose boundary runs through points of the point store, each side a
// straight line or a circular arc.
//
// The surveyor takes a start point ("Anfangspunkt:"), then each further
// point ("Weiterer Pkt:", typed or picked in the graphics window), with the
// radius and the arc size of the side that leads to it given before it
// ("Bogenradius:" positive bulging outward, negative inward; "<= 200 gon" or
// "> 200 gon"), and after it the measured length of that side ("S (gem.):";
// WS = computed - measured). Typing the start number again closes the
// boundary: area (signed, clockwise positive), its arc share, the perimeter,
// the area in full square metres and, with the option, the Gauss-Krüger
// reduced area. A start point entered again at once is a full circle of the
// radius around it. The name of the area ("Flächenbezeichnung") confirms
// the computation (FlaecheAbschliessen): the FB module, the Protokoll record
// and its Einzelprotokoll copy; the boundary leaves the graphics window.
// "Zurück" takes the last point back (and reopens a closed boundary).
// A further point typed and left any way but its keys (Tab, a click on
// another control or button) is added as its Enter adds it, the focus
// staying where the user put it (Feldwache). Before the window closes (any
// way) a number typed there and not added is asked about ("Jetzt übernehmen
// ?"), and so is a closed boundary whose area is not taken over: "Ja" takes
// it as "übernehmen" does, "Nein" gives it up, "Abbrechen" keeps the window.
//
// Boundary model: slots 0 .. 2000; slot 0 the start point, slot i the i-th
// further point; side i from point i to point i + 1, the closing side from
// the last point back to point 0 with the index of the last point. The side
// kinds: 0 straight, +1/-1 arc up to 200 gon (by the radius' sign), +2/-2
// over 200 gon, 3 the full circle of a one-point boundary. After closing
// AreaLetzterIndex is the number of sides.
//
// Field numbers: 1 Rißbez., 2 Berechn.Nr., 3 start point, 4 further point
// (both take picked points), 5 arc size, 6 name, 7 radius, 8 measured side.
//
// In a batch run the window replays one FB module when it is activated: the
// boundary read, every point looked up, each side shown and drawn, the
// closing results, the Protokoll record twice; "Weiter" goes on.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "windows/frame/Berechnungsfenster.h"
#include "windows/frame/Feldwache.h"

class QxAreaForm : public Berechnungsfenster {
 public:
  QxAreaForm();

  // Highest slot of the boundary arrays.
  static constexpr int kAreaMaxIndex = 2000;
  static constexpr int kAreaSlots = kAreaMaxIndex + 1;
  // Most points a boundary can hold: the closing raises the last index by
  // one and removing the graphics walks one slot beyond it, so the last
  // point may stand at slot kAreaMaxIndex - 2 at most.
  static constexpr int kAreaMaxPunkte = kAreaMaxIndex - 1;

  // clang-format off
  //                                                                  name                  left   top width height caption                                      tab
  ui::ControlArray<ui::Label> AreaText = addArray<ui::Label>("AreaText", {
                                                                    {0,                    2700,  540, 1200,  285, "Rechts"},
                                                                    {1,                    3950,  540, 1200,  285, "Hoch"},
                                                                    {2,                    5200,  540, 1000,  285, "Höhe"},
                                                                    {3,                    6250,  540,  600,  285, "Sy."},
                                                                    {4,                     120,  870, 1350,  285, "Anfangspunkt:"},
                                                                    {5,                     120, 1230, 1350,  285, "Voriger Punkt:"},
                                                                    {6,                     120, 1590, 1350,  285, "Weiterer Pkt:"},
                                                                    {7,                     120, 2250, 1350,  285, "Bogenradius:"},
                                                                    {8,                    2700, 2250, 4200,  285, "(positiv: nach außen, negativ: nach innen)"},
                                                                    {9,                     120, 2640, 1350,  285, "Öffnungswinkel"},
                                                                    {10,                    120, 3030, 1350,  285, "S (ger.):"},
                                                                    {11,                    120, 3420, 1350,  285, "S (gem.):"},
                                                                    {12,                   2800, 3420,  700,  285, "WS:"},
                                                                    {13,                   2800, 3030,  700,  285, "D-zul:"},
                                                                    {14,                    120, 3900, 1350,  285, "Fläche: [m²]"},
                                                                    {15,                   3500, 3900, 1650,  285, "Fläche[volle m²]"},
                                                                    {16,                    120, 4260, 1350,  450, "davon Bogen- fläche: [m²]"},
                                                                    {17,                   3500, 4350, 1650,  285, "Umring: [m]"},
                                                                    {18,                    120, 4800, 1350,  285, "GK reduz.:[m²]"},
                                                                    {19,                   3500, 4800, 1650,  285, "GK reduz.:[volle m²]"},
                                                                    {20,                    120, 5160, 1350,  450, "Flächen-    bezeichnung:"},
                                                                    {90,                    120,  150, 1000,  285, "Rißbez.:"},
                                                                    {91,                   3600,  150, 1150,  285, "Berechn.Nr.:"}});
  ui::TextBox&  AreaRißbez              = add<ui::TextBox>     ({"AreaRißbez",              1200,  120, 2200,  315, "",                                           0});
  ui::TextBox&  AreaBernr               = add<ui::TextBox>     ({"AreaBernr",               4800,  120, 1200,  315, "",                                           1});
  ui::TextBox&  Area_AnfPnr             = add<ui::TextBox>     ({"Area_AnfPnr",             1500,  840, 1100,  315, "",                                           2});
  ui::Label&    Area_AnfRechts          = add<ui::Label>       ({"Area_AnfRechts",          2700,  870, 1200,  285});
  ui::Label&    Area_AnfHoch            = add<ui::Label>       ({"Area_AnfHoch",            3950,  870, 1200,  285});
  ui::Label&    Area_AnfHöhe            = add<ui::Label>       ({"Area_AnfHöhe",            5200,  870, 1000,  285});
  ui::Label&    Area_AnfSym             = add<ui::Label>       ({"Area_AnfSym",             6250,  870,  600,  285});
  ui::Label&    Area_VorPnr             = add<ui::Label>       ({"Area_VorPnr",             1500, 1230, 1100,  285});
  ui::Label&    Area_VorRechts          = add<ui::Label>       ({"Area_VorRechts",          2700, 1230, 1200,  285});
  ui::Label&    Area_VorHoch            = add<ui::Label>       ({"Area_VorHoch",            3950, 1230, 1200,  285});
  ui::Label&    Area_VorHöhe            = add<ui::Label>       ({"Area_VorHöhe",            5200, 1230, 1000,  285});
  ui::Label&    Area_VorSym             = add<ui::Label>       ({"Area_VorSym",             6250, 1230,  600,  285});
  ui::TextBox&  Area_AktPnr             = add<ui::TextBox>     ({"Area_AktPnr",             1500, 1560, 1100,  315, "",                                           3});
  ui::Label&    AreaTextZähler          = add<ui::Label>       ({"AreaTextZähler",           120, 1880, 1350,  285});
  ui::Label&    Area_AktRechts          = add<ui::Label>       ({"Area_AktRechts",          2700, 1590, 1200,  285});
  ui::Label&    Area_AktHoch            = add<ui::Label>       ({"Area_AktHoch",            3950, 1590, 1200,  285});
  ui::Label&    Area_AktHöhe            = add<ui::Label>       ({"Area_AktHöhe",            5200, 1590, 1000,  285});
  ui::Label&    Area_AktSym             = add<ui::Label>       ({"Area_AktSym",             6250, 1590,  600,  285});
  ui::TextBox&  Area_Radius             = add<ui::TextBox>     ({"Area_Radius",             1500, 2220, 1100,  315, "",                                           4});
  ui::ControlArray<ui::OptionButton> Area_Bogengröße = addArray<ui::OptionButton>("Area_Bogengröße", {
                                                                    {0,                    1500, 2610, 1500,  315, "<= 200 gon",                                 5},
                                                                    {1,                    3100, 2610, 1500,  315, "> 200 gon",                                  6}});
  ui::TextBox&  Area_SGerechnet         = add<ui::TextBox>     ({"Area_SGerechnet",         1500, 3000, 1200,  315});
  ui::TextBox&  Area_D                  = add<ui::TextBox>     ({"Area_D",                  3550, 3000, 1200,  315});
  ui::TextBox&  Area_SGemessen          = add<ui::TextBox>     ({"Area_SGemessen",          1500, 3390, 1200,  315, "",                                           7});
  ui::TextBox&  Area_WS                 = add<ui::TextBox>     ({"Area_WS",                 3550, 3390, 1200,  315});
  ui::TextBox&  Area_Fläche             = add<ui::TextBox>     ({"Area_Fläche",             1500, 3870, 1900,  315});
  ui::TextBox&  AreaFlächeVolleM        = add<ui::TextBox>     ({"AreaFlächeVolleM",        5200, 3870, 1700,  315});
  ui::TextBox&  Area_Bogenfläche        = add<ui::TextBox>     ({"Area_Bogenfläche",        1500, 4320, 1900,  315});
  ui::TextBox&  Area_Umring             = add<ui::TextBox>     ({"Area_Umring",             5200, 4320, 1700,  315});
  ui::TextBox&  Area_GKRedfläche        = add<ui::TextBox>     ({"Area_GKRedfläche",        1500, 4770, 1900,  315});
  ui::TextBox&  Area_GKRedflächeVolleM  = add<ui::TextBox>     ({"Area_GKRedflächeVolleM",  5200, 4770, 1700,  315});
  ui::TextBox&  Area_Flächenbezeichnung = add<ui::TextBox>     ({"Area_Flächenbezeichnung", 1500, 5220, 3500,  315, "",                                           8});
  ui::Button&   AreaÜbernehmen          = add<ui::Button>      ({"AreaÜbernehmen",          5200, 5190, 1500,  375, "übernehmen",                                 9});
  ui::ControlArray<ui::Button> AreaEnd  = addArray<ui::Button> ("AreaEnd", {
                                                                    {2,                     120, 5940, 1500,  375, "Zurück",                                    10}});
  ui::Button&   AreaEnd0                = add<ui::Button>      ({"AreaEnd0",                1800, 5940, 1500,  375, "- Abbruch -",                               11});
  ui::Button&   AreaEnd10               = add<ui::Button>      ({"AreaEnd10",               3480, 5940, 1500,  375, "OK, weiter",                                12});
  // clang-format on

  // --- the boundary (slots 0 .. 2000) ---------------------------------------
  std::string AreaAnfangspunkt;
  std::array<std::string, kAreaSlots> AreaPnr{};
  std::array<double, kAreaSlots> AreaRechts{}, AreaHoch{}, AreaHoehe{};
  std::array<std::string, kAreaSlots> AreaSymbol{};
  std::array<double, kAreaSlots> AreaRadius{};
  std::array<std::int16_t, kAreaSlots> AreaSeitenart{};
  std::array<double, kAreaSlots> AreaSGemessen{};
  std::vector<GrafikMarke> AreaMarke = std::vector<GrafikMarke>(kAreaSlots);
  std::vector<GrafikLinie> AreaLinie = std::vector<GrafikLinie>(kAreaSlots);
  std::vector<GrafikBogen> AreaBogen = std::vector<GrafikBogen>(kAreaSlots);
  int AreaLetzterIndex = 0;
  bool AreaGeschlossen = false;
  // The closing computation succeeded (false after an impossible arc: the
  // results are empty and no record can be written).
  bool AreaErgebnisGueltig = false;
  double AreaSGerechnet = 0;
  double AreaFlaeche = 0;
  double AreaBogenflaeche = 0;
  double AreaUmring = 0;
  double AreaMittelRechts = 0;
  double AreaGKFaktor = 0;
  double AreaGKRedFlaeche = 0;
  int AreaGKStatus = 1;
  std::string AreaFlaechenname;
  bool AreaBogenwahlAktiv = true;
  bool AreaEntladen = false;
  // The arcs are drawn for a boundary walked counter-clockwise (negative
  // polygon area): an arc bulging outward then lies on the other side of its
  // side's direction than on a clockwise walk.
  bool AreaBoegenGegenlaeufig = false;

  // --- procedures ------------------------------------------------------------
  void AreaFelderInit();
  // The start point from the start field; false when it was not found.
  bool FlaechenanfangspunktSetzen(const std::string& pnr);
  // Enter (13), Down (40) or Up (38) in "Weiterer Pkt:"; the key becomes 0
  // when it was taken. Without `weiter` (the box left another way) the
  // focus stays where the user put it. False when the point was refused
  // (the boundary holds the most points; the message said so).
  bool FlaechenpunktHinzufuegen(int& taste, bool weiter = true);
  void FlaecheLetztenPunktEntfernen();
  void FlaecheAbschliessen();
  // Draws side i from (x1, y1) to (x2, y2) by its kind; an arc on the side
  // its sign says for the walk's sense (AreaBoegenGegenlaeufig). With
  // `folgendeFrei` the records of side i + 1 are marked not registered.
  void AreaGrafikRand(double x1, double y1, double x2, double y2, int i, bool folgendeFrei = true);
  // The walk over points 0 .. punkte - 1 decides the sense the arcs are drawn
  // in (a walk without area counts clockwise, as in the area computation);
  // when it differs from the sense drawn so far, the arc sides 0 .. seiten - 1
  // (side i from point i to point i + 1, the last back to point 0) are drawn
  // again.
  void BoegenNachUmlauf(int punkte, int seiten);
  void AreaGrafikLöschen();

 protected:
  void Zustandsbeginn() override;
  void NachDemLaden() override;
  Wiedergabeergebnis Wiedergabe() override;
  void Abschluss(int art) override;
  void StapelAbschluss() override {}
  void StapelKnoepfe() override;
  bool Schliessanfrage(ui::CloseReason grund) override;
  void VorKnopf(ui::Button& knopf) override;
  void onKeyDown(int& taste, int shift) override;

 private:
  // Point k of the list in the labels of a point row (coordinates, height;
  // the symbol code where a label is given).
  void PunktZeigen(std::size_t k, ui::Label& rechts, ui::Label& hoch, ui::Label& hoehe,
                   ui::Label* symbol = nullptr);
  // The side kind of side n from the radius r and the arc-size option.
  std::int16_t Seitenart(int n, double r) const;
  void MarkeErneuern(int i);
  void SeiteAusBild(int i);
  bool PunktUebernehmen(int slot, const std::string& pnr);
  // False when the point was not found (nor supplied): nothing changed.
  bool WeitererPunkt(const std::string& p);
  void Schliessen();
  // BerechFlaeche over points 0 .. n-1 with the mean and the GK reduction;
  // false for an impossible arc.
  bool Flaechenrechnung(int n);
  void ErgebnisseZeigen();
  void ErgebnisseLeeren();
  void SeiteZeigen();
  void MessseiteVerlassen();
  // Enter, Down or Up in "Weiterer Pkt:", through the box's rule.
  void PunktTaste(int& taste);
  // The questions before the window closes: the further point typed and
  // not added; the closed boundary whose area is not taken over. Empty
  // when nothing is pending.
  std::string PunktFrage() const;
  std::string FlaechenFrage() const;
  // Enter or Down in "S (gem.):".
  void MessseiteWeiter();
  void ProtokollSchreiben();

  // The key the box's step takes (Enter when the box is left another way).
  int taste_ = 13;
  Feldwache wache_;
};
