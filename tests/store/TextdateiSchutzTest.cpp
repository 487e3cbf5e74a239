// Files stay whole and where the user put them, whatever is named or goes
// wrong: a reader never waits on a FIFO or a device and never takes in more
// than the limit; a save keeps the file's mode, owner and links, honours a
// read-only file, replaces nothing but a regular file, takes names up to the
// system's 255 bytes, and a save killed at any moment leaves the old or the
// new file, and at most a temporary file no one else may read that a later
// save removes. Both ways of making the new file are tested: the unnamed
// file and the named one taken where the file system has none.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "store/Textdatei.h"

namespace {

namespace fs = std::filesystem;
using testsupport::DateiBytes;
using testsupport::Kennung;

// The names of the files in a folder.
std::vector<std::string> Inhalt(const fs::path& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename());
  std::sort(namen.begin(), namen.end());
  return namen;
}

mode_t Modus(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// The kind of a name itself (a link is not followed).
mode_t Art(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// While one lives, every save takes the named temporary file, as on a file
// system without unnamed files.
class BenannterWeg {
 public:
  explicit BenannterWeg(bool an) { NurBenannteTempdateien(an); }
  ~BenannterWeg() { NurBenannteTempdateien(false); }
  BenannterWeg(const BenannterWeg&) = delete;
  BenannterWeg& operator=(const BenannterWeg&) = delete;
};
constexpr bool kBeideWege[] = {false, true};
const char* WegName(bool benannt) { return benannt ? "benannte Datei" : "unbenannte Datei"; }

// A Unix socket under the name (it stays after its descriptor is closed).
// A long path is reached through the folder's descriptor, as a socket's
// address holds at most 107 bytes.
void SockelAnlegen(const fs::path& pfad) {
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  const int ordner = ::open(pfad.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(ordner, 0) << pfad;
  const std::string kurz =
      "/proc/self/fd/" + std::to_string(ordner) + "/" + pfad.filename().string();
  const std::string name = pfad.string().size() < sizeof adresse.sun_path ? pfad.string() : kurz;
  ASSERT_LT(name.size(), sizeof adresse.sun_path) << name;
  std::strcpy(adresse.sun_path, name.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(fd, 0);
  const int gebunden = ::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse);
  const int err = errno;
  ::close(fd);
  ::close(ordner);
  ASSERT_EQ(gebunden, 0) << name << ": " << std::strerror(err);
}

// Sets a file's times `sekunden` into the past (a link itself, not its
// target).
void Altern(const fs::path& p, long sekunden) {
  timespec zeiten[2];
  zeiten[0].tv_sec = zeiten[1].tv_sec = ::time(nullptr) - sekunden;
  zeiten[0].tv_nsec = zeiten[1].tv_nsec = 0;
  ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), zeiten, AT_SYMLINK_NOFOLLOW), 0) << p;
}

// Saves `text` as `datei` in a child process whose files may grow to 4096
// bytes only; the limit's signal is ignored (the write then answers an
// error) or, when `toedlich`, kills the child. The child's wait status, or
// -1 when there is no child. The child exits 0 after a save that answered
// success, 1 after one that answered failure.
int BegrenztSpeichern(const fs::path& datei, const std::string& text, bool benannt,
                      bool toedlich) {
  const pid_t kind = ::fork();
  if (kind == 0) {
    NurBenannteTempdateien(benannt);
    rlimit eng{};
    ::getrlimit(RLIMIT_FSIZE, &eng);
    eng.rlim_cur = 4096;
    const rlimit keinAbbild{0, 0};
    ::setrlimit(RLIMIT_CORE, &keinAbbild);
    ::signal(SIGXFSZ, toedlich ? SIG_DFL : SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &eng);
    std::string fehler;
    ::_exit(DateiBytesSchreiben(datei, text, fehler) ? 0 : 1);
  }
  int status = 0;
  if (kind < 0 || ::waitpid(kind, &status, 0) != kind) return -1;
  return status;
}

// ---------------------------------------------------------------------------
// Reading

struct Sonderdatei {
  const char* name;
  fs::path pfad;
  const char* grund;  // the reason the message gives
};

std::vector<Sonderdatei> Sonderdateien(const fs::path& ordner) {
  const fs::path fifo = ordner / "rohr.kor";
  EXPECT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_directories(ordner / "ordner.kor");
  const fs::path sockel = ordner / "sockel.kor";
  SockelAnlegen(sockel);
  return {{"FIFO", fifo, "(keine gewöhnliche Datei)"},
          {"Unix-Sockel", sockel, "(keine gewöhnliche Datei)"},
          {"/dev/zero", "/dev/zero", "(keine gewöhnliche Datei)"},
          {"Ordner", ordner / "ordner.kor", "(ein Ordner)"}};
}

