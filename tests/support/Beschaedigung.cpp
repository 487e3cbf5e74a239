#include "Beschaedigung.h"

#include <algorithm>
#include <set>

namespace testsupport {

std::vector<std::string> ZeilenMitEnde(const std::string& bytes) {
  std::vector<std::string> zeilen;
  std::string zeile;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    zeile += bytes[i];
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
      zeilen.push_back(zeile);
      zeile.clear();
    }
  }
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

namespace {

// The length of a line's end ("\r\n" 2, "\n" or "\r" 1, none 0).
std::size_t EndeLaenge(const std::string& zeile) {
  if (zeile.size() >= 2 && zeile.compare(zeile.size() - 2, 2, "\r\n") == 0) return 2;
  if (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r')) return 1;
  return 0;
}

// The first line end of the file, CR LF when it has none.
std::string EigenesEnde(const std::vector<std::string>& zeilen) {
  for (const std::string& z : zeilen) {
    const std::size_t e = EndeLaenge(z);
    if (e > 0) return z.substr(z.size() - e);
  }
  return "\r\n";
}

std::string Verbunden(const std::vector<std::string>& zeilen) {
  std::string s;
  for (const std::string& z : zeilen) s += z;
  return s;
}

}  // namespace

std::vector<Beschaedigung> Abgebrochen(const std::string& bytes) {
  std::vector<Beschaedigung> kopien;
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    kopien.push_back({"abgebrochen nach Byte " + std::to_string(n), bytes.substr(0, n)});
  }
  return kopien;
}

std::vector<Beschaedigung> OhneZeilenende(const std::string& bytes) {
  const std::vector<std::string> zeilen = ZeilenMitEnde(bytes);
  std::vector<Beschaedigung> kopien;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::size_t e = EndeLaenge(zeilen[i]);
    if (e == 0) continue;
    std::vector<std::string> z = zeilen;
    z[i].resize(z[i].size() - e);
    kopien.push_back({"Zeile " + std::to_string(i + 1) + " ohne Zeilenende", Verbunden(z)});
  }
  return kopien;
}

std::vector<Beschaedigung> ZeileGeteilt(const std::string& bytes) {
  const std::vector<std::string> zeilen = ZeilenMitEnde(bytes);
  const std::string ende = EigenesEnde(zeilen);
  std::vector<Beschaedigung> kopien;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::size_t text = zeilen[i].size() - EndeLaenge(zeilen[i]);
    for (std::size_t k = 1; k < text; ++k) {
      std::vector<std::string> z = zeilen;
      z[i].insert(k, ende);
      kopien.push_back({"Zeile " + std::to_string(i + 1) + " geteilt nach Zeichen " +
                            std::to_string(k),
                        Verbunden(z)});
    }
  }
  return kopien;
}

std::vector<Beschaedigung> Eingefuegt(const std::string& bytes, const std::string& fremd,
                                      const std::string& wasName) {
  const std::vector<std::string> zeilen = ZeilenMitEnde(bytes);
  std::vector<Beschaedigung> kopien;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::size_t text = zeilen[i].size() - EndeLaenge(zeilen[i]);
    const std::set<std::size_t> stellen = {0, std::min<std::size_t>(text, 1), text / 2, text};
    for (std::size_t k : stellen) {
      std::vector<std::string> z = zeilen;
      z[i].insert(k, fremd);
      kopien.push_back({wasName + " in Zeile " + std::to_string(i + 1) + " bei Zeichen " +
                            std::to_string(k),
                        Verbunden(z)});
    }
  }
  return kopien;
}

}  // namespace testsupport
