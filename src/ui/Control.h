#pragma once
// Controls of the program's own toolkit-neutral window layer.
//
// Every window of the program is a plain C++ class derived from ui::Form that
// owns its controls. A control is addressed by its name and, for control
// arrays, its index (-1 for a control that is not part of an array). The
// layer holds all state and runs all event rules; a renderer (the Qt front
// end) only draws what it finds here and feeds user input back through the
// functions of ui/User.h, the same entry points the headless tests use.
//
// Conventions of the whole layer:
// - Geometry is in twips (1/1440 inch): Left, Top, Width, Height. A control's
//   position is relative to its container (a Frame, a ToolBar) or, without
//   one, to the form's client area.
// - Colours are 0xBBGGRR numbers as the windows write them (255 red,
//   16777215 white, 0 black); kSystemColour means "the renderer's default".
// - Texts are UTF-8. Key codes in KeyDown/KeyUp are the virtual key codes of
//   ui/Events.h; the character of KeyPress is a Windows-1252 code (0..255),
//   so handlers compare with 13, 44 (","), 46 ("."), 228 ("ä") etc.
// - Setting a property from code notifies the form's observers (see
//   Form::addObserver) with the property that changed. Setting a value that
//   the toolkit reports as an event fires that event synchronously, as the
//   windows expect: TextBox/ComboBox Text -> Change, ScrollBar Value ->
//   Change, Grid Row/Col -> RowColChange, CheckBox Value and OptionButton
//   Value (to true) -> Click, ListBox/ComboBox ListIndex -> Click.
// - Focus moves requested from code (setFocus) while an event handler runs
//   are delivered after the outermost handler returns (see ui/Events.h).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

class Form;

// The colour value that leaves the choice to the renderer (system colours).
inline constexpr long kSystemColour = -1;

// Kinds of controls. A renderer switches on the kind and casts to the class
// of the same name (TextBox for ControlKind::TextBox, ...).
enum class ControlKind {
  TextBox,
  Label,
  Button,
  CheckBox,
  OptionButton,
  ComboBox,
  ListBox,
  Frame,
  Line,
  ImageButton,
  ScrollBar,
  MenuItem,
  ToolBar,
  StatusBar,
  Grid,
  Picture,
  Timer,
  DriveList,
  DirList,
};

// Readable name of a kind ("TextBox", ...), for messages and logs.
const char* ControlKindName(ControlKind kind);

// What changed, as reported to a form's observers.
enum class Property {
  Geometry,  // Left, Top, Width, Height (Line: X1, Y1, X2, Y2)
  Visible,
  Enabled,
  Caption,    // Label, Button, CheckBox, OptionButton, Frame, MenuItem; Form caption
  Text,       // TextBox, ComboBox text
  Value,      // CheckBox, OptionButton, ScrollBar value; ScrollBar range
  Selection,  // TextBox caret (SelStart/SelLength)
  Font,       // bold, size
  Colour,     // fore and back colour, Line colour/width/style
  Alignment,
  Locked,
  DefaultCancel,  // Button Default/Cancel flags
  ToolTip,
  Image,        // ImageButton picture key
  Items,        // ListBox/ComboBox item list
  ListIndex,    // ListBox/ComboBox selection
  Checked,      // MenuItem
  Panels,       // StatusBar panels (count, texts, styles)
  Cells,        // Grid cell texts or cell styles; row/col say which (-1,-1 = all)
  GridLayout,   // Grid Rows, Cols, FixedRows/Cols, ColWidth, RowHeight, ColAlignment
  CurrentCell,  // Grid Row, Col, RowSel, ColSel
  TopRow,       // Grid TopRow
  Drawing,      // Picture: the kept picture
  Overlay,      // Picture: the overlay
  Focus,        // the form's active control (Form::activeControl)
  FormState,    // Form Visible, WindowState, Enabled, modality
  Tag,
  Other,
};

