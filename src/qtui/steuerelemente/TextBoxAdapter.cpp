// Text box: a QLineEdit, or a QPlainTextEdit in a fixed font when
// multi-line. Typing reaches the layer only as keys; copying puts the
// selection on the clipboard, pasting types the clipboard's first line.
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {

Qt::Alignment Ausrichtung(ui::Alignment al) {
  switch (al) {
    case ui::Alignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case ui::Alignment::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

class Textfeld : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    if (static_cast<ui::TextBox&>(c).multiLine()) {
      auto* e = new QPlainTextEdit(eltern);
      e->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      e->setContextMenuPolicy(Qt::NoContextMenu);
      e->setAcceptDrops(false);
      e->setUndoRedoEnabled(false);
      e->setTabChangesFocus(true);
      e->setAttribute(Qt::WA_InputMethodEnabled, false);
      k.z.ziele[e->viewport()] = &c;
      e->viewport()->installEventFilter(k.z.filter);
      return e;
    }
    auto* e = new QLineEdit(eltern);
    e->setContextMenuPolicy(Qt::NoContextMenu);
    // Typing goes through the layer's key events only.
    e->setAttribute(Qt::WA_InputMethodEnabled, false);
    e->setAcceptDrops(false);
    return e;
  }

  void Anwenden(Kontext&, const ui::Control& c, QWidget* w) const override {
    auto& t = static_cast<const ui::TextBox&>(c);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      QString text = Q(t.text());
      if (e->text() != text) e->setText(text);
      e->setAlignment(Ausrichtung(t.alignment()));
      e->setReadOnly(t.locked());
      if (t.selLength() > 0)
        e->setSelection(t.selStart(), t.selLength());
      else
        e->setCursorPosition(t.selStart());
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
      QString text = Zeilen(t.text());
      if (e->toPlainText() != text) {
        e->setPlainText(text);
        e->moveCursor(QTextCursor::End);
        e->ensureCursorVisible();
      }
      e->setReadOnly(t.locked());
      if (t.fontSize() > 0) {
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPointSizeF(t.fontSize());
        e->setFont(f);
      }
    }
  }

  std::optional<bool> Ereignis(Kontext& k, ui::Control& c, QObject* o, QEvent* e) const override {
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* taste = static_cast<QKeyEvent*>(e);
        if (taste->matches(QKeySequence::Copy)) {
          QString auswahl;
          if (auto* le = qobject_cast<QLineEdit*>(static_cast<QWidget*>(o)))
            auswahl = le->selectedText();
          else if (auto* pt = qobject_cast<QPlainTextEdit*>(static_cast<QWidget*>(o)))
            auswahl = pt->textCursor().selectedText().replace(QChar(0x2029), '\n');
          if (!auswahl.isEmpty()) QGuiApplication::clipboard()->setText(auswahl);
          return true;
        }
        if (taste->matches(QKeySequence::Paste)) {
          EinfuegenTippen(k, c);
          return true;
        }
        return std::nullopt;
      }
      case QEvent::MouseButtonDblClick:
        k.z.Aktion([&] { ui::user::dblClick(c); });
        return false;
      case QEvent::MouseButtonRelease: {
        // The caret the user put with the mouse.
        auto& t = static_cast<ui::TextBox&>(c);
        if (auto* le = qobject_cast<QLineEdit*>(static_cast<QWidget*>(o))) {
          int start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
          int laenge = le->hasSelectedText() ? static_cast<int>(le->selectedText().size()) : 0;
          Sperre s(k.z.sperre);
          t.setSelStart(start);
          t.setSelLength(laenge);
        }
        return false;
      }
      default:
        return std::nullopt;
    }
  }
};

}  // namespace

void EinfuegenTippen(Kontext& k, ui::Control& c) {
  QString text = QGuiApplication::clipboard()->text().section('\n', 0, 0);
  text.remove('\r');
  text.remove('\t');
  if (!text.isEmpty()) k.z.Aktion([&] { ui::user::type(c, S(text)); });
}

const Adapter& TextBoxAdapter() {
  static const Textfeld a;
  return a;
}

}  // namespace qtui::intern
