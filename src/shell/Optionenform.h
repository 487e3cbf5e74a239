#pragma once
// QxOptionenform: the options window ("Optionen"), opened by "&Optionen" of
// the menu "&Optionen" and the tool-bar button "Optionen einstellen". It
// shows the program-wide settings kept in Quorvane.ini ([Optionen] and the
// EDBS name of [EDBS]) and stores them when OK is pressed.
//
//  - Load: the fields from the options (decimals as text, "Keine" for the
//    warning level 0 and "Alle" for any other, the accompanying window as one
//    of three buttons: "Protokollfenster", "nur auf Kommando", "immer"; in the
//    Condor mode, which only the INI file sets, no button is selected), then
//    the window is placed like a computation window (FormPositionSetzen).
//  - OK ("OptEnd"): the two decimals must lie in 0 to 5 (what the number
//    formatters take; the list for windows and Protokoll offers 0 to 4)
//    after rounding to a whole number, halves to the even neighbour ("2.5"
//    gives 2, "3.5" gives 4);
//    anything else is refused with a message naming the field and its range,
//    the focus goes there and nothing is stored. Then, in this order: heights
//    of the free stationing, sketch, Gauss-Krüger and print questions, the
//    warning level (0 only for exactly "Keine", else 3), the decimals, the
//    accompanying window with the form zoom factors (main window Width /
//    19200 and Height / 14550, taken as they are; 1 and 1 for "nur auf
//    Kommando"; no button selected counts as "Protokollfenster"), the
//    connection-point choice (on unless cleared), the default coordinates
//    ("," or "." as decimal point; a text that is no number gives 0), the
//    decimals for files, the EDBS name; then the whole INI file is rewritten
//    (a failure is reported, the options stay in effect for this run) and
//    the window closes.
//  - Esc in the check boxes, the warning-level box, the three buttons and the
//    two default-coordinate fields, and closing by the frame, close the
//    window without storing anything. Enter or Down moves from the
//    Rechtswert field to the Hochwert field and on to OK.
//
// The window does not hold the menu lock: the menus stay usable while it is
// open, and opening it again brings it to the front.
#include "ui/Form.h"

class QxOptionenform : public ui::Form {
 public:
  QxOptionenform();

