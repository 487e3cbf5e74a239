#include "Textdatei.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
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

bool HatHoheBytes(std::string_view t);

std::string Zusammenfuegen(const std::vector<std::string>& zeilen) {
  std::size_t laenge = 0;
  for (const auto& z : zeilen) laenge += z.size() + 2;
  std::string text;
  text.reserve(laenge);
  for (const auto& z : zeilen) {
    // Plain ASCII is the same in both character sets.
    if (HatHoheBytes(z))
      Cp1252Anfuegen(text, z);
    else
      text += z;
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
  Cp1252Anfuegen(out, utf8);
  return out;
}

void Cp1252Anfuegen(std::string& out, std::string_view utf8) {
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
}

namespace {

// Position of the first CR or LF at or after `ab`, or the text's size.
// Sixteen bytes are compared at a time where the processor offers it (SSE2),
// else eight bytes are tested for a byte below 0x0E (both line-end bytes
// are) and only such words are looked at byte by byte.
std::size_t ZeilenendeSuchen(const char* text, std::size_t n, std::size_t ab) {
  std::size_t i = ab;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (; i + 16 <= n; i += 16) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const int treffer =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(w, cr), _mm_cmpeq_epi8(w, lf)));
    if (treffer != 0)
      return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(treffer)));
  }
#else
  constexpr std::uint64_t kEins = 0x0101010101010101ULL;
  constexpr std::uint64_t kHoch = 0x8080808080808080ULL;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, text + i, 8);
    if (((w - kEins * 0x0E) & ~w & kHoch) == 0) continue;  // no byte below 0x0E
    for (std::size_t k = i; k < i + 8; ++k) {
      if (text[k] == '\r' || text[k] == '\n') return k;
    }
  }
#endif
  for (; i < n; ++i) {
    if (text[i] == '\r' || text[i] == '\n') return i;
  }
  return n;
}

}  // namespace

bool TextIstUtf8(std::string_view t) {
  const auto* p = reinterpret_cast<const unsigned char*>(t.data());
  const std::size_t n = t.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    // Length and the range of the second byte (the first continuation
    // byte is where overlong forms, surrogates and values beyond U+10FFFF
    // show).
    std::size_t laenge = 0;
    unsigned char von = 0x80, bis = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      laenge = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      laenge = 3;
      if (c == 0xE0) von = 0xA0;
      if (c == 0xED) bis = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      laenge = 4;
      if (c == 0xF0) von = 0x90;
      if (c == 0xF4) bis = 0x8F;
    } else {
      return false;
    }
    if (i + laenge > n || p[i + 1] < von || p[i + 1] > bis) return false;
    for (std::size_t k = 2; k < laenge; ++k)
      if ((p[i + k] & 0xC0) != 0x80) return false;
    i += laenge;
  }
  return true;
}

std::vector<std::string> TextZeilenTeilen(std::string_view inhalt) {
  std::vector<std::string> zeilen;
  const char* const text = inhalt.data();
  const std::size_t n = inhalt.size();
  std::size_t start = 0;
  while (start < n) {
    const std::size_t ende = ZeilenendeSuchen(text, n, start);
    zeilen.emplace_back(text + start, ende - start);
    if (ende == n) return zeilen;
    start = ende + 1;
    if (text[ende] == '\r' && start < n && text[start] == '\n') ++start;  // CR LF
  }
  return zeilen;
}

namespace {

constexpr std::string_view kUtf8Marke = "\xEF\xBB\xBF";

// Whether the text holds a byte of 0x80 or above (eight bytes at a time).
bool HatHoheBytes(std::string_view t) {
  std::size_t i = 0;
  std::uint64_t oder = 0;
  for (; i + 8 <= t.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, t.data() + i, 8);
    oder |= w;
  }
  for (; i < t.size(); ++i) oder |= static_cast<unsigned char>(t[i]);
  return (oder & 0x8080808080808080ULL) != 0;
}

}  // namespace

Textkodierung TextkodierungErkennen(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Marke)) return Textkodierung::Utf8;
  return HatHoheBytes(bytes) && TextIstUtf8(bytes) ? Textkodierung::Utf8 : Textkodierung::Cp1252;
}

