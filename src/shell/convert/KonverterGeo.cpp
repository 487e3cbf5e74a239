// Geographic coordinates to KOR and back ("Geographische Koordinaten" >
// "-> KOR- Datei", "&KOR-Datei" > "-> geographische Koordinaten"), with the
// Gauss-Krüger 3-degree strips for both "GK" and "UTM" (UTM only scales y
// and x by 0.9996).
#include <cmath>
#include <cstdint>

#include "geodesy/BerechnungsmodulGK.h"
#include "shell/Dialog.h"
#include "shell/convert/Konverter.h"
#include "shell/convert/KonverterIntern.h"
#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "store/DialektSonstige.h"
#include "store/DialektSpalten.h"
#include "store/Meldung.h"
#include "store/UtilitiesmodulKor.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The ellipsoid and the kind of plane coordinates; false when a question was
// cancelled or the typed axes cannot be used (after a message).
bool GeoWahlAbfragen(GeoWahl& w) {
  const int e =
      DialogAuswahlAbfragen("Ellipsoid- Dimensionen", "Bessel", "International", "Eingabe", -1);
  if (e == 1) {
    w.a = 6377397.155;
    w.b = 6356078.963;
  } else if (e == 2) {
    w.a = 6378388.0;
    w.b = 6356911.946;
  } else if (e == 3) {
    Wert a, b;
    if (DialogZweiWerteAbfragen("Ellipsoid- Werte", "a", Wert(), a, 3, "b", Wert(), b, 3) < 0)
      return false;
    // The window takes only numbers as a whole for them.
    w.a = a.zahl();
    w.b = b.zahl();
    if (!(w.b > 0 && w.b <= w.a && std::isfinite(w.a))) {
      Meldung(
          "Mit diesen Ellipsoid- Werten kann nicht gerechnet werden:\r"
          "die Halbachsen müssen 0 < b <= a erfüllen.",
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return false;
    }
  } else {
    return false;
  }
  const int k = DialogAuswahl2Abfragen("Ebene konforme Koordinaten", "GK", "UTM", -1);
  if (k == 1)
    w.k = 1.0;
  else if (k == 2)
    w.k = 0.9996;
  else
    return false;
  return true;
}

// Degrees, minutes and seconds as one signed angle in degrees: the sign of
// the first component that is negative applies to the whole angle.
double AusGMS(double g, double m, double s) {
  const bool negativ = g < 0 || m < 0 || s < 0 || std::signbit(g);
  const double betrag = std::fabs(g) + std::fabs(m) / 60.0 + std::fabs(s) / 3600.0;
  return negativ ? -betrag : betrag;
}

}  // namespace

void GeoGradNachGMS(double winkel, double& g, double& m, double& s) {
  const auto einheiten = static_cast<std::int64_t>(std::llround(std::fabs(winkel) * 36000000.0));
  const std::int64_t grad = einheiten / 36000000;
  const std::int64_t rest = einheiten % 36000000;
  g = static_cast<double>(grad);
  m = static_cast<double>(rest / 600000);
  s = static_cast<double>(rest % 600000) / 10000.0;
  if (winkel < 0 && einheiten > 0) {
    if (g != 0)
      g = -g;
    else if (m != 0)
      m = -m;
    else
      s = -s;
  }
}

