#include "protokoll/Protokollfenster.h"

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

}  // namespace

void Protokollfenster::AnzeigetextSetzen(std::string text) {
  anzeige_ = std::move(text);
  anzeigeZeichen_ = BibLaenge(anzeige_);
  TexteGeaendert();
}

void Protokollfenster::Anhaengen(std::string_view text, long limit) {
  voll_.append(text);
  if (limit < 0) limit = 0;
  // The display text keeps its last `limit` characters: the surplus goes from the front.
  if (anzeigeZeichen_ > static_cast<long long>(limit)) {
    anzeige_.erase(0, ByteVonZeichen(anzeige_, anzeigeZeichen_ - limit));
    anzeigeZeichen_ = limit;
  }
  anzeige_.append(text);
  anzeigeZeichen_ += BibLaenge(text);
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
