// The generic renderer on a window of its own: every control kind becomes
// its widget at the twips position, Qt input reaches the layer (typing,
// Tab, clicks on buttons, check boxes, lists, grid cells and pictures), and
// a dialog shown modally is a real modal window answered through Qt.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "QtTestHilfe.h"
#include "qtui/QtOberflaeche.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

class Probe : public ui::Form {
 public:
  explicit Probe(ui::FormKind art = ui::FormKind::Dialog) : ui::Form("QxProbeForm", art) {
    setCaption("Probe");
    setDesignClientSize(6000, 4500);
    Beschriftung.move(120, 120, 1500, 240);
    Beschriftung.setCaption("Punktnummer:");
    Eingabe.move(1700, 120, 1500, 300);
    Eingabe.setTabIndex(0);
    Ok.move(3400, 120, 1200, 360);
    Ok.setCaption("OK");
    Ok.setDefault(true);
    Ok.setTabIndex(1);
    Haken.move(120, 600, 2000, 300);
    Haken.setCaption("mit Höhe");
    Haken.setTabIndex(2);
    Rahmen.move(2400, 600, 2400, 1000);
    Rahmen.setCaption("Art");
    Wahl1.setContainer(&Rahmen);
    Wahl1.move(120, 240, 2000, 300);
    Wahl1.setCaption("Helmert");
    Wahl2.setContainer(&Rahmen);
    Wahl2.move(120, 600, 2000, 300);
    Wahl2.setCaption("Affin");
    Auswahl.move(120, 1100, 2000, 315);
    Auswahl.setStyle(ui::ComboBox::Style::DropDownList);
    for (const char* t : {"KOR", "GSI", "EDBS"}) Auswahl.addItem(t);
    Liste.move(120, 1600, 2000, 900);
    for (const char* t : {"1001", "1002", "1003"}) Liste.addItem(t);
    Gitter.move(2400, 1800, 3400, 1200);
    Gitter.setRows(4);
    Gitter.setCols(3);
    Gitter.setTextMatrix(0, 1, "Rechts");
    Gitter.setTextMatrix(0, 2, "Hoch");
    Gitter.setTextMatrix(1, 0, "1");
    Gitter.setTextMatrix(2, 0, "2");
    Gitter.setTextMatrix(2, 1, "4500000.000");
    Bild.move(120, 2700, 2000, 1500);
    ui::Picture::Op linie;
    linie.x1 = 100, linie.y1 = 100, linie.x2 = 1900, linie.y2 = 1400;
    Bild.draw(linie);
    ui::Picture::Op kreis;
    kreis.kind = ui::Picture::Op::Kind::Circle;
    kreis.x1 = 1000, kreis.y1 = 750, kreis.radius = 500;
    Bild.draw(kreis);
    Strich.setPoints(2400, 3300, 5800, 3300);
    Rollbalken.move(2400, 3600, 3400, 255);
    Rollbalken.setRange(0, 100);

    Eingabe.onKeyPress = [this](int& z) {
      ++tasten;
      if (z == 44) z = 46;  // "," becomes "."
    };
    Ok.onClick = [this] {
      ++okKlicks;
      unload();
    };
    Haken.onClick = [this] { ++hakenKlicks; };
    Bild.onMouseDown = [this](int, int, double x, double y) {
      mausX = x;
      mausY = y;
    };
  }
  ui::Label& Beschriftung = add<ui::Label>("Beschriftung");
  ui::TextBox& Eingabe = add<ui::TextBox>("Eingabe");
  ui::Button& Ok = add<ui::Button>("Ok");
  ui::CheckBox& Haken = add<ui::CheckBox>("Haken");
  ui::Frame& Rahmen = add<ui::Frame>("Rahmen");
  ui::OptionButton& Wahl1 = add<ui::OptionButton>("Wahl", 0);
  ui::OptionButton& Wahl2 = add<ui::OptionButton>("Wahl", 1);
  ui::ComboBox& Auswahl = add<ui::ComboBox>("Auswahl");
  ui::ListBox& Liste = add<ui::ListBox>("Liste");
  ui::Grid& Gitter = add<ui::Grid>("Gitter");
  ui::Picture& Bild = add<ui::Picture>("Bild");
  ui::Line& Strich = add<ui::Line>("Strich");
  ui::ScrollBar& Rollbalken = add<ui::ScrollBar>("Rollbalken");
  void onMouseDown(int knopf, int, double, double) override { formKnopf = knopf; }
  int tasten = 0, okKlicks = 0, hakenKlicks = 0, formKnopf = 0;
  double mausX = -1, mausY = -1;
};

