/*
 * Keeps the state of a form's controls and turns changes to it into notices and events, without
 * drawing anything. The usual path of a setter is to store the new value, report a Property
 * through Control::notify to the form, and then, where the change counts as an event, call the
 * window's handler through a fire function. Keys come in through typeCharacter and navigate, which
 * end in the same setters, so typed and programmed changes behave alike. Text positions count
 * characters while the strings hold UTF-8 bytes. Timer is the one control here that also calls the
 * back end.
 */
#include "ui/Control.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "store/Textdatei.h"
#include "ui/Backend.h"
#include "ui/Dispatcher.h"
#include "ui/Events.h"
#include "ui/Form.h"

namespace ui {

namespace {
// Byte offset of character `n` in a UTF-8 text (the end when beyond).
size_t ByteOffset(const std::string& s, int n) {
  // Steps over one lead byte and then its continuation bytes (10xxxxxx) per character. In "aäb"
  // with n = 2 the first round ends at 1 and the second skips both bytes of "ä", giving 3. A
  // negative n gives 0.
  size_t i = 0;
  int count = 0;
  while (i < s.size() && count < n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    ++count;
  }
  return i;
}
// Counts the bytes that are not continuation bytes, the same rule ByteOffset steps by, so that
// counts and offsets agree on valid UTF-8.
int CharCount(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
// Key codes are single Windows-1252 bytes. Code 228 becomes the two bytes of "ä", so one typed key
// may add several bytes to a text.
std::string CharUtf8(int keyAscii) {
  char b = static_cast<char>(keyAscii & 0xFF);
  return Utf8AusCp1252(std::string_view(&b, 1));
}
}  // namespace

const char* ControlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
      return "TextBox";
    case ControlKind::Label:
      return "Label";
    case ControlKind::Button:
      return "Button";
    case ControlKind::CheckBox:
      return "CheckBox";
    case ControlKind::OptionButton:
      return "OptionButton";
    case ControlKind::ComboBox:
      return "ComboBox";
    case ControlKind::ListBox:
      return "ListBox";
    case ControlKind::Frame:
      return "Frame";
    case ControlKind::Line:
      return "Line";
    case ControlKind::ImageButton:
      return "ImageButton";
    case ControlKind::ScrollBar:
      return "ScrollBar";
    case ControlKind::MenuItem:
      return "MenuItem";
    case ControlKind::ToolBar:
      return "ToolBar";
    case ControlKind::StatusBar:
      return "StatusBar";
    case ControlKind::Grid:
      return "Grid";
    case ControlKind::Picture:
      return "Picture";
    case ControlKind::Timer:
      return "Timer";
    case ControlKind::DriveList:
      return "DriveList";
    case ControlKind::DirList:
      return "DirList";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler that
  // checks switches can report a newly added kind.
  return "?";
}

// --- Control -----------------------------------------------------------------

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
  // These are exactly the kinds that canHaveFocus refuses. A new kind that cannot take the focus
  // has to be entered here and left out there.
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Line:
    case ControlKind::ImageButton:
    case ControlKind::MenuItem:
    case ControlKind::ToolBar:
    case ControlKind::StatusBar:
    case ControlKind::Timer:
      tabStop_ = false;
      break;
    default:
      break;
  }
}

Control::~Control() = default;

// The meaning of row and col depends on the property: a status bar passes the panel number, a
// picture the index of an appended item.
void Control::notify(Property p, int row, int col) {
  form_.notify(Change{&form_, this, p, row, col});
}

// The chain of containers must not form a circle, since shownToUser and usableByUser follow it
// until they meet null.
void Control::setContainer(Control* c) { setProperty(container_, c, Property::Geometry); }

void Control::setLeft(int v) { setPropertyIfChanged(left_, v, Property::Geometry); }
void Control::setTop(int v) { setPropertyIfChanged(top_, v, Property::Geometry); }
void Control::setWidth(int v) { setPropertyIfChanged(width_, v, Property::Geometry); }
void Control::setHeight(int v) { setPropertyIfChanged(height_, v, Property::Geometry); }
// Writes all four values before the single notice, so an observer does not see a half-moved
// control. The notice goes out even when nothing differs.
void Control::move(int l, int t, int w, int h) {
  left_ = l;
  top_ = t;
  width_ = w;
  height_ = h;
  notify(Property::Geometry);
}

void Control::setVisible(bool v) { setPropertyIfChanged(visible_, v, Property::Visible); }
void Control::setEnabled(bool v) {
  // The hook runs only on a real change, when enabled_ already has its new value.
  if (setPropertyIfChanged(enabled_, v, Property::Enabled)) enabledChanged();
}

