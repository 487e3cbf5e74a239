// "Rückwärtsschnitt" as a surveyor works it: three connection points with
// their directions typed, the method chosen, the new point computed on
// entering its field and stored with Enter in the symbol field, each
// computation checked against the core's routines; the Protokoll,
// Einzelprotokoll and batch file of two points against hand-written
// fixtures; the replay of that batch file into an empty job, with Collins
// where the module says so; cleared and cancelled look-ups and the bad input
// refused.
#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "batch/Stapelmodul.h"
#include "geodesy/BerechnungsmodulAusgleich.h"
#include "graphics/Grafikmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/PDoppForm.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "ui/Events.h"
#include "windows/stationing/QxRueckwaertsschnittForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;

namespace {

// The worked example: P1, P2 (the middle point), P3.
const std::vector<Punkt> kPunkte = {
    {"100", 1000, 2000, 12.5, "3"}, {"200", 1600, 2300}, {"300", 2100, 1900}};

struct Anschluss {
  std::string pnr, richtung;
};
const std::array<Anschluss, 3> kBeispiel = {
    {{"100", "347.6851"}, {"200", "397.9435"}, {"300", "44.6991"}}};
const std::array<Anschluss, 3> kUmgekehrt = {
    {{"300", "44.6991"}, {"200", "397.9435"}, {"100", "347.6851"}}};

class Rueck : public fenstertest::Fenstertestfall {
 protected:
  Rueck() : Fenstertestfall(kPunkte, StationierungsfensterRegistrieren) {}
  using Fenstertestfall::Neu;
  QxRueckwaertsschnittForm& Oeffnen() {
    return job_->Oeffnen<QxRueckwaertsschnittForm>(job_->haupt().ImageRWS);
  }
  // A field emptied and typed anew, then Enter.
  static void Neu(ui::TextBox& feld, const std::string& text) {
    ui::user::focus(feld);
    feld.setText("");
    Eingeben(feld, text);
  }
  // The method chosen by the mouse; it takes effect when the option button
  // loses the focus (here to the first point field).
  static void Verfahren(QxRueckwaertsschnittForm& f, bool cassini) {
    ui::user::click(cassini ? f.RueckwOptionCassini : f.RueckwOptionCollins);
    ui::user::focus(f.RueckPnr1);
  }
  // The three points with their directions: the focus ends in the new
  // point's field, which has computed.
  static void Anschluesse(QxRueckwaertsschnittForm& f, const std::array<Anschluss, 3>& a) {
    Neu(f.RueckPnr1, a[0].pnr);
    Neu(f.RueckRichtung1, a[0].richtung);
    Neu(f.RueckPnr2, a[1].pnr);
    Neu(f.RueckRichtung2, a[1].richtung);
    Neu(f.RueckPnr3, a[2].pnr);
    Neu(f.RueckRichtung3, a[2].richtung);
  }
  static void Neupunkt(QxRueckwaertsschnittForm& f, const std::string& pnr,
                       const std::string& sym) {
    Eingeben(f.RueckNeuPnr, pnr);
    Eingeben(f.RueckNeuSym, sym);
  }
  int Slot(const std::string& pnr) { return KorIndex(Wert(pnr)); }
};

// The core's resection on the points and directions as typed.
struct Kernergebnis {
  double rechts = 0, hoch = 0, tau1 = 0, tau2 = 0;
};
Kernergebnis Kern(bool cassini, const std::vector<Punkt>& p, std::array<double, 3> r) {
  Kernergebnis k;
  auto f = cassini ? &BerechRueckwaertsschnittCassini : &BerechRueckwaertsschnitt;
  EXPECT_EQ(f(p[0].rechts, p[0].hoch, r[0], p[1].rechts, p[1].hoch, r[1], p[2].rechts, p[2].hoch,
              r[2], k.rechts, k.hoch, k.tau1, k.tau2, true),
            0);
  return k;
}

}  // namespace

// --- computing and storing ---------------------------------------------------------