// One change notification. `control` is null for the form's own properties
// (Caption, Geometry, FormState, Focus). For Property::Cells, row/col name
// the cell, or are -1 when many cells changed at once (e.g. after
// Grid::setRedraw(true), AddItem, RemoveItem, Clear).
struct Change {
  Form* form = nullptr;
  class Control* control = nullptr;
  Property property = Property::Other;
  int row = -1;
  int col = -1;
};

// Mouse buttons (the `button` argument of mouse events) and shift masks.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Base of all controls. The form owns its controls (Form::add); a control
// never outlives its form.
class Control {
 public:
  Control(Form& form, ControlKind kind, std::string name, int index);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  // Index in a control array, -1 when the control is not part of one.
  int index() const { return index_; }
  Form& form() const { return form_; }

  // The container (Frame, ToolBar, or the parent MenuItem of a menu entry);
  // null when the control sits directly on the form.
  Control* container() const { return container_; }
  void setContainer(Control* container);

  // Geometry in twips, relative to the container or the form's client area.
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  virtual void setLeft(int v);
  virtual void setTop(int v);
  virtual void setWidth(int v);
  virtual void setHeight(int v);
  void move(int left, int top, int width, int height);

  // The control's own Visible and Enabled flags, as code set them.
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  void setVisible(bool v);
  void setEnabled(bool v);
  // Visible/enabled taking the containers and the form into account: what
  // the user can see and use.
  bool shownToUser() const;
  bool usableByUser() const;

  // Tab order and whether the control is a tab stop. Only some kinds can
  // take the focus at all (canHaveFocus).
  int tabIndex() const { return tabIndex_; }
  void setTabIndex(int v) { tabIndex_ = v; }
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool v) { tabStop_ = v; }
  bool canHaveFocus() const;  // kind takes focus, shown and usable
  bool hasFocus() const;      // the form's active control and the form active

  // Requests the focus from code. Inside an event handler the move is
  // delivered after the outermost handler returns (LostFocus of the old
  // control, then GotFocus of this one); outside any handler at once. A
  // control that cannot take the focus when the move is delivered is
  // skipped silently.
  void setFocus();

  // The design text of a table row (ui/Form.h): the caption, the text or
  // (image buttons) the tool tip, by kind; other kinds ignore it.
  virtual void setDesignText(std::string t) { (void)t; }

  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(std::string t);
  const std::string& tag() const { return tag_; }
  void setTag(std::string t);

  bool fontBold() const { return fontBold_; }
  void setFontBold(bool b);
  double fontSize() const { return fontSize_; }  // points; 0 = renderer default
  void setFontSize(double s);
  // Face, italic, underline, strike-through (empty face: renderer default).
  const std::string& fontName() const { return fontName_; }
  void setFontName(std::string n);
  bool fontItalic() const { return fontItalic_; }
  void setFontItalic(bool b);
  bool fontUnderline() const { return fontUnderline_; }
  void setFontUnderline(bool b);
  bool fontStrikeout() const { return fontStrikeout_; }
  void setFontStrikeout(bool b);
  long foreColour() const { return foreColour_; }
  long backColour() const { return backColour_; }
  void setForeColour(long c);
  void setBackColour(long c);

  // While a long work runs (ui::LongWork), user input reaches only controls
  // that allow it (the Stop button of the tool bar).
  bool activeDuringWork() const { return activeDuringWork_; }
  void setActiveDuringWork(bool v) { activeDuringWork_ = v; }

  // Events. Handlers are plain functions set by the window; an unset
  // handler does nothing. KeyDown/KeyUp get the key code by reference (set
  // it to 0 to consume the key) and the shift mask; KeyPress gets the
  // Windows-1252 character by reference (replace it, or 0 to drop it).
  // Mouse coordinates are twips relative to the control.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void(int& keyCode, int shift)> onKeyUp;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int button, int shift, double x, double y)> onMouseDown;
  std::function<void(int button, int shift, double x, double y)> onMouseUp;
  std::function<void(int button, int shift, double x, double y)> onMouseMove;

  // Fire an event as the layer does (used by the dispatcher; windows call
  // them to run a handler of their own, e.g. a MouseDown that calls Click).
  void fireClick();
  void fireDblClick();
  void fireGotFocus();
  void fireLostFocus();
  void fireKeyDown(int& keyCode, int shift);
  void fireKeyUp(int& keyCode, int shift);
  void fireKeyPress(int& keyAscii);
  void fireMouseDown(int button, int shift, double x, double y);
  void fireMouseUp(int button, int shift, double x, double y);
  void fireMouseMove(int button, int shift, double x, double y);

 protected:
  void notify(Property p, int row = -1, int col = -1);
  // Stores v in a property field and reports the change to the back end.
  template <class T, class V>
  void setProperty(T& field, V&& v, Property p) {
    field = std::forward<V>(v);
    notify(p);
  }
  // The same, but nothing happens when the field already holds v. Returns true when the
  // field changed.
  template <class T, class V>
  bool setPropertyIfChanged(T& field, V&& v, Property p) {
    if (field == v) return false;
    setProperty(field, std::forward<V>(v), p);
    return true;
  }
  // Runs an event handler without arguments, if one is set, as the fire functions do: the
  // form kept alive while it runs, focus requests made inside it queued.
  void fireHandler(const std::function<void()>& handler);
  // Called after Enabled changed (a timer starts or stops).
  virtual void enabledChanged() {}

 private:
  Form& form_;
  ControlKind kind_;
  std::string name_;
  int index_;
  Control* container_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  std::string toolTip_;
  std::string tag_;
  bool fontBold_ = false;
  double fontSize_ = 0;
  std::string fontName_;
  bool fontItalic_ = false;
  bool fontUnderline_ = false;
  bool fontStrikeout_ = false;
  long foreColour_ = kSystemColour;
  long backColour_ = kSystemColour;
  bool activeDuringWork_ = false;
};

