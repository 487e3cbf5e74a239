// Fuzzes the DXF reader of the graphics lines and arcs.
//
// Input: the file, written unchanged. A refused file (-1) draws nothing;
// what is read must be whole numbers of elements with finite values; the
// lists written back as DXF and read again must give the same elements (up
// to the six decimals of the file).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzHilfe.h"
#include "graphics/DxfModul.h"
#include "graphics/Grafikmodul.h"
#include "store/Meldung.h"

namespace {

bool Gleich(double a, double b) { return std::fabs(a - b) <= 1e-6 + 1e-14 * std::fabs(a); }

void Pruefen(bool bedingung, const char* was) {
  if (!bedingung) {
    std::fprintf(stderr, "%s\n", was);
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  (void)fuzzhilfe::Prozessordner();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzzhilfe::ZustandNeu();
  GrafikZuruecksetzen();
  MeldungenStumm stumm;
  const std::string datei = fuzzhilfe::DateiSchreiben("ein.dxf", fuzzhilfe::Text(daten, n));
  const int gelesen = DxfLesen(datei);
  if (gelesen < 0) {
    Pruefen(gelesen == -1 && GrafikLinienAnzahl() + GrafikBogenAnzahl() == 0, "refused file drawn");
    return 0;
  }
  Pruefen(gelesen == GrafikLinienAnzahl() + GrafikBogenAnzahl(), "count and lists differ");
  const std::vector<GrafikLinie> linien = Grafik().GrafikLinienliste;
  const std::vector<GrafikBogen> boegen = Grafik().GrafikBogenliste;
  for (const GrafikLinie& l : linien)
    for (double v : {l.X1, l.Y1, l.X2, l.Y2}) Pruefen(std::isfinite(v), "line value not finite");
  for (const GrafikBogen& b : boegen) {
    for (double v : {b.MitteX, b.MitteY, b.Radius, b.Startwinkel, b.Endwinkel})
      Pruefen(std::isfinite(v), "arc value not finite");
    Pruefen(b.Radius >= 0, "negative radius");
  }

  const std::string zurueck = (fuzzhilfe::Prozessordner().pfad() / "zurueck.dxf").string();
  if (!DxfSchreiben(zurueck)) return 0;
  GrafikZuruecksetzen();
  Pruefen(DxfLesen(zurueck) == gelesen, "written file reads another count");
  const auto& l2 = Grafik().GrafikLinienliste;
  const auto& b2 = Grafik().GrafikBogenliste;
  for (size_t i = 0; i < linien.size(); ++i)
    Pruefen(Gleich(l2[i].X1, linien[i].X1) && Gleich(l2[i].Y1, linien[i].Y1) &&
                Gleich(l2[i].X2, linien[i].X2) && Gleich(l2[i].Y2, linien[i].Y2),
            "line changed on the way through the file");
  for (size_t i = 0; i < boegen.size(); ++i)
    Pruefen(Gleich(b2[i].MitteX, boegen[i].MitteX) && Gleich(b2[i].MitteY, boegen[i].MitteY) &&
                Gleich(b2[i].Radius, boegen[i].Radius) &&
                Gleich(b2[i].Startwinkel, boegen[i].Startwinkel) &&
                Gleich(b2[i].Endwinkel, boegen[i].Endwinkel),
            "arc changed on the way through the file");
  return 0;
}
