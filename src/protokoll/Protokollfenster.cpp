/*
 * Keeps two texts, the full one and the shortened display one, and records for the window what
 * each change did to the display. An append normally reports just the piece cut from the front and
 * the bytes added; the other changes go through Ersetzt, which marks the display as replaced as a
 * whole. TexteGeaendert then tells the window, at once or, while refreshes are deferred, later
 * from AnzeigeNachholen. Character counts are carried beside the strings, so a change to one must
 * change the other.
 */
#include "protokoll/Protokollfenster.h"

#include <algorithm>

#include "store/Bibliotheksmodul.h"

namespace {

Protokollfenster*& Installiert() {
  static Protokollfenster* fenster = nullptr;
  return fenster;
}

Protokollfenster& Bewahrer() {
  static Protokollfenster bewahrer;
  return bewahrer;
}

bool& Aufgeschoben() {
  static bool aufgeschoben = false;
  return aufgeschoben;
}

bool IstFolgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of the character with the 0-based index `zeichen`.
std::size_t ByteVonZeichen(std::string_view text, long long zeichen) {
  long long n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IstFolgebyte(text[i])) continue;
    if (n == zeichen) return i;
    ++n;
  }
  return text.size();
}

// Byte offset at which the last `zeichen` characters of the text begin (0 when the
// text is not longer).
std::size_t ByteDerLetzten(std::string_view text, long long zeichen) {
  // Counts a character when its lead byte is reached, so the result never splits one: for "aäb" (4
  // bytes) and 2 characters it steps over b and both bytes of ä and returns 1.
  std::size_t i = text.size();
  for (long long n = 0; n < zeichen && i > 0;) {
    --i;
    if (!IstFolgebyte(text[i])) ++n;
  }
  return i;
}

}  // namespace

void Protokollfenster::AnzeigetextSetzen(std::string text) {
  anzeige_ = std::move(text);
  anzeigeZeichen_ = BibLaenge(anzeige_);
  vollGezeigt_ = false;
  Ersetzt();
}

void Protokollfenster::Anhaengen(std::string_view text, long limit) {
  if (limit < 0) limit = 0;
  const long long zeichen = BibLaenge(text);
  // anzeige_ is empty in this state, so it is rebuilt from voll_. This has to happen before voll_
  // receives the piece, or the piece would appear twice in the display text.
  if (vollGezeigt_) {
    // The display text was the full text: it becomes a text of its own again, the full
    // text's last `limit` characters, and the piece follows.
    anzeige_.assign(voll_, ByteDerLetzten(voll_, limit));
    anzeigeZeichen_ = std::min<long long>(vollZeichen_, limit);
    vollGezeigt_ = false;
    anzeige_.append(text);
    anzeigeZeichen_ += zeichen;
    voll_.append(text);
    vollZeichen_ += zeichen;
    Ersetzt();
    return;
  }
  voll_.append(text);
  // While refreshes are deferred the cut text is not collected, because Ersetzt reports a full
  // replacement anyway.
  vollZeichen_ += zeichen;
  // The display text keeps its last `limit` characters: the surplus goes from the front.
  const bool gleichMelden = !Aufgeschoben();
  aenderung_.abgeschnitten.clear();
  if (anzeigeZeichen_ > static_cast<long long>(limit)) {
    const std::size_t weg = ByteVonZeichen(anzeige_, anzeigeZeichen_ - limit);
    if (gleichMelden) aenderung_.abgeschnitten.assign(anzeige_, 0, weg);
    anzeige_.erase(0, weg);
    anzeigeZeichen_ = limit;
  }
  anzeige_.append(text);
  anzeigeZeichen_ += zeichen;
  if (!gleichMelden) {
    Ersetzt();
    return;
  }
  aenderung_.ersetzt = false;
  // Counted in bytes, unlike the lengths kept beside the texts.
  aenderung_.angehaengt = text.size();
  TexteGeaendert();
}

void Protokollfenster::VolltextZeigen() {
  // A second call would overwrite the text kept aside with the emptied anzeige_.
  if (vollGezeigt_) return;
  gesichert_ = std::move(anzeige_);
  gesichertZeichen_ = anzeigeZeichen_;
  anzeige_.clear();
  anzeigeZeichen_ = 0;
  vollGezeigt_ = true;
  Ersetzt();
}

void Protokollfenster::GesichertZeigen() {
  anzeige_ = std::move(gesichert_);
  anzeigeZeichen_ = gesichertZeichen_;
  gesichert_.clear();
  gesichertZeichen_ = 0;
  vollGezeigt_ = false;
  Ersetzt();
}

void Protokollfenster::Leeren() {
  anzeige_.clear();
  anzeigeZeichen_ = 0;
  voll_.clear();
  vollZeichen_ = 0;
  vollGezeigt_ = false;
  gesichert_.clear();
  gesichertZeichen_ = 0;
  Ersetzt();
}

void Protokollfenster::Ersetzt() {
  aenderung_.ersetzt = true;
  aenderung_.abgeschnitten.clear();
  aenderung_.angehaengt = 0;
  if (Aufgeschoben()) {
    ausstehend_ = true;
    return;
  }
  TexteGeaendert();
}

void Protokollfenster::AnzeigeNachholen() {
  if (!ausstehend_) return;
  ausstehend_ = false;
  TexteGeaendert();
}

void ProtokollfensterAufschieben(bool an) {
  Aufgeschoben() = an;
  if (!an) ProtokollfensterAktuell().AnzeigeNachholen();
}

Protokollfenster& ProtokollfensterAktuell() {
  Protokollfenster* f = Installiert();
  return f ? *f : Bewahrer();
}

void ProtokollfensterSetzen(Protokollfenster* fenster) { Installiert() = fenster; }
