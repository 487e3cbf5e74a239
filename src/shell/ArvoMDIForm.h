#pragma once
// QxarvoMDIForm: the main window of the program, a multiple-document window
// inside which every computation, maintenance and tool window opens.
//
// It carries the menu bar (control array "MenüMain": 1 "&Datei",
// 2 "&Bearbeiten", 3 "&Ansicht", 4 "Be&rechnungen", 5 "&Extras", 6 "&Funkt.",
// 7 "&Konverter", 8 "&Optionen", 9 "&Info", 10 "&Test", 18 "&?"; entries named
// "Menü" + menu word + item word), the tool bar "Symbolleiste" (400 twips
// high, 26 image buttons "Image..." of 330 x 330 twips) and the status bar
// "StatusBar" (five panels, see FormStatusleisteEinrichten), all declared in
// the control table below.
//
// Its load handler sets up the status bar and runs HauptInitialisierung; its
// activate handler computes the form zoom factors; its resize handler keeps
// MDIBreite/MDIHoehe (Mdi(), shell/Dialog.h); its query-unload handler runs
// the exit command.
#include <functional>
#include <string>

#include "store/DateiDienste.h"
#include "ui/Form.h"

class QxarvoMDIForm : public ui::Form {
 public:
  QxarvoMDIForm();

  // clang-format off
  ui::ToolBar&   Symbolleiste = add<ui::ToolBar>  ({"Symbolleiste", 0, 0, 17280, 400});
  ui::StatusBar& StatusBar    = add<ui::StatusBar>({"StatusBar",    0, 0, 17280, 315});

