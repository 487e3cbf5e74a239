// The free-format window QxFreiformatForm as a surveyor works it: its
// controls and placement, the Enter walk, the definition file written and
// read back, the hand-over through the dialog protocol, and damaged files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuftragTestHilfe.h"

using namespace auftragteste;

namespace {

class FreiformatTest : public AuftragTest {
 protected:
  // Shows the window through the seam the readers and the export use;
  // `aktion` works it. Returns the seam's answer.
  int Zeigen(std::function<void(QxFreiformatForm&)> aktion) {
    b->expectModal<QxFreiformatForm>(std::move(aktion));
    spalten.fill(-99);
    return FreiformatFensterZeigen(spalten);
  }
  static void Tippen(QxFreiformatForm& f, const std::vector<std::string>& werte) {
    for (size_t i = 0; i < werte.size(); ++i) {
      ui::user::type(f.Freiform_Spalte(static_cast<int>(i)), werte[i]);
      ui::user::key(f.Freiform_Spalte(static_cast<int>(i)), ui::key::Return);
    }
  }
  std::vector<std::string> Felder(QxFreiformatForm& f) {
    std::vector<std::string> t;
    for (ui::TextBox& x : f.Freiform_Spalte) t.push_back(x.text());
    return t;
  }
  // Reads a definition file of these bytes through "Format  lesen".
  void Lesen(QxFreiformatForm& f, const std::string& name, const std::string& bytes) {
    testsupport::DateiBytesSchreiben(ordner / name, bytes);
    b->answerFile({Pfad(name)});
    ui::user::click(f.Freiform_Formatlesenschreiben(0));
  }
  std::array<int, 10> spalten{};
};

// Point number in columns 1-8, Rechtswert 10-22, Hochwert 24-36, no height,
// code 38-40.
const std::vector<std::string> kSpaltenfolge = {"1", "8", "10", "22", "24", "36", "0", "0", "38", "40"};
const std::string kKopf = "--------Qxarvo Einstellung freidefiniertes Format\r\n";

}  // namespace

TEST_F(FreiformatTest, SteuerelementeUndPlatz) {
  // A main window narrower than its opening size.
  ui::Form* haupt = ui::mainForm();
  ASSERT_NE(haupt, nullptr);
  haupt->move(0, 0, 14400, 10800);
  EXPECT_EQ(Zeigen([](QxFreiformatForm& f) {
              EXPECT_EQ(f.caption(), "Freidefiniertes Format");
              EXPECT_EQ(f.Freiform_Formatlesenschreiben(0).caption(), "Format  lesen");
              EXPECT_EQ(f.Freiform_Formatlesenschreiben(1).caption(), "Format  speichern");
              EXPECT_EQ(f.Freiform_TextPnr.caption(), "Spaltennummern : ");
              const char* namen[5] = {"Punktnummer", "Rechtswert", "Hochwert", "Höhe", "Symbol"};
              const int links[5] = {225, 1695, 3105, 4515, 5955};
              for (int k = 0; k < 5; ++k) {
                EXPECT_EQ(f.Freiform_TextFest(k).caption(), namen[k]);
                EXPECT_EQ(f.Freiform_TextFest(k).left(), links[k]);
              }
              const int feld[10] = {210, 855, 1695, 2325, 3075, 3705, 4515, 5145, 5955, 6585};
              for (int i = 0; i < 10; ++i) {
                EXPECT_EQ(f.Freiform_Spalte(i).left(), feld[i]);
                EXPECT_EQ(f.Freiform_Spalte(i).width(), 600);
                EXPECT_EQ(f.Freiform_Spalte(i).text(), "");
                EXPECT_EQ(f.Label14(i).caption(), i % 2 == 0 ? "von" : "bis");
                EXPECT_EQ(f.Label14(i).left(), feld[i]);
                EXPECT_LT(f.Label14(i).top(), f.Freiform_Spalte(i).top());
                EXPECT_TRUE(f.Freiform_Spalte(i).enabled());
              }
              EXPECT_EQ(f.Freiform_Start(0).caption(), "OK");
              EXPECT_EQ(f.Freiform_Start(1).caption(), "- Abbruch -");
              EXPECT_EQ(f.Freiform_Fest.caption(), "Festes Format");
              EXPECT_EQ(f.Freiform_Trenn.caption(), "Mit Trennzeichen");
              EXPECT_FALSE(f.Freiform_Fest.visible());
              EXPECT_FALSE(f.Freiform_Trenn.visible());
              // Inside the main window (14400 x 10800 at 0, 0; tool bar 400,
              // status bar 315): below the tool bar, at least as wide as the
              // fields (half of 14400 would cut off the last one).
              EXPECT_EQ(f.left(), 70);
              EXPECT_EQ(f.clientWidth(), 7410);
              EXPECT_EQ(f.top(), 660 + 400);
              EXPECT_EQ(f.height(), 10800 - 1060 - 315);
              // The hidden "Mit Trennzeichen" only disables the fields.
              f.Freiform_Trenn.fireClick();
              EXPECT_FALSE(f.Freiform_Spalte(3).enabled());
              EXPECT_FALSE(f.Label14(3).enabled());
              EXPECT_FALSE(f.Freiform_TextFest(1).enabled());
              f.Freiform_Fest.fireClick();
              EXPECT_TRUE(f.Freiform_Spalte(3).enabled());
              ui::user::click(f.Freiform_Start(1));
            }),
            -1);
  EXPECT_EQ(Dialog().DialogErgebnis, Wert(-1));
}

