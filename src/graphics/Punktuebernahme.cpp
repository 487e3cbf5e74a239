// The searches behind a click into the graphics window, and the hand-over of
// a picked point to the waiting window.
#include "graphics/Punktuebernahme.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <string_view>

#include "geodesy/Berechnungsmodul.h"
#include "graphics/Grafikmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"
#include "ui/Form.h"

// Returns on the first hit in store order, so where two points lie within the radius the one with
// the lower index wins even if the other is closer. The limit is inclusive here: a point exactly
// `Radius` metres away counts, while the line and arc searches below compare strictly.
int GrafikNaechsterPunkt(double R, double H, double Radius) {
  const Koordinatenspeicher& kor = Kor();
  // The count is read once, so the loop relies on the store not changing during the search. With
  // an empty store it does not run and the result is -1.
  const int n = kor.KorAnzahl();
  for (int i = 0; i < n; ++i)
    if (BerechStrecke(kor.KorRechts(i), kor.KorHoch(i), R, H) <= Radius) return i;
  return -1;
}

int GrafikNaechsteLinie(double R, double H, double Radius) {
  const auto& liste = Grafik().GrafikLinienliste;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const GrafikLinie& l = liste[i];
    // The length is the upper bound for the foot of the perpendicular. A line registered with all
    // coordinates 0 has length 0, so no `a` can satisfy 0 < a < 0 and it is never picked.
    const double laenge = BerechStrecke(l.X1, l.Y1, l.X2, l.Y2);
    double a = 0, o = 0;
    // A nonzero result means there are no usable values in `a` and `o`; that line is skipped and
    // the search goes on.
    if (BerechLinienelemente(l.X1, l.Y1, l.X2, l.Y2, R, H, a, o) != 0) continue;
    if (0 < a && a < laenge && std::fabs(o) < Radius) return static_cast<int>(i);
  }
  return -1;
}

int GrafikNaechsterBogen(double R, double H, double Radius) {
  const auto& liste = Grafik().GrafikBogenliste;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const GrafikBogen& b = liste[i];
    const double t = BerechRichtungswinkelGradPunkte(b.MitteX, b.MitteY, R, H);
    // The second case handles arcs that run through the zero direction. From 350 to 10 a direction
    // of 100 is outside (above 10 and below 350), whereas 5 and 355 are inside. From 30 to 90 the
    // first case applies and 100 is outside because it exceeds 90.
    const bool ausserhalb = b.Startwinkel < b.Endwinkel ? (t > b.Endwinkel || t < b.Startwinkel)
                                                        : (t > b.Endwinkel && t < b.Startwinkel);
    if (ausserhalb) continue;
    const double d = BerechStrecke(b.MitteX, b.MitteY, R, H);
    // Measures the distance to the circle line, not to the centre, so clicks on either side count.
    // With an arc radius of 50 and a capture radius of 3, clicks 48 m and 52 m from the centre
    // both hit, and one at the centre does not.
    if (std::fabs(d - b.Radius) < Radius) return static_cast<int>(i);
  }
  return -1;
}

// ---------------------------------------------------------------------------
// The table of picking windows

