#pragma once
// QxPolarForm: "VR 19.70 Polare Punkte" (batch code PP), new points by the
// polar method from a station.
//
// The surveyor names a station (Standpunkt) and a connection point
// (Anschlußpunkt), both in the point store, and optionally the direction
// read on the connection point (Orientierung, gon) and the distance measured
// to it (gem. Strecke, m). The window shows the connection check (S, M, WS,
// D) and opens a grid, one new point per row: number, Richtung (gon), Vk
// (zenith angle, gon), Strecke (m), symbol code. Enter in Strecke computes
// the point (bearing T = t + Richtung - Orientierung, Rechts = station +
// Strecke * M * sin T, Hoch = station + Strecke * M * cos T; Höhe = station
// Höhe + Strecke * cos Vk, and only when the station has a height) and draws
// it; Enter in Sy. writes the point's batch header and, before the first
// point of a station, the station block (Protokoll and Einzelprotokoll),
// then stores the point (KorSpeichern, with the "Punkt vorhanden" dialog;
// cancelled, header and block stay written), writes its Protokoll lines and
// PWS record, and moves to the next row. No typed value is dropped (the rule
// of element::TippenVerfolgen and the frame's cell rule): a cell typed and
// left in any other way than Enter is taken as its Enter takes it (the
// number checked, the point computed); the row being typed, left for another
// row or for good (a click into another row or control, ending the station,
// closing the window), is stored as Enter in Sy. stores it when it holds its
// number and Strecke, and otherwise is refused with a message (a click into
// another row) or dropped only when the user says so (ending, closing). A
// row whose store is cancelled in "Punkt vorhanden" on ending or closing
// keeps the station and the window open. After a store, or a store cancelled
// in "Punkt vorhanden", the cursor goes into the next empty row. A click
// into the grid puts the cursor into the row being typed, or into a row left
// without being taken (to finish it), never into a row stored. Tab is the
// grid's Enter (Berechnungsfenster::TabWieEnter). Ending the station (Esc,
// OK, closing button 2) closes the batch module when a header was written
// and raises the Berechnungsnummer when a point was stored.
//
// Field numbers: 1 Rißbez., 2 Berechn.Nr., 3 station, 4 connection point,
// 5 Orientierung, 6 gem. Strecke, 7 + column when the grid gets the focus,
// 6 + column when its current cell changes, 8 the closing buttons.
//
// In a batch run the window replays one PP module when it is activated
// (Wiedergabe): PAN/PEN give station, connection point and their values,
// every PWS record one row, typed through the same column steps; the
// headers the recording repeats before every point of a station are passed
// over. Nothing is recorded during a replay.
#include <array>
#include <string>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "windows/elements/Elementhilfen.h"
#include "windows/frame/Berechnungsfenster.h"

class QxPolarForm : public Berechnungsfenster {
 public:
  QxPolarForm();

