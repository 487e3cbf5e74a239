// The log window: mirrored text, full text while the text box has the
// focus, Esc back to the calling window, text box filling the window.
#include <gtest/gtest.h>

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
