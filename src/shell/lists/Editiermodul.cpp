/*
 * Computes the listings of the point store, writes them into the grid of the text window and
 * remembers for each grid row which store slot it shows. A command computes its rows first,
 * because their number sizes the grid, then calls EditTextfensterOeffnen, a fill step and
 * EditTextfensterAnzeigen in that order. The shared state is the vector EditPunktindex, parallel
 * to the grid rows: opening resets it to -1, and the fill steps for points enter slots. After that
 * the row operations must shift grid, vector and slot numbers together, or a row would point at
 * the wrong point of the store.
 */
#include "shell/lists/Editiermodul.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "geodesy/Berechnungsmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "shell/lists/ArvotextForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"
#include "ui/Backend.h"
#include "ui/Grid.h"

EditierZustand& Editier() {
  static EditierZustand z;
  return z;
}

// Leaves the vector empty, so EditPunktindexLesen answers -1 for every row until a listing is
// opened again.
void EditierZuruecksetzen() { Editier() = EditierZustand{}; }

namespace {

std::vector<int>& Index() { return Editier().EditPunktindex; }

// Every listing starts its row entries afresh: no row stands for a point.
void IndexLeeren(int zeilen) { Index().assign(static_cast<std::size_t>(zeilen + 1), -1); }

// Grows the vector when the row lies beyond its end and fills the gap with -1, so rows skipped
// over still stand for no point.
void IndexSetzen(int zeile, int slot) {
  if (zeile < 0) return;
  if (static_cast<std::size_t>(zeile) >= Index().size())
    Index().resize(static_cast<std::size_t>(zeile) + 1, -1);
  Index()[static_cast<std::size_t>(zeile)] = slot;
}

QxarvotextForm& Fenster() { return *ui::load<QxarvotextForm>(); }

std::string Zahl(double v) { return BibFormatZahl(Wert(v), -1, Opt().Nachkommastellen); }

// Widths and titles are matched by position; both lists have eight entries to fit the column count
// 8 passed to EditTextfensterOeffnen.
const std::vector<std::int16_t> kPunktBreiten = {321, 964, 1124, 1124, 803, 964, 964, 600};
const std::vector<std::string> kPunktTitel = {"M.",   "Punktnr.", "Rechtswert", "Hochwert",
                                              "Höhe", "fs",       "dh",         "Symbol"};
const std::vector<std::int16_t> kBelegungBreiten = {1, 1700, 1700};
const std::vector<std::string> kBelegungTitel = {"", "Von Punktnr.", "Bis Punktnr."};

// Reads the column count from the grid, so it has to run after setCols. Column 0 becomes the fixed
// column and keeps its alignment.
void RechtsAusrichten(ui::Grid& g) {
  g.setFixedCols(1);
  for (int c = 1; c < g.cols(); ++c) g.setColAlignment(c, ui::Alignment::Right);
}

void DoppelteListe(int modus, int listenmodus) {
  std::vector<double> fs, dh;
  int anzahl = 0;
  KorDoppelteListe(fs, dh, anzahl);
  // The rows are counted here: every slot with fs >= 0 (the first point of
  // a group included, also at slot 0).
  int zeilen = 0;
  for (int i = 0; i < Kor().KorAnzahl(); ++i)
    if (fs[static_cast<std::size_t>(i)] >= 0) ++zeilen;
  // Only the list of double points can end here. The marked list (modus 1) shows a row for every
  // point, whether or not any of them is double.
  if (modus == 0 && zeilen < 1) {
    Meldung("Keine doppelten Punkte vorhanden !", MeldungsKnoepfe::OK,
            MeldungsSymbol::Information);
    return;
  }
  EditTextfensterOeffnen(modus == 0 ? zeilen : Kor().KorAnzahl(), 8, kPunktBreiten, kPunktTitel);
  EditDoppeltePunkteListe(fs, dh, modus);
  EditTextfensterAnzeigen(listenmodus);
}

}  // namespace

// ---------------------------------------------------------------------------
// Commands

void EditAnsichtDoppelte() { DoppelteListe(0, 2); }

void EditAnsichtMitDoppelten() { DoppelteListe(1, 3); }

void EditAnsichtBelegung() {
  std::vector<Wert> von, bis;
  int anzahl = 0;
  KorBelegung(von, bis, anzahl);
  // A store without a numbered point has no range (its one entry is empty).
  if (anzahl == 1 && (von[0].istLeer() || von[0].istNull())) anzahl = 0;
  EditTextfensterOeffnen(anzahl, 3, kBelegungBreiten, kBelegungTitel);
  EditBelegungsListe(von, bis, anzahl);
  EditTextfensterAnzeigen(5);
}

