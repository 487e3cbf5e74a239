/*
 * Converts between numbers and text, and measures, cuts, pads and trims UTF-8 text by characters
 * instead of bytes. Reading comes in two kinds: the lenient functions take the number at the start
 * and fall back to 0, while the strict ones want the whole text to be a number and otherwise
 * return no value. Output with fixed decimals goes through BibRundenText, which rounds decimal
 * digits; BibFormatMaske lays these out by a mask, and the field formatters pad on the left or
 * show asterisks when a value does not fit. No state is kept between calls.
 */
#include "store/Bibliotheksmodul.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. Counting the other bytes therefore counts
// characters: in "ß" (0xC3 0x9F) only 0xC3 counts.
bool IstFolgebyte(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the character with the 0-based index `zeichen`; the text's
// size when the text has fewer characters.
std::size_t ByteVonZeichen(std::string_view t, int zeichen) {
  if (zeichen <= 0) return 0;
  int n = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (!IstFolgebyte(static_cast<unsigned char>(t[i]))) {
      // Here n is the number of characters that begin before byte i. In "Höhe" index 2 gives byte
      // 3, because the "ö" takes bytes 1 and 2.
      if (n == zeichen) return i;
      ++n;
    }
  }
  return t.size();
}

// The text cut into characters (a lead byte with its continuation bytes;
// stray bytes stand alone).
std::vector<std::string> Zeichen(std::string_view t) {
  std::vector<std::string> z;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // The test for an empty list gives a continuation byte at the very start an element of its
    // own; without it z.back() would have nothing to refer to.
    if (z.empty() || !IstFolgebyte(static_cast<unsigned char>(t[i]))) z.emplace_back();
    z.back() += t[i];
  }
  return z;
}

// Serves as the limit in the width checks. Negative n occurs there too: a field with breite 0 asks
// for 10^-1 when the value is negative.
double Zehnhoch(int n) {
  double p = 1.0;
  if (n >= 0) {
    for (int i = 0; i < n; ++i) p *= 10.0;
  } else {
    for (int i = 0; i < -n; ++i) p /= 10.0;
  }
  return p;
}

// The point is written even for 0 decimals, so the mark has the same width, breite + 1 +
// dezimalen, as the number field it replaces.
std::string Sterne(int breite, int dezimalen) {
  return std::string(static_cast<std::size_t>(std::max(breite, 0)), '*') + "." +
         std::string(static_cast<std::size_t>(std::max(dezimalen, 0)), '*');
}

// Pads only and never cuts: a longer text comes back whole and pushes later columns to the right.
// The width counts characters, so umlauts do not shift the alignment.
std::string LinksAuffuellen(std::string s, int breite) {
  int n = BibLaenge(s);
  if (n < breite) s.insert(0, static_cast<std::size_t>(breite - n), ' ');
  return s;
}

// False for a number that is infinite or undefined (NaN).
bool Endlich(const Wert& w) { return !w.istZahl() || std::isfinite(w.zahl()); }

// Reads sign, digits and one decimal point from the start (after blanks and
// tabs); the text holds "." as decimal point already.
double ZahlLesen(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  bool negativ = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negativ = t[i] == '-';
    ++i;
  }
  std::string ganz, bruch;
  bool punkt = false;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (c >= '0' && c <= '9') {
      (punkt ? bruch : ganz) += c;
    } else if (c == '.' && !punkt) {
      punkt = true;
    } else {
      // The first character that fits no number ends the reading without an error: "12abc" gives
      // 12, "1.2.3" gives 1.2 and "1e5" gives 1.
      break;
    }
  }
  if (ganz.empty() && bruch.empty()) return 0.0;
  std::string zahl = (ganz.empty() ? std::string("0") : ganz);
  if (!bruch.empty()) zahl += "." + bruch;
  double wert = 0.0;
  auto [ende, fehler] =
      std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert, std::chars_format::fixed);
  if (fehler != std::errc() || ende != zahl.data() + zahl.size() || !std::isfinite(wert)) {
    return 0.0;
  }
  // "-0" gives plain 0 without a sign bit.
  if (wert == 0.0) return 0.0;
  return negativ ? -wert : wert;
}

}  // namespace

// ---------------------------------------------------------------------------

