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
// The EDBS point window's value cell, which only "Speichern" saves, is
// left every way too, its own and the coordinate editor's beside it: each
// way that would give up the edit asks "Jetzt speichern ?", and each answer
// is worked: "Ja" saves it, "Nein" gives it up, "Abbrechen" keeps it and the
// way does not happen (the editor stays on the point's row, or open).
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
//  - EDBS-Punkt: the job read as an EDBS file, the coordinate editor on
//    1002 (row 0), its "Punktstatus" 0 emptied and 5 typed: saved, 1002's
//    Punktstatus is 5.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Fenstertest.h"
#include "PflegeHilfe.h"
#include "Verlassenwege.h"
#include "instruments/fenster/EDBSPunktForm.h"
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
             std::function<ui::Control&(ui::Form&)> feld, std::string text,
             std::function<bool(ui::Form&)> genommen, std::function<bool()> verworfen,
             std::vector<Weg> wege, std::function<bool(ui::Form&)> unveraendert = {})
      : name(std::move(name)),
        bisZumFeld(std::move(bisZumFeld)),
        feld(std::move(feld)),
        text(std::move(text)),
        genommen(std::move(genommen)),
        verworfen(std::move(verworfen)),
        wege(std::move(wege)),
        unveraendert(std::move(unveraendert)) {}
  std::string name;
  // The window open with the focus in the box (or grid cell), nothing
  // typed into it yet.
  std::function<ui::Form&(Auftrag&)> bisZumFeld;
  std::function<ui::Control&(ui::Form&)> feld;
  std::string text;
  // Whether the text typed is taken as the box's Enter takes it (also after
  // the window closed, where the window hands it back).
  std::function<bool(ui::Form&)> genommen;
  // Whether the window closed as cancelled.
  std::function<bool()> verworfen;
  std::vector<Weg> wege;
  // For a way that asks, answered "Abbrechen": whether the windows stand as
  // before the way (empty: the window still open is enough).
  std::function<bool(ui::Form&)> unveraendert;
  // The close box asks about a value still pending ("Jetzt speichern ?").
  bool fragtBeimSchliessen = false;
};

// What a box or the current cell of a grid shows.
std::string Gezeigt(const ui::Control& c) {
  if (c.kind() == ui::ControlKind::Grid) return static_cast<const ui::Grid&>(c).text();
  return static_cast<const ui::TextBox&>(c).text();
}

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
          [ziel](ui::Form& f, ui::Control&) {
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
           [](ui::Form& f, ui::Control&) {
             Kulisse().expectModal("QxarvoPunktEditor", [](ui::Form& d) {
               ui::user::click(static_cast<QxarvoPunktEditor&>(d).EditorCancel);
             });
             ui::user::clickCell(static_cast<QxarvoKoordinatenEditor&>(f).EditorGitter, 2, 1);
           },
           A::Offen},
          KlickMitEditor<QxarvoKoordinatenEditor>(
              "Neue Punkte", [](QxarvoKoordinatenEditor& f) -> ui::Control& { return f.KEditNeu; },
              A::Offen),
          Klick<QxarvoKoordinatenEditor>(
              "OK", [](QxarvoKoordinatenEditor& f) -> ui::Control& { return f.EndeButton; },
              A::Verworfen),
          Esc(A::Verworfen),
          Schliessfeld(A::Verworfen),
          RechteMaustaste(A::Verworfen)});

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

  // The EDBS point window beside the coordinate editor, which follows its
  // current row.
  auto editor = []() -> QxarvoKoordinatenEditor& { return *ui::find<QxarvoKoordinatenEditor>(); };
  Pflegefeld edbs(
      "EDBS-Punkt, Punktstatus",
      [](Auftrag& job) -> ui::Form& {
        Kor().KorDateityp = 1;
        job.Oeffnen<QxarvoKoordinatenEditor>(job.haupt().MenüBearbeitenEditieren);
        auto& e = job.Gefunden<QxEDBSPunktForm>();
        ui::user::clickCell(e.EDBSFlexgitter, 5, 1);
        while (!e.EDBSFlexgitter.text().empty()) ui::user::key(e.EDBSFlexgitter, ui::key::Back);
        return e;
      },
      [](ui::Form& f) -> ui::Control& { return static_cast<QxEDBSPunktForm&>(f).EDBSFlexgitter; },
      "5", [](ui::Form&) { return Kor().KorAttribute(0).Punktstatus == 5; }, [] { return false; },
      std::vector<Weg>{
          Tab(A::Offen),
          Esc(A::Offen),
          RechteMaustaste(A::Offen),
          Klick<QxEDBSPunktForm>(
              "Speichern", [](QxEDBSPunktForm& f) -> ui::Control& { return f.EDBSSpeichern; },
              A::Gespeichert),
          Klick<QxEDBSPunktForm>(
              "Zurück", [](QxEDBSPunktForm& f) -> ui::Control& { return f.EDBSZurück; },
              A::Zurueck),
          Schliessfeld(A::Gefragt),
          {"Klick ins Suchfeld des Koordinateneditors und zurück",
           [editor](ui::Form& f, ui::Control&) {
             ui::user::click(editor().Kored_Pnrsuch);
             ui::user::clickCell(static_cast<QxEDBSPunktForm&>(f).EDBSFlexgitter, 5, 1);
           },
           A::Offen},
          {"Klick in eine andere Zeile des Koordinateneditors",
           [editor](ui::Form&, ui::Control&) { ui::user::clickCell(editor().EditorGitter, 2, 1); },
           A::Gefragt},
          {"Klick in Neue Punkte des Koordinateneditors",
           [editor](ui::Form&, ui::Control&) { ui::user::click(editor().KEditNeu); }, A::Gefragt},
          {"Klick in OK des Koordinateneditors",
           [editor](ui::Form&, ui::Control&) { ui::user::click(editor().EndeButton); }, A::Gefragt},
          {"Esc im Koordinateneditor",
           [editor](ui::Form&, ui::Control&) {
             ui::user::focus(editor().EditorGitter);
             fenstertest::Esc(editor().EditorGitter);
           },
           A::Gefragt},
          {"Schließfeld des Koordinateneditors",
           [editor](ui::Form&, ui::Control&) { ui::user::closeByFrame(editor()); }, A::Gefragt},
          {"rechte Maustaste im Koordinateneditor",
           [editor](ui::Form&, ui::Control&) {
             ui::user::formMouseDown(editor(), ui::kRightButton, 0, 100, 100);
           },
           A::Gefragt}},
      // Nothing happened: the editor open on 1002's row, the window on 1002.
      [](ui::Form& f) {
        const auto* e = ui::find<QxarvoKoordinatenEditor>();
        return e != nullptr && e->EditorGitter.row() == 0 &&
               static_cast<QxEDBSPunktForm&>(f).EDBSPunktIndex.caption() == "     0";
      });
  edbs.fragtBeimSchliessen = true;
  v.push_back(std::move(edbs));
  return v;
}