namespace {

std::string Lesefehler(const std::filesystem::path& datei, const std::string& grund) {
  return "Die Datei " + datei.string() + " kann nicht gelesen werden (" + grund + ").";
}

std::string ZuGross() { return "größer als " + std::to_string(kDateiLesegrenze >> 20) + " MB"; }

// Reads the whole file behind the descriptor (opened by DateiLesendOeffnen,
// closed here) into `roh` (not initialised beforehand; `laenge` bytes are
// valid). false with a German message on a failed read or a file that grew
// beyond the limit.
bool GanzLesen(const std::filesystem::path& datei, int fd, std::unique_ptr<char[]>& roh,
               std::size_t& laenge, std::string& fehler) {
  struct stat st {};
  std::size_t groesse = 0;
  if (::fstat(fd, &st) == 0 && st.st_size > 0) groesse = static_cast<std::size_t>(st.st_size);
  // One byte beyond the expected size shows at once whether the file grew;
  // a growing file is read in growing steps up to one byte over the limit.
  constexpr std::size_t kHoechstens = static_cast<std::size_t>(kDateiLesegrenze) + 1;
  std::size_t platz = std::min(std::max<std::size_t>(groesse + 1, 4096), kHoechstens);
  roh.reset(new char[platz]);
  laenge = 0;
  for (;;) {
    if (laenge == platz) {
      if (platz == kHoechstens) {
        ::close(fd);
        fehler = Lesefehler(datei, ZuGross());
        return false;
      }
      const std::size_t neu = std::min(2 * platz, kHoechstens);
      std::unique_ptr<char[]> groesser(new char[neu]);
      std::memcpy(groesser.get(), roh.get(), laenge);
      roh = std::move(groesser);
      platz = neu;
    }
    const ssize_t k = ::read(fd, roh.get() + laenge, platz - laenge);
    if (k < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      fehler = FehlerText(datei, "gelesen", err);
      return false;
    }
    if (k == 0) break;
    laenge += static_cast<std::size_t>(k);
  }
  ::close(fd);
  return true;
}

// The whole file, opened and read as DateiLesendOeffnen and GanzLesen say.
bool DateiLesen(const std::filesystem::path& datei, std::unique_ptr<char[]>& roh,
                std::size_t& laenge, std::string& fehler) {
  const int fd = DateiLesendOeffnen(datei, fehler);
  return fd >= 0 && GanzLesen(datei, fd, roh, laenge, fehler);
}

}  // namespace

int DateiLesendOeffnen(const std::filesystem::path& datei, std::string& fehler) {
  // O_NONBLOCK: opening a FIFO without a writer would wait for one.
  const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int err = errno;
    struct stat st {};
    if (err == ENOENT || err == ENOTDIR) {
      fehler = "Die Datei " + datei.string() + " ist nicht vorhanden !";
    } else if (err == ENXIO && ::stat(datei.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      // A socket (and a device without its driver) cannot be opened at all.
      fehler = Lesefehler(datei, "keine gewöhnliche Datei");
    } else {
      fehler = FehlerText(datei, "gelesen", err);
    }
    return -1;
  }
  struct stat st {};
  std::string grund;
  if (::fstat(fd, &st) != 0) {
    grund = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    grund = "ein Ordner";
  } else if (!S_ISREG(st.st_mode)) {
    grund = "keine gewöhnliche Datei";
  } else if (static_cast<std::uint64_t>(st.st_size) > kDateiLesegrenze) {
    grund = ZuGross();
  } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    grund = std::strerror(errno);
  }
  if (grund.empty()) return fd;
  ::close(fd);
  fehler = Lesefehler(datei, grund);
  return -1;
}

bool TextdateiLesen(const std::filesystem::path& datei, std::vector<std::string>& zeilen,
                    std::string& fehler) {
  Textdateibefund befund;
  return TextdateiLesen(datei, zeilen, fehler, befund);
}

bool TextdateiLesen(const std::filesystem::path& datei, std::vector<std::string>& zeilen,
                    std::string& fehler, bool& letzteZeileOhneEnde) {
  Textdateibefund befund;
  const bool gut = TextdateiLesen(datei, zeilen, fehler, befund);
  letzteZeileOhneEnde = befund.letzteZeileOhneEnde;
  return gut;
}

