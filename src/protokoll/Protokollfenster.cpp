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

}  // namespace

void Protokollfenster::Anhaengen(std::string_view text, long limit) {
  voll_.append(text);
  if (limit < 0) limit = 0;
  // A text of no more bytes than the limit has no more characters either, so the
  // characters are only counted when the display text may be too long.
  if (anzeige_.size() > static_cast<std::size_t>(limit) &&
      BibLaenge(anzeige_) > static_cast<long long>(limit)) {
    anzeige_ = BibRechts(anzeige_, static_cast<int>(limit));
  }
  anzeige_.append(text);
  TexteGeaendert();
}

Protokollfenster& ProtokollfensterAktuell() {
  Protokollfenster* f = Installiert();
  return f ? *f : Bewahrer();
}

void ProtokollfensterSetzen(Protokollfenster* fenster) { Installiert() = fenster; }
