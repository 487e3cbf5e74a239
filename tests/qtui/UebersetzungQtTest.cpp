// Qt's own dialogs in German: with Qt's German translations installed the
// program's file chooser reads "Suchen in", "Dateiname", "Öffnen" and
// "Abbrechen"; without them the loader says so and nothing else changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>

#include "QtFormularHilfe.h"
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

  QString abbrechen, oeffnen;
  QStringList beschriftungen;
  Sobald warten("Koordinatendatei lesen", [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QFileDialog*>(w);
      if (!d || !d->isVisible()) continue;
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
  const ui::FileChoice wahl = ui::chooseFile(r);
  EXPECT_TRUE(wahl.cancelled);
  EXPECT_EQ(abbrechen, "Abbrechen");
  EXPECT_EQ(OhneKuerzel(oeffnen), "Öffnen");
  EXPECT_TRUE(beschriftungen.contains("Suchen in:")) << beschriftungen.join('|').toStdString();
  EXPECT_TRUE(beschriftungen.contains("Dateiname:")) << beschriftungen.join('|').toStdString();
}
