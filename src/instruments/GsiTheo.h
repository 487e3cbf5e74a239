#pragma once
// Corrections of observations received from a total station, before the
// instrument window stores or dispatches them. GSI-8 measurement lines in,
// GSI-8 measurement lines out (read by GsiMesszeileLesen8, rewritten by
// GsiMesszeileSchreiben); angles in gon, lengths in metres.
//
// The third character of the info field of the slope distance (word 31)
// marks a line: "0" or "." not reduced by the instrument, "8" laser
// correction, "9" optical correction, "7" line construction; any other
// character means the instrument has reduced the distance itself. A
// rewritten line drops the code word (71) and has no line end.
#include <array>
#include <string>
#include <string_view>

// Reduction of one observation by the offset q (metres):
//   mode 0: nothing changes;
//   mode 1 (laser points): V := V - atan(q/s) in gon, s := sqrt(q^2 + s^2)
//     when V and s are both non-zero; marker "8";
//   mode 2 (optical points): s := s - q / tan V (V = 100 gon leaves s, V = 0
//     changes nothing); marker "9";
//   any other mode: the line is rewritten with the marker as read.
// `aus` := the line to process further: `zeile` itself, or its rewritten form
// (modes other than 0). Only a GSI-8 measurement line with a slope distance
// is looked at; any other line passes unchanged with result 0.
// Results: 0; -1 when the slope distance was already reduced in the
// instrument (marker neither "0" nor "."; `aus` = `zeile`); -2 when the
// corrected line cannot be written (a value beyond the 8 digits of its
// word; `aus` = `zeile`).
int GsiTheoPunkt(std::string_view zeile, std::string& aus, double versatz, int modus);

// Three-observation construction: the third line (index 2) gets the slope
// distance at which its direction meets the straight line through the two
// points observed first; its Hz and V stay, the marker becomes "7" (a line
// without slope distance gets word 31 with info "..70"). 0 with `aus`
// written; -1 (`aus` untouched) when a line is no readable GSI-8
// measurement line, the construction fails, or the line cannot be written.
int GsiTheoGeradenschnitt(const std::array<std::string, 3>& zeilen, std::string& aus);

// The geometry: station at (0, 0), Rechts east, Hoch north. P(i) = (sin Hz(i)
// * h, cos Hz(i) * h) with h = sin V(i) * sD(i) for i = 0, 1; S := the
// intersection of P(0)P(1) with the direction Hz(2) from the station;
// schraegstrecke := |S| / sin V(2). 0; -1 (schraegstrecke untouched) for
// parallel lines, for S at or behind the station (opposite to Hz(2)) and
// for a vertical third sight (sin V(2) = 0).
int GsiGeradenschnittStrecke(const std::array<double, 3>& hz, const std::array<double, 3>& v,
                             const std::array<double, 3>& sd, double& schraegstrecke);
