// Geographic <-> Gauss-Krüger for 100000 points (target: at most 1 us per
// point each way) and geographic -> UTM for comparison.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geodesy/BerechnungsmodulGK.h"
#include "geodesy/BerechnungsmodulKartesischGeo.h"

namespace {

// Times map projections over a grid of geographic points. The first call of Daten() builds the
// grid and also projects each point, so the inverse benchmark has ready input and its figure holds
// no forward work. The benchmarks fetch the data before their loops, which keeps this set-up out
// of the timing. Each run adds its results into one sum and hands that to DoNotOptimize, so the
// calls can't be dropped.
constexpr double kA = 6377397.155;
constexpr double kB = 6356078.963;
constexpr int kPunkte = 100000;
// Four times atan(1) is pi, so this factor turns degrees into radians.
const double kRad = 4.0 * std::atan(1.0) / 180.0;

struct Punkte {
  std::vector<double> lon, lat, rw, hw;
  Punkte() {
    for (int i = 0; i < kPunkte; ++i) {
      // Longitudes run from 7.5 to just below 10.5, within 1.5 degrees of the meridian 9 used
      // below.
      lon.push_back(7.5 + 3.0 * (i % 317) / 317.0);
      // The row i / 317 ends at 315, so latitudes stay just below 55.
      lat.push_back(47.0 + 8.0 * (i / 317) / 316.0);
      double RW = 0, HW = 0, g = 0;
      // Zone 3 is fixed here and belongs to the meridian 3 * 3 = 9 that is subtracted from the
      // longitude; change both together.
      BerechGeographischNachGK(1.0, kA, kB, 3, lat.back() * kRad, (lon.back() - 9.0) * kRad, RW, HW,
                               g);
      rw.push_back(RW);
      hw.push_back(HW);
    }
  }
};

const Punkte& Daten() {
  static const Punkte p;
  return p;
}

void BM_GeographischNachGK(benchmark::State& state) {
  const Punkte& p = Daten();
  for (auto _ : state) {
    double summe = 0;
    for (int i = 0; i < kPunkte; ++i) {
      double dL = 0, RW = 0, HW = 0, g = 0;
      int K = 0;
      // Zone and longitude difference are worked out per point, so this step is part of the
      // measured time.
      BerechGKKennziffer(p.lon[i], dL, K);
      BerechGeographischNachGK(1.0, kA, kB, K, p.lat[i] * kRad, dL * kRad, RW, HW, g);
      summe += RW + HW;
    }
    benchmark::DoNotOptimize(summe);
  }
  state.SetItemsProcessed(state.iterations() * kPunkte);
}
BENCHMARK(BM_GeographischNachGK)->Unit(benchmark::kMillisecond);

void BM_GKNachGeographisch(benchmark::State& state) {
  const Punkte& p = Daten();
  for (auto _ : state) {
    double summe = 0;
    for (int i = 0; i < kPunkte; ++i) {
      double B = 0, L = 0, g = 0;
      BerechGKNachGeographisch(1.0, kA, kB, p.rw[i], p.hw[i], B, L, g);
      summe += B + L;
    }
    benchmark::DoNotOptimize(summe);
  }
  state.SetItemsProcessed(state.iterations() * kPunkte);
}
BENCHMARK(BM_GKNachGeographisch)->Unit(benchmark::kMillisecond);

void BM_GeographischNachUTM(benchmark::State& state) {
  const Punkte& p = Daten();
  for (auto _ : state) {
    double summe = 0;
    for (int i = 0; i < kPunkte; ++i) {
      double E = 0, N = 0;
      std::int32_t z = 0;
      // Takes longitude and latitude in degrees, unlike the Gauss-Krüger calls, which get radians.
      KartGeoGeographischNachUTM(p.lon[i], p.lat[i], E, N, z, 3);
      summe += E + N;
    }
    benchmark::DoNotOptimize(summe);
  }
  state.SetItemsProcessed(state.iterations() * kPunkte);
}
BENCHMARK(BM_GeographischNachUTM)->Unit(benchmark::kMillisecond);

}  // namespace
