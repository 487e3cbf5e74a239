#pragma once
// QxHelmertForm: "Helmert- / Affintransformation", the window that moves every
// point of the store into another system ("VR 24.00 Helmert- Transformation",
// batch code HT; "VR 24.30 Affin- Transformation", AT).
//
// The surveyor picks the Paßpunktdatei (the new system) when the window
// opens; every point of it whose number the store holds becomes a candidate
// row of the control-point grid ("gült.?" Ja/Nein, number, Y and X of the new
// system, eta and xi of the store). A click on "gült.?" switches a row on or
// off, "Alle Paßp.an" / "Alle Paßp. aus" all of them. The Helmert group
// ("M=1": scale fixed to 1, "mit Fixpunkt": through a fixed point instead of
// the centroids, "mit Koordinatenanpassung") and the affine group each have a
// start button that works in two presses: "Berechnen" computes the fit and
// shows its parameters and residuals in the result grid; "Starten" computes it
// again, writes the report of the fit into the Protokoll (it stays there when
// the question is cancelled) and asks "<n> Punkte werden nun transformiert.";
// OK moves every store point in place (Rechts and Hoch only; with the
// adaptation box ticked each point then takes the weighted residuals of the
// control points), writes one report line per point, records the batch module
// (outside a batch run), raises the Berechnungsnummer and closes the window.
// "- Zurück -" between the two presses returns to the control points;
// "- Abbruch -", Esc (with its question) and the close box close the window.
//
// Field numbers: 1 Rißbez., 2 Berechn.Nr.
//
// In a batch run the window replays one HT or AT module when it is activated
// (Wiedergabe): the recorded Paßpunktdatei, the recorded rows as they stand
// and the options; only the recorded kind can be started. The confirmed
// transformation hands the run on to the next module; every other way out
// ends the run.
//
// The computations are in HelmertRechnung.h; the window holds their state.
#include <string>

#include "store/DateiDienste.h"
#include "windows/frame/Berechnungsfenster.h"
#include "windows/transformation/HelmertRechnung.h"

class QxHelmertForm : public Berechnungsfenster, public Helmertzustand {
 public:
  QxHelmertForm();

  // clang-format off
  //                                                             name                      left   top width height caption                        tab
  ui::ControlArray<ui::Label> HelmertText = addArray<ui::Label>("HelmertText", {
                                                               {0,                         120,  570, 2600,  285, "Paßpunktdatei (neues System):"},
                                                               {1,                         120, 5130, 2400,  285, "Helmerttransformation:"},
                                                               {2,                        2640, 5130, 2300,  285, "Affintransformation:"},
                                                               {18,                        120,  150,  900,  285, "Rißbez.:"},
                                                               {19,                       3400,  150, 1150,  285, "Berechn.Nr.:"}});
  ui::TextBox& HelmertRißbez         = add<ui::TextBox> ({"HelmertRißbez",            1050,  120, 2200,  315, "",                            0});
  ui::TextBox& HelmertBernr          = add<ui::TextBox> ({"HelmertBernr",             4600,  120, 1200,  315, "",                            1});
  ui::Label&   HelmertDateinamenanzeige = add<ui::Label>({"HelmertDateinamenanzeige", 2750,  570, 3800,  285, "<Keine Datei>"});
  ui::Grid&    HelmertPasspunktgitter = add<ui::Grid>   ({"HelmertPasspunktgitter",    120,  960, 6280, 4120, "",                            2});
  ui::Grid&    HelmertKoordinatengitter = add<ui::Grid> ({"HelmertKoordinatengitter",  120,  960, 6280, 4120, "",                            3});
  ui::Button&  HelmertHelmertStart   = add<ui::Button>  ({"HelmertHelmertStart",       120, 5460, 1300,  375, "Berechnen",                   4});
  ui::CheckBox& HelmertMGleich1      = add<ui::CheckBox>({"HelmertMGleich1",          1540, 5505,  900,  285, "M=1",                         5});
  ui::CheckBox& HelmertFixpunkt      = add<ui::CheckBox>({"HelmertFixpunkt",           120, 5925, 1400,  285, "mit Fixpunkt",                6});
  ui::TextBox& HelmertHelmertFixpunkt = add<ui::TextBox>({"HelmertHelmertFixpunkt",   1540, 5895,  900,  315, "",                            7});
  ui::CheckBox& HelmertAnpassungHelmert = add<ui::CheckBox>({"HelmertAnpassungHelmert", 120, 6330, 2500,  285, "mit Koordinatenanpassung",    8});
  ui::Button&  HelmertAffinStart     = add<ui::Button>  ({"HelmertAffinStart",        2640, 5460, 1300,  375, "Berechnen",                   9});
  ui::CheckBox& HelmertAnpassungAffin = add<ui::CheckBox>({"HelmertAnpassungAffin",   2640, 6330, 2500,  285, "mit Koordinatenanpassung",   10});
  ui::Button&  HelmertEnde           = add<ui::Button>  ({"HelmertEnde",              5160, 5460, 1400,  375, "- Abbruch -",                11});
  ui::Button&  HelmertPasspunkteAllean = add<ui::Button>({"HelmertPasspunkteAllean",  5160, 5895, 1400,  375, "Alle Paßp.an",               12});
  ui::Button&  HelmertPasspunkteAlleaus = add<ui::Button>({"HelmertPasspunkteAlleaus", 5160, 6330, 1400, 375, "Alle Paßp. aus",             13});
  // clang-format on

