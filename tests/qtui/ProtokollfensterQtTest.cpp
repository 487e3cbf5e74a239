// The log window on Qt's offscreen platform beside a computation window of
// the main window at its opening size: record lines unwrapped in a
// fixed-pitch font, a horizontal scroll bar for a longer line; its view
// follows the display text piece by piece (CR LF pairs cut between their
// two characters included), shows the full text while it has the focus and
// is handed only the new end of it the next time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <cmath>
#include <string>
#include <vector>

#include "QtHauptfensterHilfe.h"
#include "protokoll/Druckmodul.h"
#include "shell/ProtokollfensterForm.h"
#include "shell/forms/Formularmodul.h"
#include "ui/User.h"

namespace {

class ProtokollfensterQt : public QtHauptfensterTest {
 protected:
  // The log window placed beside a computation window of half the main
  // window's width (as every computation window opens), and its text view.
  QPlainTextEdit* Oeffnen() {
    FormProtokollfensterAnordnen(0, 0, haupt_->width() / 2.0, 6000);
    log_ = ui::find<QxProtokollfensterForm>();
    EXPECT_NE(log_, nullptr);
    if (!log_) return nullptr;
    QCoreApplication::processEvents();
    return qobject_cast<QPlainTextEdit*>(backend_->Widget(log_->QxProtokTextfeld));
  }
  // A control of another window that can take the focus from the log window.
  ui::TextBox& Anderswo() {
    if (!rufer_) {
      rufer_ = ui::load<Rufer>();
      rufer_->show();
    }
    return rufer_->Feld;
  }
  class Rufer : public ui::Form {
   public:
    Rufer() : ui::Form("QxLinelForm", ui::FormKind::MdiChild) { move(0, 0, 3000, 2000); }
    ui::TextBox& Feld = add<ui::TextBox>({"Feld", 100, 100, 1000, 300});
  };