// One hidden container hides everything inside it, whatever the inner controls' own flags say.
// Being disabled plays no part here.
bool Control::shownToUser() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_) return false;
  return form_.visible();
}

// Stricter than shownToUser: each level must also be enabled, and the form enabled and loaded.
bool Control::usableByUser() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_ || !c->enabled_) return false;
  return form_.visible() && form_.enabled() && form_.isLoaded();
}

bool Control::canHaveFocus() const {
  switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::DriveList:
    case ControlKind::DirList:
    case ControlKind::ScrollBar:
    case ControlKind::Grid:
    case ControlKind::Picture:
      return usableByUser();
    default:
      return false;
  }
}

// Each form remembers its own active control, so the form must also be the active one.
bool Control::hasFocus() const { return form_.activeControl() == this && activeForm() == &form_; }

// Inside a handler the request is only queued, so the focus has not yet moved when this returns.
// Outside one it is delivered at once, under a scope of its own, so that further requests from the
// focus handlers are queued in turn.
void Control::setFocus() {
  if (DispatchScope::active()) {
    detail::QueueFocus(*this);
  } else {
    DispatchScope scope;
    deliverFocus(*this);
  }
}

void Control::setToolTip(std::string t) { setProperty(toolTip_, std::move(t), Property::ToolTip); }
void Control::setTag(std::string t) { setProperty(tag_, std::move(t), Property::Tag); }
void Control::setFontBold(bool b) { setPropertyIfChanged(fontBold_, b, Property::Font); }
void Control::setFontSize(double s) { setProperty(fontSize_, s, Property::Font); }
void Control::setFontName(std::string n) { setPropertyIfChanged(fontName_, n, Property::Font); }
void Control::setFontItalic(bool b) { setPropertyIfChanged(fontItalic_, b, Property::Font); }
void Control::setFontUnderline(bool b) { setPropertyIfChanged(fontUnderline_, b, Property::Font); }
void Control::setFontStrikeout(bool b) { setPropertyIfChanged(fontStrikeout_, b, Property::Font); }
void Control::setForeColour(long c) { setProperty(foreColour_, c, Property::Colour); }
void Control::setBackColour(long c) { setProperty(backColour_, c, Property::Colour); }

// The fire functions keep the form alive while the handler runs (a handler
// may unload its own form) and mark the time inside a handler, so focus
// requests made there are queued.
#define QX_FIRE(handler, ...)             \
  do {                                    \
    if (!handler) return;                 \
    auto keep = form_.shared_from_this(); \
    DispatchScope scope;                  \
    auto h = handler;                     \
    h(__VA_ARGS__);                       \
  } while (0)

// The macro calls a copy of the handler, so a handler may assign a new function to its own event
// while it runs. An empty handler returns before any scope is opened.
void Control::fireHandler(const std::function<void()>& handler) { QX_FIRE(handler); }

void Control::fireClick() { fireHandler(onClick); }
void Control::fireDblClick() { fireHandler(onDblClick); }
void Control::fireGotFocus() { fireHandler(onGotFocus); }
void Control::fireLostFocus() { fireHandler(onLostFocus); }
// The key code is passed on by reference, so a change made by a handler that takes it so reaches
// the caller.
void Control::fireKeyDown(int& keyCode, int shift) { QX_FIRE(onKeyDown, keyCode, shift); }
void Control::fireKeyUp(int& keyCode, int shift) { QX_FIRE(onKeyUp, keyCode, shift); }
void Control::fireKeyPress(int& keyAscii) { QX_FIRE(onKeyPress, keyAscii); }
void Control::fireMouseDown(int b, int s, double x, double y) { QX_FIRE(onMouseDown, b, s, x, y); }
void Control::fireMouseUp(int b, int s, double x, double y) { QX_FIRE(onMouseUp, b, s, x, y); }
void Control::fireMouseMove(int b, int s, double x, double y) { QX_FIRE(onMouseMove, b, s, x, y); }

// --- TextBox -----------------------------------------------------------------

TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::TextBox, std::move(name), index) {}

// A kept text may be long, so its character count is the one its owner passed in and is not
// counted again.
int TextBox::length() const { return kept_ ? keptChars_ : CharCount(text_); }

