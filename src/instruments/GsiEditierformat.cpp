#include "instruments/GsiEditierformat.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "store/Bibliotheksmodul.h"
#include "store/Utilitiesmodul.h"

namespace {

std::string Gross(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

// Value text of a field by the unit code; empty for an unknown code. `passt`
// becomes false when the number does not fit its field.
std::string Wertziffern(char einheit, const Wert& wert, bool& passt) {
  int ganz, dez;
  switch (einheit) {
    case '0':
      ganz = 5, dez = 3;
      break;
    case '2':
    case '3':
    case '8':
      ganz = 3, dez = 5;
      break;
    case '6':
      ganz = 4, dez = 4;
      break;
    default:
      passt = false;  // a unit the readers do not give
      return "";
  }
  std::string t = BibFormatZahl(wert, ganz, dez);
  if (t.find('*') != std::string::npos || static_cast<int>(t.size()) != ganz + 1 + dez)
    passt = false;
  return t;
}

// Sets the first info character of the height difference (sight kind).
void SichtartSetzen(GsiTripel& dh, char art) {
  if (dh.info.empty()) dh.info = "....";
  dh.info[0] = art;
}

}  // namespace

int GsiEditierZeilentyp(std::string_view zeile) {
  const std::string g = Gross(zeile);
  int p = 0;
  if (UtilLetztePosition(g, "CODE", p) > 0) return 1;
  if (UtilLetztePosition(g, "NR", p) > 0) return 0;
  return -1;
}

std::string GsiInfoBilden(const Wert& a, const Wert& b, const Wert& c, const Wert& d,
                          std::string& info) {
  info.clear();
  for (const Wert* w : {&a, &b, &c, &d}) {
    std::string t = BibTextAusWert(*w);
    info += t.empty() ? '.' : t.back();
  }
  return info;
}

std::string GsiEditierDezimalen(const std::string& wert, std::string& info) {
  std::string einheit = "8";
  if (BibTeiltext(wert, 4, 1) == ".")
    einheit = "0";
  else if (BibTeiltext(wert, 5, 1) == ".")
    einheit = "6";
  return GsiInfoBilden(Wert("."), Wert("."), Wert("0"), Wert(einheit), info);
}

namespace {

// The tokens of a line one by one (a token ends at a blank, tab, CR or
// NUL), with where each ends, so that a field's width can be measured.
class Tokenleser {
 public:
  explicit Tokenleser(std::string_view zeile) : z_(zeile) {}
  // The next token ("" when the line is used up).
  std::string naechstes() {
    ende_ = std::max(p_ - 1, 0);
    UtilTokenAnfang(z_, p_, p_);
    std::string t;
    UtilTokenLesen(z_, p_, t);
    return t;
  }
  // The characters of the last token's field: from the end of the token
  // before it (its keyword) to its own end, blanks before it included.
  int feldbreite() const {
    int n = 0;
    for (std::size_t i = static_cast<std::size_t>(ende_); i + 1 < static_cast<std::size_t>(p_); ++i)
      if ((static_cast<unsigned char>(z_[i]) & 0xC0) != 0x80) ++n;  // a character, not a byte
    return n;
  }
  // Whether the line ends right after the last token (no blank after it).
  bool amEnde() const { return static_cast<std::size_t>(p_) > z_.size(); }
  // Where the last token ends: the characters before its end.
  int ende() const {
    int n = 0;
    for (int i = 0; i + 1 < p_; ++i)
      if ((static_cast<unsigned char>(z_[static_cast<std::size_t>(i)]) & 0xC0) != 0x80) ++n;
    return n;
  }

