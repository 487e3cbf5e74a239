#pragma once
// QxVorwaertsschnittForm: "VR 10.00 Vorwärtsschnitt" (batch code VS), a new
// point intersected from two stations.
//
// At each station the surveyor read, on an unoriented circle, the direction
// to a known far target (Fernziel) and the direction to the new point, and
// with heights on (OptMitHoehe) the zenith angle to the new point. He types
// (or picks in the graphics window) station 1, its far target, their two
// readings and the zenith angle, the same for station 2, then the new
// point's number: entering that field computes the intersection (VorwCalc,
// windows/stationing/Schnittrechnung.h) and draws it; Enter in the symbol
// field (or "Punkt erzeugen", or the symbol field left any other way but
// for the number field, as for Tab onto "Felder löschen"; Feldwache)
// computes it again from the inputs shown,
// stores it (KorSpeichern, "Punkt vorhanden" when the number exists), raises
// the Berechnungsnummer (a Berechn.Nr. above 0), records the VS module,
// writes the record into the Protokoll and the Einzelprotokoll, marks the
// point black and empties the new-point readings, number and symbol for the
// next point from the same stations. A zenith angle is taken when its
// field is left, by Enter or any other key or click, as the readings are.
// A computed point shown and not stored follows its inputs: an input
// corrected and taken (Enter, or its field left) computes it again and shows
// it. While a computed point is shown with its number and not stored, closing
// the window (any way) and "Felder löschen" ask "Jetzt speichern ?" first:
// "Ja" stores it, "Nein" gives it up, "Abbrechen" keeps the window as it is.
//
// Field numbers: 1 Rißbez., 2 Berechn.Nr., 3 station 1, 4 far target 1,
// 5 and 6 its readings, 7 to 10 the same for station 2, 11 new point, 12
// symbol; the zenith fields have none. The graphics pick fills 3, 4, 7, 8.
//
// In a batch run the window replays one VS module when it is activated:
// it reads the module, looks the four points up, computes with the values
// as read, stores the new point, writes the Protokoll record once and waits
// for "Weiter". Nothing is recorded during a replay. The module says
// whether the window computed the height (the word after the zenith angle
// of STANDP1WS): the replay computes it or not as recorded, whatever the
// option "mit Höhen" says by then; a module without the word follows the
// option.
#include <optional>
#include <string>

#include "graphics/Grafikmodul.h"
#include "store/Koordinatenmodul.h"
#include "windows/frame/Berechnungsfenster.h"
#include "windows/frame/Feldwache.h"
#include "windows/stationing/Schnittrechnung.h"

class QxVorwaertsschnittForm : public Berechnungsfenster, public VorwZustand {
 public:
  QxVorwaertsschnittForm();

