// The command table: batch preparation before a computation window, the
// hand-overs (DialogWert, Tag), the double-point check and the text editor.
#include <gtest/gtest.h>

#include "HauptTestHilfe.h"

using namespace hauptteste;

namespace {

// Stands in for a real computation window, so a test sees that a menu entry opened it and what it
// was handed. Each N makes a type of its own, which lets ui::find tell the four windows apart and
// gives each its own load counter. N must stay within 0 to 3, the indices of the name table.
template <int N>
class Attrappe : public ui::Form {
 public:
  Attrappe() : ui::Form(Name(), ui::FormKind::MdiChild) { ++geladen; }
  static const char* Name() {
    static const char* namen[] = {"QxFStatForm", "QxAusgleichForm", "QxDMittForm", "QxPolarForm"};
    return namen[N];
  }
  // Counts constructions over the whole test process and is not reset between tests; compare it
  // with a value taken beforehand, not with a fixed number.
  static inline int geladen = 0;
};
using FStat = Attrappe<0>;
using Ausgleich = Attrappe<1>;
using DMitt = Attrappe<2>;
using Polar = Attrappe<3>;

QxarvoMDIForm& MitDatei() {
  auto& h = Starten();
  FormFensterGeschlossen();  // menus as with a coordinate file loaded
  BefehlFensterRegistrieren<FStat>("QxFStatForm");
  BefehlFensterRegistrieren<Ausgleich>("QxAusgleichForm");
  BefehlFensterRegistrieren<DMitt>("QxDMittForm");
  BefehlFensterRegistrieren<Polar>("QxPolarForm");
  return h;
}

}  // namespace

// A cancelled chooser must leave DialogWert and the batch file name as they were; only an answered
// one opens the window and sets DialogWert to "Manuell".
TEST(HauptBefehle, StapelvorbereitungAbgebrochenOeffnetNichts) {
  auto& b = Frisch();
  auto& h = MitDatei();
  Dialog().DialogWert = Wert("Theo");
  // Queued before the click, because the chooser opens while the click is still being handled.
  b.cancelFile();  // no job file: the batch-file chooser opens at once
  ASSERT_TRUE(ui::user::click(Menue(h, "MenüKatasterFStat")));
  EXPECT_EQ(ui::find<FStat>(), nullptr);
  EXPECT_EQ(Dialog().DialogWert, Wert("Theo"));
  EXPECT_EQ(Stapel().Stapeldateiname, "");

  std::string sta = (testsupport::FrischerOrdner("befehle") / "auftrag.sta").string();
  b.answerFile({sta});
  ASSERT_TRUE(ui::user::click(Menue(h, "MenüKatasterFStat")));
  auto* f = ui::find<FStat>();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->visible());
  EXPECT_EQ(Dialog().DialogWert, Wert("Manuell"));
  EXPECT_EQ(Stapel().Stapeldateiname, sta);

  // The tool-bar button hands nothing over; the open window comes to the front.
  Dialog().DialogWert = Wert("Theo");
  // Together with the activeForm check, an unchanged count shows that the button reused the open
  // window and built no second one.
  int vorher = FStat::geladen;
  ASSERT_TRUE(ui::user::click(Bild(h, "ImageFStat")));
  EXPECT_EQ(Dialog().DialogWert, Wert("Theo"));
  EXPECT_EQ(FStat::geladen, vorher);
  EXPECT_EQ(ui::activeForm(), f);
  EXPECT_TRUE(b.scriptDone());
}

