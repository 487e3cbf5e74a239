// Combo box: a QComboBox, editable for the Editable style. Choosing goes to
// the layer; the wheel never changes the choice behind the layer's back;
// pasting types the clipboard's first line.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {
// Keeps a QComboBox in step with the layer's list and text, and sends the user's choice back
// through Weitergeben. An editable box has an inner line edit that gets its own key events, so
// Erzeugen registers it for the same control and Ereignis can be called for either widget.
class Auswahl : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    auto& cb = static_cast<ui::ComboBox&>(c);
    auto* b = new QComboBox(eltern);
    b->setEditable(cb.style() == ui::ComboBox::Style::Editable);
    // Otherwise Return in the line edit would add the typed text to Qt's list, which the layer's
    // list knows nothing of.
    b->setInsertPolicy(QComboBox::NoInsert);
    if (b->lineEdit()) {
      k.z.ziele[b->lineEdit()] = &c;
      b->lineEdit()->installEventFilter(k.z.filter);
      b->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
      b->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    auto& z = k.z;
    // Qt emits activated only for a choice by the user, so index changes made in code do not come
    // back as choices.
    QObject::connect(b, &QComboBox::activated, z.filter, [&z, &cb](int i) {
      Weitergeben(z, cb, true, [&] { ui::user::choose(cb, i); });
    });
    return b;
  }
  void Anwenden(Kontext&, const ui::Control& c, QWidget* w) const override {
    auto& b = static_cast<const ui::ComboBox&>(c);
    auto* q = static_cast<QComboBox*>(w);
    ListeAbgleichen(q, b);
    // Setting even an equal text would move the cursor to the end and drop the selection.
    if (q->lineEdit() && q->lineEdit()->text() != Q(b.text())) q->lineEdit()->setText(Q(b.text()));
  }
  std::optional<bool> Ereignis(Kontext& k, ui::Control& c, QObject* o, QEvent* e) const override {
    if (e->type() == QEvent::Wheel) return true;
    if (e->type() == QEvent::KeyPress) {
      auto* taste = static_cast<QKeyEvent*>(e);
      if (taste->matches(QKeySequence::Copy)) {
        // The cast gives null when the event came to the combo box itself; the key is then
        // consumed without touching the clipboard.
        auto* le = qobject_cast<QLineEdit*>(static_cast<QWidget*>(o));
        if (le && le->hasSelectedText()) QGuiApplication::clipboard()->setText(le->selectedText());
        return true;
      }
      if (taste->matches(QKeySequence::Paste)) {
        EinfuegenTippen(k, c);
        return true;
      }
    }
    return std::nullopt;
  }
};
}  // namespace

const Adapter& ComboBoxAdapter() {
  static const Auswahl a;
  return a;
}

}  // namespace qtui::intern
