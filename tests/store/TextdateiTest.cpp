#include <gtest/gtest.h>

#include "TestSupport.h"
#include "store/Textdatei.h"

namespace {

using testsupport::DateiBytes;
using testsupport::DateiBytesSchreiben;

TEST(Textdatei, ZeilenendenAllerArtenAuchGemischt) {
  struct Fall {
    std::string ein;
    std::vector<std::string> aus;
  };
  const Fall faelle[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
      {"\r\n\r\n", {"", ""}},
      {"a\n\rb", {"a", "", "b"}},
  };
  for (const auto& f : faelle) EXPECT_EQ(TextZeilenTeilen(f.ein), f.aus) << f.ein;
}

TEST(Textdatei, Windows1252HinUndZurueck) {
  // "Höhe ß €" in Windows-1252: ö = F6, ß = DF, € = 80.
  const std::string cp = "H\xF6he \xDF \x80";
  const std::string utf8 = "H\xC3\xB6he \xC3\x9F \xE2\x82\xAC";
  EXPECT_EQ(Utf8AusCp1252(cp), utf8);
  EXPECT_EQ(Cp1252AusUtf8(utf8), cp);
  // Not representable or malformed: "?".
  EXPECT_EQ(Cp1252AusUtf8("\xE4\xB8\xAD"), "?");
  EXPECT_EQ(Cp1252AusUtf8("a\xC3"), "a?");
  EXPECT_EQ(Cp1252AusUtf8("\xFF\xFE"), "??");
}

TEST(Textdatei, SchreibenIstCp1252MitCrLfUndLesenNimmtAlles) {
  auto dir = testsupport::FrischerOrdner("textdatei");
  auto datei = dir / "a.kor";
  std::string fehler;
  ASSERT_TRUE(TextdateiSchreiben(datei, {"Höhe", "", "x"}, fehler)) << fehler;
  EXPECT_EQ(DateiBytes(datei), "H\xF6he\r\n\r\nx\r\n");
  std::vector<std::string> zeilen;
  ASSERT_TRUE(TextdateiLesen(datei, zeilen, fehler));
  EXPECT_EQ(zeilen, (std::vector<std::string>{"Höhe", "", "x"}));

  // UTF-8 with byte-order mark: mark skipped, text taken as UTF-8.
  DateiBytesSchreiben(datei,
                      "\xEF\xBB\xBF"
                      "1 H\xC3\xB6he\n2");
  ASSERT_TRUE(TextdateiLesen(datei, zeilen, fehler));
  EXPECT_EQ(zeilen, (std::vector<std::string>{"1 Höhe", "2"}));

  // Overlong line.
  std::string lang(1 << 20, 'x');
  DateiBytesSchreiben(datei, lang + "\r\ny");
  ASSERT_TRUE(TextdateiLesen(datei, zeilen, fehler));
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0].size(), lang.size());
}

// A file whose bytes above 127 all form valid UTF-8 is read as UTF-8, as an
// editor saves it today without a byte-order mark; any other file is
// Windows-1252, as before. A character Windows-1252 lacks becomes "?", as
// every writer would write it.
TEST(Textdatei, Utf8OhneMarkeOderWindows1252) {
  struct Fall {
    const char* name;
    std::string bytes;
    std::vector<std::string> zeilen;
  };
  const Fall faelle[] = {
      {"UTF-8", "500 Bäume\r\nHöhe 12/3\r\n", {"500 Bäume", "Höhe 12/3"}},
      {"Windows-1252", "500 B\xE4ume\r\nH\xF6he 12/3\r\n", {"500 Bäume", "Höhe 12/3"}},
      {"UTF-8 Euro, Omega, Smiley", "€ Ω \xF0\x9F\x98\x80", {"€ ? ?"}},
      // One byte that is no UTF-8 makes the whole file Windows-1252: here
      // the "ü" of UTF-8 becomes the two characters "Ã¼".
      {"gemischt", "Gr\xC3\xBC\xDF\r\nB\xE4ume", {"GrÃ¼ß", "Bäume"}},
      {"ueberlang", "\xC0\xAF", {"\xC3\x80\xC2\xAF"}},
      {"Ersatzzeichen", "\xED\xA0\x80", {"\xC3\xAD\xC2\xA0\xE2\x82\xAC"}},
      {"ueber U+10FFFF", "\xF4\x90\x80\x80", {"\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"}},
      {"abgeschnitten", "ab\xC3", {"ab\xC3\x83"}},
      {"Marke",
       "\xEF\xBB\xBF"
       "Bäume Ω",
       {"Bäume ?"}},
  };
  auto dir = testsupport::FrischerOrdner("utf8");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    DateiBytesSchreiben(dir / "a.sta", f.bytes);
    std::vector<std::string> zeilen;
    std::string fehler;
    ASSERT_TRUE(TextdateiLesen(dir / "a.sta", zeilen, fehler)) << fehler;
    EXPECT_EQ(zeilen, f.zeilen);
  }
}

