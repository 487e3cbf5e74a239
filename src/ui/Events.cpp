/*
 * Runs keyboard input, focus moves and form activations through per-level queues. Code that raises
 * events holds a DispatchScope; when the outermost one of a level ends, Drain empties that level's
 * queues through activate, deliverFocus and deliverKey. Those open scopes of their own, but the
 * raised depth keeps them from draining again. sendKeys parses a key string and only fills the
 * queue, so its keys wait for the handler chain in progress. An EventLevel puts fresh queues on
 * top of the stack, which leaves the outer level's pending work untouched until it is popped.
 */
#include "ui/Events.h"

#include <cctype>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "store/Textdatei.h"
#include "ui/Dispatcher.h"
#include "ui/Form.h"
#include "ui/Grid.h"

namespace ui {

namespace {

struct PendingKey {
  int keyCode;
  int shift;
  int keyAscii;
};

struct Pending {
  // Weak, so a queued request doesn't keep a closed form alive. The raw control pointer may be
  // dereferenced only after this has locked. Keys leave it empty.
  std::weak_ptr<Form> form;
  Control* control = nullptr;  // focus request; null for a key
  PendingKey key{};
};

struct Level {
  // Open scopes plus the delivery Drain is running. 0 means the level is idle, and the next scope
  // on it becomes the outermost.
  int depth = 0;
  // The user action this level is in: the number its last outermost scope
  // drew when it began.
  long action = 0;
  std::deque<std::weak_ptr<Form>> activations;
  std::deque<Pending> focus;
  std::deque<Pending> keys;
};

// The dispatcher's state: one level per running event loop (the program's
// own plus one per open modal dialog or message box).
struct DispatchZustand {
  // Starts with one level and never drops below it, so levels.back() is valid everywhere without a
  // check.
  std::vector<Level> levels = std::vector<Level>(1);
  long actions = 0;  // outermost scopes begun at any level, numbered
};
DispatchZustand& Z() {
  static DispatchZustand z;
  return z;
}

// Upper bound of deliveries per drain, so two handlers that keep moving the
// focus to each other cannot hang the program.
constexpr int kMaxDeliveries = 10000;

Control* FocusedControl() {
  Form* f = activeForm();
  return f ? f->activeControl() : nullptr;
}

// Delivers one entry per pass and then looks at the queues afresh: activations first, then focus
// moves, then keys. A focus move queued by the handler of one key is thus done before the next key
// is sent. After kMaxDeliveries passes the loop stops and the rest stays queued.
void Drain(size_t levelIndex) {
  int guard = 0;
  while (levelIndex < Z().levels.size() && guard++ < kMaxDeliveries) {
    // Fetched anew on each pass: a handler that opens an EventLevel grows the vector and may move
    // its elements, so no reference may be kept across a delivery. Back holds an index for the
    // same reason.
    Level& l = Z().levels[levelIndex];
    Pending p;
    bool isKey;
    if (!l.activations.empty()) {
      auto f = l.activations.front().lock();
      l.activations.pop_front();
      // The entry is already popped, so an activation whose form is gone, unloaded or hidden, or
      // that meets an open modal form, is dropped and not retried.
      if (f && f->isLoaded() && f->visible() && !modalForm()) {
        ++l.depth;
        struct Back {
          size_t i;
          ~Back() {
            if (i < Z().levels.size()) --Z().levels[i].depth;
          }
        } back{levelIndex};
        activate(*f);
      }
      continue;
    } else if (!l.focus.empty()) {
      p = l.focus.front();
      l.focus.pop_front();
      isKey = false;
    } else if (!l.keys.empty()) {
      p = l.keys.front();
      l.keys.pop_front();
      isKey = true;
    } else {
      break;
    }
    // Makes scopes opened during the delivery inner ones, so they neither drain recursively nor
    // draw a new action number. Back undoes it even when a handler throws.
    ++Z().levels[levelIndex].depth;
    struct Back {
      size_t i;
      ~Back() {
        if (i < Z().levels.size()) --Z().levels[i].depth;
      }
    } back{levelIndex};
    if (!isKey) {
      auto f = p.form.lock();
      // A key goes to the control that has the focus now, not when it was queued; with no focused
      // control it is discarded.
      if (f && f->isLoaded()) deliverFocus(*p.control);
    } else if (Control* c = FocusedControl()) {
      deliverKey(*c, p.key.keyCode, p.key.shift, p.key.keyAscii);
    }
  }
}

// Encodes one code point as UTF-8.
std::string Utf8(char32_t ch) {
  std::string s;
  if (ch < 0x80) {
    s += static_cast<char>(ch);
  } else if (ch < 0x800) {
    s += static_cast<char>(0xC0 | (ch >> 6));
    s += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    s += static_cast<char>(0xE0 | (ch >> 12));
    s += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (ch >> 18));
    s += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return s;
}

// Largest repeat count of a key ("{DOWN 20}").
constexpr int kMaxRepeat = 1000;

// A decimal number of at most `hoechstens`, written with digits only; -1 for
// anything else (empty, a sign, other characters, too large).
int ZahlOderMinus(std::string_view text, int hoechstens) {
  // Nine digits at most, so the sum stays below 1000000000 and cannot overflow an int. Leading
  // zeros are accepted: "007" gives 7.
  if (text.empty() || text.size() > 9) return -1;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n <= hoechstens ? n : -1;
}

void QueueKey(int keyCode, int shift, int keyAscii) {
  Pending p;
  p.key = PendingKey{keyCode, shift, keyAscii};
  Z().levels.back().keys.push_back(p);
}

// Moves to the next focusable button of the group in arrow direction and selects it, wrapping at
// both ends. Returns whether the key was an arrow, even if no other button could take the focus.
bool OptionArrow(OptionButton& o, int keyCode) {
  int step = 0;
  if (keyCode == key::Down || keyCode == key::Right) step = 1;
  if (keyCode == key::Up || keyCode == key::Left) step = -1;
  if (step == 0) return false;
  auto g = o.group();
  int n = static_cast<int>(g.size());
  int at = 0;
  for (int i = 0; i < n; ++i)
    if (g[i] == &o) at = i;
  for (int k = 1; k < n; ++k) {
    // The added n keeps the index non-negative, since % of a negative number is not positive in
    // C++. With n = 3, at = 0 and step = -1, k = 1 gives (-1 + 3) % 3 = 2, the last button.
    OptionButton* next = g[((at + step * k) % n + n) % n];
    if (next->canHaveFocus()) {
      deliverFocus(*next);
      next->setValue(true);
      break;
    }
  }
  return true;
}

}  // namespace

namespace detail {
// Decodes one UTF-8 sequence (malformed input gives U+FFFD).
char32_t DecodeUtf8(std::string_view s) {
  if (s.empty()) return 0xFFFD;
  unsigned char b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) return b0;
  // Number of continuation bytes announced by the lead byte; -1 for a byte that cannot start a
  // sequence. The view must hold exactly this one sequence.
  int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || static_cast<int>(s.size()) != extra + 1) return 0xFFFD;
  // The shift leaves just the payload bits of the lead byte. For C3 A4, extra is 1: C3 & 1F = 3,
  // then 3 << 6 | 24 (hex) = E4, the letter ä.
  char32_t cp = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
  return cp;
}