  // clang-format off
  //                                                            name               left   top width height caption             tab
  ui::ControlArray<ui::Label> PolarText = addArray<ui::Label>("PolarText", {
                                                              {0,                 2700,  480, 1200,  285, "Rechts"},
                                                              {1,                 3950,  480, 1200,  285, "Hoch"},
                                                              {2,                 5200,  480, 1000,  285, "Höhe"},
                                                              {3,                 6250,  480,  600,  285, "Sy."},
                                                              {4,                  120,  780, 1350,  285, "Standpunkt:"},
                                                              {5,                  120, 1110, 1350,  285, "Anschlußpunkt:"},
                                                              {6,                  120, 1440, 1350,  285, "Orientierung:"},
                                                              {7,                  120, 1770, 1350,  285, "gem. Strecke:"},
                                                              {8,                 2700, 1440,  450,  285, "S="},
                                                              {9,                 4650, 1440,  450,  285, "M="},
                                                              {10,                2700, 1770,  450,  285, "WS="},
                                                              {11,                4650, 1770,  450,  285, "D="},
                                                              {12,                 120,  150, 1000,  285, "Rißbez.:"},
                                                              {13,                3600,  150, 1150,  285, "Berechn.Nr.:"}});
  ui::TextBox& PolarRißbez      = add<ui::TextBox>({"PolarRißbez",        1200,  120, 2200,  315, "",                  0});
  ui::TextBox& PolarBernr       = add<ui::TextBox>({"PolarBernr",         4800,  120, 1200,  315, "",                  1});
  ui::TextBox& PolarAnfPnr      = add<ui::TextBox>({"PolarAnfPnr",        1500,  750, 1100,  315, "",                  2});
  ui::Label&   PolarAnfRechts   = add<ui::Label>  ({"PolarAnfRechts",     2700,  780, 1200,  285});
  ui::Label&   PolarAnfHoch     = add<ui::Label>  ({"PolarAnfHoch",       3950,  780, 1200,  285});
  ui::Label&   PolarAnfHöhe     = add<ui::Label>  ({"PolarAnfHöhe",       5200,  780, 1000,  285});
  ui::Label&   PolarAnfSym      = add<ui::Label>  ({"PolarAnfSym",        6250,  780,  600,  285});
  ui::TextBox& PolarEndPnr      = add<ui::TextBox>({"PolarEndPnr",        1500, 1080, 1100,  315, "",                  3});
  ui::Label&   PolarEndRechts   = add<ui::Label>  ({"PolarEndRechts",     2700, 1110, 1200,  285});
  ui::Label&   PolarEndHoch     = add<ui::Label>  ({"PolarEndHoch",       3950, 1110, 1200,  285});
  ui::Label&   PolarEndHöhe     = add<ui::Label>  ({"PolarEndHöhe",       5200, 1110, 1000,  285});
  ui::Label&   PolarEndSym      = add<ui::Label>  ({"PolarEndSym",        6250, 1110,  600,  285});
  ui::TextBox& PolarOrientierung = add<ui::TextBox>({"PolarOrientierung", 1500, 1410, 1100,  315, "",                  4});
  ui::Label&   PolarL           = add<ui::Label>  ({"PolarL",             3150, 1440, 1400,  285});
  ui::Label&   PolarM           = add<ui::Label>  ({"PolarM",             5100, 1440, 1400,  285});
  ui::TextBox& PolarGemStrecke  = add<ui::TextBox>({"PolarGemStrecke",    1500, 1740, 1100,  315, "",                  5});
  ui::Label&   PolarWs          = add<ui::Label>  ({"PolarWs",            3150, 1770, 1400,  285});
  ui::Label&   PolarD           = add<ui::Label>  ({"PolarD",             5100, 1770, 1400,  285});
  ui::Grid&    PolarUebGitter   = add<ui::Grid>   ({"PolarUebGitter",      120, 2079, 6840,  600});
  ui::Grid&    PolarGitter      = add<ui::Grid>   ({"PolarGitter",         120, 2679, 6840, 5500, "",                  7});
  ui::ControlArray<ui::Button> PolarEnd = addArray<ui::Button>("PolarEnd", {
                                                              {0,                  120, 2280, 1500,  375, "- Abbruch -",       6},
                                                              {2,                 1800, 8355, 1500,  375, "- Abbruch -",       9}});
  ui::Button&  PolarEnd10       = add<ui::Button> ({"PolarEnd10",          120, 8355, 1500,  375, "OK",                8});
  // clang-format on

  // --- window state --------------------------------------------------------
  std::string PolarStandPnr;
  double PolarStandRechts = 0, PolarStandHoch = 0, PolarStandHoehe = 0;
  std::string PolarStandSymbol;
  Punktattribute PolarStandAttribute;
  std::string PolarAnschlussPnr;
  double PolarAnschlussRechts = 0, PolarAnschlussHoch = 0, PolarAnschlussHoehe = 0;
  std::string PolarAnschlussSymbol;
  Punktattribute PolarAnschlussAttribute;
  double PolarOrientierungGon = 0;
  double PolarOrientierungGrad = 0;
  double PolarStreckeGemessen = 0;
  bool PolarOhneStrecke = true;
  double PolarRichtungswinkel = 0;   // bearing station -> connection point, gon
  double PolarStreckeGerechnet = 0;  // S
  double PolarMassstab = 1;          // M
  double PolarToleranz = 0;          // D
  double PolarWiderspruch = 0;       // WS
  double PolarHoehenwinkel = 0;      // gon
  bool PolarKopfGeschrieben = false;
  bool PolarPunktGespeichert = false;
  int& PolarSatzzaehler = Satzzaehler;

  // --- the current grid row ------------------------------------------------
  std::string PolarNeuPnr;
  double PolarRichtungGon = 0, PolarVkGon = 0, PolarStrecke = 0;
  double PolarRichtungGrad = 0;
  double PolarQuerabstand = 0;
  double PolarNeuRechts = 0, PolarNeuHoch = 0, PolarNeuHoehe = 0;
  std::string PolarNeuSymbol;
  // The text last confirmed with Enter, by column (0, 4, 5, 6, 7 are used).
  std::array<std::string, 8> PolarVorigeEingabe{};
  int PolarLetzteZeile = 0, PolarLetzteSpalte = 0;
  GrafikMarke PolarMarkeStand, PolarMarkeAnschluss, PolarMarkeNeupunkt;
  GrafikLinie PolarLinieAnschluss, PolarLinieNeupunkt;

