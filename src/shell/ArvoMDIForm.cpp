#include "shell/ArvoMDIForm.h"

#include <filesystem>
#include <stdexcept>

#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/Startmodul.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Dateimodul.h"
#include "store/Dienste.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Zustand.h"

namespace {

struct HauptDienste {
  std::function<int()> speichern;
  std::function<void()> symbolTabelle;
};
HauptDienste& Dienste() {
  static HauptDienste d;
  return d;
}

// One menu entry: its name, index, caption, parent (null: a menu title),
// and the state the window is created with.
ui::MenuItem& Eintrag(ui::Form& f, const char* name, int index, const char* caption,
                      ui::MenuItem* eltern, bool sichtbar = true, bool frei = true) {
  auto& m = f.add<ui::MenuItem>(name, index);
  m.setCaption(caption);
  if (eltern) m.setContainer(eltern);
  m.setVisible(sichtbar);
  m.setEnabled(frei);
  return m;
}

}  // namespace

void HauptSpeichernDienstSetzen(std::function<int()> speichern) {
  Dienste().speichern = std::move(speichern);
}
void SymbolTabelleDienstSetzen(std::function<void()> lesen) {
  Dienste().symbolTabelle = std::move(lesen);
}

QxarvoMDIForm::QxarvoMDIForm()
    : ui::Form("QxarvoMDIForm", ui::FormKind::MdiParent),
      Symbolleiste(add<ui::ToolBar>("Symbolleiste")),
      StatusBar(add<ui::StatusBar>("StatusBar")) {
  setCaption("Quorvane");
  // 960 x 720 pixels at 96 dpi: fits a 1024 x 768 screen.
  move(0, 0, 14400, 10800);
  Symbolleiste.move(0, 0, 14400, 400);
  StatusBar.move(0, 0, 14400, 315);
  MenueAufbauen();
  SymbolleisteAufbauen();
  BefehleVerbinden(*this);
}

ui::MenuItem& QxarvoMDIForm::Menue(std::string_view name, int index) const {
  return get<ui::MenuItem>(name, index);
}

ui::ImageButton& QxarvoMDIForm::Bild(std::string_view name) const {
  return get<ui::ImageButton>(name);
}