// On a wide main window the left half of it.
TEST_F(FreiformatTest, BreitesHauptfenster) {
  h->move(300, 200, 20000, 12000);
  EXPECT_EQ(Zeigen([](QxFreiformatForm& f) {
              EXPECT_EQ(f.left(), 370);
              EXPECT_EQ(f.width(), 9930);
              EXPECT_EQ(f.top(), 200 + 660 + 400);
              EXPECT_EQ(f.height(), 12000 - 1260 - 315);
              ui::user::closeByFrame(f);
            }),
            -1);
}

TEST_F(FreiformatTest, EnterWandertUndVerlassenUebernimmt) {
  const std::string keineZahl =
      "Symbol bis: \"x\" ist keine Zahl !\rDer Wert wird nicht übernommen; bitte korrigieren.";
  EXPECT_EQ(Zeigen([&](QxFreiformatForm& f) {
              ui::user::type(f.Freiform_Spalte(0), "3");
              ui::user::key(f.Freiform_Spalte(0), ui::key::Return);
              EXPECT_TRUE(f.Freiform_Spalte(1).hasFocus());
              EXPECT_EQ(f.Freiform_Spalte(0).text(), "3");  // Enter typed nothing
              EXPECT_EQ(Freiformat().FreiformSpalten[0], Wert(3.0));
              ui::user::type(f.Freiform_Spalte(1), "7,6");
              ui::user::focus(f.Freiform_Spalte(9));
              EXPECT_EQ(Freiformat().FreiformSpalten[1], Wert(7.6));
              ui::user::type(f.Freiform_Spalte(9), "x");
              ui::user::key(f.Freiform_Spalte(9), ui::key::Return);
              EXPECT_TRUE(f.Freiform_Spalte(9).hasFocus());
              // OK with a box that is no number: refused once, the box keeps
              // its text and the focus, nothing is handed over.
              b->answerMessage(kMeldungOK, keineZahl);
              ui::user::click(f.Freiform_Start(0));
              EXPECT_TRUE(f.isLoaded());
              EXPECT_TRUE(f.Freiform_Spalte(9).hasFocus());
              EXPECT_EQ(f.Freiform_Spalte(9).text(), "x");
              EXPECT_EQ(Freiformat().FreiformSpalten[9], Wert());
              // Corrected, it goes.
              ui::user::key(f.Freiform_Spalte(9), ui::key::Back);
              ui::user::type(f.Freiform_Spalte(9), "0");
              ui::user::click(f.Freiform_Start(0));
            }),
            1);
  // 7.6 handed on rounded; never set: 0.
  EXPECT_EQ(Dialog().DialogErgebnis, Wert(1));
  EXPECT_EQ(Dialog().DialogErgebnisse[9], Wert(0.0));
  EXPECT_EQ(Dialog().DialogErgebnisse[1], Wert(7.6));
  EXPECT_EQ(Dialog().DialogErgebnisse[2], Wert());
  EXPECT_EQ(spalten, (std::array<int, 10>{3, 8, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Meldungen(), std::vector<std::string>{keineZahl});
}

// Every column box left with a text that is no number as a whole ("1O"
// with a letter O, "1.2.3", "12a") is refused naming the box, keeps its
// text and the focus, and the column keeps its number.
TEST_F(FreiformatTest, SpalteOhneZahlWirdVerweigert) {
  const char* namen[10] = {"Punktnummer von", "Punktnummer bis", "Rechtswert von",
                           "Rechtswert bis",  "Hochwert von",    "Hochwert bis",
                           "Höhe von",        "Höhe bis",        "Symbol von",
                           "Symbol bis"};
  const char* texte[3] = {"1O", "1.2.3", "12a"};
  for (int i = 0; i < 10; ++i) {
    const std::string text = texte[i % 3];
    SCOPED_TRACE(namen[i]);
    Freiformat().FreiformSpalten[static_cast<size_t>(i)] = Wert(5.0);
    Zeigen([&](QxFreiformatForm& f) {
      ui::user::type(f.Freiform_Spalte(i), text);
      b->answerMessage(kMeldungOK, std::string(namen[i]) + ": \"" + text +
                                       "\" ist keine Zahl !\rDer Wert wird nicht übernommen; "
                                       "bitte korrigieren.");
      ui::user::focus(f.Freiform_Spalte(i == 9 ? 0 : 9));
      EXPECT_TRUE(f.Freiform_Spalte(i).hasFocus());
      EXPECT_EQ(f.Freiform_Spalte(i).text(), text);
      EXPECT_EQ(Freiformat().FreiformSpalten[static_cast<size_t>(i)], Wert(5.0));
      ui::user::click(f.Freiform_Start(1));
    });
  }
}

// The definition file of the numbers 1, 8, 10, 22, 24, 36, 0, 0, 38, 40:
// written byte for byte, read back into the fields, and handed over again
// by a window opened afresh with empty fields.
TEST_F(FreiformatTest, DefinitionsdateiSchreibenLesenUndWiederOeffnen) {
  const std::string qff = Pfad("spalten.qff");
  b->expectModal<QxFreiformatForm>([&](QxFreiformatForm& f) {
    Tippen(f, kSpaltenfolge);
    b->answerFile({qff});
    ui::user::click(f.Freiform_Formatlesenschreiben(1));
    ui::user::click(f.Freiform_Start(1));
  });
  spalten.fill(0);
  EXPECT_EQ(FreiformatFensterZeigen(spalten), -1);
  EXPECT_EQ(testsupport::DateiBytes(qff), testsupport::DateiBytes("data/spalten.qff"));
  const auto& r = b->fileRequests().back();
  EXPECT_EQ(r.title, "Parameterdatei schreiben");
  EXPECT_EQ(r.fileName, "*.qff");
  EXPECT_EQ(r.filter, "");
  EXPECT_EQ(Freiformat().FreiformDatei, qff);

  // Another program run: nothing typed, the file read.
  FreiformatZuruecksetzen();
  EXPECT_EQ(Zeigen([&](QxFreiformatForm& f) {
              b->answerFile({qff});
              ui::user::click(f.Freiform_Formatlesenschreiben(0));
              EXPECT_EQ(Felder(f), (std::vector<std::string>{"  1", "  8", " 10", " 22", " 24",
                                                             " 36", "  0", "  0", " 38", " 40"}));
              ui::user::click(f.Freiform_Start(0));
            }),
            1);
  EXPECT_EQ(b->fileRequests().back().title, "Parameterdatei lesen");
  const std::array<int, 10> erwartet = {1, 8, 10, 22, 24, 36, 0, 0, 38, 40};
  EXPECT_EQ(spalten, erwartet);

  // Opened again: empty fields, OK hands over the same numbers.
  EXPECT_EQ(Zeigen([&](QxFreiformatForm& f) {
              for (const std::string& t : Felder(f)) EXPECT_EQ(t, "");
              ui::user::click(f.Freiform_Start(0));
            }),
            1);
  EXPECT_EQ(spalten, erwartet);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Dialog().DialogErgebnisse[i], Wert(erwartet[i])) << i;
}

// Definition files of every kind read into a window whose numbers are
// 1 ... 10: what the numbers and the fields show afterwards. A column that
// is no number as a whole (letters, two numbers, an exponent, an empty
// line, a megabyte of digits beyond any number, binary bytes) refuses the
// file with a message naming its line: the numbers stay 1 ... 10.
TEST_F(FreiformatTest, DefinitionsdateienAllerArt) {
  struct Fall {
    const char* name;
    std::string bytes;
    std::vector<double> zahlen;       // FreiformSpalten afterwards
    std::vector<std::string> felder;  // the fields afterwards; none: not refreshed (empty)
  };
  const std::vector<double> vorher = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const std::vector<std::string> vorherFelder = {"  1", "  2", "  3", "  4", "  5",
                                                 "  6", "  7", "  8", "  9", " 10"};
  const std::string meg(1 << 20, '7');
  const char binaer[] =
      "\x7f\0\x01"
      "FEST\r\nFEST\r\n\0\0\0\0\xff\r\n";
  const Fall faelle[] = {
      {"leer", "", vorher, {}},
      {"eineZeile", kKopf, vorher, {}},
      {"trennzeichenKlein", kKopf + "trennzeichen\r\n", vorher, vorherFelder},
      {"TRENNZEICHEN", kKopf + "TRENNZEICHEN\r\n 99\r\n", vorher, vorherFelder},
      {"anderes", kKopf + "FESTE\r\n 99\r\n", vorher, {}},
      {"kurz", kKopf + "fest\n      11\n      12\n", {11, 12, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
      {"Zahlen", kKopf + "FEST\r\n,25\r\n-3\r\n 0012\r\n+7\r\n9\r\n10\r\n1\r\n2\r\n3\r\n4\r\n",
       {0.25, -3, 12, 7, 9, 10, 1, 2, 3, 4},
       {"  0", " -3", " 12", "  7", "  9", " 10", "  1", "  2", "  3", "  4"}},
  };
  // A column that is no number as a whole refuses the file: the numbers and
  // the fields as they were, the message naming the line.
  const struct {
    const char* name;
    std::string bytes;
    std::string meldung;
  } verweigert[] = {
      {"keineZahlen",
       kKopf + "FEST\r\n1\r\n2\r\nabc\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n",
       "wurde nicht gelesen: Zeile 5 (Rechtswert von): \"abc\" ist keine Zahl."},
      {"zweiZahlen", kKopf + "FEST\r\n 4 5\r\n",
       "wurde nicht gelesen: Zeile 3 (Punktnummer von): \"4 5\" ist keine Zahl."},
      {"exponent", kKopf + "FEST\r\n1\r\n1e5\r\n",
       "wurde nicht gelesen: Zeile 4 (Punktnummer bis): \"1e5\" ist keine Zahl."},
      {"leereZeile", kKopf + "FEST\r\n1\r\n2\r\n3\r\n\r\n",
       "wurde nicht gelesen: Zeile 6 (Rechtswert bis): \"\" ist keine Zahl."},
      {"megabyte", kKopf + "FEST\r" + meg + "\r2\r3\r4\r5\r6\r7\r8\r9\r10\r",
       "wurde nicht gelesen: Zeile 3 (Punktnummer von): \"7777777777777777777777777777777777777777"
       "...\" ist keine Zahl."},
      {"binaer", std::string(binaer, sizeof binaer - 1), "wurde nicht gelesen: Zeile 3"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    for (int i = 0; i < 10; ++i)
      Freiformat().FreiformSpalten[static_cast<size_t>(i)] = Wert(i + 1.0);
    Zeigen([&](QxFreiformatForm& f) {
      Lesen(f, std::string(fall.name) + ".qff", fall.bytes);
      for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(Freiformat().FreiformSpalten[i], Wert(fall.zahlen[i])) << i;
        EXPECT_EQ(f.Freiform_Spalte(static_cast<int>(i)).text(),
                  fall.felder.empty() ? std::string() : fall.felder[i])
            << i;
      }
      ui::user::click(f.Freiform_Start(1));
    });
  }
  EXPECT_TRUE(Meldungen().empty());
  for (const auto& fall : verweigert) {
    SCOPED_TRACE(fall.name);
    for (int i = 0; i < 10; ++i)
      Freiformat().FreiformSpalten[static_cast<size_t>(i)] = Wert(i + 1.0);
    Zeigen([&](QxFreiformatForm& f) {
      const std::string name = std::string(fall.name) + ".qff";
      testsupport::DateiBytesSchreiben(ordner / name, fall.bytes);
      b->answerFile({Pfad(name)});
      b->answerMessage(kMeldungOK, fall.meldung);
      ui::user::click(f.Freiform_Formatlesenschreiben(0));
      for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(Freiformat().FreiformSpalten[i], Wert(vorher[i])) << i;
        EXPECT_EQ(f.Freiform_Spalte(static_cast<int>(i)).text(), "") << i;
      }
      ui::user::click(f.Freiform_Start(1));
    });
  }
}

TEST_F(FreiformatTest, NichtLesbarOderNichtSchreibbar) {
  std::filesystem::create_directories(ordner / "ordner.qff");
  Zeigen([&](QxFreiformatForm& f) {
    b->answerFile({Pfad("ordner.qff")});
    b->answerMessage(kMeldungOK, "kann nicht gelesen werden");
    ui::user::click(f.Freiform_Formatlesenschreiben(0));
    b->answerFile({Pfad("fehlt/neu.qff")});
    b->answerMessage(kMeldungOK, "wurde nicht geschrieben");
    ui::user::click(f.Freiform_Formatlesenschreiben(1));
    // A chooser cancelled does nothing.
    b->cancelFile();
    ui::user::click(f.Freiform_Formatlesenschreiben(1));
    ui::user::closeByFrame(f);
  });
  EXPECT_EQ(Dialog().DialogErgebnis, Wert(-1));
  EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt"));
  // Numbers that do not fit eight places are written as "*".
  Freiformat().FreiformSpalten[0] = Wert(123456789.0);
  Freiformat().FreiformSpalten[1] = Wert::NullWert();
  Zeigen([&](QxFreiformatForm& f) {
    b->answerFile({Pfad("gross.qff")});
    ui::user::click(f.Freiform_Formatlesenschreiben(1));
    ui::user::click(f.Freiform_Start(1));
  });
  EXPECT_EQ(testsupport::DateiBytes(Pfad("gross.qff")),
            kKopf +
                "FEST\r\n********\r\n       0\r\n       0\r\n       0\r\n       0\r\n       0\r\n"
                "       0\r\n       0\r\n       0\r\n       0\r\n");
}

// What the seam hands to a reader: whole numbers; a number of a damaged
// file that can be no column gives 0.
TEST_F(FreiformatTest, UebergabeAlsGanzeZahlen) {
  const double werte[10] = {1.4, 1.5, 2.5, -3, 1e7, 1e300, 1000000, 0, 20, 999.6};
  for (int i = 0; i < 10; ++i)
    Freiformat().FreiformSpalten[static_cast<size_t>(i)] = Wert(werte[i]);
  EXPECT_EQ(Zeigen([](QxFreiformatForm& f) { ui::user::click(f.Freiform_Start(0)); }), 1);
  EXPECT_EQ(spalten, (std::array<int, 10>{1, 2, 3, 0, 0, 0, 1000000, 0, 20, 1000}));
  // The writer refuses a column that far out; nothing is written.
  Kor().PunktAnhaengen("1", 1.0, 2.0, 0.0, "", {});
  b->answerFile({Pfad("weit.txt")});
  b->expectModal<QxFreiformatForm>(
      [](QxFreiformatForm& f) { ui::user::click(f.Freiform_Start(0)); });
  b->answerMessage(kMeldungOK, "Spalte 1000000");
  h->MenüDateiExportieren(50).fireClick();
  EXPECT_FALSE(std::filesystem::exists(Pfad("weit.txt")));
}