TEST_F(Rueck, BeispielMitBeidenVerfahren) {
  struct Fall {
    const char* name;
    bool cassini;
    std::array<Anschluss, 3> a;
    const char *tau1, *tau2;
  };
  const std::vector<Fall> faelle = {
      {"Cassini", true, kBeispiel, "127.5279", "24.5419"},
      {"Collins", false, kBeispiel, "127.5279", "24.5419"},
      {"Cassini 3 2 1", true, kUmgekehrt, "272.4721", "375.4581"},
      {"Collins 3 2 1", false, kUmgekehrt, "272.4721", "375.4581"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = Oeffnen();
    Verfahren(f, fall.cassini);
    Anschluesse(f, fall.a);
    EXPECT_EQ(f.activeControl(), &f.RueckNeuPnr);
    EXPECT_EQ(f.RueckNeuRechts.caption(), "1450.006");
    EXPECT_EQ(f.RueckNeuHoch.caption(), "1379.999");
    EXPECT_EQ(f.RueckTau1.caption(), fall.tau1);
    EXPECT_EQ(f.RueckTau2.caption(), fall.tau2);
    EXPECT_EQ(f.RueckHoehe1.caption(), fall.a[0].pnr == "100" ? "12.500" : "0.000");
    Neupunkt(f, "500", "7");
    const int i = Slot("500");
    ASSERT_GE(i, 0);
    std::vector<Punkt> p;
    std::array<double, 3> r{};
    for (size_t k = 0; k < 3; ++k) {
      const int s = Slot(fall.a[k].pnr);
      p.push_back({fall.a[k].pnr, Kor().KorRechts(s), Kor().KorHoch(s)});
      r[k] = BibWertAusText(fall.a[k].richtung);
    }
    const Kernergebnis k = Kern(fall.cassini, p, r);
    EXPECT_NEAR(Kor().KorRechts(i), k.rechts, 1e-8);
    EXPECT_NEAR(Kor().KorHoch(i), k.hoch, 1e-8);
    EXPECT_NEAR(Kor().KorRechts(i), 1450.0062, 5e-5);
    EXPECT_NEAR(Kor().KorHoch(i), 1379.9991, 5e-5);
    // No height, an empty attribute record.
    EXPECT_EQ(Kor().KorHoehe(i), 0);
    EXPECT_EQ(Kor().KorSymbol(i), "7");
    // Stored: the new point's fields empty, the connection points and the
    // check angles stay, the focus back in the first point field.
    EXPECT_EQ(f.activeControl(), &f.RueckPnr1);
    EXPECT_EQ(f.RueckNeuPnr.text(), "");
    EXPECT_EQ(f.RueckNeuRechts.caption(), "");
    EXPECT_EQ(f.RueckPnr3.text(), fall.a[2].pnr);
    EXPECT_EQ(f.RueckRichtung2.text(), "397.9435");
    EXPECT_EQ(f.RueckTau1.caption(), fall.tau1);
    EXPECT_EQ(f.RueckNeupunktAnzahl, 1);
  }
}

TEST_F(Rueck, KonstanteAufAllenRichtungen) {
  // 52.3456 added to each direction: the same point.
  auto& f = Oeffnen();
  Anschluesse(f, {{{"100", "0.0307"}, {"200", "50.2891"}, {"300", "97.0447"}}});
  EXPECT_EQ(f.RueckNeuRechts.caption(), "1450.006");
  EXPECT_EQ(f.RueckNeuHoch.caption(), "1379.999");
  EXPECT_EQ(f.RueckTau2.caption(), "24.5419");
}

TEST_F(Rueck, CassiniAbgewiesenCollinsRechnet) {
  Neu({{"1", -100, 100}, {"2", 0, 150}, {"3", 100, 100}});
  auto& f = Oeffnen();
  job_->h.answerMessage(kMeldungOK, "streng nach Cassini nicht möglich");
  Anschluesse(f, {{{"1", "350"}, {"2", "0"}, {"3", "50"}}});
  // The message leaves the focus in the third direction; nothing shown.
  EXPECT_EQ(f.activeControl(), &f.RueckRichtung3);
  EXPECT_EQ(f.RueckNeuRechts.caption(), "");
  EXPECT_EQ(GrafikMarkenAnzahl(), 3);
  // Collins: (0, 0).
  Verfahren(f, false);
  ui::user::focus(f.RueckNeuPnr);
  EXPECT_EQ(f.RueckNeuRechts.caption(), "0.000");
  EXPECT_EQ(f.RueckNeuHoch.caption(), "0.000");
  EXPECT_EQ(f.RueckTau1.caption(), "140.9666");
  EXPECT_EQ(f.RueckTau2.caption(), "40.9666");
  Neupunkt(f, "9", "");
  EXPECT_NEAR(Kor().KorRechts(Slot("9")), 0, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("9")), 0, 1e-9);
  const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
  ASSERT_GE(sta.size(), 4u);
  EXPECT_EQ(sta[3], "PARAM COLLINS");
}

TEST_F(Rueck, GleicheRichtungen) {
  Neu({{"1", -100, 100}, {"2", 0, 150}, {"3", 100, 100}});
  auto& f = Oeffnen();
  job_->h.answerMessage(kMeldungOK, "Zwei Richtungen sind gleich");
  Anschluesse(f, {{{"1", "350"}, {"2", "350"}, {"3", "50"}}});
  EXPECT_EQ(f.activeControl(), &f.RueckRichtung3);
  // Storing anyway computes again and refuses again; nothing written.
  job_->h.answerMessage(kMeldungOK, "Zwei Richtungen sind gleich");
  ui::user::focus(f.RueckNeuSym);
  Enter(f.RueckNeuSym);
  EXPECT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
}

// A point given twice gives no point: each pair of the three connection
// points on one spot ("100, 100, 300" once stored 500 on 100, "100, 200,
// 200" 806 m off), by both methods, and two numbers on one spot. Entering
// the new point's field refuses with the message naming the two points and
// puts the focus on the second; storing anyway refuses again; nothing is
// stored, written or recorded.
TEST_F(Rueck, ZweimalGegebenerPunktGibtKeinenPunkt) {
  struct Fall {
    std::array<const char*, 3> pnr;
    const char* satz;  // the message's second line
    int zweiter;       // the field that gets the focus
  };
  const Fall faelle[] = {
      {{"100", "100", "300"},
       "Der 1. Anschlußpunkt (100) und der 2. Anschlußpunkt (100) liegen aufeinander.",
       2},
      {{"100", "200", "100"},
       "Der 1. Anschlußpunkt (100) und der 3. Anschlußpunkt (100) liegen aufeinander.",
       3},
      {{"100", "200", "200"},
       "Der 2. Anschlußpunkt (200) und der 3. Anschlußpunkt (200) liegen aufeinander.",
       3},
      {{"100", "101", "300"},
       "Der 1. Anschlußpunkt (100) und der 2. Anschlußpunkt (101) liegen aufeinander.",
       2},
  };
  std::vector<Punkt> punkte = kPunkte;
  punkte.push_back({"101", 1000, 2000});  // another number on 100's spot
  for (const Fall& fall : faelle) {
    for (bool cassini : {true, false}) {
      SCOPED_TRACE(std::string(fall.pnr[0]) + " " + fall.pnr[1] + " " + fall.pnr[2] +
                   (cassini ? " Cassini" : " Collins"));
      Neu(punkte);
      auto& f = Oeffnen();
      Verfahren(f, cassini);
      const std::string text =
          std::string("Berechnung nicht möglich: Zwei Punkte sind gleich !\r") + fall.satz;
      job_->h.answerMessage(kMeldungOK, text);
      Anschluesse(
          f, {{{fall.pnr[0], "347.6851"}, {fall.pnr[1], "397.9435"}, {fall.pnr[2], "44.6991"}}});
      EXPECT_TRUE(job_->h.scriptDone());
      EXPECT_EQ(job_->Meldungen().back(), text);
      EXPECT_EQ(f.activeControl(), fall.zweiter == 2 ? &f.RueckPnr2 : &f.RueckPnr3);
      EXPECT_EQ(f.RueckNeuRechts.caption(), "");
      EXPECT_EQ(GrafikMarkenAnzahl(), 3);  // the three marks, no ring
      job_->h.answerMessage(kMeldungOK, text);
      ui::user::focus(f.RueckNeuSym);
      f.RueckNeuPnr.setText("500");
      Enter(f.RueckNeuSym);
      EXPECT_EQ(Slot("500"), -1);
      EXPECT_EQ(Kor().KorAnzahl(), 4);
      EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
      EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
      ui::user::closeByFrame(f);
    }
  }
}

