#include "instruments/GsiKoordinatenzeilen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "instruments/GSImodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/DialektSpalten.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"

namespace {

GsiZustand gGsi;

// Whether a code can go into a GSI word: empty or a number.
bool CodeIstZahl(const std::string& code) {
  std::string_view t = DialektTrim(code);
  if (t.empty()) return true;
  double v;
  return DialektZahl(t, v, false);
}

// Reads the measurement words of a GSI-8 or GSI-16 line (without "*").
int MesswoerterLesen(const std::string& zeile, bool gsi16, GsiMessblock& b) {
  b.zeile = zeile;
  return gsi16 ? GsiMesszeileLesen16(b) : GsiMesszeileLesen8(b);
}

// Removes the "*" of a GSI-16 line in the caller's text; true for GSI-16.
bool SternWeg(std::string& zeile) {
  if (zeile.size() > 1 && zeile[0] == '*') {
    zeile.erase(0, 1);
    return true;
  }
  return false;
}

// One line of a GSI file read once (a GSI-16 line without its "*"): a
// measurement line into `b`, a code block into `werte`.
struct Gelesen {
  bool gsi16 = false;
  int typ = -2;       // the line kind
  bool ganz = false;  // a measurement line or code block taken whole
  GsiMessblock b;
  std::string block;
  GsiCodewerte werte{};
  int anzahl = 0;
};

// Reads `zeile` (as the file holds it) into `g`; false when it is a
// measurement line or code block that breaks the whole-line rule.
bool ZeileLesen(std::string_view zeile, Gelesen& g) {
  g.gsi16 = zeile.size() > 1 && zeile[0] == '*';
  const std::string_view z = g.gsi16 ? zeile.substr(1) : zeile;
  g.typ = g.gsi16 ? GsiZeilentyp16(z) : GsiZeilentyp8(z);
  if (g.typ == 0) {
    g.b.zeile = std::string(z);
    g.ganz = (g.gsi16 ? GsiMesszeileLesen16(g.b) : GsiMesszeileLesen8(g.b)) == 0;
  } else if (g.typ == 1) {
    g.ganz = (g.gsi16 ? GsiWoerter16(z, g.block, g.werte, g.anzahl)
                      : GsiWoerter8(z, g.block, g.werte, g.anzahl)) == 0;
  } else {
    return true;  // no word of it is read
  }
  return g.ganz;
}

// The rule of a coordinate file for a line read by ZeileLesen (see
// GsiKoordinatenzeileFehler); `zeile` as the file holds it.
std::string KoordinatenFehler(std::string_view zeile, const Gelesen& g, bool gelesen) {
  if (!gelesen) return GsiZeileFehler(zeile);
  if (g.typ == 1) {
    if (g.werte[0] != 57.0 || g.anzahl == 3) return {};
    // The bases of reduced coordinates, Rechts and Hoch: without them every
    // point after the block would lie off by them.
    return "Codeblock 57 (Basis reduzierter Koordinaten) mit " + std::to_string(g.anzahl) +
           (g.anzahl == 1 ? " Wort" : " Wörtern") +
           " statt 3: ohne seine Basis Rechts und Hoch wären die Punkte danach verschoben.";
  }
  if (g.typ != 0) return GsiZeileFehler(zeile);
  // A measured Rechtswert needs its Hochwert and the other way round (one
  // marked "not measured" counts as there): a line that ends after its
  // Rechtswert is a line broken off.
  const auto& t = g.b.t;
  auto da = [&](int n) { return t[n].vorhanden || t[n].nichtGemessen; };
  auto paar = [&](int rechts, int hoch, const char* wessen) -> std::string {
    const char* fehlt = t[rechts].vorhanden && !da(hoch)   ? "Rechtswert ohne Hochwert"
                        : t[hoch].vorhanden && !da(rechts) ? "Hochwert ohne Rechtswert"
                                                           : nullptr;
    if (!fehlt) return {};
    return "Punkt " + BibTextAusWert(g.b.punktnummer) + ": " + fehlt + wessen + ".";
  };
  std::string grund = paar(GsiMessblock::kRechts, GsiMessblock::kHoch, "");
  if (grund.empty())
    grund = paar(GsiMessblock::kStRechts, GsiMessblock::kStHoch, " des Standpunkts");
  return grund;
}

// What UtilGsiZeileZerlegen gives for a line read by ZeileLesen.
int Zerlegen(const Gelesen& g, std::string& pnr, double& rechts, double& hoch, double& hoehe,
             std::string& code, bool* koordinaten, bool* nurHoehe, bool* mitHoehe) {
  if (koordinaten) *koordinaten = false;
  if (nurHoehe) *nurHoehe = false;
  if (mitHoehe) *mitHoehe = false;
  rechts = hoch = hoehe = 0.0;
  gGsi.codeLesen = gGsi.blockcodeGueltig ? gGsi.blockcode : std::string("03");

  if (g.typ == 1) {
    if (!g.ganz || g.anzahl != 3) return -1;
    gGsi.codeLesen = BibTextAusWert(Wert(g.werte[2] - 300.0));
    if (g.werte[0] == 100.0) {
      gGsi.blockcode = gGsi.codeLesen;
      gGsi.blockcodeGueltig = true;
    }
    rechts = g.werte[1];
    hoch = g.werte[2];
    if (g.werte[0] == 0.0) return -1;
    double erstes = std::fabs(g.werte[0]) > 2e9 ? 2e9 : g.werte[0];
    return static_cast<int>(erstes);
  }

  const bool gelesen = g.typ == 0 && g.ganz;
  pnr = gelesen ? BibTextAusWert(g.b.punktnummer) : std::string();
  const auto& t = g.b.t;
  if (t[GsiMessblock::kRechts].vorhanden) rechts = t[GsiMessblock::kRechts].wert.zahl();
  if (t[GsiMessblock::kHoch].vorhanden) hoch = t[GsiMessblock::kHoch].wert.zahl();
  if (t[GsiMessblock::kStRechts].vorhanden) rechts = t[GsiMessblock::kStRechts].wert.zahl();
  if (t[GsiMessblock::kStHoch].vorhanden) hoch = t[GsiMessblock::kStHoch].wert.zahl();
  // The height of the target, or of the station on a station line without
  // one (as 84/85 give its position).
  if (t[GsiMessblock::kHoehe].vorhanden)
    hoehe = t[GsiMessblock::kHoehe].wert.zahl();
  else if (t[GsiMessblock::kStHoehe].vorhanden)
    hoehe = t[GsiMessblock::kStHoehe].wert.zahl();
  if (mitHoehe)
    *mitHoehe = t[GsiMessblock::kHoehe].vorhanden || t[GsiMessblock::kStHoehe].vorhanden;
  code = t[GsiMessblock::kCode].vorhanden ? BibTextAusWert(t[GsiMessblock::kCode].wert)
                                          : gGsi.codeLesen;
  if (koordinaten) {
    // A Rechtswert or Hochwert the instrument marked "not measured" (and no
    // other word gives) leaves the point without a position.
    auto fehlt = [&](int ziel, int station) {
      return !t[ziel].vorhanden && !t[station].vorhanden &&
             (t[ziel].nichtGemessen || t[station].nichtGemessen);
    };
    *koordinaten = (t[GsiMessblock::kRechts].vorhanden || t[GsiMessblock::kHoch].vorhanden ||
                    t[GsiMessblock::kStRechts].vorhanden || t[GsiMessblock::kStHoch].vorhanden) &&
                   !fehlt(GsiMessblock::kRechts, GsiMessblock::kStRechts) &&
                   !fehlt(GsiMessblock::kHoch, GsiMessblock::kStHoch);
  }
  if (nurHoehe) {
    bool koordinatenwort = false;
    for (int n : {GsiMessblock::kRechts, GsiMessblock::kHoch, GsiMessblock::kStRechts,
                  GsiMessblock::kStHoch})
      koordinatenwort = koordinatenwort || t[n].vorhanden || t[n].nichtGemessen;
    *nurHoehe = gelesen && t[GsiMessblock::kHoehe].vorhanden && !koordinatenwort;
  }
  return 0;
}

// The parser of Dateiformatcode 4. A code block 57 carries the bases that
// the GSI export split off the coordinates (Rechts, Hoch); like the GSI->KOR
// converter, the reader adds them back to the points after it, so that a
// file written by the program reads back with its full coordinates. A line
// of a height list (a levelling file: a point number and a height word 83,
// no coordinate word) is the point the converter writes for it, Rechts and
// Hoch 0 with its height; a line with neither coordinates nor a height
// (observations only) gives no point.
class GsiLeser : public DateiZeilenleser {
 public:
  bool Beginnen(const DateiLeseKontext& kontext, std::string&) override {
    GsiLesenBeginnen();
    basisRechts_ = basisHoch_ = 0.0;
    datei_ = kontext.dateiname;
    uebergangen_ = GsiUebergangen{};
    return true;
  }
  DateiZeilenAntwort Zeile(std::string_view text, long nummer, DateiZeilenPunkt& p,
                           std::string& meldung) override {
    // A line that cannot be taken whole refuses the file: its point (or the
    // bases of its code block 57) would be read with what is missing as 0,
    // or the points after it without their bases.
    GsiKoordinatenpunkt k;
    meldung = GsiKoordinatenzeileLesen(text, k);
    if (!meldung.empty()) return DateiZeilenAntwort::Fehler;
    uebergangen_.Zeile(text, nummer);
    if (k.ergebnis == 57) {
      basisRechts_ = k.rechts;
      basisHoch_ = k.hoch;
    }
    if (k.ergebnis != 0 || !(k.koordinaten || k.nurHoehe)) return DateiZeilenAntwort::Ueberspringen;
    p.pnr = std::move(k.pnr);
    p.rechts = k.rechts;
    p.hoch = k.hoch;
    p.hoehe = k.hoehe;
    p.symbol = std::move(k.code);
    if (k.koordinaten) {
      p.rechts += basisRechts_;
      p.hoch += basisHoch_;
    }
    return DateiZeilenAntwort::Punkt;
  }
  // The words passed over, named once for the file.
  bool Ende(std::string&) override {
    uebergangen_.Melden(datei_);
    return true;
  }