void EditAnsichtQuasi() {
  Wert getippt;
  const int antwort = DialogWertMitOptionAbfragen(
      "Quorvane Quasiidentische Punkte", "fs:", Wert(BibFormatZahl(Wert(0.01), 0, 3)), getippt,
      "Mit Einzelpunkten", "Ohne Einzelpunkte", 3);
  // A negative answer means the dialog gave no choice, so nothing is computed and an open listing
  // stays as it is.
  if (antwort < 0) return;
  const double toleranz = getippt.zahl();
  std::vector<QuasiZeile> zeilen;
  {
    // The inner block ends the busy cursor object before a message can open and wait for the user.
    ui::BusyCursor sanduhr;
    zeilen = EditQuasiZeilenBilden(toleranz, antwort == 1);
  }
  if (zeilen.empty()) {
    Meldung("Keine quasiidentischen Punkte vorhanden !", MeldungsKnoepfe::OK,
            MeldungsSymbol::Information);
    return;
  }
  {
    ui::BusyCursor sanduhr;
    // Works on a copy, since the two changed headings belong to this listing alone: here fs and dh
    // are measured from the group's mean, not from another point.
    std::vector<std::string> titel = kPunktTitel;
    titel[5] = "fs (S)";
    titel[6] = "dh (S)";
    EditTextfensterOeffnen(static_cast<int>(zeilen.size()), 8, kPunktBreiten, titel);
    EditQuasiidentischeListe(toleranz, zeilen);
  }
  EditTextfensterAnzeigen(4);
}

// ---------------------------------------------------------------------------
// Quasi-identical groups

std::vector<std::vector<int>> EditQuasiGruppenSuchen(double toleranz) {
  const Koordinatenspeicher& kor = Kor();
  const int n = kor.KorAnzahl();
  std::vector<std::vector<int>> gruppen;
  // Written as a negated comparison so that a NaN tolerance is turned away together with negative
  // ones; zero passes and finds points at the same position.
  if (n == 0 || !(toleranz >= 0)) return gruppen;

  // Cells at least as wide as the tolerance, so every partner of a point
  // lies in its own or a neighbouring cell. The cells are never narrower
  // than a millionth of the extent, so a cell number stays small whatever
  // the tolerance (0, 1e-12 or 1e9).
  double minR = kor.KorRechts(0), maxR = minR, minH = kor.KorHoch(0), maxH = minH;
  for (int i = 1; i < n; ++i) {
    minR = std::min(minR, kor.KorRechts(i));
    maxR = std::max(maxR, kor.KorRechts(i));
    minH = std::min(minH, kor.KorHoch(i));
    maxH = std::max(maxH, kor.KorHoch(i));
  }
  const double ausdehnung = std::max(maxR - minR, maxH - minH);
  // The factor 1.001 keeps the cell slightly wider than the tolerance, so rounding cannot push a
  // partner two cells away. With an extent of 5000 and a tolerance of 0.01 the widths compared are
  // 0.01001, 0.005 and 1e-9, giving 0.01001; with tolerance 0 it is 0.005, about a million cells
  // per axis. The last term avoids a division by zero when all points coincide.
  double zelle = std::max({toleranz * 1.001, ausdehnung * 1e-6, 1e-9});
  if (!std::isfinite(zelle)) zelle = std::numeric_limits<double>::max();
  auto nummer = [&](double wert, double min) -> std::int64_t {
    const double z = std::floor((wert - min) / zelle);
    // Catches NaN as well as negative quotients, which must not reach the integer conversion.
    if (!(z >= 0)) return 0;
    return z > 4e6 ? std::int64_t{4000000} : static_cast<std::int64_t>(z);
  };
  // Packs both cell numbers into one key. The factor exceeds the largest zh that is looked up
  // (4000001), so two different cells cannot share a key, and the largest product, about 3.2e13,
  // fits 64 bits.
  auto schluessel = [](std::int64_t zr, std::int64_t zh) { return zr * 8000003 + zh; };

  // The points sorted by cell (and by slot within a cell).
  std::vector<std::pair<std::int64_t, int>> zellen(static_cast<std::size_t>(n));
  std::vector<std::int64_t> zr(static_cast<std::size_t>(n)), zh(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    zr[k] = nummer(kor.KorRechts(i), minR);
    zh[k] = nummer(kor.KorHoch(i), minH);
    zellen[k] = {schluessel(zr[k], zh[k]), i};
  }
  std::sort(zellen.begin(), zellen.end());

  std::vector<char> markiert(static_cast<std::size_t>(n), 0);
  std::vector<int> gruppe;
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // A marked point starts no group of its own but can still join a later one. With tolerance 10
    // and slots 0, 1, 2 at 0, 16 and 8 on a line, slot 0 gives {0, 2} and slot 1 gives {1, 2},
    // while slot 2 is skipped as a seed.
    if (markiert[k]) continue;
    gruppe.clear();
    const double r = kor.KorRechts(i), h = kor.KorHoch(i);
    for (std::int64_t dr = -1; dr <= 1; ++dr) {
      for (std::int64_t dzh = -1; dzh <= 1; ++dzh) {
        const std::int64_t a = zr[k] + dr, b = zh[k] + dzh;
        if (a < 0 || b < 0) continue;
        const std::int64_t s = schluessel(a, b);
        // Searching for the pair (s, i) enters the cell at slot i or the next higher one, which
        // works because the pairs are sorted by key and then slot. Lower slots are thereby left
        // out of the group.
        auto it = std::lower_bound(zellen.begin(), zellen.end(), std::make_pair(s, i));
        for (; it != zellen.end() && it->first == s; ++it) {
          const int j = it->second;
          if (KorAbstandInnerhalb(r, h, kor.KorRechts(j), kor.KorHoch(j), toleranz) == 1)
            gruppe.push_back(j);
        }
      }
    }
    // Members were collected cell by cell; sorting restores store order and brings the seed, the
    // lowest slot, to the front.
    std::sort(gruppe.begin(), gruppe.end());
    for (int j : gruppe) markiert[static_cast<std::size_t>(j)] = 1;
    gruppen.push_back(gruppe);
  }
  return gruppen;
}

