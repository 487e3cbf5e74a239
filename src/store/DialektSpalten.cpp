#include "store/DialektSpalten.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "store/Bibliotheksmodul.h"

DialektZeile::DialektZeile(std::string_view zeile) : text_(zeile) {
  bool ascii = true;
  for (unsigned char c : zeile)
    if (c >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii) {
    laenge_ = zeile.size();
    return;
  }
  start_.reserve(zeile.size());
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
  if (feld.empty() || !blank(feld.front()) || DialektTrim(feld).empty()) return true;
  return !blank(feld.back());
}

std::string DialektNichtAnSeinemPlatz(const std::string& was, size_t von, size_t bis,
                                      std::string_view feld) {
  return was + " in den Spalten " + std::to_string(von) + "-" + std::to_string(bis) +
         " steht nicht rechtsbündig in seinen Spalten: \"" + std::string(feld) +
         "\" (die Zeile ist verschoben).";
}

bool DialektBisZurLetztenSpalte(std::string_view feld) {
  if (DialektTrim(feld).empty()) return true;
  return feld.back() != ' ' && feld.back() != '\t';
}

std::string DialektNichtBisZurLetztenSpalte(const std::string& was, size_t von, size_t bis,
                                            std::string_view feld) {
  return was + DialektSpaltenText(von, bis) + " reicht nicht bis Spalte " + std::to_string(bis) +
         ": \"" + std::string(feld) +
         "\" (die Zahl steht rechtsbündig in ihren Spalten; ihr fehlt die letzte Ziffer, oder "
         "sie ist verschoben).";
}

bool DialektZahlLesen(const DialektZeile& z, size_t von, size_t bis, const std::string& was,
                      double& wert, std::string* grund) {
  const std::string_view feld = z.spalten(von, bis);
  if (!DialektZahl(feld, wert, false)) {
    if (grund) *grund = DialektKeineZahl(was, von, bis, feld);
    return false;
  }
  if (DialektBisZurLetztenSpalte(feld)) return true;
  if (grund) *grund = DialektNichtBisZurLetztenSpalte(was, von, bis, feld);
  return false;
}

bool DialektHoeheLesen(const DialektZeile& z, size_t von, size_t bis, double& wert,
                       std::string* grund) {
  const std::string_view feld = z.spalten(von, bis);
  if (!DialektHoehenfeld(feld, wert)) {
    if (grund) *grund = DialektKeineZahl("Die Höhe", von, bis, feld);
    return false;
  }
  // A field without a digit is no height, whatever stands in its columns.
  if (feld.find_first_of("0123456789") == std::string_view::npos ||
      DialektBisZurLetztenSpalte(feld))
    return true;
  if (grund) *grund = DialektNichtBisZurLetztenSpalte("Die Höhe", von, bis, feld);
  return false;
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

int DialektPeerKoordinate(std::string_view feld, const std::string& was, double& wert,
                          std::string* grund) {
  if (OhneZiffer(feld)) return 0;
  return PeerFeld(feld, was, wert, grund);
}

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

void DialektGaussKruegerErgaenzen(double& rechts, double& hoch) {
  if (rechts < 1000000.0) rechts += 3000000.0;
  if (hoch < 5000000.0) hoch += 5000000.0;
}