 private:
  double basisRechts_ = 0.0, basisHoch_ = 0.0;
  std::string datei_;
  GsiUebergangen uebergangen_;
};

}  // namespace

std::string GsiKoordinatenzeileFehler(std::string_view zeile) {
  Gelesen g;
  return KoordinatenFehler(zeile, g, ZeileLesen(zeile, g));
}

std::string GsiKoordinatenzeileLesen(std::string_view zeile, GsiKoordinatenpunkt& p) {
  Gelesen g;
  std::string grund = KoordinatenFehler(zeile, g, ZeileLesen(zeile, g));
  if (!grund.empty()) return grund;
  p.typ = g.typ;
  p.ergebnis = Zerlegen(g, p.pnr, p.rechts, p.hoch, p.hoehe, p.code, &p.koordinaten, &p.nurHoehe,
                        &p.mitHoehe);
  return {};
}

GsiZustand& Gsi() { return gGsi; }
void GsiZuruecksetzen() { gGsi = GsiZustand{}; }

void GsiLesenBeginnen() {
  gGsi.codeLesen = "03";
  gGsi.blockcode.clear();
  gGsi.blockcodeGueltig = false;
}

void GsiSchreibenBeginnen() { gGsi.codeSchreiben.clear(); }

int UtilGsiZeileZerlegen(std::string& zeile, std::string& pnr, double& rechts, double& hoch,
                         double& hoehe, std::string& code, bool* koordinaten, bool* nurHoehe,
                         bool* mitHoehe) {
  Gelesen g;
  ZeileLesen(zeile, g);
  if (g.gsi16) zeile.erase(0, 1);
  return Zerlegen(g, pnr, rechts, hoch, hoehe, code, koordinaten, nurHoehe, mitHoehe);
}

