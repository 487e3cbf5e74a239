#pragma once
// QxDruckmodul: the result writers of every computation kind, built on the Protokoll
// engine (protokoll/Druckmodul.h).
//
// A computation window writes the record header (DruckKopf) and then its result lines
// through the writers here, once for the Protokoll and once more between
// DruckZielWechseln(true) and DruckZielWechseln(false) for the Einzelprotokoll. Every
// writer returns at once with DruckStatus::KeinZiel when ProtokollDateiname is empty
// (nothing written, nothing counted); otherwise it opens the current target for
// appending, writes its lines, counts them with DruckZeilenPruefen (the counts stated
// per writer, also where they differ from the lines written: paging depends on them)
// and closes the file again within the call. DruckStatus::Schreibfehler when a line did
// not reach the disk (told through Meldung by the call).
//
// Layout building blocks (see Druckmodul.h): N = Nachkommastellen at the time of the
// call, Z(x) = BibFormatZahl(x, 7, N), W(x) = BibFormatZahl(x, 7, 4) (gon), pad = 5 - N
// blanks, P(x) = a point number right-aligned in 8 characters. Coordinates, distances
// and lengths are metres (Rechts before Hoch), directions, angles and Tau gon clockwise
// from north unless a parameter says degrees. Values are general values (Wert): numbers,
// or texts for point numbers; numeric tests read a text by its numeric value.
//
// Tolerance marks: writers marked "Warnstufe > 1" print their marks only when the option
// "Alle" is set (DruckMitWarnmarken()); the others mark whatever Warnstufe holds.
#include <string>

#include "protokoll/Druckmodul.h"
#include "store/Wert.h"

// A point as the windows pass it: number, Rechtswert, Hochwert.
struct DruckPunkt {
  Wert pnr;
  Wert rechts;
  Wert hoch;
};

// ---------------------------------------------------------------------------------------
// Line and polar elements, measuring line, polar points, distance checks
// ---------------------------------------------------------------------------------------
// Start lines (…PA, …Standpunkt…) set DruckOhneUmbruch before they count; the matching
// end lines (…PE, …Anschluss, DruckPolarePunkteZeile) clear it after closing, so a PA…PE
// or station…connection block never straddles a page: the overdue break follows at the
// first counted line after the end line. `d` is the decimals of the window's coordinates.

// PA of the line elements (the Anlegemaß in the Linie column) with "      PA"; counts 1.
DruckStatus DruckLinienelementePA(const Wert& rechts, const Wert& hoch, const Wert& linie,
                                  const Wert& pnr, int d);
// The same for the measuring line.
DruckStatus DruckMesslinienPA(const Wert& rechts, const Wert& hoch, const Wert& linie,
                              const Wert& pnr, int d);
// PE with "      PE", then S-red alone in the Linie column (or an empty line when
// `ohneEndmass`); always two lines, counts 2.
DruckStatus DruckLinienelementePE(const Wert& rechts, const Wert& hoch, const Wert& linie,
                                  const Wert& sRed, const Wert& pnr, int d, bool ohneEndmass);
// PE of the measuring line: the "(gerechnet)  " form with the point number and
// "      PE", then unless `ohneEndmass` the "(gemessen)   " form of the Endmaß; counts 1 per
// line.
DruckStatus DruckMesslinienPE(const Wert& rechts, const Wert& hoch, const Wert& linieGerechnet,
                              const Wert& linieGemessen, const Wert& pnr, int d, bool ohneEndmass);
// A point of the line elements: Rechts, Hoch, Linie, Seitw. and the point number, then
// (Warnstufe > 1, strictly greater, each test on its own) "***Vrl>0.4S" when
// Linie - Anlegemaß > 1.4 S, "***Seitw>0.4S" when |Seitw.| > 0.4 S, "***Seitw>10m" when
// |Seitw.| > 10, "******Sw>25m" when |Seitw.| > 25: the first mark directly behind the
// point number, every further one on a line of its own after 64 blanks; one count per
// line. Unless `ohneEndmass` S-red and A-red follow in the Linie and Seitw. columns and an
// empty line (counts 2). S is the length PA-PE.
DruckStatus DruckLinienelementeZeile(const Wert& rechts, const Wert& hoch, const Wert& anlegemass,
                                     const Wert& linie, const Wert& seitw, const Wert& sRed,
                                     const Wert& aRed, const Wert& s, const Wert& pnr, int d,
                                     bool ohneEndmass);
