// Picture: the drawing surface. The kept picture is painted into an image
// that is kept between repaints: appended items are painted onto it at the
// next repaint, a removal, replacement or Cls paints it afresh. A repaint
// copies the image and draws the overlay on top, so its cost depends on
// neither the number of kept items nor the number of overlay changes, and
// an overlay change repaints only where the old and the new overlay lie.
// Nothing is anti-aliased. Mouse presses, releases and movement go to the
// layer with twips relative to the surface.
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {

long Grundfarbe(const ui::Picture& p) {
  return p.backColour() == ui::kSystemColour ? 0xFFFFFF : p.backColour();
}

int Runden(double v) { return static_cast<int>(std::lround(v)); }

// The pixels an item can touch (for the repaint of the overlay).
QRect Umriss(const ui::Picture::Op& op, double proTwip, const QFont& schrift) {
  auto px = [&](double t) { return Runden(t * proTwip); };
  int rand = op.width + 2;
  QRect r;
  switch (op.kind) {
    case ui::Picture::Op::Kind::Line:
    case ui::Picture::Op::Kind::Rectangle:
      r = QRect(QPoint(px(op.x1), px(op.y1)), QPoint(px(op.x2), px(op.y2))).normalized();
      break;
    case ui::Picture::Op::Kind::Circle: {
      int rad = px(op.radius);
      r = QRect(px(op.x1) - rad, px(op.y1) - rad, 2 * rad, 2 * rad);
      break;
    }
    case ui::Picture::Op::Kind::Point:
      r = QRect(px(op.x1), px(op.y1), 1, 1);
      break;
    case ui::Picture::Op::Kind::Text: {
      QFont f = schrift;
      f.setPointSizeF(op.fontSize > 0 ? op.fontSize : 8);
      QFontMetrics m(f);
      r = QRect(px(op.x1), px(op.y1), m.horizontalAdvance(Q(op.text)), m.height());
      break;
    }
  }
  return r.adjusted(-rand, -rand, rand, rand);
}

class Flaeche : public QWidget {
 public:
  Flaeche(QWidget* eltern, const ui::Picture& p, QtBackend::Zustand& z)
      : QWidget(eltern), p_(p), z_(z) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  void Geaendert(const ui::Change& ch) {
    if (ch.property == ui::Property::Overlay) {
      QRect neu;
      for (const auto& op : p_.overlay()) neu |= Umriss(op, ProTwip(), font());
      update(alt_ | neu);
      alt_ = neu;
      return;
    }
    // An appended item is painted onto the kept image at the next repaint;
    // anything else paints the image afresh. One request for the whole
    // surface serves every change until it is painted: a redraw of many
    // items asks once, not once per item.
    if (ch.property != ui::Property::Drawing || ch.row < 0) neu_ = true;
    Anfordern();
  }
  void Alles() {
    neu_ = true;
    Anfordern();
  }
  // The picture goes with its form: nothing is painted from it any more.
  void Abkoppeln() { abgekoppelt_ = true; }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (abgekoppelt_) return;
    const auto& items = p_.items();
    if (bild_.size() != size() || neu_) {
      bild_ = QImage(size(), QImage::Format_RGB32);
      bild_.fill(Farbe(Grundfarbe(p_)));
      gemalt_ = 0;
      neu_ = false;
    }
    if (gemalt_ < items.size()) {
      QPainter p(&bild_);
      OpMaler maler(p, ProTwip(), font());
      for (size_t i = gemalt_; i < items.size(); ++i) maler.Zeichnen(items[i].op);
      gemalt_ = items.size();
    }
    ganzAngefordert_ = false;
    QPainter p(this);
    p.drawImage(e->rect(), bild_, e->rect());
    if (!p_.overlay().empty()) {
      OpMaler maler(p, ProTwip(), font());
      for (const auto& op : p_.overlay()) maler.Zeichnen(op);
    }
  }
  void resizeEvent(QResizeEvent*) override { neu_ = true; }

 private:
  double ProTwip() const { return z_.BildProTwip(); }
  void Anfordern() {
    if (ganzAngefordert_) return;
    ganzAngefordert_ = true;
    update();
  }
  const ui::Picture& p_;
  QtBackend::Zustand& z_;
  QImage bild_;
  size_t gemalt_ = 0;
  bool neu_ = true;
  bool abgekoppelt_ = false;
  // A repaint of the whole surface was requested and no repaint has
  // happened since (whatever Qt paints next includes it).
  bool ganzAngefordert_ = false;
  QRect alt_;
};

