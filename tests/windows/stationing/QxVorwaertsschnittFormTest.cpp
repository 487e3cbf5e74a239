// "Vorwärtsschnitt" as a surveyor works it: two stations with their far
// targets and readings typed, the new point computed on entering its field
// and stored with Enter in the symbol field, each computation checked
// against the core's routine; the Protokoll, Einzelprotokoll and batch file
// of two points against hand-written fixtures; the replay of that batch file
// into an empty job; cleared and cancelled look-ups and the bad input refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "Fenstertest.h"
#include "batch/Stapelmodul.h"
#include "geodesy/BerechnungsmodulAusgleich.h"
#include "graphics/Grafikmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/Optionenform.h"
#include "shell/PDoppForm.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "ui/Events.h"
#include "windows/stationing/QxVorwaertsschnittForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;

namespace {

// Stations 1000 and 2000 (heights 50.00 and 50.20), their far targets due
// north.
const std::vector<Punkt> kPunkte = {{"1000", 1000, 1000, 50.00},
                                    {"1001", 1000, 2000},
                                    {"2000", 1100, 1000, 50.20},
                                    {"2001", 1100, 2000}};

// What is typed at one station; vk null: the zenith field is passed with
// Down (nothing taken).
struct Standpunkt {
  std::string stand, fern, riFern, riNeu;
  const char* vk = nullptr;
};

class Vorw : public fenstertest::Fenstertestfall {
 protected:
  Vorw() : Fenstertestfall(kPunkte, StationierungsfensterRegistrieren) {}
  QxVorwaertsschnittForm& Oeffnen() {
    return job_->Oeffnen<QxVorwaertsschnittForm>(job_->haupt().MenüKatasterVorw);
  }
  // One station typed field by field, each with Enter (the zenith field as
  // the step says).
  static void Station(QxVorwaertsschnittForm& f, int k, const Standpunkt& s) {
    Eingeben(k == 1 ? f.VorwStandPnr1 : f.VorwStandPnr2, s.stand);
    Eingeben(k == 1 ? f.VorwFernPnr1 : f.VorwFernPnr2, s.fern);
    Eingeben(k == 1 ? f.VorwRichtungFern1 : f.VorwRichtungFern2, s.riFern);
    Eingeben(k == 1 ? f.VorwRichtung1 : f.VorwRichtung2, s.riNeu);
    ui::TextBox& vk = k == 1 ? f.VorwVK1 : f.VorwVK2;
    if (!vk.visible()) return;
    if (s.vk)
      Eingeben(vk, s.vk);
    else
      fenstertest::Taste(vk, ui::key::Down);
  }
  // Both stations typed; the focus is then in the new point's field, which
  // has computed.
  QxVorwaertsschnittForm& Stationen(const Standpunkt& s1, const Standpunkt& s2) {
    auto& f = Oeffnen();
    Station(f, 1, s1);
    Station(f, 2, s2);
    return f;
  }
  // The new point's number and symbol: the point is stored.
  static void Neupunkt(QxVorwaertsschnittForm& f, const std::string& pnr, const std::string& sym) {
    Eingeben(f.VorwNeuPnr, pnr);
    Eingeben(f.VorwNeuSym, sym);
  }
  int Slot(const std::string& pnr) { return KorIndex(Wert(pnr)); }
};

const Standpunkt kS1 = {"1000", "1001", "0", "50"};
const Standpunkt kS2 = {"2000", "2001", "0", "350"};

// The core's forward intersection on the values as typed.
struct Kernergebnis {
  double rechts = 0, hoch = 0, mittel = 0, tau = 0, h1 = 0, h2 = 0, dh = 0;
};
Kernergebnis Kern(double s1r, double s1h, double s1z, double zenit1, double s2r, double s2h,
                  double s2z, double zenit2, double f1r, double f1h, double f2r, double f2h,
                  double riNeu1, double riNeu2, double riFern1, double riFern2) {
  Kernergebnis k;
  EXPECT_EQ(BerechVorwaertsschnitt(s1r, s1h, s1z, zenit1, s2r, s2h, s2z, zenit2, f1r, f1h, f2r, f2h,
                                   riNeu1, riNeu2, riFern1, riFern2, k.rechts, k.hoch, -1, k.mittel,
                                   k.tau, k.h1, k.h2, k.dh),
            0);
  return k;
}

}  // namespace

// --- computing and storing ---------------------------------------------------------

TEST_F(Vorw, GrundfallGetipptUndGespeichert) {
  auto& f = Stationen(kS1, kS2);
  EXPECT_EQ(f.activeControl(), &f.VorwNeuPnr);
  EXPECT_EQ(Opt().AktivesEingabefeld, 11);
  // Computed on entering the field: (1050, 1050), tau 100; heights 50.00
  // and 50.20 with no zenith angle: mean 50.10, parallax 0.20.
  EXPECT_EQ(f.VorwNeuRechts.caption(), "1050.000");
  EXPECT_EQ(f.VorwNeuHoch.caption(), "1050.000");
  EXPECT_EQ(f.VorwTau.caption(), "100.0000");
  EXPECT_EQ(f.VorwNeuHoehe.caption(), "50.100");
  EXPECT_EQ(f.VorwParallaxe.caption(), "0.200");
  const Kernergebnis k =
      Kern(1000, 1000, 50, 0, 1100, 1000, 50.2, 0, 1000, 2000, 1100, 2000, 50, 350, 0, 0);
  EXPECT_NEAR(*f.VorwNeu.Rechts, k.rechts, 1e-9);
  EXPECT_NEAR(*f.VorwNeu.Hoch, k.hoch, 1e-9);
  EXPECT_NEAR(f.VorwNeu.Hoehe, k.mittel, 1e-9);
  EXPECT_NEAR(f.VorwParallaxeWert, k.dh, 1e-9);

  Neupunkt(f, "3001", "5");
  const int i = Slot("3001");
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 1050, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(i), 1050, 1e-9);
  EXPECT_NEAR(Kor().KorHoehe(i), 50.1, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(i), "5");
  EXPECT_EQ(Kor().KorAttribute(i).Punktart, Punktattribute{}.Punktart);
  EXPECT_EQ(f.VorwAusgabeAnzahl, 1);
  // Ready for the next point from the same stations.
  EXPECT_EQ(f.activeControl(), &f.VorwStandPnr1);
  EXPECT_EQ(f.VorwStandPnr1.text(), "1000");
  EXPECT_EQ(f.VorwRichtungFern2.text(), "0");
  EXPECT_EQ(f.VorwRichtung1.text(), "");
  EXPECT_EQ(f.VorwRichtung2.text(), "");
  EXPECT_EQ(f.VorwNeuPnr.text(), "");
  EXPECT_EQ(f.VorwNeuSym.text(), "");
  EXPECT_FALSE(f.VorwNeupErz.enabled());
}