std::string GsiZeilePunktnummer(std::string_view zeile) {
  std::string z(zeile);
  const bool gsi16 = SternWeg(z);
  GsiMessblock b;
  return MesswoerterLesen(z, gsi16, b) == 0 ? BibTextAusWert(b.punktnummer) : std::string();
}

DialektAndereNummern GsiAndereNummern() {
  return DialektAndereNummern("der GSI-Datei",
                              "das GSI-Wort füllt sie links mit Nullen auf, die beim Lesen samt "
                              "ihren eigenen führenden Nullen und einem \"+\" wegfallen");
}

std::string GsiZeilenCode(std::string_view codeblockZeile, std::string_view messzeile) {
  std::string z(messzeile);
  const bool gsi16 = SternWeg(z);
  GsiMessblock b;
  if (MesswoerterLesen(z, gsi16, b) == 0 && b.t[GsiMessblock::kCode].vorhanden)
    return BibTextAusWert(b.t[GsiMessblock::kCode].wert);
  if (codeblockZeile.empty()) return {};
  std::string block;
  GsiCodewerte werte{};
  int anzahl = 0;
  if (GsiWoerter8(codeblockZeile, block, werte, anzahl) != 0 || anzahl != 3) return {};
  return BibTextAusWert(Wert(werte[2] - 300.0));
}

