#include "instruments/GsiKonverter.h"

#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "instruments/GSImodul.h"
#include "instruments/GsiEditierformat.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"

namespace {

// What one input line gives.
enum class Umsetzung { Zeile, Nichts, Unlesbar, Fehler };

struct Zeilenergebnis {
  std::string zeile;  // the output line (Umsetzung::Zeile)
  std::string punkt;  // the point named in a refusal (empty: `fehler` names it)
  // Why the line cannot be written (Umsetzung::Fehler) or read
  // (Umsetzung::Unlesbar; may be empty).
  std::string fehler;
  // Numbers written shortened (Umsetzung::Zeile): "BP-NORD-0004 -> D-0004".
  std::vector<std::string> gekuerzt;
  // What of the line its output line does not carry (Umsetzung::Zeile).
  std::string nichtGetragen;
};

using Zeilenumsetzer = std::function<Umsetzung(std::string& zeile, Zeilenergebnis& e)>;

bool Leer(const std::string& z) {
  for (char c : z)
    if (c != ' ' && c != '\t') return false;
  return true;
}

// Removes the "*" of a GSI-16 line; true for GSI-16.
bool Gsi16(std::string& zeile) {
  if (zeile.size() > 1 && zeile[0] == '*') {
    zeile.erase(0, 1);
    return true;
  }
  return false;
}

// The frame every converter shares: file checks, line loop, one write.
// `gsi`: the input is a GSI file, whose words the readers pass over are
// named once after the conversion.
int Umwandeln(const std::string& eingabe, const std::string& ausgabe,
              const Zeilenumsetzer& umsetzen, bool gsi = true) {
  if (DateiExistiert(eingabe) != 1) return -1;
  if (DateiExistiert(ausgabe) != 0) return -1;
  std::vector<std::string> zeilen;
  std::string fehler;
  if (!TextdateiLesen(eingabe, zeilen, fehler)) return -1;

  std::vector<std::string> aus;
  aus.reserve(zeilen.size());
  long unlesbar = 0, ersteUnlesbare = 0;
  std::string ersterGrund;
  std::vector<std::string> gekuerzt;       // "Zeile n: number -> shortened"
  std::vector<std::string> nichtGetragen;  // "Zeile n, Punkt p: what"
  GsiUebergangen uebergangen;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    std::string& z = zeilen[i];
    if (Leer(z)) continue;
    Zeilenergebnis e;
    const GsiWortmenge woerter = gsi ? GsiUebergangeneWoerter(z) : GsiWortmenge();
    switch (umsetzen(z, e)) {
      case Umsetzung::Zeile:
        aus.push_back(std::move(e.zeile));
        for (const std::string& g : e.gekuerzt)
          gekuerzt.push_back("Zeile " + std::to_string(i + 1) + ": " + g);
        if (!e.nichtGetragen.empty())
          nichtGetragen.push_back("Zeile " + std::to_string(i + 1) + ", " + e.nichtGetragen);
        uebergangen.Woerter(woerter, static_cast<long>(i) + 1);
        break;
      case Umsetzung::Nichts:
        uebergangen.Woerter(woerter, static_cast<long>(i) + 1);
        break;
      case Umsetzung::Unlesbar:
        if (unlesbar++ == 0) {
          ersteUnlesbare = static_cast<long>(i) + 1;
          ersterGrund = e.fehler;
        }
        break;
      case Umsetzung::Fehler:
        Meldung("Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben." +
                    std::string("\r") + eingabe + "\rZeile " + std::to_string(i + 1) +
                    (e.punkt.empty() ? std::string() : ", Punkt " + e.punkt) + ":\r" + e.fehler,
                MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
        return -1;
    }
  }
  if (!TextdateiSchreiben(ausgabe, aus, fehler)) {
    Meldung(fehler, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return -1;
  }
  uebergangen.Melden(eingabe);
  if (unlesbar > 0) {
    Meldung("In der Datei\r" + eingabe + "\rwurden nicht lesbare Zeilen übergangen: " +
                std::to_string(unlesbar) + " (erste: Zeile " + std::to_string(ersteUnlesbare) +
                (ersterGrund.empty() ? std::string() : ", " + ersterGrund) + ")",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  }
  if (!gekuerzt.empty()) {
    Meldung("In der Datei\r" + eingabe +
                "\rhaben Nummern mehr als 8 Zeichen; sie wurden rechtsbündig auf die letzten 8 "
                "Zeichen gekürzt:" +
                MeldungsListe(gekuerzt),
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  }
  if (!nichtGetragen.empty()) {
    Meldung("In der Datei\r" + eingabe +
                "\rhaben Zeilen Werte, die das Editierformat nicht trägt; aus ihm zurück in eine "
                "GSI-Datei fehlen sie: " +
                std::to_string(nichtGetragen.size()) + MeldungsListe(nichtGetragen),
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  }
  return 0;
}

// A GSI measurement line or code block read into fresh variables.
struct GsiZeile {
  int typ = -1;  // 0 measurement line, 1 code block, else unreadable
  GsiMessblock b;
  std::string blocknummer;
  GsiCodewerte werte{};
  GsiCodetexte mitText;  // the values, a point number not a whole number as text
  int anzahl = 0;
};

// A line that is neither: Umsetzung::Unlesbar with its reason. A line that
// holds a word the layout does not have or a value in a unit the readers
// do not convert refuses the conversion: the file is none the program can
// convert as it was written (and its other lines would be the same).
Umsetzung Unlesbar(const std::string& zeile, Zeilenergebnis& e) {
  bool unbekannt = false;
  e.fehler = GsiZeileFehler(zeile, &unbekannt);
  return unbekannt ? Umsetzung::Fehler : Umsetzung::Unlesbar;
}

GsiZeile GsiLesen(std::string zeile) {
  GsiZeile g;
  const bool gsi16 = Gsi16(zeile);
  const int typ = gsi16 ? GsiZeilentyp16(zeile) : GsiZeilentyp8(zeile);
  if (typ == 0) {
    g.b.zeile = zeile;
    if ((gsi16 ? GsiMesszeileLesen16(g.b) : GsiMesszeileLesen8(g.b)) == 0) g.typ = 0;
  } else if (typ == 1) {
    if ((gsi16 ? GsiWoerter16(zeile, g.blocknummer, g.werte, g.anzahl, &g.mitText)
               : GsiWoerter8(zeile, g.blocknummer, g.werte, g.anzahl, &g.mitText)) == 0)
      g.typ = 1;
  }
  return g;
}

// A GSI-8 code block. A text (a point number with letters) longer than the
// 8 characters of a GSI-8 word keeps its last 8, noted in e.gekuerzt; a text
// the file cannot hold one byte per character is refused by the writer.
Umsetzung CodeblockSchreiben(const std::string& blocknummer, const Wert* werte, int anzahl,
                             Zeilenergebnis& e) {
  std::vector<Wert> w(werte, werte + anzahl);
  for (Wert& v : w) {
    if (!v.istText() || v.text().size() <= 8 || !GsiNurAscii(v.text())) continue;
    const std::string kurz = v.text().substr(v.text().size() - 8);
    e.gekuerzt.push_back(v.text() + " -> " + kurz);
    v = Wert(kurz);
  }
  if (GsiZeileSchreiben(e.zeile, Wert(blocknummer), w, anzahl, &e.fehler) != 0) {
    e.punkt = "(Codeblock " + BibTextAusWert(anzahl > 0 ? werte[0] : Wert(0.0)) + ")";
    return Umsetzung::Fehler;
  }
  return Umsetzung::Zeile;
}

Umsetzung MesszeileSchreiben(GsiMessblock& b, Zeilenergebnis& e) {
  if (GsiMesszeileSchreiben(b, &e.fehler) != 0) {
    e.punkt = BibTextAusWert(b.punktnummer);
    return Umsetzung::Fehler;
  }
  e.zeile = b.zeile;
  return Umsetzung::Zeile;
}

// The word of each triple of a measurement block.
constexpr int kWort[GsiMessblock::kAnzahl] = {21, 22, 31, 32, 33, 51, 81, 82,
                                              83, 84, 85, 86, 87, 88, 71};

// Half the last digit of a measured word in the program's units (metres,
// gon), by its unit code: the most a value may move and still be the
// word's value.
double HalbeStelle(const GsiTripel& t) {
  switch (t.info.size() >= 4 ? t.info[3] : '\0') {
    case '0':
      return 0.0005;
    case '6':
      return 0.00005;
    case '3':
      return 0.000005 / 0.9;
    default:  // "2", "8"
      return 0.000005;
  }
}

// What of a GSI measurement line `gsi` its Editierformat line does not give
// back when it is read again, as Editierformat -> GSI reads it: the point
// number, a word lost or come in, a value off by more than half its word's
// last digit, the sight kind of a reading (the first info character of word
// 33), the raw text of word 51 beyond its last four characters, and the
// code word, which the format has no field for. The other info characters
// are rebuilt from the value's digits, as every reader of the format does,
// and are not named. "Punkt p: ..." or empty when the line comes back whole.
std::string NichtGetragen(const GsiMessblock& gsi, const std::string& editier) {
  GsiMessblock zurueck;
  zurueck.zeile = editier;
  std::string grund;
  if (GsiEditierzeileLesen(zurueck, &grund) != 0)
    return "Punkt " + BibTextAusWert(gsi.punktnummer) + ": die ganze Zeile (" + grund + ")";
  std::vector<std::string> fehlt;
  if (BibTrimAlles(gsi.punktnummer) != BibTrimAlles(zurueck.punktnummer))
    fehlt.push_back("die Punktnummer");
  for (int n = 0; n < GsiMessblock::kAnzahl; ++n) {
    const GsiTripel &a = gsi.t[static_cast<std::size_t>(n)],
                    &b = zurueck.t[static_cast<std::size_t>(n)];
    const std::string wort = "Wort " + std::to_string(kWort[n]);
    if (!a.vorhanden) {
      if (b.vorhanden) fehlt.push_back(wort + " (kommt hinzu)");
      continue;
    }
    if (n == GsiMessblock::kCode) {
      fehlt.push_back("der Code (" + wort + ") " + BibTextAusWert(a.wert));
      continue;
    }
    if (!b.vorhanden) {
      fehlt.push_back(wort);
      continue;
    }
    if (n == GsiMessblock::kPpm) {
      if (BibTextAusWert(a.wert) != BibTextAusWert(b.wert))
        fehlt.push_back(wort + " \"" + BibTextAusWert(a.wert) + "\" (nur \"" +
                        BibTextAusWert(b.wert) + "\")");
      continue;
    }
    const bool zahlen = a.wert.istZahl() && b.wert.istZahl();
    if (!zahlen || std::fabs(a.wert.zahl() - b.wert.zahl()) > HalbeStelle(a) + 1e-9)
      fehlt.push_back("der Wert des Wortes " + std::to_string(kWort[n]));
    if (n == GsiMessblock::kHoehendiff && !a.info.empty() && !b.info.empty() &&
        a.info[0] != b.info[0])
      fehlt.push_back("die Sichtart \"" + a.info.substr(0, 1) + "\" des Wortes 33");
  }
  if (fehlt.empty()) return {};
  std::string text = "Punkt " + BibTextAusWert(gsi.punktnummer) + ": ";
  for (std::size_t i = 0; i < fehlt.size(); ++i) text += (i > 0 ? ", " : "") + fehlt[i];
  return text;
}

}  // namespace

int GsiZehnZuEins(const std::string& eingabe, const std::string& ausgabe) {
  int r = Umwandeln(eingabe, ausgabe, [](std::string& z, Zeilenergebnis& e) {
    GsiZeile g = GsiLesen(z);
    if (g.typ == 1) return CodeblockSchreiben(g.blocknummer, g.mitText.data(), g.anzahl, e);
    if (g.typ != 0) return Unlesbar(z, e);
    static const int kMalZehn[] = {
        GsiMessblock::kSchraeg,  GsiMessblock::kHorizontal, GsiMessblock::kHoehendiff,
        GsiMessblock::kRechts,   GsiMessblock::kHoch,       GsiMessblock::kHoehe,
        GsiMessblock::kStRechts, GsiMessblock::kStHoch,     GsiMessblock::kStHoehe};
    for (int n : kMalZehn) {
      GsiTripel& t = g.b.t[n];
      if (t.vorhanden && t.wert.istZahl()) t.wert = Wert(t.wert.zahl() * 10.0);
    }
    return MesszeileSchreiben(g.b, e);
  });
  if (r == 0)
    Meldung("Bitte unbedingt einen Vermerk in der KAFKA- DAT- Datei anbringen !",
            MeldungsKnoepfe::OK);
  return r;
}

int GsiNachEditier(const std::string& eingabe, const std::string& ausgabe) {
  return Umwandeln(eingabe, ausgabe, [](std::string& z, Zeilenergebnis& e) {
    GsiZeile g = GsiLesen(z);
    if (g.typ == 1) {
      GsiEditierCodeSchreiben(e.zeile, Wert(g.blocknummer), std::span<const Wert>(g.mitText),
                              g.anzahl, &e.fehler);
      if (!e.fehler.empty()) {
        e.punkt = "(Codeblock " + BibTextAusWert(Wert(g.werte[0])) + ")";
        return Umsetzung::Fehler;
      }
      return Umsetzung::Zeile;
    }
    if (g.typ != 0) return Unlesbar(z, e);
    const GsiMessblock gelesen = g.b;
    e.zeile = GsiEditierzeileSchreiben(g.b, &e.fehler);
    if (!e.fehler.empty()) {
      e.punkt = BibTextAusWert(g.b.punktnummer);
      return Umsetzung::Fehler;
    }
    e.nichtGetragen = NichtGetragen(gelesen, e.zeile);
    return Umsetzung::Zeile;
  });
}

int GsiAusEditier(const std::string& eingabe, const std::string& ausgabe) {
  return Umwandeln(eingabe, ausgabe, [](std::string& z, Zeilenergebnis& e) {
    const int typ = GsiEditierZeilentyp(z);
    if (typ == 1) {
      double blocknummer = 0.0;
      GsiCodewerte werte{};
      GsiCodetexte mitText;
      int anzahl = 0;
      if (GsiEditierCodeLesen(z, blocknummer, werte, anzahl, &mitText, &e.fehler) != 0)
        return Umsetzung::Unlesbar;
      return CodeblockSchreiben(BibTextAusWert(Wert(blocknummer)), mitText.data(), anzahl, e);
    }
    if (typ != 0) return Umsetzung::Unlesbar;
    GsiMessblock b;
    b.zeile = z;
    // A line that cannot be taken whole is named, never written with a
    // value it lacks.
    if (GsiEditierzeileLesen(b, &e.fehler) != 0) return Umsetzung::Unlesbar;
    b.t[GsiMessblock::kCode].vorhanden = false;
    return MesszeileSchreiben(b, e);
  }, false);
}

int GsiNachKor(const std::string& eingabe, const std::string& ausgabe) {
  GsiLesenBeginnen();
  double versatzRechts = 0.0, versatzHoch = 0.0;
  return Umwandeln(eingabe, ausgabe, [&](std::string& z, Zeilenergebnis& e) {
    // A line that cannot be taken whole refuses the conversion, as it
    // refuses the job import: its point would be written with what is
    // missing as 0, or the points after a damaged code block 57 without
    // their bases. Each line is read once.
    GsiKoordinatenpunkt k;
    e.fehler = GsiKoordinatenzeileLesen(z, k);
    if (!e.fehler.empty()) return Umsetzung::Fehler;
    if (k.typ != 0 && k.typ != 1) return Unlesbar(z, e);
    if (k.ergebnis == 57) {
      versatzRechts = k.rechts;
      versatzHoch = k.hoch;
      return Umsetzung::Nichts;
    }
    // A line of a height list (a levelling file) has Rechts and Hoch 0; a
    // line of observations only gives no point.
    if (k.ergebnis != 0 || k.typ != 0 || !(k.koordinaten || k.nurHoehe) || BibIstLeer(k.pnr))
      return Umsetzung::Nichts;
    // The code becomes the KOR line's symbol, one token of the line as the
    // job save writes it and the job open reads it: a code with a blank
    // inside ("BAUM EICHE") refuses the conversion, as the job save refuses
    // such a symbol, rather than give a file the job open refuses.
    if (!UtilKorSymbolGeprueft(Wert(k.pnr), k.code, e.fehler) ||
        UtilKorZeileGeprueft(Wert(k.pnr), k.rechts + versatzRechts, k.hoch + versatzHoch, k.hoehe,
                             k.code, e.zeile, e.fehler) != 0) {
      e.punkt = k.pnr;
      return Umsetzung::Fehler;
    }
    return Umsetzung::Zeile;
  });
}
