// Label: a QLabel with plain text; the access-key "&" is not shown. A click
// is the label's Click, other buttons its MouseDown.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <cmath>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {

Qt::Alignment Waagrecht(const ui::Label& l) {
  return l.alignment() == ui::Alignment::Right    ? Qt::AlignRight
         : l.alignment() == ui::Alignment::Center ? Qt::AlignHCenter
                                                  : Qt::AlignLeft;
}

// The caption as shown: the access-key "&" left out.
QString Beschriftungstext(const ui::Label& l) {
  QString text = Q(l.caption());
  text.remove(QRegularExpression("&(?!&)"));
  text.replace("&&", "&");
  return text;
}

// The pixels a text of one line takes (whole pixels, one to spare).
int Textbreite(const QFont& schrift, const QString& text) {
  return static_cast<int>(std::ceil(QFontMetricsF(schrift).horizontalAdvance(text))) + 1;
}

// A box one line high holds its text on one line.
bool Einzeilig(Kontext& k, const ui::Label& l, const QFont& schrift) {
  return k.z.PixelY(l.height()) < 2 * QFontMetrics(schrift).lineSpacing();
}

// The font a label's text is measured in: its own, not narrowed.
QFont Grundschrift(QFont schrift) {
  schrift.setStretch(QFont::AnyStretch);
  return schrift;
}

QRect Box(Kontext& k, const ui::Label& l, const QFont& schrift, double sx, double sy, int oben,
          bool nachbarn = true);

// What another control of the label's container takes on the label's line
// (`zeile`, its top and bottom): its box, a label's only the part its text
// shows. Empty when it is not on that line or takes no room.
QRect Belegt(Kontext& k, const ui::Control& l, const ui::Control& s, QRect zeile, double sx,
             double sy, int oben) {
  if (&s == &l || s.container() != l.container() || !s.visible() ||
      s.kind() == ui::ControlKind::Frame || s.kind() == ui::ControlKind::Line ||
      s.kind() == ui::ControlKind::Timer || s.kind() == ui::ControlKind::MenuItem)
    return {};
  QRect b = k.z.Rechteck(s.left(), s.top(), s.width(), s.height(), sx, sy, oben);
  if (s.kind() == ui::ControlKind::Label) {
    const QWidget* w = k.z.backend->Widget(s);
    b = Box(k, static_cast<const ui::Label&>(s), Grundschrift(w ? w->font() : QFont()), sx, sy,
            oben, false);
  }
  if (b.bottom() < zeile.top() || b.top() > zeile.bottom()) return {};
  return b;
}

// The box of a label. A box one line high that is narrower than its text
// grows to the text, away from the side the text is aligned to, but not past
// the edges of the client area (or of its frame, whether it contains the
// label or lies behind it), nor (with `nachbarn`)
// onto a control beside it on its line. A plain one (no colour of its own,
// no mouse handler) is only as large as its text, in its place by the
// alignment: the empty rest of its box lies on nothing.
QRect Box(Kontext& k, const ui::Label& l, const QFont& schrift, double sx, double sy, int oben,
          bool nachbarn) {
  QRect box = k.z.Rechteck(l.left(), l.top(), l.width(), l.height(), sx, sy, oben);
  const QString text = Beschriftungstext(l);
  if (!Einzeilig(k, l, schrift) || text.contains('\n') || text.contains('\r')) return box;
  const int noetig = Textbreite(schrift, text);
  const Qt::Alignment a = Waagrecht(l);
  const int mehr = noetig - box.width();
  if (mehr > 0) {
    int platzLinks = std::max(0, box.left());
    const int rand = l.container() ? k.z.PixelX(l.container()->width())
                                   : static_cast<int>(k.z.PixelX(l.form().clientWidth()) * sx);
    int platzRechts = std::max(0, rand - box.left() - box.width());
    // A frame drawn behind the label (one of its container that holds its
    // box) keeps it inside its border, with a few pixels of air.
    const int linie = QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 3;
    for (const auto& cp : l.form().controls()) {
      const ui::Control& r = *cp;
      if (r.kind() != ui::ControlKind::Frame || r.container() != l.container() || !r.visible())
        continue;
      const QRect b = k.z.Rechteck(r.left(), r.top(), r.width(), r.height(), sx, sy, oben);
      if (!b.contains(box)) continue;
      platzLinks = std::min(platzLinks, std::max(0, box.left() - b.left() - linie));
      platzRechts = std::min(platzRechts, std::max(0, b.right() - linie - box.right()));
    }
    if (nachbarn) {
      for (const auto& cp : l.form().controls()) {
        const QRect b = Belegt(k, l, *cp, box, sx, sy, oben);
        if (b.isEmpty()) continue;
        if (b.left() > box.right()) platzRechts = std::min(platzRechts, b.left() - box.right() - 1);
        if (b.right() < box.left()) platzLinks = std::min(platzLinks, box.left() - b.right() - 1);
      }
    }
    int links = a == Qt::AlignRight ? mehr : a == Qt::AlignHCenter ? mehr / 2 : 0;
    int rechts = mehr - links;
    // What one side has no room for goes to the other.
    if (links > platzLinks) {
      rechts += links - platzLinks;
      links = platzLinks;
    }
    if (rechts > platzRechts) {
      links = std::min(platzLinks, links + rechts - platzRechts);
      rechts = platzRechts;
    }
    return box.adjusted(-links, 0, rechts, 0);
  }
  const bool schlicht = l.backColour() == ui::kSystemColour && !l.onClick && !l.onDblClick &&
                        !l.onMouseDown && !l.onMouseUp && !l.onMouseMove;
  if (!schlicht) return box;
  const int hoehe = static_cast<int>(std::ceil(QFontMetricsF(schrift).height()));
  const int breite = std::max(1, noetig);
  const int x = a == Qt::AlignRight     ? box.right() + 1 - breite
                : a == Qt::AlignHCenter ? box.left() + (box.width() - breite) / 2
                                        : box.left();
  return QRect(x, box.top(), breite, std::min(box.height(), hoehe));
}