  // The menu bar: titles MenüMain(1) to (18), then every entry under its
  // parent, in the order shown. Columns: name (index), caption, parent,
  // visible, enabled (both true when not given).
  ui::ControlArray<ui::MenuItem> MenüMain = addMenuArray("MenüMain", {
      {1, "&Datei", nullptr},
      {2, "&Bearbeiten", nullptr},
      {3, "&Ansicht", nullptr},
      {4, "Be&rechnungen", nullptr},
      {5, "&Extras", nullptr},
      {6, "&Funkt.", nullptr},
      {7, "&Konverter", nullptr},
      {8, "&Optionen", nullptr},
      {9, "&Info", nullptr},
      {10, "&Test", nullptr, false, true},
      {18, "&?", nullptr}});
  ui::MenuItem& MenüDateiNeu = addMenu({"MenüDateiNeu", "Koordinatendatei &neu ...", &MenüMain(1)});
  ui::ControlArray<ui::MenuItem> MenüDateiLesen = addMenuArray("MenüDateiLesen", {
      {0, "Koordinatendatei &lesen ...", &MenüMain(1)},
      {1, "&EDBS- Datei lesen", &MenüMain(1), true, false},
      {2, "&ALK Neubrandenburg lesen", &MenüMain(1)}});
  ui::MenuItem& MenüDateiStrichTheo = addMenu({"MenüDateiStrichTheo", "-", &MenüMain(1), false, true});
  ui::MenuItem& MenüDateiTheo = addMenu({"MenüDateiTheo", "Koordinaten vom &Theodoliten", &MenüMain(1), false, false});
  ui::ControlArray<ui::MenuItem> MenüDateiCondorLesen = addMenuArray("MenüDateiCondorLesen", {
      {0, "&CADdy-Ascii-Datei lesen", &MenüMain(1)},
      {1, "&Condor-Grafikdatei lesen", &MenüMain(1), true, false}});
  ui::MenuItem& MenüDateiStrich1 = addMenu({"MenüDateiStrich1", "-", &MenüMain(1)});
  ui::MenuItem& MenüDateiImportierenMain = addMenu({"MenüDateiImportierenMain", "Koordinatendatei &importieren ...", &MenüMain(1)});
  ui::ControlArray<ui::MenuItem> MenüDateiImportieren = addMenuArray("MenüDateiImportieren", {
      {0, "Format Katasteramt (*.lfs)", &MenüDateiImportierenMain, false, true},
      {1, "Format Katasteramt (*.asc)", &MenüDateiImportierenMain, false, true},
      {2, "Format Elcovision (*.coo)", &MenüDateiImportierenMain, false, true},
      {3, "Format GeoMap", &MenüDateiImportierenMain, false, true},
      {4, "Format GRE / GSI", &MenüDateiImportierenMain},
      {5, "Freidefinierbares Format", &MenüDateiImportierenMain},
      {6, "GEOGRAF", &MenüDateiImportierenMain},
      {19, "-", &MenüDateiImportierenMain, false, true},
      {20, "Format EDBS", &MenüDateiImportierenMain, false, false}});
  ui::MenuItem& MenüDateiExportierenMain = addMenu({"MenüDateiExportierenMain", "Koordinatendatei &exportieren ...", &MenüMain(1)});
  ui::ControlArray<ui::MenuItem> MenüDateiExportieren = addMenuArray("MenüDateiExportieren", {
      {0, "Format Katasteramt (*.lfs)", &MenüDateiExportierenMain, false, true},
      {1, "Format Katasteramt (*.asc)", &MenüDateiExportierenMain, false, true},
      {9, "-", &MenüDateiExportierenMain, false, true},
      {41, "Format GSI (Leica) mit Höhen und Codierung", &MenüDateiExportierenMain, false, true},
      {42, "Format GSI (Leica) mit Höhen", &MenüDateiExportierenMain},
      {43, "Format GSI (Leica) ohne Höhen", &MenüDateiExportierenMain, false, true},
      {49, "-", &MenüDateiExportierenMain},
      {50, "Freidefinierbares Format", &MenüDateiExportierenMain},
      {51, "GEOGRAF", &MenüDateiExportierenMain},
      {59, "-", &MenüDateiExportierenMain},
      {60, "Höhenliste", &MenüDateiExportierenMain}});
  ui::MenuItem& MenüDateiStrichSpeichern = addMenu({"MenüDateiStrichSpeichern", "-", &MenüMain(1), false, true});
  ui::ControlArray<ui::MenuItem> MenüDateiSpeichern = addMenuArray("MenüDateiSpeichern", {
      {0, "Koordinatendatei &speichern", &MenüMain(1), true, false},
      {1, "CADdy- &ASCII- Datei &speichern", &MenüMain(1), true, false},
      {2, "&Condor- Grafik speichern", &MenüMain(1), true, false}});
  ui::MenuItem& MenüDateiSpeichernUnter = addMenu({"MenüDateiSpeichernUnter", "Koordinatendatei speichern &unter ...", &MenüMain(1), true, false});
  ui::MenuItem& MenüDateiStrich2 = addMenu({"MenüDateiStrich2", "-", &MenüMain(1)});
  ui::MenuItem& MenüDateiStapel = addMenu({"MenüDateiStapel", "&Stapelbearbeitung", &MenüMain(1)});
  ui::MenuItem& MenüDateiProtokoll = addMenu({"MenüDateiProtokoll", "&Protokolldatei wechseln", &MenüMain(1)});
  ui::MenuItem& MenüDateiStrich3 = addMenu({"MenüDateiStrich3", "-", &MenüMain(1)});
  ui::MenuItem& MenüDateiDruckenMain = addMenu({"MenüDateiDruckenMain", "&Drucken", &MenüMain(1)});
  ui::ControlArray<ui::MenuItem> MenüDateiDrucken = addMenuArray("MenüDateiDrucken", {
      {0, "&Aktuelle Koordinaten", &MenüDateiDruckenMain},
      {9, "-", &MenüDateiDruckenMain},
      {10, "&Koordinatendatei", &MenüDateiDruckenMain},
      {11, "&Stapeldatei", &MenüDateiDruckenMain},
      {12, "&Protokolldatei", &MenüDateiDruckenMain},
      {19, "-", &MenüDateiDruckenMain},
      {20, "&Text-Datei", &MenüDateiDruckenMain},
      {29, "-", &MenüDateiDruckenMain},
      {30, "&Druckdatei", &MenüDateiDruckenMain}});
  ui::MenuItem& MenüDateiStrich4 = addMenu({"MenüDateiStrich4", "-", &MenüMain(1)});
  ui::MenuItem& MenüDateiSchließen = addMenu({"MenüDateiSchließen", "Koordinatendatei &schließen", &MenüMain(1)});
  ui::MenuItem& MenüDateiStrich5 = addMenu({"MenüDateiStrich5", "-", &MenüMain(1)});
  ui::MenuItem& MenüDateiBeenden = addMenu({"MenüDateiBeenden", "&Beenden", &MenüMain(1)});
  ui::MenuItem& MenüDateiStrich6 = addMenu({"MenüDateiStrich6", "-", &MenüMain(1)});
  ui::ControlArray<ui::MenuItem> MenüDateiHist = addMenuArray("MenüDateiHist", {
      {1, "", &MenüMain(1), false, true},
      {2, "", &MenüMain(1), false, true},
      {3, "", &MenüMain(1), false, true},
      {4, "", &MenüMain(1), false, true},
      {5, "", &MenüMain(1), false, true},
      {6, "", &MenüMain(1), false, true},
      {7, "", &MenüMain(1), false, true},
      {8, "", &MenüMain(1), false, true},
      {9, "", &MenüMain(1), false, true},
      {10, "", &MenüMain(1), false, true}});
  ui::MenuItem& MenüKatasterKorein = addMenu({"MenüKatasterKorein", "&Koordinateneingabe", &MenüMain(2)});
  ui::MenuItem& MenüBearbeitenEditieren = addMenu({"MenüBearbeitenEditieren", "Koordinaten &editieren", &MenüMain(2)});
  ui::MenuItem& MenüBearbeitenStrich1 = addMenu({"MenüBearbeitenStrich1", "-", &MenüMain(2)});
  ui::MenuItem& MenüDateiHinzuLesen = addMenu({"MenüDateiHinzuLesen", "Koordinatendatei &hinzulesen ...", &MenüMain(2), true, false});
  ui::MenuItem& MenüDateiHinzuLesenKomplett = addMenu({"MenüDateiHinzuLesenKomplett", "&Komplett", &MenüDateiHinzuLesen});
  ui::MenuItem& MenüDateiHinzuLesenStrich1 = addMenu({"MenüDateiHinzuLesenStrich1", "-", &MenüDateiHinzuLesen});
  ui::MenuItem& MenüDateiHinzuLesenNurNeue = addMenu({"MenüDateiHinzuLesenNurNeue", "Nur &neue", &MenüDateiHinzuLesen});
  ui::MenuItem& MenüDateiHinzuLesenStrich2 = addMenu({"MenüDateiHinzuLesenStrich2", "-", &MenüDateiHinzuLesen});
  ui::MenuItem& MenüDateiHinzuLesenPunktbereich = addMenu({"MenüDateiHinzuLesenPunktbereich", "&Punktbereich", &MenüDateiHinzuLesen});
  ui::MenuItem& MenüDateiHinzuLesenStrich3 = addMenu({"MenüDateiHinzuLesenStrich3", "-", &MenüDateiHinzuLesen, false, true});
  ui::MenuItem& MenüDateiHinzuLesenPunktselektion = addMenu({"MenüDateiHinzuLesenPunktselektion", "Punkt&selektion", &MenüDateiHinzuLesen});
  ui::MenuItem& MenüBearbeitenStrich2 = addMenu({"MenüBearbeitenStrich2", "-", &MenüMain(2)});
  ui::MenuItem& MenüKatasterBerpunkt = addMenu({"MenüKatasterBerpunkt", "&Berichtigung von Punktnummern", &MenüMain(2)});
  ui::MenuItem& MenüKatasterSchwerpunkt = addMenu({"MenüKatasterSchwerpunkt", "&Schwerpunktermittlung", &MenüMain(2)});
  ui::MenuItem& MenüKatasterPMitt = addMenu({"MenüKatasterPMitt", "&Mittelbildung von Koordinaten", &MenüMain(2)});
  ui::MenuItem& MenüKatasterDMitt = addMenu({"MenüKatasterDMitt", "Mittelbildung &doppelter Punkte", &MenüMain(2)});
  ui::MenuItem& MenüKatasterPunktLöschen = addMenu({"MenüKatasterPunktLöschen", "&Löschen von Punkten", &MenüMain(2)});
  ui::MenuItem& MenüBearbeitenStrich3 = addMenu({"MenüBearbeitenStrich3", "-", &MenüMain(2)});
  ui::MenuItem& MenüBearbeitenDxDy = addMenu({"MenüBearbeitenDxDy", "ðx ðy zu Punkten in Koordinatendatei", &MenüMain(2)});
  ui::MenuItem& MenüBearbeitenPBericht = addMenu({"MenüBearbeitenPBericht", "Punktnummernberichtigung aus Datei", &MenüMain(2)});
  ui::ControlArray<ui::MenuItem> MenüBearbeitenKBericht = addMenuArray("MenüBearbeitenKBericht", {
      {0, "Koordinatenberichtigung aus Datei", &MenüMain(2)},
      {1, "Höhenübernahme aus Koordinatendatei", &MenüMain(2)},
      {2, "Höhenübernahme aus Höhenliste", &MenüMain(2)}});
  ui::MenuItem& MenüBearbeitenStrich4 = addMenu({"MenüBearbeitenStrich4", "-", &MenüMain(2)});
  ui::ControlArray<ui::MenuItem> MenüBearbeitenTauschen = addMenuArray("MenüBearbeitenTauschen", {
      {0, "Koordinaten &tauschen", &MenüMain(2)},
      {1, "Koordinaten&offset", &MenüMain(2)},
      {2, "Koordinaten tauschen &mit Koordinatenoffset", &MenüMain(2)}});
  ui::MenuItem& MenüBearbeitenStrich5 = addMenu({"MenüBearbeitenStrich5", "-", &MenüMain(2)});
  ui::MenuItem& MenüBearbeitenAusgleichende = addMenu({"MenüBearbeitenAusgleichende", "&Ausgleichende(r)", &MenüMain(2)});
  ui::MenuItem& MenüBearbeitenAusgleichendeGerade = addMenu({"MenüBearbeitenAusgleichendeGerade", "Gerade", &MenüBearbeitenAusgleichende});
  ui::MenuItem& MenüBearbeitenAusgleichenderKreis = addMenu({"MenüBearbeitenAusgleichenderKreis", "Kreis", &MenüBearbeitenAusgleichende});
  ui::MenuItem& MenüBearbeitenStrich6 = addMenu({"MenüBearbeitenStrich6", "-", &MenüMain(2), false, true});
  ui::MenuItem& MenüBearbeiten3Dim = addMenu({"MenüBearbeiten3Dim", "&3D- Berechnungen", &MenüMain(2), false, true});
  ui::ControlArray<ui::MenuItem> MenüBearbeiten3D = addMenuArray("MenüBearbeiten3D", {
      {0, "&Raumstrecke", &MenüBearbeiten3Dim},
      {1, "&Mitte zwischen 2 P.", &MenüBearbeiten3Dim},
      {2, "&Schwerpunkt zw. 3 P.", &MenüBearbeiten3Dim},
      {3, "&Lotabstand", &MenüBearbeiten3Dim},
      {4, "&Kanalmeßstab (\"Hidden P.\")", &MenüBearbeiten3Dim},
      {5, "&Winkel zwischen 3 P.", &MenüBearbeiten3Dim}});
  ui::MenuItem& MenüAnsichtKoordinaten = addMenu({"MenüAnsichtKoordinaten", "&Koordinaten", &MenüMain(3)});
  ui::MenuItem& MenüAnsichtDoppelte = addMenu({"MenüAnsichtDoppelte", "&Doppelte Punkte", &MenüMain(3)});
  ui::MenuItem& MenüAnsichtMitDoppelten = addMenu({"MenüAnsichtMitDoppelten", "Koord. ,doppelte Punkte &markiert", &MenüMain(3)});
  ui::MenuItem& MenüAnsichtQuasi = addMenu({"MenüAnsichtQuasi", "&Quasiidentische Punkte", &MenüMain(3)});
  ui::MenuItem& MenüAnsichtBelegung = addMenu({"MenüAnsichtBelegung", "&Punktnummern&belegung", &MenüMain(3)});
  ui::MenuItem& MenüAnsichtStrich1 = addMenu({"MenüAnsichtStrich1", "-", &MenüMain(3)});
  ui::ControlArray<ui::MenuItem> MenüAnsichtGrafik = addMenuArray("MenüAnsichtGrafik", {
      {1, "&Grafik- Vollbild", &MenüMain(3)}});
  ui::MenuItem& MenüAnsichtStrich2 = addMenu({"MenüAnsichtStrich2", "-", &MenüMain(3)});
  ui::MenuItem& MenüAnsichtKoordinatendatei = addMenu({"MenüAnsichtKoordinatendatei", "&Koordinatendatei", &MenüMain(3)});
  ui::MenuItem& MenüAnsichtProtokolldatei = addMenu({"MenüAnsichtProtokolldatei", "&Protokolldatei", &MenüMain(3)});
  ui::MenuItem& MenüAnsichtStapeldatei = addMenu({"MenüAnsichtStapeldatei", "&Stapeldatei", &MenüMain(3)});
  ui::MenuItem& MenüAnsichtTxtPad = addMenu({"MenüAnsichtTxtPad", "Texteditor", &MenüMain(3), false, false});
  ui::ControlArray<ui::MenuItem> MenüAnsichtTextPad = addMenuArray("MenüAnsichtTextPad", {
      {0, "&Protokolldatei", &MenüAnsichtTxtPad},
      {1, "&Stapeldatei", &MenüAnsichtTxtPad},
      {2, "&Koordinatendatei", &MenüAnsichtTxtPad},
      {3, "Allgemein", &MenüAnsichtTxtPad}});
  ui::MenuItem& MenüKatasterLinel = addMenu({"MenüKatasterLinel", "&Linienelemente", &MenüMain(4)});
  ui::MenuItem& MenüKatasterPolel = addMenu({"MenüKatasterPolel", "&Polarelemente", &MenüMain(4)});
  ui::MenuItem& MenüKatasterDis = addMenu({"MenüKatasterDis", "&Entfernungskontrollen", &MenüMain(4)});
  ui::MenuItem& MenüKatasterStrich1 = addMenu({"MenüKatasterStrich1", "-", &MenüMain(4)});
  ui::MenuItem& MenüKatasterOrtho = addMenu({"MenüKatasterOrtho", "&Meßlinie", &MenüMain(4)});
  ui::MenuItem& MenüKatasterPolar = addMenu({"MenüKatasterPolar", "Pola&re Punkte", &MenüMain(4)});
  ui::MenuItem& MenüKatasterStrich2 = addMenu({"MenüKatasterStrich2", "-", &MenüMain(4)});
  ui::MenuItem& MenüKatasterK3p = addMenu({"MenüKatasterK3p", "&Kreis aus drei Punkten", &MenüMain(4)});
  ui::MenuItem& MenüKatasterIntll = addMenu({"MenüKatasterIntll", "&Geradenschnitt", &MenüMain(4)});
  ui::MenuItem& MenüKatasterIntbl = addMenu({"MenüKatasterIntbl", "&Schnitt Kreis - Gerade", &MenüMain(4)});
  ui::MenuItem& MenüKatasterIntbb = addMenu({"MenüKatasterIntbb", "&Bogenschnitt", &MenüMain(4)});
  ui::MenuItem& MenüKatasterStrich3 = addMenu({"MenüKatasterStrich3", "-", &MenüMain(4)});
  ui::MenuItem& MenüKatasterVorw = addMenu({"MenüKatasterVorw", "&Vorwärtsschnitt", &MenüMain(4)});
  ui::MenuItem& MenüKatasterRückw = addMenu({"MenüKatasterRückw", "&Rückwärtsschnitt", &MenüMain(4)});
  ui::MenuItem& MenüKatasterFStat = addMenu({"MenüKatasterFStat", "&Freie Stationierung / Polarer Anschluß", &MenüMain(4)});
  ui::MenuItem& MenüKatasterPolygon = addMenu({"MenüKatasterPolygon", "Pol&ygonzug", &MenüMain(4)});
  ui::MenuItem& MenüKatasterStrich4 = addMenu({"MenüKatasterStrich4", "-", &MenüMain(4)});
  ui::MenuItem& MenüKatasterHelmert = addMenu({"MenüKatasterHelmert", "&Helmert-/ Affin-Transformation", &MenüMain(4)});
  ui::MenuItem& MenüKatasterArea = addMenu({"MenüKatasterArea", "&Flächenberechnung", &MenüMain(4)});
  ui::MenuItem& MenüKatasterStrich5 = addMenu({"MenüKatasterStrich5", "-", &MenüMain(4)});
  ui::MenuItem& MenüKatasterAusglGerade = addMenu({"MenüKatasterAusglGerade", "Ausgleichende Gerade", &MenüMain(4)});
  ui::MenuItem& MenüKatasterAusglKreis = addMenu({"MenüKatasterAusglKreis", "Ausgleichender Kreis", &MenüMain(4)});
  ui::MenuItem& MenüFunktAbsteckung = addMenu({"MenüFunktAbsteckung", "&Berechnung fs für Absteckung / Kontrollaufnahme", &MenüMain(6)});
  ui::ControlArray<ui::MenuItem> MenüFunktAbsteckungStarten = addMenuArray("MenüFunktAbsteckungStarten", {
      {0, "&Starten", &MenüFunktAbsteckung},
      {1, "&Protokolldatei in Editor laden", &MenüFunktAbsteckung}});
  ui::MenuItem& MenüFunktEntladen = addMenu({"MenüFunktEntladen", "&Rohdaten entladen", &MenüMain(6)});
  ui::ControlArray<ui::MenuItem> MenüFunktEntladenEntladen = addMenuArray("MenüFunktEntladenEntladen", {
      {0, "&Entladen einzeln", &MenüFunktEntladen},
      {1, "&Entladen Serie", &MenüFunktEntladen}});
  ui::MenuItem& MenüFunktEntladenVerzeichnisse = addMenu({"MenüFunktEntladenVerzeichnisse", "&Verzeichnisse einstellen", &MenüFunktEntladen});
  ui::MenuItem& MenüFunktionalitätenDruckaufbereitung = addMenu({"MenüFunktionalitätenDruckaufbereitung", "&Druckaufbereitung", &MenüMain(6)});
  ui::MenuItem& MenüFunktionalitätenDruckaufbereitungFlt = addMenu({"MenüFunktionalitätenDruckaufbereitungFlt", "FLT- Datei (Flächenliste)", &MenüFunktionalitätenDruckaufbereitung});
  ui::MenuItem& MenüFunktionalitätenDruckaufbereitungPol = addMenu({"MenüFunktionalitätenDruckaufbereitungPol", "POL- Datei (Flächennachweis)", &MenüFunktionalitätenDruckaufbereitung});
  ui::MenuItem& MenüFunktionalitätenDruckaufbereitungDru = addMenu({"MenüFunktionalitätenDruckaufbereitungDru", "Druckdatei editieren", &MenüFunktionalitätenDruckaufbereitung});
  ui::MenuItem& MenüFunktSetzungsm = addMenu({"MenüFunktSetzungsm", "&Setzungmessung", &MenüMain(6)});
  ui::ControlArray<ui::MenuItem> MenüFunktSetzungsmessung = addMenuArray("MenüFunktSetzungsmessung", {
      {0, "*.&niv->*.dat (KAFKA)", &MenüFunktSetzungsm},
      {1, "*.lt5 (KAFKA) -> *.hli", &MenüFunktSetzungsm},
      {2, "&Wert zu *.hli- Datei addieren", &MenüFunktSetzungsm},
      {3, "*.&hli -> Gesamtdatei", &MenüFunktSetzungsm},
      {4, "&Drucken", &MenüFunktSetzungsm},
      {5, "-", &MenüFunktSetzungsm},
      {6, "Parameter Setzungsmessung", &MenüFunktSetzungsm}});
  ui::MenuItem& MenüFunktVerformm = addMenu({"MenüFunktVerformm", "&Verformungsmessung", &MenüMain(6)});
  ui::ControlArray<ui::MenuItem> MenüFunktVerformungsmessung = addMenuArray("MenüFunktVerformungsmessung", {
      {0, "&KOR -> Gesamtdatei", &MenüFunktVerformm},
      {1, "&Drucken", &MenüFunktVerformm},
      {2, "-", &MenüFunktVerformm},
      {3, "Parameter Verformungsmessung", &MenüFunktVerformm}});
  ui::MenuItem& MenüFunktStrich1 = addMenu({"MenüFunktStrich1", "-", &MenüMain(6), false, true});
  ui::MenuItem& MenüFunktVeränderungsnachweis = addMenu({"MenüFunktVeränderungsnachweis", "&Veränderungsnachweis (in Arbeit)", &MenüMain(6), false, true});
  ui::MenuItem& MenüKonvertierenHöhenliste = addMenu({"MenüKonvertierenHöhenliste", "&Höhenliste", &MenüMain(7)});
  ui::ControlArray<ui::MenuItem> MenüKonvertierenHli = addMenuArray("MenüKonvertierenHli", {
      {0, "&Wert addieren", &MenüKonvertierenHöhenliste}});
  ui::MenuItem& MenüKonvertierenStrich0 = addMenu({"MenüKonvertierenStrich0", "-", &MenüMain(7)});
  ui::MenuItem& MenüKonvertierenRohdaten = addMenu({"MenüKonvertierenRohdaten", "&Rohdaten", &MenüMain(7)});
  ui::MenuItem& MenüKonvertierenGSIEdit = addMenu({"MenüKonvertierenGSIEdit", "&Leica GSI-Datei->Editierformat", &MenüKonvertierenRohdaten});
  ui::MenuItem& MenüKonvertierenEditGSI = addMenu({"MenüKonvertierenEditGSI", "&Editierformat->Leica GSI-Datei", &MenüKonvertierenRohdaten});
  ui::MenuItem& MenüKonvertierenStrich01 = addMenu({"MenüKonvertierenStrich01", "-", &MenüKonvertierenRohdaten});
  ui::MenuItem& MenüKonvertierenDisto = addMenu({"MenüKonvertierenDisto", "&Disto- Reduktion", &MenüKonvertierenRohdaten, false, true});
  ui::MenuItem& MenüKonvertierenStrich02 = addMenu({"MenüKonvertierenStrich02", "-", &MenüKonvertierenRohdaten, false, true});
  ui::MenuItem& MenüKonvertierenGSIKOR = addMenu({"MenüKonvertierenGSIKOR", "&Leica GSI-Datei->KOR- Datei", &MenüKonvertierenRohdaten});
  ui::MenuItem& MenüKonvertierenStrich03 = addMenu({"MenüKonvertierenStrich03", "-", &MenüKonvertierenRohdaten, false, true});
  ui::MenuItem& MenüKonvertierenNIVDAT = addMenu({"MenüKonvertierenNIVDAT", "&NIV-Datei->KAFKA-DAT", &MenüKonvertierenRohdaten, false, true});
  ui::MenuItem& MenüKonvertierenStrich04 = addMenu({"MenüKonvertierenStrich04", "-", &MenüKonvertierenRohdaten, false, true});
  ui::MenuItem& MenüKonvertierenZehnzueins = addMenu({"MenüKonvertierenZehnzueins", "&GSI-Datei->GSI-Datei 10:1", &MenüKonvertierenRohdaten, false, true});
  ui::MenuItem& MenüKonvertierenStrich05 = addMenu({"MenüKonvertierenStrich05", "-", &MenüKonvertierenRohdaten});
  ui::MenuItem& MenüKonvertierenZeissGSI = addMenu({"MenüKonvertierenZeissGSI", "&Zeiss- Niv->GSI-Datei ", &MenüKonvertierenRohdaten, false, true});
  ui::MenuItem& MenüKonvertierenZeissKOR = addMenu({"MenüKonvertierenZeissKOR", "&Zeiss- M5 -> KOR- Datei ", &MenüKonvertierenRohdaten});
  ui::ControlArray<ui::MenuItem> MenüKonvertierenZeissStapel = addMenuArray("MenüKonvertierenZeissStapel", {
      {0, "Zeiss- M5 -> &Stapeldatei ", &MenüKonvertierenRohdaten},
      {1, "-", &MenüKonvertierenRohdaten},
      {2, "&Trimble-M5->örtliche Koordinaten", &MenüKonvertierenRohdaten}});
  ui::MenuItem& MenüKonvertierenStrich1 = addMenu({"MenüKonvertierenStrich1", "-", &MenüMain(7)});
  ui::MenuItem& MenüKonvertierenKafka = addMenu({"MenüKonvertierenKafka", "K&AFKA-Datei", &MenüMain(7), false, true});
  ui::MenuItem& MenüKonvertierenLt5Hli = addMenu({"MenüKonvertierenLt5Hli", "LT5->Höhenliste", &MenüKonvertierenKafka});
  ui::MenuItem& MenüKonvertierenStrich2 = addMenu({"MenüKonvertierenStrich2", "-", &MenüMain(7), false, true});
  ui::MenuItem& MenüKonvertierenKordatei = addMenu({"MenüKonvertierenKordatei", "&KOR-Datei", &MenüMain(7)});
  ui::ControlArray<ui::MenuItem> MenüKonvertierenKor = addMenuArray("MenüKonvertierenKor", {
      {0, "-> Katasteramtformat LFS", &MenüKonvertierenKordatei, false, true},
      {1, "-> Katasteramtformat ASC", &MenüKonvertierenKordatei, false, true},
      {2, "-> Katasteramtformat EDBS", &MenüKonvertierenKordatei, false, true},
      {9, "-", &MenüKonvertierenKordatei, false, true},
      {10, "->Leica GSI-Format ohne Höhen", &MenüKonvertierenKordatei, false, true},
      {11, "->Leica GSI-Format", &MenüKonvertierenKordatei},
      {12, "->Leica GSI-16-Format", &MenüKonvertierenKordatei},
      {13, "->Leica GSI-Format mit Punktcode", &MenüKonvertierenKordatei},
      {19, "-", &MenüKonvertierenKordatei},
      {20, "-> SKI- ASCII- Datei", &MenüKonvertierenKordatei, false, true},
      {22, "-> Elcovision- Datei", &MenüKonvertierenKordatei, false, true},
      {23, "-> Geograf- Datei", &MenüKonvertierenKordatei},
      {29, "-", &MenüKonvertierenKordatei},
      {30, "-> Frei definiertes Format", &MenüKonvertierenKordatei},
      {39, "-", &MenüKonvertierenKordatei},
      {40, "-> geographische Koordinaten", &MenüKonvertierenKordatei},
      {49, "-", &MenüKonvertierenKordatei},
      {50, "Ändern Nachkommastellen", &MenüKonvertierenKordatei},
      {60, "Multiplikation mit Faktor", &MenüKonvertierenKordatei}});
  ui::MenuItem& MenüKonvertierenStrich3 = addMenu({"MenüKonvertierenStrich3", "-", &MenüMain(7)});
  ui::MenuItem& MenüKonvertierenGeografMain = addMenu({"MenüKonvertierenGeografMain", "GEOGRAF", &MenüMain(7)});
  ui::MenuItem& MenüKonvertierenGeograf = addMenu({"MenüKonvertierenGeograf", "->KOR- Datei", &MenüKonvertierenGeografMain});
  ui::MenuItem& MenüKonvertierenStrich4 = addMenu({"MenüKonvertierenStrich4", "-", &MenüMain(7)});
  ui::MenuItem& MenüKonvertierenFrei = addMenu({"MenüKonvertierenFrei", "Frei definiertes Format", &MenüMain(7)});
  ui::MenuItem& MenüKonvertierenFreiKor = addMenu({"MenüKonvertierenFreiKor", "->KOR- Datei", &MenüKonvertierenFrei});
  ui::MenuItem& MenüKonvertierenStrich5 = addMenu({"MenüKonvertierenStrich5", "-", &MenüMain(7)});
  ui::MenuItem& MenüKonvertierenKatdatei = addMenu({"MenüKonvertierenKatdatei", "Kataster&amtformat", &MenüMain(7), false, true});
  ui::ControlArray<ui::MenuItem> MenüKonvertierenKat = addMenuArray("MenüKonvertierenKat", {
      {0, "EDBS-> KOR- Datei", &MenüKonvertierenKatdatei},
      {1, "LFS, ASC -> KOR- Datei (Ffm)", &MenüKonvertierenKatdatei},
      {2, "LFS, ASC -> KOR- Datei (sonstige)", &MenüKonvertierenKatdatei},
      {3, "ALK -> KOR- Datei", &MenüKonvertierenKatdatei},
      {9, "-", &MenüKonvertierenKatdatei, false, true}});
  ui::MenuItem& MenüKonvertierenStrich6 = addMenu({"MenüKonvertierenStrich6", "-", &MenüMain(7), false, true});
  ui::MenuItem& MenüKonvertierenGeogr = addMenu({"MenüKonvertierenGeogr", "Geographische Koordinaten", &MenüMain(7)});
  ui::ControlArray<ui::MenuItem> MenüKonvertierenGeo = addMenuArray("MenüKonvertierenGeo", {
      {0, "-> KOR- Datei", &MenüKonvertierenGeogr}});
  ui::MenuItem& MenüKonvertierenStrich7 = addMenu({"MenüKonvertierenStrich7", "-", &MenüMain(7), false, true});
  ui::MenuItem& MenüKonvertierenGPS = addMenu({"MenüKonvertierenGPS", "&GPS- Koordinaten", &MenüMain(7), false, false});
  ui::ControlArray<ui::MenuItem> MenüKonvertierenGPSKor = addMenuArray("MenüKonvertierenGPSKor", {
      {1, "-> KOR- Datei", &MenüKonvertierenGPS},
      {2, "-> KOR- Datei ohne Meridianstreifen", &MenüKonvertierenGPS}});
  ui::MenuItem& MenüKonvertierenStrich8 = addMenu({"MenüKonvertierenStrich8", "-", &MenüMain(7), false, true});
  ui::MenuItem& MenüOptionenOptionen = addMenu({"MenüOptionenOptionen", "&Optionen", &MenüMain(8)});
  ui::MenuItem& MenüOptionenDateinam = addMenu({"MenüOptionenDateinam", "&Dateinamen", &MenüMain(8)});
  ui::ControlArray<ui::MenuItem> MenüOptionenDateinamen = addMenuArray("MenüOptionenDateinamen", {
      {0, "Text&editor", &MenüOptionenDateinam},
      {1, "&Winword", &MenüOptionenDateinam, false, true}});
  ui::MenuItem& MenüInfoÜberAlt = addMenu({"MenüInfoÜberAlt", "&Über...", &MenüMain(9)});
  ui::MenuItem& MenüInfoStrich1 = addMenu({"MenüInfoStrich1", "-", &MenüMain(9), false, true});
  ui::MenuItem& MenüInfoProjektstand = addMenu({"MenüInfoProjektstand", "&Projektstand", &MenüMain(9), false, true});
  ui::MenuItem& MenüTestElastic = addMenu({"MenüTestElastic", "&Elastic", &MenüMain(10)});
  ui::MenuItem& MenüTestCondor = addMenu({"MenüTestCondor", "Condor", &MenüMain(10)});
  ui::ControlArray<ui::MenuItem> MenüTestAbsteckung = addMenuArray("MenüTestAbsteckung", {
      {0, "&Absteckung", &MenüTestCondor},
      {1, "&Condormenü", &MenüTestCondor}});
  ui::MenuItem& MenüTestFont = addMenu({"MenüTestFont", "Font für Listen", &MenüMain(10)});
  ui::MenuItem& MenüInfoÜber = addMenu({"MenüInfoÜber", "&Über...", &MenüMain(18)});
  ui::MenuItem& MenüHilfeTest = addMenu({"MenüHilfeTest", "Test", &MenüMain(18), false, true});
  ui::MenuItem& MenüInfoVGA = addMenu({"MenüInfoVGA", "&VGA- Emulation", &MenüMain(18), false, true});

