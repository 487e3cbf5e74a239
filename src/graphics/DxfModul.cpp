/*
 * Converts between the element lists of Grafik() and the lines of a DXF file, which come in pairs
 * of a group code and its value. Writing collects all lines in a DxfText, section by section, and
 * stores them in one call at the end. Reading works in two passes: ElementeLesen checks the pairs
 * and gathers the entities as Element records, and only when no reason for a refusal was found
 * does DxfLesen register and draw them.
 */
#include "graphics/DxfModul.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"

// ---------------------------------------------------------------------------
// Writing

namespace {

// Collects the lines of the file in order. Text, Ganzzahl and Real each append two lines, the code
// and its value; Gruppencode alone appends one, so whoever calls it must add the value or all
// later pairs shift.
class DxfText {
 public:
  void Gruppencode(int code) { zeilen_.push_back(BibFormatDezimal(Wert(code), 3)); }
  void Text(int code, const std::string& text) {
    Gruppencode(code);
    zeilen_.push_back(text);
  }
  void Ganzzahl(int code, int wert) {
    Gruppencode(code);
    zeilen_.push_back(BibFormatDezimal(Wert(wert), 6));
  }
  // 8 places before the point and 6 decimals in 15 characters; a value that
  // needs more places gets them (the field widens, never "*").
  void Real(int code, double wert) {
    Gruppencode(code);
    std::string t = BibFormatZahl(Wert(wert), 8, 6);
    if (t.find('*') != std::string::npos) {
      t = BibFormatZahl(Wert(wert), -1, 6);
      // The second format has no fixed width and may come out short, so it is filled with blanks
      // on the left: 13 characters get two. A longer text stays as it is.
      if (t.size() < 15) t.insert(0, 15 - t.size(), ' ');
    }
    zeilen_.push_back(std::move(t));
  }
  const std::vector<std::string>& zeilen() const { return zeilen_; }

 private:
  std::vector<std::string> zeilen_;
};

void DxfKopfSchreiben(DxfText& d) {
  d.Text(0, "SECTION");
  d.Text(2, "HEADER");
  d.Text(0, "ENDSEC");
}

void DxfLinientypTabelle(DxfText& d) {
  d.Text(0, "TABLE");
  d.Text(2, "LTYPE");
  d.Ganzzahl(70, 1);
  d.Text(0, "LTYPE");
  d.Text(2, "CONTINUOUS");
  d.Ganzzahl(70, 64);
  d.Text(3, "Solid line");
  d.Ganzzahl(72, 65);
  // No dash elements, and below a pattern length of 0.0: that describes an unbroken line.
  d.Ganzzahl(73, 0);
  d.Real(40, 0.0);
  d.Text(0, "ENDTAB");
}

void DxfStilTabelle(DxfText& d) {
  d.Text(0, "TABLE");
  d.Text(2, "STYLE");
  d.Ganzzahl(70, 0);
  d.Text(0, "ENDTAB");
}

void DxfLayerTabelle(DxfText& d) {
  d.Text(0, "TABLE");
  d.Text(2, "LAYER");
  d.Ganzzahl(70, 1);
  d.Text(0, "LAYER");
  d.Text(2, "FOREGROUND");
  d.Ganzzahl(70, 64);
  d.Ganzzahl(62, 1);
  // Refers by name to the line type written by DxfLinientypTabelle; the two names must stay equal.
  d.Text(6, "CONTINUOUS");
  d.Text(0, "ENDTAB");
}

// The line types come before the layers, so that CONTINUOUS is defined when the layer names it.
void DxfTabellenSchreiben(DxfText& d) {
  d.Text(0, "SECTION");
  d.Text(2, "TABLES");
  DxfLinientypTabelle(d);
  DxfStilTabelle(d);
  DxfLayerTabelle(d);
  d.Text(0, "ENDSEC");
}

void DxfBloeckeSchreiben(DxfText& d) {
  d.Text(0, "SECTION");
  d.Text(2, "BLOCKS");
  d.Text(0, "ENDSEC");
}

bool Endlich(std::initializer_list<double> werte) {
  for (double w : werte)
    if (!std::isfinite(w)) return false;
  return true;
}

void DxfLinieSchreiben(DxfText& d, double X1, double Y1, double X2, double Y2) {
  // Tested before the name is written, so that an entity goes into the file with all its groups or
  // not at all.
  if (!Endlich({X1, Y1, X2, Y2})) return;
  d.Text(0, "LINE");
  d.Real(10, X1);
  d.Real(20, Y1);
  d.Real(11, X2);
  d.Real(21, Y2);
}

void DxfBogenSchreiben(DxfText& d, double MitteX, double MitteY, double Radius, double Startwinkel,
                       double Endwinkel) {
  if (!Endlich({MitteX, MitteY, Radius, Startwinkel, Endwinkel})) return;
  d.Text(0, "ARC");
  d.Real(10, MitteX);
  d.Real(20, MitteY);
  d.Real(40, Radius);
  d.Real(50, Startwinkel);
  d.Real(51, Endwinkel);
}

// Takes the registered elements, not what the picture shows: those outside the visible area are
// written too, and the window need not be open.
void DxfElementeSchreiben(DxfText& d) {
  d.Text(0, "SECTION");
  d.Text(2, "ENTITIES");
  for (const GrafikLinie& l : Grafik().GrafikLinienliste)
    DxfLinieSchreiben(d, l.X1, l.Y1, l.X2, l.Y2);
  for (const GrafikBogen& b : Grafik().GrafikBogenliste)
    DxfBogenSchreiben(d, b.MitteX, b.MitteY, b.Radius, b.Startwinkel, b.Endwinkel);
  d.Text(0, "ENDSEC");
}

void DxfEndeSchreiben(DxfText& d) { d.Text(0, "EOF"); }

}  // namespace

