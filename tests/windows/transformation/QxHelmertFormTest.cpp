// "Helmert- / Affintransformation" as a surveyor works it: the Paßpunktdatei
// chosen, control points switched, both presses of both fits, the question,
// the store moved in place with its report and batch module (fixtures written
// by hand), the replay of that module into a job holding only the old points,
// and the faults and bad input the window refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Fenstertest.h"
#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "windows/transformation/QxHelmertForm.h"
#include "windows/transformation/Transformationsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Punkt;

namespace {

namespace fs = std::filesystem;

// The old system: a 100 m square, a point 150 m east of its west side.
const std::vector<Punkt> kAlt = {{"101", 1000, 1000, 12.5, "7"},
                                 {"102", 1100, 1000},
                                 {"103", 1100, 1100},
                                 {"104", 1000, 1100},
                                 {"200", 1200, 1000, 0, "3"}};
// The new system: the square turned by 100 gon (90 degrees) and shifted.
const std::vector<Punkt> kNeu = {
    {"101", 5000, 6100}, {"102", 5000, 6000}, {"103", 5100, 6000}, {"104", 5100, 6100}};

// Only the fixed tail of the question. answerMessage takes a part of the shown text, so the
// constant fits whatever point count stands before it. Tests that care about the count spell the
// number out themselves.
const char* const kFrage = "Punkte werden nun transformiert.";

// The window reference a helper returns lives as long as the job that handed it out. After
// job_.reset() or Neu() it must not be touched again, while a window that has merely closed can
// still be read.
class Helmert : public fenstertest::Fenstertestfall {
 protected:
  // The lambda captures nothing, because the base class takes a plain function pointer. Tests that
  // need the header fields set OptRissabfrage to true after the job exists and before they open
  // the window.
  Helmert()
      : Fenstertestfall(kAlt, [] {
          TransformationsfensterRegistrieren();
          Einstellungen().OptRissabfrage = false;
        }) {}
  // A KOR file of these points in the job's folder.
  std::string Datei(const std::vector<Punkt>& punkte, const std::string& name = "neu.kor") {
    // Height and symbol of the points are left out: the written height is 0.000 for each line.
    // Coordinates are rounded to three decimals, so test values must not carry more than
    // millimetres if they are to arrive unchanged.
    std::vector<std::string> z;
    for (const Punkt& p : punkte) {
      char zeile[160];
      std::snprintf(zeile, sizeof zeile, "%s %.3f %.3f 0.000", p.pnr.c_str(), p.rechts, p.hoch);
      z.push_back(zeile);
    }
    const fs::path datei = job_->Ordner() / name;
    std::string fehler;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this helper returns the
    // path.
    EXPECT_TRUE(TextdateiSchreiben(datei.string(), z, fehler)) << fehler;
    return datei.string();
  }
  // The window opened from the tool bar with this Paßpunktdatei chosen.
  QxHelmertForm& Oeffnen(const std::string& datei) {
    // The answer has to be queued before the click: the window asks for its file while it is being
    // opened, within that click.
    job_->h.answerFile({datei});
    return job_->Oeffnen<QxHelmertForm>(job_->haupt().ImageHelmert);
  }
  QxHelmertForm& OeffnenMit(const std::vector<Punkt>& neu) { return Oeffnen(Datei(neu)); }
  // Both presses of a start button, the question answered.
  void Transformieren(QxHelmertForm&, ui::Button& start, int antwort = kMeldungOK) {
    // The first press computes the fit and shows it without a question. The second one asks, so
    // its answer is queued between the two. This works only while the window is in its first stage
    // (HelmertStufe 0); with a fit already shown, the first click here would meet the question
    // with no answer queued.
    ui::user::click(start);
    job_->h.answerMessage(antwort, kFrage);
    ui::user::click(start);
  }
  // A file's bytes with the job's folder written as "/vermessung" (the file
  // is Windows-1252, the folder's name in it too).
  std::string Bytes(const fs::path& datei) const {
    // The job's folder differs from job to job, while the hand-written fixtures name a fixed one.
    // Without the replacement a module that records the Paßpunktdatei's path could not be compared
    // byte for byte.
    std::string b = Auftrag::Bytes(datei);
    const std::string ordner = Cp1252AusUtf8(job_->Ordner().string());
    // The search goes on from the place just replaced, so a file that names the folder several
    // times is converted throughout.
    for (std::size_t p = b.find(ordner); p != std::string::npos; p = b.find(ordner, p))
      b.replace(p, ordner.size(), "/vermessung");
    return b;
  }
  // Looks the point up by its number at each call instead of keeping an index, so the same check
  // can run before and after a transformation and again on the store of a later job.
  static double Rechts(const std::string& pnr) { return Kor().KorRechts(KorIndex(Wert(pnr))); }
  static double Hoch(const std::string& pnr) { return Kor().KorHoch(KorIndex(Wert(pnr))); }
  // Returns the whole row, so comparing it with a list also checks the number of columns: a grid
  // with one column too many fails even when the texts agree.
  static std::vector<std::string> Zeile(const ui::Grid& g, int r) {
    std::vector<std::string> z;
    for (int c = 0; c < g.cols(); ++c) z.push_back(g.textMatrix(r, c));
    return z;
  }
};

using Zellen = std::vector<std::string>;

// --- the rotation run ----------------------------------------------------------

TEST_F(Helmert, DrehungMitBerichtUndStapelmodul) {
  // The square fixes the mapping new Y = 4000 + old Hoch and new X = 7100 - old Rechts. Point 101
  // (1000, 1000) goes to (5000, 6100) and the point outside the square, 200 (1200, 1000), to
  // (5000, 5900).
  auto& f = OeffnenMit(kNeu);
  EXPECT_EQ(f.caption(), "Helmert- / Affintransformation");
  EXPECT_EQ(f.HelmertDateinamenanzeige.caption(), (job_->Ordner() / "neu.kor").string());
  // Four rows although the store holds five points: 200 is missing from the Paßpunktdatei and so
  // cannot be a control point. It is moved all the same.
  ASSERT_EQ(f.HelmertGitterAnzahl, 4);
  const ui::Grid& p = f.HelmertPasspunktgitter;
  EXPECT_TRUE(p.visible());
  EXPECT_FALSE(f.HelmertKoordinatengitter.visible());
  EXPECT_EQ(p.rows(), 5);
  EXPECT_EQ(Zeile(p, 0), (Zellen{"gült.?", "Paßpktnr.", "Y", "X", "eta", "xi"}));
  // Y and X are the new system, eta and xi the old one. Numbers are right-aligned to 8 places and
  // coordinates to 12 with three decimals, and the blanks are part of the comparison.
  EXPECT_EQ(Zeile(p, 1), (Zellen{"Ja", "     101", "    5000.000", "    6100.000", "    1000.000",
                                 "    1000.000"}));
  EXPECT_EQ(Zeile(p, 3), (Zellen{"Ja", "     103", "    5100.000", "    6000.000", "    1100.000",
                                 "    1100.000"}));
  EXPECT_EQ(p.colWidth(0), 600);
  EXPECT_EQ(p.colWidth(5), 1350);

  // First press: the parameters, nothing written.
  ui::user::click(f.HelmertHelmertStart);
  const ui::Grid& e = f.HelmertKoordinatengitter;
  EXPECT_TRUE(e.visible());
  EXPECT_FALSE(p.visible());
  // Eleven fixed rows (0 to 10, the last one heading the residuals) and then one row per control
  // point. The residuals therefore start at row 11, and 104 as the fourth point stands in row 14.
  ASSERT_EQ(e.rows(), 4 + 11);
  EXPECT_EQ(Zeile(e, 1), (Zellen{"Maßst. M = ", " 1.0000000000", "Epsilon  = ", "100.0000 gon"}));
  // a is M times the cosine and b is M times the sine of the rotation: for M = 1 and 100 gon that
  // gives 0 and 1.
  EXPECT_EQ(Zeile(e, 2), (Zellen{"Param. a = ", " 0.0000000000", "Param. b = ", " 1.0000000000"}));
  EXPECT_EQ(Zeile(e, 3), (Zellen{"", "", "", ""}));
  EXPECT_EQ(Zeile(e, 4), (Zellen{"Schwerpunkt", "altes System:", "", ""}));
  // The mean of the four corners alone. If 200 took part, the old Rechts would be 1080 instead of
  // 1050.
  EXPECT_EQ(Zeile(e, 5), (Zellen{"Rechts = ", "   1050.000", "Hoch  = ", "   1050.000"}));
  EXPECT_EQ(Zeile(e, 6), (Zellen{"Schwerpunkt", "neues System:", "", ""}));
  EXPECT_EQ(Zeile(e, 7), (Zellen{"Y      = ", "   5050.000", "X     = ", "   6050.000"}));
  EXPECT_EQ(Zeile(e, 9), (Zellen{"Abweichungen:", "", "", ""}));
  EXPECT_EQ(Zeile(e, 10), (Zellen{"Punktnummer", "vY[m]", "vX[m]", "WL[m]"}));
  EXPECT_EQ(Zeile(e, 14), (Zellen{"     104", "      0.000", "      0.000", "      0.000"}));
  EXPECT_EQ(e.colWidth(2), 1600);
  EXPECT_EQ(f.HelmertHelmertStart.caption(), "Starten");
  EXPECT_EQ(f.HelmertEnde.caption(), "- Zurück -");
  // While a result is shown the other fit's button is hidden, so the second press can only carry
  // on the fit whose parameters the surveyor sees.
  EXPECT_FALSE(f.HelmertAffinStart.visible());
  EXPECT_FALSE(f.HelmertPasspunkteAllean.visible());
  EXPECT_FALSE(f.HelmertMGleich1.enabled());
  // The adaptation may still be chosen between the two presses, since it acts on the moving of the
  // store and not on the fit. M=1 changes the fit itself and is locked.
  EXPECT_TRUE(f.HelmertAnpassungHelmert.enabled());
  EXPECT_EQ(f.HelmertStufe, 1);
  // The report belongs to the second press. A surveyor who only looks at the parameters and goes
  // back leaves no trace in the Protokoll.
  EXPECT_FALSE(fs::exists(job_->Protokoll()));

  // Second press: the question with the count, then the store moves.
  job_->h.answerMessage(kMeldungOK, "5 Punkte werden nun transformiert.\rDies kann nicht mehr");
  // The question counts the 5 points of the store that will move, not the 4 control points.
  ui::user::click(f.HelmertHelmertStart);
  // The window closes itself after the store has moved. Reading f is still allowed because the job
  // keeps the window alive.
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(job_->h.messages().back().message.titel, "Helmert-Transformation");
  // The fit is exact here, so a control point lands on its given coordinates and the tolerance can
  // be far below a millimetre. 200 shows that points outside the control points follow the same
  // mapping.
  EXPECT_NEAR(Rechts("101"), 5000, 1e-9);
  EXPECT_NEAR(Hoch("101"), 6100, 1e-9);
  EXPECT_NEAR(Rechts("200"), 5000, 1e-9);
  EXPECT_NEAR(Hoch("200"), 5900, 1e-9);
  // Heights and symbols stay.
  EXPECT_EQ(Kor().KorHoehe(KorIndex(Wert("101"))), 12.5);
  EXPECT_EQ(Kor().KorSymbol(KorIndex(Wert("200"))), "3");
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
  // Byte comparison with files written by hand: blanks, line ends and the fixed clock time all
  // count.
  EXPECT_EQ(Bytes(job_->Protokoll()), fenstertest::Fixture("helmert-drehung.dru"));
  EXPECT_EQ(Bytes(job_->Stapeldatei()), fenstertest::Fixture("helmert-drehung.sta"));
  // Without the header fields the Berechnungsnummer stays.
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "1");
}

