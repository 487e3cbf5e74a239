// Binding of the entries; the stake-out start, the settlement and deformation
// entries and the stored file names.
#include <unistd.h>

#include <filesystem>

#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/Instrumentdienste.h"
#include "shell/Punktselektion.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/convert/Konverter.h"
#include "shell/tools/ArvoDirectoriesForm.h"
#include "shell/tools/Werkzeuge.h"
#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"
#include "ui/Backend.h"

// ---------------------------------------------------------------------------
// Stake-out start

void MenüFunktAbsteckungStartenClick(QxarvoMDIForm& haupt, int index) {
  // Entry 1 opens the log whose name the last run of entry 0 left in the main window; entry 0 runs
  // the whole sequence below, and any cancelled step ends it before the stake-out starts.
  if (index == 1) {
    TexteditorStarten(haupt.AbsteckProtokolldatei);
    return;
  }
  if (index != 0) return;
  // Cleared first, so that cancelling the GSI choice leaves no log name from an earlier run
  // behind.
  haupt.AbsteckProtokolldatei.clear();
  std::string gsi, kor, flg;
  Dateidialog& dlg = haupt.QxarvoEntladenCommonDialog;
  DateiVerzeichnisVorgeben(dlg);
  // value_or(-1) treats a missing result like a negative one: both end the command.
  if (DateiAuswaehlen(dlg, "GSI-Datei", "", "GSI- Datei (*.gsi) |*.gsi|GRE- Datei (*.gre) |*.gre",
                      gsi, "r")
          .value_or(-1) < 0)
    return;
  DateiVerzeichnisMerken(gsi);
  DateiVerzeichnisVorgeben(dlg);
  std::string laufwerk, verzeichnis, name, erweiterung;
  UtilPfadZerlegen(gsi, laufwerk, verzeichnis, name, erweiterung);
  // The companion files share the path and name of the GSI file and differ only in extension:
  // job.gsi leads to job.flg, job.kor and job.dru in the same directory.
  const std::string basis = laufwerk + verzeichnis + name;
  flg = basis + ".flg";
  kor = basis + ".kor";
  haupt.AbsteckProtokolldatei = basis + ".dru";
  // A missing .flg file is no hard stop; the user can go on, and flg is still passed to
  // AbsteckungStarten.
  if (DateiExistiert(flg) <= 0 &&
      DialogFrageJaNein("Leica- Online- Protokolldatei\r" + flg +
                        "\rexistiert nicht !\rTrotzdem weiter ?") != kMeldungJa)
    return;
  Wert rechts, hoch;
  // The two leading digits of the easting and northing are asked for here and scaled by 10000 in
  // the final call: the defaults 48 and 56 become 480000 and 560000.
  if (DialogZweiWerteAbfragen("2 führende Ziffern für M-System", "Rechts", Wert(48), rechts, 0,
                              "Hoch", Wert(56), hoch, 0) < 0)
    return;
  if (DateiAuswaehlen(dlg, "KOR-Datei (Sollwerte)", kor, "KOR-Datei (*.kor) |*.kor|LT4 |*.lt4", kor,
                      "r")
          .value_or(-1) < 0)
    return;
  // The dialog works on a copy, so the main window takes over a different log name only after the
  // choice is confirmed.
  std::string dru = haupt.AbsteckProtokolldatei;
  if (DateiAuswaehlen(dlg, "Quorvane Protokoll-Datei", dru, "Quorvane Protokoll (*.dru)|*.dru", dru,
                      "w")
          .value_or(-1) < 0)
    return;
  haupt.AbsteckProtokolldatei = dru;
  // An existing log is deleted before the run; if that fails, the stake-out does not start.
  if (DateiLoeschen(dru) < 0) return;
  ui::BusyCursor busy;
  AbsteckungStarten(kor, gsi, flg, dru, rechts.zahl() * 10000.0, hoch.zahl() * 10000.0);
}

// ---------------------------------------------------------------------------
// Stored file names

