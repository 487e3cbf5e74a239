/*
 * Cuts a line of text into fields by character columns and reads the numbers in them, refusing a
 * damaged field instead of taking part of it. A DialektZeile maps columns to bytes, and the field
 * functions work on the views it hands out. DialektZahl decides what counts as a number; the
 * height, peer and multi-field readers build on it and differ in how they treat a field without a
 * digit. DialektZahlfelderLesen first reads each field alone, then compares the fields with each
 * other to find a lost last digit. Refusals are explained in German through a `grund` pointer that
 * may be null.
 */
#include "store/DialektSpalten.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "store/Bibliotheksmodul.h"

// Keeps a view and copies nothing, so the text must outlive this object and the fields cut from
// it.
DialektZeile::DialektZeile(std::string_view zeile) : text_(zeile) {
  bool ascii = true;
  for (unsigned char c : zeile)
    if (c >= 0x80) {
      ascii = false;
      break;
    }
  // With pure ASCII, column and byte differ only by 1, so start_ stays empty; Byte() takes the
  // empty vector as the sign for this case.
  if (ascii) {
    laenge_ = zeile.size();
    return;
  }
  start_.reserve(zeile.size());
  // UTF-8 continuation bytes have the form 10xxxxxx; a byte of another form starts a character.
  // "aäb" has the bytes 61 C3 A4 62, giving the starts 0, 1, 3 and a length of 3.
  for (size_t i = 0; i < zeile.size(); ++i)
    if ((static_cast<unsigned char>(zeile[i]) & 0xC0) != 0x80) start_.push_back(i);
  laenge_ = start_.size();
}

size_t DialektZeile::Byte(size_t spalte) const {
  if (spalte < 1 || spalte > laenge_) return text_.size();
  return start_.empty() ? spalte - 1 : start_[spalte - 1];
}

std::string_view DialektZeile::feld(size_t von, size_t anzahl) const {
  if (von < 1 || von > laenge_ || anzahl == 0) return {};
  size_t a = Byte(von);
  size_t ende = von + anzahl;  // first column after the field
  // The field runs up to the byte where the next column starts, so a multi-byte last character
  // stays whole.
  size_t b = ende > laenge_ ? text_.size() : Byte(ende);
  return text_.substr(a, b - a);
}

std::string_view DialektZeile::ab(size_t von) const {
  if (von < 1 || von > laenge_) return {};
  return text_.substr(Byte(von));
}

bool DialektAbgeschnitten(const DialektZeile& z, std::initializer_list<DialektFeld> felder,
                          std::string* grund) {
  const size_t n = z.laenge();
  for (const DialektFeld& f : felder) {
    // A line that ends before the field starts is not cut inside it. For a field 41-46, 40
    // characters pass, 44 are refused and 46 pass. With von equal to bis one of the two tests
    // always holds, so a single column never refuses a line.
    if (n < f.von || n >= f.bis) continue;
    if (grund)
      *grund = "Die Zeile endet nach " + std::to_string(n) + " Zeichen, vor dem Ende " + f.name +
               " in Spalte " + std::to_string(f.bis) + ".";
    return true;
  }
  return false;
}

bool DialektAnSeinemPlatz(std::string_view feld) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  // The blank test comes before the last character is looked at, because a field of blanks would
  // otherwise count as shifted.
  if (feld.empty() || !blank(feld.front()) || DialektTrim(feld).empty()) return true;
  return !blank(feld.back());
}

std::string DialektNichtAnSeinemPlatz(const std::string& was, size_t von, size_t bis,
                                      std::string_view feld) {
  return was + " in den Spalten " + std::to_string(von) + "-" + std::to_string(bis) +
         " steht nicht rechtsbündig in seinen Spalten: \"" + std::string(feld) +
         "\" (die Zeile ist verschoben).";
}

namespace {

bool Leer(char c) { return c == ' ' || c == '\t'; }

// How a number field of a line stands: whether it holds a number, whether
// the number reaches the field's last column, whether exactly one blank
// follows it there, and its decimals as written ("512345.67" 2, "12" and
// "12." 0; `punkt` whether it has a decimal point or comma).
struct Zahlstand {
  bool zahl = false;
  bool bisZumEnde = false;
  bool einLeerDahinter = false;
  size_t stellen = 0;
  bool punkt = false;
};

// Looks only at the layout of the text and does not check that it is a number: except for a Höhe,
// any text that is not blank sets `zahl`. A Höhe without a digit leaves it false, so the
// comparisons pass over it.
Zahlstand Stand(std::string_view feld, bool hoehe) {
  Zahlstand s;
  const std::string_view t = DialektTrim(feld);
  if (t.empty() || (hoehe && t.find_first_of("0123456789") == std::string_view::npos)) return s;
  s.zahl = true;
  s.bisZumEnde = !Leer(feld.back());
  s.einLeerDahinter = DialektLetztesZeichenFehlt(feld);
  const size_t p = t.find_first_of(".,");
  s.punkt = p != std::string_view::npos;
  s.stellen = s.punkt ? t.size() - p - 1 : 0;
  return s;
}

std::string Nachkommastellentext(size_t n) {
  if (n == 0) return "ohne Nachkommastellen";
  if (n == 1) return "mit einer Nachkommastelle";
  return "mit " + std::to_string(n) + " Nachkommastellen";
}

}  // namespace