// A recorded module must give the same store and the same report when it is run in another job
// that starts from the old points.
TEST_F(Helmert, DrehungIngespieltInLeerenAuftrag) {
  auto& f = OeffnenMit(kNeu);
  Transformieren(f, f.HelmertHelmertStart);
  ASSERT_FALSE(f.isLoaded());
  // Report, batch file copy and paths are taken now, since job_ is null after the reset and can no
  // longer be asked for its folder.
  const std::string bericht = Auftrag::Bytes(job_->Protokoll());
  const fs::path sta = job_->Ordner() / "drehung.sta";
  fs::copy_file(job_->Stapeldatei(), sta);
  const fs::path neu = job_->Ordner() / "neu.kor";
  job_.reset();  // the old job closes; its folder and files stay
  Neu(kAlt);
  int module = 0;
  job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    // A cast to a reference throws when the run shows some other window, so a wrong module fails
    // the test instead of being skipped.
    auto& h = dynamic_cast<QxHelmertForm&>(w);
    ++module;
    // The module names the Paßpunktdatei by its full path in the first job's folder, so that file
    // must still exist when the module is replayed.
    EXPECT_EQ(h.HelmertNeuDateiname, neu.string());
    EXPECT_EQ(h.HelmertGitterAnzahl, 4);
    EXPECT_TRUE(h.HelmertHelmertStart.enabled());
    // The module decides the kind of fit, so the button of the other one is locked during the
    // replay.
    EXPECT_FALSE(h.HelmertAffinStart.enabled());
    // The transformation closes the window and hands the run on by itself, so Abspielen clicks no
    // "Weiter" for this module.
    Transformieren(h, h.HelmertHelmertStart);
  });
  // Without this count the test would pass even if the run had shown no window, because the checks
  // above sit in the callback.
  EXPECT_EQ(module, 1);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_NEAR(Rechts("200"), 5000, 1e-9);
  EXPECT_NEAR(Hoch("200"), 5900, 1e-9);
  // The raw bytes can be equal because the clock is fixed and the report does not depend on the
  // job's folder.
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), bericht);
  // Nothing is recorded during the run.
  EXPECT_FALSE(fs::exists(job_->Stapeldatei()));
}

// A Paßpunktdatei naming 103 twice: a row per entry, each with its own pair.
// The first 103 switched off, the fit runs over 101, 102, the second 103
// (5100.1, 6000.05) and 104 (worked out apart by least squares through the
// centroids); taking the first pair for both rows would fit the square
// exactly and put 200 at (5000, 5900). The module records both rows, and the
// replay gives each its own pair again.
TEST_F(Helmert, DoppeltePasspunktnummerJedesPaarEinmal) {
  std::vector<Punkt> neu = kNeu;
  // Inserted behind the first 103 and before 104, so the two entries become rows 3 and 4 and 104
  // moves to row 5.
  neu.insert(neu.begin() + 3, Punkt{"103", 5100.1, 6000.05});
  auto& f = OeffnenMit(neu);
  ASSERT_EQ(f.HelmertGitterAnzahl, 5);
  const ui::Grid& p = f.HelmertPasspunktgitter;
  EXPECT_EQ(Zeile(p, 3), (Zellen{"Ja", "     103", "    5100.000", "    6000.000", "    1100.000",
                                 "    1100.000"}));
  EXPECT_EQ(Zeile(p, 4), (Zellen{"Ja", "     103", "    5100.100", "    6000.050", "    1100.000",
                                 "    1100.000"}));
  // Column 0 is the switch. The first 103 goes off while row 4, of the same number, must keep its
  // state and its own coordinates.
  ui::user::clickCell(f.HelmertPasspunktgitter, 3, 0);
  EXPECT_EQ(p.textMatrix(3, 0), "Nein");
  EXPECT_EQ(p.textMatrix(4, 2), "    5100.100");
  // The second 103 lies (0.100, 0.050) off the exact square. The shift of the centroids takes up a
  // quarter of that at each corner, and at 103 rotation and scale take up another quarter, so 103
  // ends half way at (5100.050, 6000.025). At the opposite corner 101 the two quarters cancel out.
  // The lambda reads the store afresh, so it also serves the replayed job below.
  auto pruefen = [this] {
    const struct {
      const char* pnr;
      double rechts, hoch;
    } soll[] = {{"101", 5000.0000, 6100.0000}, {"102", 5000.0375, 5999.9875},
                {"103", 5100.0500, 6000.0250}, {"104", 5100.0125, 6100.0375},
                {"200", 5000.0750, 5899.9750}};
    for (const auto& s : soll) {
      EXPECT_NEAR(Rechts(s.pnr), s.rechts, 1e-4) << s.pnr;
      EXPECT_NEAR(Hoch(s.pnr), s.hoch, 1e-4) << s.pnr;
    }
  };
  Transformieren(f, f.HelmertHelmertStart);
  ASSERT_FALSE(f.isLoaded());
  pruefen();
  EXPECT_EQ(Bytes(job_->Stapeldatei()), fenstertest::Fixture("helmert-doppelt.sta"));

  const fs::path sta = job_->Ordner() / "doppelt.sta";
  fs::copy_file(job_->Stapeldatei(), sta);
  job_.reset();
  Neu(kAlt);
  job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& h = dynamic_cast<QxHelmertForm&>(w);
    // The switched-off row has to survive the recording as well: were it on again, both pairs
    // would take part and the result would differ.
    EXPECT_EQ(h.HelmertPasspunktgitter.textMatrix(3, 0), "Nein");
    EXPECT_EQ(h.HelmertPasspunktgitter.textMatrix(4, 2), "    5100.100");
    Transformieren(h, h.HelmertHelmertStart);
  });
  pruefen();
}

// --- the worked cases of the fits ----------------------------------------------

TEST_F(Helmert, ErsterNeuerPunktVierZentimeterOestlicher) {
  auto neu = kNeu;
  neu[0].rechts = 5000.040;
  for (bool anpassung : {false, true}) {
    SCOPED_TRACE(anpassung ? "mit Anpassung" : "ohne Anpassung");
    // Each pass needs a new job, because the pass before has moved the store and closed the
    // window.
    Neu(kAlt);
    auto& f = OeffnenMit(neu);
    ui::user::click(f.HelmertHelmertStart);
    const ui::Grid& e = f.HelmertKoordinatengitter;
    // The 0.040 in Y at one corner changes a and b by 0.0001 each: M = sqrt(0.9999² + 0.0001²) =
    // 0.9999000050, and the rotation grows by 0.0001 rad = 0.0064 gon.
    EXPECT_EQ(Zeile(e, 1)[1], " 0.9999000050");
    EXPECT_EQ(Zeile(e, 1)[3], "100.0064 gon");
    // vY, vX, WL: 0.020/0.000/0.020, -0.010/-0.010/0.014, 0/0/0, -0.010/0.010/0.014.
    const double rest[4][3] = {
        {0.02, 0, 0.02}, {-0.01, -0.01, 0.01414}, {0, 0, 0}, {-0.01, 0.01, 0.01414}};
    // A residual is the given coordinate minus the transformed one: 101 is given at 5000.040 and
    // comes out at 5000.020, hence +0.020. The opposite corner 103 has none.
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(f.HelmertPassVY[i], rest[i][0], 1e-5) << i;
      EXPECT_NEAR(f.HelmertPassVX[i], rest[i][1], 1e-5) << i;
      EXPECT_NEAR(f.HelmertPassWL[i], rest[i][2], 1e-5) << i;
    }
    EXPECT_EQ(Zeile(e, 11)[1], "      0.020");
    EXPECT_EQ(Zeile(e, 12), (Zellen{"     102", "     -0.010", "     -0.010", "      0.014"}));
    EXPECT_EQ(Zeile(e, 14), (Zellen{"     104", "     -0.010", "      0.010", "      0.014"}));
    // Ticked after the first press on purpose: the residuals checked above stay the same, and only
    // the moving of the store uses them.
    if (anpassung) ui::user::click(f.HelmertAnpassungHelmert);
    job_->h.answerMessage(kMeldungOK, kFrage);
    ui::user::click(f.HelmertHelmertStart);
    ASSERT_FALSE(f.isLoaded());
    const auto zeilen = Auftrag::Zeilen(job_->Protokoll());
    auto steht = [&](const std::string& text) {
      return std::find(zeilen.begin(), zeilen.end(), text) != zeilen.end();
    };
    // [vv] = 0.0004 + 0.0002 + 0 + 0.0002 = 0.0008. Eight coordinates less four parameters leave
    // 4, so MK = sqrt(0.0008 / 4) = 0.014, and ML is that times the square root of 2, 0.020.
    EXPECT_TRUE(steht("    Standardabweichung einer Koordinate       MK=      0.014 m"));
    EXPECT_TRUE(steht("    Standardabweichung eines Punktes          ML=      0.020 m"));
    // 1.5 MK = 0.021: no residual is marked.
    for (const std::string& z : zeilen) EXPECT_EQ(z.find("1.5MK"), std::string::npos) << z;
    if (!anpassung) {
      // The plain fit leaves the control points their residuals: 101 stays 2 cm away from its
      // given Rechts.
      EXPECT_NEAR(Rechts("200"), 5000.000, 5e-4);
      EXPECT_NEAR(Hoch("200"), 5900.020, 5e-4);
      EXPECT_NEAR(Rechts("101"), 5000.020, 5e-4);  // its residual away
    } else {
      // With the adaptation a control point gets its own residual back almost entirely, its weight
      // at distance 0 being overwhelming, so it lands on its given coordinates within a
      // millimetre.
      for (const Punkt& p : neu) {
        EXPECT_NEAR(Rechts(p.pnr), p.rechts, 1e-3) << p.pnr;
        EXPECT_NEAR(Hoch(p.pnr), p.hoch, 1e-3) << p.pnr;
      }
      // The residuals are weighted with 1/distance² in the old system. For 200 the squared
      // distances to 101, 102, 103 and 104 are 40000, 10000, 20000 and 50000, which gives -0.0036
      // in Y and -0.0041 in X: from (5000.000, 5900.020) to (4999.9964, 5900.0159).
      EXPECT_NEAR(Rechts("200"), 4999.996, 5e-4);
      EXPECT_NEAR(Hoch("200"), 5900.016, 5e-4);
      // The adapted points are reported after the point lines.
      EXPECT_TRUE(steht(std::string("    ") + "   4999.9964" + " " + "   5900.0159" + " " +
                        "  -0.004" + " " + "  -0.004" + std::string(10, ' ') + "     200"));
    }
  }
}

