// Qt's own dialogs in German: with Qt's German translations installed the
// program's file chooser reads "Suchen in", "Dateiname", "Öffnen" and
// "Abbrechen", and its list shows a job folder's entries with their type,
// size and date whole; without them the loader says so and nothing else
// changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>

#include <filesystem>

#include "QtFormularHilfe.h"
#include "TestSupport.h"
#include "qtui/QtUebersetzung.h"
#include "ui/Backend.h"

namespace {

class UebersetzungQt : public QtFormularTest {};

QString OhneKuerzel(QString text) { return text.remove('&'); }

}  // namespace

TEST_F(UebersetzungQt, DateiauswahlAufDeutsch) {
  // A folder without translations: none are loaded, the program runs on.
  QTemporaryDir leer;
  ASSERT_TRUE(leer.isValid());
  EXPECT_FALSE(qtui::DeutschLaden(leer.path()));

  const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(QDir(ordner).filePath("qtbase_de.qm")))
    GTEST_SKIP() << "Qt's German translations (qtbase_de.qm, package qt6-translations-l10n) "
                    "are not installed in "
                 << ordner.toStdString();
  ASSERT_TRUE(qtui::DeutschLaden());

  // A job folder with a folder and a file: the German type of each, its
  // size and its date are shown whole beside the name.
  QTemporaryDir auftrag;
  ASSERT_TRUE(auftrag.isValid());
  ASSERT_TRUE(QDir(auftrag.path()).mkdir("Messung"));
  testsupport::DateiBytesSchreiben(auftrag.filePath("auftrag.kor").toStdString(),
                                   "    1000    3512400.000    5612400.000\r\n");
  QString abbrechen, oeffnen;
  QStringList beschriftungen, abgeschnitten;
  int zeilen = 0;
  Sobald warten("Koordinatendatei lesen", [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QFileDialog*>(w);
      if (!d || !d->isVisible()) continue;
      auto* liste = d->findChild<QTreeView*>("treeView");
      if (!liste) return false;
      // (the folder is read in the background)
      const QModelIndex wurzel = liste->rootIndex();
      zeilen = liste->model()->rowCount(wurzel);
      if (zeilen < 2) return false;
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
      // A cell's text fits when it and the cell's margins on both sides
      // (the focus frame's margin and one pixel) fit the column.
      const QFontMetrics m(liste->font());
      const int rand = 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
      for (int z = 0; z < zeilen; ++z)
        for (int s = 1; s < liste->model()->columnCount(wurzel); ++s) {
          const QString text = liste->model()->index(z, s, wurzel).data().toString();
          if (m.horizontalAdvance(text) + rand > liste->columnWidth(s))
            abgeschnitten << text + " (" + QString::number(liste->columnWidth(s)) + " px)";
        }
      const QHeaderView* kopf = liste->header();
      const int letzte = kopf->count() - 1;
      if (kopf->sectionPosition(letzte) + kopf->sectionSize(letzte) > liste->viewport()->width())
        abgeschnitten << "die letzte Spalte reicht über die Liste hinaus";
      if (auto* knoepfe = d->findChild<QDialogButtonBox*>()) {
        if (auto* b = knoepfe->button(QDialogButtonBox::Cancel)) abbrechen = b->text();
        if (auto* b = knoepfe->button(QDialogButtonBox::Open)) oeffnen = b->text();
      }
      for (auto* l : d->findChildren<QLabel*>()) beschriftungen << OhneKuerzel(l->text());
      const auto bild = std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-dateiauswahl.png";
      d->grab().save(QString::fromStdString(bild.string()));
      d->reject();
      return true;
    }
    return false;
  });
  ui::FileRequest r;
  r.title = "Koordinatendatei lesen";
  r.filter = "KOR-Datei(*.kor)|*.kor|Alle Dateien|*.*";
  r.flags = ui::fileflag::FileMustExist | ui::fileflag::HideReadOnly;
  r.initialDir = auftrag.path().toStdString();
  const ui::FileChoice wahl = ui::chooseFile(r);
  EXPECT_TRUE(wahl.cancelled);
  EXPECT_EQ(zeilen, 2);
  EXPECT_TRUE(abgeschnitten.isEmpty()) << abgeschnitten.join(" | ").toStdString();
  EXPECT_EQ(abbrechen, "Abbrechen");
  EXPECT_EQ(OhneKuerzel(oeffnen), "Öffnen");
  EXPECT_TRUE(beschriftungen.contains("Suchen in:")) << beschriftungen.join('|').toStdString();
  EXPECT_TRUE(beschriftungen.contains("Dateiname:")) << beschriftungen.join('|').toStdString();
}
