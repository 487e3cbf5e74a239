#pragma once
// Small helpers shared by all test binaries.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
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
// While one lives: when the code under test has not come back within
// kWartegrenzeSekunden, the test process ends at once with a message naming
// `was` (a reader that waits on a FIFO fails the test instead of hanging
// it; a busy machine never takes that long for one call). One at a time.
inline constexpr int kWartegrenzeSekunden = 10;
class Wartewache {
 public:
  explicit Wartewache(const std::string& was);
  ~Wartewache();
  Wartewache(const Wartewache&) = delete;
  Wartewache& operator=(const Wartewache&) = delete;
};
// A short, comparable picture of a file's bytes for test output (the size
// and a hash), instead of the bytes themselves.
std::string Kennung(std::string_view bytes);
// A fresh folder that every user may enter and write (mode 0777), for
// checks run with OhneRechtePruefen: below the program folder (which then
// lets every user pass) where every user can reach it, else below a
// temporary folder of the run in /tmp, /var/tmp or /dev/shm. Removed after
// the run.
std::filesystem::path OrdnerFuerAlle(const std::string& name);
// How a check ran without special rights.
struct OhneRechteErgebnis {
  // false: the child could not give up root's rights (the one reason a
  // test may skip); `text` says why.
  bool moeglich = true;
  // Empty when the check held; else what went wrong: the check's own
  // answer, a child ended by a signal, a folder the child cannot reach.
  std::string text;
};
// Runs `pruefung` in a forked child: as user nobody (no other groups) when
// the tests run as root, else as the user himself. The child first makes
// sure it may enter and write `ordner` (see OrdnerFuerAlle). The check
// answers the empty text when all holds, else what is wrong; it must not use
// the test framework's assertions (they do not reach the parent).
OhneRechteErgebnis OhneRechtePruefen(const std::filesystem::path& ordner,
                                     const std::function<std::string()>& pruefung);
// A local time (month 1 ... 12), the way the clock seam is set in tests.
std::chrono::system_clock::time_point Ortszeit(int jahr, int monat, int tag, int stunde, int minute,
                                               int sekunde = 0);
}  // namespace testsupport