// The affine fit of the same square. It has to agree with the Helmert fit in the result but shows
// two scales and two rotations, and its own title, report heading and module heading.
TEST_F(Helmert, AffinDrehung) {
  auto& f = OeffnenMit(kNeu);
  ui::user::click(f.HelmertAffinStart);
  const ui::Grid& e = f.HelmertKoordinatengitter;
  // The affine result has fifteen fixed rows instead of eleven, so its residuals begin at row 15.
  ASSERT_EQ(e.rows(), 4 + 15);
  EXPECT_EQ(Zeile(e, 1), (Zellen{"M1 = ", " 1.000000", "Epsilon1= ", "100.0000 gon"}));
  // The second axis stands a quarter circle further on: with right angles kept, Epsilon2 is
  // Epsilon1 plus 100 gon.
  EXPECT_EQ(Zeile(e, 2), (Zellen{"M2 = ", " 1.000000", "Epsilon2= ", "200.0000 gon"}));
  // X = a10 + a11 * Hoch + a12 * Rechts and Y = a20 + a21 * Hoch + a22 * Rechts. For 101 that is
  // 7100 - 1000 = 6100 and 4000 + 1000 = 5000.
  EXPECT_EQ(Zeile(e, 4), (Zellen{"a10= ", "   7100.0000", "a20 = ", "   4000.0000"}));
  EXPECT_EQ(Zeile(e, 5), (Zellen{"a11= ", " 0.0000000000", "a12 = ", "-1.0000000000"}));
  EXPECT_EQ(Zeile(e, 6), (Zellen{"a21= ", " 1.0000000000", "a22 = ", " 0.0000000000"}));
  EXPECT_EQ(Zeile(e, 9), (Zellen{"Rechts = ", "   1050.000", "Hoch  = ", "   1050.000"}));
  EXPECT_EQ(Zeile(e, 14), (Zellen{"Punktnummer", "vY[m]", "vX[m]", "WL[m]"}));
  EXPECT_FALSE(f.HelmertHelmertStart.visible());
  EXPECT_TRUE(f.HelmertAffinStart.enabled());
  EXPECT_EQ(f.HelmertAffinStart.caption(), "Starten");
  job_->h.answerMessage(kMeldungOK, kFrage);
  ui::user::click(f.HelmertAffinStart);
  ASSERT_FALSE(f.isLoaded());
  EXPECT_EQ(job_->h.messages().back().message.titel, "Affin-Transformation");
  EXPECT_NEAR(Rechts("200"), 5000, 1e-9);
  EXPECT_NEAR(Hoch("200"), 5900, 1e-9);
  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  // The affine pass ends with a form feed.
  EXPECT_EQ(dru.substr(dru.size() - 1), "\f");
  EXPECT_NE(dru.find("|Affin- Transformation"), std::string::npos);
  // The batch file was absent before, so its first line is the heading of this module, and it
  // names the affine fit.
  const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
  ASSERT_FALSE(sta.empty());
  EXPECT_EQ(sta[0], "M  VR 24.30 Affin- Transformation");
}

