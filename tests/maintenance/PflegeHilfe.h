#pragma once
// What the maintenance windows' tests share: the point store slot by slot
// (number, coordinates, height, symbol and the whole attribute record of
// every slot, so that a value lost, changed or moved to another slot shows)
// and a number box typed over as a surveyor does it.
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "ui/User.h"

namespace pflegetest {

// One slot: number, coordinates, height, symbol and attribute record, also
// for a point worked out by hand.
inline std::string Slotbild(const std::string& pnr, double rechts, double hoch, double hoehe,
                            const std::string& symbol, const Punktattribute& a = {}) {
  std::ostringstream zeile;
  zeile << std::setprecision(17) << pnr << '|' << rechts << '|' << hoch << '|' << hoehe << '|'
        << symbol << '|' << a.Punktart << '|' << a.Punktstatus << '|' << a.Aktualitaet << '|'
        << a.Vermarkungsart << '|' << a.BemerkungVermarkung << '|' << a.Entstehung << '|'
        << a.Lagestatus << '|' << a.Lagegenauigkeit << '|' << a.ArtHoehenbestimmung;
  return zeile.str();
}

inline std::vector<std::string> Speicherbild() {
  std::vector<std::string> v;
  const Koordinatenspeicher& kor = Kor();
  for (int k = 0; k < kor.KorAnzahl(); ++k)
    v.push_back(Slotbild(kor.KorPnr(k), kor.KorRechts(k), kor.KorHoch(k), kor.KorHoehe(k),
                         kor.KorSymbol(k), kor.KorAttribute(k)));
  return v;
}

// The header of a maintenance record in the Protokoll of a window test's
// job (fenstertest::Auftrag: 15.03.2024 09:30, "/vermessung/auftrag.kor"),
// page 1, with the coordinate column heading; `titel` in Windows-1252.
inline std::string Kopf(const std::string& titel) {
  const std::string rand = "      " + std::string(72, '-') + "\r\n";
  return "\r\n" + rand + "      |Quorvane" + std::string(43, ' ') + "15.03.2024   09:30 |\r\n" +
         "      |" + std::string(47, ' ') + "/vermessung/auftrag.kor|\r\n" + "      |" + titel +
         std::string(62 - titel.size(), ' ') + "Seite  1|\r\n" + rand + "\r\n" +
         "       Rechts(m)       Hoch(m)                             Pkt.Nr.  Bemerkung\r\n";
}

// The box's text erased with Backspace and `text` typed, without Enter (the
// box gets the focus first): the box is left open.
inline void Ueberschreiben(ui::TextBox& feld, std::string_view text) {
  ui::user::focus(feld);
  while (!feld.text().empty()) ui::user::key(feld, ui::key::Back);
  ui::user::type(feld, text);
}

}  // namespace pflegetest