bool DialektLetztesZeichenFehlt(std::string_view feld) {
  return feld.size() >= 2 && Leer(feld.back()) && !Leer(feld[feld.size() - 2]);
}

bool DialektZahlfelderLesen(const DialektZeile& z, std::span<const DialektZahlfeld> felder,
                            std::span<double> werte, std::string* grund) {
  // `werte` needs room for one value per field. When a later field is refused, the values read
  // before it are already stored, so they count only after a true result.
  std::vector<Zahlstand> stand(felder.size());
  for (size_t i = 0; i < felder.size(); ++i) {
    const DialektZahlfeld& f = felder[i];
    const std::string_view feld = z.spalten(f.von, f.bis);
    const bool gelesen =
        f.hoehe ? DialektHoehenfeld(feld, werte[i]) : DialektZahl(feld, werte[i], false);
    if (!gelesen) {
      if (grund) *grund = DialektKeineZahl(f.was, f.von, f.bis, feld);
      return false;
    }
    stand[i] = Stand(feld, f.hoehe);
  }
  // A field with one blank after its number is the writer's field that
  // lost its last digit when a digit there gives the writer's numbers: the
  // line's (other) coordinates reach their last columns with the decimals
  // this one then has. A Höhe is not compared with: files of other
  // programs give it other decimals than the coordinates.
  for (size_t i = 0; i < felder.size(); ++i) {
    if (!stand[i].zahl || !stand[i].einLeerDahinter) continue;
    // The decimals the number had if one digit is missing: "512345.67 " gives 3 and "12. " gives
    // 1. Without a point the lost digit belonged to the integer part, so the other coordinates
    // must have 0 decimals.
    const size_t stellen = stand[i].punkt ? stand[i].stellen + 1 : 0;
    bool andere = false, wieGeschrieben = true;
    for (size_t j = 0; j < felder.size(); ++j) {
      if (j == i || felder[j].hoehe || !stand[j].zahl) continue;
      andere = true;
      wieGeschrieben = wieGeschrieben && stand[j].bisZumEnde && stand[j].stellen == stellen;
    }
    // Without another coordinate there is nothing to compare with, and one that differs in
    // decimals or stops short proves no loss; in both cases the number stands as read.
    if (!andere || !wieGeschrieben) continue;
    if (grund) {
      const DialektZahlfeld& f = felder[i];
      *grund = std::string(f.was) + DialektSpaltenText(f.von, f.bis) + " reicht nicht bis Spalte " +
               std::to_string(f.bis) + ": \"" + std::string(z.spalten(f.von, f.bis)) +
               "\" (die letzte Ziffer fehlt: die Koordinaten der Zeile stehen rechtsbündig " +
               Nachkommastellentext(stellen) + ").";
    }
    return false;
  }
  return true;
}

// The first field that holds a number sets the decimals for the rest. Heights are compared here
// too, unlike in DialektZahlfelderLesen, and a line without numbers gives true.
bool DialektZahlfelderWieGeschrieben(const DialektZeile& z,
                                     std::span<const DialektZahlfeld> felder) {
  bool erste = true;
  size_t stellen = 0;
  for (const DialektZahlfeld& f : felder) {
    const Zahlstand s = Stand(z.spalten(f.von, f.bis), f.hoehe);
    if (!s.zahl) continue;
    if (!s.bisZumEnde || (!erste && s.stellen != stellen)) return false;
    erste = false;
    stellen = s.stellen;
  }
  return true;
}

std::string_view DialektTrim(std::string_view t) {
  size_t a = 0, b = t.size();
  while (a < b && (t[a] == ' ' || t[a] == '\t')) ++a;
  while (b > a && (t[b - 1] == ' ' || t[b - 1] == '\t')) --b;
  return t.substr(a, b - a);
}

