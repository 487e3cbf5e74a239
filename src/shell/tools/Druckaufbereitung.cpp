// Funkt. > "&Druckaufbereitung": area lists (FLT) and area records (POL)
// into boxed print files for a line printer. The files come from an outside
// DOS area program and the print files are read by DOS printers and viewers:
// their bytes (code page 437) pass through unchanged, the frame is written
// in code-page-437 bytes, every line ends in CR LF, a page in a form feed.
// Each output is built whole in memory and written once (temporary file and
// rename).
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/tools/Werkzeuge.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/Utilitiesmodul.h"
#include "ui/Backend.h"

namespace {

// Frame bytes and letters of code page 437.
constexpr char kOL = '\xDA', kW = '\xC4', kTO = '\xD2', kOR = '\xBF', kS = '\xB3', kSD = '\xBA',
               kLM = '\xC3', kK = '\xD7', kRM = '\xB4', kUL = '\xC0', kTU = '\xD0', kUR = '\xD9';
constexpr char kAe = '\x84', kHoch2 = '\xFD';
constexpr char kSeitenende = '\x0C';
const std::string kZE = "\r\n";

std::string B(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }
std::string W(int n) { return std::string(static_cast<std::size_t>(n), kW); }
// Padded with blanks or cut to n bytes.
std::string Links(std::string_view t, int n) {
  std::string s(t.substr(0, static_cast<std::size_t>(n)));
  return s + B(n - static_cast<int>(s.size()));
}
// Padded with blanks to at least n bytes, never cut.
std::string Auffuellen(std::string_view t, int n) {
  return std::string(t) + B(n - static_cast<int>(t.size()));
}
// Characters von ... (1-based) of a line, n of them (-1: to the end).
std::string Mitte(std::string_view t, std::size_t von, std::size_t n = std::string::npos) {
  if (von > t.size()) return {};
  return std::string(t.substr(von - 1, n));
}

bool Lesen(const std::string& name, std::vector<std::string>& zeilen) {
  std::string bytes, fehler;
  if (!DateiBytesLesen(name, bytes, fehler)) {
    Meldung("Die Datei\r" + name + "\rkann nicht gelesen werden:\r" + fehler +
                "\rEs wurde keine Druckdatei geschrieben.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return false;
  }
  zeilen = TextZeilenTeilen(bytes);
  return true;
}

int Schreiben(const std::string& name, const std::string& bytes) {
  std::string fehler;
  if (DateiBytesSchreiben(name, bytes, fehler)) return 0;
  Meldung("Die Datei\r" + name + "\rkann nicht geschrieben werden:\r" + fehler, MeldungsKnoepfe::OK,
          MeldungsSymbol::Ausruf);
  return -1;
}

std::string Zahl(double wert, int breite, int dezimalen) {
  return BibFormatZahl(Wert(wert), breite, dezimalen);
}

std::string Seitenzeile(long seite) {
  return B(33) + "- Seite" + BibFormatDezimal(Wert(static_cast<double>(seite)), 3) + " -" + kZE;
}

// The number at the start of a text as a plain number reader takes it:
// leading blanks and tabs skipped, a sign, digits, "." and digits; nothing
// else ("1234,5" gives 1234, no number 0).
double ZahlAmAnfang(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  std::string s;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) s += t[i++];
  bool ziffer = false;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
    s += t[i++];
    ziffer = true;
  }
  if (i < t.size() && t[i] == '.') {
    s += t[i++];
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
      s += t[i++];
      ziffer = true;
    }
  }
  if (!ziffer) return 0.0;
  return std::strtod(s.c_str(), nullptr);
}

// A number field of an input line, read as a whole ("." or "," as decimal
// point, blanks around it); an empty field (blanks only, or a line too
// short to reach it) holds no number: 0. No value for any other text: the
// file is refused naming the line (FeldAbweisen) and no print file is
// written.
std::optional<double> Feldzahl(std::string_view feld) {
  if (BibTrimAlles(Wert(std::string(feld))).empty()) return 0.0;
  return BibZahlAusText(feld);
}

