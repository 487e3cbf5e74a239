#pragma once
// The table of damaged recordings: the windows' own recordings of every
// module kind (their tests hold them as fixtures) broken at every place of
// every line and broken off after every byte, each copy replayed into its
// start job. A copy either shows the batch error message, once, with
// exactly the points and Protokoll of the modules before the broken one (a
// station replayed as one counts as one), or replays silently with the
// whole file's points and Protokoll; never other points without a word. A
// copy broken off at a line end inside a module is a file as any other: it
// may replay as far as its lines go.
//
// The rows run in three parts, each in a test file of its own, so the
// parts run side by side.
//
// Also the start jobs and helpers the other tables of this folder share.
#include <memory>
#include <vector>

#include "Fenstertest.h"

namespace stapeltabelle {

// A fresh job with these points, every computation window and the 3D batch
// computation registered, the coordinate file named as the fixtures name it
// ("/vermessung/auftrag.kor").
std::unique_ptr<fenstertest::Auftrag> Job(const std::vector<fenstertest::Punkt>& punkte);

// "Rechnen" of the traverse window (its replay waits for it).
void Rechnen(Berechnungsfenster& w);

// The start jobs of the recorded fixtures of this folder.
extern const std::vector<fenstertest::Punkt> kPolygon;  // polygon-np.sta
extern const std::vector<fenstertest::Punkt> kStation;  // fstat-station.sta
extern const std::vector<fenstertest::Punkt> kVorw;     // vorw-zwei-neupunkte.sta
extern const std::vector<fenstertest::Punkt> kRueck;    // rueck-zwei-neupunkte.sta

// The parts of the table.
enum class Teil {
  Elemente,       // line and polar elements, distance check, polar points and measuring
                  // line, area
  SchnitteUnd3D,  // the four intersections, transformation, the six 3D kinds
  Stationierung,  // free stationing, traverse, forward and backward intersection
};

// The damages a part is checked against.
enum class Schaeden {
  // Each line broken in two after each of its characters; the file broken
  // off after each byte.
  Bruch,
  // A foreign character in each digit of each number field, in each
  // keyword, in each word of a record's own (the fit, the traverse's and
  // the resection's switches, the heights word) and in the kind and code of
  // each module line: the batch error message, with the modules before. Each
  // record the module's window always writes taken out whole (a detail
  // record when it is the module's only one): the same. Each line end taken
  // out, two lines run into one (a record and the next, a comment and the
  // record after it): the batch error message, or the whole file's points
  // and Protokoll.
  Felder,
  // A field split: a blank, tab or Chr(0) put into each place inside each
  // field of each record, and each character inside it replaced by one; a
  // foreign character standing alone in the blanks between two fields, in
  // each place (free texts excepted: a title, RISS, BERNR, a Zug-Nr., a
  // file name, an area's name and remark; and the place one blank after a
  // polar point's reflector height, where the writer writes its symbol).
  // The pieces would move one field on: the batch error message, with the
  // modules before.
  Trenner,
};

// Checks the rows of one part (each row: every damaged copy against the
// rule above, with gtest's EXPECTs naming the recording and the copy).
void TeilPruefen(Teil teil, Schaeden schaeden);

}  // namespace stapeltabelle