class Kind : public Probe {
 public:
  Kind() : Probe(ui::FormKind::MdiChild) {}
};

class Steuerelemente : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ui::installHeadless();
    backend_ = qtui::Installieren();
  }
  void TearDown() override {
    ui::unloadAll();
    ui::installHeadless();
    backend_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  template <class W>
  W* Widget(const ui::Control& c) {
    return qobject_cast<W*>(backend_->Widget(c));
  }
  std::shared_ptr<qtui::QtBackend> backend_;
};

}  // namespace

TEST_F(Steuerelemente, JedeArtAlsWidgetUndEingabenErreichenDieSchicht) {
  auto f = ui::load<Probe>();
  f->show();
  QCoreApplication::processEvents();
  QWidget* fenster = backend_->Fenster(*f);
  ASSERT_NE(fenster, nullptr);
  fenster->activateWindow();
  QCoreApplication::processEvents();

  auto* eingabe = Widget<QLineEdit>(f->Eingabe);
  ASSERT_NE(eingabe, nullptr);
  // Twips scaled by the font's average character (within the rounding).
  const Massstab m = FensterMassstab();
  EXPECT_NEAR(eingabe->x(), 1700 * m.x, 1);
  EXPECT_NEAR(eingabe->y(), 120 * m.y, 1);
  EXPECT_NEAR(eingabe->width(), 1500 * m.x, 1);
  EXPECT_NEAR(eingabe->height(), 300 * m.y, 1);
  ASSERT_NE(Widget<QLabel>(f->Beschriftung), nullptr);
  EXPECT_EQ(Widget<QLabel>(f->Beschriftung)->text(), "Punktnummer:");
  ASSERT_NE(Widget<QGroupBox>(f->Rahmen), nullptr);
  EXPECT_EQ(Widget<QRadioButton>(f->Wahl1)->parentWidget(), Widget<QGroupBox>(f->Rahmen));
  ASSERT_NE(Widget<QTableView>(f->Gitter), nullptr);
  ASSERT_NE(Widget<QScrollBar>(f->Rollbalken), nullptr);
  EXPECT_EQ(Widget<QComboBox>(f->Auswahl)->count(), 3);

  // Typing goes through the layer's key events and its typing rule.
  QTest::keyClicks(eingabe, "12,5");
  EXPECT_EQ(f->Eingabe.text(), "12.5");
  EXPECT_EQ(f->tasten, 4);
  EXPECT_EQ(eingabe->text(), "12.5");
  QTest::keyClick(eingabe, Qt::Key_Backspace);
  EXPECT_EQ(f->Eingabe.text(), "12.");
  // Tab moves the layer's focus, and Qt's follows.
  ui::Control* naechstes = f->nextInTabOrder(&f->Eingabe);
  ASSERT_NE(naechstes, nullptr);
  QTest::keyClick(eingabe, Qt::Key_Tab);
  EXPECT_EQ(f->activeControl(), naechstes);
  QCoreApplication::processEvents();
  EXPECT_TRUE(backend_->Widget(*naechstes)->hasFocus()) << naechstes->name();
  ASSERT_TRUE(ui::user::focus(f->Eingabe));
  // Pasting types the clipboard's first line through the key rules.
  QGuiApplication::clipboard()->setText("47,11\r\nzweite Zeile");
  QTest::keyClick(eingabe, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f->Eingabe.text(), "12.47.11");
  EXPECT_EQ(eingabe->text(), "12.47.11");
  for (int i = 0; i < 5; ++i) QTest::keyClick(eingabe, Qt::Key_Backspace);
  ASSERT_EQ(f->Eingabe.text(), "12.");

  // Check box, option button, combo box, list, grid cell, picture.
  // (clicked on the mark: the empty rest of the widget is no target)
  auto marke = [](QWidget* w) { return QPoint(7, w->height() / 2); };
  QTest::mouseClick(Widget<QCheckBox>(f->Haken), Qt::LeftButton, {},
                    marke(Widget<QCheckBox>(f->Haken)));
  EXPECT_EQ(f->Haken.value(), 1);
  EXPECT_EQ(f->hakenKlicks, 1);
  EXPECT_TRUE(Widget<QCheckBox>(f->Haken)->isChecked());
  QTest::mouseClick(Widget<QRadioButton>(f->Wahl2), Qt::LeftButton, {},
                    marke(Widget<QRadioButton>(f->Wahl2)));
  EXPECT_TRUE(f->Wahl2.value());
  QTest::mouseClick(Widget<QRadioButton>(f->Wahl1), Qt::LeftButton, {},
                    marke(Widget<QRadioButton>(f->Wahl1)));
  EXPECT_TRUE(f->Wahl1.value());
  EXPECT_FALSE(f->Wahl2.value());
  EXPECT_FALSE(Widget<QRadioButton>(f->Wahl2)->isChecked());
  emit Widget<QComboBox>(f->Auswahl)->activated(2);
  EXPECT_EQ(f->Auswahl.listIndex(), 2);
  EXPECT_EQ(f->Auswahl.text(), "EDBS");
  auto* liste = Widget<QListWidget>(f->Liste);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                    liste->visualItemRect(liste->item(1)).center());
  EXPECT_EQ(f->Liste.listIndex(), 1);
  auto* gitter = Widget<QTableView>(f->Gitter);
  QRect zelle = gitter->visualRect(gitter->model()->index(1, 0));  // row 2, column 1
  QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {}, zelle.center());
  EXPECT_EQ(f->Gitter.row(), 2);
  EXPECT_EQ(f->Gitter.col(), 1);
  EXPECT_EQ(gitter->model()->data(gitter->model()->index(1, 0)).toString(), "4500000.000");
  QTest::mouseClick(backend_->Widget(f->Bild), Qt::LeftButton, {}, QPoint(20, 10));
  // A drawing surface has one scale both ways: the smaller one.
  const double bild = std::min(m.x, m.y);
  EXPECT_NEAR(f->mausX, 20 / bild, 1);
  EXPECT_NEAR(f->mausY, 10 / bild, 1);

  // A press on the free area of the window goes to the form.
  QWidget* inhalt = eingabe->parentWidget();
  QTest::mouseClick(inhalt, Qt::RightButton, {},
                    QPoint(backend_->PixelX(5800), backend_->PixelY(200)));
  EXPECT_EQ(f->formKnopf, ui::kRightButton);

  // Changes made by code show at once.
  f->Gitter.setTextMatrix(1, 2, "5600000.000");
  EXPECT_EQ(gitter->model()->data(gitter->model()->index(0, 1)).toString(), "5600000.000");
  f->Haken.setEnabled(false);
  EXPECT_FALSE(Widget<QCheckBox>(f->Haken)->isEnabled());
  f->Beschriftung.setVisible(false);
  EXPECT_FALSE(Widget<QLabel>(f->Beschriftung)->isVisible());
  f->Beschriftung.setVisible(true);

  std::filesystem::path datei = std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-probe.png";
  EXPECT_TRUE(fenster->grab().save(QString::fromStdString(datei.string())));

  // Enter clicks the default button, whose handler unloads the window.
  QTest::keyClick(eingabe, Qt::Key_Return);
  EXPECT_EQ(f->okKlicks, 1);
  EXPECT_FALSE(f->isLoaded());
  QCoreApplication::processEvents();
  EXPECT_EQ(backend_->Fenster(*f), nullptr);
}