void FeldAbweisen(const std::string& datei, std::size_t zeile, const char* was,
                  std::string_view feld) {
  Meldung("Die Datei\r" + datei + "\rZeile " + std::to_string(zeile) + ": " + was + " \"" +
              BibTrimAlles(Wert(std::string(feld))) +
              "\" ist keine Zahl.\rEs wurde keine Druckdatei geschrieben.",
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
}

// A whole number in 0 ... 5 (the decimals of a print file), else -1.
int Nachkomma(double d) {
  if (!(d >= 0.0 && d <= 5.0) || d != static_cast<int>(d)) return -1;
  return static_cast<int>(d);
}

bool NachkommaPruefen(double d, const char* feld) {
  if (Nachkomma(d) >= 0) return true;
  Meldung(
      std::string(feld) + " nur ganze Zahlen von 0 bis 5.\rEs wurde keine Druckdatei geschrieben.",
      MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return false;
}

// --- FLT --------------------------------------------------------------------------------

std::string FltRahmen(char links, char mitte, char rechts) {
  return B(6) + links + W(24) + mitte + W(11) + mitte + W(33) + rechts + kZE;
}
std::string FltLeerzeile() { return B(6) + kS + B(24) + kSD + B(11) + kSD + B(33) + kS + kZE; }

}  // namespace

int FltDruckdateiSchreiben(const std::string& eingabe, const std::string& ausgabe, int startSeite,
                           int nachkomma) {
  std::vector<std::string> z;
  if (!Lesen(eingabe, z)) return -1;
  if (z.size() < 2) {
    Meldung("Die Datei\r" + eingabe +
                "\rhat keine zwei Kopfzeilen.\rEs wurde keine Druckdatei geschrieben.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return -1;
  }
  const int d = nachkomma;
  std::string o;
  long seite = startSeite;
  int seiten = 0;
  double summe = 0.0;
  for (std::size_t i = 2; i < z.size(); ++i) {
    if ((i - 2) % 50 == 0) {
      if (seiten > 0) o += FltRahmen(kUL, kTU, kUR) + kSeitenende + kZE;
      o += kZE + kZE + Seitenzeile(seite);
      o += B(6) + z[0] + kZE + B(6) + z[1] + kZE + kZE + kZE;
      o += FltRahmen(kOL, kTO, kOR);
      o += B(6) + kS + "    Nr. bzw. Name der   " + kSD + "  Fl" + kAe + "che   " + kSD +
           " Bemerkungen" + B(21) + kS + kZE;
      o += B(6) + kS + "    Fl" + kAe + "che" + B(14) + kSD + "   [m" + kHoch2 + "]    " + kSD +
           B(33) + kS + kZE;
      o += FltRahmen(kLM, kK, kRM);
      ++seite;
      ++seiten;
    }
    const std::string& zeile = z[i];
    const std::string name = Mitte(zeile, 1, 20);
    const std::string feld = Mitte(zeile, 21, 11);
    const std::optional<double> wert = Feldzahl(feld);
    if (!wert) {
      FeldAbweisen(eingabe, i + 1, "die Fläche", feld);
      return -1;
    }
    const double flaeche = *wert;
    summe += flaeche;
    const std::string bemerkung = Mitte(zeile, 31);
    o += B(6) + kS + " " + Auffuellen(name, 22) + " " + kSD + Zahl(flaeche, 9 - d, d) + " " + kSD +
         " " + Auffuellen(bemerkung, 32) + kS + kZE;
  }
  o += FltLeerzeile();
  o += B(6) + kS + B(15) + "Summe" + B(4) + kSD + Zahl(summe, 9 - d, d) + " " + kSD + B(33) + kS +
       kZE;
  o += FltLeerzeile();
  o += FltRahmen(kUL, kTU, kUR) + kSeitenende;
  return Schreiben(ausgabe, o);
}

// --- POL --------------------------------------------------------------------------------

namespace {

class PolLauf {
 public:
  PolLauf(int seite, int dF, int dK, std::string& letzterName)
      : seite_(seite), dF_(dF), dK_(dK), letzterName_(letzterName) {}

  // The block header (at the start of every block and on a page overflow).
  void Kopf(const std::string& z1, const std::string& z2, const std::string& name, double groesse,
            const std::string& bemerkung) {
    bool fortsetzung = false;
    if (zaehler_ < 0 || neueSeite_) {
      if (!neueSeite_) o += kSeitenende;
      zaehler_ = 1;
      neueSeite_ = false;
      o += kZE + kZE + Seitenzeile(seite_);
      ++seite_;
    } else {
      o += kZE + kZE + kZE;
    }
    o += B(6) + kOL + W(69) + kOR + kZE;
    o += B(6) + kS + B(13) + "F l " + kAe + " c h e n n a c h w e i s" + B(27) + kS + kZE;
    o += B(6) + kS + " " + Links(z1, 68) + kS + kZE;
    o += B(6) + kS + " " + Links(z2, 68) + kS + kZE;
    if (!BibIstLeer(name) && name == letzterName_) fortsetzung = true;
    letzterName_ = name;
    o += B(6) + kS + " Name:   " + Links(name, 44) + (fortsetzung ? " (Fortsetzung)  " : B(16)) +
         kS + kZE;
    o += B(6) + kS + " Bem.:   " + Links(bemerkung, 60) + kS + kZE;
    const std::string g = Zahl(groesse, 10 - dF_, dF_);
    o += B(6) + kS + " Fl" + kAe + "che: " + g + " m" + kHoch2 +
         B(57 - static_cast<int>(g.size())) + kS + kZE;
    o += B(6) + kUL + W(69) + kUR + kZE;
    o += B(8) + "Punktnummer" + B(5) + "Rechtswert" + B(7) + "Hochwert" + B(8) + "Grenzl" + kAe +
         "nge" + B(3) + kZE;
    zaehler_ += 8;
  }

  // The tokens of line `nummer` into the kept list (n of them); an empty
  // line leaves the list as it was.
  void Tokens(const std::string& zeile, int n, std::size_t nummer) {
    if (zeile.empty()) return;
    tokenZeile_ = nummer;
    int pos = 1;
    for (int i = 0; i < n; ++i) {
      UtilTokenAnfang(zeile, pos, pos);
      UtilTokenLesen(zeile, pos, t_[static_cast<std::size_t>(i)]);
    }
  }
  const std::string& T(int i) const { return t_[static_cast<std::size_t>(i - 1)]; }
  // Token i as a number, read as a whole; a missing token is 0. The first
  // token that is no number is kept (with its line) to refuse the file.
  double Z(int i) {
    const std::string& t = T(i);
    if (const std::optional<double> z = Feldzahl(t)) return *z;
    if (fehlerZeile_ == 0) {
      fehlerZeile_ = tokenZeile_;
      fehlerText_ = t;
    }
    return 0;
  }

  std::size_t tokenZeile_ = 0;
  std::size_t fehlerZeile_ = 0;
  std::string fehlerText_;

  std::string o;
  int seite_;
  int dF_, dK_;
  int zaehler_ = 1;
  bool neueSeite_ = true;
  std::string& letzterName_;
  std::vector<std::string> t_ = std::vector<std::string>(8);
};

// Whether the line holds the word in any letter case (ASCII letters only:
// the other bytes are code page 437); pos: where.
bool MitWort(const std::string& zeile, const char* wort, std::size_t& pos) {
  std::string gross = zeile;
  for (char& c : gross)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  pos = gross.find(wort);
  return pos != std::string::npos;
}

const std::string kFlurstueck = std::string("Flurst") + '\x81' + "cksnummer";

}  // namespace

int PolDruckdateiSchreiben(const std::string& eingabe, const std::string& ausgabe, int startSeite,
                           int nkFlaeche, int nkKoord, std::string& letzterName) {
  std::vector<std::string> z;
  if (!Lesen(eingabe, z)) return -1;
  PolLauf lauf(startSeite, nkFlaeche, nkKoord, letzterName);
  const int dK = nkKoord;
  std::size_t i = 0;
  // The preamble ends with the first line longer than 3 starting with "---".
  while (i < z.size()) {
    const std::string& zeile = z[i++];
    if (zeile.size() > 3 && zeile.compare(0, 3, "---") == 0) break;
  }
  while (i + 5 <= z.size()) {
    std::string kopf[5];
    for (auto& k : kopf) k = z[i++].substr(0, 60);
    const bool flurstueck = kopf[2].size() >= 41 && kopf[2].compare(25, 16, kFlurstueck) == 0;
    const std::string name = flurstueck ? kopf[2].substr(0, 25) : kopf[2];
    const double groesse = ZahlAmAnfang(kopf[3]);
    lauf.Kopf(kopf[0], kopf[1], name, groesse, kopf[4]);
    bool blockEnde = false;
    while (!blockEnde) {
      if (i >= z.size()) break;
      lauf.Tokens(z[i], 3, i + 1);
      ++i;
      const std::string pnr = lauf.T(1).empty() ? std::string("*") : lauf.T(1);
      lauf.o += B(11) + B(8 - static_cast<int>(pnr.size())) + pnr + Zahl(lauf.Z(2), 12 - dK, dK) +
                "  " + Zahl(lauf.Z(3), 12 - dK, dK) + kZE;
      ++lauf.zaehler_;
      if (lauf.zaehler_ > 50) {
        lauf.zaehler_ = -1;
        lauf.Kopf(kopf[0], kopf[1], name, groesse, kopf[4]);
      }
      if (i >= z.size()) break;
      const std::string& e = z[i++];
      const std::size_t eZeile = i;
      const bool ende = e.compare(0, 3, "---") == 0;
      std::size_t pos = 0;
      if (!flurstueck) {
        if (MitWort(e, "LINIE", pos)) {
          lauf.Tokens(e, 2, eZeile);
          lauf.o += B(54) + Zahl(lauf.Z(2), 10 - dK, dK) + kZE;
        } else if (MitWort(e, "BOGEN", pos)) {
          lauf.Tokens(e, 8, eZeile);
          const char vor = pos > 0 ? e[pos - 1] : ' ';
          lauf.o += B(8) + vor + "Bogen" + "    mx=" + Zahl(lauf.Z(1), 10 - dK, dK) +
                    " my=" + Zahl(lauf.Z(2), 10 - dK, dK) + "    r=" + Zahl(lauf.Z(4), 8 - dK, dK) +
                    "    s=" + Zahl(lauf.Z(6), 8 - dK, dK) + kZE;
        } else if (ende) {
          blockEnde = true;
          continue;
        } else {
          lauf.Tokens(e, 2, eZeile);
          lauf.o += B(60) + "  ???       " + kZE;
        }
      } else {
        if (ende) {
          blockEnde = true;
          continue;
        }
        lauf.Tokens(e, 6, eZeile);
        if (lauf.T(2) == "Linie") {
          lauf.o += B(54) + Zahl(lauf.Z(1), 10 - dK, dK) + kZE;
        } else if (lauf.T(2) == "Bogen") {
          // Arc of a parcel block: token 1 the arc length (as token 1 is the
          // length of a "Linie"), tokens 3, 4, 5 the centre's Rechtswert and
          // Hochwert and the radius; the character just before the keyword.
          const std::size_t k = e.find("Bogen");
          const char vor = k != std::string::npos && k > 0 ? e[k - 1] : ' ';
          lauf.o += B(8) + vor + "Bogen" + "     mx= " + Zahl(lauf.Z(3), 8 - dK, dK) +
                    "  my= " + Zahl(lauf.Z(4), 8 - dK, dK) +
                    "    r=" + Zahl(lauf.Z(5), 8 - dK, dK) +
                    "    s=" + Zahl(lauf.Z(1), 8 - dK, dK) + kZE;
        } else {
          lauf.o += B(60) + "  ???       " + kZE;
        }
      }
      ++lauf.zaehler_;
    }
  }
  if (lauf.fehlerZeile_ > 0) {
    FeldAbweisen(eingabe, lauf.fehlerZeile_, "der Wert", lauf.fehlerText_);
    return -1;
  }
  lauf.o += kSeitenende;
  return Schreiben(ausgabe, lauf.o);
}

// --- the commands -----------------------------------------------------------------------

namespace {

int Seitenstart(const Wert& w) {
  const double s = w.zahl();
  if (!(s > -100.0)) return -99;
  if (!(s < 1e6)) return 999999;
  return static_cast<int>(s);
}

}  // namespace

void MenüFunktionalitätenDruckaufbereitungFltClick(QxarvoMDIForm& haupt) {
  std::string ein, aus;
  for (;;) {
    if (DialogEinAusgabeDateinamenAbfragen(ein, aus, "FLT- Datei |*.flt",
                                           "Druckdatei- Datei |*.dru", "dru", 1) < 0)
      return;
    Wert start, nk;
    if (DialogZweiWerteAbfragen("Start der Seitennumerierung und Nachkommastellen",
                                "Start bei:", Wert(1), start, 1, "Nachkomma:", Wert(1), nk, 1) < 0)
      return;
    if (!NachkommaPruefen(nk.zahl(), "Nachkomma:")) continue;
    ui::BusyCursor busy;
    if (FltDruckdateiSchreiben(ein, aus, Seitenstart(start), Nachkomma(nk.zahl())) == 0)
      haupt.LetzteDruckdatei = aus;
  }
}

void MenüFunktionalitätenDruckaufbereitungPolClick(QxarvoMDIForm& haupt) {
  std::string ein, aus;
  if (DialogEinAusgabeDateinamenAbfragen(ein, aus, "POL- Datei |*.pol", "Druckdatei- Datei |*.dru",
                                         "dru", 1) < 0)
    return;
  Wert start, dF, dK;
  if (DialogDreiWerteAbfragen("Start der Seitennumerierung und Nachkommastellen",
                              "Start bei:", Wert(1), start, 1, "NK Fläche:", Wert(2), dF, 1,
                              "NK Koord.:", Wert(3), dK, 1) < 0)
    return;
  if (!NachkommaPruefen(dF.zahl(), "NK Fläche:") || !NachkommaPruefen(dK.zahl(), "NK Koord.:"))
    return;
  ui::BusyCursor busy;
  PolDruckdateiSchreiben(ein, aus, Seitenstart(start), Nachkomma(dF.zahl()), Nachkomma(dK.zahl()),
                         haupt.PolLetzterName);
}

void MenüFunktionalitätenDruckaufbereitungDruClick(QxarvoMDIForm& haupt) {
  TexteditorStarten(haupt.LetzteDruckdatei);
}
