// Files stay whole and where the user put them, whatever is named or goes
// wrong: a reader never waits on a FIFO or a device and never takes in more
// than the limit; a save keeps the file's mode, owner and links, honours a
// read-only file, takes names up to the system's 255 bytes, and a save
// killed at any moment leaves the old or the new file and nothing beside it.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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
  return {{"FIFO", fifo, "(keine gewöhnliche Datei)"},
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
    testsupport::Sekundenwache wache(s.name);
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

TEST(TextdateiSchutz, DateiUeberDerGrenzeWirdAbgewiesen) {
  const fs::path ordner = testsupport::FrischerOrdner("zu-gross");
  // Sparse files: no block is written, the size alone counts. 256 MB is
  // 268435456 bytes.
  struct Fall {
    off_t groesse;
    bool gut;
  } faelle[] = {{268435456, true}, {268435457, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.groesse);
    const fs::path datei = ordner / "gross.kor";
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, f.groesse), 0);
    ::close(fd);
    std::string fehler;
    const int lesend = DateiLesendOeffnen(datei, fehler);
    EXPECT_EQ(lesend >= 0, f.gut) << fehler;
    if (lesend >= 0) ::close(lesend);
    if (!f.gut) {
      EXPECT_EQ(fehler,
                "Die Datei " + datei.string() + " kann nicht gelesen werden (größer als 256 MB).");
      std::vector<std::string> zeilen;
      fehler.clear();
      EXPECT_FALSE(TextdateiLesen(datei, zeilen, fehler));
      EXPECT_NE(fehler.find("(größer als 256 MB)"), std::string::npos) << fehler;
    }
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
  const fs::path ordner = testsupport::FrischerOrdner("rechte");
  const mode_t faelle[] = {0600, 0640, 0604, 0755, 0660};
  for (mode_t m : faelle) {
    SCOPED_TRACE(m);
    const fs::path datei = ordner / "job.kor";
    testsupport::DateiBytesSchreiben(datei, "alt\r\n");
    ASSERT_EQ(::chmod(datei.c_str(), m), 0);
    std::string fehler;
    ASSERT_TRUE(TextdateiSchreiben(datei, {"neu"}, fehler)) << fehler;
    EXPECT_EQ(DateiBytes(datei), "neu\r\n");
    EXPECT_EQ(Modus(datei), m);
  }
  // A new file gets the usual rights less the process's mask.
  const mode_t maske = ::umask(022);
  ::umask(maske);
  std::string fehler;
  ASSERT_TRUE(TextdateiSchreiben(ordner / "frisch.kor", {"neu"}, fehler)) << fehler;
  EXPECT_EQ(Modus(ordner / "frisch.kor"), 0644 & ~maske);
}

