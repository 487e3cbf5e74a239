// The options window on Qt's offscreen platform, opened from the menu of
// the real main window at its start-up size; a screenshot goes into the
// build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QRadioButton>

#include "QtHauptfensterHilfe.h"
#include "shell/Optionenform.h"
#include "ui/User.h"

class OptionenQt : public QtHauptfensterTest {};

TEST_F(OptionenQt, FensterMitAllenFeldern) {
  Einstellungen().OptGrafikfenster = true;
  Einstellungen().OptProtokollfenster = false;
  Einstellungen().VorgabeRechtswert = Wert(4500000.25);
  QCoreApplication::processEvents();
  ASSERT_TRUE(ui::user::click(haupt_->MenüOptionenOptionen));
  QCoreApplication::processEvents();
  auto* f = ui::find<QxOptionenform>();
  ASSERT_NE(f, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(backend_->Fenster(*f));
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->isVisible());
  EXPECT_EQ(sub->windowTitle(), "Optionen");
  // Every field as a widget: 3 combo boxes, 5 check boxes, 3 option buttons
  // in 8 frames; "immer" selected.
  EXPECT_EQ(sub->findChildren<QComboBox*>().size(), 3);
  EXPECT_EQ(sub->findChildren<QCheckBox*>().size(), 5);
  EXPECT_EQ(sub->findChildren<QGroupBox*>().size(), 8);
  const auto knoepfe = sub->findChildren<QRadioButton*>();
  ASSERT_EQ(knoepfe.size(), 3);
  int gewaehlt = 0;
  for (auto* k : knoepfe)
    if (k->isChecked()) {
      ++gewaehlt;
      EXPECT_EQ(k->text(), "immer");
    }
  EXPECT_EQ(gewaehlt, 1);
  // The whole design fits the window placed over half the main window's
  // width: every caption, and the OK button.
  for (auto* k : sub->findChildren<QCheckBox*>())
    EXPECT_LE(k->sizeHint().width(), k->width()) << k->text().toStdString();
  for (auto* k : sub->findChildren<QGroupBox*>())
    EXPECT_LE(k->mapTo(sub, QPoint(k->width(), 0)).x(), sub->width()) << k->title().toStdString();
  QWidget* ok = nullptr;
  for (auto* k : sub->findChildren<QAbstractButton*>())
    if (k->text() == "OK") ok = k;
  ASSERT_NE(ok, nullptr);
  EXPECT_LE(ok->mapTo(sub, QPoint(0, ok->height())).y(), sub->height());
  Speichern(fenster_, "quorvane-optionen.png");
}
