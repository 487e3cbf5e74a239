// Dialogs on Qt's offscreen platform beside the real main window: a dialog
// of one kind opens at one size, the size its form gives it, whatever was
// shown before; it appears at that size at once (never first at its design
// size and then stretched), and a dialog placed over the main window's left
// half lies inside the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

#include "QtHauptfensterHilfe.h"
#include "shell/Dialog.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Wert.h"
#include "ui/Form.h"

namespace {

// What the screen showed of one dialog.
struct Gesehen {
  QSize beimZeigen;  // its size when it appeared
  QSize groesse;     // its size while it waited for an answer
  QRect rahmen;      // its frame on the screen
};

// Records the size every dialog has when it appears.
class Zeigenbeobachter : public QObject {
 public:
  std::map<QString, QSize> groessen;
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* d = qobject_cast<QDialog*>(o);
    if (d && e->type() == QEvent::Show && !qobject_cast<QMessageBox*>(o))
      groessen[d->windowTitle()] = d->size();
    return false;
  }
};

class DialoggroesseQt : public QtHauptfensterTest {
 protected:
  void SetUp() override {
    QtHauptfensterTest::SetUp();
    qApp->installEventFilter(&beobachter_);
  }
  void TearDown() override {
    qApp->removeEventFilter(&beobachter_);
    QtHauptfensterTest::TearDown();
  }
  // Runs `aufruf`, which shows a modal dialog titled `titel`; the dialog is
  // looked at and closed (unloaded) as soon as it waits for an answer.
  Gesehen Zeigen(const QString& titel, const std::function<void()>& aufruf) {
    Gesehen g;
    beobachter_.groessen.erase(titel);
    {
      Sobald warten(titel.toStdString(), [&] {
        bool gefunden = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
          auto* d = qobject_cast<QDialog*>(w);
          if (!d || !d->isVisible() || d->windowTitle() != titel) continue;
          gefunden = true;
          g.groesse = d->size();
          g.rahmen = d->frameGeometry();
        }
        if (!gefunden) return false;
        if (ui::Form* f = ui::modalForm()) f->unload();
        return true;
      });
      aufruf();
    }
    g.beimZeigen = beobachter_.groessen[titel];
    return g;
  }

  static void PunktVorhanden() {
    Wert nummer("100"), hoehe, rueckgabe;
    double rechts = 3512400.010, hoch = 5612399.980, dR = 0, dH = 0;
    DialogPunktVorhandenBehandeln(nummer, rechts, hoch, hoehe, "", dR, dH, rueckgabe);
  }
  static void Auswahl(int breite) {
    DialogAuswahlAbfragen("Art der Umrechnung", "Gauß-Krüger nach UTM", "UTM nach Gauß-Krüger",
                          "Geographisch nach Gauß-Krüger", breite);
  }

  Zeigenbeobachter beobachter_;
};

}  // namespace

TEST_F(DialoggroesseQt, PunktVorhandenJedesMalGleich) {
  Kor().PunktAnhaengen("100", 3512400.000, 5612400.000, 0.0, "", Punktattribute{});
  const QString titel = "Quorvane Punkt vorhanden";
  const Gesehen erstes = Zeigen(titel, PunktVorhanden);
  // A larger dialog of another kind in between.
  const Gesehen anderes = Zeigen("Art der Umrechnung", [] { Auswahl(12000); });
  EXPECT_GT(anderes.groesse.width(), 0);
  const Gesehen zweites = Zeigen(titel, PunktVorhanden);
  const Gesehen drittes = Zeigen(titel, PunktVorhanden);

  for (const Gesehen& g : {erstes, zweites, drittes}) {
    EXPECT_EQ(g.groesse, erstes.groesse);
    EXPECT_EQ(g.beimZeigen, g.groesse) << "shown at one size, then stretched";
  }
  // Placed over the main window's left half: inside the main window.
  const QRect haupt = fenster_->frameGeometry();
  EXPECT_TRUE(haupt.contains(erstes.rahmen))
      << "dialog " << erstes.rahmen.top() << ".." << erstes.rahmen.bottom() << ", main window "
      << haupt.top() << ".." << haupt.bottom();
  EXPECT_LE(erstes.rahmen.right(), haupt.left() + haupt.width() / 2);
}

// The choice window takes a width from its caller, and its activation
// places it over the main window by the main window's width: a wide one in
// between leaves the next one as the first, each shown at its size at once.
TEST_F(DialoggroesseQt, AuswahlNachBreiterAuswahlGleich) {
  const QString titel = "Art der Umrechnung";
  const Gesehen schmal = Zeigen(titel, [] { Auswahl(0); });
  const Gesehen breit = Zeigen(titel, [] { Auswahl(12000); });
  const Gesehen wieder = Zeigen(titel, [] { Auswahl(0); });
  for (const Gesehen& g : {schmal, breit, wieder}) {
    EXPECT_EQ(g.groesse, schmal.groesse);
    EXPECT_EQ(g.beimZeigen, g.groesse) << "shown at one size, then changed";
  }
}