std::vector<QuasiZeile> EditQuasiZeilenBilden(double toleranz, bool mitEinzelpunkten) {
  const Koordinatenspeicher& kor = Kor();
  std::vector<QuasiZeile> zeilen;
  std::vector<double> rechts, hoch, hoehen;
  for (const auto& gruppe : EditQuasiGruppenSuchen(toleranz)) {
    const int n = static_cast<int>(gruppe.size());
    // With single points a group of one is enough; otherwise a point without a partner is dropped
    // here.
    if (n < (mitEinzelpunkten ? 1 : 2)) continue;
    rechts.clear();
    hoch.clear();
    hoehen.clear();
    for (int s : gruppe) {
      rechts.push_back(kor.KorRechts(s));
      hoch.push_back(kor.KorHoch(s));
      hoehen.push_back(kor.KorHoehe(s));
    }
    double mr = 0, mh = 0;
    KorMittelwert(rechts, hoch, n, mr, mh);
    Wert mz;
    // Heights of 0 count as missing. For 100.00, 100.02 and 0 the mean is 100.01, so dh becomes
    // -0.01 and +0.01, and the third row keeps an empty dh.
    KorMittelOhneNull(hoehen, n, mz);
    for (int s : gruppe) {
      QuasiZeile z;
      z.nummer = kor.KorPnr(s);
      z.rechts = kor.KorRechts(s);
      z.hoch = kor.KorHoch(s);
      z.hoehe = kor.KorHoehe(s);
      z.symbol = kor.KorSymbol(s);
      z.fs = BerechAbstand(mr, mh, z.rechts, z.hoch);
      if (z.hoehe != 0.0 && mz.istZahl()) z.dh = Wert(z.hoehe - mz.zahl());
      z.slot = s;
      zeilen.push_back(std::move(z));
    }
    // The separator also follows the last group, so the size of the result is already the number
    // of data rows to open.
    zeilen.push_back(QuasiZeile{});
  }
  return zeilen;
}

// ---------------------------------------------------------------------------
// Steps of a listing

void EditTextfensterOeffnen(int zeilen, int spalten, const std::vector<std::int16_t>& breiten,
                            const std::vector<std::string>& titel) {
  // Returns before the window is loaded, leaving grid and row entries untouched.
  if (zeilen <= 0 || spalten <= 0) return;
  QxarvotextForm& f = Fenster();
  f.show();
  FormPositionSetzen(f);
  ui::Grid& g = f.Koordinatengitter;
  g.setWidth(std::max(f.width() - 330, 0));
  g.setRedraw(false);
  g.setRows(zeilen + 1);
  g.setCols(spalten);
  g.clear();
  for (int k = 0; k < spalten; ++k) {
    const auto i = static_cast<std::size_t>(k);
    g.setTextMatrix(0, k, i < titel.size() ? titel[i] : std::string());
    // Columns beyond the end of the width list keep the width they had.
    if (i < breiten.size()) g.setColWidth(k, breiten[i]);
  }
  g.setRedraw(true);
  IndexLeeren(zeilen);
}