// Horizontal alignment of labels, text boxes and grid columns.
enum class Alignment { Left = 0, Right = 1, Center = 2 };

// One-line (or multi-line) text field. Text changes from code or from typing
// fire Change. The caret position (SelStart) and selection length count
// characters, not bytes.
//
// A running log of megabytes is shown without a copy: showKeptText makes a
// text its owner keeps the text box's text, and the owner reports each later
// change of it (keptTextChanged: a piece cut from the front, a piece appended
// at the end), so that the renderer is told only what was cut and added,
// never handed the whole text again (textEdit()). setText or typing gives the
// box a text of its own again.
class TextBox : public Control {
 public:
  // Scroll bars of a multi-line box; with a horizontal one its lines are not
  // wrapped.
  enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
  // How the text changed last, for the renderer's Text notification: set
  // anew (take text() whole), or `cutFront` cut from its front and then its
  // last `appended` bytes added.
  struct TextEdit {
    bool replaced = true;
    std::string cutFront;
    std::size_t appended = 0;
  };

  TextBox(Form& form, std::string name, int index = -1);
  void setDesignText(std::string t) override { setText(std::move(t)); }
  const std::string& text() const { return kept_ ? *kept_ : text_; }
  void setText(std::string t);  // fires Change when the text differs; caret to the end
  // The owner's text `kept`, `chars` characters long, is the text from now on
  // (caret to the end; fires Change). The owner keeps it alive while it is
  // shown and calls keptTextChanged after every change of it.
  void showKeptText(const std::string& kept, int chars);
  // The kept text lost `cutFront` at its front, then gained `appended` bytes
  // at its end, and is now `chars` characters long (caret to the end; fires
  // Change). Nothing while the box shows a text of its own.
  void keptTextChanged(std::string_view cutFront, std::size_t appended, int chars);
  bool showsKeptText() const { return kept_ != nullptr; }
  const TextEdit& textEdit() const { return edit_; }
  ScrollBars scrollBars() const { return scrollBars_; }
  void setScrollBars(ScrollBars s) { scrollBars_ = s; }
  bool locked() const { return locked_; }
  void setLocked(bool v);                       // a locked field takes the focus but refuses typing
  int maxLength() const { return maxLength_; }  // 0 = unlimited
  void setMaxLength(int n) { maxLength_ = n; }
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool v) { multiLine_ = v; }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  void setSelStart(int v);   // clamped to 0..length; clears the selection
  void setSelLength(int v);  // clamped to the text after SelStart
  int length() const;        // in characters
  std::function<void()> onChange;

  // Typing: the default action of a character that KeyPress left in place
  // (insert at the caret, replacing the selection; 8 Backspace deletes before
  // the caret). Used by the dispatcher; does nothing while Locked.
  void typeCharacter(int keyAscii);
  // The default action of navigation keys: Left, Right, Home, End, Delete.
  bool navigate(int keyCode);

 private:
  void changeText(std::string t, int caret);
  // The text changed as `edit_` says: caret to the end, renderer told, Change.
  void textChanged(int chars);
  std::string text_;
  const std::string* kept_ = nullptr;  // the owner's text while it is shown
  int keptChars_ = 0;
  TextEdit edit_;
  ScrollBars scrollBars_ = ScrollBars::None;
  bool locked_ = false;
  int maxLength_ = 0;
  bool multiLine_ = false;
  Alignment alignment_ = Alignment::Left;
  int selStart_ = 0;
  int selLength_ = 0;
};