class Beschriftung : public Adapter {
 public:
  QWidget* Erzeugen(Kontext&, ui::Control&, QWidget* eltern) const override {
    auto* l = new QLabel(eltern);
    l->setTextFormat(Qt::PlainText);
    return l;
  }
  // A text of one line that is still too long for its box (a control
  // beside it on its line) is set in narrower letters, down to
  // kSchmalsteSchrift per cent of their width; one still too long then (a
  // long path) loses its middle ("…"). The box is placed already.
  void Anwenden(Kontext& k, const ui::Control& c, QWidget* w) const override {
    auto& l = static_cast<const ui::Label&>(c);
    auto* q = static_cast<QLabel*>(w);
    // (the widget's own font with only its width changed, so that the rest
    // still comes from the window)
    QFont schrift = Grundschrift(q->font());
    const bool einzeilig = Einzeilig(k, l, schrift);
    QString text = Beschriftungstext(l);
    if (einzeilig && !text.contains('\n') && Textbreite(schrift, text) > w->width()) {
      const auto breite = [&](const QFont& f) { return Textbreite(f, text); };
      if (const std::optional<QFont> schmal = SchmalerPassend(schrift, w->width(), breite))
        schrift = *schmal;
      else
        text = QFontMetrics(schrift).elidedText(text, Qt::ElideMiddle, w->width() - 1);
    }
    if (q->font().stretch() != schrift.stretch()) q->setFont(schrift);
    q->setText(text);
    q->setWordWrap(l.wordWrap() && !einzeilig);
    q->setAlignment(Waagrecht(l) | Qt::AlignTop);
  }
  bool Platzieren(Kontext& k, const ui::Control& c, QWidget* w, double sx, double sy,
                  int oben) const override {
    const QSize vorher = w->size();
    w->setGeometry(Box(k, static_cast<const ui::Label&>(c), Grundschrift(w->font()), sx, sy, oben));
    // A new width decides anew whether the text must lose its middle.
    if (w->size() != vorher) Anwenden(k, c, w);
    return true;
  }
  std::optional<bool> Ereignis(Kontext& k, ui::Control& c, QObject*, QEvent* e) const override {
    return KlickflaecheEreignis(k, c, e);
  }
};

}  // namespace

std::optional<bool> KlickflaecheEreignis(Kontext& k, ui::Control& c, QEvent* e) {
  if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
    return std::nullopt;
  auto* m = static_cast<QMouseEvent*>(e);
  int knopf = Maustaste(m->button());
  if (e->type() == QEvent::MouseButtonDblClick) {
    k.z.Aktion([&] { ui::user::dblClick(c); });
  } else if (knopf != ui::kLeftButton) {
    double x = k.z.TwipsX(m->position().x()), y = k.z.TwipsY(m->position().y());
    k.z.Aktion([&] { ui::user::mouseDown(c, knopf, 0, x, y); });
  } else {
    k.z.Aktion([&] { ui::user::click(c); });
  }
  return true;
}

const Adapter& LabelAdapter() {
  static const Beschriftung a;
  return a;
}

}  // namespace qtui::intern
