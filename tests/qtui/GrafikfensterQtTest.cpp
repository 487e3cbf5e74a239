// The graphics window on Qt's offscreen platform: opened with 200 points and
// a construction (screenshot into the build folder).
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QWidget>
#include <filesystem>
#include <string>

#include "QtTestHilfe.h"
#include "TestSupport.h"
#include "graphics/Grafikdruck.h"
#include "graphics/Grafikmodul.h"
#include "graphics/QxarvoGrafikform.h"
#include "graphics/Symboltabelle.h"
#include "qtui/QtGrafikdruck.h"
#include "qtui/QtOberflaeche.h"
#include "store/Zustand.h"
#include "ui/Form.h"
#include "ui/Headless.h"

namespace {

// Draws points, lines, arcs and marks into the picture of the graphics window and judges the
// result by pixels, by a printed PDF and by the number of kept drawing items. The fixture clears
// the shared coordinate, graphics and symbol state before it installs the Qt backend. Each test
// then opens the form before it draws, and Bild turns a control into an image whose pixels can be
// counted. On the way out the forms are unloaded first and the backend is released after them.
class GrafikfensterQt : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ui::installHeadless();
    ZustandZuruecksetzen();
    GrafikZuruecksetzen();
    SymboleZuruecksetzen();
    backend_ = qtui::Installieren();
  }
  void TearDown() override {
    ui::unloadAll();
    ui::installHeadless();
    backend_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  // Pending events run first so that the grab shows the finished drawing. Without a widget the
  // result is a null image, whose width and height are 0, so a pixel loop over it does nothing.
  QImage Bild(ui::Control& c) {
    QCoreApplication::processEvents();
    QWidget* w = backend_->Widget(c);
    EXPECT_NE(w, nullptr);
    return w ? w->grab().toImage() : QImage();
  }
  std::shared_ptr<qtui::QtBackend> backend_;
};

TEST_F(GrafikfensterQt, ZweihundertPunkteMitKonstruktion) {
  // 200 points on a bent traverse, every tenth with a symbol code.
  for (int i = 0; i < 200; ++i) {
    const double r = 4512000 + 5.0 * i + 40 * std::sin(i / 20.0);
    const double h = 5432000 + 3.0 * i + 60 * std::cos(i / 25.0);
    // Points 1000, 1010 and so on up to 1190 get the code "1", which makes 20 of the 200.
    Kor().PunktAnhaengen(std::to_string(1000 + i), r, h, 0.0, i % 10 == 0 ? "1" : "",
                         Punktattribute{});
  }
  auto f = ui::open<QxarvoGrafikform>();
  QCoreApplication::processEvents();
  GrafikMarke station;
  GrafikPunktErsetzen(station, "1000", Kor().KorRechts(0), Kor().KorHoch(0), "", 1, kGrafikRot);
  GrafikLinie linie;
  GrafikLinieErsetzen(linie, Kor().KorRechts(0), Kor().KorHoch(0), Kor().KorRechts(199),
                      Kor().KorHoch(199), kGrafikRot, 0);
  GrafikBogen bogen;
  GrafikBogenErsetzen(bogen, Kor().KorRechts(100), Kor().KorHoch(100), 80, 0, 270, kGrafikBlau, 2);
  GrafikKreismarkeZeichnen(Kor().KorRechts(50), Kor().KorHoch(50), 100, kGrafikBlau);
  const QImage bild = Bild(f->GrafBild);
  ASSERT_FALSE(bild.isNull());
  int rot = 0, schwarz = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      const QColor c = bild.pixelColor(x, y);
      // Colours are matched by range because smoothed edges blend with the background: (230, 40,
      // 40) still counts as red, (255, 128, 128) does not.
      rot += c.red() > 200 && c.green() < 60 && c.blue() < 60;
      schwarz += c.red() < 60 && c.green() < 60 && c.blue() < 60;
    }
  EXPECT_GT(rot, 100);
  EXPECT_GT(schwarz, 1000);
  QWidget* fenster = backend_->Fenster(*f);
  ASSERT_NE(fenster, nullptr);
  const auto datei = std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-grafik.png";
  EXPECT_TRUE(fenster->grab().save(QString::fromStdString(datei.string()))) << datei;
}