TEST(TextdateiSchutz, SpeichernBehaeltEigentuemerUndGruppe) {
  if (::geteuid() != 0) GTEST_SKIP() << "Nur ein Verwalter kann Dateien fremden Benutzern geben.";
  const passwd* niemand = ::getpwnam("nobody");
  if (!niemand) GTEST_SKIP() << "Kein Benutzer nobody.";
  const fs::path ordner = testsupport::FrischerOrdner("eigentuemer");
  const fs::path datei = ordner / "job.kor";
  testsupport::DateiBytesSchreiben(datei, "alt\r\n");
  ASSERT_EQ(::chown(datei.c_str(), niemand->pw_uid, niemand->pw_gid), 0);
  ASSERT_EQ(::chmod(datei.c_str(), 0640), 0);
  std::string fehler;
  ASSERT_TRUE(TextdateiSchreiben(datei, {"neu"}, fehler)) << fehler;
  struct stat st {};
  ASSERT_EQ(::stat(datei.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, niemand->pw_uid);
  EXPECT_EQ(st.st_gid, niemand->pw_gid);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(DateiBytes(datei), "neu\r\n");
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

// What a user without special rights sees of a read-only file in a folder he
// may write: the save is refused, the file unchanged; a file he may write in
// the same folder is saved. Answers the exit code of the check.
int SchreibschutzPruefen(const fs::path& geschuetzt, const fs::path& frei) {
  std::string fehler;
  if (TextdateiSchreiben(geschuetzt, {"neu"}, fehler)) return 1;
  if (fehler != "Die Datei " + geschuetzt.string() + " ist schreibgeschützt !") return 2;
  if (DateiBytes(geschuetzt) != "alt\r\n") return 3;
  if (!TextdateiSchreiben(frei, {"neu"}, fehler)) return 4;
  if (DateiBytes(frei) != "neu\r\n") return 5;
  return 0;
}

TEST(TextdateiSchutz, SchreibgeschuetzteDateiBleibt) {
  // A folder everyone may write (root bypasses the file's rights, so the
  // check runs as nobody then).
  std::string muster = (fs::temp_directory_path() / "quorvane-schutz-XXXXXX").string();
  ASSERT_NE(::mkdtemp(muster.data()), nullptr);
  const fs::path ordner = muster;
  ASSERT_EQ(::chmod(ordner.c_str(), 0777), 0);
  const fs::path geschuetzt = ordner / "fest.kor";
  const fs::path frei = ordner / "frei.kor";
  testsupport::DateiBytesSchreiben(geschuetzt, "alt\r\n");
  testsupport::DateiBytesSchreiben(frei, "alt\r\n");
  ASSERT_EQ(::chmod(geschuetzt.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(frei.c_str(), 0666), 0);

  int ergebnis = -1;
  bool uebersprungen = false;
  if (::geteuid() != 0) {
    ergebnis = SchreibschutzPruefen(geschuetzt, frei);
  } else {
    const passwd* niemand = ::getpwnam("nobody");
    const pid_t kind = niemand ? ::fork() : -1;
    if (kind == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(niemand->pw_gid) != 0 ||
          ::setuid(niemand->pw_uid) != 0 || ::geteuid() == 0)
        ::_exit(77);
      ::_exit(SchreibschutzPruefen(geschuetzt, frei));
    }
    int status = 0;
    if (kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status)) {
      ergebnis = WEXITSTATUS(status);
      uebersprungen = ergebnis == 77;
    } else {
      uebersprungen = true;
    }
  }
  EXPECT_EQ(DateiBytes(geschuetzt), "alt\r\n");
  EXPECT_EQ(Modus(geschuetzt), 0444u);
  std::error_code ec;
  fs::remove_all(ordner, ec);
  if (uebersprungen) {
    GTEST_SKIP() << "Die Tests laufen als Verwalter und können die Rechte nicht abgeben; "
                    "der Schreibschutz wurde nicht geprüft.";
  }
  EXPECT_EQ(ergebnis, 0) << "1 gespeichert, 2 falsche Meldung, 3 Datei verändert, "
                            "4/5 beschreibbare Datei nicht gespeichert";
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

// A save killed at random moments: the target is always the whole old or
// the whole new file. A kill while the new file is written leaves nothing
// else in the folder; only a kill in the moment between its naming and the
// rename (the writing done) may leave the whole new file under its
// temporary name.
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
  auto speichern = [&] {
    const pid_t kind = ::fork();
    if (kind == 0) {
      std::string fehler;
      ::_exit(DateiBytesSchreiben(datei, neu, fehler) ? 0 : 1);
    }
    return kind;
  };
  // How long a whole save takes here.
  std::chrono::nanoseconds dauer = std::chrono::hours(1);
  for (int i = 0; i < 3; ++i) {
    testsupport::DateiBytesSchreiben(datei, alt);
    const auto start = std::chrono::steady_clock::now();
    const pid_t kind = speichern();
    ASSERT_GT(kind, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    dauer = std::min(dauer, std::chrono::steady_clock::now() - start);
    ASSERT_EQ(DateiBytes(datei), neu);
  }
  std::mt19937 zufall(20240315);
  std::uniform_int_distribution<long long> wann(0, dauer.count() * 5 / 4);
  int alte = 0, neue = 0;
  for (int runde = 0; runde < 20; ++runde) {
    SCOPED_TRACE(runde);
    testsupport::DateiBytesSchreiben(datei, alt);
    const pid_t kind = speichern();
    ASSERT_GT(kind, 0);
    std::this_thread::sleep_for(std::chrono::nanoseconds(wann(zufall)));
    ::kill(kind, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    const std::string jetzt = DateiBytes(datei);
    EXPECT_TRUE(jetzt == alt || jetzt == neu) << jetzt.size() << " Bytes";
    (jetzt == alt ? alte : neue) += 1;
    for (const std::string& name : Inhalt(ordner)) {
      if (name == "job.kor") continue;
      EXPECT_EQ(jetzt, alt) << name;
      EXPECT_EQ(DateiBytes(ordner / name), neu) << name << " ist ein halber Rest";
      fs::remove(ordner / name);
    }
  }
  std::cout << "Abgebrochen: " << alte << " mal die alte, " << neue << " mal die neue Datei\n";
}

}  // namespace