void QueueFocus(Control& c) {
  Pending p;
  // Needs a form owned by a shared_ptr; otherwise the weak pointer is empty and Drain discards the
  // request.
  p.form = c.form().weak_from_this();
  p.control = &c;
  Z().levels.back().focus.push_back(p);
}
bool FocusPending(const Form& f) {
  for (auto& p : Z().levels.back().focus)
    if (p.form.lock().get() == &f) return true;
  return false;
}
void QueueActivate(Form& f) { Z().levels.back().activations.push_back(f.weak_from_this()); }
// Leaves the action counter running, so numbers handed out before the reset do not come up again.
void ResetDispatcher() { Z().levels = std::vector<Level>(1); }
}  // namespace detail

TypedKey KeyForCharacter(char32_t ch) {
  TypedKey k;
  std::string cp = Cp1252AusUtf8(Utf8(ch));
  // A '?' from the conversion counts only if '?' was asked for; for another character it means
  // there is no single-byte code, and keyAscii keeps its default.
  if (cp.size() == 1 && !(cp[0] == '?' && ch != U'?'))
    k.keyAscii = static_cast<unsigned char>(cp[0]);
  if (ch >= U'a' && ch <= U'z') {
    k.keyCode = static_cast<int>(ch - 32);
  } else if (ch >= U'A' && ch <= U'Z') {
    k.keyCode = static_cast<int>(ch);
    k.shift = kShiftMask;
  } else if (ch >= U'0' && ch <= U'9') {
    k.keyCode = static_cast<int>(ch);
  } else if (ch == U' ') {
    k.keyCode = key::Space;
  } else if (ch == U',') {
    k.keyCode = key::OemComma;
  } else if (ch == U'.') {
    k.keyCode = key::OemPeriod;
  } else if (ch == U'-') {
    k.keyCode = key::OemMinus;
  } else if (ch == U'+') {
    k.keyCode = key::OemPlus;
  }
  return k;
}