std::string BibTextAusWert(const Wert& wert) {
  switch (wert.art()) {
    case Wert::Art::Text:
      return wert.text();
    case Wert::Art::Zahl:
      // Fifteen significant digits hide the binary remainder: the double sum 0.1 + 0.2 appears as
      // "0.3".
      return BibDezimaltext(wert.zahl(), 15);
    default:
      return "";
  }
}

// Never writes an exponent. With stellen of 0 or less the shortest text that reads back as the
// same double is used; infinite and undefined values become "0".
std::string BibDezimaltext(double wert, int stellen) {
  if (wert == 0.0 || !std::isfinite(wert)) return "0";
  // The digits and the exponent of the scientific form ("-1.25000e-05"):
  // correctly rounded to the significant digits asked for, or the shortest
  // that read back as the same double.
  char puffer[64];
  // The precision counts the digits after the point, and the scientific form has one digit before
  // it, hence the minus 1.
  const std::to_chars_result r =
      stellen > 0 ? std::to_chars(puffer, puffer + sizeof puffer, wert,
                                  std::chars_format::scientific, std::min(stellen, 17) - 1)
                  : std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific);
  const std::string_view t(puffer, static_cast<std::size_t>(r.ptr - puffer));
  const std::size_t e = t.find('e');
  std::string ziffern;
  for (char c : t.substr(0, e))
    if (c >= '0' && c <= '9') ziffern += c;
  while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
  const char* anfang = t.data() + e + 1;
  // std::from_chars accepts a minus but no plus, so the plus has to be skipped first.
  if (*anfang == '+') ++anfang;
  int exponent = 0;
  std::from_chars(anfang, t.data() + t.size(), exponent);
  // The same digits laid out around the decimal point: `vorn` of them stand
  // before it.
  const long vorn = exponent + 1L;
  const long n = static_cast<long>(ziffern.size());
  std::string text = wert < 0 ? "-" : "";
  if (vorn <= 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-vorn), '0');
    text += ziffern;
  } else if (vorn >= n) {
    text += ziffern;
    text.append(static_cast<std::size_t>(vorn - n), '0');
  } else {
    text.append(ziffern, 0, static_cast<std::size_t>(vorn));
    text += '.';
    text.append(ziffern, static_cast<std::size_t>(vorn), std::string::npos);
  }
  return text;
}

// Changes the caller's text: its commas stay replaced by points afterwards. The overload for a
// const text works on a copy instead.
double BibWertAusText(std::string& text) {
  BibTextErsetzen(text, ",", ".");
  return ZahlLesen(text);
}

double BibWertAusText(const std::string& text) {
  std::string kopie = text;
  return BibWertAusText(kopie);
}

double BibWertAusText(Wert& wert) {
  if (wert.istZahl()) return std::isfinite(wert.zahl()) ? wert.zahl() : 0.0;
  if (!wert.istText()) return 0.0;
  std::string t = wert.text();
  double z = BibWertAusText(t);
  // The text with points instead of commas is stored back, so the value stays a text and does not
  // become a number.
  wert = Wert(std::move(t));
  return z;
}

double BibZahlAusWert(const Wert& wert) {
  if (wert.istZahl()) return std::isfinite(wert.zahl()) ? wert.zahl() : 0.0;
  if (wert.istText()) return BibWertAusText(wert.text());
  return 0.0;
}

namespace {
// The result is a view into the given text and must not outlive it. Only blanks and tabs are
// removed, not line ends.
std::string_view OhneRand(std::string_view t) {
  const std::size_t a = t.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  return t.substr(a, t.find_last_not_of(" \t") - a + 1);
}
}  // namespace

std::optional<double> BibZahlAusText(std::string_view text) {
  const std::string_view t = OhneRand(text);
  // This check guarantees at least one digit and at most one decimal mark, which is why t[0] and
  // t[i] may be read below without a length test. "-4.500.000" ends here because of its second
  // point.
  if (!BibIstDezimalzahl(t)) return std::nullopt;
  std::size_t i = 0;
  const bool negativ = t[0] == '-';
  if (t[0] == '+' || t[0] == '-') ++i;
  std::string zahl;
  if (t[i] == '.' || t[i] == ',') zahl = "0";
  for (; i < t.size(); ++i) zahl += t[i] == ',' ? '.' : t[i];
  if (zahl.back() == '.') zahl.pop_back();
  double wert = 0.0;
  const auto [ende, fehler] =
      std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert, std::chars_format::fixed);
  // A number too large for a double yields no value here, whereas ZahlLesen turns it into 0.
  if (fehler != std::errc() || ende != zahl.data() + zahl.size() || !std::isfinite(wert))
    return std::nullopt;
  if (wert == 0.0) return 0.0;
  return negativ ? -wert : wert;
}