// The common end of setText and of typing. An equal text only moves the caret and drops the
// selection, without onChange. The maximum length is not checked here, so it limits typing but not
// setText.
void TextBox::changeText(std::string t, int caret) {
  // Has to come first, while text() still gives the old content.
  bool changed = t != text();
  kept_ = nullptr;
  text_ = std::move(t);
  // length() must already see the new text, which is why kept_ and text_ are set above.
  selStart_ = std::clamp(caret, 0, length());
  selLength_ = 0;
  if (!changed) {
    notify(Property::Selection);
    return;
  }
  edit_ = {};  // the whole text is new
  notify(Property::Text);
  fireHandler(onChange);
}

// Only the address of the text is stored. The owner must keep the string alive, and at the same
// place, for as long as the box shows it, and must give the right number of characters.
void TextBox::showKeptText(const std::string& kept, int chars) {
  kept_ = &kept;
  text_.clear();
  edit_ = {};  // the whole text is new
  textChanged(chars);
}

// Called after the owner has changed the kept string itself. It records what went from the front
// and how much was added at the end, so an observer can adjust its display instead of loading the
// whole text again. chars is the new total, not the difference.
void TextBox::keptTextChanged(std::string_view cutFront, std::size_t appended, int chars) {
  if (!kept_ || (cutFront.empty() && appended == 0)) return;
  edit_.replaced = false;
  edit_.cutFront.assign(cutFront);
  edit_.appended = appended;
  textChanged(chars);
}

// Puts the caret at the end. Count and selection are updated before the notice and onChange, so
// both find a consistent state.
void TextBox::textChanged(int chars) {
  keptChars_ = chars;
  selStart_ = chars;
  selLength_ = 0;
  notify(Property::Text);
  fireHandler(onChange);
}

void TextBox::setText(std::string t) {
  // Counted before the move empties t; the caret goes behind the last character.
  int n = CharCount(t);
  changeText(std::move(t), n);
}

void TextBox::setLocked(bool v) { setProperty(locked_, v, Property::Locked); }
void TextBox::setAlignment(Alignment a) { setProperty(alignment_, a, Property::Alignment); }
// Also drops the selection, so a caller that wants to select a range must set the start first and
// the length second.
void TextBox::setSelStart(int v) {
  selStart_ = std::clamp(v, 0, length());
  selLength_ = 0;
  notify(Property::Selection);
}
void TextBox::setSelLength(int v) {
  // Cut to what follows the caret: with 5 characters and the start at 3, a request for 10 selects
  // 2.
  selLength_ = std::clamp(v, 0, length() - selStart_);
  notify(Property::Selection);
}

// Inserts at the caret or replaces the selection. A locked box and the code 0 change nothing.
void TextBox::typeCharacter(int keyAscii) {
  if (locked_ || keyAscii == 0) return;
  const std::string& t = text();
  // The selection counts characters and substr needs bytes, hence the conversion of both ends.
  size_t a = ByteOffset(t, selStart_);
  size_t b = ByteOffset(t, selStart_ + selLength_);
  // Backspace removes the selection if there is one, else the whole character before the caret: in
  // "aä" with the caret at 2 the bytes 1 to 3 go and "a" stays.
  if (keyAscii == 8) {
    if (selLength_ > 0) {
      changeText(t.substr(0, a) + t.substr(b), selStart_);
    } else if (selStart_ > 0) {
      size_t p = ByteOffset(t, selStart_ - 1);
      changeText(t.substr(0, p) + t.substr(a), selStart_ - 1);
    }
    return;
  }
  // Control characters are not inserted, and these include Tab (9) and Return (13).
  if (keyAscii < 32 || keyAscii == 127) return;
  // Selected characters are about to be replaced and do not count. With a maximum of 5 and a full
  // box, a key is refused, but with 2 characters selected 5 - 2 = 3 lets it in. A maximum of 0
  // means no limit.
  if (maxLength_ > 0 && length() - selLength_ >= maxLength_) return;
  changeText(t.substr(0, a) + CharUtf8(keyAscii) + t.substr(b), selStart_ + 1);
}

// Returns true when the key belongs to the box, even if it had no effect. Moves beyond either end
// are cut off by setSelStart.
bool TextBox::navigate(int keyCode) {
  switch (keyCode) {
    case key::Left:
      setSelStart(selStart_ - 1);
      return true;
    case key::Right:
      setSelStart(selStart_ + 1);
      return true;
    case key::Home:
      setSelStart(0);
      return true;
    case key::End:
      setSelStart(length());
      return true;
    case key::Delete:
      // A locked box still consumes the key, so that it is not handled elsewhere as an unused one.
      if (locked_) return true;
      if (selLength_ > 0 || selStart_ < length()) {
        const std::string& t = text();
        size_t a = ByteOffset(t, selStart_);
        // Without a selection one character after the caret goes: "abc" with the caret at 1
        // becomes "ac".
        size_t b = ByteOffset(t, selStart_ + std::max(selLength_, 1));
        changeText(t.substr(0, a) + t.substr(b), selStart_);
      }
      return true;
    default:
      return false;
  }
}

