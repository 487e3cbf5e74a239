#include "instruments/Zeiss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <functional>

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "instruments/GSImodul.h"
#include "instruments/InstrumentHilfe.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"

namespace {

constexpr std::size_t kMaxM5Messungen = 1001;

// The last column of an M5 record, and the columns of its "|" in the
// layout of total stations.
constexpr std::size_t kM5Satzende = 118;
// The last column of a level record.
constexpr std::size_t kNivSatzende = 112;
constexpr std::size_t kM5Trenner[] = {7, 17, 49, 72, 95, 118};

// A value field of a level record (14 columns), read as a whole; the file
// check (ZeissNivZeileFehler) has refused any that is no number.
double Feld(std::string_view zeile, std::size_t von) {
  return BibZahlAusText(SatzSpalten(zeile, von, 14)).value_or(0.0);
}

bool Ist(std::string_view zeile, std::size_t von, std::string_view text) {
  return SatzSpalten(zeile, von, text.size()) == text;
}

bool Blank(std::string_view zeile, std::size_t spalte) {
  std::string_view s = SatzSpalten(zeile, spalte, 1);
  return s.empty() || s[0] == ' ';
}

std::string Text(std::string_view zeile, std::size_t von, std::size_t anzahl) {
  return Utf8AusCp1252(SatzSpalten(zeile, von, anzahl));
}

bool Leerzeichen(char c) { return c == ' ' || c == '\t'; }

// The unit field of a value (4 columns) without blanks and tabs.
std::string_view Einheit(std::string_view zeile, std::size_t von) {
  std::string_view e = SatzSpalten(zeile, von, 4);
  while (!e.empty() && Leerzeichen(e.front())) e.remove_prefix(1);
  while (!e.empty() && Leerzeichen(e.back())) e.remove_suffix(1);
  return e;
}

// Degrees of a DMS angle the conversion takes: fewer than 10 000 000 000, so
// that the value in whole 1e-8 fits a 64-bit integer (a 14-character field
// holds up to 99 999 999 999 999).
constexpr double kDmsGrenze = 1e10;

// An angle in DMS (ddd.mmss, decimals after the seconds are parts of a
// second) in gon; empty, or the reason why it cannot be converted: 60 or
// more minutes or seconds, or degrees beyond kDmsGrenze.
std::string DmsNachGon(double dms, double& gon) {
  if (!(std::fabs(dms) < kDmsGrenze)) return "ist zu groß für die Umrechnung";
  // Whole 1e-8 of the value: degrees, then two digits each of minutes and
  // seconds, then four decimals of the seconds.
  const long long n = std::llround(std::fabs(dms) * 1e8);
  const long long minuten = n / 1000000 % 100;
  const double sekunden = static_cast<double>(n % 1000000) / 1e4;
  if (minuten >= 60 || sekunden >= 60.0) return "mit 60 oder mehr Minuten oder Sekunden";
  const double grad =
      static_cast<double>(n / 100000000) + static_cast<double>(minuten) / 60.0 + sekunden / 3600.0;
  gon = (dms < 0 ? -grad : grad) * 400.0 / 360.0;
  return {};
}

enum class Groesse { Laenge, Winkel };

// The value field of 14 columns from `von` and its unit field 14 columns
// after it, read into `wert` (lengths in metres; angles in gon). A length
// takes "m" or a blank unit; an angle "gon" or blank (as it stands), "deg"
// (decimal degrees) or "DMS". false with the reason in `fehler` for a field
// that holds other than a number, or a unit that is not one of the value.
bool Messwert(std::string_view zeile, std::size_t von, Groesse groesse, double& wert,
              std::string& fehler) {
  // The layout fills a field with blanks: a tab in it (at its edge it would
  // be trimmed, "\t512345.678" read for 4512345.678) is none of the value.
  const std::string_view roh = SatzSpalten(zeile, von, 14);
  if (roh.find('\t') != std::string_view::npos) {
    fehler = "Tabulator im Wert \"" + Utf8AusCp1252(roh) + "\"";
    return false;
  }
  const std::string feld = BibTrimAlles(Wert(std::string(roh)));
  if (!feld.empty() && !BibIstDezimalzahl(feld)) {
    fehler = "Wert \"" + Utf8AusCp1252(feld) + "\" ist keine Zahl";
    return false;
  }
  wert = BibZahlAusText(feld).value_or(0.0);
  const std::string_view e = Einheit(zeile, von + 14);
  if (e.empty()) return true;
  if (groesse == Groesse::Laenge) {
    if (e == "m") return true;
  } else if (e == "gon") {
    return true;
  } else if (e == "deg") {
    wert = wert * 400.0 / 360.0;
    return true;
  } else if (e == "DMS") {
    const std::string grund = DmsNachGon(wert, wert);
    if (grund.empty()) return true;
    fehler = "Winkel " + feld + " DMS " + grund;
    return false;
  }
  fehler = "Einheit \"" + Utf8AusCp1252(e) + "\" bei " +
           (groesse == Groesse::Laenge ? "einer Strecke" : "einem Winkel");
  return false;
}

// The three lengths of a coordinate record.
bool Laengen(std::string_view zeile, M5Werte& w, std::string& fehler) {
  return Messwert(zeile, 54, Groesse::Laenge, w.wert1, fehler) &&
         Messwert(zeile, 77, Groesse::Laenge, w.wert2, fehler) &&
         Messwert(zeile, 100, Groesse::Laenge, w.wert3, fehler);
}

// The point number of a point record.
struct M5Nummer {
  double zahl = 0;             // the numeric value of columns 33-40
  Wert nummer;                 // the number as written, or the text token
  bool rechtsbuendig = false;  // taken from columns 22-48
  std::string grund;           // not empty: no number
};

// Columns 33-40 when they hold a number of their own (not the middle of a
// longer token reaching into column 41); else the last blank-separated token
// of columns 22-48, as text.
M5Nummer M5NummerLesen(std::string_view zeile) {
  M5Nummer n;
  const std::string feld(SatzSpalten(zeile, 33, 8));
  const std::string getrimmt = BibTrimAlles(Wert(feld));
  const bool angeklebt = !Blank(zeile, 40) && !Blank(zeile, 41);
  if (!getrimmt.empty() && BibIstDezimalzahl(getrimmt) && !angeklebt) {
    n.zahl = *BibZahlAusText(getrimmt);
    n.nummer = Wert(n.zahl);
    return n;
  }
  n.rechtsbuendig = true;
  const std::string_view kennung = SatzSpalten(zeile, 22, 27);
  std::size_t ende = kennung.size();
  while (ende > 0 && Leerzeichen(kennung[ende - 1])) --ende;
  std::size_t anfang = ende;
  while (anfang > 0 && !Leerzeichen(kennung[anfang - 1])) --anfang;
  const std::string_view token = kennung.substr(anfang, ende - anfang);
  if (token.empty()) {
    n.grund = "Punkt ohne Nummer";
    return n;
  }
  for (unsigned char c : token)
    if (c < 32 || c == 127) {
      n.grund = "Steuerzeichen in der Punktnummer";
      return n;
    }
  n.nummer = Wert(Utf8AusCp1252(token));
  return n;
}

// Refusal of a value: the message and the end of the conversion.
void Abbruch(const std::string& eingabe, std::size_t zeile, const std::string& punkt,
             const std::string& fehler) {
  Meldung("Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" + eingabe +
              "\rZeile " + std::to_string(zeile) +
              (punkt.empty() ? std::string() : ", Punkt " + punkt) + ":\r" + fehler,
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
}

bool Schreiben(const std::string& ausgabe, const std::vector<std::string>& zeilen) {
  std::string fehler;
  if (TextdateiSchreiben(ausgabe, zeilen, fehler)) return true;
  Meldung(fehler, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return false;
}

// The records of an M5 file a converter would have used but could not.
struct M5Uebergangen {
  long anzahl = 0;
  std::string erster;  // address, line and reason of the first one

  void Zaehlen(const M5Werte& w, std::size_t zeile) {
    if (anzahl++ > 0) return;
    const std::string adresse = BibTrimAlles(Wert(w.adresse));
    erster = (adresse.empty() ? std::string() : "Adresse " + adresse + ", ") + "Zeile " +
             std::to_string(zeile) + ": " + w.grund;
  }
};

// The closing message of an M5 conversion: `keine` (not empty when nothing
// was found to convert) and the records passed over; nothing when both are
// empty.
void M5Melden(const std::string& eingabe, const std::string& keine, const M5Uebergangen& u,
              const std::string& hinweis = {}) {
  if (keine.empty() && u.anzahl == 0 && hinweis.empty()) return;
  std::string text = keine;
  if (!hinweis.empty()) text += (text.empty() ? "" : "\r") + hinweis;
  if (u.anzahl > 0) {
    if (!text.empty()) text += "\r";
    text +=
        "In der M5-Datei\r" + eingabe +
        "\rwurden Sätze übergangen, die nicht gelesen werden konnten: " + std::to_string(u.anzahl) +
        "\r(erster: " + u.erster + ")";
  }
  Meldung(text, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
}

// A point text as the code of a KOR line: the line is read in tokens
// separated by blanks and tabs, so each one inside the text becomes "_"
// ("Baum Größe 1" -> "Baum_Größe_1") and the code reads back whole.
std::string KorCode(const std::string& text) {
  std::string code = BibTrimAlles(Wert(text));
  for (char& c : code)
    if (Leerzeichen(c)) c = '_';
  return code;
}

// The note on the point texts KorCode changed ("201: \"Baum 1\" ->
// \"Baum_1\""), the first 20 of them by name; empty for none.
std::string TexteGeaendertHinweis(const std::vector<std::string>& geaendert) {
  if (geaendert.empty()) return {};
  return "Punkttexte mit Leerzeichen stehen in der KOR-Datei mit \"_\" statt der Leerzeichen, "
         "da sie ihre Felder durch Leerzeichen trennt:" +
         MeldungsListe(geaendert);
}

// Refusal of an M5 file for one of its records: the message.
void M5Abbruch(const std::string& eingabe, std::size_t zeile, const M5Werte& w) {
  const std::string adresse = BibTrimAlles(Wert(w.adresse));
  Meldung("Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" + eingabe +
              "\rZeile " + std::to_string(zeile) +
              (adresse.empty() ? std::string() : ", Adresse " + adresse) + ":\r" + w.grund,
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
}

// A record whose keywords are damaged refuses the whole file, before
// anything is written: the message and true.
bool M5SatzartBeschaedigt(const std::string& eingabe, const std::vector<std::string>& zeilen) {
  M5Werte w;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    M5ZeileLesen(zeilen[i], false, w);
    if (!w.beschaedigt) continue;
    M5Abbruch(eingabe, i + 1, w);
    return true;
  }
  return false;
}

bool EingabeLesen(const std::string& eingabe, std::vector<std::string>& zeilen,
                  bool* letzteZeileOhneEnde = nullptr) {
  if (DateiExistiert(eingabe) != 1) return false;
  return FesteSpaltenLesen(eingabe, zeilen, letzteZeileOhneEnde);
}

// A level record that ends without its line end (the file's last line) is
// whole when it reaches column 112, the end of a record: one that stops
// short was cut, perhaps between two fields (a backsight without its
// distance) or inside a value. Empty, or the reason.
std::string ZeissNivLetzteZeileFehler(std::string_view zeile) {
  if (ZeissZugbeginn(zeile) == 1 || zeile.size() >= kNivSatzende) return {};
  return "die Datei endet ohne Zeilenende in Spalte " + std::to_string(zeile.size()) +
         ", vor dem Ende des Satzes in Spalte " + std::to_string(kNivSatzende) +
         " (abgeschnitten).";
}

}  // namespace

int ZeissZugbeginn(std::string_view zeile) {
  return zeile.find("Zugbeginn") != std::string_view::npos ? 1 : -1;
}

int ZeissNivZeileLesen(std::string_view zeile, ZeissNivWerte& w) {
  w.hatAblesung = w.hatStrecke = w.hatHoehe = false;
  if (ZeissZugbeginn(zeile) == 1) return 90;
  w.pnr = Text(zeile, 22, 8);
  int r = -1;
  if (Ist(zeile, 50, "y")) {
    w.y = Feld(zeile, 53);
    w.x = Feld(zeile, 76);
    w.z = Feld(zeile, 99);
    r = 11;
  } else {
    if (Ist(zeile, 50, "Lr")) r = 1, w.ablesungInfo = "1108";
    if (Ist(zeile, 50, "Lv")) r = 2, w.ablesungInfo = "2108";
    if (Ist(zeile, 50, "Lz")) r = 3, w.ablesungInfo = "3108";
    if (r > 0) {
      w.hatAblesung = true;
      w.ablesung = Feld(zeile, 53);
    }
    if (Ist(zeile, 73, "E")) {
      w.hatStrecke = true;
      w.streckeInfo = "..00";
      w.strecke = Feld(zeile, 76);
    }
  }
  if (Ist(zeile, 96, "Z")) {
    if (r != 11) {
      w.hatHoehe = true;
      w.hoeheInfo = "..06";
      w.hoehe = Feld(zeile, 99);
    }
    if (r != 3) r = (Blank(zeile, 50) && Blank(zeile, 73)) ? 0 : 10;
  }
  return r;
}

std::string ZeissNivZeileFehler(std::string_view zeile) {
  const auto blank = [](std::string_view t) {
    return t.find_first_not_of(" \t") == std::string_view::npos;
  };
  // An empty line is none; one of blanks is the end of a record split off
  // (its columns would move the line count, the block numbers written).
  if (zeile.empty()) return {};
  if (blank(zeile)) return "eine Zeile nur aus Leerzeichen (ein Satz in zwei Zeilen geteilt?).";
  const auto zitat = [&](std::size_t von, std::size_t anzahl) {
    return "\"" + Utf8AusCp1252(SatzSpalten(zeile, von, anzahl)) + "\"";
  };
  if (ZeissZugbeginn(zeile) == 1) {
    std::string rest(zeile);
    rest.replace(rest.find("Zugbeginn"), 9, 9, ' ');
    if (blank(SatzSpalten(rest, 22, 8)) && (rest.size() < 50 || blank(rest.substr(49))))
      return {};
    return "\"Zugbeginn\" und ein Satz in einer Zeile (ein Zeilenende fehlt).";
  }
  const std::string_view t50 = SatzSpalten(zeile, 50, 2), t73 = SatzSpalten(zeile, 73, 1),
                         t96 = SatzSpalten(zeile, 96, 1);
  const bool koordinaten = t50.substr(0, 1) == "y" && blank(t50.substr(1));
  const bool ablesung = t50 == "Lr" || t50 == "Lv" || t50 == "Lz";
  if (!ablesung && !koordinaten && !blank(t50))
    return "unbekannte Satzart " + zitat(50, 2) + " in Spalte 50 (bekannt: Lr, Lv, Lz, y).";
  if (!koordinaten && !blank(t73) && t73 != "E")
    return "unbekannte Satzart " + zitat(73, 1) + " in Spalte 73 (bekannt: E).";
  if (!blank(t96) && t96 != "Z")
    return "unbekannte Satzart " + zitat(96, 1) + " in Spalte 96 (bekannt: Z).";
  if (blank(t50) && blank(t73) && blank(t96))
    return "weder \"Zugbeginn\" noch ein Satz (keine Satzart in Spalte 50, 73 oder 96).";
  // Each value with its type: a number as a whole where the type stands;
  // nothing where it does not (a coordinate record reads all three).
  const struct {
    bool typ;
    std::size_t spalte;
    const char* name;
  } werte[] = {{ablesung || koordinaten, 53, "Wert in Spalte 53-66"},
               {t73 == "E" || koordinaten, 76, "Wert in Spalte 76-89"},
               {t96 == "Z", 99, "Wert in Spalte 99-112"}};
  for (const auto& w : werte) {
    const std::string_view feld = SatzSpalten(zeile, w.spalte, 14);
    if (!w.typ && !blank(feld))
      return std::string(w.name) + " " + zitat(w.spalte, 14) + " ohne seine Satzart.";
    if (w.typ && !(koordinaten && blank(feld)) && !BibZahlAusText(feld))
      return std::string(w.name) + " " + zitat(w.spalte, 14) + " ist keine Zahl.";
  }
  if (zeile.size() > 112 && !blank(zeile.substr(112)))
    return "Zeichen nach Spalte 112 (zwei Sätze in einer Zeile?).";
  return {};
}

int M5ZeileLesen(std::string_view zeile, bool mitKennung, M5Werte& w) {
  w.grund.clear();
  w.beschaedigt = false;
  // The record's last character that is no blank: an editor may have
  // dropped the blanks after it, which read as the blanks they were.
  std::size_t ende = zeile.size();
  while (ende > 0 && Leerzeichen(zeile[ende - 1])) --ende;
  if (ende == 0) return -1;
  // The layout of total stations: "|" after the address fields and after
  // each value's unit, in fixed columns. A "|" elsewhere, or missing where
  // the record reaches, is a record whose columns moved (a character put in
  // or lost): none of its values stands where it is read.
  const std::size_t bis = std::min(ende, kM5Satzende);
  const bool instrument = zeile.substr(0, bis).find('|') != std::string_view::npos;
  if (instrument) {
    for (std::size_t i = 0; i < bis; ++i) {
      const bool soll =
          std::find(std::begin(kM5Trenner), std::end(kM5Trenner), i + 1) != std::end(kM5Trenner);
      if (soll != (zeile[i] == '|')) {
        w.adresse = Text(zeile, 11, 6);
        w.grund = "Spalten verschoben: \"|\" in Spalte " + std::to_string(i + 1) +
                  (soll ? " fehlt" : " gehört nicht dorthin");
        return -1;
      }
    }
  }
  // Nothing stands after the last column of a record: more is a second
  // record run into it (a line end lost).
  if (ende > kM5Satzende) {
    w.adresse = Text(zeile, 11, 6);
    w.grund = "Satz länger als " + std::to_string(kM5Satzende) +
              " Zeichen (etwa zwei Sätze in einer Zeile)";
    return -1;
  }
  static const struct {
    const char* titel;
    int ergebnis;
  } kTitel[] = {{"FREIE STATIONIERUNG", 10},        {"EINZELPUNKTAUSGL", 11}, {"KOORDINATEN", 12},
                {"SPEZIAL/ABST. PUNKT-GERADE", 13}, {"STATION", 14},          {"MESSUNG", 15}};
  for (const auto& t : kTitel)
    if (Ist(zeile, 22, t.titel)) return t.ergebnis;
  w.adresse = Text(zeile, 11, 6);
  // A record that ends before a type column its kind must fill (a transfer
  // broken off) lacks it: -1 with the reason. offen: the type `text` may
  // still stand at `spalte`, the record ending before it or inside it after
  // its beginning. A record of the plain layout that reaches column 118 is
  // whole: the blanks after its last field are the layout's. A text record
  // ("TI" in column 18: the texts of an instrument's blocks, the scale of
  // its end block) is none of the kinds with values, so it is never one of
  // them cut short.
  const bool ganz = !instrument && zeile.size() >= kM5Satzende;
  const bool textsatz = Ist(zeile, 18, "TI");
  const std::string_view satz = zeile.substr(0, ende);
  const auto offen = [&](std::size_t spalte, std::string_view text) {
    if (ganz || textsatz || ende >= spalte + text.size() - 1) return false;
    const std::string_view da = SatzSpalten(satz, spalte, text.size());
    return text.substr(0, da.size()) == da;
  };
  const auto unvollstaendig = [&] {
    w.grund = "Satz unvollständig: er endet in Spalte " + std::to_string(ende);
    return -1;
  };
  // A record of a kind that reads values: in the layout of total stations
  // every value carries its unit and the record its last "|", so one that
  // ends before that was cut inside its last value or its unit.
  const auto fertig = [&](int art) {
    return instrument && ende < kM5Satzende ? unvollstaendig() : art;
  };
  // Code (or identification) and number of a point record; false (with the
  // reason in w.grund) when the record names no number. With a number
  // right-aligned in columns 22-48 those columns are one identification:
  // there is no code of columns 30-31.
  auto punkt = [&](bool kennung) {
    const M5Nummer n = M5NummerLesen(zeile);
    w.pnr = n.zahl;
    w.nummer = n.nummer;
    w.grund = n.grund;
    if (kennung)
      w.kennung = n.rechtsbuendig ? Text(zeile, 22, 27) : Text(zeile, 28, 21);
    else
      w.code = n.rechtsbuendig ? std::string() : Text(zeile, 30, 2);
    return w.grund.empty();
  };
  // The keywords of the kinds the converters read, each in its place
  // (column 18 and the type columns 50, 73, 96). A record is of a kind when
  // every place holds the kind's keyword; it is one of that kind with a
  // keyword damaged (a letter for a letter) when all places but one do and
  // that one holds another keyword: "Y" gone and its point lost, "D" gone
  // and the point put on the station, "th" gone and the heights of every
  // later point wrong. A record with fewer of a kind's keywords, or with the
  // missing one's place blank, is a record of another kind, which the
  // converters pass over as they pass over any they do not use: the scale
  // "m" alone of an instrument's end block, a height "Z" alone, a station's
  // "ih" alone, an orientation "Hz" without "V1", a point "y"/"x" without a
  // third value. Only as far as the record reaches: one that ends before
  // the last type its kind needs was cut (below).
  {
    const auto typ = [&](std::size_t spalte, std::size_t laenge) {
      std::string t(SatzSpalten(satz, spalte, laenge));
      t.resize(laenge, ' ');
      return t;
    };
    const std::string t18 = typ(18, 3), t50 = typ(50, 2), t73 = typ(73, 2), t96 = typ(96, 2);
    // A place: the text there and the keywords the kind allows ("  " where
    // the kind may leave it blank).
    struct Platz {
      const std::string* steht;
      std::array<const char*, 4> soll;
    };
    struct Art {
      std::array<Platz, 4> plaetze;  // a place without a text is none
      std::size_t bis;               // the last column the kind's types need
    };
    const Art arten[] = {
        // Slope distance (or none), Hz, V1.
        {{{{&t18, {"PI1"}}, {&t50, {"D ", "SD", "  "}}, {&t73, {"Hz"}}, {&t96, {"V1"}}}}, 97},
        // y, x, z or h.
        {{{{&t18, {"PI1"}}, {&t50, {"y "}}, {&t73, {"x "}}, {&t96, {"z ", "h "}}}}, 97},
        // Target and instrument height.
        {{{{&t50, {"m "}}, {&t73, {"th"}}, {&t96, {"ih"}}, {nullptr, {}}}}, 97},
        // Y, X and a third value (or none).
        {{{{&t50, {"Y "}}, {&t73, {"X "}}, {&t96, {"Z ", "z ", "h ", "  "}}, {nullptr, {}}}}, 74},
    };
    for (const Art& a : arten) {
      if (!ganz && ende < a.bis) continue;
      int anders = 0;     // places holding another keyword
      bool frei = false;  // a place of the kind left blank
      for (const Platz& p : a.plaetze) {
        if (!p.steht) continue;
        bool passt = false;
        for (const char* s : p.soll) passt = passt || (s && *p.steht == s);
        if (passt) continue;
        if (p.steht->find_first_not_of(' ') == std::string::npos)
          frei = true;
        else
          ++anders;
      }
      if (anders != 1 || frei) continue;
      w.beschaedigt = true;
      w.pnr = 0;
      w.nummer = Wert();
      w.grund = "Satzart beschädigt: \"" + Utf8AusCp1252(t18) + "\" \"" + Utf8AusCp1252(t50) +
                "\" \"" + Utf8AusCp1252(t73) + "\" \"" + Utf8AusCp1252(t96) +
                "\" (Spalten 18, 50, 73, 96) ist keine Satzart der M5-Datei";
      return 0;
    }
  }
  std::string fehler;
  if (Ist(zeile, 18, "PI1")) {
    // A point record before its second type, a Hz record before "V1".
    if (offen(73, "Hz") || (Ist(zeile, 73, "Hz") && offen(96, "V1"))) return unvollstaendig();
    if (Ist(zeile, 73, "Hz") && Ist(zeile, 96, "V1")) {
      w.zeichen = Text(zeile, 22, 1);
      punkt(mitKennung);
      w.grund.clear();  // a measurement is named by its address: it needs no number
      // The slope distance only with "D" or "SD".
      w.wert1 = 0.0;
      if ((Ist(zeile, 50, "D") || Ist(zeile, 50, "SD")) &&
          !Messwert(zeile, 54, Groesse::Laenge, w.wert1, fehler))
        w.grund = fehler;
      else if (!Messwert(zeile, 77, Groesse::Winkel, w.wert2, fehler) ||
               !Messwert(zeile, 100, Groesse::Winkel, w.wert3, fehler))
        w.grund = fehler;
      return fertig(1);
    }
    if (Ist(zeile, 50, "y") && Ist(zeile, 73, "x")) {
      if (offen(96, "z") || offen(96, "h")) return unvollstaendig();
      const int art = Ist(zeile, 96, "z") ? 4 : Ist(zeile, 96, "h") ? 5 : 0;
      if (punkt(false) && !Laengen(zeile, w, fehler)) w.grund = fehler;
      if (art != 0) return fertig(art);
      w.grund.clear();
    }
  }
  // Any record that ends before column 50, an m/th/ih or Y/X record before
  // its next type.
  if ((ende < 50 && !ganz && !textsatz) ||
      (Ist(zeile, 50, "m") && (offen(73, "th") || (Ist(zeile, 73, "th") && offen(96, "ih")))) ||
      (Ist(zeile, 50, "Y") && offen(73, "X")))
    return unvollstaendig();
  if (Ist(zeile, 50, "m") && Ist(zeile, 73, "th") && Ist(zeile, 96, "ih")) {
    w.pnr = 0;
    w.nummer = Wert(0.0);
    if (!Messwert(zeile, 77, Groesse::Laenge, w.wert2, fehler) ||
        !Messwert(zeile, 100, Groesse::Laenge, w.wert3, fehler))
      w.grund = fehler;
    return fertig(2);
  }
  if (Ist(zeile, 50, "Y") && Ist(zeile, 73, "X")) {
    if (punkt(false) && !Laengen(zeile, w, fehler)) w.grund = fehler;
    return fertig(3);
  }
  return 0;
}

int ZeissNivNachGSI(const std::string& eingabe, const std::string& ausgabe) {
  std::vector<std::string> zeilen;
  bool ohneEnde = false;
  if (!EingabeLesen(eingabe, zeilen, &ohneEnde)) return -1;
  try {
    std::vector<std::string> aus;
    bool zugbeginn = false;
    ZeissNivWerte w;
    GsiTripel ablesung, strecke;  // the last reading and distance seen together
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
      std::string grund = ZeissNivZeileFehler(zeilen[n]);
      if (grund.empty() && ohneEnde && n + 1 == zeilen.size())
        grund = ZeissNivLetzteZeileFehler(zeilen[n]);
      if (!grund.empty()) {
        Abbruch(eingabe, n + 1, BibTrimAlles(Wert(Utf8AusCp1252(SatzSpalten(zeilen[n], 22, 8)))),
                grund);
        return -1;
      }
      const int r = ZeissNivZeileLesen(zeilen[n], w);
      if (r == 90) {
        zugbeginn = true;
        continue;
      }
      if (r < 0 || r > 9) continue;
      if (w.hatAblesung && w.hatStrecke) {
        ablesung = {true, w.ablesungInfo, Wert(w.ablesung)};
        strecke = {true, w.streckeInfo, Wert(w.strecke)};
      }
      if (!w.hatHoehe && r != 1) continue;
      GsiMessblock b;
      b.blocknummer = Wert(static_cast<double>(n));
      b.punktnummer = Wert(BibTrimAlles(Wert(w.pnr)));
      if (!zugbeginn) {
        b.t[GsiMessblock::kHorizontal] = strecke;
        b.t[GsiMessblock::kHoehendiff] = ablesung;
      }
      zugbeginn = false;
      if (w.hatHoehe) b.t[GsiMessblock::kHoehe] = {true, w.hoeheInfo, Wert(w.hoehe)};
      std::string fehler;
      if (GsiMesszeileSchreiben(b, &fehler) != 0) {
        Abbruch(eingabe, n + 1, BibTrimAlles(Wert(w.pnr)), fehler);
        return -1;
      }
      aus.push_back(b.zeile);
    }
    return Schreiben(ausgabe, aus) ? 0 : -1;
  } catch (const std::exception& e) {
    InstrumentFehlerMelden(e.what());
    return -1;
  }
}

int ZeissM5NachKor(const std::string& eingabe, const std::string& ausgabe) {
  std::vector<std::string> zeilen;
  if (!EingabeLesen(eingabe, zeilen)) return -1;
  if (M5SatzartBeschaedigt(eingabe, zeilen)) return -1;
  std::vector<std::string> aus;
  M5Werte w;
  M5Uebergangen uebergangen;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const int r = M5ZeileLesen(zeilen[i], false, w);
    // A record cut short may have been one of Y and X.
    if (r == -1 && !w.grund.empty()) uebergangen.Zaehlen(w, i + 1);
    if (r != 3) continue;
    if (!w.grund.empty()) {
      uebergangen.Zaehlen(w, i + 1);
      continue;
    }
    const std::string pnr = BibTextAusWert(w.nummer);
    std::string zeile, fehler;
    if (UtilKorZeileGeprueft(Wert(pnr), w.wert1, w.wert2, w.wert3, w.code, zeile, fehler) != 0) {
      Abbruch(eingabe, i + 1, pnr, fehler);
      return -1;
    }
    aus.push_back(zeile);
  }
  if (aus.empty()) {
    M5Melden(eingabe,
             "Keine Koordinaten gefunden: die M5-Datei\r" + eingabe +
                 "\renthält keinen lesbaren Satz mit Y und X.\rEs wurde keine Ausgabedatei "
                 "geschrieben.",
             uebergangen);
    return -1;
  }
  if (!Schreiben(ausgabe, aus)) return -1;
  M5Melden(eingabe, "", uebergangen);
  return 0;
}

int ZeissStandpunktKoordinaten(const std::string& ausgabe, const std::string& station, double ih,
                               const std::vector<M5Messung>& messungen,
                               std::vector<std::string>* geaendert) {
  std::vector<std::string> aus;
  std::string zeile, fehler;
  auto punkt = [&](const std::string& pnr, double r, double h, double z, const std::string& text) {
    const std::string code = KorCode(text);
    if (code != BibTrimAlles(Wert(text)) && geaendert)
      geaendert->push_back(pnr + ": \"" + BibTrimAlles(Wert(text)) + "\" -> \"" + code + "\"");
    if (!UtilKorSymbolGeprueft(Wert(pnr), code, fehler) ||
        UtilKorZeileGeprueft(Wert(pnr), r, h, z, code, zeile, fehler) != 0) {
      Meldung("Die örtlichen Koordinaten wurden nicht geschrieben:\r" + fehler, MeldungsKnoepfe::OK,
              MeldungsSymbol::Ausruf);
      return false;
    }
    aus.push_back(zeile);
    return true;
  };
  if (!punkt(station, 1000.0, 1000.0, ih, "Standpunkt")) return -1;
  for (const M5Messung& m : messungen) {
    const double sinV = BerechSinGon(m.v);
    if (!punkt(m.pnr, 1000.0 + m.strecke * BerechSinGon(m.hz) * sinV,
               1000.0 + m.strecke * BerechCosGon(m.hz) * sinV,
               ih + m.strecke * BerechCosGon(m.v) - m.th, m.text))
      return -1;
  }
  return Schreiben(ausgabe, aus) ? 0 : -1;
}

int ZeissM5NachStapel(const std::string& eingabe, const std::string& ausgabe,
                      bool oertlicheKoordinaten) {
  std::vector<std::string> zeilen;
  if (!EingabeLesen(eingabe, zeilen)) return -1;
  if (ausgabe.empty()) return -1;
  if (M5SatzartBeschaedigt(eingabe, zeilen)) return -1;
  // The module's records, written once the whole file is read: a file
  // refused on the way writes nothing.
  std::vector<std::function<bool()>> schreiben;
  int zustand = 0;
  M5Werte w;
  Wert anfangPnr, endePnr;
  double ih = 0, th = 0;
  std::vector<M5Messung> messungen;
  M5Uebergangen uebergangen;
  bool ok = true;
  for (std::size_t i = 0; i < zeilen.size() && ok; ++i) {
    const int r = M5ZeileLesen(zeilen[i], oertlicheKoordinaten, w);
    // A record this state would take that cannot be used is passed over,
    // and so is any record cut short (it may have been one).
    const bool erwartet = ((zustand == 1 || zustand == 10 || zustand == 13) && r == 4) ||
                          (zustand == 11 && r == 5) ||
                          (zustand == 20 && oertlicheKoordinaten && (r == 1 || r == 2)) ||
                          r == -1;
    if (erwartet && !w.grund.empty()) {
      // In the measurement block of the local coordinates a record passed
      // over that is no sight (no "Hz" in column 73) may have been the
      // target and instrument height, which every later point takes: the
      // file is refused. A sight passed over loses only its own point.
      if (oertlicheKoordinaten && zustand == 20 && !Ist(zeilen[i], 73, "Hz")) {
        M5Abbruch(eingabe, i + 1, w);
        return -1;
      }
      uebergangen.Zaehlen(w, i + 1);
      continue;
    }
    if (zustand == 0 && r == 13 && !oertlicheKoordinaten) {
      zustand = 1;
    } else if (zustand == 0 && r == 15) {
      zustand = 20;
    } else if (zustand == 1 && r == 4) {
      anfangPnr = w.nummer;
      zustand = 10;
    } else if (zustand == 10 && r == 4) {
      endePnr = w.nummer;
      zustand = 11;
    } else if (zustand == 11 && r == 5) {
      schreiben.push_back([=, &eingabe] {
        return StapelSchreibenPanPen("VR 22.00 Meßlinie", eingabe, anfangPnr, endePnr, w.wert1,
                                     w.wert2);
      });
      zustand = 12;
    } else if (zustand == 12 && r == 14) {
      zustand = 13;
    } else if (zustand == 12 && r == 4 && !oertlicheKoordinaten) {
      // A point of the line before its "STATION" title: the title was
      // damaged, and every point after it would be lost.
      M5Werte grund = w;
      grund.grund = "Punkt der Meßlinie vor dem Block \"STATION\" (fehlt sein Titel?)";
      M5Abbruch(eingabe, i + 1, grund);
      return -1;
    } else if (zustand == 13 && r == 4) {
      schreiben.push_back([=] {
        return StapelSchreibenAo(w.nummer, w.wert2, w.wert1, w.wert3, Wert(w.code));
      });
    } else if (zustand == 20 && r == 2) {
      th = w.wert2;
      ih = w.wert3;
    } else if (zustand == 20 && r == 1 && oertlicheKoordinaten) {
      if (messungen.size() >= kMaxM5Messungen) {
        InstrumentFehlerMelden("Die M5-Datei\r" + eingabe + "\rhat mehr als " +
                               std::to_string(kMaxM5Messungen) + " Messungen auf dem Standpunkt.");
        return -1;
      }
      messungen.push_back({BibTrimAlles(Wert(w.adresse)), w.wert1, w.wert2, w.wert3,
                           BibTrimAlles(Wert(w.kennung)), th});
    }
  }
  if (!ok) return -1;
  if (oertlicheKoordinaten) {
    if (zustand != 20) {
      M5Melden(eingabe,
               "Keine Messung gefunden: die M5-Datei\r" + eingabe +
                   "\renthält keinen Block \"MESSUNG\".\rEs wurde keine Ausgabedatei geschrieben.",
               uebergangen);
      return -1;
    }
    std::vector<std::string> geaendert;
    if (ZeissStandpunktKoordinaten(ausgabe, "10000", ih, messungen, &geaendert) != 0) return -1;
    M5Melden(eingabe, "", uebergangen, TexteGeaendertHinweis(geaendert));
    return 0;
  }
  // The batch writers append to the converter's own file for this scope.
  StapelZielUmleitung ziel(ausgabe);
  for (const auto& s : schreiben)
    if (!s()) return -1;
  if (!StapelModulEnde("")) return -1;
  // Without the module header (states 12 and 13) nothing but the end lines
  // was written.
  M5Melden(eingabe,
           zustand != 12 && zustand != 13
               ? "Keine Meßlinie gefunden: die M5-Datei\r" + eingabe +
                     "\renthält keinen vollständigen Block \"SPEZIAL/ABST. "
                     "PUNKT-GERADE\".\rEs wurden nur die Endzeilen des Moduls geschrieben."
               : std::string(),
           uebergangen);
  return 0;
}
