#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "store/Bibliotheksmodul.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

namespace {

class KorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    DienstZuruecksetzen();
  }
  void TearDown() override { DienstZuruecksetzen(); }

  // Stores a point with a scripted answer for an existing number.
  int Speichern(const std::string& nr, double r, double h, Wert z = Wert(),
                const std::string& sym = "") {
    Wert n(nr);
    KorSpeichernAusgabe aus;
    return KorSpeichern(n, r, h, z, sym, aus);
  }
  void Antwort(const std::string& antwort, const std::string& neueNummer = "") {
    PunktVorhandenFrageSetzen([=](const PunktVorhandenDaten&) {
      if (!neueNummer.empty()) Dialog().DialogWert = Wert(neueNummer);
      return antwort;
    });
  }
  std::vector<std::string> Nummern() const {
    std::vector<std::string> v;
    for (int k = 0; k < Kor().KorAnzahl(); ++k) v.push_back(Kor().KorPnr(k));
    return v;
  }
};

// Second method: the linear search with trimming.
int LinearerIndex(const std::string& nr) {
  auto trim = [](std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(0, 1);
    return s;
  };
  for (int k = 0; k < Kor().KorAnzahl(); ++k) {
    if (trim(Kor().KorPnr(k)) == trim(nr)) return k;
  }
  return -1;
}

TEST_F(KorTest, IndexVergleichtGetrimmtUndFindetDenNiedrigstenPlatz) {
  Punktattribute a;
  Kor().PunktAnhaengen("12", 1, 2, 0, "", a);
  Kor().PunktAnhaengen("A1", 3, 4, 0, "", a);
  Kor().PunktAnhaengen("12.5", 5, 6, 0, "", a);
  EXPECT_EQ(KorIndex(Wert(" 12")), 0);
  EXPECT_EQ(KorIndex(Wert("\t12 ")), 0);
  EXPECT_EQ(KorIndex(Wert(12)), 0);
  EXPECT_EQ(KorIndex(Wert(12.5)), 2);
  EXPECT_EQ(KorIndex(Wert("a1")), -1);
  EXPECT_EQ(KorIndex(Wert("A1")), 1);
  EXPECT_EQ(KorIndex(Wert("13")), -1);
  // Equal trimmed numbers: the lowest slot wins, also after an insertion
  // that moved the earlier one up.
  ASSERT_EQ(KorEinfuegen(0, Wert("12 "), 9, 9, Wert(), "", a), 0);
  EXPECT_EQ(KorIndex(Wert("12")), 0);
  EXPECT_EQ(Kor().KorRechts(KorIndex(Wert("12"))), 9);
  ASSERT_EQ(KorLoeschen(0), 0);
  EXPECT_EQ(KorIndex(Wert("12")), 0);
  EXPECT_EQ(Kor().KorRechts(0), 1);
  Kor().KorAnzahlSetzen(0);
  EXPECT_EQ(KorIndex(Wert("12")), -1);
}

TEST_F(KorTest, SpeichernFreierNummernSortiertStatusUndGrafik) {
  int grafik = 0;
  GrafikAusschnittDienstSetzen([&] { ++grafik; });
  EXPECT_EQ(Speichern("10", 1, 1), kPunktFrei);
  EXPECT_EQ(grafik, 1);
  EXPECT_EQ(StatusKordanzText(), " 1 Punkte");
  for (const char* nr : {"9", "A", "100", "2"}) EXPECT_EQ(Speichern(nr, 1, 1), kPunktFrei);
  EXPECT_EQ(grafik, 1);  // only the first point of an empty store fits the view
  EXPECT_EQ(Nummern(), (std::vector<std::string>{"2", "9", "10", "100", "A"}));
  EXPECT_EQ(StatusKordanzText(), " 5 Punkte");
  EXPECT_TRUE(Kor().KoordinatenGeaendert);

  // The number is stored as passed in (untrimmed) and found trimmed.
  Wert n(" 7");
  Wert z(12.5);
  KorSpeichernAusgabe aus;
  EXPECT_EQ(KorSpeichern(n, 100.0, 200.0, z, "S", aus), kPunktFrei);
  int k = KorIndex(Wert("7"));
  ASSERT_GE(k, 0);
  EXPECT_EQ(Kor().KorPnr(k), " 7");
  EXPECT_EQ(Kor().KorHoehe(k), 12.5);
  EXPECT_EQ(Kor().KorSymbol(k), "S");
  EXPECT_EQ(aus.NummerAus, Wert(" 7"));
  EXPECT_EQ(aus.RechtsAus, 100.0);
}

