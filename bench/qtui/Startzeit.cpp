// Start-up time of the program on Qt's offscreen platform: the helper
// quorvane_startzeit is started as a process and ends after the main
// window's first activation. Measured: process start to end (an upper bound
// of "process start to main window shown", which the helper prints itself
// and the benchmark reports as the counter "bis_aktiviert_ms").
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the helper once; returns its printed figure (ms), or -1 (also when
// it did not end cleanly, as a crash at the program's exit).
double EinmalStarten(const std::string& heim) {
  std::string ausgabe = heim + "/ausgabe.txt";
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, 1, ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> umgebung = {"QT_QPA_PLATFORM=offscreen", "QUORVANE_HOME=" + heim,
                                       "XDG_RUNTIME_DIR=" + heim};
  if (const char* p = std::getenv("PATH")) umgebung.push_back(std::string("PATH=") + p);
  std::vector<char*> env;
  for (auto& e : umgebung) env.push_back(e.data());
  env.push_back(nullptr);
  std::string programm = QUORVANE_STARTZEIT_HELFER;
  char* argv[] = {programm.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argv, env.data()) != 0) return -1;
  posix_spawn_file_actions_destroy(&aktionen);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  double ms = -1;
  if (FILE* f = std::fopen(ausgabe.c_str(), "r")) {
    if (std::fscanf(f, "%lf", &ms) != 1) ms = -1;
    std::fclose(f);
  }
  return ms;
}

void BM_StartBisAktivierung(benchmark::State& state) {
  std::string heim = (std::filesystem::temp_directory_path() / "quorvane-startzeit").string();
  std::filesystem::create_directories(heim);
  double summe = 0;
  int anzahl = 0;
  for (auto _ : state) {
    double ms = EinmalStarten(heim);
    if (ms < 0) {
      state.SkipWithError("Hilfsprogramm lief nicht oder endete nicht sauber");
      break;
    }
    summe += ms;
    ++anzahl;
  }
  if (anzahl > 0) state.counters["bis_aktiviert_ms"] = summe / anzahl;
}
BENCHMARK(BM_StartBisAktivierung)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