std::optional<long long> BibGanzzahlAusText(std::string_view text) {
  std::string_view t = OhneRand(text);
  if (t.empty() || !BibIstDezimalzahl(t) || t.find_first_of(".,") != std::string_view::npos)
    return std::nullopt;
  // std::from_chars takes a minus itself but refuses a plus. A number beyond the range of long
  // long yields no value.
  if (t[0] == '+') t.remove_prefix(1);
  long long wert = 0;
  const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
  if (fehler != std::errc() || ende != t.data() + t.size()) return std::nullopt;
  return wert;
}

// ---------------------------------------------------------------------------

std::string BibRundenText(double x, int dezimalen) {
  // The result is the magnitude only; callers add the sign. The limit of 30 also keeps the digits
  // inside the buffer: the largest exponent, 308, gives 308 - 14 + 30 = 324 zeros after 15 digits,
  // 339 in all.
  dezimalen = std::clamp(dezimalen, 0, 30);
  double ax = std::fabs(x);
  // The rounded value times 10^dezimalen, as digits without leading zeros
  // ("0" for zero): 15 significant digits and up to 308 + 30 zeros after them.
  char ziffern[400];
  int n = 0;
  if (ax == 0.0 || !std::isfinite(ax)) {
    ziffern[n++] = '0';
  } else {
    // The value with 15 significant digits (as it was typed or read), then
    // rounded half away from zero at the wanted decimal.
    // std::to_chars with a precision writes exactly what printf's "%.14e"
    // writes, at a fraction of its cost.
    char puffer[64];
    // Rounding starts from decimal digits because the binary value can lie just below a half.
    // 1.005 is stored slightly too small, but its 15 digits are 100500000000000, so two decimals
    // give "1.01".
    auto ende =
        std::to_chars(puffer, puffer + sizeof puffer, ax, std::chars_format::scientific, 14);
    const char* e = std::find(puffer, ende.ptr, 'e');
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), ende.ptr, exponent);
    char d[15];  // the 15 digits
    d[0] = puffer[0];
    // puffer[1] is the decimal point; the other 14 digits stand at positions 2 to 15.
    std::copy(puffer + 2, puffer + 16, d + 1);
    // Read as a whole number, the 15 digits are the value times 10^(14 - exponent). This is how
    // many places they still have to move: to the left zeros are appended, to the right digits are
    // dropped and rounded.
    const int verschiebung = exponent - 14 + dezimalen;
    if (verschiebung >= 0) {
      std::copy(d, d + 15, ziffern);
      n = 15;
      for (int i = 0; i < verschiebung; ++i) ziffern[n++] = '0';
    } else {
      const int behalten = 15 + verschiebung;
      // Below zero the value is less than a tenth of the last place and cannot round up. At
      // exactly 0 it still can: 0.006 with two decimals keeps no digit, but its first digit 6
      // rounds "0" up to "1", giving "0.01".
      if (behalten < 0) {
        ziffern[n++] = '0';
      } else {
        std::copy(d, d + behalten, ziffern);
        n = behalten;
        const bool aufrunden = d[behalten] >= '5';
        if (n == 0) ziffern[n++] = '0';
        if (aufrunden) {
          // The carry runs through the nines. If all digits are nines, the number grows by one
          // place: 9.996 with two decimals goes from "999" to "1000" and ends as "10.00".
          int i = n - 1;
          while (i >= 0 && ziffern[i] == '9') ziffern[i--] = '0';
          if (i < 0) {
            std::copy_backward(ziffern, ziffern + n, ziffern + n + 1);
            ziffern[0] = '1';
            ++n;
          } else {
            ++ziffern[i];
          }
        }
      }
    }
    int erste = 0;
    while (erste < n && ziffern[erste] == '0') ++erste;
    if (erste == n) {
      ziffern[0] = '0';
      n = 1;
    } else if (erste > 0) {
      std::copy(ziffern + erste, ziffern + n, ziffern);
      n -= erste;
    }
  }
  if (dezimalen == 0) return std::string(ziffern, static_cast<std::size_t>(n));
  // At least one digit before the point, then exactly `dezimalen` after it.
  std::string t;
  // The last `dezimalen` digits belong behind the point. 0.05 with two decimals has the single
  // digit "5", so vorn is 0 and one zero is filled in: "0.05".
  const int vorn = n > dezimalen ? n - dezimalen : 0;
  t.reserve(static_cast<std::size_t>(std::max(vorn, 1) + 1 + dezimalen));
  if (vorn == 0) {
    t += '0';
  } else {
    t.append(ziffern, static_cast<std::size_t>(vorn));
  }
  t += '.';
  if (n < dezimalen) t.append(static_cast<std::size_t>(dezimalen - n), '0');
  t.append(ziffern + vorn, static_cast<std::size_t>(n - vorn));
  return t;
}

