// Every box of the maintenance windows that a window acts on, typed into and
// left without its completion key by every way the window offers (Tab, a
// click into another box, each button, Esc, the close box, the right mouse
// button): the value is taken as its Enter takes it (a number looked up, a
// coordinate converted, a value handed back), or refused with a message, or
// it changes nothing yet and stays shown, or the window closes as cancelled
// on the surveyor's word; never is a value taken in part, and no button acts
// on a point the box no longer shows. Each case ends with the window closed
// by its close box (none of these boxes holds a point to be stored, so
// nothing is asked), and the store then holds what it held, apart from what
// a button did on purpose.
//
// The values, worked out by hand:
//  - Punkt löschen: 1004 (4500.4, 5600.4) looked up shows "   4500.400"
//    (seven places before the point, three after); before it 1003 was
//    shown, after 1002 had been deleted (so "Rückgängig" is offered).
//  - Einzelpunkt-Editor, opened for the point 2000 (Rechtswert) or for a
//    point without number: "4500123,45" is the Rechtswert 4500123.45; the
//    number 2001 is handed back as typed.
//  - Koordinateneditor: 1003 stands in row 1; the search runs on Enter only
//    (it opens the single-point editor on the point found).
//  - Punktbereich: "OK" hands the texts back as typed, "1003" in slot 0.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Fenstertest.h"
#include "PflegeHilfe.h"
#include "Verlassenwege.h"
#include "maintenance/ArvoKoordinatenEditor.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxPLoeschForm.h"
#include "maintenance/QxPunktbereichForm.h"
#include "shell/forms/Formularmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Headless.h"

using fenstertest::Auftrag;
using fenstertest::Ausgang;
using fenstertest::Eingeben;
using fenstertest::Esc;
using fenstertest::Klick;
using fenstertest::Punkt;
using fenstertest::RechteMaustaste;
using fenstertest::Schliessfeld;
using fenstertest::Tab;
using fenstertest::Weg;

