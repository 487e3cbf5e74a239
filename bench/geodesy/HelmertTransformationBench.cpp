// Helmert fit with 100 control points plus the transformation of 20000 points
// (a full point store); target: at most 2 ms together.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "geodesy/BerechnungsmodulHelmertAffin.h"

namespace {

// Times a parameter fit followed by the transformation of many points with its result. Both point
// sets are computed before the loop, so a run holds just the fit and the point loop. The fit must
// come first, as it fills the shifts and the factors a and b that the point loop reads.
void BM_HelmertPasspunkte100Neupunkte20000(benchmark::State& state) {
  const int n = 100, m = 20000;
  std::vector<std::string> nr(n);
  std::vector<double> ra(n), ha(n), rn(n), hn(n), vy(n), vx(n), wl(n);
  for (int i = 0; i < n; ++i) {
    nr[i] = std::to_string(i);
    ra[i] = 3512345.678 + 731.0 * std::sin(0.37 * i);
    ha[i] = 5534567.891 + 644.0 * std::cos(0.53 * i);
    // The target points follow a similarity with factors 0.99 and 0.12, a scale of about 0.9972.
    // The sine term adds up to 0.01 in Rechts, so the fit leaves small residuals instead of none.
    rn[i] =
        3400000.0 + 0.99 * (ra[i] - 3512000.0) + 0.12 * (ha[i] - 5534000.0) + 0.01 * std::sin(i);
    hn[i] = 5600000.0 + 0.99 * (ha[i] - 5534000.0) - 0.12 * (ra[i] - 3512000.0);
  }
  std::vector<double> pr(m), ph(m), qr(m), qh(m);
  for (int i = 0; i < m; ++i) {
    // Different frequencies for the two axes spread the points over an area rather than along a
    // line.
    pr[i] = 3512345.678 + 900.0 * std::sin(0.011 * i);
    ph[i] = 5534567.891 + 800.0 * std::cos(0.017 * i);
  }
  for (auto _ : state) {
    double ys, xs, Ys, Xs, a, b, maxAbstand, massstab, eps;
    Berechnungscode code;
    HelAffHelmertParameter(nr, ra, ha, rn, hn, vy, vx, wl, n, 1, ys, xs, Ys, Xs, a, b, maxAbstand,
                           massstab, eps, code, true);
    for (int i = 0; i < m; ++i) {
      HelAffHelmertNeupunkt(pr[i], ph[i], qr[i], qh[i], ys, xs, Ys, Xs, a, b);
    }
    benchmark::DoNotOptimize(qr.data());
    benchmark::DoNotOptimize(qh.data());
  }
}
BENCHMARK(BM_HelmertPasspunkte100Neupunkte20000)->Unit(benchmark::kMicrosecond);

}  // namespace