// A point of the measuring line: the same value line and marks, no reduced values.
DruckStatus DruckMesslinieZeile(const Wert& rechts, const Wert& hoch, const Wert& anlegemass,
                                const Wert& linie, const Wert& seitw, const Wert& s,
                                const Wert& pnr, int d);
// Station of the polar elements: the "NORD" line with the bearing to the connection
// point and "  St.Pkt."; counts 1.
DruckStatus DruckPolarelementeStandpunkt(const Wert& rechts, const Wert& hoch,
                                         const Wert& nordrichtung, const Wert& pnr, int d);
// Connection point of the polar elements: Richtung, Entf. and "  An.Pkt.", then an empty
// line; counts 2.
DruckStatus DruckPolarelementeAnschluss(const Wert& rechts, const Wert& hoch, const Wert& richtung,
                                        const Wert& entf, const Wert& pnr, int d);
// A point of the polar elements: Richtung, Entf., then (Warnstufe > 1) " ******Entf>S" when
// Entf. > S, else " ***Entf>2/3S" when Entf. > 2 S / 3; counts 1. S is the distance
// station - connection point.
DruckStatus DruckPolarelementeZeile(const Wert& rechts, const Wert& hoch, const Wert& richtung,
                                    const Wert& entf, const Wert& pnr, const Wert& s, int d);
// Station of the polar points: the polar station line (" St.Pkt.") with the bearing to
// the connection point in the Hz column; one line, counts 2.
DruckStatus DruckPolarStandpunktZeile(const Wert& rechts, const Wert& hoch, const Wert& hoehe,
                                      const Wert& nordrichtung, const Wert& pnr, int d);
// Connection point of the polar points: Hz from the orientation reading in degrees
// counter-clockwise, Vk, the computed distance when `ohneMessung` (no distance measured),
// else the measured one; the polar line and an empty line, counts 2.
DruckStatus DruckPolarePunkteZeile(const Wert& rechts, const Wert& hoch, const Wert& hoehe,
                                   const Wert& richtungGrad, const Wert& vk,
                                   const Wert& entfGerechnet, const Wert& entfGemessen,
                                   const Wert& pnr, int d, bool ohneMessung);
// A new polar point: the polar line (direction in degrees counter-clockwise), then a line
// with " ******Entf>S" / " ***Entf>2/3S" (Warnstufe > 1) or an empty line, then when
// Seitw. is not 0 the lateral line: 45 blanks, Z(Seitw.) and, whatever Warnstufe holds,
// "            Seitw.>7.5M" when |Seitw.| > 7.5, else "             Seitw.>5M" when
// |Seitw.| > 5. Counts 3, or 4 with the lateral line.
DruckStatus DruckPolarePunktePruefung(const Wert& rechts, const Wert& hoch, const Wert& hoehe,
                                      const Wert& richtungGrad, const Wert& vk, const Wert& entf,
                                      const Wert& seitw, const Wert& pnr, const Wert& s, int d);
// A polar point of the free stationing: the polar line alone (counted by the formatter).
DruckStatus DruckPolarpunktZeile(const Wert& rechts, const Wert& hoch, const Wert& hoehe,
                                 const Wert& hz, const Wert& vk, const Wert& sd, const Wert& pnr,
                                 int d);
// A point pair of the distance check: point 1, then point 2 with the measured distance
// and S(ger) (only S(ger) when `ohneMessung`), then DruckToleranzZeile(WS, D) or, without
// a measurement, an empty line. Counts 3, or 2 and the tolerance line's 2.
DruckStatus DruckEntfernungskontrolle(const Wert& pnr1, const Wert& rechts1, const Wert& hoch1,
                                      const Wert& pnr2, const Wert& rechts2, const Wert& hoch2,
                                      const Wert& entf, const Wert& sGerechnet, const Wert& dzul,
                                      const Wert& ws, bool ohneMessung);