// A rotation within a hair of the full circle is shown as 0 in the places
// shown, never as "400.0000 gon": the points as their own control points (an
// identity fit), and a 20 km square turned by -0.00003 gon (399.99997 gon).
// Turned by -0.00007 gon (399.99993) it stays 399.9999. The new coordinates
// were turned by hand about the square's middle and rounded to mm; the
// rounding moves the fitted rotation by less than 0.000002 gon.
TEST_F(Helmert, DrehungImVollkreisAlsNull) {
  // The corners are 10 km from the middle along each axis, so a tiny turn still shows in
  // millimetres: 0.00003 gon moves them by about 5 mm per axis, 0.00007 gon by about 11 mm.
  const std::vector<Punkt> alt = {{"1", 3500000, 5600000},
                                  {"2", 3520000, 5600000},
                                  {"3", 3520000, 5620000},
                                  {"4", 3500000, 5620000}};
  struct Fall {
    const char* name;
    std::vector<Punkt> neu;
    const char* epsilon;   // Helmert, and the affine fit's Epsilon1
    const char* epsilon2;  // the affine fit's Epsilon2: a quarter circle on
  };
  // The display has four decimals. 399.99997 would round to 400.0000 and must read 0.0000, while
  // 399.99993 rounds to 399.9999 and stays. Epsilon2 is an ordinary angle in these cases: 99.99997
  // becomes 100.0000 and 99.99993 becomes 99.9999.
  const std::vector<Fall> faelle = {
      {"gleich", alt, "  0.0000 gon", "100.0000 gon"},
      {"-0.00003 gon",
       {{"1", 3500000.005, 5599999.995},
        {"2", 3520000.005, 5600000.005},
        {"3", 3519999.995, 5620000.005},
        {"4", 3499999.995, 5619999.995}},
       "  0.0000 gon",
       "100.0000 gon"},
      {"-0.00007 gon",
       {{"1", 3500000.011, 5599999.989},
        {"2", 3520000.011, 5600000.011},
        {"3", 3519999.989, 5620000.011},
        {"4", 3499999.989, 5619999.989}},
       "399.9999 gon",
       " 99.9999 gon"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(alt);
    auto& h = OeffnenMit(fall.neu);
    ui::user::click(h.HelmertHelmertStart);
    const ui::Grid& e = h.HelmertKoordinatengitter;
    ASSERT_EQ(e.rows(), 4 + 11);
    EXPECT_EQ(Zeile(e, 1)[2], "Epsilon  = ");
    EXPECT_EQ(Zeile(e, 1)[3], fall.epsilon);

    // A second job for the affine fit, because the first press of the Helmert button has hidden
    // the affine one.
    Neu(alt);
    auto& a = OeffnenMit(fall.neu);
    ui::user::click(a.HelmertAffinStart);
    const ui::Grid& ea = a.HelmertKoordinatengitter;
    ASSERT_EQ(ea.rows(), 4 + 15);
    EXPECT_EQ(Zeile(ea, 1), (Zellen{"M1 = ", " 1.000000", "Epsilon1= ", fall.epsilon}));
    EXPECT_EQ(Zeile(ea, 2), (Zellen{"M2 = ", " 1.000000", "Epsilon2= ", fall.epsilon2}));
  }
}

// With two control points the distances can be compared: 100.000 old against 100.060 new. The
// difference of 0.060 exceeds a third of D = 0.160, which is 0.053, so the report marks it.
TEST_F(Helmert, ZweiPasspunkteStreckenprobe) {
  const std::vector<Punkt> neu = {{"101", 5000, 6100}, {"102", 5000, 5999.940}};
  for (bool mGleich1 : {false, true}) {
    SCOPED_TRACE(mGleich1 ? "M=1" : "M frei");
    Neu(kAlt);
    auto& f = OeffnenMit(neu);
    // M=1 must be ticked before the first press, since the box is locked once a fit is shown.
    if (mGleich1) ui::user::click(f.HelmertMGleich1);
    ui::user::click(f.HelmertHelmertStart);
    const ui::Grid& e = f.HelmertKoordinatengitter;
    ASSERT_EQ(e.rows(), 2 + 11);
    if (mGleich1) {
      // The fit through the centroids with the scale removed leaves 3 cm at
      // each end: real residuals.
      EXPECT_NEAR(f.HelmertPassVX[0], 0.030, 1e-9);
      EXPECT_NEAR(f.HelmertPassVX[1], -0.030, 1e-9);
      EXPECT_EQ(Zeile(e, 11)[2], "      0.030");
      EXPECT_EQ(Zeile(e, 12)[2], "     -0.030");
      EXPECT_EQ(Zeile(e, 12)[3], "      0.030");
      EXPECT_EQ(Zeile(e, 1)[1], " 1.0000000000");
    } else {
      // With a free scale, four coordinates meet four parameters. The fit is exact, the scale
      // takes the whole difference (100.060 / 100 = 1.0006), and nothing is left for the
      // residuals.
      EXPECT_EQ(Zeile(e, 11), (Zellen{"     101", "      0.000", "      0.000", "      0.000"}));
      EXPECT_EQ(Zeile(e, 1)[1], " 1.0006000000");
    }
    job_->h.answerMessage(kMeldungOK, kFrage);
    ui::user::click(f.HelmertHelmertStart);
    const auto zeilen = Auftrag::Zeilen(job_->Protokoll());
    auto steht = [&](const std::string& text) {
      return std::find(zeilen.begin(), zeilen.end(), text) != zeilen.end();
    };
    EXPECT_TRUE(steht("              *** Transformation ueber Rechenachse ***"));
    EXPECT_TRUE(
        steht("                   WS=      0.060      D =      0.160            ***WS>D/3"));
    // One expectation for both passes: the remark has to be there with M=1 and must be missing
    // with a free scale.
    EXPECT_EQ(steht("                     (gesetzt)"), mGleich1);
    // No MK and ML, no new page before the point lines.
    for (const std::string& z : zeilen) EXPECT_EQ(z.find("MK="), std::string::npos);
    if (mGleich1) {
      // The scale removed: 102 lands 3 cm north of its given 5999.940.
      EXPECT_NEAR(Hoch("102"), 5999.970, 5e-4);
    } else {
      EXPECT_NEAR(Hoch("102"), 5999.940, 5e-4);
    }
  }
}

// Three control points give six coordinates for six parameters, so nothing is left to estimate an
// accuracy from. The report then says so in place of MK and ML and drops the residual lines. The
// fourth point brings both back.
TEST_F(Helmert, AffinDreiUndVierPasspunkte) {
  for (int n : {3, 4}) {
    SCOPED_TRACE(n);
    Neu(kAlt);
    // Cut from the front of the list, so the case of three lacks 104, the number looked for
    // further down.
    auto& f = OeffnenMit(std::vector<Punkt>(kNeu.begin(), kNeu.begin() + n));
    Transformieren(f, f.HelmertAffinStart);
    ASSERT_FALSE(f.isLoaded());
    const std::string dru = Auftrag::Bytes(job_->Protokoll());
    // The literal is split because a hexadecimal escape takes in as many hex digits as follow: the
    // "be" behind it would become part of the same character. The text is searched in the raw
    // bytes of the report.
    const std::string ohne =
        "= ohne \x9A"
        "berbestimmung";
    const auto zeilen = Auftrag::Zeilen(job_->Protokoll());
    if (n == 3) {
      EXPECT_NE(dru.find("    Standardabweichung einer Koordinate       MK" + ohne +
                         "\r\n\r\n"
                         "    Standardabweichung eines Punktes          ML" +
                         ohne + "\r\n"),
                std::string::npos);
      EXPECT_EQ(dru.find("          0.000          0.000        0.000"), std::string::npos);
    } else {
      EXPECT_EQ(dru.find(ohne), std::string::npos);
      EXPECT_NE(dru.find("MK=      0.000 m"), std::string::npos);
      EXPECT_NE(dru.find("          0.000          0.000        0.000                  104"),
                std::string::npos);
    }
  }
}

TEST_F(Helmert, AffinVierPasspunkteMkMitZwei) {
  // One residual pair: the fit spreads 4 cm in X over the four corners
  // (1 cm each, signs alternating), [vv] = 4 * 0.0001, MK = sqrt(0.0004 / 2).
  auto neu = kNeu;
  neu[0].hoch = 6100.040;
  auto& f = OeffnenMit(neu);
  // An affine fit takes up any shift, turn, scale or shear but not this alternating pattern over
  // the corners. Eight coordinates less six parameters leave the 2 in the formula.
  ui::user::click(f.HelmertAffinStart);
  const ui::Grid& e = f.HelmertKoordinatengitter;
  const double vx[4] = {0.01, -0.01, 0.01, -0.01};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(f.HelmertPassVY[i], 0, 1e-9) << i;
    EXPECT_NEAR(f.HelmertPassVX[i], vx[i], 1e-9) << i;
  }
  EXPECT_EQ(Zeile(e, 15)[2], "      0.010");
  EXPECT_EQ(Zeile(e, 16)[2], "     -0.010");
  EXPECT_EQ(Zeile(e, 16)[3], "      0.010");
  job_->h.answerMessage(kMeldungOK, kFrage);
  ui::user::click(f.HelmertAffinStart);
  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  EXPECT_NE(dru.find("MK=      0.014 m"), std::string::npos);
  EXPECT_NE(dru.find("ML=      0.020 m"), std::string::npos);
}

// Control points on one line do not determine the affine fit. The window has to refuse it with a
// message and stay as it was, with the grid of control points still shown.
TEST_F(Helmert, AffinAufEinerGeradenKeineBerechnung) {
  // Three control points of old Hoch 1000.000; two points are always a line.
  const std::vector<Punkt> alt = {
      {"1", 1000, 1000}, {"2", 1100, 1000}, {"3", 1200, 1000}, {"9", 1300, 1200}};
  // The new points do not lie on a line, so the refusal has to come from the old coordinates.
  const std::vector<Punkt> neu = {{"1", 5000, 6000}, {"2", 5100, 6001}, {"3", 5200, 6003}};
  for (int n : {3, 2}) {
    SCOPED_TRACE(n);
    Neu(alt);
    auto& f = OeffnenMit(std::vector<Punkt>(neu.begin(), neu.begin() + n));
    // Pressed twice, because a refused first press must not count as one: the second press has to
    // be refused the same way and must not go on to the question.
    for (int druck = 0; druck < 2; ++druck) {
      job_->h.answerMessage(kMeldungOK, "Keine Berechnung, Paßpunkte liegen auf einer Geraden !");
      ui::user::click(f.HelmertAffinStart);
      EXPECT_EQ(f.HelmertStufe, 0);
      EXPECT_TRUE(f.HelmertPasspunktgitter.visible());
      EXPECT_FALSE(f.HelmertKoordinatengitter.visible());
      EXPECT_EQ(f.HelmertAffinStart.caption(), "Berechnen");
    }
    EXPECT_EQ(Rechts("9"), 1300);
    EXPECT_FALSE(Kor().KoordinatenGeaendert);
    EXPECT_FALSE(fs::exists(job_->Protokoll()));
    // Checked within the loop, since Neu replaces the job together with its scripted answers, and
    // TearDown sees just the last job.
    EXPECT_TRUE(job_->h.scriptDone());
  }
}

// When the new control points coincide, the fitted scale would be 0 and the store would shrink to
// one point. Both settings are tried, since M=1 takes the scale out of the parameters, which is
// not possible with 0.
TEST_F(Helmert, NeuePasspunkteFallenZusammen) {
  const std::vector<Punkt> neu = {
      {"101", 5000, 6000}, {"102", 5000, 6000}, {"103", 5000, 6000}, {"104", 5000, 6000}};
  for (bool mGleich1 : {false, true}) {
    SCOPED_TRACE(mGleich1);
    Neu(kAlt);
    auto& f = OeffnenMit(neu);
    if (mGleich1) ui::user::click(f.HelmertMGleich1);
    job_->h.answerMessage(kMeldungOK, "Die Paßpunkte fallen im neuen System zusammen");
    ui::user::click(f.HelmertHelmertStart);
    EXPECT_EQ(f.HelmertStufe, 0);
    EXPECT_FALSE(f.HelmertKoordinatengitter.visible());
    EXPECT_EQ(Rechts("200"), 1200);
    EXPECT_TRUE(job_->h.scriptDone());
  }
}

// The counterpart in the old system: the squared distances from the centroid add up to 0, and the
// parameters would be divided by that sum. The message states the number of control points.
TEST_F(Helmert, AltePasspunkteAufEinemPunkt) {
  Neu({{"1", 1000, 1000}, {"2", 1000, 1000}, {"3", 1000, 1000}});
  auto& f = OeffnenMit({{"1", 5000, 6000}, {"2", 5100, 6000}, {"3", 5000, 6100}});
  job_->h.answerMessage(kMeldungOK, "Versuchte Division durch Null !\rAnzahl der Paßpunkte:  3");
  ui::user::click(f.HelmertHelmertStart);
  EXPECT_EQ(f.HelmertStufe, 0);
  EXPECT_TRUE(job_->h.scriptDone());
}

// --- the control-point grid ------------------------------------------------------

TEST_F(Helmert, PasspunktgitterKlicksUndAlle) {
  auto& f = OeffnenMit(kNeu);
  ui::Grid& g = f.HelmertPasspunktgitter;
  // A row switched off keeps its number in brackets and loses its coordinates in the display. Grid
  // rows count from 1 behind the heading and the flags from 0, so row 2 is flag 1.
  ui::user::clickCell(g, 2, 0);
  EXPECT_EQ(Zeile(g, 2), (Zellen{"Nein", "(     102)", "", "", "", ""}));
  EXPECT_EQ(f.HelmertGitterGueltig, (std::vector<int>{1, 0, 1, 1}));
  // Switching the row on again has to bring its coordinates back in full: switching off empties
  // the display and not the stored values.
  ui::user::clickCell(g, 2, 0);
  EXPECT_EQ(Zeile(g, 2), (Zellen{"Ja", "     102", "    5000.000", "    6000.000", "    1100.000",
                                 "    1000.000"}));
  // The number cell and the heading row change nothing.
  ui::user::clickCell(g, 3, 1);
  ui::user::clickCell(g, 0, 0);
  EXPECT_EQ(f.HelmertGitterGueltig, (std::vector<int>{1, 1, 1, 1}));

  ui::user::click(f.HelmertPasspunkteAlleaus);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(g.textMatrix(r, 0), "Nein");
  // With all rows off the fit has no control points. The refusal leaves the window in its first
  // stage, so the "Alle" buttons can still be used.
  job_->h.answerMessage(kMeldungOK, "zu wenig Paßpunkte !");
  ui::user::click(f.HelmertHelmertStart);
  EXPECT_EQ(f.HelmertStufe, 0);
  ui::user::click(f.HelmertPasspunkteAllean);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(g.textMatrix(r, 0), "Ja");

  // A row switched off does not take part: three control points.
  ui::user::clickCell(g, 4, 0);
  ui::user::click(f.HelmertHelmertStart);
  EXPECT_EQ(f.HelmertPassAnzahl, 3);
  EXPECT_EQ(f.HelmertKoordinatengitter.rows(), 3 + 11);
  // "Alle Paßp. aus" while the result grid shows: nothing (the button is
  // hidden after the first press; its action refuses as well).
  f.HelmertPasspunkteAlleaus.onClick();
  // The flags are as they were before the fit: a change at this point would make them disagree
  // with the residuals shown.
  EXPECT_EQ(f.HelmertGitterGueltig, (std::vector<int>{1, 1, 1, 0}));
}