TEST_F(KorTest, LeereOderNullNummerWirdAbgewiesen) {
  for (Wert nr : {Wert(""), Wert(), Wert::NullWert(), Wert(0), Wert("   ")}) {
    Kor().KoordinatenGeaendert = false;
    Wert z;
    KorSpeichernAusgabe aus;
    EXPECT_EQ(KorSpeichern(nr, 1, 2, z, "", aus), kPunktAbbruch);
    EXPECT_EQ(Kor().KorAnzahl(), 0);
    EXPECT_TRUE(Kor().KoordinatenGeaendert);
  }
  // The text "0" is a number like any other text.
  EXPECT_EQ(Speichern("0", 1, 2), kPunktFrei);
}

TEST_F(KorTest, MittelungDerHoehenUndSymbole) {
  struct Fall {
    double alt;
    Wert neu;
    double erwartet;
  };
  const Fall faelle[] = {
      {0.0, Wert(5.2), 5.2}, {4.0, Wert(0.0), 4.0}, {4.0, Wert(), 4.0},
      {4.0, Wert(5.0), 4.5}, {0.0, Wert(), 0.0},    {4.0, Wert::NullWert(), 4.0},
  };
  for (const auto& f : faelle) {
    KorZuruecksetzen();
    Antwort("MIT");
    ASSERT_EQ(Speichern("5", 100.0, 200.0, Wert(f.alt), ""), kPunktFrei);
    Wert n("5"), z = f.neu;
    KorSpeichernAusgabe aus;
    EXPECT_EQ(KorSpeichern(n, 101.0, 203.0, z, "X", aus), kPunktGemittelt);
    EXPECT_EQ(Kor().KorAnzahl(), 1);
    EXPECT_DOUBLE_EQ(Kor().KorHoehe(0), f.erwartet);
    EXPECT_DOUBLE_EQ(z.zahl(), f.erwartet);  // the caller's height is the result
    EXPECT_DOUBLE_EQ(Kor().KorRechts(0), 100.5);
    EXPECT_DOUBLE_EQ(Kor().KorHoch(0), 201.5);
    EXPECT_DOUBLE_EQ(aus.RechtsAus, 100.5);
    EXPECT_DOUBLE_EQ(aus.HochAus, 201.5);
    EXPECT_DOUBLE_EQ(aus.dR, -1.0);  // old minus new
    EXPECT_DOUBLE_EQ(aus.dH, -3.0);
    EXPECT_EQ(Kor().KorSymbol(0), "X");  // the empty old symbol takes the new one
  }
  Wert n("5"), z;
  KorSpeichernAusgabe aus;
  KorSpeichern(n, 1, 1, z, "Y", aus);
  EXPECT_EQ(Kor().KorSymbol(0), "X");  // a non-empty old symbol stays
  EXPECT_EQ(Dialog().DialogErgebnis, Wert("MIT"));
}

