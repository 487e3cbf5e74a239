// The log window: mirrored text, full text while the text box has the
// focus, Esc back to the calling window, text box filling the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "HauptTestHilfe.h"
#include "protokoll/Druckmodul.h"
#include "shell/ProtokollfensterForm.h"

using namespace hauptteste;

namespace {
class Rufer : public ui::Form {
 public:
  Rufer() : ui::Form("QxLinelForm", ui::FormKind::MdiChild) {}
  ui::TextBox& Feld = add<ui::TextBox>("Feld");
};
}  // namespace

TEST(FormularProtokollfenster, NurDasGezeigteFensterSpiegelt) {
  Frisch();
  Starten();
  // Without a log window nothing is kept.
  ProtokollfensterAktuell().Anhaengen("weg\r\n", 2000);
  auto log = ui::load<QxProtokollfensterForm>();
  EXPECT_EQ(&ProtokollfensterAktuell(), log.get());
  EXPECT_FALSE(log->Angezeigt());
  EXPECT_EQ(log->QxProtokTextfeld.text(), "");
  log->show();
  EXPECT_TRUE(log->Angezeigt());
  EXPECT_EQ(log->caption(), "Quorvane Protokollfenster");
  ProtokollfensterAktuell().Anhaengen("Zeile 1\r\n", 2000);
  EXPECT_EQ(log->QxProtokTextfeld.text(), "Zeile 1\r\n");
  EXPECT_TRUE(log->QxProtokTextfeld.multiLine());
}

TEST(FormularProtokollfenster, FokusZeigtDenVolltext) {
  Frisch();
  Starten();
  auto rufer = ui::open<Rufer>();
  auto log = ui::open<QxProtokollfensterForm>();
  ASSERT_TRUE(ui::user::focus(rufer->Feld));
  log->Anhaengen("aaaa", 2);
  log->Anhaengen("bb", 2);  // the display text is cut to "aa" before "bb"
  EXPECT_EQ(log->QxProtokTextfeld.text(), "aabb");
  ASSERT_TRUE(ui::user::focus(log->QxProtokTextfeld));
  EXPECT_EQ(log->QxProtokTextfeld.text(), "aaaabb");
  log->Anhaengen("cc", 2000);  // appended while focused: kept in the full text only
  ASSERT_TRUE(ui::user::focus(rufer->Feld));
  EXPECT_EQ(log->QxProtokTextfeld.text(), "aabb");
  EXPECT_EQ(log->Volltext(), "aaaabbcc");
}

TEST(FormularProtokollfenster, EscZurueckZumRuferOderEntladen) {
  Frisch();
  Starten();
  auto rufer = ui::open<Rufer>();
  Opt().AufrufendesFormular = "QxLinelForm";
  auto log = ui::open<QxProtokollfensterForm>();
  ASSERT_TRUE(ui::user::key(log->QxProtokTextfeld, ui::key::Escape));
  EXPECT_EQ(ui::activeForm(), rufer.get());
  EXPECT_TRUE(log->isLoaded());

  // No window to return to: the log window unloads itself.
  Opt().AufrufendesFormular.clear();
  log->show();
  ASSERT_TRUE(ui::user::key(log->QxProtokTextfeld, ui::key::Escape));
  EXPECT_FALSE(log->isLoaded());
  EXPECT_EQ(ui::find<QxProtokollfensterForm>(), nullptr);
  EXPECT_NE(&ProtokollfensterAktuell(), static_cast<Protokollfenster*>(log.get()));
  EXPECT_FALSE(ProtokollfensterAktuell().Angezeigt());
}

TEST(FormularProtokollfenster, TextfeldFuelltDenClientbereich) {
  Frisch();
  Starten();
  auto log = ui::open<QxProtokollfensterForm>();
  for (auto [b, h] : {std::pair{3000, 2000}, std::pair{9000, 7000}, std::pair{700, 600}}) {
    ASSERT_TRUE(ui::user::resize(*log, b, h));
    EXPECT_EQ(log->QxProtokTextfeld.width(), log->clientWidth()) << b;
    EXPECT_EQ(log->QxProtokTextfeld.height(), log->clientHeight()) << h;
    EXPECT_EQ(log->QxProtokTextfeld.left(), 0);
    EXPECT_EQ(log->QxProtokTextfeld.top(), 0);
  }
  EXPECT_EQ(log->QxProtokTextfeld.fontSize(), 8);
}

// 100000 Protokoll lines through the writer into the shown log window: its text
// box holds the last 2000 characters written before the newest line (the cut counts
// characters, "ö" and "ü" are one each), then the newest line. With lines of 25
// characters the 2000 are the last 80 lines whole; with lines of 29 they are the last
// 68 lines and the last 28 characters of the line before (2000 = 68 * 29 + 28). The
// focus shows every line, and the display text comes back when the focus goes.
TEST(FormularProtokollfenster, HunderttausendZeilen) {
  struct Fall {
    const char* form;  // one mirrored line without its line end
    int ganzeZeilen;   // the newest lines shown whole
    const char* rest;  // what is shown of the line before them
  };
  for (const Fall& fall :
       {Fall{"Pkt %06d Höhe %07.3f", 81, ""},
        Fall{"Pkt %06d Höhe %07.3f Süd", 69, "kt 099930 Höhe 116.250 Süd\r\n"}}) {
    SCOPED_TRACE(fall.form);
    Frisch();
    Starten();
    const auto ordner = testsupport::FrischerOrdner("FormularProtokollfenster_100000");
    Protokoll().ProtokollDateiname = (ordner / "job.dru").string();
    Einstellungen().OptProtokollfenster = true;
    auto rufer = ui::open<Rufer>();
    auto log = ui::open<QxProtokollfensterForm>();
    ASSERT_TRUE(ui::user::focus(rufer->Feld));
    constexpr int kZeilen = 100000;
    std::vector<std::string> zeilen;
    std::string voll;
    {
      DruckDatei f(Protokoll().ProtokollDateiname);
      for (int i = 0; i < kZeilen; ++i) {
        char z[64];
        std::snprintf(z, sizeof z, fall.form, i, (i % 1000) * 0.125);
        zeilen.push_back(std::string(z) + "\r\n");
        voll += zeilen.back();
        DruckZeile(f, "      " + std::string(z), 1);
      }
      f.Schliessen();
    }
    std::string erwartet = fall.rest;
    for (int i = kZeilen - fall.ganzeZeilen; i < kZeilen; ++i) erwartet += zeilen[i];
    EXPECT_EQ(log->QxProtokTextfeld.text(), erwartet);
    ASSERT_TRUE(ui::user::focus(log->QxProtokTextfeld));
    EXPECT_TRUE(log->QxProtokTextfeld.text() == voll);
    ASSERT_TRUE(ui::user::focus(rufer->Feld));
    EXPECT_EQ(log->QxProtokTextfeld.text(), erwartet);
  }
}
