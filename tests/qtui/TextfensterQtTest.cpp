// The text window on Qt's offscreen platform: 200 rows in its grid with a
// screenshot into the build folder, and a 51-row list printed through the
// Qt print device into a PDF file, read back with pdftotext (poppler-utils;
// that part skips when it is missing).
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableView>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "QtHauptfensterHilfe.h"
#include "TestSupport.h"
#include "protokoll/LinePrintModul.h"
#include "qtui/QtDruckgeraet.h"
#include "shell/lists/ArvotextForm.h"
#include "store/Meldung.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace {

class TextfensterQt : public QtHauptfensterTest {
 protected:
  void SetUp() override {
    QtHauptfensterTest::SetUp();
    Kor().KorDateiname = "/home/vermessung/auftrag.kor";
    Formular().TextfensterArt = 2;
    FormFensterGeschlossen();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    LptDiensteZuruecksetzen();
    UhrSetzen({});
    QtHauptfensterTest::TearDown();
  }
  void Reihe(int n) {
    for (int i = 1; i <= n; ++i)
      Kor().PunktAnhaengen(std::to_string(1000 + i), 4512000.125 + 3.5 * i, 5612000.5 + 1.25 * i,
                           i % 4 == 0 ? 0.0 : 101.5 + i, i % 3 == 0 ? "S" : "", {});
  }
  QxarvotextForm& Liste() {
    ui::user::click(haupt_->MenüAnsichtMitDoppelten);
    QCoreApplication::processEvents();
    auto* f = ui::find<QxarvotextForm>();
    EXPECT_NE(f, nullptr);
    return *f;
  }
};

TEST_F(TextfensterQt, ZweihundertZeilenMitBild) {
  Reihe(200);
  // Two doubles so the marks show.
  Kor().PunktAnhaengen("1201", 4512700.125, 5612250.5, 0, "", {});
  Kor().PunktAnhaengen("1201", 4512700.129, 5612250.5, 0, "", {});
  auto& f = Liste();
  auto* sub = qobject_cast<QMdiSubWindow*>(backend_->Fenster(f));
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->isVisible());
  EXPECT_EQ(sub->windowTitle(), "Ansicht mit doppelten Punkten");
  auto* gitter = qobject_cast<QTableView*>(backend_->Widget(f.Koordinatengitter));
  ASSERT_NE(gitter, nullptr);
  EXPECT_EQ(gitter->model()->rowCount(), 202);  // title row and column "M." are headers
  EXPECT_EQ(gitter->model()->index(201, 0).data().toString(), "***1201");
  Speichern(sub, "quorvane-textfenster.png");
}

// Eight-character point numbers with Gauss-Krüger coordinates: the list in
// a fixed-pitch font, its rows unwrapped, scrolled sideways where it is
// wider than its grid, never scrolled away from its first column.
TEST_F(TextfensterQt, ZeilenUngebrochenInFesterSchrift) {
  for (int i = 1; i <= 30; ++i)
    Kor().PunktAnhaengen(std::to_string(10000000 + i), 3512400.0 + 1.5 * i,
                         5612400.0 + 2.25 * i, 100.125 + i, "S", {});
  auto& f = Liste();
  auto* gitter = qobject_cast<QTableView*>(backend_->Widget(f.Koordinatengitter));
  ASSERT_NE(gitter, nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(FesteZeichenbreite(gitter->font())) << gitter->font().family().toStdString();
  EXPECT_FALSE(gitter->wordWrap());
  EXPECT_NE(gitter->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  int spalten = 0;
  for (int c = 0; c < gitter->model()->columnCount(); ++c) spalten += gitter->columnWidth(c);
  if (spalten > gitter->viewport()->width()) {
    EXPECT_TRUE(gitter->horizontalScrollBar()->isVisible());
    EXPECT_GT(gitter->horizontalScrollBar()->maximum(), 0);
  }
  EXPECT_EQ(gitter->horizontalScrollBar()->value(), 0);
  // Every row one line high.
  for (int r = 0; r < gitter->model()->rowCount(); ++r)
    EXPECT_LT(gitter->rowHeight(r), 2 * gitter->fontMetrics().height()) << r;
  Speichern(qobject_cast<QMdiSubWindow*>(backend_->Fenster(f)), "quorvane-textfenster-gk.png");
}

bool PdftotextDa() { return std::system("pdftotext -v > /dev/null 2>&1") == 0; }

TEST_F(TextfensterQt, EinundfuenfzigZeilenAlsPdf) {
  if (!PdftotextDa()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  UhrSetzen([] { return testsupport::Ortszeit(2025, 2, 3, 9, 5); });
  const fs::path ordner = testsupport::FrischerOrdner("textfenster_pdf");
  const fs::path pdf = ordner / "liste.pdf";
  LptDruckerdialogDienstSetzen([pdf](Dateidialog&) -> std::shared_ptr<Druckgeraet> {
    return QtDruckgeraet::Pdf(pdf.string());
  });
  Reihe(51);
  auto& f = Liste();
  ui::user::click(f.TextanzeigeDrucken);
  const fs::path txt = ordner / "liste.txt";
  const std::string befehl = "pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'";
  ASSERT_EQ(std::system(befehl.c_str()), 0);
  const std::string text = testsupport::DateiBytes(txt);
  std::vector<std::string> seiten;
  size_t a = 0;
  for (size_t b; (b = text.find('\f', a)) != std::string::npos; a = b + 1)
    seiten.push_back(text.substr(a, b - a));
  ASSERT_EQ(seiten.size(), 2u);
  for (int s = 0; s < 2; ++s) {
    EXPECT_NE(seiten[s].find("Quorvane"), std::string::npos);
    EXPECT_NE(seiten[s].find("03.02.2025   09:05"), std::string::npos);
    EXPECT_NE(seiten[s].find("- " + std::to_string(s + 1) + " -"), std::string::npos);
    EXPECT_NE(seiten[s].find("Koordinatendatei:"), std::string::npos);
    EXPECT_NE(seiten[s].find("/home/vermessung/auftrag.kor"), std::string::npos);
    EXPECT_NE(seiten[s].find("Mit doppelten Punkten"), std::string::npos);
  }
  // Rows 1 ... 50 in order on the first page, row 51 alone on the second:
  // point 1001 at 4512003.625 / 5612001.750, height 102.500.
  EXPECT_NE(seiten[0].find("1001 4512003.625 5612001.750   102.500"), std::string::npos);
  size_t pos = 0;
  for (int i = 1; i <= 50; ++i) {
    const size_t p = seiten[0].find(std::to_string(1000 + i) + " 45", pos);
    ASSERT_NE(p, std::string::npos) << i;
    pos = p;
  }
  EXPECT_EQ(seiten[0].find("1051 45"), std::string::npos);
  EXPECT_NE(seiten[1].find("1051 4512178.625 5612064.250   152.500"), std::string::npos);
  EXPECT_EQ(seiten[1].find("1050 45"), std::string::npos);
}

}  // namespace
