// GSI files (Dateiformatcode 4) through the coordinate-file reader: a round
// trip of GSI-8 lines with code blocks and GSI-16 lines, and hostile lines
// (empty, short, overlong, binary, wrong record kind, non-numeric and "*"
// data) with CR LF, LF and CR line ends.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "store/Dateimodul.h"
#include "store/Zustand.h"

namespace {

struct Punkt {
  std::string pnr;
  double r, h, z;
  std::string code;
};

const std::vector<Punkt> kPunkte = {{"1", 12345.678, 23456.789, 101.5, "5"},
                                    {"A17", -500.25, 12.0, 0.0, "5"},
                                    {"30001", 0.5, 0.25, 7.0, "12"}};

std::string W8(const std::string& idx, const std::string& info, const std::string& daten) {
  return idx + info + daten + " ";
}

std::vector<std::string> Gsi8Zeilen() {
  GsiSchreibenBeginnen();
  long n = 1;
  std::vector<std::string> zeilen;
  for (const Punkt& p : kPunkte) {
    std::string block, mess;
    EXPECT_EQ(UtilGsiZeileFormatieren(n, p.pnr, p.r, p.h, p.z, p.code, 1, 1, 1, block, mess), 0);
    if (!block.empty()) zeilen.push_back(block);
    zeilen.push_back(mess);
  }
  return zeilen;
}

class GsiDatei : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    GsiZuruecksetzen();
    GsiDateiformatRegistrieren();
  }
  void Lesen(const std::string& inhalt, const std::vector<Punkt>& erwartet, const char* was) {
    auto ordner = testsupport::FrischerOrdner("gsi");
    std::string name = (ordner / "a.gsi").string();
    {
      std::ofstream f(name, std::ios::binary);
      f << inhalt;
    }
    ASSERT_EQ(DateiKoordinatenLesen(name, 1, 4), 0) << was;
    ASSERT_EQ(Kor().KorAnzahl(), static_cast<int>(erwartet.size())) << was;
    for (const Punkt& p : erwartet) {
      int i = Kor().SlotZuSchluessel(p.pnr);
      ASSERT_GE(i, 0) << p.pnr << " " << was;
      EXPECT_DOUBLE_EQ(Kor().KorRechts(i), p.r) << p.pnr;
      EXPECT_DOUBLE_EQ(Kor().KorHoch(i), p.h) << p.pnr;
      EXPECT_DOUBLE_EQ(Kor().KorHoehe(i), p.z) << p.pnr;
      EXPECT_EQ(Kor().KorSymbol(i), p.code) << p.pnr << " " << was;
    }
  }
};

TEST_F(GsiDatei, RundreiseGsi8UndGsi16) {
  std::string inhalt;
  for (const std::string& z : Gsi8Zeilen()) inhalt += z + "\r\n";
  Lesen(inhalt, kPunkte, "GSI-8");

  inhalt.clear();
  for (size_t i = 0; i < kPunkte.size(); ++i) {
    const Punkt& p = kPunkte[i];
    std::string z;
    ASSERT_EQ(UtilGsi16ZeileFormatieren(static_cast<long>(i + 1), p.pnr, 4500000.0 + p.r,
                                        5600000.0 + p.h, p.z, p.code, z),
              0);
    inhalt += z + "\r\n";
  }
  std::vector<Punkt> erwartet = kPunkte;
  for (Punkt& p : erwartet) {
    p.r += 4500000.0;
    p.h += 5600000.0;
  }
  Lesen(inhalt, erwartet, "GSI-16");
}

TEST_F(GsiDatei, Codeblock57GibtDieBasisZurueck) {
  // Bases 4500000 / 5600000 split off, as the GSI export writes them.
  std::string inhalt = W8("41", "0001", "+00000057") + W8("42", "....", "+04500000") +
                       W8("43", "....", "+05600000") + "\r\n";
  for (const std::string& z : Gsi8Zeilen()) inhalt += z + "\r\n";
  std::vector<Punkt> erwartet = kPunkte;
  for (Punkt& p : erwartet) {
    p.r += 4500000.0;
    p.h += 5600000.0;
  }
  Lesen(inhalt, erwartet, "Basis 57");
}

TEST_F(GsiDatei, FeindlicheZeilenWerdenUebersprungen) {
  std::string binaer;
  for (int i = 0; i < 256; ++i) binaer += static_cast<char>(i);
  const std::vector<std::string> feindlich = {
      "",
      "11",
      "*",
      std::string(1 << 20, 'x'),
      "11" + std::string(1 << 20, '0'),
      binaer,
      W8("41", "0001", "+00000058") + W8("42", "....", "+00004500") +
          W8("43", "....", "+00005600"),                              // foreign block
      W8("21", "0001", "+00000001") + W8("81", "..10", "+00001000"),  // wrong first word
      W8("11", "0001", "+00000099") + W8("21", ".322", "+10000000"),  // no coordinates
      W8("11", "0001", "+00000098") + W8("81", "..10", "+0000ABCD"),  // letters
      W8("11", "0001", "+00000096") + W8("82", "..1x", "+00001000"),  // unknown unit
      W8("11", "0001", "+00000097") + W8("81", "..10", "+********")};
  const std::vector<std::string> zeilen = testsupport::ZwischenFeindlichen(Gsi8Zeilen(), feindlich);
  for (const auto& [ende, name] : testsupport::kZeilenenden) {
    GsiZuruecksetzen();
    Lesen(testsupport::ZeilenVerbinden(zeilen, ende), kPunkte, name);
  }
}

}  // namespace
