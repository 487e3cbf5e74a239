// What the Qt tests draw with, whatever the machine has: the DejaVu fonts
// only, at scale 1, with Qt's settings in the process's own home.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <cstdlib>

#include "QtTestHilfe.h"
#include "TestSupport.h"

TEST(TestumgebungQt, NurDejaVuSchriftenMassstabEinsEigeneEinstellungen) {
  QApplication& app = App();
  const QStringList familien = QFontDatabase::families();
  ASSERT_FALSE(familien.isEmpty()) << "no fonts: the package fonts-dejavu-core is missing";
  // (Qt lists fontconfig's generic names beside the fonts.)
  for (const QString& f : familien)
    EXPECT_TRUE(f.startsWith("DejaVu ") || f == "Sans Serif" || f == "Serif" || f == "Monospace")
        << "a font the tests do not ask for: " << f.toStdString();
  EXPECT_EQ(QFontInfo(app.font()).family(), "DejaVu Sans");
  EXPECT_EQ(QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family(),
            "DejaVu Sans Mono");

  EXPECT_EQ(app.devicePixelRatio(), 1.0);
  EXPECT_EQ(std::getenv("QT_SCALE_FACTOR"), nullptr);
  EXPECT_EQ(std::getenv("QT_FONT_DPI"), nullptr);

  const QString eigen = QString::fromStdString(testsupport::ProgrammOrdnerFuerTests().string());
  EXPECT_TRUE(QSettings(QSettings::UserScope, "QtProject").fileName().startsWith(eigen + "/"));
  EXPECT_TRUE(QDir::homePath().startsWith(eigen + "/"));
}