DispatchScope::DispatchScope() : outermost_(Z().levels.back().depth == 0) {
  // The counter is shared by all levels, so a dialog's actions never reuse a number of the window
  // below, which finds its own number unchanged once the dialog's level is popped.
  if (outermost_) Z().levels.back().action = ++Z().actions;
  ++Z().levels.back().depth;
}

long DispatchScope::actions() { return Z().levels.back().action; }

// May throw, because the handlers run by Drain may. During stack unwinding it does not drain: a
// second exception leaving a destructor would end the program.
DispatchScope::~DispatchScope() noexcept(false) {
  size_t i = Z().levels.size() - 1;
  // The check covers a ResetDispatcher called while this scope was open, which leaves a fresh
  // level of depth 0.
  if (Z().levels[i].depth > 0) --Z().levels[i].depth;
  if (!outermost_ || Z().levels[i].depth != 0 || std::uncaught_exceptions() != 0) return;
  try {
    Drain(i);
  } catch (...) {
    // A handler failed: what it left pending is dropped with it.
    if (i < Z().levels.size()) {
      Z().levels[i].activations.clear();
      Z().levels[i].focus.clear();
      Z().levels[i].keys.clear();
    }
    throw;
  }
}

bool DispatchScope::active() { return Z().levels.back().depth > 0; }

EventLevel::EventLevel() { Z().levels.emplace_back(); }
EventLevel::~EventLevel() {
  if (Z().levels.size() > 1) Z().levels.pop_back();
}

// Moves the focus at once, unlike QueueFocus. Returns false if the form is unloaded, another form
// is modal or the control cannot take the focus; true without any event if it already has it.
bool deliverFocus(Control& c) {
  Form& f = c.form();
  if (!f.isLoaded() || !c.canHaveFocus()) return false;
  Form* modal = modalForm();
  if (modal && modal != &f) return false;
  // Declared before the scope and so destroyed after it: the form outlives the drain that the
  // scope's end may start.
  auto keep = f.shared_from_this();
  DispatchScope scope;
  if (activeForm() != &f) activate(f);
  Control* old = f.activeControl();
  if (old == &c) return true;
  // Set before the events, so both handlers already see the new active control. The LostFocus
  // handler may unload the form, hence the second isLoaded check.
  FormAccess::setActiveControl(f, &c);
  if (old) old->fireLostFocus();
  if (f.isLoaded()) c.fireGotFocus();
  return true;
}