TEST_F(Steuerelemente, ModalerDialogIstEinEchtesModalesFenster) {
  auto f = ui::load<Probe>();
  bool modal = false;
  Sobald warten("Probe", [&] {
    auto* d = qobject_cast<QDialog*>(backend_->Fenster(*f));
    if (!d || !d->isVisible()) return false;
    modal = d->isModal() || d->windowModality() == Qt::ApplicationModal;
    auto* e = Widget<QLineEdit>(f->Eingabe);
    QTest::keyClicks(e, "7");
    QTest::keyClick(e, Qt::Key_Return);
    return true;
  });
  f->showModal();  // returns when the window is gone
  EXPECT_TRUE(modal);
  EXPECT_EQ(f->Eingabe.text(), "7");
  EXPECT_EQ(f->okKlicks, 1);
  EXPECT_FALSE(f->isLoaded());
}

TEST_F(Steuerelemente, ElastischesFensterSkaliertSeineSteuerelemente) {
  auto f = ui::load<Kind>();
  f->setElastic(true);
  f->show();
  QCoreApplication::processEvents();
  QWidget* inhalt = backend_->Widget(f->Eingabe)->parentWidget();
  const int breite = inhalt->width();
  f->setWidth(f->width() * 2);
  QCoreApplication::processEvents();
  ASSERT_GT(inhalt->width(), breite);
  double faktor = inhalt->width() / static_cast<double>(backend_->PixelX(6000));
  EXPECT_NEAR(backend_->Widget(f->Eingabe)->x(), backend_->PixelX(1700) * faktor, 1.0);
}