// ---------------------------------------------------------------------------------------
// Intersections and the circle centre
// ---------------------------------------------------------------------------------------
// Grazing marks (Warnstufe > 1) by Tau in gon:
//   line-line, circle-circle: "     PS***" for 5 < Tau <= 20 or 180 <= Tau < 195,
//     "     PS******" for 0 <= Tau <= 5 or 195 <= Tau <= 200, each under the line
//     "         Schleifender Schnitt"; otherwise "     PS   ".
//   circle-line: half those limits (2.5 / 10, 190 / 197.5); below 0.5 (negative values
//     included) the four-line block "   ******Schleifender Schnitt, keine Berechnung" for
//     a touching point; a line that cuts the circle in two true points below 0.5 gets
//     "     PS******" under "         Schleifender Schnitt" (the points were computed).

// One construction line: the first point with "     P1  " (`linie` 1, else "     P3  "),
// the second with "     P2  " ("     P4  "), with `abstand` in the third column when it
// is not 0, and an empty line; counts 2 for three lines.
DruckStatus DruckSchnittPunkte(int linie, const Wert& rechts1, const Wert& hoch1, const Wert& pnr1,
                               const Wert& rechts2, const Wert& hoch2, const Wert& pnr2,
                               const Wert& abstand, int d);
// "         Parallel durch", the point with "     P5  " (`welcher` 1, else "     P6  ") and an
// empty line; counts 3.
DruckStatus DruckSchnittParallele(int welcher, const Wert& pnr, const Wert& rechts,
                                  const Wert& hoch, int d);
// The same with "         Senkrecht durch".
DruckStatus DruckSchnittSenkrechte(int welcher, const Wert& pnr, const Wert& rechts,
                                   const Wert& hoch, int d);
// The intersection point (Tau with four decimals in the third column) with its grazing
// mark, then an empty line.
DruckStatus DruckGeradenschnittSchleifend(const Wert& pnr, const Wert& rechts, const Wert& hoch,
                                          const Wert& tau, int d);
// As DruckGeradenschnittSchleifend; nothing at all for a point number that is empty after
// trimming (the missing second point; "0" is a point number).
DruckStatus DruckBogenschnittSchleifend(const Wert& pnr, const Wert& rechts, const Wert& hoch,
                                        const Wert& tau, int d);
// The circle-line form with its own limits; the same skip rule. `beruehrpunkt`: the point
// is the touching point of a line that does not cut the circle in two points (false: one of
// two true intersection points).
DruckStatus DruckKreisGeradeSchleifend(const Wert& pnr, const Wert& rechts, const Wert& hoch,
                                       const Wert& tau, int d, bool beruehrpunkt = true);

// A line of a line-line or circle-line intersection as the window defines it.
struct DruckSchnittgerade {
  DruckPunkt erster;     // first point of the line
  DruckPunkt zweiter;    // second point of the line
  Wert abstand;          // parallel distance (construction 2)
  DruckPunkt parallel;   // point of the parallel through a point (construction 3)
  DruckPunkt senkrecht;  // point of the perpendicular (construction 4)
};

// Line-line intersection record: DruckKopf, the groups of line 1 (10 < c < 20 the two
// points, 20 < c < 30 with the parallel distance, 30 < c < 40 with the parallel point,
// 40 < c < 50 with the perpendicular point; other codes none) and of line 2 by c mod 10,
// then the intersection point. c = 10 a + b is the construction code (Schnittartcode).
DruckStatus DruckGeradenschnitt(const DruckSchnittgerade& gerade1,
                                const DruckSchnittgerade& gerade2, int schnittartcode,
                                const DruckPunkt& schnittpunkt, const Wert& tau);
