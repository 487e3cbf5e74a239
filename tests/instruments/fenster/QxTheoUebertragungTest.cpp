// The instrument window's reception as one table over the ways a transfer
// arrives: the same two coordinate lines ended by CR alone or by LF alone
// (as the instrument is set) broken off after every byte and ended with
// "Stop", and ended by CR LF, LF or CR and split into two chunks at every
// line end and in the middle of each line.
// Each reception is held to the rule of the damage tables: the points of
// the lines received, a line broken off taken only when it is whole (every
// word of the layout complete: the words of a line that came whole before
// it) or named in a message; never a point that was not sent, never a line
// lost without a word. (A line broken off after its Hochwert gave its point
// with height 0.000, 101.600 sent.) The raw-data file holds the bytes
// received, each line ended by CR LF where it came with CR alone or without
// an end.
// A second table damages one line of a whole transfer the ways that shift
// instead of break: a blank or a tab in place of a character of a word, a
// digit of a value turned into the "not measured" mark "-", a foreign
// character in place of a blank between words, the first word with a
// character lost or a digit turned into a letter ("10001+…", "1l…"). Each
// such line is named and goes nowhere, or gives the point it was sent with.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Beschaedigung.h"
#include "Fenstertest.h"
#include "Theotest.h"
#include "instruments/fenster/QxTheoForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Programmordner.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace {

using testsupport::Lesung;
using testsupport::Posten;

// Points 1001 and 1002 with their heights (millimetres).
const std::vector<std::string> kZeilen = {
    "110001+00001001 81..00+04512345 82..00+05678901 83..00+00101500 ",
    "110002+00001002 81..00+04512400 82..00+05678950 83..00+00101600 "};

std::string Punkt(const std::string& pnr, double r, double h, double z) {
  char t[96];
  std::snprintf(t, sizeof t, "%s %.3f %.3f %.3f %s", pnr.c_str(), r, h, z, "01");
  return t;
}

// The raw-data file for the bytes received: every line with its own end, a
// lone CR completed to CR LF, a last line without its end given CR LF.
std::string Rohdaten(const std::string& bytes) {
  std::string aus;
  for (const std::string& z : testsupport::ZeilenMitEnde(bytes)) {
    aus += z;
    if (z.back() == '\r') aus += '\n';
    if (z.back() != '\r' && z.back() != '\n') aus += "\r\n";
  }
  return aus;
}

class TheoUebertragung : public ::testing::Test {
 protected:
  void SetUp() override {
    job.Registrieren<QxTheoForm>("QxTheoForm");
    // A message box of a line named in a message is answered OK and
    // counted; the table looks at what was shown.
    job.h.setFailureHandler([](const std::string&) {});
  }
  // The chunks received in one reception, ended with "Stop": the points
  // stored, whether a message was shown; the raw-data file checked.
  Lesung Empfangen(QxTheoForm& f, const std::vector<std::string>& teile, std::string& fehler) {
    fs::remove(job.Ordner() / "qxtheo.gsi");
    if (Kor().KorAnzahl() > 0) KorBereichLoeschen(0, Kor().KorAnzahl() - 1);
    const std::size_t meldungen = job.h.messages().size();
    ui::user::click(f.QxTheoIO(1));
    std::string alles;
    for (const std::string& t : teile) {
      job.h.serialReceive(t);
      alles += t;
    }
    ui::user::click(f.QxTheoStop);
    Lesung l;
    l.gemeldet = job.h.messages().size() > meldungen;
    for (int i = 0; i < Kor().KorAnzahl(); ++i)
      l.posten.push_back(
          Punkt(Kor().KorPnr(i), Kor().KorRechts(i), Kor().KorHoch(i), Kor().KorHoehe(i)));
    const fs::path roh = job.Ordner() / "qxtheo.gsi";
    const std::string bytes = fs::exists(roh) ? fenstertest::Auftrag::Bytes(roh) : std::string();
    if (bytes != Rohdaten(alles)) fehler = "Rohdatendatei: \"" + bytes + "\"";
    return l;
  }
  fenstertest::Auftrag job;
  theotest::Umgebung umgebung{job};
};