// Going through the decimal text gives the double nearest to the rounded number. Halves go away
// from zero on both sides: 2.5 becomes 3 and -2.5 becomes -3.
double BibRunden(double x, int dezimalen) {
  double r = 0.0;
  std::string t = BibRundenText(x, dezimalen);
  std::from_chars(t.data(), t.data() + t.size(), r, std::chars_format::fixed);
  return x < 0 ? -r : r;
}

std::string BibFormatMaske(double wert, std::string_view maske) {
  std::size_t punkt = maske.find('.');
  std::string_view ganzMaske = maske.substr(0, punkt);
  std::string_view bruchMaske =
      punkt == std::string_view::npos ? std::string_view() : maske.substr(punkt + 1);
  // A "0" in the mask forces a digit, a "#" allows one. Before the point the number of zeros
  // counts; after it the position of the last zero does, so "0.##0" shows all three decimals.
  int mindestGanz = static_cast<int>(std::count(ganzMaske.begin(), ganzMaske.end(), '0'));
  int stellen = 0, mindestBruch = 0;
  for (char c : bruchMaske) {
    if (c == '0' || c == '#') ++stellen;
    if (c == '0') mindestBruch = stellen;
  }
  if (!std::isfinite(wert)) wert = 0.0;
  std::string t = BibRundenText(wert, stellen);
  std::string ganz = t, bruch;
  if (std::size_t p = t.find('.'); p != std::string::npos) {
    ganz = t.substr(0, p);
    bruch = t.substr(p + 1);
  }
  // Drops even the single zero before the point; only a "0" in the mask brings it back. 0.5 gives
  // ".5" with "#.0" and "0.5" with "0.0".
  std::size_t erste = ganz.find_first_not_of('0');
  ganz = erste == std::string::npos ? std::string() : ganz.substr(erste);
  if (static_cast<int>(ganz.size()) < mindestGanz) {
    ganz.insert(0, static_cast<std::size_t>(mindestGanz - static_cast<int>(ganz.size())), '0');
  }
  while (static_cast<int>(bruch.size()) > mindestBruch && bruch.back() == '0') bruch.pop_back();
  if (static_cast<int>(bruch.size()) < mindestBruch) {  // beyond 30 decimals
    bruch.append(static_cast<std::size_t>(mindestBruch - static_cast<int>(bruch.size())), '0');
  }
  std::string ergebnis = wert < 0 ? "-" : "";
  ergebnis += ganz;
  if (punkt != std::string_view::npos) ergebnis += "." + bruch;
  return ergebnis;
}

// ---------------------------------------------------------------------------

std::string BibFormatZahlKern(const Wert& wert, int breite, int dezimalen, bool nullen) {
  dezimalen = std::max(dezimalen, 0);
  // A missing value fills the field with blanks of the same width, so the columns after it stay in
  // place.
  if (wert.istLeer() || wert.istNull()) return BibLeerzeichen(breite + 1 + dezimalen);
  breite = std::max(breite, 0);
  // An infinite or undefined result of a computation fits no field.
  if (!Endlich(wert)) return Sterne(breite, dezimalen);
  double v = BibZahlAusWert(wert);
  if (v >= Zehnhoch(breite)) return Sterne(breite, dezimalen);
  // The minus sign uses one of the integer places. With breite 3, 999 and -99 fit, while -100
  // becomes asterisks.
  if (v < 0 && -v >= Zehnhoch(breite - 1)) return Sterne(breite, dezimalen);
  // The shortcut leaves out three cases for the mask below: leading zeros, a field without an
  // integer place, and more than 30 decimals, where BibRundenText stops.
  if (!nullen && breite > 0 && dezimalen <= 30) {
    // The mask "#...#0.#...#0" (or "#...#0") shows every decimal and at least
    // one integer digit: the rounded digits with the sign, as BibFormatMaske
    // gives them.
    std::string t = BibRundenText(v, dezimalen);
    if (v < 0) t.insert(t.begin(), '-');
    return LinksAuffuellen(std::move(t), breite + 1 + dezimalen);
  }
  // With breite 4 and 3 decimals the mask becomes "###0.##0", or "0000.000" when zeros are wanted.
  const char platz = nullen ? '0' : '#';
  std::string maske;
  if (breite > 1) maske.append(static_cast<std::size_t>(breite - 1), platz);
  if (dezimalen > 0) {
    maske += breite > 0 ? "0." : ".";
  } else {
    maske += "0";
  }
  if (dezimalen > 1) maske.append(static_cast<std::size_t>(dezimalen - 1), platz);
  if (dezimalen > 0) maske += "0";
  return LinksAuffuellen(BibFormatMaske(v, maske), breite + 1 + dezimalen);
}