TEST(TextdateiSchutz, SonderdateienWerdenSofortAbgewiesen) {
  const fs::path ordner = testsupport::FrischerOrdner("sonderdateien");
  for (const Sonderdatei& s : Sonderdateien(ordner)) {
    SCOPED_TRACE(s.name);
    const std::string erwartet =
        "Die Datei " + s.pfad.string() + " kann nicht gelesen werden " + s.grund + ".";
    std::string fehler;
    std::vector<std::string> zeilen{"alt"};
    std::string bytes = "alt";
    testsupport::Wartewache wache(s.name);
    EXPECT_EQ(DateiLesendOeffnen(s.pfad, fehler), -1);
    EXPECT_EQ(fehler, erwartet);
    fehler.clear();
    EXPECT_FALSE(TextdateiLesen(s.pfad, zeilen, fehler));
    EXPECT_EQ(fehler, erwartet);
    EXPECT_TRUE(zeilen.empty());
    fehler.clear();
    EXPECT_FALSE(DateiBytesLesen(s.pfad, bytes, fehler));
    EXPECT_EQ(fehler, erwartet);
    EXPECT_FALSE(TextdateiGleich(s.pfad, {}));
  }
}

TEST(TextdateiSchutz, DateiBisZurGrenzeGanzGelesenDarueberAbgewiesen) {
  const fs::path ordner = testsupport::FrischerOrdner("zu-gross");
  // Sparse files: only the last block is written (the file ends in "x").
  // 256 MB is 268435456 bytes. One file is read whole, once.
  struct Fall {
    off_t groesse;
    bool gut;
  } faelle[] = {{268435456, true}, {268435457, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.groesse);
    const fs::path datei = ordner / "gross.kor";
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, "x", 1, f.groesse - 1), 1);
    ::close(fd);
    std::string fehler;
    std::string bytes = "alt";
    EXPECT_EQ(DateiBytesLesen(datei, bytes, fehler), f.gut) << fehler;
    if (f.gut) {
      EXPECT_EQ(bytes.size(), 268435456u);
      EXPECT_EQ(bytes.front(), '\0');
      EXPECT_EQ(bytes.back(), 'x');
    } else {
      EXPECT_EQ(fehler,
                "Die Datei " + datei.string() + " kann nicht gelesen werden (größer als 256 MB).");
      std::vector<std::string> zeilen;
      fehler.clear();
      EXPECT_FALSE(TextdateiLesen(datei, zeilen, fehler));
      EXPECT_NE(fehler.find("(größer als 256 MB)"), std::string::npos) << fehler;
      fehler.clear();
      EXPECT_EQ(DateiLesendOeffnen(datei, fehler), -1);
      EXPECT_NE(fehler.find("(größer als 256 MB)"), std::string::npos) << fehler;
    }
    bytes = std::string();
    fs::remove(datei);
  }
}

TEST(TextdateiSchutz, FehlendeDateiUndFehlenderOrdner) {
  const fs::path ordner = testsupport::FrischerOrdner("fehlend-lesen");
  testsupport::DateiBytesSchreiben(ordner / "datei", "x");
  const fs::path faelle[] = {ordner / "fehlt.kor", ordner / "fehlt" / "a.kor",
                             ordner / "datei" / "a.kor", ""};
  for (const fs::path& p : faelle) {
    std::string fehler;
    EXPECT_EQ(DateiLesendOeffnen(p, fehler), -1) << p;
    EXPECT_EQ(fehler, "Die Datei " + p.string() + " ist nicht vorhanden !");
  }
}

// ---------------------------------------------------------------------------
// Saving

TEST(TextdateiSchutz, SpeichernBehaeltDieRechte) {
  // A shared project folder: set-gid, its files take its group.
  const fs::path ordner = testsupport::FrischerOrdner("rechte");
  ASSERT_EQ(::chmod(ordner.c_str(), 02775), 0);
  // Set-gid in a shared folder, sticky, set-uid (as root; a user may set
  // it on his own file as well).
  const mode_t faelle[] = {0600, 0640, 0604, 0755, 0660, 02664, 01644, 04755, 06775};
  for (bool benannt : kBeideWege) {
    BenannterWeg weg(benannt);
    for (mode_t m : faelle) {
      SCOPED_TRACE(testing::Message() << WegName(benannt) << ", 0" << std::oct << m);
      const fs::path datei = ordner / "job.kor";
      testsupport::DateiBytesSchreiben(datei, "alt\r\n");
      ASSERT_EQ(::chmod(datei.c_str(), m), 0);
      ASSERT_EQ(Modus(datei), m);
      std::string fehler;
      ASSERT_TRUE(TextdateiSchreiben(datei, {"neu"}, fehler)) << fehler;
      EXPECT_EQ(DateiBytes(datei), "neu\r\n");
      EXPECT_EQ(Modus(datei), m);
    }
    // A new file gets the usual rights less the process's mask.
    const mode_t maske = ::umask(022);
    ::umask(maske);
    const fs::path frisch = ordner / "frisch.kor";
    fs::remove(frisch);
    std::string fehler;
    ASSERT_TRUE(TextdateiSchreiben(frisch, {"neu"}, fehler)) << fehler;
    EXPECT_EQ(Modus(frisch), 0644 & ~maske);
    EXPECT_EQ(Inhalt(ordner), (std::vector<std::string>{"frisch.kor", "job.kor"}));
  }
}

