#include <gtest/gtest.h>

#include <chrono>

#include "TestSupport.h"
#include "store/Meldung.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"

namespace {

std::vector<std::string> Tokens(const std::string& zeile, int n) {
  std::vector<std::string> t;
  int p = 1;
  for (int i = 0; i < n; ++i) {
    UtilTokenAnfang(zeile, p, p);
    t.emplace_back();
    UtilTokenLesen(zeile, p, t.back());
  }
  return t;
}

TEST(Utilitiesmodul, TokenLeserUndLueckenspringer) {
  EXPECT_EQ(Tokens("  12  345.6\t789.0", 4),
            (std::vector<std::string>{"12", "345.6", "789.0", ""}));
  // A carriage return ends a token and is not skipped.
  EXPECT_EQ(Tokens("a b\rc d", 4), (std::vector<std::string>{"a", "b", "", ""}));
  // NUL separates like a blank.
  EXPECT_EQ(Tokens(std::string("a\0b", 3), 2), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Tokens("", 2), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Tokens("   ", 1), (std::vector<std::string>{""}));

  // Twice without the gap skipper: the second token is empty, the position
  // stays.
  std::string t;
  int p = 1;
  UtilTokenLesen("ab cd", p, t);
  EXPECT_EQ(t, "ab");
  EXPECT_EQ(p, 3);
  UtilTokenLesen("ab cd", p, t);
  EXPECT_EQ(t, "");
  EXPECT_EQ(p, 3);
  p = 0;  // a start of 0 counts as 1
  UtilTokenLesen("ab", p, t);
  EXPECT_EQ(t, "ab");
  EXPECT_EQ(p, 3);
  EXPECT_EQ(UtilTokenAnfang("ab", 7), 3);

  std::vector<std::string> v{"alt"};
  EXPECT_EQ(UtilTokensZerlegen("", v, 3), -1);
  EXPECT_EQ(v, (std::vector<std::string>{"alt"}));
  EXPECT_EQ(UtilTokensZerlegen(" x  y", v, 3), 0);
  EXPECT_EQ(v, (std::vector<std::string>{"x", "y", ""}));

  // An overlong line of one token.
  std::string lang(1 << 20, 'z');
  p = 1;
  UtilTokenLesen(lang + " w", p, t);
  EXPECT_EQ(t.size(), lang.size());
}

TEST(Utilitiesmodul, FeldLeser) {
  std::string f;
  int p = 1;
  UtilFeldLesen("abc", p, f, "\n");
  EXPECT_EQ(f, "abc");
  EXPECT_EQ(p, 4);
  p = 1;
  UtilFeldLesen("ab\ncd", p, f, "\n");
  EXPECT_EQ(f, "ab");
  EXPECT_EQ(p, 3);
  p = 4;
  UtilFeldLesen("ab\ncd", p, f, "\n");
  EXPECT_EQ(f, "cd");
  p = 1;
  UtilFeldLesen("9600,N,8,1", p, f, ",");
  EXPECT_EQ(f, "9600");
  p = 9;
  UtilFeldLesen("ab", p, f, ",");
  EXPECT_EQ(f, "");
}

TEST(Utilitiesmodul, PfadeZerlegenUndKuerzen) {
  struct Fall {
    std::string pfad, laufwerk, verzeichnis, name, erweiterung;
  };
  const Fall faelle[] = {
      {"C:\\a\\b.txt", "C:", "\\a\\", "b", "txt"},
      {"C:", "", "", "C:", ""},
      {"c:\\dir.x\\file", "c:", "\\dir.x\\", "file", ""},
      {"a.b.c", "", "", "a.b", "c"},
      {"/home/u/job.kor", "", "/home/u/", "job", "kor"},
      {"/home/a:b/x.kor", "", "/home/a:b/", "x", "kor"},  // ":" inside a native path
      {"/home/u/dir.x/datei", "", "/home/u/dir.x/", "datei", ""},
      {"", "", "", "", ""},
  };
  for (const auto& f : faelle) {
    std::string l, v, n, e;
    UtilPfadZerlegen(f.pfad, l, v, n, e);
    EXPECT_EQ(l, f.laufwerk) << f.pfad;
    EXPECT_EQ(v, f.verzeichnis) << f.pfad;
    EXPECT_EQ(n, f.name) << f.pfad;
    EXPECT_EQ(e, f.erweiterung) << f.pfad;
  }
  std::string v, e;
  UtilPfadVerzeichnis("C:\\a\\b.txt", v);
  EXPECT_EQ(v, "C:\\a\\");
  UtilPfadVerzeichnis("/x/y/z.sta", v);
  EXPECT_EQ(v, "/x/y/");
  UtilPfadErweiterung("/x/y/z.sta", e);
  EXPECT_EQ(e, "sta");

  int p = -5;
  EXPECT_EQ(UtilLetztePosition("a\\b\\c", "\\", p), 4);
  EXPECT_EQ(p, 4);
  UtilLetztePosition("abc", "", p);
  EXPECT_EQ(p, 3);
  UtilLetztePosition("ab", "abc", p);
  EXPECT_EQ(p, 0);
  UtilLetztePosition("abc", "x", p);
  EXPECT_EQ(p, 0);

  std::string lang(100, 'p');
  lang[43] = 'X';  // the first character of the last 57
  std::string kurz = UtilPfadKuerzen(lang, 60);
  EXPECT_EQ(kurz.size(), 60u);
  EXPECT_EQ(kurz.substr(0, 4), "...X");
  EXPECT_EQ(UtilPfadKuerzen(std::string(60, 'p'), 60), std::string(60, 'p'));
  EXPECT_EQ(UtilPfadKuerzen(lang, 2), lang);
  EXPECT_EQ(UtilPfadKuerzen("/ä/ö/ü/datei.kor", 12), "...datei.kor");
}

TEST(Utilitiesmodul, ZeichentestsUndErsetzen) {
  EXPECT_FALSE(UtilIstZiffer(' '));
  EXPECT_TRUE(UtilIstZiffer(8));
  EXPECT_TRUE(UtilIstZiffer(127));
  EXPECT_TRUE(UtilIstZiffer('7'));
  EXPECT_TRUE(UtilIstZiffer('-'));
  EXPECT_FALSE(UtilIstZiffer('.'));
  EXPECT_TRUE(UtilIstZahlzeichen('.'));
  EXPECT_TRUE(UtilIstZahlzeichen(','));
  EXPECT_FALSE(UtilIstZahlzeichen('a'));

  std::string t = "1,5 2,5";
  UtilZeichenErsetzen(t, ",", ".");
  EXPECT_EQ(t, "1.5 2.5");
  std::string leer;
  UtilZeichenErsetzen(leer, ",", ".");
  EXPECT_EQ(leer, "");
}

TEST(Utilitiesmodul, ImBereich) {
  const Wert x;  // absent bound
  auto nummer = [&](const std::string& nr, Wert von, Wert bis) {
    return UtilImBereich(Wert(nr), 0, 0, 0, Wert(""), von, bis, x, x, x, x, x, x, x);
  };
  EXPECT_TRUE(nummer("1500", x, x));
  EXPECT_FALSE(nummer("1500", Wert("100"), Wert("200")));  // numeric, not text order
  EXPECT_TRUE(nummer("150", Wert("100"), Wert("200")));
  EXPECT_TRUE(nummer("100", Wert("100"), Wert("200")));  // inclusive
  EXPECT_TRUE(nummer("200,0", Wert("100"), Wert("200")));
  EXPECT_FALSE(nummer("99", Wert("100"), Wert("200")));
  EXPECT_FALSE(nummer("99", Wert("100"), Wert::NullWert()));
  EXPECT_TRUE(nummer("B7", Wert("A"), Wert("C")));  // texts compare as texts
  EXPECT_FALSE(nummer("D", Wert("A"), Wert("C")));
  // By the leading number first, then by the text after it.
  EXPECT_FALSE(nummer("1500", Wert("100"), Wert("2A")));
  EXPECT_FALSE(nummer("1500a", Wert("100"), Wert("200")));
  EXPECT_TRUE(nummer("100a", Wert("100"), Wert("200")));
  EXPECT_FALSE(nummer("200a", Wert("100"), Wert("200")));
  EXPECT_TRUE(nummer("0150", Wert("100"), Wert("200")));
  EXPECT_FALSE(nummer("P150", Wert("100"), Wert("200")));

  auto lage = [&](double r, double h, double z) {
    return UtilImBereich(Wert("1"), r, h, z, Wert("5"), x, x, Wert(10.0), Wert(20.0), Wert(30.0),
                         Wert(40.0), Wert(1.0), Wert(2.0), x);
  };
  EXPECT_TRUE(lage(10, 20, 1));
  EXPECT_TRUE(lage(30, 40, 2));
  EXPECT_FALSE(lage(9.999, 30, 1.5));
  EXPECT_FALSE(lage(20, 40.001, 1.5));
  EXPECT_FALSE(lage(20, 30, 0.0));  // no height is tested as 0.0
  // A bound given as a text is a number as a whole ("10,5" is 10.5); a text
  // that only begins with one ("10a") is no bound.
  auto rechtsAb = [&](double r, const Wert& von) {
    return UtilImBereich(Wert("1"), r, 0, 0, Wert("5"), x, x, von, x, x, x, x, x, x);
  };
  EXPECT_FALSE(rechtsAb(10.4, Wert("10,5")));
  EXPECT_TRUE(rechtsAb(10.5, Wert(" 10.5 ")));
  EXPECT_TRUE(rechtsAb(5.0, Wert("10a")));
  EXPECT_TRUE(rechtsAb(5.0, Wert("1.0.5")));
  EXPECT_TRUE(UtilImBereich(Wert("1"), 0, 0, 0, Wert("5"), x, x, x, x, x, x, x, x, Wert("5")));
  EXPECT_FALSE(UtilImBereich(Wert("1"), 0, 0, 0, Wert("5"), x, x, x, x, x, x, x, x, Wert("6")));
}

class Feld : public FokusFeld {
 public:
  bool sichtbar = true, aktiv = true;
  int fokus = 0;
  bool Sichtbar() const override { return sichtbar; }
  bool Aktiviert() const override { return aktiv; }
  void FokusGeben() override { ++fokus; }
};

TEST(Utilitiesmodul, FokusNurFuerSichtbareAktiveFelder) {
  Feld f;
  UtilFokusSetzen(f);
  f.aktiv = false;
  UtilFokusSetzen(f);
  f.aktiv = true;
  f.sichtbar = false;
  UtilFokusSetzen(f);
  EXPECT_EQ(f.fokus, 1);
}

Uhrzeit LokaleZeit(int stunde, int minute, int sekunde, int millis) {
  return testsupport::Ortszeit(2026, 12, 14, stunde, minute, sekunde) +
         std::chrono::milliseconds(millis);
}

TEST(Utilitiesmodul, WartenLaesstEreignisseEtwaEinmalJeSekundeDurch) {
  OptionenZuruecksetzen();
  int durchlaeufe = 0;
  UtilEreignisDienstSetzen([&] { ++durchlaeufe; });
  Uhrzeit jetzt = LokaleZeit(10, 0, 0, 200);
  UhrSetzen([&] { return jetzt; });
  Opt().WarteStart = 36000;  // set by the reader when it starts
  UtilWarten();
  EXPECT_EQ(durchlaeufe, 2);  // 36000.2 > 36000: two passes
  EXPECT_EQ(Opt().WarteStart, 36001);
  jetzt = LokaleZeit(10, 0, 0, 900);
  UtilWarten();
  EXPECT_EQ(durchlaeufe, 2);  // same second: nothing
  jetzt = LokaleZeit(10, 0, 1, 500);
  UtilWarten();
  EXPECT_EQ(durchlaeufe, 4);
  EXPECT_EQ(Opt().WarteStart, 36002);  // 36002.0 exactly
  // Near midnight the mark wraps to 0.
  jetzt = LokaleZeit(23, 59, 59, 700);
  UtilWarten();
  EXPECT_EQ(Opt().WarteStart, 0);
  UhrSetzen({});
  UtilEreignisDienstSetzen({});
}

// Across midnight the clock goes back to 0: a mark set just before it must
// not hold events back until the clock reaches it again the next day.
TEST(Utilitiesmodul, WartenUeberMitternachtHaeltNichtAn) {
  struct Fall {
    const char* was;
    std::int32_t marke;
    int stunde, minute, sekunde, millis;
    int durchlaeufe;
    std::int32_t neueMarke;
  };
  const Fall faelle[] = {
      // The reader started at 23:59:59.6: its mark 86400 is never reached.
      {"Lesebeginn 23:59:59.6, Blick um 0:00:00.3", 86400, 0, 0, 0, 300, 2, 1},
      {"Lesebeginn 23:59:59.6, Blick um 23:59:59.9", 86400, 23, 59, 59, 900, 0, 86400},
      // The last look before midnight set 86399; the next falls after it.
      {"Marke 86399, Blick um 0:00:01.2", 86399, 0, 0, 1, 200, 2, 2},
      {"Marke 86399, Blick um 23:59:58.8", 86399, 23, 59, 58, 800, 0, 86399},
      // The end of summer time: an hour back.
      {"Marke 7201, Blick um 1:00:00.4", 7201, 1, 0, 0, 400, 2, 3601},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    OptionenZuruecksetzen();
    int durchlaeufe = 0;
    UtilEreignisDienstSetzen([&] { ++durchlaeufe; });
    const Uhrzeit jetzt = LokaleZeit(f.stunde, f.minute, f.sekunde, f.millis);
    UhrSetzen([&] { return jetzt; });
    Opt().WarteStart = f.marke;
    UtilWarten();
    EXPECT_EQ(durchlaeufe, f.durchlaeufe);
    EXPECT_EQ(Opt().WarteStart, f.neueMarke);
  }
  UhrSetzen({});
  UtilEreignisDienstSetzen({});
}

}  // namespace
