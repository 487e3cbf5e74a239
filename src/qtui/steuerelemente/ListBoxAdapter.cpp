// List box: a QListWidget whose selection only the layer moves: a press on
// an entry chooses it, a double click is DblClick, dragging does nothing.
// The directory list is drawn the same way (its entries are its items).
#include <QListWidget>
#include <QMouseEvent>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {
class Liste : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    auto* l = new QListWidget(eltern);
    k.z.ziele[l->viewport()] = &c;
    l->viewport()->installEventFilter(k.z.filter);
    return l;
  }
  void Anwenden(Kontext&, const ui::Control& c, QWidget* w) const override {
    auto& b = static_cast<const ui::ListControl&>(c);
    auto* q = static_cast<QListWidget*>(w);
    QStringList items;
    for (int i = 0; i < b.listCount(); ++i) items << Q(b.list(i));
    bool gleich = q->count() == items.size();
    for (int i = 0; gleich && i < q->count(); ++i) gleich = q->item(i)->text() == items[i];
    if (!gleich) {
      q->clear();
      q->addItems(items);
    }
    q->setCurrentRow(b.listIndex());
    if (b.topIndex() >= 0 && b.topIndex() < q->count())
      q->scrollToItem(q->item(b.topIndex()), QAbstractItemView::PositionAtTop);
  }
  std::optional<bool> Ereignis(Kontext& k, ui::Control& c, QObject* o, QEvent* e) const override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        auto* l = qobject_cast<QListWidget*>(static_cast<QWidget*>(o)->parentWidget());
        if (!l) return false;
        int zeile = l->indexAt(m->position().toPoint()).row();
        if (e->type() == QEvent::MouseButtonDblClick) {
          k.z.Aktion([&] { ui::user::dblClick(c); });
        } else if (zeile >= 0) {
          k.z.Aktion([&] { ui::user::choose(static_cast<ui::ListControl&>(c), zeile); });
        } else {
          k.z.Aktion([&] { ui::user::focus(c); });
        }
        k.z.Erneuern(&c);
        return true;
      }
      case QEvent::MouseMove:
        // Dragging over a list would move its selection without the layer.
        return static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton;
      default:
        return std::nullopt;
    }
  }
};
}  // namespace

const Adapter& ListBoxAdapter() {
  static const Liste a;
  return a;
}

}  // namespace qtui::intern