  // The tool bar: 330 x 330 twips each; the design text is the tool tip, the
  // picture key is the name without "Image".
  //                                       name                        left  top  width height  tool tip
  ui::ImageButton& ImageProgrammende   = add<ui::ImageButton>({"ImageProgrammende",       0, 0, 330, 330, "Programm beenden", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageDateiNeu       = add<ui::ImageButton>({"ImageDateiNeu",         360, 0, 330, 330, "Neue Koordinatendatei", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageDateiLesen     = add<ui::ImageButton>({"ImageDateiLesen",       720, 0, 330, 330, "Koordinatendatei öffnen", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageDateiSpeichern = add<ui::ImageButton>({"ImageDateiSpeichern",  1080, 0, 330, 330, "Koordinaten speichern", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageDateiDrucken   = add<ui::ImageButton>({"ImageDateiDrucken",    1440, 0, 330, 330, "aktuelle Koordinaten drucken", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageDateiEditieren = add<ui::ImageButton>({"ImageDateiEditieren",  1800, 0, 330, 330, "aktuelle Koordinaten editieren", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageVR2440         = add<ui::ImageButton>({"ImageVR2440",          2250, 0, 330, 330, "Linienelemente", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageVR0840         = add<ui::ImageButton>({"ImageVR0840",          2610, 0, 330, 330, "Polarelemente", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageVR2210         = add<ui::ImageButton>({"ImageVR2210",          2970, 0, 330, 330, "Entfernungskontrollen", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageVR2200         = add<ui::ImageButton>({"ImageVR2200",          3420, 0, 330, 330, "Meßlinie", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageVR1970         = add<ui::ImageButton>({"ImageVR1970",          3780, 0, 330, 330, "Polare Punkte", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageVR0950         = add<ui::ImageButton>({"ImageVR0950",          4140, 0, 330, 330, "Kreis aus drei Punkten ", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageVR0900         = add<ui::ImageButton>({"ImageVR0900",          4500, 0, 330, 330, "Geradenschnitt", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageVR0940         = add<ui::ImageButton>({"ImageVR0940",          4860, 0, 330, 330, "Schnitt Kreis- Gerade", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageVR2310         = add<ui::ImageButton>({"ImageVR2310",          5220, 0, 330, 330, "Bogenschnitt", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageVWS            = add<ui::ImageButton>({"ImageVWS",             5670, 0, 330, 330, "Vorwärtsschnitt", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageRWS            = add<ui::ImageButton>({"ImageRWS",             6030, 0, 330, 330, "Rückwärtsschnitt", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageFStat          = add<ui::ImageButton>({"ImageFStat",           6390, 0, 330, 330, "Freie Stationierung / Polarer Anschluß", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImagePolygon        = add<ui::ImageButton>({"ImagePolygon",         6750, 0, 330, 330, "Polygon", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageHelmert        = add<ui::ImageButton>({"ImageHelmert",         7200, 0, 330, 330, "Helmert- / Affintransformation", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageVR6500         = add<ui::ImageButton>({"ImageVR6500",          7650, 0, 330, 330, "Flächenberechnung", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageAusglGerade    = add<ui::ImageButton>({"ImageAusglGerade",     8160, 0, 330, 330, "Ausgleichende Gerade", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageAusglKreis     = add<ui::ImageButton>({"ImageAusglKreis",      8520, 0, 330, 330, "Ausgleichender Kreis", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageOptionen       = add<ui::ImageButton>({"ImageOptionen",        9105, 0, 330, 330, "Optionen einstellen", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageStop           = add<ui::ImageButton>({"ImageStop",            9555, 0, 330, 330, "Break", ui::kNoTabIndex, &Symbolleiste});
  ui::ImageButton& ImageGrafik         = add<ui::ImageButton>({"ImageGrafik",         10005, 0, 330, 330, "Grafik Vollbild", ui::kNoTabIndex, &Symbolleiste});
  // clang-format on

  // The common-dialog control every file command hands to the choosers.
  Dateidialog QxarvoEntladenCommonDialog;
  // The last print-preparation file ("" after HauptInitialisierung).
  std::string LetzteDruckdatei;
  // The area name of the last block header of the POL print preparation:
  // kept as long as the main window, so the first block of the next run
  // continues it ("(Fortsetzung)") when it has the same name.
  std::string PolLetzterName;
  // The Protokoll of the last stake-out start ("" until "&Starten" ran).
  std::string AbsteckProtokolldatei;

  // Brings the program into its state without a coordinate file: INI paths,
  // program-wide defaults (empty graphics element lists among them), the INI
  // sections, the recent-files menu, the status texts, a fresh graphics
  // window and the symbol table.
  void HauptInitialisierung();

  // The exit command ("&Beenden", "Programm beenden"): "Quorvane beenden ?"
  // (Ja/Nein); No: DialogErgebnis := -1. Yes: the save question of
  // HauptKoordinatendateiWechseln (Abbrechen: DialogErgebnis := -1, every
  // window stays as it was), then the open windows close through their own
  // close path (one that refuses: DialogErgebnis := -1), then the job is
  // saved (on Ja) and left; when that succeeds the program ends
  // (ProgrammBeenden, shell/Startmodul.h), otherwise DialogErgebnis := -1.
  // Returns true when the program ends.
  bool HauptBeenden();

  // The save question before the job's points are discarded: without a
  // coordinate file 0 at once; with one "Koordinaten in <name> speichern ?"
  // (Ja/Nein/Abbrechen): Nein 0, Abbrechen -1, Ja saves through the
  // installed save routine (HauptSpeichernDienstSetzen) and answers its
  // result. Without a save routine Ja answers -1 (nothing is lost); a save
  // routine that throws is reported ("Fehler aufgetreten:") and answers -1,
  // so the points stay and a close is cancelled.
  int HauptKoordinatendateiWechseln();

  // --- the job's coordinate file (ArvoMDIFormDatei.cpp) ------------------
  // Writes the point store to KorDateiname in the job's format (KorDateityp
  // 0 KOR, 1 EDBS, 2 ALK) and answers the writer's result: 0 saved, -1 not
  // (the writer's message shown). An empty store over an existing file and a
  // job read only up to the store's limit ask first (Nein: -1, nothing
  // written); an empty store without a file on disk has nothing to save:
  // "Noch keine Koordinaten vorhanden !", 0. The first save of a job made
  // with "Neue Koordinatendatei" puts its file into the recent-files list.
  int HauptDateiSpeichern();
  // Puts a file first in the recent-files list (an equal name moves up,
  // otherwise the oldest of ten drops out), rewrites the ten entries (all
  // disabled, visibility unchanged) and the INI file.
  void HauptHistSchreiben(const std::string& dateiname, int dateityp);
  // Modus 0 reads KorDateiname (by KorDateityp) into the store (a file
  // without any text opens with 0 points; one with text but no point is
  // refused with a message), any other value only empties it; then the
  // companion names, the Protokoll file (with the "Datei schon vorhanden:"
  // question) and the caption. 0, or -1 with the job rolled back (empty
  // store, no file name, caption without a name).
  int HauptLesenUndDateinamenSetzen(int modus);
  // The menu commands of the job file.
  void HauptDateiNeu();
  void HauptDateiLesen(int index);
  void HauptDateiHist(int k);
  void HauptDateiSchliessen();
  void HauptDateiSpeichernUnter();
  void HauptProtokollWechseln();
  // The job was read only up to the store's limit: saving over its own file
  // asks first.
  bool AuftragBegrenzt = false;

  // --- adding points from KOR files (ArvoMDIFormHinzulesen.cpp) ------------
  void HauptHinzuLesenKomplett();
  void HauptHinzuLesenNurNeue();
  void HauptHinzuLesenPunktbereich();
  void HauptHinzuLesenPunktselektion();

  // --- export and import (ArvoMDIFormExport.cpp) ---------------------------
  // Writes the whole point store to `dateiname` in the format of the export
  // code (0 KOR, 1 Katasteramt, 5 free format, 10 EDBS, 11 ALK, 41/42/43
  // GSI with heights and codes / heights / neither, 51 GEOGRAF, 60
  // Höhenliste), asking what the code needs first. 0 when every point was
  // written; -1 when nothing was written: an empty store ("Noch keine
  // Koordinaten vorhanden !"), a question cancelled, a value that does not
  // fit its column or a failed write (message naming the file; the file
  // stays as it was).
  int HauptKoordinatenExportieren(const std::string& dateiname, int code);
  // The export and import submenus by the entry's Index.
  void HauptExportieren(int index);
  void HauptImportieren(int index);

  void onLoad() override;
  // Activation: the first showing and the user's move to the main window.
  // A window inside the main window taking the activation and giving it
  // back when it closes is none, and neither is the return from the main
  // window's own dialog: the zoom factors and MDIAktiviert stay as they are
  // then (the options window's zoom, the "&VGA- Emulation").
  void onActivate() override;
  void onDeactivate() override;
  void onResize() override;
  void onQueryUnload(bool& cancel, ui::CloseReason reason) override;
  // The mouse over the free area (as over the tool bar) empties the help
  // line of the status bar.
  void onMouseMove(int button, int shift, double x, double y) override;

 private:
  // The two halves of HauptKoordinatendateiWechseln: the save question
  // (0 without a file, kMeldungJa, kMeldungNein, -1 cancelled), and saving
  // (when asked) and emptying the job (0, or -1 when the save failed: the
  // job stays).
  int Speicherfrage();
  int AuftragVerlassen(bool speichern);
  bool beendet_ = false;
  int Exportieren(const std::string& dateiname, int code, bool leerSchreiben);
  // The job's file is open (read, or new and not yet written): first in the
  // recent-files list, whose entries are disabled while the job is open;
  // folder, menus, graphics window.
  void AuftragGeoeffnet();
  void AuftragZuruecknehmen();
  bool anKindAbgegeben_ = false;  // deactivated for one of its MDI children
};

// The routine that writes the point store to the job's coordinate file
// (HauptDateiSpeichern of the file commands): 0 saved, negative failed.
// Empty function: no save routine (the default until the file commands
// install one).
void HauptSpeichernDienstSetzen(std::function<int()> speichern);

// Installs the job file's services (called by Main): HauptDateiSpeichern of
// the loaded main window as the save routine, the free-format window
// QxFreiformatForm into the store's free-format seam, and the clearing of
// the Protokoll's "written" flag when a Protokoll file is chosen.
void HauptDateiDiensteInstallieren();

// The routine that reads the symbol table at start-up (the graphics
// subsystem installs it; default: nothing).
void SymbolTabelleDienstSetzen(std::function<void()> lesen);
