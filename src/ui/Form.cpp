#include "ui/Form.h"

#include <algorithm>
#include <stdexcept>

#include "ui/Backend.h"
#include "ui/Dispatcher.h"
#include "ui/Events.h"

namespace ui {

namespace {

struct Eintrag {
  std::type_index type;
  std::shared_ptr<Form> form;
};

// The registry of loaded forms, the active form, the modal stack and the
// order in which forms were last activated (most recent last).
struct FormZustand {
  std::vector<Eintrag> forms;
  Form* active = nullptr;
  std::vector<Form*> modal;
  std::vector<std::weak_ptr<Form>> order;
};
// Never destroyed, as the installed back end (Backend.cpp): a form left
// loaded when the process ends is not torn down by the exit handlers.
FormZustand& Z() {
  static FormZustand& z = *new FormZustand;
  return z;
}

// Takes a form, and every form already gone, out of the activation order.
void AusReihenfolge(const Form& f) {
  auto& o = Z().order;
  o.erase(std::remove_if(o.begin(), o.end(),
                         [&](const std::weak_ptr<Form>& w) {
                           auto p = w.lock();
                           return !p || p.get() == &f;
                         }),
          o.end());
}

// Makes `f` the active form. `deaktivieren`: the form active so far gets
// Deactivate; `aktivieren`: `f` gets Activate. A window's own modal dialog
// is not the user's move to another window: the window neither loses its
// activation when the dialog opens nor gets it again when the dialog closes.
void Aktivieren(Form& f, bool deaktivieren, bool aktivieren) {
  if (Z().active == &f || !f.isLoaded()) return;
  auto keep = f.shared_from_this();
  Form* old = Z().active;
  Z().active = &f;
  AusReihenfolge(f);
  Z().order.push_back(f.weak_from_this());
  DispatchScope scope;
  if (deaktivieren && old && old->isLoaded()) {
    auto keepOld = old->shared_from_this();
    old->onDeactivate();
  }
  backend().formActivated(f);
  if (aktivieren && Z().active == &f) f.onActivate();
}

// Activates the most recently active form that is still shown (after the
// active modeless form went away).
void ActivateRecent() {
  auto& o = Z().order;
  for (auto it = o.rbegin(); it != o.rend(); ++it) {
    auto f = it->lock();
    if (f && f->isLoaded() && f->visible()) {
      activate(*f);
      return;
    }
  }
}

}  // namespace

namespace detail {

std::shared_ptr<Form> findForm(std::type_index type) {
  for (auto& e : Z().forms)
    if (e.type == type) return e.form;
  return nullptr;
}

void registerForm(std::type_index type, std::shared_ptr<Form> form) {
  Z().forms.push_back(Eintrag{type, form});
  FormAccess::setLoaded(*form, true);
  backend().formLoaded(*form);
  try {
    DispatchScope scope;
    form->onLoad();
  } catch (...) {
    FormGone(*form);
    FormAccess::setLoaded(*form, false);
    throw;
  }
  TimersSync(*form);
}

void TimersSync(Form& f) {
  for (auto& c : f.controls())
    if (c->kind() == ControlKind::Timer) static_cast<Timer&>(*c).sync();
}

void PushModal(Form& f) { Z().modal.push_back(&f); }
void PopModal(Form& f) {
  auto& m = Z().modal;
  m.erase(std::remove(m.begin(), m.end(), &f), m.end());
}

void FormGone(Form& f) {
  auto& v = Z().forms;
  v.erase(std::remove_if(v.begin(), v.end(), [&](const Eintrag& e) { return e.form.get() == &f; }),
          v.end());
  AusReihenfolge(f);
  if (Z().active == &f) Z().active = nullptr;
}

}  // namespace detail

// --- Form ----------------------------------------------------------------------

Form::Form(std::string name, FormKind kind) : name_(std::move(name)), kind_(kind) {}

Form::~Form() = default;

void Form::notify(const Change& c) {
  if (observers_.empty()) return;
  auto copy = observers_;
  for (auto& [id, o] : copy) o(c);
}

void Form::notifyForm(Property p) { notify(Change{this, nullptr, p}); }

int Form::addObserver(Observer o) {
  int id = nextObserver_++;
  observers_.emplace_back(id, std::move(o));
  return id;
}

void Form::removeObserver(int id) {
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [id](const auto& p) { return p.first == id; }),
                   observers_.end());
}

void Form::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  notifyForm(Property::Caption);
}

void Form::setGeometry(int l, int t, int w, int h) {
  bool sized = w != width_ || h != height_;
  if (l == left_ && t == top_ && !sized) return;
  left_ = l;
  top_ = t;
  width_ = w;
  height_ = h;
  notifyForm(Property::Geometry);
  if (sized && visible_ && loaded_) {
    auto keep = shared_from_this();
    DispatchScope scope;
    onResize();
  }
}

