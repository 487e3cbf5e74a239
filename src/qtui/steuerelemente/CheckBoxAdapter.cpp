// Check box: a QCheckBox (tristate for the greyed value 2); a click goes to
// the layer, the widget then shows the layer's value again.
#include <QCheckBox>
#include <QFontMetrics>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {
class Haken : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    auto* b = new QCheckBox(eltern);
    auto& z = k.z;
    QObject::connect(b, &QCheckBox::clicked, z.filter,
                     [&z, &c] { Weitergeben(z, c, true, [&] { ui::user::click(c); }); });
    return b;
  }
  void Anwenden(Kontext&, const ui::Control& c, QWidget* w) const override {
    auto& b = static_cast<const ui::CheckBox&>(c);
    auto* q = static_cast<QCheckBox*>(w);
    KnopftextEinpassen(q, Q(b.caption()));
    q->setTristate(b.value() == 2);
    q->setCheckState(b.value() == 1   ? Qt::Checked
                     : b.value() == 2 ? Qt::PartiallyChecked
                                      : Qt::Unchecked);
  }
  bool Platzieren(Kontext& k, const ui::Control& c, QWidget* w, double sx, double sy,
                  int oben) const override {
    KnopfPlatzieren(k, c, static_cast<QAbstractButton*>(w), sx, sy, oben);
    return true;
  }
};
}  // namespace

void KnopftextEinpassen(QAbstractButton* b, const QString& text) {
  // (the widget's own font with only its width changed, so that the rest
  // still comes from the window)
  QFont schrift = b->font();
  schrift.setStretch(QFont::AnyStretch);
  if (b->font().stretch() != schrift.stretch()) b->setFont(schrift);
  if (b->text() != text) b->setText(text);
  // The room besides the text (indicator, spacing, margins) as the button's
  // size hint takes it.
  const auto textbreite = [&](const QFont& f, const QString& t) {
    return QFontMetrics(f).size(Qt::TextShowMnemonic, t).width();
  };
  const int rand = b->sizeHint().width() - textbreite(schrift, text);
  const int platz = b->width() - rand;
  if (text.isEmpty() || textbreite(schrift, text) <= platz) return;
  const auto breite = [&](const QFont& f) { return textbreite(f, text); };
  if (const std::optional<QFont> schmal = SchmalerPassend(schrift, platz, breite)) {
    b->setFont(*schmal);
    return;
  }
  // (in the narrowest letters)
  schrift.setStretch(kSchmalsteSchrift);
  b->setFont(schrift);
  b->setText(QFontMetrics(schrift).elidedText(text, Qt::ElideMiddle, std::max(0, platz),
                                              Qt::TextShowMnemonic));
}

std::optional<QFont> SchmalerPassend(QFont schrift, int platz,
                                     const std::function<int(const QFont&)>& breite) {
  for (int prozent = 99; prozent >= kSchmalsteSchrift; --prozent) {
    schrift.setStretch(prozent);
    if (breite(schrift) <= platz) return schrift;
  }
  return std::nullopt;
}

void KnopfPlatzieren(Kontext& k, const ui::Control& c, QAbstractButton* b, double sx, double sy,
                     int oben) {
  const QSize vorher = b->size();
  b->setGeometry(k.z.Rechteck(c.left(), c.top(), c.width(), c.height(), sx, sy, oben));
  // A new width decides anew how the caption fits.
  if (b->size() != vorher) AdapterFuer(c.kind()).Anwenden(k, c, b);
}

const Adapter& CheckBoxAdapter() {
  static const Haken a;
  return a;
}

}  // namespace qtui::intern