class Label : public Control {
 public:
  Label(Form& form, std::string name, int index = -1);
  void setDesignText(std::string t) override { setCaption(std::move(t)); }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v) { wordWrap_ = v; }

 private:
  std::string caption_;
  Alignment alignment_ = Alignment::Left;
  bool wordWrap_ = true;
};

// Push button. At most one button of a form is the Default button (Enter)
// and at most one the Cancel button (Esc): setting the flag on one clears it
// on every other button of the form.
class Button : public Control {
 public:
  Button(Form& form, std::string name, int index = -1);
  void setDesignText(std::string t) override { setCaption(std::move(t)); }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  bool isDefault() const { return default_; }
  bool isCancel() const { return cancel_; }
  void setDefault(bool v);
  void setCancel(bool v);

 private:
  // Sets Default or Cancel (flag) on this button, cleared on the others when set.
  void setExclusiveFlag(bool Button::*flag, bool v);

  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
};

// Check box: Value 0 unchecked, 1 checked, 2 greyed. Setting a different
// value fires Click.
class CheckBox : public Control {
 public:
  CheckBox(Form& form, std::string name, int index = -1);
  void setDesignText(std::string t) override { setCaption(std::move(t)); }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  int value() const { return value_; }
  void setValue(int v);

 private:
  std::string caption_;
  int value_ = 0;
};

// Option button. The option buttons with the same container (Frame or the
// form itself) form one group: selecting one deselects the others. A group
// may have none selected (its design state). Setting Value to true fires
// Click when the button was not selected; a focus move onto an option button
// does not select it.
class OptionButton : public Control {
 public:
  OptionButton(Form& form, std::string name, int index = -1);
  void setDesignText(std::string t) override { setCaption(std::move(t)); }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  bool value() const { return value_; }
  void setValue(bool v);
  // The other option buttons of the same group, this one included, in
  // creation order.
  std::vector<OptionButton*> group() const;

 private:
  friend class Form;
  std::string caption_;
  bool value_ = false;
};

// Items shared by list and combo boxes.
class ListControl : public Control {
 public:
  ListControl(Form& form, ControlKind kind, std::string name, int index);
  int listCount() const { return static_cast<int>(items_.size()); }
  const std::string& list(int i) const;  // empty text out of range
  void setList(int i, std::string text);
  // Adds an item at the end (position -1) or before `position`.
  void addItem(std::string text, int position = -1);
  void removeItem(int position);
  void clear();
  long itemData(int i) const;
  void setItemData(int i, long v);
  // Selected item, -1 none. Setting it fires Click (ComboBox: also its text
  // follows the item, without Change).
  int listIndex() const { return listIndex_; }
  virtual void setListIndex(int i);
  int topIndex() const { return topIndex_; }
  void setTopIndex(int i);

