// Text box: a QLineEdit, or a plain-text view in a fixed font when
// multi-line. Typing reaches the layer only as keys; copying puts the
// selection on the clipboard, pasting types the clipboard's first line,
// selecting all (Ctrl+A) selects the whole text.
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <string_view>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {

// The widget of a multi-line text box: a plain-text view that shows one of two
// documents, each holding a text of the box (`text`, as the layer has it, CR LF
// and all). A change of the box's text reaches the shown document as what it is,
// a piece cut from its front and a piece appended, so a running log costs its
// pieces, not its length. A text handed over whole is matched against both
// documents first: a text shown before and grown since only takes its new end
// (the log window's full text, shown whenever its text box gets the focus), and
// going back to the other text costs nothing.
class Textanzeige : public QPlainTextEdit {
 public:
  explicit Textanzeige(QWidget* eltern) : QPlainTextEdit(eltern) {
    auto* halter = new QObject(this);  // not the view: it would delete a document it lets go
    for (Seite& s : seiten_) {
      s.dokument = new QTextDocument(halter);
      s.dokument->setDocumentLayout(new QPlainTextDocumentLayout(s.dokument));
      s.dokument->setUndoRedoEnabled(false);
    }
    setDocument(seiten_[0].dokument);
  }

  // The box's text, whole.
  void Zeigen(const std::string& text) {
    if (seiten_[aktiv_].text == text) return;
    for (int i : {aktiv_, 1 - aktiv_}) {
      Seite& s = seiten_[i];
      if (text.size() >= s.text.size() && text.compare(0, s.text.size(), s.text) == 0) {
        Anhaengen(s, std::string_view(text).substr(s.text.size()));
        Wechseln(i);
        return;
      }
    }
    // Neither holds it: it goes into the document with the shorter text, the
    // longer one is kept for later.
    const int ziel =
        seiten_[aktiv_].text.size() <= seiten_[1 - aktiv_].text.size() ? aktiv_ : 1 - aktiv_;
    Seite& s = seiten_[ziel];
    s.dokument->setPlainText(Zeilen(text));
    s.text = text;
    Wechseln(ziel);
  }

  // The box's text is `text` after the change `e` of the text shown.
  void Bearbeiten(const ui::TextBox::TextEdit& e, const std::string& text) {
    Seite& s = seiten_[aktiv_];
    const std::size_t bleibt = text.size() - e.appended;  // bytes of the former text kept
    if (e.appended > text.size() || s.text.size() != e.cutFront.size() + bleibt ||
        s.text.compare(0, e.cutFront.size(), e.cutFront) != 0) {
      Zeigen(text);  // out of step with the layer: the text whole
      return;
    }
    if (!e.cutFront.empty()) {
      auto n = Zeilen(e.cutFront).size();
      // A CR LF pair cut between its two characters: the LF left behind is a
      // line break of its own.
      if (e.cutFront.back() == '\r' && bleibt > 0 && text.front() == '\n') --n;
      QTextCursor c(s.dokument);
      c.setPosition(static_cast<int>(n), QTextCursor::KeepAnchor);
      c.removeSelectedText();
      s.text.erase(0, e.cutFront.size());
    }
    Anhaengen(s, std::string_view(text).substr(bleibt));
    AmEnde();
  }

  // The font of the view and of both documents.
  void SchriftAbgleichen() {
    for (Seite& s : seiten_)
      if (s.dokument->defaultFont() != font()) s.dokument->setDefaultFont(font());
  }

 private:
  struct Seite {
    QTextDocument* dokument = nullptr;
    std::string text;
  };

  static void Anhaengen(Seite& s, std::string_view stueck) {
    if (stueck.empty()) return;
    QString q = Zeilen(std::string(stueck));
    if (s.text.empty()) {
      s.dokument->setPlainText(q);
    } else {
      // A CR ending the text and an LF beginning the piece are one line break.
      if (s.text.back() == '\r' && stueck.front() == '\n') q.remove(0, 1);
      QTextCursor c(s.dokument);
      c.movePosition(QTextCursor::End);
      c.insertText(q);
    }
    s.text.append(stueck);
  }

  // Shows the document `seite`, its newest line in view.
  void Wechseln(int seite) {
    if (seite != aktiv_) {
      aktiv_ = seite;
      SchriftAbgleichen();
      setDocument(seiten_[seite].dokument);
    }
    AmEnde();
  }

  // The newest line in view, the caret after it (as the layer has it).
  void AmEnde() {
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
  }

  Seite seiten_[2];
  int aktiv_ = 0;
};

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
      auto* e = new Textanzeige(eltern);
      e->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      e->SchriftAbgleichen();
      e->setContextMenuPolicy(Qt::NoContextMenu);
      e->setAcceptDrops(false);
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
    } else if (auto* e = dynamic_cast<Textanzeige*>(w)) {
      // A face the window names is set with the common properties; else the
      // fixed-pitch font of the system.
      if (t.fontSize() > 0 && t.fontName().empty()) {
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPointSizeF(t.fontSize());
        e->setFont(f);
      }
      e->SchriftAbgleichen();
      const bool quer = t.scrollBars() == ui::TextBox::ScrollBars::Horizontal ||
                        t.scrollBars() == ui::TextBox::ScrollBars::Both;
      e->setLineWrapMode(quer ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
      e->setHorizontalScrollBarPolicy(quer ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
      e->setReadOnly(t.locked());
      e->Zeigen(t.text());
    }
  }

  // A change of a multi-line box's text reaches its view as the change it is.
  void Aendern(Kontext& k, const ui::Control& c, QWidget* w, const ui::Change& ch) const override {
    auto* e = dynamic_cast<Textanzeige*>(w);
    if (!e || ch.property != ui::Property::Text) {
      Adapter::Aendern(k, c, w, ch);
      return;
    }
    auto& t = static_cast<const ui::TextBox&>(c);
    if (t.textEdit().replaced)
      e->Zeigen(t.text());
    else
      e->Bearbeiten(t.textEdit(), t.text());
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
        if (taste->matches(QKeySequence::SelectAll)) {
          // The whole text selected, in the layer (so that the next key
          // typed replaces it) and in the view; no key reaches the window.
          auto& t = static_cast<ui::TextBox&>(c);
          t.setSelStart(0);
          t.setSelLength(t.length());
          if (auto* pt = qobject_cast<QPlainTextEdit*>(static_cast<QWidget*>(o))) pt->selectAll();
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