namespace {

struct Pflegefeld {
  Pflegefeld(std::string name, std::function<ui::Form&(Auftrag&)> bisZumFeld,
             std::function<ui::TextBox&(ui::Form&)> feld, std::string text,
             std::function<bool(ui::Form&)> genommen, std::function<bool()> verworfen,
             std::vector<Weg> wege)
      : name(std::move(name)),
        bisZumFeld(std::move(bisZumFeld)),
        feld(std::move(feld)),
        text(std::move(text)),
        genommen(std::move(genommen)),
        verworfen(std::move(verworfen)),
        wege(std::move(wege)) {}
  std::string name;
  // The window open with the focus in the box, nothing typed into it yet.
  std::function<ui::Form&(Auftrag&)> bisZumFeld;
  std::function<ui::TextBox&(ui::Form&)> feld;
  std::string text;
  // Whether the text typed is taken as the box's Enter takes it (also after
  // the window closed, where the window hands it back).
  std::function<bool(ui::Form&)> genommen;
  // Whether the window closed as cancelled.
  std::function<bool()> verworfen;
  std::vector<Weg> wege;
};

const std::vector<Punkt> kPunkte = {{"1002", 4500.2, 5600.2},
                                    {"1003", 4500.3, 5600.3, 12.5, "7"},
                                    {"1004", 4500.4, 5600.4, 0, "3"}};

std::unique_ptr<Auftrag> Job() {
  auto job = std::make_unique<Auftrag>(kPunkte);
  PunktpflegeInstallieren();
  Einstellungen().OptRissabfrage = false;
  return job;
}

ui::HeadlessBackend& Kulisse() { return static_cast<ui::HeadlessBackend&>(ui::backend()); }

// A click that opens the single-point editor modally; it is cancelled.
template <class W>
Weg KlickMitEditor(const std::string& name, ui::Control& (*ziel)(W&), Ausgang a) {
  return {"Klick in " + name + ", der Einzelpunkt-Editor abgebrochen",
          [ziel](ui::Form& f, ui::TextBox&) {
            Kulisse().expectModal("QxarvoPunktEditor", [](ui::Form& d) {
              ui::user::click(static_cast<QxarvoPunktEditor&>(d).EditorCancel);
            });
            ui::user::click(ziel(static_cast<W&>(f)));
          },
          a};
}

// The single-point editor as its callers open it, for a point `pnr` (none
// when empty) with no values yet; the focus in box `feld`.
QxarvoPunktEditor& PunktEditor(Auftrag& job, const std::string& pnr,
                               ui::TextBox& (*feld)(QxarvoPunktEditor&)) {
  EinzelpunktZustand& e = Einzelpunkt();
  e.EinzelpunktPnr = pnr.empty() ? Wert() : Wert(pnr);
  e.EinzelpunktRechts = Wert();
  e.EinzelpunktHoch = Wert();
  e.EinzelpunktHoehe = Wert();
  e.EinzelpunktSymbol = Wert();
  e.EinzelpunktZustand1 = false;
  e.EinzelpunktZustand2 = false;
  const auto geoeffnet = ui::open<QxarvoPunktEditor>();
  auto& f = job.Gefunden<QxarvoPunktEditor>();
  ui::user::focus(feld(f));
  return f;
}

std::vector<Weg> PunktEditorWege(ui::Control& (*anderes)(QxarvoPunktEditor&),
                                 const std::string& anderesName) {
  using A = Ausgang;
  return {Tab(A::Gespeichert),
          Klick<QxarvoPunktEditor>(anderesName, anderes, A::Gespeichert),
          Klick<QxarvoPunktEditor>(
              "OK", [](QxarvoPunktEditor& f) -> ui::Control& { return f.EditorOK; },
              A::Gespeichert),
          Klick<QxarvoPunktEditor>(
              "- Abbruch -", [](QxarvoPunktEditor& f) -> ui::Control& { return f.EditorCancel; },
              A::Verworfen),
          Esc(A::Verworfen),
          Schliessfeld(A::Verworfen),
          RechteMaustaste(A::Verworfen)};
}

bool Abgebrochen() { return Einzelpunkt().EingabeAbbruch; }

std::vector<Pflegefeld> Felder() {
  using A = Ausgang;
  std::vector<Pflegefeld> v;

  v.emplace_back(
      "Punkt löschen, Nummer",
      [](Auftrag& job) -> ui::Form& {
        auto& f = job.Oeffnen<QxPLoeschForm>(job.haupt().MenüKatasterPunktLöschen);
        Eingeben(f.AlterPunktPnr, "1002");
        ui::user::click(f.PLoeschPunktLöschen);
        Eingeben(f.AlterPunktPnr, "1003");
        ui::user::focus(f.AlterPunktPnr);
        while (!f.AlterPunktPnr.text().empty()) ui::user::key(f.AlterPunktPnr, ui::key::Back);
        return f;
      },
      [](ui::Form& f) -> ui::TextBox& { return static_cast<QxPLoeschForm&>(f).AlterPunktPnr; },
      "1004",
      [](ui::Form& f) {
        auto& p = static_cast<QxPLoeschForm&>(f);
        return p.PLoeschPunkt.pnr == "1004" && p.AlterPunktRechts.caption() == "   4500.400" &&
               p.PLoeschPunktLöschen.enabled();
      },
      [] { return true; },
      std::vector<Weg>{
          Tab(A::Offen),
          Klick<QxPLoeschForm>(
              "Löschen", [](QxPLoeschForm& f) -> ui::Control& { return f.PLoeschPunktLöschen; },
              A::Abgewiesen),
          Klick<QxPLoeschForm>(
              "Rückgängig", [](QxPLoeschForm& f) -> ui::Control& { return f.PLoeschRück; },
              A::Gespeichert),
          Klick<QxPLoeschForm>(
              "- Abbruch -", [](QxPLoeschForm& f) -> ui::Control& { return f.PLoeschAbbruch; },
              A::Verworfen),
          Esc(A::Verworfen), Schliessfeld(A::Verworfen), RechteMaustaste(A::Offen)});

  v.emplace_back(
      "Einzelpunkt-Editor, Rechtswert",
      [](Auftrag& job) -> ui::Form& {
        return PunktEditor(job, "2000",
                           [](QxarvoPunktEditor& f) -> ui::TextBox& { return f.EditorEditRw; });
      },
      [](ui::Form& f) -> ui::TextBox& { return static_cast<QxarvoPunktEditor&>(f).EditorEditRw; },
      "4500123,45", [](ui::Form&) { return Einzelpunkt().EinzelpunktRechts == Wert(4500123.45); },
      Abgebrochen,
      PunktEditorWege([](QxarvoPunktEditor& f) -> ui::Control& { return f.EditorEditHw; },
                      "Hochwert"));

  v.emplace_back(
      "Einzelpunkt-Editor, Punktnummer",
      [](Auftrag& job) -> ui::Form& {
        return PunktEditor(job, "",
                           [](QxarvoPunktEditor& f) -> ui::TextBox& { return f.EditorEditPnr; });
      },
      [](ui::Form& f) -> ui::TextBox& { return static_cast<QxarvoPunktEditor&>(f).EditorEditPnr; },
      "2001", [](ui::Form&) { return Einzelpunkt().EinzelpunktPnr == Wert("2001"); }, Abgebrochen,
      PunktEditorWege([](QxarvoPunktEditor& f) -> ui::Control& { return f.EditorEditRw; },
                      "Rechtswert"));

  v.emplace_back(
      "Koordinateneditor, Suchen",
      [](Auftrag& job) -> ui::Form& {
        auto& f = job.Oeffnen<QxarvoKoordinatenEditor>(job.haupt().MenüBearbeitenEditieren);
        ui::user::focus(f.Kored_Pnrsuch);
        return f;
      },
      [](ui::Form& f) -> ui::TextBox& {
        return static_cast<QxarvoKoordinatenEditor&>(f).Kored_Pnrsuch;
      },
      "1003",
      [](ui::Form& f) { return static_cast<QxarvoKoordinatenEditor&>(f).EditorGitter.row() == 1; },
      [] { return true; },
      std::vector<Weg>{
          Tab(A::Offen),
          {"Klick in die Tabelle, der Einzelpunkt-Editor abgebrochen",
           [](ui::Form& f, ui::TextBox&) {
             Kulisse().expectModal("QxarvoPunktEditor", [](ui::Form& d) {
               ui::user::click(static_cast<QxarvoPunktEditor&>(d).EditorCancel);
             });
             ui::user::clickCell(static_cast<QxarvoKoordinatenEditor&>(f).EditorGitter, 2, 1);
           },
           A::Offen},
          KlickMitEditor<QxarvoKoordinatenEditor>(
              "Neue Punkte",
              [](QxarvoKoordinatenEditor& f) -> ui::Control& { return f.KEditNeu; }, A::Offen),
          Klick<QxarvoKoordinatenEditor>(
              "OK", [](QxarvoKoordinatenEditor& f) -> ui::Control& { return f.EndeButton; },
              A::Verworfen),
          Esc(A::Verworfen), Schliessfeld(A::Verworfen), RechteMaustaste(A::Verworfen)});

  auto punktbereich = [](const std::string& name, ui::TextBox& (*feld)(QxPunktbereichForm&),
                         int slot, const std::string& text, const std::string& anderesName,
                         ui::Control& (*anderes)(QxPunktbereichForm&)) {
    return Pflegefeld(
        "Punktbereich, " + name,
        [feld](Auftrag& job) -> ui::Form& {
          Dialog().DialogWert = Wert("");
          Dialog().DialogErgebnis = Wert(-1);
          for (Wert& w : Dialog().DialogParameter) w = Wert();
          const auto geoeffnet = ui::open<QxPunktbereichForm>();
          auto& f = job.Gefunden<QxPunktbereichForm>();
          ui::user::focus(feld(f));
          return f;
        },
        [feld](ui::Form& f) -> ui::TextBox& { return feld(static_cast<QxPunktbereichForm&>(f)); },
        text,
        [slot, text](ui::Form&) {
          return Dialog().DialogErgebnis == Wert(0) &&
                 Dialog().DialogParameter[static_cast<size_t>(slot)] == Wert(text);
        },
        [] { return Dialog().DialogErgebnis == Wert(-1); },
        std::vector<Weg>{
            Tab(A::Offen), Klick<QxPunktbereichForm>(anderesName, anderes, A::Offen),
            Klick<QxPunktbereichForm>(
                "OK", [](QxPunktbereichForm& f) -> ui::Control& { return f.PuBerOK; },
                A::Gespeichert),
            Klick<QxPunktbereichForm>(
                "- Abbruch -", [](QxPunktbereichForm& f) -> ui::Control& { return f.PuBerAbb; },
                A::Verworfen),
            Esc(A::Verworfen), Schliessfeld(A::Verworfen), RechteMaustaste(A::Offen)});
  };
  v.push_back(punktbereich(
      "von Punktnr.", [](QxPunktbereichForm& f) -> ui::TextBox& { return f.PuBerVonPnr; }, 0,
      "1003", "Symbol", [](QxPunktbereichForm& f) -> ui::Control& { return f.PuBerSymbol; }));
  v.push_back(punktbereich(
      "Von Rechts", [](QxPunktbereichForm& f) -> ui::TextBox& { return f.PuBerVonRechts; }, 2,
      "4500,25", "bis Punktnr.",
      [](QxPunktbereichForm& f) -> ui::Control& { return f.PuBerBisPnr; }));
  return v;
}

const char* kAbweisung = "bitte mit Enter übernehmen";

}  // namespace

