#pragma once
// QxPolygonForm: "VR 19.10 Polygonzüge" (batch code PY), the traverse
// between two known points.
//
// The surveyor names the start point PA (Anschlußpunkt) and the end point PE
// (Abschlußpunkt), both in the point store, and, as the check boxes say, the
// target PFA at the start ("Mit Anschlußri.") and PFE at the end ("Mit
// Abschlußri."); types the first refraction angle (at PA) and the first
// distance, one row per new point into the measurement grid (number, angle
// at the point, distance to the next point, symbol code) and the last angle
// (at PE). "Berechn. starten" reads the grid, computes the traverse
// (PolygonCalc) and shows the corrections and coordinates in the result grid
// with a blue ring at every new point; "Messung anzeigen" returns to the
// measurements. The new points are the rows up to the first without a
// number; a row typed after that one is refused with a message naming the
// empty row (it would be left out of the traverse). "Neup. übernehmen"
// stores every new point (Höhe 0.0), then writes the Protokoll record
// (header, traverse block with the TP or NP tolerances, the lines of each
// point) and records the PY module, and closes the window. A misclosure
// beyond its permitted value (TP or NP, as the record marks it "******>")
// is shown in a question first, and "Nein" takes nothing over. The
// take-over is whole or nothing: a point refused or cancelled in "Punkt
// vorhanden" takes back what it stored, and nothing is written (the window
// stays). An input changed after the computation (a field or an option of
// the result view) makes it compute the traverse shown again first: what it
// stores and records is always one computation. A computed traverse not
// taken over is asked about before the window closes (the close box, Esc,
// "- Abbruch -"; outside a batch run): "Jetzt übernehmen ?" "Ja" takes it
// over as the button does, and the window stays open when that stores
// nothing; "Nein" gives it up; "Abbrechen" keeps the window.
//
// The four check-box combinations: none (the traverse is turned onto the
// line PA-PE), "Mit Anschlußri." alone, with "Mit Abschlußri." (the angular
// misclosure is formed and may be distributed, "Winkelverteilung: Mit"), or
// with "Freier Zug" (as "Mit Anschlußri." alone; only the Protokoll and the
// module say so).
//
// Field numbers (AktivesEingabefeld): 1 Rißbez., 2 Berechn.Nr., 3 Zug-Nr.,
// 4 PFA, 5 PA, 6 first angle, 7 first distance, 8 measurement grid, 9
// result grid, 10 PE, 11 last angle, 12 PFE. The graphics pick writes into
// 4, 5, 10 and 12.
//
// In a batch run the window fills its fields, options and rows from one PY
// module when it is activated, looks the known points up and marks them,
// and waits: the surveyor computes and presses "Neup. übernehmen", which
// stores the points and hands over to the next module; "- Abbruch -" ends
// the run.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "windows/frame/Berechnungsfenster.h"
#include "windows/stationing/PolygonCalc.h"

class QxPolygonForm : public Berechnungsfenster, public PolygonZustand {
 public:
  QxPolygonForm();

