// Second reading of the Protokoll engine: cases the first tests left open.
#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "ProtokollTestHilfe.h"

namespace {

// A file-size limit makes the append stop in the middle of a record, as a disk that
// fills up does: the write gives part of the bytes, then fails.
class DruckPruefungTest : public ProtokollTest {
 protected:
  void GrenzeSetzen(rlim_t bytes) {
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt_), 0);
    gesetzt_ = true;
    signal(SIGXFSZ, SIG_IGN);
    rlimit neu = alt_;
    neu.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &neu), 0);
  }
  void TearDown() override {
    if (gesetzt_) setrlimit(RLIMIT_FSIZE, &alt_);
    ProtokollTest::TearDown();
  }
  rlimit alt_{};
  bool gesetzt_ = false;
};

// The header box is 9 lines and far more than 200 bytes: the append breaks off.
TEST_F(DruckPruefungTest, AbgebrochenerKopfInNeuerDateiHinterlaesstNichts) {
  Opt().RechenTitel = "VR 24.40 Linienelemente";
  GrenzeSetzen(200);
  EXPECT_EQ(DruckKopf(), DruckStatus::Schreibfehler);
  EXPECT_FALSE(std::filesystem::exists(datei_));
  EXPECT_EQ(MeldungsProtokoll().size(), 1u);
}

TEST_F(DruckPruefungTest, AbgebrochenerKopfWirdZurueckgeschnitten) {
  const std::string vorher = "      PA\r\n";
  {
    DruckDatei f(datei_.string());
    DruckZeile(f, "      PA", 1);
    ASSERT_EQ(f.Schliessen(), DruckStatus::Geschrieben);
  }
  Opt().RechenTitel = "Test";
  GrenzeSetzen(200);
  EXPECT_EQ(DruckKopf(), DruckStatus::Schreibfehler);
  EXPECT_EQ(Inhalt(), vorher);
}

}  // namespace