void GsiAndereCodes::Pruefen(const std::string& pnr, const std::string& code,
                             const std::string& zurueck) {
  const std::string_view c = DialektTrim(code);
  if (c.empty() || zurueck.empty() || zurueck == c) return;
  punkte_.push_back(std::string(DialektTrim(pnr)) + ": Code " + std::string(c) + " (als " +
                    zurueck + ")");
}

std::string GsiAndereCodes::text() const {
  if (punkte_.empty()) return {};
  return "Diese Codes kämen aus der GSI-Datei als andere zurück: das GSI-Wort füllt einen Code "
         "links mit Nullen auf, die beim Lesen samt seinen eigenen führenden Nullen und einem "
         "\"+\" wegfallen:" +
         MeldungsListe(punkte_);
}

void GsiKoordinatenReduzieren(int modus, double rechts, double hoch, double& basisRechts,
                              double& basisHoch, bool& reduziert) {
  double basis;
  switch (modus) {
    case 1:
      basis = 100000.0;
      break;
    case 2:
      basis = 10000.0;
      break;
    case 3:
      basis = 1000.0;
      break;
    default:
      return;
  }
  auto teilen = [&](double wert, double& teil) {
    if (std::isfinite(wert) && wert >= basis) {
      teil = std::floor(wert / basis) * basis;
      reduziert = true;
    } else {
      teil = 0.0;
    }
  };
  teilen(rechts, basisRechts);
  teilen(hoch, basisHoch);
}

int UtilTheoGsiZerlegen(std::string& zeile, std::string& pnr, double& hz, double& v,
                        double& schraegstrecke, Wert& instrumentenhoehe, Wert& reflektorhoehe) {
  hz = v = schraegstrecke = 0.0;
  const bool gsi16 = SternWeg(zeile);
  const int typ = gsi16 ? GsiZeilentyp16(zeile) : GsiZeilentyp8(zeile);
  if (typ == 1) return -1;
  GsiMessblock b;
  bool gelesen = MesswoerterLesen(zeile, gsi16, b) == 0;
  int ergebnis = 0;
  pnr = gelesen ? BibTextAusWert(b.punktnummer) : std::string();
  const auto& t = b.t;
  if (t[GsiMessblock::kHz].vorhanden) {
    ergebnis = 1;
    hz = t[GsiMessblock::kHz].wert.zahl();
  }
  if (t[GsiMessblock::kV].vorhanden) v = t[GsiMessblock::kV].wert.zahl();
  if (t[GsiMessblock::kSchraeg].vorhanden) schraegstrecke = t[GsiMessblock::kSchraeg].wert.zahl();
  reflektorhoehe =
      t[GsiMessblock::kReflektor].vorhanden ? t[GsiMessblock::kReflektor].wert : Wert();
  if (t[GsiMessblock::kInstrument].vorhanden) {
    ergebnis = 2;
    instrumentenhoehe = t[GsiMessblock::kInstrument].wert;
  } else {
    instrumentenhoehe = Wert();
  }
  return ergebnis;
}

