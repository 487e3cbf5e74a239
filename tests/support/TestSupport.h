#pragma once
// Small helpers shared by all test binaries.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {
// The per-run program folder ($QUORVANE_HOME) set up by the test main.
const std::filesystem::path& ProgrammOrdnerFuerTests();
// A new, empty folder below the program folder, for a test's own files.
std::filesystem::path FrischerOrdner(const std::string& name);
// A file's bytes as they stand on disk (empty when it cannot be read).
std::string DateiBytes(const std::filesystem::path& datei);
// Writes the bytes as they are (no line-end or character-set conversion).
void DateiBytesSchreiben(const std::filesystem::path& datei, const std::string& bytes);
// Hostile input for a reader: the good lines with all hostile lines before, between and
// after them.
std::vector<std::string> ZwischenFeindlichen(const std::vector<std::string>& gut,
                                             const std::vector<std::string>& feindlich);
// The line ends every reader takes alike, with their names for the test output.
struct Zeilenende {
  const char* ende;
  const char* name;
};
inline constexpr Zeilenende kZeilenenden[] = {{"\r\n", "CR LF"}, {"\n", "LF"}, {"\r", "CR"}};
// The lines as file content, each ended by `ende`.
std::string ZeilenVerbinden(const std::vector<std::string>& zeilen, const std::string& ende);
// While one lives: when the code under test has not come back within a
// second, the test process ends at once with a message naming `was` (a
// reader that waits on a FIFO fails the test instead of hanging it). One at
// a time.
class Sekundenwache {
 public:
  explicit Sekundenwache(const std::string& was);
  ~Sekundenwache();
  Sekundenwache(const Sekundenwache&) = delete;
  Sekundenwache& operator=(const Sekundenwache&) = delete;
};
// A local time (month 1 ... 12), the way the clock seam is set in tests.
std::chrono::system_clock::time_point Ortszeit(int jahr, int monat, int tag, int stunde, int minute,
                                               int sekunde = 0);
}  // namespace testsupport