TEST_F(Vorw, GetauschteStandpunkteGebenDenselbenPunkt) {
  // t1 = 30, t2 = 350: tau 80; swapped: 200 - 80 = 120.
  for (bool getauscht : {false, true}) {
    SCOPED_TRACE(getauscht);
    Neu(kPunkte);
    const Standpunkt a = {"1000", "1001", "0", "30"}, b = {"2000", "2001", "0", "350"};
    auto& f = getauscht ? Stationen(b, a) : Stationen(a, b);
    EXPECT_EQ(f.VorwTau.caption(), getauscht ? "120.0000" : "80.0000");
    const Kernergebnis k =
        Kern(1000, 1000, 0, 0, 1100, 1000, 0, 0, 1000, 2000, 1100, 2000, 30, 350, 0, 0);
    EXPECT_NEAR(*f.VorwNeu.Rechts, k.rechts, 1e-9);
    EXPECT_NEAR(*f.VorwNeu.Hoch, k.hoch, 1e-9);
    EXPECT_EQ(f.VorwNeuRechts.caption(), BibFormatZahl(Wert(k.rechts), -1, 3));
  }
}

// The zenith angle a Vk field shows is the one in force, however the field
// is left; the recorded module and its replay into an empty job agree.
TEST_F(Vorw, ZenitwinkelWieGezeigtWieAuchVerlassen) {
  struct Fall {
    const char* name;
    const char* vk1;  // typed at station 1
    std::function<void(QxVorwaertsschnittForm&)> verlassen;
    double hoehe1;  // the height from station 1
    const char* standp1;  // the STANDP1WS line recorded
  };
  // s = 70.7107 m to (1050, 1050); tan(95 gon) = 12.706205: 50 + 5.565038.
  const double d95 = 50 * std::sqrt(2.0) / std::tan(95 * std::numbers::pi / 200);
  const auto taste = [](int k) {
    return [k](QxVorwaertsschnittForm& f) { fenstertest::Taste(f.VorwVK1, k); };
  };
  const char* mit95 = "STANDP1WS     1000        50.0000        95.0000  MITHOEHEN";
  const std::vector<Fall> faelle = {
      {"95 mit Enter", "95", taste(ui::key::Return), 50 + d95, mit95},
      {"95 mit Runter", "95", taste(ui::key::Down), 50 + d95, mit95},
      {"95 mit Hoch", "95", taste(ui::key::Up), 50 + d95, mit95},
      {"95 mit Tab", "95", taste(ui::key::Tab), 50 + d95, mit95},
      {"95, Klick in den 2. Standpunkt", "95",
       [](QxVorwaertsschnittForm& f) { ui::user::click(f.VorwStandPnr2); }, 50 + d95, mit95},
      {"100 mit Runter", "100", taste(ui::key::Down), 50,
       "STANDP1WS     1000        50.0000       100.0000  MITHOEHEN"},
      {"200 mit Enter", "200", taste(ui::key::Return), 50,
       "STANDP1WS     1000        50.0000       200.0000  MITHOEHEN"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = Oeffnen();
    Eingeben(f.VorwStandPnr1, "1000");
    Eingeben(f.VorwFernPnr1, "1001");
    Eingeben(f.VorwRichtungFern1, "0");
    Eingeben(f.VorwRichtung1, "50");
    ui::user::type(f.VorwVK1, fall.vk1);
    fall.verlassen(f);
    EXPECT_NE(f.activeControl(), &f.VorwVK1);
    EXPECT_EQ(f.VorwVK1.text(), fall.vk1);
    Station(f, 2, kS2);
    EXPECT_NEAR(f.VorwHoeheAus1, fall.hoehe1, 1e-9);
    EXPECT_NEAR(f.VorwHoeheAus2, 50.2, 1e-9);
    Neupunkt(f, "3001", "");
    const double hoehe = (fall.hoehe1 + 50.2) / 2;
    EXPECT_NEAR(Kor().KorHoehe(Slot("3001")), hoehe, 1e-9);
    const auto zeilen = Auftrag::Zeilen(job_->Stapeldatei());
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), fall.standp1), zeilen.end());

    const auto sta = job_->Ordner() / "aufgezeichnet.sta";
    std::filesystem::copy_file(job_->Stapeldatei(), sta);
    Neu(kPunkte);
    EXPECT_EQ(job_->Abspielen(sta), 1);
    ASSERT_GE(Slot("3001"), 0);
    EXPECT_NEAR(Kor().KorHoehe(Slot("3001")), hoehe, 1e-4);
  }
}

TEST_F(Vorw, OhneHoehen) {
  Einstellungen().OptMitHoehe = false;
  auto& f = Oeffnen();
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&f.VorwVK1, &f.VorwVK2, &f.VorwText(20), &f.VorwText(22),
                                           &f.VorwText(23), &f.VorwText(24), &f.VorwParallaxe})
    EXPECT_FALSE(c->visible()) << c->name();
  Station(f, 1, kS1);
  // Enter in the direction goes past the hidden zenith field.
  EXPECT_EQ(f.activeControl(), &f.VorwStandPnr2);
  Station(f, 2, kS2);
  EXPECT_EQ(f.activeControl(), &f.VorwNeuPnr);
  EXPECT_EQ(f.VorwNeuHoehe.caption(), "");
  EXPECT_EQ(f.VorwZenit1, 0);
  Neupunkt(f, "3001", "");
  EXPECT_EQ(Kor().KorHoehe(Slot("3001")), 0);
}

TEST_F(Vorw, NurEinStandpunktMitHoehe) {
  Neu({{"1000", 1000, 1000},
       {"1001", 1000, 2000},
       {"2000", 1100, 1000, 50.20},
       {"2001", 1100, 2000}});
  auto& f = Stationen(kS1, kS2);
  EXPECT_EQ(f.VorwNeuHoehe.caption(), "50.200");
  EXPECT_EQ(f.VorwParallaxe.caption(), "");
  Neupunkt(f, "3001", "");
  EXPECT_NEAR(Kor().KorHoehe(Slot("3001")), 50.2, 1e-12);
}