// --- Label, Button, CheckBox, OptionButton -------------------------------------

Label::Label(Form& form, std::string name, int index)
    : Control(form, ControlKind::Label, std::move(name), index) {}
void Label::setCaption(std::string c) {
  setPropertyIfChanged(caption_, std::move(c), Property::Caption);
}
void Label::setAlignment(Alignment a) { setProperty(alignment_, a, Property::Alignment); }

Button::Button(Form& form, std::string name, int index)
    : Control(form, ControlKind::Button, std::move(name), index) {}
void Button::setCaption(std::string c) {
  setPropertyIfChanged(caption_, std::move(c), Property::Caption);
}
// Keeps at most one button of the whole form with the flag, whatever container the buttons are in.
// The others are cleared and reported first. Taking the flag away does not pass it to another
// button.
void Button::setExclusiveFlag(bool Button::*flag, bool v) {
  if (v)
    for (auto& c : form().controls())
      if (auto* b = dynamic_cast<Button*>(c.get()); b && b != this && b->*flag) {
        b->*flag = false;
        b->notify(Property::DefaultCancel);
      }
  this->*flag = v;
  notify(Property::DefaultCancel);
}
void Button::setDefault(bool v) { setExclusiveFlag(&Button::default_, v); }
void Button::setCancel(bool v) { setExclusiveFlag(&Button::cancel_, v); }

CheckBox::CheckBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::CheckBox, std::move(name), index) {}
void CheckBox::setCaption(std::string c) { setProperty(caption_, std::move(c), Property::Caption); }
void CheckBox::setValue(int v) {
  // A change made by the program fires onClick too, while setting the same value again is silent.
  // A handler may therefore repeat the current value without starting a loop.
  if (setPropertyIfChanged(value_, v, Property::Value)) fireClick();
}

OptionButton::OptionButton(Form& form, std::string name, int index)
    : Control(form, ControlKind::OptionButton, std::move(name), index) {}
void OptionButton::setCaption(std::string c) {
  setProperty(caption_, std::move(c), Property::Caption);
}
// Options belong together when they share the same direct container. The result includes this
// button and follows the form's order of controls.
std::vector<OptionButton*> OptionButton::group() const {
  std::vector<OptionButton*> g;
  for (auto& c : form().controls())
    if (auto* o = dynamic_cast<OptionButton*>(c.get()); o && o->container() == container())
      g.push_back(o);
  return g;
}
void OptionButton::setValue(bool v) {
  if (v == value_) return;
  if (v) {
    // The others are switched off first and get a notice but no onClick. When this button's
    // onClick runs, it is the only one set in its group.
    for (OptionButton* o : group())
      if (o != this && o->value_) {
        o->value_ = false;
        o->notify(Property::Value);
      }
  }
  value_ = v;
  notify(Property::Value);
  // Switching off fires nothing and may leave the group without a choice.
  if (v) fireClick();
}

// --- lists -----------------------------------------------------------------------

ListControl::ListControl(Form& form, ControlKind kind, std::string name, int index)
    : Control(form, kind, std::move(name), index) {}