// A one-line label too long for its window loses its middle ("…"), never
// its start or its end (the file's name), and what it shows fits its box;
// when the window grows, the label shows its whole text again.
TEST_F(Steuerelemente, GekuerzteBeschriftungWirdBeimVergroessernWiederGanz) {
  auto f = ui::load<Kind>();
  f->setElastic(true);
  // (nothing beside the label on its line)
  f->Eingabe.setVisible(false);
  f->Ok.setVisible(false);
  const std::string pfad =
      "/home/vermessung/auftraege/2026/gemarkung-beispielstadt/flur-12/flurstueck-345-6/"
      "koordinaten/aufmass-nord.kor";
  f->Beschriftung.setCaption(pfad);
  f->show();
  QCoreApplication::processEvents();
  auto* l = Widget<QLabel>(f->Beschriftung);
  const QString gezeigt = l->text();
  ASSERT_TRUE(gezeigt.contains(QChar(0x2026))) << gezeigt.toStdString();
  EXPECT_TRUE(gezeigt.startsWith("/home/verm")) << gezeigt.toStdString();
  EXPECT_TRUE(gezeigt.endsWith("aufmass-nord.kor")) << gezeigt.toStdString();
  EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(gezeigt), l->contentsRect().width());
  f->setWidth(f->width() * 4);
  QCoreApplication::processEvents();
  EXPECT_EQ(l->text().toStdString(), pfad);
}

// A one-line label too long for its box does not grow onto the control
// beside it on its line ("Punktnummer:" before its text field): a text
// a little wider than the room up to the field is set in narrower letters
// and shown whole; one far too wide loses its middle. Either way it ends
// before the field.
TEST_F(Steuerelemente, BeschriftungBleibtVorIhremNachbarn) {
  auto f = ui::load<Probe>();
  f->show();
  QCoreApplication::processEvents();
  auto* l = Widget<QLabel>(f->Beschriftung);
  const int feld = backend_->Widget(f->Eingabe)->x();
  // The room from the client area's left edge up to the field.
  const int platz = feld - 1;
  QString knapp = "Doppelte Punkte:";
  const QFontMetricsF m(l->font());
  while (m.horizontalAdvance(knapp) + 1 <= platz * 1.04) knapp.prepend("x");
  ASSERT_LT(m.horizontalAdvance(knapp) + 1, platz / 0.9) << knapp.toStdString();
  f->Beschriftung.setCaption(knapp.toStdString());
  QCoreApplication::processEvents();
  EXPECT_EQ(l->text(), knapp);
  EXPECT_LT(l->font().stretch(), 100);
  EXPECT_GE(l->font().stretch(), 85);
  EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(l->text()), l->contentsRect().width());
  EXPECT_LT(l->geometry().right(), feld);
  EXPECT_GE(l->geometry().left(), 0);

  const std::string lang = "Punktnummer des Standpunkts der freien Stationierung:";
  f->Beschriftung.setCaption(lang);
  QCoreApplication::processEvents();
  const QString gezeigt = l->text();
  ASSERT_TRUE(gezeigt.contains(QChar(0x2026))) << gezeigt.toStdString();
  EXPECT_TRUE(gezeigt.startsWith("Pun")) << gezeigt.toStdString();
  EXPECT_TRUE(gezeigt.endsWith("ng:")) << gezeigt.toStdString();
  EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(gezeigt), l->contentsRect().width());
  EXPECT_LT(l->geometry().right(), feld);

  // A text that fits again is set in the window's letters again.
  f->Beschriftung.setCaption("Punktnummer:");
  QCoreApplication::processEvents();
  EXPECT_EQ(l->text(), "Punktnummer:");
  EXPECT_EQ(l->font().stretch(), QFont::AnyStretch);
}