TEST_F(Vorw, BerechnungsnummerTabelle) {
  struct Fall {
    const char* nummer;
    const char* danach;
  };
  for (const Fall& fall : {Fall{"1", "2"}, Fall{"0", "0"}, Fall{"", ""}, Fall{"abc", "abc"}}) {
    SCOPED_TRACE(fall.nummer);
    Neu(kPunkte);
    Einstellungen().OptRissabfrage = true;
    Opt().Rissbezeichnung = Wert("R 12");
    Opt().Berechnungsnummer = Wert(fall.nummer);
    auto& f = Oeffnen();
    EXPECT_EQ(f.VorwBernr.text(), fall.nummer);
    Station(f, 1, kS1);
    Station(f, 2, kS2);
    Neupunkt(f, "3001", "");
    EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), fall.danach);
    EXPECT_EQ(f.VorwBernr.text(), fall.danach);
    const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
    ASSERT_GE(sta.size(), 5u);
    EXPECT_EQ(sta[4], std::string("BERNR      ") + fall.danach);
    const auto dru = Auftrag::Zeilen(job_->Protokoll());
    ASSERT_GE(dru.size(), 5u);
    EXPECT_NE(dru[4].find(std::string("(") + fall.danach + ")"), std::string::npos) << dru[4];
  }
}

// --- Protokoll and batch file -------------------------------------------------------

// Two points from the same stations: the second needs only the two new
// readings, its number and symbol (the zenith angles stay).
void ZweiNeupunkte(QxVorwaertsschnittForm& f) {
  Standpunkt s1 = kS1;
  s1.vk = "100";
  Standpunkt s2 = kS2;
  s2.vk = "";
  Eingeben(f.VorwStandPnr1, s1.stand);
  Eingeben(f.VorwFernPnr1, s1.fern);
  Eingeben(f.VorwRichtungFern1, s1.riFern);
  Eingeben(f.VorwRichtung1, s1.riNeu);
  Eingeben(f.VorwVK1, s1.vk);
  Eingeben(f.VorwStandPnr2, s2.stand);
  Eingeben(f.VorwFernPnr2, s2.fern);
  Eingeben(f.VorwRichtungFern2, s2.riFern);
  Eingeben(f.VorwRichtung2, s2.riNeu);
  Eingeben(f.VorwVK2, s2.vk);
  Eingeben(f.VorwNeuPnr, "3001");
  Eingeben(f.VorwNeuSym, "5");
  // t1 = 95, t2 = 305: tau 190 (a grazing intersection), the point
  // (1050, 1000 + 50 tan 5 gon) = (1050.000, 1003.935).
  Eingeben(f.VorwRichtung1, "95");
  EXPECT_EQ(f.VorwVK1.text(), "100");
  Eingeben(f.VorwRichtung2, "305");
  Enter(f.VorwVK2);
  EXPECT_EQ(f.VorwNeuHoch.caption(), "1003.935");
  Eingeben(f.VorwNeuPnr, "3002");
  Eingeben(f.VorwNeuSym, "");
}

TEST_F(Vorw, ZweiNeupunkteProtokollUndStapelBytegenau) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Oeffnen();
  ZweiNeupunkte(f);
  EXPECT_EQ(f.VorwAusgabeAnzahl, 2);
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "9");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("vorw-zwei-neupunkte.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()),
            fenstertest::Fixture("vorw-zwei-neupunkte.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("vorw-zwei-neupunkte.sta"));
  EXPECT_NEAR(Kor().KorHoehe(Slot("3002")), 50.1, 1e-9);
}

// The new point's symbol field typed and left without Enter stores the
// point as Enter stores it: 3001 with Enter, symbol 5 typed, Tab (the focus
// goes past the disabled "Punkt erzeugen" to "Felder löschen", whose Enter
// emptied every field before while nothing was stored). Then, from the same
// stations, 3002 with Enter and the window closed by its close box: it asks
// "Jetzt speichern ?", "Ja" stores the point shown (before, it closed
// without a word). Protokoll, Einzelprotokoll and batch file are those of
// the same two points stored with Enter; the batch file replayed into the
// start job stores the same points and writes the same Protokoll.
TEST_F(Vorw, SymbolfeldVerlassenUndSchliessenSpeichern) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Oeffnen();
  Eingeben(f.VorwStandPnr1, "1000");
  Eingeben(f.VorwFernPnr1, "1001");
  Eingeben(f.VorwRichtungFern1, "0");
  Eingeben(f.VorwRichtung1, "50");
  Eingeben(f.VorwVK1, "100");
  Eingeben(f.VorwStandPnr2, "2000");
  Eingeben(f.VorwFernPnr2, "2001");
  Eingeben(f.VorwRichtungFern2, "0");
  Eingeben(f.VorwRichtung2, "350");
  Eingeben(f.VorwVK2, "");
  Eingeben(f.VorwNeuPnr, "3001");
  ASSERT_EQ(f.activeControl(), &f.VorwNeuSym);
  ui::user::type(f.VorwNeuSym, "5");
  fenstertest::Taste(f.VorwNeuSym, ui::key::Tab);
  EXPECT_EQ(f.activeControl(), &f.VorwEnd10);
  ASSERT_GE(Slot("3001"), 0);
  EXPECT_NEAR(Kor().KorRechts(Slot("3001")), 1050, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("3001")), 1050, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(Slot("3001")), "5");
  EXPECT_EQ(f.VorwNeuPnr.text(), "");
  EXPECT_EQ(f.VorwNeuSym.text(), "");

  ui::user::click(f.VorwRichtung1);
  ui::user::type(f.VorwRichtung1, "95");
  Enter(f.VorwRichtung1);
  EXPECT_EQ(f.VorwVK1.text(), "100");
  Eingeben(f.VorwRichtung2, "305");
  Enter(f.VorwVK2);
  EXPECT_EQ(f.VorwNeuHoch.caption(), "1003.935");
  Eingeben(f.VorwNeuPnr, "3002");
  job_->h.answerMessage(kMeldungJa,
                        "Der Neupunkt 3002 ist berechnet, aber noch nicht gespeichert.");
  EXPECT_TRUE(ui::user::closeByFrame(f));
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_EQ(Kor().KorAnzahl(), 6);
  EXPECT_NEAR(Kor().KorHoch(Slot("3002")), 1003.935, 5e-4);
  const std::string dru = fenstertest::Fixture("vorw-zwei-neupunkte.dru");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), dru);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("vorw-zwei-neupunkte.sta"));

  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  Neu(kPunkte);
  EXPECT_EQ(job_->Abspielen(sta), 2);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Kor().KorAnzahl(), 6);
  EXPECT_NEAR(Kor().KorRechts(Slot("3001")), 1050, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(Slot("3001")), "5");
  EXPECT_NEAR(Kor().KorHoch(Slot("3002")), 1003.935, 5e-4);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
}