  // clang-format off
  //                                                            name                 left   top width height caption              tab
  ui::ControlArray<ui::Label> VorwText = addArray<ui::Label>("VorwText", {
                                                              {0,                   2850,  570, 1250,  285, "Rechts"},
                                                              {1,                   4150,  570, 1250,  285, "Hoch"},
                                                              {2,                   5450,  570,  800,  285, "Höhe"},
                                                              {3,                    120,  870, 2000,  285, "1. Standpunkt:"},
                                                              {4,                    240, 1170, 1400,  285, "Punktnr.:"},
                                                              {5,                    240, 1530, 1400,  285, "Pnr. Fernziel:"},
                                                              {6,                    240, 1890, 1400,  285, "Richt. Fernziel:"},
                                                              {7,                   2900, 1890,  600,  285, "(gon)"},
                                                              {8,                    240, 2250, 1400,  285, "Ri. Neup.:"},
                                                              {9,                   2900, 2250,  600,  285, "(gon)"},
                                                              {10,                   120, 2670, 2000,  285, "2. Standpunkt:"},
                                                              {11,                   240, 2970, 1400,  285, "Punktnr.:"},
                                                              {12,                   240, 3330, 1400,  285, "Pnr. Fernziel:"},
                                                              {13,                   240, 3690, 1400,  285, "Richt. Fernziel:"},
                                                              {14,                  2900, 3690,  600,  285, "(gon)"},
                                                              {15,                   240, 4050, 1400,  285, "Ri. Neup.:"},
                                                              {16,                  2900, 4050,  600,  285, "(gon)"},
                                                              {17,                   120, 4770, 1500,  285, "Neupunkt:"},
                                                              {18,                   120,  150, 1000,  285, "Rißbez.:"},
                                                              {19,                  3600,  150, 1150,  285, "Berechn.Nr.:"},
                                                              {20,                  5050, 4470, 1200,  285, "Höhe (Mittel)"},
                                                              {21,                   120, 5130, 1800,  285, "Schnittwinkel Tau="},
                                                              {22,                  3600, 2250,  450,  285, "Vk:"},
                                                              {23,                  3600, 4050,  450,  285, "Vk:"},
                                                              {24,                  4150, 5130, 1250,  285, "Parallaxe:"},
                                                              {25,                  3100, 5130,  500,  285, "gon"}});
  ui::TextBox& VorwRissbez        = add<ui::TextBox>({"VorwRissbez",         1200,  120, 2200,  315, "",                  0});
  ui::TextBox& VorwBernr          = add<ui::TextBox>({"VorwBernr",           4800,  120, 1200,  315, "",                  1});
  ui::TextBox& VorwStandPnr1      = add<ui::TextBox>({"VorwStandPnr1",       1700, 1140, 1100,  315, "",                  2});
  ui::Label&   VorwStandRechts1   = add<ui::Label>  ({"VorwStandRechts1",    2850, 1170, 1250,  285});
  ui::Label&   VorwStandHoch1     = add<ui::Label>  ({"VorwStandHoch1",      4150, 1170, 1250,  285});
  ui::Label&   VorwStandHoehe1    = add<ui::Label>  ({"VorwStandHoehe1",     5450, 1170,  800,  285});
  ui::Label&   VorwStandSym1      = add<ui::Label>  ({"VorwStandSym1",       6300, 1170,  400,  285});
  ui::TextBox& VorwFernPnr1       = add<ui::TextBox>({"VorwFernPnr1",        1700, 1500, 1100,  315, "",                  3});
  ui::Label&   VorwFernRechts1    = add<ui::Label>  ({"VorwFernRechts1",     2850, 1530, 1250,  285});
  ui::Label&   VorwFernHoch1      = add<ui::Label>  ({"VorwFernHoch1",       4150, 1530, 1250,  285});
  ui::Label&   VorwFernHoehe1     = add<ui::Label>  ({"VorwFernHoehe1",      5450, 1530,  800,  285});
  ui::Label&   VorwFernSym1       = add<ui::Label>  ({"VorwFernSym1",        6300, 1530,  400,  285});
  ui::TextBox& VorwRichtungFern1  = add<ui::TextBox>({"VorwRichtungFern1",   1700, 1860, 1100,  315, "",                  4});
  ui::TextBox& VorwRichtung1      = add<ui::TextBox>({"VorwRichtung1",       1700, 2220, 1100,  315, "",                  5});
  ui::TextBox& VorwVK1            = add<ui::TextBox>({"VorwVK1",             4100, 2220, 1100,  315, "",                  6});
  ui::TextBox& VorwStandPnr2      = add<ui::TextBox>({"VorwStandPnr2",       1700, 2940, 1100,  315, "",                  7});
  ui::Label&   VorwStandRechts2   = add<ui::Label>  ({"VorwStandRechts2",    2850, 2970, 1250,  285});
  ui::Label&   VorwStandHoch2     = add<ui::Label>  ({"VorwStandHoch2",      4150, 2970, 1250,  285});
  ui::Label&   VorwStandHoehe2    = add<ui::Label>  ({"VorwStandHoehe2",     5450, 2970,  800,  285});
  ui::Label&   VorwStandSym2      = add<ui::Label>  ({"VorwStandSym2",       6300, 2970,  400,  285});
  ui::TextBox& VorwFernPnr2       = add<ui::TextBox>({"VorwFernPnr2",        1700, 3300, 1100,  315, "",                  8});
  ui::Label&   VorwFernRechts2    = add<ui::Label>  ({"VorwFernRechts2",     2850, 3330, 1250,  285});
  ui::Label&   VorwFernHoch2      = add<ui::Label>  ({"VorwFernHoch2",       4150, 3330, 1250,  285});
  ui::Label&   VorwFernHoehe2     = add<ui::Label>  ({"VorwFernHoehe2",      5450, 3330,  800,  285});
  ui::Label&   VorwFernSym2       = add<ui::Label>  ({"VorwFernSym2",        6300, 3330,  400,  285});
  ui::TextBox& VorwRichtungFern2  = add<ui::TextBox>({"VorwRichtungFern2",   1700, 3660, 1100,  315, "",                  9});
  ui::TextBox& VorwRichtung2      = add<ui::TextBox>({"VorwRichtung2",       1700, 4020, 1100,  315, "",                 10});
  ui::TextBox& VorwVK2            = add<ui::TextBox>({"VorwVK2",             4100, 4020, 1100,  315, "",                 11});
  ui::TextBox& VorwNeuPnr         = add<ui::TextBox>({"VorwNeuPnr",          1700, 4740, 1100,  315, "",                 12});
  ui::Label&   VorwNeuRechts      = add<ui::Label>  ({"VorwNeuRechts",       2850, 4770, 1250,  285});
  ui::Label&   VorwNeuHoch        = add<ui::Label>  ({"VorwNeuHoch",         4150, 4770, 1250,  285});
  ui::Label&   VorwNeuHoehe       = add<ui::Label>  ({"VorwNeuHoehe",        5450, 4770,  800,  285});
  ui::TextBox& VorwNeuSym         = add<ui::TextBox>({"VorwNeuSym",          6300, 4740,  450,  315, "",                 13});
  ui::Label&   VorwTau            = add<ui::Label>  ({"VorwTau",             1900, 5130, 1150,  285});
  ui::Label&   VorwParallaxe      = add<ui::Label>  ({"VorwParallaxe",       5450, 5130,  800,  285});
  ui::Button&  VorwNeupErz        = add<ui::Button> ({"VorwNeupErz",          120, 5610, 1600,  375, "Punkt erzeugen",   14});
  ui::Button&  VorwEnd10          = add<ui::Button> ({"VorwEnd10",           1900, 5610, 1600,  375, "Felder löschen",   15});
  ui::ControlArray<ui::Button> VorwEnd = addArray<ui::Button>("VorwEnd", {
                                                              {2,                   3680, 5610, 1600,  375, "- Abbruch -",      16}});
  // clang-format on