void Form::setLeft(int v) { setGeometry(v, top_, width_, height_); }
void Form::setTop(int v) { setGeometry(left_, v, width_, height_); }
void Form::setWidth(int v) { setGeometry(left_, top_, v, height_); }
void Form::setHeight(int v) { setGeometry(left_, top_, width_, v); }
void Form::move(int l, int t, int w, int h) { setGeometry(l, t, w, h); }

int Form::clientWidth() const { return std::max(0, width_ - kFormFrameWidth); }
int Form::clientHeight() const { return std::max(0, height_ - kFormFrameHeight); }
void Form::setClientSize(int w, int h) {
  setGeometry(left_, top_, w + kFormFrameWidth, h + kFormFrameHeight);
}
void Form::setDesignClientSize(int w, int h) {
  designW_ = w;
  designH_ = h;
  setClientSize(w, h);
}

void Form::setWindowState(WindowState s) {
  if (s == state_) return;
  state_ = s;
  notifyForm(Property::FormState);
  if (visible_ && loaded_) {
    auto keep = shared_from_this();
    DispatchScope scope;
    onResize();
  }
}

void Form::setVisible(bool v) {
  if (v)
    show();
  else
    hide();
}

void Form::setEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  notifyForm(Property::FormState);
}

void Form::setTag(std::string t) {
  tag_ = std::move(t);
  notifyForm(Property::Tag);
}

void Form::adopt(std::unique_ptr<Control> c) {
  if (control(c->name(), c->index()))
    throw std::logic_error("Steuerelement doppelt: " + name_ + "." + c->name());
  controls_.push_back(std::move(c));
}

Control* Form::control(std::string_view name, int index) const {
  for (auto& c : controls_)
    if (c->name() == name && c->index() == index) return c.get();
  return nullptr;
}

void Form::design(Control& c, int left, int top, int width, int height, std::string_view caption,
                  int tabIndex, Control* in) {
  if (in) c.setContainer(in);
  if (c.kind() == ControlKind::Line)
    static_cast<Line&>(c).setPoints(left, top, width, height);
  else
    c.move(left, top, width, height);
  if (!caption.empty()) c.setDesignText(std::string(caption));
  if (tabIndex != kNoTabIndex) c.setTabIndex(tabIndex);
}

MenuItem& Form::addMenu(const MenuRow& r) {
  MenuItem& m = add<MenuItem>(std::string(r.name));
  m.setCaption(std::string(r.caption));
  if (r.parent) m.setContainer(r.parent);
  m.setVisible(r.visible);
  m.setEnabled(r.enabled);
  return m;
}

ControlArray<MenuItem> Form::addMenuArray(std::string_view name,
                                          std::initializer_list<MenuElement> elements) {
  std::vector<std::pair<int, MenuItem*>> v;
  for (const MenuElement& e : elements) {
    MenuItem& m = add<MenuItem>(std::string(name), e.index);
    m.setCaption(std::string(e.caption));
    if (e.parent) m.setContainer(e.parent);
    m.setVisible(e.visible);
    m.setEnabled(e.enabled);
    v.emplace_back(e.index, &m);
  }
  return ControlArray<MenuItem>(std::string(name), std::move(v));
}

Button* Form::defaultButton() const {
  for (auto& c : controls_)
    if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isDefault()) return b;
  return nullptr;
}

Button* Form::cancelButton() const {
  for (auto& c : controls_)
    if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isCancel()) return b;
  return nullptr;
}

