#pragma once
// QxOrthoForm: "VR 22.00 Meßlinie" (batch code ML), new points by the
// orthogonal method on a measuring line.
//
// The surveyor names the measuring line by two stored points, the
// Anfangspunkt A and the Endpunkt E, and the tape readings Anlegemaß (at A)
// and, optionally, Endmaß (at E). The window shows the check of the line (S,
// E = Anlegemaß + S, M = S / (Endmaß - Anlegemaß) with six decimals, WS, D)
// and opens a grid, one new point per row: number, Linie (the tape reading
// of the foot point), Seitw. (the offset, positive to the right of A->E),
// symbol code. Enter in Seitw. computes the point (both the distance along
// the line and the offset carry the scale M) and draws it; Enter in Sy.
// stores it (KorSpeichern with the "Punkt vorhanden" dialog, attributes from
// A and E), writes its Protokoll lines (the line block PA, PE, WS/D before
// the first point of a line; Protokoll and Einzelprotokoll), its AO record
// (after the module header with PAN and PEN of the line) and moves to the
// next row. No typed value is dropped (the rule of element::TippenVerfolgen
// and the frame's cell rule): a cell typed and left in any other way than
// Enter is taken as its Enter takes it (the number checked, the point
// computed); the row being typed, left for another row or for good (a click
// into another row or control, ending the line, closing the window), is
// stored as Enter in Sy. stores it when it holds its number and Seitw., and
// otherwise is refused with a message (a click into another row) or dropped
// only when the user says so (ending, closing). A row whose store is
// cancelled in "Punkt vorhanden" on ending or closing keeps the line and the
// window open. After a store, or a store cancelled in "Punkt vorhanden", the
// cursor goes into the next empty row. A click into the grid puts the cursor
// into the row clicked, unless that row is stored: then into the row being
// typed. Tab is the grid's Enter (Berechnungsfenster::TabWieEnter). Ending
// the line (Esc, OK) closes the module and raises the Berechnungsnummer when
// a point was stored.
//
// Field numbers: 1 Rißbez., 2 Berechn.Nr., 3 A, 4 E, 5 Anlegemaß, 6 Endmaß,
// 7 the grid, 8 the closing buttons.
#include <array>
#include <string>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "windows/elements/Elementhilfen.h"
#include "windows/frame/Berechnungsfenster.h"

class QxOrthoForm : public Berechnungsfenster {
 public:
  QxOrthoForm();

