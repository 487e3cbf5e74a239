// Reading the symbol table file: the rules of the format, the limits, and
// hostile files.
#include <random>

#include "GrafikTestHilfe.h"
#include "TestSupport.h"
#include "store/Programmordner.h"

using namespace grafiktest;

namespace {

// Each test writes symbol lines to one file in the program folder, has SymbolTabelleLesen parse
// them into the table behind Symbole(), and then checks the entries, SymbolSuchen and the log in
// MeldungsProtokoll(). Table and log outlive a single read, so a test that counts messages after
// an earlier fault clears the log first. Entries follow line positions: the line at index i fills
// entry i, and comment and blank lines take an entry too. The tests go from single elements
// through the limits to files that are damaged, missing or replaced by a folder.
class Symboltabelle : public GrafikTest {
 protected:
  static std::filesystem::path Datei() { return Programmordner() / "QuorvaneSTab.txt"; }
  // Writes the lines (CR LF) and reads the table.
  static void Lesen(const std::vector<std::string>& zeilen, const std::string& ende = "\r\n") {
    testsupport::DateiBytesSchreiben(Datei(), testsupport::ZeilenVerbinden(zeilen, ende));
    SymbolTabelleLesen();
  }
  // Returns a reference into the live table, so the next read changes what it shows; copy the
  // entry to compare across reads. at() throws on an index outside the table instead of reading
  // past it.
  static const Symbol& Eintrag(int i) { return Symbole().Symboltabelle.at(i); }
  void TearDown() override {
    // remove() only returns false for a path that does not exist, so a test may already have
    // deleted the file itself.
    std::filesystem::remove(Datei());
    GrafikTest::TearDown();
  }
};

TEST_F(Symboltabelle, KommentarzeileBelegtEinenLeerenEintrag) {
  Lesen({"# Symbole des Amtes", "RS Circle[40]"});
  EXPECT_EQ(Symbole().SymbolAnzahl, 2);
  EXPECT_EQ(Eintrag(0), Symbol{});
  EXPECT_EQ(Eintrag(1).Name, "RS");
  EXPECT_EQ(Eintrag(1).Elementanzahl, 1);
  EXPECT_EQ(Eintrag(1).ElementArt[0], kSymbolKreis);
  EXPECT_EQ(Eintrag(1).ElementWert[0], 40);
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

// One line each; what the entry holds afterwards.
struct Fall {
  const char* zeile;
  // Empty where the line leaves an entry without a name.
  const char* name;
  int elementanzahl;
  // Needs at least elementanzahl values, as does werte, because the check loop indexes both up to
  // that count.
  std::vector<int> arten;  // ElementArt of the slots in use
  std::vector<int> werte;  // ElementWert of the circles (others 0)
};

TEST_F(Symboltabelle, ElementeEinerZeile) {
  // Halves round to the even neighbour: 40.5 gives 40, 41.5 gives 42, 2.5 gives 2 and -3.5 gives
  // -4. An unknown element such as Kreuz[10] still takes a slot, with kind 0, so the circle after
  // it lands in slot 1; an element starting with "#" takes none. A blank before the bracket, or a
  // tab in place of the blank after the name, costs the entry its name, yet none of these lines
  // may cause a message.
  const Fall faelle[] = {
      {"RS Circle[40] Circle[20]", "RS", 2, {1, 1}, {40, 20}},
      {"RS Kreuz[10] Circle[40]", "RS", 2, {0, 1}, {0, 40}},
      {"RS #Circle[10] Circle[40]", "RS", 1, {1}, {40}},
      {"RS Circle [40]", "", 1, {0}, {0}},
      {"Circle[40]", "", 0, {}, {}},
      {"RS\tCircle[40]", "", 0, {}, {}},
      {"   RS Circle[40]   ", "RS", 1, {1}, {40}},
      {"RS Circle[40.5]", "RS", 1, {1}, {40}},
      {"RS Circle[41.5]", "RS", 1, {1}, {42}},
      {"RS Circle[2.5]", "RS", 1, {1}, {2}},
      {"RS Circle[-3.5]", "RS", 1, {1}, {-4}},
      {"RS Circle[-32768] Circle[32767.4]", "RS", 2, {1, 1}, {-32768, 32767}},
      {"RS Circle[40]   Circle[5]", "RS", 2, {1, 1}, {40, 5}},
      {"RS Circle[40] ohne Klammer", "RS", 1, {1}, {40}},
      {"RS a]b[c]", "", 1, {0}, {0}},
      {"#RS Circle[40]", "", 0, {}, {}},
      {"RS", "", 0, {}, {}},
      {"", "", 0, {}, {}},
      {"rs Circle[1]", "rs", 1, {1}, {1}},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.zeile);
    Lesen({c.zeile});
    EXPECT_TRUE(MeldungsProtokoll().empty());
    // Even an empty line must count as one entry. The assertion ends the whole test, so later
    // cases do not run after a wrong count.
    ASSERT_EQ(Symbole().SymbolAnzahl, 1);
    const Symbol& s = Eintrag(0);
    EXPECT_EQ(s.Name, c.name);
    ASSERT_EQ(s.Elementanzahl, c.elementanzahl);
    for (int e = 0; e < c.elementanzahl; ++e) {
      EXPECT_EQ(s.ElementArt[e], c.arten[e]) << "Slot " << e;
      EXPECT_EQ(s.ElementWert[e], c.werte[e]) << "Slot " << e;
    }
  }
}

// The end points are rounded like a radius: (1.5,2.5;-0.5,7) becomes 2, 2, 0, 7. A segment whose
// bracket is never closed is dropped silently, while its element stays with no segments.
TEST_F(Symboltabelle, StreckenEinesMultiline) {
  struct Strecken {
    const char* zeile;
    // The four numbers in the order written, (a,b;c,d).
    std::vector<std::array<int, 4>> segmente;
  } faelle[] = {
      {"RS Multiline[(0,0;10,10)(0,10;10,0)]", {{0, 0, 10, 10}, {0, 10, 10, 0}}},
      {"RS Multiline[(-40,0;40,0)(0,-40;0,40)]", {{-40, 0, 40, 0}, {0, -40, 0, 40}}},
      {"RS Multiline[(1.5,2.5;-0.5,7)]", {{2, 2, 0, 7}}},
      // Stray brackets end nothing and hang nothing.
      {"RS Multiline[(0,0;1,1))]", {{0, 0, 1, 1}}},
      {"RS Multiline[)(0,0;1,1)]", {{0, 0, 1, 1}}},
      {"RS Multiline[(0,0;1,1)))))(2,2;3,3)]", {{0, 0, 1, 1}, {2, 2, 3, 3}}},
      {"RS Multiline[(0,0;1,1]", {}},
      {"RS Multiline[]", {}},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.zeile);
    Lesen({c.zeile});
    EXPECT_TRUE(MeldungsProtokoll().empty());
    const Symbol& s = Eintrag(0);
    EXPECT_EQ(s.Name, "RS");
    ASSERT_EQ(s.Elementanzahl, 1);
    EXPECT_EQ(s.ElementArt[0], kSymbolLinien);
    const SymbolElement& el = s.Element[0];
    // Wert5 is the segment count, and Wert1 to Wert4 are parallel arrays with one coordinate each
    // per segment. The count is asserted first so that the loop compares only segments that were
    // read.
    ASSERT_EQ(el.Wert5, static_cast<int>(c.segmente.size()));
    for (std::size_t k = 0; k < c.segmente.size(); ++k) {
      EXPECT_EQ(el.Wert1[k], c.segmente[k][0]);
      EXPECT_EQ(el.Wert2[k], c.segmente[k][1]);
      EXPECT_EQ(el.Wert3[k], c.segmente[k][2]);
      EXPECT_EQ(el.Wert4[k], c.segmente[k][3]);
    }
  }
}

