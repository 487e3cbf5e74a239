#pragma once
// What the 3D window and the 3D batch run share: the six kinds with their
// titles and batch kind words, the point of a 3D computation, the
// tolerance mark of the rod deviations and the rod's check line.
#include <string>

// 0 Raumstrecke, 1 Mitte, 2 Schwerpunkt, 3 Lotabstand, 4 Kanalmeßstab,
// 5 Winkel.
inline constexpr int kDreiDArten = 6;

// The Protokoll title of a kind ("3D Raumstrecke", ..., "3D Kanalmeßstab");
// empty for another number.
std::string DreiDProtokolltitel(int art);
// The Protokoll head of a 3D computation: RechenTitel := the kind's title
// (kept for another number), the page head and the 3D column head.
void DreiDProtokollkopfSchreiben(int art);
// The title of the batch module ("3D Kanalmessstab" for kind 4, else the
// Protokoll title).
std::string DreiDStapeltitel(int art);
// The kind of a batch kind word (token 3 of "M  3D ...", upper-cased):
// RAUMSTRECKE 0, MITTE 1, SCHWERPUNKT 2, LOTABSTAND 3, KANALMESSSTAB,
// KANALMESSTAB, KANALMESZSTAB, KANALMEßSTAB and KANALMEáSTAB 4, WINKEL 5;
// -1 for any other word.
int DreiDArtAusWort(const std::string& wort);

// A point of a 3D computation: its number as typed or read (trimmed) and
// its coordinates (m); a point without height has the height 0.
struct DreiDPunkt {
  std::string pnr;
  double rechts = 0.0, hoch = 0.0, hoehe = 0.0;
};

// The mark of a rod deviation d (m) by its size: "******" when |d| > 0.002,
// "***" when |d| > 0.001, else "" (|d| compared in whole
// micrometres).
std::string DreiDAbweichungsmarke(double d);

// The P2 remark of a rod computation, in the window and in the batch run
// alike: "P2 dP1P2=" with the check d = 2 * dP - s (dP the rod's offset, s
// the measured P1-P2 distance, m; 2 integer places) and d's mark.
std::string DreiDStabkontrolle(double dP, double s);