  // clang-format off
  //                                                              name                     left   top width height caption                tab
  ui::Frame&   vsElastic2          = add<ui::Frame>   ({"vsElastic2",                        0,     0, 7080, 3060});
  ui::Frame&   vsElastic3          = add<ui::Frame>   ({"vsElastic3",                        0,  6420, 7080, 2280});
  ui::ControlArray<ui::Label> PolygonText = addArray<ui::Label>("PolygonText", {
                                                                {0,                        120,   150,  900,  285, "Rißbez.:"},
                                                                {1,                       2900,   150, 1100,  285, "Berechn.Nr.:"},
                                                                {2,                       5100,   150,  850,  285, "Zug- Nr.:"},
                                                                {3,                       2700,  1620, 1200,  285, "Rechts"},
                                                                {4,                       3950,  1620, 1200,  285, "Hoch"},
                                                                {5,                       5200,  1620, 1000,  285, "Höhe"},
                                                                {7,                        120,  2310, 1500,  285, "Anschlußpunkt:"},
                                                                {8,                       2900,  2670, 1100,  285, "1. Strecke:"},
                                                                {9,                        120,  6870, 1500,  285, "Abschlußpunkt:"},
                                                                {10,                       120,  1950, 1500,  285, "Anschlußzielp."},
                                                                {11,                       120,  7590, 1500,  285, "Abschlußzielp."},
                                                                {12,                       120,  7230, 1500,  285, "letzter Brech.wi.:"},
                                                                {13,                       120,  2670, 1500,  285, "1. Brech.winkel:"},
                                                                {14,                      2700,  6540, 1200,  285, "Rechts"},
                                                                {15,                      3950,  6540, 1200,  285, "Hoch"},
                                                                {16,                      5200,  6540, 1000,  285, "Höhe"},
                                                                {17,                      2000,   600, 1650,  285, "Winkelverteilung:"},
                                                                {18,                      2000,   960, 1800,  285, "Ansch./Abschlußri.:"}});
  ui::TextBox& PolygonRißbez       = add<ui::TextBox> ({"PolygonRißbez",                  1050,   120, 1700,  315, "",                      0});
  ui::TextBox& PolygonBernr        = add<ui::TextBox> ({"PolygonBernr",                   4050,   120,  900,  315, "",                      1});
  ui::TextBox& PolygonZugNr        = add<ui::TextBox> ({"PolygonZugNr",                   5950,   120, 1000,  315, "",                      2});
  ui::Frame&   PolygonZugart       = add<ui::Frame>   ({"PolygonZugart",                   120,   540, 1700,  900, "Zugart"});
  ui::OptionButton& PolygonOptionTP = add<ui::OptionButton>({"PolygonOptionTP",            150,   270, 1400,  285, "TP- Zug",               3, &PolygonZugart});
  ui::OptionButton& PolygonOptionNP = add<ui::OptionButton>({"PolygonOptionNP",            150,   570, 1400,  285, "NP- Zug",               4, &PolygonZugart});
  ui::OptionButton& PolygonOptionMitVerteilung  = add<ui::OptionButton>({"PolygonOptionMitVerteilung",  3700, 570, 750, 315, "Mit",  5});
  ui::OptionButton& PolygonOptionOhneVerteilung = add<ui::OptionButton>({"PolygonOptionOhneVerteilung", 4500, 570, 850, 315, "Ohne", 6});
  ui::CheckBox& PolygonOptionFrei      = add<ui::CheckBox>({"PolygonOptionFrei",           2000,  1230, 1300,  315, "Freier Zug",            7});
  ui::CheckBox& PolygonOptionAnschluss = add<ui::CheckBox>({"PolygonOptionAnschluss",      3350,  1230, 1800,  315, "Mit Anschlußri.",       8});
  ui::CheckBox& PolygonOptionAbschluss = add<ui::CheckBox>({"PolygonOptionAbschluss",      5200,  1230, 1750,  315, "Mit Abschlußri.",       9});
  ui::TextBox& PolygonAnfZielPnr   = add<ui::TextBox> ({"PolygonAnfZielPnr",              1650,  1920, 1000,  315, "",                     10});
  ui::Label&   PolygonAnfZielRechts = add<ui::Label>  ({"PolygonAnfZielRechts",          2700,  1950, 1200,  285});
  ui::Label&   PolygonAnfZielHoch  = add<ui::Label>   ({"PolygonAnfZielHoch",             3950,  1950, 1200,  285});
  ui::Label&   PolygonAnfZielHoehe = add<ui::Label>   ({"PolygonAnfZielHoehe",            5200,  1950, 1000,  285});
  ui::Label&   PolygonAnfZielSym   = add<ui::Label>   ({"PolygonAnfZielSym",              6250,  1950,  700,  285});
  ui::TextBox& PolygonAnfPnr       = add<ui::TextBox> ({"PolygonAnfPnr",                  1650,  2280, 1000,  315, "",                     11});
  ui::Label&   PolygonAnfRechts    = add<ui::Label>   ({"PolygonAnfRechts",               2700,  2310, 1200,  285});
  ui::Label&   PolygonAnfHoch      = add<ui::Label>   ({"PolygonAnfHoch",                 3950,  2310, 1200,  285});
  ui::Label&   PolygonAnfHoehe     = add<ui::Label>   ({"PolygonAnfHoehe",                5200,  2310, 1000,  285});
  ui::Label&   PolygonAnfSym       = add<ui::Label>   ({"PolygonAnfSym",                  6250,  2310,  700,  285});
  ui::TextBox& PolygonAnfWi        = add<ui::TextBox> ({"PolygonAnfWi",                   1650,  2640, 1000,  315, "",                     12});
  ui::TextBox& PolygonAnfStrecke   = add<ui::TextBox> ({"PolygonAnfStrecke",              4050,  2640, 1000,  315, "",                     13});
  ui::Grid&    PolygonUebGitter    = add<ui::Grid>    ({"PolygonUebGitter",                120,  3260, 4440,  264});
  ui::Grid&    PolygonGitter       = add<ui::Grid>    ({"PolygonGitter",                   120,  3524, 4440, 2700, "",                     14});
  ui::Grid&    PolygonBerechUebGitter = add<ui::Grid> ({"PolygonBerechUebGitter",          120,  3260, 6840,  264});
  ui::Grid&    PolygonBerechGitter = add<ui::Grid>    ({"PolygonBerechGitter",             120,  3524, 6840, 2700, "",                     15});
  ui::TextBox& PolygonEndPnr       = add<ui::TextBox> ({"PolygonEndPnr",                  1650,  6840, 1000,  315, "",                     16});
  ui::Label&   PolygonEndRechts    = add<ui::Label>   ({"PolygonEndRechts",               2700,  6870, 1200,  285});
  ui::Label&   PolygonEndHoch      = add<ui::Label>   ({"PolygonEndHoch",                 3950,  6870, 1200,  285});
  ui::Label&   PolygonEndHoehe     = add<ui::Label>   ({"PolygonEndHoehe",                5200,  6870, 1000,  285});
  ui::Label&   PolygonEndSym       = add<ui::Label>   ({"PolygonEndSym",                  6250,  6870,  700,  285});
  ui::TextBox& PolygonEndWi        = add<ui::TextBox> ({"PolygonEndWi",                   1650,  7200, 1000,  315, "",                     17});
  ui::TextBox& PolygonEndZielPnr   = add<ui::TextBox> ({"PolygonEndZielPnr",              1650,  7560, 1000,  315, "",                     18});
  ui::Label&   PolygonEndZielRechts = add<ui::Label>  ({"PolygonEndZielRechts",          2700,  7590, 1200,  285});
  ui::Label&   PolygonEndZielHoch  = add<ui::Label>   ({"PolygonEndZielHoch",             3950,  7590, 1200,  285});
  ui::Label&   PolygonEndZielHoehe = add<ui::Label>   ({"PolygonEndZielHoehe",            5200,  7590, 1000,  285});
  ui::Label&   PolygonEndZielSym   = add<ui::Label>   ({"PolygonEndZielSym",              6250,  7590,  700,  285});
  ui::Button&  PolygonRechnen      = add<ui::Button>  ({"PolygonRechnen",                  120,  8100, 1800,  375, "Berechn. starten",      19});
  ui::Button&  PolygonEnd10        = add<ui::Button>  ({"PolygonEnd10",                   2100,  8100, 1800,  375, "Neup. übernehmen",      20});
  ui::Button&  PolygonEnd2         = add<ui::Button>  ({"PolygonEnd2",                    4080,  8100, 1500,  375, "- Abbruch -",           21});
  // clang-format on

