#include "store/DialektRegistrierung.h"

#include "store/Dateimodul.h"
#include "store/DialektEdbs.h"
#include "store/DialektFreiesFormat.h"
#include "store/DialektKatasteramt.h"
#include "store/DialektSonstige.h"
#include "store/DialektSpalten.h"

namespace {

using Antwort = DateiZeilenAntwort;

Antwort Ergebnis(int r) { return r >= 0 ? Antwort::Punkt : Antwort::Ueberspringen; }

// A fixed-column reader's result: a line cut short refuses the file, as a
// GSI line cut inside a word does; the reader names the line and `grund`
// says what is cut.
Antwort Ergebnis(int r, std::string& grund, std::string& meldung) {
  if (r != kDialektAbgeschnitten) return Ergebnis(r);
  meldung = std::move(grund);
  return Antwort::Fehler;
}

// Two lines run into one, their line end lost.
constexpr const char* kZweiterPunkt =
    "Die Zeile enthält einen zweiten Punkt: das Zeilenende zwischen zwei Punkten fehlt.";

// An EDBS record cut short before its kind can be told.
constexpr const char* kSatzAbgeschnitten =
    "Der Satz ist abgeschnitten: er endet vor Spalte 26, bevor seine Art zu erkennen ist.";

// The free-definable format takes its column description from the reader's
// context, so it needs a parser object per file.
class FreiformatLeser : public DateiZeilenleser {
 public:
  bool Beginnen(const DateiLeseKontext& kontext, std::string& meldung) override {
    spalten_ = kontext.freiformatSpalten;
    letzte_ = kontext.letzteOhneEnde ? kontext.zeilenanzahl : 0;
    return FreiSpaltenMitLage(spalten_, meldung);
  }
  Antwort Zeile(std::string_view text, long nummer, DateiZeilenPunkt& p,
                std::string& meldung) override {
    if (UtilFreiZeilePruefen(text, spalten_, nummer == letzte_, meldung) < 0)
      return Antwort::Fehler;
    return Ergebnis(
        UtilFreiZeileZerlegen(text, spalten_, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol));
  }

 private:
  FreiSpalten spalten_{};
  long letzte_ = 0;  // the number of a last line without its line end
};

// EDBS keeps the header and end records of the file it reads (EdbsSaetze),
// which a save writes around the points: a file that is refused (a record
// cut short, its end record missing) or a stopped reading leaves the
// records of the job as they were, as it leaves the store.
class EdbsLeser : public DateiZeilenleser {
 public:
  ~EdbsLeser() override {
    if (begonnen_ && !fertig_) EdbsSaetze() = vorher_;
  }
  bool Beginnen(const DateiLeseKontext&, std::string&) override {
    vorher_ = EdbsSaetze();
    begonnen_ = true;
    return true;
  }
  Antwort Zeile(std::string_view text, long, DateiZeilenPunkt& p, std::string& meldung) override {
    if (UtilEdbsZweiterSatz(text)) {
      meldung = "Die Zeile enthält einen zweiten Satz: das Zeilenende zwischen zwei Sätzen fehlt.";
      return Antwort::Fehler;
    }
    rahmen_.Zeile(text);
    EdbsSatzWerte w;
    std::string grund;
    const int r = UtilEdbsSatzZerlegen(text, 2, w, &grund);
    if (r == -1 && UtilEdbsSatzanfangAbgeschnitten(text)) {
      meldung = kSatzAbgeschnitten;
      return Antwort::Fehler;
    }
    if (r < 0) return Ergebnis(r, grund, meldung);
    p.pnr = std::move(w.pnr);
    p.rechts = w.rechts;
    p.hoch = w.hoch;
    p.hoehe = w.hoehe;
    p.symbol = std::move(w.code);
    p.attribute = std::move(w.attribute);
    p.mitAttributen = true;
    return Antwort::Punkt;
  }
  bool Ende(std::string& meldung) override {
    fertig_ = rahmen_.Vollstaendig(meldung);
    return fertig_;
  }

 private:
  EdbsRahmenPruefung rahmen_;
  EdbsSatzZustand vorher_;
  bool begonnen_ = false;
  bool fertig_ = false;
};

}  // namespace

void DialekteRegistrieren() {
  DateiformatZeilenfunktionRegistrieren(
      1, [](std::string_view text, long, DateiZeilenPunkt& p, std::string& meldung) {
        if (UtilKatasterZweiterPunkt(text)) {
          meldung = kZweiterPunkt;
          return Antwort::Fehler;
        }
        std::string f48, f50, f52, grund;
        return Ergebnis(UtilKatasterZeileZerlegen(text, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol,
                                                  f48, f50, f52, false, &grund),
                        grund, meldung);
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
  DateiformatRegistrieren(10, [] { return std::make_unique<EdbsLeser>(); });
  DateiformatZeilenfunktionRegistrieren(
      11, [](std::string_view text, long, DateiZeilenPunkt& p, std::string& meldung) {
        if (UtilAlkZeileZerlegen(text, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol, p.attribute) < 0)
          return Antwort::Ueberspringen;
        if (UtilAlkZweiterPunkt(text)) {
          meldung = kZweiterPunkt;
          return Antwort::Fehler;
        }
        p.mitAttributen = true;
        return Antwort::Punkt;
      });
}
