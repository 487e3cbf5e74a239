#pragma once
// The program's toolkit-neutral window layer in one include.
//
// How a renderer (the Qt front end) works with the layer:
//
// 1. Install the back end once at start-up: derive from ui::Backend
//    (ui/Backend.h), implement the services (message box, input box, file
//    chooser, beep, busy pointer, processEvents, startProgram) and call
//    ui::installBackend(std::make_shared<MyBackend>()). That also routes the
//    store's Meldung() and clock through it.
// 2. Forms: Backend::formLoaded(Form&) is called when a window is created.
//    Enumerate Form::controls() there: each has kind() (cast to the class of
//    the same name), name(), index(), container() (Frame, ToolBar, parent
//    MenuItem; geometry is relative to it), left/top/width/height in twips
//    and the typed properties. Forms of kind MdiChild live inside the
//    MdiParent (ui::mainForm()); kind Dialog are top-level. With
//    Form::elastic() scale control geometry by client size / design size.
// 3. Observe: Form::addObserver(fn) reports every property change
//    (ui::Change: control or null for the form, ui::Property, grid row/col).
//    Property::Focus means activeControl() changed: move the widget focus
//    to it. Drop the widgets in formUnloaded (the observer goes with them).
// 4. Show/hide: formShown/formHidden/formActivated tell when to show, hide
//    and raise a window. Backend::runModal(Form&) must not return before
//    the form is invisible (run a nested event loop that formHidden or
//    formUnloaded of that form quits).
// 5. Input: never let a widget act on its own. Forward what the user did
//    through ui/User.h: keys as ui::user::keyChar(control, virtual key code
//    (ui::key), shift mask, Windows-1252 character or 0), clicks as
//    ui::user::click / clickCell / choose / scroll / mouseDown/Up/Move,
//    focus clicks as ui::user::focus, the close box as
//    ui::user::closeByFrame, resizing as ui::user::resize, window activation
//    as ui::user::activateForm. Then redraw from the observer's changes
//    (e.g. a text box's text and caret come back as Text/Selection). A
//    function returning false means the layer refused the input (disabled,
//    behind a modal dialog, during long work).
#include "ui/Backend.h"
#include "ui/Control.h"
#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Headless.h"
#include "ui/User.h"
