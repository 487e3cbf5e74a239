/*
 * Records a print job in memory instead of drawing it. Job, font, colour and text calls append
 * events to one chronological list; text is also filed under the page opened last, with the font
 * then selected. Two flags, document open and page open, decide whether page, end and text calls
 * are accepted, and a refused call leaves no event.
 */
#include "protokoll/Druckgeraet.h"

Druckgeraet::~Druckgeraet() = default;

namespace {
using Ereignis = AufzeichnungsDruckgeraet::Ereignis;
Ereignis Ein(Ereignis::Art art, std::string text = {}, int x = 0, int y = 0) {
  Ereignis e;
  e.art = art;
  e.text = std::move(text);
  e.x = x;
  e.y = y;
  return e;
}
}  // namespace

// The numbers follow the order of Geraetewert, whose enumerators index werte_: BreiteMm is 1 and
// yields 212.
AufzeichnungsDruckgeraet::AufzeichnungsDruckgeraet()
    : werte_{kTechnologieRasterdrucker, 212, 296, 600, 600, 5000, 7000, 100, 200},
      familien_{"DejaVu Sans Mono", "DejaVu Sans"} {}

void AufzeichnungsDruckgeraet::WertSetzen(Geraetewert w, int wert) {
  werte_[static_cast<int>(w)] = wert;
}

int AufzeichnungsDruckgeraet::Wert(Geraetewert w) const { return werte_[static_cast<int>(w)]; }

bool AufzeichnungsDruckgeraet::DokumentBeginnen(const std::string& dokumentname) {
  // A planned failure works once: its text moves to fehler_ and is cleared here, so the next
  // attempt succeeds.
  if (!beginnFehler_.empty()) {
    fehler_ = beginnFehler_;
    beginnFehler_.clear();
    return false;
  }
  ereignisse_.push_back(Ein(Ereignis::Art::Dokument, dokumentname));
  dokumentOffen_ = true;
  ++dokumente_;
  return true;
}

bool AufzeichnungsDruckgeraet::SeiteBeginnen() {
  if (!dokumentOffen_) return false;
  ereignisse_.push_back(Ein(Ereignis::Art::Seite));
  seiten_.emplace_back();
  seiteOffen_ = true;
  return true;
}

bool AufzeichnungsDruckgeraet::SeiteBeenden() {
  if (!seiteOffen_) return false;
  ereignisse_.push_back(Ein(Ereignis::Art::SeitenEnde));
  seiteOffen_ = false;
  return true;
}

bool AufzeichnungsDruckgeraet::DokumentBeenden() {
  if (!dokumentOffen_) return false;
  ereignisse_.push_back(Ein(Ereignis::Art::DokumentEnde));
  dokumentOffen_ = false;
  dokumentBeendet_ = true;
  return true;
}

void AufzeichnungsDruckgeraet::SchriftWaehlen(const DruckSchrift& schrift) {
  // Stays in force across page breaks until another font is chosen.
  schrift_ = schrift;
  Ereignis e = Ein(Ereignis::Art::Schrift, schrift.gesicht);
  e.schrift = schrift;
  ereignisse_.push_back(e);
}

void AufzeichnungsDruckgeraet::TextfarbeSetzen(int rot, int gruen, int blau) {
  Ereignis e = Ein(Ereignis::Art::Farbe, {}, rot, gruen);
  e.blau = blau;
  ereignisse_.push_back(e);
}

void AufzeichnungsDruckgeraet::TextAusgeben(int x, int y, const std::string& text) {
  if (!seiteOffen_) return;
  ereignisse_.push_back(Ein(Ereignis::Art::Text, text, x, y));
  // back() is valid because seiteOffen_ turns true only after SeiteBeginnen has added a page.
  seiten_.back().push_back({x, y, text, schrift_});
}
