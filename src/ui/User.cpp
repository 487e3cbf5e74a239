/*
 * Turns one user action into the series of focus changes and events it causes on a control or
 * form. An action first tests whether its target can be reached, then holds the form alive, opens
 * a DispatchScope and, for presses, keys and choices, activates the form and moves the focus
 * before firing events. Handlers may close the form or disable the control at nearly every step,
 * so the longer actions test the target again before going on. A true result means the action was
 * accepted, not that all its events were fired.
 */
#include "ui/User.h"

#include "ui/Backend.h"
#include "ui/Dispatcher.h"
#include "ui/Events.h"

namespace ui::user {

namespace {

// A modal form shuts out every form except itself; without one, any loaded, visible and enabled
// form passes.
bool FormReachable(Form& f) {
  if (!f.isLoaded() || !f.visible() || !f.enabled()) return false;
  Form* m = modalForm();
  return !m || m == &f;
}

bool Reachable(Control& c) {
  if (!c.usableByUser() || !FormReachable(c.form())) return false;
  if (LongWork::running() && !c.activeDuringWork()) return false;
  return true;
}

// Still worth going on with the action after a handler ran.
bool StillThere(Control& c) { return c.form().isLoaded() && c.usableByUser(); }

void Bring(Form& f) {
  if (activeForm() != &f) activate(f);
}

// Codes not listed give 0, meaning the key makes no character. Keypad digits are computed from
// their offset: Numpad0 + 7 gives '7'.
int CharOfKey(int keyCode) {
  switch (keyCode) {
    case key::Return: return 13;
    case key::Escape: return 27;
    case key::Back: return 8;
    case key::Tab: return 9;
    case key::Space: return 32;
    // The numeric keypad types its character as well.
    case key::Add: return '+';
    case key::Subtract: return '-';
    case key::Multiply: return '*';
    case key::Divide: return '/';
    default:
      if (keyCode >= key::Numpad0 && keyCode <= key::Numpad0 + 9)
        return '0' + keyCode - key::Numpad0;
      return 0;
  }
}

}  // namespace

bool focus(Control& c) {
  if (!Reachable(c) || !c.canHaveFocus()) return false;
  // A handler may unload the form, and this reference keeps the object valid for the checks that
  // follow. It is declared before the scope, so it is released after it: the scope's destructor
  // still finds the form alive.
  auto keep = c.form().shared_from_this();
  DispatchScope scope;
  Bring(c.form());
  return deliverFocus(c);
}

bool key(Control& c, int keyCode, int shift) {
  return keyChar(c, keyCode, shift, CharOfKey(keyCode));
}

bool keyChar(Control& c, int keyCode, int shift, int keyAscii) {
  if (!Reachable(c) || !c.canHaveFocus()) return false;
  auto keep = c.form().shared_from_this();
  DispatchScope scope;
  Bring(c.form());
  // Focus is delivered only when it is elsewhere, so repeated keys cause no repeated focus events.
  // If the focus cannot be moved, the key is dropped, yet the action counts as accepted.
  if (c.form().activeControl() != &c && !deliverFocus(c)) return true;
  if (!StillThere(c)) return true;
  deliverKey(c, keyCode, shift, keyAscii);
  return true;
}

bool type(Control& c, std::string_view text) {
  if (!Reachable(c) || !c.canHaveFocus()) return false;
  Control* target = &c;
  size_t i = 0;
  bool first = true;
  while (i < text.size()) {
    size_t len = 1;
    // UTF-8 continuation bytes have the form 10xxxxxx, so they are added to the lead byte before
    // decoding: C3 A4 gives len 2 and is typed as one character.
    while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80)
      ++len;
    TypedKey k = KeyForCharacter(detail::DecodeUtf8(text.substr(i, len)));
    i += len;
    if (!first) {
      // Later characters go where the focus is now, as on a keyboard.
      Form* f = activeForm();
      target = f ? f->activeControl() : nullptr;
      if (!target) return true;
    }
    first = false;
    // When a handler has moved the focus to a control that refuses keys, the rest of the text is
    // dropped without an error.
    if (!keyChar(*target, k.keyCode, k.shift, k.keyAscii)) return true;
  }
  return true;
}

bool click(Control& c) {
  if (!Reachable(c)) return false;
  auto keep = c.form().shared_from_this();
  DispatchScope scope;
  Bring(c.form());
  // Controls that cannot take the focus are clicked all the same, and a failed focus move does not
  // stop the click.
  if (c.canHaveFocus()) deliverFocus(c);
  if (!StillThere(c)) return true;
  double x = c.width() / 2.0, y = c.height() / 2.0;
  c.fireMouseDown(kLeftButton, 0, x, y);
  if (!StillThere(c)) return true;
  c.fireMouseUp(kLeftButton, 0, x, y);
  if (!StillThere(c)) return true;
  switch (c.kind()) {
    // These two kinds act through their value and fireClick is not called here. Any check box
    // value other than 1 becomes 1, so 0 and 2 both end up checked.
    case ControlKind::CheckBox: {
      auto& cb = static_cast<CheckBox&>(c);
      cb.setValue(cb.value() == 1 ? 0 : 1);
      break;
    }
    case ControlKind::OptionButton:
      static_cast<OptionButton&>(c).setValue(true);
      break;
    default:
      c.fireClick();
      break;
  }
  return true;
}

