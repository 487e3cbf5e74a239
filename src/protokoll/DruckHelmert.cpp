// QxDruckHelmertmodul: the transformation report.
#include "protokoll/DruckHelmert.h"

#include <algorithm>
#include <cmath>

#include "protokoll/DruckErgebnisIntern.h"
#include "protokoll/DruckIntern.h"
#include "store/Bibliotheksmodul.h"
#include "store/Optionsmodul.h"

namespace {

using druckergebnis::Zusammen;

// Limit for DruckZeilenzaehler, not for printed rows: a page header writes ten or more rows but
// counts only 2. The tests ask for "above", so a counter of exactly 50 still stays on the page.
constexpr int kSeitenzeilen = 50;
constexpr std::string_view kEinzug = "      ";

std::string Z(double wert, int breite, int dezimalen) {
  return BibFormatZahl(Wert(wert), breite, dezimalen);
}
// A rotation in gon (given in degrees), in [0, 400) as shown.
std::string Gon(double grad, int dezimalen) { return BibFormatGon(Wert(grad / 0.9), 3, dezimalen); }
std::string B3(double wert) { return BibFormatBisDreiNachkomma(Wert(wert)); }
std::string P(const std::string& pnr) { return BibFormatPunktnummer(Wert(pnr)); }

// The last argument of DruckZeile decides the line end: Zeile (1) completes the row, Stueck (0)
// leaves it open so that marks can follow on the same row. Each run of Stueck calls therefore
// needs a closing Zeile.
void Zeile(DruckDatei& f, std::string_view text) { DruckZeile(f, text, 1); }
void Stueck(DruckDatei& f, std::string_view text) { DruckZeile(f, text, 0); }

bool Helmertfamilie(const std::string& art) { return art == "H" || art == "HA"; }

// The running number of a control point as the lists show it: the last digit
// below 10, the last two digits from 10 on (the 100th point is "00").
std::string Laufnummer(int nummer) {
  // 7 gives "7", 12 gives "12" and 105 gives "05". From 10 on the text has at least two digits, so
  // the start position size - 2 cannot wrap below zero.
  const std::string t = std::to_string(nummer);
  return nummer < 10 ? t.substr(t.size() - 1) : t.substr(t.size() - 2);
}

// A page break: form feed (no line end) and the counter 1.
DruckStatus Seitenvorschub(const std::string& datei) {
  // The counter goes back to 1 even when the form feed could not be written; only the returned
  // status tells of the failure.
  const DruckStatus s = DruckDateiSeitenvorschub(datei);
  Protokoll().DruckZeilenzaehler = 1;
  return s;
}

const char* const kPunktkopf1 =
    "          Rechts         Hoch         Y            X       Pkt.Nr.   Bemerkung";
const char* const kPunktkopf2 = "           (m)            (m)        (m)          (m)";
// Used by the residual page headers and at the end of the parameter blocks, so residual rows stand
// under the same heading on the first page and on every following one.
const char* const kAbweichungskopf =
    "          VY(m)          VX(m)        WL(m)             Pkt.Nr.";

}  // namespace

DruckHelmertPasspunkte::DruckHelmertPasspunkte(const std::vector<std::string>& pnr, int n) {
  // A negative n leaves the index empty. The max below is needed because a negative m cast to
  // size_t would ask reserve for a gigantic table and throw.
  const int m = std::min(n, static_cast<int>(pnr.size()));
  index_.reserve(static_cast<std::size_t>(std::max(m, 0)));
  // emplace does not overwrite an existing key, so a number listed twice keeps its first position.
  // Assigning with [] instead would make Index return the last one.
  for (int i = 0; i < m; ++i) index_.emplace(pnr[static_cast<std::size_t>(i)], i);
}

int DruckHelmertPasspunkte::Index(const std::string& pnr) const {
  const auto it = index_.find(pnr);
  return it == index_.end() ? -1 : it->second;
}

// ---------------------------------------------------------------------------
// Header and pages

