#pragma once
// QxOptionsmodul: the settings files in the program folder (Programmordner()).
//
//  - Quorvane.ini: sections [Optionen], [Historie], [Formular], [Dateinamen],
//    [EDBS]; positional lines, each the value first, then blanks and a German
//    comment. Read section by section at start-up; afterwards the variables
//    are the truth and OptSchreiben rewrites the whole file from them.
//  - QuorvaneTh.ini: [Optionen Theodolit] of the instrument window (port,
//    serial settings, raw-data file, reduction mode).
//
// Files: Windows-1252, CR LF; readers accept any line end. A section header
// is a line that begins with "[" and holds the section's key in any case
// ("[OPTIONEN]", "[HISTORIE]", "[DATEIN", "[EDBS"); a file name that holds
// such a text elsewhere in its line is no header. A value that holds blanks (a path) or is empty is
// written in double quotes (an inner quote doubled) and read back whole;
// an unquoted value is the line's first token. A reader never reads past the
// next section header: value lines missing from a section keep their
// defaults. Booleans are written "True"/"False" and read as true for "TRUE"
// or "WAHR" in any case, or "1".
//
// Results of every routine: 0 finished normally, -1 when the file or its
// section is missing, the section ended early, or an error interrupted it
// (the values read so far stay, the rest keep their defaults). No messages.
//
// The options that the computations read (Nachkommastellen,
// NachkommastellenSpeichern, Warnstufe, LetztesVerzeichnis) live in Opt()
// (store/Zustand.h); the other INI values live in Einstellungen() here.
#include <array>
#include <filesystem>
#include <string>

#include "store/Wert.h"

// One entry of the recent-files list.
struct Historieneintrag {
  std::string Dateiname;
  int Dateityp = 0;  // as KorDateityp: 0 KOR or KAFKA .lt4, 1 EDBS, 2 ALK
};

inline constexpr int kHistorieEintraege = 11;  // entries 0 ... 10; 0 ... 9 are stored

// The most decimals the INI reader takes (more are read as this many): the
// number formatters round to at most 30 decimals, and a mistyped 32767 would
// make every coordinate line of a file 100 kB long.
inline constexpr int kNachkommastellenHoechstens = 30;

struct IniEinstellungen {
  // Path of Quorvane.ini; empty: Programmordner()/Quorvane.ini.
  std::filesystem::path IniDatei;

  // Output-window mode (at most one true): log window, graphics window,
  // Condor window. Start-up values as set by the main window's start-up.
  bool OptProtokollfenster = true;
  bool OptGrafikfenster = false;
  bool OptCondorfenster = false;
  bool OptRissabfrage = false;   // ask for the survey-sketch reference
  bool OptDruckabfrage = false;  // offer printing after each computation
  // Default Rechtswert and Hochwert of coordinate entry (metres; empty = 0).
  Wert VorgabeRechtswert;
  Wert VorgabeHochwert;
  bool OptMitHoehe = true;      // free stationing with heights
  bool OptGKReduktion = false;  // Gauss-Krüger reduction of areas
  bool OptPAAnschluss = false;  // PA connection in free stationing

  std::array<Historieneintrag, kHistorieEintraege> Historie{};

  // Window zoom factors (written only) and the log window's font size.
  double FormularZoom = 1.0;
  double FormularZoomHoehe = 1.0;
  int ProtokollfensterSchrift = 8;

  // [Dateinamen], in the order of the file. The text editors are programs
  // started with the file as their only argument (no shell).
  std::string EditorWin31;
  std::string TextEditor;
  std::string ParameterSetzung;
  std::string ParameterVerformung;
  std::string TagebuchDatenbank;
  std::string TagebuchVorlage;
  std::string RohdatenQuelle;
  std::string RohdatenZielEdit;
  std::string RohdatenZielKor;
  // (LetztesVerzeichnis, the tenth value, is Opt().LetztesVerzeichnis.)
  std::string DateinamenZeile11;
  std::string DateinamenZeile12;  // the word-processor call

  // EDBS "Name der Information" (8 characters).
  std::string EdbsInfoName = "TEMBORAX";