std::string BibFormatZahl(const Wert& wert, int breite, int dezimalen) {
  if (breite >= 0) return BibFormatZahlKern(wert, breite, dezimalen, false);
  // A negative breite asks for the bare number without padding: 5.5 with two decimals gives
  // "5.50".
  return BibTrimAlles(BibFormatZahlKern(wert, 20, dezimalen, false));
}

// Fills with zeros instead of blanks: 7.5 with breite 3 and two decimals gives "007.50".
std::string BibFormatZahlDirekt(const Wert& wert, int breite, int dezimalen) {
  return BibFormatZahlKern(wert, breite, dezimalen, true);
}

std::string BibFormatPunktnummer(const Wert& wert) {
  // A missing number is a single "*" and is not padded to 8 like the other results.
  if (wert.istLeer() || wert.istNull()) return "*";
  if (wert.istZahl()) return LinksAuffuellen(BibFormatMaske(BibZahlAusWert(wert), "#######0"), 8);
  return LinksAuffuellen(wert.text(), 8);
}

std::string BibFormatDezimal(const Wert& wert, int breite) {
  // Text passes through as it is, even when it is no number or is longer than the field. An empty
  // value, unlike Null, is shown as 0.
  if (wert.istText()) return LinksAuffuellen(wert.text(), breite);
  if (wert.istNull()) return breite > 0 ? std::string(static_cast<std::size_t>(breite), '*') : "*";
  double v = BibZahlAusWert(wert);
  if (breite > 0 && (v >= Zehnhoch(breite) || !Endlich(wert)))
    return std::string(static_cast<std::size_t>(breite), '*');
  if (!Endlich(wert)) return "*";
  // Below 1e15 a whole number has at most 15 digits, so the cut to 15 digits in BibRundenText
  // would not alter it and both ways agree. It also fits into long long.
  if (v == std::floor(v) && std::fabs(v) < 1e15 && !(v == 0 && std::signbit(v))) {
    // A whole number is its digits: the same text as the mask gives, faster.
    char kurz[24];
    auto [ende, fehler] = std::to_chars(kurz, kurz + sizeof kurz, static_cast<long long>(v));
    if (fehler == std::errc()) return LinksAuffuellen(std::string(kurz, ende), breite);
  }
  std::string maske =
      breite > 1 ? std::string(static_cast<std::size_t>(breite - 1), '#') + "0" : std::string("0");
  return LinksAuffuellen(BibFormatMaske(v, maske), breite);
}

// 7 with breite 3 gives "007"; a value that needs more places becomes asterisks.
std::string BibFormatNullen(const Wert& wert, int breite) {
  double v = BibZahlAusWert(wert);
  if (v >= Zehnhoch(breite) || !Endlich(wert)) {
    return std::string(static_cast<std::size_t>(std::max(breite, 0)), '*');
  }
  std::string maske(static_cast<std::size_t>(std::max(breite, 1)), '0');
  return BibFormatMaske(v, maske);
}

std::string BibFormatBisDreiNachkomma(const Wert& wert) {
  if (!Endlich(wert)) return Sterne(8, 3);
  // The width of 12 is 8 integer places, the point and 3 decimals. The closing "0" of the mask
  // keeps all three: 1.5 appears as "1.500".
  return LinksAuffuellen(BibFormatMaske(BibZahlAusWert(wert), "#######0.##0"), 12);
}

