#pragma once
// What the instrument window (QxTheoForm) hands to the window that waits
// for measurements: the free-stationing window implements these entries
// and is found as the waiting window (Opt().AufrufendesFormular "QxFStatForm"
// while Opt().PunktuebernahmeAktiv). The instrument window decides, by the
// waiting window's focused field (Opt().AktivesEingabefeld), which entry a
// received line goes to. Values come as texts formatted for the controls.
#include <string>

class TheoEmpfaenger {
 public:
  virtual ~TheoEmpfaenger() = default;

  // Whether the station number can still be typed (false once the station
  // is computed: a new station needs the window anew).
  virtual bool TheoStandpunktFrei() const = 0;

  // Field 1 (station number focused) and a line with instrument height:
  // the station number, the instrument height, the focus to the reflector
  // height, the reflector height.
  virtual void TheoStandpunktMitHoehen(const std::string& pnr, const std::string& instrumentenhoehe,
                                       const std::string& reflektorhoehe) = 0;
  // Field 10: the current row of the connection grid (number, Hz, V, slope
  // distance, reflector height), then column 0 again (the grid's intake).
  virtual void TheoAnschlussmessung(const std::string& pnr, const std::string& hz,
                                    const std::string& v, const std::string& sd,
                                    const std::string& reflektorhoehe) = 0;
  // Field 20: a row of the polar grid with point code and line mark.
  virtual void TheoPolarmessung(const std::string& pnr, const std::string& hz, const std::string& v,
                                const std::string& sd, const std::string& reflektorhoehe,
                                const std::string& symbol, const std::string& linienverbindung) = 0;
  // Field 32: the measured point of the string line; the focus ends on its
  // take-over button.
  virtual void TheoSchnurmessung(const std::string& pnr, const std::string& hz,
                                 const std::string& v, const std::string& sd,
                                 const std::string& symbol) = 0;

  // Code block 60: the station number into its field, the focus there and
  // then to the instrument height (leaving the field looks the station up).
  virtual void TheoNeuerStandpunkt(const std::string& pnr) = 0;
  // Code block 61: the instrument height, the focus to the reflector
  // height, the reflector height, then an Enter in that field.
  virtual void TheoHoehen(const std::string& instrumentenhoehe,
                          const std::string& reflektorhoehe) = 0;

  // The three displays of the defaults sent by the instrument: point code,
  // reflector height, line connection ("Linie", "Kreis", "(keine)").
  virtual void TheoAnzeigeSymbolcode(const std::string& text) = 0;
  virtual void TheoAnzeigeReflektorhoehe(const std::string& text) = 0;
  virtual void TheoAnzeigeLinienverbindung(const std::string& text) = 0;
};
