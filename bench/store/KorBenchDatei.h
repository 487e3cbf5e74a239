#pragma once
// The folder and the KOR files of the benchmarks that read and write jobs
// (store and shell).
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"

namespace korbench {

// The benchmark's folder (also the program folder, $QUORVANE_HOME), removed
// again when the program ends.
inline std::filesystem::path Ordner() {
  struct BenchOrdner {
    std::filesystem::path pfad;
    ~BenchOrdner() {
      std::error_code ec;
      if (!pfad.empty()) std::filesystem::remove_all(pfad, ec);
    }
  };
  static const BenchOrdner o{[] {
    auto p =
        std::filesystem::temp_directory_path() / ("quorvane_bench_kor_" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    setenv("QUORVANE_HOME", p.c_str(), 1);
    return p;
  }()};
  return o.pfad;
}

// A KOR file with one line per entry of `lage`: the point number `nummer`
// (empty: the entry's own value), Gauss-Krüger coordinates and a height
// derived from the entry's value, as the program writes it.
inline std::string KorDateiAus(const std::string& name, const std::vector<int>& lage,
                               const std::string& nummer) {
  std::string pfad = (Ordner() / name).string();
  std::vector<std::string> zeilen;
  std::string z;
  for (int p : lage) {
    UtilKorZeileFormatieren(Wert(nummer.empty() ? std::to_string(p) : nummer),
                            3512345.678 + p * 0.731, 5498765.432 + p * 1.137,
                            100.0 + (p % 500) * 0.01, std::to_string(p % 30), z);
    zeilen.push_back(z);
  }
  std::string fehler;
  TextdateiSchreiben(pfad, zeilen, fehler);
  return pfad;
}

// A KOR file with the numbers 1 ... n in shuffled order.
inline std::string KorDatei(const std::string& name, int n, unsigned saat) {
  std::vector<int> nummern(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) nummern[static_cast<std::size_t>(i)] = i + 1;
  std::mt19937 zufall(saat);
  std::shuffle(nummern.begin(), nummern.end(), zufall);
  return KorDateiAus(name, nummern, "");
}

// A KOR file of n points at different places that all carry the number
// `nummer`.
inline std::string KorDateiGleicheNummer(const std::string& name, int n,
                                         const std::string& nummer) {
  std::vector<int> lage(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) lage[static_cast<std::size_t>(i)] = i + 1;
  return KorDateiAus(name, lage, nummer);
}

}  // namespace korbench