// Reading outside the list gives an empty text, whereas the functions that write to an entry
// throw. The static string keeps the returned reference valid.
const std::string& ListControl::list(int i) const {
  static const std::string leer;
  if (i < 0 || i >= listCount()) return leer;
  return items_[i];
}
void ListControl::setList(int i, std::string text) {
  if (i < 0 || i >= listCount()) throw std::out_of_range("Listeneintrag außerhalb");
  items_[i] = std::move(text);
  notify(Property::Items);
}
void ListControl::addItem(std::string text, int position) {
  // Any position outside the list means appending.
  if (position < 0 || position > listCount()) position = listCount();
  items_.insert(items_.begin() + position, std::move(text));
  itemData_.insert(itemData_.begin() + position, 0);
  // The selection stays with its item: with index 2 selected, an insertion at 1 makes it 3. No
  // onClick is fired, as the choice is still the same.
  if (listIndex_ >= position) ++listIndex_;
  notify(Property::Items);
}
// Texts and item data are parallel vectors and must be erased together.
void ListControl::removeItem(int position) {
  if (position < 0 || position >= listCount()) throw std::out_of_range("Listeneintrag außerhalb");
  items_.erase(items_.begin() + position);
  itemData_.erase(itemData_.begin() + position);
  // Removing the selected item leaves no selection. Removing an earlier one moves the index down,
  // so 3 becomes 2 when item 1 goes. Neither fires onClick.
  if (listIndex_ == position)
    listIndex_ = -1;
  else if (listIndex_ > position)
    --listIndex_;
  notify(Property::Items);
}
void ListControl::clear() {
  items_.clear();
  itemData_.clear();
  listIndex_ = -1;
  topIndex_ = 0;
  notify(Property::Items);
}
long ListControl::itemData(int i) const { return (i < 0 || i >= listCount()) ? 0 : itemData_[i]; }
void ListControl::setItemData(int i, long v) {
  if (i < 0 || i >= listCount()) throw std::out_of_range("Listeneintrag außerhalb");
  itemData_[i] = v;
}
// -1 removes the selection and counts as a change like any other, so it fires onClick as well.
void ListControl::setListIndex(int i) {
  if (i < -1 || i >= listCount()) throw std::out_of_range("ListIndex außerhalb");
  if (i == listIndex_) return;
  listIndex_ = i;
  notify(Property::ListIndex);
  fireClick();
}
void ListControl::setTopIndex(int i) {
  // The inner max keeps the upper bound at 0 for an empty list, because std::clamp requires the
  // bounds to be in order.
  topIndex_ = std::clamp(i, 0, std::max(0, listCount() - 1));
  notify(Property::ListIndex);
}

ListBox::ListBox(Form& form, std::string name, int index)
    : ListControl(form, ControlKind::ListBox, std::move(name), index) {}
// With nothing selected (-1), Up and Down both lead to the first item. At either end the key is
// still consumed, though setListIndex then does nothing.
bool ListBox::navigate(int keyCode) {
  if (listCount() == 0) return false;
  int i = listIndex_;
  switch (keyCode) {
    case key::Up:
      i = std::max(0, i - 1);
      break;
    case key::Down:
      i = std::min(listCount() - 1, i + 1);
      break;
    case key::Home:
      i = 0;
      break;
    case key::End:
      i = listCount() - 1;
      break;
    default:
      return false;
  }
  setListIndex(i);
  return true;
}

DriveList::DriveList(Form& form, std::string name, int index)
    : ListControl(form, ControlKind::DriveList, std::move(name), index) {
  addItem("/");
  // Set directly, since selecting the only entry at creation is no user event.
  listIndex_ = 0;
}
std::string DriveList::drive() const {
  return listIndex() >= 0 ? list(listIndex()) : std::string("/");
}

DirList::DirList(Form& form, std::string name, int index)
    : ListControl(form, ControlKind::DirList, std::move(name), index) {
  refresh();
}
// Brings the path into the form refresh relies on: with a closing "/", so that a child's name can
// simply be appended. An empty path means the root.
void DirList::setPath(std::string path) {
  if (path.empty()) path = "/";
  if (path.back() != '/') path += '/';
  path_ = std::move(path);
  refresh();
}
// Rebuilds the list as the chain of directories down to path_, followed by its subdirectories,
// each level indented by two blanks. For "/var/log/" the entries are "/", "var" (2 blanks) and
// "log" (4), then the children of log (6).
void DirList::refresh() {
  namespace fs = std::filesystem;
  clear();
  paths_.clear();
  int tiefe = 0;
  std::string weg = "/";
  // Adds to paths_ and to the items together; entryPath depends on both having the same index.
  auto eintrag = [&](const std::string& pfad, const std::string& name, int t) {
    paths_.push_back(pfad);
    addItem(std::string(static_cast<std::size_t>(2 * t), ' ') + name);
  };
  eintrag("/", "/", 0);
  // Steps over the leading "/", which already has its own entry, so the path is expected to be
  // absolute.
  std::size_t a = 1;
  while (a < path_.size()) {
    std::size_t e = path_.find('/', a);
    if (e == std::string::npos) e = path_.size();
    const std::string name = path_.substr(a, e - a);
    // Doubled slashes give empty names, which are skipped: "/a//b/" yields just a and b.
    if (!name.empty()) {
      weg += name + "/";
      eintrag(weg, name, ++tiefe);
    }
    a = e + 1;
  }
  // Taken before the children are added, when the last entry is the directory itself; in the
  // example above this is 2.
  const int eigen = static_cast<int>(paths_.size()) - 1;
  std::vector<std::string> kinder;
  std::error_code ec;
  // The error codes replace exceptions here: a directory that cannot be read simply shows no
  // children, and an error on the way ends the loop with those found so far.
  for (fs::directory_iterator it(path_, ec), ende; !ec && it != ende; it.increment(ec)) {
    // An error code of its own, so that one entry whose type cannot be determined does not end the
    // loop.
    std::error_code ec2;
    if (it->is_directory(ec2)) kinder.push_back(it->path().filename().string());
  }
  // The file system delivers entries in no particular order.
  std::sort(kinder.begin(), kinder.end());
  for (const std::string& k : kinder) eintrag(path_ + k + "/", k, tiefe + 1);
  // Bypasses setListIndex, so that rebuilding the list does not fire onClick; the notice is
  // therefore sent by hand.
  listIndex_ = eigen;
  notify(Property::ListIndex);
}
const std::string& DirList::entryPath(int i) const {
  static const std::string leer;
  if (i < 0 || i >= static_cast<int>(paths_.size())) return leer;
  return paths_[static_cast<std::size_t>(i)];
}
std::string DirList::selected() const {
  return listIndex() >= 0 ? entryPath(listIndex()) : path_;
}
// Moves only the selection. path_ and the entries stay as they are until setPath is called.
bool DirList::navigate(int keyCode) {
  if (listCount() == 0) return false;
  int i = listIndex();
  switch (keyCode) {
    case key::Up:
      i = std::max(0, i - 1);
      break;
    case key::Down:
      i = std::min(listCount() - 1, i + 1);
      break;
    default:
      return false;
  }
  if (i != listIndex()) setListIndex(i);
  return true;
}