// Circle-line intersection record: DruckKopf, the centre "     PM" with the radius, the
// line by c mod 10 (4: labels P3, P4, P6), then both intersection points (`beruehrpunkt`
// as in DruckKreisGeradeSchleifend).
DruckStatus DruckSchnittKreisGerade(const DruckPunkt& mittelpunkt, const Wert& radius,
                                    const DruckSchnittgerade& gerade, int schnittartcode,
                                    const DruckPunkt& schnittpunkt1,
                                    const DruckPunkt& schnittpunkt2, const Wert& tau,
                                    bool beruehrpunkt = true);
// Circle-circle intersection record: DruckKopf, the centres "     P1" and "     P2" with
// their radii, then both intersection points (a missing one, number empty or "0", is
// left out).
DruckStatus DruckBogenschnitt(const DruckPunkt& mittelpunkt1, const Wert& radius1,
                              const DruckPunkt& mittelpunkt2, const Wert& radius2,
                              const DruckPunkt& schnittpunkt1, const DruckPunkt& schnittpunkt2,
                              const Wert& tau);
// Circle through three points: DruckKopf, P1, P2, P3, the distribution mark (Warnstufe > 1,
// Tau <= 20 or >= 180: six stars for Tau <= 5 or >= 195, else three; counts 1), the
// centre with radius and Tau and "     PM", an empty line; counts 5.
DruckStatus DruckKreismittelpunkt(const DruckPunkt& p1, const DruckPunkt& p2, const DruckPunkt& p3,
                                  const DruckPunkt& mittelpunkt, const Wert& radius,
                                  const Wert& tau);

// ---------------------------------------------------------------------------------------
// Forward intersection, resection, traverse
// ---------------------------------------------------------------------------------------
// The three block writers write nothing at all (KeinZiel) also when Nachkommastellen is
// above 5. One count per line.

// Forward intersection: station A "     PA", orientation point "     PFA" with the
// direction A->FA, the direction A->N under it with "     PN"; the same for B; then
// (Warnstufe > 1) the grazing line by |Tau| ("      *** schleifender Schnitt ***" for
// 5 <= |Tau| < 20 or 180 < |Tau| <= 195, the six-star line below 5 or above 195) and the
// new point with Tau and "     PN", "     PN***" or "     PN******".
DruckStatus DruckVorwaertsschnitt(const DruckPunkt& a, const DruckPunkt& fa,
                                  const Wert& richtungAFA, const Wert& richtungAN,
                                  const DruckPunkt& b, const DruckPunkt& fb,
                                  const Wert& richtungBFB, const Wert& richtungBN,
                                  const DruckPunkt& neupunkt, const Wert& tau);
// Resection from A, M, B with their observed directions: the three points (" PA", " PM",
// " PB"), then, whatever Warnstufe holds, "> 200 gon" when an observed angle M-A or B-M
// (normalised to [0, 400)) exceeds 200, the distribution line for Tau < 20 or > 180 (six
// stars below 5 or above 195), the danger-circle line for an angle < 20 (six stars below
// 5); the new point with Tau and " PN", " PN***" or " PN******" by the most severe mark
// written; the danger-circle angle alone in the fourth column.
DruckStatus DruckRueckwaertsschnitt(const DruckPunkt& a, const Wert& richtungA, const DruckPunkt& m,
                                    const Wert& richtungM, const DruckPunkt& b,
                                    const Wert& richtungB, const DruckPunkt& neupunkt,
                                    const Wert& tau, const Wert& gefahrkreiswinkel);

// The values of a traverse as the window passes them.
struct DruckPolygonzugDaten {
  Wert zugnummer;
  DruckPunkt fa;                // orientation point at the start
  DruckPunkt a;                 // start point
  Wert betaA;                   // Beta at A (gon)
  Wert streckeA;                // leg from A
  DruckWerte pnr;               // intermediate points: numbers,
  DruckWerte beta;              //   Beta (gon)
  DruckWerte strecke;           //   and the leg that starts there
  int anzahl = 0;               // number of intermediate points written
  DruckPunkt fe;                // orientation point at the end
  DruckPunkt e;                 // end point
  Wert betaE;                   // Beta at E (gon)
  Wert s, summeS;               // S and Summe s
  Wert fw, fwZul;               // angle misclosure and its limit (gon)
  Wert fl, flZul;               // longitudinal misclosure and its limit
  Wert fq, fqZul;               // transverse misclosure and its limit
  bool anfangsrichtung = true;  // start direction connected
  bool endrichtung = true;      // end direction connected
  bool winkelVerteilt = true;   // angle misclosure distributed
  bool ringpolygon = false;
};

