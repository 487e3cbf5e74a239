#include "store/DialektRegistrierung.h"

#include "store/Dateimodul.h"
#include "store/DialektEdbs.h"
#include "store/DialektFreiesFormat.h"
#include "store/DialektKatasteramt.h"
#include "store/DialektSonstige.h"

namespace {

using Antwort = DateiZeilenAntwort;

Antwort Ergebnis(int r) { return r >= 0 ? Antwort::Punkt : Antwort::Ueberspringen; }

// The free-definable format takes its column description from the reader's
// context, so it needs a parser object per file.
class FreiformatLeser : public DateiZeilenleser {
 public:
  bool Beginnen(const DateiLeseKontext& kontext, std::string& meldung) override {
    spalten_ = kontext.freiformatSpalten;
    return FreiSpaltenMitLage(spalten_, meldung);
  }
  Antwort Zeile(std::string_view text, long, DateiZeilenPunkt& p, std::string&) override {
    return Ergebnis(
        UtilFreiZeileZerlegen(text, spalten_, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol));
  }

 private:
  FreiSpalten spalten_{};
};

}  // namespace

void DialekteRegistrieren() {
  DateiformatZeilenfunktionRegistrieren(
      1, [](std::string_view text, long, DateiZeilenPunkt& p, std::string&) {
        std::string f48, f50, f52;
        return Ergebnis(UtilKatasterZeileZerlegen(text, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol,
                                                  f48, f50, f52, false));
      });
  DateiformatZeilenfunktionRegistrieren(
      2, [](std::string_view text, long, DateiZeilenPunkt& p, std::string&) {
        return Ergebnis(UtilElcoZeileZerlegen(text, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol));
      });
  DateiformatZeilenfunktionRegistrieren(
      3, [](std::string_view text, long, DateiZeilenPunkt& p, std::string&) {
        return Ergebnis(UtilGeomapZeileZerlegen(text, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol));
      });
  DateiformatRegistrieren(5, [] { return std::make_unique<FreiformatLeser>(); });
  DateiformatZeilenfunktionRegistrieren(
      6, [](std::string_view text, long, DateiZeilenPunkt& p, std::string&) {
        return Ergebnis(UtilGeografZeileZerlegen(text, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol));
      });
  DateiformatZeilenfunktionRegistrieren(
      10, [](std::string_view text, long, DateiZeilenPunkt& p, std::string&) {
        EdbsSatzWerte w;
        if (UtilEdbsSatzZerlegen(text, 2, w) < 0) return Antwort::Ueberspringen;
        p.pnr = std::move(w.pnr);
        p.rechts = w.rechts;
        p.hoch = w.hoch;
        p.hoehe = w.hoehe;
        p.symbol = std::move(w.code);
        p.attribute = std::move(w.attribute);
        p.mitAttributen = true;
        return Antwort::Punkt;
      });
  DateiformatZeilenfunktionRegistrieren(
      11, [](std::string_view text, long, DateiZeilenPunkt& p, std::string&) {
        if (UtilAlkZeileZerlegen(text, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol, p.attribute) < 0)
          return Antwort::Ueberspringen;
        p.mitAttributen = true;
        return Antwort::Punkt;
      });
}
