// "Freie Stationierung" as a surveyor works it: connection rows typed, the
// fit, the station height, the station taken over, polar points typed and
// taken over, the Protokoll and batch file against hand-written fixtures,
// the replay of that batch file into a job holding only the known points,
// row deletion, the closing question, measurement files read block by block.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Fenstertest.h"
#include "TestSupport.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/DialogForm.h"
#include "shell/PDoppForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

class FStat : public fenstertest::Fenstertestfall {
 protected:
  FStat()
      : Fenstertestfall({}, [] {
          StationierungsfensterRegistrieren();
          Einstellungen().OptRissabfrage = false;
        }) {}
  QxFStatForm& Oeffnen() { return job_->Oeffnen<QxFStatForm>(job_->haupt().MenüKatasterFStat); }
  // Station number, symbol, instrument and reflector height typed; the
  // Enter in the reflector height leads into the connection grid.
  QxFStatForm& Station(const std::string& pnr, const std::string& sy = "",
                       const std::string& ih = "", const std::string& rh = "") {
    auto& f = Oeffnen();
    Eingeben(f.FstatStandPnr, pnr);
    Eingeben(f.FStatStandSym, sy);
    Eingeben(f.FStatInstrumentenHöhe, ih);
    Eingeben(f.FStatReflektorHöhe, rh);
    return f;
  }
  // One connection row: number, Hz, V, distance, Enter in the reflector
  // height (the default is taken).
  static void Anschluss(QxFStatForm& f, const std::string& pnr, const std::string& hz,
                        const std::string& v, const std::string& s) {
    for (const std::string& zelle : {pnr, hz, v, s}) {
      Zelle(f.FStatGitter, zelle);
      Enter(f.FStatGitter);
    }
    Enter(f.FStatGitter);
  }
  static void Polar(QxFStatForm& f, const std::string& pnr, const std::string& hz,
                    const std::string& v, const std::string& s, const std::string& sy) {
    for (const std::string& zelle : {pnr, hz, v, s, std::string(), sy}) {
      Zelle(f.FStatPolarGitter, zelle);
      Enter(f.FStatPolarGitter);
    }
  }
};

// --- the fit -------------------------------------------------------------------

// Station (1000, 1000), orientation 25 gon, scale 1: the targets north, east
// and south at 100 m are read at Hz 375, 75 and 175 (bearing - 25).
TEST_F(FStat, SynthetischeStationBeideAusgleiche) {
  for (int knopf : {0, 1}) {
    SCOPED_TRACE(knopf);
    Neu({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}});
    auto& f = Station("100");
    Anschluss(f, "11", "375", "100", "100");
    Anschluss(f, "12", "75", "100", "100");
    Anschluss(f, "13", "175", "100", "100");
    EXPECT_EQ(f.FstatAnzahl, 3);
    ui::user::click(f.FstatBerechnen(knopf));
    EXPECT_EQ(f.FstatRechenart, knopf == 0 ? 2 : 3);
    EXPECT_EQ(f.FstatStandRechts.caption(), "   1000.000");  // 7 integer places
    EXPECT_EQ(f.FstatStandHoch.caption(), "   1000.000");
    EXPECT_EQ(f.FStatMaßstab.caption(), "1.000000");
    EXPECT_NEAR(f.FstatStpOrientierung, 25.0, 1e-9);
    EXPECT_EQ(BibFormatZahl(Wert(f.FstatStpOrientierung), -1, 4), "25.0000");
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(f.FstatAbwVY[i], 0, 1e-9);
      EXPECT_NEAR(f.FstatAbwVX[i], 0, 1e-9);
      EXPECT_NEAR(f.FstatAbwWL[i], 0, 1e-9);
    }
    EXPECT_TRUE(f.FStatAbwGitter.visible());
    EXPECT_FALSE(f.FStatGitter.visible());
    EXPECT_EQ(f.FstatBerechnen(2).caption(), "Stp.übernehmen");
    EXPECT_EQ(f.FstatAbwAnz(knopf).caption(), "Koord.anzeigen");
  }
}