namespace {

using U = Uebernahmezeile;
constexpr int kAlle = INT_MIN;  // "any other field" (von = kAlle, bis = INT_MAX)

// Row for exactly one field: both ends of the range are `feld`. A null `ziel` writes no number and
// leaves only the activation and the Enter.
constexpr U Z(const char* fenster, int feld, const char* ziel, bool test, bool enter = true,
              Aktivieren akt = Aktivieren::Ja) {
  return U{fenster, feld, feld, ziel, Elementwahl::Keins, 0, test, enter, akt};
}
// Catch-all row without a target. It matches every field number, so it must stand after the
// specific rows of its window; placed earlier it would hide them.
constexpr U Sonst(const char* fenster, bool test, bool enter = true,
                  Aktivieren akt = Aktivieren::Ja) {
  return U{fenster, kAlle, INT_MAX, nullptr, Elementwahl::Keins, 0, test, enter, akt};
}
// Row for a field whose target is one fixed element of a control array, as with fields 30 and 31,
// which write to elements 0 and 1 of the same control.
constexpr U Element(const char* fenster, int feld, const char* ziel, int element) {
  return U{fenster, feld, feld, ziel, Elementwahl::Fest, element, false, true, Aktivieren::Ja};
}

// The first matching row wins, so order within a window matters. Window names must be lower case,
// because the search key is lowered before the comparison. The rows of each window together cover
// every field number; a new window should keep to that.
constexpr U kTabelle[] = {
    {"qxausgleichform", kAlle, INT_MAX, "AusgleichGitter", Elementwahl::Keins, 0, false, true,
     Aktivieren::Ja},
    {"qxdreidform", 0, 2, "DreiDPnr", Elementwahl::Feld, 0, true, true, Aktivieren::Ja},
    Z("qxdreidform", 4, "DreiDPnrNeu", true),
    Sonst("qxdreidform", true),
    Z("qxarvokoordinateneditor", 1, "Kored_Pnrsuch", false),
    Sonst("qxarvokoordinateneditor", false, false),
    {"qxberichform", 0, INT_MAX, "AlterPunktPnr", Elementwahl::Feld, 0, true, true, Aktivieren::Ja},
    {"qxberichform", kAlle, -1, "NeuerPunktPnr", Elementwahl::MinusEinsMinusFeld, 0, true, false,
     Aktivieren::Ja},
    {"qxpmittform", 0, INT_MAX, "AlterPunktPnr", Elementwahl::Feld, 0, true, true, Aktivieren::Ja},
    {"qxpmittform", kAlle, -1, "NeuerPunktPnr", Elementwahl::Keins, 0, true, false, Aktivieren::Ja},
    Z("qxploeschform", 2, "AlterPunktPnr", true),
    Sonst("qxploeschform", false),
    Z("qxlinelform", 3, "LinelAnfPnr", true),
    Z("qxlinelform", 4, "LinelEndPnr", true),
    Z("qxlinelform", 8, "LinelPnrvon", true),
    Z("qxlinelform", 9, "LinelPnrbis", true),
    Z("qxlinelform", 12, "LinelGitter", true),
    Sonst("qxlinelform", false),
    Z("qxpolelform", 3, "PolelAnfPnr", true),
    Z("qxpolelform", 4, "PolelEndPnr", true),
    Z("qxpolelform", 8, "PolelPnrvon", true),
    Z("qxpolelform", 9, "PolelPnrbis", true),
    Z("qxpolelform", 12, "PolelGitter", true),
    Sonst("qxpolelform", false),
    Z("qxdisform", 3, "DisGitter", true),
    Sonst("qxdisform", false),
    Z("qxorthoform", 3, "OrthoAnfPnr", true),
    Z("qxorthoform", 4, "OrthoEndPnr", true),
    Sonst("qxorthoform", false),
    Z("qxpolarform", 3, "PolarAnfPnr", true),
    Z("qxpolarform", 4, "PolarEndPnr", true),
    Z("qxpolarform", 7, nullptr, false, false),
    Sonst("qxpolarform", false),
    Z("qxintllform", 3, "IntllG1_AnfPnr", true),
    Z("qxintllform", 4, "IntllG1_EndPnr", true),
    Z("qxintllform", 6, "IntllG1_PllPnr", true),
    Z("qxintllform", 7, "IntllG1_SenkPnr", true),
    Z("qxintllform", 8, "IntllG2_AnfPnr", true),
    Z("qxintllform", 9, "IntllG2_EndPnr", true),
    Z("qxintllform", 11, "IntllG2_PllPnr", true),
    Z("qxintllform", 12, "IntllG2_SenkPnr", true),
    Sonst("qxintllform", false),
    Z("qxintblform", 3, "IntblK1_MittPnr", true),
    Z("qxintblform", 5, "IntblK1_BogenPnr", true),
    Z("qxintblform", 7, "IntblG2_AnfPnr", true),
    Z("qxintblform", 8, "IntblG2_EndPnr", true),
    Z("qxintblform", 10, "IntblG2_PllPnr", true),
    Z("qxintblform", 11, "IntblG2_SenkPnr", true),
    Sonst("qxintblform", false),
    Z("qxintbbform", 3, "IntbbK1_MittPnr", true),
    Z("qxintbbform", 5, "IntbbK1_BogenPnr", true),
    Z("qxintbbform", 7, "IntbbK2_MittPnr", true),
    Z("qxintbbform", 9, "IntbbK2_BogenPnr", true),
    Sonst("qxintbbform", false),
    Z("qxkmittform", 3, "Kmitt_Pnr1", true),
    Z("qxkmittform", 4, "Kmitt_Pnr2", true),
    Z("qxkmittform", 5, "Kmitt_Pnr3", true),
    Sonst("qxkmittform", false),
    Z("qxareaform", 3, "Area_AnfPnr", true),
    Z("qxareaform", 4, "Area_AktPnr", true),
    Sonst("qxareaform", false),
    Z("qxfstatform", 1, "FstatStandPnr", false),
    Z("qxfstatform", 10, "FStatGitter", false),
    Element("qxfstatform", 30, "FStatSchnurLiniePnr", 0),
    Element("qxfstatform", 31, "FStatSchnurLiniePnr", 1),
    Sonst("qxfstatform", false),
    Z("qxvorwaertsschnittform", 3, "VorwStandPnr1", false),
    Z("qxvorwaertsschnittform", 4, "VorwFernPnr1", false),
    Z("qxvorwaertsschnittform", 7, "VorwStandPnr2", false),
    Z("qxvorwaertsschnittform", 8, "VorwFernPnr2", false),
    Sonst("qxvorwaertsschnittform", false),
    Z("qxrueckwaertsschnittform", 3, "RueckPnr1", false),
    Z("qxrueckwaertsschnittform", 5, "RueckPnr2", false),
    Z("qxrueckwaertsschnittform", 7, "RueckPnr3", false),
    Sonst("qxrueckwaertsschnittform", false),
    Z("qxpolygonform", 4, "PolygonAnfZielPnr", false, true, Aktivieren::WennSichtbar),
    Z("qxpolygonform", 5, "PolygonAnfPnr", false, true, Aktivieren::WennSichtbar),
    Z("qxpolygonform", 10, "PolygonEndPnr", false, true, Aktivieren::WennSichtbar),
    Z("qxpolygonform", 12, "PolygonEndZielPnr", false, true, Aktivieren::WennSichtbar),
    Sonst("qxpolygonform", false, true, Aktivieren::WennSichtbar),
};

std::string Klein(std::string_view t) {
  std::string k(t);
  // The detour through unsigned char is needed because std::tolower is undefined for negative
  // values, which characters beyond ASCII can have where char is signed.
  for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return k;
}

// Expects a key already in lower case, since only the form's name is lowered here. It searches the
// loaded windows and loads none; the returned pointer is borrowed from that list, and null means
// the window is not loaded.
ui::Form* WartendesFenster(const std::string& schluessel) {
  for (const auto& f : ui::loadedForms())
    if (Klein(f->name()) == schluessel) return f.get();
  return nullptr;
}

// Writes the number into the control (a text field, or a grid's current
// cell); a control the window does not have is left alone.
void Schreiben(ui::Form& fenster, const char* name, int element, const std::string& nummer) {
  // No null check is needed: dynamic_cast of a null pointer gives null, so a missing control falls
  // through all branches, as does a control of another type.
  ui::Control* c = fenster.control(name, element);
  if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
    t->setText(nummer);
  } else if (auto* g = dynamic_cast<ui::Grid*>(c)) {
    g->setText(nummer);
  } else if (auto* k = dynamic_cast<ui::ComboBox*>(c)) {
    k->setText(nummer);
  }
}