const char* kAbweisung = "bitte mit Enter übernehmen";
const char* kFrage = "Jetzt speichern ?";

}  // namespace

TEST(PflegefeldVerlassen, JederWegNimmtWeistAbOderVerwirft) {
  int faelle = 0;
  for (const Pflegefeld& feld : Felder()) {
    for (const Weg& weg : feld.wege) {
      // A way that asks is worked with each answer.
      const std::vector<int> antworten =
          weg.ausgang == Ausgang::Gefragt
              ? std::vector<int>{kMeldungJa, kMeldungNein, kMeldungAbbrechen}
              : std::vector<int>{0};
      for (int antwort : antworten) {
        SCOPED_TRACE(feld.name + ", " + weg.name +
                     (antwort != 0 ? ", Antwort " + std::to_string(antwort) : ""));
        ++faelle;
        auto job = Job();
        ui::Form& f = feld.bisZumFeld(*job);
        ui::Control& box = feld.feld(f);
        ASSERT_EQ(f.activeControl(), &box);
        ASSERT_FALSE(feld.genommen(f));
        const std::vector<std::string> vorher = pflegetest::Speicherbild();
        ui::user::type(box, feld.text);
        ASSERT_EQ(Gezeigt(box), feld.text);

        if (weg.ausgang == Ausgang::Abgewiesen) job->h.answerMessage(kMeldungOK, kAbweisung);
        if (weg.ausgang == Ausgang::Gefragt) job->h.answerMessage(antwort, kFrage);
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
            EXPECT_EQ(Gezeigt(box), feld.text);
            EXPECT_FALSE(feld.genommen(f));
            EXPECT_EQ(pflegetest::Speicherbild(), vorher);
            break;
          case Ausgang::Verworfen:
            EXPECT_FALSE(f.isLoaded());
            EXPECT_TRUE(feld.verworfen());
            EXPECT_EQ(pflegetest::Speicherbild(), vorher);
            break;
          case Ausgang::Zurueck:
            // The typing taken back: the value in force shown, nothing
            // taken.
            ASSERT_TRUE(f.isLoaded());
            EXPECT_NE(Gezeigt(box), feld.text);
            EXPECT_FALSE(feld.genommen(f));
            EXPECT_EQ(pflegetest::Speicherbild(), vorher);
            break;
          case Ausgang::Gefragt:
            if (antwort == kMeldungJa) {
              EXPECT_TRUE(feld.genommen(f));
            } else if (antwort == kMeldungNein) {
              EXPECT_FALSE(feld.genommen(f));
            } else {
              // Nothing happened: the value shown as typed, the way not
              // gone.
              ASSERT_TRUE(f.isLoaded());
              EXPECT_TRUE(f.visible());
              EXPECT_EQ(Gezeigt(box), feld.text);
              EXPECT_FALSE(feld.genommen(f));
              EXPECT_EQ(pflegetest::Speicherbild(), vorher);
              if (feld.unveraendert) {
                EXPECT_TRUE(feld.unveraendert(f));
              }
            }
            break;
        }
        // The window closed by its close box asks nothing, unless the value
        // typed is still pending in a window that saves it only on a button:
        // then it is given up.
        if (f.isLoaded() && f.visible()) {
          if (feld.fragtBeimSchliessen && Gezeigt(box) == feld.text && !feld.genommen(f))
            job->h.answerMessage(kMeldungNein, kFrage);
          EXPECT_TRUE(ui::user::closeByFrame(f));
        }
        EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
        EXPECT_TRUE(job->h.failures().empty());
      }
    }
  }
  // 42 ways of the six boxes, 6 of the EDBS cell that ask nothing, 7 that
  // ask, with three answers each.
  EXPECT_GE(faelle, 42 + 6 + 7 * 3);
}
