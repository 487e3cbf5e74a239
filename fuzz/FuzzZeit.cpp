// Times every input a fuzz target runs. The target's own entry is compiled
// under the name QuorvaneFuzzEingabe (see CMakeLists.txt); this entry calls it
// and keeps the longest time. When a bounded run ends the time of the
// slowest input is printed as the last line ("slowest input: 12.3 ms of 4567
// inputs"), which scripts/fuzz shows for each target.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int QuorvaneFuzzEingabe(const uint8_t* daten, size_t n);

namespace {

std::chrono::steady_clock::duration langsamste{};
unsigned long long anzahl = 0;

void Melden() {
  const double ms = std::chrono::duration<double, std::milli>(langsamste).count();
  std::fprintf(stderr, "slowest input: %.1f ms of %llu inputs\n", ms, anzahl);
}

// exit() at the end of a bounded run calls the atexit handlers. A crash, a
// hang or a sanitizer report ends the process without them: its log has no
// such line, and scripts/fuzz says "no input timed".
const int registriert = std::atexit(Melden);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  (void)registriert;
  const auto anfang = std::chrono::steady_clock::now();
  const int r = QuorvaneFuzzEingabe(daten, n);
  const auto dauer = std::chrono::steady_clock::now() - anfang;
  if (dauer > langsamste) langsamste = dauer;
  ++anzahl;
  return r;
}