// The option "mit Höhen" switched as the surveyor switches it: in the options
// window, the box clicked when it shows the other state, then OK.
void OptionMitHoehen(Auftrag& job, bool an) {
  ASSERT_TRUE(ui::user::click(job.haupt().MenüOptionenOptionen));
  auto* o = ui::find<QxOptionenform>();
  ASSERT_NE(o, nullptr);
  if ((o->OptFStatHöhen.value() == 1) != an) {
    ASSERT_TRUE(ui::user::click(o->OptFStatHöhen));
  }
  ASSERT_TRUE(ui::user::click(o->OptEnd));
  ASSERT_EQ(Einstellungen().OptMitHoehe, an);
}

// Stations in the Gauß-Krüger grid, their far targets 500 m off at 50 and
// 350 gon.
const std::vector<Punkt> kGk = {{"1000", 4512345.678, 5601234.567, 52.314},
                                {"1001", 4512845.678, 5601734.567},
                                {"2000", 4513002.113, 5601187.440, 48.905},
                                {"2001", 4512502.113, 5601687.440}};

// Whether the window computed the new point's height is recorded with the
// module, and the replay computes it or not as recorded, whatever the option
// says by then (Polare Punkte switches it on with every station it writes).
// t1 = 50 + 0.7742 - 12.3456 = 38.4286 gon, t2 = 350 + 309.6601 - 287.6543
// = 372.0058 gon: the rays cross at (4512722.6946, 5601781.3748), tau
// 66.4228 gon, s1 = 664.1839 m, s2 = 656.3788 m (worked out apart with 40
// digits, the rays as vectors). With heights and the zenith angles 99.8765
// and 100.1234 gon: 52.314 + s1 / tan(99.8765) = 53.602474 and 48.905 +
// s2 / tan(100.1234) = 47.632698, mean 50.617586. Without heights the point
// has none; a replay with the option on computed the stations' mean 50.6095
// from the recorded zenith angles 0.
TEST_F(Vorw, HoehenWieAufgezeichnetNichtWieDieOption) {
  struct Fall {
    const char* name;
    bool mitHoehen;  // the option while the window computes
    const char *vk1, *vk2;
    double hoehe;
    const char* sta;
  };
  const std::vector<Fall> faelle = {
      {"ohne Hoehen aufgezeichnet", false, nullptr, nullptr, 0.0, "vorw-ohne-hoehen.sta"},
      {"mit Hoehen aufgezeichnet", true, "99.8765", "100.1234", 50.617586197046614,
       "vorw-mit-hoehen.sta"},
  };
  const auto pruefen = [this](double hoehe) {
    const int i = Slot("3001");
    ASSERT_GE(i, 0);
    EXPECT_NEAR(Kor().KorRechts(i), 4512722.694597381, 1e-6);
    EXPECT_NEAR(Kor().KorHoch(i), 5601781.374779893, 1e-6);
    if (hoehe == 0)
      EXPECT_EQ(Kor().KorHoehe(i), 0.0);
    else
      EXPECT_NEAR(Kor().KorHoehe(i), hoehe, 1e-6);
    EXPECT_EQ(Kor().KorSymbol(i), "5");
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kGk);
    Einstellungen().OptRissabfrage = true;
    Opt().Rissbezeichnung = Wert("R 12");
    Opt().Berechnungsnummer = Wert("7");
    OptionMitHoehen(*job_, fall.mitHoehen);
    auto& f = Stationen({"1000", "1001", "12.3456", "0.7742", fall.vk1},
                        {"2000", "2001", "287.6543", "309.6601", fall.vk2});
    Neupunkt(f, "3001", "5");
    pruefen(fall.hoehe);
    EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture(fall.sta));
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("vorw-hoehen.dru"));

    // Replayed into the start job with the option the other way round.
    const auto sta = job_->Ordner() / "aufgezeichnet.sta";
    std::filesystem::copy_file(job_->Stapeldatei(), sta);
    Neu(kGk);
    OptionMitHoehen(*job_, !fall.mitHoehen);
    EXPECT_EQ(job_->Abspielen(sta), 1);
    pruefen(fall.hoehe);
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("vorw-hoehen.dru"));
    EXPECT_EQ(Einstellungen().OptMitHoehe, !fall.mitHoehen);
  }
}

TEST_F(Vorw, AufzeichnungInLeerenAuftragAbgespielt) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  ZweiNeupunkte(Oeffnen());
  ui::user::closeByFrame(job_->Gefunden<QxVorwaertsschnittForm>());
  struct P {
    double r, h, z;
    std::string sym;
  };
  std::map<std::string, P> original;
  for (const char* p : {"3001", "3002"}) {
    const int i = Slot(p);
    ASSERT_GE(i, 0) << p;
    original[p] = {Kor().KorRechts(i), Kor().KorHoch(i), Kor().KorHoehe(i), Kor().KorSymbol(i)};
  }
  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);

  Neu(kPunkte);
  int module = 0;
  const int klicks = job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& f = static_cast<QxVorwaertsschnittForm&>(w);
    ++module;
    EXPECT_EQ(f.caption(), "Quorvane Vorwärtsschnitt [Stapel]");
    EXPECT_EQ(f.VorwEnd10.caption(), "Weiter");
    EXPECT_EQ(f.activeControl(), &f.VorwEnd10);
    EXPECT_EQ(f.VorwRichtung1.text(), module == 1 ? "50.000" : "95.000");
    EXPECT_EQ(f.VorwNeuHoehe.caption(), "");
    EXPECT_EQ(f.VorwVK1.text(), "");
    // Enter in the symbol field stores and records nothing during a replay.
    const int punkte = Kor().KorAnzahl();
    const std::string vorher = Auftrag::Bytes(job_->Protokoll());
    Enter(f.VorwNeuSym);
    ui::user::click(f.VorwNeuPnr);
    EXPECT_FALSE(f.VorwNeupErz.enabled());
    EXPECT_EQ(Kor().KorAnzahl(), punkte);
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), vorher);
    // A second activation reads nothing again.
    ui::user::activateForm(job_->haupt());
    ui::user::activateForm(f);
    EXPECT_EQ(Kor().KorAnzahl(), punkte);
  });
  EXPECT_EQ(klicks, 2);
  EXPECT_EQ(module, 2);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_TRUE(Einstellungen().OptRissabfrage);  // switched on by RISS and BERNR
  EXPECT_EQ(Kor().KorAnzahl(), 6);
  for (const auto& [p, w] : original) {
    const int i = Slot(p);
    ASSERT_GE(i, 0) << p;
    EXPECT_NEAR(Kor().KorRechts(i), w.r, 1e-9) << p;
    EXPECT_NEAR(Kor().KorHoch(i), w.h, 1e-9) << p;
    EXPECT_NEAR(Kor().KorHoehe(i), w.z, 1e-9) << p;
    EXPECT_EQ(Kor().KorSymbol(i), w.sym) << p;
  }
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_FALSE(std::filesystem::exists(job_->Einzelprotokoll()));
}