namespace {

// Rewrites the INI file; a failed write is reported (the names hold until
// the program ends).
void Schreiben() {
  // Callers change the settings in memory first and then call this, so a failed write costs only
  // the permanence of the names, not the names themselves.
  if (OptSchreiben() < 0)
    Meldung("Die Dateinamen konnten nicht in die Datei\r\r" + OptIniPfad().string() +
                "\r\rgeschrieben werden. Sie gelten bis zum Ende des Programms.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
}

// Two read-only files in the two-file window; both names are taken and the
// INI file rewritten after OK only.
void ZweiDateien(const std::string& titel, const std::string& label1, std::string& name1,
                 const std::string& label2, std::string& name2, const std::string& vorschlag,
                 const std::string& filter) {
  // Copies are edited, because name1 and name2 refer to the live settings; a cancel must leave
  // both untouched.
  std::string n1 = name1, n2 = name2;
  if (DialogDateinamen2Abfragen(titel, label1, n1, "r", vorschlag, filter, label2, n2, "r",
                                vorschlag, filter, 22) < 0)
    return;
  name1 = n1;
  name2 = n2;
  Schreiben();
}

// Shared by the settlement, deformation and file-name menus, so all of them edit the same two
// settings.
void ParameterDateien() {
  auto& e = Einstellungen();
  ZweiDateien("Quorvane Parameterdatei für Setzungs- und Verformungsmessung", "Setzungsmessung",
              e.ParameterSetzung, "Verform.messung", e.ParameterVerformung, "*.txt", "");
}

void Tagebuch() {
  auto& e = Einstellungen();
  ZweiDateien("Quorvane Tagebuch- Datenbank und Tageuch- Datenbankvorlage", "Datenbank",
              e.TagebuchDatenbank, "Vorlage  ", e.TagebuchVorlage, "", "Access- Datenbank | *.mdb");
}

// The program chooser of the editor and the word processor. Programs here
// have no extension: the filters keep their captions and match every file;
// a file that cannot be run is refused.
void Programm(const std::string& titel, std::string& ziel) {
  // The chosen path stays in a local copy until it has passed the check below; a cancelled or
  // refused choice leaves ziel and the INI file as they were.
  std::string name = ziel;
  if (DialogDateinamen1Abfragen(titel, "Editor Win NT", name, "r", "*",
                                "Programmdatei (*.exe)|*|Batch-Datei (*.bat)|*", 12) < 0)
    return;
  std::error_code ec;
  // Both tests are needed: a directory usually carries execute permission too, so access alone
  // would accept it. The ec overload turns a file system error into a refusal instead of an
  // exception.
  if (!std::filesystem::is_regular_file(name, ec) || ::access(name.c_str(), X_OK) != 0) {
    Meldung("Die Datei\r" + name + "\rist kein ausführbares Programm.\rEs wurde nichts geändert.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return;
  }
  ziel = name;
  Schreiben();
}

}  // namespace

// The index is the position in the menu's control array, so the case numbers must match the
// indices bound in WerkzeugeBefehleVerbinden.
void MenüFunktSetzungsmessungClick(int index) {
  switch (index) {
    case 0:
      BefehlFensterOeffnen("QxNivDatForm");
      break;
    case 2:
      MenüKonvertierenHliClick(0);
      break;
    case 3:
      SetzungLaufStarten();
      break;
    case 4:
      SetzVerformPlatzhalter();
      break;
    case 6:
      ParameterDateien();
      break;
    default:  // 1 has no action
      break;
  }
}

// Here 3 opens the parameter files, which the settlement menu has at 6; the two index sets are
// independent.
void MenüFunktVerformungsmessungClick(int index) {
  switch (index) {
    case 0:
      VerformungLaufStarten();
      break;
    case 1:
      SetzVerformPlatzhalter();
      break;
    case 3:
      ParameterDateien();
      break;
    default:
      break;
  }
}

void MenüOptionenDateinamenClick(int index) {
  switch (index) {
    case 0:
      Programm("Quorvane Texteditor für Windows NT festlegen", Einstellungen().TextEditor);
      break;
    case 1:
      Programm("Winword- Aufruf für Windows NT festlegen", Einstellungen().DateinamenZeile12);
      break;
    case 2:
      ParameterDateien();
      break;
    case 3:
      Tagebuch();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// Binding

void WerkzeugeBefehleVerbinden(QxarvoMDIForm& haupt) {
  // The handlers keep this pointer, so the main window must outlive them. The index i is captured
  // by value, because the loop variable is gone when a click arrives.
  QxarvoMDIForm* h = &haupt;
  h->MenüBearbeitenDxDy.onClick = [] { MenüBearbeitenDxDyClick(); };
  h->MenüBearbeitenPBericht.onClick = [] { MenüBearbeitenPBerichtClick(); };
  for (int i = 0; i <= 2; ++i) {
    h->MenüBearbeitenKBericht(i).onClick = [i] { MenüBearbeitenKBerichtClick(i); };
    h->MenüBearbeitenTauschen(i).onClick = [i] { MenüBearbeitenTauschenClick(i); };
  }
  for (int i = 0; i <= 1; ++i)
    h->MenüFunktAbsteckungStarten(i).onClick = [h, i] { MenüFunktAbsteckungStartenClick(*h, i); };
  h->MenüFunktEntladenVerzeichnisse.onClick = [] { MenüFunktEntladenVerzeichnisseClick(); };
  h->MenüFunktionalitätenDruckaufbereitungFlt.onClick = [h] {
    MenüFunktionalitätenDruckaufbereitungFltClick(*h);
  };
  h->MenüFunktionalitätenDruckaufbereitungPol.onClick = [h] {
    MenüFunktionalitätenDruckaufbereitungPolClick(*h);
  };
  h->MenüFunktionalitätenDruckaufbereitungDru.onClick = [h] {
    MenüFunktionalitätenDruckaufbereitungDruClick(*h);
  };
  // The lists name the indices that get a handler; 5 here and 2 in the deformation menu are left
  // out. A new entry needs both its index here and a case in the switch.
  for (int i : {0, 1, 2, 3, 4, 6})
    h->MenüFunktSetzungsmessung(i).onClick = [i] { MenüFunktSetzungsmessungClick(i); };
  for (int i : {0, 1, 3})
    h->MenüFunktVerformungsmessung(i).onClick = [i] { MenüFunktVerformungsmessungClick(i); };
  for (int i = 0; i <= 1; ++i)
    h->MenüOptionenDateinamen(i).onClick = [i] { MenüOptionenDateinamenClick(i); };
}

// ---------------------------------------------------------------------------
// Raw-data directory

int DialogVerzeichnisseEinstellen(std::string labels[], std::string verzeichnisse[], int n) {
  // Passes the rows through the global dialog state: with n = 2, slots 1 and 3 hold the labels and
  // slots 2 and 4 the directories. Both arrays must have at least n elements. The window shows at
  // most three rows, so n should not exceed 3.
  auto& d = Dialog();
  d.DialogWert = Wert(n);
  for (int i = 0; i < n; ++i) {
    d.DialogParameter[static_cast<std::size_t>(2 * i + 1)] = Wert(labels[i]);
    d.DialogParameter[static_cast<std::size_t>(2 * i + 2)] = Wert(verzeichnisse[i]);
  }
  // Set before the window opens, so the answer counts as cancelled until OK replaces it with 0.
  d.DialogErgebnis = Wert(-1);
  ui::load<QxarvoDirectoriesForm>()->showModal();
  // Read back after a cancel too; the window writes its slots only on OK, so the directories then
  // come back as they were passed in. Callers still have to test the result.
  for (int i = 0; i < n; ++i) {
    labels[i] = BibTextAusWert(d.DialogParameter[static_cast<std::size_t>(2 * i + 1)]);
    verzeichnisse[i] = BibTextAusWert(d.DialogParameter[static_cast<std::size_t>(2 * i + 2)]);
  }
  return static_cast<int>(d.DialogErgebnis.zahl());
}

void MenüFunktEntladenVerzeichnisseClick() {
  std::string labels[1] = {"Rohdaten entladen: Verzeichnis"};
  auto& e = Einstellungen();
  std::string verzeichnisse[1] = {e.RohdatenQuelle};
  // The settings change only after OK; the edited directory arrives with its closing "/".
  if (DialogVerzeichnisseEinstellen(labels, verzeichnisse, 1) < 0) return;
  e.RohdatenQuelle = verzeichnisse[0];
  // The single directory asked for serves as the source and as both targets, so separate target
  // directories set earlier are overwritten.
  e.RohdatenZielEdit = e.RohdatenQuelle;
  e.RohdatenZielKor = e.RohdatenQuelle;
  Schreiben();
}
