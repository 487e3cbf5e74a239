// Fuzzes the readers of the levelling conversion: the raw data of a digital
// level (NivDatMessung), the head template of the DAT file (NivDatReadKopf)
// and the fixed heights of a Höhenliste (NivDatLiesHli).
//
// Input: byte 1 picks the reader (0 raw data, 1 template, 2 Höhenliste; the
// value modulo 3), the rest is the file, written unchanged to the process
// folder.
//
// What every reader hands out is checked: the raw data give a comment line
// and whole DAT records (or nothing, for a file with a line cut inside a
// word), the template eight lines of the file, the Höhenliste at most 1001
// finite heights, none of them 0 (no height), or a refusal with a message
// and no point.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzHilfe.h"
#include "instruments/GSImodul.h"
#include "instruments/NivDat.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"

using fuzzhilfe::Endlich;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  if (n < 1) return 0;
  fuzzhilfe::ZustandNeu();
  MeldungenStumm stumm;
  const int wahl = daten[0] % 3;
  const std::string_view bytes = fuzzhilfe::Text(daten + 1, n - 1);
  const std::string datei = fuzzhilfe::DateiSchreiben("niv.dat", bytes);
  switch (wahl) {
    case 0: {
      std::vector<std::string> dat;
      int erste = 1;
      const int r = NivDatMessung(datei, dat, 1.5, 0.0005, erste);
      // The file is there and readable: refused only for a line that cannot
      // be taken whole, and then nothing is appended.
      std::vector<std::string> zeilen;
      std::string fehler;
      if (!TextdateiLesen(datei, zeilen, fehler)) __builtin_trap();
      bool abgeschnitten = false;
      for (const std::string& z : zeilen)
        abgeschnitten = abgeschnitten || !NivDatZeileFehler(z).empty();
      if (r != (abgeschnitten ? -1 : 0)) __builtin_trap();
      if (abgeschnitten) {
        if (!dat.empty() || erste != 1) __builtin_trap();
        break;
      }
      if (dat.empty() || dat[0].rfind("C ------- Rohdaten aus ", 0) != 0) __builtin_trap();
      // Every record after the comment line: "1", from, to, height
      // difference and length in their columns.
      for (std::size_t i = 1; i < dat.size(); ++i)
        if (dat[i].size() < 44 || dat[i][0] != '1') __builtin_trap();
      if (erste != 0 && erste != 1) __builtin_trap();
      break;
    }
    case 1: {
      std::array<std::string, 8> kopf;
      const int r = NivDatReadKopf(datei, kopf, static_cast<double>(n % 2));
      std::vector<std::string> zeilen;
      std::string fehler;
      if (!TextdateiLesen(datei, zeilen, fehler)) __builtin_trap();
      if ((r == 0) != (zeilen.size() >= 8)) __builtin_trap();
      if (r == 0) {
        // Lines 1, 2, 4 ... 8 as they stand; only line 3 may change, in its
        // 6th character.
        for (std::size_t i = 0; i < 8; ++i) {
          if (i == 2) {
            if (kopf[2].size() != zeilen[2].size()) __builtin_trap();
          } else if (kopf[i] != zeilen[i]) {
            __builtin_trap();
          }
        }
      }
      break;
    }
    default: {
      std::vector<Wert> pnr;
      std::vector<double> hoehe;
      long anzahl = -1;
      MeldungsProtokoll().clear();
      const int r = NivDatLiesHli(datei, pnr, hoehe, anzahl);
      if (r != 0 && r != -1 && r != -2) __builtin_trap();
      // A list refused (a line that is no Höhenliste line or cut short, a
      // fixed point without a height) gives no point, and says why.
      if (r == -1 && (anzahl != 0 || !pnr.empty() || !hoehe.empty() ||
                      MeldungsProtokoll().empty()))
        __builtin_trap();
      if (anzahl < 0 || anzahl > kNivDatFestpunkte) __builtin_trap();
      for (long i = 0; i < anzahl; ++i)
        if (hoehe[static_cast<std::size_t>(i)] == 0.0) __builtin_trap();
      if (static_cast<long>(hoehe.size()) < anzahl || static_cast<long>(pnr.size()) < anzahl)
        __builtin_trap();
      for (long i = 0; i < anzahl; ++i) Endlich(hoehe[static_cast<std::size_t>(i)]);
      break;
    }
  }
  return 0;
}
