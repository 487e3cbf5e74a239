#pragma once
// QxDisForm: "VR 22.10 Entfernungskontrolle" (batch code EK), measured
// distances between pairs of stored points checked against their
// coordinates.
//
// Each pair takes two grid rows: the number of point 1 in the upper row, the
// number of point 2 and the measured distance S(gem) in the lower one. The
// window looks both points up, marks them and shows S(ger) (from the
// coordinates), WS = S(ger) - S(gem) and the permitted deviation D, and
// joins the points by a dotted red line. A point of a computed pair looked
// up again (under another number, or moved) computes the pair again at once
// from the points it names. OK writes the Protokoll record of
// every pair that shows its S(ger) (the open pair too), each with the S(gem)
// its cell shows (Protokoll and Einzelprotokoll), the EK module (one NND
// record per pair), raises the Berechnungsnummer, offers the Einzelprotokoll
// for printing and closes the window. A pair is written only when both of
// its points were found under the numbers it shows; a pair that shows S(ger)
// otherwise (a number typed over and not confirmed, a look-up that failed)
// makes OK refuse with a message naming it, and nothing is written.
//
// In a batch run the window replays one EK module when it is activated: each
// NND record fills a pair and shows its S(ger) and line; a pair whose point is
// not stored keeps its numbers and is left out, and "Weiter" writes the rest.
//
// Field numbers: 1 Rißbez., 2 Berechn.Nr., 3 the grid in a point-number
// cell, 4 the grid in the S(gem) cell, 5 the closing buttons.
//
// The pair store holds 1001 pairs (indexes 0 to 1000) and the open pair
// after them; a pair beyond it is refused with a message.
#include <string>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "windows/frame/Berechnungsfenster.h"

class QxDisForm : public Berechnungsfenster {
 public:
  QxDisForm();

  // clang-format off
  //                                                            name               left   top width height caption             tab
  ui::ControlArray<ui::Label> DisText = addArray<ui::Label>("DisText", {
                                                              {18,                 120,  150, 1000,  285, "Rißbez.:"},
                                                              {19,                3600,  150, 1150,  285, "Berechn.Nr.:"}});
  ui::TextBox& DisRißbez        = add<ui::TextBox>({"DisRißbez",          1200,  120, 2200,  315, "",                  0});
  ui::TextBox& DisBernr         = add<ui::TextBox>({"DisBernr",           4800,  120, 1200,  315, "",                  1});
  ui::Grid&    DisUebGitter     = add<ui::Grid>   ({"DisUebGitter",        120,  500, 6840,  600});
  ui::Grid&    DisGitter        = add<ui::Grid>   ({"DisGitter",           120, 1100, 6840, 6800, "",                  2});
  ui::ControlArray<ui::Button> DisEnd = addArray<ui::Button>("DisEnd", {
                                                              {2,                 1800, 8355, 1500,  375, "- Abbruch -",       4}});
  ui::Button&  DisEnd10         = add<ui::Button> ({"DisEnd10",            120, 8355, 1500,  375, "OK",                3});
  // clang-format on

  // --- the pair store ----------------------------------------------------------
  struct Paar {
    std::string Pnr1;
    double Rechts1 = 0, Hoch1 = 0;
    std::string Symbol1;
    std::string Pnr2;
    double Rechts2 = 0, Hoch2 = 0;
    std::string Symbol2;
    double StreckeGemessen = 0;  // 0: not measured
    // The S(gem) cell's text as the window wrote it with StreckeGemessen; a
    // cell that reads otherwise was typed over and not confirmed.
    std::string StreckeZelle;
    GrafikMarke Marke1, Marke2;
    GrafikLinie Linie;
    bool Gefunden1 = false, Gefunden2 = false;  // the look-ups succeeded
    bool Vollstaendig() const { return Gefunden1 && Gefunden2; }
    // Fresh graphics records and no look-up done (the values stay).
    void Leeren() {
      GrafikElementInitialisieren(Marke1);
      GrafikElementInitialisieren(Marke2);
      GrafikElementInitialisieren(Linie);
      Gefunden1 = Gefunden2 = false;
    }
  };
  static constexpr int kPaareMax = 1001;
  std::vector<Paar> DisPaare = std::vector<Paar>(kPaareMax + 1);
  int DisAnzahl = 0;  // complete pairs; pair DisAnzahl is the open one
  int DisPaarIndex = 0;
  double DisStreckeGerechnet = 0, DisD = 0, DisWS = 0;
  bool DisOhneStrecke = true;
  bool DisGeschrieben = false;
  int& DisSatzzaehler = Satzzaehler;
  int DisLetzteZeile = 0, DisLetzteSpalte = 0;

