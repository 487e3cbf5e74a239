// Fuzzes the coordinate-file readers: DateiKoordinatenLesen with every
// registered Dateiformatcode (KOR, Katasteramt, Elcovision, GeoMap, GSI, free
// format, GEOGRAF, EDBS, ALK), the smaller KOR readers (point range, point
// list, value list, line count), the KOR line readers themselves and the
// whole-file checks of geographic coordinates and the Höhenliste.
//
// Input: byte 1 picks the reader, byte 2 the mode of a second reading into
// the filled store (0 append, -1 only new numbers), bytes 3 to 12 the column
// description of the free format. The rest is the file, written unchanged to
// the process folder.
//
// A KOR file read without failure is written back with the KOR writer and
// read again: the same points must come back (nothing lost or changed
// beyond the written decimals).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzHilfe.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/DialektRegistrierung.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"

namespace {

constexpr std::array<int, 9> kCodes = {0, 1, 2, 3, 4, 5, 6, 10, 11};

struct Punkt {
  std::string pnr, symbol;
  double r, h, z;
};

std::vector<Punkt> Speicherinhalt() {
  std::vector<Punkt> p;
  for (int k = 0; k < Kor().KorAnzahl(); ++k)
    p.push_back({Kor().KorPnr(k), Kor().KorSymbol(k), Kor().KorRechts(k), Kor().KorHoch(k),
                 Kor().KorHoehe(k)});
  return p;
}

bool Nah(double a, double b) { return std::fabs(a - b) <= 0.0006; }

// Whether a text survives the way to a Windows-1252 file and back.
bool Darstellbar(const std::string& s) { return Utf8AusCp1252(Cp1252AusUtf8(s)) == s; }

// A text as it comes back from a Windows-1252 file that the reader takes as
// UTF-8 (its bytes above 127 form valid UTF-8, as those of a text such as
// "Ã¤" do): the file's bytes read as UTF-8, limited to Windows-1252.
std::string AlsUtf8Gelesen(const std::string& s) {
  return Utf8AusCp1252(Cp1252AusUtf8(Cp1252AusUtf8(s)));
}

// Write the store as KOR and read it back: the same points.
// Skipped when a text has no Windows-1252 form: a file that begins with a
// UTF-8 byte-order mark is taken unconverted (malformed bytes and characters
// beyond Windows-1252 included), and the writer puts "?" in their place.
// When the written file's bytes above 127 form valid UTF-8, the texts come
// back as the reader's rule for such a file has it (AlsUtf8Gelesen).
void KorRundreise() {
  const std::vector<Punkt> vorher = Speicherinhalt();
  for (const Punkt& p : vorher)
    if (!Darstellbar(p.pnr) || !Darstellbar(p.symbol)) return;
  const std::string ziel = (fuzzhilfe::Prozessordner().pfad() / "rundreise.kor").string();
  if (DateiKoordinatenSchreiben(ziel) != 0) return;  // a value that does not fit: refused
  std::string bytes, fehler;
  if (!DateiBytesLesen(ziel, bytes, fehler)) __builtin_trap();
  const bool utf8 = std::any_of(bytes.begin(), bytes.end(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) &&
                    TextIstUtf8(bytes);
  std::vector<Punkt> erwartet = vorher;
  if (utf8) {
    for (Punkt& p : erwartet) {
      p.pnr = AlsUtf8Gelesen(p.pnr);
      p.symbol = AlsUtf8Gelesen(p.symbol);
    }
  }
  std::string name = ziel;
  if (DateiKoordinatenLesen(name, 1, 0) != 0) __builtin_trap();
  std::vector<Punkt> nachher = Speicherinhalt();
  if (nachher.size() != erwartet.size()) __builtin_trap();
  if (utf8) {
    // Numbers read otherwise may sort otherwise.
    auto vor = [](const Punkt& a, const Punkt& b) {
      return std::tie(a.pnr, a.symbol, a.r, a.h, a.z) < std::tie(b.pnr, b.symbol, b.r, b.h, b.z);
    };
    std::sort(erwartet.begin(), erwartet.end(), vor);
    std::sort(nachher.begin(), nachher.end(), vor);
  }
  for (size_t i = 0; i < erwartet.size(); ++i) {
    const Punkt &a = erwartet[i], &b = nachher[i];
    if (a.pnr != b.pnr || a.symbol != b.symbol || !Nah(a.r, b.r) || !Nah(a.h, b.h) ||
        !Nah(a.z, b.z)) {
      std::fprintf(stderr,
                   "KOR round trip, slot %zu:\n  read    [%s] %.6f %.6f %.6f [%s]\n"
                   "  re-read [%s] %.6f %.6f %.6f [%s]\n",
                   i, a.pnr.c_str(), a.r, a.h, a.z, a.symbol.c_str(), b.pnr.c_str(), b.r, b.h, b.z,
                   b.symbol.c_str());
      if (std::getenv("QUORVANE_FUZZ_ALLE"))
        for (size_t k = 0; k < erwartet.size(); ++k)
          std::fprintf(stderr, "  %zu: [%s] [%s]\n", k, erwartet[k].pnr.c_str(),
                       nachher[k].pnr.c_str());
      __builtin_trap();
    }
  }
}

void KleineLeser(const std::string& datei, std::string_view inhalt) {
  std::array<Wert, 9> grenzen{Wert("1"), Wert("5000"), Wert(), Wert(), Wert(),
                              Wert(),    Wert(),       Wert(), Wert()};
  (void)DateiPunktbereichLesen(datei, grenzen, 1);
  (void)DateiPunktbereichLesen(datei, std::array<Wert, 9>{}, 0);

  std::vector<std::string> pnr, symbol;
  std::vector<double> r, h, z;
  long anzahl = 0;
  (void)DateiPunktlisteLesen(datei, pnr, r, h, z, symbol, 50, anzahl);
  if (anzahl < 0 || anzahl > 50 || static_cast<long>(pnr.size()) != anzahl) __builtin_trap();

  std::vector<double> werte;
  DateiWertelisteLesen(datei, pnr, werte, anzahl);
  if (static_cast<long>(pnr.size()) != anzahl || werte.size() != pnr.size()) __builtin_trap();

  (void)DateiZeilenZaehlen(datei);

  const std::vector<std::string> zeilen = fuzzhilfe::Zeilen(inhalt);
  for (const std::string& zeile : zeilen) {
    std::string p, code, rest;
    double rw = 0, hw = 0, hoehe = 0;
    (void)UtilKorZeileZerlegenKern(zeile, p, rw, hw, hoehe, code, rest);
    (void)UtilWertZeileZerlegen(zeile, p, rw, hw, hoehe, code);
  }
  // The whole-file checks of the layouts without a Dateiformatcode: the
  // refused line lies in the file.
  for (const bool ohneEnde : {false, true}) {
    for (const auto pruefen : {UtilGeoZeilenPruefen, UtilHoehenZeilenPruefen}) {
      std::string grund;
      const long z = pruefen(zeilen, ohneEnde, grund);
      if (z < 0 || z > static_cast<long>(zeilen.size()) || (z > 0 && grund.empty()))
        __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  (void)fuzzhilfe::Prozessordner();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  constexpr size_t kKopf = 12;
  if (n < kKopf) return 0;
  fuzzhilfe::ZustandNeu();
  DialekteRegistrieren();
  GsiDateiformatRegistrieren();
  GsiZuruecksetzen();
  MeldungenStumm stumm;

  std::array<int, 10> spalten{};
  for (size_t i = 0; i < spalten.size(); ++i) spalten[i] = static_cast<int>(daten[2 + i] % 128) - 2;
  FreiformatDienstSetzen([spalten](std::array<int, 10>& s) {
    s = spalten;
    return 1;
  });

  const std::string_view inhalt = fuzzhilfe::Text(daten + kKopf, n - kKopf);
  const std::string datei = fuzzhilfe::DateiSchreiben("eingabe.dat", inhalt);
  const unsigned wahl = daten[0] % (kCodes.size() + 1);
  if (wahl == kCodes.size()) {
    KleineLeser(datei, inhalt);
  } else {
    const int code = kCodes[wahl];
    std::string name = datei;
    const int ergebnis = DateiKoordinatenLesen(name, 1, code);
    if (Kor().KorAnzahl() < 0 || Kor().KorAnzahl() > kKorMaxPunkte) __builtin_trap();
    if (ergebnis == 0 && code == 0) KorRundreise();
    name = datei;
    (void)DateiKoordinatenLesen(name, daten[1] % 2 == 0 ? 0 : -1, code);
    if (Kor().KorAnzahl() < 0 || Kor().KorAnzahl() > kKorMaxPunkte) __builtin_trap();
  }
  return 0;
}
