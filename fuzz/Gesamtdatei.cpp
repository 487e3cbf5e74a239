// Fuzzes the settlement and deformation merge: the input is an old
// Gesamtdatei; its header is read and a new epoch is added, once as heights
// and once as coordinates. The new epoch holds a few fixed numbers and the
// first tokens of the input, so points of the old file are matched too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzHilfe.h"
#include "instruments/SetzVerform.h"
#include "store/Meldung.h"
#include "store/Utilitiesmodul.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzzhilfe::ZustandNeu();
  MeldungenStumm stumm;
  const std::string_view bytes = fuzzhilfe::Text(daten, n);
  const auto& ordner = fuzzhilfe::Prozessordner().pfad();
  const std::string alt = fuzzhilfe::DateiSchreiben("alt.ges", bytes);
  const std::string neu = (ordner / "neu.ges").string();

  GesamtEpoche epoche;
  epoche.pnr = {"1", "2", "10", "A", "007"};
  const std::vector<std::string> zeilen = fuzzhilfe::Zeilen(bytes);
  for (std::size_t i = 0; i < zeilen.size() && epoche.pnr.size() < 40; ++i) {
    std::string token;
    int pos = UtilTokenAnfang(zeilen[i], 1);
    UtilTokenLesen(zeilen[i], pos, token);
    if (!token.empty()) epoche.pnr.push_back(token);
  }
  for (std::size_t i = 0; i < epoche.pnr.size(); ++i)
    epoche.werte.push_back({1.0 * static_cast<double>(i), 2.0, -3.5});

  for (GesamtArt art : {GesamtArt::Setzung, GesamtArt::Verformung}) {
    std::filesystem::remove(neu);
    GesamtKopf kopf;
    if (SetzVerformKopfLesen(alt, kopf) == 0)
      (void)SetzVerformEpocheAnfuegen(alt, kopf, neu, "01.01.2027", art, epoche);
  }
  // The merge itself on the lines as they stand, with an epoch count from
  // the input's length.
  std::vector<std::string> aus;
  const int epochen = 1 + static_cast<int>(n % 4);
  (void)SetzVerformSetzungMischen(zeilen, 0, aus, epochen, epoche.pnr,
                                  std::vector<double>(epoche.pnr.size(), 1.5),
                                  static_cast<long>(epoche.pnr.size()));
  aus.clear();
  const std::vector<double> w(epoche.pnr.size(), 2.5);
  (void)SetzVerformVerformungMischen(zeilen, 0, aus, epochen, epoche.pnr, w, w, w,
                                     static_cast<long>(epoche.pnr.size()));
  return 0;
}