  // clang-format off
  //                                                            name               left   top width height caption             tab
  ui::ControlArray<ui::Label> OrthoText = addArray<ui::Label>("OrthoText", {
                                                              {0,                 2700,  480, 1200,  285, "Rechts"},
                                                              {1,                 3950,  480, 1200,  285, "Hoch"},
                                                              {2,                 5200,  480, 1000,  285, "Höhe"},
                                                              {3,                 6250,  480,  600,  285, "Sy."},
                                                              {4,                  120,  780, 1350,  285, "Anfangspunkt:"},
                                                              {5,                  120, 1110, 1350,  285, "Endpunkt:"},
                                                              {6,                  120, 1440, 1350,  285, "Anlegemaß:"},
                                                              {7,                  120, 1770, 1350,  285, "Endmaß:"},
                                                              {8,                 2700, 1440,  400,  285, "S="},
                                                              {9,                 4200, 1440,  450,  285, "E="},
                                                              {10,                2700, 1770,  400,  285, "M="},
                                                              {11,                4200, 1770,  450,  285, "WS="},
                                                              {12,                 120,  150, 1000,  285, "Rißbez.:"},
                                                              {13,                3600,  150, 1150,  285, "Berechn.Nr.:"},
                                                              {14,                5750, 1770,  350,  285, "D="}});
  ui::TextBox& OrthoRißbez      = add<ui::TextBox>({"OrthoRißbez",        1200,  120, 2200,  315, "",                  0});
  ui::TextBox& OrthoBernr       = add<ui::TextBox>({"OrthoBernr",         4800,  120, 1200,  315, "",                  1});
  ui::TextBox& OrthoAnfPnr      = add<ui::TextBox>({"OrthoAnfPnr",        1500,  750, 1100,  315, "",                  2});
  ui::Label&   OrthoAnfRechts   = add<ui::Label>  ({"OrthoAnfRechts",     2700,  780, 1200,  285});
  ui::Label&   OrthoAnfHoch     = add<ui::Label>  ({"OrthoAnfHoch",       3950,  780, 1200,  285});
  ui::Label&   OrthoAnfHöhe     = add<ui::Label>  ({"OrthoAnfHöhe",       5200,  780, 1000,  285});
  ui::Label&   OrthoAnfSym      = add<ui::Label>  ({"OrthoAnfSym",        6250,  780,  600,  285});
  ui::TextBox& OrthoEndPnr      = add<ui::TextBox>({"OrthoEndPnr",        1500, 1080, 1100,  315, "",                  3});
  ui::Label&   OrthoEndRechts   = add<ui::Label>  ({"OrthoEndRechts",     2700, 1110, 1200,  285});
  ui::Label&   OrthoEndHoch     = add<ui::Label>  ({"OrthoEndHoch",       3950, 1110, 1200,  285});
  ui::Label&   OrthoEndHöhe     = add<ui::Label>  ({"OrthoEndHöhe",       5200, 1110, 1000,  285});
  ui::Label&   OrthoEndSym      = add<ui::Label>  ({"OrthoEndSym",        6250, 1110,  600,  285});
  ui::TextBox& OrthoAnlegemass  = add<ui::TextBox>({"OrthoAnlegemass",    1500, 1410, 1100,  315, "",                  4});
  ui::Label&   OrthoL           = add<ui::Label>  ({"OrthoL",             3100, 1440, 1000,  285});
  ui::Label&   OrthoE           = add<ui::Label>  ({"OrthoE",             4650, 1440, 1000,  285});
  ui::TextBox& OrthoEndmass     = add<ui::TextBox>({"OrthoEndmass",       1500, 1740, 1100,  315, "",                  5});
  ui::Label&   OrthoM           = add<ui::Label>  ({"OrthoM",             3100, 1770, 1000,  285});
  ui::Label&   OrthoWs          = add<ui::Label>  ({"OrthoWs",            4650, 1770, 1000,  285});
  ui::Label&   OrthoD           = add<ui::Label>  ({"OrthoD",             6100, 1770,  850,  285});
  ui::Grid&    OrthoUebGitter   = add<ui::Grid>   ({"OrthoUebGitter",      120, 2160, 6840,  600});
  ui::Grid&    OrthoGitter      = add<ui::Grid>   ({"OrthoGitter",         120, 2760, 6840, 5400, "",                  7});
  ui::ControlArray<ui::Button> OrthoEnd = addArray<ui::Button>("OrthoEnd", {
                                                              {0,                  120, 2400, 1500,  375, "- Abbruch -",       6},
                                                              {2,                 1800, 8355, 1500,  375, "- Abbruch -",       9}});
  ui::Button&  OrthoEnd10       = add<ui::Button> ({"OrthoEnd10",          120, 8355, 1500,  375, "OK",                8});
  // clang-format on

  // --- the line ------------------------------------------------------------------
  std::string OrthoAnfpunktPnr;
  double OrthoAnfpunktRechts = 0, OrthoAnfpunktHoch = 0, OrthoAnfpunktHoehe = 0;
  std::string OrthoAnfpunktSymbol;
  Punktattribute OrthoAnfpunktAttribute;
  std::string OrthoEndpunktPnr;
  double OrthoEndpunktRechts = 0, OrthoEndpunktHoch = 0, OrthoEndpunktHoehe = 0;
  std::string OrthoEndpunktSymbol;
  Punktattribute OrthoEndpunktAttribute;
  double OrthoAnlegemassWert = 0;
  double OrthoEndmassWert = 0;
  bool OrthoOhneEndmass = true;
  double OrthoStreckeGerechnet = 0;   // S
  double OrthoMassstab = 1;           // M
  double OrthoToleranz = 0;           // D
  double OrthoWiderspruch = 0;        // WS
  double OrthoKoeffizientRechts = 0;  // o
  double OrthoKoeffizientHoch = 0;    // a
  bool OrthoKopfGeschrieben = false;
  bool OrthoPunktGespeichert = false;
  GrafikMarke OrthoMarkeAnfpunkt, OrthoMarkeEndpunkt, OrthoMarkeNeupunkt;
  GrafikLinie OrthoLinieMesslinie, OrthoLinieLotfuss;
  int& OrthoSatzzaehler = Satzzaehler;