int GeographischNachKor(const GeoWahl& wahl, const std::string& eingabe,
                        const std::string& ausgabe) {
  std::vector<std::string> zeilen, aus;
  bool ohneEnde = false;
  if (!konv::EingabeLesen(eingabe, zeilen, -1, &ohneEnde)) return -1;
  aus.reserve(zeilen.size());
  std::string pnr, zeile, grund;
  std::string_view nummer;
  double w[6];
  bool punkt = false;
  std::size_t mitText = 0;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    // Each line checked and read in one pass: read whole or refused (a
    // part that is no number, a line holding two points, a line cut or
    // wrapped); a title line gives no point.
    const bool letzte = ohneEnde && i + 1 == zeilen.size();
    const UtilZeileninhalt inhalt = UtilGeoZeileLesen(zeilen[i], letzte, nummer, w, grund);
    if (inhalt == UtilZeileninhalt::Fehler) return konv::Zeilenfehler(eingabe, i + 1, grund);
    if (inhalt == UtilZeileninhalt::Keiner) {
      if (mitText == 0 && !konv::Leer(zeilen[i])) mitText = i + 1;
      continue;
    }
    punkt = true;
    pnr.assign(nummer);
    const double breite = AusGMS(w[0], w[1], w[2]);
    const double laenge = AusGMS(w[3], w[4], w[5]);
    if (!(std::fabs(breite) < 90.0) || !(std::fabs(laenge) <= 360.0))
      return konv::Abbruch(eingabe, i + 1, pnr,
                           "Die Breite muss zwischen -90° und 90°, die Länge zwischen -360° und "
                           "360° liegen.");
    double dL = 0.0, rechts = 0.0, hoch = 0.0, gamma = 0.0;
    int K = 0;
    if (BerechGKKennziffer(laenge, dL, K) != 0 ||
        BerechGeographischNachGK(wahl.k, wahl.a, wahl.b, K, breite * kPi / 180.0, dL * kPi / 180.0,
                                 rechts, hoch, gamma) != 0)
      return konv::Abbruch(eingabe, i + 1, pnr, "Der Punkt kann nicht umgerechnet werden.");
    if (UtilKorZeileGeprueft(Wert(pnr), rechts, hoch, 0.0, "015", zeile, grund) != 0)
      return konv::Abbruch(eingabe, i + 1, pnr, grund);
    aus.push_back(std::move(zeile));
  }
  if (!punkt && mitText > 0)
    return konv::Zeilenfehler(eingabe, mitText,
                              UtilKeinePunktzeileGrund("geographische Koordinaten"));
  return konv::AusgabeSchreiben(ausgabe, aus);
}

int KorNachGeographisch(const GeoWahl& wahl, const std::string& eingabe,
                        const std::string& ausgabe) {
  std::vector<std::string> aus;
  std::string zeile, grund;
  // Each point converted as it is read; a point that cannot be converted
  // stops the command (the message names it), and nothing is written.
  const bool gelesen = konv::KorEingabeLesen(eingabe, [&](konv::KorPunkt& p) {
    if (aus.empty()) aus.reserve(p.zeilen);
    DialektGaussKruegerErgaenzen(p.rechts, p.hoch);
    double B = 0.0, L = 0.0, gamma = 0.0;
    if (const Berechnungscode code =
            BerechGKNachGeographisch(wahl.k, wahl.a, wahl.b, p.rechts, p.hoch, B, L, gamma);
        code != 0) {
      konv::Abbruch(eingabe, p.zeile, p.pnr,
                    code == kGeoJenseitsDesPols
                        ? "Der Punkt liegt jenseits des Pols (Breite über 90°) und kann nicht "
                          "umgerechnet werden."
                        : "Der Punkt kann nicht umgerechnet werden.");
      return false;
    }
    double bg, bm, bs, lg, lm, ls;
    GeoGradNachGMS(B, bg, bm, bs);
    GeoGradNachGMS(L, lg, lm, ls);
    if (UtilGeoZeileFormatieren(p.pnr, bg, bm, bs, lg, lm, ls, zeile, &grund) != 0) {
      konv::Abbruch(eingabe, p.zeile, p.pnr, grund);
      return false;
    }
    aus.push_back(std::move(zeile));
    return true;
  });
  if (!gelesen) return -1;
  return konv::AusgabeSchreiben(ausgabe, aus);
}

void MenüKonvertierenGeoClick(int index) {
  if (index != 0 && index != 40) return;
  GeoWahl wahl;
  if (!GeoWahlAbfragen(wahl)) return;
  konv::Dateinamen namen;
  if (index == 0) {
    // One file, then the command ends.
    if (DialogEinAusgabeDateinamenAbfragen(namen.eingabe, namen.ausgabe, "Alle Dateien|*.*",
                                           "KOR- Datei|*.kor", "kor", 1) < 0)
      return;
    const konv::Sanduhr sanduhr;
    GeographischNachKor(wahl, namen.eingabe, namen.ausgabe);
    return;
  }
  konv::Schleife(namen, {"KOR |*.kor", "Alle Dateien |*.*", ""},
                 [&wahl](const std::string& eingabe, const std::string& ausgabe) {
                   const konv::Sanduhr sanduhr;
                   KorNachGeographisch(wahl, eingabe, ausgabe);
                   return true;
                 });
}