DruckStatus DruckHelmertSeitenkopf(const std::string& datei, const std::string& art) {
  if (datei.empty()) return DruckStatus::KeinZiel;
  DruckRahmenzeichenSetzen();
  const std::string& rand = Protokoll().DruckRahmenzeichen;
  DruckDatei f(datei);
  Zeile(f, "");
  DruckRahmenOben(f);
  Zeile(f, druck::Produktzeile());
  Zeile(f, std::string(kEinzug) + rand + BibLeerzeichen(70) + rand);
  Zeile(f, druck::Titelzeile());
  DruckRahmenUnten(f);
  // Without OptRissabfrage an empty row is written in place of the text, so the header keeps the
  // same number of rows either way.
  Zeile(f, Einstellungen().OptRissabfrage
               ? std::string(kEinzug) + BibTitelText(druck::Rissbezeichnung())
               : std::string());
  // Only the exact kinds "H" and "A" get the point heading. Helmertfamilie splits the four kinds
  // the other way, "H" and "HA" against the rest. "HA" and "AA" print identical headers and differ
  // only in the family used for a page break.
  if (art == "H" || art == "A") {
    Zeile(f, kPunktkopf1);
    Zeile(f, kPunktkopf2);
  } else {
    Zeile(f, kAbweichungskopf);
  }
  Zeile(f, "");
  // This call can lead back here through NeueSeite, but no deeper than once: a new page starts
  // with counter 1, which becomes 3 and cannot break. When a header is called directly with the
  // counter at 49 or more, 49 + 2 = 51 breaks the page right after the header.
  DruckHelmertZeilenvorschub(datei, f, art);
  return f.Schliessen();
}

DruckStatus DruckHelmertKopfHelmert(const std::string& datei) {
  return DruckHelmertSeitenkopf(datei, "H");
}

DruckStatus DruckHelmertKopfAffin(const std::string& datei) {
  return DruckHelmertSeitenkopf(datei, "A");
}

// Call it before writing a block, never in the middle of a row: a break closes `f` and puts a form
// feed and a header at that point. The block that follows is not checked again, however many rows
// it has.
void DruckHelmertZeilenvorschub(const std::string& datei, DruckDatei& f, const std::string& art) {
  if (datei.empty()) return;
  ProtokollZustand& p = Protokoll();
  p.DruckZeilenzaehler += 2;
  if (p.DruckZeilenzaehler <= kSeitenzeilen) return;
  // The page functions open the same file through a DruckDatei of their own, so `f` has to be
  // closed first to keep its rows ahead of the form feed.
  f.Schliessen();
  const DruckStatus s =
      Helmertfamilie(art) ? DruckHelmertNeueSeiteHelmert(datei) : DruckHelmertNeueSeiteAffin(datei);
  // A write failure of the page change is noted on `f`, because this function returns nothing and
  // the callers report only what `f.Schliessen()` answers.
  if (s == DruckStatus::Schreibfehler) f.FehlerVermerken();
  // Replaces the 3 left by the new header. The block that caused the break is then printed at
  // counter 1, and 24 more steps of 2 reach 49; the next one gives 51 and breaks again.
  p.DruckZeilenzaehler = 1;
  f.Oeffnen(datei);
}

namespace {
DruckStatus NeueSeite(const std::string& datei, const std::string& art, bool seitePlusEins) {
  if (datei.empty()) return DruckStatus::KeinZiel;
  // The header is attempted even if the form feed failed; both results are merged into one status.
  const DruckStatus vorschub = Seitenvorschub(datei);
  const DruckStatus kopf = DruckHelmertSeitenkopf(datei, art);
  // Must come after the header, which prints the number held so far. Raised earlier, the new page
  // would show a number one too high.
  if (seitePlusEins) Protokoll().DruckSeitennummer += 1;
  return Zusammen(vorschub, kopf);
}
}  // namespace

DruckStatus DruckHelmertNeueSeiteHelmert(const std::string& datei) {
  return NeueSeite(datei, "H", true);
}

DruckStatus DruckHelmertNeueSeiteAffin(const std::string& datei) {
  return NeueSeite(datei, "A", true);
}

DruckStatus DruckHelmertSeiteAbweichungenHelmert(const std::string& datei) {
  return NeueSeite(datei, "HA", false);
}

DruckStatus DruckHelmertSeiteAbweichungenAffin(const std::string& datei) {
  return NeueSeite(datei, "AA", false);
}

DruckStatus DruckHelmertSeitenvorschub(const std::string& datei) {
  if (datei.empty()) return DruckStatus::KeinZiel;
  return Seitenvorschub(datei);
}

// ---------------------------------------------------------------------------
// Blocks of the fits

