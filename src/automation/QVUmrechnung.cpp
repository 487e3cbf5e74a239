// QV: conversions between geographic coordinates (decimal degrees or
// degrees, minutes, seconds), Gauss-Krüger (Bessel 1841) and UTM (GRS80).
#include <cmath>
#include <initializer_list>
#include <string>

#include "automation/QV.h"
#include "automation/QVIntern.h"
#include "geodesy/BerechnungsmodulGK.h"
#include "geodesy/BerechnungsmodulKartesischGeo.h"

namespace {

// Index handed to KartGeoEllipsoid by both Gauß-Krüger helpers below. The two directions must use
// the same ellipsoid, or a point converted there and back would not return to its place.
constexpr std::int32_t kBessel = 0;  // ellipsoid indexes of the ellipsoid table
constexpr std::int32_t kGRS80 = 3;

double Pi() { return 4.0 * std::atan(1.0); }

// A conversion routine that found no finite result, or a point beyond the
// pole: nothing is written.
void Pruefen(long code, const char* was) {
  // Tested before the general case below, which would also match this code and give the less exact
  // text. Both cases carry the same status, so a caller can tell them apart by the text alone.
  if (code == kGeoJenseitsDesPols) {
    throw QVFehler(QVStatus::NichtEndlich, std::string("Die Umrechnung ") + was +
                                               " ergibt keinen Punkt: die Breite liegt jenseits "
                                               "des Pols (über 90°).");
  }
  if (code != 0) {
    throw QVFehler(QVStatus::NichtEndlich,
                   std::string("Die Umrechnung ") + was + " ergibt kein endliches Ergebnis.");
  }
}

// Degrees, minutes and seconds into decimal degrees, each part with its own sign.
double AusGMS(std::int32_t grad, std::int32_t minute, double sekunde) {
  // The parts are simply added, so a negative angle needs the minus on each part: -3, -30, 0 gives
  // -0.5 - 3 + 0 = -3.5, but -3, 30, 0 gives -2.5. Nothing limits minutes or seconds to below 60;
  // 90 minutes count as 1.5 degrees.
  return minute / 60.0 + grad + sekunde / 3600.0;
}

// Decimal degrees -> degrees, minutes, seconds as the DMS methods give them
// back: the angle's sign on every part that is not zero (-3.5 gives -3, -30,
// 0), so that AusGMS reads them back to the same angle.
void NachGMS(double winkel, double& grad, double& minuten, double& sekunden) {
  BerechGradNachGMS(std::fabs(winkel), grad, minuten, sekunden);
  if (winkel < 0) {
    // Zero parts are skipped so that no -0.0 arises. For -0.5 the degrees stay 0 and the minutes
    // become -30, so the sign survives in the minutes.
    for (double* teil : {&grad, &minuten, &sekunden})
      if (*teil != 0.0) *teil = -*teil;
  }
}

// NachGMS into the three outputs of a longitude (laenge) or a latitude,
// named as the DMS methods name them.
void GMSAusgeben(QVAusgaben& aus, double winkel, bool laenge, std::int32_t& grad,
                 std::int32_t& minuten, double& sekunden) {
  // NachGMS needs double references, also for degrees and minutes, whose targets are 32-bit
  // integers; aus.Ganzzahl supplies such a double. The flag laenge picks just the names, so it
  // must fit the angle and the three variables passed with it.
  NachGMS(
      winkel, aus.Ganzzahl(grad, laenge ? "lGeographischeLaengeGrad" : "lGeographischeBreiteGrad"),
      aus.Ganzzahl(minuten, laenge ? "lGeographischeLaengeMinuten" : "lGeographischeBreiteMinuten"),
      aus.Zahl(sekunden, laenge ? "dGeographischeLaengeSekunden" : "dGeographischeBreiteSekunden"));
}

// The whole number nearest to x, halves to the even neighbour.
double GeradeGerundet(double x) {
  const double unten = std::floor(x);
  const double rest = x - unten;
  if (rest > 0.5) return unten + 1.0;
  if (rest < 0.5) return unten;
  // Exactly half: 31.5 has the odd unten 31 and goes up to 32, 32.5 has the even 32 and stays
  // there. For negative odd numbers fmod gives -1, which the comparison with 0 also treats as odd.
  return std::fmod(unten, 2.0) == 0.0 ? unten : unten + 1.0;
}

// Geographic -> Gauss-Krüger on Bessel 1841 in the strip of the longitude.
void GeographischNachGK(double laenge, double breite, double& rechts, double& hoch) {
  const double phi = Pi() * breite / 180.0;
  double dL = 0;
  int K = 0;
  // Must come first: dL and K, derived from the longitude, go into the conversion below, and a
  // failure has to stop before they are used. dL is still in degrees and is turned into radians
  // next.
  Pruefen(BerechGKKennziffer(laenge, dL, K), "nach Gauß-Krüger");
  const double l = Pi() * dL / 180.0;
  double a = 0, b = 0, gamma = 0;
  KartGeoEllipsoid(kBessel, a, b);
  Pruefen(BerechGeographischNachGK(1.0, a, b, K, phi, l, rechts, hoch, gamma), "nach Gauß-Krüger");
}

void GKNachGeographisch(double rechts, double hoch, double& laenge, double& breite) {
  double a = 0, b = 0, gamma = 0;
  KartGeoEllipsoid(kBessel, a, b);
  // The routine returns latitude before longitude, the reverse of this helper's own parameter
  // order; both are double, so the compiler would not notice a swap. Its angles are passed on as
  // degrees without a conversion from radians.
  Pruefen(BerechGKNachGeographisch(1.0, a, b, rechts, hoch, breite, laenge, gamma),
          "von Gauß-Krüger");
}

void UTMNachGeographisch(double easting, double northing, std::int32_t zone, double& laenge,
                         double& breite) {
  Pruefen(KartGeoUTMNachGeographisch(easting, northing, zone, laenge, breite, kGRS80), "von UTM");
}

void GeographischNachUTM(double laenge, double breite, double& zone, double& easting,
                         double& northing) {
  // Checked before the cast to a 32-bit integer below, which is undefined for NaN or values out of
  // range. With at most 360 degrees either way z stays between -30 and 90. The -1 is just a
  // non-zero code that makes Pruefen throw.
  if (!std::isfinite(laenge) || std::fabs(laenge) > 360.0) Pruefen(-1, "nach UTM");
  // Zones are 6 degrees wide: longitude 9 gives 12 / 6 + 30 = 32. On a zone border the value ends
  // in .5 and the even zone is taken, so 6 (31.5) and 12 (32.5) both give 32.
  const double z = GeradeGerundet((laenge + 3.0) / 6.0 + 30.0);
  Pruefen(KartGeoGeographischNachUTMZone(laenge, breite, static_cast<std::int32_t>(z), easting,
                                         northing, kGRS80),
          "nach UTM");
  // Set after Pruefen, so the zone stays unchanged when the conversion fails.
  zone = z;
}

}  // namespace