TEST_F(Rueck, GaussKruegerKoordinaten) {
  // Collins with the new point due east of P1 (a tangent of 100 gon), and
  // Cassini with a slope of some 3e9 after the message's advice: both to
  // the millimetre.
  Neu({{"1", 4500000, 5600000}, {"2", 4500700, 5600400}, {"3", 4500900, 5599700}});
  auto& f = Oeffnen();
  Verfahren(f, false);
  Anschluesse(f, {{{"1", "300.0000"}, {"2", "29.5167"}, {"3", "140.9666"}}});
  Neupunkt(f, "5", "");
  EXPECT_NEAR(Kor().KorRechts(Slot("5")), 4500500, 1e-3);
  EXPECT_NEAR(Kor().KorHoch(Slot("5")), 5600000, 1e-3);

  Neu({{"1", 4499900, 5600100}, {"2", 4500000, 5600150}, {"3", 4500100, 5600100}});
  auto& g = Oeffnen();
  Anschluesse(g, {{{"1", "350.00000001"}, {"2", "0"}, {"3", "50"}}});
  Neupunkt(g, "5", "");
  EXPECT_NEAR(Kor().KorRechts(Slot("5")), 4500000, 1e-3);
  EXPECT_NEAR(Kor().KorHoch(Slot("5")), 5600000, 1e-3);
}

TEST_F(Rueck, BerechnungsnummerTabelle) {
  for (auto [nummer, danach] : {std::pair{"1", "2"}, {"0", "0"}, {"", ""}, {"x", "x"}}) {
    SCOPED_TRACE(nummer);
    Neu(kPunkte);
    Einstellungen().OptRissabfrage = true;
    Opt().Rissbezeichnung = Wert("R 12");
    Opt().Berechnungsnummer = Wert(nummer);
    auto& f = Oeffnen();
    Anschluesse(f, kBeispiel);
    Neupunkt(f, "500", "");
    EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), danach);
    EXPECT_EQ(f.RueckBernr.text(), danach);
    const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
    ASSERT_GE(sta.size(), 5u);
    EXPECT_EQ(sta[4], std::string("BERNR      ") + danach);
  }
  // Without OptRissabfrage the field is hidden and empty: never raised.
  Neu(kPunkte);
  Opt().Berechnungsnummer = Wert("1");
  auto& f = Oeffnen();
  EXPECT_FALSE(f.RueckBernr.visible());
  Anschluesse(f, kBeispiel);
  Neupunkt(f, "500", "");
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "1");
}

TEST_F(Rueck, LeereNeupunktnummerSchreibtNichts) {
  auto& f = Oeffnen();
  Anschluesse(f, kBeispiel);
  Neupunkt(f, "", "");
  EXPECT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_EQ(f.RueckNeupunktAnzahl, 0);
}

TEST_F(Rueck, VerfahrenGiltErstNachVerlassenDesOptionsfelds) {
  auto& f = Oeffnen();
  Anschluesse(f, {{{"100", "347.6851"}, {"200", "397.9435"}, {"300", "44.6991"}}});
  ui::user::click(f.RueckwOptionCollins);
  EXPECT_TRUE(f.RueckCassini);  // still Cassini while the option has the focus
  ui::user::focus(f.RueckNeuPnr);
  EXPECT_FALSE(f.RueckCassini);
}

// --- Protokoll and batch file -------------------------------------------------------

// The example's points and directions into the empty window, then the new
// point's number 500 with Enter (computed by Cassini).
void Beispiel500(QxRueckwaertsschnittForm& f) {
  Eingeben(f.RueckPnr1, "100");
  Eingeben(f.RueckRichtung1, "347.6851");
  Eingeben(f.RueckPnr2, "200");
  Eingeben(f.RueckRichtung2, "397.9435");
  Eingeben(f.RueckPnr3, "300");
  Eingeben(f.RueckRichtung3, "44.6991");
  Eingeben(f.RueckNeuPnr, "500");
}

// Collins chosen, and the first and third point swapped (the order 3, 2,
// 1): the focus ends in the new point's number.
void UmgekehrtMitCollins(QxRueckwaertsschnittForm& f) {
  ui::user::click(f.RueckwOptionCollins);
  for (auto [feld, text] : {std::pair{&f.RueckPnr1, "300"},
                            {&f.RueckRichtung1, "44.6991"},
                            {&f.RueckPnr3, "100"},
                            {&f.RueckRichtung3, "347.6851"}}) {
    ui::user::focus(*feld);
    feld->setText("");
    Eingeben(*feld, text);
  }
  EXPECT_EQ(f.activeControl(), &f.RueckNeuPnr);
}

// Point 500 by Cassini, then 501 by Collins from the same points in the
// order 3, 2, 1 (angles over 200 gon, Tau1 272: both marked).
void ZweiNeupunkte(QxRueckwaertsschnittForm& f) {
  Beispiel500(f);
  Eingeben(f.RueckNeuSym, "7");
  UmgekehrtMitCollins(f);
  Eingeben(f.RueckNeuPnr, "501");
  Eingeben(f.RueckNeuSym, "");
}

