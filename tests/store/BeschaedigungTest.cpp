// The damaged copies the readers' damage tables are fed with: each kind of
// damage worked out by hand for a two-line file, so a table that passes is
// known to have seen every cut, joined line, split line and stray byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Beschaedigung.h"

namespace {

using testsupport::Beschaedigung;

std::vector<std::string> Bytes(const std::vector<Beschaedigung>& kopien) {
  std::vector<std::string> b;
  for (const Beschaedigung& k : kopien) b.push_back(k.bytes);
  return b;
}

TEST(Beschaedigung, JedeArtVonHandAusgezaehlt) {
  const std::string datei = "ab\r\nc\n";
  EXPECT_EQ(testsupport::ZeilenMitEnde(datei), (std::vector<std::string>{"ab\r\n", "c\n"}));
  EXPECT_EQ(testsupport::ZeilenMitEnde("a\rb"), (std::vector<std::string>{"a\r", "b"}));
  EXPECT_EQ(Bytes(testsupport::Abgebrochen(datei)),
            (std::vector<std::string>{"", "a", "ab", "ab\r", "ab\r\n", "ab\r\nc"}));
  EXPECT_EQ(Bytes(testsupport::OhneZeilenende(datei)),
            (std::vector<std::string>{"abc\n", "ab\r\nc"}));
  // Only "ab" has a place inside its text; the split uses the file's first
  // line end (CR LF).
  EXPECT_EQ(Bytes(testsupport::ZeileGeteilt(datei)), (std::vector<std::string>{"a\r\nb\r\nc\n"}));
  EXPECT_EQ(Bytes(testsupport::Eingefuegt(datei, "#", "x")),
            (std::vector<std::string>{"#ab\r\nc\n", "a#b\r\nc\n", "ab#\r\nc\n", "ab\r\n#c\n",
                                      "ab\r\nc#\n"}));
  EXPECT_EQ(testsupport::Eingefuegt(datei, "#", "NUL")[1].name, "NUL in Zeile 1 bei Zeichen 1");
}

}  // namespace