QVVariant QV::KonvertierungGeographischNachGK(double dGeographischeLaengeGrad,
                                              double dGeographischeBreiteGrad,
                                              double& dGKRechtswert, double& dGKHochwert) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  GeographischNachGK(dGeographischeLaengeGrad, dGeographischeBreiteGrad,
                     aus.Zahl(dGKRechtswert, "dGKRechtswert"),
                     aus.Zahl(dGKHochwert, "dGKHochwert"));
  // The results sit in aus until here; a throw in the conversion skips this line, so the caller's
  // variables keep their old values.
  aus.Schreiben();
  return QVVariant::Leer();
}

QVVariant QV::KonvertierungGeographischGMSNachGK(std::int32_t lGeographischeLaengeGrad,
                                                 std::int32_t lGeographischeLaengeMinute,
                                                 double dGeographischeLaengeSekunde,
                                                 std::int32_t lGeographischeBreiteGrad,
                                                 std::int32_t lGeographischeBreiteMinute,
                                                 double dGeographischeBreiteSekunde,
                                                 double& dGKRechtswert, double& dGKHochwert) {
  QVAufruf aufruf(*this);
  const double breite =
      AusGMS(lGeographischeBreiteGrad, lGeographischeBreiteMinute, dGeographischeBreiteSekunde);
  const double laenge =
      AusGMS(lGeographischeLaengeGrad, lGeographischeLaengeMinute, dGeographischeLaengeSekunde);
  // Does the conversion and the writing. It opens a second QVAufruf on the same object while the
  // one above is still alive, so QVAufruf has to allow nesting.
  return KonvertierungGeographischNachGK(laenge, breite, dGKRechtswert, dGKHochwert);
}

QVVariant QV::KonvertierungGKNachGeographisch(double dGKRechtswert, double dGKHochwert,
                                              double& dGeographischeLaenge,
                                              double& dGeographischeBreite) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  GKNachGeographisch(dGKRechtswert, dGKHochwert,
                     aus.Zahl(dGeographischeLaenge, "dGeographischeLaenge"),
                     aus.Zahl(dGeographischeBreite, "dGeographischeBreite"));
  aus.Schreiben();
  return QVVariant::Leer();
}

