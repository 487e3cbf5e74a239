/*
 * Turns one list of points per pass into one epoch of a Gesamtdatei, with one loop serving heights
 * and coordinates alike. The list is read into a GesamtEpoche before any date is asked for. Then
 * the old file decides: if it does not exist, the new file begins with this epoch, else the epoch
 * is added to what the old file holds. A refused list leads back to the file dialog, while a
 * header that cannot be read ends the run.
 */
#include "instruments/fenster/SetzVerformStart.h"

#include <unistd.h>

#include <vector>

#include "instruments/SetzVerform.h"
#include "shell/Dialog.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Backend.h"

namespace {

void Lauf(GesamtArt art) {
  const bool setzung = art == GesamtArt::Setzung;
  std::string alt = Opt().LetztesVerzeichnis, neu, liste;
  for (;;) {
    const int r = DialogDateinamen3Abfragen(
        setzung ? "Quorvane Dateinamen für Setzungsmessung"
                : "Quorvane Dateinamen für Verformungsmessung",
        "Alte Ges.-Datei", alt, "r", "*.ges", "Gesamtdatei|*.ges", "Neue Ges.-Datei", neu, "w",
        "*.ges", "Gesamtdatei|*.ges", setzung ? "Höhenliste" : "Koordinatendatei", liste, "r",
        setzung ? "*.hli" : "*.kor", setzung ? "Höhenliste|*.hli" : "KOR-Datei|*.kor", 33);
    if (r < 0) return;

    // Made anew in each pass, so a list refused halfway leaves no points behind for the next one.
    GesamtEpoche epoche;
    long anzahl = 0;
    if (setzung) {
      // Its reader has no answer of its own: a list it could not read
      // would make an epoch without points.
      std::string fehler;
      const int lesbar = DateiLesendOeffnen(liste, fehler);
      if (lesbar < 0) {
        Meldung("Die Höhenliste\r" + liste + "\rkann nicht gelesen werden.\r" + fehler,
                MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
        continue;
      }
      ::close(lesbar);
      // A list the reader refuses (its message says why) makes no epoch.
      std::vector<double> hoehe;
      if (!DateiWertelisteLesen(liste, epoche.pnr, hoehe, anzahl)) continue;
      // One value per point here, three (Rechts, Hoch, Höhe) for a deformation; the zero-epoch
      // branch below indexes the rows by these widths.
      for (double h : hoehe) epoche.werte.push_back({h});
    } else {
      std::vector<double> rechts, hoch, hoehe;
      std::vector<std::string> symbol;
      const auto g =
          DateiPunktlisteLesen(liste, epoche.pnr, rechts, hoch, hoehe, symbol, 1000, anzahl);
      if (!g || *g < 0) continue;
      for (long i = 0; i < anzahl; ++i) {
        const auto k = static_cast<std::size_t>(i);
        epoche.werte.push_back({rechts[k], hoch[k], hoehe[k]});
      }
    }

    if (DateiExistiert(alt) != 1) {
      // The zero epoch; written also when the date question was cancelled.
      const std::string datum = SetzVerformMessungsdatumAbfragen(1);
      const long grenze = setzung ? 1001 : 1000;
      // With 1001 heights the file is still written, with 1002 the pass goes back to the dialog.
      if (anzahl > grenze) {
        Meldung("Die Datei\r" + liste + "\rhat mehr als " + std::to_string(grenze) +
                    " Punkte; die Gesamtdatei wurde nicht geschrieben.",
                MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
        continue;
      }
      ui::BusyCursor sanduhr;
      if (setzung) {
        std::vector<double> h;
        for (const auto& w : epoche.werte) h.push_back(w[0]);
        SetzVerformSetzungNeu(neu, datum, epoche.pnr, h, anzahl);
      } else {
        std::vector<double> re, ho, hh;
        for (const auto& w : epoche.werte) {
          re.push_back(w[0]);
          ho.push_back(w[1]);
          hh.push_back(w[2]);
        }
        SetzVerformVerformungNeu(neu, datum, epoche.pnr, re, ho, hh, anzahl);
      }
      continue;
    }

    GesamtKopf kopf;
    if (SetzVerformKopfLesen(alt, kopf, art) < 0) return;
    // The header counts the epochs already stored, so a file holding 3 asks for the date of epoch
    // 4.
    const std::string datum = SetzVerformMessungsdatumAbfragen(kopf.epochen + 1);
    // Unlike the zero epoch, a later one is not written without a date: an empty answer ends the
    // whole run.
    if (datum.empty()) return;
    ui::BusyCursor sanduhr;
    SetzVerformEpocheAnfuegen(alt, kopf, neu, datum, art, epoche);
  }
}

}  // namespace

// A cancelled box and a confirmed empty text both come back as "", so callers cannot tell them
// apart.
std::string SetzVerformMessungsdatumAbfragen(int k) {
  const auto antwort =
      ui::inputBox(SetzVerformDatumFrage(k), "Datum der Messung", SetzVerformDatumVorschlag());
  return antwort ? *antwort : std::string();
}

void SetzVerformSetzungStarten() { Lauf(GesamtArt::Setzung); }

void SetzVerformVerformungStarten() { Lauf(GesamtArt::Verformung); }
