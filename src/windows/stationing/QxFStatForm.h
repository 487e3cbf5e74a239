#pragma once
// QxFStatForm: "VR 19.50 Freie Stationierung" (batch code FS).
//
// The surveyor determines a station from observations to connection points
// (a Helmert fit, or a congruent fit with scale 1, over all rows of the
// connection grid), or connects a known station polarly to one connection
// point, stores it, then computes, averages and stores polar points from it
// and checks staked points against a string line (Schnurgerüst). The
// observations are typed into the grids, read block by block from a GSI-8
// or CADdy measurement file (one block per press of the file button),
// handed over by the instrument window, or replayed from a batch file.
//
// The window's state is carried by the captions of its buttons, as the
// surveyor sees them: the third computation button reads "Stp.übernehmen"
// after a fit, "Weiter: polare P." after a polar connection, "Pkte
// übernehmen" for the polar points and "Messungen mitteln" while a number
// repeats among them. The window keeps the same meaning as a state enum
// (Schritt) and derives the captions from it.
//
// The string line's measured point (number, Hz, Vk, sD, symbol) is stored
// by "Punkt übernehmen" only; Enter in its last box leads there, and left
// any other way its boxes keep it. A number without its measurement (Hz
// and a distance sD other than 0) is no measured point: the button refuses
// it, naming what is missing, and nothing asks about it. Whatever gives it up before ("Neue
// Linie", the frame's "- Abbruch -", "Schnurgerüst" again, "Neuer Stp.",
// "Aus Meßdatei", closing the window, a measurement received into its
// boxes) asks "Jetzt übernehmen ?" first: "Ja" stores it as the button
// does, "Nein" gives it up, "Abbrechen" keeps the window as it is.
//
// So too the polar points computed and not taken over: whatever gives them
// up or replaces them ("Neuer Stp.", "Aus Meßdatei (GSI)" and "(CADdy)",
// whose block begins a new station, closing the window any way, a
// measurement received into a row that shows such a point) asks first;
// "Ja" takes them all over as "Pkte übernehmen" does. A new station begun
// by a measurement file ends the station before as "Neuer Stp." ends it
// (its batch module, its drawings).
//
// Field numbers (AktivesEingabefeld; the graphics pick and the instrument
// window find their field by them): 1 station number, 2 instrument height,
// 3 default reflector height, 10 the connection grid's number column (19 in
// the one-row grid of a polar connection), 20 the polar grid, 30 and 31 the
// string line's start and end point, 32 the measured point of the string
// line; -1 none.
//
// Intake from the instrument window (QxTheoForm). The instrument window
// sets PunktuebernahmeAktiv and AufrufendesFormular (the "Vom Theodoliten"
// button does so before it opens it) and hands each received measurement
// to one of the Theo... entries below, with the values as texts as the
// instrument gives them ("," or "." decimal point):
//   TheoStandpunkt(pnr)          station number into its box, focus there;
//   TheoInstrumentenhoehe(text)  instrument height, focus there;
//   TheoReflektorhoehe(text)     default reflector height, focus there;
//   TheoAnschlussmessung(...)    one row of the connection grid (number, Hz,
//                                V, slope distance, reflector height; an
//                                empty reflector height takes the default);
//   TheoPolarmessung(...)        one row of the polar grid (also symbol and
//                                line mark "L");
//   TheoSchnurmessung(...)       the measured point of the string line, the
//                                focus on "Punkt übernehmen".
// Each entry writes the cells with DialogWert "Theo" and ends on column 0,
// as the grid's own intake expects (the window then takes the row, looks
// the point up, computes and moves on).
#include <optional>
#include <string>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "instruments/TheoEmpfaenger.h"
#include "store/DateiDienste.h"
#include "windows/frame/Berechnungsfenster.h"
#include "windows/frame/Feldwache.h"
#include "windows/stationing/FstatMessdatei.h"

class QxFStatForm : public Berechnungsfenster, public TheoEmpfaenger {
 public:
  QxFStatForm();