ComboBox::ComboBox(Form& form, std::string name, int index)
    : ListControl(form, ControlKind::ComboBox, std::move(name), index) {}
// Leaves the list index alone, so the text need not match the selected item.
void ComboBox::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  notify(Property::Text);
  fireHandler(onChange);
}
void ComboBox::setListIndex(int i) {
  if (i < -1 || i >= listCount()) throw std::out_of_range("ListIndex außerhalb");
  if (i == listIndex_) return;
  listIndex_ = i;
  // Choosing an item copies its text, but -1 keeps the present text. Only onClick is fired, not
  // onChange, although the text may have changed.
  if (i >= 0) {
    text_ = items_[i];
    notify(Property::Text);
  }
  notify(Property::ListIndex);
  fireClick();
}
// There is no caret: characters are added at the end and Backspace takes the last one, with all
// its bytes. Only the editable style accepts typing.
void ComboBox::typeCharacter(int keyAscii) {
  if (style_ != Style::Editable || keyAscii == 0) return;
  if (keyAscii == 8) {
    if (text_.empty()) return;
    size_t p = ByteOffset(text_, CharCount(text_) - 1);
    setText(text_.substr(0, p));
    return;
  }
  if (keyAscii < 32 || keyAscii == 127) return;
  setText(text_ + CharUtf8(keyAscii));
}
bool ComboBox::navigate(int keyCode) {
  if (listCount() == 0) return false;
  int i = listIndex_;
  if (keyCode == key::Up)
    i = std::max(0, i - 1);
  else if (keyCode == key::Down)
    i = std::min(listCount() - 1, i + 1);
  else
    return false;
  setListIndex(i);
  return true;
}

// --- Frame, Line, ImageButton, ScrollBar, MenuItem, ToolBar ---------------------

Frame::Frame(Form& form, std::string name, int index)
    : Control(form, ControlKind::Frame, std::move(name), index) {}
void Frame::setCaption(std::string c) { setProperty(caption_, std::move(c), Property::Caption); }

Line::Line(Form& form, std::string name, int index)
    : Control(form, ControlKind::Line, std::move(name), index) {}
// The end points are kept besides the box because the box loses the direction: (10,20)-(4,8) and
// (4,20)-(10,8) both give left 4, top 8, width 6, height 12. They are set first because move sends
// the notice.
void Line::setPoints(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  Control::move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}
void Line::setBorderColour(long c) { setProperty(borderColour_, c, Property::Colour); }
// Reported as Colour like the border colour, so an observer has to read both again on that notice.
void Line::setBorderWidth(int w) { setProperty(borderWidth_, w, Property::Colour); }

ImageButton::ImageButton(Form& form, std::string name, int index)
    : Control(form, ControlKind::ImageButton, std::move(name), index) {}
void ImageButton::setImage(std::string key) {
  setProperty(image_, std::move(key), Property::Image);
}

ScrollBar::ScrollBar(Form& form, std::string name, int index, Orientation o)
    : Control(form, ControlKind::ScrollBar, std::move(name), index), orientation_(o) {}