bool TextdateiLesen(const std::filesystem::path& datei, std::vector<std::string>& zeilen,
                    std::string& fehler, Textdateibefund& befund) {
  zeilen.clear();
  befund = Textdateibefund{};
  std::unique_ptr<char[]> roh;
  std::size_t laenge = 0;
  if (!DateiLesen(datei, roh, laenge, fehler)) return false;
  std::string_view sicht(roh.get(), laenge);
  befund.nul = std::memchr(sicht.data(), '\0', sicht.size()) != nullptr;
  befund.strgZ = std::memchr(sicht.data(), '\x1a', sicht.size()) != nullptr;
  const Textkodierung kodierung = TextkodierungErkennen(sicht);
  if (sicht.starts_with(kUtf8Marke)) sicht.remove_prefix(kUtf8Marke.size());
  befund.letzteZeileOhneEnde = !sicht.empty() && sicht.back() != '\r' && sicht.back() != '\n';
  if (!HatHoheBytes(sicht)) {
    zeilen = TextZeilenTeilen(sicht);  // plain ASCII is the same in both
  } else if (kodierung == Textkodierung::Utf8) {
    // A UTF-8 file (an editor's default today): its characters as they
    // are, except those Windows-1252 lacks, which become "?" as every
    // writer would write them. A stray byte of a file with the mark, too.
    zeilen = TextZeilenTeilen(Utf8AusCp1252(Cp1252AusUtf8(sicht)));
  } else {
    zeilen = TextZeilenTeilen(Utf8AusCp1252(sicht));
  }
  return true;
}

bool TextdateiGleich(const std::filesystem::path& datei, const std::vector<std::string>& zeilen) {
  std::unique_ptr<char[]> roh;
  std::size_t laenge = 0;
  std::string fehler;
  if (!DateiLesen(datei, roh, laenge, fehler)) return false;
  return std::string_view(roh.get(), laenge) == Zusammenfuegen(zeilen);
}

bool TextdateiSchreiben(const std::filesystem::path& datei, const std::vector<std::string>& zeilen,
                        std::string& fehler) {
  return DateiBytesSchreiben(datei, Zusammenfuegen(zeilen), fehler);
}

bool DateiBytesLesen(const std::filesystem::path& datei, std::string& bytes, std::string& fehler) {
  std::unique_ptr<char[]> roh;
  std::size_t laenge = 0;
  if (!DateiLesen(datei, roh, laenge, fehler)) return false;
  bytes.assign(roh.get(), laenge);
  return true;
}

namespace {

// While true, every save takes the named temporary file (test seam).
bool g_nurBenannt = false;

// The most symbolic links one name may pass through, as the system's own
// name lookup allows.
constexpr int kHoechstensLinks = 40;

// Follows symbolic links from `pfad` to the name they finally lead to (which
// need not exist yet). false with errno set on a loop of links or a link
// that cannot be read.
bool LinkzielFinden(std::filesystem::path& pfad) {
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    if (links == kHoechstensLinks) {
      errno = ELOOP;
      return false;
    }
    std::error_code ec;
    const std::filesystem::path ziel = std::filesystem::read_symlink(pfad, ec);
    if (ec) {
      errno = ec.value();
      return false;
    }
    pfad = ziel.is_absolute() ? ziel : pfad.parent_path() / ziel;
  }
}

// Temporary names are ".qv", eight lowercase hexadecimal digits and ".tmp":
// of fixed length whatever the target is called (a target name of 255 bytes
// still leaves room for it).
constexpr std::size_t kTempnameLaenge = 15;

std::filesystem::path KurzerTempname(const std::filesystem::path& ordner) {
  static std::random_device zufall;
  char name[kTempnameLaenge + 1];
  std::snprintf(name, sizeof name, ".qv%08x.tmp", static_cast<unsigned>(zufall()));
  return ordner / name;
}

