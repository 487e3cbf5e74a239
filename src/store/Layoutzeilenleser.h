// The file reader of a layout whose lines a line function reads and checks
// in one pass (UtilKorZeileLesen, UtilGeografZeileLesen): a point line gives
// its point, a line the function passes over is skipped, a line it refuses
// refuses the file. The last line of a file that has no line end after it
// is handed to the function as such, so it can tell a whole line from a
// copy broken off inside a number. With a format name, a file whose lines
// hold text but no point at all is refused too (UtilKeinePunktzeileGrund).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "store/Dateimodul.h"
#include "store/UtilitiesmodulKor.h"

using UtilLayoutZeile = UtilZeileninhalt (*)(std::string_view zeile, bool letzteOhneEnde,
                                             UtilKorZeilenwerte& werte, std::string& grund);

class UtilLayoutZeilenleser : public DateiZeilenleser {
 public:
  // format: the name the "no point line" refusal gives, or nullptr for none.
  explicit UtilLayoutZeilenleser(UtilLayoutZeile zeile, const char* format = nullptr)
      : zeile_(zeile), format_(format) {}

  bool Beginnen(const DateiLeseKontext& kontext, std::string&) override {
    letzte_ = kontext.letzteOhneEnde ? kontext.zeilenanzahl : 0;
    return true;
  }
  DateiZeilenAntwort Zeile(std::string_view text, long nummer, DateiZeilenPunkt& p,
                           std::string& meldung) override {
    UtilKorZeilenwerte w;
    switch (zeile_(text, nummer == letzte_, w, meldung)) {
      case UtilZeileninhalt::Punkt:
        punkt_ = true;
        p.pnr.assign(w.pnr);
        p.rechts = w.rechts;
        p.hoch = w.hoch;
        p.hoehe = w.hoehe;
        p.symbol.assign(w.code);
        return DateiZeilenAntwort::Punkt;
      case UtilZeileninhalt::Keiner:
        text_ = text_ || text.find_first_not_of(" \t") != std::string_view::npos;
        return DateiZeilenAntwort::Ueberspringen;
      case UtilZeileninhalt::Fehler:
        break;
    }
    return DateiZeilenAntwort::Fehler;
  }
  bool Ende(std::string& meldung) override {
    if (!format_ || punkt_ || !text_) return true;
    meldung = UtilKeinePunktzeileGrund(format_);
    return false;
  }

 private:
  UtilLayoutZeile zeile_;
  const char* format_;
  long letzte_ = 0;     // the number of a last line without its line end
  bool punkt_ = false;  // a line held a point
  bool text_ = false;   // a line passed over held text
};