// The first notice announces the range even if the value stays. setValue then pulls the value
// inside, which may fire onChange: 50 becomes 10 in a range of 0 to 10.
void ScrollBar::setRange(int mn, int mx) {
  min_ = mn;
  max_ = mx;
  notify(Property::Value);
  setValue(value_);
}
void ScrollBar::setValue(int v) {
  // The range may run backwards (min_ above max_), and std::clamp needs ordered bounds.
  int lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (v == value_) return;
  value_ = v;
  notify(Property::Value);
  fireHandler(onChange);
}
bool ScrollBar::navigate(int keyCode) {
  // Right and Down always lead towards max_. In a range from 100 to 0 with a small change of 5,
  // Right takes 50 to 45.
  int dir = min_ <= max_ ? 1 : -1;
  switch (keyCode) {
    case key::Left:
    case key::Up:
      setValue(value_ - dir * smallChange_);
      return true;
    case key::Right:
    case key::Down:
      setValue(value_ + dir * smallChange_);
      return true;
    case key::PageUp:
      setValue(value_ - dir * largeChange_);
      return true;
    case key::PageDown:
      setValue(value_ + dir * largeChange_);
      return true;
    default:
      return false;
  }
}

MenuItem::MenuItem(Form& form, std::string name, int index)
    : Control(form, ControlKind::MenuItem, std::move(name), index) {}
void MenuItem::setCaption(std::string c) { setProperty(caption_, std::move(c), Property::Caption); }
void MenuItem::setChecked(bool v) { setProperty(checked_, v, Property::Checked); }
// Gives the direct children only, in the form's order; deeper levels need a call on each child.
std::vector<MenuItem*> MenuItem::children() const {
  std::vector<MenuItem*> r;
  for (auto& c : form().controls())
    if (auto* m = dynamic_cast<MenuItem*>(c.get()); m && m->container() == this) r.push_back(m);
  return r;
}

ToolBar::ToolBar(Form& form, std::string name, int index)
    : Control(form, ControlKind::ToolBar, std::move(name), index) {}

// --- StatusBar ---------------------------------------------------------------------

StatusBar::StatusBar(Form& form, std::string name, int index)
    : Control(form, ControlKind::StatusBar, std::move(name), index) {
  panels_.push_back(Panel{});  // the panel a status bar is created with
}
// Panels are numbered from 1, unlike list items.
const StatusBar::Panel& StatusBar::panel(int number) const {
  if (number < 1 || number > panelCount()) throw std::out_of_range("Panel außerhalb");
  return panels_[number - 1];
}
StatusBar::Panel& StatusBar::panelAt(int number) {
  // Shares the range check of panel(). Removing the const is allowed because this object is not
  // const here.
  return const_cast<Panel&>(std::as_const(*this).panel(number));
}
// Returns 0 when not found. An empty key matches nothing, even panels without a key, and of equal
// keys the first wins.
int StatusBar::panelNumber(std::string_view key) const {
  for (int i = 0; i < panelCount(); ++i)
    if (!key.empty() && panels_[i].key == key) return i + 1;
  return 0;
}
int StatusBar::addPanel(std::string key, std::string text) {
  panels_.push_back(Panel{std::move(key), std::move(text)});
  notify(Property::Panels);
  // The new panel is the last, so the count is its number. The first one added to a new status bar
  // gets 2, after the panel made by the constructor.
  return panelCount();
}
void StatusBar::setPanelText(int number, std::string text) {
  panelAt(number).text = std::move(text);
  notify(Property::Panels, number);
}
void StatusBar::setPanelText(std::string_view key, std::string text) {
  // An unknown key is ignored, whereas an unknown number throws.
  if (int n = panelNumber(key)) setPanelText(n, std::move(text));
}
void StatusBar::setPanelStyle(int number, PanelStyle s) {
  panelAt(number).style = s;
  notify(Property::Panels, number);
}
void StatusBar::setPanelAutoSize(int number, AutoSize a) {
  panelAt(number).autoSize = a;
  notify(Property::Panels, number);
}
const std::string& StatusBar::panelText(std::string_view key) const {
  static const std::string leer;
  int n = panelNumber(key);
  return n ? panels_[n - 1].text : leer;
}

// --- Picture ---------------------------------------------------------------------

Picture::Picture(Form& form, std::string name, int index)
    : Control(form, ControlKind::Picture, std::move(name), index) {}

