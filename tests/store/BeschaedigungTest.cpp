// The damaged copies the readers' damage tables are fed with: each kind of
// damage worked out by hand for a two-line file, so a table that passes is
// known to have seen every cut, joined line, split line and stray byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Beschaedigung.h"

namespace {

using testsupport::Beschaedigung;

std::vector<std::string> Bytes(const std::vector<Beschaedigung>& kopien) {
  std::vector<std::string> b;
  for (const Beschaedigung& k : kopien) b.push_back(k.bytes);
  return b;
}

TEST(Beschaedigung, JedeArtVonHandAusgezaehlt) {
  const std::string datei = "ab\r\nc\n";
  EXPECT_EQ(testsupport::ZeilenMitEnde(datei), (std::vector<std::string>{"ab\r\n", "c\n"}));
  EXPECT_EQ(testsupport::ZeilenMitEnde("a\rb"), (std::vector<std::string>{"a\r", "b"}));
  EXPECT_EQ(Bytes(testsupport::Abgebrochen(datei)),
            (std::vector<std::string>{"", "a", "ab", "ab\r", "ab\r\n", "ab\r\nc"}));
  EXPECT_EQ(Bytes(testsupport::OhneZeilenende(datei)),
            (std::vector<std::string>{"abc\n", "ab\r\nc"}));
  // Only "ab" has a place inside its text; the split uses the file's first
  // line end (CR LF).
  EXPECT_EQ(Bytes(testsupport::ZeileGeteilt(datei)), (std::vector<std::string>{"a\r\nb\r\nc\n"}));
  EXPECT_EQ(Bytes(testsupport::Eingefuegt(datei, "#", "x")),
            (std::vector<std::string>{"#ab\r\nc\n", "a#b\r\nc\n", "ab#\r\nc\n", "ab\r\n#c\n",
                                      "ab\r\nc#\n"}));
  EXPECT_EQ(testsupport::Eingefuegt(datei, "#", "NUL")[1].name, "NUL in Zeile 1 bei Zeichen 1");
}

// The damages of the line structure and of the digits, worked out by hand
// for a file of the lines "a12.5b", "7" and "xy": each digit of the number
// fields (columns 2-5 of every line, of line 2 none) replaced, the file
// wrapped, the last line end taken out.
TEST(Beschaedigung, ZiffernUmbruchUndLetztesZeilenende) {
  const std::string datei = "a12.5b\r\n7\r\nxy\r\n";
  const auto felder = [](std::size_t zeile, const std::string&) {
    return zeile == 1 ? std::vector<std::pair<std::size_t, std::size_t>>{}
                      : std::vector<std::pair<std::size_t, std::size_t>>{{2, 5}};
  };
  const std::vector<Beschaedigung> ziffern = testsupport::ZifferErsetzt(datei, "X", "X", felder);
  EXPECT_EQ(Bytes(ziffern), (std::vector<std::string>{"aX2.5b\r\n7\r\nxy\r\n",
                                                      "a1X.5b\r\n7\r\nxy\r\n",
                                                      "a12.Xb\r\n7\r\nxy\r\n"}));
  EXPECT_EQ(ziffern[2].name, "X statt der Ziffer in Zeile 1, Spalte 5");
  EXPECT_EQ(testsupport::Umbrochen(datei, 4).bytes, "a12.\r\n5b\r\n7\r\nxy\r\n");
  EXPECT_EQ(testsupport::Umbrochen(datei, 2).bytes, "a1\r\n2.\r\n5b\r\n7\r\nxy\r\n");
  EXPECT_EQ(testsupport::Umbrochen(datei, 6).bytes, datei);
  EXPECT_EQ(testsupport::Umbrochen("abcde\nf", 2).bytes, "ab\ncd\ne\nf");
  EXPECT_EQ(Bytes(testsupport::OhneLetztesZeilenende(datei)),
            (std::vector<std::string>{"a12.5b\r\n7\r\nxy"}));
  EXPECT_TRUE(testsupport::OhneLetztesZeilenende("a\r\nb").empty());
}

// The damages that move fields, worked out by hand for the line "a12.5b"
// (the field in columns 2-5) and the line "a  b    c" (gaps of two and four
// blanks): a blank put between each two characters of the field and over
// its inner characters; an "X" over each blank between two blanks.
TEST(Beschaedigung, TrennzeichenImFeldUndFremdesInDerLuecke) {
  const auto felder = [](std::size_t, const std::string&) {
    return std::vector<std::pair<std::size_t, std::size_t>>{{2, 5}};
  };
  const std::vector<Beschaedigung> trenn =
      testsupport::TrennzeichenImFeld("a12.5b\r\n", " ", "Leerzeichen", felder);
  EXPECT_EQ(Bytes(trenn), (std::vector<std::string>{"a1 2.5b\r\n", "a12 .5b\r\n", "a12. 5b\r\n",
                                                    "a1 .5b\r\n", "a12 5b\r\n"}));
  EXPECT_EQ(trenn[0].name, "Leerzeichen eingefügt in Zeile 1 nach Spalte 2");
  EXPECT_EQ(trenn[3].name, "Leerzeichen statt des Zeichens in Zeile 1, Spalte 3");
  EXPECT_EQ(Bytes(testsupport::FremdInLuecke("a  b    c\r\nd\r\n", "X", "X")),
            (std::vector<std::string>{"a  b X  c\r\nd\r\n", "a  b  X c\r\nd\r\n"}));
}

// The rule of the damage tables, worked out by hand for a file of the lines
// "ab" and "c": how each line stands in a copy, and which readings keep the
// rule.
TEST(Beschaedigung, ZeilenlagenUndDieRegelDerTabellen) {
  using testsupport::Zeilenlage;
  using testsupport::Zeilenstand;
  const std::vector<std::string> zeilen = {"ab", "c"};
  auto staende = [&](const std::string& kopie, bool abgebrochen) {
    std::vector<std::pair<Zeilenstand, std::size_t>> s;
    for (const Zeilenlage& l : testsupport::Zeilenlagen(zeilen, "\r\n", kopie, abgebrochen))
      s.push_back({l.stand, l.behalten});
    return s;
  };
  using S = std::vector<std::pair<Zeilenstand, std::size_t>>;
  EXPECT_EQ(staende("ab\r\nc", true), (S{{Zeilenstand::Ganz, 0}, {Zeilenstand::Ganz, 0}}));
  EXPECT_EQ(staende("ab\r", true), (S{{Zeilenstand::Ganz, 0}, {Zeilenstand::Weg, 0}}));
  EXPECT_EQ(staende("a", true), (S{{Zeilenstand::Gekuerzt, 1}, {Zeilenstand::Weg, 0}}));
  EXPECT_EQ(staende("abc\r\n", false),
            (S{{Zeilenstand::Beschaedigt, 0}, {Zeilenstand::Beschaedigt, 0}}));
  EXPECT_EQ(staende("ab\r\nXc\r\n", false),
            (S{{Zeilenstand::Ganz, 0}, {Zeilenstand::Beschaedigt, 0}}));

  // "A" is read from line 0 and may come as "a" from a damaged line 0; "C"
  // from line 1, which cut to one character keeps only its number.
  const std::vector<testsupport::Posten> erwartet = {{"A", {0}, {"a"}, 0}, {"C", {1}, {}, 1}};
  const std::vector<Zeilenlage> ganz(2);
  const std::vector<Zeilenlage> gekuerzt = {{Zeilenstand::Gekuerzt, 1}, {Zeilenstand::Weg, 0}};
  const std::vector<Zeilenlage> nurNummer = {{Zeilenstand::Ganz, 0}, {Zeilenstand::Gekuerzt, 1}};
  auto lesung = [](std::vector<std::string> posten, bool gemeldet = false,
                   bool verweigert = false) {
    testsupport::Lesung l;
    l.posten = std::move(posten);
    l.gemeldet = gemeldet;
    l.verweigert = verweigert;
    return l;
  };
  struct Fall {
    const char* name;
    const std::vector<Zeilenlage>& lage;
    testsupport::Lesung l;
    std::string grund;
  } faelle[] = {
      {"ganz", ganz, lesung({"C", "A"}), ""},
      {"ganz, eines fehlt", ganz, lesung({"A"}), "ohne ein Wort nicht gelesen: \"C\""},
      {"ganz, eines zu viel", ganz, lesung({"A", "C", "X"}),
       "gelesen, was nicht in der Datei steht: \"X\""},
      {"ganz, kurz", ganz, lesung({"a", "C"}), "gelesen, was nicht in der Datei steht: \"a\""},
      {"ganz verweigert", ganz, lesung({}, false, true), "eine ganze Datei verweigert"},
      {"gekürzt, kurz", gekuerzt, lesung({"a"}), ""},
      {"gekürzt, nichts", gekuerzt, lesung({}), "ohne ein Wort nicht gelesen: \"A\""},
      {"gekürzt, nichts, gemeldet", gekuerzt, lesung({}, true), ""},
      {"gekürzt verweigert", gekuerzt, lesung({}, false, true), ""},
      {"nur die Nummer", nurNummer, lesung({"A"}), ""},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(testsupport::LesungPruefen(erwartet, f.lage, f.l), f.grund) << f.name;
  testsupport::Lesung geaendert = lesung({}, false, true);
  geaendert.fehler = "Speicher verändert";
  EXPECT_EQ(testsupport::LesungPruefen(erwartet, gekuerzt, geaendert), "Speicher verändert");
}

// The number fields of a layout of blank-separated tokens, worked out by
// hand for the line "P1 12 3.5 K7" (tokens 1 and 2 numbers): columns 4-5
// and 7-9; and the copies of "P1 12 3.5 K7" CR LF "Q 40" CR LF with a digit
// of them replaced.
TEST(Beschaedigung, ZahlfelderDerTokens) {
  const auto felder = testsupport::TokenZahlfelder([](std::size_t t) { return t == 1 || t == 2; });
  using F = std::vector<std::pair<std::size_t, std::size_t>>;
  EXPECT_EQ(felder(0, "P1 12 3.5 K7"), (F{{4, 5}, {7, 9}}));
  EXPECT_EQ(felder(0, "  Q\t40"), (F{{5, 6}}));
  EXPECT_EQ(Bytes(testsupport::ZifferErsetzt("P1 12 3.5 K7\r\nQ 40\r\n", "X", "X", felder)),
            (std::vector<std::string>{"P1 X2 3.5 K7\r\nQ 40\r\n", "P1 1X 3.5 K7\r\nQ 40\r\n",
                                      "P1 12 X.5 K7\r\nQ 40\r\n", "P1 12 3.X K7\r\nQ 40\r\n",
                                      "P1 12 3.5 K7\r\nQ X0\r\n", "P1 12 3.5 K7\r\nQ 4X\r\n"}));
}

}  // namespace