  QxProtokollfensterForm* log_ = nullptr;
  std::shared_ptr<Rufer> rufer_;
};

std::string Wiederholt(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

}  // namespace

TEST_F(ProtokollfensterQt, ZeilenUngebrochenMitQuerlaufleiste) {
  QPlainTextEdit* text = Oeffnen();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_TRUE(FesteZeichenbreite(text->font())) << text->font().family().toStdString();
  EXPECT_EQ(QFontInfo(text->font()).pointSize(), 8);

  // The widest record lines of the Protokoll, the box of a record header
  // (78 characters: 6 blanks, "|", 70 characters, "|"), fit the opening
  // width whole, the vertical scroll bar of a long log beside them.
  const std::string einzug(6, ' ');
  const std::string rahmen = einzug + Wiederholt('-', 72);
  const std::string kopf = einzug + "|Quorvane" + Wiederholt(' ', 21 + 22) + "15.12.2024   10:30 |";
  ASSERT_EQ(kopf.size(), 78u);
  std::string satz = rahmen + "\r\n" + kopf + "\r\n" + rahmen + "\r\n";
  for (int i = 0; i < 60; ++i) satz += "\r\n";
  log_->Anhaengen(satz, 4000);
  QCoreApplication::processEvents();
  EXPECT_TRUE(text->verticalScrollBar()->isVisible());
  // The view lays out only the lines it shows: the record's lines on top.
  text->verticalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  const int zeile = text->fontMetrics().horizontalAdvance(QString::fromStdString(kopf));
  EXPECT_GE(text->viewport()->width(),
            zeile + 2 * static_cast<int>(std::ceil(text->document()->documentMargin())))
      << "a record line " << zeile << " px";
  EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(text->document()->blockCount(), 64);  // 63 lines, none wrapped, and the empty last
  Speichern(backend_->Fenster(*log_), "quorvane-protokollfenster-satz.png");

  // A line of 100 characters: a horizontal scroll bar, the line still one.
  log_->Anhaengen(Wiederholt('x', 100) + "\r\n", 4000);
  QCoreApplication::processEvents();
  EXPECT_TRUE(text->horizontalScrollBar()->isVisible());
  EXPECT_GT(text->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(text->document()->blockCount(), 65);
  Speichern(backend_->Fenster(*log_), "quorvane-protokollfenster-zeilen.png");
}

// Each step appends to the display text with a limit of 6 characters; the
// view shows what the display text holds, every CR LF one line break, a CR
// or an LF alone one line break too (worked out by hand).
TEST_F(ProtokollfensterQt, AnsichtFolgtDenStuecken) {
  QPlainTextEdit* text = Oeffnen();
  ASSERT_NE(text, nullptr);
  struct Schritt {
    const char* stueck;
    const char* anzeige;  // the display text afterwards
    const char* sicht;    // what the view shows
  };
  const std::vector<Schritt> schritte = {
      {"ab\r\n", "ab\r\n", "ab\n"},
      {"cd\r\n", "ab\r\ncd\r\n", "ab\ncd\n"},
      // 8 characters: cut to "\r\ncd\r\n" (between "b" and CR), then "e".
      {"e", "\r\ncd\r\ne", "\ncd\ne"},
      // 7: cut to "\ncd\r\ne" (between CR and LF: the LF stays a line break).
      {"f\r", "\ncd\r\nef\r", "\ncd\nef\n"},
      // 8: cut to "d\r\nef\r"; an LF after the CR at its end: one line break.
      {"\ng", "d\r\nef\r\ng", "d\nef\ng"},
      // 8: cut between CR and LF again; umlauts are one character each.
      {"äö\r\n", "\nef\r\ngäö\r\n", "\nef\ngäö\n"},
      // 10: cut to "\ngäö\r\n", once more between CR and LF.
      {"h", "\ngäö\r\nh", "\ngäö\nh"},
  };
  for (const auto& s : schritte) {
    Protokoll().ProtokollfensterLimit = 6;
    ProtokollfensterAnhaengen(s.stueck);  // the writer's way, with the window's limit
    EXPECT_EQ(log_->QxProtokTextfeld.text(), s.anzeige) << s.stueck;
    EXPECT_EQ(text->toPlainText().toStdString(), s.sicht) << s.stueck;
  }
}

// Focus on the text box: the full text; away: the display text as it was.
// The full text's document is kept: the next focus hands the view only what
// was appended since, in one change at its end.
TEST_F(ProtokollfensterQt, VolltextNurMitNeuemEnde) {
  QPlainTextEdit* text = Oeffnen();
  ASSERT_NE(text, nullptr);
  ui::TextBox& anderswo = Anderswo();
  ASSERT_TRUE(ui::user::focus(anderswo));
  for (int i = 1; i <= 30; ++i) log_->Anhaengen("Zeile " + std::to_string(100 + i) + "\r\n", 40);
  const QString anzeige = text->toPlainText();
  // Cut to 40 characters before each line of 11: the last 7 of line 126 remain.
  EXPECT_EQ(anzeige.toStdString(), "e 126\nZeile 127\nZeile 128\nZeile 129\nZeile 130\n");

  ASSERT_TRUE(ui::user::focus(log_->QxProtokTextfeld));
  QString voll;
  for (int i = 1; i <= 30; ++i) voll += "Zeile " + QString::number(100 + i) + "\n";
  EXPECT_EQ(text->toPlainText(), voll);
  QTextDocument* volltext = text->document();

  ASSERT_TRUE(ui::user::focus(anderswo));
  EXPECT_EQ(text->toPlainText(), anzeige);
  log_->Anhaengen("Zeile 131\r\n", 40);
  log_->Anhaengen("Zeile 132\r\n", 40);

  std::vector<std::vector<int>> aenderungen;  // position, removed, added
  QObject::connect(volltext, &QTextDocument::contentsChange, volltext,
                   [&](int pos, int weg, int dazu) { aenderungen.push_back({pos, weg, dazu}); });
  ASSERT_TRUE(ui::user::focus(log_->QxProtokTextfeld));
  EXPECT_EQ(text->document(), volltext);
  EXPECT_EQ(text->toPlainText(), voll + "Zeile 131\nZeile 132\n");
  // 30 lines of 10 characters before: the 20 new ones added at 300.
  EXPECT_EQ(aenderungen, (std::vector<std::vector<int>>{{300, 0, 20}}));
  ASSERT_TRUE(ui::user::focus(anderswo));
  EXPECT_EQ(text->toPlainText().toStdString(),
            "e 128\nZeile 129\nZeile 130\nZeile 131\nZeile 132\n");
}

// 100000 lines through the writer: the display text, and the view, hold
// exactly the last lines that fit the limit of 2000 characters, cut where a
// line begins (lines of 20 characters: 100 lines before the newest).
TEST_F(ProtokollfensterQt, HunderttausendZeilen) {
  QPlainTextEdit* text = Oeffnen();
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(Protokoll().ProtokollfensterLimit, 2000);
  auto zeile = [](int i) {
    std::string z = "Pnr " + std::to_string(1000000 + i) + "  3.000";  // 18 characters
    return z;
  };
  for (int i = 1; i <= 100000; ++i) ProtokollfensterAnhaengen(zeile(i) + "\r\n");
  QCoreApplication::processEvents();
  std::string anzeige, sicht;
  for (int i = 99900; i <= 100000; ++i) {
    anzeige += zeile(i) + "\r\n";
    sicht += zeile(i) + "\n";
  }
  EXPECT_EQ(log_->QxProtokTextfeld.text(), anzeige);
  EXPECT_EQ(log_->QxProtokTextfeld.length(), 2020);
  EXPECT_EQ(text->toPlainText().toStdString(), sicht);
  EXPECT_EQ(text->document()->blockCount(), 102);
  EXPECT_EQ(log_->Volltext().size(), 100000u * 20u);
}
