// Label: a QLabel with plain text; the access-key "&" is not shown. A click
// is the label's Click, other buttons its MouseDown.
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {

class Beschriftung : public Adapter {
 public:
  QWidget* Erzeugen(Kontext&, ui::Control&, QWidget* eltern) const override {
    auto* l = new QLabel(eltern);
    l->setTextFormat(Qt::PlainText);
    return l;
  }
  void Anwenden(Kontext&, const ui::Control& c, QWidget* w) const override {
    auto& l = static_cast<const ui::Label&>(c);
    auto* q = static_cast<QLabel*>(w);
    QString text = Q(l.caption());
    text.remove(QRegularExpression("&(?!&)"));
    text.replace("&&", "&");
    q->setText(text);
    q->setWordWrap(l.wordWrap());
    Qt::Alignment waag = l.alignment() == ui::Alignment::Right    ? Qt::AlignRight
                         : l.alignment() == ui::Alignment::Center ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft;
    q->setAlignment(waag | Qt::AlignTop);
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
    double x = k.z.Twips(m->position().x()), y = k.z.Twips(m->position().y());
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