// Plays one complete keystroke: KeyDown, navigation, KeyPress with the typed character, KeyUp.
// With keyPreview the form's handler comes before the control's at each stage. Any handler may
// unload the form, so alive() is asked again before going on.
void deliverKey(Control& c, int keyCode, int shift, int keyAscii) {
  Form& f = c.form();
  if (!f.isLoaded()) return;
  auto keep = f.shared_from_this();
  DispatchScope scope;
  auto alive = [&] { return f.isLoaded(); };

  // Working copy for the handlers. If it is 0 afterwards, the control's KeyDown or the navigation
  // is skipped, but KeyPress still follows.
  int kc = keyCode;
  if (f.keyPreview()) {
    DispatchScope s;
    f.onKeyDown(kc, shift);
  }
  if (kc != 0 && alive()) c.fireKeyDown(kc, shift);
  if (!alive()) return;

  bool used = false;  // Tab, Enter or Esc did the dialog's navigation
  if (kc != 0) {
    if (kc == key::Tab) {
      if (Control* n = f.nextInTabOrder(&c, (shift & kShiftMask) != 0)) deliverFocus(*n);
      used = true;
    } else if (kc == key::Return) {
      // A focused button takes Enter itself, otherwise the default button does. If that button is
      // missing or unusable, used stays false and character 13 goes on to KeyPress.
      Button* b = c.kind() == ControlKind::Button ? static_cast<Button*>(&c) : f.defaultButton();
      if (b && b->usableByUser()) {
        b->fireClick();
        used = true;
      }
    } else if (kc == key::Escape) {
      Button* b = f.cancelButton();
      if (b && b->usableByUser()) {
        b->fireClick();
        used = true;
      }
    } else {
      switch (c.kind()) {
        case ControlKind::TextBox:
          static_cast<TextBox&>(c).navigate(kc);
          break;
        case ControlKind::Grid:
          static_cast<Grid&>(c).navigate(kc, shift);
          break;
        case ControlKind::ListBox:
          static_cast<ListBox&>(c).navigate(kc);
          break;
        case ControlKind::DirList:
          static_cast<DirList&>(c).navigate(kc);
          break;
        case ControlKind::ComboBox:
          static_cast<ComboBox&>(c).navigate(kc);
          break;
        case ControlKind::ScrollBar:
          static_cast<ScrollBar&>(c).navigate(kc);
          break;
        case ControlKind::OptionButton:
          OptionArrow(static_cast<OptionButton&>(c), kc);
          break;
        default:
          break;
      }
    }
  }
  if (!alive()) return;

  if (keyAscii != 0 && !used) {
    int ka = keyAscii;
    if (f.keyPreview()) {
      DispatchScope s;
      f.onKeyPress(ka);
    }
    if (ka != 0 && alive()) c.fireKeyPress(ka);
    if (ka != 0 && alive()) {
      switch (c.kind()) {
        case ControlKind::TextBox:
          static_cast<TextBox&>(c).typeCharacter(ka);
          break;
        case ControlKind::ComboBox:
          static_cast<ComboBox&>(c).typeCharacter(ka);
          break;
        case ControlKind::Button:
          if (ka == 32 && c.usableByUser()) c.fireClick();
          break;
        case ControlKind::CheckBox:
          if (ka == 32 && c.usableByUser()) {
            auto& cb = static_cast<CheckBox&>(c);
            // Only 1 is cleared; any other value becomes 1.
            cb.setValue(cb.value() == 1 ? 0 : 1);
          }
          break;
        case ControlKind::OptionButton:
          if (ka == 32 && c.usableByUser()) static_cast<OptionButton&>(c).setValue(true);
          break;
        default:
          break;
      }
    }
  }
  if (!alive()) return;
  // Starts again from the original code, so a kc set to 0 does not suppress KeyUp. It goes to c
  // even if Tab has moved the focus on.
  int ku = keyCode;
  if (f.keyPreview()) {
    DispatchScope s;
    f.onKeyUp(ku, shift);
  }
  if (ku != 0 && alive()) c.fireKeyUp(ku, shift);
}