class Zeichenflaeche : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    return new Flaeche(eltern, static_cast<ui::Picture&>(c), k.z);
  }
  void Anwenden(Kontext&, const ui::Control&, QWidget* w) const override {
    static_cast<Flaeche*>(w)->Alles();
  }
  // The surface has one scale across and down (BildProTwip), so its size
  // keeps the proportions its twips give and a drawing keeps its shape.
  bool Platzieren(Kontext& k, const ui::Control& c, QWidget* w, double sx, double sy,
                  int oben) const override {
    const QRect r = k.z.Rechteck(c.left(), c.top(), c.width(), c.height(), sx, sy, oben);
    const double p = k.z.BildProTwip();
    w->setGeometry(r.x(), r.y(), std::max(1, Runden(c.width() * p * sx)),
                   std::max(1, Runden(c.height() * p * sy)));
    return true;
  }
  void Aendern(Kontext& k, const ui::Control& c, QWidget* w, const ui::Change& ch) const override {
    if (ch.property == ui::Property::Drawing || ch.property == ui::Property::Overlay) {
      static_cast<Flaeche*>(w)->Geaendert(ch);
      return;
    }
    Adapter::Aendern(k, c, w, ch);
  }
  void Entladen(const ui::Control&, QWidget* w) const override {
    static_cast<Flaeche*>(w)->Abkoppeln();
  }
  std::optional<bool> Ereignis(Kontext& k, ui::Control& c, QObject*, QEvent* e) const override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        break;
      default:
        return std::nullopt;
    }
    auto* m = static_cast<QMouseEvent*>(e);
    // The surface draws with one scale across and down (BildProTwip).
    const double x = std::lround(m->position().x() / k.z.BildProTwip());
    const double y = std::lround(m->position().y() / k.z.BildProTwip());
    switch (e->type()) {
      case QEvent::MouseButtonDblClick:
        k.z.Aktion([&] { ui::user::dblClick(c); });
        return true;
      case QEvent::MouseButtonPress: {
        int knopf = Maustaste(m->button());
        k.z.Aktion([&] { ui::user::mouseDown(c, knopf, 0, x, y); });
        return true;
      }
      case QEvent::MouseButtonRelease:
        k.z.Aktion([&] { ui::user::mouseUp(c, ui::kLeftButton, 0, x, y); });
        return true;
      default: {
        int knopf = (m->buttons() & Qt::LeftButton) ? ui::kLeftButton : 0;
        k.z.Aktion([&] { ui::user::mouseMove(c, knopf, 0, x, y); });
        return false;
      }
    }
  }
};

}  // namespace

OpMaler::OpMaler(QPainter& p, double proTwip, const QFont& schrift)
    : p_(p), proTwip_(proTwip), grundschrift_(schrift) {
  p_.setRenderHint(QPainter::Antialiasing, false);
  p_.setRenderHint(QPainter::TextAntialiasing, false);
}

OpMaler::~OpMaler() { p_.setCompositionMode(QPainter::CompositionMode_SourceOver); }

OpMaler::Schrift& OpMaler::SchriftFuer(double punkte) {
  for (const auto& s : schriften_)
    if (s->punkte == punkte) return *s;
  auto s = std::make_unique<Schrift>();
  s->punkte = punkte;
  s->font = grundschrift_;
  s->font.setPointSizeF(punkte);
  s->font.setStyleStrategy(QFont::NoAntialias);
  s->oberlaenge = QFontMetrics(s->font).ascent();
  s->roh = QRawFont::fromFont(s->font);
  schriften_.push_back(std::move(s));
  return *schriften_.back();
}

bool OpMaler::SchlichtGesetzt(Schrift& s, const QString& t) {
  QTextLayout layout(t, s.font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> laeufe = layout.glyphRuns();
  if (laeufe.size() != 1 || laeufe.front().rawFont() != s.roh) return false;
  const QList<quint32> glyphen = laeufe.front().glyphIndexes();
  const QList<QPointF> stellen = laeufe.front().positions();
  if (glyphen.size() != t.size() || stellen.size() != t.size() || stellen[0].x() != 0) return false;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const char16_t c = t[i].unicode();
    if (glyphen[i] != s.glyphe[c]) return false;
    if (i > 0 && (stellen[i].x() - stellen[i - 1].x() != s.vorschub[t[i - 1].unicode()] ||
                  stellen[i].y() != stellen[i - 1].y()))
      return false;
  }
  return true;
}