TEST(Textdatei, FehlendeDateiOderOrdnerIstEinFehler) {
  auto dir = testsupport::FrischerOrdner("fehlend");
  std::vector<std::string> zeilen{"alt"};
  std::string fehler;
  EXPECT_FALSE(TextdateiLesen(dir / "gibtsnicht.kor", zeilen, fehler));
  EXPECT_NE(fehler.find("nicht vorhanden"), std::string::npos);
  EXPECT_TRUE(zeilen.empty());
  EXPECT_FALSE(TextdateiLesen(dir, zeilen, fehler));
}

TEST(Textdatei, MisslungenesSchreibenLaesstAlteDateiStehen) {
  auto dir = testsupport::FrischerOrdner("atomar");
  auto datei = dir / "job.kor";
  DateiBytesSchreiben(datei, "alt\r\n");
  std::string fehler;
  // The target's folder does not exist: nothing may be written anywhere.
  EXPECT_FALSE(TextdateiSchreiben(dir / "fehlt" / "job.kor", {"neu"}, fehler));
  EXPECT_FALSE(fehler.empty());
  EXPECT_EQ(DateiBytes(datei), "alt\r\n");
  // Only the target remains in the folder after a good write (no temp file).
  ASSERT_TRUE(TextdateiSchreiben(datei, {"neu"}, fehler));
  EXPECT_EQ(DateiBytes(datei), "neu\r\n");
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(dir)) n += e.is_regular_file();
  EXPECT_EQ(n, 1);
}