// Traverse: the kind line with "Zug-Nr.", " PFA" (start direction), " PA", the legs, " PE",
// " PFE" (end direction), then on one page (DruckOhneUmbruch) "S =" / "Summe s =",
// "      Abweichungen", FW (both directions), FL and FQ with their marks
// ("***>1/3FL(zul)" when |FL| > |FL(zul)| / 3, "******>FL(zul)" when |FL| > |FL(zul)|,
// likewise FW and FQ; whatever Warnstufe holds; an empty permitted value is written blank
// and gets no mark) and the notes.
DruckStatus DruckPolygonzug(const DruckPolygonzugDaten& zug);
// A computed traverse point with " PN"; counts 1. Only tests the file name.
DruckStatus DruckPolygonNeupunkt(const Wert& pnr, const Wert& rechts, const Wert& hoch);

// ---------------------------------------------------------------------------------------
// Area, point maintenance, double computation
// ---------------------------------------------------------------------------------------

// Area record: DruckKopf, the description and an empty line (counts 2); per boundary point
// its line (counts 1) and the side to the next point (the last closes to the first):
// computed length s and "  Linie", " +Bogen" or " -Bogen" by the radius sign; for an arc
// without measured length the radius on a line of its own; for a measured side (length
// not 0) s and the measured length, then WS = s - measured (with the radius for an arc),
// then D = 0.05 + 0.0003 s + 0.008 sqrt(s) with "******WS>D" when |WS| > D, "***WS>D/3"
// when D/3 < |WS| <= D, whatever Warnstufe holds; one count per line. Then the first
// point again, an empty line, "Fläche =" (12 integer places), with OptGKReduktion on and
// a reduction result of 0 "Fläche(GKred.) =", an empty line; counts 4. Entries beyond a
// list's end count as empty values.
DruckStatus DruckFlaeche(const DruckWerte& pnr, const DruckWerte& rechts, const DruckWerte& hoch,
                         const DruckWerte& radius, const DruckWerte& gemessen, int anzahl,
                         const std::string& beschreibung, const Wert& flaeche,
                         int reduktionsergebnis, const Wert& flaecheGK);

// The four maintenance records set RechenTitel to their title; with `ersteZeile` 1 the
// record header and the coordinate heading (DruckSpaltenKoordinaten) start a new record.

// "VR 25.10 Koordinateneingabe": the point and three blanks and its symbol code; counts 2.
DruckStatus DruckKoordinateneingabe(const Wert& pnr, const Wert& rechts, const Wert& hoch,
                                    const Wert& symbol, int ersteZeile);
// "VR 25.08 Löschen von Punkten": 58 blanks, the point number, " ***gelöscht"; counts 1.
DruckStatus DruckLoeschen(const Wert& pnr, int ersteZeile);
// "VR 25.08 Löschen von Punkten", a deleted point put back: the point line (Rechts,
// Hoch, the number it was put back under) with " ***wiederhergestellt"; counts 1.
DruckStatus DruckWiederherstellen(const Wert& pnr, const Wert& rechts, const Wert& hoch,
                                  int ersteZeile);
// "VR 25.50 Mittelbildung von Punkten": each averaged point with its third-column value
// and remark (counts `anzahl`), the mean with " ***Mittel" (counts 1).
DruckStatus DruckMittelbildung(const DruckWerte& pnr, const DruckWerte& rechts,
                               const DruckWerte& hoch, const DruckWerte& wert3,
                               const DruckWerte& bemerkung, int anzahl, const Wert& mittelPnr,
                               const Wert& mittelRechts, const Wert& mittelHoch, int ersteZeile);
// "VR 25.07 Berichtigung von Punktnummern": the old number alone, the point with the new
// number and " ***bericht."; counts 3.
DruckStatus DruckBerichtigung(const Wert& altePnr, const Wert& neuePnr, const Wert& rechts,
                              const Wert& hoch, int ersteZeile);