double BibGonGefaltet(double gon, int dezimalen) {
  if (!std::isfinite(gon)) return gon;
  // Rounding has to come before folding. 399.99996 with four decimals rounds to 400 and folds to
  // 0; folded first, it would be shown as 400.0000. A negative angle is counted on from 400: -0.5
  // gives 399.5.
  double r = std::fmod(BibRunden(gon, dezimalen), 400.0);
  if (r < 0) r += 400.0;
  // Counting on from 400 may leave a trace below the last place shown.
  r = BibRunden(r, dezimalen);
  if (r >= 400.0) r -= 400.0;
  return r == 0 ? 0.0 : r;
}

std::string BibFormatGon(const Wert& wert, int breite, int dezimalen) {
  // These values skip the folding, so a missing angle stays a blank field and an undefined one
  // shows asterisks.
  if (wert.istLeer() || wert.istNull() || (wert.istZahl() && !std::isfinite(wert.zahl())))
    return BibFormatZahl(wert, breite, dezimalen);
  return BibFormatZahl(Wert(BibGonGefaltet(BibZahlAusWert(wert), dezimalen)), breite, dezimalen);
}

std::string BibWinkelGonText(double grad) { return BibFormatGon(Wert(grad / 0.9), 3, 4) + " gon"; }

// ---------------------------------------------------------------------------

std::string BibTextLinksbuendig(const std::string& text, int breite) {
  int n = BibLaenge(text);
  if (n < breite) return text + std::string(static_cast<std::size_t>(breite - n), ' ');
  // A text that is too long loses its end here; BibTextRechtsbuendig cuts the beginning instead.
  if (n > breite) return BibLinks(text, breite);
  return text;
}

std::string BibTextRechtsbuendig(const std::string& text, int breite) {
  int n = BibLaenge(text);
  if (n < breite) return std::string(static_cast<std::size_t>(breite - n), ' ') + text;
  if (n > breite) return BibRechts(text, breite);
  return text;
}

std::string BibLeerzeichen(int anzahl) {
  return anzahl > 0 ? std::string(static_cast<std::size_t>(anzahl), ' ') : std::string();
}

std::string BibTrimAlles(const Wert& wert) {
  std::string t = BibTextAusWert(wert);
  std::size_t a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  std::size_t e = t.find_last_not_of(" \t");
  return t.substr(a, e - a + 1);
}

void BibTextErsetzen(std::string& text, const std::string& suchen, const std::string& ersetzen) {
  if (suchen == ersetzen || text.empty() || suchen.empty()) return;
  // An ASCII byte never occurs inside a multi-byte UTF-8 character, so single ASCII characters can
  // be exchanged byte by byte.
  if (suchen.size() == 1 && ersetzen.size() == 1 && static_cast<unsigned char>(suchen[0]) < 0x80 &&
      static_cast<unsigned char>(ersetzen[0]) < 0x80) {
    std::replace(text.begin(), text.end(), suchen[0], ersetzen[0]);
    return;
  }
  std::vector<std::string> t = Zeichen(text);
  const std::vector<std::string> s = Zeichen(suchen);
  const std::vector<std::string> r = Zeichen(ersetzen);
  // Each round overwrites characters from the match onward, so the number of characters stays the
  // same: "bc" replaced by "x" turns "abcd" into "axcd". The search restarts at the beginning each
  // time, and the limit on rounds ends the loop when the replacement itself contains the searched
  // text.
  for (std::size_t runde = 0; runde <= t.size(); ++runde) {
    auto pos = std::search(t.begin(), t.end(), s.begin(), s.end());
    if (pos == t.end()) break;
    std::size_t p = static_cast<std::size_t>(pos - t.begin());
    for (std::size_t i = 0; i < r.size() && p + i < t.size(); ++i) t[p + i] = r[i];
  }
  std::string neu;
  neu.reserve(text.size());
  for (const auto& z : t) neu += z;
  text = std::move(neu);
}

// Only blanks count as empty; a tab makes the text non-empty.
bool BibIstLeer(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

// Checks the characters only, not their order: "+-" and an empty text pass. BibIstDezimalzahl
// tests for a real number.
bool BibIstZahltext(const std::string& text) {
  return text.find_first_not_of("0123456789 \t,.+-") == std::string::npos;
}

std::size_t BibFuehrendeZahlLaenge(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool ziffer = false, punkt = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ziffer = true;
    } else if ((c == '.' || c == ',') && !punkt) {
      punkt = true;
    } else {
      break;
    }
  }
  // Without a digit the length is 0, so a lone sign or point is no number. "-4.500.000" gives 6,
  // as the second point ends the run.
  return ziffer ? i : 0;
}