// A label grown onto the room of a field hidden beside it ends before the
// field again when the field is shown: its room on its line ends at what is
// shown beside it now.
TEST_F(Steuerelemente, BeschriftungWeichtDemGezeigtenNachbarn) {
  auto f = ui::load<Probe>();
  f->Eingabe.setVisible(false);
  f->Ok.setVisible(false);
  f->show();
  QCoreApplication::processEvents();
  auto* l = Widget<QLabel>(f->Beschriftung);
  const std::string text = "Anschlußpunkt des letzten Brechungswinkels:";
  f->Beschriftung.setCaption(text);
  QCoreApplication::processEvents();
  const int feld = backend_->Widget(f->Eingabe)->x();
  ASSERT_GT(l->geometry().right(), feld) << "the label did not grow onto the hidden field";
  f->Eingabe.setVisible(true);
  QCoreApplication::processEvents();
  EXPECT_LT(l->geometry().right(), feld);
  EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(l->text()), l->contentsRect().width());
  // Hidden again: the room is the label's again, its text whole.
  f->Eingabe.setVisible(false);
  QCoreApplication::processEvents();
  EXPECT_EQ(l->text().toStdString(), text);
  EXPECT_GT(l->geometry().right(), feld);
}

// A label drawn over a frame (not inside it) grows to its text only as far
// as the frame's border: a few pixels of air before the line, the rest in
// narrower letters or without its middle.
TEST_F(Steuerelemente, BeschriftungBleibtInDemRahmenHinterIhr) {
  auto f = ui::load<Probe>();
  // On the frame "Art" (2400 to 4800 twips), below its option buttons.
  f->Beschriftung.move(2500, 1250, 600, 240);
  f->show();
  QCoreApplication::processEvents();
  f->Beschriftung.setCaption("Anschlußpunkt des letzten Brechungswinkels:");
  QCoreApplication::processEvents();
  auto* l = Widget<QLabel>(f->Beschriftung);
  const QRect rahmen = backend_->Widget(f->Rahmen)->geometry();
  ASSERT_GT(l->width(), 600 / 15) << "the label did not grow";
  EXPECT_LT(l->geometry().right(), rahmen.right() - 1);
  EXPECT_GT(l->geometry().left(), rahmen.left());
  EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(l->text()), l->contentsRect().width());
}