// Ctrl+C in either grid copies the selected block as text for other programs: a tab behind each
// cell, the last one too, and CR LF behind each row.
TEST_F(Helmert, StrgCKopiertDenBlock) {
  auto& f = OeffnenMit(kNeu);
  ui::Grid& g = f.HelmertPasspunktgitter;
  // select sets the starting corner, and setRowSel and setColSel then pull the block to rows 1 to
  // 2 and columns 1 to 3. The order matters, because the starting corner has to be set first.
  g.select(1, 1);
  g.setRowSel(2);
  g.setColSel(3);
  // The key arrives as it does from a keyboard: key C with Ctrl held and the control character 3.
  ui::user::keyChar(g, 'C', ui::kCtrlMask, 3);
  ASSERT_TRUE(job_->h.clipboardHeldText().has_value());
  EXPECT_EQ(*job_->h.clipboardHeldText(),
            "     101\t    5000.000\t    6100.000\t\r\n"
            "     102\t    5000.000\t    6000.000\t\r\n");
  // The result grid likewise; a selection ending before its start copies
  // the empty text.
  ui::user::click(f.HelmertHelmertStart);
  ui::Grid& e = f.HelmertKoordinatengitter;
  e.select(1, 0);
  e.setColSel(1);
  ui::user::keyChar(e, 'C', ui::kCtrlMask, 3);
  EXPECT_EQ(*job_->h.clipboardHeldText(), "Maßst. M = \t 1.0000000000\t\r\n");
  e.select(2, 2);
  e.setRowSel(1);
  ui::user::keyChar(e, 'C', ui::kCtrlMask, 3);
  // The clipboard held text from the copy before, so this also shows that an empty selection
  // replaces it.
  EXPECT_EQ(*job_->h.clipboardHeldText(), "");
}

// More than 99 control points, to test the fit, the length of the grid and the two-digit numbering
// in the report.
TEST_F(Helmert, HundertFuenfzigPasspunkte) {
  std::vector<Punkt> alt, neu;
  for (int i = 0; i < 150; ++i) {
    const std::string nr = std::to_string(1000 + i);
    // A raster of 15 columns and 10 rows at 10 m spacing: i = 16 gives Rechts 1010 and Hoch 2010.
    // Numbers run from 1000 to 1149.
    const double r = 1000 + (i % 15) * 10.0, h = 2000 + (i / 15) * 10.0;
    alt.push_back({nr, r, h});
    neu.push_back({nr, r + 4000, h + 5000});
  }
  // A point far outside the raster that is no control point. The plain shift by (4000, 5000) must
  // bring it to (5500, 7500), and it makes the question count 151.
  alt.push_back({"9999", 1500, 2500});
  Neu(alt);
  auto& f = OeffnenMit(neu);
  EXPECT_EQ(f.HelmertGitterAnzahl, 150);
  ui::user::click(f.HelmertHelmertStart);
  EXPECT_EQ(f.HelmertPassAnzahl, 150);
  EXPECT_EQ(f.HelmertKoordinatengitter.rows(), 161);
  EXPECT_EQ(f.HelmertKoordinatengitter.textMatrix(1, 1), " 1.0000000000");
  job_->h.answerMessage(kMeldungOK, "151 Punkte werden nun transformiert.");
  ui::user::click(f.HelmertHelmertStart);
  EXPECT_NEAR(Rechts("9999"), 5500, 1e-6);
  EXPECT_NEAR(Hoch("9999"), 7500, 1e-6);
  // The 100th control point is numbered "P00", the 150th "P50".
  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  // The report writes the running number in two digits, so the 100th point, number 1099, shows its
  // last two digits.
  EXPECT_NE(dru.find("    1099    P00\r\n"), std::string::npos);
  EXPECT_NE(dru.find("    1149    P50\r\n"), std::string::npos);
}

// "Starten" writes the fit's report before the question; Cancel transforms
// nothing and records no module, and the report stays in the Protokoll: the
// hand-written rotation report up to its point lines.
TEST_F(Helmert, AbbruchDerFrageBehaeltDenBericht) {
  auto& f = OeffnenMit(kNeu);
  std::string fehler;
  // Both files get some content first. The report must be added behind it, and the batch file must
  // keep exactly these bytes.
  ASSERT_TRUE(TextdateiSchreiben(job_->Protokoll(), {"vorher"}, fehler));
  ASSERT_TRUE(TextdateiSchreiben(job_->Stapeldatei(), {"C  vorher"}, fehler));
  const std::string sta = Auftrag::Bytes(job_->Stapeldatei());
  Transformieren(f, f.HelmertHelmertStart, kMeldungAbbrechen);
  EXPECT_TRUE(f.isLoaded());
  // Cancel leads back to the control points and not to the shown result, so another transformation
  // needs both presses again.
  EXPECT_EQ(f.HelmertStufe, 0);
  EXPECT_TRUE(f.HelmertPasspunktgitter.visible());
  EXPECT_FALSE(f.HelmertKoordinatengitter.visible());
  EXPECT_EQ(f.HelmertHelmertStart.caption(), "Berechnen");
  EXPECT_TRUE(f.HelmertHelmertStart.enabled());
  EXPECT_EQ(f.HelmertEnde.caption(), "- Abbruch -");
  EXPECT_TRUE(f.HelmertAffinStart.visible());
  // The Helmert options stay off and the "Alle" buttons hidden until the grid
  // is clicked.
  EXPECT_FALSE(f.HelmertMGleich1.enabled());
  EXPECT_FALSE(f.HelmertPasspunkteAllean.visible());
  const std::string bericht = fenstertest::Fixture("helmert-drehung.dru");
  // The fixture is cut at its first point line: what stands before it is the fit's report, what
  // follows belongs to the moving of the store.
  const std::size_t punktzeilen = bericht.find(
      "        5000.000     6100.000     1000.000    1000.000       101     Passp.\r\n");
  ASSERT_NE(punktzeilen, std::string::npos);
  EXPECT_EQ(Bytes(job_->Protokoll()), "vorher\r\n" + bericht.substr(0, punktzeilen));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), sta);
  EXPECT_EQ(Rechts("200"), 1200);
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
  // A click in the number column brings the buttons back without switching the row, so all four
  // control points are still in use for the next fit.
  ui::user::clickCell(f.HelmertPasspunktgitter, 1, 1);
  EXPECT_TRUE(f.HelmertPasspunkteAllean.visible());
  // The next two presses transform, after a second report.
  Transformieren(f, f.HelmertHelmertStart);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_NEAR(Rechts("200"), 5000, 1e-9);
  const std::string dru = Bytes(job_->Protokoll());
  const std::string punkte = bericht.substr(punktzeilen);
  // 8 is the length of "vorher" with its line end. The first report stays where it was, the second
  // one follows it, and the file ends with the point lines.
  EXPECT_EQ(dru.substr(0, 8 + punktzeilen), "vorher\r\n" + bericht.substr(0, punktzeilen));
  ASSERT_GT(dru.size(), 8 + punktzeilen + punkte.size());
  EXPECT_EQ(dru.substr(dru.size() - punkte.size()), punkte);
}

