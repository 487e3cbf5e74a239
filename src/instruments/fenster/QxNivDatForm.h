#pragma once
// QxNivDatForm: "Qxarvo Festpunkte für NIV->DAT". Turns levelling raw files
// (GSI-8 lines of digital levels) into one KAFKA DAT file: the template's
// header, the fixed points (from a Höhenliste or typed), per raw file a
// comment line and one record per levelled section, the end records.
//
// Work order: "Niv-Dateien" (several files; the combo keeps the names of
// every choice, the latest choice is converted), "Dat-Datei" (enables the
// fixed-point source), fixed points ("aus HLI- Datei", or "Eingabe" typed
// with the navigator and closed by "o.k., weiter"; both enable the
// parameters and "Start"), parameters (template, factor 1/10, Zwang/Frei,
// a-priori error), "Start" (enables "Dat-Datei edit."). Esc or "- Ende -"
// close the window.
//
// Each activation of the window sets the template back to hoeausgl.par in
// the program folder and shows it; "ändern" chooses another one until the
// window is activated again. The DAT
// file is built in memory and written once: an unreadable template or raw
// file, or a DAT file that cannot be written, gives a message naming the
// file and no DAT file.
#include <string>
#include <vector>

#include "store/DateiDienste.h"
#include "store/Wert.h"
#include "ui/Form.h"

class QxNivDatForm : public ui::Form {
 public:
  QxNivDatForm();

  // clang-format off
  //                                                          name                          left   top  width height caption                tab  container
  ui::ControlArray<ui::Frame> NivdatRahmen = addArray<ui::Frame>("NivdatRahmen", {
                                                             {0,                            120,  120, 7200, 1500, "Dateien:"},
                                                             {1,                            120, 1740, 7200, 2160, "Festpunkte:"},
                                                             {2,                            120, 4020, 7200, 2160, "Parameter"},
                                                             {3,                            240, 4800, 2000,  900, "Faktor"},
                                                             {4,                           2400, 4800, 2400,  900, ""}});
  ui::Button&   NivDatNivStart        = add<ui::Button>   ({"NivDatNivStart",              120,  300, 1500,  345, "Niv-Dateien",          0, &NivdatRahmen(0)});
  ui::ComboBox& NivDatNivListe        = add<ui::ComboBox> ({"NivDatNivListe",             1740,  315, 5300,  315, "",                     1, &NivdatRahmen(0)});
  ui::Button&   NivDatDatStart        = add<ui::Button>   ({"NivDatDatStart",              120, 1050, 1500,  345, "Dat-Datei",            2, &NivdatRahmen(0)});
  ui::Label&    NivDatDatdatei        = add<ui::Label>    ({"NivDatDatdatei",             1740, 1080, 5300,  285, "",                     ui::kNoTabIndex, &NivdatRahmen(0)});
  ui::ControlArray<ui::Button> NivDatFestpwoher = addArray<ui::Button>("NivDatFestpwoher", {
                                                             {0,                            120,  300, 1500,  345, "aus HLI- Datei",       3, &NivdatRahmen(1)},
                                                             {1,                            120,  720, 1500,  345, "Eingabe",              4, &NivdatRahmen(1)}});
  ui::Label&    NivDatFestpdatei      = add<ui::Label>    ({"NivDatFestpdatei",           3440,  330, 3600,  285, "",                     ui::kNoTabIndex, &NivdatRahmen(1)});
  ui::TextBox&  NivDatFestpPnr        = add<ui::TextBox>  ({"NivDatFestpPnr",             3000,  720, 1500,  315, "",                     5, &NivdatRahmen(1)});
  ui::TextBox&  NivDatFestpHöhe       = add<ui::TextBox>  ({"NivDatFestpHöhe",            5400,  720, 1500,  315, "",                     6, &NivdatRahmen(1)});
  ui::ControlArray<ui::Button> NivDatFestpNavigator = addArray<ui::Button>("NivDatFestpNavigator", {
                                                             {0,                           1740, 1200,  450,  345, "|<",                   7, &NivdatRahmen(1)},
                                                             {1,                           2235, 1200,  450,  345, "<",                    8, &NivdatRahmen(1)},
                                                             {2,                           2730, 1200,  450,  345, ">",                    9, &NivdatRahmen(1)},
                                                             {3,                           3225, 1200,  450,  345, ">|",                  10, &NivdatRahmen(1)},
                                                             {4,                           3720, 1200,  600,  345, "Lö.",                 11, &NivdatRahmen(1)}});
  ui::Button&   NivDatFestpWeiter     = add<ui::Button>   ({"NivDatFestpWeiter",          5400, 1620, 1500,  345, "o.k., weiter",        12, &NivdatRahmen(1)});
  ui::Label&    NivDatVorlagedateiAnzeigen = add<ui::Label>({"NivDatVorlagedateiAnzeigen", 1740,  330, 4300,  285, "",                     ui::kNoTabIndex, &NivdatRahmen(2)});
  ui::Button&   NivDatVorlageÄndern   = add<ui::Button>   ({"NivDatVorlageÄndern",        6150,  300,  900,  345, "ändern",              13, &NivdatRahmen(2)});
  ui::ControlArray<ui::OptionButton> NivDatFaktorAuswahl = addArray<ui::OptionButton>("NivDatFaktorAuswahl", {
                                                             {0,                            120,  270,  800,  285, "1",                   14, &NivdatRahmen(3)},
                                                             {1,                           1000,  270,  800,  285, "10",                  15, &NivdatRahmen(3)}});
  ui::ControlArray<ui::OptionButton> NivDatZwangAuswahl = addArray<ui::OptionButton>("NivDatZwangAuswahl", {
                                                             {0,                            120,  270, 1000,  285, "Zwang",               16, &NivdatRahmen(4)},
                                                             {1,                           1200,  270, 1000,  285, "Frei",                17, &NivdatRahmen(4)}});
  ui::TextBox&  NivDatVorgabefehlerEingabe = add<ui::TextBox>({"NivDatVorgabefehlerEingabe", 3600, 1770, 1000, 315, "0.0005",              18, &NivdatRahmen(2)});
  ui::ControlArray<ui::Label> NivDatText = addArray<ui::Label>("NivDatText", {
                                                             {0,                            120,  690, 6900,  285, "(NA2000 oder NA3000 oder gemischt; Erkennung automatisch)", ui::kNoTabIndex, &NivdatRahmen(0)},
                                                             {2,                            120, 1800, 3400,  285, "Vorgabefehler ( «error a priori» ):", ui::kNoTabIndex, &NivdatRahmen(2)},
                                                             {3,                           1740,  330, 1650,  285, "Festpunkte- Datei:",   ui::kNoTabIndex, &NivdatRahmen(1)},
                                                             {4,                           4600,  750,  750,  285, "Höhe:",                ui::kNoTabIndex, &NivdatRahmen(1)},
                                                             {5,                           1740,  750, 1200,  285, "Punktnummer:",         ui::kNoTabIndex, &NivdatRahmen(1)},
                                                             {6,                            120,  330, 1550,  285, "Vorlage- Datei:",      ui::kNoTabIndex, &NivdatRahmen(2)}});
  ui::ControlArray<ui::Button> NivDatStart = addArray<ui::Button>("NivDatStart", {
                                                             {0,                            120, 6300, 1500,  400, "Start",               19},
                                                             {1,                           5820, 6300, 1500,  400, "- Ende -",            20},
                                                             {2,                           1740, 6300, 1800,  400, "Dat-Datei edit.",     21}});
  // clang-format on