TEST_F(TheoUebertragung, JedesZeilenendeAbgebrochenUndGeteilt) {
  job.haupt().MenüDateiTheo.setVisible(true);
  job.haupt().MenüDateiTheo.setEnabled(true);
  QxTheoForm& f = job.Oeffnen<QxTheoForm>(job.haupt().MenüDateiTheo);
  // By hand. A line cut after its first word (the number alone) gives no
  // point, as such a whole line does; one cut after any other word is
  // named.
  const std::vector<Posten> erwartet = {{Punkt("1001", 4512.345, 5678.901, 101.5), {0}, {}, 16},
                                        {Punkt("1002", 4512.4, 5678.95, 101.6), {1}, {}, 16}};
  int fehler = 0;
  const auto pruefen = [&](const std::string& name, const Lesung& l, const std::string& roh,
                           const std::vector<testsupport::Zeilenlage>& lage) {
    std::string grund = testsupport::LesungPruefen(erwartet, lage, l);
    if (grund.empty()) grund = roh;
    if (!grund.empty() && ++fehler <= 20) ADD_FAILURE() << name << ": " << grund;
  };
  for (const auto& [ende, endname] : testsupport::kZeilenenden) {
    const std::string datei = testsupport::ZeilenVerbinden(kZeilen, ende);
    for (std::size_t n = 0; n <= datei.size() && std::string(ende) != "\r\n"; ++n) {
      std::string roh;
      const Lesung l = Empfangen(f, {datei.substr(0, n)}, roh);
      pruefen(std::string(endname) + ", abgebrochen nach Byte " + std::to_string(n), l, roh,
              testsupport::Zeilenlagen(kZeilen, ende, datei.substr(0, n), true));
    }
    for (std::size_t n = 1; n < datei.size(); ++n) {
      const bool amEnde = datei[n - 1] == '\r' || datei[n - 1] == '\n' || datei[n] == '\r';
      if (!amEnde && n != kZeilen[0].size() / 2) continue;
      std::string roh;
      const Lesung l = Empfangen(f, {datei.substr(0, n), datei.substr(n)}, roh);
      pruefen(std::string(endname) + ", geteilt nach Byte " + std::to_string(n), l, roh,
              std::vector<testsupport::Zeilenlage>(kZeilen.size()));
    }
  }
  EXPECT_EQ(fehler, 0);
}

TEST_F(TheoUebertragung, VerschiebungenImWort) {
  job.haupt().MenüDateiTheo.setVisible(true);
  job.haupt().MenüDateiTheo.setEnabled(true);
  QxTheoForm& f = job.Oeffnen<QxTheoForm>(job.haupt().MenüDateiTheo);
  const std::vector<Posten> erwartet = {{Punkt("1001", 4512.345, 5678.901, 101.5), {0}, {}, 0},
                                        {Punkt("1002", 4512.4, 5678.95, 101.6), {1}, {}, 0}};
  // Each copy: the two lines with CR LF, line `i` damaged.
  struct Kopie {
    std::string name;
    std::size_t i;
    std::string zeile;
  };
  std::vector<Kopie> kopien;
  for (std::size_t i = 0; i < kZeilen.size(); ++i) {
    const std::string& z = kZeilen[i];
    for (std::size_t k = 0; k + 1 < z.size(); ++k) {
      const auto kopie = [&](const std::string& was, const std::string& zeile) {
        kopien.push_back({"Zeile " + std::to_string(i + 1) + ", Zeichen " + std::to_string(k + 1) +
                              " " + was,
                          i, zeile});
      };
      const auto ersetzt = [&](char c) {
        std::string d = z;
        d[k] = c;
        return d;
      };
      if (z[k] == ' ') {
        kopie("Leerzeichen durch X", ersetzt('X'));
        continue;
      }
      // The point number's field: a text, which may hold a "-" as it may
      // hold letters; its last digit turned into a blank or tab reads, by
      // the GSI readers' rule of the field, as the number before it.
      const bool nummer = k >= 7 && k < 15;
      if (k != 14) {
        kopie("durch Leerzeichen", ersetzt(' '));
        kopie("durch Tabulator", ersetzt('\t'));
      }
      if (!nummer && z[k] >= '0' && z[k] <= '9') kopie("durch -", ersetzt('-'));
    }
    kopien.push_back({"Zeile " + std::to_string(i + 1) + " ohne ihr erstes Zeichen", i, z.substr(1)});
    kopien.push_back({"Zeile " + std::to_string(i + 1) + " mit l statt 1", i, "1l" + z.substr(2)});
  }
  int fehler = 0;
  for (const Kopie& k : kopien) {
    std::vector<std::string> zeilen = kZeilen;
    zeilen[k.i] = k.zeile;
    std::string roh;
    const Lesung l = Empfangen(f, {testsupport::ZeilenVerbinden(zeilen, "\r\n")}, roh);
    std::vector<testsupport::Zeilenlage> lage(kZeilen.size());
    lage[k.i].stand = testsupport::Zeilenstand::Beschaedigt;
    std::string grund = testsupport::LesungPruefen(erwartet, lage, l);
    if (grund.empty()) grund = roh;
    if (!grund.empty() && ++fehler <= 20) ADD_FAILURE() << k.name << ": " << grund;
  }
  EXPECT_EQ(fehler, 0);
  // The undamaged transfer: both points, not a word.
  std::string roh;
  const Lesung l = Empfangen(f, {testsupport::ZeilenVerbinden(kZeilen, "\r\n")}, roh);
  EXPECT_EQ(roh, "");
  EXPECT_FALSE(l.gemeldet);
  EXPECT_EQ(l.posten, (std::vector<std::string>{erwartet[0].text, erwartet[1].text}));
}

}  // namespace