  // --- window state besides PolygonZustand ------------------------------------
  // The marks of PFA, PA, PE and PFE (in this order).
  std::array<GrafikMarke, 4> PolygonFestpunktMarken{};
  // The two line records of the window's drawing (erased with it).
  std::array<GrafikLinie, 2> PolygonLinien{};
  std::vector<GrafikMarke> PolygonNeupunktMarken;

  // --- procedures ------------------------------------------------------------------
  // The measurement grid read into the state (rows up to the first empty
  // number) and the options taken over. false: more than
  // kPolygonMaxNeupunkte rows (refused with a message).
  bool PolygonGitterLesen();
  void PolygonZeigeBerechnung();
  // Lays out and shows a heading grid over its data grid: Modus 0 the
  // measurements, any other value the results.
  void PolygonGitterAn(ui::Grid& ueberschriftGitter, ui::Grid& gitter, int modus);
  void PolygonGitterAus(ui::Grid& ueberschriftGitter, ui::Grid& gitter);
  // The rows of PFA, PFE and the angle pair shown or hidden, "Mit"/"Ohne"
  // enabled or not.
  void PolygonOptionAnschlussZielanaus(bool an);
  void PolygonOptionAbschlussZielanaus(bool an);
  void PolygonOptionWinkelabweichungAnAus(bool an);
  void PolygonGrafikLöschen();
  void PolygonGitterDelete(ui::Grid& gitter);
  void PolygonGitterInsert(ui::Grid& gitter);
  // "Neup. übernehmen": 0 when every point is stored, -1 when storing stopped.
  int PolygonNeupunkteUebernehmen();