QVVariant QV::KonvertierungGKNachGeographischGMS(double dGKRechtswert, double dGKHochwert,
                                                 std::int32_t& lGeographischeLaengeGrad,
                                                 std::int32_t& lGeographischeLaengeMinuten,
                                                 double& dGeographischeLaengeSekunden,
                                                 std::int32_t& lGeographischeBreiteGrad,
                                                 std::int32_t& lGeographischeBreiteMinuten,
                                                 double& dGeographischeBreiteSekunden) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  double laenge = 0, breite = 0;
  // Converted into plain locals, because decimal degrees are no output here; the split into six
  // parts follows once the conversion has succeeded.
  GKNachGeographisch(dGKRechtswert, dGKHochwert, laenge, breite);
  GMSAusgeben(aus, breite, false, lGeographischeBreiteGrad, lGeographischeBreiteMinuten,
              dGeographischeBreiteSekunden);
  GMSAusgeben(aus, laenge, true, lGeographischeLaengeGrad, lGeographischeLaengeMinuten,
              dGeographischeLaengeSekunden);
  aus.Schreiben();
  // This conversion answers with a Long of 0 where the other seven return an empty variant, a
  // difference callers can see.
  return QVVariant::Long(0);
}

QVVariant QV::KonvertierungUTMNachGeographisch(double dEasting, double dNorthing,
                                               std::int32_t lZone, double& dGeographischeLaengeGrad,
                                               double& dGeographischeBreiteGrad) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  UTMNachGeographisch(dEasting, dNorthing, lZone,
                      aus.Zahl(dGeographischeLaengeGrad, "dGeographischeLaengeGrad"),
                      aus.Zahl(dGeographischeBreiteGrad, "dGeographischeBreiteGrad"));
  aus.Schreiben();
  return QVVariant::Leer();
}

QVVariant QV::KonvertierungUTMNachGeographischGMS(
    double dEasting, double dNorthing, std::int32_t lZone, std::int32_t& lGeographischeLaengeGrad,
    std::int32_t& lGeographischeLaengeMinuten, double& dGeographischeLaengeSekunden,
    std::int32_t& lGeographischeBreiteGrad, std::int32_t& lGeographischeBreiteMinuten,
    double& dGeographischeBreiteSekunden) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  double laenge = 0, breite = 0;
  UTMNachGeographisch(dEasting, dNorthing, lZone, laenge, breite);
  GMSAusgeben(aus, laenge, true, lGeographischeLaengeGrad, lGeographischeLaengeMinuten,
              dGeographischeLaengeSekunden);
  GMSAusgeben(aus, breite, false, lGeographischeBreiteGrad, lGeographischeBreiteMinuten,
              dGeographischeBreiteSekunden);
  aus.Schreiben();
  return QVVariant::Leer();
}

QVVariant QV::KonvertierungGeographischNachUTM(double dGeographischeLaengeGrad,
                                               double dGeographischeBreiteGrad, std::int32_t& lZone,
                                               double& dEasting, double& dNorthing) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  // lZone is an integer output, but it is filled as a double like the others; that is why the
  // helper's zone parameter is double&.
  GeographischNachUTM(dGeographischeLaengeGrad, dGeographischeBreiteGrad,
                      aus.Ganzzahl(lZone, "lZone"), aus.Zahl(dEasting, "dEasting"),
                      aus.Zahl(dNorthing, "dNorthing"));
  aus.Schreiben();
  return QVVariant::Leer();
}

QVVariant QV::KonvertierungGeographischGMSNachUTM(
    std::int32_t lGeographischeLaengeGrad, std::int32_t lGeographischeLaengeMinute,
    double dGeographischeLaengeSekunde, std::int32_t lGeographischeBreiteGrad,
    std::int32_t lGeographischeBreiteMinute, double dGeographischeBreiteSekunde,
    std::int32_t& lZone, double& dEasting, double& dNorthing) {
  QVAufruf aufruf(*this);
  const double breite =
      AusGMS(lGeographischeBreiteGrad, lGeographischeBreiteMinute, dGeographischeBreiteSekunde);
  const double laenge =
      AusGMS(lGeographischeLaengeGrad, lGeographischeLaengeMinute, dGeographischeLaengeSekunde);
  return KonvertierungGeographischNachUTM(laenge, breite, lZone, dEasting, dNorthing);
}
