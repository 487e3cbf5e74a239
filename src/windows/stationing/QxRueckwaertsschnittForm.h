#pragma once
// QxRueckwaertsschnittForm: "VR 11.00 Rückwärtsschnitt" (batch code RS), a
// new point resected from three known connection points.
//
// At the new point the surveyor read the directions to three connection
// points (point 2 the middle one). He chooses the method (Cassini or
// Collins, taken when the option button loses the focus), types or picks
// the three points with their directions, then the new point's number:
// entering that field computes the point with Tau1 and Tau2
// (windows/stationing/Schnittrechnung.h) and rings it blue. A direction
// enters the computation when its field is left. Enter in the symbol field
// (or "Punkt erzeugen", or the symbol field left any other way but for the
// number field, as for Tab onto "Felder löschen"; Feldwache) computes it
// again from those directions, stores it
// (KorSpeichern, "Punkt vorhanden" when the number exists;
// no height, an empty attribute record), raises the Berechnungsnummer (a
// Berechn.Nr. above 0), records the RS module, writes the record into the
// Protokoll and the Einzelprotokoll, marks the point black and empties the
// new-point fields; the connection points and their directions stay for the
// next point, the focus goes back to the first point field. A computed
// point shown and not stored follows its inputs: a point or direction
// corrected and taken (Enter, or its field left) computes it again and
// shows it (or, giving none, shows none). While a computed point is shown
// with its number and not stored, closing the window (any way) and "Felder
// löschen" ask "Jetzt speichern ?" first.
//
// Field numbers: 1 Rißbez., 2 Berechn.Nr., 3/5/7 the points, 4/6/8 their
// directions, 9 the new point (its symbol field keeps 9). The graphics pick
// fills 3, 5, 7.
//
// In a batch run the window replays one RS module when it is activated
// (Cassini unless "PARAM COLLINS"): it reads the module, looks the points
// up, computes, stores the new point, writes the Protokoll record once and
// waits for "Weiter". Nothing is recorded into the batch file during a run.
// A computation refused in the replay ends the run and leaves the window
// open with the replayed values for the user; a cancelled look-up leaves it
// waiting, and a point the user then completes and stores with Enter in the
// symbol field is stored and written to the Protokoll before "Weiter".
#include <array>
#include <string>

#include "graphics/Grafikmodul.h"
#include "store/Koordinatenmodul.h"
#include "windows/frame/Berechnungsfenster.h"
#include "windows/frame/Feldwache.h"
#include "windows/stationing/Schnittrechnung.h"

class QxRueckwaertsschnittForm : public Berechnungsfenster, public RueckZustand {
 public:
  QxRueckwaertsschnittForm();