TEST(Textdatei, GleichHeisstByteGleich) {
  auto dir = testsupport::FrischerOrdner("gleich");
  auto datei = dir / "a.ini";
  const std::vector<std::string> zeilen = {"[Optionen]", "Köln", ""};
  struct Fall {
    const char* name;
    std::string bytes;
    bool gleich;
  };
  const Fall faelle[] = {
      {"genau", "[Optionen]\r\nK\xf6ln\r\n\r\n", true},
      {"LF", "[Optionen]\nK\xf6ln\n\n", false},
      {"UTF-8", "[Optionen]\r\nK\xc3\xb6ln\r\n\r\n", false},
      {"ohneLetztesEnde", "[Optionen]\r\nK\xf6ln\r\n", false},
      {"mehr", "[Optionen]\r\nK\xf6ln\r\n\r\nx", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    DateiBytesSchreiben(datei, f.bytes);
    EXPECT_EQ(TextdateiGleich(datei, zeilen), f.gleich);
  }
  EXPECT_FALSE(TextdateiGleich(dir / "fehlt.ini", {}));
  EXPECT_FALSE(TextdateiGleich(dir, {}));
  DateiBytesSchreiben(datei, "");
  EXPECT_TRUE(TextdateiGleich(datei, {}));
}

TEST(Textdatei, AnhaengenHaengtAn) {
  auto dir = testsupport::FrischerOrdner("anhaengen");
  auto datei = dir / "job.dru";
  std::string fehler;
  ASSERT_TRUE(TextdateiAnhaengen(datei, {"a"}, fehler));
  ASSERT_TRUE(TextdateiAnhaengen(datei, {"ä"}, fehler));
  ASSERT_TRUE(TextdateiRohAnhaengen(datei, "\f", fehler));
  EXPECT_EQ(DateiBytes(datei), "a\r\n\xE4\r\n\f");
}

// Lines appended to a file go in the encoding the file is read in, so it
// keeps one: UTF-8 after the mark or after high bytes that form UTF-8,
// Windows-1252 otherwise (a new file, plain ASCII, Windows-1252 text). A
// character Windows-1252 lacks is "?" in both, as the reader reads it. A
// last line without its line end gets one first.
TEST(Textdatei, AnhaengenBehaeltDieKodierungDerDatei) {
  struct Fall {
    const char* name;
    const char* vorher;  // nullptr: no file
    std::string nachher;
  };
  const std::string zeile = "\xC3\xA4\xE2\x82\xAC\xC5\x82";  // "ä€ł"
  const std::vector<Fall> faelle = {
      {"neu", nullptr, "\xE4\x80?\r\n"},
      {"ASCII", "a\r\n", "a\r\n\xE4\x80?\r\n"},
      {"Windows-1252", "\xFC\r\n", "\xFC\r\n\xE4\x80?\r\n"},
      {"UTF-8 ohne Marke", "\xC3\xBC\r\n", "\xC3\xBC\r\n\xC3\xA4\xE2\x82\xAC?\r\n"},
      {"UTF-8 mit Marke", "\xEF\xBB\xBFu\r\n", "\xEF\xBB\xBFu\r\n\xC3\xA4\xE2\x82\xAC?\r\n"},
      {"nur die Marke", "\xEF\xBB\xBF", "\xEF\xBB\xBF\xC3\xA4\xE2\x82\xAC?\r\n"},
      {"leer", "", "\xE4\x80?\r\n"},
      {"ohne Zeilenende", "\xC3\xBC", "\xC3\xBC\r\n\xC3\xA4\xE2\x82\xAC?\r\n"},
      {"Windows-1252 ohne Zeilenende", "\xFC", "\xFC\r\n\xE4\x80?\r\n"},
      {"endet mit CR", "a\r", "a\r\xE4\x80?\r\n"},
  };
  auto dir = testsupport::FrischerOrdner("anhaengen-kodierung");
  int n = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto datei = dir / ("f" + std::to_string(++n) + ".sta");
    if (f.vorher) DateiBytesSchreiben(datei, f.vorher);
    std::string fehler;
    ASSERT_TRUE(TextdateiAnhaengen(datei, {zeile}, fehler)) << fehler;
    EXPECT_EQ(DateiBytes(datei), f.nachher);
    // Read back, the appended line is the same in every encoding.
    std::vector<std::string> zeilen;
    ASSERT_TRUE(TextdateiLesen(datei, zeilen, fehler));
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen.back(), "\xC3\xA4\xE2\x82\xAC?");
  }
}

// A long text reaches the file in pieces: a character across a piece's border
// (64 KiB) stays one character, a stray byte is still one "?".
TEST(Textdatei, LangerTextUeberStueckgrenzen) {
  auto dir = testsupport::FrischerOrdner("anhaengen-lang");
  auto datei = dir / "job.dru";
  std::string text(65535, 'a');
  text += "\xC3\xA4";  // "ä": its second byte is the 65537th
  text += "b";
  text += std::string(70000, 'c');
  text += "\xA4Maß";  // a continuation byte without its first byte
  std::string fehler;
  ASSERT_TRUE(TextdateiRohAnhaengen(datei, text, fehler)) << fehler;
  const std::string erwartet =
      std::string(65535, 'a') + "\xE4" + "b" + std::string(70000, 'c') + "?Ma\xDF";
  EXPECT_EQ(DateiBytes(datei), erwartet);
}

TEST(Textdatei, BytesUnveraendertLesenUndSchreiben) {
  auto dir = testsupport::FrischerOrdner("bytes");
  const std::string roh("a\r\nb\rc\n\0\xE4\xFF", 10);
  std::string fehler, gelesen;
  ASSERT_TRUE(::DateiBytesSchreiben(dir / "x.bin", roh, fehler)) << fehler;
  EXPECT_EQ(DateiBytes(dir / "x.bin"), roh);
  ASSERT_TRUE(DateiBytesLesen(dir / "x.bin", gelesen, fehler));
  EXPECT_EQ(gelesen, roh);
  EXPECT_FALSE(DateiBytesLesen(dir / "fehlt.bin", gelesen, fehler));
  EXPECT_FALSE(fehler.empty());
  EXPECT_FALSE(::DateiBytesSchreiben(dir / "fehlt" / "x.bin", roh, fehler));
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(dir)) n += e.is_regular_file();
  EXPECT_EQ(n, 1);
}

}  // namespace
