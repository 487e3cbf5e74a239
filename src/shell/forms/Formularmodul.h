#pragma once
// QxFormularmodul: the form helpers shared by the main window and every
// computation and maintenance window.
//
//  - Window placement: a computation window opens at the left edge of the
//    main window, the log window and the graphics window are laid out to its
//    right (FormPositionSetzen, FormProtokollfensterAnordnen,
//    FormGrafikfensterAnordnen, FormGrafikVollbild).
//  - Menu, tool-bar and status-bar state of the main window in its three
//    situations: no coordinate file, a file loaded, a computation window
//    open (FormMenueGrundzustand, FormFensterGeoeffnet, ...), and the set-up
//    of the five status-bar panels (FormStatusleisteEinrichten).
//
// All lengths are twips (1/1440 inch). Every procedure works on the loaded
// main window QxarvoMDIForm and does nothing while none is loaded. They run
// on the window thread and return nothing.
#include <array>
#include <functional>

#include "store/Wert.h"

namespace ui {
class Form;
}

// State kept by this module (program-wide).
struct FormularZustand {
  // 1 = no coordinate file was read (set by FormMenueGrundzustand), 2 = a
  // file was read (set by the file commands); the text window chooses the
  // menu state it restores on closing by it.
  int TextfensterArt = 0;
  // Top, Left, Width, Height (twips) of the window that
  // FormProtokollfensterAnordnen or FormGrafikfensterAnordnen placed last.
  std::array<double, 4> FensterRechteck{};
  // The shell has laid out the graphics window (set by FormGrafikVollbild,
  // cleared by the graphics window when it unloads).
  bool GrafikfensterOffen = false;
  // The last point number looked up or created by a computation window.
  Wert LetzterPunkt = Wert(0);
};
FormularZustand& Formular();
void FormularZuruecksetzen();

// The graphics window as the placement needs it: a function that loads the
// window (creating it when it is not loaded) and returns it, and one that
// unloads it. The graphics subsystem installs them; without them (headless,
// or before the graphics window exists) the graphics placement does nothing.
struct GrafikfensterDienste {
  std::function<ui::Form*()> laden;
  std::function<void()> entladen;
};
void GrafikfensterDiensteSetzen(GrafikfensterDienste dienste);
const GrafikfensterDienste& Grafikfenster();

// ---------------------------------------------------------------------------
// Window placement

// Places a computation window: AufrufendesFormular := its name,
// PunktuebernahmeAktiv := true; WindowState normal; Width := main Width / 2
// after the main window's first activation (MDIAktiviert not 0), main Width
// x 4 / 5 before it; Left := 0, Top := 0; Height := main Height - tool-bar
// Height (only while the tool bar is visible) - status-bar Height (only
// while it is visible) - 750. A width or height below 1 twip is clamped
// to 1.
void FormPositionSetzen(ui::Form& fenster);

// The log window to the right of the calling window (whose Left, Top, Width,
// Height are passed): Left + Width, Top, main Width - Width - 130, Height;
// shows it (loading it first) and reads its Top, Left, Width, Height back
// into FensterRechteck. Errors are swallowed: the step that failed is
// skipped, nothing is reported.
void FormProtokollfensterAnordnen(double links, double oben, double breite, double hoehe);

// The graphics window to the right of the calling window. `hoehe` is
// replaced by MDIHoehe - tool-bar Height - status-bar Height - 750 (both bars
// subtracted whether visible or not). A maximised graphics window is set to
// normal first; then Left + Width, Top, main Width - Width - 130, the new
// height; shown non-modally; its rectangle goes into FensterRechteck.
void FormGrafikfensterAnordnen(double links, double oben, double breite, double& hoehe);

// Hides the log window (it stays loaded with its texts).
void FormProtokollfensterVerbergen();

// The graphics window over the whole width: FormGrafikfensterAnordnen(0, 0,
// 0, h), then GrafikfensterOffen := true.
void FormGrafikVollbild();

// ---------------------------------------------------------------------------
// Menu, tool-bar and status-bar state. Flags: true = enable.

// A computation or maintenance window was loaded: everything but the
// save and print entries of the file menu is locked.
void FormFensterGeoeffnet();
// Such a window closed: menus and buttons unlocked as for a loaded file;
// PunktuebernahmeAktiv := false. The lock is not counted.
void FormFensterGeschlossen();
void FormSymbolleisteFreigeben(bool freigeben);
// "Programm beenden", "Koordinatendatei öffnen", "Optionen einstellen".
// (Installed as the store's FormMenuesFreigeben seam, which the
// coordinate-file reader calls; FormularDiensteInstallieren.)
void FormHauptknoepfeFreigeben(bool freigeben);
// The 17 computation buttons.
void FormRechenknoepfeFreigeben(bool freigeben);
// The 18 point-store commands, the save/print/edit buttons and the
// computation buttons; shows "&Extras" enabled.
void FormPunktbefehleFreigeben(bool freigeben);
void FormDateimenueSetzen(bool freigeben);
void FormDateimenueSperren();
void FormHauptmenuesFreigeben(bool freigeben);
void FormMenuesSperren();
// The state without a coordinate file (start-up).
void FormMenueGrundzustand();
// The five status-bar panels: the unkeyed first one, then "StatusKordanz",
// "StatusVersion", "StatusUhr" (the clock) and "StatusHilfe".
void FormStatusleisteEinrichten();

// Installs the store's seam FormMenuesFreigeben (the three main-window
// buttons locked while a coordinate file is read) and the Stop image.
void FormularDiensteInstallieren();