bool BibIstDezimalzahl(std::string_view text) {
  const std::size_t n = BibFuehrendeZahlLaenge(text);
  return n > 0 && n == text.size();
}

std::string BibTeiltext(const std::string& text, int vonRechts, int laenge) {
  int n = BibLaenge(text);
  // vonRechts counts from the end, with 1 as the last character. In "ABCDE", vonRechts 3 and
  // laenge 2 give p = 3 and the result "CD".
  int p = n - vonRechts + 1;
  if (p < 1 || p > n) return "";
  if (p + laenge > n) return BibMitte(text, p);
  if (laenge <= 0) return "";
  return BibMitte(text, p, laenge);
}

std::string BibPfadVerbinden(const std::string& verzeichnis, const std::string& name) {
  // Without a directory the result is empty even if a name is given; the name alone is not
  // returned.
  if (verzeichnis.empty()) return "";
  if (name.empty()) return verzeichnis;
  auto trenner = [](char c) { return c == '/' || c == '\\'; };
  bool hinten = trenner(verzeichnis.back());
  bool vorn = trenner(name.front());
  if (hinten && vorn) return verzeichnis.substr(0, verzeichnis.size() - 1) + name;
  if (!hinten && !vorn) return verzeichnis + "/" + name;
  return verzeichnis + name;
}

std::string BibTitelText(const std::string& text) { return text; }
std::string BibKopfText(const std::string& text) { return text; }

// ---------------------------------------------------------------------------

namespace {
// Case mapping of ASCII and of the Latin-1 letters U+00C0 ... U+00FE (two
// UTF-8 bytes 0xC3 0x80 ... 0xBE; capitals and small letters 0x20 apart,
// except U+00D7 / U+00F7 and "ß" U+00DF).
std::string FallAbbilden(std::string_view text, bool gross) {
  std::string r(text);
  for (size_t i = 0; i < r.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(r[i]);
    if (gross && c >= 'a' && c <= 'z') r[i] = static_cast<char>(c - 0x20);
    if (!gross && c >= 'A' && c <= 'Z') r[i] = static_cast<char>(c + 0x20);
    if (c == 0xC3 && i + 1 < r.size()) {
      const unsigned char d = static_cast<unsigned char>(r[i + 1]);
      // Only the second byte changes, so the length in bytes stays the same: "ä" (0xC3 0xA4)
      // becomes "Ä" (0xC3 0x84). "ß" has 0x9F and lies outside the range.
      if (gross && d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
      if (!gross && d >= 0x80 && d <= 0x9E && d != 0x97) r[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return r;
}
}  // namespace

std::string BibGross(std::string_view text) { return FallAbbilden(text, true); }
std::string BibKlein(std::string_view text) { return FallAbbilden(text, false); }

int BibLaenge(std::string_view text) {
  int n = 0;
  for (char c : text) {
    if (!IstFolgebyte(static_cast<unsigned char>(c))) ++n;
  }
  return n;
}

std::string BibLinks(std::string_view text, int anzahl) {
  if (anzahl <= 0) return "";
  // If the text has fewer characters, ByteVonZeichen returns its size and the whole text comes
  // back.
  return std::string(text.substr(0, ByteVonZeichen(text, anzahl)));
}

std::string BibRechts(std::string_view text, int anzahl) {
  if (anzahl <= 0) return "";
  int n = BibLaenge(text);
  if (anzahl >= n) return std::string(text);
  return std::string(text.substr(ByteVonZeichen(text, n - anzahl)));
}

std::string BibMitte(std::string_view text, int start, int anzahl) {
  // Positions are 1-based, and a smaller start is taken as 1. A negative anzahl means up to the
  // end. In "Höhe", start 2 with 2 characters gives "öh", bytes 1 to 3.
  if (start < 1) start = 1;
  std::size_t a = ByteVonZeichen(text, start - 1);
  if (a >= text.size()) return "";
  if (anzahl < 0) return std::string(text.substr(a));
  std::size_t e = ByteVonZeichen(text, start - 1 + anzahl);
  return std::string(text.substr(a, e - a));
}
