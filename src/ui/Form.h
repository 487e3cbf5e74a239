#pragma once
// Forms (windows) of the toolkit-neutral layer, and the registry of loaded
// forms.
//
// A window is a class derived from ui::Form. Its controls are declared once,
// as a table of typed members: each member is a reference (or, for a control
// array, a ui::ControlArray) initialised by one row that gives the control's
// name, geometry, design text and tab index (ui::Row, ui::Element,
// ui::MenuRow, ui::MenuElement below; the guide with a complete example is
// ui/Ui.h). The constructor then sets what the rows do not hold (Default,
// Cancel, states, list contents) and binds the handlers. The form's own
// events are virtual functions the window overrides (onLoad, onActivate,
// ...). Window code reaches its controls only through these members, never
// by name.
//
// Lifecycle, as the windows expect it:
// - ui::load<W>() creates the window on first access (constructor, then
//   onLoad) and returns the existing instance afterwards: no window exists
//   twice. ui::open<W>() loads, shows (modeless) and brings it to the front.
// - show() makes it visible (onResize, then onActivate when it becomes the
//   active form; the focus goes to the first control in tab order that can
//   take it when no control of the form had it).
// - showModal() shows it as a modal dialog and blocks the caller until the
//   form is unloaded or hidden. The dialog belongs to the form that was
//   active when it opened: that form gets no onDeactivate when the dialog
//   opens and no onActivate when it closes, it is simply the active form
//   again (ui/Events.h).
// - unload(reason) runs onQueryUnload (which may cancel) and onUnload, then
//   removes the form from the registry. The object itself lives on while
//   anyone holds a shared_ptr to it (the dispatcher keeps the form of a
//   running handler alive), so a button may unload its own form. A later
//   ui::load<W>() creates a fresh instance from the design state.
//
// Observers: a renderer registers a function per form (addObserver) and is
// told every property change of the form and its controls (ui::Change).
#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "ui/Control.h"
#include "ui/ControlArray.h"
#include "ui/Grid.h"

namespace ui {

// Main window (MDI parent, one per program), a child window inside it, or
// a dialog window (shown modal or modeless on top of the main window).
enum class FormKind { MdiParent, MdiChild, Dialog };

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// Where a close request came from (the QueryUnload reason):
// Frame = the window's close box or system menu; Code = an Unload from the
// program (buttons, Esc handlers); App = the operating system or session;
// MdiParent = the main window closes its children.
enum class CloseReason { Frame = 0, Code = 1, App = 2, MdiParent = 4 };

// Border of a form: Sizable (resizable frame), Fixed (fixed dialog frame).
enum class BorderStyle { None = 0, Fixed = 3, Sizable = 2 };

// Allowance of the frame and caption around the client area, twips; the
// client area is the outer size minus these.
inline constexpr int kFormFrameWidth = 120;
inline constexpr int kFormFrameHeight = 480;

// --- rows of a form's control table -------------------------------------
//
// Geometry is in twips relative to the container (`in`) or, without one, to
// the form's client area; for a Line the four numbers are X1, Y1, X2, Y2.
// The design text is what the kind shows: the caption of a Label, Button,
// CheckBox, OptionButton, Frame or MenuItem, the text of a TextBox or
// ComboBox, the tool tip of an ImageButton; other kinds ignore it.

// Tab index not given: the control keeps its place in creation order.
inline constexpr int kNoTabIndex = -1;

// One control that is not part of an array. `name` is the member's name.
struct Row {
  std::string_view name;
  int left = 0, top = 0, width = 0, height = 0;
  std::string_view caption = {};
  int tabIndex = kNoTabIndex;
  Control* in = nullptr;
};

// One element of a control array: the index in place of the name.
struct Element {
  int index = 0;
  int left = 0, top = 0, width = 0, height = 0;
  std::string_view caption = {};
  int tabIndex = kNoTabIndex;
  Control* in = nullptr;
};

// A menu entry: caption, parent entry (null for a title of the menu bar) and
// its state at design.
struct MenuRow {
  std::string_view name;
  std::string_view caption;
  MenuItem* parent = nullptr;
  bool visible = true;
  bool enabled = true;
};

// One entry of a menu array.
struct MenuElement {
  int index = 0;
  std::string_view caption;
  MenuItem* parent = nullptr;
  bool visible = true;
  bool enabled = true;
};

class Form : public std::enable_shared_from_this<Form> {
 public:
  // `name` is the window's name ("QxPDoppForm").
  Form(std::string name, FormKind kind);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  FormKind kind() const { return kind_; }