// Lines beyond a limit or with a malformed element: what can be read is
// read, the rest is left out, and one message names the line.
TEST_F(Symboltabelle, GrenzenUndFormfehlerMitEinerMeldung) {
  std::string achtzehn = "RS";
  for (int i = 1; i <= 18; ++i) achtzehn += " Circle[" + std::to_string(i) + "]";
  std::string zwoelf = "RS Multiline[";
  // The running number is the first coordinate, so a kept segment can be told by its value.
  for (int i = 0; i < 12; ++i) zwoelf += "(" + std::to_string(i) + ",0;0,0)";
  zwoelf += "]";
  struct Grenze {
    std::string zeile;
    const char* meldung;
    int elementanzahl;
    // 0 where the first element is malformed or out of range. It still holds its slot, so
    // "Circle[40000] Circle[5]" counts two elements.
    int art0;
  } faelle[] = {
      {achtzehn, "mehr als 17 Elemente", 17, kSymbolKreis},
      {zwoelf, "mehr als 11 Strecken", 1, kSymbolLinien},
      {"RS Circle[40000] Circle[5]", "außerhalb von -32768 bis 32767", 2, 0},
      {"RS Circle[32767.5]", "außerhalb von -32768 bis 32767", 1, 0},
      {"RS Circle[" + std::string(400, '9') + "]", "außerhalb von -32768 bis 32767", 1, 0},
      {"RS Multiline[(0,0;1,70000)]", "außerhalb von -32768 bis 32767", 1, 0},
      {"RS Multiline[(0,0)]", "ohne \";\"", 1, 0},
      {"RS Multiline[(0 0;1,1)]", "ohne \",\"", 1, 0},
      // A number is read as a whole, never by its leading digits.
      {"RS Circle[ 12abc]", "der Radius \" 12abc\" ist keine Zahl", 1, 0},
      {"RS Circle[abc]", "der Radius \"abc\" ist keine Zahl", 1, 0},
      {"RS Circle[40,7]", "der Radius \"40,7\" ist keine Zahl", 1, 0},
      {"RS Circle[]", "der Radius \"\" ist keine Zahl", 1, 0},
      {"RS Circle[4O]", "der Radius \"4O\" ist keine Zahl", 1, 0},
      {"RS Multiline[(1,1;2,2;3,3)]", "ein Wert, der keine Zahl ist", 1, 0},
      {"RS Multiline[(0,0;1O,1)]", "ein Wert, der keine Zahl ist", 1, 0},
      {"RS Multiline[(0,0;1.2.3,1)]", "ein Wert, der keine Zahl ist", 1, 0},
  };
  for (const auto& c : faelle) {
    // Shortened because one case carries 400 digits.
    SCOPED_TRACE(c.zeile.substr(0, 40));
    MeldungsProtokoll().clear();
    // The comment line pushes the faulty line to second place, so the message proves that comment
    // lines are counted in its line number.
    Lesen({"# Kopf", c.zeile});
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    const std::string& text = MeldungsProtokoll()[0].text;
    // rfind with start position 0 can only match at the beginning, which makes this a prefix test.
    EXPECT_EQ(text.rfind("Fehler in der Symboltabelle ", 0), 0u) << text;
    EXPECT_NE(text.find(", Zeile 2:\r"), std::string::npos) << text;
    EXPECT_NE(text.find(c.meldung), std::string::npos) << text;
    const Symbol& s = Eintrag(1);
    EXPECT_EQ(s.Elementanzahl, c.elementanzahl);
    EXPECT_EQ(s.ElementArt[0], c.art0);
  }
  // The eleven segments that fit are kept.
  Lesen({zwoelf});
  EXPECT_EQ(Eintrag(0).Element[0].Wert5, 11);
  // Slot 10 holds 10, so the first eleven segments stay and the twelfth, starting with 11, is the
  // one left out.
  EXPECT_EQ(Eintrag(0).Element[0].Wert1[10], 10);
  // The second of two faults does not get a message of its own.
  MeldungsProtokoll().clear();
  Lesen({achtzehn, "XY Circle[99999]"});
  EXPECT_EQ(MeldungsProtokoll().size(), 1u);
  // The second faulty line is still parsed, although its fault goes unreported.
  EXPECT_EQ(Eintrag(1).Name, "XY");
}