 protected:
  std::vector<std::string> items_;
  std::vector<long> itemData_;
  int listIndex_ = -1;
  int topIndex_ = 0;
};

class ListBox : public ListControl {
 public:
  ListBox(Form& form, std::string name, int index = -1);
  bool navigate(int keyCode);  // Up, Down, Home, End move the selection
};

// Drive list: the drives of the machine (on this system one, "/"), the
// chosen one selected. Choosing a drive fires Click.
class DriveList : public ListControl {
 public:
  DriveList(Form& form, std::string name, int index = -1);
  // The chosen drive ("/" when none is chosen).
  std::string drive() const;
};

// Directory list: the directories from the root down to `path()`, then the
// subdirectories of path() in name order, shown indented by their depth.
// Every entry stands for a full path ending in "/" (entryPath). Choosing an
// entry selects it (Click); setPath opens a directory (the list is read
// again and the directory itself is selected). A directory that cannot be
// read shows the way down to it only.
class DirList : public ListControl {
 public:
  DirList(Form& form, std::string name, int index = -1);
  const std::string& path() const { return path_; }
  void setPath(std::string path);
  // Reads the list of path() again.
  void refresh();
  const std::string& entryPath(int i) const;
  // The path of the selected entry, path() when none is selected.
  std::string selected() const;
  bool navigate(int keyCode);

 private:
  std::string path_ = "/";
  std::vector<std::string> paths_;
};

// Combo box. Style Editable (a text field with a drop-down list) or
// DropDownList (choice only). Typing edits the text (Change); choosing an
// item sets ListIndex and the text (Click).
class ComboBox : public ListControl {
 public:
  enum class Style { Editable = 0, DropDownList = 2 };
  ComboBox(Form& form, std::string name, int index = -1);
  void setDesignText(std::string t) override { setText(std::move(t)); }
  Style style() const { return style_; }
  void setStyle(Style s) { style_ = s; }
  const std::string& text() const { return text_; }
  void setText(std::string t);  // fires Change when different
  void setListIndex(int i) override;
  std::function<void()> onChange;
  void typeCharacter(int keyAscii);
  bool navigate(int keyCode);

 private:
  Style style_ = Style::Editable;
  std::string text_;
};

// Frame: a captioned container; option buttons inside form their own group.
class Frame : public Control {
 public:
  Frame(Form& form, std::string name, int index = -1);
  void setDesignText(std::string t) override { setCaption(std::move(t)); }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);

 private:
  std::string caption_;
};

// Straight line from (X1, Y1) to (X2, Y2) in twips of the container.
class Line : public Control {
 public:
  Line(Form& form, std::string name, int index = -1);
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  void setPoints(int x1, int y1, int x2, int y2);
  long borderColour() const { return borderColour_; }
  void setBorderColour(long c);
  int borderWidth() const { return borderWidth_; }  // pixels
  void setBorderWidth(int w);

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  long borderColour_ = 0;
  int borderWidth_ = 1;
};

// Image button (a picture that reacts to clicks, with a tool tip). The
// picture is named by a key the renderer maps to an image (e.g. "VR1970").
// It never takes the focus.
class ImageButton : public Control {
 public:
  ImageButton(Form& form, std::string name, int index = -1);
  void setDesignText(std::string t) override { setToolTip(std::move(t)); }
  const std::string& image() const { return image_; }
  void setImage(std::string key);

 private:
  std::string image_;
};