  // --- properties -------------------------------------------------------
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  // Outer geometry in twips (Left/Top relative to the main window's client
  // area for MDI children and dialogs, to the screen for the main window).
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);   // fires onResize when the form is visible and it changed
  void setHeight(int v);  // likewise
  void move(int left, int top, int width, int height);
  // Client area (ScaleWidth/ScaleHeight): outer size minus the frame.
  int clientWidth() const;
  int clientHeight() const;
  void setClientSize(int w, int h);  // sets the outer size accordingly

  // The client size the controls were designed for, and whether the
  // controls scale with the form (the elastic container of the windows):
  // a renderer scales every control's geometry by client / design size.
  int designClientWidth() const { return designW_; }
  int designClientHeight() const { return designH_; }
  void setDesignClientSize(int w, int h);
  bool elastic() const { return elastic_; }
  void setElastic(bool v) { elastic_ = v; }

  WindowState windowState() const { return state_; }
  void setWindowState(WindowState s);
  BorderStyle borderStyle() const { return border_; }
  void setBorderStyle(BorderStyle b) { border_ = b; }
  bool controlBox() const { return controlBox_; }  // close box present
  void setControlBox(bool v) { controlBox_ = v; }
  bool minButton() const { return minButton_; }
  bool maxButton() const { return maxButton_; }
  void setMinMaxButtons(bool min, bool max) {
    minButton_ = min;
    maxButton_ = max;
  }

  bool visible() const { return visible_; }
  void setVisible(bool v);  // true = show(), false = hide()
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);  // a disabled form takes no user input
  const std::string& tag() const { return tag_; }
  void setTag(std::string t);
  // KeyPreview: the form's onKeyDown/onKeyPress/onKeyUp see every key before
  // the focused control does.
  bool keyPreview() const { return keyPreview_; }
  void setKeyPreview(bool v) { keyPreview_ = v; }

  bool isLoaded() const { return loaded_; }
  bool isModal() const { return modal_; }

  // --- controls ---------------------------------------------------------
  // The rows of the control table: each creates its control of kind C (the
  // member's type) and gives it the row's design state. Creation order (the
  // order of the members) is the drawing order and the order of
  // enumeration; containers come before their contents. Two controls may
  // not share name and index (std::logic_error).
  template <class C>
  C& add(const Row& r) {
    C& c = add<C>(std::string(r.name));
    design(c, r.left, r.top, r.width, r.height, r.caption, r.tabIndex, r.in);
    return c;
  }
  // A control array: one control per element, in the order given.
  template <class C>
  ControlArray<C> addArray(std::string_view name, std::initializer_list<Element> elements) {
    std::vector<std::pair<int, C*>> v;
    for (const Element& e : elements) {
      C& c = add<C>(std::string(name), e.index);
      design(c, e.left, e.top, e.width, e.height, e.caption, e.tabIndex, e.in);
      v.emplace_back(e.index, &c);
    }
    return ControlArray<C>(std::string(name), std::move(v));
  }
  MenuItem& addMenu(const MenuRow& r);
  ControlArray<MenuItem> addMenuArray(std::string_view name,
                                      std::initializer_list<MenuElement> elements);

  // The low-level creation the rows use: a control of kind C without design
  // state (name, index -1 for a single control). For controls made at run
  // time and for tests; a window declares its controls with rows.
  // (A name given as a brace list ({"Takt"}) is a row, not this call.)
  template <class C, class N>
  requires std::convertible_to<N, std::string> C& add(N&& name, int index = -1) {
    auto c = std::make_unique<C>(*this, std::string(std::forward<N>(name)), index);
    C& ref = *c;
    adopt(std::move(c));
    return ref;
  }
  // All controls in creation order.
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  // Control by name and index; null when there is none. For renderers,
  // automation and tests that check the names; window code uses its
  // members.
  Control* control(std::string_view name, int index = -1) const;

  // The control that has (or last had) the focus on this form; null none.
  Control* activeControl() const { return activeControl_; }
  Button* defaultButton() const;
  Button* cancelButton() const;
  // Next control in tab order after `from` that can take the focus (wraps;
  // backwards when `back`); null when none.
  Control* nextInTabOrder(Control* from, bool back = false) const;

  // --- lifecycle --------------------------------------------------------
  void show();
  void showModal();
  void hide();
  // Closes the form: onQueryUnload(cancel, reason); when not cancelled
  // onUnload, then the form is removed. Returns true when it was unloaded
  // (also when it was not loaded). The main window (MdiParent) asks itself
  // first, then each child with reason MdiParent; when none cancels, the
  // children get onUnload and go, and the main window goes last.
  bool unload(CloseReason reason = CloseReason::Code);

  // --- observers --------------------------------------------------------
  using Observer = std::function<void(const Change&)>;
  // Returns an id for removeObserver.
  int addObserver(Observer o);
  void removeObserver(int id);
  // Sends a change to the observers (used by controls).
  void notify(const Change& c);

  // --- events (override in the window) ----------------------------------
  virtual void onLoad() {}
  virtual void onActivate() {}
  virtual void onDeactivate() {}
  virtual void onResize() {}
  virtual void onQueryUnload(bool& cancel, CloseReason reason) {
    (void)cancel;
    (void)reason;
  }
  virtual void onUnload() {}
  // Form-level keys (only with KeyPreview) and the mouse on the free area.
  virtual void onKeyDown(int& keyCode, int shift) {
    (void)keyCode;
    (void)shift;
  }
  virtual void onKeyPress(int& keyAscii) { (void)keyAscii; }
  virtual void onKeyUp(int& keyCode, int shift) {
    (void)keyCode;
    (void)shift;
  }
  virtual void onMouseDown(int button, int shift, double x, double y) {
    (void)button, (void)shift, (void)x, (void)y;
  }
  virtual void onMouseMove(int button, int shift, double x, double y) {
    (void)button, (void)shift, (void)x, (void)y;
  }

 private:
  friend class Control;
  friend struct FormAccess;
  void adopt(std::unique_ptr<Control> c);
  void design(Control& c, int left, int top, int width, int height, std::string_view caption,
              int tabIndex, Control* in);
  void notifyForm(Property p);
  void setGeometry(int l, int t, int w, int h);
  void removeUnloaded();

  std::string name_;
  FormKind kind_;
  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  int designW_ = 0, designH_ = 0;
  bool elastic_ = false;
  WindowState state_ = WindowState::Normal;
  BorderStyle border_ = BorderStyle::Sizable;
  bool controlBox_ = true, minButton_ = true, maxButton_ = true;
  bool visible_ = false;
  bool enabled_ = true;
  bool keyPreview_ = false;
  bool loaded_ = false;
  bool modal_ = false;
  std::string tag_;
  std::vector<std::unique_ptr<Control>> controls_;
  Control* activeControl_ = nullptr;
  std::vector<std::pair<int, Observer>> observers_;
  int nextObserver_ = 1;
};