TEST_F(Rueck, ZweiNeupunkteProtokollUndStapelBytegenau) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Oeffnen();
  ZweiNeupunkte(f);
  EXPECT_EQ(f.RueckNeupunktAnzahl, 2);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("rueck-zwei-neupunkte.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()),
            fenstertest::Fixture("rueck-zwei-neupunkte.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("rueck-zwei-neupunkte.sta"));
}

// The new point's symbol field typed and left without Enter stores the
// point as Enter stores it: 500 with Enter, symbol 7 typed, Tab onto "Punkt
// erzeugen" and Tab on to "Felder löschen" (before, nothing was stored and
// the Enter of "Felder löschen" emptied the fields).
// Then 501 from the same points in the order 3, 2, 1 by Collins, its number
// with Enter, and the close box: the window asks "Jetzt speichern ?", "Ja"
// stores the point shown (before, it closed without a word). Protokoll,
// Einzelprotokoll and batch file are those of the same two points stored
// with Enter; the batch file replayed into the start job stores the same.
TEST_F(Rueck, SymbolfeldVerlassenUndSchliessenSpeichern) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Oeffnen();
  Beispiel500(f);
  ui::user::type(f.RueckNeuSym, "7");
  // Tab onto "Punkt erzeugen" (enabled by the number typed): its Enter
  // would store the point; Tab on to "Felder löschen" stores it.
  fenstertest::Taste(f.RueckNeuSym, ui::key::Tab);
  EXPECT_EQ(f.activeControl(), &f.RueckNeupErz);
  EXPECT_LT(Slot("500"), 0);
  fenstertest::Taste(f.RueckNeupErz, ui::key::Tab);
  EXPECT_EQ(f.activeControl(), &f.RueckEnd10);
  ASSERT_GE(Slot("500"), 0);
  EXPECT_NEAR(Kor().KorRechts(Slot("500")), 1450.0062, 5e-5);
  EXPECT_NEAR(Kor().KorHoch(Slot("500")), 1379.9991, 5e-5);
  EXPECT_EQ(Kor().KorSymbol(Slot("500")), "7");

  UmgekehrtMitCollins(f);
  Eingeben(f.RueckNeuPnr, "501");
  job_->h.answerMessage(kMeldungJa,
                        "Der Neupunkt 501 ist berechnet, aber noch nicht gespeichert.");
  EXPECT_TRUE(ui::user::closeByFrame(f));
  EXPECT_TRUE(job_->h.scriptDone());
  ASSERT_GE(Slot("501"), 0);
  EXPECT_NEAR(Kor().KorRechts(Slot("501")), 1450.0062, 5e-5);
  EXPECT_EQ(Kor().KorAnzahl(), 5);
  const std::string dru = fenstertest::Fixture("rueck-zwei-neupunkte.dru");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), dru);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("rueck-zwei-neupunkte.sta"));

  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  Neu(kPunkte);
  EXPECT_EQ(job_->Abspielen(sta), 2);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Kor().KorAnzahl(), 5);
  EXPECT_NEAR(Kor().KorHoch(Slot("501")), 1379.9991, 5e-5);
  EXPECT_EQ(Kor().KorSymbol(Slot("500")), "7");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
}

TEST_F(Rueck, AufzeichnungInLeerenAuftragAbgespielt) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  ZweiNeupunkte(Oeffnen());
  ui::user::closeByFrame(job_->Gefunden<QxRueckwaertsschnittForm>());
  std::map<std::string, std::pair<double, double>> original;
  for (const char* p : {"500", "501"}) {
    const int i = Slot(p);
    ASSERT_GE(i, 0) << p;
    original[p] = {Kor().KorRechts(i), Kor().KorHoch(i)};
  }
  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);

  Neu(kPunkte);
  std::vector<bool> cassini;
  const int klicks = job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& f = static_cast<QxRueckwaertsschnittForm&>(w);
    cassini.push_back(f.RueckCassini);
    EXPECT_EQ(f.RueckwOptionCassini.value(), f.RueckCassini);
    EXPECT_EQ(f.RueckwOptionCollins.value(), !f.RueckCassini);
    EXPECT_EQ(f.caption(), "Quorvane Rückwärtsschnitt [Stapel]");
    EXPECT_EQ(f.RueckEnd10.caption(), "Weiter");
    EXPECT_EQ(f.activeControl(), &f.RueckEnd10);
    EXPECT_EQ(f.RueckNeuRechts.caption(), "1450.006");
    EXPECT_EQ(f.RueckRichtung1.text(), cassini.size() == 1 ? "347.685" : "44.699");
    // Enter in the symbol field stores the point shown again: the replay
    // stored it already, so "Punkt vorhanden" asks; cancelled, nothing is
    // stored or written.
    const int punkte = Kor().KorAnzahl();
    const std::string druVorher = Auftrag::Bytes(job_->Protokoll());
    job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
    Enter(f.RueckNeuSym);
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_EQ(Kor().KorAnzahl(), punkte);
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), druVorher);
    EXPECT_FALSE(f.RueckNeupErz.enabled());
  });
  EXPECT_EQ(klicks, 2);
  EXPECT_EQ(cassini, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Kor().KorAnzahl(), 5);
  for (const auto& [p, w] : original) {
    const int i = Slot(p);
    ASSERT_GE(i, 0) << p;
    EXPECT_NEAR(Kor().KorRechts(i), w.first, 1e-9) << p;
    EXPECT_NEAR(Kor().KorHoch(i), w.second, 1e-9) << p;
  }
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

namespace {

// A module as the window records it: with its PARAM line (Cassini when the
// body names none).
std::string Modul(const std::string& koerper) {
  const std::string param = koerper.find("PARAM") == std::string::npos ? "PARAM CASSINI\r\n" : "";
  return "M  VR 11.00 Rückwärtsschnitt\r\n" + param + koerper + "E Ende\r\n";
}
const std::string kPws =
    "PWS            100       347.6851\r\nPWS            200       397.9435\r\n"
    "PWS            300        44.6991\r\n";

}  // namespace

