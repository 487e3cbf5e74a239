#include "Textdatei.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace {

// Unicode code points of the bytes 0x80..0x9F in Windows-1252 (0 = unassigned,
// mapped to the C1 control of the same code).
constexpr std::array<char32_t, 32> kCp1252Hoch = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void Utf8Anfuegen(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char Cp1252Zeichen(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kCp1252Hoch.size(); ++i) {
    char32_t k = kCp1252Hoch[i] ? kCp1252Hoch[i] : static_cast<char32_t>(0x80 + i);
    if (k == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

std::string FehlerText(const std::filesystem::path& datei, const char* was, int err) {
  std::string s = "Die Datei " + datei.string() + " kann nicht " + was + " werden";
  if (err) s += std::string(" (") + std::strerror(err) + ")";
  return s + ".";
}

bool AllesSchreiben(int fd, std::string_view daten) {
  while (!daten.empty()) {
    ssize_t n = ::write(fd, daten.data(), daten.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    daten.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string Zusammenfuegen(const std::vector<std::string>& zeilen) {
  std::string text;
  for (const auto& z : zeilen) {
    text += Cp1252AusUtf8(z);
    text += "\r\n";
  }
  return text;
}

}  // namespace

std::string Utf8AusCp1252(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (unsigned char c : cp1252) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0xA0) {
      char32_t cp = kCp1252Hoch[c - 0x80];
      Utf8Anfuegen(out, cp ? cp : c);
    } else {
      Utf8Anfuegen(out, c);
    }
  }
  return out;
}

std::string Cp1252AusUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    int laenge = (c >= 0xF0 && c < 0xF8) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC2 && c < 0xE0) ? 2 : 0;
    if (laenge == 0 || c >= 0xF8 || i + laenge > utf8.size()) {
      out += '?';
      ++i;
      continue;
    }
    char32_t cp = c & (0x7F >> laenge);
    bool gut = true;
    for (int k = 1; k < laenge; ++k) {
      unsigned char f = static_cast<unsigned char>(utf8[i + k]);
      if ((f & 0xC0) != 0x80) {
        gut = false;
        break;
      }
      cp = (cp << 6) | (f & 0x3F);
    }
    if (!gut) {
      out += '?';
      ++i;
      continue;
    }
    out += Cp1252Zeichen(cp);
    i += laenge;
  }
  return out;
}

std::vector<std::string> TextZeilenTeilen(std::string_view inhalt) {
  std::vector<std::string> zeilen;
  std::size_t start = 0;
  const std::size_t n = inhalt.size();
  for (std::size_t i = 0; i < n; ++i) {
    char c = inhalt[i];
    if (c == '\r' || c == '\n') {
      zeilen.emplace_back(inhalt.substr(start, i - start));
      if (c == '\r' && i + 1 < n && inhalt[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) zeilen.emplace_back(inhalt.substr(start));
  return zeilen;
}

bool TextdateiLesen(const std::filesystem::path& datei, std::vector<std::string>& zeilen,
                    std::string& fehler) {
  zeilen.clear();
  std::error_code ec;
  if (!std::filesystem::exists(datei, ec) || std::filesystem::is_directory(datei, ec)) {
    fehler = "Die Datei " + datei.string() + " ist nicht vorhanden !";
    return false;
  }
  std::ifstream in(datei, std::ios::binary);
  if (!in) {
    fehler = FehlerText(datei, "gelesen", errno);
    return false;
  }
  std::ostringstream puffer;
  puffer << in.rdbuf();
  if (in.bad()) {
    fehler = FehlerText(datei, "gelesen", errno);
    return false;
  }
  std::string roh = std::move(puffer).str();
  std::string_view sicht(roh);
  if (sicht.substr(0, 3) == "\xEF\xBB\xBF") {
    zeilen = TextZeilenTeilen(sicht.substr(3));
  } else {
    zeilen = TextZeilenTeilen(Utf8AusCp1252(sicht));
  }
  return true;
}

bool TextdateiSchreiben(const std::filesystem::path& datei, const std::vector<std::string>& zeilen,
                        std::string& fehler) {
  const std::string text = Zusammenfuegen(zeilen);
  std::filesystem::path ordner = datei.parent_path();
  if (ordner.empty()) ordner = ".";
  std::random_device zufall;
  std::filesystem::path tmp =
      ordner / ("." + datei.filename().string() + ".tmp" + std::to_string(zufall() % 1000000));
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    fehler = FehlerText(datei, "geschrieben", errno);
    return false;
  }
  bool gut = AllesSchreiben(fd, text) && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0) gut = false;
  if (gut && std::rename(tmp.c_str(), datei.c_str()) == 0) return true;
  if (gut) err = errno;
  ::unlink(tmp.c_str());
  fehler = FehlerText(datei, "geschrieben", err);
  return false;
}

bool TextdateiRohAnhaengen(const std::filesystem::path& datei, std::string_view text,
                           std::string& fehler) {
  const std::string daten = Cp1252AusUtf8(text);
  int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    fehler = FehlerText(datei, "geschrieben", errno);
    return false;
  }
  bool gut = AllesSchreiben(fd, daten);
  int err = errno;
  if (::close(fd) != 0) {
    gut = false;
    err = errno;
  }
  if (!gut) fehler = FehlerText(datei, "geschrieben", err);
  return gut;
}

bool TextdateiAnhaengen(const std::filesystem::path& datei, const std::vector<std::string>& zeilen,
                        std::string& fehler) {
  std::string text;
  for (const auto& z : zeilen) {
    text += z;
    text += "\r\n";
  }
  return TextdateiRohAnhaengen(datei, text, fehler);
}