// The same for the affine fit: its report (written by hand for the square
// turned by 100 gon) stays after a cancelled question, nothing else changes.
TEST_F(Helmert, AffinAbbruchDerFrageBehaeltDenBericht) {
  auto& f = OeffnenMit(kNeu);
  Transformieren(f, f.HelmertAffinStart, kMeldungAbbrechen);
  EXPECT_TRUE(f.isLoaded());
  EXPECT_EQ(f.HelmertStufe, 0);
  EXPECT_EQ(f.HelmertAffinStart.caption(), "Berechnen");
  EXPECT_TRUE(f.HelmertHelmertStart.visible());
  EXPECT_EQ(job_->h.messages().back().message.titel, "Affin-Transformation");
  const std::string rahmen = "      " + std::string(72, '-') + "\r\n";
  const std::string kopf =
      "\r\n" + rahmen +
      "      |Quorvane                                           15.03.2024   09:30 |\r\n"
      "      |                                                                      |\r\n";
  const std::string spalten =
      "\r\n"
      "          Rechts         Hoch         Y            X       Pkt.Nr.   Bemerkung\r\n"
      "           (m)            (m)        (m)          (m)\r\n"
      "\r\n";
  // The residual line of an exact fit up to the point number, used once for each of the four
  // control points.
  const std::string null = "          0.000          0.000        0.000                  ";
  // The page for the point lines is already begun when the question appears. A cancelled run
  // therefore ends with the heading of page 2 and its columns, without a point below.
  const std::string erwartet =
      kopf + "      |Affin- Transformation                                         Seite  1|\r\n" +
      rahmen + spalten +
      "        5000.000     6100.000     1000.000     1000.000        101    P1\r\n\r\n"
      "        5000.000     6000.000     1100.000     1000.000        102    P2\r\n\r\n"
      "        5100.000     6000.000     1100.000     1100.000        103    P3\r\n\r\n"
      "        5100.000     6100.000     1000.000     1100.000        104    P4\r\n\r\n"
      "\r\n"
      "              Massstab  M =  1.000000      Drehwinkel  Epsilon =100.00000 gon (X- Achse)\r\n"
      "\r\n"
      "              Massstab  M =  1.000000      Drehwinkel  Epsilon =200.00000 gon (Y- Achse)\r\n"
      "\r\n"
      "        Transformationsparameter: \r\n"
      "        a10=   7100.0000 a11= 0.0000000000 a12=-1.0000000000\r\n"
      "        a20=   4000.0000 a21= 1.0000000000 a22= 0.0000000000\r\n"
      "\r\n"
      "        Schwerpunkt altes System: Rechts=   1050.0000  Hoch=   1050.0000\r\n"
      "        Schwerpunkt neues System: Y     =   5050.0000  X   =   6050.0000\r\n"
      "\r\n"
      "\r\n"
      "        Abweichungen in den Passpunkten\r\n"
      "\r\n"
      "          VY(m)          VX(m)        WL(m)             Pkt.Nr.\r\n"
      "\r\n" +
      null + "101\r\n\r\n" + null + "102\r\n\r\n" + null + "103\r\n\r\n" + null + "104\r\n\r\n" +
      "\r\n"
      "\r\n"
      "    Standardabweichung einer Koordinate       MK=      0.000 m\r\n"
      "\r\n"
      "    Standardabweichung eines Punktes          ML=      0.000 m\r\n"
      "\r\n"
      "\f" +
      kopf + "      |Affin- Transformation                                         Seite  2|\r\n" +
      rahmen + spalten;
  EXPECT_EQ(Bytes(job_->Protokoll()), erwartet);
  // The module is recorded only after the question is accepted, so a replay cannot contain a
  // transformation that did not take place.
  EXPECT_FALSE(fs::exists(job_->Stapeldatei()));
  EXPECT_EQ(Rechts("200"), 1200);
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
}

TEST_F(Helmert, ZurueckZuDenPasspunkten) {
  auto& f = OeffnenMit(kNeu);
  // The affine fit is used because it hides the Helmert button, so going back has to show that one
  // again.
  ui::user::click(f.HelmertAffinStart);
  EXPECT_FALSE(f.HelmertHelmertStart.visible());
  // The same button has two meanings: with a result shown it goes back to the control points, in
  // the first stage it closes the window.
  ui::user::click(f.HelmertEnde);
  EXPECT_TRUE(f.isLoaded());
  EXPECT_EQ(f.HelmertStufe, 0);
  EXPECT_EQ(f.HelmertEnde.caption(), "- Abbruch - ");
  EXPECT_TRUE(f.HelmertPasspunktgitter.visible());
  // The element type is spelled out because the controls have different types and the list could
  // not be deduced from their addresses.
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &f.HelmertHelmertStart, &f.HelmertMGleich1, &f.HelmertAffinStart,
           &f.HelmertPasspunkteAllean, &f.HelmertPasspunkteAlleaus}) {
    EXPECT_TRUE(c->visible()) << c->name();
    EXPECT_TRUE(c->enabled()) << c->name();
  }
  EXPECT_EQ(f.HelmertAffinStart.caption(), "Berechnen");
  // The fixed-point box shows although "mit Fixpunkt" is not ticked.
  EXPECT_TRUE(f.HelmertHelmertFixpunkt.visible());
  // "- Abbruch - " now closes.
  ui::user::click(f.HelmertEnde);
  EXPECT_FALSE(f.isLoaded());
}

// --- the fixed point ------------------------------------------------------------

TEST_F(Helmert, Fixpunkt) {
  auto& f = OeffnenMit(kNeu);
  EXPECT_FALSE(f.HelmertHelmertFixpunkt.visible());
  ui::user::click(f.HelmertFixpunkt);
  EXPECT_TRUE(f.HelmertHelmertFixpunkt.visible());
  EXPECT_EQ(f.activeControl(), &f.HelmertHelmertFixpunkt);
  // The box is still empty, so the message has two blanks where the number would stand.
  job_->h.answerMessage(kMeldungOK, "Fixpunkt  im alten System nicht vorhanden !");
  ui::user::click(f.HelmertHelmertStart);
  EXPECT_EQ(f.HelmertStufe, 0);
  EXPECT_EQ(f.activeControl(), &f.HelmertHelmertFixpunkt);
  // The blanks around the number are dropped, as the message shows. 200 passes the first check,
  // being in the old store, and fails the second because the Paßpunktdatei lacks it.
  ui::user::type(f.HelmertHelmertFixpunkt, " 200 ");
  job_->h.answerMessage(kMeldungOK, "Fixpunkt 200 im neuen System nicht vorhanden !");
  ui::user::click(f.HelmertHelmertStart);
  EXPECT_EQ(f.HelmertStufe, 0);
  EXPECT_EQ(f.HelmertFixpunktAktiv, 0);
  // The refused number is still in the box and has to go before the next one is typed.
  f.HelmertHelmertFixpunkt.setText("");
  ui::user::type(f.HelmertHelmertFixpunkt, "101");
  ui::user::click(f.HelmertHelmertStart);
  ASSERT_EQ(f.HelmertStufe, 1);
  EXPECT_EQ(f.HelmertFixpunktAktiv, 1);
  const ui::Grid& e = f.HelmertKoordinatengitter;
  EXPECT_EQ(Zeile(e, 4)[0], "Schwerpunkt");
  // The fixed point takes the place of the centroid in both systems: these are the old and the new
  // coordinates of 101, under the unchanged heading.
  EXPECT_EQ(Zeile(e, 5), (Zellen{"Rechts = ", "   1000.000", "Hoch  = ", "   1000.000"}));
  EXPECT_EQ(Zeile(e, 7), (Zellen{"Y      = ", "   5000.000", "X     = ", "   6100.000"}));
  // The field radius from the fixed point: the diagonal of the square.
  EXPECT_NEAR(f.HelmertFeldradius, std::sqrt(2.0) * 100, 1e-9);
  EXPECT_FALSE(f.HelmertHelmertFixpunkt.enabled());
  EXPECT_FALSE(f.HelmertFixpunkt.enabled());
  ui::user::click(f.HelmertEnde);
  // The tick can be taken away only after going back, since the box is locked while a result is
  // shown.
  ui::user::click(f.HelmertFixpunkt);
  EXPECT_FALSE(f.HelmertHelmertFixpunkt.visible());
}

// --- the HT module with M=1, a fixed point and one row switched off ----------------

const std::vector<Punkt> kAltFix = {{"101", 1000, 1000}, {"102", 1100, 1000}, {"103", 1100, 1100},
                                    {"104", 1000, 1100}, {"105", 1050, 1050}, {"200", 1200, 1000}};
// Two deliberate errors against the exact square: 103 is 4 cm off in Y and stays in the fit, and
// 105 is 0.5 m off in X and gets switched off. If 105 took part, the results would differ plainly.
const std::vector<Punkt> kNeuFix = {{"101", 5000, 6100},
                                    {"102", 5000, 6000},
                                    {"103", 5100.040, 6000},
                                    {"104", 5100, 6100},
                                    {"105", 5050, 6050.5}};

// Worked out apart: through 101 with M=1 the fit turns by 99.9936 gon; MK
// 0.017 (1.5 MK = 0.026), so 103's vY 0.030 is marked. Adapted: the control
// points on their given coordinates, 200 at (5000.0226, 5899.9964), 105 at
// (5050.0100, 6050.0000).
void FixpunktErgebnisPruefen() {
  for (const Punkt& p : kNeuFix) {
    // 105 is switched off, so it moves like an ordinary point and ends near (5050, 6050), not on
    // its given 6050.5.
    if (p.pnr == "105") continue;
    EXPECT_NEAR(Kor().KorRechts(KorIndex(Wert(p.pnr))), p.rechts, 1e-3) << p.pnr;
    EXPECT_NEAR(Kor().KorHoch(KorIndex(Wert(p.pnr))), p.hoch, 1e-3) << p.pnr;
  }
  EXPECT_NEAR(Kor().KorRechts(KorIndex(Wert("200"))), 5000.0226, 1e-4);
  EXPECT_NEAR(Kor().KorHoch(KorIndex(Wert("200"))), 5899.9964, 1e-4);
  EXPECT_NEAR(Kor().KorRechts(KorIndex(Wert("105"))), 5050.0100, 1e-4);
  EXPECT_NEAR(Kor().KorHoch(KorIndex(Wert("105"))), 6050.0000, 1e-4);
}

