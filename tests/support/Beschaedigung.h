#pragma once
// Damaged copies of a file the program wrote itself, for the damage tables of
// the readers: every copy names where and how it was damaged, so a failing
// row of a table says which copy a reader took as other data.
//
// Byte positions count from 0. A "line" is the text up to and including its
// line end (CR LF, LF or CR); the last line may have none.
#include <string>
#include <vector>

namespace testsupport {

struct Beschaedigung {
  std::string name;   // e.g. "abgebrochen nach Byte 37", "Zeile 2 geteilt nach Zeichen 5"
  std::string bytes;  // the damaged file
};

// The file broken off after each of its bytes: copies of length 0 ... n - 1
// (the whole file is not among them).
std::vector<Beschaedigung> Abgebrochen(const std::string& bytes);

// Each line's end taken out on its own, so that line and the next run into
// one (one copy per line that has an end).
std::vector<Beschaedigung> OhneZeilenende(const std::string& bytes);

// Each line broken in two after each of its characters before its end: a
// line end of the file's own kind inserted there (one copy per position).
std::vector<Beschaedigung> ZeileGeteilt(const std::string& bytes);

// `fremd` put into each line on its own: at the line's start, after its
// first character, in its middle and just before its end (one copy per line
// and place; places that coincide give one copy).
std::vector<Beschaedigung> Eingefuegt(const std::string& bytes, const std::string& fremd,
                                      const std::string& wasName);

// The lines of the file with their line ends (the last one may lack it).
std::vector<std::string> ZeilenMitEnde(const std::string& bytes);

}  // namespace testsupport