TEST(PflegefeldVerlassen, JederWegNimmtWeistAbOderVerwirft) {
  for (const Pflegefeld& feld : Felder()) {
    for (const Weg& weg : feld.wege) {
      SCOPED_TRACE(feld.name + ", " + weg.name);
      auto job = Job();
      ui::Form& f = feld.bisZumFeld(*job);
      ui::TextBox& box = feld.feld(f);
      ASSERT_EQ(f.activeControl(), &box);
      ASSERT_FALSE(feld.genommen(f));
      const std::vector<std::string> vorher = pflegetest::Speicherbild();
      ui::user::type(box, feld.text);
      ASSERT_EQ(box.text(), feld.text);

      if (weg.ausgang == Ausgang::Abgewiesen) job->h.answerMessage(kMeldungOK, kAbweisung);
      weg.tun(f, box);
      EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
      switch (weg.ausgang) {
        case Ausgang::Gespeichert:
          EXPECT_TRUE(feld.genommen(f));
          break;
        case Ausgang::Abgewiesen:
        case Ausgang::Offen:
          // The value stays shown, not taken, and a button did nothing
          // with it.
          ASSERT_TRUE(f.isLoaded());
          EXPECT_EQ(box.text(), feld.text);
          EXPECT_FALSE(feld.genommen(f));
          EXPECT_EQ(pflegetest::Speicherbild(), vorher);
          break;
        case Ausgang::Verworfen:
          EXPECT_FALSE(f.isLoaded());
          EXPECT_TRUE(feld.verworfen());
          EXPECT_EQ(pflegetest::Speicherbild(), vorher);
          break;
        case Ausgang::Gefragt:
        case Ausgang::Zurueck:
          ADD_FAILURE() << "no maintenance box asks or takes its typing back";
          break;
      }
      // The window closed by its close box asks nothing.
      if (f.isLoaded()) {
        EXPECT_TRUE(ui::user::closeByFrame(f));
      }
      EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
      EXPECT_TRUE(job->h.failures().empty());
    }
  }
}
