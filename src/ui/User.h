#pragma once
// User input: the entry points through which a renderer (the Qt front end)
// and the headless tests hand the user's actions to the layer. All event
// order rules (ui/Events.h) are applied here, so the renderer only forwards
// what the user did.
//
// Every function is one user action: its events are delivered, then the
// focus moves and keys the handlers requested. Each returns false (and
// does nothing) when the action cannot reach its target: the control is
// hidden or disabled (also through its container or its form), another
// modal dialog is on top, or a long work runs and the control is not
// active during work.
#include <string_view>

#include "ui/Control.h"
#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Grid.h"

namespace ui::user {

// The user puts the focus on a control (mouse into a text field, Tab).
bool focus(Control& c);

// One key on the focused control `c` (the focus is moved to it first when
// it does not have it). `keyAscii` is the character the key makes
// (Windows-1252 code), 0 for none; key(c, key::Return) supplies 13 for
// Return, 27 for Escape, 8 for Back, 9 for Tab and 32 for Space itself, and
// the numeric keypad's "+", "-", "*", "/" and digits their characters, as
// a keyboard does (the decimal key depends on the keyboard: use keyChar).
bool key(Control& c, int keyCode, int shift = 0);
bool keyChar(Control& c, int keyCode, int shift, int keyAscii);

// Types a text (UTF-8) into a control: one key per character
// (KeyForCharacter), each with KeyDown, KeyPress, typing and KeyUp.
bool type(Control& c, std::string_view text);

// Left mouse click. Buttons, check boxes, option buttons, text and list
// fields and grids take the focus first (LostFocus/GotFocus), then
// MouseDown, MouseUp and the kind's action: Button/ImageButton/Label/Frame/
// MenuItem Click; CheckBox toggles (Click); OptionButton is selected
// (Click when it was not). Stops when a handler closed the form or disabled
// or hid the control.
bool click(Control& c);
bool dblClick(Control& c);

// A mouse press with any button at (x, y) twips of the control (pictures,
// the right button on buttons), and its release and movement.
bool mouseDown(Control& c, int button, int shift, double x, double y);
bool mouseUp(Control& c, int button, int shift, double x, double y);
bool mouseMove(Control& c, int button, int shift, double x, double y);

// Mouse press on a grid cell: focus, MouseRow/MouseCol := cell, the current
// cell moves there (RowColChange; left button only) and shows its text
// selected (also when the cursor stood in it already), MouseDown, MouseUp,
// Click (left button only).
bool clickCell(Grid& g, int row, int col, int button = kLeftButton);
bool dblClickCell(Grid& g, int row, int col);

// Chooses an entry of a list or combo box (focus, ListIndex, Click).
bool choose(ListControl& l, int listIndex);
// Moves a scroll bar to a value (Change).
bool scroll(ScrollBar& s, int value);

// Mouse press on the free area of a form (right button closes several
// windows).
bool formMouseDown(Form& f, int button, int shift, double x, double y);
// The mouse moves over the free area of a form (the main window clears its
// help line).
bool formMouseMove(Form& f, int button, int shift, double x, double y);
// Close box / system menu: QueryUnload with CloseReason::Frame, then Unload.
// Returns true when the form closed.
bool closeByFrame(Form& f);
// The user resized the window (outer size in twips): onResize.
bool resize(Form& f, int width, int height);
// The user activated a window (clicked into it).
bool activateForm(Form& f);

}  // namespace ui::user