TEST_F(KorTest, UeberschreibenVerwerfenAbbrechenUndRueckfrage) {
  Punktattribute attr;
  attr.Lagestatus = "100";
  Wert z(3.0);
  Wert n("8");
  KorSpeichernAusgabe aus;
  ASSERT_EQ(KorSpeichern(n, 10, 20, z, "A", aus, attr), kPunktFrei);

  Antwort("ALÖ");
  EXPECT_EQ(Speichern("8 ", 11, 21, Wert(), "B"), kPunktUeberschrieben);
  EXPECT_EQ(Kor().KorRechts(0), 11);
  EXPECT_EQ(Kor().KorHoehe(0), 0.0);  // no new height gives 0.0
  EXPECT_EQ(Kor().KorSymbol(0), "B");
  EXPECT_EQ(Kor().KorPnr(0), "8");
  EXPECT_EQ(Kor().KorAttribute(0).Lagestatus, "100");

  Antwort("NLÖ");
  Wert n2("8");
  EXPECT_EQ(KorSpeichern(n2, 50, 60, z, "", aus), kPunktNeuVerworfen);
  EXPECT_EQ(aus.RechtsAus, 11);
  EXPECT_EQ(aus.HochAus, 21);
  EXPECT_EQ(Kor().KorAnzahl(), 1);

  int fragen = 0;
  PunktVorhandenFrageSetzen([&](const PunktVorhandenDaten& d) {
    EXPECT_EQ(d.Slot, 0);
    EXPECT_EQ(d.RechtsAlt, 11);
    return ++fragen < 3 ? std::string("RÜC") : std::string("ABB");
  });
  EXPECT_EQ(Speichern("8", 1, 1), kPunktAbbruch);
  EXPECT_EQ(fragen, 3);
  EXPECT_EQ(Kor().KorRechts(0), 11);

  Antwort("???");  // an unknown answer changes nothing
  EXPECT_EQ(Speichern("8", 1, 1), kPunktAbbruch);
  EXPECT_EQ(Kor().KorRechts(0), 11);
  // Headless default: nothing changes without a decision.
  DienstZuruecksetzen();
  EXPECT_EQ(Speichern("8", 1, 1), kPunktAbbruch);
  EXPECT_EQ(Kor().KorAnzahl(), 1);
}

TEST_F(KorTest, UmnummerierenAltOderNeu) {
  ASSERT_EQ(Speichern("20", 1, 2), kPunktFrei);
  ASSERT_EQ(Speichern("30", 3, 4), kPunktFrei);

  Antwort("NNN", " 25 ");
  Wert n("20"), z;
  KorSpeichernAusgabe aus;
  EXPECT_EQ(KorSpeichern(n, 5, 6, z, "", aus), kPunktNeuUmnummeriert);
  EXPECT_EQ(n, Wert("25"));              // the caller's number holds the new number
  EXPECT_EQ(aus.NummerAus, Wert("20"));  // number out the number passed in
  EXPECT_EQ(Nummern(), (std::vector<std::string>{"20", "25", "30"}));
  EXPECT_EQ(Kor().KorRechts(1), 5);

  Antwort("ANN", "40");
  Wert m("20");
  EXPECT_EQ(KorSpeichern(m, 7, 8, z, "", aus), kPunktAltUmnummeriert);
  EXPECT_EQ(aus.NummerAus, Wert("40"));  // the existing point's new number
  EXPECT_EQ(aus.RechtsAus, 1);           // the existing point's coordinates
  EXPECT_EQ(aus.HochAus, 2);
  EXPECT_EQ(m, Wert("20"));
  EXPECT_EQ(Nummern(), (std::vector<std::string>{"20", "25", "30", "40"}));
  EXPECT_EQ(Kor().KorRechts(0), 7);  // the new point under the number passed in
  EXPECT_EQ(Kor().KorRechts(3), 1);  // the old point under its new number

  Antwort("ANN", "  ");  // no new number: nothing changes
  EXPECT_EQ(Speichern("20", 9, 9), kPunktAbbruch);
  EXPECT_EQ(Kor().KorAnzahl(), 4);
}

TEST_F(KorTest, VollerSpeicherWeistAbUndAendertNichts) {
  Punktattribute a;
  for (int i = 1; i <= kKorMaxPunkte; ++i) {
    ASSERT_GE(Kor().PunktAnhaengen(std::to_string(i), i, i, 0, "", a), 0);
  }
  EXPECT_EQ(Kor().PunktAnhaengen("x", 0, 0, 0, "", a), -1);
  Kor().KoordinatenGeaendert = false;
  EXPECT_EQ(Speichern("20001", 1, 1), kPunktAbbruch);
  EXPECT_EQ(Kor().KorAnzahl(), kKorMaxPunkte);
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
  EXPECT_EQ(KorEinfuegen(0, Wert("0a"), 1, 1, Wert(), "", a), -1);
  EXPECT_EQ(Kor().KorPnr(0), "1");
  EXPECT_EQ(KorIndex(Wert("0a")), -1);

  Antwort("ANN", "99999");
  EXPECT_EQ(Speichern("5", 1, 1), kPunktAbbruch);
  EXPECT_EQ(Kor().KorPnr(4), "5");
  Antwort("NNN", "99999");
  EXPECT_EQ(Speichern("5", 1, 1), kPunktAbbruch);
  EXPECT_EQ(Kor().KorAnzahl(), kKorMaxPunkte);
  Antwort("ALÖ");
  EXPECT_EQ(Speichern("5", 1, 1), kPunktUeberschrieben);
  EXPECT_THROW(Kor().KorRechts(kKorSlots), std::out_of_range);
}

