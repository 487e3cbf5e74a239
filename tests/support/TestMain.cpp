// Test entry point: every test process runs with a program folder and a home
// of its own.
//
// QUORVANE_HOME points to a fresh temporary folder, and HOME, the XDG base
// folders (config, cache, data, the runtime folder with mode 0700) and the
// system-wide XDG config folders point to new empty folders inside it. So no
// test reads or writes the user's real settings or Qt's (QtProject.conf with
// the file chooser's columns and history), whatever his home holds; the
// folder is removed after the run.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "TestSupport.h"

namespace {
std::filesystem::path g_home;
// The folder below which OrdnerFuerAlle makes its folders: in the program
// folder where every user can reach it, else a folder of its own in a
// temporary folder every user can reach (removed after the run).
std::filesystem::path g_fuerAlle;

// The message of the running Wartewache, for the signal handler.
char g_meldung[320];
struct sigaction g_alterAlarm {};

extern "C" void ZuLangeGewartet(int) {
  (void)!::write(2, g_meldung, std::strlen(g_meldung));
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

Wartewache::Wartewache(const std::string& was) {
  std::snprintf(g_meldung, sizeof g_meldung, "\nLänger als %d Sekunden gewartet: %.256s\n",
                kWartegrenzeSekunden, was.c_str());
  struct sigaction sa {};
  sa.sa_handler = ZuLangeGewartet;
  ::sigaction(SIGALRM, &sa, &g_alterAlarm);
  itimerval t{};
  t.it_value.tv_sec = kWartegrenzeSekunden;
  ::setitimer(ITIMER_REAL, &t, nullptr);
}

Wartewache::~Wartewache() {
  itimerval aus{};
  ::setitimer(ITIMER_REAL, &aus, nullptr);
  ::sigaction(SIGALRM, &g_alterAlarm, nullptr);
}

std::string Kennung(std::string_view bytes) {
  char text[64];
  std::snprintf(text, sizeof text, "%zu Bytes, Hash %016zx", bytes.size(),
                std::hash<std::string_view>{}(bytes));
  return text;
}

namespace {
// Whether every user may pass through each folder from the root down to
// `p` (the search right for others).
bool FuerAlleDurchgaengig(const std::filesystem::path& p) {
  for (std::filesystem::path q = p;; q = q.parent_path()) {
    struct stat st {};
    if (::stat(q.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) return false;
    if (q == q.parent_path()) return true;
  }
}

const std::filesystem::path& WurzelFuerAlle() {
  if (!g_fuerAlle.empty()) return g_fuerAlle;
  std::filesystem::path wurzel = g_home / "fuer-alle";
  if (!FuerAlleDurchgaengig(g_home.parent_path())) {
    for (const char* tmp : {"/tmp", "/var/tmp", "/dev/shm"}) {
      if (!FuerAlleDurchgaengig(tmp)) continue;
      std::string muster = std::string(tmp) + "/quorvane-test-XXXXXX";
      if (::mkdtemp(muster.data())) {
        wurzel = muster;
        break;
      }
    }
  }
  std::filesystem::create_directories(wurzel);
  for (const std::filesystem::path& p : {g_home, wurzel}) {
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0) ::chmod(p.c_str(), (st.st_mode & 07777) | 0111);
  }
  g_fuerAlle = wurzel;
  return g_fuerAlle;
}
}  // namespace

std::filesystem::path OrdnerFuerAlle(const std::string& name) {
  const std::filesystem::path p = WurzelFuerAlle() / name;
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  ::chmod(p.c_str(), 0777);
  return p;
}

namespace {
// What the child hands back through its pipe: a letter and a text.
void KindAntwort(int fd, char art, const std::string& text) {
  const std::string antwort = art + text;
  std::string_view rest = antwort;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  ::_exit(0);
}

// Gives up root's rights for user nobody; the empty text, or why not.
std::string RechteAbgeben() {
  const passwd* niemand = ::getpwnam("nobody");
  if (!niemand) return "Kein Benutzer nobody.";
  if (::setgroups(0, nullptr) != 0 || ::setgid(niemand->pw_gid) != 0 ||
      ::setuid(niemand->pw_uid) != 0)
    return std::string("Die Rechte können nicht abgegeben werden: ") + std::strerror(errno) + ".";
  if (::geteuid() == 0 || ::setuid(0) == 0) return "Die Rechte bleiben trotz setuid erhalten.";
  return {};
}
}  // namespace

OhneRechteErgebnis OhneRechtePruefen(const std::filesystem::path& ordner,
                                     const std::function<std::string()>& pruefung) {
  OhneRechteErgebnis e;
  int rohr[2];
  if (::pipe2(rohr, O_CLOEXEC) != 0) {
    e.text = std::string("Kein Rohr für die Antwort: ") + std::strerror(errno);
    return e;
  }
  std::fflush(nullptr);
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(rohr[0]);
    if (::geteuid() == 0) {
      const std::string grund = RechteAbgeben();
      if (!grund.empty()) KindAntwort(rohr[1], 'S', grund);
    }
    if (::access(ordner.c_str(), R_OK | W_OK | X_OK) != 0) {
      KindAntwort(rohr[1], 'E',
                  "Der Ordner " + ordner.string() + " ist für den Benutzer " +
                      std::to_string(::geteuid()) + " nicht erreichbar (" + std::strerror(errno) +
                      "); TMPDIR auf einen Ordner setzen, den jeder betreten darf.");
    }
    std::string text;
    try {
      text = pruefung();
    } catch (const std::exception& ausnahme) {
      text = std::string("Ausnahme: ") + ausnahme.what();
    } catch (...) {
      text = "Unbekannte Ausnahme.";
    }
    KindAntwort(rohr[1], 'E', text);
  }
  ::close(rohr[1]);
  if (kind < 0) {
    ::close(rohr[0]);
    e.text = std::string("Kein Kindprozess: ") + std::strerror(errno);
    return e;
  }
  std::string antwort;
  char puffer[512];
  for (;;) {
    const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    antwort.append(puffer, static_cast<std::size_t>(n));
  }
  ::close(rohr[0]);
  int status = 0;
  while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) {
    e.text = "Die Prüfung endete durch das Signal " + std::to_string(WTERMSIG(status)) + " (" +
             ::strsignal(WTERMSIG(status)) + ").";
  } else if (antwort.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    e.text = "Die Prüfung endete ohne Antwort (Code " +
             std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ").";
  } else {
    e.moeglich = antwort[0] != 'S';
    e.text = antwort.substr(1);
  }
  return e;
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

namespace {
// HOME and the XDG folders into new empty folders below the program folder
// `ordner`; false (with the reason on stderr) when one cannot be made.
bool EigenesZuhause(const std::filesystem::path& ordner) {
  const std::filesystem::path zuhause = ordner / "zuhause";
  const std::filesystem::path laufzeit = ordner / "laufzeit";
  const std::pair<const char*, std::filesystem::path> ordnerFuer[] = {
      {"HOME", zuhause},
      {"XDG_CONFIG_HOME", zuhause / ".config"},
      {"XDG_CACHE_HOME", zuhause / ".cache"},
      {"XDG_DATA_HOME", zuhause / ".local" / "share"},
      {"XDG_CONFIG_DIRS", ordner / "xdg-system"},
      {"XDG_RUNTIME_DIR", laufzeit},
  };
  for (const auto& [name, pfad] : ordnerFuer) {
    std::error_code ec;
    std::filesystem::create_directories(pfad, ec);
    if (ec) {
      std::fprintf(stderr, "Der Ordner %s für %s kann nicht angelegt werden: %s\n", pfad.c_str(),
                   name, ec.message().c_str());
      return false;
    }
    setenv(name, pfad.c_str(), 1);
  }
  // The runtime folder is the user's alone, or Qt refuses it.
  return ::chmod(laufzeit.c_str(), 0700) == 0;
}
}  // namespace

int main(int argc, char** argv) {
  std::error_code ec;
  const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  if (ec) {
    std::fprintf(stderr, "Kein temporärer Ordner (TMPDIR=%s): %s\n",
                 std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "", ec.message().c_str());
    return 1;
  }
  std::string tmpl = (tmp / "quorvane-test-XXXXXX").string();
  char* d = mkdtemp(tmpl.data());
  if (!d) {
    std::perror("Kein Ordner für den Testlauf");
    return 1;
  }
  g_home = d;
  setenv("QUORVANE_HOME", g_home.c_str(), 1);
  if (!EigenesZuhause(g_home)) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  if (!g_fuerAlle.empty()) std::filesystem::remove_all(g_fuerAlle, ec);
  std::filesystem::remove_all(g_home, ec);
  return rc;
}
