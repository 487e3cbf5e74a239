// Fuzzes the Leica GSI readers: line kinds, the GSI-8 and GSI-16 measurement
// and code blocks, the levelling reader, the coordinate-line reader of the
// coordinate-file reader (code 4) and the observation-record reader.
//
// Input: a GSI file in Windows-1252; every line goes through every reader,
// the GSI-16 readers without the line's leading "*" as their callers do.
// The coordinate lines are read in file order, so a code block carries its
// code to the following points as in a real file.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHilfe.h"
#include "instruments/GSImodul.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "store/Meldung.h"

using fuzzhilfe::Endlich;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  GsiZuruecksetzen();
  GsiLesenBeginnen();
  MeldungsProtokoll().clear();
  MeldungenStumm stumm;
  for (const std::string& zeile : fuzzhilfe::Zeilen(fuzzhilfe::Text(daten, n))) {
    const std::string ohneStern = !zeile.empty() && zeile[0] == '*' ? zeile.substr(1) : zeile;
    (void)GsiZeilentyp8(zeile);
    (void)GsiZeilentyp16(ohneStern);

    // A line cut inside a word is read by no reader; the cut word is the
    // line's end, shorter than a whole word (columns count characters).
    const std::string kurz8 = GsiUnvollstaendigesWort(zeile, false);
    const std::string kurz16 = GsiUnvollstaendigesWort(ohneStern, true);
    const std::string zeichen = GsiDateizeichen(zeile);
    const std::string zeichen16 = GsiDateizeichen(ohneStern);
    if (GsiDateizeichen(kurz8).size() >= 15 || GsiDateizeichen(kurz16).size() >= 23)
      __builtin_trap();
    if (zeichen.find(GsiDateizeichen(kurz8)) == std::string::npos ||
        zeichen16.find(GsiDateizeichen(kurz16)) == std::string::npos)
      __builtin_trap();
    // The whole-line rule of the file readers is the measurement readers'
    // rule: a measurement line is read exactly when the rule takes it.
    const std::string fehler = GsiZeileFehler(zeile);
    const bool gsi16 = zeile.size() > 1 && zeile[0] == '*';
    GsiMessblock b8;
    b8.zeile = zeile;
    const int m8 = GsiMesszeileLesen8(b8);
    if (m8 == 0 && !kurz8.empty()) __builtin_trap();
    if (!gsi16 && GsiZeilentyp8(zeile) == 0 && (m8 == 0) != fehler.empty()) __builtin_trap();
    GsiMessblock b16;
    b16.zeile = ohneStern;
    const int m16 = GsiMesszeileLesen16(b16);
    if (m16 == 0 && !kurz16.empty()) __builtin_trap();
    if (gsi16 && GsiZeilentyp16(ohneStern) == 0 && (m16 == 0) != fehler.empty()) __builtin_trap();
    (void)GsiKoordinatenzeileFehler(zeile);
    // The words passed over, and the one read of a data field.
    GsiUebergangen uebergangen;
    uebergangen.Zeile(zeile, 1);
    (void)uebergangen.text();
    (void)GsiDatenfeldText(zeile, gsi16);

    std::string block;
    GsiCodewerte werte{};
    GsiCodetexte mitText;  // the values that keep their text
    int anzahl = 0;
    if (GsiWoerter8(zeile, block, werte, anzahl, &mitText) == 0 &&
        (anzahl < 1 || anzahl > kGsiCodeWoerter))
      __builtin_trap();
    if (GsiWoerter16(ohneStern, block, werte, anzahl, &mitText) == 0 &&
        (anzahl < 1 || anzahl > kGsiCodeWoerter))
      __builtin_trap();

    Wert pnrWert;
    GsiTripel w32, w33, w83;
    (void)GsiNivZeileLesen(zeile, block, pnrWert, w32, w33, w83);

    std::string z = zeile, pnr, code;
    double r = 0, h = 0, hoehe = 0;
    bool koordinaten = false;
    if (UtilGsiZeileZerlegen(z, pnr, r, h, hoehe, code, &koordinaten) == 0 && koordinaten) {
      Endlich(r);
      Endlich(h);
      Endlich(hoehe);
    }

    std::string t = zeile;
    double hz = 0, v = 0, s = 0;
    Wert ih, rh;
    (void)UtilTheoGsiZerlegen(t, pnr, hz, v, s, ih, rh);

    // A data field is a number as a whole or none.
    if (const auto zahl = GsiZahl(zeile); zahl && !std::isfinite(*zahl)) __builtin_trap();
    (void)GsiFuehrendeNullenWeg8(zeile);
    (void)GsiFuehrendeNullenWeg16(zeile);
  }
  return 0;
}