void EditDoppeltePunkteListe(const std::vector<double>& fs, const std::vector<double>& dh,
                             int modus) {
  QxarvotextForm& f = Fenster();
  ui::Grid& g = f.Koordinatengitter;
  const Koordinatenspeicher& kor = Kor();
  // Sizes the entries by the grid as it really is, so each row on screen has one, including rows
  // the loop below does not fill.
  IndexLeeren(g.rows() - 1);
  if (kor.KorAnzahl() > 0) {
    g.setRedraw(false);
    RechtsAusrichten(g);
    int r = 1;
    for (int i = 0; i < kor.KorAnzahl() && r < g.rows(); ++i) {
      const auto k = static_cast<std::size_t>(i);
      const double s = k < fs.size() ? fs[k] : -1.0;
      const double d = k < dh.size() ? dh[k] : -1.0;
      const bool doppelt = s >= 0;
      // Skips the point without advancing r, so row and slot drift apart: double points in slots 3
      // and 7 land in rows 1 and 2, and the entries read {-1, 3, 7}.
      if (!doppelt && modus == 0) continue;
      if (doppelt) {
        // Compares the unrounded values, so the mark does not depend on the number of decimals
        // shown. fs = 0 with dh = 0 gives "*", fs = 0 with dh = -0.5 gives "***".
        const bool anders = s > 0 || d != 0;
        g.setTextMatrix(r, 1, (anders ? "***" : "*") + kor.KorPnr(i));
        g.setTextMatrix(r, 5, Zahl(s));
        g.setTextMatrix(r, 6, Zahl(d));
        g.setTextMatrix(r, 7, BibTrimAlles(Wert(kor.KorSymbol(i))));
      } else {
        g.setTextMatrix(r, 1, kor.KorPnr(i));
        g.setTextMatrix(r, 5, "");
        g.setTextMatrix(r, 6, "");
        g.setTextMatrix(r, 7, kor.KorSymbol(i));
      }
      g.setTextMatrix(r, 2, Zahl(kor.KorRechts(i)));
      g.setTextMatrix(r, 3, Zahl(kor.KorHoch(i)));
      g.setTextMatrix(r, 4, Zahl(kor.KorHoehe(i)));
      IndexSetzen(r, i);
      ++r;
    }
    g.setRedraw(true);
  }
  // Removes a tolerance that an earlier quasi-identical list may have left in the tag.
  f.setTag("");
  g.setVisible(true);
}

void EditBelegungsListe(const std::vector<Wert>& von, const std::vector<Wert>& bis, int anzahl) {
  QxarvotextForm& f = Fenster();
  ui::Grid& g = f.Koordinatengitter;
  // No slot is entered afterwards, so every range row reads as -1 and the row operations find no
  // point behind it.
  IndexLeeren(g.rows() - 1);
  auto text = [](const Wert& w) {
    return w.istLeer() || w.istNull() ? std::string() : BibFormatDezimal(w, -1);
  };
  for (int k = 0; k < anzahl && k + 1 < g.rows(); ++k) {
    const auto i = static_cast<std::size_t>(k);
    g.setTextMatrix(k + 1, 1, i < von.size() ? text(von[i]) : std::string());
    g.setTextMatrix(k + 1, 2, i < bis.size() ? text(bis[i]) : std::string());
  }
  f.setTag("");
  g.setVisible(true);
}

void EditQuasiidentischeListe(double toleranz, const std::vector<QuasiZeile>& zeilen) {
  QxarvotextForm& f = Fenster();
  ui::Grid& g = f.Koordinatengitter;
  IndexLeeren(g.rows() - 1);
  g.setRedraw(false);
  RechtsAusrichten(g);
  for (std::size_t i = 0; i < zeilen.size() && static_cast<int>(i) + 1 < g.rows(); ++i) {
    const QuasiZeile& z = zeilen[i];
    const int r = static_cast<int>(i) + 1;
    // An empty number identifies the separator; its cells are blanked and its entry stays -1.
    if (z.nummer.empty()) {
      for (int c = 1; c <= 7; ++c) g.setTextMatrix(r, c, "");
      continue;
    }
    g.setTextMatrix(r, 1, z.nummer);
    g.setTextMatrix(r, 2, Zahl(z.rechts));
    g.setTextMatrix(r, 3, Zahl(z.hoch));
    g.setTextMatrix(r, 4, Zahl(z.hoehe));
    g.setTextMatrix(r, 5, Zahl(z.fs));
    g.setTextMatrix(r, 6, z.dh.istZahl() ? Zahl(z.dh.zahl()) : std::string());
    g.setTextMatrix(r, 7, BibTrimAlles(Wert(z.symbol)));
    IndexSetzen(r, z.slot);
  }
  g.setRedraw(true);
  f.setTag(BibTextAusWert(Wert(toleranz)));
  g.setVisible(true);
}

