#pragma once
// Key codes and the event-order rules of the layer.
//
// Event order, as the windows rely on it:
// 1. A focus move requested inside an event handler (Control::setFocus) is
//    delivered after the outermost handler of the current user action has
//    returned: LostFocus of the old control, then GotFocus of the new one,
//    one request after the other in request order. A request made outside
//    any handler (a driver, a test) is delivered at once.
// 2. A key goes first to the form (only with KeyPreview) and then to the
//    focused control as KeyDown. When KeyDown leaves the key code (not 0),
//    the control's own navigation runs: Tab moves the focus, Enter clicks
//    the form's Default button (or the focused button), Esc clicks the Cancel
//    button, arrows move the caret, the grid cell or the list selection.
//    Then, for a key that makes a character (printable characters, Enter 13,
//    Esc 27, Backspace 8) and that was not used by Tab/Enter/Esc navigation,
//    KeyPress follows (form first with KeyPreview), also when KeyDown cleared
//    the key code; a character KeyPress leaves (not 0) is typed into a text
//    field. KeyUp ends the key.
// 3. Keys queued by the program (sendKeys: the Enter the point pick sends,
//    "{UP}{DOWN}", "{BS}{END}") go to the control that has the focus when
//    they are delivered: after every pending focus move.
// 4. A modal dialog (Form::showModal) and a message box block the handler
//    that opened them until they close. Focus moves and keys requested
//    before the dialog opened stay pending for the opener's action; the
//    dialog's own events are delivered inside it. A modal dialog belongs to
//    the form that was active when it opened: that form gets no Deactivate
//    when the dialog opens and no Activate when it closes (Activate is the
//    user's move between windows, not the return from a window's own
//    dialog); it is the active form again at once. Only when another form
//    was activated while the dialog was open does the opener get Activate
//    again, after the opener's handler has returned and before its pending
//    focus moves.
// 5. User input (ui/User.h) reaches only forms that can take it: the modal
//    dialog on top while one is open, enabled forms and usable controls, and
//    while a long work runs (LongWork) only controls marked active during
//    work.
#include <string_view>

namespace ui {

// Virtual key codes (KeyDown/KeyUp).
namespace key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18;  // Alt
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
// '0'..'9' are 48..57 and 'A'..'Z' are 65..90 (the character's capital).
inline constexpr int Numpad0 = 96;   // .. Numpad9 = 105
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;       // plus of the numeric keypad
inline constexpr int Subtract = 109;  // minus of the numeric keypad
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int F1 = 112;        // .. F12 = 123
inline constexpr int OemPlus = 187;   // "+" of the main keyboard
inline constexpr int OemComma = 188;  // ","
inline constexpr int OemMinus = 189;  // "-" of the main keyboard
inline constexpr int OemPeriod = 190; // "."
}  // namespace key

// The key code and character a typed character makes on the keyboard:
// letters give their capital's code (shift for capitals), digits their own,
// ",", ".", "-", "+" the keyboard codes above, the blank 32; other
// characters key code 0. `keyAscii` is the Windows-1252 code of the
// character (0 when it has none).
struct TypedKey {
  int keyCode = 0;
  int shift = 0;
  int keyAscii = 0;
};
TypedKey KeyForCharacter(char32_t ch);

// Keeps a user action (or a programmatic event chain) together: while one
// lives, focus moves are queued; when the outermost one ends the queued
// focus moves and keys are delivered. The dispatcher and ui/User.h use it;
// windows never need it.
class DispatchScope {
 public:
  DispatchScope();
  ~DispatchScope() noexcept(false);
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;
  static bool active();  // inside a handler of the current event loop level
  // The user action (or programmatic event chain) under way at the current
  // event-loop level: each outermost DispatchScope of a level begins a new
  // one, numbered across all levels. A message box opened inside an action
  // runs at a level of its own, so the action goes on when it closes; in a
  // modal dialog each of the user's actions is one of its own. A window
  // that refuses an input says so once per action by it.
  static long actions();

 private:
  bool outermost_;
};

// A nested event-loop level (modal dialog, message box): focus moves and
// keys pending at the outer level stay there; the inner level has its own.
class EventLevel {
 public:
  EventLevel();
  ~EventLevel();
  EventLevel(const EventLevel&) = delete;
  EventLevel& operator=(const EventLevel&) = delete;
};

// Queues keystrokes for the control that has the focus (rule 3). The text
// uses the usual notation: plain characters, "{ENTER}" or "~", "{ESC}",
// "{TAB}", "{UP}", "{DOWN}", "{LEFT}", "{RIGHT}", "{HOME}", "{END}", "{BS}",
// "{DEL}", "{PGUP}", "{PGDN}", "{F1}".."{F12}", "{ADD}", "{SUBTRACT}";
// "+", "^", "%" before a key add Shift, Ctrl, Alt; at the end of the text
// they send the modifier key itself ("+" alone: KeyDown of Shift, 16, with
// the Shift mask, no character); "{ENTER 5}" repeats a key (0 to 1000
// times). Any text is accepted: unknown or out-of-range keys ("{F13}",
// "{F99999999999}", "{ENTER x}") and an unclosed "{" are ignored, nothing
// throws. Outside any handler the keys are delivered at once.
void sendKeys(std::string_view keys);

// Delivers one key to a control now, by the rules above (used by sendKeys
// and ui/User.h). `keyAscii` 0 = the key makes no character.
void deliverKey(class Control& c, int keyCode, int shift, int keyAscii);
// Moves the focus to a control now (LostFocus, GotFocus); false when it
// cannot take the focus.
bool deliverFocus(class Control& c);

}  // namespace ui