bool DxfSchreiben(const std::string& Dateiname) {
  DxfText d;
  DxfKopfSchreiben(d);
  DxfTabellenSchreiben(d);
  DxfBloeckeSchreiben(d);
  DxfElementeSchreiben(d);
  DxfEndeSchreiben(d);
  std::string fehler;
  // The text is complete in memory before the file is touched; a failure here is the one that is
  // reported to the user.
  if (!TextdateiSchreiben(Dateiname, d.zeilen(), fehler)) {
    Meldung("Die DXF-Datei kann nicht geschrieben werden:\r" + fehler, MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Reading

namespace {

std::string_view Getrimmt(std::string_view t) {
  const auto a = t.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  const auto b = t.find_last_not_of(" \t");
  return t.substr(a, b - a + 1);
}

// Reads a whole number that must fill the text apart from blanks and tabs around it: " 10" gives
// 10, while "10a", an empty text or a number too large for int fails. from_chars takes no leading
// plus, so one is removed first; "+-5" keeps its plus and fails, where it would otherwise pass as
// -5.
bool GanzzahlLesen(std::string_view t, int& wert) {
  t = Getrimmt(t);
  if (t.size() > 1 && t[0] == '+' && t[1] != '-') t.remove_prefix(1);
  const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
  return fehler == std::errc() && ende == t.data() + t.size() && !t.empty();
}

// A coordinate, radius or angle: the whole value must be a number, finite
// and below 10^12 in magnitude.
enum class Realwert { Zahl, KeineZahl, Ausserhalb };
// Sets wert only when the result is Zahl; otherwise the caller's value stays.
Realwert RealLesen(std::string_view t, double& wert) {
  t = Getrimmt(t);
  if (t.size() > 1 && t[0] == '+' && t[1] != '-') t.remove_prefix(1);
  double w = 0.0;
  const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), w);
  // The form is tested before the range. from_chars also accepts the words inf and nan, which
  // count as no number here. A text such as "1e999" is consumed whole but reported as out of range
  // with w still 0.0, so it passes this test and becomes Ausserhalb below.
  if (t.empty() || ende != t.data() + t.size() || std::isnan(w) || std::isinf(w))
    return Realwert::KeineZahl;
  if (fehler != std::errc() || std::fabs(w) >= 1e12) return Realwert::Ausserhalb;
  wert = w;
  return Realwert::Zahl;
}

// The direction of an angle mirrored at the north axis, in [0, 360).
double Gespiegelt(double grad) {
  // Example: 30 becomes 150, and 270 becomes -90 and then 270. fmod keeps the sign of its first
  // argument, hence the correction by 360.
  double g = std::fmod(180.0 - grad, 360.0);
  if (g < 0) g += 360.0;
  return g;
}

// The entity being read.
struct Element {
  enum class Art { Keins, Linie, Bogen } art = Art::Keins;
  // Values by slot, the position of the group code in kLinie or kBogen. For an arc, slot 2 is the
  // radius and slots 3 and 4 are the angles. DxfLesen reads w by these positions, so the order of
  // the code tables cannot change without it.
  double w[5] = {0, 0, 0, 0, 0};
  // Tells a value of 0 that was read from a group that is missing.
  bool da[5] = {false, false, false, false, false};
  bool unten = false;      // extrusion pointing down
  bool extrusion = false;  // its 230 group was read
  std::size_t zeile = 0;   // the line of its name (LINE, ARC)

  static constexpr int kLinie[] = {10, 20, 11, 21};
  static constexpr int kBogen[] = {10, 20, 40, 50, 51};
  // Meant for a line or an arc: Keins would count as an arc, which is why Platz tests for it
  // first.
  int anzahl() const { return art == Art::Linie ? 4 : 5; }
  int code(int platz) const { return art == Art::Linie ? kLinie[platz] : kBogen[platz]; }
  const char* name() const { return art == Art::Linie ? "LINE" : "ARC"; }
  // Slot of a group code, -1 when the entity does not use it.
  int Platz(int c) const {
    if (art == Art::Keins) return -1;
    for (int i = 0; i < anzahl(); ++i)
      if (code(i) == c) return i;
    return -1;
  }
  // The first group it lacks, 0 when it has all.
  int fehlt() const {
    // Goes through the codes in table order, so a LINE with only 10 and 11 reports 20. The result
    // 0 is free to mean complete, because no table holds the code 0.
    for (int i = 0; i < anzahl(); ++i)
      if (!da[i]) return code(i);
    return 0;
  }
};

std::string DxfZeilenfehlerText(const std::string& name, std::size_t zeile,
                                const std::string& grund) {
  const std::string ort = zeile > 0
                              ? "Fehler in Zeile " + std::to_string(zeile) + " der DXF-Datei\r"
                              : std::string("Fehler in der DXF-Datei\r");
  return ort + name + "\r" + grund + "\rDie Datei wurde nicht gelesen.";
}

// The sections a DXF file holds: a name damaged into another (the drawing
// of a damaged ENTITIES would be an empty one) refuses the file.
bool DxfAbschnittsname(std::string_view name) {
  // The comparison is exact, capitals included: "Entities" is refused.
  for (std::string_view n : {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS",
                             "THUMBNAILIMAGE", "ACDSDATA"})
    if (name == n) return true;
  return false;
}

// The whole file checked and its LINE and ARC entities taken, before any
// of them is registered: false with the line (1-based, 0 for none) and the
// reason of the first damage.
bool ElementeLesen(const std::vector<std::string>& zeilen, std::vector<Element>& elemente,
                   std::size_t& fehlerzeile, std::string& grund) {
  // In a section; right after its SECTION (its name comes next); in the
  // ENTITIES section; there before its first entity.
  bool imAbschnitt = false, abschnittsname = false, inElementen = false, vorElement = false;
  std::size_t abschnittszeile = 0;
  Element e;
  // Fills both outputs and returns false, so that a check can report and leave in one statement.
  auto fehler = [&](std::size_t zeile, std::string text) {
    fehlerzeile = zeile;
    grund = std::move(text);
    return false;
  };
  // i stands on a code and i + 1 on its value. Counted from 1, as in the messages, these are the
  // lines i + 1 and i + 2.
  for (std::size_t i = 0; i < zeilen.size(); i += 2) {
    int code = 0;
    if (!GanzzahlLesen(zeilen[i], code))
      return fehler(i + 1, "\"" + std::string(Getrimmt(zeilen[i])) +
                               "\" steht an der Stelle eines Gruppencodes und ist keine ganze "
                               "Zahl: eine Zeile fehlt, ist zu viel oder ist umbrochen.");
    if (i + 1 >= zeilen.size())
      return fehler(i + 1, "Dem Gruppencode " + std::to_string(code) +
                               " folgt kein Wert: die Datei ist abgeschnitten.");
    const std::size_t wertzeile = i + 2;
    const std::string_view wert = Getrimmt(zeilen[i + 1]);
    // Stands before the test for code 0, because the pair right after SECTION must be the name. An
    // ENDSEC or EOF at this place is thus reported as a missing name.
    if (abschnittsname) {
      abschnittsname = false;
      if (code != 2)
        return fehler(i + 1, "Dem Abschnitt der Zeile " + std::to_string(abschnittszeile) +
                                 " (SECTION) fehlt sein Name (Gruppe 2).");
      if (!DxfAbschnittsname(wert))
        return fehler(wertzeile, "\"" + std::string(wert) +
                                     "\" ist keiner der Abschnitte einer DXF-Datei (HEADER, "
                                     "CLASSES, TABLES, BLOCKS, ENTITIES, OBJECTS, "
                                     "THUMBNAILIMAGE, ACDSDATA).");
      // Only this section yields elements; a LINE or ARC in BLOCKS is passed over.
      inElementen = vorElement = wert == "ENTITIES";
      continue;
    }
    if (code == 0) {
      // A group 0 with any entity name ends this state, so the groups of a TEXT, for example, are
      // not taken for stray ones.
      vorElement = false;
      // The entity before ends here: whole, or the file is refused.
      if (e.art != Element::Art::Keins) {
        // The groups of an entity may come in any order, so only the next group 0 shows whether
        // one is missing. The message names the line where the entity began.
        if (const int g = e.fehlt())
          return fehler(e.zeile, "Dem Element " + std::string(e.name()) + " fehlt die Gruppe " +
                                     std::to_string(g) + ".");
        elemente.push_back(e);
        e = Element{};
      }
      if (wert == "EOF") {
        if (imAbschnitt)
          return fehler(wertzeile,
                        "Die Datei endet (EOF), bevor ihr letzter Abschnitt mit "
                        "ENDSEC endet.");
        // The one successful way out; a file whose lines run out before EOF ends in the errors
        // after the loop.
        return true;
      }
      if (wert == "SECTION") {
        if (imAbschnitt)
          return fehler(wertzeile, "Ein Abschnitt beginnt, bevor der vorige mit ENDSEC endet.");
        imAbschnitt = abschnittsname = true;
        inElementen = false;
        abschnittszeile = wertzeile;
      } else if (wert == "ENDSEC") {
        if (!imAbschnitt)
          return fehler(wertzeile, "ENDSEC beendet keinen Abschnitt (es fehlt sein SECTION).");
        imAbschnitt = inElementen = false;
      } else if (inElementen && wert == "LINE") {
        e.art = Element::Art::Linie;
        e.zeile = wertzeile;
      } else if (inElementen && wert == "ARC") {
        e.art = Element::Art::Bogen;
        e.zeile = wertzeile;
      }
      continue;
    }
    // Every group of the entities section belongs to an entity: one before
    // the first lost its entity's name.
    if (vorElement)
      return fehler(i + 1, "Die Gruppe " + std::to_string(code) +
                               " steht vor dem ersten Element des Abschnitts ENTITIES.");
    // No LINE or ARC is open: outside ENTITIES, or within an entity of another type.
    if (e.art == Element::Art::Keins) continue;
    const int platz = e.Platz(code);
    // Group 230 has no slot, yet it is read for both types, so a bad value refuses the file for a
    // LINE too. DxfLesen uses its sign for arcs only.
    if (platz < 0 && code != 230) continue;
    // When the pair 0, LINE between two lines is lost, the groups of the second run on into the
    // first, and its 10 is found already taken.
    if (platz >= 0 ? e.da[platz] : e.extrusion)
      return fehler(i + 1, "Die Gruppe " + std::to_string(code) + " steht zweimal im Element " +
                               e.name() + " der Zeile " + std::to_string(e.zeile) +
                               ": Elemente sind ineinandergeraten.");
    double z = 0.0;
    // A slot's value goes straight into the element; that of 230 goes into z, of which only the
    // sign is kept.
    double& ziel = platz >= 0 ? e.w[platz] : z;
    switch (RealLesen(wert, ziel)) {
      case Realwert::Zahl:
        break;
      case Realwert::KeineZahl:
        return fehler(wertzeile, "\"" + std::string(wert) + "\" ist keine Zahl (Gruppe " +
                                     std::to_string(code) + " des Elements " + e.name() + ").");
      case Realwert::Ausserhalb:
        return fehler(wertzeile, "\"" + std::string(wert) +
                                     "\" liegt außerhalb der Zahlen, die die Grafik aufnimmt "
                                     "(Betrag unter 10^12; Gruppe " +
                                     std::to_string(code) + " des Elements " + e.name() + ").");
    }
    if (platz >= 0) {
      e.da[platz] = true;
    } else {
      e.extrusion = true;
      e.unten = z < 0;
    }
  }
  // Reached when no EOF was met. An empty file skips the loop and gets its own reason.
  if (zeilen.empty()) return fehler(0, "Die Datei ist leer.");
  return fehler(zeilen.size(), "Die Datei endet ohne die Gruppe EOF: sie ist abgeschnitten.");
}

}  // namespace

int DxfLesen(const std::string& Dateiname) {
  std::vector<std::string> zeilen;
  std::string fehler;
  Textdateibefund befund;
  if (!TextdateiLesen(Dateiname, zeilen, fehler, befund)) {
    Meldung("Die DXF-Datei kann nicht gelesen werden:\r" + fehler, MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
    return -1;
  }
  // A damaged file is refused whole: nothing of it is drawn.
  if (befund.nul) {
    Meldung("DXF-Datei\r" + Dateiname + "\rist keine Textdatei und wurde nicht gelesen !",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return -1;
  }
  std::vector<Element> elemente;
  std::size_t zeile = 0;
  // Also the sign of a refusal: as long as it is empty, the file is accepted.
  std::string grund;
  long strgZ = 0;
  // After a Ctrl-Z, UtilDatenende decides first. If it objects, its line and reason are used and
  // the entities are not examined.
  if (befund.strgZ && !UtilDatenende(zeilen, &strgZ)) {
    zeile = static_cast<std::size_t>(strgZ);
    grund = UtilDatenendeGrund();
  } else {
    (void)ElementeLesen(zeilen, elemente, zeile, grund);
  }
  // The result of ElementeLesen may be dropped above, since each of its failures sets a reason.
  if (!grund.empty()) {
    Meldung(DxfZeilenfehlerText(Dateiname, zeile, grund), MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
    return -1;
  }

  // A full list is reported once below.
  auto& g = Grafik();
  const bool linienGemeldet = g.LinienVollGemeldet, boegenGemeldet = g.BoegenVollGemeldet,
             handlesGemeldet = g.HandlesGemeldet;
  // Platz reports a refusal only while its flag is false, so setting the flags keeps it silent
  // during the loop. The old values come back afterwards, so later refusals are reported as they
  // would have been.
  g.LinienVollGemeldet = g.BoegenVollGemeldet = g.HandlesGemeldet = true;
  int gelesen = 0;
  bool voll = false;
  for (const Element& e : elemente) {
    if (e.art == Element::Art::Linie) {
      const GrafikLinie l = GrafikLinieAnlegen(e.w[0], e.w[1], e.w[2], e.w[3], kGrafikSchwarz, 0);
      // A negative handle means that the registration was refused. The first refusal ends the loop
      // for lines and arcs alike, and the elements before it stay registered.
      if (l.Handle < 0) {
        voll = true;
        break;
      }
      ++gelesen;
      GrafikLinieZeichnen(l);
    } else {
      double mx = e.w[0], start = e.w[3], ende = e.w[4];
      if (e.unten) {
        // Seen from below: mirrored in x, the sense of rotation reversed; a
        // full circle stays one.
        mx = -mx;
        // Mirroring swaps the two ends: an arc from 0 to 90 becomes one from 90 to 180. A full
        // circle from 0 to 360 would become 180 to 180 and lose its span, so its angles stay.
        if (std::fabs(ende - start) != 360.0) {
          start = Gespiegelt(e.w[4]);
          ende = Gespiegelt(e.w[3]);
        }
      }
      const GrafikBogen b = GrafikBogenAnlegen(mx, e.w[1], e.w[2], start, ende, kGrafikSchwarz, 0);
      if (b.Handle < 0) {
        voll = true;
        break;
      }
      ++gelesen;
      GrafikBogenZeichnen(b);
    }
  }
  g.LinienVollGemeldet = linienGemeldet;
  g.BoegenVollGemeldet = boegenGemeldet;
  g.HandlesGemeldet = handlesGemeldet;
  if (voll)
    Meldung("DXF-Datei " + Dateiname +
                ":\rDie Grafik kann keine weiteren Linien oder Bögen aufnehmen (höchstens je "
                "1001); das Lesen wurde abgebrochen.\r" +
                std::to_string(gelesen) + " Element(e) gelesen.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return gelesen;
}