  // clang-format off
  //                                                            name                   left   top width height caption                  tab  container
  ui::ControlArray<ui::Label> RueckwText = addArray<ui::Label>("RueckwText", {
                                                              {0,                     2850, 1470, 1250,  285, "Rechts"},
                                                              {1,                     4150, 1470, 1250,  285, "Hoch"},
                                                              {2,                     5450, 1470,  800,  285, "Höhe"},
                                                              {3,                      120, 1470, 2000,  285, "Anschlußpunkte:"},
                                                              {4,                      240, 1770, 1400,  285, "1. Punktnr.:"},
                                                              {5,                      240, 2130, 1400,  285, "1. Richtung:"},
                                                              {6,                      240, 2490, 1400,  285, "2. Punktnr.:"},
                                                              {7,                      240, 2850, 1400,  285, "2. Richtung:"},
                                                              {8,                      240, 3210, 1400,  285, "3. Punktnr.:"},
                                                              {9,                      240, 3570, 1400,  285, "3. Richtung:"},
                                                              {10,                     120, 3990, 1500,  285, "Schnittwinkel"},
                                                              {11,                    1700, 3990,  600,  285, "Tau1="},
                                                              {12,                    3600, 3990,  600,  285, "Tau2="},
                                                              {13,                     120, 4470, 1500,  285, "Neupunkt:"},
                                                              {18,                     120,  150, 1000,  285, "Rißbez.:"},
                                                              {19,                    3600,  150, 1150,  285, "Berechn.Nr.:"}});
  ui::TextBox& RueckRissbez        = add<ui::TextBox>({"RueckRissbez",         1200,  120, 2200,  315, "",                        0});
  ui::TextBox& RueckBernr          = add<ui::TextBox>({"RueckBernr",           4800,  120, 1200,  315, "",                        1});
  ui::Frame&   RueckRahmen2        = add<ui::Frame>  ({"RueckRahmen2",          120,  540, 3400,  700, "Berechnungsverfahren"});
  ui::OptionButton& RueckwOptionCassini = add<ui::OptionButton>({"RueckwOptionCassini", 240, 300, 1400, 285, "Cassini",  13, &RueckRahmen2});
  ui::OptionButton& RueckwOptionCollins = add<ui::OptionButton>({"RueckwOptionCollins", 1800, 300, 1400, 285, "Collins", 14, &RueckRahmen2});
  ui::TextBox& RueckPnr1           = add<ui::TextBox>({"RueckPnr1",            1700, 1740, 1100,  315, "",                        2});
  ui::Label&   RueckRechts1        = add<ui::Label>  ({"RueckRechts1",         2850, 1770, 1250,  285});
  ui::Label&   RueckHoch1          = add<ui::Label>  ({"RueckHoch1",           4150, 1770, 1250,  285});
  ui::Label&   RueckHoehe1         = add<ui::Label>  ({"RueckHoehe1",          5450, 1770,  800,  285});
  ui::Label&   RueckSym1           = add<ui::Label>  ({"RueckSym1",            6300, 1770,  400,  285});
  ui::TextBox& RueckRichtung1      = add<ui::TextBox>({"RueckRichtung1",       1700, 2100, 1100,  315, "",                        3});
  ui::TextBox& RueckPnr2           = add<ui::TextBox>({"RueckPnr2",            1700, 2460, 1100,  315, "",                        4});
  ui::Label&   RueckRechts2        = add<ui::Label>  ({"RueckRechts2",         2850, 2490, 1250,  285});
  ui::Label&   RueckHoch2          = add<ui::Label>  ({"RueckHoch2",           4150, 2490, 1250,  285});
  ui::Label&   RueckHoehe2         = add<ui::Label>  ({"RueckHoehe2",          5450, 2490,  800,  285});
  ui::Label&   RueckSym2           = add<ui::Label>  ({"RueckSym2",            6300, 2490,  400,  285});
  ui::TextBox& RueckRichtung2      = add<ui::TextBox>({"RueckRichtung2",       1700, 2820, 1100,  315, "",                        5});
  ui::TextBox& RueckPnr3           = add<ui::TextBox>({"RueckPnr3",            1700, 3180, 1100,  315, "",                        6});
  ui::Label&   RueckRechts3        = add<ui::Label>  ({"RueckRechts3",         2850, 3210, 1250,  285});
  ui::Label&   RueckHoch3          = add<ui::Label>  ({"RueckHoch3",           4150, 3210, 1250,  285});
  ui::Label&   RueckHoehe3         = add<ui::Label>  ({"RueckHoehe3",          5450, 3210,  800,  285});
  ui::Label&   RueckSym3           = add<ui::Label>  ({"RueckSym3",            6300, 3210,  400,  285});
  ui::TextBox& RueckRichtung3      = add<ui::TextBox>({"RueckRichtung3",       1700, 3540, 1100,  315, "",                        7});
  ui::Label&   RueckTau1           = add<ui::Label>  ({"RueckTau1",            2300, 3990, 1100,  285});
  ui::Label&   RueckTau2           = add<ui::Label>  ({"RueckTau2",            4200, 3990, 1100,  285});
  ui::TextBox& RueckNeuPnr         = add<ui::TextBox>({"RueckNeuPnr",          1700, 4440, 1100,  315, "",                        8});
  ui::Label&   RueckNeuRechts      = add<ui::Label>  ({"RueckNeuRechts",       2850, 4470, 1250,  285});
  ui::Label&   RueckNeuHoch        = add<ui::Label>  ({"RueckNeuHoch",         4150, 4470, 1250,  285});
  ui::Label&   RueckNeuHoehe       = add<ui::Label>  ({"RueckNeuHoehe",        5450, 4470,  800,  285});
  ui::TextBox& RueckNeuSym         = add<ui::TextBox>({"RueckNeuSym",          6300, 4440,  450,  315, "",                        9});
  ui::Button&  RueckNeupErz        = add<ui::Button> ({"RueckNeupErz",          120, 5010, 1600,  375, "Punkt erzeugen",        10});
  ui::Button&  RueckEnd10          = add<ui::Button> ({"RueckEnd10",           1900, 5010, 1600,  375, "Felder löschen",        11});
  ui::ControlArray<ui::Button> RueckEnd = addArray<ui::Button>("RueckEnd", {
                                                              {2,                     3680, 5010, 1600,  375, "- Abbruch -",           12}});
  // clang-format on

