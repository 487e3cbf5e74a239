// The program's windows on Qt's offscreen platform after their move to the
// control tables (one screenshot each into the build folder), the drawing
// surface pixel by pixel (drawn and erased in white leaves white; Invert
// twice leaves the picture; the overlay never reaches the clipboard's
// image), and the timer ticking through Qt's event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "QtFormularHilfe.h"
#include "qtui/QtOberflaeche.h"
#include "shell/ArvoMDIForm.h"
#include "shell/DialmkForm.h"
#include "shell/DialmuForm.h"
#include "shell/DialogForm.h"
#include "shell/PDoppForm.h"
#include "shell/ProtokollfensterForm.h"
#include "shell/Startmodul.h"
#include "shell/forms/Formularmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

class FormularBilder : public QtFormularTest {
 protected:
  // Shows the window, saves its screenshot and returns it.
  QImage Bild(ui::Form& f, const char* datei) {
    QWidget* fenster = Zeigen(f, datei);
    return fenster ? fenster->grab().toImage() : QImage();
  }
  template <class W>
  W* Widget(const ui::Control& c) {
    return qobject_cast<W*>(backend_->Widget(c));
  }
};

// Every pixel of the image has the colour (red, green, blue).
int AnderePixel(const QImage& bild, QRgb farbe) {
  int n = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if ((bild.pixel(x, y) & 0xFFFFFF) != (farbe & 0xFFFFFF)) ++n;
  return n;
}

}  // namespace

TEST_F(FormularBilder, JedesFensterNachDemUmzug) {
  auto dialog = ui::load<QxDialogForm>();
  dialog->Dialog_Meldung2.setCaption("/tmp/auftrag.dru");
  Zeigen(*dialog, "quorvane-form-dialog.png");
  ASSERT_NE(Widget<QPushButton>(dialog->Dialog_Wahlfeld2), nullptr);
  EXPECT_EQ(Widget<QPushButton>(dialog->Dialog_Wahlfeld2)->text(), "Überschreiben");
  const Massstab m = FensterMassstab();
  const QRect knopf = Widget<QPushButton>(dialog->Dialog_Wahlfeld1)->geometry();
  EXPECT_NEAR(knopf.x(), 90 * m.x, 1);
  EXPECT_NEAR(knopf.y(), 1350 * m.y, 1);
  EXPECT_NEAR(knopf.width(), 1695 * m.x, 1);
  EXPECT_NEAR(knopf.height(), 330 * m.y, 1);
  dialog->unload();

  auto mk = ui::load<QxDialmkForm>();
  Zeigen(*mk, "quorvane-form-dialmk.png");
  EXPECT_EQ(Widget<QLabel>(mk->Dialmk_Meldung(2))->text(), "Wert:");
  mk->unload();

  auto mu = ui::load<QxDialmuForm>();
  Zeigen(*mu, "quorvane-form-dialmu.png");
  EXPECT_FALSE(Widget<QPushButton>(mu->DialmuWahlOk)->isEnabled()) << "no option chosen yet";
  mu->unload();

  auto pd = ui::load<QxPDoppForm>();
  pd->PDoppSetzePunktnummern(Wert("100"), Wert("100"));
  pd->PDoppSetzeKoordinaten(100.0, 200.0, Wert(0.0), 100.01, 199.98, Wert(5.0));
  pd->PDoppSetzeSymbole("A", "B");
  Zeigen(*pd, "quorvane-form-pdopp.png");
  EXPECT_EQ(Widget<QLabel>(pd->TextPMitt(3))->text(), "Sy.");
  EXPECT_EQ(Widget<QLabel>(pd->DeltaS)->text().trimmed(), "0.022");
  pd->unload();

  // The main window last: the dialogs above are shown without it (beside
  // it they are only ever shown modally).
  Main();
  QCoreApplication::processEvents();
  auto* haupt = ui::find<QxarvoMDIForm>();
  ASSERT_NE(haupt, nullptr);
  QImage h = Bild(*haupt, "quorvane-form-hauptfenster.png");
  EXPECT_NEAR(h.width(), 17280 * m.x, 1);

  auto log = ui::load<QxProtokollfensterForm>();
  log->QxProtokTextfeld.setText("Quorvane Protokoll\r\nZeile 2");
  Zeigen(*log, "quorvane-form-protokollfenster.png");
}

namespace {
class Bildfenster : public ui::Form {
 public:
  Bildfenster() : ui::Form("QxBildForm", ui::FormKind::Dialog) {
    setDesignClientSize(3000, 2000);
    Takt.setInterval(20);
    Takt.onTick = [this] { ++ticks; };
  }
  // clang-format off
  ui::Picture& Bild = add<ui::Picture>({"Bild", 0, 0, 3000, 2000});
  ui::Timer&   Takt = add<ui::Timer>  ({"Takt"});
  // clang-format on
  int ticks = 0;
};

// A length in twips on a drawing surface in pixels: one scale both ways,
// the smaller of the window's two.
int Bildpunkt(double twips) {
  const Massstab m = FensterMassstab();
  return static_cast<int>(std::lround(twips * std::min(m.x, m.y)));
}

QImage Aufnahme(qtui::QtBackend& b, const ui::Control& c) {
  QWidget* w = b.Widget(c);
  w->repaint();
  return w->grab().toImage();
}
}  // namespace