DruckStatus DruckHelmertPasspunktliste(const std::vector<std::string>& pnr,
                                       const std::vector<double>& altRechts,
                                       const std::vector<double>& altHoch,
                                       const std::vector<double>& neuRechts,
                                       const std::vector<double>& neuHoch, int n,
                                       const std::string& fixpunkt, const std::string& datei,
                                       const std::string& art) {
  // All five lists must hold at least n entries: `at` throws std::out_of_range at the first
  // missing one, after earlier rows have already been written. With n of 0 or less no row is
  // written.
  if (datei.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(datei);
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    DruckHelmertZeilenvorschub(datei, f, art);
    std::string z = "    " + B3(neuRechts.at(k)) + " " + B3(neuHoch.at(k)) + " " +
                    B3(altRechts.at(k)) + " " + B3(altHoch.at(k)) + "   " + P(pnr.at(k));
    // The fixed point still uses up its number: if it is third in the list, the rows end in P1,
    // P2, Fixpunkt, P4. The numbers thus stay equal to the list position + 1, which
    // DruckHelmertAnpassungszeile also prints.
    z += pnr[k] == fixpunkt ? "    Fixpunkt" : "    P" + Laufnummer(i + 1);
    Zeile(f, z);
    Zeile(f, "");
  }
  return f.Schliessen();
}