void QxarvoMDIForm::MenueAufbauen() {
  auto& f = *this;
  auto titel = [&](int index, const char* caption, bool sichtbar = true) -> ui::MenuItem& {
    return Eintrag(f, "MenüMain", index, caption, nullptr, sichtbar);
  };
  const bool V = false;  // created invisible
  const bool D = false;  // created disabled

  // --- Datei
  auto& datei = titel(1, "&Datei");
  Eintrag(f, "MenüDateiNeu", -1, "Koordinatendatei &neu ...", &datei);
  Eintrag(f, "MenüDateiLesen", 0, "Koordinatendatei &lesen ...", &datei);
  Eintrag(f, "MenüDateiLesen", 1, "&EDBS- Datei lesen", &datei, true, D);
  Eintrag(f, "MenüDateiLesen", 2, "&ALK Neubrandenburg lesen", &datei);
  Eintrag(f, "MenüDateiStrichTheo", -1, "-", &datei, V);
  Eintrag(f, "MenüDateiTheo", -1, "Koordinaten vom &Theodoliten", &datei, V, D);
  Eintrag(f, "MenüDateiCondorLesen", 0, "&CADdy-Ascii-Datei lesen", &datei);
  Eintrag(f, "MenüDateiCondorLesen", 1, "&Condor-Grafikdatei lesen", &datei, true, D);
  Eintrag(f, "MenüDateiStrich1", -1, "-", &datei);
  auto& imp =
      Eintrag(f, "MenüDateiImportierenMain", -1, "Koordinatendatei &importieren ...", &datei);
  Eintrag(f, "MenüDateiImportieren", 0, "Format Katasteramt (*.lfs)", &imp, V);
  Eintrag(f, "MenüDateiImportieren", 1, "Format Katasteramt (*.asc)", &imp, V);
  Eintrag(f, "MenüDateiImportieren", 2, "Format Elcovision (*.coo)", &imp, V);
  Eintrag(f, "MenüDateiImportieren", 3, "Format GeoMap", &imp, V);
  Eintrag(f, "MenüDateiImportieren", 4, "Format GRE / GSI", &imp);
  Eintrag(f, "MenüDateiImportieren", 5, "Freidefinierbares Format", &imp);
  Eintrag(f, "MenüDateiImportieren", 6, "GEOGRAF", &imp);
  Eintrag(f, "MenüDateiImportieren", 19, "-", &imp, V);
  Eintrag(f, "MenüDateiImportieren", 20, "Format EDBS", &imp, V, D);
  auto& exp =
      Eintrag(f, "MenüDateiExportierenMain", -1, "Koordinatendatei &exportieren ...", &datei);
  Eintrag(f, "MenüDateiExportieren", 0, "Format Katasteramt (*.lfs)", &exp, V);
  Eintrag(f, "MenüDateiExportieren", 1, "Format Katasteramt (*.asc)", &exp, V);
  Eintrag(f, "MenüDateiExportieren", 9, "-", &exp, V);
  Eintrag(f, "MenüDateiExportieren", 41, "Format GSI (Leica) mit Höhen und Codierung", &exp, V);
  Eintrag(f, "MenüDateiExportieren", 42, "Format GSI (Leica) mit Höhen", &exp);
  Eintrag(f, "MenüDateiExportieren", 43, "Format GSI (Leica) ohne Höhen", &exp, V);
  Eintrag(f, "MenüDateiExportieren", 49, "-", &exp);
  Eintrag(f, "MenüDateiExportieren", 50, "Freidefinierbares Format", &exp);
  Eintrag(f, "MenüDateiExportieren", 51, "GEOGRAF", &exp);
  Eintrag(f, "MenüDateiExportieren", 59, "-", &exp);
  Eintrag(f, "MenüDateiExportieren", 60, "Höhenliste", &exp);
  Eintrag(f, "MenüDateiStrichSpeichern", -1, "-", &datei, V);
  Eintrag(f, "MenüDateiSpeichern", 0, "Koordinatendatei &speichern", &datei, true, D);
  Eintrag(f, "MenüDateiSpeichern", 1, "CADdy- &ASCII- Datei &speichern", &datei, true, D);
  Eintrag(f, "MenüDateiSpeichern", 2, "&Condor- Grafik speichern", &datei, true, D);
  Eintrag(f, "MenüDateiSpeichernUnter", -1, "Koordinatendatei speichern &unter ...", &datei, true,
          D);
  Eintrag(f, "MenüDateiStrich2", -1, "-", &datei);
  Eintrag(f, "MenüDateiStapel", -1, "&Stapelbearbeitung", &datei);
  Eintrag(f, "MenüDateiProtokoll", -1, "&Protokolldatei wechseln", &datei);
  Eintrag(f, "MenüDateiStrich3", -1, "-", &datei);
  auto& druck = Eintrag(f, "MenüDateiDruckenMain", -1, "&Drucken", &datei);
  Eintrag(f, "MenüDateiDrucken", 0, "&Aktuelle Koordinaten", &druck);
  Eintrag(f, "MenüDateiDrucken", 9, "-", &druck);
  Eintrag(f, "MenüDateiDrucken", 10, "&Koordinatendatei", &druck);
  Eintrag(f, "MenüDateiDrucken", 11, "&Stapeldatei", &druck);
  Eintrag(f, "MenüDateiDrucken", 12, "&Protokolldatei", &druck);
  Eintrag(f, "MenüDateiDrucken", 19, "-", &druck);
  Eintrag(f, "MenüDateiDrucken", 20, "&Text-Datei", &druck);
  Eintrag(f, "MenüDateiDrucken", 29, "-", &druck);
  Eintrag(f, "MenüDateiDrucken", 30, "&Druckdatei", &druck);
  Eintrag(f, "MenüDateiStrich4", -1, "-", &datei);
  Eintrag(f, "MenüDateiSchließen", -1, "Koordinatendatei &schließen", &datei);
  Eintrag(f, "MenüDateiStrich5", -1, "-", &datei);
  Eintrag(f, "MenüDateiBeenden", -1, "&Beenden", &datei);
  Eintrag(f, "MenüDateiStrich6", -1, "-", &datei);
  for (int k = 1; k <= 10; ++k) Eintrag(f, "MenüDateiHist", k, "", &datei, V);

  // --- Bearbeiten
  auto& bearb = titel(2, "&Bearbeiten");
  Eintrag(f, "MenüKatasterKorein", -1, "&Koordinateneingabe", &bearb);
  Eintrag(f, "MenüBearbeitenEditieren", -1, "Koordinaten &editieren", &bearb);
  Eintrag(f, "MenüBearbeitenStrich1", -1, "-", &bearb);
  auto& hinzu =
      Eintrag(f, "MenüDateiHinzuLesen", -1, "Koordinatendatei &hinzulesen ...", &bearb, true, D);
  Eintrag(f, "MenüDateiHinzuLesenKomplett", -1, "&Komplett", &hinzu);
  Eintrag(f, "MenüDateiHinzuLesenStrich1", -1, "-", &hinzu);
  Eintrag(f, "MenüDateiHinzuLesenNurNeue", -1, "Nur &neue", &hinzu);
  Eintrag(f, "MenüDateiHinzuLesenStrich2", -1, "-", &hinzu);
  Eintrag(f, "MenüDateiHinzuLesenPunktbereich", -1, "&Punktbereich", &hinzu);
  Eintrag(f, "MenüDateiHinzuLesenStrich3", -1, "-", &hinzu, V);
  Eintrag(f, "MenüDateiHinzuLesenPunktselektion", -1, "Punkt&selektion", &hinzu);
  Eintrag(f, "MenüBearbeitenStrich2", -1, "-", &bearb);
  Eintrag(f, "MenüKatasterBerpunkt", -1, "&Berichtigung von Punktnummern", &bearb);
  Eintrag(f, "MenüKatasterSchwerpunkt", -1, "&Schwerpunktermittlung", &bearb);
  Eintrag(f, "MenüKatasterPMitt", -1, "&Mittelbildung von Koordinaten", &bearb);
  Eintrag(f, "MenüKatasterDMitt", -1, "Mittelbildung &doppelter Punkte", &bearb);
  Eintrag(f, "MenüKatasterPunktLöschen", -1, "&Löschen von Punkten", &bearb);
  Eintrag(f, "MenüBearbeitenStrich3", -1, "-", &bearb);
  Eintrag(f, "MenüBearbeitenDxDy", -1, "ðx ðy zu Punkten in Koordinatendatei", &bearb);
  Eintrag(f, "MenüBearbeitenPBericht", -1, "Punktnummernberichtigung aus Datei", &bearb);
  Eintrag(f, "MenüBearbeitenKBericht", 0, "Koordinatenberichtigung aus Datei", &bearb);
  Eintrag(f, "MenüBearbeitenKBericht", 1, "Höhenübernahme aus Koordinatendatei", &bearb);
  Eintrag(f, "MenüBearbeitenKBericht", 2, "Höhenübernahme aus Höhenliste", &bearb);
  Eintrag(f, "MenüBearbeitenStrich4", -1, "-", &bearb);
  Eintrag(f, "MenüBearbeitenTauschen", 0, "Koordinaten &tauschen", &bearb);
  Eintrag(f, "MenüBearbeitenTauschen", 1, "Koordinaten&offset", &bearb);
  Eintrag(f, "MenüBearbeitenTauschen", 2, "Koordinaten tauschen &mit Koordinatenoffset", &bearb);
  Eintrag(f, "MenüBearbeitenStrich5", -1, "-", &bearb);
  auto& ausgl = Eintrag(f, "MenüBearbeitenAusgleichende", -1, "&Ausgleichende(r)", &bearb);
  Eintrag(f, "MenüBearbeitenAusgleichendeGerade", -1, "Gerade", &ausgl);
  Eintrag(f, "MenüBearbeitenAusgleichenderKreis", -1, "Kreis", &ausgl);
  Eintrag(f, "MenüBearbeitenStrich6", -1, "-", &bearb, V);
  auto& drei = Eintrag(f, "MenüBearbeiten3Dim", -1, "&3D- Berechnungen", &bearb, V);
  Eintrag(f, "MenüBearbeiten3D", 0, "&Raumstrecke", &drei);
  Eintrag(f, "MenüBearbeiten3D", 1, "&Mitte zwischen 2 P.", &drei);
  Eintrag(f, "MenüBearbeiten3D", 2, "&Schwerpunkt zw. 3 P.", &drei);
  Eintrag(f, "MenüBearbeiten3D", 3, "&Lotabstand", &drei);
  Eintrag(f, "MenüBearbeiten3D", 4, "&Kanalmeßstab (\"Hidden P.\")", &drei);
  Eintrag(f, "MenüBearbeiten3D", 5, "&Winkel zwischen 3 P.", &drei);

  // --- Ansicht
  auto& ansicht = titel(3, "&Ansicht");
  Eintrag(f, "MenüAnsichtKoordinaten", -1, "&Koordinaten", &ansicht);
  Eintrag(f, "MenüAnsichtDoppelte", -1, "&Doppelte Punkte", &ansicht);
  Eintrag(f, "MenüAnsichtMitDoppelten", -1, "Koord. ,doppelte Punkte &markiert", &ansicht);
  Eintrag(f, "MenüAnsichtQuasi", -1, "&Quasiidentische Punkte", &ansicht);
  Eintrag(f, "MenüAnsichtBelegung", -1, "&Punktnummern&belegung", &ansicht);
  Eintrag(f, "MenüAnsichtStrich1", -1, "-", &ansicht);
  Eintrag(f, "MenüAnsichtGrafik", 1, "&Grafik- Vollbild", &ansicht);
  Eintrag(f, "MenüAnsichtStrich2", -1, "-", &ansicht);
  Eintrag(f, "MenüAnsichtKoordinatendatei", -1, "&Koordinatendatei", &ansicht);
  Eintrag(f, "MenüAnsichtProtokolldatei", -1, "&Protokolldatei", &ansicht);
  Eintrag(f, "MenüAnsichtStapeldatei", -1, "&Stapeldatei", &ansicht);
  auto& pad = Eintrag(f, "MenüAnsichtTxtPad", -1, "Texteditor", &ansicht, V, D);
  Eintrag(f, "MenüAnsichtTextPad", 0, "&Protokolldatei", &pad);
  Eintrag(f, "MenüAnsichtTextPad", 1, "&Stapeldatei", &pad);
  Eintrag(f, "MenüAnsichtTextPad", 2, "&Koordinatendatei", &pad);
  Eintrag(f, "MenüAnsichtTextPad", 3, "Allgemein", &pad);

  // --- Berechnungen
  auto& ber = titel(4, "Be&rechnungen");
  Eintrag(f, "MenüKatasterLinel", -1, "&Linienelemente", &ber);
  Eintrag(f, "MenüKatasterPolel", -1, "&Polarelemente", &ber);
  Eintrag(f, "MenüKatasterDis", -1, "&Entfernungskontrollen", &ber);
  Eintrag(f, "MenüKatasterStrich1", -1, "-", &ber);
  Eintrag(f, "MenüKatasterOrtho", -1, "&Meßlinie", &ber);
  Eintrag(f, "MenüKatasterPolar", -1, "Pola&re Punkte", &ber);
  Eintrag(f, "MenüKatasterStrich2", -1, "-", &ber);
  Eintrag(f, "MenüKatasterK3p", -1, "&Kreis aus drei Punkten", &ber);
  Eintrag(f, "MenüKatasterIntll", -1, "&Geradenschnitt", &ber);
  Eintrag(f, "MenüKatasterIntbl", -1, "&Schnitt Kreis - Gerade", &ber);
  Eintrag(f, "MenüKatasterIntbb", -1, "&Bogenschnitt", &ber);
  Eintrag(f, "MenüKatasterStrich3", -1, "-", &ber);
  Eintrag(f, "MenüKatasterVorw", -1, "&Vorwärtsschnitt", &ber);
  Eintrag(f, "MenüKatasterRückw", -1, "&Rückwärtsschnitt", &ber);
  Eintrag(f, "MenüKatasterFStat", -1, "&Freie Stationierung / Polarer Anschluß", &ber);
  Eintrag(f, "MenüKatasterPolygon", -1, "Pol&ygonzug", &ber);
  Eintrag(f, "MenüKatasterStrich4", -1, "-", &ber);
  Eintrag(f, "MenüKatasterHelmert", -1, "&Helmert-/ Affin-Transformation", &ber);
  Eintrag(f, "MenüKatasterArea", -1, "&Flächenberechnung", &ber);
  Eintrag(f, "MenüKatasterStrich5", -1, "-", &ber);
  Eintrag(f, "MenüKatasterAusglGerade", -1, "Ausgleichende Gerade", &ber);
  Eintrag(f, "MenüKatasterAusglKreis", -1, "Ausgleichender Kreis", &ber);

  // --- Extras (hidden by the start-up state)
  titel(5, "&Extras");

  // --- Funkt. (hidden by the start-up state)
  auto& funkt = titel(6, "&Funkt.");
  auto& abst = Eintrag(f, "MenüFunktAbsteckung", -1,
                       "&Berechnung fs für Absteckung / Kontrollaufnahme", &funkt);
  Eintrag(f, "MenüFunktAbsteckungStarten", 0, "&Starten", &abst);
  Eintrag(f, "MenüFunktAbsteckungStarten", 1, "&Protokolldatei in Editor laden", &abst);
  auto& entl = Eintrag(f, "MenüFunktEntladen", -1, "&Rohdaten entladen", &funkt);
  Eintrag(f, "MenüFunktEntladenEntladen", 0, "&Entladen einzeln", &entl);
  Eintrag(f, "MenüFunktEntladenEntladen", 1, "&Entladen Serie", &entl);
  Eintrag(f, "MenüFunktEntladenVerzeichnisse", -1, "&Verzeichnisse einstellen", &entl);
  auto& dra = Eintrag(f, "MenüFunktionalitätenDruckaufbereitung", -1, "&Druckaufbereitung", &funkt);
  Eintrag(f, "MenüFunktionalitätenDruckaufbereitungFlt", -1, "FLT- Datei (Flächenliste)", &dra);
  Eintrag(f, "MenüFunktionalitätenDruckaufbereitungPol", -1, "POL- Datei (Flächennachweis)", &dra);
  Eintrag(f, "MenüFunktionalitätenDruckaufbereitungDru", -1, "Druckdatei editieren", &dra);
  auto& setz = Eintrag(f, "MenüFunktSetzungsm", -1, "&Setzungmessung", &funkt);
  Eintrag(f, "MenüFunktSetzungsmessung", 0, "*.&niv->*.dat (KAFKA)", &setz);
  Eintrag(f, "MenüFunktSetzungsmessung", 1, "*.lt5 (KAFKA) -> *.hli", &setz);
  Eintrag(f, "MenüFunktSetzungsmessung", 2, "&Wert zu *.hli- Datei addieren", &setz);
  Eintrag(f, "MenüFunktSetzungsmessung", 3, "*.&hli -> Gesamtdatei", &setz);
  Eintrag(f, "MenüFunktSetzungsmessung", 4, "&Drucken", &setz);
  Eintrag(f, "MenüFunktSetzungsmessung", 5, "-", &setz);
  Eintrag(f, "MenüFunktSetzungsmessung", 6, "Parameter Setzungsmessung", &setz);
  auto& verf = Eintrag(f, "MenüFunktVerformm", -1, "&Verformungsmessung", &funkt);
  Eintrag(f, "MenüFunktVerformungsmessung", 0, "&KOR -> Gesamtdatei", &verf);
  Eintrag(f, "MenüFunktVerformungsmessung", 1, "&Drucken", &verf);
  Eintrag(f, "MenüFunktVerformungsmessung", 2, "-", &verf);
  Eintrag(f, "MenüFunktVerformungsmessung", 3, "Parameter Verformungsmessung", &verf);
  Eintrag(f, "MenüFunktStrich1", -1, "-", &funkt, V);
  Eintrag(f, "MenüFunktVeränderungsnachweis", -1, "&Veränderungsnachweis (in Arbeit)", &funkt, V);

  // --- Konverter
  auto& konv = titel(7, "&Konverter");
  auto& hli = Eintrag(f, "MenüKonvertierenHöhenliste", -1, "&Höhenliste", &konv);
  Eintrag(f, "MenüKonvertierenHli", 0, "&Wert addieren", &hli);
  Eintrag(f, "MenüKonvertierenStrich0", -1, "-", &konv);
  auto& roh = Eintrag(f, "MenüKonvertierenRohdaten", -1, "&Rohdaten", &konv);
  Eintrag(f, "MenüKonvertierenGSIEdit", -1, "&Leica GSI-Datei->Editierformat", &roh);
  Eintrag(f, "MenüKonvertierenEditGSI", -1, "&Editierformat->Leica GSI-Datei", &roh);
  Eintrag(f, "MenüKonvertierenStrich01", -1, "-", &roh);
  Eintrag(f, "MenüKonvertierenDisto", -1, "&Disto- Reduktion", &roh, V);
  Eintrag(f, "MenüKonvertierenStrich02", -1, "-", &roh, V);
  Eintrag(f, "MenüKonvertierenGSIKOR", -1, "&Leica GSI-Datei->KOR- Datei", &roh);
  Eintrag(f, "MenüKonvertierenStrich03", -1, "-", &roh, V);
  Eintrag(f, "MenüKonvertierenNIVDAT", -1, "&NIV-Datei->KAFKA-DAT", &roh, V);
  Eintrag(f, "MenüKonvertierenStrich04", -1, "-", &roh, V);
  Eintrag(f, "MenüKonvertierenZehnzueins", -1, "&GSI-Datei->GSI-Datei 10:1", &roh, V);
  Eintrag(f, "MenüKonvertierenStrich05", -1, "-", &roh);
  Eintrag(f, "MenüKonvertierenZeissGSI", -1, "&Zeiss- Niv->GSI-Datei ", &roh, V);
  Eintrag(f, "MenüKonvertierenZeissKOR", -1, "&Zeiss- M5 -> KOR- Datei ", &roh);
  Eintrag(f, "MenüKonvertierenZeissStapel", 0, "Zeiss- M5 -> &Stapeldatei ", &roh);
  Eintrag(f, "MenüKonvertierenZeissStapel", 1, "-", &roh);
  Eintrag(f, "MenüKonvertierenZeissStapel", 2, "&Trimble-M5->örtliche Koordinaten", &roh);
  Eintrag(f, "MenüKonvertierenStrich1", -1, "-", &konv);
  auto& kafka = Eintrag(f, "MenüKonvertierenKafka", -1, "K&AFKA-Datei", &konv, V);
  Eintrag(f, "MenüKonvertierenLt5Hli", -1, "LT5->Höhenliste", &kafka);
  Eintrag(f, "MenüKonvertierenStrich2", -1, "-", &konv, V);
  auto& kor = Eintrag(f, "MenüKonvertierenKordatei", -1, "&KOR-Datei", &konv);
  Eintrag(f, "MenüKonvertierenKor", 0, "-> Katasteramtformat LFS", &kor, V);
  Eintrag(f, "MenüKonvertierenKor", 1, "-> Katasteramtformat ASC", &kor, V);
  Eintrag(f, "MenüKonvertierenKor", 2, "-> Katasteramtformat EDBS", &kor, V);
  Eintrag(f, "MenüKonvertierenKor", 9, "-", &kor, V);
  Eintrag(f, "MenüKonvertierenKor", 10, "->Leica GSI-Format ohne Höhen", &kor, V);
  Eintrag(f, "MenüKonvertierenKor", 11, "->Leica GSI-Format", &kor);
  Eintrag(f, "MenüKonvertierenKor", 12, "->Leica GSI-16-Format", &kor);
  Eintrag(f, "MenüKonvertierenKor", 13, "->Leica GSI-Format mit Punktcode", &kor);
  Eintrag(f, "MenüKonvertierenKor", 19, "-", &kor);
  Eintrag(f, "MenüKonvertierenKor", 20, "-> SKI- ASCII- Datei", &kor, V);
  Eintrag(f, "MenüKonvertierenKor", 22, "-> Elcovision- Datei", &kor, V);
  Eintrag(f, "MenüKonvertierenKor", 23, "-> Geograf- Datei", &kor);
  Eintrag(f, "MenüKonvertierenKor", 29, "-", &kor);
  Eintrag(f, "MenüKonvertierenKor", 30, "-> Frei definiertes Format", &kor);
  Eintrag(f, "MenüKonvertierenKor", 39, "-", &kor);
  Eintrag(f, "MenüKonvertierenKor", 40, "-> geographische Koordinaten", &kor);
  Eintrag(f, "MenüKonvertierenKor", 49, "-", &kor);
  Eintrag(f, "MenüKonvertierenKor", 50, "Ändern Nachkommastellen", &kor);
  Eintrag(f, "MenüKonvertierenKor", 60, "Multiplikation mit Faktor", &kor);
  Eintrag(f, "MenüKonvertierenStrich3", -1, "-", &konv);
  auto& geograf = Eintrag(f, "MenüKonvertierenGeografMain", -1, "GEOGRAF", &konv);
  Eintrag(f, "MenüKonvertierenGeograf", -1, "->KOR- Datei", &geograf);
  Eintrag(f, "MenüKonvertierenStrich4", -1, "-", &konv);
  auto& frei = Eintrag(f, "MenüKonvertierenFrei", -1, "Frei definiertes Format", &konv);
  Eintrag(f, "MenüKonvertierenFreiKor", -1, "->KOR- Datei", &frei);
  Eintrag(f, "MenüKonvertierenStrich5", -1, "-", &konv);
  auto& kat = Eintrag(f, "MenüKonvertierenKatdatei", -1, "Kataster&amtformat", &konv, V);
  Eintrag(f, "MenüKonvertierenKat", 0, "EDBS-> KOR- Datei", &kat);
  Eintrag(f, "MenüKonvertierenKat", 1, "LFS, ASC -> KOR- Datei (Ffm)", &kat);
  Eintrag(f, "MenüKonvertierenKat", 2, "LFS, ASC -> KOR- Datei (sonstige)", &kat);
  Eintrag(f, "MenüKonvertierenKat", 3, "ALK -> KOR- Datei", &kat);
  Eintrag(f, "MenüKonvertierenKat", 9, "-", &kat, V);
  Eintrag(f, "MenüKonvertierenStrich6", -1, "-", &konv, V);
  auto& geo = Eintrag(f, "MenüKonvertierenGeogr", -1, "Geographische Koordinaten", &konv);
  Eintrag(f, "MenüKonvertierenGeo", 0, "-> KOR- Datei", &geo);
  Eintrag(f, "MenüKonvertierenStrich7", -1, "-", &konv, V);
  auto& gps = Eintrag(f, "MenüKonvertierenGPS", -1, "&GPS- Koordinaten", &konv, V, D);
  Eintrag(f, "MenüKonvertierenGPSKor", 1, "-> KOR- Datei", &gps);
  Eintrag(f, "MenüKonvertierenGPSKor", 2, "-> KOR- Datei ohne Meridianstreifen", &gps);
  Eintrag(f, "MenüKonvertierenStrich8", -1, "-", &konv, V);

  // --- Optionen
  auto& opt = titel(8, "&Optionen");
  Eintrag(f, "MenüOptionenOptionen", -1, "&Optionen", &opt);
  auto& dnam = Eintrag(f, "MenüOptionenDateinam", -1, "&Dateinamen", &opt);
  Eintrag(f, "MenüOptionenDateinamen", 0, "Text&editor", &dnam);
  Eintrag(f, "MenüOptionenDateinamen", 1, "&Winword", &dnam, V);

  // --- Info (hidden by the start-up state)
  auto& info = titel(9, "&Info");
  Eintrag(f, "MenüInfoÜberAlt", -1, "&Über...", &info);
  Eintrag(f, "MenüInfoStrich1", -1, "-", &info, V);
  Eintrag(f, "MenüInfoProjektstand", -1, "&Projektstand", &info, V);

  // --- Test (created invisible)
  auto& test = titel(10, "&Test", V);
  Eintrag(f, "MenüTestElastic", -1, "&Elastic", &test);
  auto& condor = Eintrag(f, "MenüTestCondor", -1, "Condor", &test);
  Eintrag(f, "MenüTestAbsteckung", 0, "&Absteckung", &condor);
  Eintrag(f, "MenüTestAbsteckung", 1, "&Condormenü", &condor);
  Eintrag(f, "MenüTestFont", -1, "Font für Listen", &test);

  // --- ?
  auto& hilfe = titel(18, "&?");
  Eintrag(f, "MenüInfoÜber", -1, "&Über...", &hilfe);
  Eintrag(f, "MenüHilfeTest", -1, "Test", &hilfe, V);
  Eintrag(f, "MenüInfoVGA", -1, "&VGA- Emulation", &hilfe, V);
}