TEST_F(KorTest, SortierreihenfolgeIstEineTotaleOrdnung) {
  struct Fall {
    std::vector<std::string> ein, aus;
  };
  const Fall faelle[] = {
      {{"10", "9", "A", "100", "2"}, {"2", "9", "10", "100", "A"}},
      {{"A", "5", "1", "3"}, {"1", "3", "5", "A"}},
      {{"3", "1", "2"}, {"1", "2", "3"}},
      {{"2", "1,5", "1"}, {"1", "1,5", "2"}},  // sorting parses a copy
      {{"B", "0", "-5", "a", "12a", "12"}, {"-5", "12", "12a", "0", "B", "a"}},
      {{"1.0", "1"}, {"1", "1.0"}},  // equal values by their text
  };
  Punktattribute a;
  for (const auto& f : faelle) {
    KorZuruecksetzen();
    for (const auto& nr : f.ein) Kor().PunktAnhaengen(nr, 0, 0, 0, "", a);
    KorSortieren();
    EXPECT_EQ(Nummern(), f.aus);
    EXPECT_FALSE(Kor().KoordinatenGeaendert);
  }
}

TEST_F(KorTest, LoeschenUndEinfuegen) {
  EXPECT_EQ(KorLoeschen(0), -1);
  ASSERT_EQ(Speichern("1", 1, 1), kPunktFrei);
  EXPECT_EQ(KorLoeschen(1), -1);  // index KorAnzahl
  Kor().KoordinatenGeaendert = false;
  EXPECT_EQ(KorLoeschen(0), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  EXPECT_EQ(StatusKordanzText(), " 0 Punkte");
  EXPECT_TRUE(Kor().KoordinatenGeaendert);

  Punktattribute a;
  EXPECT_EQ(KorEinfuegen(0, Wert("1"), 1, 1, Wert(), "", a), -1);  // empty store
  for (int i = 0; i < 10; ++i)
    Speichern(std::to_string(i + 1), i, i, Wert(), "S" + std::to_string(i));
  Kor().KoordinatenGeaendert = false;
  KorBereichLoeschen(5, 3);
  EXPECT_EQ(Kor().KorAnzahl(), 10);
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
  KorBereichLoeschen(3, 5);
  EXPECT_EQ(Kor().KorAnzahl(), 7);
  EXPECT_EQ(Nummern(), (std::vector<std::string>{"1", "2", "3", "7", "8", "9", "10"}));
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(Kor().KorSymbol(k), "S" + std::to_string(std::stoi(Kor().KorPnr(k)) - 1));
  }
  KorBereichLoeschen(0, 7);  // beyond the last slot: nothing
  EXPECT_EQ(Kor().KorAnzahl(), 7);
  EXPECT_EQ(KorIndex(Wert("8")), 4);

  // Inserting at KorAnzahl appends without sorting.
  EXPECT_EQ(KorEinfuegen(7, Wert("5"), 5, 5, Wert(2.0), "E", a), 0);
  EXPECT_EQ(Kor().KorPnr(7), "5");
  EXPECT_FALSE(Kor().Sortiert());
  EXPECT_EQ(KorEinfuegen(0, Wert("0b"), 5, 5, Wert(), "", a), 0);
  EXPECT_EQ(Kor().KorPnr(0), "0b");
  EXPECT_EQ(KorEinfuegen(10, Wert("x"), 5, 5, Wert(), "", a), -1);
  EXPECT_EQ(KorEinfuegen(-1, Wert("x"), 5, 5, Wert(), "", a), -1);
  // The next stored point sorts the store once.
  EXPECT_EQ(Speichern("4", 0, 0), kPunktFrei);
  EXPECT_EQ(Nummern(),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "7", "8", "9", "10", "0b"}));
}

