// Test entry point: every test binary runs with its own program folder.
//
// QUORVANE_HOME points to a fresh temporary folder, so no test reads or writes
// the user's real settings, and the folder is removed after the run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TestSupport.h"

namespace {
std::filesystem::path g_home;

// What the running Sekundenwache guards, for the signal handler.
char g_bewacht[256];
struct sigaction g_alterAlarm {};

extern "C" void ZuLangeGewartet(int) {
  const char text[] = "\nLänger als eine Sekunde gewartet: ";
  (void)!::write(2, text, sizeof text - 1);
  (void)!::write(2, g_bewacht, std::strlen(g_bewacht));
  (void)!::write(2, "\n", 1);
  ::_exit(1);
}
}  // namespace

namespace testsupport {
const std::filesystem::path& ProgrammOrdnerFuerTests() { return g_home; }

std::filesystem::path FrischerOrdner(const std::string& name) {
  std::filesystem::path p = g_home / "work" / name;
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

std::string DateiBytes(const std::filesystem::path& datei) {
  std::ifstream in(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void DateiBytesSchreiben(const std::filesystem::path& datei, const std::string& bytes) {
  std::ofstream(datei, std::ios::binary) << bytes;
}

std::vector<std::string> ZwischenFeindlichen(const std::vector<std::string>& gut,
                                             const std::vector<std::string>& feindlich) {
  std::vector<std::string> zeilen = feindlich;
  for (const std::string& g : gut) {
    zeilen.push_back(g);
    zeilen.insert(zeilen.end(), feindlich.begin(), feindlich.end());
  }
  return zeilen;
}

std::string ZeilenVerbinden(const std::vector<std::string>& zeilen, const std::string& ende) {
  std::string inhalt;
  for (const std::string& z : zeilen) inhalt += z + ende;
  return inhalt;
}

Sekundenwache::Sekundenwache(const std::string& was) {
  const std::size_t n = std::min(was.size(), sizeof g_bewacht - 1);
  std::memcpy(g_bewacht, was.data(), n);
  g_bewacht[n] = '\0';
  struct sigaction sa {};
  sa.sa_handler = ZuLangeGewartet;
  ::sigaction(SIGALRM, &sa, &g_alterAlarm);
  itimerval t{};
  t.it_value.tv_sec = 1;
  ::setitimer(ITIMER_REAL, &t, nullptr);
}

Sekundenwache::~Sekundenwache() {
  itimerval aus{};
  ::setitimer(ITIMER_REAL, &aus, nullptr);
  ::sigaction(SIGALRM, &g_alterAlarm, nullptr);
}

std::chrono::system_clock::time_point Ortszeit(int jahr, int monat, int tag, int stunde, int minute,
                                               int sekunde) {
  std::tm tm{};
  tm.tm_year = jahr - 1900;
  tm.tm_mon = monat - 1;
  tm.tm_mday = tag;
  tm.tm_hour = stunde;
  tm.tm_min = minute;
  tm.tm_sec = sekunde;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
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