  // New points stored since the window was loaded (the print offer on
  // "- Abbruch -" tests it).
  int& RueckNeupunktAnzahl = Satzzaehler;
  std::array<GrafikMarke, 3> RueckMarke{};
  GrafikMarke RueckNeuMarke;

  // --- procedures ------------------------------------------------------------
  // Looks up connection point k (1, 2, 3) by the number in its field: the
  // point's values into the state, its labels, a red mark, LetzterPunkt.
  // -1 when the number is neither found nor entered: the point is then
  // unset (labels empty, mark gone), so no computation uses the values of an
  // earlier number.
  int RueckSetzePunkt(int k);
  void RueckReset();
  void RueckGrafikLöschen();
  void RueckBerechnungAnzeigen();
  // The computation by the method chosen and its display; false when
  // nothing was computed (its message shown, the focus in the third
  // direction), or a point is unset.
  // A point shown and not stored follows its inputs: an input taken anew
  // (a point looked up, a direction read) computes it again and shows it,
  // or, when the inputs give none, shows none.
  void GezeigtNachfuehren();
  // Before the window closes or empties: the input box with the focus,
  // typed over and not yet left, taken as leaving it takes it.
  void EingabeNehmen();
  bool RueckBerechnen();
  // Storing the new point: Enter in the symbol field, "Punkt erzeugen", the
  // symbol field left any other way (`weiter`: the focus goes to the first
  // point field afterwards). Abgewiesen when the inputs shown give no point
  // (its message said why); Abgebrochen when "Punkt vorhanden" was cancelled
  // (nothing stored, the point and its number stay shown); Genommen
  // otherwise (stored, or no number to store under).
  Feldwache::Ergebnis RueckPunktErzeugen(bool weiter = true);

 protected:
  void Zustandsbeginn() override;
  void NachDemLaden() override;
  void Aktivierung() override;
  void StapelKnoepfe() override;
  Wiedergabeergebnis Wiedergabe() override;
  void Abschluss(int art) override;
  void StapelAbschluss() override;
  bool Schliessanfrage(ui::CloseReason reason) override;
  void BeimEntladen() override;

 private:
  ui::TextBox& PunktFeld(int k);
  ui::TextBox& RichtungFeld(int k);
  void PunktLabels(int k, const RueckAnschlusspunkt* p);
  void Ring(std::int32_t farbe);
  // The inputs taken over before a point is stored: the points looked up
  // again where their field shows another number (or they are unset),
  // number and symbol. The directions stay as their fields left them.
  // false when a point is missing.
  bool EingabenUebernehmen();
  // Stores the new point through the frame's NeupunktSpeichern;
  // RueckNeupunkt.Pnr follows the number the point went under.
  // Interactive: the computation number is raised, the record goes into the
  // Protokoll and the Einzelprotokoll and the module is recorded; in a
  // replay the Protokoll only. Negative: cancelled, nothing written.
  int NeupunktAnlegen(bool interaktiv);
  // DruckKopf and the resection block (the doubled-computation lines follow
  // from the store result).
  void Protokollsatz();
  bool ringGezeichnet_ = false;
  Feldwache wache_;
  bool ungespeichert_ = false;  // the point shown was computed and not stored since
};