// A picture twice as wide as high printed into a PDF file of 200 x 280 mm
// without margins: 200 x 100 mm at the top left, one page.
TEST_F(GrafikfensterQt, DruckAufEineSeiteInPdf) {
  Kor().PunktAnhaengen("1", 0, 0, 0.0, "", Punktattribute{});
  Kor().PunktAnhaengen("2", 100, 50, 0.0, "", Punktattribute{});
  auto f = ui::open<QxarvoGrafikform>();
  f->GrafBild.move(0, 0, 12000, 6000);
  GrafikAusschnittEinpassen();
  QCoreApplication::processEvents();
  ASSERT_NE(backend_->Widget(f->GrafBild), nullptr);
  EXPECT_EQ(backend_->Widget(f->GrafBild)->width(), 2 * backend_->Widget(f->GrafBild)->height());
  const auto datei = std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-grafikdruck.pdf";
  // A file left by an earlier run must not satisfy the checks below.
  std::filesystem::remove(datei);
  {
    // The writer completes the PDF when it is destroyed, so the file is read only after this block
    // has closed.
    QPdfWriter pdf(QString::fromStdString(datei.string()));
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(200, 280), QPageSize::Millimeter),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // Pixels per twip times 1440 twips per inch gives the screen resolution; 1/15 pixel per twip,
    // for example, would be 96 dpi.
    const double dpi = backend_->BildProTwip() * 1440;
    // The width is the limit here: 200 mm at 600 dpi is about 4724 dots, and the 2:1 picture is
    // then about 2362 dots or 100 mm high, well inside the 280 mm.
    const auto g = GrafikDruckgroesseBerechnen(f->GrafBild.width(), f->GrafBild.height(), dpi, dpi,
                                               600, 600, 200, 280);
    EXPECT_NEAR(g.breite / 600.0 * 25.4, 200, 0.1);
    EXPECT_NEAR(g.hoehe / 600.0 * 25.4, 100, 0.1);
    ASSERT_TRUE(qtui::BildDrucken(*backend_, f->GrafBild, pdf, g.faktor));
  }
  const std::string inhalt = testsupport::DateiBytes(datei);
  EXPECT_EQ(inhalt.rfind("%PDF", 0), 0u);
  std::size_t seiten = 0;
  // The line break in the search text keeps the page tree's "/Type /Pages" out of the count.
  for (std::size_t p = inhalt.find("/Type /Page\n"); p != std::string::npos;
       p = inhalt.find("/Type /Page\n", p + 1))
    ++seiten;
  EXPECT_EQ(seiten, 1u);
}

// Drawn and erased in white leaves a white picture: no grey edge of an
// erased stroke stays, and erasing adds no item to the kept drawing.
TEST_F(GrafikfensterQt, GezeichnetUndWeissGeloeschtBleibtWeiss) {
  auto f = ui::open<QxarvoGrafikform>();
  auto& g = Grafik();
  // The visible section is set by hand, since there are no points to fit it to. Width and height
  // are the picture's size divided by the same 10 as the scale, so the three values must change
  // together.
  g.GrafikLinks = 0;
  g.GrafikUnten = 0;
  g.GrafikMassstab = 10;
  g.GrafikBreite = f->GrafBild.width() / 10.0;
  g.GrafikHoehe = f->GrafBild.height() / 10.0;
  GrafikNeuZeichnen();  // no points: a white picture
  GrafikLinie l;
  GrafikLinieErsetzen(l, 10, 10, 700, 600, kGrafikRot, 0);
  GrafikLinie d;
  GrafikLinieErsetzen(d, 100, 700, 600, 30, kGrafikBlau, 2);
  GrafikBogen b;
  GrafikBogenErsetzen(b, 400, 400, 120, 30, 250, 0, 0);
  GrafikMarke m;
  GrafikPunktErsetzen(m, "1007", 250.0, 500.0, "MARK", 1, kGrafikRot);
  GrafikKreismarkeZeichnen(300, 300, 100, kGrafikBlau);
  QImage bild = Bild(f->GrafBild);
  int farbig = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) farbig += bild.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(farbig, 500);
  // Taken after drawing and before erasing, to show that erasing leaves the number of items
  // unchanged.
  const auto gezeichnet = f->GrafBild.items().size();
  GrafikLinieAusblenden(l);
  GrafikLinieAusblenden(d);
  GrafikBogenAusblenden(b);
  GrafikMarkeAusblenden(m);
  // The circle mark has no object to hide it by, so it is erased by drawing it again in white with
  // the same centre and size.
  GrafikKreismarkeZeichnen(300, 300, 100, kGrafikWeiss);
  bild = Bild(f->GrafBild);
  int rest = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) rest += bild.pixel(x, y) != qRgb(255, 255, 255);
  // Even one pixel that is slightly off white fails here, which is how a leftover smoothed edge
  // would show.
  EXPECT_EQ(rest, 0);
  EXPECT_EQ(f->GrafBild.items().size(), gezeichnet);
}

}  // namespace
