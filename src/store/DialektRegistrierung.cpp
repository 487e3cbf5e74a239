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

// A fixed-column reader's result: a line it refuses (cut short, a number
// field that is no number) refuses the file, as a GSI line cut inside a
// word does; the reader names the line and `grund` says why.
Antwort Ergebnis(int r, std::string& grund, std::string& meldung) {
  if (!DialektVerweigert(r)) return Ergebnis(r);
  meldung = std::move(grund);
  return Antwort::Fehler;
}

// Two lines run into one, their line end lost.
constexpr const char* kZweiterPunkt =
    "Die Zeile enthält einen zweiten Punkt: das Zeilenende zwischen zwei Punkten fehlt.";

// An EDBS record cut short before its kind can be told.
constexpr const char* kSatzAbgeschnitten =
    "Der Satz ist abgeschnitten: er endet vor Spalte 26, bevor seine Art zu erkennen ist.";

// The readers of the Katasteramt, ALK, EDBS and free-format files take a
// file whole or refuse it: every line that is not blank is a line of the
// layout, and a line that gives a position gives its point number too (a
// point without one would be dropped in silence). A file with lines of
// which none is a line of the layout (an ALK file of comments only, an
// EDBS file of foreign records only) is refused as well: it holds no point
// of the format, and reading it as an empty job or an empty import would
// say nothing.
class DialektLeser : public DateiZeilenleser {
 public:
  explicit DialektLeser(const char* format) : format_(format) {}
  Antwort Zeile(std::string_view text, long nummer, DateiZeilenPunkt& p,
                std::string& meldung) override {
    if (DialektTrim(text).empty()) return Antwort::Ueberspringen;
    ++zeilen_;
    const Antwort a = Lesen(text, nummer, p, meldung);
    if (a != Antwort::Punkt) return a;
    if (DialektTrim(p.pnr).empty()) {
      meldung = "Die Zeile hat keine Punktnummer (ihre Punktnummernspalten sind leer).";
      return Antwort::Fehler;
    }
    ++erkannt_;
    return a;
  }
  bool Ende(std::string& meldung) override {
    if (zeilen_ == 0 || erkannt_ > 0) return true;
    meldung = std::string("Die Datei enthält keinen Punkt des Formats ") + format_ +
              ": keine ihrer Zeilen ist eine Punktzeile.";
    return false;
  }

 protected:
  // One line that is not blank, as Zeile answers it.
  virtual Antwort Lesen(std::string_view text, long nummer, DateiZeilenPunkt& p,
                        std::string& meldung) = 0;
  // A line of the layout that holds no point (an EDBS header record).
  void Erkannt() { ++erkannt_; }

 private:
  const char* format_;
  long zeilen_ = 0;   // lines that are not blank
  long erkannt_ = 0;  // lines of the layout
};

class KatasterLeser : public DialektLeser {
 public:
  KatasterLeser() : DialektLeser("Katasteramt") {}

 protected:
  Antwort Lesen(std::string_view text, long, DateiZeilenPunkt& p, std::string& meldung) override {
    if (UtilKatasterZweiterPunkt(text)) {
      meldung = kZweiterPunkt;
      return Antwort::Fehler;
    }
    std::string f48, f50, f52, grund;
    return Ergebnis(UtilKatasterZeileZerlegen(text, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol,
                                              f48, f50, f52, false, &grund),
                    grund, meldung);
  }
};

class AlkLeser : public DialektLeser {
 public:
  AlkLeser() : DialektLeser("ALK") {}

 protected:
  Antwort Lesen(std::string_view text, long, DateiZeilenPunkt& p, std::string& meldung) override {
    std::string grund;
    const int r =
        UtilAlkZeileZerlegen(text, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol, p.attribute, &grund);
    if (r < 0) return Ergebnis(r, grund, meldung);
    if (UtilAlkZweiterPunkt(text)) {
      meldung = kZweiterPunkt;
      return Antwort::Fehler;
    }
    p.mitAttributen = true;
    return Antwort::Punkt;
  }
};