// A height handed over as a text is a number as a whole or none: "12a" is
// no height 12. Stored and inserted alike; an empty or null value is no
// height.
TEST_F(KorTest, HoeheAlsTextGanzOderKeine) {
  struct Fall {
    Wert hoehe;
    double erwartet;
  };
  const Fall faelle[] = {{Wert(12.5), 12.5},      {Wert("12.5"), 12.5}, {Wert(" 7,25\t"), 7.25},
                         {Wert("-3."), -3.0},     {Wert("12a"), 0.0},   {Wert("1.2.3"), 0.0},
                         {Wert("4.5E+06"), 0.0},  {Wert(""), 0.0},      {Wert(), 0.0},
                         {Wert::NullWert(), 0.0}};
  const Punktattribute a;
  int i = 0;
  for (const Fall& f : faelle) {
    const std::string nr = std::to_string(100 + i);
    SCOPED_TRACE(nr + " \"" + BibTextAusWert(f.hoehe) + "\"");
    ASSERT_EQ(Speichern(nr, i, i, f.hoehe), kPunktFrei);
    EXPECT_EQ(Kor().KorHoehe(KorIndex(Wert(nr))), f.erwartet);
    const std::string eingefuegt = std::to_string(200 + i);
    ASSERT_EQ(KorEinfuegen(Kor().KorAnzahl(), Wert(eingefuegt), i, i, f.hoehe, "", a), 0);
    EXPECT_EQ(Kor().KorHoehe(Kor().KorAnzahl() - 1), f.erwartet);
    ++i;
  }
}

// The new slot takes the record given, every other record moves with its
// point, whatever the job type.
TEST_F(KorTest, EinfuegenBewegtAttributeMitIhrenPunkten) {
  Punktattribute a1, a2, neu;
  a1.Lagestatus = "1";
  a2.Lagestatus = "2";
  neu.Lagestatus = "N";
  for (int typ : {0, 1, 2}) {
    KorZuruecksetzen();
    Kor().KorDateityp = typ;
    Kor().PunktAnhaengen("1", 0, 0, 0, "", a1);
    Kor().PunktAnhaengen("2", 0, 0, 0, "", a2);
    ASSERT_EQ(KorEinfuegen(1, Wert("1x"), 0, 0, Wert(), "", neu), 0);
    EXPECT_EQ(Kor().KorAttribute(0).Lagestatus, "1") << typ;
    EXPECT_EQ(Kor().KorAttribute(1).Lagestatus, "N") << typ;
    EXPECT_EQ(Kor().KorAttribute(2).Lagestatus, "2") << typ;
  }
}

// Random operations against the linear search and an independent order
// check: the index and the count never get out of step with the columns.
TEST_F(KorTest, IndexBleibtBeiGemischtenOperationenImTakt) {
  std::mt19937 zufall(4711);
  auto nummer = [&] {
    int art = static_cast<int>(zufall() % 5);
    int z = static_cast<int>(zufall() % 60);
    if (art == 0) return std::string(1, static_cast<char>('A' + z % 26));
    if (art == 1) return " " + std::to_string(z);
    return std::to_string(z);
  };
  Punktattribute a;
  Antwort("NNN", "77");
  for (int schritt = 0; schritt < 3000; ++schritt) {
    const int n = Kor().KorAnzahl();
    switch (zufall() % 6) {
      case 0:
      case 1:
        Speichern(nummer(), 1, 1);
        break;
      case 2:
        KorLoeschen(n > 0 ? static_cast<int>(zufall() % static_cast<unsigned>(n)) : 0);
        break;
      case 3:
        KorEinfuegen(static_cast<int>(zufall() % static_cast<unsigned>(n + 1)), Wert(nummer()), 0,
                     0, Wert(), "", a);
        break;
      case 4:
        if (n > 2) KorBereichLoeschen(n / 3, n / 3 + static_cast<int>(zufall() % 3));
        break;
      case 5:
        if (n > 0)
          Kor().KorPnrSetzen(static_cast<int>(zufall() % static_cast<unsigned>(n)), nummer());
        break;
    }
    for (int probe = 0; probe < 5; ++probe) {
      std::string nr = nummer();
      ASSERT_EQ(KorIndex(Wert(nr)), LinearerIndex(nr)) << nr << " nach Schritt " << schritt;
    }
    if (Kor().Sortiert()) {
      for (int k = 1; k < Kor().KorAnzahl(); ++k) {
        ASSERT_FALSE(KorNummerVor(Kor().KorPnr(k), Kor().KorPnr(k - 1))) << schritt;
      }
    }
  }
}