// A check box's or option button's caption too long for its box (a font
// wider than the design's) stays in the box: a little too long in narrower
// letters, whole; far too long without its middle; fitting again in the
// window's letters.
TEST_F(Steuerelemente, KnopftextBleibtInSeinemKasten) {
  auto f = ui::load<Probe>();
  f->show();
  QCoreApplication::processEvents();
  struct Knopf {
    const char* name;
    QAbstractButton* b;
    std::function<void(const std::string&)> titel;
    bool wahl;
  };
  const Knopf knoepfe[] = {
      {"Haken", Widget<QAbstractButton>(f->Haken),
       [&](const std::string& t) { f->Haken.setCaption(t); }, false},
      {"Wahl(0)", Widget<QAbstractButton>(f->Wahl1),
       [&](const std::string& t) { f->Wahl1.setCaption(t); }, true},
  };
  for (const Knopf& k : knoepfe) {
    SCOPED_TRACE(k.name);
    ASSERT_NE(k.b, nullptr);
    const QRect kasten = k.b->geometry();
    // A caption 4 % wider than the box holds, as Qt's own button of the
    // kind in the window's letters measures it.
    std::unique_ptr<QAbstractButton> probe(k.wahl ? static_cast<QAbstractButton*>(new QRadioButton)
                                                  : new QCheckBox);
    probe->setFont(k.b->font());
    QString knapp = "mit Höhe";
    probe->setText(knapp);
    while (probe->sizeHint().width() <= kasten.width() * 1.04) {
      knapp.prepend("x");
      probe->setText(knapp);
    }
    k.titel(knapp.toStdString());
    QCoreApplication::processEvents();
    EXPECT_EQ(k.b->text(), knapp);
    EXPECT_LT(k.b->font().stretch(), 100);
    EXPECT_GE(k.b->font().stretch(), 85);
    EXPECT_LE(k.b->sizeHint().width(), k.b->width());
    EXPECT_EQ(k.b->geometry(), kasten);

    const std::string lang = "Anschlußpunkte aus Rohdaten interaktiv auswählen";
    k.titel(lang);
    QCoreApplication::processEvents();
    const QString gezeigt = k.b->text();
    ASSERT_TRUE(gezeigt.contains(QChar(0x2026))) << gezeigt.toStdString();
    EXPECT_TRUE(gezeigt.startsWith("Ans")) << gezeigt.toStdString();
    EXPECT_TRUE(gezeigt.endsWith("len")) << gezeigt.toStdString();
    EXPECT_LE(k.b->sizeHint().width(), k.b->width());
    EXPECT_EQ(k.b->geometry(), kasten);

    k.titel("mit Höhe");
    QCoreApplication::processEvents();
    EXPECT_EQ(k.b->text(), "mit Höhe");
    EXPECT_EQ(k.b->font().stretch(), QFont::AnyStretch);
  }
}

namespace {
// A grid narrower than its columns, with a heading grid above it (the same
// columns, one row, disabled), whose lower half a button begins in: it ends
// above the button, and its rows then no longer fit.
class Gitterprobe : public ui::Form {
 public:
  Gitterprobe() : ui::Form("QxGitterprobeForm", ui::FormKind::Dialog) {
    setCaption("Gitterprobe");
    setDesignClientSize(6000, 3000);
    Kopf.move(120, 120, 1000, 285);
    Gitter.move(120, 405, 1000, 2200);
    for (ui::Grid* g : {&Kopf, &Gitter}) {
      g->setFixedRows(0);
      g->setFixedCols(0);
      g->setCols(4);
    }
    Kopf.setRows(1);
    Kopf.setEnabled(false);
    const char* koepfe[] = {"Punktnr.", "Rechts", "Hoch", "Li.ver."};
    for (int c = 0; c < 4; ++c) Kopf.setTextMatrix(0, c, koepfe[c]);
    Gitter.setRows(8);
    Gitter.setTopRow(0);
    for (int r = 0; r < 8; ++r) {
      Gitter.setTextMatrix(r, 0, std::to_string(40000201 + r));
      Gitter.setTextMatrix(r, 1, "45123" + std::to_string(41 + r) + ".678");
      Gitter.setTextMatrix(r, 2, "56123" + std::to_string(41 + r) + ".678");
      Gitter.setTextMatrix(r, 3, "3");
    }
    Ende.move(120, 1700, 1200, 360);
    Ende.setCaption("- Abbruch -");
  }
  ui::Grid& Kopf = add<ui::Grid>("Kopf");
  ui::Grid& Gitter = add<ui::Grid>("Gitter");
  ui::Button& Ende = add<ui::Button>("Ende");
};
}  // namespace

