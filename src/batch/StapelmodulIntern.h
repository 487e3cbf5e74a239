#pragma once
// Building blocks shared by the batch writers and readers (not for callers
// outside src/batch).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "store/Wert.h"

namespace stapel {

// ---- fields as the writers format them --------------------------------------

std::string Pnr8(const Wert& pnr);                 // BibFormatPunktnummer
std::string Zahl(const Wert& wert, int w, int d);  // BibFormatZahl: Z(w,d)
std::string I8(const Wert& wert);                  // BibFormatDezimal(wert, 8)
std::string Tv(const Wert& wert);                  // print item: number " 5 ", text as is
std::string T(const Wert& wert);                   // joined: number "5", text as is
std::string ZahlText(double z);                    // shortest decimal text, "." point

// One output line. feld() puts a blank before a field that would otherwise
// touch the previous token; text() and feld() turn CR and LF into blanks.
class Zeile {
 public:
  explicit Zeile(std::string_view anfang = {});
  Zeile& lit(std::string_view s);   // literal (keyword, separators)
  Zeile& feld(std::string_view s);  // formatted field
  Zeile& zone();                    // blanks up to the next 14-column print zone
  const std::string& str() const { return z_; }

 private:
  std::string z_;
};

// ---- tokens and conversions ---------------------------------------------------

// Token reader over one line: blanks, tabs and Chr(0) separate tokens; a CR
// also ends one.
class Tokens {
 public:
  explicit Tokens(const std::string& zeile);
  std::string naechstes();  // the next token ("" at the end of the line)
  std::string rest();       // from the start of the next token to the end
  // True when the next token stands where a print-zone step after the last
  // token puts a field: at least two separators before it and at the first
  // column of a 14-column print zone; also true when no token follows.
  bool naechstesNachZonenschritt() const;
 private:
  const std::string& z_;
  long pos_;  // 1-based
};

std::string Gross(std::string s);        // ASCII upper case
std::string Klein(std::string s);        // ASCII lower case
std::string Trim(const std::string& s);  // BibTrimAlles

// Comma conversion (BibWertAusText) and plain conversion (a "," ends the
// number). false when the token holds "*" (a field that did not fit when
// written); the value is then 0.
bool KommaWert(const std::string& token, double& wert);
bool PlainWert(const std::string& token, double& wert);

// ---- taking lines ---------------------------------------------------------------

// What the common reading loop found.
struct Satz {
  std::string schluessel;  // keyword, upper-cased
  int welcher = -1;        // index of the keyword in the list asked for
  const std::string* zeile = nullptr;
};

enum class Suchart { Scannend, Streng, Eng };
// Scannend: other keywords are passed over.
// Streng:   only C, RISS and BERNR are passed over; another keyword is -1.
// Eng:      only C is passed over; another keyword (RISS included) is -1.

// The common reading loop: -1 no more lines, -2 "E"/"EM" taken or "M"
// ahead (not taken), -1 for a foreign keyword under Streng/Eng, else 0 with
// the record in `satz`. mitRiss: RISS and BERNR lines set Rissbezeichnung /
// Berechnungsnummer and OptRissabfrage.
// endeCode: the result when the lines run out (-1, or -3 for the area readers).
int SatzSuchen(std::initializer_list<std::string_view> schluessel, Suchart art, bool mitRiss,
               Satz& satz, int endeCode = -1);

// Line number (1-based) of the line last taken.
long ZeilennummerZuletzt();

// Appends lines to the recording file unless recording is off. true when
// written or nothing to do; false after a message.
bool Anhaengen(const std::vector<std::string>& zeilen);

// Module header lines. rissAlsTv: RISS/BERNR values as print items (Tv) or
// joined text (T); mitRiss false leaves them out (area, free stationing).
std::vector<std::string> Kopf(const std::string& titel, const std::string& datei, bool mitRiss,
                              bool rissAlsTv, const std::string& zusatzKommentar = "");
void EndeLang(std::vector<std::string>& z, const std::string& titel);
void EndeKurz(std::vector<std::string>& z, const std::string& titel);

}  // namespace stapel