TEST_F(Rueck, WiedergabeVerfahrenUndVierterPws) {
  // Collins only with "PARAM COLLINS"; a fourth PWS is ignored. Refused by
  // Cassini, computed by Collins: the points of the refused example.
  Neu({{"1", -100, 100}, {"2", 0, 150}, {"3", 100, 100}});
  const std::string pws =
      "PWS              1       350.0000\r\nPWS              2         0.0000\r\n"
      "PWS              3        50.0000\r\nPWS              2       999.0000\r\n";
  const auto sta = job_->Ordner() / "param.sta";
  testsupport::DateiBytesSchreiben(
      sta, Cp1252AusUtf8(Modul("PARAM COLLINS\r\n" + pws + "NEUPNR           9\r\n") +
                         Modul("PARAM collins\r\n" + pws + "NEUPNR          10\r\n")));
  EXPECT_EQ(job_->Abspielen(sta), 2);
  EXPECT_NEAR(Kor().KorHoch(Slot("9")), 0, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("10")), 0, 1e-9);
  // With PARAM CASSINI: Cassini, which refuses here and ends the run; the
  // window stays open with Cassini chosen.
  for (const std::string param : {"PARAM CASSINI\r\n", "param cassini\r\n"}) {
    SCOPED_TRACE(param);
    Neu({{"1", -100, 100}, {"2", 0, 150}, {"3", 100, 100}});
    testsupport::DateiBytesSchreiben(
        sta, Cp1252AusUtf8(Modul(param + pws + "NEUPNR           9\r\n") +
                           Modul("PARAM COLLINS\r\n" + pws + "NEUPNR          10\r\n")));
    EXPECT_EQ(job_->Abspielen(sta, {"streng nach Cassini"}), 0);
    EXPECT_EQ(Kor().KorAnzahl(), 3);
    EXPECT_FALSE(Stapel().StapelModus);
    auto& f = job_->Gefunden<QxRueckwaertsschnittForm>();
    EXPECT_TRUE(f.RueckCassini);
    EXPECT_TRUE(f.RueckwOptionCassini.value());
    ui::user::closeByFrame(f);
  }
}