  // --- procedures ------------------------------------------------------------
  int PolarSetzeAnfPunkt();  // 0 found, -1 not
  int PolarSetzeEndpunkt();  // 0 found (connection computed and shown), -1 not
  void PolarZeigeAnschluss(double S, double M, double D, double WS);
  void PolarAnschlussEinzel();
  void PolarGitterAn();
  void PolarGitterEnde();
  void PolarZeige(double rechts, double hoch, double hoehe);
  void PolarGitterPunktnummer();
  void PolarGitterWinkel();
  void PolarGitterVertikal();
  void PolarGitterStrecke();
  int PolarGitterSymbol();  // 0 stored, -1 not
  void PolarGitterInkrement();

 protected:
  void Zustandsbeginn() override;
  void Aktivierung() override;
  Wiedergabeergebnis Wiedergabe() override;
  void Abschluss(int art) override;
  void StapelAbschluss() override;
  bool Schliessanfrage(ui::CloseReason reason) override;
  void VorAnschlussan() override;
  void BeimEntladen() override;
  void GitterTaste(int taste, int shift) override;
  void GitterEsc() override;

 private:
  struct Zeilenwerte {
    std::string pnr;
    double richtungGon = 0, vkGon = 0, strecke = 0;
    std::string symbol;
  };
  enum class Punktfeld { Stand, Anschluss };
  // What ZeileSpeichern came to.
  static constexpr int kGespeichert = 0;
  static constexpr int kAbgebrochen = -1;  // cancelled in "Punkt vorhanden"
  static constexpr int kAbgewiesen = -2;   // refused with a message
  // The look-up of the station or the connection point (KorFind): the
  // point's data into the window state, its red mark (and the line to the
  // connection point), LetzterPunkt and the labels. 0, or -1 not found.
  int PunktLesen(Punktfeld feld);
  void Anschluss();
  // Station and connection point are both known (their last look-ups found
  // them). Until then nothing is computed from them: the connection labels
  // stay empty and the grid does not open.
  bool PunkteBekannt() const;
  // The connection computed and shown, or, while a point is not known, the
  // four labels emptied.
  void AnschlussZeigen();
  void OrientierungVerlassen();
  void GemStreckeVerlassen();
  // Ends the station (PolarGitterEnde); false when the row being typed
  // cannot be taken and the user keeps the station open.
  bool StationBeenden();
  // The number step of row z: false when the cell is empty or "Zurück" in
  // "Punkt schon vorhanden:" emptied it.
  bool NummerPruefen(int z);
  // Computes the point of row z from its cells ("," read as "." and
  // written back) and shows it: false when station and connection point
  // coincide (nothing shown).
  bool ZeileBerechnen(int z);
  // The row computed from these values (steps after reading the cells).
  bool PunktBerechnen(int z, const std::string& pnr, double richtungGon, double vkGon,
                      double strecke);
  void ZeileZeigen(int z, double rechts, double hoch, double hoehe);
  // The texts of the cells row z was computed from.
  std::array<std::string, 4> Berechnungszellen(int z) const;
  bool ZeileBerechnet(int z) const;
  // Enter in Sy.: the text as the last entry of the column, OK enabled,
  // closing button 2 disabled.
  void SymbolBestaetigt(int z);
  // The steps of PolarGitterSymbol on row z without the focus: kGespeichert
  // (the cursor in the next empty row), kAbgebrochen (the row keeps its
  // values, the cursor in the next empty row) or kAbgewiesen (the cursor
  // stays).
  int ZeileSpeichern(int z);
  // The row taken as Enter in its symbol cell takes it.
  void ZeileNehmen(int zeile);
  // A typed cell's Enter step on its row, without moving the cursor.
  void ZelleNehmen(int z, int c);
  void StandpunktblockSchreiben();
  void Punktzeilen(const KorSpeichernAusgabe& aus);
  int ModulLesen(std::vector<Zeilenwerte>& zeilen);
  bool WiederholterKopf();

  bool gitterOffen_ = false;
  bool standBekannt_ = false;
  bool anschlussBekannt_ = false;
  // A module header of the station is in the recording file (its end lines
  // are still owed).
  bool stapelKopf_ = false;
  // The row and the cells its point was computed from (false: none).
  bool berechnet_ = false;
  int berechneteZeile_ = -1;
  std::array<std::string, 4> berechneteZellen_{};
  // The cell typed and not yet taken (none: -1).
  OffeneZelle offen_;
  // The rows of the grid under the element rule: which are stored, how a
  // typed cell, the row being typed and a click into the grid leave them.
  element::Neupunktzeilen<OffeneZelle> zeilen_{
      PolarGitter,
      offen_,
      PolarLetzteZeile,
      PolarLetzteSpalte,
      {.erste = 4, .rechnen = 6, .rechnenName = "Strecke", .symbolNurMitPunkt = true},
      {.zelleNehmen = [this](int z, int c) { ZelleNehmen(z, c); },
       .zeileNehmen = [this](int z) { ZeileNehmen(z); },
       .zahl = [this](int z, int c) { return GitterZahl(z, c).has_value(); },
       .eingabespalte = [this](int c) { return Eingabespalte(c); }}};
};