  // --- procedures ------------------------------------------------------------
  void DisAnschlussEinzel();
  void DisGitterAn();
  int DisGitterZeigePunkt1();  // 0 found and shown, -1 not
  int DisGitterZeigePunkt2();
  void DisGitterZeigel();
  // The pair under the cursor computed from its S(gem) cell; false when
  // nothing was computed.
  bool DisGitterEinzel(int richtung);
  void DisGitterZeigeDis();
  void DisGitterInkrement(int schritt);
  void DisDelete();
  void DisGitterEnde(int modus);

 protected:
  void Zustandsbeginn() override;
  void NachDemLaden() override;
  Wiedergabeergebnis Wiedergabe() override;
  void Abschluss(int art) override { DisGitterEnde(art); }
  void StapelAbschluss() override;
  bool Schliessanfrage(ui::CloseReason reason) override;

 private:
  int ZeigePunkt(int welcher);
  // A key changed cell (zeile, spalte), which read `vorher`: it is open.
  void Getippt(int zeile, int spalte, const std::string& vorher);
  // The Enter step of a cell, on that cell.
  void ZelleNehmen(int zeile, int spalte);
  // The frame's cell rule: the open cell left is taken by its Enter step
  // (a click: the cursor back where the user put it; the focus gone: where
  // Enter put it).
  void ZelleVerlassen(int zeile, int spalte);
  // The open cell, if any, taken now (OK, closing).
  void OffeneZelleNehmen();
  // The open pair holds a number or an S(gem).
  bool OffenesPaarBegonnen() const;
  // The S(gem) the pair's cell shows: the stored value while the cell reads
  // as the window wrote it, else the cell's text (typed, not confirmed).
  double GezeigteStrecke(int p) const;
  // The S(gem) of pair p as its cell shows it: the value the window wrote
  // there (also one its display cannot hold, "****.***"), or the text read as
  // a whole number (GitterZahl: none, after its message, for a text that is
  // no number).
  std::optional<double> StreckeDerZelle(int p);
  // After a look-up: a pair that shows S(ger) and whose two points are found
  // is computed again at once from the points it names and the S(gem) its
  // cell shows (S(ger), WS, D and its line), so that it never shows the
  // distance of points it no longer names.
  void PaarNachrechnen(int p);
  bool PaarPlatz(int p);
  // The pairs OK writes, in order; -1 (reported, the cursor on the pair)
  // when a pair shows S(ger) but is not computed from what it shows.
  int PaareZumSchreiben(std::vector<int>& paare);
  // The open pair shows S(ger) under two numbers.
  bool OffenesPaarGerechnet() const;
  // false: nothing written (PaareZumSchreiben refused).
  bool DisSchreiben();
  void GitterTasteUnten(int& taste, int shift);
  void GitterZeichenTippen(int& zeichen);
  void GitterMaus(int knopf);
  void Enter();
  void Hoch();
  // The cell typed and not yet taken (none: -1).
  OffeneZelle offen_;
  // While a cell is taken on leaving: a failed look-up does not pull the
  // focus back to the grid.
  bool ohneFokus_ = false;
};
