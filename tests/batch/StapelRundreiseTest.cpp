// Every record kind written and read back: the exact lines of the writers
// (layouts worked out by hand from the field widths) and the values the
// readers return for them.
#include <functional>
#include <optional>

#include "StapelTestHilfe.h"

namespace {

using stapeltest::Bytes;
using stapeltest::kDatum;
using stapeltest::kStrich;
using stapeltest::StapelTest;
using stapeltest::Zeilen;

// The three lines that open each expected module below. They hold only while RISS and BERNR are
// not written. With that option on, two more lines follow the file line, as the byte-exact
// Linienelemente test spells out.
std::vector<std::string> Kopf(const std::string& titel) {
  return {"M  " + titel, kDatum, "C  Datei: job.kor"};
}

// Joins header, records and end block in the case table. The left list is taken by value, so a
// chain such as Kopf(x) + records + EndeKurz(x) grows one list and changes no named one. A bare
// braced list cannot be an operand of +, which is why the table spells out the vector type in the
// middle.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The end block of the module writers that close their module themselves. Its first line is "E
// Ende", whereas StapelModulEnde writes "E  (Ende)", so modules closed by a separate call cannot
// use this helper.
std::vector<std::string> EndeKurz(const std::string& titel) {
  return {"E Ende", "EM  (Ende Modul  " + titel + ")", kStrich};
}

// One row of the round trip: schreiben fills an empty file, zeilen is the entire content expected
// afterwards, and lesen checks the values read back. A null lesen means that only the written
// lines are compared.
struct Fall {
  const char* name;
  std::function<void()> schreiben;
  std::vector<std::string> zeilen;
  std::function<void()> lesen;  // runs on the loaded file
};

class Rundreise : public StapelTest {};

// Drives every row of the table through the same steps: write, compare the whole file, load it,
// read it. The readers therefore work on what the writers really produced, not on the expected
// text.
TEST_F(Rundreise, JederSatzGeschriebenUndGelesen) {
  // The titles are shared by the writer call and the expected lines, since a title appears both in
  // the "M" line and in the closing "EM" line. The lambdas hold them by reference, which works
  // because they run before this test returns.
  const std::string ge = "VR 09.00 Geradenschnitt", kg = "VR 09.40 Schnitt Kreis / Gerade",
                    bs = "VR 23.10 Bogenschnitt", km = "VR 09.50 Kreismittelpunkt",
                    vs = "VR 10.00 Vorwärtsschnitt", rs = "VR 11.00 Rückwärtsschnitt",
                    py = "VR 19.10 Polygonzüge", fb = "VR 65.00 Flächenberechnung",
                    fs = "VR 19.50 Freie Stationierung";
  const std::vector<Fall> faelle = {
      {"NND",
       [] { StapelSchreibenNnd("5", "6", 123.456); },
       {"NND         5         6      123.4560"},
       [] {
         std::string p1, p2;
         double d = 0;
         // Number fields carry four decimals, so 123.456 is stored as 123.4560 and comes back
         // exactly. A test value with more decimals would be rounded in the file and fail the
         // comparison.
         EXPECT_EQ(StapelLesenNnd(p1, p2, d), 0);
         EXPECT_EQ(p1, "5");
         EXPECT_EQ(p2, "6");
         EXPECT_DOUBLE_EQ(d, 123.456);
       }},
      {"NR",
       [] { StapelSchreibenNr(Wert(201.0)); },
       {"NR       201"},
       [] {
         // The point number went in as the number 201.0, is written as "201" without decimals, and
         // comes back as text.
         std::string p;
         EXPECT_EQ(StapelLesenNr(p), 0);
         EXPECT_EQ(p, "201");
       }},
      {"AO",
       [] {
         // The last argument may be text or a number. Text follows two separating blanks. The
         // number 3.0 is written as a print item, " 3 ", with a blank in place of the sign and one
         // behind, so three blanks stand before the digit. The reader drops them and returns "3".
         StapelSchreibenAo("17", 12.5, -3.25, 0.0, "Grenzstein");
         StapelSchreibenAo("17", 1.0, 2.0, 3.0, 3.0);
       },
       {"AO        17        12.5000        -3.2500         0.0000  Grenzstein",
        "AO        17         1.0000         2.0000         3.0000   3 "},
       [] {
         std::string p, t;
         double a = 0, b = 0, c = 0;
         EXPECT_EQ(StapelLesenAo(p, a, b, c, t), 0);
         EXPECT_EQ(p, "17");
         EXPECT_DOUBLE_EQ(a, 12.5);
         EXPECT_DOUBLE_EQ(b, -3.25);
         EXPECT_DOUBLE_EQ(c, 0.0);
         EXPECT_EQ(t, "Grenzstein");
         // Each call takes the next record, so this second call reads the second AO line.
         EXPECT_EQ(StapelLesenAo(p, a, b, c, t), 0);
         EXPECT_EQ(t, "3");
       }},
      {"PWS",
       // 90 degrees counter-clockwise is 300 gon clockwise.
       [] { StapelSchreibenPws("20", 90.0, 100.0, 25.5, 1.6, "x"); },
       {"PWS       20       300.0000       100.0000        25.5000         1.6000         0.0000"
        "  x"},
       [] {
         std::string p, t;
         double w[5];
         // The writer converts only the direction, while the reader converts the first two values.
         // The direction 90 is written as (360 - 90) / 0.9 = 300 and read as 360 - 300 * 0.9 = 90.
         // The second value is written unchanged as 100 and read as 360 - 100 * 0.9 = 270. The
         // fifth value has no argument in the writer call and is written as 0.0000.
         EXPECT_EQ(StapelLesenPolar(p, w[0], w[1], w[2], w[3], w[4], t), 0);
         EXPECT_EQ(p, "20");
         EXPECT_NEAR(w[0], 90.0, 1e-12);   // back to degrees
         EXPECT_NEAR(w[1], 270.0, 1e-12);  // 100 gon read as gon -> degrees
         EXPECT_DOUBLE_EQ(w[2], 25.5);
         EXPECT_DOUBLE_EQ(w[3], 1.6);
         EXPECT_DOUBLE_EQ(w[4], 0.0);
         EXPECT_EQ(t, "x");
       }},
      {"NR3D",
       [] {
         // The kind decides the layout. Kind 0 writes two points and kind 2 four. Kind 4 puts the
         // value after the second point and then the fourth point before the third.
         StapelSchreibenNr3D(0, "1", "2", "", "", 0.0);
         StapelSchreibenNr3D(2, "1", "2", "3", "4", 0.0);
         StapelSchreibenNr3D(4, "1", "2", "3", "4", 0.25);
         // An empty third point leaves only blanks at the end of the line, so the fourth point
         // keeps its place.
         StapelSchreibenNr3D(4, "1", "2", "", "4", 0.25);
         // Kind 9 writes nothing: five calls give four lines.
         StapelSchreibenNr3D(9, "1", "2", "3", "4", 0.25);
       },
       {"NR3D         1             2", "NR3D         1             2             3             4",
        "NR3D         1             2         0.2500             4             3",
        "NR3D         1             2         0.2500             4      "},
       nullptr},
      {"Geradenschnitt 24",
       [&] {
         StapelSchreibenGeradenschnitt(ge, "job.kor", "1", "2", 5.25, "", "", 0.0, "3", "4", 0.0,
                                       "", "7", 12.0, 24, "500", "NEU");
       },
       Kopf(ge) +
           std::vector<std::string>{"G1PAN        1", "G1PEN        2", "G1DIST       5.2500",
                                    "G2PAN        3", "G2PEN        4",
                                    "G2PWIN        7       12.0000", "NEUPUNKT       500  NEU"} +
           EndeKurz(ge),
       [] {
         // The reader has no output for the angle of a G1PWIN or G2PWIN record, so the 12.0000 is
         // checked only in the written line.
         std::string a1, e1, pl1, pw1, a2, e2, pl2, pw2, np, nb;
         double d1 = 0, d2 = 0;
         int art = 0;
         EXPECT_EQ(
             StapelLesenGeradenschnitt(a1, e1, d1, pl1, pw1, a2, e2, d2, pl2, pw2, art, np, nb), 0);
         EXPECT_EQ(a1 + e1 + a2 + e2, "1234");
         EXPECT_DOUBLE_EQ(d1, 5.25);
         EXPECT_EQ(pw2, "7");
         EXPECT_EQ(art, 24);
         EXPECT_EQ(np, "500");
         EXPECT_EQ(nb, "NEU");
       }},
      {"Kreis/Gerade",
       [&] {
         // Only the units digit of the code counts for the one line here: 43 gives 3, hence G0PLPN
         // with point 8. A blank point number stands for a missing new point, which is written as
         // "0  -   -", and its remark "x" is dropped.
         StapelSchreibenKreisGerade(kg, "job.kor", "10", 25.0, "1", "2", 0.0, "8", "", 0.0, 43, " ",
                                    "x", "501", "ALÖ");
       },
       Kopf(kg) +
           std::vector<std::string>{"K0PNR       10        25.0000", "G0PAN        1",
                                    "G0PEN        2", "G0PLPN        8",
                                    "NEUPUNKT          0  -   -", "NEUPUNKT       501  ALÖ"} +
           EndeKurz(kg),
       [] {
         std::string k, a, e, pl, pw, n1, b1, n2, b2;
         double r = 0, d = 0;
         // The odd start value shows that the reader sets the kind itself and does not build on
         // what the caller held. The result is 3, not the 43 that was passed to the writer.
         int art = -7;
         EXPECT_EQ(StapelLesenKreisGerade(k, r, a, e, d, pl, pw, art, n1, b1, n2, b2), 0);
         EXPECT_EQ(k, "10");
         EXPECT_DOUBLE_EQ(r, 25.0);
         EXPECT_EQ(a + e, "12");
         EXPECT_EQ(pl, "8");
         EXPECT_EQ(art, 3);
         EXPECT_EQ(n1, "0");
         EXPECT_EQ(b1, "-");
         EXPECT_EQ(n2, "501");
         EXPECT_EQ(b2, "ALÖ");
       }},
      {"Bogenschnitt",
       [&] {
         // The second intersection has neither number nor remark. It still gets its NEUPUNKT line
         // with 0 and "-", so the module always holds two of them and the reader can expect both.
         StapelSchreibenBogenschnitt(bs, "job.kor", "10", 25.0, "11", 30.5, "601", "NEU", "", "");
       },
       Kopf(bs) +
           std::vector<std::string>{"K1PNR       10        25.0000",
                                    "K2PNR       11        30.5000", "NEUPUNKT       601  NEU",
                                    "NEUPUNKT          0  -   -"} +
           EndeKurz(bs),
       [] {
         std::string k1, k2, n1, b1, n2, b2;
         double r1 = 0, r2 = 0;
         EXPECT_EQ(StapelLesenBogenschnitt(k1, r1, k2, r2, n1, b1, n2, b2), 0);
         EXPECT_EQ(k1 + "/" + k2, "10/11");
         EXPECT_DOUBLE_EQ(r1, 25.0);
         EXPECT_DOUBLE_EQ(r2, 30.5);
         // Joined, the four results read "601", "NEU", "0", "-": the placeholder comes back as the
         // point number "0", not as an empty text.
         EXPECT_EQ(n1 + b1 + n2 + b2, "601NEU0-");
       }},
      {"Kreismittelpunkt",
       [&] { StapelSchreibenKreismittelpunkt(km, "job.kor", "1", "2", "3", "600", "NEU"); },
       Kopf(km) +
           std::vector<std::string>{"K0P1N        1", "K0P2N        2", "K0P3N        3",
                                    "K0PMN      600  NEU"} +
           EndeKurz(km),
       [] {
         std::string p1, p2, p3, pm, b;
         EXPECT_EQ(StapelLesenKreismittelpunkt(p1, p2, p3, pm, b), 0);
         EXPECT_EQ(p1 + p2 + p3, "123");
         EXPECT_EQ(pm, "600");
         EXPECT_EQ(b, "NEU");
       }},
      {"Vorwärtsschnitt ohne Höhen",
       [&] {
         // The final flag has no record of its own. It becomes the word OHNEHOEHEN or MITHOEHEN at
         // the end of the STANDP1WS line.
         StapelSchreibenVorwaertsschnitt(vs, "job.kor", "1", 100.0, "2", 50.0, 200.0, "3", 0.5, "4",
                                         1.25, 399.5, "700", "neu", false);
       },
       Kopf(vs) +
           std::vector<std::string>{"FERNP1WS         1       100.0000",
                                    "STANDP1WS        2        50.0000       200.0000  OHNEHOEHEN",
                                    "FERNP2WS         3         0.5000",
                                    "STANDP2WS        4         1.2500       399.5000",
                                    "NEUPNR         700     neu"} +
           EndeKurz(vs),
       [] {
         std::string f1, s1, f2, s2, np, nt;
         double fw1 = 0, s1a = 0, s1b = 0, fw2 = 0, s2a = 0, s2b = 0;
         // Starts empty, so a false that the reader found can be told from a flag that it never
         // set.
         std::optional<bool> hoehen;
         // This reader runs through to the end of the module, so kStapelModulende is its normal
         // result, where the Geradenschnitt reader returns 0.
         EXPECT_EQ(StapelLesenVorwaertsschnitt(f1, fw1, s1, s1a, s1b, f2, fw2, s2, s2a, s2b, np,
                                               nt, &hoehen),
                   kStapelModulende);
         EXPECT_EQ(hoehen, std::optional<bool>(false));
         EXPECT_EQ(f1 + s1 + f2 + s2, "1234");
         EXPECT_DOUBLE_EQ(fw1, 100.0);
         EXPECT_DOUBLE_EQ(s1a, 50.0);
         EXPECT_DOUBLE_EQ(s1b, 200.0);
         EXPECT_DOUBLE_EQ(fw2, 0.5);
         EXPECT_DOUBLE_EQ(s2a, 1.25);
         EXPECT_DOUBLE_EQ(s2b, 399.5);
         EXPECT_EQ(np, "700");
         EXPECT_EQ(nt, "neu");
       }},
      {"Vorwärtsschnitt mit Höhen",
       [&] {
         // An empty text leaves the NEUPNR line ending in blanks, and the point number must still
         // be read cleanly from it.
         StapelSchreibenVorwaertsschnitt(vs, "job.kor", "1", 100.0, "2", 50.0, 98.5, "3", 0.5, "4",
                                         1.25, 0.0, "701", "", true);
       },
       Kopf(vs) +
           std::vector<std::string>{"FERNP1WS         1       100.0000",
                                    "STANDP1WS        2        50.0000        98.5000  MITHOEHEN",
                                    "FERNP2WS         3         0.5000",
                                    "STANDP2WS        4         1.2500         0.0000",
                                    "NEUPNR         701     "} +
           EndeKurz(vs),
       [] {
         std::string f1, s1, f2, s2, np, nt;
         double fw1 = 0, s1a = 0, s1b = 0, fw2 = 0, s2a = 0, s2b = 0;
         std::optional<bool> hoehen;
         EXPECT_EQ(StapelLesenVorwaertsschnitt(f1, fw1, s1, s1a, s1b, f2, fw2, s2, s2a, s2b, np,
                                               nt, &hoehen),
                   kStapelModulende);
         EXPECT_EQ(hoehen, std::optional<bool>(true));
         EXPECT_DOUBLE_EQ(s1b, 98.5);
         EXPECT_EQ(np, "701");
       }},
      {"Rückwärtsschnitt",
       [&] {
         // The flag chooses the method record: false writes PARAM COLLINS, true PARAM CASSINI.
         StapelSchreibenRueckwaertsschnitt(rs, "job.kor", false, "1", 10.0, "2", 20.0, "3", 30.0,
                                           "800", "neu");
       },
       Kopf(rs) +
           std::vector<std::string>{"PARAM COLLINS", "PWS              1        10.0000",
                                    "PWS              2        20.0000",
                                    "PWS              3        30.0000",
                                    "NEUPNR         800     neu"} +
           EndeKurz(rs),
       [] {
         // Starts as the opposite of the expected value, so the false below has to come from the
         // record.
         bool cassini = true;
         std::string p1, p2, p3, np, nt;
         double w1 = 0, w2 = 0, w3 = 0;
         EXPECT_EQ(StapelLesenRueckwaertsschnitt(cassini, p1, w1, p2, w2, p3, w3, np, nt),
                   kStapelModulende);
         EXPECT_FALSE(cassini);
         EXPECT_EQ(p1 + p2 + p3 + np + nt, "123800neu");
         // PWS records in this module carry a single value, which is written and read without the
         // gon conversion: 10 + 20 + 30 = 60.
         EXPECT_DOUBLE_EQ(w1 + w2 + w3, 60.0);
       }},
      {"Polygonzug",
       [&] {
         // The five flags at the end come in the same order as in the reader: TP, start direction,
         // end direction, free traverse, distribution. Each true one adds its PARAM line. The
         // first always writes a line, PARAM TP or PARAM NP.
         StapelSchreibenPolygonzug(py, "job.kor", "7 Nord", 1.0, 2.0, 10.0, 20.0,
                                   {Wert("101"), Wert("102")}, {100.0, 200.0}, {30.0, 40.0},
                                   {Wert("a"), Wert("b")}, 2, "3", 50.0, "4", true, true, true,
                                   false, true);
       },
       Kopf(py) +
           std::vector<std::string>{"ZUGNR      7 Nord", "PARAM TP", "PARAM ANSCHLUSSRI",
                                    "PARAM ABSCHLUSSRI", "PARAM VERTEIL", "ANSCHLZP        1",
                                    "ANSCHLP         2        10.0000         0.0000"
                                    "        20.0000",
                                    "NEUPWS        101       100.0000         0.0000"
                                    "        30.0000  a",
                                    "NEUPWS        102       200.0000         0.0000"
                                    "        40.0000  b",
                                    "ABSCHLP         3        50.0000", "ABSCHLZP        4"} +
           EndeKurz(py),
       [] {
         std::string zug, az, ap, bp, bz;
         std::vector<std::string> pnr, text;
         std::vector<double> w1, w2;
         // Numbers and flags start at values that differ from the expected ones, so each check
         // below proves that the reader assigned them.
         double aw1 = 0, aw2 = 0, bw = 0;
         long n = -1;
         bool tp = false, an = false, ab = false, frei = true, vt = false;
         EXPECT_EQ(StapelLesenPolygonzug(zug, az, ap, aw1, aw2, pnr, w1, w2, text, n, bp, bw, bz,
                                         tp, an, ab, frei, vt),
                   kStapelModulende);
         EXPECT_EQ(zug, "7 Nord");  // whole, with its blank
         EXPECT_EQ(az + ap + bp + bz, "1234");
         EXPECT_DOUBLE_EQ(aw1, 10.0);
         // The ANSCHLP line holds three numbers, 10, 0 and 20. The middle one is a filler written
         // as zero, and the reader skips it, so the second result is 20.
         EXPECT_DOUBLE_EQ(aw2, 20.0);
         EXPECT_DOUBLE_EQ(bw, 50.0);
         EXPECT_EQ(n, 2);
         EXPECT_EQ(pnr, (std::vector<std::string>{"101", "102"}));
         EXPECT_EQ(w1, (std::vector<double>{100.0, 200.0}));
         EXPECT_EQ(w2, (std::vector<double>{30.0, 40.0}));
         EXPECT_EQ(text, (std::vector<std::string>{"a", "b"}));
         EXPECT_TRUE(tp && an && ab && vt);
         EXPECT_FALSE(frei);  // reset at the start, no PARAM FREIERZUG
       }},
      {"Fläche",
       [&] {
         // The kind of a point selects its record. Kind 0 writes PN with the side only, kind 1
         // writes PNRA with the radius before the side: 50 and then 20 for point 2. After the last
         // point the first is written again without a side, which closes the boundary.
         StapelSchreibenFlaeche(fb, "job.kor", {Wert("1"), Wert("2"), Wert("3")}, {0.0, 50.0, 0.0},
                                {0, 1, 0}, {10.0, 20.0, 30.0}, 3, "Flur 5");
       },
       std::vector<std::string>{"M  " + fb, kDatum, "C  Datei: job.kor", "NAME", "Flur 5",
                                "BEMERKUNG", "", "PN           1        10.0000",
                                "PNRA         2        50.0000        20.0000",
                                "PN           3        30.0000", "PN           1"} +
           EndeKurz(fb),
       [] {
         std::string name;
         std::vector<std::string> pnr;
         std::vector<double> rad, seite;
         std::vector<int> art;
         long n = 0;
         EXPECT_EQ(StapelFlaecheLesen(name, pnr, rad, art, seite, n), 0);
         EXPECT_EQ(name, "Flur 5");
         EXPECT_EQ(n, 4);  // the closing PN repeats point 1: not closed twice
         EXPECT_EQ(pnr, (std::vector<std::string>{"1", "2", "3", "1"}));
         EXPECT_EQ(art, (std::vector<int>{0, 1, 0, 0}));
         EXPECT_EQ(rad, (std::vector<double>{0.0, 50.0, 0.0, 0.0}));
         // The closing point has no side in its record, so its entry is filled with 0. The four
         // lists keep the same length as the count.
         EXPECT_EQ(seite, (std::vector<double>{10.0, 20.0, 30.0, 0.0}));
       }},
      {"Freie Stationierung",
       [&] {
         // Fit kind 2 gives the Helmert comment and the word HELMERT in the PAN line. This writer
         // ends with PEN and leaves the module open, so the new points can follow and
         // StapelModulEnde must close it.
         StapelSchreibenFreieStationierung(fs, "job.kor", 2, {Wert("11"), Wert("12")}, {1.0, 2.0},
                                           {3.0, 4.0}, {5.0, 6.0}, {7.0, 8.0}, 2, "100", 1.0, 0.5,
                                           "St");
         StapelSchreibenPsn("x", "301", 1.5, 2.5, 3.5, 4.5, 0.0, "Baum");
         // An empty symbol with the mark "L", the symbol "L" without a mark.
         StapelSchreibenPsn("x", "302", 1.5, 2.5, 3.5, 4.5, "", "L");
         // Points 302 and 303 both have a lone "L" after the fourth value, and only its column
         // tells them apart. At column 73 it is the symbol, at column 85 the mark. Changing the
         // padding of this record would therefore change its meaning.
         StapelSchreibenPsn("x", "303", 1.5, 2.5, 3.5, 4.5, "L", "");
         StapelModulEnde(fs);
       },
       std::vector<std::string>{
           "M  " + fs, kDatum, "C  VR 19.50  Freie Stationierung", "C  Datei: job.kor",
           "C  Helmert- Transformation", "PAN      100  HELMERT       1.0000     0.5000  St",
           "PSN       11         1.0000         3.0000        5.0000         7.0000",
           "PSN       12         2.0000         4.0000        6.0000         8.0000", "PEN ",
           // 75 characters up to the fifth value, then blanks to column 85.
           "PSN      301         1.5000         2.5000        3.5000         4.5000  0          "
           "Baum",
           // 72 characters up to the blank after the fourth value; the mark at
           // column 85.
           "PSN      302         1.5000         2.5000        3.5000         4.5000             L",
           "PSN      303         1.5000         2.5000        3.5000         4.5000 L           ",
           "E  (Ende)", "EM  (Ende Modul  " + fs + ")", kStrich},
       [] {
         int art = 0;
         std::vector<std::string> pnr, ppnr, ptext, psymbol;
         std::vector<double> w1, w2, w3, w4, p1, p2, p3, p4, p5;
         long n = 0, pn = -1;
         std::string sp, st;
         double sw1 = 0, sw2 = 0;
         EXPECT_EQ(StapelLesenFreieStationierung(art, pnr, w1, w2, w3, w4, n, sp, sw1, sw2, st,
                                                 ppnr, p1, p2, p3, p4, p5, ptext, pn, &psymbol),
                   kStapelModulende);
         EXPECT_EQ(art, 2);
         EXPECT_EQ(sp, "100");
         EXPECT_DOUBLE_EQ(sw1, 1.0);
         EXPECT_DOUBLE_EQ(sw2, 0.5);
         EXPECT_EQ(st, "St");
         EXPECT_EQ(n, 2);
         EXPECT_EQ(pnr, (std::vector<std::string>{"11", "12"}));
         EXPECT_EQ(w4, (std::vector<double>{7.0, 8.0}));
         // PSN records before PEN are connection points, those after it new points. The five
         // records split into 2 and 3 although they share one keyword.
         EXPECT_EQ(pn, 3);
         EXPECT_EQ(ppnr, (std::vector<std::string>{"301", "302", "303"}));
         EXPECT_EQ(p4, (std::vector<double>{4.5, 4.5, 4.5}));
         // The numeric result is 0 for all three symbols. Only the optional psymbol list keeps
         // "0", "" and "L" apart.
         EXPECT_EQ(p5, (std::vector<double>{0.0, 0.0, 0.0}));
         EXPECT_EQ(psymbol, (std::vector<std::string>{"0", "", "L"}));
         EXPECT_EQ(ptext, (std::vector<std::string>{"Baum", "L", ""}));
       }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // The writers append to an existing file, so lines left by the previous case would spoil the
    // comparison of the whole file.
    std::filesystem::remove(datei);
    Aufzeichnen();
    f.schreiben();
    // A non-fatal check: if the layout differs, the values are still read back, which shows
    // whether the reader is affected too.
    EXPECT_EQ(Zeilen(datei), f.zeilen);
    if (!f.lesen) continue;
    // Fatal, because the readers would otherwise run on lines that do not belong to this case. It
    // ends the test, including the cases still to come.
    ASSERT_EQ(StapelDateiLaden(datei.string()), 0);
    stapeltest::ModulUebergeben();
    f.lesen();
  }
  // The readers report a broken record in this log. It is checked once after the loop, so a
  // message from any case fails the test.
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

// The Linienelemente module exactly as a surveyor finds it in the file:
// Windows-1252 bytes, CR LF, RISS and BERNR while OptRissabfrage is on.
TEST_F(Rundreise, LinienelementeModulByteGenau) {
  Aufzeichnen();
  // The third argument switches the RISS and BERNR lines on. The number is passed as the text "1",
  // so it is written without the blanks of a print item.
  StapelKopfwerteSetzen("R12", "1", true, "");
  const std::string t = "VR 24.40 Linienelemente";
  const std::string d = "C:\\Daten\\Beispiel.kor";
  // Writes the header, PAN and PEN and leaves the module open. The NR records follow one by one,
  // and StapelModulEnde has to come last.
  StapelSchreibenPanPen(t, d, "101", "102", 0.0, 45.5);
  StapelSchreibenNr("201");
  StapelSchreibenNr("202");
  StapelModulEnde(t);
  EXPECT_EQ(Bytes(datei),
            "M  VR 24.40 Linienelemente\r\n"
            "C  Quorvane             13.12.2026   10:15\r\n"
            "C  Datei: C:\\Daten\\Beispiel.kor\r\n"
            "RISS       R12\r\n"
            "BERNR      1\r\n"
            "PAN      101        0.0000\r\n"
            "PEN      102       45.5000\r\n"
            "NR       201\r\n"
            "NR       202\r\n"
            "E  (Ende)\r\n"
            "EM  (Ende Modul  VR 24.40 Linienelemente)\r\n"
            "C ________________________\r\n");

  // Replayed: RISS and BERNR come back and switch the option on.
  StapelKopfwerteSetzen("", "9", false, "");
  ASSERT_EQ(StapelDateiLaden(datei.string()), 0);
  stapeltest::ModulUebergeben();
  std::string pan, pen, nr;
  // Starts at -1 because the expected start value is 0.0, which an untouched zero would also
  // satisfy.
  double a = -1, e = -1;
  ASSERT_EQ(StapelLesenPnrMitWerte(pan, pen, a, e), 0);
  EXPECT_EQ(pan + "/" + pen, "101/102");
  EXPECT_DOUBLE_EQ(a, 0.0);
  EXPECT_DOUBLE_EQ(e, 45.5);
  EXPECT_EQ(BibTextAusWert(StapelRissbezeichnung()), "R12");
  EXPECT_TRUE(StapelOptRissabfrage());
  ASSERT_EQ(StapelLesenNr(nr), 0);
  EXPECT_EQ(nr, "201");
  ASSERT_EQ(StapelLesenNr(nr), 0);
  EXPECT_EQ(nr, "202");
  // The third call meets the "E" line instead of a point. This is how a caller looping over NR
  // records learns that the list is finished.
  EXPECT_EQ(StapelLesenNr(nr), kStapelModulende);
  // The position counts the lines already taken: three header lines, RISS, BERNR, PAN, PEN, two NR
  // and "E" make 10 of the 12.
  EXPECT_EQ(Stapel().StapelPosition, 10);  // "E" taken; EM and the line after it remain
}

// A numeric Berechnungsnummer is a print item (" 2 ") in most headers and
// plain text ("2") in the Helmert, traverse and intersection-by-direction
// headers.
TEST_F(Rundreise, BerechnungsnummerAlsDruckelementOderText) {
  Aufzeichnen();
  StapelKopfwerteSetzen("R7", 2.0, true, "");
  // Writes the five header lines and nothing else, so the second module starts at index 5 and its
  // RISS and BERNR lines stand at 8 and 9.
  StapelKopfSchreiben("VR 22.10 Entfernungskontrolle", "job.kor");
  StapelSchreibenRueckwaertsschnitt("VR 11.00 Rückwärtsschnitt", "job.kor", true, "1", 1.0, "2",
                                    2.0, "3", 3.0, "9", "n");
  const auto z = Zeilen(datei);
  // Guards the fixed indexes below, which would otherwise reach past the end of a file that came
  // out too short.
  ASSERT_GE(z.size(), 12u);
  EXPECT_EQ(z[3], "RISS       R7");
  // The number 2.0 as a print item is " 2 ", so this line has one more blank before the digit than
  // z[9] and one after it.
  EXPECT_EQ(z[4], "BERNR       2 ");
  EXPECT_EQ(z[8], "RISS       R7");
  EXPECT_EQ(z[9], "BERNR      2");
  EXPECT_EQ(z[10], "PARAM CASSINI");
}

// Every construction pair of the Geradenschnitt survives the round trip as
// its Schnittartcode 10*a + b.
TEST_F(Rundreise, SchnittartcodeAllerKonstruktionen) {
  const std::string t = "VR 09.00 Geradenschnitt";
  for (int a = 1; a <= 4; ++a)
    for (int b = 1; b <= 4; ++b) {
      const int code = 10 * a + b;
      SCOPED_TRACE(code);
      std::filesystem::remove(datei);
      Aufzeichnen();
      StapelSchreibenGeradenschnitt(t, "job.kor", "1", "2", 1.5, "5", "6", 0.0, "3", "4", 2.5, "7",
                                    "8", 0.0, code, "9", "N");
      ASSERT_EQ(StapelDateiLaden(datei.string()), 0);
      stapeltest::ModulUebergeben();
      std::string a1, e1, pl1, pw1, a2, e2, pl2, pw2, np, nb;
      double d1 = 0, d2 = 0;
      int art = 0;
      ASSERT_EQ(StapelLesenGeradenschnitt(a1, e1, d1, pl1, pw1, a2, e2, d2, pl2, pw2, art, np, nb),
                0);
      EXPECT_EQ(art, code);
      // Construction 3 returns its point through the first of the two names, construction 4
      // through the second. Constructions 1 and 2 have no such point to compare.
      EXPECT_EQ(a == 3 ? pl1 : a == 4 ? pw1 : "", a == 3 ? "5" : a == 4 ? "6" : "");
      EXPECT_EQ(b == 3 ? pl2 : b == 4 ? pw2 : "", b == 3 ? "7" : b == 4 ? "8" : "");
      EXPECT_DOUBLE_EQ(d1, a == 2 ? 1.5 : 0.0);
      EXPECT_DOUBLE_EQ(d2, b == 2 ? 2.5 : 0.0);
    }
}

// A value that fills its whole field is still separated from the token
// before it; one that does not fit comes back as a read error naming the
// file and line, never as 0.
TEST_F(Rundreise, VolleFelderGetrenntUndSternfelderSindLesefehler) {
  Aufzeichnen();
  // The number field holds 15 characters. 1234567890.5000 fills it exactly and still gets a blank
  // in front. 12345678901.0000 would need 16, so stars are written in its place.
  StapelSchreibenAo("17", 1234567890.5, 12345678901.0, -1.0, "t");
  const auto z = Zeilen(datei);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0], "AO        17 1234567890.5000 **********.****        -1.0000  t");

  ASSERT_EQ(StapelDateiLaden(datei.string()), 0);
  // Start values that no record here contains, so any output the reader touched would show.
  std::string p = "alt", t = "alt";
  double a = -9, b = -9, c = -9;
  EXPECT_EQ(StapelLesenAo(p, a, b, c, t), kStapelKeineZeilen);
  EXPECT_EQ(p, "alt");  // nothing handed over from a broken record
  // The first number of the line is readable, yet it is not handed over either: the reader passes
  // on a whole record or nothing.
  EXPECT_DOUBLE_EQ(a, -9);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  const std::string& m = MeldungsProtokoll()[0].text;
  EXPECT_NE(m.find("Fehler aufgetreten im Stapel"), std::string::npos) << m;
  EXPECT_NE(m.find(datei.string()), std::string::npos) << m;
  EXPECT_NE(m.find("Zeile: 1"), std::string::npos) << m;
}

// A text cannot add lines to the file.
TEST_F(Rundreise, ZeilenumbruchInTextWirdLeerzeichen) {
  Aufzeichnen();
  StapelKopfwerteSetzen("", "1", false, "");
  StapelSchreibenNnd("1", "2", 3.0);
  // The text imitates the start of a new module. If its line break reached the file, a reader
  // would find an "M" line there.
  StapelSchreibenAo("1", 0.0, 0.0, 0.0, "a\r\nM  VR 24.40 X");
  const auto z = Zeilen(datei);
  ASSERT_EQ(z.size(), 2u);
  // CR and LF each become one blank, hence two between "a" and "M". The expected tail is 16
  // characters long, and the constant must change with the text.
  EXPECT_EQ(z[1].substr(z[1].size() - 16), "a  M  VR 24.40 X");
}

}  // namespace
