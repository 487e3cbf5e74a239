#pragma once
// Message boxes and the clock as seams.
//
// The core reports input errors and warnings through Meldung(); the UI layer
// installs the real message box with MeldungsDienstSetzen(). Without an
// installed service (headless, tests, automation) messages are collected in
// MeldungsProtokoll() and answered with the first button of the set (1 for
// OK and OK/Abbrechen, 6 for Ja/Nein/Abbrechen and Ja/Nein).
//
// The automation interface and the batch replay silence messages with
// MeldungenStumm: while one lives, Meldung() shows nothing and returns the
// first button.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

enum class MeldungsKnoepfe { OK, OKAbbrechen, JaNeinAbbrechen, JaNein };
enum class MeldungsSymbol { Keins, Information, Ausruf, Frage, Fehler };

// Results of a message box, as the callers compare them.
inline constexpr int kMeldungOK = 1;
inline constexpr int kMeldungAbbrechen = 2;
inline constexpr int kMeldungJa = 6;
inline constexpr int kMeldungNein = 7;

struct MeldungsAufruf {
  std::string text;  // lines separated by "\r" (CR), as the message texts are written
  std::string titel;
  MeldungsKnoepfe knoepfe = MeldungsKnoepfe::OK;
  MeldungsSymbol symbol = MeldungsSymbol::Keins;
};

// Shows a message box; returns the button pressed (kMeldungOK, ...).
// The title defaults to the product name "Quorvane".
int Meldung(const std::string& text, MeldungsKnoepfe knoepfe = MeldungsKnoepfe::OK,
            MeldungsSymbol symbol = MeldungsSymbol::Keins, const std::string& titel = "Quorvane");

// A list inside a message: each entry on a line of its own (a CR before
// it), at most `hoechstens` of them, then CR "... und k weitere" for the k
// left out; empty for no entries.
std::string MeldungsListe(const std::vector<std::string>& eintraege, std::size_t hoechstens = 20);

// The service that really shows messages; empty function = headless default.
using MeldungsDienst = std::function<int(const MeldungsAufruf&)>;
void MeldungsDienstSetzen(MeldungsDienst dienst);

// Messages seen while no service was installed (or while silenced), oldest
// first. Tests read and clear it.
std::vector<MeldungsAufruf>& MeldungsProtokoll();

// Silences messages for its lifetime (nestable).
class MeldungenStumm {
 public:
  MeldungenStumm();
  ~MeldungenStumm();
  MeldungenStumm(const MeldungenStumm&) = delete;
  MeldungenStumm& operator=(const MeldungenStumm&) = delete;
};
bool MeldungenSindStumm();

// The program's clock: local wall time. Tests fix it with UhrSetzen.
using Uhrzeit = std::chrono::system_clock::time_point;
Uhrzeit Jetzt();
void UhrSetzen(std::function<Uhrzeit()> uhr);  // empty function = the real clock