void QxarvoMDIForm::SymbolleisteAufbauen() {
  struct Knopf {
    int links;
    const char* name;
    const char* tip;
  };
  static const Knopf knoepfe[] = {
      {0, "ImageProgrammende", "Programm beenden"},
      {360, "ImageDateiNeu", "Neue Koordinatendatei"},
      {720, "ImageDateiLesen", "Koordinatendatei öffnen"},
      {1080, "ImageDateiSpeichern", "Koordinaten speichern"},
      {1440, "ImageDateiDrucken", "aktuelle Koordinaten drucken"},
      {1800, "ImageDateiEditieren", "aktuelle Koordinaten editieren"},
      {2250, "ImageVR2440", "Linienelemente"},
      {2610, "ImageVR0840", "Polarelemente"},
      {2970, "ImageVR2210", "Entfernungskontrollen"},
      {3420, "ImageVR2200", "Meßlinie"},
      {3780, "ImageVR1970", "Polare Punkte"},
      {4140, "ImageVR0950", "Kreis aus drei Punkten "},
      {4500, "ImageVR0900", "Geradenschnitt"},
      {4860, "ImageVR0940", "Schnitt Kreis- Gerade"},
      {5220, "ImageVR2310", "Bogenschnitt"},
      {5670, "ImageVWS", "Vorwärtsschnitt"},
      {6030, "ImageRWS", "Rückwärtsschnitt"},
      {6390, "ImageFStat", "Freie Stationierung / Polarer Anschluß"},
      {6750, "ImagePolygon", "Polygon"},
      {7200, "ImageHelmert", "Helmert- / Affintransformation"},
      {7650, "ImageVR6500", "Flächenberechnung"},
      {8160, "ImageAusglGerade", "Ausgleichende Gerade"},
      {8520, "ImageAusglKreis", "Ausgleichender Kreis"},
      {9105, "ImageOptionen", "Optionen einstellen"},
      {9555, "ImageStop", "Break"},
      {10005, "ImageGrafik", "Grafik Vollbild"},
  };
  for (const auto& k : knoepfe) {
    auto& b = add<ui::ImageButton>(k.name);
    b.setContainer(&Symbolleiste);
    b.move(k.links, 0, 330, 330);
    b.setToolTip(k.tip);
    // The picture key is the button's name without "Image".
    b.setImage(std::string(k.name).substr(5));
  }
  // The Stop button must be usable while a coordinate file is read.
  Bild("ImageStop").setActiveDuringWork(true);
  Symbolleiste.onMouseMove = [](int, int, double, double) { DialogHilfezeileAnzeigen(""); };
}

