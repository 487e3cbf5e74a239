// Every test process runs with a home of its own: HOME and the XDG folders
// point into a new empty folder that the test main made for the process, not
// into the home of the user who started the tests, which stays as it was.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;

const char* const kVariablen[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                  "XDG_DATA_HOME",  "XDG_CONFIG_DIRS", "XDG_RUNTIME_DIR"};

bool Innerhalb(const fs::path& pfad, const fs::path& ordner) {
  const fs::path rel = pfad.lexically_normal().lexically_relative(ordner.lexically_normal());
  return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

std::string Umgebung(const char* name) {
  const char* wert = std::getenv(name);
  return wert ? wert : "";
}

// The files and folders below `ordner` with their sizes and times.
std::string Bestand(const fs::path& ordner) {
  std::string text;
  for (const auto& e : fs::recursive_directory_iterator(ordner)) {
    text += e.path().string() + " " +
            (e.is_regular_file() ? std::to_string(e.file_size()) : std::string("-")) + " " +
            std::to_string(e.last_write_time().time_since_epoch().count()) + "\n";
  }
  return text;
}

// Runs the test `name` of this binary in a new process with the
// environment changed as given; its exit code.
int KindLaufen(const std::string& name, const std::vector<std::string>& setzen) {
  const pid_t kind = ::fork();
  if (kind == 0) {
    for (const std::string& s : setzen) ::putenv(const_cast<char*>(s.c_str()));
    const std::string filter = "--gtest_filter=" + name;
    char* argv[] = {const_cast<char*>("store_tests"), const_cast<char*>(filter.c_str()),
                    const_cast<char*>("--gtest_also_run_disabled_tests"), nullptr};
    ::execv("/proc/self/exe", argv);
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(kind, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

TEST(EigenesZuhause, ProzessHatSeinesImTestordner) {
  const fs::path eigen = testsupport::ProgrammOrdnerFuerTests();
  for (const char* name : kVariablen) {
    const std::string wert = Umgebung(name);
    EXPECT_TRUE(Innerhalb(wert, eigen)) << name << "=" << wert << " liegt nicht in " << eigen;
    EXPECT_TRUE(fs::is_directory(wert)) << name << "=" << wert;
  }
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
    EXPECT_NE(fs::path(Umgebung("HOME")).lexically_normal(),
              fs::path(pw->pw_dir).lexically_normal());
  }
  struct stat st {};
  ASSERT_EQ(::stat(Umgebung("XDG_RUNTIME_DIR").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(st.st_uid, ::getuid());
}

// Run by the next test in a process of its own: writes into the file
// $QUORVANE_TEST_BERICHT its home, its test folder and how many files its
// home holds (only empty folders at the start), then leaves a settings file
// in its home.
TEST(EigenesZuhause, DISABLED_Kindprozess) {
  const char* bericht = std::getenv("QUORVANE_TEST_BERICHT");
  ASSERT_NE(bericht, nullptr);
  const fs::path zuhause = Umgebung("HOME");
  std::ofstream aus(bericht);
  aus << zuhause.string() << "\n" << testsupport::ProgrammOrdnerFuerTests().string() << "\n"
      << std::count_if(fs::recursive_directory_iterator(zuhause), {},
                       [](const fs::directory_entry& e) { return !e.is_directory(); })
      << "\n";
  std::ofstream(fs::path(Umgebung("XDG_CONFIG_HOME")) / "QtProject.conf") << "[FileDialog]\n";
}

TEST(EigenesZuhause, NeuerOrdnerJeProzessUndDasZuhauseDesNutzersBleibt) {
  // The user's home as the tests find it: his settings in it.
  const fs::path nutzer = testsupport::FrischerOrdner("nutzer");
  fs::create_directories(nutzer / ".config");
  testsupport::DateiBytesSchreiben(nutzer / ".config" / "QtProject.conf",
                                   "[FileDialog]\nlastVisited=file:///home\n");
  const std::string vorher = Bestand(nutzer);
  const fs::path bericht = testsupport::FrischerOrdner("bericht") / "kind.txt";

  ASSERT_EQ(KindLaufen("EigenesZuhause.DISABLED_Kindprozess",
                       {"HOME=" + nutzer.string(), "XDG_CONFIG_HOME=" + (nutzer / ".config").string(),
                        "QUORVANE_TEST_BERICHT=" + bericht.string()}),
            0);
  std::ifstream ein(bericht);
  std::string zuhause, ordner, eintraege;
  std::getline(ein, zuhause);
  std::getline(ein, ordner);
  std::getline(ein, eintraege);
  ASSERT_FALSE(zuhause.empty());
  // Not the user's home, nor this process's: a new, empty folder made for
  // the child, gone once it has ended.
  EXPECT_FALSE(Innerhalb(zuhause, nutzer) || fs::path(zuhause) == nutzer) << zuhause;
  EXPECT_NE(fs::path(zuhause), fs::path(Umgebung("HOME")));
  EXPECT_NE(fs::path(ordner), testsupport::ProgrammOrdnerFuerTests());
  EXPECT_TRUE(Innerhalb(zuhause, ordner)) << zuhause << " liegt nicht in " << ordner;
  EXPECT_EQ(eintraege, "0");
  EXPECT_FALSE(fs::exists(ordner)) << ordner;
  EXPECT_EQ(Bestand(nutzer), vorher);
}
