#pragma once
// The log window as the Protokoll writer sees it: two texts and a "shown" state.
//
// The log window keeps
//   - the full text, which receives every mirrored piece and is never cut, and
//   - the display text, which its text box shows: the writer cuts it to its last
//     ProtokollfensterLimit characters before each append and resets it to a single CR
//     when it reaches 32001 characters.
// The writer appends only while the window is shown; it never shows the window itself.
// While the text box has the focus it shows the full text in place of the display text,
// which is kept aside meanwhile (VolltextZeigen, GesichertZeigen).
//
// An append costs the piece (and the cut of the display text), never the whole text:
// lengths are counted as pieces come and go, showing the full text in the display's
// place copies nothing, and a window is told what an append cut and added
// (LetzteAenderung), not handed its whole text again.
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
  // What the last change did to the display text: set anew (`ersetzt`: take
  // Anzeigetext() whole), or `abgeschnitten` cut from its front and then its last
  // `angehaengt` bytes appended.
  struct Aenderung {
    bool ersetzt = true;
    std::string abgeschnitten;
    std::size_t angehaengt = 0;
  };

  virtual ~Protokollfenster() = default;

  // True while the window is shown; only then the writer appends to it.
  // The built-in keeper answers the value set with AngezeigtSetzen (true at start).
  virtual bool Angezeigt() const { return angezeigt_; }
  void AngezeigtSetzen(bool angezeigt) { angezeigt_ = angezeigt; }

  // The text the text box shows: the display text, or the full text while it is
  // shown in its place.
  const std::string& Anzeigetext() const { return vollGezeigt_ ? voll_ : anzeige_; }
  // Its length in characters.
  long long AnzeigetextZeichen() const { return vollGezeigt_ ? vollZeichen_ : anzeigeZeichen_; }
  void AnzeigetextSetzen(std::string text);

  // Everything appended since the window object was created.
  const std::string& Volltext() const { return voll_; }

  // Appends a piece to both texts; before that the display text is cut to its last
  // `limit` characters when it is longer than `limit` (limit 0: only the new piece
  // remains). So the display text holds at most limit characters plus the piece.
  void Anhaengen(std::string_view text, long limit);

  // The text box gets the focus: the display text is kept aside and the full text is
  // shown in its place. It loses the focus: the display text kept aside is shown
  // again, as it was when the focus came. Neither copies a text.
  void VolltextZeigen();
  void GesichertZeigen();

  // Both texts empty again (a new window object).
  void Leeren();

  // Keeps room for `bytes` more of the full text, so that it does not move as it grows.
  void VolltextVormerken(std::size_t bytes) { voll_.reserve(voll_.size() + bytes); }

  // Refreshes the window now when appends waited for it (see ProtokollfensterAufschieben).
  void AnzeigeNachholen();

  // The last change of the display text, as the window is told it in TexteGeaendert.
  const Aenderung& LetzteAenderung() const { return aenderung_; }

 protected:
  // Called after the texts changed; the real window refreshes its text box here.
  virtual void TexteGeaendert() {}

 private:
  // The display text was set anew: the window is told so (now, or once when the
  // refreshes no longer wait).
  void Ersetzt();

  std::string anzeige_;
  long long anzeigeZeichen_ = 0;  // the characters of anzeige_
  std::string voll_;
  long long vollZeichen_ = 0;  // the characters of voll_
  bool vollGezeigt_ = false;   // the full text shows in the display text's place
  std::string gesichert_;      // the display text kept aside meanwhile
  long long gesichertZeichen_ = 0;
  Aenderung aenderung_;
  bool angezeigt_ = true;
  bool ausstehend_ = false;  // changed while the refresh waited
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
