// The batch-file format: state, fields, tokens, the common reading loop,
// loading a file for a run, and the batch error message.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <exception>

#include "batch/StapelDienste.h"
#include "batch/Stapelmodul.h"
#include "batch/StapelmodulIntern.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Utilitiesmodul.h"

// ---------------------------------------------------------------------------
// State

StapelZustand& Stapel() {
  static StapelZustand zustand;
  return zustand;
}

void StapelZustandZuruecksetzen() { Stapel() = StapelZustand{}; }

long StapelZeilenzahl() { return static_cast<long>(Stapel().StapelZeilen.size()); }

int StapelDateiLaden(const std::string& Dateiname) {
  std::vector<std::string> zeilen;
  std::string fehler;
  bool ohneEnde = false;
  if (Dateiname.empty() || !TextdateiLesen(Dateiname, zeilen, fehler, ohneEnde)) {
    Meldung("Stapeldatei kann nicht gelesen werden:\r" + Dateiname +
            (fehler.empty() ? std::string() : "\r" + fehler));
    return -1;
  }
  if (static_cast<long>(zeilen.size()) > kStapelMaxZeilen) {
    // The batch error message, naming the first line beyond the limit.
    Meldung("Fehler aufgetreten im Stapel\r" + Dateiname + "\rZeile: " +
            std::to_string(kStapelMaxZeilen + 1) + "\rDie Stapeldatei hat mehr als " +
            std::to_string(kStapelMaxZeilen) + " Zeilen und wird nicht bearbeitet.");
    return -1;
  }
  // Broken off: the last line lacks its end, and no end line stands between
  // the last module line and it.
  bool abgebrochen = ohneEnde;
  for (auto z = zeilen.rbegin(); abgebrochen && z != zeilen.rend(); ++z) {
    if (StapelEndzeile(*z)) abgebrochen = false;
    if (stapel::Gross(stapel::Tokens(*z).naechstes()) == "M") break;
  }
  auto& s = Stapel();
  s.StapelZeilen = std::move(zeilen);
  s.Stapellaufdatei = Dateiname;
  s.StapelPosition = 0;
  s.StapelZeilenzaehler = 0;
  s.StapelAbgebrochen = abgebrochen;
  return 0;
}

bool StapelEndzeile(const std::string& zeile) {
  stapel::Tokens t(zeile);
  const std::string k = stapel::Gross(t.naechstes());
  if (k == "EM") return true;
  if (k != "E") return false;
  const std::string rest = stapel::Gross(stapel::Trim(t.rest()));
  return rest.empty() || rest == "(ENDE)" || rest == "ENDE";
}

void StapelFehlerMelden(const std::string& Grund) {
  std::string text = "Fehler aufgetreten im Stapel\r" + Stapel().Stapellaufdatei +
                     "\rZeile: " + std::to_string(stapel::ZeilennummerZuletzt());
  if (!Grund.empty()) text += "\r" + Grund;
  Meldung(text);
}