// --- rays, look-ups and points the window refuses -------------------------------------

TEST_F(Vorw, GaussKruegerStrahlenOstUndNord) {
  Neu({{"1", 4512345.678, 5678901.234},
       {"2", 4512345.678, 5679901.234},
       {"3", 4512445.678, 5678801.234},
       {"4", 4512445.678, 5679801.234}});
  auto& f = Stationen({"1", "2", "0", "100"}, {"3", "4", "0", "0"});
  Neupunkt(f, "5", "");
  const int i = Slot("5");
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 4512445.678, 1e-6);
  EXPECT_NEAR(Kor().KorHoch(i), 5678901.234, 1e-6);
  const Kernergebnis k = Kern(4512345.678, 5678901.234, 0, 0, 4512445.678, 5678801.234, 0, 0,
                              4512345.678, 5679901.234, 4512445.678, 5679801.234, 100, 0, 0, 0);
  EXPECT_NEAR(Kor().KorRechts(i), k.rechts, 1e-6);
  EXPECT_NEAR(Kor().KorHoch(i), k.hoch, 1e-6);
}

TEST_F(Vorw, ParalleleStrahlenNichtsGespeichertFensterBleibtNutzbar) {
  // t1 = t2 = 100: the rays along the Rechts axis never meet.
  job_->h.answerMessage(kMeldungOK, "keinen Schnittpunkt");
  auto& f = Stationen({"1000", "1001", "0", "100"}, {"2000", "2001", "0", "100"});
  EXPECT_EQ(f.VorwNeuRechts.caption(), "");
  EXPECT_EQ(f.VorwTau.caption(), "");
  job_->h.answerMessage(kMeldungOK, "keinen Schnittpunkt");
  Neupunkt(f, "3001", "");
  EXPECT_EQ(Slot("3001"), -1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_EQ(GrafikLinienAnzahl(), 2);  // the sight lines only, no rays
  // The directions corrected: stored.
  f.VorwRichtung1.setText("");
  Eingeben(f.VorwRichtung1, "50");
  f.VorwRichtung2.setText("");
  Eingeben(f.VorwRichtung2, "350");
  Eingeben(f.VorwVK2, "");
  EXPECT_EQ(f.VorwNeuPnr.text(), "3001");
  Enter(f.VorwNeuPnr);
  Enter(f.VorwNeuSym);
  ASSERT_GE(Slot("3001"), 0);
  EXPECT_NEAR(Kor().KorRechts(Slot("3001")), 1050, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("3001")), 1050, 1e-9);
}

TEST_F(Vorw, AbgebrocheneSucheLaesstKeineAltenKoordinaten) {
  auto& f = Stationen(kS1, kS2);
  EXPECT_EQ(f.VorwNeuRechts.caption(), "1050.000");
  ui::user::type(f.VorwNeuPnr, "3001");
  ui::user::click(f.VorwNeuPnr);
  ASSERT_TRUE(f.VorwNeupErz.enabled());
  // Station 1 changed to a number the store lacks, then "Punkt erzeugen"
  // clicked: leaving the field looks it up, the single-point input is
  // cancelled; the station is unknown now, and the creation that the click
  // runs looks it up again (cancelled again) instead of storing with the
  // coordinates of 1000.
  ui::user::focus(f.VorwStandPnr1);
  f.VorwStandPnr1.setText("9999");
  ui::user::click(f.VorwNeupErz);
  EXPECT_FALSE(f.VorwStand1.Gesetzt());
  EXPECT_EQ(f.VorwStandRechts1.caption(), "");
  EXPECT_EQ(f.activeControl(), &f.VorwStandPnr1);
  EXPECT_EQ(Slot("3001"), -1);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
}

TEST_F(Vorw, FelderLoeschenVergisstDiePunkte) {
  auto& f = Stationen(kS1, kS2);
  Neupunkt(f, "3001", "");
  ui::user::click(f.VorwEnd10);
  EXPECT_EQ(f.activeControl(), &f.VorwStandPnr1);
  for (ui::TextBox* t :
       {&f.VorwStandPnr1, &f.VorwFernPnr1, &f.VorwRichtungFern1, &f.VorwRichtung1, &f.VorwStandPnr2,
        &f.VorwFernPnr2, &f.VorwRichtungFern2, &f.VorwRichtung2, &f.VorwNeuPnr, &f.VorwNeuSym})
    EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_EQ(f.VorwFernRechts2.caption(), "");
  EXPECT_EQ(GrafikMarkenAnzahl(), 1);  // the black mark of 3001 stays
  // Only station 1 and the second direction typed: nothing computes with
  // the far target no field shows; the creation says what is missing.
  Eingeben(f.VorwStandPnr1, "1000");
  Eingeben(f.VorwFernPnr1, "1001");
  Eingeben(f.VorwRichtungFern1, "0");
  Eingeben(f.VorwRichtung1, "50");
  EXPECT_EQ(GrafikLinienAnzahl(), 1);  // the sight line of station 1
  ui::user::focus(f.VorwNeuPnr);
  EXPECT_EQ(GrafikLinienAnzahl(), 1);  // no rays: nothing computed
  ui::user::type(f.VorwNeuPnr, "3002");
  job_->h.answerMessage(kMeldungOK, "Punktnummer des 2. Standpunkts fehlt");
  Eingeben(f.VorwNeuSym, "");
  EXPECT_EQ(f.activeControl(), &f.VorwStandPnr2);
  EXPECT_EQ(Slot("3002"), -1);
}