  void onResize() override;

 protected:
  void Zustandsbeginn() override;
  void Aktivierung() override;
  Wiedergabeergebnis Wiedergabe() override;
  void Abschluss(int art) override;
  void StapelAbschluss() override;
  void StapelKnoepfe() override {}
  bool Schliessanfrage(ui::CloseReason reason) override;
  void BeimEntladen() override;
  void GitterTaste(int taste, int shift) override;

 private:
  enum Festpunkt { PFA = 0, PA = 1, PE = 2, PFE = 3 };
  struct Punktfeld {
    ui::TextBox* feld;
    ui::Label *rechts, *hoch, *hoehe, *symbol;
    Polygonfestpunkt* punkt;
    const char* beschriftung;  // the field's label, for messages
  };
  Punktfeld Feld(Festpunkt p);
  // The look-up of a point field (PolygonFestpunktSuchen): 0 found (record,
  // labels, mark), -1 not (single-point input cancelled), 1 empty field.
  int PolygonFestpunktSuchen(Festpunkt p);
  // Whether the field holds the point its look-up found.
  bool Nachgeschlagen(Festpunkt p) const;
  void Ringtest();
  void RechnenKlick();
  // The traverse computed from the inputs shown and the result view shown;
  // false when it cannot be computed (said with a message).
  bool Berechnen();
  bool Pruefen();
  void Messungsansicht();
  void GitterEnter0();
  void GitterEnter3();
  // A number field left or read: the value, unless the text is still the
  // one a replay wrote for a value read with more decimals; none for a text
  // that is no number (FormZahlAusFeld: refused with the message naming the
  // field, which keeps the focus).
  std::optional<double> Feldwert(ui::TextBox& feld);
  // The three number fields into their values; false at the first refused.
  bool FeldwerteLesen();
  void Klick(ui::CheckBox& box);
  int GefuellteZeilen(const ui::Grid& g) const;
  void Markieren(Festpunkt p);

  // Values a replay read with more decimals than the texts it wrote show: a
  // cell or field whose text is still that text gives the value read.
  struct Vorgabe {
    std::string text;
    double wert = 0;
  };
  std::vector<std::array<Vorgabe, 2>> zellVorgaben_;  // per grid row: angle, distance
  Vorgabe ersterWinkelVorgabe_, ersteStreckeVorgabe_, letzterWinkelVorgabe_;

  // What a computation is made from, as the window holds it: the point
  // fields with the points looked up, the three values with their fields,
  // the measurement grid and the options. A take-over whose inputs differ
  // from those of the result shown computes again first.
  struct Rechengrundlage {
    std::array<std::string, 4> felder;
    std::array<Polygonfestpunkt, 4> punkte;
    std::array<std::string, 3> wertfelder;
    std::array<double, 3> werte{};
    std::vector<std::string> zellen;
    std::array<int, 5> optionen{};
    bool operator==(const Rechengrundlage& b) const;
  };
  Rechengrundlage Grundlage();
  Rechengrundlage berechnet_;

  // The take-over: the misclosures beyond their permitted values (a line
  // each), "" when none is.
  std::string Ueberschreitungen() const;
  // A computation that was not taken over (outside a batch run), and the
  // question before it is given up.
  bool NeupunkteOffen() const;
  std::string NeupunkteFrage() const;

  bool ergebnisansicht_ = false;
  // A traverse was computed in this window, and it was taken over.
  bool berechnetGilt_ = false;
  bool uebernommen_ = false;
  // The new points of the current computation stored and marked (all of
  // them after "Neup. übernehmen", none before).
  int gespeichert_ = 0;
  bool endZielEnter_ = false;
  // Whether the last look-up of PFA, PA, PE, PFE found its point.
  std::array<bool, 4> gefunden_{};
  // The blue rings of the result view drawn last.
  std::vector<std::pair<double, double>> ringe_;
};