// The free-definable format takes its column description from the reader's
// context, so it needs a parser object per file.
class FreiformatLeser : public DialektLeser {
 public:
  FreiformatLeser() : DialektLeser("frei definiert") {}
  bool Beginnen(const DateiLeseKontext& kontext, std::string& meldung) override {
    spalten_ = kontext.freiformatSpalten;
    letzte_ = kontext.letzteOhneEnde ? kontext.zeilenanzahl : 0;
    return FreiSpaltenMitLage(spalten_, meldung);
  }

 protected:
  Antwort Lesen(std::string_view text, long nummer, DateiZeilenPunkt& p,
                std::string& meldung) override {
    std::string grund;
    return Ergebnis(UtilFreiZeileZerlegen(text, spalten_, p.pnr, p.rechts, p.hoch, p.hoehe,
                                          p.symbol, &grund, nummer == letzte_),
                    grund, meldung);
  }

 private:
  FreiSpalten spalten_{};
  long letzte_ = 0;  // the number of a last line without its line end
};

// EDBS keeps the header and end records of the file it reads (EdbsSaetze),
// which a save writes around the points: a file that is refused (a record
// cut short or damaged, its end record missing) or a stopped reading
// leaves the records of the job as they were, as it leaves the store.
// Records of other kinds are passed over.
class EdbsLeser : public DialektLeser {
 public:
  EdbsLeser() : DialektLeser("EDBS") {}
  ~EdbsLeser() override {
    if (begonnen_ && !fertig_) EdbsSaetze() = vorher_;
  }
  bool Beginnen(const DateiLeseKontext&, std::string&) override {
    vorher_ = EdbsSaetze();
    begonnen_ = true;
    return true;
  }
  bool Ende(std::string& meldung) override {
    fertig_ = rahmen_.Vollstaendig(meldung) && DialektLeser::Ende(meldung);
    return fertig_;
  }

 protected:
  Antwort Lesen(std::string_view text, long, DateiZeilenPunkt& p, std::string& meldung) override {
    if (UtilEdbsZweiterSatz(text)) {
      meldung = "Die Zeile enthält einen zweiten Satz: das Zeilenende zwischen zwei Sätzen fehlt.";
      return Antwort::Fehler;
    }
    rahmen_.Zeile(text);
    if (EdbsRahmensatz(text)) Erkannt();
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

 private:
  EdbsRahmenPruefung rahmen_;
  EdbsSatzZustand vorher_;
  bool begonnen_ = false;
  bool fertig_ = false;
};

}  // namespace

void DialekteRegistrieren() {
  DateiformatRegistrieren(1, [] { return std::make_unique<KatasterLeser>(); });
  // Elcovision and GeoMap: a line without a position is passed over (a
  // title, a record of another kind), a value that is no number as a whole
  // refuses the file.
  DateiformatZeilenfunktionRegistrieren(
      2, [](std::string_view text, long, DateiZeilenPunkt& p, std::string& meldung) {
        std::string grund;
        return Ergebnis(
            UtilElcoZeileZerlegen(text, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol, &grund), grund,
            meldung);
      });
  DateiformatZeilenfunktionRegistrieren(
      3, [](std::string_view text, long, DateiZeilenPunkt& p, std::string& meldung) {
        std::string grund;
        return Ergebnis(
            UtilGeomapZeileZerlegen(text, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol, &grund),
            grund, meldung);
      });
  DateiformatRegistrieren(5, [] { return std::make_unique<FreiformatLeser>(); });
  DateiformatRegistrieren(6, UtilGeografDateileser);
  DateiformatRegistrieren(10, [] { return std::make_unique<EdbsLeser>(); });
  DateiformatRegistrieren(11, [] { return std::make_unique<AlkLeser>(); });
}