// After a stored point whose number existed: "    dRw" Z dRw, "dHw" Z dHw (one integer
// place fewer), "fs" Z fs, and the text of the user's choice (PunktVorhandenErgebnis `code`:
// 1 "*** letzte Berechnung eingeführt", 2 "*** Mittel eingeführt", 3 "***  erste Berechnung
// umnumeriert", 11 "***  erste Berechnung eingeführt", 13 "*** letzte Berechnung
// umnumeriert", others none); for codes 2, 3, 11, 13 the point line (code 3 with the number
// handed back, the others with the window's number); an empty line. Nothing for code 0.
// dRw, dHw are old - new in metres. With Nachkommastellen above 5 the difference line
// holds the formatters' error text before the choice text.
DruckStatus DruckDoppelberechnung(double dRw, double dHw, int code, const Wert& fensterPnr,
                                  const Wert& rueckgabePnr, const Wert& rechts, const Wert& hoch);

// ---------------------------------------------------------------------------------------
// Stake-out and 3D listings
// ---------------------------------------------------------------------------------------
// The stake-out writers write to the file `name` the caller passes (nothing for an empty
// name) and count in the caller's counter `zaehler`, never in DruckZeilenzaehler; the
// caller breaks its pages with DruckDateiSeitenvorschub and a new DruckAbsteckKopf.

// 9 blanks, the point number (8), 3 blanks, Z(Rechts), 4 blanks, pad, Z(Hoch), pad, the
// remark; with line end (with N = 3 the remark begins in position 51).
void DruckAbsteckZeile(DruckDatei& f, const Wert& pnr, const Wert& rechts, const Wert& hoch,
                       const std::string& bemerkung);
// The box without page number (DruckKopfSollIst, + 5), an empty line and four heading
// lines (+ 1 each).
DruckStatus DruckAbsteckKopf(const std::string& name, const std::string& titel,
                             const std::string& dateitext, int& zaehler);
// The station ("      Standpunkt", or "      StP (Mittel aus nn Punkten)" for
// `anzahlGemittelt` > 0) and an empty line; + 2.
DruckStatus DruckAbsteckStandpunkt(const std::string& name, const Wert& pnr, const Wert& rechts,
                                   const Wert& hoch, int& zaehler, int anzahlGemittelt);
// An Ist point ("      Ist") and an empty line; + 2.
DruckStatus DruckAbsteckIst(const std::string& name, const Wert& pnr, const Wert& rechts,
                            const Wert& hoch, int& zaehler);
// Soll, Ist ("      Ist (Mittel)" when `gemittelt`), Soll - Ist with "      fs= " Z(fs),
// an empty line; + 4.
DruckStatus DruckAbsteckSollIst(const std::string& name, const Wert& pnr, const Wert& sollRechts,
                                const Wert& sollHoch, const Wert& istRechts, const Wert& istHoch,
                                int& zaehler, bool gemittelt);
// A 3D point line to the Protokoll (under Druck3DKopf), not counted: 6 blanks, the number
// (8), a blank, Rechts and Hoch (8 integer places), Höhe (4), each followed by pad, the
// remark; a number of only blanks gives blanks of the same widths and the remark.
DruckStatus Druck3DPunktzeile(const Wert& pnr, const Wert& rechts, const Wert& hoch,
                              const Wert& hoehe, const std::string& bemerkung);

// The deviation block of a check point of the free stationing: DruckFStatModus := true
// (also without Protokoll) and DruckKopf, the station line and the point line (polar form,
// each with an empty line), "        Abweichungen", the dL/dHo heading and the values.
struct DruckFStatPruefpunkt {
  DruckPunkt stand;
  Wert standHoehe;
  Wert standHz;
  DruckPunkt punkt;
  Wert punktHoehe;
  Wert punktHz, punktVk, punktSd;
  Wert dL, dHo;
};
DruckStatus DruckFStatAbweichungen(const DruckFStatPruefpunkt& werte);