// A colleague's file in a shared project folder (set-gid, group-writable):
// a member of the group saves it, and it keeps its group and its set-gid
// and sticky bits (the owner becomes the one who saved it).
TEST(TextdateiSchutz, SpeichernImGemeinsamenOrdnerAlsGruppenmitglied) {
  const fs::path ordner = testsupport::OrdnerFuerAlle("gemeinsam");
  gid_t gruppe = ::getegid();
  if (::geteuid() == 0) {
    const passwd* niemand = ::getpwnam("nobody");
    if (niemand) gruppe = niemand->pw_gid;  // the child below runs as nobody
  }
  ASSERT_EQ(::chown(ordner.c_str(), static_cast<uid_t>(-1), gruppe), 0);
  ASSERT_EQ(::chmod(ordner.c_str(), 02775), 0);
  // With the group's right to execute, the writing itself clears set-gid.
  const mode_t faelle[] = {02664, 01664, 03664, 02775};
  for (std::size_t i = 0; i < std::size(faelle); ++i) {
    const fs::path datei = ordner / ("job" + std::to_string(i) + ".kor");
    testsupport::DateiBytesSchreiben(datei, "alt\r\n");
    ASSERT_EQ(::chown(datei.c_str(), static_cast<uid_t>(-1), gruppe), 0);
    ASSERT_EQ(::chmod(datei.c_str(), faelle[i]), 0);
  }
  // One line per save: the way, the file, its mode, group and content.
  auto zeile = [](const char* weg, const std::string& name, mode_t modus, gid_t g,
                  const std::string& inhalt) {
    char z[200];
    std::snprintf(z, sizeof z, "%s: %s 0%o Gruppe %u Inhalt %s\n", weg, name.c_str(),
                  static_cast<unsigned>(modus), static_cast<unsigned>(g), inhalt.c_str());
    return std::string(z);
  };
  std::string erwartet;
  for (bool benannt : kBeideWege) {
    for (std::size_t i = 0; i < std::size(faelle); ++i)
      erwartet +=
          zeile(WegName(benannt), "job" + std::to_string(i) + ".kor", faelle[i], gruppe, "neu");
  }
  const testsupport::OhneRechteErgebnis e = testsupport::OhneRechtePruefen(ordner, [&] {
    std::string antwort;
    for (bool benannt : kBeideWege) {
      NurBenannteTempdateien(benannt);
      for (std::size_t i = 0; i < std::size(faelle); ++i) {
        const fs::path datei = ordner / ("job" + std::to_string(i) + ".kor");
        std::string fehler;
        const bool gespeichert = TextdateiSchreiben(datei, {"neu"}, fehler);
        struct stat st {};
        ::stat(datei.c_str(), &st);
        antwort += zeile(WegName(benannt), datei.filename(), st.st_mode & 07777, st.st_gid,
                         gespeichert && DateiBytes(datei) == "neu\r\n" ? "neu" : fehler);
      }
    }
    return antwort == erwartet ? std::string() : antwort;
  });
  if (!e.moeglich) GTEST_SKIP() << e.text;
  EXPECT_EQ(e.text, "") << "erwartet:\n" << erwartet;
  EXPECT_EQ(Inhalt(ordner),
            (std::vector<std::string>{"job0.kor", "job1.kor", "job2.kor", "job3.kor"}));
}

TEST(TextdateiSchutz, SpeichernBehaeltEigentuemerUndGruppe) {
  if (::geteuid() != 0) GTEST_SKIP() << "Nur ein Verwalter kann Dateien fremden Benutzern geben.";
  const passwd* niemand = ::getpwnam("nobody");
  if (!niemand) GTEST_SKIP() << "Kein Benutzer nobody.";
  const fs::path ordner = testsupport::FrischerOrdner("eigentuemer");
  const fs::path datei = ordner / "job.kor";
  // A change of owner clears the set-id bits: they come back all the same.
  const mode_t faelle[] = {0640, 04754, 02750};
  for (bool benannt : kBeideWege) {
    BenannterWeg weg(benannt);
    for (mode_t m : faelle) {
      SCOPED_TRACE(testing::Message() << WegName(benannt) << ", 0" << std::oct << m);
      testsupport::DateiBytesSchreiben(datei, "alt\r\n");
      ASSERT_EQ(::chown(datei.c_str(), niemand->pw_uid, niemand->pw_gid), 0);
      ASSERT_EQ(::chmod(datei.c_str(), m), 0);
      std::string fehler;
      ASSERT_TRUE(TextdateiSchreiben(datei, {"neu"}, fehler)) << fehler;
      struct stat st {};
      ASSERT_EQ(::stat(datei.c_str(), &st), 0);
      EXPECT_EQ(st.st_uid, niemand->pw_uid);
      EXPECT_EQ(st.st_gid, niemand->pw_gid);
      EXPECT_EQ(st.st_mode & 07777, m);
      EXPECT_EQ(DateiBytes(datei), "neu\r\n");
    }
  }
}

