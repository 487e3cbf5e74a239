#pragma once
// The program's toolkit-neutral window layer in one include.
//
// ===========================================================================
// Writing a window (every window of the program is written this way)
// ===========================================================================
//
// 1. Declare the controls once, as a table of typed members. Each member is
//    initialised by its row: name (the member's own name), Left, Top, Width,
//    Height (twips), design text (caption, text, or an image button's tool
//    tip), tab index, container. A control array is one member holding all
//    its elements (ui::ControlArray, reached as Werte(i)); menus have rows of
//    their own (name, caption, parent, visible, enabled). Member order is
//    creation order: containers before their contents. Window code reaches a
//    control only through its member, never by name.
//
//      // QxBeispielForm.h
//      class QxBeispielForm : public ui::Form {
//       public:
//        QxBeispielForm();
//        // clang-format off
//        //                                             name         left  top  width height caption    tab
//        ui::Frame&  Art       = add<ui::Frame> ({"Art",        120,  120, 2400,  900, "Art"});
//        ui::ControlArray<ui::OptionButton> ArtWahl = addArray<ui::OptionButton>("ArtWahl", {
//        //                                          index        left  top  width height caption    tab  container
//                                                   {0,           120,  240, 2000,  300, "Helmert",  0,   &Art},
//                                                   {1,           120,  540, 2000,  300, "Affin",    1,   &Art}});
//        ui::TextBox& Pnr      = add<ui::TextBox>({"Pnr",       120, 1140, 1200,  300, "",        2});
//        ui::Button&  OK       = add<ui::Button> ({"OK",       1500, 1140, 1000,  330, "OK",      3});
//        // clang-format on
//        std::string gewaehlt;
//      };
//
// 2. The constructor sets the form and what the rows do not hold, then binds
//    the handlers (plain functions; the form's own events are overrides):
//
//      QxBeispielForm::QxBeispielForm() : ui::Form("QxBeispielForm", ui::FormKind::Dialog) {
//        setCaption("Beispiel");
//        setDesignClientSize(2700, 1600);
//        ArtWahl(0).setValue(true);
//        OK.setDefault(true);
//        OK.onClick = [this] {
//          gewaehlt = Pnr.text() + (ArtWahl(1).value() ? " affin" : " helmert");
//          unload();
//        };
//      }
//
//    A derived window (a computation window on the common frame) declares
//    its own rows the same way; the base class's controls exist before them
//    and may serve as their containers.
//
// 3. Open it: ui::open<QxBeispielForm>() (modeless; the one instance is
//    created on first use) or ui::load<QxBeispielForm>()->showModal(); a
//    command of the main window registers it with
//    BefehlFensterRegistrieren<QxBeispielForm>("QxBeispielForm").
//
// 4. Test it headless as a user works it (ui/User.h, ui/Headless.h):
//
//      auto& h = ui::installHeadless();
//      auto f = ui::open<QxBeispielForm>();
//      ui::user::type(f->Pnr, "1001");
//      ui::user::click(f->ArtWahl(1));
//      ui::user::key(f->Pnr, ui::key::Return);   // Enter clicks the default button
//      EXPECT_EQ(f->gewaehlt, "1001 affin");
//      EXPECT_FALSE(f->isLoaded());
//      EXPECT_TRUE(h.failures().empty());
//
//    A modal dialog opened on the way is worked by h.expectModal<W>(action);
//    message boxes are answered by h.answerMessage(...). This example is
//    compiled and run as tests/ui/FormularTabelleTest.cpp.
//
// 5. Services beyond the controls: a timer is a control of its own row
//    (ui::Timer& Abfrage = add<ui::Timer>({"Abfrage"}); Interval, Enabled,
//    onTick), which a headless test drives with h.advance(250ms); the
//    clipboard is ui::clipboardSetText / clipboardText /
//    clipboardSetPicture (read back headless by h.clipboardHeldText() and
//    h.clipboardDrawing()); a picture keeps its drawn items by id and draws
//    a rubber band as its overlay (ui::Picture in ui/Control.h).
//
// ===========================================================================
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
#include "ui/ControlArray.h"
#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Headless.h"
#include "ui/Serial.h"
#include "ui/User.h"