  // clang-format off
  //                                                                  name                        left   top  width height caption                                          tab  container
  ui::Frame&    RahmenOptionen          = add<ui::Frame>   ({"RahmenOptionen",             60,   60, 6840, 7980, "Optionen:"});
  ui::Frame&    RahmenFormulare         = add<ui::Frame>   ({"RahmenFormulare",            60,  300, 6720, 2340, "Einstellungen Berechnungsformulare und Protokoll", ui::kNoTabIndex, &RahmenOptionen});
  ui::Label&    LabelNachkommastellen   = add<ui::Label>   ({"LabelNachkommastellen",     120,  360, 4320,  255, "Nachkommastellen für Formular und Protokoll",       ui::kNoTabIndex, &RahmenFormulare});
  ui::ComboBox& OptNachkommastellen     = add<ui::ComboBox>({"OptNachkommastellen",      4560,  300,  900,  315, "3",                                                0, &RahmenFormulare});
  ui::Frame&    RahmenGrafikfenster     = add<ui::Frame>   ({"RahmenGrafikfenster",       120,  780, 6480,  660, "Grafikfenster",                                    ui::kNoTabIndex, &RahmenFormulare});
  ui::ControlArray<ui::OptionButton> OptProtokoll = addArray<ui::OptionButton>("OptProtokoll", {
  //                                                                  index                       left   top  width height caption                                          tab  container
                                                                     {0,                          120,  300, 2040,  255, "Protokollfenster",                                 1, &RahmenGrafikfenster},
                                                                     {1,                         2280,  300, 2160,  255, "nur auf Kommando",                                 2, &RahmenGrafikfenster},
                                                                     {2,                         4560,  300, 1560,  255, "immer",                                            3, &RahmenGrafikfenster}});
  ui::CheckBox& OptAbfrRiß              = add<ui::CheckBox>({"OptAbfrRiß",                120, 1560, 6480,  255, "Abfrage Rißbezeichnung und Berechnungsnummer / Ausgabe ins Protokoll", 4, &RahmenFormulare});
  ui::CheckBox& OptAbfrDruck            = add<ui::CheckBox>({"OptAbfrDruck",              120, 1920, 6480,  255, "Ausdruck nach jeder Berechnung",                   5, &RahmenFormulare});
  ui::Frame&    RahmenProtokoll         = add<ui::Frame>   ({"RahmenProtokoll",            60, 2700, 6720,  720, "Protokolleinstellungen",                           ui::kNoTabIndex, &RahmenOptionen});
  ui::Label&    LabelWarnstufe          = add<ui::Label>   ({"LabelWarnstufe",            120,  360, 4320,  255, "Ausgabe von Warnungen ins Protokoll ?",            ui::kNoTabIndex, &RahmenProtokoll});
  ui::ComboBox& OptWarnstufe            = add<ui::ComboBox>({"OptWarnstufe",             4560,  300, 1500,  315, "Alle",                                             6, &RahmenProtokoll});
  ui::Frame&    RahmenWeitere           = add<ui::Frame>   ({"RahmenWeitere",              60, 3480, 6720, 2880, "Weitere Optionen",                                 ui::kNoTabIndex, &RahmenOptionen});
  ui::Frame&    RahmenSpeichern         = add<ui::Frame>   ({"RahmenSpeichern",           120,  300, 6480,  720, "Koordinaten speichern",                            ui::kNoTabIndex, &RahmenWeitere});
  ui::Label&    LabelNachkommaSpeichern = add<ui::Label>   ({"LabelNachkommaSpeichern",   120,  360, 4200,  255, "Nachkommastellen beim Speichern",                  ui::kNoTabIndex, &RahmenSpeichern});
  ui::ComboBox& OptNachkommaSpeichern   = add<ui::ComboBox>({"OptNachkommaSpeichern",    4440,  300,  900,  315, "3",                                                7, &RahmenSpeichern});
  ui::Frame&    RahmenHoehen            = add<ui::Frame>   ({"RahmenHoehen",              120, 1140, 6480,  660, "Höhen",                                            ui::kNoTabIndex, &RahmenWeitere});
  ui::CheckBox& OptFStatHöhen           = add<ui::CheckBox>({"OptFStatHöhen",             120,  300, 6240,  255, "Freie Stationierung / polarer Anschluß / Vorw.schnitt mit Höhen", 8, &RahmenHoehen});
  ui::CheckBox& OptGKRed                = add<ui::CheckBox>({"OptGKRed",                  120, 1980, 6480,  255, "Flächenberechnung: zusätzlich Anzeige/Protokoll GK-reduzierte Flächen", 9, &RahmenWeitere});
  ui::CheckBox& OptFStatAnschluss       = add<ui::CheckBox>({"OptFStatAnschluss",         120, 2340, 6480,  255, "Freie Stationierung: Anschlußpunkte aus Rohdaten (GSI)  interaktiv auswählen", 10, &RahmenWeitere});
  ui::Frame&    RahmenEingabe           = add<ui::Frame>   ({"RahmenEingabe",              60, 6420, 6720, 1500, "Koordinateneingabe und EDBS speichern:",           ui::kNoTabIndex, &RahmenOptionen});
  ui::Label&    LabelVorgabe            = add<ui::Label>   ({"LabelVorgabe",              120,  330, 3600,  255, "Vorgabewerte Koordinateneingabe:",                 ui::kNoTabIndex, &RahmenEingabe});
  ui::Label&    LabelRechts             = add<ui::Label>   ({"LabelRechts",               120,  720,  840,  255, "Rechts:",                                          ui::kNoTabIndex, &RahmenEingabe});
  ui::TextBox&  OptVorgabeRechts        = add<ui::TextBox> ({"OptVorgabeRechts",         1020,  660, 2100,  315, "",                                                 11, &RahmenEingabe});
  ui::Label&    LabelHoch               = add<ui::Label>   ({"LabelHoch",                3360,  720,  720,  255, "Hoch:",                                            ui::kNoTabIndex, &RahmenEingabe});
  ui::TextBox&  OptVorgabeHoch          = add<ui::TextBox> ({"OptVorgabeHoch",           4140,  660, 2100,  315, "",                                                 12, &RahmenEingabe});
  ui::Label&    LabelEdbs               = add<ui::Label>   ({"LabelEdbs",                 120, 1140, 3000,  255, "EDBS: Name der Information:",                      ui::kNoTabIndex, &RahmenEingabe});
  ui::TextBox&  OptEDBSInfo             = add<ui::TextBox> ({"OptEDBSInfo",              3240, 1080, 1440,  315, "",                                                 13, &RahmenEingabe});
  ui::Label&    LabelEdbsStellen        = add<ui::Label>   ({"LabelEdbsStellen",         4800, 1140, 1440,  255, "(8 Stellen)",                                      ui::kNoTabIndex, &RahmenEingabe});
  ui::Button&   OptEnd                  = add<ui::Button>  ({"OptEnd",                   2880, 8160, 1200,  375, "OK",                                               14});
  // clang-format on

  void onLoad() override;

 private:
  // OK: checks the decimals, stores every option, rewrites the INI file and
  // closes the window.
  void Speichern();
};