  // The last OptSchreiben could not write the file: the variables hold
  // values the file lacks, and they stay in force for the rest of the run
  // (OptProgrammstartLesen does not read the older file over them).
  bool IniNichtGeschrieben = false;
};

IniEinstellungen& Einstellungen();
// Start-up values of the variables above, as the main window's start-up sets
// them before reading (tests call it; Opt() has OptionenZuruecksetzen).
void EinstellungenZuruecksetzen();

// The path of Quorvane.ini (IniDatei, or Programmordner()/Quorvane.ini).
std::filesystem::path OptIniPfad();

// [Optionen] into the options (defaults first). Once the output-window line
// is read, the main window's two Condor entries of the Datei menu are shown
// in the Condor mode and hidden otherwise (CondorMenueZeigen, as OptSchreiben
// does). A number (decimals, presets, warning level) is its line's first
// token read as a whole; an empty token is 0; a token that is no number
// ("3x") gives the option's default, and a message names the file, the line
// and the token.
int OptLesen();
// [Historie] into Historie entries 0 ... 9; a file type that is no number
// gives 0 (KOR), with the message of OptLesen.
int OptHistorieLesen();
// Sets ProtokollfensterSchrift to 8; reads nothing; 0.
int OptFormularLesen();
// [Dateinamen] into the file-name variables (defaults first).
int OptDateinamenLesen();
// [EDBS] into EdbsInfoName.
int OptEdbsLesen();
// The settings at program start (the main window's start-up and the first
// automation object): the start values of the options (EDBS name
// "TEMBORAX", the INI path in the program folder, 3 decimals for windows,
// log window on, graphics and Condor window off, no sketch or print
// question, computation number "1", free stationing with heights), then
// every section of Quorvane.ini. Without an INI file the start values stay
// and every other option takes the default of OptLesen (3 decimals for
// files, warning level 3, Gauss-Krüger reduced areas and the PA connection
// on); a missing line keeps its default. Called again for each new job
// (HauptInitialisierung): when the file could not take the values of this
// run (IniNichtGeschrieben), only the computation number goes back to "1"
// and the values in force stay.
void OptProgrammstartLesen();
// Writes the whole of Quorvane.ini from the variables (atomically: a failed
// write leaves the old file; a file holding these bytes already is not
// written again). 0 or -1; sets IniNichtGeschrieben to whether it failed.
int OptSchreiben();

// The first value of an INI line: a double-quoted value whole (an inner ""
// is one "), else the first token (leading blanks, tabs and NULs skipped, up
// to the next blank, tab or NUL). Empty for an empty line.
std::string OptZeilenwert(const std::string& zeile);
// A value as it is written: in double quotes when it is empty, holds a
// blank, tab or NUL, or begins with a double quote or "["; else unchanged.
std::string OptWertSchreibform(const std::string& wert);

// QuorvaneTh.ini. port 1 or 2; reduktion 0 (none), 1 (LASER points),
// 2 (optical points); any other reduction writes no fifth line.
int OptTheodolitSchreiben(int port, const std::string& einstellungen,
                          const std::string& rohdatendatei, int reduktion);
// -1 when the file does not exist (outputs untouched) or a line is missing
// (outputs read before it keep their new values). The reduction is the
// first token of line 5, a whole number as a whole: any other token is named
// in a message and gives -1 with the reduction as it was.
int OptTheodolitLesen(int& port, std::string& einstellungen, std::string& rohdatendatei,
                      int& reduktion);
// The lines after the five above, edited by hand: line 6 the device file of
// COM1, line 7 that of COM2, line 8 the emulation file (each the first value
// of its line, OptZeilenwert; a value in double quotes may hold blanks).
// A missing file or line keeps the default. OptTheodolitSchreiben keeps
// these lines as they are.
struct TheodolitGeraete {
  std::string com1 = "/dev/ttyS0";
  std::string com2 = "/dev/ttyUSB0";
  std::string emulation;  // empty: 0751003.gsi in the program folder
};
TheodolitGeraete OptTheodolitGeraeteLesen();