  // The file dialog of every file choice.
  Dateidialog NivDatCommonDialog;

  void onLoad() override;
  void onActivate() override;
  void onKeyDown(int& keyCode, int shift) override;

  // State (read by tests).
  const std::vector<std::string>& NivDateien() const { return nivDateien_; }
  const std::string& DatDateiname() const { return datDateiname_; }
  const std::string& VorlageDateiname() const { return vorlageDateiname_; }
  const std::vector<Wert>& FestpPnr() const { return festpPnr_; }
  const std::vector<double>& FestpHoehe() const { return festpHoehe_; }
  long FestpAnzahl() const { return static_cast<long>(festpPnr_.size()); }
  long FestpPosition() const { return festpPosition_; }

  // Enables or disables the parameter controls (frames 3 and 4, labels 6 and
  // 2, the template button and display, the options, the a-priori error).
  void NivDatRahmen3AnAus(bool an);

 private:
  void NivStart();
  void ListeText();
  void DatStart();
  void FestpunkteAusHli();
  void FestpunkteEingabe();
  void FestpunktSpeichern();
  void Navigator(int i);
  void Zeigen();
  void Weiter();
  void VorlageVorgeben();
  void VorlageAendern();
  void Starten();
  void Editieren();

  std::vector<std::string> nivDateien_;
  std::string datDateiname_;
  std::string festpDateiname_;
  std::vector<Wert> festpPnr_;
  std::vector<double> festpHoehe_;
  long festpPosition_ = 0;
  std::string vorlageDateiname_;
};