TEST(TextdateiSchutz, SpeichernDurchEinenLinkSchreibtInSeinZiel) {
  const fs::path ordner = testsupport::FrischerOrdner("link");
  const fs::path anderswo = testsupport::FrischerOrdner("link-ziel");
  struct Fall {
    const char* name;
    fs::path link;
    fs::path linkinhalt;  // what the link holds
    fs::path ziel;        // the file it finally names
    bool zielDa;
  };
  const Fall faelle[] = {
      {"relativ", ordner / "a.kor", "a-ziel.kor", ordner / "a-ziel.kor", true},
      {"absolut, anderer Ordner", ordner / "b.kor", anderswo / "b.kor", anderswo / "b.kor", true},
      {"relativ in einen Unterordner", ordner / "c.kor", "unter/c.kor", ordner / "unter" / "c.kor",
       true},
      {"Ziel fehlt noch", ordner / "d.kor", "d-neu.kor", ordner / "d-neu.kor", false},
  };
  fs::create_directories(ordner / "unter");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    if (f.zielDa) {
      testsupport::DateiBytesSchreiben(f.ziel, "alt\r\n");
      ASSERT_EQ(::chmod(f.ziel.c_str(), 0600), 0);
    }
    fs::create_symlink(f.linkinhalt, f.link);
    std::string fehler;
    ASSERT_TRUE(TextdateiSchreiben(f.link, {"neu"}, fehler)) << fehler;
    EXPECT_TRUE(fs::is_symlink(f.link));
    EXPECT_EQ(fs::read_symlink(f.link), f.linkinhalt);
    EXPECT_EQ(DateiBytes(f.ziel), "neu\r\n");
    if (f.zielDa) {
      EXPECT_EQ(Modus(f.ziel), 0600u);
    }
  }
  // A link to a link: the last one's target is written.
  fs::create_symlink("a.kor", ordner / "e.kor");
  std::string fehler;
  ASSERT_TRUE(TextdateiSchreiben(ordner / "e.kor", {"über zwei"}, fehler)) << fehler;
  EXPECT_EQ(DateiBytes(ordner / "a-ziel.kor"),
            "\xFC"
            "ber zwei\r\n");
  EXPECT_TRUE(fs::is_symlink(ordner / "e.kor"));
  EXPECT_TRUE(fs::is_symlink(ordner / "a.kor"));
  // Links in a circle: refused, nothing written.
  fs::create_symlink("f2.kor", ordner / "f1.kor");
  fs::create_symlink("f1.kor", ordner / "f2.kor");
  EXPECT_FALSE(TextdateiSchreiben(ordner / "f1.kor", {"neu"}, fehler));
  EXPECT_NE(fehler.find("kann nicht geschrieben werden"), std::string::npos) << fehler;
  EXPECT_TRUE(fs::is_symlink(ordner / "f1.kor"));
  // Nothing else appeared in either folder.
  EXPECT_EQ(Inhalt(ordner),
            (std::vector<std::string>{"a-ziel.kor", "a.kor", "b.kor", "c.kor", "d-neu.kor", "d.kor",
                                      "e.kor", "f1.kor", "f2.kor", "unter"}));
  EXPECT_EQ(Inhalt(anderswo), (std::vector<std::string>{"b.kor"}));
}