std::string_view DialektTrimRechts(std::string_view t) {
  size_t b = t.size();
  while (b > 0 && (t[b - 1] == ' ' || t[b - 1] == '\t')) --b;
  return t.substr(0, b);
}

// `wert` changes only when the result is true. The limit of 40 characters applies after trimming,
// so blanks around the number do not count.
bool DialektZahl(std::string_view feld, double& wert, bool leerErlaubt) {
  std::string_view t = DialektTrim(feld);
  if (t.empty()) {
    if (!leerErlaubt) return false;
    wert = 0.0;
    return true;
  }
  if (t.size() > 40) return false;
  const std::optional<double> zahl = BibZahlAusText(t);
  if (!zahl) return false;
  wert = *zahl;
  return true;
}

bool DialektHoehenfeld(std::string_view feld, double& wert) {
  if (feld.find_first_of("0123456789") == std::string_view::npos) {
    wert = 0.0;
    return true;
  }
  return DialektZahl(feld, wert, false);
}

std::string DialektSpaltenText(size_t von, size_t bis) {
  return von == bis ? " in Spalte " + std::to_string(von)
                    : " in den Spalten " + std::to_string(von) + "-" + std::to_string(bis);
}

std::string DialektKeineZahl(const std::string& was, size_t von, size_t bis,
                             std::string_view feld) {
  const std::string spalten = DialektSpaltenText(von, bis);
  const std::string_view text = DialektTrim(feld);
  if (text.empty()) return was + spalten + " ist leer.";
  return was + spalten + " ist keine Zahl: \"" + std::string(text) + "\".";
}

namespace {
bool OhneZiffer(std::string_view feld) {
  return feld.find_first_of("0123456789") == std::string_view::npos;
}
int PeerFeld(std::string_view feld, const std::string& was, double& wert, std::string* grund) {
  if (DialektZahl(feld, wert, false)) return 1;
  if (grund) *grund = was + " ist keine Zahl: \"" + std::string(DialektTrim(feld)) + "\".";
  return kDialektUnlesbar;
}
}  // namespace

// The digit test comes first and separates "no point" (0) from "damaged" (kDialektUnlesbar):
// "n.v." gives 0, "4512345.6m" is refused. `wert` is set only with the result 1.
int DialektPeerKoordinate(std::string_view feld, const std::string& was, double& wert,
                          std::string* grund) {
  if (OhneZiffer(feld)) return 0;
  return PeerFeld(feld, was, wert, grund);
}

// Never returns 0, since a missing height does not take the point away from the line.
int DialektPeerHoehe(std::string_view feld, const std::string& was, double& wert,
                     std::string* grund) {
  if (OhneZiffer(feld)) {
    wert = 0.0;
    return 1;
  }
  return PeerFeld(feld, was, wert, grund);
}

bool DialektUeberlauf(std::string_view feld) { return feld.find('*') != std::string_view::npos; }

std::string DialektPunktText(const std::string& pnr) {
  std::string t(DialektTrim(pnr));
  return t.empty() ? std::string("Punkt ohne Nummer") : "Punkt " + t;
}

DialektAndereNummern::DialektAndereNummern(std::string datei, std::string warum)
    : datei_(std::move(datei)), warum_(std::move(warum)) {}

// The first call writes the full sentence, calls 2 to 21 add the 20 short entries, and call 22
// closes the list. Later calls only raise the count, so anzahl() stays exact while the text stops
// growing.
void DialektAndereNummern::Merken(const std::string& pnr, const std::string& zurueck) {
  constexpr int kHoechstensGenannt = 20;
  ++anzahl_;
  if (anzahl_ == 1) {
    text_ = DialektPunktText(pnr) + ": Die Punktnummer käme aus " + datei_ +
            " als eine andere zurück: " + warum_ + ", und würde als Punkt " + zurueck +
            " gelesen.";
  } else if (anzahl_ <= kHoechstensGenannt + 1) {
    text_ += (anzahl_ == 2 ? "\rEbenso: " : ", ") + std::string(DialektTrim(pnr)) + " (als " +
             zurueck + ")";
  } else if (anzahl_ == kHoechstensGenannt + 2) {
    text_ += " und weitere";
  }
}

// The two values are tested separately: 512345.678 becomes 3512345.678, while 4512345.678 stays. A
// Hochwert of 612345.678 becomes 5612345.678. Values completed once are not changed by a second
// call, unless they were negative.
void DialektGaussKruegerErgaenzen(double& rechts, double& hoch) {
  if (rechts < 1000000.0) rechts += 3000000.0;
  if (hoch < 5000000.0) hoch += 5000000.0;
}
