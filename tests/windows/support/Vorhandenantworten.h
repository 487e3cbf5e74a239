#pragma once
// The answers a surveyor gives in "Punkt vorhanden" (QxPDoppForm), for the
// tables that work a store through each of them: the number free (no
// dialog), "- Abbrechen -", the old point replaced ("Löschen" of the old
// point, OK), "Mitteln", the old point renumbered ("Neue Nr" of the old
// point), the new point discarded ("Löschen" of the new point, OK) and the
// new point renumbered ("Neue Nr" of the new point).
//
//   for (vorhanden::Antwort a : vorhanden::kAlle) {
//     ...
//     vorhanden::Skript(job.h, a);   // before the step that stores
//   }
#include <array>
#include <string>

#include "Fenstertest.h"
#include "shell/PDoppForm.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace vorhanden {

enum class Antwort {
  Frei,
  Abbrechen,
  AltenLoeschen,
  Mitteln,
  AltenNeunum,
  NeuenLoeschen,
  NeuenNeunum
};

inline constexpr std::array<Antwort, 7> kAlle = {
    Antwort::Frei,        Antwort::Abbrechen,     Antwort::AltenLoeschen, Antwort::Mitteln,
    Antwort::AltenNeunum, Antwort::NeuenLoeschen, Antwort::NeuenNeunum};

// The number the old point gets with "Neue Nr" of the old point, and the
// new point's with "Neue Nr" of the new point: free in every table.
inline const std::string kAltNeu = "8801";
inline const std::string kNeuNeu = "8802";

inline std::string Name(Antwort a) {
  switch (a) {
    case Antwort::Frei:
      return "Nummer frei";
    case Antwort::Abbrechen:
      return "Punkt vorhanden: - Abbrechen -";
    case Antwort::AltenLoeschen:
      return "Punkt vorhanden: alten Punkt löschen";
    case Antwort::Mitteln:
      return "Punkt vorhanden: Mitteln";
    case Antwort::AltenNeunum:
      return "Punkt vorhanden: alter Punkt neue Nummer";
    case Antwort::NeuenLoeschen:
      return "Punkt vorhanden: neuen Punkt löschen";
    case Antwort::NeuenNeunum:
      return "Punkt vorhanden: neuer Punkt neue Nummer";
  }
  return {};
}

inline void Ueberschreiben(ui::TextBox& feld, const std::string& text) {
  ui::user::focus(feld);
  while (!feld.text().empty()) ui::user::key(feld, ui::key::Back);
  ui::user::type(feld, text);
}

// Scripts the dialog's answer (nothing for a free number).
inline void Skript(ui::HeadlessBackend& h, Antwort a) {
  switch (a) {
    case Antwort::Frei:
      return;
    case Antwort::Abbrechen:
      h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
      return;
    case Antwort::AltenLoeschen:
      h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
        ui::user::click(d.PDoppAltenLöschen);
        ui::user::click(d.PDoppOK);
      });
      return;
    case Antwort::Mitteln:
      h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppMitteln); });
      return;
    case Antwort::AltenNeunum:
      h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
        ui::user::click(d.PDoppAltenNeunum);
        Ueberschreiben(d.AlterPunktPnr, kAltNeu);
        ui::user::key(d.AlterPunktPnr, ui::key::Return);
        ui::user::click(d.PDoppOK);
      });
      return;
    case Antwort::NeuenLoeschen:
      h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
        ui::user::click(d.PDoppNeuenLöschen);
        ui::user::click(d.PDoppOK);
      });
      return;
    case Antwort::NeuenNeunum:
      h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { fenstertest::NeueNummer(d, kNeuNeu); });
      return;
  }
}

}  // namespace vorhanden