// The module must carry all settings of the window: M=1, the fixed point, the adaptation, the
// switched-off row and the header fields. The replay is compared with the first run.
TEST_F(Helmert, FixpunktModulUndWiedergabe) {
  Neu(kAltFix);
  // Set after Neu, which starts from fresh options, and before the window opens, which reads them
  // to decide on its header fields.
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 7");
  Opt().Berechnungsnummer = Wert("12");
  auto& f = OeffnenMit(kNeuFix);
  EXPECT_EQ(f.HelmertGitterAnzahl, 5);
  EXPECT_TRUE(f.HelmertBernr.visible());
  EXPECT_EQ(f.HelmertBernr.text(), "12");
  // Row 5 is 105. Switches and options are set before the first press, as most of them are locked
  // afterwards.
  ui::user::clickCell(f.HelmertPasspunktgitter, 5, 0);
  ui::user::click(f.HelmertMGleich1);
  ui::user::click(f.HelmertFixpunkt);
  ui::user::type(f.HelmertHelmertFixpunkt, "101");
  ui::user::click(f.HelmertAnpassungHelmert);
  ui::user::click(f.HelmertHelmertStart);
  // Seen from 101, the 4 cm at 103 turn the fit by 0.04 * 100 / 40000 = 0.0001 rad = 0.0064 gon,
  // this time backwards from 100 gon.
  EXPECT_EQ(f.HelmertKoordinatengitter.textMatrix(1, 3), " 99.9936 gon");
  EXPECT_EQ(f.HelmertKoordinatengitter.textMatrix(1, 1), " 1.0000000000");
  job_->h.answerMessage(kMeldungOK, "6 Punkte werden nun transformiert.");
  ui::user::click(f.HelmertHelmertStart);
  ASSERT_FALSE(f.isLoaded());
  FixpunktErgebnisPruefen();
  // With the header fields in use the Berechnungsnummer counts on after the transformation. The
  // report and the module still carry 12.
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "13");
  EXPECT_EQ(Bytes(job_->Stapeldatei()), fenstertest::Fixture("helmert-fixpunkt.sta"));
  const std::string bericht = Auftrag::Bytes(job_->Protokoll());
  const auto zeilen = Auftrag::Zeilen(job_->Protokoll());
  auto steht = [&](const std::string& text) {
    return std::find(zeilen.begin(), zeilen.end(), text) != zeilen.end();
  };
  EXPECT_TRUE(
      steht("      |Helmert- Transformation          (12)                         Seite  1|"));
  EXPECT_TRUE(steht("      R 7"));
  EXPECT_TRUE(
      steht("        5000.000     6100.000     1000.000     1000.000        101    Fixpunkt"));
  // 102 is P2 and not P1: the fixed point counts in the numbering although it shows its own word
  // instead.
  EXPECT_TRUE(steht("        5000.000     6000.000     1100.000     1000.000        102    P2"));
  EXPECT_TRUE(steht("                     (gesetzt)"));
  // The squared residuals add up to 0.0012, so MK = sqrt(0.0012 / 4) = 0.017 and the limit is
  // 0.026. Only the 0.030 in Y exceeds it and is marked; the -0.010 in X is not.
  EXPECT_TRUE(
      steht("          0.030         -0.010        0.032                  103  ***VY>1.5MK"));
  EXPECT_TRUE(steht("    Standardabweichung einer Koordinate       MK=      0.017 m"));

  // Replayed into a job holding only the old points.
  const fs::path sta = job_->Ordner() / "fixpunkt.sta";
  fs::copy_file(job_->Stapeldatei(), sta);
  job_.reset();  // the old job closes; its folder and files stay
  Neu(kAltFix);
  job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& h = dynamic_cast<QxHelmertForm&>(w);
    // The settings come from the module alone, as the new job starts with its own defaults. The
    // number 12 likewise is the recorded one.
    EXPECT_EQ(h.HelmertMGleich1.value(), 1);
    EXPECT_EQ(h.HelmertFixpunkt.value(), 1);
    EXPECT_TRUE(h.HelmertHelmertFixpunkt.visible());
    EXPECT_EQ(h.HelmertHelmertFixpunkt.text(), "101");
    EXPECT_EQ(h.HelmertAnpassungHelmert.value(), 1);
    EXPECT_FALSE(h.HelmertAffinStart.enabled());
    EXPECT_FALSE(h.HelmertAnpassungAffin.enabled());
    EXPECT_EQ(h.HelmertPasspunktgitter.textMatrix(5, 0), "Nein");
    EXPECT_EQ(h.HelmertBernr.text(), "12");
    EXPECT_EQ(h.HelmertEnde.caption(), "- Abbruch -");
    Transformieren(h, h.HelmertHelmertStart);
  });
  EXPECT_FALSE(Stapel().StapelModus);
  FixpunktErgebnisPruefen();
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), bericht);
}

// A fixed point whose number is text ("FP1", "FP": the window takes any
// number) is recorded as PARAM FIX and replayed through the same point:
// without the line the replay fits through the centroids and moves FP1 by
// about 10 cm.
TEST_F(Helmert, FixpunktMitTextnummerModulUndWiedergabe) {
  for (const std::string fix : {"FP1", "FP"}) {
    SCOPED_TRACE(fix);
    // Takes the list by value and renames its first point, so the shared constants stay as they
    // are for the second pass.
    auto umbenannt = [&fix](std::vector<Punkt> punkte) {
      punkte[0].pnr = fix;  // 101
      return punkte;
    };
    auto pruefen = [&] {
      EXPECT_NEAR(Rechts(fix), 5000.0, 1e-3);
      EXPECT_NEAR(Hoch(fix), 6100.0, 1e-3);
      EXPECT_NEAR(Rechts("200"), 5000.0226, 1e-4);
      EXPECT_NEAR(Hoch("200"), 5899.9964, 1e-4);
      EXPECT_NEAR(Rechts("105"), 5050.0100, 1e-4);
      EXPECT_NEAR(Hoch("105"), 6050.0000, 1e-4);
    };
    Neu(umbenannt(kAltFix));
    Einstellungen().OptRissabfrage = true;
    Opt().Rissbezeichnung = Wert("R 7");
    Opt().Berechnungsnummer = Wert("12");
    auto& f = OeffnenMit(umbenannt(kNeuFix));
    // The text number sorts behind the numbers: 105 is row 4.
    ASSERT_EQ(f.HelmertGitterPnr,
              (std::vector<std::string>{"102", "103", "104", "105", fix}));
    ui::user::clickCell(f.HelmertPasspunktgitter, 4, 0);
    ui::user::click(f.HelmertMGleich1);
    ui::user::click(f.HelmertFixpunkt);
    ui::user::type(f.HelmertHelmertFixpunkt, fix);
    ui::user::click(f.HelmertAnpassungHelmert);
    Transformieren(f, f.HelmertHelmertStart);
    ASSERT_FALSE(f.isLoaded());
    pruefen();
    // One fixture per number, since the recorded fixed point differs. "FP" has no digit at all,
    // which a check for a number inside the text would miss.
    EXPECT_EQ(Bytes(job_->Stapeldatei()), fenstertest::Fixture("helmert-fixpunkt-" + fix + ".sta"));
    const std::string bericht = Auftrag::Bytes(job_->Protokoll());

    const fs::path sta = job_->Ordner() / "fixpunkt.sta";
    fs::copy_file(job_->Stapeldatei(), sta);
    job_.reset();
    Neu(umbenannt(kAltFix));
    job_->Abspielen(sta, [&](Berechnungsfenster& w) {
      auto& h = dynamic_cast<QxHelmertForm&>(w);
      EXPECT_EQ(h.HelmertFixpunkt.value(), 1);
      EXPECT_TRUE(h.HelmertHelmertFixpunkt.visible());
      // The fixed point must come back as text exactly as typed, or the fit would not find it in
      // either system.
      EXPECT_EQ(h.HelmertHelmertFixpunkt.text(), fix);
      Transformieren(h, h.HelmertHelmertStart);
    });
    pruefen();
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), bericht);
  }
}

// An affine module must lock everything that belongs to the Helmert fit, so the replay cannot be
// carried out as the other kind.
TEST_F(Helmert, AffinModulSperrtHelmert) {
  auto& f = OeffnenMit(kNeu);
  ui::user::click(f.HelmertAnpassungAffin);
  Transformieren(f, f.HelmertAffinStart);
  ASSERT_FALSE(f.isLoaded());
  const auto zeilen = Auftrag::Zeilen(job_->Stapeldatei());
  EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "PARAM ANPASSUNG"), zeilen.end());
  // M=1 and the fixed point are settings of the Helmert fit and have no place in an affine module.
  EXPECT_EQ(std::find(zeilen.begin(), zeilen.end(), "PARAM M=1"), zeilen.end());
  const std::string bericht = Auftrag::Bytes(job_->Protokoll());
  const fs::path sta = job_->Ordner() / "affin.sta";
  fs::copy_file(job_->Stapeldatei(), sta);
  job_.reset();  // the old job closes; its folder and files stay
  Neu(kAlt);
  job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& h = dynamic_cast<QxHelmertForm&>(w);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&h.HelmertHelmertStart, &h.HelmertFixpunkt,
                                             &h.HelmertAnpassungHelmert, &h.HelmertMGleich1})
      EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_FALSE(h.HelmertHelmertFixpunkt.visible());
    EXPECT_TRUE(h.HelmertAffinStart.enabled());
    EXPECT_EQ(h.HelmertAnpassungAffin.value(), 1);
    Transformieren(h, h.HelmertAffinStart);
  });
  EXPECT_NEAR(Rechts("200"), 5000, 1e-9);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), bericht);
}

// Closing the replayed window without transforming ends the whole batch run with a message. The
// three ways of closing differ in whether a question comes first.
TEST_F(Helmert, WiedergabeAbbruchEndetDenLauf) {
  auto& f = OeffnenMit(kNeu);
  Transformieren(f, f.HelmertHelmertStart);
  const fs::path sta = job_->Ordner() / "lauf.sta";
  fs::copy_file(job_->Stapeldatei(), sta);
  job_.reset();  // the old job closes; its folder and files stay
  const std::string abgebrochen = "Die Stapelbearbeitung wurde abgebrochen";
  struct Fall {
    const char* name;
    std::vector<std::string> meldungen;
    std::function<void(QxHelmertForm&)> schliessen;
  };
  // The messages are listed in the order they appear: Esc asks before it closes, and the button
  // and the close box go straight to the message about the ended run.
  const std::vector<Fall> faelle = {
      {"- Abbruch -", {abgebrochen}, [](QxHelmertForm& h) { ui::user::click(h.HelmertEnde); }},
      {"Esc mit OK",
       {"Helmert- / Affintransformation abbrechen ? ", abgebrochen},
       [](QxHelmertForm& h) { ui::user::key(h.HelmertPasspunktgitter, ui::key::Escape); }},
      {"Schliessfeld", {abgebrochen}, [](QxHelmertForm& h) { ui::user::closeByFrame(h); }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kAlt);
    // Noted inside the callback, because the window can be asked there right after the closing
    // step.
    bool zu = false;
    job_->Abspielen(sta, fall.meldungen, [&](Berechnungsfenster& w) {
      auto& h = dynamic_cast<QxHelmertForm&>(w);
      fall.schliessen(h);
      zu = !h.isLoaded();
    });
    EXPECT_TRUE(zu);
    EXPECT_FALSE(Stapel().StapelModus);
    // Nothing of the module has reached the store, so 200 stands at its old Rechts.
    EXPECT_EQ(Rechts("200"), 1200);
    EXPECT_TRUE(job_->h.scriptDone());
  }
}