int UtilGsiZeileFormatieren(long& laufendeNummer, const std::string& pnr, double rechts,
                            double hoch, double hoehe, const std::string& code, int hoehenflag,
                            int codemodus, int einheit, std::string& codeblockZeile,
                            std::string& messzeile, std::string* fehler) {
  codeblockZeile.clear();
  messzeile.clear();
  auto melden = [&](const std::string& was) {
    if (fehler) *fehler = DialektPunktText(pnr) + ": " + was;
    return -1;
  };
  const char* info = einheit == 1   ? "..10"
                     : einheit == 2 ? "..16"
                     : einheit == 3 ? "..18"
                                    : nullptr;
  if (!info)
    return melden("Unbekannte Einheit " + std::to_string(einheit) + " für GSI-Koordinaten.");
  if ((codemodus == 1 || codemodus == 2) && !CodeIstZahl(code))
    return melden("Der Code \"" + code +
                  "\" ist keine Zahl und kann nicht als GSI-Code geschrieben "
                  "werden.");

  long n = laufendeNummer;
  std::string block;
  std::string neuerSpeicher = gGsi.codeSchreiben;
  if (codemodus == 1 && code != gGsi.codeSchreiben) {
    std::string f;
    std::vector<Wert> werte = {Wert(100.0), Wert(200.0),
                               Wert(300.0 + BibZahlAusText(code).value_or(0.0))};
    if (GsiZeileSchreiben(block, Wert(static_cast<double>(n)), werte, 3, &f) != 0) return melden(f);
    neuerSpeicher = code;
    ++n;
  }

  GsiMessblock b;
  b.blocknummer = Wert(static_cast<double>(n));
  b.punktnummer = Wert(std::string(DialektTrim(pnr)));
  auto setzen = [&](int k, const char* inf, const Wert& w) {
    b.t[k].vorhanden = true;
    b.t[k].info = inf;
    b.t[k].wert = w;
  };
  setzen(GsiMessblock::kRechts, info, Wert(rechts));
  setzen(GsiMessblock::kHoch, info, Wert(hoch));
  if (hoehenflag == 1) setzen(GsiMessblock::kHoehe, info, Wert(hoehe));
  if (codemodus == 2) setzen(GsiMessblock::kCode, "....", Wert(code));
  for (double x : {rechts, hoch, hoehe})
    if (!std::isfinite(x)) return melden("Die Koordinaten sind keine Zahlen.");
  std::string f;
  if (GsiMesszeileSchreiben(b, &f) != 0)
    return melden(f + " Die Koordinaten müssen vor dem Schreiben reduziert werden.");
  ++n;

  codeblockZeile = block;
  messzeile = b.zeile;
  gGsi.codeSchreiben = neuerSpeicher;
  laufendeNummer = n;
  return 0;
}

int UtilGsi16ZeileFormatieren(long laufendeNummer, const std::string& pnr, double rechts,
                              double hoch, double hoehe, const std::string& code,
                              std::string& zeile, std::string* fehler) {
  std::string f;
  if (GsiKoordinatenzeile16(laufendeNummer, pnr, rechts, hoch, hoehe, code, zeile, &f) != 0) {
    if (fehler) *fehler = DialektPunktText(pnr) + ": " + f;
    return -1;
  }
  return 0;
}

void GsiDateiformatRegistrieren() {
  DateiformatRegistrieren(4, [] { return std::make_unique<GsiLeser>(); });
}