DruckStatus DruckHelmertParameter(double a, double b, double massstab, double epsilon,
                                  double altRechts, double altHoch, double neuRechts,
                                  double neuHoch, const std::string& datei, int massstabFrei,
                                  int zweiPunkte) {
  if (datei.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(datei);
  DruckHelmertZeilenvorschub(datei, f, "H");
  // zweiPunkte is compared with 1 here and with 0 at the end of the block; another value prints
  // neither the note nor the residual heading.
  if (zweiPunkte == 1) {
    Zeile(f, "");
    Zeile(f, "              *** Transformation ueber Rechenachse ***");
  }
  Zeile(f, "");
  // The scale is shown with 6 decimals. Epsilon is converted by Gon, so 45 degrees appear as 50
  // gon.
  Zeile(f, "              Massstab  M =" + Z(massstab, 3, 6) +
               "      Drehwinkel  Epsilon =" + Gon(epsilon, 5) + " gon");
  // The empty row for a free scale keeps the rows below at the same place as with "(gesetzt)".
  Zeile(f, massstabFrei == 0 ? "                     (gesetzt)" : "");
  Zeile(f, "        Transformationsparameter: a     =" + Z(a, 2, 10) + " b    =" + Z(b, 2, 10));
  Zeile(f, "        Schwerpunkt altes System: Rechts=" + Z(altRechts, 7, 4) +
               "  Hoch=" + Z(altHoch, 7, 4));
  Zeile(f, "        Schwerpunkt neues System: Y     =" + Z(neuRechts, 7, 4) +
               "  X   =" + Z(neuHoch, 7, 4));
  if (zweiPunkte == 0) {
    Zeile(f, "");
    Zeile(f, "        Abweichungen in den Anschlusspunkten");
    Zeile(f, "");
    Zeile(f, kAbweichungskopf);
    Zeile(f, "");
  }
  return f.Schliessen();
}

// All numbers are plain doubles, so a mix-up in the argument order compiles unnoticed. a10 and a20
// arrive last in their triples but are printed first, with 4 decimals instead of 10.
DruckStatus DruckHelmertAffinParameter(double a11, double a12, double a10, double a21, double a22,
                                       double a20, double m1, double epsilon1, double m2,
                                       double epsilon2, double altRechts, double altHoch,
                                       double neuRechts, double neuHoch, const std::string& datei) {
  if (datei.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(datei);
  DruckHelmertZeilenvorschub(datei, f, "A");
  Zeile(f, "");
  Zeile(f, "              Massstab  M =" + Z(m1, 3, 6) +
               "      Drehwinkel  Epsilon =" + Gon(epsilon1, 5) + " gon (X- Achse)");
  Zeile(f, "");
  Zeile(f, "              Massstab  M =" + Z(m2, 3, 6) +
               "      Drehwinkel  Epsilon =" + Gon(epsilon2, 5) + " gon (Y- Achse)");
  Zeile(f, "");
  Zeile(f, "        Transformationsparameter: ");
  Zeile(f, "        a10=" + Z(a10, 7, 4) + " a11=" + Z(a11, 2, 10) + " a12=" + Z(a12, 2, 10));
  Zeile(f, "        a20=" + Z(a20, 7, 4) + " a21=" + Z(a21, 2, 10) + " a22=" + Z(a22, 2, 10));
  Zeile(f, "");
  Zeile(f, "        Schwerpunkt altes System: Rechts=" + Z(altRechts, 7, 4) +
               "  Hoch=" + Z(altHoch, 7, 4));
  Zeile(f, "        Schwerpunkt neues System: Y     =" + Z(neuRechts, 7, 4) +
               "  X   =" + Z(neuHoch, 7, 4));
  Zeile(f, "");
  Zeile(f, "");
  Zeile(f, "        Abweichungen in den Passpunkten");
  Zeile(f, "");
  Zeile(f, kAbweichungskopf);
  Zeile(f, "");
  return f.Schliessen();
}

DruckStatus DruckHelmertMarkeVY(double vy, double vx, double wl, const std::string& pnr, double mk,
                                const std::string& datei, const std::string& art) {
  if (datei.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(datei);
  Stueck(f, "    " + Z(vy, 7, 3) + "    " + Z(vx, 7, 3) + "  " + Z(wl, 7, 3) + BibLeerzeichen(13) +
                P(pnr));
  // With mk = 0.020 the limit is 0.030: a vy of -0.031 is marked, a vx of 0.029 is not. If mk is
  // 0, every residual other than 0 is marked. wl is printed but not tested.
  const double grenze = std::abs(1.5 * mk);
  if (std::abs(vy) > grenze) Stueck(f, "  ***VY>1.5MK");
  if (std::abs(vx) > grenze) Stueck(f, "  ***VX>1.5MK");
  Zeile(f, "");
  Zeile(f, "");
  ProtokollZustand& p = Protokoll();
  // Counted after the row, unlike the blocks that call DruckHelmertZeilenvorschub first. A break
  // therefore comes behind the row that exceeded the limit, even if no further residual follows.
  p.DruckZeilenzaehler += 2;
  // Closed before the page change, since the residual page opens the same file itself. That page
  // leaves the counter at 3 (1 plus 2 from its header), so 24 residual rows fit before 51 is
  // reached.
  DruckStatus s = f.Schliessen();
  if (p.DruckZeilenzaehler > kSeitenzeilen) {
    s = Zusammen(s, art == "H" ? DruckHelmertSeiteAbweichungenHelmert(datei)
                               : DruckHelmertSeiteAbweichungenAffin(datei));
  }
  return s;
}

namespace {
void MkMl(DruckDatei& f, double mk, double ml) {
  Zeile(f, "    Standardabweichung einer Koordinate       MK=" + Z(mk, 7, 3) + " m");
  Zeile(f, "");
  Zeile(f, "    Standardabweichung eines Punktes          ML=" + Z(ml, 7, 3) + " m");
  Zeile(f, "");
}
}  // namespace

DruckStatus DruckHelmertGenauigkeit(double mk, double ml, const std::string& datei) {
  if (datei.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(datei);
  DruckHelmertZeilenvorschub(datei, f, "H");
  Zeile(f, "");
  MkMl(f, mk, ml);
  return f.Schliessen();
}

DruckStatus DruckHelmertAffinGenauigkeit(int n, double mk, double ml, const std::string& datei) {
  if (datei.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(datei);
  DruckHelmertZeilenvorschub(datei, f, "A");
  Zeile(f, "");
  // An affine transformation has six parameters and each point gives two equations. Three points
  // fix it exactly and leave nothing to estimate a deviation from; four points give eight
  // equations, two more than needed.
  if (n > 3) {
    Zeile(f, "");
    MkMl(f, mk, ml);
  } else {
    Zeile(f, "    Standardabweichung einer Koordinate       MK= ohne šberbestimmung");
    Zeile(f, "");
    Zeile(f, "    Standardabweichung eines Punktes          ML= ohne šberbestimmung");
  }
  return f.Schliessen();
}

DruckStatus DruckHelmertStreckenprobe(double ws, double d, const std::string& datei) {
  if (datei.empty()) return DruckStatus::KeinZiel;
  ProtokollZustand& p = Protokoll();
  DruckDatei f(datei);
  Zeile(f, "");
  Stueck(f, "                   WS=" + Z(ws, 7, 3) + "      D =" + Z(d, 7, 3));
  // This 1 and the 3 added at the end match the four rows written. The page limit is not tested
  // here, so the block never breaks; the next accounting call takes the higher counter into
  // account.
  p.DruckZeilenzaehler += 1;
  const bool ueberD = std::abs(ws) > std::abs(d);
  // The stricter test comes first, because a value above D is also above D/3. With d = 0.12, a ws
  // of 0.05 gets three stars (limit 0.04) and 0.13 gets six. A ws equal to a limit does not pass
  // it.
  if (ueberD) {
    Stueck(f, "            ******WS>D");
  } else if (std::abs(ws) > std::abs(d / 3)) {
    Stueck(f, "            ***WS>D/3");
  }
  // Ends the WS row left open by Stueck; it does not produce an empty row.
  Zeile(f, "");
  // Then an empty line and the note, or two empty lines.
  Zeile(f, "");
  Zeile(f, ueberD ? "            ******Berechnung trotz Abweichung" : "");
  p.DruckZeilenzaehler += 3;
  return f.Schliessen();
}

// Leaving the counter alone has no effect on the next page when DruckHelmertSeitenvorschub
// follows, as that sets it to 1.
DruckStatus DruckHelmertKollinear(const std::string& datei) {
  if (datei.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(datei);
  Zeile(f, "");
  Zeile(f, "      ****** Keine Berechnung, Passpunkte liegen auf einer Geraden ******");
  Zeile(f, "");
  return f.Schliessen();
}

// ---------------------------------------------------------------------------
// Point lines

void DruckHelmertPunktFormat(DruckDatei& f, double neuRechts, double neuHoch, double altRechts,
                             double altHoch, const std::string& pnr) {
  // With all fields at their normal width the row is 64 characters long, and the caller's remark
  // follows directly. Changing a width here moves the remarks and takes the columns out of line
  // with the page heading.
  Stueck(f, "    " + Z(neuRechts, 8, 3) + " " + Z(neuHoch, 8, 3) + "  " + Z(altRechts, 7, 3) + " " +
                Z(altHoch, 7, 3) + "  " + P(pnr));
}

DruckStatus DruckHelmertPunktzeile(double neuRechts, double neuHoch, double altRechts,
                                   double altHoch, const std::string& pnr,
                                   const DruckHelmertPasspunkte& passpunkte, bool ausserhalb,
                                   const std::string& datei, const std::string& art) {
  if (datei.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(datei);
  DruckHelmertZeilenvorschub(datei, f, art);
  if (ausserhalb) {
    // Both accounting steps run before any output, so the warning and its point land on the same
    // page. From 47 the first step gives 49 and the second 51, which breaks the page ahead of both
    // rows.
    DruckHelmertZeilenvorschub(datei, f, art);
    Zeile(f, " *** Neupunkt ausserhalb des Passpunktfeldes ***");
  }
  DruckHelmertPunktFormat(f, neuRechts, neuHoch, altRechts, altHoch, pnr);
  Stueck(f, ausserhalb ? "     ***" : "     ");
  // Any position counts, including 0 for the first control point; only -1 means the number is not
  // in the list.
  if (passpunkte.Index(pnr) >= 0) Stueck(f, "Passp.");
  Zeile(f, "");
  Zeile(f, "");
  return f.Schliessen();
}

DruckStatus DruckHelmertAnpassungszeile(double rechts, double hoch, double dy, double dx,
                                        const std::string& pnr,
                                        const DruckHelmertPasspunkte& passpunkte,
                                        const std::string& datei) {
  if (datei.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(datei);
  DruckHelmertZeilenvorschub(datei, f, "H");
  std::string z = "    " + Z(rechts, 7, 4) + " " + Z(hoch, 7, 4) + " " + Z(dy, 4, 3) + " " +
                  Z(dx, 4, 3) + BibLeerzeichen(10) + P(pnr);
  // Index is 0-based, so position 11 is shown as "P12". For a number listed twice, the first
  // position is shown.
  const int i = passpunkte.Index(pnr);
  if (i >= 0) z += "    P" + Laufnummer(i + 1);
  Zeile(f, z);
  Zeile(f, "");
  return f.Schliessen();
}
