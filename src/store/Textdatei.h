#pragma once
// The file boundary: every text file the program reads or writes goes through
// these helpers.
//
// On disk: Windows-1252, lines ended by CR LF. In memory: UTF-8 strings, one
// per line, without line ends. Readers accept CR LF, LF and a lone CR alike,
// also mixed within one file. A file is taken as UTF-8 when it begins with a
// UTF-8 byte-order mark (skipped) or when all its bytes above 127 form valid
// UTF-8 (as an editor saves it today; Windows-1252 text with umlauts
// practically never does); any other file is Windows-1252. Either way the
// lines read hold only characters Windows-1252 has: a character of a UTF-8
// file that it lacks (and a stray byte of a file with the mark) becomes "?",
// as every writer would write it. Lines appended to a file go in the
// encoding the file is read in (TextdateiAnhaengen), so it keeps one.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Windows-1252 bytes -> UTF-8. Bytes without a character in Windows-1252
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control of the same code.
std::string Utf8AusCp1252(std::string_view cp1252);

// UTF-8 -> Windows-1252. A character Windows-1252 cannot hold, and any
// malformed UTF-8 sequence, becomes "?".
std::string Cp1252AusUtf8(std::string_view utf8);
// The same, appended to `out`.
void Cp1252Anfuegen(std::string& out, std::string_view utf8);

// Whether bytes are well-formed UTF-8: no stray continuation byte, no
// sequence cut short, no overlong form, no surrogate, nothing above
// U+10FFFF. TextdateiLesen takes a file of such bytes as UTF-8.
bool TextIstUtf8(std::string_view text);

// The encoding a file's bytes are read in: UTF-8 when they begin with the
// UTF-8 byte-order mark, or when they hold bytes above 127 and all of them
// form UTF-8; otherwise Windows-1252 (plain ASCII reads alike in both).
enum class Textkodierung { Cp1252, Utf8 };
Textkodierung TextkodierungErkennen(std::string_view bytes);

// Splits a text into lines at CR LF, LF or lone CR. A final line end does not
// make an empty last line; an empty text gives no lines.
std::vector<std::string> TextZeilenTeilen(std::string_view inhalt);

// The most bytes one file may hold to be read: 256 MB. Far more than the
// largest job (20000 points), and a device or a growing file is refused
// before it fills the memory.
inline constexpr std::uint64_t kDateiLesegrenze = std::uint64_t{256} << 20;

// Opens a file for reading as every reader does: the open never waits (a
// FIFO or a device does not block), and only a regular file of at most
// kDateiLesegrenze bytes is taken. Returns the descriptor (blocking again,
// close-on-exec), or -1 with a German message in `fehler`: "Die Datei …
// ist nicht vorhanden !" for a missing file, "Die Datei … kann nicht
// gelesen werden (…)." for anything else (a folder, a FIFO, a device, a
// socket, no read permission, too large).
int DateiLesendOeffnen(const std::filesystem::path& datei, std::string& fehler);

// Reads a whole text file into UTF-8 lines (Windows-1252 or UTF-8 on disk,
// as above).
// Returns true on success; on failure false and a German message in `fehler`
// (as DateiLesendOeffnen; also a file that grew beyond the limit while it
// was read).
bool TextdateiLesen(const std::filesystem::path& datei, std::vector<std::string>& zeilen,
                    std::string& fehler);
// The same, and whether the file's last line has no line end (a copy broken
// off inside its last line: the file ends with another byte than CR or LF).
// False for an empty file.
bool TextdateiLesen(const std::filesystem::path& datei, std::vector<std::string>& zeilen,
                    std::string& fehler, bool& letzteZeileOhneEnde);
// What reading a text file saw besides its lines, found in the bytes as they
// were read (no second read of the file).
struct Textdateibefund {
  // The file's last line has no line end (as above).
  bool letzteZeileOhneEnde = false;
  // The file holds a NUL byte anywhere: no text file (a program, a picture,
  // a text in UTF-16, a file zero-filled at its end).
  bool nul = false;
  // The file holds a Ctrl-Z byte (the DOS end of data) somewhere.
  bool strgZ = false;
};
bool TextdateiLesen(const std::filesystem::path& datei, std::vector<std::string>& zeilen,
                    std::string& fehler, Textdateibefund& befund);

// Writes lines as a whole new file (Windows-1252, CR LF after every line).
// A symbolic link is followed (up to 40 links, as the system reads them):
// the file it names is replaced and the link stays. The name stands for the
// new file afterwards: another hard link to the old file keeps the old
// content. Only a regular file is replaced: a folder ("… kann nicht
// geschrieben werden (ein Ordner).") and a FIFO, device or socket ("(keine
// gewöhnliche Datei)") are refused and stay; so is a file the user may not
// write ("Die Datei … ist schreibgeschützt !").
// The text goes to an unnamed file in the target's folder (a named
// temporary file ".qv", eight hexadecimal digits, ".tmp" where the file
// system has none). It is readable by no one but its owner until it has
// the replaced file's mode, set-id and sticky bits included (and, where the
// process may, its owner and group); flushed to disk, it gets a short
// temporary name and is renamed over the target at once. So a
// failed or killed write never leaves a half-written file: the target is
// the whole old or the whole new file. A failed write removes its
// temporary file; what a killed one leaves under the temporary name is
// removed by a later save into the same folder once it is plainly a
// leftover: no running save holds it locked (where it can be opened) and
// it was last written five minutes ago or earlier. The save's own target
// is never taken for one, whatever it is called.
// Returns true on success; on failure false and a German message in
// `fehler`.
bool TextdateiSchreiben(const std::filesystem::path& datei, const std::vector<std::string>& zeilen,
                        std::string& fehler);

// The bytes of a file as they stand (no conversion, no line splitting).
// false with a German message in `fehler` (as TextdateiLesen).
bool DateiBytesLesen(const std::filesystem::path& datei, std::string& bytes, std::string& fehler);

// Writes bytes as they stand as a whole new file, the way TextdateiSchreiben
// (which uses it) describes.
bool DateiBytesSchreiben(const std::filesystem::path& datei, std::string_view bytes,
                         std::string& fehler);

// Test seam: while `an`, every save takes the named temporary file, as it
// does where the file system refuses an unnamed one.
void NurBenannteTempdateien(bool an);

// Whether a file holds exactly the bytes TextdateiSchreiben writes for these
// lines (false for a missing or unreadable file).
bool TextdateiGleich(const std::filesystem::path& datei, const std::vector<std::string>& zeilen);

// Appends lines (CR LF after every line) to a file, creating it when
// missing: open, append, close. The file keeps the encoding it is read in
// (TextkodierungErkennen of its bytes): the lines go in as UTF-8 to a UTF-8
// file, with the characters Windows-1252 has (any other becomes "?", as
// the reader reads it), else in Windows-1252 (also a new file, and one that
// cannot be read). A file whose last line has no line end gets one first,
// so the appended lines start on a line of their own. Returns true when
// every byte was written; on failure false and a German message in
// `fehler`.
bool TextdateiAnhaengen(const std::filesystem::path& datei, const std::vector<std::string>& zeilen,
                        std::string& fehler);

// Appends raw text (already with its own line ends, converted to
// Windows-1252 here) without adding a line end; for the form feed of the
// Protokoll and similar. Same result rule as TextdateiAnhaengen.
bool TextdateiRohAnhaengen(const std::filesystem::path& datei, std::string_view text,
                           std::string& fehler);