  // New points whose records this opening of the window has written (the
  // print offer on "- Abbruch -" tests it).
  int& VorwAusgabeAnzahl = Satzzaehler;
  GrafikMarke VorwMarkeStand1, VorwMarkeFern1, VorwMarkeStand2, VorwMarkeFern2, VorwMarkeNeu;
  GrafikLinie VorwLinieFern1, VorwLinieFern2, VorwLinieNeu1, VorwLinieNeu2;

  // --- procedures ------------------------------------------------------------
  // Looks up station k (art 1) or its far target (art 2) by the number in its
  // field: the point's values into the state, its labels, a red mark,
  // LetzterPunkt. -1 when the number is neither found nor entered: the point
  // is then unset (its labels empty, its mark and sight line gone), so no
  // computation uses the values of an earlier number.
  int VorwSetzePunkt(int k, int art);
  // The new point and tau in their labels.
  void VorwBerechnungAnzeigen();
  // The computation with the state as it stands and its display; false when
  // nothing was computed (a point unset, or the rays do not meet, said in a
  // message). Heights as the replayed module says (VorwModulHoehen), else
  // by the option "mit Höhen"; what it used is VorwHoehenGerechnet.
  bool VorwBerechnen();
  std::optional<bool> VorwModulHoehen;
  bool VorwHoehenGerechnet = false;
  // The new point created: Enter in the symbol field, "Punkt erzeugen", the
  // symbol field left any other way (`weiter`: the focus goes to station 1
  // afterwards). Abgewiesen when the inputs shown give no point (its
  // message said why); Abgebrochen when "Punkt vorhanden" was cancelled
  // (nothing stored, the point and its number stay shown); Genommen
  // otherwise (stored, or no number to store under).
  Feldwache::Ergebnis VorwPunktErzeugen(bool weiter = true);
  void VorwResetKlein(bool fokus = true);
  void VorwReset();
  void VorwGrafikLöschen();

 protected:
  void Zustandsbeginn() override;
  void NachDemLaden() override;
  void Aktivierung() override;
  void StapelKnoepfe() override;
  Wiedergabeergebnis Wiedergabe() override;
  void Abschluss(int art) override;
  void StapelAbschluss() override {}
  bool Schliessanfrage(ui::CloseReason reason) override;
  void BeimEntladen() override;

 private:
  ui::TextBox& PunktFeld(int k, int art);
  VorwPunkt& Punkt(int k, int art);
  GrafikMarke& PunktMarke(int k, int art);
  void PunktLabels(int k, int art, const VorwPunkt* p);
  void Sichtlinie(int k);
  void NeupunktFeldBetreten();
  // A point shown and not stored follows its inputs: an input taken anew
  // (a point looked up, a reading read) computes it again and shows it.
  void GezeigtNachfuehren();
  // Before the window closes or empties: the input box with the focus,
  // typed over and not yet left, taken as leaving it takes it.
  void EingabeNehmen();
  void Hoehenfelder(bool mitHoehe);
  // The inputs shown taken over before a point is stored: the four points
  // looked up again where their field shows another number (or they are
  // unset), the readings from their fields, number and symbol. false when a
  // point is missing.
  bool EingabenUebernehmen();
  // Stores the new point (an empty attribute record) through the frame's
  // NeupunktSpeichern; VorwNeu.Pnr and its field follow the number the
  // point went under. Interactive: the computation number is raised, the
  // record goes into the Protokoll and the Einzelprotokoll and the module is
  // recorded; in a replay the Protokoll only. Negative: cancelled, nothing
  // written.
  int NeupunktAnlegen(bool interaktiv);
  // DruckKopf and the intersection block (the doubled-computation lines
  // follow from the store result).
  void Protokollsatz();
  // A computed point is shown under a number and not stored (outside a
  // batch run): closing or "Felder löschen" asks about it.
  bool NeupunktOffen() const;

  Feldwache wache_;
  bool ungespeichert_ = false;  // the point shown was computed and not stored since
};