// Hs = H + t - s cos V - i; weights 1/s: (2 * 100.00 + 100.03) / 3 = 100.010.
// Without any point height the station has none (0).
TEST_F(FStat, StandpunkthoeheGewichtetUndOhneHoehen) {
  struct Fall {
    double h1, h2;
    const char* hoehe;
  };
  for (const Fall& fall : {Fall{100.00, 100.03, "100.010"}, Fall{0, 0, "0.000"}}) {
    Neu({{"11", 1000, 1050, fall.h1}, {"12", 1100, 1000, fall.h2}, {"13", 1000, 900}});
    auto& f = Station("100");
    Anschluss(f, "11", "0", "100", "50");
    Anschluss(f, "12", "100", "100", "100");
    Anschluss(f, "13", "200", "100", "100");
    ui::user::click(f.FstatBerechnen(0));
    EXPECT_EQ(BibTrimAlles(Wert(f.FStatStandHöhe.caption())), fall.hoehe);
    // The point without height has no say and an empty dH.
    EXPECT_FALSE(f.FstatAbwDH[2].has_value());
    EXPECT_EQ(f.FStatAbwGitter.textMatrix(3, 4), "");
  }
}

TEST_F(FStat, AusgleichMitWenigerAlsZweiPunktenAbgewiesen) {
  Neu({{"11", 1000, 1100}});
  auto& f = Station("100");
  Anschluss(f, "11", "0", "100", "100");
  job_->h.answerMessage(kMeldungOK, "mindestens 2");
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_TRUE(f.FStatGitter.visible());
  EXPECT_FALSE(f.FstatBerechnen(2).visible());
}

// Two points and the Helmert fit determine no MK and ML: shown empty.
TEST_F(FStat, MkUndMlLeerOhneUeberbestimmung) {
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}});
  auto& f = Station("100");
  Anschluss(f, "11", "0", "100", "100");
  Anschluss(f, "12", "100", "100", "100");
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_FALSE(f.FstatStpMK.has_value());
  EXPECT_EQ(f.FStatMK.caption(), "");
  EXPECT_EQ(f.FStatML.caption(), "");
}

// --- the connection grid ---------------------------------------------------------

TEST_F(FStat, ZeileZaehltMitStreckeUndVertikalNurWennLeer) {
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}});
  auto& f = Station("100");
  Zelle(f.FStatGitter, "11");
  Enter(f.FStatGitter);
  EXPECT_EQ(f.FStatGitter.col(), 4);
  EXPECT_EQ(f.FStatGitter.textMatrix(1, 1), "   1000.000");
  // A zenith angle typed first stays when the direction is completed.
  f.FStatGitter.setTextMatrix(1, 5, "98");
  Zelle(f.FStatGitter, "10");
  Enter(f.FStatGitter);
  EXPECT_DOUBLE_EQ(f.FstatAnschlVertikal[0], 98);
  Enter(f.FStatGitter);  // V taken
  Zelle(f.FStatGitter, "100");
  Enter(f.FStatGitter);
  // Number, direction and distance: the row counts already.
  EXPECT_EQ(f.FstatAnzahl, 1);
  EXPECT_EQ(f.FStatGitter.col(), 7);
}

TEST_F(FStat, ZeileLoeschenFragtUndVerschiebtAlleListen) {
  Neu({{"11", 1000, 1100, 5}, {"12", 1100, 1000, 6}, {"13", 1000, 900, 7}});
  auto& f = Station("100");
  Anschluss(f, "11", "1", "100", "101");
  Anschluss(f, "12", "2", "100", "102");
  Anschluss(f, "13", "3", "100", "103");
  f.FStatGitter.select(3, 0);
  job_->h.answerMessage(kMeldungNein, "3. Messung löschen ?");
  fenstertest::Taste(f.FStatGitter, ui::key::Delete);
  EXPECT_EQ(f.FstatAnzahl, 3);
  f.FStatGitter.select(2, 0);
  job_->h.answerMessage(kMeldungJa, "2. Messung löschen ?");
  fenstertest::Taste(f.FStatGitter, ui::key::Delete);
  EXPECT_EQ(f.FstatAnzahl, 2);
  EXPECT_EQ(f.FstatAnschlPunktnr[1], "13");
  EXPECT_DOUBLE_EQ(f.FstatAnschlRichtung[1], 3);
  EXPECT_DOUBLE_EQ(f.FstatAnschlDistanz[1], 103);
  EXPECT_DOUBLE_EQ(f.FstatAnschlHoch[1], 900);
  EXPECT_DOUBLE_EQ(f.FstatAnschlHoehe[1], 7);
  EXPECT_EQ(f.FStatGitter.textMatrix(2, 0), "13");
  EXPECT_EQ(f.FStatGitter.textMatrix(2, 6), "103");
}