// ---------------------------------------------------------------------------
// Registry of loaded forms.

namespace detail {
std::shared_ptr<Form> findForm(std::type_index type);
void registerForm(std::type_index type, std::shared_ptr<Form> form);
}  // namespace detail

// The loaded instance of window W, or null.
template <class W>
W* find() {
  return static_cast<W*>(detail::findForm(std::type_index(typeid(W))).get());
}

// "First access creates it": the loaded instance of W, created (constructor,
// then onLoad) when none is loaded.
template <class W>
std::shared_ptr<W> load() {
  auto existing = detail::findForm(std::type_index(typeid(W)));
  if (existing) return std::static_pointer_cast<W>(existing);
  auto w = std::make_shared<W>();
  detail::registerForm(std::type_index(typeid(W)), w);
  return w;
}

// Opening a window from a command: load it when needed, show it (modeless)
// and bring it to the front with the focus.
template <class W>
std::shared_ptr<W> open() {
  auto w = load<W>();
  w->show();
  return w;
}

// Every loaded form, in load order.
std::vector<std::shared_ptr<Form>> loadedForms();
// The active form (the one with the keyboard), null when none.
Form* activeForm();
// The loaded main window (the form of kind MdiParent), null when none.
Form* mainForm();
// The innermost modal form being shown, null when none.
Form* modalForm();
// Makes `f` the active form: onDeactivate on the previous one, onActivate on
// `f` (when it was not active already).
void activate(Form& f);
// Unloads every form without asking (reason App, cancel ignored) and resets
// the dispatcher: used by tests and at program end.
void unloadAll();

}  // namespace ui