// As many links in a row as the system follows when it opens a name (40)
// save as they read; one more is refused by both, and nothing is written.
TEST(TextdateiSchutz, LinkketteBisZurGrenzeDesSystems) {
  struct Fall {
    int links;
    bool gut;
  } faelle[] = {{39, true}, {40, true}, {41, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.links);
    const fs::path ordner = testsupport::FrischerOrdner("linkkette");
    testsupport::DateiBytesSchreiben(ordner / "ziel.kor", "alt\r\n");
    std::string vorige = "ziel.kor";
    for (int i = 1; i <= f.links; ++i) {
      const std::string name = "l" + std::to_string(i) + ".kor";
      fs::create_symlink(vorige, ordner / name);
      vorige = name;
    }
    const fs::path anfang = ordner / vorige;
    std::vector<std::string> zeilen;
    std::string fehler;
    EXPECT_EQ(TextdateiLesen(anfang, zeilen, fehler), f.gut) << fehler;
    const std::string schleife = std::strerror(ELOOP);
    if (!f.gut) {
      EXPECT_EQ(fehler,
                "Die Datei " + anfang.string() + " kann nicht gelesen werden (" + schleife + ").");
    }
    fehler.clear();
    EXPECT_EQ(TextdateiSchreiben(anfang, {"neu"}, fehler), f.gut) << fehler;
    if (!f.gut) {
      EXPECT_EQ(fehler, "Die Datei " + anfang.string() + " kann nicht geschrieben werden (" +
                            schleife + ").");
    }
    EXPECT_EQ(DateiBytes(ordner / "ziel.kor"), f.gut ? "neu\r\n" : "alt\r\n");
    EXPECT_EQ(Art(anfang), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(Inhalt(ordner).size(), static_cast<std::size_t>(f.links) + 1);
  }
}

// A FIFO, a socket, a device or a folder named as the file to save (also
// through a link) is refused with the reader's words and stays what it is;
// nothing is written beside it.
TEST(TextdateiSchutz, SonderdateiWirdNichtErsetzt) {
  const fs::path ordner = testsupport::FrischerOrdner("sonder-speichern");
  const fs::path fifo = ordner / "rohr.kor";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const fs::path sockel = ordner / "sockel.kor";
  SockelAnlegen(sockel);
  const fs::path unterordner = ordner / "ordner.kor";
  fs::create_directories(unterordner);
  fs::create_symlink("rohr.kor", ordner / "link-rohr.kor");
  struct Fall {
    const char* name;
    fs::path pfad;
    mode_t art;  // of the name itself
    const char* grund;
  };
  std::vector<Fall> faelle = {
      {"FIFO", fifo, S_IFIFO, "(keine gewöhnliche Datei)"},
      {"Unix-Sockel", sockel, S_IFSOCK, "(keine gewöhnliche Datei)"},
      {"Ordner", unterordner, S_IFDIR, "(ein Ordner)"},
      {"Link auf ein FIFO", ordner / "link-rohr.kor", S_IFLNK, "(keine gewöhnliche Datei)"},
  };
  // A device of its own (the null device's numbers), where the process may
  // make one: a device of the system is never put at stake.
  const fs::path geraet = ordner / "geraet.kor";
  if (::mknod(geraet.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0)
    faelle.push_back({"Gerät", geraet, S_IFCHR, "(keine gewöhnliche Datei)"});
  const std::vector<std::string> vorher = Inhalt(ordner);
  for (bool benannt : kBeideWege) {
    BenannterWeg weg(benannt);
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::string(WegName(benannt)) + ", " + f.name);
      testsupport::Wartewache wache(f.name);
      std::string fehler;
      EXPECT_FALSE(TextdateiSchreiben(f.pfad, {"neu"}, fehler));
      EXPECT_EQ(fehler,
                "Die Datei " + f.pfad.string() + " kann nicht geschrieben werden " + f.grund + ".");
      EXPECT_EQ(Art(f.pfad), f.art);
    }
  }
  EXPECT_EQ(Art(fifo), static_cast<mode_t>(S_IFIFO));
  EXPECT_TRUE(fs::is_empty(unterordner));
  EXPECT_EQ(Inhalt(ordner), vorher);
}

// What a user without special rights sees of a read-only file in a folder he
// may write: the save is refused, the file unchanged; a file he may write in
// the same folder is saved.
std::string SchreibschutzPruefen(const fs::path& geschuetzt, const fs::path& frei) {
  std::string fehler;
  if (TextdateiSchreiben(geschuetzt, {"neu"}, fehler)) return "Die geschützte Datei wurde ersetzt.";
  if (fehler != "Die Datei " + geschuetzt.string() + " ist schreibgeschützt !")
    return "Falsche Meldung: " + fehler;
  if (DateiBytes(geschuetzt) != "alt\r\n") return "Die geschützte Datei wurde verändert.";
  if (!TextdateiSchreiben(frei, {"neu"}, fehler))
    return "Die beschreibbare Datei wurde nicht gespeichert: " + fehler;
  if (DateiBytes(frei) != "neu\r\n") return "Die beschreibbare Datei hat den falschen Inhalt.";
  return {};
}