// --- station, polar points, Protokoll and batch file --------------------------------

const std::vector<Punkt> kPunkte = {
    {"11", 1000, 1100, 50.0}, {"12", 1100, 1000, 50.06}, {"13", 1000, 900}};

TEST_F(FStat, StationUndPolarpunkteProtokollUndStapelBytegenau) {
  Neu(kPunkte);
  auto& f = Station("100", "5", "1,5", "1.3");
  Anschluss(f, "11", "375", "100", "100");
  Anschluss(f, "12", "75", "100", "100,02");
  Anschluss(f, "13", "175.005", "100", "99.99");
  ui::user::click(f.FstatBerechnen(0));
  ui::user::click(f.FstatBerechnen(2));
  // The station is stored with its height; the polar grid follows.
  const int s = KorIndex(Wert("100"));
  ASSERT_GE(s, 0);
  EXPECT_NEAR(Kor().KorHoehe(s), 49.830, 5e-4);
  EXPECT_EQ(Kor().KorSymbol(s), "5");
  EXPECT_TRUE(f.FStatPolarGitter.visible());
  EXPECT_EQ(f.FstatBerechnen(0).caption(), "Schnurgerüst");
  EXPECT_EQ(f.FstatBerechnen(2).caption(), "Pkte übernehmen");
  Polar(f, "201", "75", "100", "10", "3");
  Polar(f, "202", "175", "95", "20", "");
  EXPECT_EQ(f.FstatPolarAnzahl, 2);
  ui::user::click(f.FstatBerechnen(2));
  EXPECT_GE(KorIndex(Wert("201")), 0);
  EXPECT_GE(KorIndex(Wert("202")), 0);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
  EXPECT_EQ(ui::find<QxFStatForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("fstat-station.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()),
            fenstertest::Fixture("fstat-station-einzel.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("fstat-station.sta"));
  // After closing, a "VR 19.70" heading is the polar window's again.
  EXPECT_FALSE(Protokoll().DruckFStatModus);
}

TEST_F(FStat, AufzeichnungInLeerenAuftragAbgespielt) {
  Neu(kPunkte);
  const auto sta = job_->Ordner() / "fs.sta";
  testsupport::DateiBytesSchreiben(sta, fenstertest::Fixture("fstat-station.sta"));
  int module = 0;
  job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& f = static_cast<QxFStatForm&>(w);
    ++module;
    EXPECT_EQ(f.caption(), "Freie Stationierung: Polare Punkte");
    EXPECT_EQ(f.FstatEnd(10).caption(), "Weiter");
    EXPECT_EQ(f.FstatEnd(1).caption(), "- Stop - ");
  });
  EXPECT_EQ(module, 1);
  EXPECT_FALSE(Stapel().StapelModus);
  struct P {
    const char* pnr;
    double r, h, z;
  };
  for (const P& p : {P{"100", 999.997, 999.995, 49.830}, P{"201", 1009.996, 999.996, 50.030},
                     P{"202", 999.998, 980.057, 51.599}}) {
    const int i = KorIndex(Wert(p.pnr));
    ASSERT_GE(i, 0) << p.pnr;
    EXPECT_NEAR(Kor().KorRechts(i), p.r, 5e-4) << p.pnr;
    EXPECT_NEAR(Kor().KorHoch(i), p.h, 5e-4) << p.pnr;
    EXPECT_NEAR(Kor().KorHoehe(i), p.z, 5e-4) << p.pnr;
  }
  EXPECT_EQ(Kor().KorSymbol(KorIndex(Wert("201"))), "3");
  // The same Protokoll records as the interactive work; nothing recorded.
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("fstat-station.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_FALSE(Protokoll().DruckFStatModus);
}

// Five polar points, the "Punkt vorhanden" question cancelled at the fourth:
// three stored with their lines, rows 4 and 5 move up to 1 and 2.
TEST_F(FStat, UebernahmeAbgebrochenBeimViertenPunkt) {
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}, {"304", 5, 5}});
  auto& f = Station("100");
  Anschluss(f, "11", "0", "100", "100");
  Anschluss(f, "12", "100", "100", "100");
  Anschluss(f, "13", "200", "100", "100");
  ui::user::click(f.FstatBerechnen(0));
  ui::user::click(f.FstatBerechnen(2));
  for (int k = 1; k <= 5; ++k)
    Polar(f, std::to_string(300 + k), std::to_string(20 * k), "100", "10", "");
  const auto staVorher = Auftrag::Zeilen(job_->Stapeldatei()).size();
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::closeByFrame(d); });
  ui::user::click(f.FstatBerechnen(2));
  for (const char* p : {"301", "302", "303"}) EXPECT_GE(KorIndex(Wert(p)), 0) << p;
  EXPECT_LT(KorIndex(Wert("305")), 0);
  EXPECT_EQ(Auftrag::Zeilen(job_->Stapeldatei()).size(), staVorher + 3);
  EXPECT_EQ(f.FstatPolarAnzahl, 2);
  EXPECT_EQ(f.FstatPolarPunktnr[0], "304");
  EXPECT_EQ(f.FstatPolarPunktnr[1], "305");
  EXPECT_EQ(f.FStatPolarGitter.textMatrix(1, 0), "304");
  EXPECT_EQ(f.FStatPolarGitter.textMatrix(2, 0), "305");
  EXPECT_EQ(f.FStatPolarGitter.textMatrix(2, 4), "100");  // as typed
  EXPECT_EQ(f.FstatBerechnen(2).caption(), "Pkte übernehmen");
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
}