  // The common dialog of the Paßpunktdatei.
  Dateidialog HelmertCommonDialog;

  // --- procedures ------------------------------------------------------------
  // The open-file dialog of the Paßpunktdatei: 0 and the chosen path, or -1
  // when cancelled (name unchanged).
  int HelmertDateiWaehlen(const std::string& titel, std::string& name);
  // Switches a group (0 Helmert, other affine): mode 0 visibility, other
  // modes the enabled state (the group's label and adaptation box always
  // enabled).
  void HelmertRahmenSchalten(int gruppe, bool wert, int modus);
  // The control-point grid laid out for `zeilen` candidate rows.
  void HelmertAnzHelmPassrahmen(int zeilen);
  // HelmertPasspCopy, then the rows written.
  void HelmertAnzHelmPassEdit();
  // Every candidate row written into the control-point grid.
  void HelmertAnzHelmPassModi();
  // The result grids.
  void HelmertAnzHelmHelmertZeigabweich();
  void HelmertAnzHelmAffinZeigabweich(const Affinergebnis& e);
  // One row of a result grid: the current row, then columns 0 to 3.
  static void HelmertAnzHelmGridfill(ui::Grid& gitter, int zeile, const std::string& t0,
                                     const std::string& t1, const std::string& t2,
                                     const std::string& t3);
  // The two start buttons.
  void HelmertHelmertStartKlick();
  void HelmertAffinStartKlick();
  // "- Abbruch -" / "- Zurück -".
  void HelmertEndeKlick();

  void onResize() override;
  void onKeyPress(int& zeichen) override;

 protected:
  void Zustandsbeginn() override;
  void NachDemLaden() override;
  void Aktivierung() override;
  Wiedergabeergebnis Wiedergabe() override;
  void StapelAbschluss() override {}
  void StapelKnoepfe() override {}
  void BeimEntladen() override;

 private:
  // The kind of a start press.
  enum class Art { Helmert, Affin };
  void Starten(Art art);
  // The Paßpunktdatei read and the control-point grid shown (first
  // activation); the rows rebuilt when `zeilenNeu`, else the recorded ones kept.
  void NeuesSystemZeigen(bool zeilenNeu);
  // One candidate row written into the control-point grid.
  void PassZeile(int i);
  // Back to the input state after "- Zurück -".
  void Zurueck();
  // The reference points and residuals of both result grids from row `erste` on.
  void Bezugundabweichungen(ui::Grid& g, int erste);
  // The block of the grid's selection as text (tab per cell, CR LF per row)
  // onto the clipboard.
  static void Kopieren(const ui::Grid& gitter);
  bool FixpunktLesen();
};
