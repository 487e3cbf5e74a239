#pragma once
// Internal to the layer: the queues of the event dispatcher and the access
// the layer's own files need to the forms' private state. Windows and
// renderers use ui/Events.h and ui/User.h instead.
#include <string_view>

#include "ui/Control.h"
#include "ui/Form.h"

namespace ui {

namespace detail {
// Decodes one UTF-8 sequence to its code point (malformed: U+FFFD).
char32_t DecodeUtf8(std::string_view s);
// Queues a focus move for delivery after the current handler chain.
void QueueFocus(Control& c);
// Whether a focus move to a control of `f` waits at the current level.
bool FocusPending(const Form& f);
// Queues the activation of a form (the opener of a modal dialog that
// closed), delivered before the pending focus moves.
void QueueActivate(Form& f);
// Forgets every pending focus move and key and every event level.
void ResetDispatcher();
// Forms: the registry's modal stack and activation bookkeeping.
void PushModal(Form& f);
void PopModal(Form& f);
void FormGone(Form& f);  // unloaded: out of the registry and the activation order
// Starts or stops the form's timers after it was loaded or unloaded.
void TimersSync(Form& f);
}  // namespace detail

// Private state of a form that the dispatcher and the registry change.
struct FormAccess {
  static void setActiveControl(Form& f, Control* c) {
    f.activeControl_ = c;
    f.notifyForm(Property::Focus);
  }
  static void setLoaded(Form& f, bool v) { f.loaded_ = v; }
  static void setVisibleFlag(Form& f, bool v) {
    f.visible_ = v;
    f.notifyForm(Property::FormState);
  }
  static void setModal(Form& f, bool v) { f.modal_ = v; }
};

}  // namespace ui