 private:
  std::string z_;
  int p_ = 1;
  int ende_ = 0;
};

// A block number as written: a number, or "...." or "****" for one the
// field cannot hold (read as 0). No value for anything else.
std::optional<double> Blocknummer(const std::string& t) {
  if (!t.empty() && (t.find_first_not_of('.') == std::string::npos ||
                     t.find_first_not_of('*') == std::string::npos))
    return 0.0;
  return BibZahlAusText(t);
}

// Whether the line ends inside the value just read: it is the last token,
// no blank after it, in a field narrower than the writer writes it
// (`breite`), and the line is one the writer wrote (`schreiber`: its first
// field stands where the writer puts it) or the value is that first field.
// A line typed by hand in a layout of its own may end in a shorter value.
bool Abgeschnitten(const Tokenleser& leser, int breite, bool schreiber) {
  return schreiber && leser.amEnde() && leser.feldbreite() < breite;
}

std::string WertAbgeschnitten(const std::string& schluessel, const std::string& wert) {
  return "Die Zeile endet mitten im Wert \"" + wert + "\" des Feldes " + schluessel + ".";
}

// -1 with the reason.
int Melden(std::string* grund, const std::string& text) {
  if (grund) *grund = text;
  return -1;
}

}  // namespace

int GsiEditierzeileLesen(GsiMessblock& b, std::string* grund) {
  if (grund) grund->clear();
  for (auto& t : b.t) t = GsiTripel{};
  b.t[GsiMessblock::kRechts].wert = Wert(0.0);
  b.t[GsiMessblock::kHoch].wert = Wert(0.0);
  b.t[GsiMessblock::kHoehe].wert = Wert(0.0);
  b.blocknummer = Wert();
  b.punktnummer = Wert(std::string());
  if (GsiEditierZeilentyp(b.zeile) != 0) return -1;

  Tokenleser leser(b.zeile);
  const std::string block = leser.naechstes();
  const std::optional<double> blocknummer = Blocknummer(block);
  if (!blocknummer)
    return Melden(grund,
                  "Die Zeile beginnt nicht mit der Blocknummer, sondern mit \"" + block + "\".");
  b.blocknummer = Wert(*blocknummer);

  // A measured value: its text is a number as a whole (checked below).
  auto laenge = [&](int n, const std::string& wert) {
    GsiTripel& t = b.t[n];
    GsiEditierDezimalen(wert, t.info);
    t.wert = Wert(BibZahlAusText(wert).value_or(0.0));
    t.vorhanden = true;
  };
  auto winkel = [&](int n, const std::string& wert) {
    GsiTripel& t = b.t[n];
    GsiInfoBilden(Wert(), Wert("3"), Wert("2"), Wert(2), t.info);
    t.wert = Wert(BibZahlAusText(wert).value_or(0.0));
    t.vorhanden = true;
  };
  GsiTripel& dh = b.t[GsiMessblock::kHoehendiff];

  // As many pairs as the writer writes: the point number and 14 fields.
  bool schreiber = false;  // the point number ends in column 16, as written
  for (int paar = 0; paar < 15; ++paar) {
    const std::string schluesselText = leser.naechstes();
    const std::string schluessel = Gross(schluesselText);
    if (schluessel.empty()) break;  // the line is exhausted
    const std::string wert = leser.naechstes();
    // A keyword without its value: the line ends after it (it was cut), or
    // its value is missing; none is made up.
    if (wert.empty()) return Melden(grund, "Das Feld " + schluesselText + " hat keinen Wert.");
    // A field the writer never writes: a foreign character in a keyword, or
    // two lines run into one. Its value is not passed over in silence.
    static const char* const kFelder[] = {
        "NR",     "HZ", "V",     "SD",          "HD",          "DH",          "DH_VB",
        "DH_ZB",  "HO", "H_AP",  "HO_RB",       "H_VB",        "HO_VB",       "H_ZB",
        "HO_ZB",  "RW", "HW",    "RW(STATION)", "HW(STATION)", "HO(STATION)", "I",
        "INSTRH", "T",  "REFLH", "(R"};
    if (std::find(std::begin(kFelder), std::end(kFelder), schluessel) == std::end(kFelder))
      return Melden(grund, "Unbekanntes Feld \"" + schluesselText + "\".");
    const bool text = schluessel == "NR" || schluessel == "(R";
    if (paar == 0 && schluessel == "NR") schreiber = leser.ende() == 16;
    // What the writer puts after a keyword: the point number in 9
    // characters; a blank and the value in 9 (after "V " with its own
    // blank, 11); "(R" a blank, 4 characters and ")". A blank follows.
    const int breite = schluessel == "NR"   ? 9
                       : schluessel == "V"  ? 11
                       : schluessel == "(R" ? 6
                                            : 10;
    if (Abgeschnitten(leser, breite, schreiber || schluessel == "NR"))
      return Melden(grund, WertAbgeschnitten(schluesselText, wert));
    if (!text && !BibIstDezimalzahl(wert))
      return Melden(grund,
                    "Der Wert \"" + wert + "\" des Feldes " + schluesselText + " ist keine Zahl.");
    if (schluessel == "NR") {
      b.punktnummer = Wert(BibTrimAlles(Wert(wert)));
    } else if (schluessel == "HZ") {
      winkel(GsiMessblock::kHz, wert);
    } else if (schluessel == "V") {
      winkel(GsiMessblock::kV, wert);
    } else if (schluessel == "SD") {
      laenge(GsiMessblock::kSchraeg, wert);
    } else if (schluessel == "HD") {
      laenge(GsiMessblock::kHorizontal, wert);
    } else if (schluessel == "DH" || schluessel == "DH_VB" || schluessel == "DH_ZB") {
      laenge(GsiMessblock::kHoehendiff, wert);
      SichtartSetzen(dh, schluessel == "DH_VB" ? '2' : schluessel == "DH_ZB" ? '3' : '1');
    } else if (schluessel == "HO" || schluessel == "H_AP") {
      laenge(GsiMessblock::kHoehe, wert);
    } else if (schluessel == "HO_RB") {
      SichtartSetzen(dh, '1');
      laenge(GsiMessblock::kHoehe, wert);
    } else if (schluessel == "H_VB" || schluessel == "HO_VB") {
      SichtartSetzen(dh, '2');
      laenge(GsiMessblock::kHoehe, wert);
    } else if (schluessel == "H_ZB" || schluessel == "HO_ZB") {
      SichtartSetzen(dh, '3');
      laenge(GsiMessblock::kHoehe, wert);
    } else if (schluessel == "RW") {
      laenge(GsiMessblock::kRechts, wert);
    } else if (schluessel == "HW") {
      laenge(GsiMessblock::kHoch, wert);
    } else if (schluessel == "RW(STATION)") {
      laenge(GsiMessblock::kStRechts, wert);
    } else if (schluessel == "HW(STATION)") {
      laenge(GsiMessblock::kStHoch, wert);
    } else if (schluessel == "HO(STATION)") {
      laenge(GsiMessblock::kStHoehe, wert);
    } else if (schluessel == "I" || schluessel == "INSTRH") {
      laenge(GsiMessblock::kInstrument, wert);
    } else if (schluessel == "T" || schluessel == "REFLH") {
      laenge(GsiMessblock::kReflektor, wert);
    } else if (schluessel == "(R") {
      if (wert.size() >= 5) {
        GsiTripel& t = b.t[GsiMessblock::kPpm];
        t.wert = Wert("+0000" + wert.substr(wert.size() - 5, 4));
        t.info = "..1.";
        t.vorhanden = true;
      }
    }
  }
  // A field after the last one a line holds is not passed over.
  if (const std::string mehr = leser.naechstes(); !mehr.empty())
    return Melden(grund,
                  "Nach 15 Feldern steht noch \"" + mehr + "\": eine Meßzeile hat nicht mehr.");
  return 0;
}

int GsiEditierCodeLesen(std::string_view zeile, double& blocknummer, GsiCodewerte& werte,
                        int& anzahl, GsiCodetexte* mitText, std::string* grund) {
  anzahl = 0;
  if (grund) grund->clear();
  if (GsiEditierZeilentyp(zeile) != 1) return -1;
  werte.fill(0.0);
  if (mitText) mitText->fill(Wert(0.0));
  Tokenleser leser(zeile);
  auto fehler = [&](const std::string& text) {
    anzahl = 0;
    werte.fill(0.0);
    if (mitText) mitText->fill(Wert(0.0));
    Melden(grund, text);
    return -1;
  };
  const std::string block = leser.naechstes();
  const std::optional<double> nummer = Blocknummer(block);
  if (!nummer)
    return fehler("Die Zeile beginnt nicht mit der Blocknummer, sondern mit \"" + block + "\".");
  blocknummer = *nummer;
  bool schreiber = false;  // the code ends in column 19, as written
  for (int paar = 0; paar < kGsiCodeWoerter; ++paar) {
    const std::string schluesselText = leser.naechstes();
    const std::string schluessel = Gross(schluesselText);
    if (schluessel.empty()) break;
    const std::string wert = leser.naechstes();
    if (wert.empty()) return fehler("Das Feld " + schluesselText + " hat keinen Wert.");
    // The pairs stand as the writer writes them: CODE, then I1, I2, ... in
    // this order, so that no value is taken for another by its place.
    const std::string soll = paar == 0 ? "CODE" : "I" + std::to_string(paar);
    if (schluessel != soll) {
      const bool iWert = schluessel.size() >= 2 && schluessel[0] == 'I' &&
                         schluessel.find_first_not_of("0123456789", 1) == std::string::npos;
      if (schluessel != "CODE" && !iWert)
        return fehler("Unbekanntes Feld \"" + schluesselText + "\".");
      return fehler("Das Feld " + schluesselText + " steht an der Stelle von " + soll + ".");
    }
    if (paar == 0) schreiber = leser.ende() == 19;
    // The writer puts the code in a field of 10, every further value in 12.
    if (Abgeschnitten(leser, paar == 0 ? 10 : 12, schreiber || paar == 0))
      return fehler(WertAbgeschnitten(schluesselText, wert));
    const double code = werte[0];
    const size_t i = static_cast<size_t>(paar);
    // A measurement in millimetres shown in metres: every value of the
    // heights 61 and 62, the second value of 75 and 76.
    const bool meter =
        paar > 0 && (code == 61 || code == 62 || (paar == 2 && (code == 75 || code == 76)));
    const std::optional<double> zahl = BibZahlAusText(wert);
    // A value the program reads as a number is one as a whole; in the
    // instrument's units (not in metres) a whole number.
    if (GsiCodewertIstZahl(code, paar + 1) && (!zahl || (!meter && !BibGanzzahlAusText(wert))))
      return fehler(paar == 0 ? "Der Code \"" + wert + "\" ist keine Zahl."
                              : "Der Wert \"" + wert + "\" des Feldes " + schluesselText +
                                    " ist keine Zahl.");
    werte[i] = meter ? std::round(*zahl * 1000.0) : zahl.value_or(0.0);
    if (mitText) {
      // A value that may name a point keeps its text as the GSI reader
      // keeps it ("12-3", "5.10"); a measurement in metres is its number.
      const bool text = meter ? false : GsiCodewertText(wert);
      (*mitText)[i] = text ? Wert(wert) : Wert(werte[i]);
    }
    ++anzahl;
  }
  // A value after the last one a code block holds is not passed over.
  if (const std::string mehr = leser.naechstes(); !mehr.empty())
    return fehler("Nach " + std::to_string(kGsiCodeWoerter - 1) + " Werten steht noch \"" + mehr +
                  "\": ein Codeblock hat nicht mehr.");
  return 0;
}

std::string GsiEditierFeldSchreiben(bool vorhanden, std::string_view schluessel,
                                    std::string_view info, const Wert& wert) {
  if (!vorhanden) return "";
  bool passt = true;
  std::string r(schluessel);
  r += ' ';
  r += Wertziffern(info.size() >= 4 ? info[3] : '\0', wert, passt);
  r += ' ';
  return r;
}

std::string GsiEditierzeileSchreiben(GsiMessblock& b, std::string* fehler) {
  if (fehler) fehler->clear();
  std::string z =
      BibFormatDezimal(b.blocknummer, 4) + " Nr" + BibFormatDezimal(b.punktnummer, 9) + " ";
  auto feld = [&](int n, std::string_view schluessel) {
    const GsiTripel& t = b.t[n];
    if (!t.vorhanden) return;
    bool passt = true;
    const char einheit = t.info.size() >= 4 ? t.info[3] : '\0';
    const std::string ziffern = Wertziffern(einheit, t.wert, passt);
    if (!passt && fehler && fehler->empty())
      *fehler = "Der Wert " + BibTextAusWert(t.wert) + " des Feldes " +
                BibTrimAlles(Wert(std::string(schluessel))) +
                (ziffern.empty() ? " hat die Einheit \"" + std::string(1, einheit) +
                                       "\", die das Editierformat nicht schreibt."
                                 : " passt nicht in das Editierformat.");
    z += GsiEditierFeldSchreiben(true, schluessel, t.info, t.wert);
  };
  feld(GsiMessblock::kHz, "Hz");
  feld(GsiMessblock::kV, "V ");
  feld(GsiMessblock::kSchraeg, "sD");
  feld(GsiMessblock::kHorizontal, "hD");
  // The reading of a levelling sight carries its kind, as the height field
  // does: "dH" is read back as a backsight, so a foresight and an
  // intermediate sight are "dH_VB" and "dH_ZB" (also in a line without a
  // height, which has no height field to carry the kind).
  const GsiTripel& ablesung = b.t[GsiMessblock::kHoehendiff];
  const char sichtart = ablesung.info.empty() ? '\0' : ablesung.info[0];
  feld(GsiMessblock::kHoehendiff, sichtart == '2' ? "dH_VB" : sichtart == '3' ? "dH_ZB" : "dH");
  const GsiTripel& ppm = b.t[GsiMessblock::kPpm];
  if (ppm.vorhanden) {
    std::string roh = BibTextAusWert(ppm.wert);
    z += "(R " + (roh.size() > 4 ? roh.substr(roh.size() - 4) : roh) + ") ";
  }
  feld(GsiMessblock::kRechts, "Rw");
  feld(GsiMessblock::kHoch, "Hw");
  std::string hoehe = "Ho";
  const GsiTripel& dh = b.t[GsiMessblock::kHoehendiff];
  if (dh.vorhanden && !dh.info.empty()) {
    if (dh.info[0] == '1') hoehe = "Ho_RB";
    if (dh.info[0] == '2') hoehe = "Ho_VB";
    if (dh.info[0] == '3') hoehe = "Ho_ZB";
  }
  feld(GsiMessblock::kHoehe, hoehe);
  feld(GsiMessblock::kStRechts, "Rw(Station)");
  feld(GsiMessblock::kStHoch, "Hw(Station)");
  feld(GsiMessblock::kStHoehe, "Ho(Station)");
  feld(GsiMessblock::kInstrument, "I");
  feld(GsiMessblock::kReflektor, "T");
  b.zeile = z;
  return z;
}

void GsiEditierCodeSchreiben(std::string& zeile, const Wert& blocknummer,
                             std::span<const Wert> werte, int anzahl, std::string* fehler) {
  if (fehler) fehler->clear();
  anzahl = std::min({anzahl, 17, static_cast<int>(werte.size())});
  const Wert code = anzahl > 0 ? werte[0] : Wert(0.0);
  const double codezahl =
      code.istZahl() ? code.zahl() : BibZahlAusText(BibTextAusWert(code)).value_or(-1.0);
  auto pruefen = [&](const std::string& t, const Wert& v) {
    if (t.find('*') != std::string::npos && fehler && fehler->empty())
      *fehler = "Der Wert " + BibTextAusWert(v) + " des Codeblocks " + BibTextAusWert(code) +
                " passt nicht in das Editierformat.";
  };
  // A text (a point number with letters) right-aligned like a number, and
  // always after a blank.
  auto feld = [](const Wert& v, int breite) {
    std::string t = BibFormatDezimal(v, breite);
    if (v.istText() && (t.empty() || t[0] != ' ')) t.insert(0, 1, ' ');
    return t;
  };
  const std::string codetext = feld(code, 10);
  std::string z = BibFormatDezimal(blocknummer, 4) + " CODE" + codetext;
  pruefen(codetext, code);
  for (int i = 1; i < anzahl; ++i) {
    const Wert& v = werte[static_cast<std::size_t>(i)];
    // A measurement in millimetres, also when it comes as the text of a
    // number ("1.500" of a GSI-8 field), is written in metres.
    const std::optional<double> zahl = v.istZahl()   ? std::optional<double>(v.zahl())
                                       : v.istText() ? BibZahlAusText(v.text())
                                                     : std::nullopt;
    const bool meter = zahl && (codezahl == 61 || codezahl == 62 ||
                                (i == 2 && (codezahl == 75 || codezahl == 76)));
    std::string t = meter ? BibFormatZahl(Wert(*zahl / 1000.0), 8, 3) : feld(v, 12);
    pruefen(t, v);
    z += " I" + std::to_string(i) + t;
  }
  zeile = z;
}

void GsiEditierCodeSchreiben(std::string& zeile, const Wert& blocknummer,
                             std::span<const double> werte, int anzahl, std::string* fehler) {
  std::vector<Wert> w(werte.begin(), werte.end());
  GsiEditierCodeSchreiben(zeile, blocknummer, std::span<const Wert>(w), anzahl, fehler);
}