TEST_F(KorTest, FindBietetEinzelpunkteingabeAn) {
  int aufrufe = 0;
  EinzelKoreinDienstSetzen([&](Wert& nr) {
    ++aufrufe;
    if (aufrufe == 1) return 1;  // the user stored nothing: ask again
    nr = Wert("42");             // the user changed the number
    Wert z;
    KorSpeichernAusgabe aus;
    KorSpeichern(nr, 1, 2, z, "", aus);
    return 1;
  });
  Wert nr("41");
  EXPECT_EQ(KorFind(nr), 0);
  EXPECT_EQ(aufrufe, 2);
  EXPECT_EQ(nr, Wert("42"));
  EXPECT_EQ(KorFind(nr), 0);
  EXPECT_EQ(aufrufe, 2);
  DienstZuruecksetzen();
  Wert fehlt("43");
  EXPECT_EQ(KorFind(fehlt), -1);
}

// A failure inside the single-point input is reported as a run-time error
// of KorFind: "Fehler", the number with its sign position (9: index out of
// range), where it was trapped, its source, CR, its description.
TEST_F(KorTest, FindMeldetLaufzeitfehler) {
  MeldungsProtokoll().clear();
  EinzelKoreinDienstSetzen([](Wert&) -> int { throw std::out_of_range("Index"); });
  Wert nr("7");
  EXPECT_EQ(KorFind(nr), -1);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Fehler  9 in Koordinatenmodul.KorFind wurde ausgelöst durch Quorvane\rIndex");
  EXPECT_EQ(MeldungsProtokoll()[0].titel, "Quorvane Fehlermeldung");
  EXPECT_EQ(MeldungsProtokoll()[0].knoepfe, MeldungsKnoepfe::OK);
  MeldungsProtokoll().clear();
}

TEST_F(KorTest, AttributeEinesNeupunkts) {
  Punktattribute q1, q2, q3;
  q1.Lagestatus = "150";
  q1.Lagegenauigkeit = "2";
  q2.Lagegenauigkeit = "3";
  q3.Lagegenauigkeit = "";
  std::vector<Punktattribute> quellen{q1, q2, q3};

  Punktattribute s;
  s.Punktart = 7;
  s.Entstehung = "x";
  s.Aktualitaet = 5;
  EDBSAttributeNeupunkt({}, 0, Wert("3"), s);
  EXPECT_EQ(s.Punktart, 7);
  EXPECT_EQ(s.Aktualitaet, 1);
  EXPECT_EQ(s.Lagestatus, "120");
  EXPECT_EQ(s.Lagegenauigkeit, "4");
  EXPECT_EQ(s.Entstehung, "");

  EDBSAttributeNeupunkt(quellen, 2, Wert("12"), s);
  EXPECT_EQ(s.Punktart, 0);  // symbol code outside 0 ... 9
  EXPECT_EQ(s.Lagestatus, "150");
  EXPECT_EQ(s.Lagegenauigkeit, "3");
  EDBSAttributeNeupunkt(std::span(quellen).subspan(2), 1, Wert("1"), s);
  EXPECT_EQ(s.Lagegenauigkeit, "0");
  EXPECT_EQ(s.Lagestatus, "");
}