void QxarvoMDIForm::onLoad() {
  FormStatusleisteEinrichten();
  HauptInitialisierung();
}

void QxarvoMDIForm::HauptInitialisierung() {
  auto& ein = Einstellungen();
  auto& prot = Protokoll();
  // 1, 2: EDBS name, INI paths.
  ein.EdbsInfoName = "TEMBORAX";
  ein.IniDatei = Programmordner() / "Quorvane.ini";
  prot.EinzelprotokollName = (Programmordner() / "QuorvaneProt.tmp").string();
  // 3: no coordinate, Protokoll or batch file.
  Kor().KorDateiname.clear();
  prot.ProtokollDateiname.clear();
  Stapel().Stapeldateiname.clear();
  // 4: the remaining defaults.
  Dialog().DialogWert = Wert(0);
  prot.DruckSeitennummer = 1;
  Opt().Nachkommastellen = 3;
  ein.OptProtokollfenster = true;
  ein.OptGrafikfenster = false;
  Formular().GrafikfensterOffen = false;
  ein.OptCondorfenster = false;
  prot.DruckZielProtokoll = true;
  ein.OptRissabfrage = false;
  ein.OptDruckabfrage = false;
  Opt().Berechnungsnummer = Wert("1");
  Formular().LetzterPunkt = Wert(0);
  ein.OptMitHoehe = true;
  Stapel().StapelModus = false;
  // 5: the INI sections (a missing file or line keeps the defaults). The
  // options reader puts its own defaults first; without an INI file the
  // start-up values above stay (log window on, graphics window off).
  const Optionen optVorher = Opt();
  const IniEinstellungen einVorher = ein;
  std::error_code fehler;
  const bool iniDa = std::filesystem::exists(OptIniPfad(), fehler);
  OptLesen();
  if (!iniDa) {
    Opt() = optVorher;
    ein = einVorher;
  }
  OptHistorieLesen();
  OptFormularLesen();
  OptDateinamenLesen();
  OptEdbsLesen();
  // 6: recent files, the non-empty names of entries 0 ... 9 without gaps.
  int k = 1;
  for (int i = 0; i <= 9; ++i) {
    const std::string& name = ein.Historie[i].Dateiname;
    if (name.empty()) continue;
    auto& m = Menue("MenüDateiHist", k);
    m.setCaption(name);
    m.setVisible(true);
    m.setEnabled(true);
    ++k;
  }
  for (; k <= 10; ++k) Menue("MenüDateiHist", k).setVisible(false);
  // 7: empty point store.
  Kor().KoordinatenGeaendert = false;
  Kor().KorAnzahlSetzen(0);
  // 8: the CADdy and Condor entries have no command.
  Menue("MenüDateiCondorLesen", 0).setVisible(false);
  Menue("MenüDateiCondorLesen", 1).setVisible(false);
  Menue("MenüDateiSpeichern", 1).setVisible(false);
  Menue("MenüDateiSpeichern", 2).setVisible(false);
  // 9 to 12: menu state and status texts.
  FormMenueGrundzustand();
  DialogPunktanzahlAnzeigen("");
  StatusBar.setPanelText(1, "");
  StatusBar.setPanelText("StatusVersion", "Version: 2.2");
  // 13, 14: file dialogs start in the last folder; no print file.
  DateiVerzeichnisVorgeben(QxarvoEntladenCommonDialog);
  LetzteDruckdatei.clear();
  // 15, 16: a fresh graphics window next time, the symbol table.
  if (Grafikfenster().entladen) Grafikfenster().entladen();
  if (Dienste().symbolTabelle) Dienste().symbolTabelle();
}