void sendKeys(std::string_view keys) {
  std::vector<PendingKey> list;
  int shift = 0;
  int modifierKey = 0;  // the key of the last modifier still waiting for its key
  size_t i = 0;
  while (i < keys.size()) {
    char ch = keys[i];
    if (ch == '+' || ch == '^' || ch == '%') {
      // Modifiers add up until a key uses them: "+^a" sends one key with both masks, and the key
      // after it has none.
      shift |= ch == '+' ? kShiftMask : ch == '^' ? kCtrlMask : kAltMask;
      modifierKey = ch == '+' ? key::Shift : ch == '^' ? key::Control : key::Menu;
      ++i;
      continue;
    }
    if (ch == '~') {
      list.push_back({key::Return, shift, 13});
      shift = 0;
      ++i;
      continue;
    }
    if (ch == '{') {
      // An unclosed brace ends the parsing; keys read before it are still sent.
      size_t end = keys.find('}', i + 2);  // "{}}" names the brace itself
      if (end == std::string_view::npos) break;
      std::string name(keys.substr(i + 1, end - i - 1));
      for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      i = end + 1;
      // "{ENTER 5}": the key that many times (0 to kMaxRepeat); any other
      // count makes the whole key unknown.
      int wiederholen = 1;
      // In "{DOWN 20}" the blank is at 4, giving the name "DOWN" and the count 20. The test blank
      // > 0 keeps "{ }" as the space character.
      if (size_t blank = name.rfind(' '); blank != std::string::npos && blank > 0) {
        wiederholen = ZahlOderMinus(std::string_view(name).substr(blank + 1), kMaxRepeat);
        name.resize(blank);
        if (wiederholen < 0) name.clear();
      }
      PendingKey k{0, shift, 0};
      if (name == "ENTER")
        k = {key::Return, shift, 13};
      else if (name == "ESC" || name == "ESCAPE")
        k = {key::Escape, shift, 27};
      else if (name == "TAB")
        k = {key::Tab, shift, 9};
      else if (name == "BS" || name == "BACKSPACE" || name == "BKSP")
        k = {key::Back, shift, 8};
      else if (name == "UP")
        k.keyCode = key::Up;
      else if (name == "DOWN")
        k.keyCode = key::Down;
      else if (name == "LEFT")
        k.keyCode = key::Left;
      else if (name == "RIGHT")
        k.keyCode = key::Right;
      else if (name == "HOME")
        k.keyCode = key::Home;
      else if (name == "END")
        k.keyCode = key::End;
      else if (name == "DEL" || name == "DELETE")
        k.keyCode = key::Delete;
      else if (name == "INS" || name == "INSERT")
        k.keyCode = key::Insert;
      else if (name == "PGUP")
        k.keyCode = key::PageUp;
      else if (name == "PGDN")
        k.keyCode = key::PageDown;
      else if (name == "ADD")
        k = {key::Add, shift, '+'};
      else if (name == "SUBTRACT")
        k = {key::Subtract, shift, '-'};
      else if (name.size() >= 2 && name[0] == 'F') {
        int n = ZahlOderMinus(std::string_view(name).substr(1), 12);
        // Relies on consecutive function key codes: "F12" gives F1 + 11. "F0" and "F13" leave the
        // code 0, so nothing is sent.
        if (n >= 1) k.keyCode = key::F1 + n - 1;
      } else if (name.size() == 1) {
        TypedKey t = KeyForCharacter(static_cast<unsigned char>(name[0]));
        k = {t.keyCode, shift | t.shift, t.keyAscii};
      }
      if (k.keyCode != 0 || k.keyAscii != 0)
        for (int n = 0; n < wiederholen; ++n) list.push_back(k);
      shift = 0;
      continue;
    }
    // A plain character (one UTF-8 sequence).
    size_t len = 1;
    // Takes in the continuation bytes (10xxxxxx), so a character such as ä is decoded from both
    // its bytes and becomes one key.
    while (i + len < keys.size() && (static_cast<unsigned char>(keys[i + len]) & 0xC0) == 0x80)
      ++len;
    TypedKey t = KeyForCharacter(detail::DecodeUtf8(keys.substr(i, len)));
    i += len;
    // Shift on a small letter types its capital.
    if ((shift & kShiftMask) && t.keyAscii >= 'a' && t.keyAscii <= 'z') t.keyAscii -= 32;
    list.push_back({t.keyCode, shift | t.shift, t.keyAscii});
    shift = 0;
  }
  // A modifier with no key after it ("+" alone) is a keystroke of the
  // modifier key itself: KeyDown with its key code, no character.
  if (shift != 0) list.push_back({modifierKey, shift, 0});
  // Inside a handler the keys only wait for the outermost scope to end. Otherwise the local scope
  // drains them as it closes, so they have been delivered when sendKeys returns.
  if (DispatchScope::active()) {
    for (auto& k : list) QueueKey(k.keyCode, k.shift, k.keyAscii);
  } else {
    DispatchScope scope;
    for (auto& k : list) QueueKey(k.keyCode, k.shift, k.keyAscii);
  }
}

}  // namespace ui