  // --- the current row -----------------------------------------------------------
  std::string OrthoNeuPnr;
  double OrthoAbszisse = 0, OrthoOrdinate = 0;
  double OrthoNeuRechts = 0, OrthoNeuHoch = 0, OrthoNeuHoehe = 0;
  std::string OrthoNeuSymbol;
  // The text last confirmed with Enter, by column (0, 3, 4, 5 are used).
  std::array<std::string, 6> OrthoVorigeEingabe{};
  int OrthoLetzteZeile = 0, OrthoLetzteSpalte = 0;

  // --- procedures ------------------------------------------------------------
  int OrthoSetzeAnfpunkt();  // 0 found, -1 not
  int OrthoSetzeEndpunkt();  // 0 found and checked, -1 not
  int OrthoAnschluss();      // the check: 0, 1 success, -1 failed
  int OrthoZeigeAnschluss(double S, double E, double M, double D, double WS, bool mitE);
  void OrthoAnschlussEinzel();
  void OrthoGitterAn();
  void OrthoGitterEnde();
  void OrthoGitterPunktnummer();
  void OrthoGitterAbszisse();
  void OrthoGitterOrdinate();
  void OrthoZeige(double rechts, double hoch);
  int OrthoGitterSymbol();  // 0 stored, -1 not
  void OrthoGitterInkrement();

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
  void GitterEsc() override { OrthoGitterEnde(); }

 private:
  // What ZeileSpeichern came to.
  static constexpr int kGespeichert = 0;
  static constexpr int kAbgebrochen = -1;  // cancelled in "Punkt vorhanden"
  static constexpr int kAbgewiesen = -2;   // refused with a message
  // Anfangs- and Endpunkt are both known (their last look-ups found them).
  // Until then nothing is computed from them: the check's labels stay empty
  // and the grid does not open.
  bool PunkteBekannt() const;
  void AnschlussLeeren();
  void AnlegemassVerlassen();
  void EndmassVerlassen();
  // Ends the line (OrthoGitterEnde); false when the row being typed cannot
  // be taken and the user keeps the line open.
  bool LinieBeenden();
  bool GitterOffen() const;
  // The number step of row z: false when the cell is empty or "Zurück" in
  // "Punkt schon vorhanden:" emptied it.
  bool NummerPruefen(int z);
  void PunktBerechnen(int z, const std::string& pnr, double linie, double seitw);
  // The line's block of the Protokoll (PA, PE, the check), written once
  // before the line's first point is stored.
  void LinienblockSchreiben();
  // Computes the point of grid row z from its cells, each read as a whole
  // number (GitterZahl); false, with the message and the cursor in the cell,
  // when one shows no number.
  bool ZeileBerechnen(int z);
  void ZeileZeigen(int z, double rechts, double hoch);
  std::array<std::string, 3> Berechnungszellen(int z) const;
  bool ZeileBerechnet(int z) const;
  void RingLoeschen();
  // Enter in Sy.: the text as the last entry of the column, OK enabled,
  // closing button 2 disabled.
  void SymbolBestaetigt(int z);
  // The steps of OrthoGitterSymbol on row z without the focus: kGespeichert
  // (the cursor in the next empty row), kAbgebrochen (the row keeps its
  // values, the cursor in the next empty row) or kAbgewiesen (the cursor
  // stays).
  int ZeileSpeichern(int z);
  // The row taken as Enter in its symbol cell takes it.
  void ZeileNehmen(int zeile);
  // A typed cell's Enter step on its row, without moving the cursor.
  void ZelleNehmen(int z, int c);

  // The module header of the line is in the recording file (its end lines
  // are still owed).
  bool stapelKopf_ = false;
  bool anfBekannt_ = false;
  bool endBekannt_ = false;
  bool berechnet_ = false;
  int berechneteZeile_ = -1;
  std::array<std::string, 3> berechneteZellen_{};
  // The cell typed and not yet taken (none: -1).
  OffeneZelle offen_;
  // The rows of the grid under the element rule: which are stored, how a
  // typed cell, the row being typed and a click into the grid leave them.
  element::Neupunktzeilen<OffeneZelle> zeilen_{
      OrthoGitter,
      offen_,
      OrthoLetzteZeile,
      OrthoLetzteSpalte,
      {.erste = 3, .rechnen = 4, .rechnenName = "Seitw.", .leereZeileErreichbar = true},
      {.zelleNehmen = [this](int z, int c) { ZelleNehmen(z, c); },
       .zeileNehmen = [this](int z) { ZeileNehmen(z); },
       .zahl = [this](int z, int c) { return GitterZahl(z, c).has_value(); },
       .eingabespalte = [this](int c) { return Eingabespalte(c); }}};
};