TEST_F(Rueck, FehlerhafteModuleBeendenDenLauf) {
  struct Fall {
    const char* name;
    std::string inhalt;
    std::vector<std::string> meldungen;
  };
  const std::string zweites = Modul(kPws + "NEUPNR         501\r\n");
  const std::vector<Fall> faelle = {
      {"Stern im Feld",
       Modul("PWS            100    ***********\r\n" + kPws) + zweites,
       {"nicht lesbar"}},
      {"zwei PWS",
       Modul("PWS            100       347.6851\r\nPWS            200       397.9435\r\n"
             "NEUPNR         500\r\n") +
           zweites,
       {"fehlen PWS-Sätze"}},
      {"ohne NEUPNR", Modul(kPws) + zweites, {"fehlt der Satz NEUPNR"}},
      // The window always writes its method: a module without it (the line
      // lost, or run into the BERNR line before it) is refused, never
      // computed by Cassini in its place.
      {"ohne PARAM",
       "M  VR 11.00 Rückwärtsschnitt\r\n" + kPws + "NEUPNR         500\r\nE Ende\r\n" + zweites,
       {"fehlt der Satz PARAM"}},
      {"PARAM in BERNR",
       "M  VR 11.00 Rückwärtsschnitt\r\nRISS       R 12\r\nBERNR      7PARAM COLLINS\r\n" + kPws +
           "NEUPNR         500\r\nE Ende\r\n" + zweites,
       {"Der Satz BERNR endet mit einem weiteren Satz"}},
      {"unbekanntes Verfahren",
       Modul("PARAM COLL#NS\r\n" + kPws + "NEUPNR         500\r\n") + zweites,
       {"Unbekanntes Wort \"COLL#NS\" im Satz PARAM (erwartet: CASSINI oder COLLINS)"}},
      {"ohne Ende", "M  VR 11.00 Rückwärtsschnitt\r\n" + kPws, {"Fehler aufgetreten im Stapel"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    const auto sta = job_->Ordner() / "fehler.sta";
    testsupport::DateiBytesSchreiben(sta, Cp1252AusUtf8(fall.inhalt));
    EXPECT_EQ(job_->Abspielen(sta, fall.meldungen), 0);
    EXPECT_FALSE(Stapel().StapelModus);
    EXPECT_EQ(ui::find<QxRueckwaertsschnittForm>(), nullptr);
    EXPECT_EQ(Kor().KorAnzahl(), 3);
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
    const auto m = job_->Meldungen();
    ASSERT_EQ(m.size(), fall.meldungen.size());
    EXPECT_NE(m.back().find("fehler.sta"), std::string::npos);
    EXPECT_NE(m.back().find("Zeile: "), std::string::npos);
  }
}

// A surveyor replays two RS modules; in the first the direction to point 2
// was recorded equal to the one to point 1. The computation refuses with its
// message; the run ends there (the second module is not replayed) and the
// window stays open with the replayed values. The surveyor corrects the
// direction, enters the new point and stores it: the window works as outside
// a run and records what it stores.
TEST_F(Rueck, AbgewieseneRechnungImLaufLaesstFensterOffen) {
  const auto sta = job_->Ordner() / "abgewiesen.sta";
  testsupport::DateiBytesSchreiben(
      sta, Cp1252AusUtf8(Modul("RISS       R 12\r\nBERNR      7\r\nPARAM CASSINI\r\n"
                               "PWS            100       347.6850\r\n"
                               "PWS            200       347.6850\r\n"
                               "PWS            300        44.6990\r\nNEUPNR         500     7\r\n") +
                         Modul(kPws + "NEUPNR         501\r\n")));
  EXPECT_EQ(job_->Abspielen(sta, {"Zwei Richtungen sind gleich"}), 0);
  EXPECT_FALSE(Stapel().StapelModus);
  auto& f = job_->Gefunden<QxRueckwaertsschnittForm>();
  EXPECT_EQ(f.RueckPnr2.text(), "200");
  EXPECT_EQ(f.RueckRichtung1.text(), "347.685");
  EXPECT_EQ(f.RueckRichtung2.text(), "347.685");
  EXPECT_EQ(f.RueckRichtung3.text(), "44.699");
  EXPECT_EQ(f.RueckHoch3.caption(), "1900.000");
  EXPECT_EQ(f.RueckBernr.text(), "7");
  EXPECT_EQ(f.RueckNeuRechts.caption(), "");
  EXPECT_EQ(f.RueckEnd10.caption(), "Felder löschen");
  EXPECT_EQ(f.activeControl(), &f.RueckRichtung3);
  EXPECT_EQ(Slot("500"), -1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");

  // Point 500 from 347.685, 397.944, 44.699 (Cassini; solved again from the
  // two angles at the point by Newton's method): 1449.9510, 1380.0090,
  // Tau1 127.5279, Tau2 24.5419.
  Neu(f.RueckRichtung2, "397.944");
  ui::user::focus(f.RueckNeuPnr);
  EXPECT_EQ(f.RueckNeuRechts.caption(), "1449.951");
  Neupunkt(f, "500", "7");
  const int i = Slot("500");
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 1449.95103, 1e-5);
  EXPECT_NEAR(Kor().KorHoch(i), 1380.00901, 1e-5);
  EXPECT_EQ(Slot("501"), -1);
  EXPECT_EQ(f.RueckBernr.text(), "8");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()),
            fenstertest::Fixture("rueck-abgewiesen-korrigiert.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()),
            fenstertest::Fixture("rueck-abgewiesen-korrigiert.sta"));
  ui::user::closeByFrame(f);
  EXPECT_FALSE(Stapel().StapelModus);
}

// A recorded module that names one point twice (written before such
// modules were refused, or by hand) is refused in the replay as in the
// window: the message, nothing stored or written, the run ends there (the
// second module is not replayed) and the window stays open to be corrected.
TEST_F(Rueck, ZweimalGegebenerPunktImLauf) {
  const auto sta = job_->Ordner() / "zweimal.sta";
  testsupport::DateiBytesSchreiben(
      sta, Cp1252AusUtf8(Modul("PWS            100       347.6851\r\n"
                               "PWS            100       397.9435\r\n"
                               "PWS            300        44.6991\r\nNEUPNR         500\r\n") +
                         Modul(kPws + "NEUPNR         501\r\n")));
  EXPECT_EQ(job_->Abspielen(sta, {"Der 1. Anschlußpunkt (100) und der 2. Anschlußpunkt (100)"}), 0);
  EXPECT_FALSE(Stapel().StapelModus);
  auto& f = job_->Gefunden<QxRueckwaertsschnittForm>();
  EXPECT_EQ(f.RueckPnr2.text(), "100");
  EXPECT_EQ(f.RueckNeuRechts.caption(), "");
  EXPECT_EQ(Slot("500"), -1);
  EXPECT_EQ(Slot("501"), -1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  ui::user::closeByFrame(f);
}

// The replayed directions 347.6851, 347.6851, 44.6991 are refused; the
// window shows them rounded (347.685, 44.699). The surveyor corrects the
// second direction to 397.9435 and never touches the first: the first keeps
// its replayed 347.6851, the third became 44.699 when its field was left.
// Stored, written and recorded is the point shown, computed from those
// three directions (by Tienstra's formula: 1450.001090, 1379.999100, Tau2
// 24.5418), not the one from the rounded field texts (1449.9970, 1380.0008).
TEST_F(Rueck, AbgewieseneWiedergabeSpeichertDenAngezeigtenPunkt) {
  const auto sta = job_->Ordner() / "abgewiesen.sta";
  testsupport::DateiBytesSchreiben(
      sta, Cp1252AusUtf8(Modul("RISS       R 12\r\nBERNR      7\r\nPARAM CASSINI\r\n"
                               "PWS            100       347.6851\r\n"
                               "PWS            200       347.6851\r\n"
                               "PWS            300        44.6991\r\nNEUPNR         500     7\r\n") +
                         Modul(kPws + "NEUPNR         501\r\n")));
  EXPECT_EQ(job_->Abspielen(sta, {"Zwei Richtungen sind gleich"}), 0);
  auto& f = job_->Gefunden<QxRueckwaertsschnittForm>();
  EXPECT_EQ(f.RueckRichtung1.text(), "347.685");
  EXPECT_EQ(f.RueckRichtung3.text(), "44.699");
  Neu(f.RueckRichtung2, "397.9435");
  ui::user::focus(f.RueckNeuPnr);
  EXPECT_EQ(f.RueckNeuRechts.caption(), "1450.001");
  EXPECT_EQ(f.RueckNeuHoch.caption(), "1379.999");
  EXPECT_EQ(f.RueckTau2.caption(), "24.5418");
  Neupunkt(f, "500", "7");
  const int i = Slot("500");
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 1450.001090, 1e-6);
  EXPECT_NEAR(Kor().KorHoch(i), 1379.999100, 1e-6);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()),
            fenstertest::Fixture("rueck-abgewiesen-unberuehrt.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()),
            fenstertest::Fixture("rueck-abgewiesen-unberuehrt.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()),
            fenstertest::Fixture("rueck-abgewiesen-unberuehrt.sta"));
  ui::user::closeByFrame(f);
}

// The first of two RS modules names a point 999 that is not in the job; its
// input is cancelled and the run waits in the window. The surveyor types 200
// with its direction, the third point and direction, number 500 and symbol
// 7, and stores with Enter in the symbol field: the point (1450.0062,
// 1379.9991 by Tienstra's formula; the first direction still the replayed
// 347.6851) is stored and written to the Protokoll and the Einzelprotokoll,
// the Berechnungsnummer goes from 7 to 8; nothing is recorded in the batch
// file while the run is on. "Weiter" replays the second module (501, under
// number 8 too).
TEST_F(Rueck, EnterImSymbolfeldSpeichertImLauf) {
  const auto sta = job_->Ordner() / "suche.sta";
  testsupport::DateiBytesSchreiben(
      sta, Cp1252AusUtf8(Modul("RISS       R 12\r\nBERNR      7\r\n"
                               "PWS            100       347.6851\r\n"
                               "PWS            999       397.9435\r\n"
                               "PWS            300        44.6991\r\nNEUPNR         500     7\r\n") +
                         Modul(kPws + "NEUPNR         501\r\n")));
  std::string einzel;
  int module = 0;
  EXPECT_EQ(job_->Abspielen(sta,
                            [&](Berechnungsfenster& w) {
                              if (++module > 1) return;
                              auto& f = static_cast<QxRueckwaertsschnittForm&>(w);
                              ASSERT_EQ(f.RueckPnr2.text(), "999");
                              Neu(f.RueckPnr2, "200");
                              Neu(f.RueckRichtung2, "397.9435");
                              Neu(f.RueckPnr3, "300");
                              Neu(f.RueckRichtung3, "44.6991");
                              EXPECT_EQ(f.RueckNeuRechts.caption(), "1450.006");
                              Neupunkt(f, "500", "7");
                              EXPECT_EQ(f.RueckNeuPnr.text(), "");
                              EXPECT_EQ(f.activeControl(), &f.RueckPnr1);
                              EXPECT_EQ(f.RueckBernr.text(), "8");
                              einzel = Auftrag::Bytes(job_->Einzelprotokoll());
                            }),
            2);
  EXPECT_FALSE(Stapel().StapelModus);
  for (const char* p : {"500", "501"}) {
    const int i = Slot(p);
    ASSERT_GE(i, 0) << p;
    EXPECT_NEAR(Kor().KorRechts(i), 1450.006152, 1e-6) << p;
    EXPECT_NEAR(Kor().KorHoch(i), 1379.999113, 1e-6) << p;
  }
  EXPECT_EQ(Kor().KorSymbol(Slot("500")), "7");
  const std::string dru = fenstertest::Fixture("rueck-im-lauf-gespeichert.dru");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  // The Einzelprotokoll holds the record of the point the surveyor stored.
  EXPECT_EQ(einzel, dru.substr(0, dru.find("\r\n\r\n", 2) + 2));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

TEST_F(Rueck, AbbruchImPunktVorhandenBeendetDenLauf) {
  const auto sta = job_->Ordner() / "vorhanden.sta";
  testsupport::DateiBytesSchreiben(sta, Cp1252AusUtf8(Modul(kPws + "NEUPNR         200\r\n") +
                                                      Modul(kPws + "NEUPNR         501\r\n")));
  job_->h.answerFile({sta.string()});
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
  ui::user::click(job_->haupt().MenüDateiStapel);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxRueckwaertsschnittForm>(), nullptr);
  EXPECT_EQ(Slot("501"), -1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_TRUE(job_->h.scriptDone());
}

TEST_F(Rueck, AbgebrocheneSucheImLaufWartetAufWeiter) {
  const auto sta = job_->Ordner() / "suche.sta";
  testsupport::DateiBytesSchreiben(
      sta, Cp1252AusUtf8(Modul("PWS            100       347.6851\r\nPWS            999       "
                               "397.9435\r\nPWS            300        44.6991\r\n"
                               "NEUPNR         500\r\n") +
                         Modul(kPws + "NEUPNR         501\r\n")));
  std::vector<std::string> zweiter;
  EXPECT_EQ(job_->Abspielen(sta,
                            [&](Berechnungsfenster& w) {
                              zweiter.push_back(
                                  static_cast<QxRueckwaertsschnittForm&>(w).RueckPnr2.text());
                            }),
            2);
  EXPECT_EQ(zweiter, (std::vector<std::string>{"999", "200"}));
  EXPECT_EQ(Slot("500"), -1);
  EXPECT_GE(Slot("501"), 0);
}

// --- cleared fields, cancelled look-ups, keys, graphics -------------------------------

TEST_F(Rueck, FelderLoeschenVergisstDiePunkte) {
  auto& f = Oeffnen();
  Anschluesse(f, kBeispiel);
  Neupunkt(f, "500", "");
  ui::user::click(f.RueckEnd10);
  EXPECT_EQ(f.activeControl(), &f.RueckPnr1);
  for (ui::TextBox* t : {&f.RueckPnr1, &f.RueckRichtung1, &f.RueckPnr2, &f.RueckRichtung2,
                         &f.RueckPnr3, &f.RueckRichtung3, &f.RueckNeuPnr, &f.RueckNeuSym})
    EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_EQ(f.RueckRechts2.caption(), "");
  EXPECT_EQ(f.RueckTau1.caption(), "127.5279");  // the check angles stay
  // Only the new point typed: nothing computes with the forgotten points;
  // storing says what is missing.
  ui::user::focus(f.RueckNeuPnr);
  EXPECT_EQ(f.RueckNeuRechts.caption(), "");
  ui::user::type(f.RueckNeuPnr, "501");
  job_->h.answerMessage(kMeldungOK, "Punktnummer des 1. Anschlußpunkts fehlt");
  ui::user::click(f.RueckNeupErz);
  EXPECT_EQ(f.activeControl(), &f.RueckPnr1);
  EXPECT_EQ(Slot("501"), -1);
}

TEST_F(Rueck, AbgebrocheneSucheLaesstKeineAltenKoordinaten) {
  auto& f = Oeffnen();
  Anschluesse(f, kBeispiel);
  ui::user::type(f.RueckNeuPnr, "500");
  ASSERT_TRUE(f.RueckNeupErz.enabled());
  // Point 2 changed to a missing number, input cancelled; the click on
  // "Punkt erzeugen" looks it up again and stores nothing.
  ui::user::focus(f.RueckPnr2);
  f.RueckPnr2.setText("999");
  ui::user::click(f.RueckNeupErz);
  EXPECT_FALSE(f.RueckPunkt(2).Gesetzt);
  EXPECT_EQ(f.RueckRechts2.caption(), "");
  EXPECT_EQ(f.activeControl(), &f.RueckPnr2);
  EXPECT_EQ(Slot("500"), -1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
}

TEST_F(Rueck, FeldnummernTastenUndPunktuebernahme) {
  auto& f = Oeffnen();
  EXPECT_EQ(f.activeControl(), &f.RueckPnr1);
  // The pick fills 3, 5, 7 and sends Enter.
  const struct {
    ui::TextBox* feld;
    int nummer;
    const char* pnr;
  } picks[] = {{&f.RueckPnr1, 3, "100"}, {&f.RueckPnr2, 5, "200"}, {&f.RueckPnr3, 7, "300"}};
  for (const auto& p : picks) {
    ui::user::focus(*p.feld);
    EXPECT_EQ(Opt().AktivesEingabefeld, p.nummer);
    GrafikPunktUebernehmen(Slot(p.pnr));
    EXPECT_EQ(p.feld->text(), p.pnr);
  }
  EXPECT_EQ(f.RueckRechts3.caption(), "2100.000");
  EXPECT_EQ(GrafikMarkenAnzahl(), 3);
  EXPECT_EQ(f.RueckMarke[1].Farbe, kGrafikRot);
  // Directions 4, 6, 8, the new point 9; its symbol field keeps 9.
  for (auto [feld, nummer, text] : {std::tuple{&f.RueckRichtung1, 4, "347.6851"},
                                    {&f.RueckRichtung2, 6, "397.9435"},
                                    {&f.RueckRichtung3, 8, "44.6991"}}) {
    ui::user::focus(*feld);
    EXPECT_EQ(Opt().AktivesEingabefeld, nummer);
    ui::user::type(*feld, text);
  }
  ui::user::focus(f.RueckNeuPnr);
  EXPECT_EQ(Opt().AktivesEingabefeld, 9);
  ui::user::focus(f.RueckNeuSym);
  EXPECT_EQ(Opt().AktivesEingabefeld, 9);
  // Up and Down.
  fenstertest::Taste(f.RueckNeuSym, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.RueckNeuPnr);
  fenstertest::Taste(f.RueckNeuPnr, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.RueckRichtung3);
  fenstertest::Taste(f.RueckRichtung3, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.RueckPnr3);
  fenstertest::Taste(f.RueckPnr3, ui::key::Down);
  EXPECT_EQ(f.activeControl(), &f.RueckRichtung3);
  // Directions take number keys only.
  const int beeps = job_->h.beeps();
  f.RueckRichtung3.setText("");
  ui::user::type(f.RueckRichtung3, "4a4,6");
  EXPECT_EQ(f.RueckRichtung3.text(), "44.6");
  EXPECT_EQ(job_->h.beeps(), beeps + 1);
  // Numeric-pad plus in a point field.
  ui::user::focus(f.RueckPnr2);
  Formular().LetzterPunkt = Wert("299");
  f.RueckPnr2.setText("");
  fenstertest::Taste(f.RueckPnr2, ui::key::Add);
  EXPECT_EQ(f.RueckPnr2.text(), "300");
  // Computing rings the point; storing marks it black and demotes the
  // connection points; closing leaves the black mark.
  f.RueckPnr2.setText("200");
  f.RueckRichtung3.setText("44.6991");
  ui::user::focus(f.RueckRichtung3);
  ui::user::focus(f.RueckNeuPnr);
  EXPECT_EQ(f.RueckNeuRechts.caption(), "1450.006");
  Eingeben(f.RueckNeuPnr, "500");
  Eingeben(f.RueckNeuSym, "");
  ASSERT_GE(Slot("500"), 0);
  EXPECT_EQ(GrafikMarkenAnzahl(), 1);
  EXPECT_EQ(f.RueckNeuMarke.Farbe, kGrafikSchwarz);
  fenstertest::Esc(f.RueckPnr1);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(GrafikMarkenAnzahl(), 1);
}

TEST_F(Rueck, DruckangebotNachEinemPunkt) {
  Einstellungen().OptDruckabfrage = true;
  ui::user::click(Oeffnen().RueckEnd(2));
  EXPECT_EQ(ui::find<QxRueckwaertsschnittForm>(), nullptr);
  auto& f = Oeffnen();
  Anschluesse(f, kBeispiel);
  Neupunkt(f, "500", "");
  job_->h.answerMessage(kMeldungNein, "Rückwärtsschnitt");
  ui::user::click(f.RueckEnd(2));
  EXPECT_EQ(ui::find<QxRueckwaertsschnittForm>(), nullptr);
  EXPECT_TRUE(job_->h.scriptDone());
}
// A point computed and shown under its number follows a direction corrected
// after it: the worked example's middle direction corrected from 397.9435
// to 397.0000 gon and taken by Enter computes it again and shows it:
// (1537.508, 1371.401), the point where the three bearings less one
// orientation agree (solved by Newton's method on the three equations).
// Closing the window then asks, and "Ja" stores that point: the same store,
// Protokoll and batch file as the corrected direction typed from the start
// and the point created by Enter in the symbol field.
TEST_F(Rueck, KorrekturNachBerechnungRechnetNeu) {
  std::array<Anschluss, 3> korrigiert = kBeispiel;
  korrigiert[1].richtung = "397.0000";
  auto stand = [&] {
    const int i = Slot("500");
    return std::vector<std::string>{
        i < 0 ? "fehlt"
              : BibFormatZahl(Wert(Kor().KorRechts(i)), -1, 3) + " " +
                    BibFormatZahl(Wert(Kor().KorHoch(i)), -1, 3),
        Auftrag::Bytes(job_->Protokoll()), Auftrag::Bytes(job_->Stapeldatei())};
  };
  auto& e = Oeffnen();
  Anschluesse(e, korrigiert);
  Neupunkt(e, "500", "");
  ASSERT_TRUE(ui::user::closeByFrame(e));
  const std::vector<std::string> erwartet = stand();
  ASSERT_EQ(erwartet[0], "1537.508 1371.401");
  Neu(kPunkte);
  auto& f = Oeffnen();
  Anschluesse(f, kBeispiel);
  Eingeben(f.RueckNeuPnr, "500");
  ASSERT_EQ(f.RueckNeuRechts.caption(), "1450.006");
  ASSERT_EQ(f.RueckNeuHoch.caption(), "1379.999");
  Neu(f.RueckRichtung2, "397.0000");
  EXPECT_EQ(f.RueckNeuRechts.caption(), "1537.508");
  EXPECT_EQ(f.RueckNeuHoch.caption(), "1371.401");
  job_->h.answerMessage(kMeldungJa, "Der Neupunkt 500 ist berechnet");
  ASSERT_TRUE(ui::user::closeByFrame(f));
  EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
  EXPECT_EQ(stand(), erwartet);
}
