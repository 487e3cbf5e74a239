#pragma once
// A computation window that exists only for the tests of the frame: the
// smallest complete window on Berechnungsfenster (the example of its
// header). It takes a point number, opens a two-column grid (number,
// distance), and writes what its steps did into `protokoll`, so the tests
// see the order of the frame's calls.
//
// Batch module (replayed when it is activated in a run): PAN/PEN (the point
// fields), then NR records, one grid row each.
#include <string>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "windows/frame/Berechnungsfenster.h"

class QxBeispielForm : public Berechnungsfenster {
 public:
  QxBeispielForm();
  // clang-format off
  //                                                           name           left   top width height caption          tab
  ui::ControlArray<ui::Label> BspText = addArray<ui::Label>("BspText", {
                                                            {0,             120,  600,  900,  285, "Punkt:"},
                                                            {12,            120,  120,  900,  285, "Rißbez.:"},
                                                            {13,           2400,  120, 1100,  285, "Berechn.Nr.:"}});
  ui::TextBox& BspRißbez  = add<ui::TextBox>({"BspRißbez",                1100,  120, 1200,  285, "",              0});
  ui::TextBox& BspBernr   = add<ui::TextBox>({"BspBernr",                 3500,  120,  900,  285, "",              1});
  ui::TextBox& BspAnfPnr  = add<ui::TextBox>({"BspAnfPnr",                1100,  600, 1200,  285, "",              2});
  ui::Label&   BspAnfInfo = add<ui::Label>  ({"BspAnfInfo",               2400,  600, 2000,  285});
  ui::Grid&    BspUebGitter = add<ui::Grid> ({"BspUebGitter",              120, 1080, 5000,  500});
  ui::Grid&    BspGitter  = add<ui::Grid>   ({"BspGitter",                 120, 1600, 5000, 2000, "",              3});
  ui::ControlArray<ui::Button> BspEnd = addArray<ui::Button>("BspEnd", {
                                                            {0,             120, 1200, 1500,  400, "- Abbruch -",   4},
                                                            {2,            3000, 4300, 1500,  400, "- Abbruch -",   6}});
  ui::Button&  BspEnd10   = add<ui::Button> ({"BspEnd10",                 1200, 4300, 1500,  400, "OK",            5});
  // clang-format on

  GrafikMarke BspMarke;
  GrafikLinie BspLinie;
  GrafikMarke BspNeuMarke;

  // What the window's steps saw, in order.
  std::vector<std::string> protokoll;
  // Set by the test before the window loads: what the replay answers.
  static Wiedergabeergebnis naechsteWiedergabe;
  static bool schliessenVerweigern;
  // Set before the window loads: the OK button reacts to a mouse press too.
  static bool okBeiMausdruck;
  // Set before the window loads: where the print offer is made, and whether
  // the window takes part in a batch run.
  static Druckfrage druckfrage;
  static bool stapelVertrag;

  void Oeffnen();  // Enter in the point field: the grid opens
  using Berechnungsfenster::Satzzaehler;
  // The helpers of the frame the tests call directly.
  using Berechnungsfenster::BerechnungsnummerErhoehen;
  using Berechnungsfenster::Feldart;
  using Berechnungsfenster::FeldTasten;
  using Berechnungsfenster::ProtokollUndEinzel;

 protected:
  void Zustandsbeginn() override;
  void NachDemLaden() override;
  void Aktivierung() override;
  Wiedergabeergebnis Wiedergabe() override;
  void Abschluss(int art) override;
  bool Schliessanfrage(ui::CloseReason grund) override;
  void BeimEntladen() override;
  void GitterTaste(int taste, int shift) override;
  void GitterEsc() override;
  void VorKnopf(ui::Button& knopf) override;
};