void QxarvoMDIForm::onActivate() {
  Mdi().MDIAktiviert = 1;
  auto& ein = Einstellungen();
  ein.FormularZoom = static_cast<double>(width()) / 19200.0;
  ein.FormularZoomHoehe = static_cast<double>(height()) / 14550.0;
  if (ein.FormularZoomHoehe >= 0.8) ein.FormularZoomHoehe = 0.77;
  Protokoll().ProtokollfensterLimit = 2000;
}

void QxarvoMDIForm::onMouseMove(int, int, double, double) { DialogHilfezeileAnzeigen(""); }

void QxarvoMDIForm::onResize() {
  Mdi().MDIBreite = width();
  Mdi().MDIHoehe = height();
}

int QxarvoMDIForm::HauptKoordinatendateiWechseln() {
  auto& kor = Kor();
  if (!kor.KorDateiname.empty()) {
    int antwort = DialogFrageJaNeinAbbruch("Koordinaten in Koordinatendatei\r\n\r\n" +
                                           kor.KorDateiname + "\r\n\r\nspeichern ? ");
    if (antwort != kMeldungJa && antwort != kMeldungNein) return -1;
    if (antwort == kMeldungJa) {
      // Without a save routine nothing may be discarded.
      if (!Dienste().speichern || Dienste().speichern() < 0) return -1;
    }
  }
  if (Protokoll().ProtokollGeschrieben) DruckSeitenvorschub();
  kor.KoordinatenGeaendert = false;
  kor.KorAnzahlSetzen(0);
  kor.KorDateiname.clear();
  return 0;
}

bool QxarvoMDIForm::HauptBeenden() {
  if (Meldung("Quorvane beenden ?", MeldungsKnoepfe::JaNein) != kMeldungJa) {
    Dialog().DialogErgebnis = Wert(-1);
    return false;
  }
  if (HauptKoordinatendateiWechseln() < 0) {
    Dialog().DialogErgebnis = Wert(-1);
    return false;
  }
  beendet_ = true;
  ProgrammBeenden();
  return true;
}

void QxarvoMDIForm::onQueryUnload(bool& cancel, ui::CloseReason reason) {
  (void)reason;
  if (beendet_) return;  // the exit command has asked already
  try {
    if (!HauptBeenden()) cancel = true;
  } catch (const std::exception& e) {
    Meldung(std::string("Fehler beim Beenden: ") + e.what());
  }
}