// A point given twice: each pair of the four points typed as one number.
// A station on its own far target (its bearing has no length; the point
// once came out 246 m off) and both stations on one point are refused on
// entering the new point's field and again on storing, with the message
// naming the two points; nothing is stored, written or recorded. A station
// sighting the other station, and both sighting one far target, are sound:
// they store the point the readings fix, N (1050, 1050). Readings worked by
// hand from the bearings: S1 -> N 50, S2 -> N 350, S1 -> S2 100, S2 -> S1
// 300, S2 -> 1001 400 - atan(0.1) = 393.6548965 gon.
TEST_F(Vorw, ZweimalGegebenerPunkt) {
  struct Fall {
    const char* name;
    Standpunkt s1, s2;
    const char* satz;  // the message's second line; null: stored
  };
  const Fall faelle[] = {
      {"S1 = F1",
       {"1000", "1000", "0", "50"},
       kS2,
       "Der 1. Standpunkt (1000) und sein Fernziel (1000) liegen aufeinander."},
      {"S2 = F2",
       kS1,
       {"2000", "2000", "0", "350"},
       "Der 2. Standpunkt (2000) und sein Fernziel (2000) liegen aufeinander."},
      {"S1 = S2",
       kS1,
       {"1000", "2001", "0", "350"},
       "Der 1. Standpunkt (1000) und der 2. Standpunkt (1000) liegen aufeinander."},
      {"F1 = S2", {"1000", "2000", "100", "50"}, kS2, nullptr},
      {"F2 = S1", kS1, {"2000", "1000", "300", "350"}, nullptr},
      {"F1 = F2", kS1, {"2000", "1001", "393.65489651", "350"}, nullptr},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    const std::string text =
        fall.satz ? std::string("Berechnung nicht möglich: Zwei Punkte sind gleich !\r") + fall.satz
                  : std::string();
    if (fall.satz) job_->h.answerMessage(kMeldungOK, text);
    auto& f = Stationen(fall.s1, fall.s2);
    EXPECT_TRUE(job_->h.scriptDone());
    if (fall.satz) {
      EXPECT_EQ(job_->Meldungen().back(), text);
      EXPECT_EQ(f.VorwNeuRechts.caption(), "");
      EXPECT_EQ(f.VorwTau.caption(), "");
      job_->h.answerMessage(kMeldungOK, text);
    } else {
      EXPECT_EQ(f.VorwNeuRechts.caption(), "1050.000");
      EXPECT_EQ(f.VorwNeuHoch.caption(), "1050.000");
    }
    Neupunkt(f, "3001", "");
    EXPECT_TRUE(job_->h.scriptDone());
    if (fall.satz) {
      EXPECT_EQ(Slot("3001"), -1);
      EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
      EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
    } else {
      ASSERT_GE(Slot("3001"), 0);
      EXPECT_NEAR(Kor().KorRechts(Slot("3001")), 1050, 1e-6);
      EXPECT_NEAR(Kor().KorHoch(Slot("3001")), 1050, 1e-6);
    }
  }
}

TEST_F(Vorw, UnbekannterPunktOhneEinzelpunkteingabe) {
  auto& f = Oeffnen();
  Eingeben(f.VorwStandPnr1, "4711");
  EXPECT_EQ(f.activeControl(), &f.VorwStandPnr1);
  EXPECT_EQ(f.VorwStandRechts1.caption(), "");
  EXPECT_EQ(Kor().KorAnzahl(), 4);
}

TEST_F(Vorw, AbbruchImPunktVorhandenSchreibtNichts) {
  auto& f = Stationen(kS1, kS2);
  Eingeben(f.VorwNeuPnr, "2001");
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  Eingeben(f.VorwNeuSym, "");
  EXPECT_EQ(Kor().KorAnzahl(), 4);
  EXPECT_NEAR(Kor().KorHoch(Slot("2001")), 2000, 1e-12);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_EQ(f.VorwNeuPnr.text(), "2001");  // the fields stay
}

// --- keys, fields, graphics -------------------------------------------------------

TEST_F(Vorw, FeldnummernUndTasten) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R");
  auto& f = Oeffnen();
  EXPECT_EQ(f.activeControl(), &f.VorwStandPnr1);
  struct Fall {
    ui::TextBox* feld;
    int nummer;
    int taste;
    ui::Control* ziel;
  };
  // The zenith fields have no number: the one before stays.
  const std::vector<Fall> faelle = {
      {&f.VorwRissbez, 1, ui::key::Down, &f.VorwBernr},
      {&f.VorwBernr, 2, ui::key::Return, &f.VorwStandPnr1},
      {&f.VorwStandPnr1, 3, ui::key::Up, &f.VorwBernr},
      {&f.VorwFernPnr1, 4, ui::key::Up, &f.VorwStandPnr1},
      {&f.VorwRichtungFern1, 5, ui::key::Down, &f.VorwRichtung1},
      {&f.VorwRichtung1, 6, ui::key::Down, &f.VorwVK1},
      {&f.VorwVK1, 6, ui::key::Up, &f.VorwRichtung1},
      {&f.VorwStandPnr2, 7, ui::key::Up, &f.VorwRichtung1},
      {&f.VorwFernPnr2, 8, ui::key::Return, &f.VorwRichtungFern2},
      {&f.VorwRichtungFern2, 9, ui::key::Up, &f.VorwFernPnr2},
      {&f.VorwRichtung2, 10, ui::key::Down, &f.VorwVK2},
      {&f.VorwVK2, 10, ui::key::Down, &f.VorwNeuPnr},
      {&f.VorwNeuPnr, 11, ui::key::Up, &f.VorwRichtung2},
      {&f.VorwNeuSym, 12, ui::key::Up, &f.VorwNeuPnr},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.feld->name());
    ui::user::focus(*fall.feld);
    EXPECT_EQ(Opt().AktivesEingabefeld, fall.nummer);
    fenstertest::Taste(*fall.feld, fall.taste);
    EXPECT_EQ(f.activeControl(), fall.ziel);
  }
  // Up in the second direction to the new point goes to the far target.
  ui::user::focus(f.VorwRichtung2);
  fenstertest::Taste(f.VorwRichtung2, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.VorwFernPnr2);
  // Readings take number keys only; "," becomes ".".
  const int beeps = job_->h.beeps();
  ui::user::focus(f.VorwRichtung1);
  ui::user::type(f.VorwRichtung1, "1x2,5");
  EXPECT_EQ(f.VorwRichtung1.text(), "12.5");
  ui::user::type(f.VorwVK1, "9a9");
  EXPECT_EQ(f.VorwVK1.text(), "99");
  EXPECT_EQ(job_->h.beeps(), beeps + 2);
  // A blank in a point number is refused.
  job_->h.answerMessage(kMeldungOK, "keine Leerzeichen");
  ui::user::type(f.VorwFernPnr2, "10 01");
  EXPECT_EQ(f.VorwFernPnr2.text(), "1001");
  // Numeric-pad plus in a point field counts on from the last point.
  ui::user::focus(f.VorwNeuPnr);
  Formular().LetzterPunkt = Wert("2999");
  fenstertest::Taste(f.VorwNeuPnr, ui::key::Add);
  EXPECT_EQ(f.VorwNeuPnr.text(), "3000");
  // Esc closes.
  fenstertest::Esc(f.VorwRichtung2);
  EXPECT_FALSE(f.isLoaded());
}