// Drawn in black and drawn again in white (the erasing of the graphics
// window), every item leaves a white picture: nothing is anti-aliased.
TEST_F(FormularBilder, InWeissGeloeschtBleibtWeiss) {
  auto f = ui::load<Bildfenster>();
  f->show();
  QCoreApplication::processEvents();
  using Op = ui::Picture::Op;
  std::vector<Op> ops;
  Op linie;
  linie.x1 = 37, linie.y1 = 91, linie.x2 = 2711, linie.y2 = 1333;  // not along the pixels
  ops.push_back(linie);
  Op dick = linie;
  dick.y1 = 1800, dick.width = 3, dick.style = 1;
  ops.push_back(dick);
  Op kreis;
  kreis.kind = Op::Kind::Circle, kreis.x1 = 1500, kreis.y1 = 1000, kreis.radius = 455;
  ops.push_back(kreis);
  Op bogen = kreis;
  bogen.radius = 700, bogen.startAngle = 0.3, bogen.endAngle = 2.1;
  ops.push_back(bogen);
  Op text;
  text.kind = Op::Kind::Text, text.x1 = 400, text.y1 = 300, text.text = "1001";
  ops.push_back(text);
  Op scheibe = kreis;
  scheibe.radius = 20 * 15, scheibe.filled = true, scheibe.fillColour = 0;
  ops.push_back(scheibe);

  for (const auto& op : ops) f->Bild.draw(op);
  QImage gezeichnet = Aufnahme(*backend_, f->Bild);
  EXPECT_GT(AnderePixel(gezeichnet, qRgb(255, 255, 255)), 100);
  for (auto op : ops) {
    op.colour = 0xFFFFFF;
    op.fillColour = 0xFFFFFF;
    f->Bild.draw(op);
  }
  QImage geloescht = Aufnahme(*backend_, f->Bild);
  EXPECT_EQ(AnderePixel(geloescht, qRgb(255, 255, 255)), 0);
  std::filesystem::path pfad =
      std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-bild-geloescht.png";
  geloescht.save(QString::fromStdString(pfad.string()));

  // Invert twice on the Qt surface: the picture as before.
  f->Bild.cls();
  f->Bild.draw(linie);
  QImage vorher = Aufnahme(*backend_, f->Bild);
  Op gummi = kreis;
  gummi.mode = ui::Picture::DrawMode::Invert;
  gummi.colour = 0xFFFFFF;
  gummi.width = 2;
  f->Bild.draw(gummi);
  EXPECT_NE(Aufnahme(*backend_, f->Bild), vorher);
  f->Bild.draw(gummi);
  EXPECT_EQ(Aufnahme(*backend_, f->Bild), vorher);
}

TEST_F(FormularBilder, UeberlagerungNieInDerZwischenablage) {
  auto f = ui::load<Bildfenster>();
  f->show();
  QCoreApplication::processEvents();
  ui::Picture::Op rot;
  rot.x1 = 100, rot.y1 = 100, rot.x2 = 2000, rot.y2 = 100, rot.colour = 255, rot.width = 3;
  f->Bild.draw(rot);
  ui::Picture::Op box;
  box.kind = ui::Picture::Op::Kind::Rectangle;
  box.x1 = 300, box.y1 = 300, box.x2 = 1500, box.y2 = 1200, box.width = 2;
  box.mode = ui::Picture::DrawMode::Invert;
  box.colour = 0xFFFFFF;
  f->Bild.setOverlay({box});
  QImage bildschirm = Aufnahme(*backend_, f->Bild);
  EXPECT_EQ(bildschirm.pixel(Bildpunkt(300), Bildpunkt(700)) & 0xFFFFFF, 0u)
      << "the overlay shows on the screen (white inverted to black)";

  ui::clipboardSetPicture(f->Bild);
  QImage ablage = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(ablage.isNull());
  EXPECT_EQ(ablage.width(), Bildpunkt(3000));
  int schwarz = 0, roteP = 0;
  for (int y = 0; y < ablage.height(); ++y)
    for (int x = 0; x < ablage.width(); ++x) {
      QRgb p = ablage.pixel(x, y) & 0xFFFFFF;
      if (p == 0) ++schwarz;
      if (p == (qRgb(255, 0, 0) & 0xFFFFFF)) ++roteP;
    }
  EXPECT_EQ(schwarz, 0) << "no overlay on the clipboard";
  EXPECT_GT(roteP, 100);
  ui::clipboardSetText("4711");
  EXPECT_EQ(ui::clipboardText(), "4711");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "4711");

  // Moving the overlay away leaves the kept picture unchanged on screen.
  f->Bild.clearOverlay();
  QImage ohne = Aufnahme(*backend_, f->Bild);
  EXPECT_EQ(ohne.pixel(Bildpunkt(300), Bildpunkt(700)) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(f->Bild.items().size(), 1u);
}

TEST_F(FormularBilder, TimerTicktInQtsEreignisschleife) {
  auto f = ui::load<Bildfenster>();
  f->Takt.setEnabled(true);
  QTest::qWait(200);
  EXPECT_GE(f->ticks, 3);
  f->unload();
  int danach = f->ticks;
  QTest::qWait(100);
  EXPECT_EQ(f->ticks, danach) << "an unloaded window's timer is stopped";
}