// Scroll bar. Setting Value (from code or by the user) fires Change when
// the value differs; values are clamped to Min..Max (Min may exceed Max).
class ScrollBar : public Control {
 public:
  enum class Orientation { Horizontal, Vertical };
  ScrollBar(Form& form, std::string name, int index = -1, Orientation o = Orientation::Horizontal);
  Orientation orientation() const { return orientation_; }
  // Set by the window before it is shown (a row creates a horizontal bar).
  void setOrientation(Orientation o) { orientation_ = o; }
  int min() const { return min_; }
  int max() const { return max_; }
  int smallChange() const { return smallChange_; }
  int largeChange() const { return largeChange_; }
  void setRange(int min, int max);
  void setSmallChange(int v) { smallChange_ = v; }
  void setLargeChange(int v) { largeChange_ = v; }
  int value() const { return value_; }
  void setValue(int v);
  std::function<void()> onChange;
  bool navigate(int keyCode);  // arrows: SmallChange, PageUp/Down: LargeChange

 private:
  Orientation orientation_;
  int min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1, value_ = 0;
};

// Menu entry. Top-level menus have no container; nested entries have their
// parent MenuItem as container. The caption "-" makes a separator; "&"
// marks the access key. Entries are shown in creation order.
class MenuItem : public Control {
 public:
  MenuItem(Form& form, std::string name, int index = -1);
  void setDesignText(std::string t) override { setCaption(std::move(t)); }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  bool checked() const { return checked_; }
  void setChecked(bool v);
  bool isSeparator() const { return caption_ == "-"; }
  std::vector<MenuItem*> children() const;  // direct sub-entries in order

 private:
  std::string caption_;
  bool checked_ = false;
};

// Tool bar: a container aligned at the top of the main window, holding
// image buttons. Its Height is read by the window placement.
class ToolBar : public Control {
 public:
  ToolBar(Form& form, std::string name, int index = -1);
};

// Status bar with panels. Panels are numbered from 1 as in the windows'
// code; each may carry a key ("StatusKordanz"). Style Time makes the
// renderer show the clock itself.
class StatusBar : public Control {
 public:
  enum class PanelStyle { Text = 0, Time = 5 };
  enum class AutoSize { None = 0, Spring = 1, Contents = 2 };
  struct Panel {
    std::string key;
    std::string text;
    PanelStyle style = PanelStyle::Text;
    AutoSize autoSize = AutoSize::None;
    int width = 1440;
  };
  StatusBar(Form& form, std::string name, int index = -1);
  int panelCount() const { return static_cast<int>(panels_.size()); }
  const Panel& panel(int number) const;  // 1-based; throws std::out_of_range
  // Panel number of a key, 0 when there is none.
  int panelNumber(std::string_view key) const;
  // Appends a panel; returns its number.
  int addPanel(std::string key = {}, std::string text = {});
  void setPanelText(int number, std::string text);
  void setPanelText(std::string_view key, std::string text);  // no panel: nothing
  void setPanelStyle(int number, PanelStyle s);
  void setPanelAutoSize(int number, AutoSize a);
  const std::string& panelText(std::string_view key) const;  // empty for no panel

 private:
  Panel& panelAt(int number);  // 1-based; throws std::out_of_range

  std::vector<Panel> panels_;
};

