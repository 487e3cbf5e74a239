#pragma once
// Small helpers shared by all test binaries.
#include <filesystem>
#include <string>

namespace testsupport {
// The per-run program folder ($QUORVANE_HOME) set up by the test main.
const std::filesystem::path& ProgrammOrdnerFuerTests();
// A new, empty folder below the program folder, for a test's own files.
std::filesystem::path FrischerOrdner(const std::string& name);
}  // namespace testsupport