void EnterUndAktivieren(ui::Form& fenster, bool enter, Aktivieren akt) {
  // Activation comes before the key press because the Enter names no target and must find the
  // waiting window in focus. `WennSichtbar` spares a hidden window the activation; the Enter
  // depends on `enter` alone.
  if (akt == Aktivieren::Ja || (akt == Aktivieren::WennSichtbar && fenster.visible()))
    ui::activate(fenster);
  if (enter) ui::sendKeys("{ENTER}");
}

}  // namespace

std::span<const Uebernahmezeile> GrafikUebernahmetabelle() { return kTabelle; }

ui::Form* GrafikWartendesFenster() { return WartendesFenster(Klein(Opt().AufrufendesFormular)); }

// Accepts the window name in any case. The result points into the constant table and stays valid;
// null means that the window has no rows at all.
const Uebernahmezeile* GrafikUebernahmezeile(const std::string& fenster, int feld) {
  const std::string schluessel = Klein(fenster);
  for (const U& z : kTabelle)
    if (schluessel == z.fenster && z.feldVon <= feld && feld <= z.feldBis) return &z;
  return nullptr;
}

void GrafikPunktUebernehmen(int index) {
  const Optionen& opt = Opt();
  if (!opt.PunktuebernahmeAktiv) return;
  // A click beside every point hands nothing over: no field is emptied, no
  // Enter repeats the field's step.
  if (index < 0 || index >= Kor().KorAnzahl()) return;
  const std::string nummer = Kor().KorPnr(index);
  const std::string schluessel = Klein(opt.AufrufendesFormular);
  ui::Form* fenster = WartendesFenster(schluessel);
  if (!fenster) return;
  const int feld = opt.AktivesEingabefeld;
  const Uebernahmezeile* z = GrafikUebernahmezeile(schluessel, feld);
  if (!z) {
    // A window without rows gets no number, only the focus and an Enter, and a hidden one is left
    // untouched.
    if (fenster->visible()) EnterUndAktivieren(*fenster, true, Aktivieren::Ja);
    return;
  }
  if (z->ziel) {
    // Stays -1 for rows that name no element (`Keins`). `MinusEinsMinusFeld` maps negative field
    // numbers to elements from 0 upwards: field -1 gives 0, field -2 gives 1.
    int element = -1;
    if (z->element == Elementwahl::Feld)
      element = feld;
    else if (z->element == Elementwahl::MinusEinsMinusFeld)
      element = -1 - feld;
    else if (z->element == Elementwahl::Fest)
      element = z->festesElement;
    Schreiben(*fenster, z->ziel, element, nummer);
  }
  // Runs after the number has been written, so the Enter acts on the new content. It also runs for
  // rows without a target.
  EnterUndAktivieren(*fenster, z->enter, z->aktivieren);
}
