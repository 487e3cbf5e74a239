// QV: coordinate files and control-point files - reading and writing KOR
// files, the control-point store, transformation parameters from a
// control-point file and the chains file -> transformation -> file.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "automation/QV.h"
#include "automation/QVIntern.h"
#include "store/Dateimodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"

namespace {

// The reading loop of a control-point file stops after this many records.
constexpr std::int32_t kPasspunktdateiMaxZeilen = 20000;

// Whether the file system lists a file (not a folder) of the name.
bool DateiVorhanden(const std::string& name) {
  // The error_code overload reports a failed query through fehler instead of throwing, so a path
  // that cannot be queried counts as not there, just like a missing file or a folder.
  std::error_code fehler;
  const auto status = std::filesystem::status(name, fehler);
  return !fehler && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace

// Returns the number of points in the store after the read, or -1 if the file is missing or the
// read reports a negative value. A result of 0 is therefore not an error here; KetteLesen sets the
// minimum of two points.
std::int32_t QV::KoordinatendateiLesen(const std::string& strKoordinatendateiName) {
  QVAufruf aufruf(*this);
  if (!DateiVorhanden(strKoordinatendateiName)) return -1;
  // The read gets a local copy, so the caller's name stays as it is whatever the call does with
  // its argument.
  std::string name = strKoordinatendateiName;
  if (DateiKoordinatenLesen(name, 1, 0) < 0) return -1;
  return Kor().KorAnzahl();
}

std::int32_t QV::KoordinatendateiSchreiben(const std::string& strKoordinatendateiName,
                                           std::int32_t lNachkomma) {
  QVAufruf aufruf(*this);
  // Both ends of the range are allowed. The test comes before the option is set, so a rejected
  // number leaves the stored decimals and the file untouched.
  if (lNachkomma < 0 || lNachkomma > kNachkommastellenHoechstens) {
    Meldung("Die Koordinatendatei\r" + strKoordinatendateiName +
                "\rwurde nicht geschrieben: die Zahl der Nachkommastellen " +
                std::to_string(lNachkomma) + " liegt nicht zwischen 0 und " +
                std::to_string(kNachkommastellenHoechstens) + ".",
            MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return -1;
  }
  // The decimals stay in force for every later write of the program.
  Opt().NachkommastellenSpeichern = lNachkomma;
  // The option has already been changed at this point, so a failed write returns -1 but still
  // leaves the new number of decimals in force.
  if (DateiKoordinatenSchreiben(strKoordinatendateiName) < 0) return -1;
  return Kor().KorAnzahl();
}

// Returns the number of records counted, which can be larger than the number kept in passpunkte_,
// or -1 on failure. A missing file fails silently, an unreadable one shows a message, and both
// leave passpunkte_ unchanged. Entries behind the last record read keep their earlier content, so
// callers must go by the returned count.
std::int32_t QV::PasspunktdateiEinlesen(const std::string& name) {
  QVAufruf aufruf(*this);
  if (!DateiVorhanden(name)) return -1;
  // A file the job open would refuse gives no control points.
  std::vector<DateiKorPunkt> zeilen;
  std::string meldung;
  if (!DateiKorPunkteLesen(name, zeilen, meldung)) {
    Meldung(meldung, MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return -1;
  }
  // Every record counts, an empty one too (an entry with an empty number).
  std::int32_t i = 0;
  for (DateiKorPunkt& zeile : zeilen) {
    if (i >= kPasspunktdateiMaxZeilen) break;
    // Records beyond the capacity are counted but not stored. That lets PasspunkteAnwenden
    // recognise an oversized file by its count instead of silently computing with the first part
    // of it.
    if (i < kQVMaxPasspunkte) {
      QVPasspunkt p;
      // A record without a point leaves p at its defaults, and the assignment below then
      // overwrites whatever an earlier file left in that slot. The strings can be moved out
      // because zeilen is local and each record is visited once.
      if (zeile.punkt)
        p = {std::move(zeile.pnr), zeile.rechts, zeile.hoch, zeile.hoehe, std::move(zeile.code)};
      (*passpunkte_)[static_cast<std::size_t>(i)] = std::move(p);
    }
    ++i;
  }
  return i;
}

// Reads the control-point file and looks up the old-system coordinates of
// its points in the store; then rechnen(old RW, old HW, new RW, new HW, n)
// computes the parameters.
template <class Rechnen>
enmResult QV::PasspunkteAnwenden(const std::string& datei, Rechnen rechnen) {
  const std::int32_t n = PasspunktdateiEinlesen(datei);
  // This must come before the cast to size_t below, where -1 would turn into a huge vector size.
  // An unreadable file gets the same code as a missing one.
  if (n < 0) return enmResult::Fehler_DateiNichtVorhanden;
  if (n < 2) return enmResult::Fehler_ZuweningePunkte;
  // Exactly kQVMaxPasspunkte records are still accepted. With one more, the loop below would index
  // past what the read has stored.
  if (n > kQVMaxPasspunkte) return enmResult::Fehler_ZuvielePunkte;
  const auto k = static_cast<std::size_t>(n);
  std::vector<double> altRW(k), altHW(k), neuRW(k), neuHW(k);
  for (std::size_t i = 0; i < k; ++i) {
    const QVPasspunkt& p = (*passpunkte_)[i];
    // The first number not found in the store ends the whole computation, with no partial set of
    // points. rechnen has not run by then, so the caller's output parameters are still unchanged.
    if (!QVPunktHolen(Wert(p.pnr), altRW[i], altHW[i])) {
      return enmResult::Fehler_PunktNichtVorhanden;
    }
    // The new-system values come from the control-point file, the old-system ones from the store.
    // Index i means the same point in all four vectors.
    neuRW[i] = p.rechts;
    neuHW[i] = p.hoch;
  }
  return rechnen(altRW, altHW, neuRW, neuHW, n);
}

enmResult QV::HelmertTransformationParameterPasspunktdatei(
    const std::string& strKoordinatendateiName, bool bMasstabaenderungZulaessig,
    double& dSchwerpunktAltesSystemRW, double& dSchwerpunktAltesSystemHW,
    double& dSchwerpunktNeuesSystemRW, double& dSchwerpunktNeuesSystemHW, double& dParamA,
    double& dParamB, std::span<double> dRestklaffeVY, std::span<double> dRestklaffeVX,
    std::span<double> dLinieareAbweichungWL, double* dMaximalerAbstand, double* dMassstab,
    double* dDrehwinkelGon) {
  QVAufruf aufruf(*this);
  // The lambda captures the output parameters by reference. This holds because PasspunkteAnwenden
  // calls it before returning and does not keep it.
  return PasspunkteAnwenden(
      strKoordinatendateiName,
      [&](const std::vector<double>& altRW, const std::vector<double>& altHW,
          const std::vector<double>& neuRW, const std::vector<double>& neuHW, std::int32_t n) {
        return HelmertTransformationParameter(
            altRW, altHW, neuRW, neuHW, n, bMasstabaenderungZulaessig, dSchwerpunktAltesSystemRW,
            dSchwerpunktAltesSystemHW, dSchwerpunktNeuesSystemRW, dSchwerpunktNeuesSystemHW,
            dParamA, dParamB, dRestklaffeVY, dRestklaffeVX, dLinieareAbweichungWL,
            dMaximalerAbstand, dMassstab, dDrehwinkelGon);
      });
}

enmResult QV::AffinTransformationParameterPasspunktdatei(
    const std::string& strKoordinatendateiName, double& dSchwerpunktAltesSystemRW,
    double& dSchwerpunktAltesSystemHW, double& dSchwerpunktNeuesSystemRW,
    double& dSchwerpunktNeuesSystemHW, double& dParamA10, double& dParamA11, double& dParamA12,
    double& dParamA20, double& dParamA21, double& dParamA22, std::span<double> dRestklaffeVY,
    std::span<double> dRestklaffeVX, std::span<double> dLinieareAbweichungWL,
    double* dMaximalerAbstand, double* dMassstab1, double* dMassstab2, double* dDrehwinkel1Gon,
    double* dDrehwinkel2Gon) {
  QVAufruf aufruf(*this);
  // Same path as the Helmert variant, with the same limits on the number of points; only the
  // computation at the end differs.
  return PasspunkteAnwenden(
      strKoordinatendateiName,
      [&](const std::vector<double>& altRW, const std::vector<double>& altHW,
          const std::vector<double>& neuRW, const std::vector<double>& neuHW, std::int32_t n) {
        return AffinTransformationParameter(
            altRW, altHW, neuRW, neuHW, n, dSchwerpunktAltesSystemRW, dSchwerpunktAltesSystemHW,
            dSchwerpunktNeuesSystemRW, dSchwerpunktNeuesSystemHW, dParamA10, dParamA11, dParamA12,
            dParamA20, dParamA21, dParamA22, dRestklaffeVY, dRestklaffeVX, dLinieareAbweichungWL,
            dMaximalerAbstand, dMassstab1, dMassstab2, dDrehwinkel1Gon, dDrehwinkel2Gon);
      });
}

namespace {

// The chain's first step: the coordinate file (11 missing or unreadable, 12
// fewer than two points).
enmResult KetteLesen(QV& qv, const std::string& name) {
  // The count is that of the store, so 0 or 1 points end the chain here, before the control-point
  // file is opened.
  const std::int32_t anzahl = qv.KoordinatendateiLesen(name);
  if (anzahl < 0) return enmResult::Fehler_DateiNichtVorhanden;
  if (anzahl < 2) return enmResult::Fehler_ZuweningePunkte;
  return enmResult::ok;
}

// The chain's last step: the transformed store into its file. A file that
// cannot be written is reported as such (its old content stays); otherwise
// the transformation's own result stands.
enmResult KetteSchreiben(QV& qv, const std::string& name, std::int32_t lNachkomma,
                         enmResult transformation) {
  // A negative result also covers a number of decimals out of range, so that case returns the same
  // code as a failed write. It shows up only here, after the transformation step has run.
  if (qv.KoordinatendateiSchreiben(name, lNachkomma) < 0) {
    return enmResult::Fehler_DateiNichtVorhanden;
  }
  return transformation;
}

}  // namespace

enmResult QV::HelmertTransformationKoordinatendateiPasspunktdatei(
    const std::string& strKoordinatendateiName, const std::string& strPasspunktdateiName,
    const std::string& strTransformiertedateiName, std::int32_t lNachkomma) {
  QVAufruf aufruf(*this);
  // The coordinate file has to be read first, because the control points are looked up by number
  // in the store that it fills.
  enmResult ergebnis = KetteLesen(*this, strKoordinatendateiName);
  if (ergebnis != enmResult::ok) return ergebnis;
  double ys = 0, xs = 0, Ys = 0, Xs = 0, a = 0, b = 0, maxAbstand = 0, massstab = 0, dreh = 0;
  // The number of control points is not known yet, so the buffers take the largest count that
  // PasspunkteAnwenden lets through. The residuals are needed only for the call and are dropped
  // afterwards.
  std::vector<double> vy(kQVMaxPasspunkte), vx(kQVMaxPasspunkte), wl(kQVMaxPasspunkte);
  ergebnis = HelmertTransformationParameterPasspunktdatei(
      strPasspunktdateiName, true, ys, xs, Ys, Xs, a, b, vy, vx, wl, &maxAbstand, &massstab, &dreh);
  if (ergebnis != enmResult::ok) return ergebnis;
  // maxAbstand goes from the parameter computation into the transformation. A result other than ok
  // does not stop the chain: the file is still written and the result is returned afterwards.
  const enmResult transformation =
      HelmertTransformationAlleKoordinaten(ys, xs, Ys, Xs, a, b, maxAbstand);
  return KetteSchreiben(*this, strTransformiertedateiName, lNachkomma, transformation);
}

enmResult QV::AffinTransformationKoordinatendateiPasspunktdatei(
    const std::string& strKoordinatendateiName, const std::string& strPasspunktdateiName,
    const std::string& strTransformiertedateiName, std::int32_t lNachkomma) {
  QVAufruf aufruf(*this);
  enmResult ergebnis = KetteLesen(*this, strKoordinatendateiName);
  if (ergebnis != enmResult::ok) return ergebnis;
  // The centroids and the values on the next line are only filled to satisfy the call; the
  // transformation below takes just the six parameters a10 to a22.
  double ys = 0, xs = 0, Ys = 0, Xs = 0, a10 = 0, a11 = 0, a12 = 0, a20 = 0, a21 = 0, a22 = 0;
  double maxAbstand = 0, m1 = 0, m2 = 0, w1 = 0, w2 = 0;
  std::vector<double> vy(kQVMaxPasspunkte), vx(kQVMaxPasspunkte), wl(kQVMaxPasspunkte);
  ergebnis = AffinTransformationParameterPasspunktdatei(strPasspunktdateiName, ys, xs, Ys, Xs, a10,
                                                        a11, a12, a20, a21, a22, vy, vx, wl,
                                                        &maxAbstand, &m1, &m2, &w1, &w2);
  if (ergebnis != enmResult::ok) return ergebnis;
  // Without the distance test.
  const enmResult transformation = AffinTransformationAlleKoordinaten(a10, a11, a12, a20, a21, a22);
  // As in the Helmert chain, the file is written whatever the transformation returned, and a
  // failed write replaces that result.
  return KetteSchreiben(*this, strTransformiertedateiName, lNachkomma, transformation);
}