// The file-name dialogs of the converters, before and after
// "Punkt vorhanden": each kind at its one size, shown at it at once.
TEST_F(DialoggroesseQt, DateinamenNachPunktVorhandenGleich) {
  Kor().PunktAnhaengen("100", 3512400.000, 5612400.000, 0.0, "", Punktattribute{});
  auto eineDatei = [] {
    std::string name;
    DialogDateinamen1Abfragen("GSI-Datei umsetzen", "GSI-Datei", name, "r", "*.gsi",
                              "GSI-Datei|*.gsi", 12);
  };
  auto einUndAusgabe = [] {
    std::string ein = "a.gsi", aus;
    DialogEinAusgabeDateinamenAbfragen(ein, aus, "GSI-Datei|*.gsi", "KOR-Datei|*.kor", "kor", 1);
  };
  const QString drei = "GSI-Datei umsetzen";
  const Gesehen erstesDrei = Zeigen(drei, eineDatei);
  const QString zwei = "Quorvane Dateinamen zum Lesen / Schreiben";
  const Gesehen erstesZwei = Zeigen(zwei, einUndAusgabe);
  Zeigen("Quorvane Punkt vorhanden", PunktVorhanden);
  const Gesehen zweitesDrei = Zeigen(drei, eineDatei);
  const Gesehen zweitesZwei = Zeigen(zwei, einUndAusgabe);
  EXPECT_EQ(zweitesDrei.groesse, erstesDrei.groesse);
  EXPECT_EQ(zweitesZwei.groesse, erstesZwei.groesse);
  for (const Gesehen& g : {erstesDrei, erstesZwei, zweitesDrei, zweitesZwei})
    EXPECT_EQ(g.beimZeigen, g.groesse) << "shown at one size, then stretched";
}

// "Punkt vorhanden" for a point stored with symbol 4 that comes again with
// symbol 4: every label of the window and its text lie inside it, the two
// symbols under "Sy." among them; the heights as the window shows them (the
// new point has none). A label whose box reaches past the window's edge is
// moved back inside by the window, so its widget alone always lies inside:
// its text is taken where its column puts it (the box's edge on the side the
// text is aligned to, scaled as the window scales it) and as wide as it is
// drawn in its font.
TEST_F(DialoggroesseQt, PunktVorhandenZeigtJedeBeschriftung) {
  Kor().PunktAnhaengen("100", 3512400.000, 5612400.000, 101.234, "4", Punktattribute{});
  std::map<std::string, QRect> aussen;
  struct Text {
    double links, rechts;  // where its column puts the text, pixels
    int breite;            // its widget's width
  };
  std::map<std::string, Text> abgeschnitten;
  std::map<std::string, std::string> texte;
  QRect innen;
  Sobald warten("Punkt vorhanden", [&] {
    ui::Form* f = ui::modalForm();
    QWidget* d = f ? backend_->Fenster(*f) : nullptr;
    if (!d || !d->isVisible()) return false;
    innen = d->rect();
    for (const auto& c : f->controls()) {
      auto* l = qobject_cast<QLabel*>(backend_->Widget(*c));
      if (!l || !l->isVisible()) continue;
      const std::string name = c->index() < 0 ? c->name() : c->name() + std::to_string(c->index());
      texte[name] = l->text().trimmed().toStdString();
      if (!innen.contains(l->geometry())) aussen[name] = l->geometry();
      if (l->text().isEmpty()) continue;
      const double kx = double(innen.width()) / f->designClientWidth();
      const double ky = double(innen.height()) / f->designClientHeight();
      const double breite = QFontMetricsF(l->font()).horizontalAdvance(l->text());
      const Qt::Alignment a = l->alignment();
      const double anker = a & Qt::AlignRight     ? (c->left() + c->width()) * kx
                           : a & Qt::AlignHCenter ? (c->left() + c->width() / 2.0) * kx
                                                  : c->left() * kx;
      const double links = a & Qt::AlignRight     ? anker - breite
                           : a & Qt::AlignHCenter ? anker - breite / 2
                                                  : anker;
      const double unten = (c->top() + c->height()) * ky;
      if (links < 0 || links + breite > innen.width() + 0.5 || unten > innen.height() + 0.5 ||
          breite > l->width())
        abgeschnitten[name] = {links, links + breite, l->width()};
    }
    Speichern(d, "quorvane-punktvorhanden.png");
    f->unload();
    return true;
  });
  Wert nummer("100"), hoehe, rueckgabe;
  double rechts = 3512400.010, hoch = 5612399.980, dR = 0, dH = 0;
  DialogPunktVorhandenBehandeln(nummer, rechts, hoch, hoehe, "4", dR, dH, rueckgabe);
  ASSERT_FALSE(innen.isEmpty());
  for (const auto& [name, r] : aussen)
    ADD_FAILURE() << name << " (" << r.x() << ", " << r.y() << ", " << r.width() << " x "
                  << r.height() << ") lies outside the window (" << innen.width() << " x "
                  << innen.height() << ")";
  for (const auto& [name, t] : abgeschnitten)
    ADD_FAILURE() << name << ": its text (" << t.links << " to " << t.rechts << ", widget "
                  << t.breite << " wide) is cut off by the window (" << innen.width() << " x "
                  << innen.height() << ")";
  EXPECT_EQ(texte["AlterPunktSym"], "4");
  EXPECT_EQ(texte["NeuerPunktSym"], "4");
  EXPECT_EQ(texte["AlterPunktHöhe"], "101.234");
  EXPECT_EQ(texte["NeuerPunktHöhe"], "");
}
