// Qt's own dialogs in German: with Qt's German translations installed the
// program's file chooser reads "Suchen in", "Dateiname", "Öffnen" and
// "Abbrechen"; without them the loader says so and nothing else changes.
//
// The chooser's list shows a job folder's entries whole, on an English and
// on a German desktop, in a new home and in one whose QtProject.conf holds
// columns 20 px wide: the type, size and date of each entry, its name, and
// the last column inside the list. Each case runs in a process of its own,
// started with its language: Qt takes the language of its dates, sizes and
// types from the environment once, when it starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "QtFormularHilfe.h"
#include "TestSupport.h"
#include "qtui/QtUebersetzung.h"
#include "ui/Backend.h"

namespace {

class UebersetzungQt : public QtFormularTest {};

QString OhneKuerzel(QString text) { return text.remove('&'); }

bool DeutschVorhanden() {
  return QFile::exists(
      QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_de.qm"));
}

// How long after a folder's rows are there its entries may take to be shown
// whole: the type and date of each entry are read after the rows, in the
// background, and a busy machine is slow.
constexpr int kGanzNachMs = 20000;

// How long the chooser's model must have sent nothing before a case goes to
// a folder it has read: a long folder's entries come in batches up to a
// second apart.
constexpr int kRuhigMs = 1500;

// The item options of a cell as the list's delegate paints it.
struct Zelle : QStyledItemDelegate {
  using QStyledItemDelegate::initStyleOption;
};

// The entries of the list that it does not show whole: a cell's text is
// elided when it is wider than the cell's text area (after the icon) less
// the text margins on both sides; the last column must end inside the list.
QStringList Abgeschnitten(const QTreeView& liste) {
  QStringList fehlt;
  const QModelIndex wurzel = liste.rootIndex();
  const QAbstractItemModel& modell = *liste.model();
  const QStyle& stil = *liste.style();
  const int textrand = stil.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &liste) + 1;
  const int symbol = stil.pixelMetric(QStyle::PM_SmallIconSize, nullptr, &liste);
  Zelle zelle;
  for (int z = 0; z < modell.rowCount(wurzel); ++z) {
    for (int s = 0; s < modell.columnCount(wurzel); ++s) {
      const QModelIndex i = modell.index(z, s, wurzel);
      QStyleOptionViewItem o;
      o.initFrom(&liste);
      o.font = liste.font();
      o.decorationSize = liste.iconSize().isValid() ? liste.iconSize() : QSize(symbol, symbol);
      o.rect = liste.visualRect(i);
      o.widget = &liste;
      zelle.initStyleOption(&o, i);
      const QRect text = stil.subElementRect(QStyle::SE_ItemViewItemText, &o, &liste);
      if (QFontMetrics(o.font).horizontalAdvance(o.text) > text.width() - 2 * textrand)
        fehlt << o.text + " (" + QString::number(liste.columnWidth(s)) + " px)";
    }
  }
  const QHeaderView& kopf = *liste.header();
  const int letzte = kopf.logicalIndex(kopf.count() - 1);
  if (kopf.sectionViewportPosition(letzte) + kopf.sectionSize(letzte) > liste.viewport()->width())
    fehlt << "die letzte Spalte reicht über die Liste hinaus";
  return fehlt;
}

// The cases: the test run in the child, the desktop's language (LC_ALL) and
// whether Qt's saved settings hold columns 20 px wide.
struct Fall {
  const char* name;
  const char* test;
  const char* sprache;
  bool schmal;
};
constexpr const char* kEintraege = "DISABLED_DateiauswahlImKindprozess";
constexpr const char* kWechsel = "DISABLED_OrdnerwechselImKindprozess";
constexpr const char* kBekannt = "DISABLED_BekannterOrdnerImKindprozess";
constexpr Fall kFaelle[] = {
    {"englisch-leer", kEintraege, "C.UTF-8", false},
    {"englisch-schmal", kEintraege, "C.UTF-8", true},
    {"deutsch-leer", kEintraege, "de_DE.UTF-8", false},
    {"deutsch-schmal", kEintraege, "de_DE.UTF-8", true},
    {"deutsch-wechsel", kWechsel, "de_DE.UTF-8", true},
    {"deutsch-getippt", kBekannt, "de_DE.UTF-8", true},
    {"deutsch-setdirectory", kBekannt, "de_DE.UTF-8", true},
};

// Qt's settings with the chooser's columns as a user left them, each 20 px
// wide: Qt saves its chooser's settings when the chooser goes.
void SchmaleSpaltenGespeichert() {
  {
    QFileDialog vorher;
    vorher.show();
    QCoreApplication::processEvents();
    auto* liste = vorher.findChild<QTreeView*>("treeView");
    ASSERT_NE(liste, nullptr);
    for (int s = 0; s < liste->header()->count(); ++s) liste->header()->resizeSection(s, 20);
    vorher.hide();
  }
  QSettings qt(QSettings::UserScope, "QtProject");
  ASSERT_TRUE(qt.contains("FileDialog/treeViewHeader")) << qt.fileName().toStdString();
}

// The user drags the right edge of column `s` of the header `mehr` pixels
// to the right.
void SpalteZiehen(QHeaderView& kopf, int s, int mehr) {
  QWidget* v = kopf.viewport();
  const QPoint von(kopf.sectionViewportPosition(s) + kopf.sectionSize(s) - 1, kopf.height() / 2);
  const QPoint bis = von + QPoint(mehr, 0);
  QMouseEvent druck(QEvent::MouseButtonPress, von, v->mapToGlobal(von), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(v, &druck);
  QMouseEvent zug(QEvent::MouseMove, bis, v->mapToGlobal(bis), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(v, &zug);
  QMouseEvent los(QEvent::MouseButtonRelease, bis, v->mapToGlobal(bis), Qt::LeftButton,
                  Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(v, &los);
}

// The program's chooser for reading a coordinate file, opened in `ordner`.
ui::FileChoice KoordinatendateiLesen(const QString& ordner) {
  ui::FileRequest r;
  r.title = "Koordinatendatei lesen";
  r.filter = "KOR-Datei(*.kor)|*.kor|Alle Dateien|*.*";
  r.flags = ui::fileflag::FileMustExist | ui::fileflag::HideReadOnly;
  r.initialDir = ordner.toStdString();
  return ui::chooseFile(r);
}

// A double click with the left button at `p` in `w`.
void DoppelKlick(QWidget& w, QPoint p) {
  const QPoint global = w.mapToGlobal(p);
  for (QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                           QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const bool unten = art != QEvent::MouseButtonRelease;
    QMouseEvent e(art, p, global, Qt::LeftButton, unten ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
  }
}

}  // namespace

TEST_F(UebersetzungQt, OhneUebersetzungenLaeuftEsWeiter) {
  QTemporaryDir leer;
  ASSERT_TRUE(leer.isValid());
  EXPECT_FALSE(qtui::DeutschLaden(leer.path()));
}

TEST(UebersetzungQtFaelle, DateiauswahlZeigtEintraegeGanz) {
  App();
  if (!DeutschVorhanden())
    GTEST_SKIP() << "Qt's German translations (qtbase_de.qm, package qt6-translations-l10n) "
                    "are not installed";
  // Qt's texts follow LC_ALL with its own locale data; the compiled locale
  // lets the C library take it too, as on a German desktop.
  const std::filesystem::path locales = testsupport::FrischerOrdner("locales");
  std::string grund;
  if (!DeutschesLocaleUebersetzen(locales, grund)) std::cerr << grund << "\n";
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const QString& v : umgebung.keys())
      if (v.startsWith("LC_") || v == "LANG" || v == "LANGUAGE") umgebung.remove(v);
    umgebung.insert("LC_ALL", f.sprache);
    umgebung.insert("LOCPATH", QString::fromStdString(locales.string()));
    umgebung.insert("QUORVANE_TEST_FALL", f.name);
    if (f.schmal) umgebung.insert("QUORVANE_TEST_SCHMALE_SPALTEN", "1");
    const Kindlauf lauf = ImKindprozess(QString("UebersetzungQt.") + f.test, umgebung);
    EXPECT_TRUE(lauf.bestanden && lauf.ausgabe.contains("[  PASSED  ] 1 test."))
        << lauf.ausgabe.toStdString();
  }
}

// One case of the test above, in the process it starts: the chooser shows
// a job folder with a folder and a file.
TEST_F(UebersetzungQt, DISABLED_DateiauswahlImKindprozess) {
  const char* fall = std::getenv("QUORVANE_TEST_FALL");
  ASSERT_NE(fall, nullptr);
  ASSERT_TRUE(qtui::DeutschLaden());

  // This process's settings lie in its own home.
  QSettings qt(QSettings::UserScope, "QtProject");
  ASSERT_TRUE(qt.fileName().startsWith(QDir::homePath() + "/")) << qt.fileName().toStdString();
  ASSERT_TRUE(QDir::homePath().startsWith(
      QString::fromStdString(testsupport::ProgrammOrdnerFuerTests().string())));
  if (std::getenv("QUORVANE_TEST_SCHMALE_SPALTEN")) SchmaleSpaltenGespeichert();
  if (HasFatalFailure()) return;

  QTemporaryDir auftrag;
  ASSERT_TRUE(auftrag.isValid());
  ASSERT_TRUE(QDir(auftrag.path()).mkdir("Messung"));
  testsupport::DateiBytesSchreiben(auftrag.filePath("auftrag.kor").toStdString(),
                                   "    1000    3512400.000    5612400.000\r\n");
  QString abbrechen, oeffnen;
  QStringList beschriftungen, abgeschnitten;
  int zeilen = 0;
  QElapsedTimer gelesen;
  Sobald warten("Koordinatendatei lesen", [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QFileDialog*>(w);
      if (!d || !d->isVisible()) continue;
      auto* liste = d->findChild<QTreeView*>("treeView");
      if (!liste) return false;
      zeilen = liste->model()->rowCount(liste->rootIndex());
      if (zeilen < 2) return false;
      if (!gelesen.isValid()) gelesen.start();
      abgeschnitten = Abgeschnitten(*liste);
      if (!abgeschnitten.isEmpty() && gelesen.elapsed() < kGanzNachMs) return false;
      if (auto* knoepfe = d->findChild<QDialogButtonBox*>()) {
        if (auto* b = knoepfe->button(QDialogButtonBox::Cancel)) abbrechen = b->text();
        if (auto* b = knoepfe->button(QDialogButtonBox::Open)) oeffnen = b->text();
      }
      for (auto* l : d->findChildren<QLabel*>()) beschriftungen << OhneKuerzel(l->text());
      const auto bild = std::filesystem::path(QUORVANE_BILDORDNER) /
                        ("quorvane-dateiauswahl-" + std::string(fall) + ".png");
      d->grab().save(QString::fromStdString(bild.string()));
      d->reject();
      return true;
    }
    return false;
  });
  EXPECT_TRUE(KoordinatendateiLesen(auftrag.path()).cancelled);
  EXPECT_EQ(zeilen, 2);
  EXPECT_TRUE(abgeschnitten.isEmpty()) << abgeschnitten.join(" | ").toStdString();
  EXPECT_EQ(abbrechen, "Abbrechen");
  EXPECT_EQ(OhneKuerzel(oeffnen), "Öffnen");
  EXPECT_TRUE(beschriftungen.contains("Suchen in:")) << beschriftungen.join('|').toStdString();
  EXPECT_TRUE(beschriftungen.contains("Dateiname:")) << beschriftungen.join('|').toStdString();
}

// The user goes into a folder with a long name and a large file: the size
// column he has dragged wider keeps his width; the chooser grows so that the
// name column gets about 30 characters beside the new entries. Then, with
// the type column dragged far too wide, he goes back up: the chooser grows
// no further than the screen, and its last column still ends inside the
// list.
TEST_F(UebersetzungQt, DISABLED_OrdnerwechselImKindprozess) {
  ASSERT_TRUE(qtui::DeutschLaden());
  if (std::getenv("QUORVANE_TEST_SCHMALE_SPALTEN")) SchmaleSpaltenGespeichert();
  if (HasFatalFailure()) return;
  QTemporaryDir auftrag;
  ASSERT_TRUE(auftrag.isValid());
  const QString messung = auftrag.filePath("Messung");
  ASSERT_TRUE(QDir().mkdir(messung));
  testsupport::DateiBytesSchreiben(auftrag.filePath("auftrag.kor").toStdString(), "1000\r\n");
  const QString lang = "Polygonzug_Nord_Flur_12_Flurstueck_345-347_Aufmessung_endgueltig.kor";
  testsupport::DateiBytesSchreiben(QDir(messung).filePath(lang).toStdString(), "1000\r\n");
  {
    QFile gross(QDir(messung).filePath("tachymeter.kor"));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    ASSERT_TRUE(gross.resize(qint64{5} * 1000 * 1000 * 1000));  // sparse: no disk used
  }

  int schritt = 0;
  int breite0 = 0, groesse = 0;
  QElapsedTimer seit;
  QStringList befunde;
  // Waits (up to kGanzNachMs from `seit`) until the list shows `ordner`'s rows with
  // size, type and date whole, and the names but `lang` (or none of them);
  // then true.
  auto geladen = [&](QFileDialog& d, QTreeView& liste, const QString& ordner, bool namen) {
    if (QDir(d.directory()).canonicalPath() != QDir(ordner).canonicalPath()) return false;
    const QModelIndex wurzel = liste.rootIndex();
    if (liste.model()->rowCount(wurzel) < 2) return false;
    QStringList name;
    for (int z = 0; z < liste.model()->rowCount(wurzel); ++z)
      if (QString n = liste.model()->index(z, 0, wurzel).data().toString(); !namen || n == lang)
        name << n + " (";
    QStringList fehlt;
    for (const QString& f : Abgeschnitten(liste))
      if (std::none_of(name.begin(), name.end(), [&](const QString& n) { return f.startsWith(n); }))
        fehlt << f;
    if (!fehlt.isEmpty() && seit.elapsed() < kGanzNachMs) return false;
    befunde << fehlt;
    return true;
  };
  Sobald warten("Koordinatendatei lesen", [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return false;
    auto* liste = d->findChild<QTreeView*>("treeView");
    if (!liste) return false;
    QHeaderView& kopf = *liste->header();
    const QRect schirm = d->screen()->availableGeometry();
    if (schritt == 0) {
      if (!geladen(*d, *liste, auftrag.path(), true)) return false;
      breite0 = d->width();
      SpalteZiehen(kopf, 1, 60);
      groesse = kopf.sectionSize(1);
      EXPECT_GE(groesse, 60 + 20) << "the size column was not dragged";
      // A double click on "Messung" goes into it.
      const QModelIndex m = liste->model()->index(0, 0, liste->rootIndex());
      EXPECT_EQ(m.data().toString(), "Messung");
      DoppelKlick(*liste->viewport(), liste->visualRect(m).center());
      seit.start();
      schritt = 1;
      return false;
    }
    if (schritt == 1) {
      if (!geladen(*d, *liste, messung, true)) return false;
      EXPECT_EQ(kopf.sectionSize(1), groesse);
      EXPECT_GT(d->width(), breite0);
      EXPECT_GE(kopf.sectionSize(0), 30 * QFontMetrics(liste->font()).averageCharWidth());
      EXPECT_TRUE(schirm.contains(d->frameGeometry())) << "chooser beyond the screen";
      const auto bild =
          std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-dateiauswahl-ordnerwechsel.png";
      d->grab().save(QString::fromStdString(bild.string()));
      // The type column wider by all the room the screen has left and half
      // the name column: the chooser can grow only to the screen's edge,
      // and the name column keeps about half its width.
      SpalteZiehen(kopf, 2, schirm.width() - d->frameGeometry().width() + kopf.sectionSize(0) / 2);
      auto* hoch = d->findChild<QToolButton*>("toParentButton");
      EXPECT_NE(hoch, nullptr);
      if (hoch) hoch->click();
      seit.start();
      schritt = 2;
      return false;
    }
    if (!geladen(*d, *liste, auftrag.path(), false)) return false;
    EXPECT_TRUE(schirm.contains(d->frameGeometry())) << "chooser beyond the screen";
    EXPECT_LE(d->width(), schirm.width());
    d->reject();
    return true;
  });
  EXPECT_TRUE(KoordinatendateiLesen(auftrag.path()).cancelled);
  EXPECT_EQ(schritt, 2);
  EXPECT_TRUE(befunde.isEmpty()) << befunde.join(" | ").toStdString();
}

// The chooser opens in the empty subfolder "Messung" of a job folder. The
// user types the job folder's path with its closing "/" into the name
// field, key by key, so the field's completion reads the folder's entries
// to offer them; then he presses Enter
// (case "deutsch-getippt"), or the program sets the folder (case
// "deutsch-setdirectory"). No rows arrive for the folder then, as it has
// been read: the list must show its entries whole all the same.
//
// Only the change of folder may start the fitting here, or the case would
// pass without it. New rows, new data or a folder loaded in the chooser's
// model start a fitting too, for whatever folder they come from, and the
// model sends them on its own: it reads again every folder it watches when
// that folder changes (the typed path lets it read "/", the temporary
// folder and the job folder, and other processes write to the temporary
// folder all the time), and it sends a long folder's entries in batches up
// to a second apart. So the model watches no folder in this case (set
// before the path is typed), and the folder is changed only once the model
// has sent nothing for kRuhigMs.
TEST_F(UebersetzungQt, DISABLED_BekannterOrdnerImKindprozess) {
  const char* fall = std::getenv("QUORVANE_TEST_FALL");
  ASSERT_NE(fall, nullptr);
  const bool getippt = std::string(fall) == "deutsch-getippt";
  ASSERT_TRUE(qtui::DeutschLaden());
  if (std::getenv("QUORVANE_TEST_SCHMALE_SPALTEN")) SchmaleSpaltenGespeichert();
  if (HasFatalFailure()) return;
  QTemporaryDir auftrag;
  ASSERT_TRUE(auftrag.isValid());
  const QString messung = auftrag.filePath("Messung");
  ASSERT_TRUE(QDir().mkdir(messung));
  ASSERT_TRUE(QDir().mkdir(auftrag.filePath("Bilder")));
  testsupport::DateiBytesSchreiben(auftrag.filePath("auftrag.kor").toStdString(),
                                   "    1000    3512400.000    5612400.000\r\n");

  int schritt = 0;
  QElapsedTimer seit;
  QElapsedTimer ruhig;  // since the model's last signal
  QStringList befunde;
  Sobald warten("Koordinatendatei lesen", [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return false;
    auto* liste = d->findChild<QTreeView*>("treeView");
    auto* dateien = d->findChild<QFileSystemModel*>();
    if (!liste || !dateien) return false;
    const auto zeigt = [&](const QString& ordner) {
      return QDir(d->directory()).canonicalPath() == QDir(ordner).canonicalPath();
    };
    auto* name = d->findChild<QLineEdit*>("fileNameEdit");
    if (!name) return false;
    if (schritt == 0) {
      if (!zeigt(messung)) return false;
      if (!seit.isValid()) seit.start();
      if (seit.elapsed() < 300) return false;  // "Messung" is shown and fitted
      dateien->setOption(QFileSystemModel::DontWatchForChanges);
      const auto signal = [&ruhig] { ruhig.start(); };
      QObject::connect(dateien, &QAbstractItemModel::rowsInserted, dateien, signal);
      QObject::connect(dateien, &QAbstractItemModel::rowsRemoved, dateien, signal);
      QObject::connect(dateien, &QAbstractItemModel::dataChanged, dateien, signal);
      QObject::connect(dateien, &QAbstractItemModel::layoutChanged, dateien, signal);
      QObject::connect(dateien, &QAbstractItemModel::modelReset, dateien, signal);
      QObject::connect(dateien, &QFileSystemModel::directoryLoaded, dateien, signal);
      ruhig.start();
      name->setFocus();
      const QString pfad = auftrag.path() + "/";
      for (const QChar c : pfad) {
        const int taste = static_cast<int>(c.toUpper().unicode());
        QKeyEvent tippen(QEvent::KeyPress, taste, Qt::NoModifier, QString(c));
        QApplication::sendEvent(name, &tippen);
        QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, QString(c));
        QApplication::sendEvent(name, &los);
      }
      EXPECT_EQ(name->text(), pfad);
      seit.start();
      schritt = 1;
      return false;
    }
    if (schritt == 1) {
      // The job folder's three entries, with their types, are read, and
      // the model has been quiet for a moment.
      const QModelIndex oben = dateien->index(auftrag.path());
      bool gelesen = dateien->rowCount(oben) == 3;
      for (int z = 0; gelesen && z < 3; ++z)
        gelesen = !dateien->index(z, 2, oben).data().toString().isEmpty();
      if (!gelesen || ruhig.elapsed() < kRuhigMs) {
        if (seit.elapsed() < kGanzNachMs) return false;
        befunde << (gelesen ? "das Dateimodell kam nicht zur Ruhe"
                            : "die Eingabe las den Auftragsordner nicht");
        d->reject();
        return true;
      }
      if (getippt) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(name, &enter);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(name, &los);
      } else {
        d->setDirectory(auftrag.path());
      }
      seit.start();
      schritt = 2;
      return false;
    }
    if (!zeigt(auftrag.path()) || liste->model()->rowCount(liste->rootIndex()) < 3) {
      if (seit.elapsed() < kGanzNachMs) return false;
      befunde << "die Liste zeigt nicht den Auftragsordner: " + d->directory().path();
      d->reject();
      return true;
    }
    const QStringList fehlt = Abgeschnitten(*liste);
    if (!fehlt.isEmpty() && seit.elapsed() < kGanzNachMs) return false;
    befunde << fehlt;
    const auto bild = std::filesystem::path(QUORVANE_BILDORDNER) /
                      ("quorvane-dateiauswahl-" + std::string(fall) + ".png");
    d->grab().save(QString::fromStdString(bild.string()));
    d->reject();
    return true;
  });
  EXPECT_TRUE(KoordinatendateiLesen(messung).cancelled);
  EXPECT_EQ(schritt, 2);
  EXPECT_TRUE(befunde.isEmpty()) << befunde.join(" | ").toStdString();
}
