// File helpers, companion names, the smaller readers and the file choosers
// (the dialog and the file-exists question scripted through their seams).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/Dienste.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Zustand.h"

namespace fs = std::filesystem;

namespace {

// Exercises the file functions of the store against real files in a folder made fresh for the
// running test. The functions share process-wide state (point store, options, installed services,
// message log), so the fixture resets it around the test, and results are often checked through
// that state as well as through the return value. A test usually writes its input with Datei,
// calls one function and then compares the return code, the output arguments and
// MeldungsProtokoll. The chooser tests first install a Skript, whose answer flows through the
// dialog service back to the chooser. Several tests build on the state left by their own earlier
// steps, so the order of calls inside a test matters.
class Helfer : public ::testing::Test {
 protected:
  // The INI file is removed as well because later tests use its existence to tell whether a
  // chooser has saved the folder; one left by an earlier test would falsify that.
  void SetUp() override {
    ZustandZuruecksetzen();
    DienstZuruecksetzen();
    DateiDiensteZuruecksetzen();
    EinstellungenZuruecksetzen();
    MeldungsProtokoll().clear();
    ordner = testsupport::FrischerOrdner(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove(OptIniPfad());
  }
  void TearDown() override {
    ZustandZuruecksetzen();
    DateiDiensteZuruecksetzen();
    EinstellungenZuruecksetzen();
    MeldungsProtokoll().clear();
  }
  // Takes the content as std::string so that NUL bytes inside it count towards the length. It
  // needs the folder set by SetUp and replies with the full path as text, the form the tested
  // functions take.
  std::string Datei(const std::string& name, const std::string& bytes) {
    fs::path p = ordner / name;
    testsupport::DateiBytesSchreiben(p, bytes);
    return p.string();
  }
  fs::path ordner;
};

// The code tells four outcomes apart: 1 for a file, 0 for a missing file in an existing folder, -1
// for an empty name, a missing parent folder or a folder itself, and -2 for a name ending in a
// slash or backslash.
TEST_F(Helfer, DateiExistiert) {
  std::string da = Datei("da.kor", "x");
  EXPECT_EQ(DateiExistiert(da), 1);
  std::string fehlt = (ordner / "fehlt.kor").string();
  EXPECT_EQ(DateiExistiert(fehlt), 0);
  EXPECT_FALSE(fs::exists(fehlt));  // the test file is removed again
  EXPECT_EQ(DateiExistiert((ordner / "kein" / "a.kor").string()), -1);
  EXPECT_EQ(DateiExistiert(ordner.string() + "/"), -2);
  EXPECT_EQ(DateiExistiert("C:\\jobs\\"), -2);
  EXPECT_EQ(DateiExistiert(""), -1);
  EXPECT_EQ(DateiExistiert(ordner.string()), -1);  // a folder is no file
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(Helfer, GleicheDatei) {
  const std::string a = Datei("a.kor", "1\r\n");
  const std::string b = Datei("b.kor", "2\r\n");
  fs::create_directory(ordner / "unter");
  fs::create_symlink(a, ordner / "verweis.kor");
  fs::create_hard_link(a, ordner / "hart.kor");
  const std::string o = ordner.string();
  struct Fall {
    std::string x, y;
    bool gleich;
  };
  // Names are compared without regard to capitals, umlauts included, even where nothing exists on
  // disk. An empty name equals nothing, not even another empty name.
  const Fall faelle[] = {
      {a, a, true},
      {"a.kor", "A.KOR", true},                    // capitals, not on disk
      {"/daten/Müller.kor", "/DATEN/MÜLLER.KOR", true},
      {"/daten/a.kor", "/daten/b.kor", false},
      {o + "/unter/../a.kor", a, true},            // ".." resolved
      {o + "/./A.KOR", a, true},
      {o + "/unter/../neu.asc", o + "/neu.asc", true},  // neither exists
      {o + "/verweis.kor", a, true},                // a symbolic link
      {o + "/hart.kor", a, true},                   // the same file under two names
      {a, b, false},
      {"", "", false},
      {a, "", false},
  };
  for (const Fall& f : faelle) {
    // Asked in both directions, since the answer must not depend on which of the two names is the
    // link or the one with different capitals.
    EXPECT_EQ(DateiGleicheDatei(f.x, f.y), f.gleich) << f.x << " / " << f.y;
    EXPECT_EQ(DateiGleicheDatei(f.y, f.x), f.gleich) << f.y << " / " << f.x;
  }
}

TEST_F(Helfer, DateiLoeschen) {
  std::string da = Datei("da.kor", "x");
  EXPECT_EQ(DateiLoeschen(da), 0);
  EXPECT_FALSE(fs::exists(da));
  EXPECT_EQ(DateiLoeschen(da), 0);  // already gone: no message
  EXPECT_TRUE(MeldungsProtokoll().empty());
  EXPECT_EQ(DateiLoeschen(""), -1);
  // The folder is empty on purpose: std::filesystem::remove would delete an empty folder, so the
  // refusal has to come from a check for it.
  fs::create_directory(ordner / "sub");
  std::string sub = (ordner / "sub").string();
  EXPECT_EQ(DateiLoeschen(sub), -1);
  // One message in total: the folder brought it, while the empty name before it gave -1 silently.
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text, "Kann Datei nicht löschen:\r" + sub);
  EXPECT_TRUE(fs::exists(sub));
}

TEST_F(Helfer, BegleitnamenUndZeilenzahl) {
  struct Fall {
    std::string name, dru, sta;
  };
  // Only the last dot of the file name starts the extension: "a.b.kor" gives "a.b.dru", and the
  // dot in "/job.x/a" belongs to the folder, so the extension is appended there.
  const Fall faelle[] = {
      {"/job/a.kor", "/job/a.dru", "/job/a.sta"},
      {"/job/a", "/job/a.dru", "/job/a.sta"},
      {"/job.x/a", "/job.x/a.dru", "/job.x/a.sta"},
      {"/job/a.b.kor", "/job/a.b.dru", "/job/a.b.sta"},
      {"C:\\job\\a.kor", "C:\\job\\a.dru", "C:\\job\\a.sta"},
  };
  for (const Fall& f : faelle) {
    std::string dru, sta;
    EXPECT_EQ(DateiBegleitnamenBilden(f.name, dru, sta), 0);
    EXPECT_EQ(dru, f.dru);
    EXPECT_EQ(sta, f.sta);
  }
  std::string dru = "alt", sta = "alt";
  EXPECT_EQ(DateiBegleitnamenBilden("", dru, sta), -1);
  // A refused empty name leaves the caller's earlier companion name in place.
  EXPECT_EQ(dru, "alt");

  EXPECT_EQ(DateiZeilenZaehlen(Datei("leer.txt", "")), 0);
  // CR LF counts as one line end, a lone LF or CR as one too, and a last line without an end still
  // counts: a, b, c and d make 4.
  EXPECT_EQ(DateiZeilenZaehlen(Datei("gemischt.txt", "a\r\nb\nc\rd")), 4);
  // Two line ends make two empty lines; nothing is counted after the last end.
  EXPECT_EQ(DateiZeilenZaehlen(Datei("leerzeilen.txt", "\r\n\r\n")), 2);
  // -1 keeps an unreadable file apart from an empty one, which has 0 lines.
  EXPECT_EQ(DateiZeilenZaehlen((ordner / "fehlt").string()), -1);
  EXPECT_EQ(DateiZeilenZaehlen(""), -1);
}

TEST_F(Helfer, Punktliste) {
  std::vector<std::string> pnr, sym;
  std::vector<double> r, h, z;
  long n = -1;
  // Three kinds of result exist: no value for an empty name, -1 for a failure and 0 for success.
  // With no value the count keeps what the caller put there, here -1.
  EXPECT_FALSE(DateiPunktlisteLesen("", pnr, r, h, z, sym, 10, n).has_value());
  EXPECT_EQ(n, -1);

  std::string fehlt = (ordner / "fehlt.kor").string();
  EXPECT_EQ(DateiPunktlisteLesen(fehlt, pnr, r, h, z, sym, 10, n), -1);
  EXPECT_EQ(MeldungsProtokoll().back().text, "Datei nicht gefunden:\r" + fehlt);

  // A line that is no KOR line refuses the file, the lists untouched.
  pnr = {"alt"};
  std::string k = Datei("k.kor", "9 1 2 3 A\r\nkurz\r\n10 4 5 6 B\r\n");
  EXPECT_EQ(DateiPunktlisteLesen(k, pnr, r, h, z, sym, 10, n), -1);
  EXPECT_EQ(pnr, std::vector<std::string>{"alt"});
  EXPECT_EQ(MeldungsProtokoll().back().text,
            "Fehler in Zeile 2 der Koordinatendatei\r" + k +
                "\rDie Zeile ist keine Zeile einer Koordinatendatei: der Rechtswert fehlt.\rDie "
                "Datei wurde nicht gelesen.");

  // Empty lines add nothing; the list is sorted as text.
  std::string a = Datei("a.kor", "9 1 2 3 A\r\n\r\n      \r\n10 4 5 6 B\r\n");
  ASSERT_EQ(DateiPunktlisteLesen(a, pnr, r, h, z, sym, 10, n), 0);
  EXPECT_EQ(n, 2);
  // As text "10" sorts before "9". The parallel lists must move with the numbers, so the
  // Rechtswert 4 of point 10 now stands before the 1 of point 9.
  EXPECT_EQ(pnr, (std::vector<std::string>{"10", "9"}));
  EXPECT_EQ(r, (std::vector<double>{4, 1}));
  EXPECT_EQ(z, (std::vector<double>{6, 3}));
  EXPECT_EQ(sym, (std::vector<std::string>{"B", "A"}));

  std::string tausend, tausendeins;
  // Numbers 0 to 999 make exactly 1000 points, the limit passed below; tausendeins adds the one
  // point too many.
  for (int i = 0; i < 1000; ++i) tausend += std::to_string(i) + " 1 2 0\r\n";
  tausendeins = tausend + "1000 1 2 0\r\n";
  MeldungsProtokoll().clear();
  // Exactly at the limit, the empty line after the last point must not count as a further point
  // and bring the message.
  EXPECT_EQ(DateiPunktlisteLesen(Datei("t.kor", tausend + "\r\n"), pnr, r, h, z, sym, 1000, n), 0);
  EXPECT_EQ(n, 1000);
  EXPECT_TRUE(MeldungsProtokoll().empty());
  std::string t1 = Datei("t1.kor", tausendeins);
  EXPECT_EQ(DateiPunktlisteLesen(t1, pnr, r, h, z, sym, 1000, n), -1);
  // Unlike a bad line, an overrun returns -1 but still hands over the first 1000 points.
  EXPECT_EQ(n, 1000);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Fehler aufgetreten:\rZu viele Punkte in \r" + t1 + "\rMaximalwert:    1000 Punkte");
  EXPECT_EQ(pnr.front(), "0");  // sorted after the message as well

  // A control-point list saved as UTF-16 (with its mark), or zero-filled at
  // its end, is no text: refused with the message, the lists as they were.
  std::string utf16 = "\xFF\xFE";
  // The braces build a string of two characters, the letter and a NUL, which gives the low byte
  // first as the mark FF FE announces.
  for (char c : std::string("7 100 200 0 A\r\n")) utf16 += std::string{c, '\0'};
  // The second content starts with a complete, valid line. It must not be taken over either, so
  // the check has to cover the file before the lists are changed.
  for (const std::string& bytes : {utf16, "7 100 200 0 A\r\n8 1" + std::string(4096, '\0')}) {
    MeldungsProtokoll().clear();
    std::string u = Datei("u.kor", bytes);
    EXPECT_EQ(DateiPunktlisteLesen(u, pnr, r, h, z, sym, 1000, n), -1);
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text,
              "Koordinatendatei\r" + u + "\rist keine Textdatei und wurde nicht gelesen !");
    // The 1000 points are those left by the overrun case above.
    EXPECT_EQ(n, 1000);
    EXPECT_EQ(pnr.size(), 1000u);
  }
}

TEST_F(Helfer, WertelisteUndPunktbereich) {
  std::vector<std::string> pnr;
  std::vector<double> w;
  long n = 0;
  // This reader is more lenient than the point list: a decimal comma is accepted ("1,25" gives
  // 1.25), text after the value is ignored, and the line "x" without a value is skipped instead of
  // refusing the file.
  std::string hli = Datei("h.hli", "      10    123.457  K\r\n9 1,25\r\n\r\nx\r\n");
  EXPECT_TRUE(DateiWertelisteLesen(hli, pnr, w, n));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(pnr, (std::vector<std::string>{"10", "9"}));
  EXPECT_EQ(w, (std::vector<double>{123.457, 1.25}));
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
  // A missing list is refused with the reader's message.
  EXPECT_FALSE(DateiWertelisteLesen((ordner / "fehlt").string(), pnr, w, n));
  EXPECT_EQ(n, 0);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  // Searching backwards from position 0 tests whether the text starts this way; what follows the
  // fixed part is left open.
  EXPECT_EQ(MeldungsProtokoll()[0].text.rfind("Höhenliste\r" + (ordner / "fehlt").string() +
                                                  "\rkann nicht gelesen werden !",
                                              0),
            0u);
  MeldungsProtokoll().clear();

  std::string kor = Datei("b.kor",
                          "99 10 10 0 A\r\n100 20 20 5 A\r\n150 30 30 0 B\r\n170 40 40 0 A\r\n"
                          "201 50 50 0 A\r\n");
  Kor().PunktAnhaengen("alt", 0, 0, 0, "", {});
  // The first two slots limit the point number, and 100 itself is inside. 99 and 201 fall out,
  // which leaves 100, 150 and 170.
  std::array<Wert, 9> grenzen{Wert("100"), Wert("200")};
  // The last argument 1 empties the store first, so "alt" is gone and the change flag is down; 0
  // further below appends and raises it.
  EXPECT_EQ(DateiPunktbereichLesen(kor, grenzen, 1), 0);
  ASSERT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_EQ(Kor().KorPnr(0), "100");
  EXPECT_EQ(Kor().KorPnr(1), "150");
  EXPECT_EQ(Kor().KorPnr(2), "170");
  EXPECT_FALSE(Kor().KoordinatenGeaendert);

  // Coordinate window and symbol, appended.
  std::array<Wert, 9> fenster{Wert(),     Wert(), Wert(25.0), Wert(25.0), Wert(50.0),
                              Wert(50.0), Wert(), Wert(),     Wert("A")};
  EXPECT_EQ(DateiPunktbereichLesen(kor, fenster, 0), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 5);  // 170 and 201
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
  EXPECT_EQ(MeldungsProtokoll().size(), 1u);  // "170" now twice
  EXPECT_EQ(DateiPunktbereichLesen((ordner / "fehlt").string(), grenzen, 0), -1);
  EXPECT_EQ(DateiPunktbereichLesen("", grenzen, 0), -1);
}

// A file with a NUL byte anywhere is no text file: also one whose NULs
// stand after its first 64 KiB (a long job zero-filled at its end).
TEST_F(Helfer, BinaereDatei) {
  struct Fall {
    const char* name;
    std::string bytes;
    bool binaer;
  };
  // The NUL stands at offset 65536, the first byte beyond 64 KiB; the case nulAmEnde below has it
  // at 65535, the last byte within.
  const std::string spaet = std::string(65536, 'a') + std::string(1, '\0');
  // A job of 2000 KOR lines of 58 bytes (116,000 bytes) whose last line is
  // cut, once as it is and once followed by 4096 NULs.
  std::string geschnitten;
  // One line is 14+3+11+3+11+1+11+2 characters plus CR LF, 58 bytes, so the buffer of 64 also
  // holds the terminator.
  for (int i = 1; i <= 2000; ++i) {
    char zeile[64];
    std::snprintf(zeile, sizeof zeile, "%14d   %11.3f   %11.3f %11.3f  \r\n", i, 4512000.0 + i,
                  5612000.0 + i, 100.0);
    geschnitten += zeile;
  }
  ASSERT_EQ(geschnitten.size(), 116000u);
  // Cutting 30 bytes leaves 115,970, so the appended NULs begin well behind the first 64 KiB.
  geschnitten.resize(geschnitten.size() - 30);
  const std::string genullt = geschnitten + std::string(4096, '\0');
  // Bytes above 127 alone do not make a file binary. The explicit length 4 for nulVorn is needed
  // because a plain literal would end at its leading NUL.
  const Fall faelle[] = {
      {"leer", "", false},
      {"text", "      1001   1.000   2.000\r\n", false},
      {"umlaut", "K\xf6ln \x80\xff\r\n", false},
      {"nulVorn", std::string("\0abc", 4), true},
      {"nulAmEnde", std::string(65535, 'a') + std::string(1, '\0'), true},
      {"nulDahinter", spaet, true},
      {"langerAuftragGeschnitten", geschnitten, false},
      {"langerAuftragGenullt", genullt, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(DateiIstBinaer(Datei(f.name, f.bytes)), f.binaer);
  }
  // A missing file and a folder answer false too, so false alone does not mean that the name can
  // be read.
  EXPECT_FALSE(DateiIstBinaer((ordner / "fehlt").string()));
  EXPECT_FALSE(DateiIstBinaer(ordner.string()));
}

// The range reader stops at the store's limit with the reader's message.
TEST_F(Helfer, PunktbereichEndetAnDerGrenze) {
  // Leaves exactly one free place: 90001 fills it and 90002 brings the message. The result is
  // still 0 and the point already taken stays.
  for (int i = 0; i < kKorMaxPunkte - 1; ++i)
    Kor().PunktAnhaengen(std::to_string(i + 1), 1.0, 2.0, 0.0, "", {});
  std::string kor = Datei("b.kor", "90001 1 2 0\r\n90002 1 2 0\r\n");
  EXPECT_EQ(DateiPunktbereichLesen(kor, {}, 0), 0);
  EXPECT_EQ(Kor().KorAnzahl(), kKorMaxPunkte);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Maximale Anzahl von \r\r20000\r\rPunkten überschritten !");
  EXPECT_EQ(MeldungsProtokoll()[0].symbol, MeldungsSymbol::Information);
}

TEST_F(Helfer, FeindlicheEingabenFuerAlleLeser) {
  std::string binaer;
  // 7919 is odd, so 256 successive steps reach each byte value once; the 4096 bytes therefore
  // contain every value 16 times, NUL included.
  for (int i = 0; i < 4096; ++i) binaer += static_cast<char>((i * 7919 + 13) % 256);
  // Each with whether it is a KOR file (no text, a line that is no KOR
  // line: refused).
  const std::pair<std::string, bool> inhalte[] = {
      {"", true},
      {binaer, false},
      {"1 2 3 4\r\n5 6 7 8\n9 10 11 12\r13 14 15 16", true},
      {"\xEF\xBB\xBF"
       "7 1e400 nan 0\r\n",
       false},
      {"8 1 1 0 " + std::string(1 << 20, 'x') + "\r\n", true},
      {std::string(1 << 20, 'y'), false},
      {"[Optionen]\r\n\r\n\r\n\r\n", false},
  };
  for (const auto& [inhalt, kor] : inhalte) {
    std::string name = Datei("f.txt", inhalt);
    std::vector<std::string> pnr, sym;
    std::vector<double> r, h, z;
    long n = 0;
    auto e = DateiPunktlisteLesen(name, pnr, r, h, z, sym, 20000, n);
    ASSERT_TRUE(e.has_value());
    // Holds for refused files as well: the lists start empty and n at 0, and a refusal leaves both
    // alone.
    EXPECT_EQ(static_cast<long>(pnr.size()), n);
    for (std::size_t i = 0; i < pnr.size(); ++i) {
      EXPECT_FALSE(pnr[i].empty());
      EXPECT_TRUE(std::isfinite(r[i]) && std::isfinite(h[i]) && std::isfinite(z[i]));
    }
    std::vector<double> w;
    // The result is ignored on purpose, as only the agreement of list and count and the finite
    // values matter for this input.
    DateiWertelisteLesen(name, pnr, w, n);
    EXPECT_EQ(static_cast<long>(w.size()), n);
    for (double x : w) EXPECT_TRUE(std::isfinite(x));
    std::array<Wert, 9> offen{};
    // A file with a NUL is no text, and a file of other lines no KOR file:
    // refused, as every coordinate reader refuses it.
    EXPECT_EQ(DateiPunktbereichLesen(name, offen, 1), kor ? 0 : -1);
    for (int k = 0; k < Kor().KorAnzahl(); ++k) EXPECT_TRUE(std::isfinite(Kor().KorRechts(k)));
    EXPECT_GE(DateiZeilenZaehlen(name), 0);
    // The same bytes as INI files: the readers keep their defaults or read
    // what stands there, never crash.
    fs::copy_file(name, OptIniPfad(), fs::copy_options::overwrite_existing);
    OptLesen();
    OptHistorieLesen();
    OptDateinamenLesen();
    OptEdbsLesen();
    fs::copy_file(name, Programmordner() / "QuorvaneTh.ini", fs::copy_options::overwrite_existing);
    int port = 0, red = 0;
    std::string einst, roh;
    OptTheodolitLesen(port, einst, roh, red);
  }
  // The mixed line ends gave four points, nothing after the LF line lost.
  std::string gemischt = Datei("g.txt", "1 2 3 4\r\n5 6 7 8\n9 10 11 12\r13 14 15 16");
  std::array<Wert, 9> offen{};
  EXPECT_EQ(DateiPunktbereichLesen(gemischt, offen, 1), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 4);
}

// A scripted dialog: answers with the given name (empty: cancel) and keeps
// what the chooser set.
struct Skript {
  std::vector<std::string> namen;
  std::string name;
  // Copied before the answer is filled in, so it shows what the chooser handed to the dialog and
  // not what the script returned.
  Dateidialog gesehen;
  DateidialogArt art = DateidialogArt::Oeffnen;
  int aufrufe = 0;
  // The service keeps a pointer to this object, so the Skript must stay alive and in place as long
  // as a chooser may still call it. Changing name or namen later takes effect without installing
  // again.
  void Installieren() {
    DateidialogDienstSetzen([this](DateidialogArt a, Dateidialog& d) {
      ++aufrufe;
      art = a;
      gesehen = d;
      if (name.empty() && namen.empty()) return false;
      d.dateiname = name;
      d.dateinamen = namen;
      return true;
    });
  }
};

TEST_F(Helfer, KoordinatendateiWaehlenNeuUndVerzeichnis) {
  Skript s;
  s.name = (ordner / "neu.kor").string();
  s.Installieren();
  Opt().LetztesVerzeichnis = "/start/";
  // Mode "N" asks for a new file through the save dialog and comes back as "w", the mode for the
  // writing that follows.
  std::string name = "vorher", modus = "N";
  Dateidialog dialog;
  EXPECT_EQ(DateiKoordinatendateiWaehlen(dialog, "vorschlag.kor", name, modus, "KOR (*.kor)|*.kor"),
            0);
  EXPECT_EQ(modus, "w");
  EXPECT_EQ(name, s.name);
  EXPECT_EQ(s.art, DateidialogArt::Speichern);
  EXPECT_EQ(s.gesehen.titel, "Neue Koordinatendatei angeben");
  EXPECT_EQ(s.gesehen.flags, 2054);
  EXPECT_EQ(s.gesehen.startverzeichnis, "/start/");
  EXPECT_EQ(s.gesehen.dateiname, "vorschlag.kor");
  EXPECT_EQ(s.gesehen.filter, "KOR (*.kor)|*.kor");
  // The folder is remembered and the INI file written with it.
  EXPECT_EQ(Opt().LetztesVerzeichnis, ordner.string() + "/");
  ASSERT_TRUE(fs::exists(OptIniPfad()));
  Dateidialog d;
  std::string n2, m2 = "r";
  // The script still answers with neu.kor, but what counts is the request: the dialog must now
  // start in the folder remembered from the first choice.
  DateiKoordinatendateiWaehlen(d, "", n2, m2, "");
  EXPECT_EQ(s.gesehen.startverzeichnis, ordner.string() + "/");
  EXPECT_EQ(s.gesehen.titel, "Koordinatendatei zum Lesen auswählen");
  EXPECT_EQ(s.gesehen.flags, 4100);
  EXPECT_EQ(s.art, DateidialogArt::Oeffnen);
}

TEST_F(Helfer, AbbruchAendertNichts) {
  Skript s;
  s.Installieren();
  Opt().LetztesVerzeichnis = "/start/";
  Dateidialog d;
  std::string name = "vorher", modus = "W";
  EXPECT_EQ(DateiKoordinatendateiWaehlen(d, "", name, modus, ""), -1);
  EXPECT_EQ(name, "vorher");
  EXPECT_EQ(Opt().LetztesVerzeichnis, "/start/");
  EXPECT_FALSE(fs::exists(OptIniPfad()));
  EXPECT_EQ(DateiStapeldateiWaehlen(d, "", name, "A"), -1);
  // The filters for "A" and "w" differ by a single blank before the bracket, and the comparison is
  // exact.
  EXPECT_EQ(s.gesehen.filter, "Quorvane (*.sta) |*.sta");
  EXPECT_EQ(DateiStapeldateiWaehlen(d, "", name, "w"), -1);
  EXPECT_EQ(s.gesehen.filter, "Quorvane  (*.sta) |*.sta");
  EXPECT_EQ(s.gesehen.titel, "Stapeldatei zum Schreiben auswählen");

  // The Protokoll chooser in mode "R" shows no dialog; another mode of
  // DateiAuswaehlen shows none and gives no value, but remembers the folder
  // of the name it was given and rewrites the INI file.
  int geloescht = 0;
  ProtokollGeschriebenDienstSetzen([&] { ++geloescht; });
  // Call count before the modes without a dialog; the last line of the test compares with it to
  // prove that none was shown.
  int vorher = s.aufrufe;
  EXPECT_EQ(DateiProtokolldateiWaehlen(d, "", name, "R"), -1);
  EXPECT_EQ(geloescht, 0);
  EXPECT_EQ(Opt().LetztesVerzeichnis, "/start/");
  name = "/andere/stelle/a.kor";
  EXPECT_FALSE(DateiAuswaehlen(d, "T", "", "", name, "X").has_value());
  EXPECT_EQ(name, "/andere/stelle/a.kor");
  EXPECT_EQ(Opt().LetztesVerzeichnis, "/andere/stelle/");
  EXPECT_TRUE(fs::exists(OptIniPfad()));
  name = "/stapel/b.sta";
  // Here the missing value becomes 0, since only a cancelled dialog gives -1. The folder is taken
  // from the text of the name alone.
  EXPECT_EQ(DateiStapeldateiWaehlen(d, "", name, "X"), 0);
  EXPECT_EQ(Opt().LetztesVerzeichnis, "/stapel/");
  // The Protokoll chooser with another mode: no dialog, no -1, so the
  // "written" flag is cleared as after a choice.
  EXPECT_EQ(DateiProtokolldateiWaehlen(d, "", name, "X"), 0);
  EXPECT_EQ(geloescht, 1);
  EXPECT_EQ(s.aufrufe, vorher);
}

TEST_F(Helfer, AnhaengenFragtNach) {
  std::string vorhanden = Datei("p.dru", "Inhalt");
  Skript s;
  s.name = vorhanden;
  s.Installieren();
  struct Fall {
    int antwort;
    int ergebnis;
    bool bleibt;
  };
  // Answer 0 keeps the file for appending, 1 deletes it so that writing starts afresh, and -1
  // gives up the choice and keeps the file.
  const Fall faelle[] = {{0, 0, true}, {1, 0, false}, {-1, -1, true}};
  for (const Fall& f : faelle) {
    // Written anew for each case because answer 1 deletes it.
    testsupport::DateiBytesSchreiben(vorhanden, "Inhalt");
    Opt().LetztesVerzeichnis = "/start/";
    std::string gefragt;
    // Set again in each round, as the function refers to variables that live only for that round.
    DateiVorhandenDienstSetzen([&](const std::string& n) {
      gefragt = n;
      return f.antwort;
    });
    Dateidialog d;
    std::string name;
    int geloescht = 0;
    ProtokollGeschriebenDienstSetzen([&] { ++geloescht; });
    EXPECT_EQ(DateiProtokolldateiWaehlen(d, "", name, "A"), f.ergebnis);
    EXPECT_EQ(s.gesehen.titel, "Protokolldatei auswählen");
    EXPECT_EQ(s.gesehen.filter, "*.dru");
    EXPECT_EQ(s.gesehen.flags, 2052);
    EXPECT_EQ(gefragt, vorhanden);
    EXPECT_EQ(fs::exists(vorhanden), f.bleibt) << f.antwort;
    if (f.ergebnis == 0) {
      EXPECT_EQ(name, vorhanden);
      EXPECT_EQ(geloescht, 1);
      EXPECT_EQ(Opt().LetztesVerzeichnis, ordner.string() + "/");
    } else {
      // Giving up at the question must act like a cancelled dialog: name, remembered folder and
      // "written" flag stay as they were, although a file had been chosen.
      EXPECT_EQ(name, "");
      EXPECT_EQ(geloescht, 0);
      EXPECT_EQ(Opt().LetztesVerzeichnis, "/start/");
    }
  }
}

TEST_F(Helfer, MehrereDateienUndNamenZerlegen) {
  Skript s;
  s.namen = {"/lev/a.niv", "/lev/mit blank.niv"};
  s.Installieren();
  Dateidialog d;
  std::vector<std::string> namen;
  long n = 0;
  EXPECT_EQ(DateiMehrereAuswaehlen(d, "Nivellement", "*.niv", namen, n), 0);
  EXPECT_EQ(n, 2);
  // The names come over as a list, so the blank in "mit blank.niv" does not split the name.
  EXPECT_EQ(namen, s.namen);
  EXPECT_EQ(s.gesehen.flags, 528900);
  EXPECT_EQ(s.gesehen.titel, "Nivellement");
  EXPECT_FALSE(fs::exists(OptIniPfad()));  // the folder is not remembered

  // With the list empty, the single name of the dialog is taken as a list of one.
  s.namen.clear();
  s.name = "/lev/a.niv";
  EXPECT_EQ(DateiMehrereAuswaehlen(d, "", "", namen, n), 0);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(namen, (std::vector<std::string>{"/lev/a.niv"}));
  s.name.clear();
  EXPECT_EQ(DateiMehrereAuswaehlen(d, "", "", namen, n), -1);

  // Blank, tab and NUL all separate, and a run of them gives no empty name. The length 20 is
  // needed to keep the part behind the NUL.
  DateiNamenZerlegen(std::string(" /lev\ta.niv  b.niv\0c", 20), namen, n);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(namen, (std::vector<std::string>{"/lev", "a.niv", "b.niv", "c"}));
  // Empty input sets the count back to 0 instead of leaving the 4 from before.
  DateiNamenZerlegen("", namen, n);
  EXPECT_EQ(n, 0);
}

}  // namespace