Control* Form::nextInTabOrder(Control* from, bool back) const {
  std::vector<Control*> stops;
  for (auto& c : controls_)
    if (c->tabStop() && c->canHaveFocus()) stops.push_back(c.get());
  if (stops.empty()) return nullptr;
  std::stable_sort(stops.begin(), stops.end(),
                   [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
  if (!from) return back ? stops.back() : stops.front();
  // Position of `from` in the tab order (it may not be a stop itself).
  int n = static_cast<int>(stops.size());
  auto it = std::find(stops.begin(), stops.end(), from);
  if (it != stops.end()) {
    int i = static_cast<int>(it - stops.begin());
    return stops[((i + (back ? -1 : 1)) % n + n) % n];
  }
  for (int i = 0; i < n; ++i) {
    int k = back ? n - 1 - i : i;
    if (back ? stops[k]->tabIndex() < from->tabIndex() : stops[k]->tabIndex() > from->tabIndex())
      return stops[k];
  }
  return back ? stops.back() : stops.front();
}

void Form::show() {
  if (!loaded_) throw std::logic_error("Formular nicht geladen: " + name_);
  auto keep = shared_from_this();
  DispatchScope scope;
  if (!visible_) {
    FormAccess::setVisibleFlag(*this, true);
    backend().formShown(*this);
    onResize();
  }
  if (!loaded_ || !visible_) return;
  activate(*this);
  if ((!activeControl_ || !activeControl_->canHaveFocus()) && !detail::FocusPending(*this)) {
    if (Control* first = nextInTabOrder(nullptr)) first->setFocus();
  }
}

void Form::showModal() {
  if (!loaded_) throw std::logic_error("Formular nicht geladen: " + name_);
  if (modal_) throw std::logic_error("Formular ist schon modal offen: " + name_);
  auto keep = shared_from_this();
  std::weak_ptr<Form> before;
  if (Form* a = activeForm()) before = a->weak_from_this();
  struct ModalGuard {
    Form& f;
    explicit ModalGuard(Form& form) : f(form) {
      FormAccess::setModal(f, true);
      detail::PushModal(f);
    }
    ~ModalGuard() {
      detail::PopModal(f);
      FormAccess::setModal(f, false);
    }
  } guard(*this);
  {
    EventLevel level;
    {
      DispatchScope scope;
      if (!visible_) {
        FormAccess::setVisibleFlag(*this, true);
        backend().formShown(*this);
        onResize();
      }
      if (loaded_ && visible_) {
        // The dialog belongs to the window that opens it: that window keeps
        // its activation (no Deactivate) while the dialog is on top.
        Aktivieren(*this, false, true);
        if ((!activeControl_ || !activeControl_->canHaveFocus()) && !detail::FocusPending(*this))
          if (Control* first = nextInTabOrder(nullptr)) first->setFocus();
      }
    }
    if (loaded_ && visible_) backend().runModal(*this);
  }
  const bool zurueckAnOeffner = Z().active == this || Z().active == nullptr;
  if (Z().active == this) Z().active = nullptr;
  if (auto b = before.lock(); b && b.get() != this && b->isLoaded() && b->visible()) {
    if (zurueckAnOeffner) {
      // Back to the window the dialog came from: it is the active window
      // again without an Activate (the user did not move to it), so what
      // the handler that opened the dialog has set stays as it is.
      Aktivieren(*b, false, false);
    } else if (DispatchScope::active()) {
      detail::QueueActivate(*b);
    } else {
      DispatchScope scope;
      activate(*b);
    }
  }
}

void Form::hide() {
  if (!visible_) return;
  FormAccess::setVisibleFlag(*this, false);
  backend().formHidden(*this);
  if (Z().active == this) {
    Z().active = nullptr;
    if (!modal_) ActivateRecent();
  }
}

// The end of an unload, after onUnload: the form leaves the screen and the
// registry.
void Form::removeUnloaded() {
  bool wasActive = Z().active == this;
  loaded_ = false;
  if (visible_) {
    FormAccess::setVisibleFlag(*this, false);
    backend().formHidden(*this);
  }
  detail::TimersSync(*this);
  backend().formUnloaded(*this);
  detail::FormGone(*this);
  if (wasActive && !modal_) ActivateRecent();
}

bool Form::unload(CloseReason reason) {
  if (!loaded_) return true;
  auto keep = shared_from_this();
  DispatchScope scope;
  bool cancel = false;
  onQueryUnload(cancel, reason);
  if (cancel || !loaded_) return !loaded_;
  if (kind_ == FormKind::MdiParent) {
    // The main window asks first, then every child (reason MdiParent); only
    // when none refused do the children unload, and the main window last.
    std::vector<std::shared_ptr<Form>> kinder;
    for (auto& f : loadedForms())
      if (f.get() != this && f->kind() == FormKind::MdiChild) kinder.push_back(f);
    for (auto& k : kinder) {
      if (!k->isLoaded()) continue;
      bool nein = false;
      k->onQueryUnload(nein, CloseReason::MdiParent);
      if (nein) return false;
    }
    if (!loaded_) return true;
    for (auto& k : kinder) {
      if (!k->isLoaded()) continue;
      k->onUnload();
      if (k->isLoaded()) k->removeUnloaded();
    }
  }
  if (!loaded_) return true;
  onUnload();
  if (!loaded_) return true;
  removeUnloaded();
  return true;
}

// --- registry ------------------------------------------------------------------------

std::vector<std::shared_ptr<Form>> loadedForms() {
  std::vector<std::shared_ptr<Form>> r;
  for (auto& e : Z().forms) r.push_back(e.form);
  return r;
}

Form* activeForm() { return Z().active; }

Form* mainForm() {
  for (auto& e : Z().forms)
    if (e.form->kind() == FormKind::MdiParent) return e.form.get();
  return nullptr;
}

Form* modalForm() { return Z().modal.empty() ? nullptr : Z().modal.back(); }

void activate(Form& f) { Aktivieren(f, true, true); }

void unloadAll() {
  auto forms = Z().forms;
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    Form& f = *it->form;
    FormAccess::setLoaded(f, false);
    detail::TimersSync(f);
    if (f.visible()) FormAccess::setVisibleFlag(f, false);
    backend().formUnloaded(f);
  }
  Z().forms.clear();
  Z().active = nullptr;
  Z().modal.clear();
  Z().order.clear();
  detail::ResetDispatcher();
}

}  // namespace ui