TEST_F(Symboltabelle, HoechstensHundertneunundzwanzigZeilen) {
  std::vector<std::string> zeilen;
  // Fills the table exactly, with S0 at index 0 and S128 at index 128.
  for (int i = 0; i < 129; ++i) zeilen.push_back("S" + std::to_string(i) + " Circle[1]");
  // Comment and blank lines behind the last entry are harmless.
  zeilen.push_back("# Ende");
  zeilen.push_back("");
  Lesen(zeilen);
  // With the table full, the trailing comment and blank line take no entry, unlike such lines
  // further up.
  EXPECT_EQ(Symbole().SymbolAnzahl, 129);
  EXPECT_TRUE(MeldungsProtokoll().empty());
  EXPECT_EQ(SymbolSuchen("S128"), 128);
  zeilen.push_back("S129 Circle[1]");
  Lesen(zeilen);
  EXPECT_EQ(Symbole().SymbolAnzahl, 129);
  EXPECT_EQ(SymbolSuchen("S129"), -1);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("Zeile 132:\rmehr als 129 Zeilen"), std::string::npos);
}

TEST_F(Symboltabelle, JedesZeilenendeGiltGleich) {
  for (const auto& e : testsupport::kZeilenenden) {
    SCOPED_TRACE(e.name);
    // The blank line takes index 2, so MARK must be at 3. A two-character line end counted as two
    // would shift these positions.
    Lesen({"# Kopf", "RS Circle[40] Multiline[(-40,0;40,0)]", "", "MARK Circle[10]"}, e.ende);
    EXPECT_EQ(Symbole().SymbolAnzahl, 4);
    EXPECT_EQ(SymbolSuchen("RS"), 1);
    EXPECT_EQ(SymbolSuchen("MARK"), 3);
    EXPECT_EQ(Eintrag(1).Element[1].Wert3[0], 40);
  }
}

