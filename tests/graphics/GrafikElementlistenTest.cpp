// The three element lists: registration, removal by handle, erasing,
// replacement, construction lines, the ring, and the limits.
#include <numbers>

#include "GrafikTestHilfe.h"

using namespace grafiktest;

namespace {

// Exercises the lists of lines, arcs and marks that the drawing keeps. Registering appends a
// record and gives it a handle from one counter shared by the three lists; replacing draws the old
// element in white, removes it by handle, then registers and draws the new one. A record with
// Handle -1 counts as not registered, which is why it can be replaced without erasing anything.
// Tests that look at strokes attach a recording surface showing 0 to 1000 m at 10 units per metre,
// with y counted downwards from 10000.
class GrafikElementliste : public GrafikTest {};

// Reduces a list to its handles, so that one comparison checks both which elements are left and
// their order.
std::vector<int> Handles(const std::vector<GrafikLinie>& liste) {
  std::vector<int> h;
  for (const auto& l : liste) h.push_back(l.Handle);
  return h;
}

// The line takes handle 0, the arc 1 and the mark 2, so the counter then stands at 3, the next
// number to be issued. A handle is therefore unique across the lists, but it says nothing about
// the position inside one of them.
TEST_F(GrafikElementliste, AnlegenGibtFortlaufendeHandlesUeberAlleListen) {
  const GrafikLinie l = GrafikLinieAnlegen(1, 2, 3, 4, 255, 1);
  const GrafikBogen b = GrafikBogenAnlegen(5, 6, -7, 10, 20, 16711680, 2);
  const GrafikMarke m = GrafikMarkeAnlegen("1001", 8.0, 9.0, "MARK", 1, 255);
  EXPECT_EQ(l, (GrafikLinie{0, 1, 2, 3, 4, 255, 1}));
  EXPECT_EQ(b, (GrafikBogen{1, 5, 6, 7, 10, 20, 16711680, 2}));  // radius stored positive
  EXPECT_EQ(m.Handle, 2);
  EXPECT_EQ(m.Punktnummer, "1001");
  EXPECT_EQ(m.Rechts, 8.0);
  EXPECT_EQ(m.Hoch, 9.0);
  // Registering a mark takes no height, so the optional stays empty; only GrafikMarkeFuellen is
  // given one.
  EXPECT_FALSE(m.Hoehe.has_value());
  EXPECT_EQ(m.Symbol, "MARK");
  EXPECT_EQ(Grafik().GrafikHandleZaehler, 3);
  EXPECT_EQ(Grafik().GrafikLinienliste.at(0), l);
  EXPECT_EQ(Grafik().GrafikBogenliste.at(0), b);
  EXPECT_EQ(Grafik().GrafikMarkenliste.at(0), m);
  // Registration draws nothing.
  Aufzeichnung f;
  // The surface has to be attached before the next registration, otherwise an empty stroke list
  // would prove nothing.
  Oeffnen(f);
  GrafikLinieAnlegen(0, 0, 1, 1, 0, 0);
  EXPECT_TRUE(f.zuege.empty());
}

// The result tells three cases apart: 1 for removed, 0 for a record that holds no handle, -1 for a
// handle the list does not contain. A successful removal sets the caller's handle to -1, so
// repeating the call gives 0; an unknown handle such as 99 is left as it was.
TEST_F(GrafikElementliste, EntfernenEinsNullMinusEins) {
  GrafikLinie l = GrafikLinieAnlegen(0, 0, 1, 1, 0, 0);
  const GrafikBogen b = GrafikBogenAnlegen(0, 0, 1, 0, 90, 0, 0);
  EXPECT_EQ(GrafikLinieEntfernen(l), 1);
  EXPECT_EQ(l.Handle, -1);
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
  EXPECT_EQ(GrafikLinieEntfernen(l), 0);
  GrafikLinie fremd;
  fremd.Handle = 99;
  EXPECT_EQ(GrafikLinieEntfernen(fremd), -1);
  EXPECT_EQ(fremd.Handle, 99);
  // The arc's handle is not in the line list.
  GrafikLinie mitBogenHandle;
  // The arc holds handle 1 from the shared counter, so the number is in use, but the line removal
  // searches the line list alone and must not touch the arc.
  mitBogenHandle.Handle = b.Handle;
  EXPECT_EQ(GrafikLinieEntfernen(mitBogenHandle), -1);
  EXPECT_EQ(GrafikBogenAnzahl(), 1);
}

TEST_F(GrafikElementliste, EntfernenRuecktDieFolgendenNach) {
  auto& liste = Grafik().GrafikLinienliste;
  // Filling the list directly bypasses the counter and puts handles 5, 6 and 7 at positions 0, 1
  // and 2. Removing 6 thus shows that the handle is searched for and not used as an index.
  for (int h : {5, 6, 7})
    liste.push_back(GrafikLinie{static_cast<std::int16_t>(h), 0, 0, 0, 0, 0, 0});
  GrafikLinie sechs;
  sechs.Handle = 6;
  EXPECT_EQ(GrafikLinieEntfernen(sechs), 1);
  EXPECT_EQ(Handles(liste), (std::vector<int>{5, 7}));
  EXPECT_EQ(GrafikLinienAnzahl(), 2);
}

// Removing the first arc moves the second to position 0, while its handle stays the same. The
// second removal of the mark gives 0 because the first one reset the handle in m.
TEST_F(GrafikElementliste, BogenUndMarkeEntfernen) {
  GrafikBogen b1 = GrafikBogenAnlegen(0, 0, 1, 0, 90, 0, 0);
  GrafikBogen b2 = GrafikBogenAnlegen(0, 0, 2, 0, 90, 0, 0);
  GrafikMarke m = GrafikMarkeAnlegen("1", 0.0, 0.0, "", 1, 0);
  EXPECT_EQ(GrafikBogenEntfernen(b1), 1);
  EXPECT_EQ(Grafik().GrafikBogenliste.at(0).Handle, b2.Handle);
  EXPECT_EQ(GrafikMarkeEntfernen(m), 1);
  EXPECT_EQ(GrafikMarkeEntfernen(m), 0);
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
}

TEST_F(GrafikElementliste, AusblendenZeichnetWeissUndLaesstListeUndSatz) {
  Aufzeichnung f;
  Oeffnen(f);
  const GrafikLinie l = GrafikLinieAnlegen(10, 20, 30, 40, 255, 2);
  // Erasing paints the same line over itself in white and keeps its style. The record is const and
  // the entry stays in the list, so a full redraw would bring the line back in its own colour.
  GrafikLinieAusblenden(l);
  ASSERT_EQ(f.zuege.size(), 1u);
  const Zug& z = f.zuege[0];
  EXPECT_EQ(z.art, Zug::Art::Linie);
  EXPECT_EQ(z.farbe, kGrafikWeiss);
  EXPECT_EQ(z.stil, 2);
  // At 10 units per metre (10, 20) becomes x = 100 and y = 10000 - 200 = 9800; (30, 40) becomes
  // (300, 9600).
  EXPECT_DOUBLE_EQ(z.x1, 100);
  EXPECT_DOUBLE_EQ(z.y1, 9800);
  EXPECT_DOUBLE_EQ(z.x2, 300);
  EXPECT_DOUBLE_EQ(z.y2, 9600);
  EXPECT_EQ(l.Farbe, 255);
  EXPECT_EQ(GrafikLinienAnzahl(), 1);
}

TEST_F(GrafikElementliste, ErsetzenOhneHandleLegtNurAnUndZeichnet) {
  Aufzeichnung f;
  Oeffnen(f);
  GrafikLinie l;
  // The fresh record holds no handle, so there is nothing to erase and the only stroke is the new
  // line.
  GrafikLinieErsetzen(l, 0, 0, 100, 0, 255, 0);
  EXPECT_EQ(l.Handle, 0);
  ASSERT_EQ(f.zuege.size(), 1u);
  EXPECT_EQ(f.zuege[0].farbe, 255);
  // A second replacement erases the old line in white first.
  f.zuege.clear();
  GrafikLinieErsetzen(l, 0, 0, 0, 100, 16711680, 1);
  // Handles are not reused: the replaced line had 0, its successor gets 1 and is the only entry
  // left.
  EXPECT_EQ(l.Handle, 1);
  ASSERT_EQ(f.zuege.size(), 2u);
  EXPECT_EQ(f.zuege[0].farbe, kGrafikWeiss);
  EXPECT_DOUBLE_EQ(f.zuege[0].x2, 1000);
  EXPECT_EQ(f.zuege[1].farbe, 16711680);
  EXPECT_DOUBLE_EQ(f.zuege[1].y2, 9000);
  EXPECT_EQ(Handles(Grafik().GrafikLinienliste), (std::vector<int>{1}));
}

TEST_F(GrafikElementliste, BogenErsetzen) {
  Aufzeichnung f;
  Oeffnen(f);
  GrafikBogen b;
  GrafikBogenErsetzen(b, 100, 100, -5, 0, 90, 255, 0);
  // The white stroke still uses the old angles 0 to 90 and is an arc; only the new element,
  // running from 0 to 360, is drawn as a circle.
  GrafikBogenErsetzen(b, 100, 100, 5, 0, 360, 0, 0);
  ASSERT_EQ(f.zuege.size(), 3u);
  EXPECT_EQ(f.zuege[0].art, Zug::Art::Bogen);
  EXPECT_EQ(f.zuege[1].art, Zug::Art::Bogen);
  EXPECT_EQ(f.zuege[1].farbe, kGrafikWeiss);
  EXPECT_EQ(f.zuege[2].art, Zug::Art::Kreis);
  EXPECT_EQ(GrafikBogenAnzahl(), 1);
  EXPECT_EQ(b.Handle, 1);
}

TEST_F(GrafikElementliste, HervorhebenZweimalLaesstEineMarkeUndDenErstenSchwarz) {
  Aufzeichnung f;
  Oeffnen(f);
  GrafikMarke m;
  GrafikPunktHervorheben(m, "1", 100.0, 100.0, "", 1, 255);
  // Highlighting the next point repaints the previous one in black instead of white, so it stays
  // visible as an ordinary point. The old mark leaves the list, hence three labels drawn but one
  // mark registered.
  GrafikPunktHervorheben(m, "2", 200.0, 200.0, "", 1, 255);
  ASSERT_EQ(GrafikMarkenAnzahl(), 1);
  EXPECT_EQ(Grafik().GrafikMarkenliste[0].Punktnummer, "2");
  EXPECT_EQ(m.Punktnummer, "2");
  const auto texte = f.nur(Zug::Art::Text);
  ASSERT_EQ(texte.size(), 3u);
  EXPECT_EQ(texte[0].text, "1");
  EXPECT_EQ(texte[0].farbe, 255);
  EXPECT_EQ(texte[1].text, "1");
  EXPECT_EQ(texte[1].farbe, kGrafikSchwarz);
  EXPECT_EQ(texte[2].text, "2");
  EXPECT_EQ(texte[2].farbe, 255);
  // GrafikPunktErsetzen erases in white instead.
  GrafikPunktErsetzen(m, "3", 300.0, 300.0, "", 1, 255);
  // Index 3 is the fourth label, point 2 painted over in white; the new label 3 follows it.
  EXPECT_EQ(f.nur(Zug::Art::Text)[3].farbe, kGrafikWeiss);
  EXPECT_EQ(GrafikMarkenAnzahl(), 1);
}

TEST_F(GrafikElementliste, BogenNullBis360IstVollkreisNullBis90VonOstNachNord) {
  Aufzeichnung f;
  Oeffnen(f);
  GrafikBogenZeichnen(GrafikBogen{0, 100, 100, 5, 0, 360, 0, 0});
  GrafikBogenZeichnen(GrafikBogen{0, 100, 100, 5, 0, 90, 0, 0});
  // The centre gives x = 1000.5, cut to 1000, and y = 10000 - 1000.5 = 8999.5, cut to 8999; the
  // radius 50.9 becomes 50. The end angle 450 becomes 90, less than the start at 270, so the arc
  // passes through east. A full turn needs its own case, since 360 modulo 360 would make start and
  // end coincide.
  GrafikBogenZeichnen(GrafikBogen{0, 100.05, 100.05, 5.09, 270, 450, 0, 0});
  ASSERT_EQ(f.zuege.size(), 3u);
  EXPECT_EQ(f.zuege[0].art, Zug::Art::Kreis);
  EXPECT_DOUBLE_EQ(f.zuege[0].radius, 50);
  EXPECT_EQ(f.zuege[0].fuellung, grafik::kTransparent);
  EXPECT_EQ(f.zuege[1].art, Zug::Art::Bogen);
  EXPECT_DOUBLE_EQ(f.zuege[1].x1, 1000);
  EXPECT_DOUBLE_EQ(f.zuege[1].y1, 9000);
  EXPECT_DOUBLE_EQ(f.zuege[1].start, 0);
  EXPECT_DOUBLE_EQ(f.zuege[1].ende, std::numbers::pi / 2);
  // Centre and radius truncated to whole picture units; angles beyond a
  // full turn taken modulo 360.
  EXPECT_DOUBLE_EQ(f.zuege[2].x1, 1000);
  EXPECT_DOUBLE_EQ(f.zuege[2].y1, 8999);
  EXPECT_DOUBLE_EQ(f.zuege[2].radius, 50);
  EXPECT_DOUBLE_EQ(f.zuege[2].start, 1.5 * std::numbers::pi);
  EXPECT_DOUBLE_EQ(f.zuege[2].ende, 0.5 * std::numbers::pi);
  // A record that is not registered draws nothing.
  f.zuege.clear();
  GrafikBogenZeichnen(GrafikBogen{});
  GrafikLinieZeichnen(GrafikLinie{});
  GrafikPunktZeichnen(GrafikMarke{-1, "1", 1.0, 1.0, {}, "", 1, 0});
  // A valid handle is not enough: a mark without a Rechts value has no position and is skipped
  // too.
  GrafikPunktZeichnen(GrafikMarke{0, "1", std::nullopt, 1.0, {}, "", 1, 0});
  EXPECT_TRUE(f.zuege.empty());
}

TEST_F(GrafikElementliste, KreismarkeInBildeinheitenAbgeschnitten) {
  Aufzeichnung f;
  Oeffnen(f);
  // The position is in metres, but the radius is already in picture units: 100.7 is cut to 100 and
  // not multiplied by the scale. The circle enters none of the lists, so a full redraw does not
  // bring it back.
  GrafikKreismarkeZeichnen(100.05, 100.05, 100.7, kGrafikBlau);
  ASSERT_EQ(f.zuege.size(), 1u);
  EXPECT_EQ(f.zuege[0].art, Zug::Art::Kreis);
  EXPECT_DOUBLE_EQ(f.zuege[0].x1, 1000);
  EXPECT_DOUBLE_EQ(f.zuege[0].y1, 8999);
  EXPECT_DOUBLE_EQ(f.zuege[0].radius, 100);
  EXPECT_EQ(f.zuege[0].farbe, kGrafikBlau);
  EXPECT_EQ(f.zuege[0].stil, 0);
  EXPECT_EQ(GrafikLinienAnzahl() + GrafikBogenAnzahl() + GrafikMarkenAnzahl(), 0);
}

// Worked by hand: P1 (0, 0) -> P2 (0, 10) runs north, its right side is
// east; P1 (0, 0) -> P2 (10, 0) runs east, its right side is south.
TEST_F(GrafikElementliste, Konstruktionslinien) {
  // The initialisers register the lines while the array is built, and a braced list is evaluated
  // from left to right, so the handles run from 0 to 7 in table order. The perpendicular starts at
  // the given point (5, 2) and runs the base length of 10 to the right side, ending at (5, -8).
  // Coinciding base points have no direction; they give a line of zeros that is still registered
  // with its handle, colour and style.
  struct Fall {
    const char* name;
    GrafikLinie linie;
    double x1, y1, x2, y2;
  } faelle[] = {
      {"Parallele rechts", GrafikParalleleErzeugen(0, 0, 0, 10, 5, 255, 1), 5, 0, 5, 10},
      {"Parallele links", GrafikParalleleErzeugen(0, 0, 0, 10, -2, 255, 1), -2, 0, -2, 10},
      {"durch P rechts", GrafikParalleleDurchPunktErzeugen(0, 0, 0, 10, 3, 7, 255, 1), 3, 0, 3, 10},
      {"durch P links", GrafikParalleleDurchPunktErzeugen(0, 0, 0, 10, -4, 1, 255, 1), -4, 0, -4,
       10},
      {"Senkrechte", GrafikSenkrechteErzeugen(0, 0, 10, 0, 5, 2, 255, 1), 5, 2, 5, -8},
      {"gleiche Punkte", GrafikParalleleErzeugen(3, 3, 3, 3, 5, 255, 1), 0, 0, 0, 0},
      {"gleiche Punkte durch P", GrafikParalleleDurchPunktErzeugen(3, 3, 3, 3, 1, 1, 255, 1), 0, 0,
       0, 0},
      {"gleiche Punkte senkrecht", GrafikSenkrechteErzeugen(3, 3, 3, 3, 1, 1, 255, 1), 0, 0, 0, 0},
  };
  int handle = 0;
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.linie.Handle, handle++);
    EXPECT_NEAR(c.linie.X1, c.x1, 1e-12);
    EXPECT_NEAR(c.linie.Y1, c.y1, 1e-12);
    EXPECT_NEAR(c.linie.X2, c.x2, 1e-12);
    EXPECT_NEAR(c.linie.Y2, c.y2, 1e-12);
    EXPECT_EQ(c.linie.Farbe, 255);
    EXPECT_EQ(c.linie.Art, 1);
  }
  EXPECT_EQ(GrafikLinienAnzahl(), 8);
}