TEST(HauptBefehle, AusgleichendeGeradeUndKreisAufAllenWegen) {
  Frisch();
  auto& h = MitDatei();
  struct Weg {
    std::function<bool()> klick;
    const char* tag;
  };
  // Neighbouring entries alternate between G and K, so a tag left over from the click before fails
  // the next comparison.
  const Weg wege[] = {
      {[&] { return ui::user::click(Menue(h, "MenüBearbeitenAusgleichendeGerade")); }, "G"},
      {[&] { return ui::user::click(Menue(h, "MenüKatasterAusglKreis")); }, "K"},
      {[&] { return ui::user::click(Menue(h, "MenüKatasterAusglGerade")); }, "G"},
      {[&] { return ui::user::click(Bild(h, "ImageAusglKreis")); }, "K"},
      {[&] { return ui::user::click(Bild(h, "ImageAusglGerade")); }, "G"},
      {[&] { return ui::user::click(Menue(h, "MenüBearbeitenAusgleichenderKreis")); }, "K"},
  };
  for (const auto& w : wege) {
    ASSERT_TRUE(w.klick());
    auto* f = ui::find<Ausgleich>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tag(), w.tag);
  }
  // Opened without batch preparation: nothing was asked.
  EXPECT_EQ(Stapel().Stapeldateiname, "");
}

// With an empty store the command only reports and leaves AufrufendesFormular at "vorher"; with a
// duplicate it opens the window and fills in both hand-over values.
TEST(HauptBefehle, DoppeltePunkteNurWennEinerDoppeltIst) {
  auto& b = Frisch();
  auto& h = MitDatei();
  Opt().AufrufendesFormular = "vorher";
  b.answerMessage(kMeldungOK, "Keine doppelten Punkte vorhanden !");
  ASSERT_TRUE(ui::user::click(Menue(h, "MenüKatasterDMitt")));
  EXPECT_EQ(ui::find<DMitt>(), nullptr);
  EXPECT_EQ(b.messages().back().message.symbol, MeldungsSymbol::Information);
  EXPECT_EQ(Opt().AufrufendesFormular, "vorher");

  // Number 10 occurs twice, its coordinates 0.01 and 0.02 apart, while 11 occurs once.
  Kor().PunktAnhaengen("10", 100, 200, 0, "", {});
  Kor().PunktAnhaengen("10", 100.01, 200.02, 0, "", {});
  Kor().PunktAnhaengen("11", 110, 210, 0, "", {});
  // A marker value, so that the later Wert(0) can only come from the command.
  Dialog().DialogWert = Wert("x");
  ASSERT_TRUE(ui::user::click(Menue(h, "MenüKatasterDMitt")));
  EXPECT_NE(ui::find<DMitt>(), nullptr);
  EXPECT_EQ(Dialog().DialogWert, Wert(0));
  EXPECT_EQ(Opt().AufrufendesFormular, "QxarvoMDIForm");
  EXPECT_TRUE(b.scriptDone());
}

TEST(HauptBefehle, TexteditorMitDateiname) {
  auto& b = Frisch();
  auto& h = MitDatei();
  Einstellungen().TextEditor = "/usr/bin/editor";
  Protokoll().ProtokollDateiname.clear();
  // The blank in the path shows that the name reaches the editor as one argument and is not split.
  Stapel().Stapeldateiname = "/tmp/a b/auftrag.sta";
  ASSERT_TRUE(ui::user::click(Menue(h, "MenüAnsichtProtokolldatei")));
  ASSERT_TRUE(ui::user::click(Menue(h, "MenüAnsichtStapeldatei")));
  Menue(h, "MenüAnsichtTextPad", 3).fireClick();  // "Allgemein" (hidden submenu)
  const auto& p = b.startedPrograms();
  // Stops the test here if a start is absent, since the lines below index up to p[2].
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].program, "/usr/bin/editor");
  EXPECT_TRUE(p[0].args.empty());
  EXPECT_EQ(p[1].args, std::vector<std::string>{"/tmp/a b/auftrag.sta"});
  EXPECT_TRUE(p[2].args.empty());
  EXPECT_EQ(p[1].window, ui::ProgramWindow::Maximized);

  // A failed start is reported and the program goes on.
  b.setStartSucceeds(false);
  b.answerMessage(kMeldungOK, "Texteditor");
  ASSERT_TRUE(ui::user::click(Menue(h, "MenüAnsichtKoordinatendatei")));
  EXPECT_TRUE(b.scriptDone());
}
