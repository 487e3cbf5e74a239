#pragma once
// The log window as the Protokoll writer sees it: two texts and a "shown" state.
//
// The log window keeps
//   - the full text, which receives every mirrored piece and is never cut, and
//   - the display text, which its text box shows: the writer cuts it to its last
//     ProtokollfensterLimit characters before each append and resets it to a single CR
//     when it reaches 32001 characters.
// The writer appends only while the window is shown; it never shows the window itself.
//
// The real window (Qt front end) derives from Protokollfenster, overrides Angezeigt()
// and TexteGeaendert() and installs itself with ProtokollfensterSetzen(). Without an
// installed window (headless runs, tests, batch and automation) a built-in keeper
// stands in: it counts as shown and simply keeps both texts, so the mirrored text can
// be read back.
//
// Texts are UTF-8; lines end in CR LF as in the file. Lengths count characters
// (code points), not bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

class Protokollfenster {
 public:
  virtual ~Protokollfenster() = default;

  // True while the window is shown; only then the writer appends to it.
  // The built-in keeper answers the value set with AngezeigtSetzen (true at start).
  virtual bool Angezeigt() const { return angezeigt_; }
  void AngezeigtSetzen(bool angezeigt) { angezeigt_ = angezeigt; }

  // The text the text box shows.
  const std::string& Anzeigetext() const { return anzeige_; }
  void AnzeigetextSetzen(std::string text);

  // Everything appended since the window object was created.
  const std::string& Volltext() const { return voll_; }

  // Appends a piece to both texts; before that the display text is cut to its last
  // `limit` characters when it is longer than `limit` (limit 0: only the new piece
  // remains). So the display text holds at most limit characters plus the piece.
  void Anhaengen(std::string_view text, long limit);

  // Both texts empty again (a new window object).
  void Leeren() {
    anzeige_.clear();
    anzeigeZeichen_ = 0;
    voll_.clear();
    TexteGeaendert();
  }

  // Keeps room for `bytes` more of the full text, so that it does not move as it grows.
  void VolltextVormerken(std::size_t bytes) { voll_.reserve(voll_.size() + bytes); }

  // Refreshes the window now when appends waited for it (see ProtokollfensterAufschieben).
  void AnzeigeNachholen();

 protected:
  // Called after the texts changed; the real window refreshes its text box here.
  virtual void TexteGeaendert() {}

 private:
  std::string anzeige_;
  long long anzeigeZeichen_ = 0;  // the characters of anzeige_
  std::string voll_;
  bool angezeigt_ = true;
  bool ausstehend_ = false;  // appended while the refresh waited
};

// The log window the writer mirrors into: the installed one, else the built-in keeper.
Protokollfenster& ProtokollfensterAktuell();

// While on, appends change both texts as always but the window refreshes only once,
// when it is switched off again: for a pass that writes thousands of lines at once
// (no event runs in between, so the window would show only the last state anyway).
void ProtokollfensterAufschieben(bool an);

// Installs the real window (nullptr: the built-in keeper again). The caller keeps
// ownership and must uninstall the window before destroying it.
void ProtokollfensterSetzen(Protokollfenster* fenster);