bool IstTempname(std::string_view name) {
  if (name.size() != kTempnameLaenge || name.substr(0, 3) != ".qv" || name.substr(11) != ".tmp")
    return false;
  return std::all_of(name.begin() + 3, name.begin() + 11,
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A temporary file of a save that ended before its rename (killed, or the
// machine stopped) is removed by a later save into the same folder. Only a
// plain file of exactly the temporary naming pattern, with no other link,
// that no running save holds locked (every save locks its new file until
// the rename) and that was last written at least kResteAlterSekunden ago is
// taken; where the file system cannot lock, or the file is another user's
// that this one may not open (a colleague's in a shared folder), the age
// alone decides. The save's own target is never taken, whatever it is
// called: a save that fails leaves it as it was. A save whose file was
// taken all the same fails at its rename and says so; the target stays
// whole.
constexpr long kResteAlterSekunden = 300;

// A plain file with no other link, last written at least
// kResteAlterSekunden before `jetzt`.
bool AlterRest(const struct stat& st, std::time_t jetzt) {
  return S_ISREG(st.st_mode) && st.st_nlink == 1 && jetzt - st.st_mtime >= kResteAlterSekunden;
}

// Removes the leftovers in `ordner`, but never `ziel`, the target's own
// name in that folder (links followed). (A leftover has one link only, so
// the target's file has no other name there.)
void ResteAufraeumen(const std::filesystem::path& ordner, const std::string& ziel) {
  DIR* liste = ::opendir(ordner.c_str());
  if (!liste) return;
  const int dir = ::dirfd(liste);
  const std::time_t jetzt = std::time(nullptr);
  while (const dirent* e = ::readdir(liste)) {
    if (!IstTempname(e->d_name) || ziel == e->d_name) continue;
    // Looked at by name first, so that nothing but a plain file is opened.
    struct stat st {};
    if (::fstatat(dir, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !AlterRest(st, jetzt)) continue;
    const int fd = ::openat(dir, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      if (errno == EACCES) ::unlinkat(dir, e->d_name, 0);
      continue;
    }
    const bool rest = ::fstat(fd, &st) == 0 && AlterRest(st, jetzt) &&
                      (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK);
    if (rest) ::unlinkat(dir, e->d_name, 0);
    ::close(fd);
  }
  ::closedir(liste);
}

// Writes the text into the new file and gives it the replaced file's mode,
// owner and group (`alt`, when there was one), then flushes it to disk.
bool Fuellen(int fd, std::string_view text, const struct stat* alt) {
  if (!AllesSchreiben(fd, text)) return false;
  if (alt) {
    // Owner and group only where the process may give them (a user may
    // pass on a group he belongs to); the mode afterwards, as a change of
    // owner clears the set-id bits (and so does the writing).
    if ((alt->st_uid != ::geteuid() || alt->st_gid != ::getegid()) &&
        ::fchown(fd, alt->st_uid, alt->st_gid) != 0) {
      (void)!::fchown(fd, static_cast<uid_t>(-1), alt->st_gid);
    }
    if (::fchmod(fd, alt->st_mode & 07777) != 0) return false;
  }
  return ::fsync(fd) == 0;
}

// Gives the unnamed file behind `fd` a short temporary name in the folder.
// false when the system does not allow it (no /proc, and no right to link
// by descriptor).
bool UnbenannteBenennen(int fd, const std::filesystem::path& ordner, std::filesystem::path& tmp) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  for (int versuch = 0; versuch < 100; ++versuch) {
    tmp = KurzerTempname(ordner);
    if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno == EEXIST) continue;
    if (::linkat(fd, "", AT_FDCWD, tmp.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// The named way where the file system has no unnamed files: the temporary
// file exists under its short name while it is written.
int BenanntAnlegen(const std::filesystem::path& ordner, mode_t modus, std::filesystem::path& tmp) {
  for (int versuch = 0; versuch < 100; ++versuch) {
    tmp = KurzerTempname(ordner);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Renames the filled file over the target and closes it; the descriptor
// stays open (and the file locked) until its name is gone.
bool Ersetzen(int fd, const std::filesystem::path& tmp, const std::filesystem::path& ziel,
              int& err) {
  const bool gut = std::rename(tmp.c_str(), ziel.c_str()) == 0;
  err = errno;
  if (!gut) ::unlink(tmp.c_str());
  // After a successful fsync a failing close loses nothing.
  ::close(fd);
  return gut;
}

}  // namespace

void NurBenannteTempdateien(bool an) { g_nurBenannt = an; }

bool DateiBytesSchreiben(const std::filesystem::path& datei, std::string_view text,
                         std::string& fehler) {
  std::filesystem::path ziel = datei;
  if (!LinkzielFinden(ziel)) {
    fehler = FehlerText(datei, "geschrieben", errno);
    return false;
  }
  std::filesystem::path ordner = ziel.parent_path();
  if (ordner.empty()) ordner = ".";
  struct stat alt {};
  const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
  // Only a regular file is replaced: a FIFO, a device or a socket under the
  // name stays what it is.
  if (vorhanden && !S_ISREG(alt.st_mode)) {
    fehler = "Die Datei " + datei.string() + " kann nicht geschrieben werden (" +
             (S_ISDIR(alt.st_mode) ? "ein Ordner" : "keine gewöhnliche Datei") + ").";
    return false;
  }
  // Renaming over a file needs only the folder's permission; the file's own
  // missing write permission is honoured here.
  if (vorhanden && ::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
    fehler = "Die Datei " + datei.string() + " ist schreibgeschützt !";
    return false;
  }
  const struct stat* vorbild = vorhanden ? &alt : nullptr;
  // The new file is readable by no one but its owner until it has the
  // replaced file's owner, group and mode (Fuellen); a new file has its
  // mode from the start.
  const mode_t modus = vorhanden ? (alt.st_mode & 0700) : 0644;
  ResteAufraeumen(ordner, ziel.filename().string());
  // The new file: written, given its mode, flushed, then named and at once
  // renamed over the target. Locked until then, so that no other save takes
  // it for a leftover.
  std::filesystem::path tmp;
  int err = 0;
  const int unbenannt =
      g_nurBenannt ? -1 : ::open(ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, modus);
  if (unbenannt >= 0) {
    (void)::flock(unbenannt, LOCK_EX | LOCK_NB);
    const bool gut = Fuellen(unbenannt, text, vorbild);
    if (!gut) {
      err = errno;
      ::close(unbenannt);
      fehler = FehlerText(datei, "geschrieben", err);
      return false;
    }
    if (UnbenannteBenennen(unbenannt, ordner, tmp)) {
      if (Ersetzen(unbenannt, tmp, ziel, err)) return true;
      fehler = FehlerText(datei, "geschrieben", err);
      return false;
    }
    ::close(unbenannt);  // written in vain: the named way follows
  }
  const int fd = BenanntAnlegen(ordner, modus, tmp);
  if (fd < 0) {
    fehler = FehlerText(datei, "geschrieben", errno);
    return false;
  }
  (void)::flock(fd, LOCK_EX | LOCK_NB);
  if (!Fuellen(fd, text, vorbild)) {
    err = errno;
    ::unlink(tmp.c_str());
    ::close(fd);
    fehler = FehlerText(datei, "geschrieben", err);
    return false;
  }
  if (Ersetzen(fd, tmp, ziel, err)) return true;
  fehler = FehlerText(datei, "geschrieben", err);
  return false;
}

namespace {

// Appends UTF-8 text, converted piece by piece (cut before a character's
// first byte) so that no second copy of a long text is formed: to
// Windows-1252, or for a UTF-8 file to the UTF-8 of the characters
// Windows-1252 has.
bool KodiertAnhaengen(const std::filesystem::path& datei, std::string_view text,
                      Textkodierung kodierung, std::string& fehler) {
  int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    fehler = FehlerText(datei, "geschrieben", errno);
    return false;
  }
  constexpr std::size_t kStueck = 1 << 16;
  bool gut = true;
  int err = 0;
  while (gut && !text.empty()) {
    std::size_t n = std::min(text.size(), kStueck);
    while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    if (n == 0) n = std::min(text.size(), kStueck);  // no character start: as it stands
    const std::string cp1252 = Cp1252AusUtf8(text.substr(0, n));
    gut = AllesSchreiben(fd, kodierung == Textkodierung::Utf8 ? Utf8AusCp1252(cp1252) : cp1252);
    err = errno;
    text.remove_prefix(n);
  }
  if (::close(fd) != 0) {
    gut = false;
    err = errno;
  }
  if (!gut) fehler = FehlerText(datei, "geschrieben", err);
  return gut;
}

}  // namespace

bool TextdateiRohAnhaengen(const std::filesystem::path& datei, std::string_view text,
                           std::string& fehler) {
  return KodiertAnhaengen(datei, text, Textkodierung::Cp1252, fehler);
}

bool TextdateiAnhaengen(const std::filesystem::path& datei, const std::vector<std::string>& zeilen,
                        std::string& fehler) {
  // The file as it stands decides the encoding; a new file, and one that
  // cannot be read, takes Windows-1252.
  Textkodierung kodierung = Textkodierung::Cp1252;
  std::string text;
  std::string bytes, lesefehler;
  if (DateiBytesLesen(datei, bytes, lesefehler)) {
    kodierung = TextkodierungErkennen(bytes);
    std::string_view inhalt = bytes;
    if (inhalt.starts_with(kUtf8Marke)) inhalt.remove_prefix(kUtf8Marke.size());
    if (!inhalt.empty() && inhalt.back() != '\n' && inhalt.back() != '\r') text = "\r\n";
  }
  for (const auto& z : zeilen) {
    text += z;
    text += "\r\n";
  }
  return KodiertAnhaengen(datei, text, kodierung, fehler);
}