// The name is compared as exact text; the first equal entry wins.
TEST_F(Symboltabelle, SuchenGrossKleinUndErsterTreffer) {
  Lesen({"RS Circle[1]", "RS Circle[2]", "rs Circle[3]"});
  EXPECT_EQ(SymbolSuchen("RS"), 0);
  EXPECT_EQ(SymbolSuchen("rs"), 2);
  EXPECT_EQ(SymbolSuchen("Rs"), -1);
  EXPECT_EQ(SymbolSuchen(""), -1);
}

// Every reading of the file starts from an empty table: a symbol removed
// from the file no longer matches. A file that is gone when the shell
// resets reads nothing: the table keeps its symbols, and no message.
TEST_F(Symboltabelle, JedesLesenBeginntLeerOhneDateiBleibtDieTabelle) {
  Lesen({"RS Circle[40]", "AB Circle[5]"});
  ASSERT_EQ(SymbolSuchen("AB"), 1);
  Lesen({"# nur noch ein Kommentar", "XY Circle[1]"});
  EXPECT_EQ(SymbolSuchen("RS"), -1);
  EXPECT_EQ(SymbolSuchen("AB"), -1);
  // Entry 0 held RS before and now belongs to a comment line, so leftovers of the earlier read
  // would show here.
  EXPECT_EQ(Eintrag(0), Symbol{});
  // A copy on purpose: a reference would compare the entry with itself after the next read.
  const Symbol xy = Eintrag(1);
  std::filesystem::remove(Datei());
  SymbolTabelleLesen();
  EXPECT_EQ(Symbole().SymbolAnzahl, 2);
  EXPECT_EQ(SymbolSuchen("XY"), 1);
  EXPECT_EQ(Eintrag(1), xy);
  EXPECT_EQ(Eintrag(1).ElementWert[0], 1);
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(Symboltabelle, FeindlicheDateien) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 zufall(19);
  std::string binaer(64 * 1024, '\0');
  for (char& c : binaer) c = static_cast<char>(zufall());
  std::string lang = "RS ";
  for (int i = 0; i < 50000; ++i) lang += "Multiline[(1,2;3,4)(";
  const std::string inhalte[] = {
      "",
      binaer,
      std::string(1 << 20, 'x') + " Circle[1]\r\n",
      lang,
      std::string(5000, '\n'),
      "RS Circle[40]\0 Circle[20]\r\n",
      "RS Multiline[((((((((((((((((((((((((((]\r\n",
      "RS Multiline[" + std::string(100000, ')') + "]\r\n",
      "RS Circle[nan] Circle[inf] Circle[1e400] Circle[-]\r\n",
  };
  for (const std::string& inhalt : inhalte) {
    // Written as raw bytes rather than through Lesen, because these contents bring their own line
    // ends or have none.
    testsupport::DateiBytesSchreiben(Datei(), inhalt);
    MeldungsProtokoll().clear();
    SymbolTabelleLesen();
    // What such files yield is left open; only the limits on entries, slots, segments and messages
    // must hold.
    EXPECT_LE(Symbole().SymbolAnzahl, kSymbolEintraege);
    EXPECT_LE(MeldungsProtokoll().size(), 1u);
    for (int i = 0; i < Symbole().SymbolAnzahl; ++i) {
      EXPECT_LE(Eintrag(i).Elementanzahl, kSymbolSlots);
      // Looks at every slot of the entry, also those beyond Elementanzahl, so a stray count in an
      // unused slot is caught.
      for (const auto& el : Eintrag(i).Element) EXPECT_LE(el.Wert5, kSymbolSegmente);
    }
  }
  // A folder in the file's place cannot be read: one message, and the
  // table read before stays.
  Lesen({"RS Circle[40]"});
  // The file has to go first, since a folder cannot be created under a name that a file still
  // holds.
  std::filesystem::remove(Datei());
  std::filesystem::create_directory(Datei());
  MeldungsProtokoll().clear();
  SymbolTabelleLesen();
  EXPECT_EQ(Symbole().SymbolAnzahl, 1);
  EXPECT_EQ(SymbolSuchen("RS"), 0);
  EXPECT_EQ(MeldungsProtokoll().size(), 1u);
  // remove() also deletes an empty folder, which clears the path for later tests.
  std::filesystem::remove(Datei());
}

}  // namespace