TEST_F(Vorw, GrafikUndPunktuebernahme) {
  auto& f = Oeffnen();
  EXPECT_EQ(Opt().AufrufendesFormular, "QxVorwaertsschnittForm");
  // The pick fills fields 3, 4, 7 and 8 and sends Enter.
  const struct {
    ui::TextBox* feld;
    const char* pnr;
  } picks[] = {{&f.VorwStandPnr1, "1000"},
               {&f.VorwFernPnr1, "1001"},
               {&f.VorwStandPnr2, "2000"},
               {&f.VorwFernPnr2, "2001"}};
  for (const auto& p : picks) {
    ui::user::focus(*p.feld);
    GrafikPunktUebernehmen(Slot(p.pnr));
    EXPECT_EQ(p.feld->text(), p.pnr);
  }
  EXPECT_EQ(f.VorwFernRechts2.caption(), "1100.000");
  // Four red marks, two red sight lines (style 2).
  EXPECT_EQ(GrafikMarkenAnzahl(), 4);
  EXPECT_EQ(f.VorwMarkeFern2.Farbe, kGrafikRot);
  ASSERT_EQ(GrafikLinienAnzahl(), 2);
  EXPECT_EQ(f.VorwLinieFern1.Art, 2);
  EXPECT_EQ(f.VorwLinieFern1.Farbe, kGrafikRot);
  // A pick in a field without a number in the table takes nothing.
  ui::user::focus(f.VorwRichtungFern2);
  GrafikPunktUebernehmen(Slot("1000"));
  EXPECT_EQ(f.VorwRichtungFern2.text(), "");
  Eingeben(f.VorwRichtungFern2, "0");
  Eingeben(f.VorwRichtung2, "350");
  Eingeben(f.VorwVK2, "");
  Eingeben(f.VorwRichtungFern1, "0");
  ui::user::focus(f.VorwRichtung1);
  ui::user::type(f.VorwRichtung1, "50");
  ui::user::focus(f.VorwNeuPnr);
  // The rays from the stations (red, style 0).
  ASSERT_EQ(GrafikLinienAnzahl(), 4);
  EXPECT_EQ(f.VorwLinieNeu1.Art, 0);
  EXPECT_NEAR(f.VorwLinieNeu2.X2, 1050, 1e-9);
  Eingeben(f.VorwNeuPnr, "3001");
  Eingeben(f.VorwNeuSym, "");
  // Stored: the construction goes, the new point stays black.
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
  ASSERT_EQ(GrafikMarkenAnzahl(), 1);
  EXPECT_EQ(f.VorwMarkeNeu.Farbe, kGrafikSchwarz);
  ui::user::closeByFrame(f);
  EXPECT_EQ(GrafikMarkenAnzahl(), 1);
}

TEST_F(Vorw, PunktErzeugenKnopf) {
  auto& f = Stationen(kS1, kS2);
  EXPECT_FALSE(f.VorwNeupErz.enabled());
  ui::user::type(f.VorwNeuPnr, "3001");
  EXPECT_FALSE(f.VorwNeupErz.enabled());
  ui::user::click(f.VorwNeuPnr);  // a click into the field holding text
  EXPECT_TRUE(f.VorwNeupErz.enabled());
  ui::user::click(f.VorwNeupErz);
  EXPECT_GE(Slot("3001"), 0);
  EXPECT_FALSE(f.VorwNeupErz.enabled());
}

TEST_F(Vorw, DruckangebotNachEinemPunkt) {
  Einstellungen().OptDruckabfrage = true;
  // No point: closes at once.
  ui::user::click(Oeffnen().VorwEnd(2));
  EXPECT_EQ(ui::find<QxVorwaertsschnittForm>(), nullptr);
  auto& f = Stationen(kS1, kS2);
  Neupunkt(f, "3001", "");
  job_->h.answerMessage(kMeldungNein, "Vorwärtsschnitt");
  ui::user::click(f.VorwEnd(2));
  EXPECT_EQ(ui::find<QxVorwaertsschnittForm>(), nullptr);
  EXPECT_TRUE(job_->h.scriptDone());
}

// --- replay exits -------------------------------------------------------------------

namespace {

std::string Modul(const std::string& koerper) {
  return "M  VR 10.00 Vorwärtsschnitt\r\n" + koerper + "E Ende\r\n";
}
const std::string kKoerper =
    "FERNP1WS      1001         0.0000\r\nSTANDP1WS     1000        50.0000         0.0000\r\n"
    "FERNP2WS      2001         0.0000\r\nSTANDP2WS     2000       350.0000         0.0000\r\n";

}  // namespace