bool dblClick(Control& c) {
  // The complete single click runs first, in its own dispatch scope. It also returns true when a
  // handler cut it short, hence the check that follows.
  if (!click(c)) return false;
  if (!StillThere(c)) return true;
  auto keep = c.form().shared_from_this();
  DispatchScope scope;
  c.fireDblClick();
  return true;
}

bool mouseDown(Control& c, int button, int shift, double x, double y) {
  if (!Reachable(c)) return false;
  auto keep = c.form().shared_from_this();
  DispatchScope scope;
  Bring(c.form());
  if (c.canHaveFocus()) deliverFocus(c);
  if (!StillThere(c)) return true;
  c.fireMouseDown(button, shift, x, y);
  return true;
}

// Unlike a press, release and movement neither activate the form nor move the focus.
bool mouseUp(Control& c, int button, int shift, double x, double y) {
  if (!Reachable(c)) return false;
  auto keep = c.form().shared_from_this();
  DispatchScope scope;
  c.fireMouseUp(button, shift, x, y);
  return true;
}

bool mouseMove(Control& c, int button, int shift, double x, double y) {
  if (!Reachable(c)) return false;
  auto keep = c.form().shared_from_this();
  DispatchScope scope;
  c.fireMouseMove(button, shift, x, y);
  return true;
}

bool clickCell(Grid& g, int row, int col, int button) {
  if (!Reachable(g) || row < 0 || row >= g.rows() || col < 0 || col >= g.cols()) return false;
  auto keep = g.form().shared_from_this();
  DispatchScope scope;
  Bring(g.form());
  deliverFocus(g);
  if (!StillThere(g)) return true;
  g.setMouseCell(row, col);
  // Position of the cell's centre, for the mouse event.
  double x = 0, y = 0;
  // Adds the sizes before the cell, then half its own: with columns 100 and 200 wide, column 1
  // gives x = 100 + 100 = 200.
  for (int c = 0; c < col; ++c) x += g.colWidth(c);
  for (int r = 0; r < row; ++r) y += g.rowHeight(r);
  x += g.colWidth(col) / 2.0;
  y += g.rowHeight(row) / 2.0;
  // Heading cells take the mouse events but never become the current cell: with one fixed row, a
  // click in row 0 skips this block.
  if (button == kLeftButton && row >= g.fixedRows() && col >= g.fixedCols()) {
    g.select(row, col);
    if (!StillThere(g)) return true;
    // The cell clicked into shows its text selected, also when the cursor
    // stood in it already (the first key typed replaces the text).
    if (g.row() == row && g.col() == col && !g.text().empty() && !g.textSelected())
      g.setTextSelected(g.text());
  }
  if (!StillThere(g)) return true;
  g.fireMouseDown(button, 0, x, y);
  if (!StillThere(g)) return true;
  g.fireMouseUp(button, 0, x, y);
  if (!StillThere(g)) return true;
  if (button == kLeftButton) g.fireClick();
  return true;
}

bool dblClickCell(Grid& g, int row, int col) {
  if (!clickCell(g, row, col)) return false;
  if (!StillThere(g)) return true;
  auto keep = g.form().shared_from_this();
  DispatchScope scope;
  g.fireDblClick();
  return true;
}

bool choose(ListControl& l, int listIndex) {
  if (!Reachable(l) || listIndex < 0 || listIndex >= l.listCount()) return false;
  auto keep = l.form().shared_from_this();
  DispatchScope scope;
  Bring(l.form());
  deliverFocus(l);
  if (!StillThere(l)) return true;
  l.setListIndex(listIndex);
  return true;
}

bool scroll(ScrollBar& s, int value) {
  if (!Reachable(s)) return false;
  auto keep = s.form().shared_from_this();
  DispatchScope scope;
  Bring(s.form());
  deliverFocus(s);
  if (!StillThere(s)) return true;
  s.setValue(value);
  return true;
}

bool formMouseDown(Form& f, int button, int shift, double x, double y) {
  // A form has no exemption from long work as single controls do, so its own mouse events and
  // closing are refused while work runs.
  if (!FormReachable(f) || LongWork::running()) return false;
  auto keep = f.shared_from_this();
  DispatchScope scope;
  Bring(f);
  f.onMouseDown(button, shift, x, y);
  return true;
}

bool formMouseMove(Form& f, int button, int shift, double x, double y) {
  if (!FormReachable(f) || LongWork::running()) return false;
  auto keep = f.shared_from_this();
  DispatchScope scope;
  f.onMouseMove(button, shift, x, y);
  return true;
}

bool closeByFrame(Form& f) {
  if (!FormReachable(f) || LongWork::running()) return false;
  auto keep = f.shared_from_this();
  DispatchScope scope;
  // False can therefore mean that the form was out of reach or that it stayed open.
  return f.unload(CloseReason::Frame);
}

bool resize(Form& f, int width, int height) {
  // Needs less than the other actions: a disabled form, or one behind a modal dialog, can still be
  // resized, even during long work.
  if (!f.isLoaded() || !f.visible()) return false;
  auto keep = f.shared_from_this();
  DispatchScope scope;
  f.move(f.left(), f.top(), width, height);
  return true;
}

bool activateForm(Form& f) {
  if (!FormReachable(f)) return false;
  auto keep = f.shared_from_this();
  DispatchScope scope;
  activate(f);
  return true;
}

}  // namespace ui::user