  // clang-format off
  //                                                            name                  left   top width height caption                    tab
  ui::ControlArray<ui::Label> FstatText = addArray<ui::Label>("FstatText", {
                                                              {1,                    120,  810, 1550,  285, "Instrumentenhöhe:"},
                                                              {2,                   5050,  810, 1100,  285, "Vorgabewert"},
                                                              {3,                   2800,  810, 1250,  285, "Reflektorhöhe:"},
                                                              {4,                    120,  450, 1150,  285, "Standpunkt:"},
                                                              {5,                   2600,  150, 1200,  285, "Rechts"},
                                                              {6,                   3850,  150, 1200,  285, "Hoch"},
                                                              {7,                   5100,  150, 1000,  285, "Höhe"},
                                                              {8,                   6250,  150,  700,  285, "Sy."},
                                                              {9,                   7450, 8565,  800,  285, "Symbol:"},
                                                              {10,                  5350, 8565, 1250,  285, "Linienverb.:"},
                                                              {11,                  6250, 7740, 1150,  285, "Refl-Höhe:"},
                                                              {12,                   120, 7430,  400,  285, "M="},
                                                              {13,                  1850, 7430,  800,  285, "Drehwi.="},
                                                              {14,                  3800, 7430,  450,  285, "MK="},
                                                              {15,                  5200, 7430,  450,  285, "ML="},
                                                              {16,                  6900, 7430,  600,  285, "Zeiger"},
                                                              {17,                  7600, 7430,  600,  285, "Anzahl"}});
  ui::TextBox& FstatStandPnr         = add<ui::TextBox>({"FstatStandPnr",         1300,  420, 1200,  315, "",                         0});
  ui::Label&   FstatStandRechts      = add<ui::Label>  ({"FstatStandRechts",      2600,  450, 1200,  285});
  ui::Label&   FstatStandHoch        = add<ui::Label>  ({"FstatStandHoch",        3850,  450, 1200,  285});
  ui::Label&   FStatStandHöhe        = add<ui::Label>  ({"FStatStandHöhe",        5100,  450, 1050,  285});
  ui::TextBox& FStatStandSym         = add<ui::TextBox>({"FStatStandSym",         6250,  420,  700,  315, "",                         1});
  ui::TextBox& FStatInstrumentenHöhe = add<ui::TextBox>({"FStatInstrumentenHöhe", 1700,  780,  900,  315, "",                         2});
  ui::TextBox& FStatReflektorHöhe    = add<ui::TextBox>({"FStatReflektorHöhe",    4100,  780,  900,  315, "",                         3});
  ui::Button&  FStatTheo             = add<ui::Button> ({"FStatTheo",             6250,  780, 1800,  345, "Vom Theodoliten",          4});
  ui::ControlArray<ui::Button> FstatAusGSI = addArray<ui::Button>("FstatAusGSI", {
                                                              {0,                    120, 1170, 2100,  345, "Aus Meßdatei (GSI)",       5},
                                                              {1,                   2300, 1170, 2100,  345, "Aus Meßdatei (CADdy)",     6}});
  ui::Label&   FStatGSIdateiName     = add<ui::Label>  ({"FStatGSIdateiName",     4500, 1200, 4100,  285});
  ui::Grid&    FStatGitter           = add<ui::Grid>   ({"FStatGitter",            120, 1600, 8400, 5700, "",                         7});
  ui::Grid&    FStatAbwGitter        = add<ui::Grid>   ({"FStatAbwGitter",         120, 1775, 8000, 5500, "",                         8});
  ui::Grid&    FStatPolarGitter      = add<ui::Grid>   ({"FStatPolarGitter",       120, 1600, 8400, 5700, "",                         9});
  ui::ControlArray<ui::Frame> FStatRahmen = addArray<ui::Frame>("FStatRahmen", {
                                                              {2,                    120, 1600, 8400, 3500, ""}});
  ui::Frame&   FStatSchnurRahmen     = add<ui::Frame>  ({"FStatSchnurRahmen",       60,  120, 8280, 3300, "Schnurgerüst", ui::kNoTabIndex, &FStatRahmen(2)});
  ui::ControlArray<ui::Label> FstatSchnurText = addArray<ui::Label>("FstatText", {
                                                              {18,                  2750,  240, 1200,  285, "Rechts",                 ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {21,                  4000,  240, 1200,  285, "Hoch",                   ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {19,                  5250,  240,  900,  285, "Höhe",                   ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {20,                  6250,  240,  600,  285, "Sy.",                    ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {22,                   120,  570, 1400,  285, "Anf.punkt Linie",        ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {27,                   120,  930, 1400,  285, "Endpunkt Linie",         ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {23,                   120, 1320, 2000,  285, "Gemessener Punkt:",      ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {26,                   120, 1620, 1250,  285, "Punktnummer:",           ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {31,                  1500, 1620,  950,  285, "Hz",                     ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {30,                  2550, 1620,  950,  285, "Vk",                     ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {29,                  3600, 1620,  950,  285, "sD",                     ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {0,                   4650, 1620,  700,  285, "Sy.",                    ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {24,                  5500, 1620, 1100,  285, "Linie",                  ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {25,                  6700, 1620, 1100,  285, "Seitwärts",              ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {28,                   120, 2340, 1900,  285, "(zu voriger Linie)",     ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {32,                  3400, 2340,  600,  285, "Linie",                  ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {33,                  5250, 2340,  900,  285, "Seitwärts",              ui::kNoTabIndex, &FStatSchnurRahmen}});
  ui::ControlArray<ui::TextBox> FStatSchnurLiniePnr = addArray<ui::TextBox>("FStatSchnurLiniePnr", {
                                                              {0,                   1500,  540, 1150,  315, "",                       20, &FStatSchnurRahmen},
                                                              {1,                   1500,  900, 1150,  315, "",                       21, &FStatSchnurRahmen}});
  ui::ControlArray<ui::Label> FStatSchnurLinieRechts = addArray<ui::Label>("FStatSchnurLinieRechts", {
                                                              {0,                   2750,  570, 1200,  285, "",                      ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {1,                   2750,  930, 1200,  285, "",                      ui::kNoTabIndex, &FStatSchnurRahmen}});
  ui::ControlArray<ui::Label> FStatSchnurLinieHoch = addArray<ui::Label>("FStatSchnurLinieHoch", {
                                                              {0,                   4000,  570, 1200,  285, "",                      ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {1,                   4000,  930, 1200,  285, "",                      ui::kNoTabIndex, &FStatSchnurRahmen}});
  ui::ControlArray<ui::Label> FStatSchnurLinieHöhe = addArray<ui::Label>("FStatSchnurLinieHöhe", {
                                                              {0,                   5250,  570,  900,  285, "",                      ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {1,                   5250,  930,  900,  285, "",                      ui::kNoTabIndex, &FStatSchnurRahmen}});
  ui::ControlArray<ui::Label> FStatSchnurLinieSymbol = addArray<ui::Label>("FStatSchnurLinieSymbol", {
                                                              {0,                   6250,  570,  600,  285, "",                      ui::kNoTabIndex, &FStatSchnurRahmen},
                                                              {1,                   6250,  930,  600,  285, "",                      ui::kNoTabIndex, &FStatSchnurRahmen}});
  ui::TextBox& FStatSchnurPnr        = add<ui::TextBox>({"FStatSchnurPnr",         120, 1920, 1250,  315, "",                        22, &FStatSchnurRahmen});
  ui::TextBox& FStatSchnurHz         = add<ui::TextBox>({"FStatSchnurHz",         1500, 1920,  950,  315, "",                        23, &FStatSchnurRahmen});
  ui::TextBox& FStatSchnurVk         = add<ui::TextBox>({"FStatSchnurVk",         2550, 1920,  950,  315, "",                        24, &FStatSchnurRahmen});
  ui::TextBox& FStatSchnursD         = add<ui::TextBox>({"FStatSchnursD",         3600, 1920,  950,  315, "",                        25, &FStatSchnurRahmen});
  ui::TextBox& FStatSchnurSy         = add<ui::TextBox>({"FStatSchnurSy",         4650, 1920,  700,  315, "",                        26, &FStatSchnurRahmen});
  ui::Label&   FStatSchnurLinie      = add<ui::Label>  ({"FStatSchnurLinie",      5500, 1950, 1100,  285, "",                       ui::kNoTabIndex, &FStatSchnurRahmen});
  ui::Label&   FStatSchnurSeitw      = add<ui::Label>  ({"FStatSchnurSeitw",      6700, 1950, 1100,  285, "",                       ui::kNoTabIndex, &FStatSchnurRahmen});
  ui::Label&   FStatSchnurPnrVorige  = add<ui::Label>  ({"FStatSchnurPnrVorige",  2100, 2340, 1200,  285, "",                       ui::kNoTabIndex, &FStatSchnurRahmen});
  ui::Label&   FStatSchnurLinieVorige = add<ui::Label> ({"FStatSchnurLinieVorige", 4050, 2340, 1100,  285, "",                      ui::kNoTabIndex, &FStatSchnurRahmen});
  ui::Label&   FStatSchnurSeitwVorige = add<ui::Label> ({"FStatSchnurSeitwVorige", 6200, 2340, 1100,  285, "",                      ui::kNoTabIndex, &FStatSchnurRahmen});
  ui::Button&  FStatSchnurÜbernehmen = add<ui::Button> ({"FStatSchnurÜbernehmen",  120, 2760, 1900,  375, "Punkt übernehmen",         27, &FStatSchnurRahmen});
  ui::Button&  FStatSchnurNeueLinie  = add<ui::Button> ({"FStatSchnurNeueLinie",  2150, 2760, 1500,  375, "Neue Linie",               28, &FStatSchnurRahmen});
  ui::Button&  FStatSchnurEnde       = add<ui::Button> ({"FStatSchnurEnde",       3800, 2760, 1500,  375, "- Abbruch -",              29, &FStatSchnurRahmen});
  ui::Label&   FStatMaßstab          = add<ui::Label>  ({"FStatMaßstab",           520, 7430, 1250,  285});
  ui::Label&   FStatDrehwinkel       = add<ui::Label>  ({"FStatDrehwinkel",       2650, 7430, 1100,  285});
  ui::Label&   FStatMK               = add<ui::Label>  ({"FStatMK",               4250, 7430,  900,  285});
  ui::Label&   FStatML               = add<ui::Label>  ({"FStatML",               5650, 7430,  900,  285});
  ui::Label&   FStatPunktVorhanden   = add<ui::Label>  ({"FStatPunktVorhanden",    120, 7740, 6000,  285});
  // The defaults the instrument sent, beside their captions FstatText (9) to (11).
  ui::Label&   FStatPolarReflektorhöhe    = add<ui::Label>({"FStatPolarReflektorhöhe",    7400, 7740,  800,  285});
  ui::Label&   FStatPolarLinienverbindung = add<ui::Label>({"FStatPolarLinienverbindung", 6600, 8565,  800,  285});
  ui::Label&   FStatPolarSymbolcode       = add<ui::Label>({"FStatPolarSymbolcode",       8250, 8565,  400,  285});
  ui::ControlArray<ui::Button> FstatBerechnen = addArray<ui::Button>("FstatBerechnen", {
                                                              {0,                    120, 8070, 1650,  375, "Rechnen Helmert",         10},
                                                              {1,                   1850, 8070, 1650,  375, "Rechnen M=1",             11},
                                                              {2,                   3580, 8070, 1650,  375, "Pkte übernehmen",         12}});
  ui::ControlArray<ui::Button> FstatAbwAnz = addArray<ui::Button>("FstatAbwAnz", {
                                                              {0,                   5310, 8070, 1500,  375, "Abw. anzeigen",           13},
                                                              {1,                   6890, 8070, 1500,  375, "Abw. anzeigen",           14}});
  ui::Button&  FstatNeu              = add<ui::Button> ({"FstatNeu",               120, 8520, 1650,  375, "Neuer Stp.",              15});
  ui::ControlArray<ui::Button> FstatEnd = addArray<ui::Button>("FstatEnd", {
                                                              {1,                   1850, 8520, 1650,  375, "Weiter: Polare P.",       16},
                                                              {10,                  3580, 8520, 1650,  375, "- Abbruch -",             17}});
  // clang-format on

  // --- what the third computation button and the first one mean now -------
  enum class Schritt {
    Anschlusspunkte,      // "Rechnen Helmert" / "Rechnen M=1"; the third button hidden
    StandpunktGerechnet,  // a fit shown: "Stp.übernehmen"
    AnschlussEingang,     // a known station: "Anschluß rechnen"
    AnschlussGerechnet,   // the polar connection shown: "Weiter: polare P."
    PolarePunkte,         // "Schnurgerüst" / "Pkte übernehmen"
    Mitteln,              // "Schnurgerüst" / "Messungen mitteln"
  };
  Schritt FstatSchritt = Schritt::Anschlusspunkte;
  // Sets the step and the captions that go with it.
  void SchrittSetzen(Schritt s);

  // --- window state (the Fstat... values) -----------------------------------
  bool FstatStapelModulOffen = false;
  std::vector<std::string> FstatBlockPunktnr;
  std::vector<double> FstatBlockRichtung, FstatBlockVertikal, FstatBlockDistanz, FstatBlockReflh;
  std::vector<std::string> FstatBlockSymbol;
  std::vector<int> FstatBlockAuswahl;
  int FstatBlockAnzahl = 0;

  std::vector<std::string> FstatAnschlPunktnr;
  std::vector<double> FstatAnschlRichtung, FstatAnschlVertikal, FstatAnschlDistanz;
  std::vector<double> FstatAnschlRechts, FstatAnschlHoch, FstatAnschlHoehe;
  std::vector<std::string> FstatAnschlSymbol;
  std::vector<double> FstatAnschlReflh;
  int FstatAnzahl = 0;
  int FstatZeiger = 0;
  int FstatRechenart = 2;

  std::string FstatStpPnr;
  double FstatStpRechts = 0, FstatStpHoch = 0, FstatStpHoehe = 0;
  std::string FstatStpSymbol;
  double FstatStpMassstab = 1, FstatStpOrientierung = 0;
  // Standard deviations of the fit; empty when the fit determined none.
  std::optional<double> FstatStpMK, FstatStpML;
  std::vector<double> FstatAbwVY, FstatAbwVX, FstatAbwWL;
  std::vector<std::optional<double>> FstatAbwDH;  // empty: the point has no height
  double FstatAnschlRichtungswinkel = 0, FstatAnschlStrecke = 0;
  // Work values of the fit, kept and shown nowhere.
  double FstatSchwerRechts = 0, FstatSchwerHoch = 0, FstatSchwerY = 0, FstatSchwerX = 0;
  double FstatParameterA = 0, FstatParameterB = 0;

  bool FstatGitterSichtbar = true, FstatAbwGitterSichtbar = false, FstatPolarGitterSichtbar = false;
  double FstatInstrumentenhoehe = 0, FstatReflektorhoehe = 0;

  std::vector<std::string> FstatPolarPunktnr;
  std::vector<double> FstatPolarRichtung, FstatPolarVertikal, FstatPolarDistanz;
  std::vector<double> FstatPolarRechts, FstatPolarHoch, FstatPolarHoehe;
  std::vector<std::string> FstatPolarSymbol;
  std::vector<double> FstatPolarReflh;
  std::vector<std::string> FstatPolarLiver;
  int FstatPolarAnzahl = 0, FstatPolarZeiger = 0;

  std::vector<std::string> FstatMessdateiZeilen;
  int FstatMessdateiZeilenzahl = 0, FstatMessdateiPosition = 0;
  int FstatMessblockNummer = 0;
  bool FstatAusMessdatei = false;
  std::string FstatMessdateiname;
  bool FstatMessdateiCaddy = false;

  // Graphics: marks the window draws without registering them (Handle -1
  // never drawn, 0 drawn), lines it registers.
  GrafikMarke FstatStandMarke;
  std::vector<GrafikMarke> FstatAnschlMarken, FstatPolarMarken;
  std::vector<GrafikLinie> FstatAnschlLinien, FstatPolarLinien;
  // The line joining a polar point marked "L" to the one before it.
  std::vector<GrafikLinie> FstatPolarLiverLinien;
  double FstatRingRechts = 0, FstatRingHoch = 0;
  bool FstatRingGezeichnet = false;

  std::string FstatRechenTitel;
  int FstatAktivesFeld = -1;
  bool FstatOhneRueckfrage = false;

  // String line.
  std::string FstatLinienpunktPnr[2];
  double FstatLinienpunktRechts[2] = {0, 0}, FstatLinienpunktHoch[2] = {0, 0};
  double FstatLinienpunktHoehe[2] = {0, 0};
  std::string FstatLinienpunktSymbol[2];
  bool FstatLinienpunktGesetzt[2] = {false, false};
  double FstatLinienlaenge = 0;
  double FstatSchnurHzWert = 0, FstatSchnurVkWert = 0, FstatSchnurSDWert = 0;
  double FstatSchnurPunktRechts = 0, FstatSchnurPunktHoch = 0;
  double FstatSchnurWertLinie = 0, FstatSchnurWertSeitw = 0;
  bool FstatSchnurAktiv = false;
  bool FstatSchnurGerechnet = false;

  // --- window procedures ---------------------------------------------------------
  void FStatStatusStart();
  int FstatStatusAusGSI();
  void FStatStatus_StpNochNichtGerechnet();
  void FStatStatus_StpErzeugt();
  void FStatStatus_NeupErzeugt();
  void FStatGitterReset();
  void FStatGitterÜberschrift();
  void FStatGitterClear(ui::Grid& g);
  void FStatGitterLösch(ui::Grid& g);
  void FStatGitterAus(ui::Grid& g);
  void FStatAbwGitterAn();
  void FStatPolarGitterClear();
  void FStatGitterzeileLöschen(int& zeile);
  void FStatPolarGitterzeileLöschen(int& zeile);

  // Measurement files.
  void FstatAusGSIKlick(int index);
  int FStatGSIMeßblockLesen(int start, int& naechste);
  int FStatCADdyMeßblockLesen(int start, int& naechste);

  // Station computation and results.
  void FstatBerechnenKlick(int index);
  void FStatRechneMittlereHöhe();
  void FStatBerechnungAnzeigen();
  void FStatAnschlußAnzeigen();
  void FstatAbwAnzKlick(int index);
  void FStatGrafikFStat();
  void FStatGrafikLöschen();
  void FstatEndKlick(int index);

  // Connection grid.
  void FstatZeigeKoordinaten(double rechts, double hoch, double hoehe, const std::string& symbol);
  // The same for a given row of the connection grid.
  void ZeileKoordinaten(int zeile, double rechts, double hoch, double hoehe,
                        const std::string& symbol);
  void FstatNeuKlick();

  // Polar points.
  void FStatZeigePolarGitter();
  void FStatGrafikPolar();
  void FStatPolarGrafikLöschen(int i);

  // String line.
  int FStatSchnurSetzeLinienPunkt(int i);
  void FStatSchnurKlären();

  // --- intake from the instrument window (see the top of this header) ------
  void TheoStandpunkt(const std::string& pnr);
  void TheoInstrumentenhoehe(const std::string& text);
  void TheoReflektorhoehe(const std::string& text);
  void TheoAnschlussmessung(const std::string& pnr, const std::string& hz, const std::string& v,
                            const std::string& sd, const std::string& reflh) override;
  void TheoPolarmessung(const std::string& pnr, const std::string& hz, const std::string& v,
                        const std::string& sd, const std::string& reflh, const std::string& symbol,
                        const std::string& liver) override;
  void TheoSchnurmessung(const std::string& pnr, const std::string& hz, const std::string& v,
                         const std::string& sd, const std::string& symbol) override;
  // The rest of what the instrument window hands over (QxFStatFormTheo.cpp),
  // built on the entries above: the station with both heights (field 1),
  // a new station (code block 60), both heights ending with an Enter in the
  // reflector height (code block 61), and the three displays of the
  // instrument's defaults below the grids (point code, reflector height,
  // line connection).
  bool TheoStandpunktFrei() const override;
  void TheoStandpunktMitHoehen(const std::string& pnr, const std::string& instrumentenhoehe,
                               const std::string& reflektorhoehe) override;
  void TheoNeuerStandpunkt(const std::string& pnr) override;
  void TheoHoehen(const std::string& instrumentenhoehe, const std::string& reflektorhoehe) override;
  void TheoAnzeigeSymbolcode(const std::string& text) override;
  void TheoAnzeigeReflektorhoehe(const std::string& text) override;
  void TheoAnzeigeLinienverbindung(const std::string& text) override;

  void onResize() override;
  void onDeactivate() override;

 protected:
  void Zustandsbeginn() override;
  void NachDemLaden() override;
  void Aktivierung() override;
  Wiedergabeergebnis Wiedergabe() override;
  void Abschluss(int art) override;
  void StapelAbschluss() override {}
  bool Schliessanfrage(ui::CloseReason reason) override;
  void BeimEntladen() override;

 private:
  // The replay of the module read (Wiedergabe).
  Wiedergabeergebnis ModulWiedergeben();
  // Polar row b moved to row a (values, marks and drawings; row b keeps no
  // graphics).
  void PolarZeileUebertragen(std::size_t a, std::size_t b);
  // Entries ab .. bis - 1 of the polar value lists (bis < 0: to the lists'
  // end) hold nothing, as their grid rows show nothing; the graphics are not
  // touched.
  void PolarEintraegeLeeren(int ab, int bis = -1);
  void ListenAnlegen();
  void FeldnummernSetzen();
  // Grids.
  void GitterKopf(ui::Grid& g, int modus);
  void AnschlussGitterTaste(int& taste, int shift);
  void AnschlussZelleAbschliessen(int taste);
  void AnschlussGitterZeichen(int& zeichen);
  void AnschlussTheoZeile();
  void PolarGitterTaste(int& taste, int shift);
  void PolarZelleAbschliessen();
  void PolarGitterZeichen(int& zeichen);
  void PolarTheoZeile();
  // A typed cell left in any way (the frame's ZellenwacheBinden) is taken
  // as its completion key takes it, without moving on.
  void AnschlussZelleVerlassen(int zeile, int spalte);
  void PolarZelleVerlassen(int zeile, int spalte);
  // The text of a cell into its row's lists. A connection number is looked
  // up (a number the store does not hold opens the single-point input;
  // cancelled there, the typed number waits in its cell at Enter, and the
  // cell `verlassen` any other way shows again the row's number in force). A
  // number cell (direction, zenith angle, distance, reflector height) whose
  // text is no number as a whole (FormZahlAusZelle) is not taken: the
  // message, the cell keeps its text, the cursor and the focus. False when
  // nothing was taken.
  bool AnschlussZelleNehmen(int zeile, int spalte, bool verlassen);
  bool PolarZelleNehmen(int zeile, int spalte);
  // Whether a cell of a grid's number columns shows a number (an empty one
  // counts as 0). One that does not stays open (`offen`) with its text; the
  // message (unless `still`) and the cursor and the focus back into it.
  bool ZahlzelleGueltig(ui::Grid& g, OffeneZelle& offen, int zeile, int spalte, bool still);
  // A typed cell of either grid not taken yet (a number refused when the
  // focus went to a button) is taken before a button acts; false (with the
  // message, the cursor in the cell) while one shows no number.
  bool OffeneZellenNehmen();
  // The completion chain moves the cursor to (zeile, spalte): a text the
  // cell holds (a preset such as the default reflector height, or an earlier
  // entry) is selected, so the next key replaces it instead of appending.
  static void ZelleAnsteuern(ui::Grid& g, int zeile, int spalte);
  // The point of polar entry z computed and shown in its row, which counts
  // from then on (the take-over stores it).
  void PolarZeileZeigen(int z);
  // Polar rows that show a computed point, or all the values of one, and
  // are not stored yet.
  bool PolarpunkteOffen() const;
  // A polar row as it shows: nothing typed, its point computed, all the
  // values of a point shown (number, direction, distance and reflector
  // height; an empty zenith angle is a horizontal sight) but not computed,
  // or some of them (`fehlt` names the missing ones).
  enum class Zeilenstand { Leer, Gerechnet, Vollstaendig, Unvollstaendig };
  Zeilenstand PolarZeilenstand(int zeile, std::string* fehlt = nullptr) const;
  // Before the polar rows are taken over or averaged: every row that shows
  // all its values is computed; false (with a message naming it) for a row
  // that shows only some of them, and nothing is to be done.
  bool PolarZeilenNehmen();
  // Before the station is left ("Neuer Stp.", closing): computed polar points
  // not taken over are asked about (Ja: taken over first, Nein: dropped);
  // false when the window is to stay (Abbrechen, or a take-over that did not
  // take every point).
  bool PolarpunkteFragen();
  // Before anything begins a new station ("Neuer Stp.", a block of a
  // measurement file): the string line's measured point and the polar
  // points not taken over are asked about; false when the window is to
  // stay as it is.
  bool StationFragen();
  // The station left: its batch module ended, its drawings and those of its
  // polar rows erased, the polar rows emptied with their entries.
  void StationBeenden();
  // The blue ring around the point of the row being completed.
  void PolarRingZeichnen(int z);
  void PolarRingLoeschen();
  void PolarpunktRechnen(int k);
  void PolarZeileSchreiben(int k);
  bool NeueAnschlusszeileErlaubt(int i);
  bool NeuePolarzeileErlaubt(int z);
  void MittelnKnopfSetzen();
  // Station.
  void StandpunktVerlassen();
  // From a polar connection back to free stationing for a station number
  // the store does not hold, keeping the typed values.
  void AnschlussVerlassen();
  void FreieStationierung(int index);
  // The fit over the connection rows and the station height; false (with a
  // message) for fewer than 2 or more than 101 rows or a fit that failed.
  bool AusgleichRechnen();
  // The orientation of a polar connection from its one row; false (with a
  // message, nothing changed) when the connection point lies on the station:
  // a bearing of no length orients nothing.
  bool PolarerAnschluss();
  void StandpunktUebernehmen();
  void AnschlussAufzeichnen();
  void Schnurgeruest();
  void PolarpunkteUebernehmen();
  void MessungenMitteln();
  // One pass of the station's result block (DruckFStatErgebnis).
  void ErgebnisZeilen();
  // Stores the station (FstatStp...) through the frame's NeupunktSpeichern:
  // FstatStpPnr follows the number stored, the result block with the
  // doubled-computation lines goes into the Protokoll and the
  // Einzelprotokoll, the module is opened outside a batch run. Negative:
  // cancelled, nothing written.
  int StandpunktSpeichern();
  // One polar point of row k stored through NeupunktSpeichern, its
  // Protokoll lines (DruckPolarpunktZeile) and, into an open module outside
  // a batch run, its PSN line under the number stored; FstatPolarPunktnr(k)
  // follows it. Negative: cancelled, nothing written.
  int PolarpunktSpeichern(int k);
  // String line.
  void SchnurLiniePnrVerlassen(int i);
  // The measured point from the values shown, its "Linie" and "Seitwärts"
  // shown; false (nothing shown) without its measurement, without the line
  // or for a value that is no number.
  bool SchnurPunktRechnen();
  // Whether the measured point's Hz, Vk and sD boxes show numbers (the
  // first that does not is refused with its message and gets the focus).
  bool SchnurwerteLesbar();
  // The same for the instrument and reflector heights.
  bool HoehenLesbar();
  // "Punkt übernehmen": the point computed from the values shown, stored
  // and logged. True when stored (or no number is shown); false when it
  // was not measured or cannot be computed (message) or its store was
  // cancelled in "Punkt vorhanden" (the boxes keep it).
  bool SchnurUebernehmen();
  // What the measured point lacks to be computed from a measurement ("Hz
  // fehlt", "sD fehlt", "Hz und sD fehlen": an empty box, a distance of
  // 0), or "" when it was measured.
  std::string SchnurmessungFehlt() const;
  void SchnurNeueLinie();
  void SchnurEnde();
  // The question asked before the measured point shown with its number is
  // given up (a new line, the frame's "- Abbruch -", "Schnurgerüst" again,
  // a new station, a measurement file, closing the window); empty while
  // the frame shows no number, or a number without its measurement.
  std::string SchnurpunktFrage() const;
  // Measurement files.
  // The observations to connection rows (anschluss 1) or polar rows (0).
  int BlockVerteilen(const FstatMessblock& block, int anschluss);
  // Counts and the fewer-than-two check after a block.
  int BlockAbschliessen(int ergebnis);
  void MessdateiAbbrechen();
  // Graphics of unregistered marks.
  static void MarkeZeichnen(GrafikMarke& m);
  static void MarkeZuruecknehmen(GrafikMarke& m);

  bool frageOffen_ = false;
  bool anschlussModus_ = false;
  OffeneZelle anschlussOffen_, polarOffen_;
  // A connection number whose single-point input was cancelled at Enter:
  // the cell left with it shows the row's number again without asking a
  // second time.
  int anschlussAbgelehntZeile_ = -1;
  std::string anschlussAbgelehnt_;
  int polarRingZeile_ = -1;
  double polarRingRechts_ = 0, polarRingHoch_ = 0;
  Dateidialog FStatCommonDialog;
  // The string line's measured point, asked about before it is given up.
  Feldwache wache_;
};