bool OpMaler::AusGlyphen(Schrift& s, const QString& t, QPointF punkt) {
  if (t.isEmpty() || !s.roh.isValid()) return false;
  auto zeichenSchlicht = [&](char16_t c) {
    if (c < 32 || c > 126) return false;
    if (s.zeichen[c] == 0) {
      const QList<quint32> g = s.roh.glyphIndexesForString(QString(QChar(c)));
      s.glyphe[c] = g.value(0);
      s.vorschub[c] = g.size() == 1 ? s.roh.advancesForGlyphIndexes(g).value(0).x() : 0;
      s.zeichen[c] = g.size() == 1 && g[0] != 0 && SchlichtGesetzt(s, QString(QChar(c))) ? 1 : -1;
    }
    return s.zeichen[c] > 0;
  };
  for (QChar c : t)
    if (!zeichenSchlicht(c.unicode())) return false;
  if (s.paare.empty()) s.paare.assign(128 * 128, 0);
  for (qsizetype i = 1; i < t.size(); ++i) {
    signed char& paar = s.paare[t[i - 1].unicode() * 128u + t[i].unicode()];
    if (paar == 0) paar = SchlichtGesetzt(s, t.mid(i - 1, 2)) ? 1 : -1;
    if (paar < 0) return false;
  }
  laufGlyphen_.resize(t.size());
  laufStellen_.resize(t.size());
  qreal x = 0;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const char16_t c = t[i].unicode();
    laufGlyphen_[i] = s.glyphe[c];
    laufStellen_[i] = QPointF(x, 0);
    x += s.vorschub[c];
  }
  lauf_.setRawFont(s.roh);
  lauf_.setGlyphIndexes(laufGlyphen_);
  lauf_.setPositions(laufStellen_);
  p_.drawGlyphRun(punkt, lauf_);
  return true;
}

void OpMaler::Zeichnen(const ui::Picture::Op& op) {
  auto px = [&](double t) { return Runden(t * proTwip_); };
  const int breite = std::max(1, op.width);
  const int art = std::clamp(op.style, 0, 3);
  if (!stiftGesetzt_ || op.colour != stiftFarbe_ || breite != stiftBreite_ || art != stiftArt_) {
    static const Qt::PenStyle stile[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    QPen stift(Farbe(op.colour), breite);
    stift.setStyle(stile[art]);
    p_.setPen(stift);
    stiftGesetzt_ = true;
    stiftFarbe_ = op.colour;
    stiftBreite_ = breite;
    stiftArt_ = art;
  }
  if (!pinselGesetzt_ || op.filled != gefuellt_ || (op.filled && op.fillColour != fuellFarbe_)) {
    p_.setBrush(op.filled ? QBrush(Farbe(op.fillColour)) : QBrush(Qt::NoBrush));
    pinselGesetzt_ = true;
    gefuellt_ = op.filled;
    fuellFarbe_ = op.fillColour;
  }
  const bool invertieren = op.mode == ui::Picture::DrawMode::Invert;
  if (invertieren != invertiert_) {
    p_.setCompositionMode(invertieren ? QPainter::RasterOp_SourceXorDestination
                                      : QPainter::CompositionMode_SourceOver);
    invertiert_ = invertieren;
  }
  switch (op.kind) {
    case ui::Picture::Op::Kind::Line:
      p_.drawLine(QPoint(px(op.x1), px(op.y1)), QPoint(px(op.x2), px(op.y2)));
      break;
    case ui::Picture::Op::Kind::Rectangle:
      p_.drawRect(QRect(QPoint(px(op.x1), px(op.y1)), QPoint(px(op.x2), px(op.y2))).normalized());
      break;
    case ui::Picture::Op::Kind::Circle: {
      int r = px(op.radius);
      QRect box(px(op.x1) - r, px(op.y1) - r, 2 * r, 2 * r);
      if (op.startAngle == op.endAngle) {
        p_.drawEllipse(box);
      } else {
        double a = op.startAngle * 180.0 / M_PI, e = op.endAngle * 180.0 / M_PI;
        double spanne = std::fmod(e - a + 720.0, 360.0);
        p_.drawArc(box, static_cast<int>(a * 16), static_cast<int>(spanne * 16));
      }
      break;
    }
    case ui::Picture::Op::Kind::Point:
      p_.drawPoint(QPoint(px(op.x1), px(op.y1)));
      break;
    case ui::Picture::Op::Kind::Text: {
      Schrift& s = SchriftFuer(op.fontSize > 0 ? op.fontSize : 8);
      if (gesetzteSchrift_ != &s) {
        p_.setFont(s.font);
        gesetzteSchrift_ = &s;
      }
      const QPoint punkt(px(op.x1), px(op.y1) + s.oberlaenge);
      const QString text = Q(op.text);
      // Exclusive or goes through Qt's text engine as it always did.
      if (invertiert_ || !AusGlyphen(s, text, punkt)) p_.drawText(punkt, text);
      break;
    }
  }
}

QImage ZeichnungAlsBild(const ui::Drawing& d, double proTwip) {
  QImage bild(std::max(1, Runden(d.width * proTwip)), std::max(1, Runden(d.height * proTwip)),
              QImage::Format_RGB32);
  bild.fill(Farbe(d.backColour));
  QPainter p(&bild);
  {
    OpMaler maler(p, proTwip, QApplication::font());
    for (const auto& op : d.ops) maler.Zeichnen(op);
  }
  return bild;
}

const Adapter& PictureAdapter() {
  static const Zeichenflaeche a;
  return a;
}

}  // namespace qtui::intern