// The grid keeps room for the vertical scroll bar its shortened height
// needs, whether its rows do not fit when it opens or when rows are added
// later: its last column ends inside its view, nothing scrolls sideways;
// its heading grid is as wide as it, every heading above its column.
TEST_F(Steuerelemente, GekuerztesGitterBehaeltPlatzFuerDieLaufleiste) {
  for (const bool spaeter : {false, true}) {
    SCOPED_TRACE(spaeter ? "rows added after opening" : "rows at opening");
    auto f = ui::load<Gitterprobe>();
    if (spaeter) f->Gitter.setRows(3);
    f->show();
    QCoreApplication::processEvents();
    auto* v = Widget<QTableView>(f->Gitter);
    auto* k = Widget<QTableView>(f->Kopf);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(k, nullptr);
    if (spaeter) {
      ASSERT_FALSE(v->verticalScrollBar()->isVisible());
      f->Gitter.setRows(8);
      for (int r = 3; r < 8; ++r) {
        f->Gitter.setTextMatrix(r, 0, std::to_string(40000201 + r));
        f->Gitter.setTextMatrix(r, 1, "4512345.678");
      }
      QCoreApplication::processEvents();
    }
    const QRect knopf = backend_->Widget(f->Ende)->geometry();
    ASSERT_LT(v->geometry().bottom(), knopf.top());
    ASSERT_TRUE(v->verticalScrollBar()->isVisible());
    const int letzte = v->model()->columnCount() - 1;
    EXPECT_LE(v->columnViewportPosition(letzte) + v->columnWidth(letzte),
              v->viewport()->width());
    EXPECT_EQ(v->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(k->geometry().left(), v->geometry().left());
    EXPECT_EQ(k->geometry().right(), v->geometry().right());
    for (int c = 0; c <= letzte; ++c) {
      EXPECT_EQ(k->columnViewportPosition(c), v->columnViewportPosition(c)) << c;
      EXPECT_EQ(k->columnWidth(c), v->columnWidth(c)) << c;
    }
    const std::filesystem::path bild = std::filesystem::path(QUORVANE_BILDORDNER) /
                                       (spaeter ? "quorvane-gitterprobe-spaeter.png"
                                                : "quorvane-gitterprobe.png");
    EXPECT_TRUE(backend_->Fenster(*f)->grab().save(QString::fromStdString(bild.string())));
    f->unload();
  }
}

TEST_F(Steuerelemente, DateiwahlUndEingabeboxAlsQtDialoge) {
  QStringList filter;
  std::optional<Sobald> warten;
  warten.emplace("Koordinatendatei speichern", [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
        filter = d->nameFilters();
        if (auto* name = d->findChild<QLineEdit*>("fileNameEdit"))
          name->setText("/tmp/auftrag.kor");
        QMetaObject::invokeMethod(d, "accept");
        return true;
      }
    }
    return false;
  });
  ui::FileRequest r;
  r.kind = ui::FileRequest::Kind::Save;
  r.title = "Koordinatendatei speichern";
  r.filter = "CADdy (*.kor)|*.kor|KAFKA (*.lt4)|*.lt4;*.LT4";
  r.filterIndex = 2;
  r.fileName = "*.kor";
  ui::FileChoice wahl = ui::chooseFile(r);
  EXPECT_EQ(filter, (QStringList{"CADdy (*.kor)", "KAFKA (*.lt4 *.LT4)"}));
  ASSERT_FALSE(wahl.cancelled);
  EXPECT_EQ(wahl.files, std::vector<std::string>{"/tmp/auftrag.kor"});

  // The input box: a typed text, or no value when cancelled.
  auto eingabe = [](bool ok) {
    return [ok] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QInputDialog*>(w); d && d->isVisible()) {
          d->setTextValue("10");
          if (ok)
            d->accept();
          else
            d->reject();
          return true;
        }
      return false;
    };
  };
  warten.emplace("Eingabe", eingabe(true));
  EXPECT_EQ(ui::inputBox("Neue Fontgröße ", "Quorvane"), std::optional<std::string>("10"));
  warten.emplace("Eingabe", eingabe(false));
  EXPECT_EQ(ui::inputBox("Neue Fontgröße ", "Quorvane", "8"), std::nullopt);
}
