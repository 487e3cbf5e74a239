// Test entry point: every test binary runs with its own program folder.
//
// QUORVANE_HOME points to a fresh temporary folder, so no test reads or writes
// the user's real settings, and the folder is removed after the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestSupport.h"

namespace {
std::filesystem::path g_home;
}

namespace testsupport {
const std::filesystem::path& ProgrammOrdnerFuerTests() { return g_home; }

std::filesystem::path FrischerOrdner(const std::string& name) {
  std::filesystem::path p = g_home / "work" / name;
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}
}  // namespace testsupport

int main(int argc, char** argv) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX").string();
  if (char* d = mkdtemp(tmpl.data())) g_home = d;
  setenv("QUORVANE_HOME", g_home.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(g_home, ec);
  return rc;
}