TEST(TextdateiSchutz, SchreibgeschuetzteDateiBleibt) {
  // A folder everyone may write (root passes over the file's rights, so
  // the check runs as nobody then).
  const fs::path ordner = testsupport::OrdnerFuerAlle("schreibschutz");
  const fs::path geschuetzt = ordner / "fest.kor";
  const fs::path frei = ordner / "frei.kor";
  testsupport::DateiBytesSchreiben(geschuetzt, "alt\r\n");
  testsupport::DateiBytesSchreiben(frei, "alt\r\n");
  ASSERT_EQ(::chmod(geschuetzt.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(frei.c_str(), 0666), 0);
  const testsupport::OhneRechteErgebnis e = testsupport::OhneRechtePruefen(ordner, [&] {
    std::string antwort;
    for (bool benannt : kBeideWege) {
      NurBenannteTempdateien(benannt);
      testsupport::DateiBytesSchreiben(frei, "alt\r\n");
      const std::string a = SchreibschutzPruefen(geschuetzt, frei);
      if (!a.empty()) antwort += std::string(WegName(benannt)) + ": " + a + "\n";
    }
    return antwort;
  });
  EXPECT_EQ(DateiBytes(geschuetzt), "alt\r\n");
  EXPECT_EQ(Modus(geschuetzt), 0444u);
  if (!e.moeglich) GTEST_SKIP() << e.text;
  EXPECT_EQ(e.text, "");
  EXPECT_EQ(Inhalt(ordner), (std::vector<std::string>{"fest.kor", "frei.kor"}));
}

TEST(TextdateiSchutz, LangeNamenBisZurGrenzeDesSystems) {
  const fs::path ordner = testsupport::FrischerOrdner("lange-namen");
  for (std::size_t laenge : {245u, 250u, 255u}) {
    SCOPED_TRACE(laenge);
    const std::string name = std::string(laenge - 4, 'x') + ".kor";
    ASSERT_EQ(name.size(), laenge);
    const fs::path datei = ordner / name;
    std::string fehler;
    ASSERT_TRUE(TextdateiSchreiben(datei, {"erst"}, fehler)) << fehler;
    ASSERT_TRUE(TextdateiSchreiben(datei, {"dann"}, fehler)) << fehler;
    EXPECT_EQ(DateiBytes(datei), "dann\r\n");
    fs::remove(datei);
  }
  EXPECT_TRUE(Inhalt(ordner).empty());
}

// A write that fails half-way (here: the file-size limit of the process is
// reached) leaves the old file whole and no temporary file behind, on
// either way.
TEST(TextdateiSchutz, FehlgeschlagenesSpeichernLaesstNichtsZurueck) {
  const fs::path ordner = testsupport::FrischerOrdner("fehlschlag");
  const fs::path datei = ordner / "job.kor";
  const std::string neu(65536, 'n');
  for (bool benannt : kBeideWege) {
    SCOPED_TRACE(WegName(benannt));
    BenannterWeg weg(benannt);
    testsupport::DateiBytesSchreiben(datei, "alt\r\n");
    std::string fehler;
    bool gespeichert = true;
    {
      // The limit cuts the first write short and refuses the next one;
      // the signal it raises is ignored, so the write answers an error.
      rlimit vorher{};
      ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
      rlimit eng = vorher;
      eng.rlim_cur = 4096;
      struct sigaction ignorieren {
      }, alt{};
      ignorieren.sa_handler = SIG_IGN;
      ::sigaction(SIGXFSZ, &ignorieren, &alt);
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
      gespeichert = DateiBytesSchreiben(datei, neu, fehler);
      ::setrlimit(RLIMIT_FSIZE, &vorher);
      ::sigaction(SIGXFSZ, &alt, nullptr);
    }
    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(fehler, "Die Datei " + datei.string() + " kann nicht geschrieben werden (" +
                          std::strerror(EFBIG) + ").");
    EXPECT_EQ(DateiBytes(datei), "alt\r\n");
    EXPECT_EQ(Inhalt(ordner), (std::vector<std::string>{"job.kor"}));
  }
}

// A file that happens to be named like a temporary file, and is old enough
// to count as a leftover, is still the save's own target, named directly or
// behind a link: a save that then fails (the file-size limit, in a child
// process) leaves it byte for byte as it was, and the link a link to it.
TEST(TextdateiSchutz, FehlgeschlagenesSpeichernBehaeltZielMitTempname) {
  const fs::path ordner = testsupport::FrischerOrdner("fehlschlag-tempname");
  const std::string alt = "    1000    3512400.000    5612400.000     100.000 01\r\n";
  const std::string neu(65536, 'n');
  struct Fall {
    const char* name;
    const char* gespeichert;  // the name the save is given
    const char* ziel;         // the file it leads to
  };
  const Fall faelle[] = {
      {"direkt", ".qv0123abcd.tmp", ".qv0123abcd.tmp"},
      {"durch einen Link", "job-link.kor", ".qv89abcdef.tmp"},
  };
  for (bool benannt : kBeideWege) {
    for (const Fall& f : faelle) {
      SCOPED_TRACE(testing::Message() << WegName(benannt) << ", " << f.name);
      const fs::path ziel = ordner / f.ziel, datei = ordner / f.gespeichert;
      testsupport::DateiBytesSchreiben(ziel, alt);
      if (datei != ziel) fs::create_symlink(f.ziel, datei);
      Altern(ziel, 900);
      const int status = BegrenztSpeichern(datei, neu, benannt, false);
      ASSERT_NE(status, -1);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
      ASSERT_TRUE(fs::exists(ziel));
      EXPECT_EQ(DateiBytes(ziel), alt);
      if (datei != ziel) {
        EXPECT_TRUE(fs::is_symlink(datei));
        EXPECT_EQ(fs::read_symlink(datei), f.ziel);
      }
      std::vector<std::string> erwartet{f.ziel};
      if (datei != ziel) erwartet.push_back(f.gespeichert);
      std::sort(erwartet.begin(), erwartet.end());
      EXPECT_EQ(Inhalt(ordner), erwartet);
      fs::remove_all(ordner);
      fs::create_directories(ordner);
    }
  }
}

// A save that dies half-way through its writing (here: killed by the
// file-size limit's signal at a fixed byte) leaves the old file whole. The
// unnamed way leaves nothing else; the named way leaves its partial file,
// which no one but its owner may read (the target is 0600 and was
// readable by no one else, not even for a moment). A later save removes it
// once it is plainly a leftover (five minutes old, locked by no running
// save), and not before.
TEST(TextdateiSchutz, GestorbenesSpeichernLaesstNurUnlesbarenRestDenSpaeterJemandWegraeumt) {
  const fs::path ordner = testsupport::FrischerOrdner("gestorben");
  const fs::path datei = ordner / "job.kor";
  const std::string neu(65536, 'n');
  for (bool benannt : kBeideWege) {
    SCOPED_TRACE(WegName(benannt));
    testsupport::DateiBytesSchreiben(datei, "alt\r\n");
    ASSERT_EQ(::chmod(datei.c_str(), 0600), 0);
    const int status = BegrenztSpeichern(datei, neu, benannt, true);
    ASSERT_NE(status, -1);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    EXPECT_EQ(DateiBytes(datei), "alt\r\n");
    std::vector<std::string> reste = Inhalt(ordner);
    reste.erase(std::find(reste.begin(), reste.end(), "job.kor"));
    if (!benannt) {
      EXPECT_TRUE(reste.empty()) << reste.front();
      continue;
    }
    ASSERT_EQ(reste.size(), 1u);
    const fs::path rest = ordner / reste[0];
    EXPECT_EQ(Modus(rest), 0600u) << rest;
    EXPECT_EQ(DateiBytes(rest), std::string(4096, 'n'));
    // Four minutes old: a save may still be writing it.
    Altern(rest, 240);
    std::string fehler;
    ASSERT_TRUE(TextdateiSchreiben(datei, {"zweiter"}, fehler)) << fehler;
    EXPECT_TRUE(fs::exists(rest));
    // Six minutes old: a leftover.
    Altern(rest, 360);
    ASSERT_TRUE(TextdateiSchreiben(datei, {"dritter"}, fehler)) << fehler;
    EXPECT_EQ(Inhalt(ordner), (std::vector<std::string>{"job.kor"}));
    EXPECT_EQ(DateiBytes(datei), "dritter\r\n");
  }
}

// Of all that looks like a leftover in the folder, a save removes only a
// plain file under the exact temporary name (".qv", eight lowercase
// hexadecimal digits, ".tmp") that was last written five minutes ago or
// earlier, has no other link and is locked by no running save; a leftover
// in another folder stays.
TEST(TextdateiSchutz, SpeichernRaeumtNurAlteResteSeinerArtAuf) {
  const fs::path ordner = testsupport::FrischerOrdner("reste");
  const fs::path datei = ordner / "job.kor";
  testsupport::DateiBytesSchreiben(datei, "alt\r\n");
  fs::create_directories(ordner / "unter");
  struct Fall {
    const char* name;
    long alter;  // seconds
    bool weg;    // removed by the save
  };
  const Fall faelle[] = {
      {".qv0123abcd.tmp", 360, true},      {".qvffffffff.tmp", 86400, true},
      {".qv0123abce.tmp", 0, false},       {".qv0123abcf.tmp", 240, false},
      {".qv0123ABCD.tmp", 360, false},     {".qv0123abc.tmp", 360, false},
      {".qv0123abcde.tmp", 360, false},    {"x.qv0123abcd.tmp", 360, false},
      {".qv0123abcd.tmp.kor", 360, false}, {"qv0123abcd.tmp", 360, false},
      {".qv0123abcg.tmp", 360, false},     {"unter/.qv0123abcd.tmp", 360, false},
  };
  for (const Fall& f : faelle) {
    testsupport::DateiBytesSchreiben(ordner / f.name, "rest");
    Altern(ordner / f.name, f.alter);
  }
  // Old, but held locked by a save that is still running.
  const fs::path gesperrt = ordner / ".qv00000001.tmp";
  testsupport::DateiBytesSchreiben(gesperrt, "rest");
  Altern(gesperrt, 360);
  const int sperre = ::open(gesperrt.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(sperre, 0);
  ASSERT_EQ(::flock(sperre, LOCK_EX), 0);
  // Old, under the name, but no plain file of its own: a folder, a link
  // (to an old file), a FIFO, a file with a second link.
  fs::create_directories(ordner / ".qv00000002.tmp");
  Altern(ordner / ".qv00000002.tmp", 360);
  testsupport::DateiBytesSchreiben(ordner / "linkziel", "bleibt");
  Altern(ordner / "linkziel", 360);
  fs::create_symlink("linkziel", ordner / ".qv00000003.tmp");
  Altern(ordner / ".qv00000003.tmp", 360);
  ASSERT_EQ(::mkfifo((ordner / ".qv00000004.tmp").c_str(), 0644), 0);
  Altern(ordner / ".qv00000004.tmp", 360);
  testsupport::DateiBytesSchreiben(ordner / ".qv00000005.tmp", "rest");
  fs::create_hard_link(ordner / ".qv00000005.tmp", ordner / "zweiter-link");
  Altern(ordner / ".qv00000005.tmp", 360);

  for (bool benannt : kBeideWege) {
    SCOPED_TRACE(WegName(benannt));
    BenannterWeg weg(benannt);
    std::string fehler;
    ASSERT_TRUE(TextdateiSchreiben(datei, {"neu"}, fehler)) << fehler;
    EXPECT_EQ(DateiBytes(datei), "neu\r\n");
    for (const Fall& f : faelle) EXPECT_EQ(fs::exists(ordner / f.name), !f.weg) << f.name;
    for (const char* bleibt : {".qv00000001.tmp", ".qv00000002.tmp", ".qv00000004.tmp",
                               ".qv00000005.tmp", "linkziel", "zweiter-link"})
      EXPECT_TRUE(fs::exists(ordner / bleibt)) << bleibt;
    EXPECT_TRUE(fs::is_symlink(ordner / ".qv00000003.tmp"));
  }
  ::close(sperre);
}

// A colleague's leftover in a shared folder (his own, readable by him
// alone) is judged by its age: an old one is removed by the next save of
// anyone who may write the folder, a fresh one stays.
TEST(TextdateiSchutz, SpeichernRaeumtAlteResteAndererBenutzerAuf) {
  const fs::path ordner = testsupport::OrdnerFuerAlle("reste-anderer");
  const fs::path datei = ordner / "job.kor";
  testsupport::DateiBytesSchreiben(datei, "alt\r\n");
  ASSERT_EQ(::chmod(datei.c_str(), 0666), 0);
  const fs::path alt = ordner / ".qv0000aaaa.tmp", frisch = ordner / ".qv0000bbbb.tmp";
  for (const fs::path& rest : {alt, frisch}) {
    testsupport::DateiBytesSchreiben(rest, "rest");
    ASSERT_EQ(::chmod(rest.c_str(), 0600), 0);
  }
  Altern(alt, 360);
  const testsupport::OhneRechteErgebnis e = testsupport::OhneRechtePruefen(ordner, [&] {
    std::string fehler;
    return TextdateiSchreiben(datei, {"neu"}, fehler) ? std::string() : fehler;
  });
  if (!e.moeglich) GTEST_SKIP() << e.text;
  EXPECT_EQ(e.text, "");
  EXPECT_EQ(DateiBytes(datei), "neu\r\n");
  EXPECT_FALSE(fs::exists(alt));
  EXPECT_TRUE(fs::exists(frisch));
}

// A save killed at random moments: the target is always the whole old or
// the whole new file, and what the kill leaves beside it is readable by no
// one but its owner. On the unnamed way a kill while the new file is
// written leaves nothing else in the folder; only a kill in the moment
// between its naming and the rename (the writing done) may leave the whole
// new file under its temporary name. The named way may leave any part of
// it. Rounds alternate between the two ways.
TEST(TextdateiSchutz, AbgebrochenesSpeichernLaesstGanzeDateiUndKeinenRest) {
  const fs::path ordner = testsupport::FrischerOrdner("abbruch");
  const fs::path datei = ordner / "job.kor";
  // Large enough that the writing takes a while.
  const std::string zeileAlt = "    1000    3512400.000    5612400.000     100.000 01\r\n";
  const std::string zeileNeu = "    2000    3512500.000    5612500.000     200.000 02\r\n";
  std::string alt, neu;
  for (int i = 0; i < 150000; ++i) {
    alt += zeileAlt;
    neu += zeileNeu;
  }
  const std::string kennungAlt = Kennung(alt), kennungNeu = Kennung(neu);
  auto altSchreiben = [&] {
    testsupport::DateiBytesSchreiben(datei, alt);
    ASSERT_EQ(::chmod(datei.c_str(), 0600), 0);
  };
  auto speichern = [&](bool benannt) {
    const pid_t kind = ::fork();
    if (kind == 0) {
      NurBenannteTempdateien(benannt);
      std::string fehler;
      ::_exit(DateiBytesSchreiben(datei, neu, fehler) ? 0 : 1);
    }
    return kind;
  };
  // How long a whole save takes here.
  std::chrono::nanoseconds dauer = std::chrono::hours(1);
  for (int i = 0; i < 3; ++i) {
    altSchreiben();
    const auto start = std::chrono::steady_clock::now();
    const pid_t kind = speichern(i == 1);
    ASSERT_GT(kind, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    dauer = std::min(dauer, std::chrono::steady_clock::now() - start);
    ASSERT_EQ(Kennung(DateiBytes(datei)), kennungNeu);
  }
  std::mt19937 zufall(20240315);
  std::uniform_int_distribution<long long> wann(0, dauer.count() * 5 / 4);
  int alte = 0, neue = 0, reste = 0;
  for (int runde = 0; runde < 20; ++runde) {
    const bool benannt = runde % 2 == 1;
    SCOPED_TRACE(testing::Message() << "Runde " << runde << ", " << WegName(benannt));
    altSchreiben();
    const pid_t kind = speichern(benannt);
    ASSERT_GT(kind, 0);
    std::this_thread::sleep_for(std::chrono::nanoseconds(wann(zufall)));
    ::kill(kind, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    const std::string jetzt = Kennung(DateiBytes(datei));
    EXPECT_TRUE(jetzt == kennungAlt || jetzt == kennungNeu) << jetzt;
    (jetzt == kennungAlt ? alte : neue) += 1;
    EXPECT_EQ(Modus(datei), 0600u);
    for (const std::string& name : Inhalt(ordner)) {
      if (name == "job.kor") continue;
      ++reste;
      EXPECT_EQ(Modus(ordner / name) & 077, 0u) << name;
      if (!benannt) {
        EXPECT_EQ(jetzt, kennungAlt) << name;
        EXPECT_EQ(Kennung(DateiBytes(ordner / name)), kennungNeu) << name << " ist ein halber Rest";
      }
      fs::remove(ordner / name);
    }
  }
  std::cout << "Abgebrochen: " << alte << " mal die alte, " << neue << " mal die neue Datei, "
            << reste << " Reste\n";
}

}  // namespace
