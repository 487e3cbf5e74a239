// The log window's texts while its text box has the focus: a piece appended
// then makes the display text the full text's last 2000 characters and the
// piece, counted in characters, so that "ä", "ö", "ü" and "ß" at the cut
// stay whole.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "protokoll/Protokollfenster.h"

namespace {

constexpr long kLimit = 2000;

// The text's characters (UTF-8 sequences), one string each; empty when the
// text is no valid UTF-8.
std::vector<std::string> Zeichen(const std::string& text) {
  std::vector<std::string> z;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t n = c < 0x80             ? 1
                          : (c & 0xE0) == 0xC0 ? 2
                          : (c & 0xF0) == 0xE0 ? 3
                          : (c & 0xF8) == 0xF0 ? 4
                                               : 0;
    if (n == 0 || i + n > text.size()) return {};
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return {};
    z.push_back(text.substr(i, n));
    i += n;
  }
  return z;
}

// The last `n` characters of the text.
std::string Letzte(const std::string& text, std::size_t n) {
  const std::vector<std::string> z = Zeichen(text);
  std::string r;
  for (std::size_t i = z.size() > n ? z.size() - n : 0; i < z.size(); ++i) r += z[i];
  return r;
}

TEST(Protokollfenster, MitFokusWirdNachZeichenGeschnitten) {
  struct Fall {
    const char* name;
    // The full text before the append: `vorne` characters "x", then the
    // character `umlaut` (which the cut keeps as the first character, or
    // drops as the last one), then "x" up to 2100 characters in all.
    std::size_t vorne;
    const char* umlaut;
  };
  // 2100 characters: the last 2000 begin with character 100 (counted from 0).
  const std::vector<Fall> faelle = {
      {"ä als erstes behaltenes Zeichen", 100, "ä"},
      {"ö als letztes weggeschnittenes Zeichen", 99, "ö"},
      {"ü gleich nach dem Schnitt", 101, "ü"},
      {"ß gleich vor dem Schnitt", 98, "ß"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Every character before the umlaut is itself two bytes ("é"), so a cut
    // by bytes lands elsewhere, and half a character would show.
    std::string voll;
    for (std::size_t i = 0; i < f.vorne; ++i) voll += "é";
    voll += f.umlaut;
    for (std::size_t i = f.vorne + 1; i < 2100; ++i) voll += (i % 50 == 49) ? "\n" : "x";
    ASSERT_EQ(Zeichen(voll).size(), 2100u);

    Protokollfenster fenster;
    fenster.Anhaengen(voll, kLimit);
    fenster.VolltextZeigen();  // the text box gets the focus
    ASSERT_EQ(fenster.Anzeigetext(), voll);

    const std::string stueck = "Pkt 12 Höhe\r\n";
    fenster.Anhaengen(stueck, kLimit);
    const std::string erwartet = Letzte(voll, kLimit) + stueck;
    EXPECT_EQ(fenster.Anzeigetext(), erwartet);
    EXPECT_FALSE(Zeichen(fenster.Anzeigetext()).empty()) << "kein gültiges UTF-8";
    EXPECT_EQ(fenster.AnzeigetextZeichen(), kLimit + 13);
    EXPECT_EQ(fenster.Volltext(), voll + stueck);

    // The next piece cuts the display text again by its own count: its last
    // 2000 characters, then the piece.
    fenster.Anhaengen("Ende\r\n", kLimit);
    EXPECT_EQ(fenster.Anzeigetext(), Letzte(erwartet, kLimit) + "Ende\r\n");
    EXPECT_EQ(fenster.AnzeigetextZeichen(), kLimit + 6);
  }
}

}  // namespace