// --- opening, closing, keys -----------------------------------------------------

TEST_F(Helmert, DateiwahlAbgebrochenSchliesst) {
  // Clicked directly and not through Oeffnen, which throws when no window is left to return. The
  // window closes itself once no file is chosen, without a message.
  job_->h.cancelFile();
  ui::user::click(job_->haupt().MenüKatasterHelmert);
  EXPECT_EQ(ui::find<QxHelmertForm>(), nullptr);
  EXPECT_TRUE(job_->h.messages().empty());
  ASSERT_EQ(job_->h.fileRequests().size(), 1u);
  EXPECT_EQ(job_->h.fileRequests()[0].title, "Paßpunktdatei (neues System)");
}

// Esc asks first, with the focus in the grid or on a button. Cancel keeps the window, OK closes
// it.
TEST_F(Helmert, EscFragtVorDemSchliessen) {
  auto& f = OeffnenMit(kNeu);
  job_->h.answerMessage(kMeldungAbbrechen, "Helmert- / Affintransformation abbrechen ? ");
  ui::user::key(f.HelmertPasspunktgitter, ui::key::Escape);
  EXPECT_TRUE(f.isLoaded());
  // The question has this title although no affine fit was started.
  EXPECT_EQ(job_->h.messages().back().message.titel, "Affin-Transformation");
  job_->h.answerMessage(kMeldungOK, "Helmert- / Affintransformation abbrechen ? ");
  ui::user::key(f.HelmertHelmertStart, ui::key::Escape);
  EXPECT_FALSE(f.isLoaded());
}

// The window closes by "- Abbruch -", Esc and its close box only: a mouse
// button pressed on its free area, the right one too, leaves it open with
// the control points switched and the fit shown, asks nothing, and in a
// batch run the replayed module still waits to be transformed.
TEST_F(Helmert, RechterMausklickSchliesstNicht) {
  auto& f = OeffnenMit(kNeu);
  // One row is switched off and a fit shown, so the checks can tell an untouched window from one
  // that has been reset.
  ui::user::clickCell(f.HelmertPasspunktgitter, 4, 0);  // 104 off
  ui::user::click(f.HelmertHelmertStart);
  ASSERT_EQ(f.HelmertStufe, 1);
  for (int knopf : {ui::kRightButton, ui::kLeftButton, ui::kMiddleButton})
    ui::user::formMouseDown(f, knopf, 0, 100, 100);
  EXPECT_TRUE(f.isLoaded());
  EXPECT_EQ(f.HelmertStufe, 1);
  EXPECT_EQ(f.HelmertEnde.caption(), "- Zurück -");
  EXPECT_TRUE(f.HelmertKoordinatengitter.visible());
  EXPECT_EQ(f.HelmertGitterGueltig, (std::vector<int>{1, 1, 1, 0}));
  // Checked before the first scripted answer, so a question raised by one of the mouse buttons
  // would show here.
  EXPECT_TRUE(job_->h.messages().empty());
  // Transformed and recorded, then replayed into a job of the old points.
  job_->h.answerMessage(kMeldungOK, kFrage);
  ui::user::click(f.HelmertHelmertStart);
  ASSERT_FALSE(f.isLoaded());
  const fs::path sta = job_->Ordner() / "rechts.sta";
  fs::copy_file(job_->Stapeldatei(), sta);
  job_.reset();  // the old job closes; its folder and files stay
  Neu(kAlt);
  int module = 0;
  job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    ++module;
    auto& h = dynamic_cast<QxHelmertForm&>(w);
    ui::user::formMouseDown(h, ui::kRightButton, 0, 100, 100);
    EXPECT_TRUE(h.isLoaded());
    EXPECT_TRUE(Stapel().StapelModus);
    Transformieren(h, h.HelmertHelmertStart);
  });
  EXPECT_EQ(module, 1);
  EXPECT_FALSE(Stapel().StapelModus);
  // 200 (1200, 1000) turned by 100 gon onto the new square: (5000, 5900).
  EXPECT_NEAR(Rechts("200"), 5000, 1e-9);
  EXPECT_NEAR(Hoch("200"), 5900, 1e-9);
}

// Down and Return lead from the first header field to the second and Up leads back. Down in the
// second goes round to the first, while Return there leaves the header for the control-point grid.
TEST_F(Helmert, KopffelderUndTasten) {
  Einstellungen().OptRissabfrage = true;
  auto& f = OeffnenMit(kNeu);
  ui::user::focus(f.HelmertRißbez);
  // The number of the active field follows the focus, 1 for the first header field and 2 for the
  // second.
  EXPECT_EQ(Opt().AktivesEingabefeld, 1);
  ui::user::key(f.HelmertRißbez, ui::key::Down);
  EXPECT_EQ(f.activeControl(), &f.HelmertBernr);
  EXPECT_EQ(Opt().AktivesEingabefeld, 2);
  ui::user::key(f.HelmertBernr, ui::key::Down);
  EXPECT_EQ(f.activeControl(), &f.HelmertRißbez);
  ui::user::key(f.HelmertRißbez, ui::key::Return);
  EXPECT_EQ(f.activeControl(), &f.HelmertBernr);
  ui::user::key(f.HelmertBernr, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.HelmertRißbez);
  ui::user::type(f.HelmertRißbez, "R 9 ");
  ui::user::key(f.HelmertRißbez, ui::key::Return);
  // Return stores the text as typed, the blank at the end included.
  EXPECT_EQ(BibTextAusWert(Opt().Rissbezeichnung), "R 9 ");
  ui::user::key(f.HelmertBernr, ui::key::Return);
  EXPECT_EQ(f.activeControl(), &f.HelmertPasspunktgitter);
  // Esc in a header field closes at once.
  ui::user::key(f.HelmertBernr, ui::key::Escape);
  EXPECT_FALSE(f.isLoaded());
}

TEST_F(Helmert, OhneRissabfrageVerborgen) {
  auto& f = OeffnenMit(kNeu);
  EXPECT_FALSE(f.HelmertRißbez.visible());
  EXPECT_FALSE(f.HelmertBernr.visible());
  EXPECT_FALSE(f.HelmertText(18).visible());
  EXPECT_FALSE(f.HelmertText(19).visible());
}

// Both grids get the same height because they take turns in the same place. At 9000 by 8000 that
// is 8480 wide and 4840 high.
TEST_F(Helmert, GroesseAendern) {
  auto& f = OeffnenMit(kNeu);
  ui::user::resize(f, 9000, 8000);
  EXPECT_EQ(f.HelmertPasspunktgitter.height(), 8000 - 960 - 1800 - 400);
  EXPECT_EQ(f.HelmertKoordinatengitter.height(), 8000 - 960 - 1800 - 400);
  EXPECT_EQ(f.HelmertPasspunktgitter.width(), 9000 - 120 - 400);
  // The button panel follows the bottom edge.
  EXPECT_EQ(f.HelmertEnde.top(), f.clientHeight() - 1700 + 360);
}

// --- unusable Paßpunktdatei -------------------------------------------------------

TEST_F(Helmert, UnbrauchbarePasspunktdatei) {
  // An unusable file must not keep the window from opening: it comes up with the rows it could
  // build, and the fits refuse when these are too few.
  struct Fall {
    const char* name;
    std::string inhalt;  // written as bytes; "-" = no file
    const char* meldung;
    int zeilen;
  };
  std::string gross;
  // 10001 numbers, one more than is read. The numbers 1 to 10001 include 101 to 104 and 200, so
  // five points of the store find a partner.
  for (int i = 1; i <= 10001; ++i) gross += std::to_string(i) + " 5000.000 6000.000 0.000\r\n";
  // A null message means that none may appear. The bytes of the binary case are built with an
  // explicit length, since the text would otherwise end at its first zero byte.
  const std::vector<Fall> faelle = {
      {"fehlt", "-", "Datei nicht gefunden:", 0},
      {"leer", "", nullptr, 0},
      // No text: refused with a message, as the job open refuses it.
      {"binaer", std::string("\x00\x01\x02\xff\xfe\x10\x00\x7f\x80", 9) + "\x1a\x1b\r\n",
       "ist keine Textdatei und wurde nicht gelesen !", 0},
      {"zu viele Punkte", gross, "Zu viele Punkte in", 5},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kAlt);
    const fs::path datei = job_->Ordner() / "neu.kor";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the window reads it.
    if (fall.inhalt != "-") std::ofstream(datei, std::ios::binary) << fall.inhalt;
    job_->h.answerFile({datei.string()});
    if (fall.meldung) job_->h.answerMessage(kMeldungOK, fall.meldung);
    auto& f = job_->Oeffnen<QxHelmertForm>(job_->haupt().ImageHelmert);
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.HelmertGitterAnzahl, fall.zeilen);
    EXPECT_EQ(f.HelmertPasspunktgitter.rows(), fall.zeilen + 1);
    if (fall.zeilen == 0) {
      // A click on the heading of a grid without rows must not be taken for a switch, as there is
      // no row to change.
      ui::user::clickCell(f.HelmertPasspunktgitter, 0, 0);
      EXPECT_EQ(f.HelmertPasspunktgitter.textMatrix(0, 0), "gült.?");
      job_->h.answerMessage(kMeldungOK, "zu wenig Paßpunkte !");
      ui::user::click(f.HelmertHelmertStart);
      job_->h.answerMessage(kMeldungOK, "zu wenig Paßpunkte !");
      ui::user::click(f.HelmertAffinStart);
    } else {
      // Reading stops at the limit and keeps what was read before it, so the window stays usable
      // after the message.
      EXPECT_EQ(f.HelmertNeuAnzahl, 10000);
    }
    // Asked for each case, because the next Neu replaces the job and its script.
    EXPECT_TRUE(job_->h.scriptDone());
  }
}

}  // namespace