TEST_F(GrafikElementliste, InitialisierenUndFuellen) {
  GrafikLinie l = GrafikLinieAnlegen(0, 0, 1, 1, 0, 0);
  GrafikBogen b = GrafikBogenAnlegen(0, 0, 1, 0, 9, 0, 0);
  GrafikMarke m;
  // The handle is set beforehand because filling writes the other values and leaves the handle
  // alone.
  m.Handle = 0;
  GrafikMarkeFuellen(m, "7", 1.0, 2.0, 3.0, "025", 1.5, 255);
  EXPECT_EQ(m, (GrafikMarke{0, "7", 1.0, 2.0, 3.0, "025", 1.5, 255}));
  // Only the caller's record is reset. The list entry stays, but this record can no longer be used
  // to remove it.
  GrafikElementInitialisieren(l);
  GrafikElementInitialisieren(b);
  GrafikElementInitialisieren(m);
  EXPECT_EQ(l.Handle, -1);
  EXPECT_EQ(b.Handle, -1);
  EXPECT_EQ(m.Handle, -1);
  EXPECT_EQ(GrafikLinienAnzahl(), 1);  // the lists are not touched
}

TEST_F(GrafikElementliste, VolleListeWirdEinmalGemeldetUndNieUeberschritten) {
  // Fills the list to its last free place; the ASSERT stops the test at the first refusal, as the
  // checks below need a list that is exactly full.
  for (int i = 0; i < kGrafikListeMax; ++i)
    ASSERT_GE(GrafikLinieAnlegen(i, 0, i, 1, 0, 0).Handle, 0);
  GrafikLinie zuviel = GrafikLinieAnlegen(0, 0, 1, 1, 0, 0);
  EXPECT_EQ(zuviel.Handle, -1);
  // A second refusal in a row returns -1 again but adds no message.
  EXPECT_EQ(GrafikLinieAnlegen(0, 0, 1, 1, 0, 0).Handle, -1);
  EXPECT_EQ(GrafikLinienAnzahl(), kGrafikListeMax);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Die Grafik kann keine weiteren Linien aufnehmen (höchstens 1001).\r"
            "Weitere werden nicht gezeichnet.");
  // A refused element replaced: the record keeps Handle -1 and draws nothing.
  Aufzeichnung f;
  Oeffnen(f);
  // Handle -1 skips the erasing, the new registration is refused because the list is still full,
  // and an unregistered record is not drawn.
  GrafikLinieErsetzen(zuviel, 0, 0, 5, 5, 255, 0);
  EXPECT_EQ(zuviel.Handle, -1);
  EXPECT_TRUE(f.zuege.empty());
  // Room again: registration works; full again: one more message.
  GrafikLinie erste = Grafik().GrafikLinienliste.front();
  EXPECT_EQ(GrafikLinieEntfernen(erste), 1);
  EXPECT_GE(GrafikLinieAnlegen(0, 0, 1, 1, 0, 0).Handle, 0);
  // The successful registration in between re-arms the message, so this refusal is reported and
  // the log grows from one to two.
  EXPECT_EQ(GrafikLinieAnlegen(0, 0, 1, 1, 0, 0).Handle, -1);
  EXPECT_EQ(MeldungsProtokoll().size(), 2u);
  // The other lists have their own room.
  EXPECT_GE(GrafikBogenAnlegen(0, 0, 1, 0, 90, 0, 0).Handle, 0);
  EXPECT_GE(GrafikMarkeAnlegen("1", 0.0, 0.0, "", 1, 0).Handle, 0);
}

TEST_F(GrafikElementliste, HandlesLaufenNichtUeber) {
  // 32767 is the largest value a 16-bit handle can hold. It is still issued and the counter moves
  // on to 32768, where it stops; from there each registration is refused, whatever room its list
  // has. The arc and the mark are both refused, yet only one message appears.
  Grafik().GrafikHandleZaehler = 32767;
  EXPECT_EQ(GrafikLinieAnlegen(0, 0, 1, 1, 0, 0).Handle, 32767);
  EXPECT_EQ(GrafikBogenAnlegen(0, 0, 1, 0, 90, 0, 0).Handle, -1);
  EXPECT_EQ(GrafikMarkeAnlegen("1", 0.0, 0.0, "", 1, 0).Handle, -1);
  EXPECT_EQ(Grafik().GrafikHandleZaehler, 32768);
  EXPECT_EQ(GrafikBogenAnzahl() + GrafikMarkenAnzahl(), 0);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("32768"), std::string::npos);
}

}  // namespace