// Orientation 0, Hz 250, V 300 (the other face), s 10: e = 10 sin 300 = -10,
// (+7.071, +7.071) from the station.
TEST_F(FStat, PolarpunktInZweiterLage) {
  Neu({{"1", 1000, 1000}, {"2", 1000, 1100}});
  auto& f = Oeffnen();
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
  Eingeben(f.FstatStandPnr, "1");
  EXPECT_EQ(f.caption(), "Polare Punkte - Anschlußpunkt");
  EXPECT_EQ(f.FstatBerechnen(0).caption(), "Anschluß rechnen");
  EXPECT_EQ(f.FStatGitter.rows(), 2);
  Eingeben(f.FStatStandSym, "");
  Eingeben(f.FStatInstrumentenHöhe, "");
  Eingeben(f.FStatReflektorHöhe, "");
  Anschluss(f, "2", "0", "100", "100");
  EXPECT_EQ(f.FstatAnzahl, 1);
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_NEAR(f.FstatStpOrientierung, 0, 1e-12);
  EXPECT_EQ(f.FstatBerechnen(2).caption(), "Weiter: polare P.");
  ui::user::click(f.FstatBerechnen(2));
  Polar(f, "7", "250", "300", "10", "");
  EXPECT_EQ(f.FStatPolarGitter.textMatrix(1, 1), "1007.071");
  EXPECT_EQ(f.FStatPolarGitter.textMatrix(1, 2), "1007.071");
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

TEST_F(FStat, SchliessenFragtUndNeinBleibtOffen) {
  Neu({});
  auto& f = Oeffnen();
  job_->h.answerMessage(kMeldungNein, "Freie Stationierung \rbeenden ? ");
  ui::user::click(f.FstatEnd(10));
  EXPECT_NE(ui::find<QxFStatForm>(), nullptr);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
  EXPECT_EQ(ui::find<QxFStatForm>(), nullptr);
}

// --- measurement files ---------------------------------------------------------------

// The displays of the instrument's defaults and their captions lie in free
// space below the grids: they overlap no control of the window and are
// shown, in the normal layout (as opened, and after the strip followed a
// smaller window) and in the reduced one (its strip stays where it was
// designed: checked at heights whose grids end above it).
TEST_F(FStat, VorgabeanzeigenUeberdeckenNichts) {
  for (const int mdi : {1, 0}) {
    SCOPED_TRACE(mdi == 1 ? "normal" : "reduziert");
    Mdi().MDIAktiviert = mdi;
    auto& f = Oeffnen();
    ASSERT_EQ(f.FStatGitter.rows(), mdi == 1 ? 40 : 10);
    const std::vector<const ui::Control*> neu = {&f.FstatText(9),
                                                 &f.FstatText(10),
                                                 &f.FstatText(11),
                                                 &f.FStatPolarSymbolcode,
                                                 &f.FStatPolarLinienverbindung,
                                                 &f.FStatPolarReflektorhöhe};
    for (const int hoehe : {mdi == 1 ? f.height() : 9300, 9300, 8200}) {
      SCOPED_TRACE(hoehe);
      ui::user::resize(f, f.width(), hoehe);
      for (const ui::Control* a : neu) {
        EXPECT_TRUE(a->shownToUser()) << a->name();
        for (const auto& b : f.controls()) {
          if (b.get() == a || b->container() != nullptr) continue;
          const bool getrennt =
              a->left() + a->width() <= b->left() || b->left() + b->width() <= a->left() ||
              a->top() + a->height() <= b->top() || b->top() + b->height() <= a->top();
          EXPECT_TRUE(getrennt) << a->name() << "(" << a->index() << ") " << b->name() << "("
                                << b->index() << ")";
        }
      }
    }
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    ui::user::closeByFrame(f);
  }
}

TEST_F(FStat, GsiDateiBlockweiseBisZumEnde) {
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}});
  const auto gsi = job_->Ordner() / "mess.gsi";
  testsupport::DateiBytesSchreiben(gsi, fenstertest::Fixture("zwei-bloecke.gsi"));
  auto& f = Oeffnen();
  job_->h.answerFile({gsi.string()});
  ui::user::click(f.FstatAusGSI(0));
  EXPECT_EQ(f.FstatAusGSI(0).caption(), "weiter aus Meßdatei");
  EXPECT_EQ(f.FstatStandPnr.text(), "100");
  EXPECT_EQ(f.FstatAnzahl, 3);
  EXPECT_EQ(f.FstatPolarAnzahl, 1);
  EXPECT_EQ(f.FstatPolarPunktnr[0], "201");
  EXPECT_FALSE(f.FstatStandPnr.enabled());
  EXPECT_EQ(f.FStatInstrumentenHöhe.text(), "1.500");
  // A cancelled chooser in a fresh window leaves it usable.
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
  auto& g = Oeffnen();
  job_->h.cancelFile();
  ui::user::click(g.FstatAusGSI(0));
  EXPECT_TRUE(g.FstatStandPnr.enabled());
  EXPECT_TRUE(g.FStatGitter.enabled());
  EXPECT_TRUE(g.FstatNeu.visible());
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(g);
}

TEST_F(FStat, GsiDateiMitSternWirdMitZeileAbgewiesen) {
  Neu({{"11", 1000, 1100}});
  const auto gsi = job_->Ordner() / "stern.gsi";
  testsupport::DateiBytesSchreiben(gsi,
                                   "410001+00000060 42....+00000100 \r\n"
                                   "110002+00000011 21.324+3750**00 22.324+10000000 \r\n");
  auto& f = Oeffnen();
  job_->h.answerFile({gsi.string()});
  job_->h.answerMessage(kMeldungOK, "Zeile 2");
  ui::user::click(f.FstatAusGSI(0));
  EXPECT_TRUE(f.FstatStandPnr.enabled());
  EXPECT_EQ(f.FstatAnzahl, 0);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

}  // namespace
