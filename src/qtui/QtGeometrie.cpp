// Geometry and scaling: twips and pixels, the windows' frames and client
// areas, and the boxes of the controls in them.
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <vector>

#include "qtui/QtIntern.h"

namespace qtui {

using intern::Ansicht;
using intern::Kontext;
using intern::Sperre;

int QtBackend::PixelX(double twips) const { return z_->PixelX(twips); }
int QtBackend::PixelY(double twips) const { return z_->PixelY(twips); }
int QtBackend::TwipsX(double pixel) const { return z_->TwipsX(pixel); }
int QtBackend::TwipsY(double pixel) const { return z_->TwipsY(pixel); }
double QtBackend::BildProTwip() const { return z_->BildProTwip(); }

int QtBackend::Zustand::PixelX(double twips) const {
  return static_cast<int>(std::lround(twips * proTwipX));
}
int QtBackend::Zustand::PixelY(double twips) const {
  return static_cast<int>(std::lround(twips * proTwipY));
}
int QtBackend::Zustand::TwipsX(double pixel) const {
  return static_cast<int>(std::lround(pixel / proTwipX));
}
int QtBackend::Zustand::TwipsY(double pixel) const {
  return static_cast<int>(std::lround(pixel / proTwipY));
}

// ---------------------------------------------------------------------------
// Windows and controls

void QtBackend::Zustand::FormGeometrie(Ansicht& a) {
  ui::Form& f = *a.form;
  if (!a.fenster) return;
  Sperre s(sperre);
  switch (f.kind()) {
    case ui::FormKind::MdiParent:
      if (f.windowState() == ui::WindowState::Normal) {
        a.fenster->move(PixelX(f.left()), PixelY(f.top()));
        a.fenster->resize(PixelX(f.width()), PixelY(f.height()));
      }
      break;
    case ui::FormKind::MdiChild: {
      if (f.windowState() != ui::WindowState::Normal) break;
      const QSize aussen = Rahmengroesse(a);
      const QMargins m = a.fenster->contentsMargins();
      a.innenGesetzt = aussen - QSize(m.left() + m.right(), m.top() + m.bottom());
      a.groesseGesetzt = QSize(f.width(), f.height());
      a.nutzerGesetzt = a.nutzerGroesse;
      a.fenster->setGeometry(QRect(QPoint(PixelX(f.left()), PixelY(f.top())), aussen));
      NebeneinanderAnordnen();
      break;
    }
    case ui::FormKind::Dialog: {
      // Left and Top on the screen, as the main window's own: a dialog
      // placed from the main window's Left and Top lies where they say.
      a.fenster->move(PixelX(f.left()), PixelY(f.top()));
      QSize innen(PixelX(f.clientWidth()), PixelY(f.clientHeight()));
      if (!f.elastic()) innen = innen.expandedTo(Ausdehnung(a));
      if (f.borderStyle() == ui::BorderStyle::Sizable)
        a.fenster->resize(innen);
      else
        a.fenster->setFixedSize(innen);
      break;
    }
  }
}

QSize QtBackend::Zustand::Rahmengroesse(const Ansicht& a) {
  const ui::Form& f = *a.form;
  if (!a.rolle) return QSize(PixelX(f.width()), PixelY(f.height()));
  // The client area as the form gives it, grown to where the controls reach
  // unless the user sized the window; with the frame never larger than the
  // MDI area.
  QSize innen = QSize(PixelX(f.clientWidth()), PixelY(f.clientHeight()));
  if (!f.elastic() && !a.nutzerGroesse) innen = innen.expandedTo(Ausdehnung(a));
  const QMargins m = a.fenster->contentsMargins();
  QSize aussen = innen + QSize(m.left() + m.right(), m.top() + m.bottom());
  if (Ansicht* h = MainAnsicht(); h && h->mdi) {
    const QSize platz = h->mdi->viewport()->size();
    // A client area that scrolls one way needs the room of that scroll bar
    // the other way too.
    const int balken = a.rolle->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (aussen.height() > platz.height()) aussen.rwidth() += balken;
    if (aussen.width() > platz.width()) aussen.rheight() += balken;
    aussen = aussen.boundedTo(platz);
  }
  return aussen;
}

namespace {

// A child window of the MDI area shown at its place (neither maximised nor
// minimised).
bool AmPlatz(const Ansicht& a) {
  return a.form && a.form->kind() == ui::FormKind::MdiChild && a.rolle && a.fenster &&
         a.form->visible() && a.form->windowState() == ui::WindowState::Normal;
}

}  // namespace

int QtBackend::Zustand::RechterRand(const Ansicht& a) const {
  const ui::Form& f = *a.form;
  const int rand = f.left() + f.width();
  const int rechts = PixelX(f.left()) + a.fenster->width();
  return rechts > PixelX(rand) ? TwipsX(rechts) : rand;
}

void QtBackend::Zustand::NebeneinanderAnordnen() {
  if (anordnen) return;
  ++anordnen;
  // Each move may make room for the next (a window beside the one moved):
  // one move at a time, then the windows are looked at afresh.
  for (int runde = 0; runde < 8; ++runde) {
    Ansicht* links = nullptr;
    Ansicht* rechts = nullptr;
    for (auto& [fl, l] : ansichten) {
      for (auto& [fr, r] : ansichten) {
        if (l == r || !AmPlatz(*l) || !AmPlatz(*r)) continue;
        const ui::Form& lf = *l->form;
        const ui::Form& rf = *r->form;
        if (rf.top() >= lf.top() + lf.height() || lf.top() >= rf.top() + rf.height()) continue;
        const Ansicht::Nachbar platz{&lf, lf.left(), lf.top(), lf.width(), lf.height(), rf.left()};
        // Placed beside it (its left edge on the other's right edge), or
        // still where it was moved to beside it.
        if (rf.left() != lf.left() + lf.width() && !(r->neben == platz)) continue;
        if (rf.left() == RechterRand(*l)) continue;
        links = l.get();
        rechts = r.get();
        break;
      }
      if (links) break;
    }
    if (!links) break;
    ui::Form& lf = *links->form;
    ui::Form& rf = *rechts->form;
    const int neu = RechterRand(*links);
    const int rand = rf.left() + rf.width();
    rechts->neben = {&lf, lf.left(), lf.top(), lf.width(), lf.height(), neu};
    Handlung([&] { rf.move(neu, rf.top(), std::max(1, rand - neu), rf.height()); });
  }
  --anordnen;
}

QSize QtBackend::Zustand::Ausdehnung(const Ansicht& a) const {
  if (!a.inhalt) return {};
  int rechts = 0, unten = 0;
  int rand = -1;
  for (const auto& [c, w] : a.widgets) {
    if (!w || c->container() || w->parentWidget() != a.inhalt || !c->visible() ||
        c->kind() == ui::ControlKind::Timer)
      continue;
    const QRect r = w->geometry();
    rechts = std::max(rechts, r.right() + 1);
    unten = std::max(unten, r.bottom() + 1);
    rand = rand < 0 ? r.left() : std::min(rand, r.left());
  }
  // The window's own margin on the left, on the right and at the bottom too.
  rand = std::max(0, rand);
  return {rechts + rand, unten + PixelY(TwipsX(rand))};
}

void QtBackend::Zustand::InhaltAnpassen(Ansicht& a) {
  if (!a.inhalt || !a.form || a.form->elastic() || a.form->kind() == ui::FormKind::MdiParent)
    return;
  const QSize noetig = Ausdehnung(a);
  if (a.rolle) {
    if (a.inhalt->minimumSize() != noetig) a.inhalt->setMinimumSize(noetig);
    // A window shown at the size the program gave it follows its controls:
    // it grows with them (as far as the MDI area allows) and goes back to
    // that size when they need less; one the user sized scrolls.
    if (a.nutzerGroesse || !a.fenster || !a.fenster->isVisible() ||
        a.form->windowState() != ui::WindowState::Normal)
      return;
    if (a.fenster->size() != Rahmengroesse(a)) FormGeometrie(a);
    return;
  }
  if (a.form->kind() == ui::FormKind::Dialog && a.fenster && a.fenster->isVisible()) {
    const QSize jetzt = a.inhalt->size();
    if (jetzt.width() >= noetig.width() && jetzt.height() >= noetig.height()) return;
    FormGeometrie(a);
  }
}

QRect QtBackend::Zustand::Rechteck(double links, double oben, double breite, double hoehe,
                                   double sx, double sy, int menue) const {
  auto x = [&](double t) { return static_cast<int>(std::lround(t * proTwipX * sx)); };
  auto y = [&](double t) { return static_cast<int>(std::lround(t * proTwipY * sy)); };
  const int x0 = x(links), y0 = y(oben);
  return QRect(x0, y0 + menue, std::max(1, x(links + breite) - x0),
               std::max(1, y(oben + hoehe) - y0));
}

void QtBackend::Zustand::AlleGeometrien(Ansicht& a) {
  {
    Sperre s(sperre);
    ++a.platzierung;
    for (const auto& cp : a.form->controls())
      if (a.widgets.count(cp.get())) Geometrie(a, *cp);
    --a.platzierung;
  }
  InhaltAnpassen(a);
}

void QtBackend::Zustand::Massstab(const Ansicht& a, const ui::Control& c, double& sx, double& sy,
                                  int& oben) const {
  const ui::Form& f = *a.form;
  sx = 1, sy = 1;
  if (f.elastic() && f.designClientWidth() > 0 && f.designClientHeight() > 0 && !c.container() &&
      a.inhalt) {
    sx = a.inhalt->width() / (f.designClientWidth() * proTwipX);
    sy = a.inhalt->height() / (f.designClientHeight() * proTwipY);
    if (sx <= 0) sx = 1;
    if (sy <= 0) sy = 1;
  }
  oben = (a.menueleiste && !a.haupt && !c.container()) ? a.menueleiste->sizeHint().height() : 0;
}

void QtBackend::Zustand::Geometrie(Ansicht& a, const ui::Control& c) {
  auto it = a.widgets.find(&c);
  if (it == a.widgets.end() || !it->second) return;
  QWidget* w = it->second;
  ui::Form& f = *a.form;
  double sx = 1, sy = 1;
  int oben = 0;
  Massstab(a, c, sx, sy, oben);
  Kontext k{*this, a};
  if (!intern::AdapterFuer(c.kind()).Platzieren(k, c, w, sx, sy, oben))
    w->setGeometry(Rechteck(c.left(), c.top(), c.width(), c.height(), sx, sy, oben));
  // The client area of an elastic form does not grow with its controls: a
  // control that reaches past its right or bottom edge moves back inside it
  // (as far as its left and top edge allow), so that it is seen.
  if (f.elastic() && !c.container() && w->parentWidget() == a.inhalt) {
    const QRect r = w->geometry();
    const int dx = std::max(0, std::min(r.right() + 1 - a.inhalt->width(), r.left()));
    const int dy = std::max(0, std::min(r.bottom() + 1 - a.inhalt->height(), r.top() - oben));
    if (dx > 0 || dy > 0) w->move(r.left() - dx, r.top() - dy);
  }
  if (!a.platzierung) InhaltAnpassen(a);
}

void QtBackend::Zustand::NachbarnPlatzieren(Ansicht& a, const ui::Control& c, QRect vorher) {
  auto it = a.widgets.find(&c);
  if (it == a.widgets.end() || !it->second || a.platzierung) return;
  double sx = 1, sy = 1;
  int oben = 0;
  Massstab(a, c, sx, sy, oben);
  // Its line before and now: its widget's box and the box it is placed
  // from (a label's neighbours take the one, the other controls' the other).
  const QRect zeilen[] = {vorher, it->second->geometry(),
                          Rechteck(c.left(), c.top(), c.width(), c.height(), sx, sy, oben)};
  std::vector<const ui::Control*> beschriftungen;
  for (const auto& cp : a.form->controls()) {
    const ui::Control& l = *cp;
    if (&l == &c || l.kind() != ui::ControlKind::Label || !a.widgets.count(&l)) continue;
    bool daneben = l.container() == &c;
    if (!daneben && l.container() == c.container()) {
      const QRect box = Rechteck(l.left(), l.top(), l.width(), l.height(), sx, sy, oben);
      for (const QRect& z : zeilen)
        daneben |= z.isValid() && z.top() <= box.bottom() && z.bottom() >= box.top();
    }
    if (daneben) beschriftungen.push_back(&l);
  }
  if (beschriftungen.empty()) return;
  {
    Sperre s(sperre);
    ++a.platzierung;
    for (const ui::Control* l : beschriftungen) Geometrie(a, *l);
    --a.platzierung;
  }
  InhaltAnpassen(a);
}
}  // namespace qtui