// Drawing surface (picture box). Coordinates are twips, y downwards; the
// renderer paints without anti-aliasing, so an item drawn again in the
// background colour (white) leaves no trace.
//
// The kept picture is a retained list of drawn items in drawing order. Each
// item has an id (draw returns it) by which it can be removed or replaced
// in place; Cls empties the list. Drawing an Invert item that is already in
// the list's tail of Invert items cancels it instead of adding it, so the
// same line drawn twice in Invert leaves the surface as it was (exclusive
// or applied twice).
//
// The overlay (the rubber box of the graphics window) is a separate short
// list drawn on top of the kept picture. It is replaced as a whole on every
// mouse move and is never part of the kept picture: neither of its items,
// of a snapshot (clipboard, print) nor of the cost of later repaints.
//
// Changes reported: Property::Drawing with row = the index of an appended
// item, or -1 when items were removed, replaced or cleared;
// Property::Overlay when the overlay changed.
class Picture : public Control {
 public:
  // Copy paints the colour; Invert combines the colour with what is below
  // by exclusive or (white inverts).
  enum class DrawMode { Copy, Invert };
  struct Op {
    enum class Kind { Line, Circle, Point, Text, Rectangle };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0,
           y2 = 0;      // Line ends, Rectangle corners; Circle/Point/Text: (x1, y1)
    double radius = 0;  // Circle
    double startAngle = 0, endAngle = 0;  // Circle: radians, counter-clockwise; equal = full
    long colour = 0;                      // outline, line, point and text colour (0xBBGGRR)
    int width = 1;                        // pen width in pixels
    int style = 0;                        // 0 solid, 1 dash, 2 dot, 3 dash-dot
    bool filled = false;                  // Circle (full), Rectangle: the inside in fillColour
    long fillColour = 0;
    DrawMode mode = DrawMode::Copy;
    std::string text;     // Text: top left corner at (x1, y1)
    double fontSize = 8;  // Text: points
    bool operator==(const Op&) const = default;
  };
  using Id = long;
  struct Item {
    Id id = 0;
    Op op;
  };

  Picture(Form& form, std::string name, int index = -1);

  // The kept picture.
  const std::vector<Item>& items() const { return items_; }
  // Its items' drawings alone, in drawing order (a copy).
  std::vector<Op> ops() const;
  // Adds an item at the end and returns its id (ids count from 1 and are
  // never reused); 0 when an Invert item cancelled an equal one instead.
  Id draw(Op op);
  // Removes the item; false when there is none with this id.
  bool remove(Id id);
  // Replaces the item in place (same id, same drawing order); false when
  // there is none.
  bool replace(Id id, Op op);
  // The item with this id, null when none.
  const Op* item(Id id) const;
  // Empties the kept picture (the overlay stays).
  void cls();
  // Makes room for `n` more items at once (a redraw of many items); the
  // picture does not change.
  void reserve(std::size_t n);

  // The overlay, drawn on top, never kept.
  const std::vector<Op>& overlay() const { return overlay_; }
  void setOverlay(std::vector<Op> ops);
  void clearOverlay();

 private:
  std::vector<Item> items_;  // ascending ids
  std::vector<Op> overlay_;
  Id next_ = 1;
};

// The kept picture of a Picture as a whole (size in twips, background, items
// in drawing order): what goes to the clipboard or a print-out.
struct Drawing {
  int width = 0;
  int height = 0;
  long backColour = 0xFFFFFF;
  std::vector<Picture::Op> ops;
  static Drawing of(const Picture& p);
};

// Timer: while Enabled, with an Interval above 0, on a loaded form, the back
// end fires Tick every Interval milliseconds (the headless back end when a
// test advances its time). A Tick does not start again while its handler
// still runs. It has no picture and never takes the focus.
class Timer : public Control {
 public:
  Timer(Form& form, std::string name, int index = -1);
  ~Timer() override;
  int interval() const { return interval_; }  // milliseconds; 0 = no ticks
  void setInterval(int ms);                   // restarts the interval
  // Whether the back end is ticking it now.
  bool running() const { return running_; }
  std::function<void()> onTick;
  // Runs the Tick handler (called by the back end).
  void fireTick();
  // Starts or stops the ticks after Enabled, Interval or the form's load
  // state changed (the layer calls it).
  void sync();

 protected:
  void enabledChanged() override { sync(); }

 private:
  int interval_ = 0;
  bool running_ = false;
  bool ticking_ = false;
};

// Puts `first` in front of the handler already set on an event (a window's
// own), so that both run, `first` before it; an unset handler becomes
// `first`. For a rule shared by many windows that must run before the
// window's handler of the same event.
inline void chainBefore(std::function<void()>& handler, std::function<void()> first) {
  if (!handler) {
    handler = std::move(first);
    return;
  }
  handler = [first = std::move(first), then = std::move(handler)] {
    first();
    then();
  };
}

}  // namespace ui
