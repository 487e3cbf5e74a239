/*
 * Translates between the number of a 3D computation kind, its titles and its batch words, and
 * turns a rod deviation into a mark and a check line. The only state changed directly here is the
 * title option, set before the Protokoll heads are printed.
 */
#include "maintenance/DreiDBerechnung.h"

#include <array>
#include <cmath>

#include "maintenance/Punktpflege.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Zustand.h"

namespace {
// Indexed by kind number, so the order must match the numbers in the word table below: LOTABSTAND
// gives 3, and entry 3 is "3D Lotabstand".
constexpr std::array<const char*, kDreiDArten> kTitel = {"3D Raumstrecke",  "3D Mitte",
                                                         "3D Schwerpunkt",  "3D Lotabstand",
                                                         "3D Kanalmeßstab", "3D Winkel"};
}  // namespace

std::string DreiDProtokolltitel(int art) {
  return art >= 0 && art < kDreiDArten ? kTitel[static_cast<size_t>(art)] : "";
}

void DreiDProtokollkopfSchreiben(int art) {
  // Without this check an unknown number would replace the current title with one made from an
  // empty text.
  if (art >= 0 && art < kDreiDArten) Opt().RechenTitel = BibTitelText(DreiDProtokolltitel(art));
  DruckKopf();
  Druck3DKopf();
}

std::string DreiDStapeltitel(int art) {
  return art == 4 ? "3D Kanalmessstab" : DreiDProtokolltitel(art);
}

// The comparison is exact, so the word must arrive upper-cased: "Mitte" gives -1.
int DreiDArtAusWort(const std::string& wort) {
  struct Wort {
    const char* text;
    int art;
  };
  // "KANALMEáSTAB": the ß of a DOS code page read as Windows-1252.
  static const std::array<Wort, 10> woerter = {{{"RAUMSTRECKE", 0},
                                                {"MITTE", 1},
                                                {"SCHWERPUNKT", 2},
                                                {"LOTABSTAND", 3},
                                                {"KANALMESSSTAB", 4},
                                                {"KANALMESSTAB", 4},
                                                {"KANALMESZSTAB", 4},
                                                {"KANALMEßSTAB", 4},
                                                {"KANALMEáSTAB", 4},
                                                {"WINKEL", 5}}};
  for (const Wort& w : woerter)
    if (wort == w.text) return w.art;
  return -1;
}

std::string DreiDAbweichungsmarke(double d) {
  // Compared in whole micrometres, so that a computed 0.002 is not above
  // 0.002 by the last bit.
  const double mikrometer = std::round(std::fabs(d) * 1e6);
  // The larger limit is tested first, and both limits are exclusive: 0.002 gives 2000 and so
  // "***", while -0.0025 gives 2500 and "******".
  if (mikrometer > 2000) return "******";
  if (mikrometer > 1000) return "***";
  return "";
}

std::string DreiDStabkontrolle(double dP, double s) {
  // With dP = 0.5 and s = 0.9985, d is 0.0015 and is marked "***".
  const double d = 2.0 * dP - s;
  return "P2 dP1P2=" + PflegeZahl(d, 2) + DreiDAbweichungsmarke(d);
}
