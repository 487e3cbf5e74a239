/*
 * Turns a GSI-8 line into a block, alters its slope distance word and writes the block back as
 * text. Both functions that take lines change a parsed copy and assign the rewritten text to `aus`
 * only once the writing has succeeded. The three-sight construction gathers its angles and
 * distances first and leaves the geometry to GsiGeradenschnittStrecke, which works on plain
 * numbers.
 */
#include "instruments/GsiTheo.h"

#include <cmath>

#include "geodesy/Berechnungsmodul.h"
#include "instruments/GSImodul.h"

namespace {

// A GSI-8 measurement line read into `b`; false for any other line.
bool Messzeile(std::string_view zeile, GsiMessblock& b) {
  if (GsiZeilentyp8(zeile) != 0) return false;
  b.zeile = std::string(zeile);
  return GsiMesszeileLesen8(b) == 0;
}

// A missing word counts as 0, so a third sight without V fails later on sin V = 0.
double Zahl(const GsiTripel& t) { return t.vorhanden ? t.wert.zahl() : 0.0; }

// Writes `b` again without its code word; false when a value does not fit.
bool OhneCodeSchreiben(GsiMessblock& b, std::string& aus) {
  b.t[GsiMessblock::kCode].vorhanden = false;
  if (GsiMesszeileSchreiben(b) != 0) return false;
  aus = b.zeile;
  return true;
}

}  // namespace

int GsiTheoPunkt(std::string_view zeile, std::string& aus, double versatz, int modus) {
  // Set first, so every early return hands back the line unchanged.
  aus = std::string(zeile);
  GsiMessblock b;
  if (!Messzeile(zeile, b)) return 0;
  GsiTripel& s = b.t[GsiMessblock::kSchraeg];
  // Without a slope distance there is nothing to reduce.
  if (!s.vorhanden || s.info.size() < 4) return 0;
  char marke = s.info[2];
  if (marke != '0' && marke != '.') return -1;
  // Comes after the marker check, so mode 0 still reports a distance the instrument has reduced.
  if (modus == 0) return 0;

  GsiTripel& v = b.t[GsiMessblock::kV];
  double vk = Zahl(v), sd = s.wert.zahl();
  if (modus == 1) {
    if (vk != 0.0 && sd != 0.0) BerechQuerversatzReduktion(versatz, vk, sd);
    marke = '8';
  } else if (modus == 2) {
    BerechHoehenunterschiedZenit(versatz, vk, sd);
    marke = '9';
  }
  if (v.vorhanden) v.wert = Wert(vk);
  s.wert = Wert(sd);
  s.info[2] = marke;
  std::string neu;
  if (!OhneCodeSchreiben(b, neu)) return -2;
  aus = neu;
  return 0;
}

int GsiGeradenschnittStrecke(const std::array<double, 3>& hz, const std::array<double, 3>& v,
                             const std::array<double, 3>& sd, double& schraegstrecke) {
  double pr[2], ph[2];
  for (int i = 0; i < 2; ++i) {
    // Horizontal distance: V = 100 gon and sD = 20 give h = 20, and Hz = 100 then puts the point
    // at (20, 0).
    double h = BerechSinGon(v[i]) * sd[i];
    pr[i] = BerechSinGon(hz[i]) * h;
    ph[i] = BerechCosGon(hz[i]) * h;
  }
  // A second point on the third sight; the length 10 sets no limit, S may lie nearer or farther.
  const double dr = BerechSinGon(hz[2]) * 10.0, dh = BerechCosGon(hz[2]) * 10.0;
  double sr = 0.0, sh = 0.0;
  if (BerechSchnittpunktGeraden(pr[0], ph[0], pr[1], ph[1], 0.0, 0.0, dr, dh, sr, sh) < 0)
    return -1;
  // S must lie ahead of the instrument, in the direction of the third sight.
  if (sr * dr + sh * dh <= 0.0) return -1;
  const double sinV = BerechSinGon(v[2]);
  if (sinV == 0.0) return -1;
  const double d = BerechStrecke(0.0, 0.0, sr, sh);
  if (!std::isfinite(d / sinV)) return -1;
  schraegstrecke = d / sinV;
  return 0;
}

int GsiTheoGeradenschnitt(const std::array<std::string, 3>& zeilen, std::string& aus) {
  std::array<double, 3> hz{}, v{}, sd{};
  GsiMessblock dritte;
  for (int i = 0; i < 3; ++i) {
    GsiMessblock b;
    if (!Messzeile(zeilen[i], b)) return -1;
    hz[i] = Zahl(b.t[GsiMessblock::kHz]);
    v[i] = Zahl(b.t[GsiMessblock::kV]);
    sd[i] = Zahl(b.t[GsiMessblock::kSchraeg]);
    if (i == 2) dritte = b;
  }
  double s = sd[2];
  if (GsiGeradenschnittStrecke(hz, v, sd, s) < 0) return -1;
  GsiTripel& w31 = dritte.t[GsiMessblock::kSchraeg];
  // Guarantees that the info field has a third character before the marker is set in it.
  if (!w31.vorhanden || w31.info.size() < 4) {
    w31.vorhanden = true;
    w31.info = "..70";
  }
  w31.info[2] = '7';
  w31.wert = Wert(s);
  std::string neu;
  if (!OhneCodeSchreiben(dritte, neu)) return -1;
  aus = neu;
  return 0;
}