// The store result names the number the computed point stands under and
// what the store holds for it, for every answer of "Punkt vorhanden".
// Existing point 12 at (10, 20, height 5, symbol "3"); the computed point
// 12 at (11, 21, height 7, symbol "4").
TEST_F(KorTest, SpeicherergebnisNenntNummerUndGespeichertenPunkt) {
  struct Fall {
    std::string antwort, neueNummer;
    int ergebnis;
    std::string nummer;          // the number stored
    double rechts, hoch, hoehe;  // what the store holds under it
    std::string symbol;
  };
  const Fall faelle[] = {
      {"ALÖ", "", kPunktUeberschrieben, "12", 11, 21, 7, "4"},
      {"MIT", "", kPunktGemittelt, "12", 10.5, 20.5, 6, "3"},  // old symbol kept
      {"ANN", "12a", kPunktAltUmnummeriert, "12", 11, 21, 7, "4"},
      {"NLÖ", "", kPunktNeuVerworfen, "12", 10, 20, 5, "3"},
      {"NNN", " 13 ", kPunktNeuUmnummeriert, "13", 11, 21, 7, "4"},
      {"ABB", "", kPunktAbbruch, "", 0, 0, 0, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.antwort);
    KorZuruecksetzen();
    ASSERT_EQ(Speichern("12", 10, 20, Wert(5.0), "3"), kPunktFrei);
    Antwort(f.antwort, f.neueNummer);
    Wert n("12"), z(7.0);
    KorSpeichernAusgabe aus;
    EXPECT_EQ(KorSpeichern(n, 11, 21, z, "4", aus), f.ergebnis);
    EXPECT_EQ(aus.Ergebnis, f.ergebnis);
    EXPECT_EQ(aus.Gespeichert(), f.ergebnis >= 0);
    EXPECT_EQ(aus.Nummer, f.nummer);
    EXPECT_DOUBLE_EQ(aus.Rechts, f.rechts);
    EXPECT_DOUBLE_EQ(aus.Hoch, f.hoch);
    EXPECT_DOUBLE_EQ(aus.Hoehe, f.hoehe);
    EXPECT_EQ(aus.Symbol, f.symbol);
  }
  // A free number: the point as given, trimmed number.
  KorZuruecksetzen();
  Wert n(" 7 "), z;
  KorSpeichernAusgabe aus;
  EXPECT_EQ(KorSpeichern(n, 1, 2, z, "S", aus), kPunktFrei);
  EXPECT_EQ(aus.Nummer, "7");
  EXPECT_FALSE(aus.Doppelt());
  EXPECT_DOUBLE_EQ(aus.Rechts, 1);
  EXPECT_DOUBLE_EQ(aus.Hoch, 2);
  EXPECT_EQ(aus.Symbol, "S");
}

// A number with a blank or tab inside cannot be carried by a batch record or
// a coordinate file: the store's one check refuses it, as a number passed in
// and as the new number typed in "Punkt vorhanden".
TEST_F(KorTest, NummerMitInnerenLeerzeichenWirdAbgewiesen) {
  for (const char* nr : {"12 A", "12\tA", " 1 2 "}) {
    SCOPED_TRACE(nr);
    EXPECT_EQ(KorNummerPruefen(Wert(nr)), kNummerLeerzeichenText);
    EXPECT_EQ(Speichern(nr, 1, 2), kPunktAbbruch);
    EXPECT_EQ(Kor().KorAnzahl(), 0);
  }
  for (const char* nr : {"12A", " 12 ", "\t12", "P-1"}) EXPECT_EQ(KorNummerPruefen(Wert(nr)), "");
  EXPECT_EQ(KorNummerPruefen(Wert(12.0)), "");

  ASSERT_EQ(Speichern("12", 1, 2), kPunktFrei);
  for (const char* antwort : {"NNN", "ANN"}) {
    Antwort(antwort, "12 A");
    EXPECT_EQ(Speichern("12", 5, 6), kPunktAbbruch);
    EXPECT_EQ(Nummern(), (std::vector<std::string>{"12"}));
    EXPECT_EQ(Kor().KorRechts(0), 1);
  }
}

}  // namespace
