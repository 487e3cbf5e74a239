#include "instruments/fenster/EDBSPunktForm.h"

#include <cmath>
#include <cstdint>
#include <limits>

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

// The number at the start of a text with "." as the only decimal point
// (nothing that reads as one gives 0).
double NurPunktWert(const std::string& text) {
  return BibWertAusText(text.substr(0, text.find(',')));
}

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

// The slot named by the index caption; false when it is no slot of the store
// (negative, or beyond its columns).
bool Slot(double wert, int& slot) {
  const double g = Ganz(wert);
  if (g < 0 || g > kKorMaxPunkte) return false;
  slot = static_cast<int>(g);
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

void QxEDBSPunktForm::EDBSPunktIndexSetzen(const std::string& index) {
  if (EDBSPunktIndex.caption() == index) return;
  EDBSPunktIndex.setCaption(index);
  EDBSPunktSetzeFelder();
}

void QxEDBSPunktForm::onLoad() { EDBSFlexgitter.select(kErsteWertzeile, 1); }

void QxEDBSPunktForm::onActivate() { EDBSPunktSetzeFelder(); }

void QxEDBSPunktForm::EDBSPunktSetzeFelder() {
  Koordinatenspeicher& kor = Kor();
  ui::Grid& g = EDBSFlexgitter;
  int s = -1;
  bemerkungGezeigt_.clear();
  if (!Slot(BibWertAusText(EDBSPunktIndex.caption()), s)) {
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
  // Read from a copy: the reader turns "," into "." in the text it gets.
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
  bemerkungGezeigt_ = werte[8];
}

bool QxEDBSPunktForm::EDBSPunktSetzeInfo() {
  ui::Grid& g = EDBSFlexgitter;
  int s = -1;
  if (!Slot(NurPunktWert(EDBSPunktIndex.caption()), s)) return true;
  auto zelle = [&g](int r) -> const std::string& { return g.textMatrix(r, 1); };

  // The four whole numbers must fit the record before anything is written.
  for (int r : {5, 6, 7, 12}) {
    const double ganz = Ganz(NurPunktWert(zelle(r)));
    if (!Passt16(ganz)) {
      Meldung(std::string("Ungültiger Wert in \"") + kBeschriftung[r] + "\":\r" + zelle(r) +
                  "\rErlaubt sind ganze Zahlen von -32768 bis 32767 !",
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return false;
    }
  }
  Koordinatenspeicher& kor = Kor();
  Punktattribute& a = kor.KorAttribute(s);
  a.Punktart = Ganz16(NurPunktWert(kor.KorSymbol(s)));
  a.Punktstatus = Ganz16(NurPunktWert(zelle(5)));
  a.Aktualitaet = Ganz16(NurPunktWert(zelle(6)));
  a.Vermarkungsart = Ganz16(NurPunktWert(zelle(7)));
  // The cell as it was shown keeps the stored value (the two decimals of
  // the display may have rounded it).
  if (s >= kor.KorAnzahl() || zelle(8) != bemerkungGezeigt_)
    a.BemerkungVermarkung = NurPunktWert(zelle(8));
  bemerkungGezeigt_ = zelle(8);
  a.Entstehung = zelle(9);
  a.Lagestatus = BibTextAusWert(Wert(NurPunktWert(zelle(10))));
  a.Lagegenauigkeit = zelle(11);
  a.ArtHoehenbestimmung = Ganz16(NurPunktWert(zelle(12)));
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
    const std::string& text = g.text();
    if (text.empty()) return;
    g.setText(BibLinks(text, BibLaenge(text) - 1));
    ZurueckFreigeben(true);
    return;
  }
  if (z >= 32 && z != 255) {
    g.setText(g.text() + Utf8AusCp1252(std::string(1, static_cast<char>(z))));
    ZurueckFreigeben(true);
  }
}
