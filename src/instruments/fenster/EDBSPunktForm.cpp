#include "instruments/fenster/EDBSPunktForm.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Grid.h"

namespace {

constexpr int kZeilen = 13;
constexpr int kErsteWertzeile = 5;

const char* const kBeschriftung[kZeilen] = {
    "Punktnummer", "Rechts",        "Hoch",           "Höhe",          "Punktart(Symbol)",
    "Punktstatus", "Aktualität",    "Vermarkungsart", "Bem.zur Verm.", "Entstehung",
    "Lagestatus",  "Lagegenauigk.", "Art d.Höhenb."};

// The EDBS Punktart of a point is the number its symbol begins with ("3",
// "12A" 12; a symbol without one 0), here with "." as the only decimal
// point (the symbol read when the point is saved).
double NurPunktWert(const std::string& symbol) {
  return BibWertAusText(symbol.substr(0, symbol.find(',')));
}

// A value cell read as a number as a whole (FormZahlAusZelle), with "." as
// its only decimal point: an empty cell is 0; a text that is no number, or
// a number with a comma, is none.
std::optional<double> Zellwert(const std::string& text) {
  if (text.find(',') != std::string::npos) return std::nullopt;
  return FormZahlAusZelle(text);
}

// The value rows: Punktstatus, Aktualität, Vermarkungsart, Bem.zur Verm.,
// Lagestatus, Art d.Höhenb.
constexpr int kZahlzeilen[] = {5, 6, 7, 8, 10, 12};

// "Bem.zur Verm." as the cell shows it: two integer places and two
// decimals, or, for a value they cannot hold (a key such as 124, read from
// "0124"), the number as it is.
std::string BemerkungText(double wert) {
  const std::string t = BibFormatZahl(Wert(wert), 2, 2);
  return t.find('*') == std::string::npos ? t : BibTextAusWert(Wert(wert));
}

// A value rounded to a whole number, ties to even.
double Ganz(double wert) { return std::nearbyint(wert); }

bool Passt16(double ganz) {
  return ganz >= std::numeric_limits<std::int16_t>::min() &&
         ganz <= std::numeric_limits<std::int16_t>::max();
}

// Whole numbers beyond the record's range take its nearest end.
std::int16_t Ganz16(double wert) {
  const double g = Ganz(wert);
  if (g < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  if (g > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(g);
}

// The slot named by the index caption (a whole number, as the coordinate
// editor writes it); false when it holds none or no slot of the store
// (negative, or beyond its columns).
bool Slot(const std::string& beschriftung, int& slot) {
  const std::optional<long long> n = BibGanzzahlAusText(beschriftung);
  if (!n || *n < 0 || *n > kKorMaxPunkte) return false;
  slot = static_cast<int>(*n);
  return true;
}

}  // namespace

QxEDBSPunktForm::QxEDBSPunktForm() : ui::Form("QxEDBSPunktForm", ui::FormKind::MdiChild) {
  setCaption("Quorvane EDBS- Punkt");
  setWidth(4080);
  setHeight(4800);
  setDesignClientSize(3960, 4320);
  for (int i = 0; i < 4; ++i) EDBSNavigator(i).setVisible(false);

  ui::Grid& g = EDBSFlexgitter;
  g.setCols(2);
  g.setRows(kZeilen);
  g.setFixedRows(kErsteWertzeile);
  g.setFixedCols(1);
  g.setColWidth(0, 1300);
  g.setColWidth(1, 1300);
  g.setColAlignment(0, ui::Alignment::Left);
  g.setColAlignment(1, ui::Alignment::Right);
  for (int r = 0; r < kZeilen; ++r) g.setTextMatrix(r, 0, kBeschriftung[r]);
  ZurueckFreigeben(false);

  g.onKeyPress = [this](int& zeichen) { GitterZeichen(zeichen); };
  EDBSSpeichern.onClick = [this] {
    if (EDBSPunktSetzeInfo()) ZurueckFreigeben(false);
  };
  EDBSZurück.onClick = [this] {
    EDBSPunktSetzeFelder();
    ZurueckFreigeben(false);
  };
}

void QxEDBSPunktForm::ZurueckFreigeben(bool an) { EDBSZurück.setEnabled(an); }

bool QxEDBSPunktForm::EDBSPunktIndexSetzen(const std::string& index) {
  if (EDBSPunktIndex.caption() == index) return true;
  if (!EDBSVerlassen()) return false;
  EDBSPunktIndex.setCaption(index);
  EDBSPunktSetzeFelder();
  return true;
}

bool QxEDBSPunktForm::EDBSBearbeitet() const {
  int s = -1;
  if (!Slot(EDBSPunktIndex.caption(), s)) return false;
  for (int r = kErsteWertzeile; r < kZeilen; ++r)
    if (EDBSFlexgitter.textMatrix(r, 1) != gezeigt_[static_cast<size_t>(r)]) return true;
  return false;
}

bool QxEDBSPunktForm::EDBSVerlassen() {
  if (!EDBSBearbeitet()) return true;
  int s = -1;
  Slot(EDBSPunktIndex.caption(), s);
  const Koordinatenspeicher& kor = Kor();
  const std::string pnr = s < kor.KorAnzahl() ? BibTrimAlles(Wert(kor.KorPnr(s))) : "";
  const int antwort = DialogFrageJaNeinAbbruch(
      "Die geänderten Attribute" + (pnr.empty() ? std::string() : " von Punkt " + pnr) +
      " sind noch nicht gespeichert.\r\rJetzt speichern ?");
  if (antwort == kMeldungJa) {
    // Saved as "Speichern" saves; a value refused keeps the window (its
    // message said why, the cursor is in its cell).
    if (!EDBSPunktSetzeInfo()) return false;
    ZurueckFreigeben(false);
    return true;
  }
  if (antwort == kMeldungNein) {
    EDBSPunktSetzeFelder();
    ZurueckFreigeben(false);
    return true;
  }
  if (visible() && EDBSFlexgitter.canHaveFocus()) EDBSFlexgitter.setFocus();
  return false;
}

void QxEDBSPunktForm::EDBSPunktNeuLaden() {
  EDBSPunktSetzeFelder();
  ZurueckFreigeben(false);
}

void QxEDBSPunktForm::onLoad() { EDBSFlexgitter.select(kErsteWertzeile, 1); }

void QxEDBSPunktForm::onActivate() {
  // The stored values again, unless cells typed and not saved would go.
  if (!EDBSBearbeitet()) EDBSPunktSetzeFelder();
}

void QxEDBSPunktForm::onQueryUnload(bool& cancel, ui::CloseReason) {
  if (!EDBSVerlassen()) cancel = true;
}

void QxEDBSPunktForm::EDBSPunktSetzeFelder() {
  Koordinatenspeicher& kor = Kor();
  ui::Grid& g = EDBSFlexgitter;
  int s = -1;
  gezeigt_ = {};
  if (!Slot(EDBSPunktIndex.caption(), s)) {
    for (int r = 0; r < kZeilen; ++r) g.setTextMatrix(r, 1, "");
    return;
  }
  if (s >= kor.KorAnzahl()) {
    for (int r = 0; r < kZeilen; ++r) g.setTextMatrix(r, 1, "");
    // A point typed into this slot starts with Punktart 0.
    kor.KorAttribute(s).Punktart = 0;
    return;
  }
  Punktattribute& a = kor.KorAttribute(s);
  // The Punktart is the number the symbol begins with, "," read as decimal
  // point; from a copy: the reader turns "," into "." in the text it gets.
  a.Punktart = Ganz16(BibWertAusText(std::string(kor.KorSymbol(s))));
  const int n = Opt().Nachkommastellen;
  const std::string werte[kZeilen] = {BibFormatDezimal(Wert(kor.KorPnr(s)), 9),
                                      BibFormatZahl(Wert(kor.KorRechts(s)), 8, n),
                                      BibFormatZahl(Wert(kor.KorHoch(s)), 8, n),
                                      BibFormatZahl(Wert(kor.KorHoehe(s)), 8, n),
                                      BibFormatDezimal(Wert(a.Punktart), 1),
                                      BibFormatDezimal(Wert(a.Punktstatus), 1),
                                      BibFormatDezimal(Wert(a.Aktualitaet), 2),
                                      BibFormatDezimal(Wert(a.Vermarkungsart), 3),
                                      BemerkungText(a.BemerkungVermarkung),
                                      a.Entstehung,
                                      BibFormatDezimal(Wert(a.Lagestatus), 3),
                                      a.Lagegenauigkeit,
                                      BibFormatDezimal(Wert(a.ArtHoehenbestimmung), 2)};
  for (int r = 0; r < kZeilen; ++r) g.setTextMatrix(r, 1, werte[r]);
  for (int r = 0; r < kZeilen; ++r) gezeigt_[static_cast<size_t>(r)] = werte[r];
}

bool QxEDBSPunktForm::EDBSPunktSetzeInfo() {
  ui::Grid& g = EDBSFlexgitter;
  int s = -1;
  if (!Slot(EDBSPunktIndex.caption(), s)) return true;
  auto zelle = [&g](int r) -> const std::string& { return g.textMatrix(r, 1); };

  Koordinatenspeicher& kor = Kor();
  Punktattribute& a = kor.KorAttribute(s);
  // A cell as the window showed it keeps the stored value.
  auto wieGezeigt = [&](int r) {
    return s < kor.KorAnzahl() && zelle(r) == gezeigt_[static_cast<size_t>(r)];
  };
  // Every other value cell shows a number, never read as the number it
  // begins with: a text that is none is refused, the cursor in its cell,
  // nothing written.
  double wert[kZeilen] = {};
  wert[5] = a.Punktstatus;
  wert[6] = a.Aktualitaet;
  wert[7] = a.Vermarkungsart;
  wert[8] = a.BemerkungVermarkung;
  wert[12] = a.ArtHoehenbestimmung;
  for (int r : kZahlzeilen) {
    if (wieGezeigt(r)) continue;
    const std::optional<double> w = Zellwert(zelle(r));
    if (!w) {
      Meldung(FormKeineZahlText(zelle(r), kBeschriftung[r]), MeldungsKnoepfe::OK,
              MeldungsSymbol::Ausruf);
      FormGitterZelleZeigen(g, r, 1);
      return false;
    }
    wert[r] = *w;
  }
  // The four whole numbers must fit the record before anything is written.
  for (int r : {5, 6, 7, 12}) {
    const double ganz = Ganz(wert[r]);
    if (!Passt16(ganz)) {
      Meldung(std::string("Ungültiger Wert in \"") + kBeschriftung[r] + "\":\r" + zelle(r) +
                  "\rErlaubt sind ganze Zahlen von -32768 bis 32767 !",
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return false;
    }
  }
  a.Punktart = Ganz16(NurPunktWert(kor.KorSymbol(s)));
  a.Punktstatus = Ganz16(wert[5]);
  a.Aktualitaet = Ganz16(wert[6]);
  a.Vermarkungsart = Ganz16(wert[7]);
  a.BemerkungVermarkung = wert[8];
  a.Entstehung = zelle(9);
  if (!wieGezeigt(10)) a.Lagestatus = BibTextAusWert(Wert(wert[10]));
  a.Lagegenauigkeit = zelle(11);
  a.ArtHoehenbestimmung = Ganz16(wert[12]);
  for (int r = 0; r < kZeilen; ++r) gezeigt_[static_cast<size_t>(r)] = zelle(r);
  return true;
}

void QxEDBSPunktForm::GitterZeichen(int& zeichen) {
  ui::Grid& g = EDBSFlexgitter;
  const int z = zeichen;
  zeichen = 0;
  if (z == 13) {
    if (g.row() < g.rows() - 1) g.setRow(g.row() + 1);
    return;
  }
  if (z == 8) {
    if (g.text().empty() && !g.textSelected()) return;
    g.typeBackspace();
    ZurueckFreigeben(true);
    return;
  }
  if (z >= 32 && z != 255) {
    g.typeText(Utf8AusCp1252(std::string(1, static_cast<char>(z))));
    ZurueckFreigeben(true);
  }
}
