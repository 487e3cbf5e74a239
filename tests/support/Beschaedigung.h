#pragma once
// Damaged copies of a file the program wrote itself, for the damage tables of
// the readers: every copy names where and how it was damaged, so a failing
// row of a table says which copy a reader took as other data.
//
// Byte positions count from 0. A "line" is the text up to and including its
// line end (CR LF, LF or CR); the last line may have none.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct Beschaedigung {
  std::string name;   // e.g. "abgebrochen nach Byte 37", "Zeile 2 geteilt nach Zeichen 5"
  std::string bytes;  // the damaged file
};

// The file broken off after each of its bytes: copies of length 0 ... n - 1
// (the whole file is not among them).
std::vector<Beschaedigung> Abgebrochen(const std::string& bytes);

// Each line's end taken out on its own, so that line and the next run into
// one (one copy per line that has an end).
std::vector<Beschaedigung> OhneZeilenende(const std::string& bytes);

// Each line broken in two after each of its characters before its end: a
// line end of the file's own kind inserted there (one copy per position).
std::vector<Beschaedigung> ZeileGeteilt(const std::string& bytes);

// `fremd` put into each line on its own: at the line's start, after its
// first character, in its middle and just before its end (one copy per line
// and place; places that coincide give one copy).
std::vector<Beschaedigung> Eingefuegt(const std::string& bytes, const std::string& fremd,
                                      const std::string& wasName);

// A digit of a number field replaced by `fremd`, each digit on its own (one
// copy per digit): `felder` gives for a line (its number from 0 and its
// text without the line end) the columns of its number fields, each from
// and to (1-based, inclusive, counted in bytes: the files are
// Windows-1252); a line without number fields gives none.
using Zahlfelder = std::function<std::vector<std::pair<std::size_t, std::size_t>>(
    std::size_t zeile, const std::string& text)>;
std::vector<Beschaedigung> ZifferErsetzt(const std::string& bytes, const std::string& fremd,
                                         const std::string& wasName, const Zahlfelder& felder);
// The number fields of a layout of blank-separated tokens: the columns of
// each token of a line (counted from 0) for which `zahlfeld` is true.
Zahlfelder TokenZahlfelder(std::function<bool(std::size_t token)> zahlfeld);

// A separator (`trenner`: a blank or a tab) in a field of a line, as a
// hand or a transfer puts one into a number and splits it in two tokens:
// put between each two characters of each field (one copy per place), and
// put over each character of each field but its first and its last (one
// copy per character; over a field's first or last character it leaves a
// shorter field where the writer could have put it, which no reader can
// tell). `felder` as for ZifferErsetzt.
std::vector<Beschaedigung> TrennzeichenImFeld(const std::string& bytes, const std::string& trenner,
                                              const std::string& wasName, const Zahlfelder& felder);

// `fremd` put over each blank of each line that stands between two blanks
// (in a gap between fields, touching none), one copy per blank: a foreign
// character that moves the tokens after it instead of breaking a field.
std::vector<Beschaedigung> FremdInLuecke(const std::string& bytes, const std::string& fremd,
                                         const std::string& wasName);

// The file wrapped at `breite` characters, as a mail or transfer program
// wraps it: a line end of the file's own kind after every `breite`
// characters of a longer line (one copy; the file unchanged when no line is
// longer).
Beschaedigung Umbrochen(const std::string& bytes, std::size_t breite);

// The file without the line end of its last line (none when it has none).
std::vector<Beschaedigung> OhneLetztesZeilenende(const std::string& bytes);

// The lines of the file with their line ends (the last one may lack it).
std::vector<std::string> ZeilenMitEnde(const std::string& bytes);

// ---------------------------------------------------------------------------
// The rule a reader's damage table holds every reading to: the whole file's
// items; or a refusal that leaves the store or target as it was; or items
// with the damaged lines named in a message. Never an item the file does not
// hold, never an item of a whole line missing without a word.

// How a line of the whole file stands in a damaged copy.
enum class Zeilenstand { Ganz, Weg, Gekuerzt, Beschaedigt };
struct Zeilenlage {
  Zeilenstand stand = Zeilenstand::Ganz;
  std::size_t behalten = 0;  // Gekuerzt: the characters of the line the copy keeps
};

// An item a reader gives for the whole file, worked out by hand.
struct Posten {
  std::string text;
  std::vector<std::size_t> quellen;  // the lines (from 0) it is read from
  // What it may give instead when one of those lines is damaged: a line cut
  // between two words whose missing words may be absent in a whole file
  // (a height, a code), read as that shorter line.
  std::vector<std::string> kurz;
  // A line cut to at most this many characters keeps only its number and
  // gives no item, as a whole line of its number alone gives none (0: an
  // item is never missing without a word).
  std::size_t nurNummer = 0;
};

// What a reader made of a copy.
struct Lesung {
  bool verweigert = false;  // refused; the entry checked that nothing changed
  bool gemeldet = false;    // a message names lines it passed over
  std::vector<std::string> posten;
  std::string fehler;  // not empty: the entry saw the rule broken (a refusal changed the target)
};
using Leser = std::function<Lesung(const std::string& bytes)>;

// How each line (text without its end) of the whole file stands in `kopie`:
// for a copy broken off (`abgebrochen`) by where it ends, otherwise Ganz
// when the line stands whole as a line of the copy, else Beschaedigt.
std::vector<Zeilenlage> Zeilenlagen(const std::vector<std::string>& zeilen, const std::string& ende,
                                    const std::string& kopie, bool abgebrochen);

// Empty when the reading keeps the rule, else what breaks it (German).
std::string LesungPruefen(const std::vector<Posten>& erwartet, const std::vector<Zeilenlage>& lage,
                          const Lesung& l);

// The table: the whole file (its lines Windows-1252, each ended by CR LF),
// the whole file without its last line end (which reads whole), every copy
// Abgebrochen, OhneZeilenende, ZeileGeteilt (when `geteilt`), Eingefuegt
// with "X" and with a Windows-1252 "Ä", and, for a layout of number fields
// (`zahlfelder` given), every copy ZifferErsetzt with "X" and the file
// Umbrochen at 40, 60 and 72 characters; each read by every reader and held
// to the rule with that reader's items (`erwartet[i]` for `leser[i]`). A
// failure names the family, the reader and the copy (at most 20 of them).
// With `trennfelder` (the fields a separator may split) also every copy
// TrennzeichenImFeld with a blank and with a tab, and FremdInLuecke with
// "X": the damages that move the fields instead of breaking them.
void Schadenstabelle(const std::string& familie, const std::vector<std::string>& zeilen,
                     const std::vector<std::pair<std::string, Leser>>& leser,
                     const std::vector<std::vector<Posten>>& erwartet, bool geteilt = true,
                     const Zahlfelder& zahlfelder = nullptr,
                     const Zahlfelder& trennfelder = nullptr);

}  // namespace testsupport