TEST_F(Vorw, FehlerhafteModuleBeendenDenLaufOhneEtwasZuSpeichern) {
  struct Fall {
    const char* name;
    std::string inhalt;
    std::vector<std::string> meldungen;
  };
  const std::string zweites = Modul(kKoerper + "NEUPNR        3002\r\n");
  const std::vector<Fall> faelle = {
      {"Stern im Feld",
       Modul("FERNP1WS      1001     *******\r\nSTANDP1WS     1000        50.0000         "
             "0.0000\r\n") +
           zweites,
       {"nicht lesbar"}},
      {"Satz fehlt",
       Modul("FERNP1WS      1001         0.0000\r\nNEUPNR        3001\r\n") + zweites,
       {"fehlt der Satz STANDP1WS"}},
      {"ohne Ende", "M  VR 10.00 Vorwärtsschnitt\r\n" + kKoerper, {"Fehler aufgetreten im Stapel"}},
      {"parallele Strahlen",
       Modul("FERNP1WS      1001         0.0000\r\nSTANDP1WS     1000       100.0000         "
             "0.0000\r\n"
             "FERNP2WS      2001         0.0000\r\nSTANDP2WS     2000       300.0000         "
             "0.0000\r\n"
             "NEUPNR        3001\r\n") +
           zweites,
       {"keinen Schnittpunkt", "Fehler aufgetreten im Stapel"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    const auto sta = job_->Ordner() / "fehler.sta";
    testsupport::DateiBytesSchreiben(sta, Cp1252AusUtf8(fall.inhalt));
    EXPECT_EQ(job_->Abspielen(sta, fall.meldungen), 0);
    EXPECT_FALSE(Stapel().StapelModus);
    EXPECT_EQ(ui::find<QxVorwaertsschnittForm>(), nullptr);
    EXPECT_EQ(Kor().KorAnzahl(), 4);  // nothing stored, the next module not run
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
    const auto m = job_->Meldungen();
    ASSERT_EQ(m.size(), fall.meldungen.size());
    EXPECT_NE(m.back().find("fehler.sta"), std::string::npos);
    EXPECT_NE(m.back().find("Zeile: "), std::string::npos);
  }
}

TEST_F(Vorw, AbbruchImPunktVorhandenUndSchliessenBeendenDenLauf) {
  enum Weg { PunktVorhanden, Schliessfeld, Abbruch };
  for (Weg w : {PunktVorhanden, Schliessfeld, Abbruch}) {
    SCOPED_TRACE(w);
    Neu(kPunkte);
    const auto sta = job_->Ordner() / "weg.sta";
    testsupport::DateiBytesSchreiben(
        sta, Cp1252AusUtf8(Modul(kKoerper + (w == PunktVorhanden ? "NEUPNR        2001\r\n"
                                                                 : "NEUPNR        3001\r\n")) +
                           Modul(kKoerper + "NEUPNR        3002\r\n")));
    job_->h.answerFile({sta.string()});
    if (w == PunktVorhanden)
      job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
    job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
    ui::user::click(job_->haupt().MenüDateiStapel);
    if (w == Schliessfeld) ui::user::closeByFrame(job_->Gefunden<QxVorwaertsschnittForm>());
    if (w == Abbruch) ui::user::click(job_->Gefunden<QxVorwaertsschnittForm>().VorwEnd(2));
    EXPECT_FALSE(Stapel().StapelModus);
    EXPECT_EQ(ui::find<QxVorwaertsschnittForm>(), nullptr);
    EXPECT_EQ(Slot("3002"), -1);
    EXPECT_TRUE(job_->h.scriptDone());
  }
}

TEST_F(Vorw, AbgebrocheneSucheImLaufWartetAufWeiter) {
  // Station 9999 is missing and its input cancelled: the module stops, the
  // window waits; "Weiter" runs the next module.
  const auto sta = job_->Ordner() / "suche.sta";
  testsupport::DateiBytesSchreiben(
      sta, Cp1252AusUtf8(
               Modul("FERNP1WS      1001         0.0000\r\nSTANDP1WS     9999        50.0000  0\r\n"
                     "FERNP2WS      2001         0.0000\r\nSTANDP2WS     2000       350.0000  0\r\n"
                     "NEUPNR        3001\r\n") +
               Modul(kKoerper + "NEUPNR        3002\r\n")));
  std::vector<std::string> stand;
  EXPECT_EQ(job_->Abspielen(sta,
                            [&](Berechnungsfenster& w) {
                              stand.push_back(
                                  static_cast<QxVorwaertsschnittForm&>(w).VorwStandPnr1.text());
                            }),
            2);
  EXPECT_EQ(stand, (std::vector<std::string>{"9999", "1000"}));
  EXPECT_EQ(Slot("3001"), -1);
  EXPECT_NEAR(Kor().KorRechts(Slot("3002")), 1050, 1e-9);
}
// A box typed over as the surveyor does it, without its completion key.
static void Ueberschreiben(ui::TextBox& feld, const std::string& text) {
  ui::user::focus(feld);
  while (!feld.text().empty()) ui::user::key(feld, ui::key::Back);
  ui::user::type(feld, text);
}

// A point computed and shown under its number follows a reading corrected
// after it: Ri. Neup. at station 2 corrected from 350 to 360 gon, taken by
// Enter or by a click into another field, computes it again and shows it.
// The ray from 1000 at 50 gon (x - 1000 = y - 1000) meets the ray from 2000
// (1100, 1000) at -40 gon where 100 - u sin 36° = u cos 36°: u = 71.592,
// (1057.919, 1057.919). Closing the window then asks, and "Ja" stores that
// point: the same store, Protokoll and batch file as the corrected reading
// typed from the start and the point created by Enter in the symbol field.
TEST_F(Vorw, KorrekturNachBerechnungRechnetNeu) {
  const Standpunkt korrigiert = {"2000", "2001", "0", "360"};
  auto stand = [&] {
    const int i = Slot("3001");
    return std::vector<std::string>{
        i < 0 ? "fehlt"
              : BibFormatZahl(Wert(Kor().KorRechts(i)), -1, 3) + " " +
                    BibFormatZahl(Wert(Kor().KorHoch(i)), -1, 3),
        Auftrag::Bytes(job_->Protokoll()), Auftrag::Bytes(job_->Stapeldatei())};
  };
  auto& e = Stationen(kS1, korrigiert);
  Neupunkt(e, "3001", "");
  ASSERT_TRUE(ui::user::closeByFrame(e));
  const std::vector<std::string> erwartet = stand();
  ASSERT_EQ(erwartet[0], "1057.919 1057.919");
  for (const bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter" : "Klick");
    Neu(kPunkte);
    auto& f = Stationen(kS1, kS2);
    Eingeben(f.VorwNeuPnr, "3001");
    ASSERT_EQ(f.VorwNeuRechts.caption(), "1050.000");
    ASSERT_EQ(f.VorwNeuHoch.caption(), "1050.000");
    Ueberschreiben(f.VorwRichtung2, "360");
    if (enter)
      fenstertest::Enter(f.VorwRichtung2);
    else
      ui::user::focus(f.VorwStandPnr1);
    EXPECT_EQ(f.VorwNeuRechts.caption(), "1057.919");
    EXPECT_EQ(f.VorwNeuHoch.caption(), "1057.919");
    job_->h.answerMessage(kMeldungJa, "Der Neupunkt 3001 ist berechnet");
    ASSERT_TRUE(ui::user::closeByFrame(f));
    EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
    EXPECT_EQ(stand(), erwartet);
  }
}
// A correction still in its box when the window is closed is taken first,
// as leaving the box takes it, and the question is about the point of the
// inputs shown: Ri. Neup. 2 typed over with 50 gon, parallel to the ray
// from station 1, gives no point; the window says so and, nothing being
// computed, closes without asking about the point shown before (3001 at
// (1050, 1050)), which is not stored.
TEST_F(Vorw, KorrekturImFeldVorDemSchliessen) {
  auto& f = Stationen(kS1, kS2);
  Eingeben(f.VorwNeuPnr, "3001");
  ASSERT_EQ(f.VorwNeuRechts.caption(), "1050.000");
  Ueberschreiben(f.VorwRichtung2, "50");
  ASSERT_EQ(f.activeControl(), &f.VorwRichtung2);
  job_->h.answerMessage(kMeldungOK, "keinen Schnittpunkt");
  ASSERT_TRUE(ui::user::closeByFrame(f));
  EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(Slot("3001"), -1);
}
