// The graphics window on Qt's offscreen platform: opened with 200 points and
// a construction (screenshot into the build folder).
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>

#include "QtTestHilfe.h"
#include "graphics/Grafikmodul.h"
#include "graphics/QxarvoGrafikform.h"
#include "graphics/Symboltabelle.h"
#include "qtui/QtOberflaeche.h"
#include "store/Zustand.h"
#include "ui/Form.h"
#include "ui/Headless.h"

namespace {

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

}  // namespace
