#pragma once
// The batch run ("Stapelbearbeitung"): a batch file replayed module by module.
//
//   StapelStarten(file)   loads the file (StapelDateiLaden), StapelModus := true,
//                         StapelVerteilen.
//   StapelVerteilen()     the dispatcher: scans to the next module, makes the
//                         computation window of its code visible and returns.
//                         The window replays the module when it is activated
//                         and calls StapelVerteilen again when the user presses
//                         "Weiter". 3D modules are computed in place
//                         (Stapel3DAusfuehren) and the scan goes on. At the end
//                         of the lines the run is over (StapelModus := false);
//                         when the file names points computed without a module
//                         of their own (StapelNichtWiederholt: the best fit's and
//                         the averaging and renumbering windows'),
//                         a message says the run is over and names them as not
//                         replayed.
//   StapelNaechstesModul  the scanner.
//
// Which window replays which module is the dispatch table below (data; the
// first row whose codes hold the module code wins). Showing a window is a
// service the shell installs (StapelFensterDienstSetzen: the command table's
// registry); a row whose window is not built or not registered skips its
// module with a message naming the code, and the scan goes on. A module of
// a computation the program has without a window of its own (the codes
// 25.07, 25.08, 25.10 and 25.50 of the maintenance windows) is passed over
// without a word.
//
// Between modules only comments, blank lines and end lines may stand. The
// run stops with the batch error message naming the file and the line
// (nothing of a module after it replayed)
//   - at any other line there (a line broken in two, a record without its
//     module),
//   - at an "M" line that is neither a "VR" nor a "3D" module line, or whose
//     code no window has and no computation of the program writes, or whose
//     3D kind is none of the 3D computations (a module line broken in two),
//   - at an "M" line that is the last line of a copy broken off.
// The run ends
//   - at the end of the lines (naming the points the file notes as computed
//     without a module, which it did not replay),
//   - after such a message, or when the scanner fails (its message),
//   - when a window ends it (StapelModus := false: "- Stop - ", a failed
//     replay, any close other than "Weiter").
// The loaded lines and StapelPosition stay as they are after a run.
#include <functional>
#include <span>
#include <string>
#include <vector>

// One row of the dispatch table (Rechenart).
struct Rechenart {
  std::vector<std::string> codes;  // module codes, compared with the upper-cased code
  std::string fenster;             // window made visible ("QxPolarForm")
  std::string dialogWert;          // handed over in DialogWert first; empty: nothing
};

// The 16 rows, in the order they are tested.
std::span<const Rechenart> StapelRechenarten();
// The first row whose codes hold `code` (compared exactly; the caller passes
// it upper-cased as the scanner does); null when none.
const Rechenart* StapelRechenartSuchen(const std::string& code);

// What an "M" line is: 0 a computation module ("M  VR <code> ..."), 1 a 3D
// module ("M  3D <kind>"), -1 neither (or no "M" line at all); `code` gets
// token 3 upper-cased for 0 and 1, `titel` the line from token 2 on.
int StapelModulzeile(const std::string& zeile, std::string& code, std::string& titel);

// Scanner results.
inline constexpr int kStapelRechenmodul = 0;  // Code = module code (RechenTitel set)
inline constexpr int kStapel3DModul = 1;      // Code = 3D kind (RechenTitel set)
inline constexpr int kStapelLaufEnde = -1;    // no more lines, or a line refused (reported)
inline constexpr int kStapelEndezeile = -2;   // an "E" line was passed

// Takes lines from StapelPosition (each taken line: StapelPosition + 1,
// StapelZeilenzaehler + 1) up to the next module start. Comments, blank
// lines and "EM" lines are passed over. At an "M" line: RechenTitel := the
// line from token 2 on; then 0 or 1 as StapelModulzeile says. An "E" end
// line (StapelEndzeile): -2. -1 at the end of the lines, and after the
// batch error message for an "M" line that is neither "VR" nor "3D", for
// the "M" line that is the last line of a copy broken off
// (StapelAbgebrochen), and for any other line. A failure is reported
// ("Fehler ... beim Lesen der Stapeldatei:" and the file) and gives -1, so
// the run ends.
int StapelNaechstesModul(std::string& Code);

// The dispatcher. StapelModulAktiv := false, StapelZeilenzaehler := 0, then
// scans: -2 goes on; -1 ends the run (StapelModus := false, hourglass off;
// at the end of the lines with no line refused in this scan, the message
// naming StapelNichtWiederholt when it is not empty);
// a 3D module is computed (Stapel3DAusfuehren) and the scan goes on (a kind
// it does not know: the batch error message, the run ends); a computation
// module whose code is in the table: DialogWert is set when the row says so
// and the row's window is shown (it replays its module while it is being
// shown; the hourglass is on until then). A code of a computation without
// a window passes over the module; a window the program does not have yet
// skips it with a message naming the code; any other code stops the run
// with the batch error message.
void StapelVerteilen();

// Loads the file and starts the run (hourglass while loading). -1 when the
// file cannot be loaded (its message: unreadable, or more than 10001 lines;
// nothing started), else 0 after the first StapelVerteilen.
int StapelStarten(const std::string& Dateiname);

// Ends a running batch from its window (the window closed other than by
// "Weiter", or the user cancelled on the way): StapelModus := false, so the
// writers record again, and a message that says so, naming the file and
// the line reached. Nothing when no run is active.
void StapelLaufAbbrechen();

// --- services -----------------------------------------------------------------

// Shows the window of a dispatch row (loads it when needed, makes it
// visible, not modal). false: the program has no such window (not built or
// not registered).
using StapelFensterDienst = std::function<bool(const std::string& fenster)>;
// Installs the service (the shell: the command table's registry). Empty
// function: no window is known, every module is skipped with its message.
void StapelFensterDienstSetzen(StapelFensterDienst dienst);

// Computes one 3D module in place: reads its records from StapelPosition
// on. Installed by point maintenance; empty function: the module is skipped
// with a message naming the kind (result 0). The result
// kStapel3DUnbekannt says the kind word is none of the 3D computations
// (nothing read): the run stops with the batch error message; any other
// result is the service's own.
inline constexpr int kStapel3DUnbekannt = -1;
using Stapel3DDienst = std::function<int(const std::string& art)>;
void Stapel3DDienstSetzen(Stapel3DDienst dienst);
int Stapel3DAusfuehren(const std::string& art);

// Both services back to their empty defaults (tests).
void StapelLaufDiensteZuruecksetzen();