namespace stapel {

// ---------------------------------------------------------------------------
// Fields

namespace {
std::string OhneZeilenende(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}
}  // namespace

std::string Pnr8(const Wert& pnr) { return OhneZeilenende(BibFormatPunktnummer(pnr)); }

std::string Zahl(const Wert& wert, int w, int d) { return BibFormatZahl(wert, w, d); }

std::string ZahlVerlustfrei(const Wert& wert, int w, int d) {
  const std::string z = Zahl(wert, w, d);
  if (!wert.istZahl() || z.find('*') != std::string::npos || BibWertAusText(z) == wert.zahl())
    return z;
  // The shortest plain decimal text that reads back as the same double, with
  // at least d decimals.
  std::string t = BibDezimaltext(wert.zahl(), 0);
  if (t.find('.') == std::string::npos) t += '.';
  const int stellen = static_cast<int>(t.size() - t.find('.') - 1);
  if (stellen < d) t.append(static_cast<std::size_t>(d - stellen), '0');
  const std::size_t breite = static_cast<std::size_t>(w + 1 + std::max(stellen, d));
  return std::string(breite > t.size() ? breite - t.size() : 0, ' ') + t;
}

std::string I8(const Wert& wert) { return OhneZeilenende(BibFormatDezimal(wert, 8)); }

std::string ZahlText(double z) { return BibTextAusWert(Wert(z)); }

std::string Tv(const Wert& wert) {
  if (wert.istZahl()) {
    std::string t = ZahlText(wert.zahl());
    return (t.starts_with("-") ? t : " " + t) + " ";
  }
  return OhneZeilenende(BibTextAusWert(wert));
}

std::string T(const Wert& wert) { return OhneZeilenende(BibTextAusWert(wert)); }

Zeile::Zeile(std::string_view anfang) : z_(OhneZeilenende(std::string(anfang))) {}

Zeile& Zeile::lit(std::string_view s) {
  z_ += OhneZeilenende(std::string(s));
  return *this;
}

Zeile& Zeile::feld(std::string_view s) {
  std::string f = OhneZeilenende(std::string(s));
  if (!z_.empty() && !f.empty() && z_.back() != ' ' && f.front() != ' ') z_ += ' ';
  z_ += f;
  return *this;
}

Zeile& Zeile::zone() {
  // Print zones start at columns 1, 15, 29, ...; the step always writes at
  // least one blank (a whole zone when the cursor stands at a zone start).
  const int spalte = BibLaenge(z_);  // characters written so far
  const int bis = (spalte / 14 + 1) * 14;
  z_.append(static_cast<size_t>(bis - spalte), ' ');
  return *this;
}

// ---------------------------------------------------------------------------
// Tokens and conversions

Tokens::Tokens(const std::string& zeile) : z_(zeile), pos_(1) {}

std::string Tokens::naechstes() {
  int p = static_cast<int>(pos_);
  UtilTokenAnfang(z_, p, p);
  std::string token;
  UtilTokenLesen(z_, p, token);
  pos_ = p;
  return token;
}

bool Tokens::naechstesNachZonenschritt() const {
  const long laenge = static_cast<long>(z_.size());
  long p = pos_;
  long luecke = 0;
  while (p <= laenge) {
    const char c = z_[static_cast<size_t>(p - 1)];
    if (c != ' ' && c != '\t' && c != '\0') break;
    ++p;
    ++luecke;
  }
  if (p > laenge) return true;
  const int spalte = BibLaenge(std::string_view(z_).substr(0, static_cast<size_t>(p - 1))) + 1;
  return luecke >= 2 && (spalte - 1) % 14 == 0;
}

std::string Tokens::rest() {
  int p = 0;
  UtilTokenAnfang(z_, static_cast<int>(pos_), p);
  if (p > static_cast<int>(z_.size())) return {};
  return z_.substr(static_cast<size_t>(p - 1));
}

std::string Gross(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Klein(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) { return BibTrimAlles(Wert(s)); }

bool KommaWert(const std::string& token, double& wert) {
  if (token.find('*') != std::string::npos) {
    wert = 0.0;
    return false;
  }
  wert = BibWertAusText(token);
  return true;
}

bool PlainWert(const std::string& token, double& wert) {
  if (token.find('*') != std::string::npos) {
    wert = 0.0;
    return false;
  }
  // The leading number as far as it goes; a "," ends it.
  wert = BibWertAusText(token.substr(0, token.find(',')));
  return true;
}

// ---------------------------------------------------------------------------
// The common reading loop

long ZeilennummerZuletzt() { return Stapel().StapelPosition; }

bool AbgebrocheneZeile(long index) {
  const auto& s = Stapel();
  return s.StapelAbgebrochen && index == StapelZeilenzahl() - 1;
}

int SatzSuchen(std::initializer_list<Satzart> arten, Suchart art, bool mitRiss, Satz& satz,
               int endeCode) {
  auto& s = Stapel();
  for (;;) {
    if (s.StapelPosition < 0 || s.StapelPosition >= StapelZeilenzahl()) {
      // A copy broken off: the module lacks its end line.
      if (s.StapelAbgebrochen) {
        AbgebrochenMelden();
        return kStapelKeineZeilen;
      }
      return endeCode;
    }
    const std::string& zeile = s.StapelZeilen[static_cast<size_t>(s.StapelPosition)];
    Tokens t(zeile);
    const std::string wort = t.naechstes();
    const std::string k = Gross(wort);
    // The next module's start ends this one; it stays for the run to find.
    if (k == "M") return kStapelModulende;
    ++s.StapelPosition;
    ++s.StapelZeilenzaehler;
    if (StapelEndzeile(zeile)) return kStapelModulende;
    // The last line of a copy broken off may end inside its last field.
    if (AbgebrocheneZeile(s.StapelPosition - 1)) {
      AbgebrochenMelden();
      return kStapelKeineZeilen;
    }
    if (k == "C") continue;
    if (k.empty() && art == Suchart::Offen) continue;
    if ((k == "RISS" || k == "BERNR") && art != Suchart::Eng) {
      if (mitRiss) {
        const std::string rest = t.rest();
        if (k == "RISS")
          StapelRissbezeichnungSetzen(BibKopfText(rest));
        else
          StapelBerechnungsnummerSetzen(rest);
        StapelOptRissabfrageSetzen(true);
      }
      continue;
    }
    int i = 0;
    for (const Satzart& a : arten) {
      if (k == a.schluessel) {
        // A line cut before the fields its writer always writes is refused,
        // not read with its missing numbers as 0.
        int felder = 0;
        while (felder < a.felder && !t.naechstes().empty()) ++felder;
        if (felder < a.felder) {
          SatzUnvollstaendigMelden(a.schluessel, a.felder, felder);
          return kStapelKeineZeilen;
        }
        satz.schluessel = k;
        satz.welcher = i;
        satz.zeile = &zeile;
        return kStapelGefunden;
      }
      ++i;
    }
    SatzUnbekanntMelden(wort);
    return kStapelKeineZeilen;
  }
}

// ---------------------------------------------------------------------------
// Writing

bool Anhaengen(const std::vector<std::string>& zeilen) {
  if (!StapelAufzeichnungAktiv()) return true;
  const std::string& name = Stapel().Stapeldateiname;
  std::string fehler;
  if (TextdateiAnhaengen(name, zeilen, fehler)) return true;
  Meldung("Stapeldatei kann nicht geschrieben werden:\r" + name +
              (fehler.empty() ? std::string() : "\r" + fehler),
          MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
  return false;
}

namespace {
std::string Datumszeile() {
  const std::time_t t = std::chrono::system_clock::to_time_t(Jetzt());
  std::tm tm{};
  localtime_r(&t, &tm);
  char datum[32];
  char zeit[16];
  std::strftime(datum, sizeof datum, "%d.%m.%Y", &tm);
  std::strftime(zeit, sizeof zeit, "%H:%M", &tm);
  return std::string("C  Quorvane             ") + datum + "   " + zeit;
}
}  // namespace

std::vector<std::string> Kopf(const std::string& titel, const std::string& datei, bool mitRiss,
                              bool rissAlsTv, const std::string& zusatzKommentar) {
  std::vector<std::string> z;
  z.push_back(Zeile("M  ").lit(titel).str());
  z.push_back(Datumszeile());
  if (!zusatzKommentar.empty()) z.push_back(zusatzKommentar);
  z.push_back(Zeile("C  Datei: ").lit(datei).str());
  if (mitRiss && StapelOptRissabfrage()) {
    const Wert riss = StapelRissbezeichnung();
    const Wert bernr = StapelBerechnungsnummer();
    z.push_back(Zeile("RISS       ").lit(rissAlsTv ? Tv(riss) : T(riss)).str());
    z.push_back(Zeile("BERNR      ").lit(rissAlsTv ? Tv(bernr) : T(bernr)).str());
  }
  return z;
}

namespace {
void EndeRest(std::vector<std::string>& z, const std::string& titel) {
  z.push_back(Zeile("EM  (Ende Modul  ").lit(titel).lit(")").str());
  z.push_back("C " + std::string(24, '_'));
}
}  // namespace

void EndeLang(std::vector<std::string>& z, const std::string& titel) {
  z.push_back("E  (Ende)");
  EndeRest(z, titel);
}

void EndeKurz(std::vector<std::string>& z, const std::string& titel) {
  z.push_back("E Ende");
  EndeRest(z, titel);
}

}  // namespace stapel

std::vector<std::string> StapelZeileZerlegen(const std::string& zeile) {
  std::vector<std::string> t;
  stapel::Tokens tokens(zeile);
  for (std::string s = tokens.naechstes(); !s.empty(); s = tokens.naechstes()) t.push_back(s);
  return t;
}

bool StapelZahlLesen(const std::string& token, double& wert) {
  return stapel::KommaWert(token, wert);
}