void EditTextfensterAnzeigen(int modus) {
  // The mode goes both into the shared dialog value and directly to the window, which keeps its
  // own copy and so does not depend on later dialogs.
  Dialog().DialogWert = Wert(modus);
  QxarvotextForm& f = Fenster();
  f.PlustextModusSetzen(modus);
  f.Koordinatengitter.setVisible(true);
  f.show();
  FormFensterGeoeffnet(f);
}

// ---------------------------------------------------------------------------
// Row operations

int EditPunktindexLesen(int zeile) {
  if (zeile < 0 || static_cast<std::size_t>(zeile) >= Index().size()) return -1;
  return Index()[static_cast<std::size_t>(zeile)];
}

// Grid row and entry are removed together; the store and the slot numbers in the remaining entries
// are untouched, which is the job of EditPunktindexVerringern. An r outside the data rows changes
// nothing.
int EditZeileEntfernen(ui::Grid& gitter, int r) {
  const int zeilen = gitter.rows();
  if (r < 1 || r >= zeilen) return zeilen <= 1 ? -1 : 0;
  if (zeilen - 1 <= gitter.fixedRows())
    gitter.setRows(zeilen - 1);  // the only data row: the title row is left
  else
    gitter.removeItem(r);
  std::vector<int>& idx = Index();
  if (static_cast<std::size_t>(r) < idx.size()) idx.erase(idx.begin() + r);
  if (gitter.rows() <= 1) return -1;
  gitter.setCol(1);
  // When the last row was removed, r no longer exists and the current row is not set here.
  if (r < gitter.rows()) gitter.setRow(r);
  return 0;
}

int EditZeileEinfuegen(ui::Grid& gitter, int r) {
  const int zeilen = gitter.rows();
  if (r < 1) r = 1;
  if (r > zeilen) r = zeilen;
  gitter.setRows(zeilen + 1);
  // Copies from the bottom up, since going downwards would overwrite rows before they were moved.
  // With 4 rows and r = 2, row 3 goes to 4, then row 2 to 3.
  for (int i = zeilen; i > r; --i)
    for (int c = 0; c < gitter.cols(); ++c)
      gitter.setTextMatrix(i, c, gitter.textMatrix(i - 1, c));
  std::vector<int>& idx = Index();
  if (idx.size() < static_cast<std::size_t>(zeilen)) idx.resize(static_cast<std::size_t>(zeilen), -1);
  // Doubles the entry of row r: {-1, 3, 5, 7} with r = 2 becomes {-1, 3, 5, 5, 7}. The caller has
  // to overwrite the entry at r, or two rows would stand for the same point. Past the end, -1 is
  // inserted.
  idx.insert(idx.begin() + std::min<std::ptrdiff_t>(r, static_cast<std::ptrdiff_t>(idx.size())),
             r < static_cast<int>(idx.size()) ? idx[static_cast<std::size_t>(r)] : -1);
  gitter.setRow(r);
  gitter.setCol(1);
  return 0;
}

// Needed once per deleted slot, because each deletion renumbers the slots above it. With entries
// {-1, 3, 5, 7} and s = 5 the result is {-1, 3, -1, 6}; slot numbers noted before the call are out
// of date afterwards.
void EditPunktindexVerringern(int s) {
  for (int& e : Index()) {
    if (e < 0) continue;
    if (e > s)
      --e;
    else if (e == s)
      e = -1;
  }
}

void EditPunktindexErhoehen(int s, int zurueck) {
  std::vector<int>& idx = Index();
  for (std::size_t i = 0; i < idx.size(); ++i) {
    // The row put back is left out because its entry is meant to be s itself and would otherwise
    // rise to s + 1. Rows without a point stay at -1.
    if (static_cast<int>(i) == zurueck || idx[i] < 0) continue;
    // Includes s, as the point that had moved down into this slot makes room again: with s = 5,
    // entries 5 and 6 become 6 and 7, while 3 stays.
    if (idx[i] >= s) ++idx[i];
  }
}