Picture::Id Picture::draw(Op op) {
  if (op.mode == DrawMode::Invert) {
    // Exclusive or twice is no change: an equal Invert item among the
    // Invert items at the end of the list goes instead (the Invert items
    // there commute with each other, so the picture is exactly as before).
    for (auto it = items_.rbegin(); it != items_.rend() && it->op.mode == DrawMode::Invert; ++it) {
      if (it->op == op) {
        // A reverse iterator's base() points one element further on, so the step by std::next is
        // needed to hit the matching item itself.
        items_.erase(std::next(it).base());
        notify(Property::Drawing);
        // 0 tells the caller that no item was added; the id of the erased item no longer finds
        // anything either.
        return 0;
      }
    }
  }
  // Ids rise and new items go to the end, which keeps items_ sorted by id. FindItem's binary
  // search depends on it.
  Id id = next_++;
  items_.push_back(Item{id, std::move(op)});
  // Passes the index of the new item, so a renderer can add just this one; removing and replacing
  // send no index.
  notify(Property::Drawing, static_cast<int>(items_.size()) - 1);
  return id;
}

namespace {
// A template so that it serves both const and changeable lists. lower_bound finds the first id not
// below the wanted one, which must still be compared.
template <class V>
auto FindItem(V& items, Picture::Id id) {
  auto it = std::lower_bound(items.begin(), items.end(), id,
                             [](const Picture::Item& i, Picture::Id v) { return i.id < v; });
  return it != items.end() && it->id == id ? it : items.end();
}
}  // namespace

bool Picture::remove(Id id) {
  auto it = FindItem(items_, id);
  if (it == items_.end()) return false;
  items_.erase(it);
  notify(Property::Drawing);
  return true;
}

// The item keeps its id and its place in the drawing order.
bool Picture::replace(Id id, Op op) {
  auto it = FindItem(items_, id);
  if (it == items_.end()) return false;
  it->op = std::move(op);
  notify(Property::Drawing);
  return true;
}

std::vector<Picture::Op> Picture::ops() const {
  std::vector<Op> r;
  r.reserve(items_.size());
  for (const auto& i : items_) r.push_back(i.op);
  return r;
}

// The pointer goes into items_ and holds only until the list next changes; null for an unknown id.
const Picture::Op* Picture::item(Id id) const {
  auto it = FindItem(items_, id);
  return it == items_.end() ? nullptr : &it->op;
}

// The overlay stays, and the ids go on counting, so an old id does not hit an item drawn later.
void Picture::cls() {
  items_.clear();
  notify(Property::Drawing);
}

// n counts the items still to come, on top of those present.
void Picture::reserve(std::size_t n) { items_.reserve(items_.size() + n); }

void Picture::setOverlay(std::vector<Op> ops) {
  overlay_ = std::move(ops);
  notify(Property::Overlay);
}

void Picture::clearOverlay() {
  if (overlay_.empty()) return;
  overlay_.clear();
  notify(Property::Overlay);
}

Drawing Drawing::of(const Picture& p) {
  Drawing d;
  d.width = p.width();
  d.height = p.height();
  // The system colour is only a marker without a value of its own, so the drawing gets white
  // instead.
  d.backColour = p.backColour() == kSystemColour ? 0xFFFFFF : p.backColour();
  d.ops = p.ops();
  return d;
}

// --- Timer -------------------------------------------------------------------------

Timer::Timer(Form& form, std::string name, int index)
    : Control(form, ControlKind::Timer, std::move(name), index) {}

Timer::~Timer() {
  // The back end must not keep ticking a timer that is gone.
  if (running_) backend().timerStop(*this);
}

void Timer::setInterval(int ms) {
  interval_ = std::max(0, ms);
  // A running timer is stopped and running_ cleared, so that sync sees a difference and starts it
  // afresh with the new interval. Zero or a negative value leaves it stopped.
  if (running_) {
    backend().timerStop(*this);
    running_ = false;
  }
  sync();
}

// Compares what should be with running_ and calls the back end only on a difference. It has to be
// called after a change to any of the three conditions.
void Timer::sync() {
  bool soll = enabled() && interval_ > 0 && form().isLoaded();
  if (soll == running_) return;
  running_ = soll;
  if (soll)
    backend().timerStart(*this);
  else
    backend().timerStop(*this);
}

void Timer::fireTick() {
  // A handler that lets events be processed could be ticked again while it still runs; such ticks
  // are dropped, not made up later. A tick arriving after the stop is ignored too.
  if (ticking_ || !running_) return;
  ticking_ = true;
  // Clears the mark on leaving, also when the handler throws; otherwise the timer would stay
  // silent for good.
  struct Ende {
    bool& b;
    ~Ende() { b = false; }
  } ende{ticking_};
  fireHandler(onTick);
}

}  // namespace ui
