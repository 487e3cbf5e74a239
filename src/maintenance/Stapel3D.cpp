#include "maintenance/Stapel3D.h"

#include <exception>
#include <functional>
#include <vector>

#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "maintenance/Punktpflege.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Neupunkt.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

namespace {

// Looks a point up by its number; false when it stays missing.
bool Nachschlagen(DreiDPunkt& p) {
  Wert nummer(p.pnr);
  const int k = KorFind(nummer);
  if (k < 0) return false;
  const Koordinatenspeicher& kor = Kor();
  p.pnr = kor.KorPnr(k);
  p.rechts = kor.KorRechts(k);
  p.hoch = kor.KorHoch(k);
  p.hoehe = kor.KorHoehe(k);
  return true;
}

void Zeile(const DreiDPunkt& p, const std::string& bemerkung) {
  Druck3DPunktzeile(Wert(p.pnr), Wert(p.rechts), Wert(p.hoch), Wert(p.hoehe), bemerkung);
}

// The line of a point without number (the number and its coordinates 0, or
// a computed point under the number 0).
void NullZeile(double r, double h, double z, const std::string& bemerkung) {
  Druck3DPunktzeile(Wert(0.0), Wert(r), Wert(h), Wert(z), bemerkung);
}

// Stores a new point as the window stores it (symbol "", a fresh attribute
// record) and then writes the line's Protokoll lines (`zeilen`, under the
// number stored: the number may change in the "Punkt vorhanden" window) and
// the empty line, with the doubled-computation lines after them; nothing
// written when cancelled.
void Speichern(DreiDPunkt& p, const std::function<void()>& zeilen) {
  Neupunkt n(p.pnr, p.rechts, p.hoch, Wert(p.hoehe));
  Neupunktsaetze saetze;
  saetze.gespeichert = [&](const KorSpeichernAusgabe& aus) { p.pnr = aus.Nummer; };
  saetze.protokoll = [&](const KorSpeichernAusgabe&) {
    zeilen();
    DruckLeerzeile();
  };
  NeupunktSpeichern(n, saetze);
}

// A P3 of the rod is given: a number other than empty or 0.
bool Gegeben(const std::string& pnr) { return !pnr.empty() && pnr != "0"; }

// The fields of an NR3D line of the kind as the 3D window writes them (the
// letters of the batch record layouts: P a point number, Z a number, p a
// point number written only when given): two, three or four point numbers;
// the rod's P1, P2, its value, the new point and P3 when given.
std::string_view Aufbau(int art) {
  switch (art) {
    case 0:
      return "PP";
    case 2:
      return "PPPP";
    case 4:
      return "PPZPp";
    default:
      return "PPP";
  }
}

// After a reader's -2: the reader stopped at the next "M" line, left unread
// (rather than taking the module's end line).
bool ModulzeileVoraus() {
  const auto& s = Stapel();
  auto schluessel = [&](long i) {
    const std::vector<std::string> t = StapelZeileZerlegen(s.StapelZeilen[static_cast<size_t>(i)]);
    return t.empty() ? std::string() : BibGross(t[0]);
  };
  if (s.StapelPosition < 0 || s.StapelPosition >= static_cast<long>(s.StapelZeilen.size()) ||
      schluessel(s.StapelPosition) != "M")
    return false;
  if (s.StapelPosition == 0) return true;
  const std::string vorher = schluessel(s.StapelPosition - 1);
  return vorher != "E" && vorher != "EM";
}

// One NR3D line as read (t[0] the keyword, then at least the kind's fields).
void Nr3DZeile(int art, const std::vector<std::string>& t) {
  const int vorhanden = static_cast<int>(t.size()) - 1;
  std::array<DreiDPunkt, 4> p;
  switch (art) {
    case 0:
      p[0].pnr = t[1];
      p[1].pnr = t[2];
      Stapel3DRechnen(0, 2, p);
      return;
    case 1:
    case 3:
    case 5:
      for (int i = 0; i < 3; ++i) p[static_cast<size_t>(i)].pnr = t[static_cast<size_t>(i) + 1];
      Stapel3DRechnen(art, art == 1 ? 2 : 3, p);
      return;
    case 2:
      for (int i = 0; i < 4; ++i) p[static_cast<size_t>(i)].pnr = t[static_cast<size_t>(i) + 1];
      Stapel3DRechnen(2, 3, p);
      return;
    case 4: {
      double wert = 0.0;
      StapelZahlLesen(t[3], wert);
      p[0].pnr = t[1];
      p[1].pnr = t[2];
      p[3].pnr = t[4];
      p[2].pnr = vorhanden >= 5 ? t[5] : "";
      Stapel3DKanalmessstab(p, wert);
      return;
    }
    default:
      return;
  }
}

}  // namespace

void Stapel3DKopf(int art) {
  if (Protokoll().DruckSeitennummer > 1) DruckSeitenvorschub();
  DreiDProtokollkopfSchreiben(art);
}

void Stapel3DRechnen(int art, int anzahl, std::array<DreiDPunkt, 4>& p) {
  for (int i = 0; i < anzahl; ++i)
    if (!Nachschlagen(p[static_cast<size_t>(i)])) return;
  // The line's record header comes before its computation: a line whose
  // store is cancelled or whose computation fails ends after its header.
  Stapel3DKopf(art);
  const DreiDPunkt& a = p[0];
  const DreiDPunkt& b = p[1];
  const DreiDPunkt& c = p[2];
  switch (art) {
    case 0: {
      double h = 0.0, s = 0.0;
      BerechRaumstrecke3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, h, s);
      Zeile(a, "P1 dH   =" + PflegeZahl(h, 2));
      Zeile(b, "P2 dS   =" + PflegeZahl(s, 2));
      break;
    }
    case 1: {
      DreiDPunkt& m = p[2];
      BerechMitte3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, m.rechts, m.hoch,
                    m.hoehe);
      double h = 0.0, s = 0.0;
      BerechRaumstrecke3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, h, s);
      Speichern(m, [&] {
        Zeile(a, "P1");
        Zeile(b, "P2 dS   =" + PflegeZahl(s, 2));
        Zeile(m, "PM");
      });
      return;
    }
    case 2: {
      DreiDPunkt& m = p[3];
      BerechSchwerpunkt3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, c.rechts, c.hoch,
                          c.hoehe, m.rechts, m.hoch, m.hoehe);
      Speichern(m, [&] {
        Zeile(a, "P1");
        Zeile(b, "P2");
        Zeile(c, "P3");
        Zeile(m, "PS");
      });
      return;
    }
    case 3: {
      double abszisse = 0.0, abstand = 0.0;
      if (BerechLotabstand3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, c.rechts, c.hoch,
                             c.hoehe, abszisse, abstand) < 0)
        return;
      Zeile(a, "P1");
      Zeile(b, "P2");
      Zeile(c, "P3 Linie=" + PflegeZahl(abszisse, 4));
      NullZeile(0.0, 0.0, 0.0, "   Abst =" + PflegeZahl(abstand, 4));
      break;
    }
    case 5: {
      double w1 = 0.0, w2 = 0.0, w3 = 0.0;
      if (BerechWinkel3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, c.rechts, c.hoch,
                         c.hoehe, w1, w2, w3) < 0)
        return;
      Zeile(a, "P1 Wi=" + PflegeZahl(w1, 4));
      Zeile(b, "P2 Wi=" + PflegeZahl(w2, 4));
      Zeile(c, "P3 Wi=" + PflegeZahl(w3, 4));
      break;
    }
    default:
      return;
  }
  DruckLeerzeile();
}

void Stapel3DKanalmessstab(std::array<DreiDPunkt, 4>& p, double wert) {
  const bool mitP3 = Gegeben(p[2].pnr);
  for (int i = 0; i < 3; ++i) {
    if (i == 2 && !mitP3) break;
    if (!Nachschlagen(p[static_cast<size_t>(i)])) return;
  }
  const DreiDPunkt& a = p[0];
  const DreiDPunkt& b = p[1];
  const DreiDPunkt& c = p[2];
  DreiDPunkt& neu = p[3];
  double mr = 0.0, mh = 0.0, mz = 0.0, ds = 0.0;
  if (BerechKanalmessstab3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, c.rechts, c.hoch,
                            c.hoehe, wert, mr, mh, mz, ds, neu.rechts, neu.hoch, neu.hoehe,
                            mitP3 ? 1 : 0) < 0)
    return;
  double h = 0.0, s = 0.0;
  BerechRaumstrecke3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, h, s);
  Speichern(neu, [&] {
    Zeile(a, "P1 dP   =" + PflegeZahl(wert, 2));
    Zeile(b, DreiDStabkontrolle(wert, s));
    if (mitP3) {
      NullZeile(mr, mh, mz, "PM(gerech.)");
      Zeile(c, "P3 ds=   " + PflegeZahl(ds, 2) + DreiDAbweichungsmarke(ds));
    }
    Zeile(neu, "Pneu");
  });
}

int Stapel3DAusfuehrenModul(const std::string& art) {
  const int kind = DreiDArtAusWort(art);
  if (kind < 0) return kStapel3DUnbekannt;
  auto& s = Stapel();
  try {
    // The whole module is read before anything is computed, stored or
    // written: a line the reader refuses ends the module and the run.
    std::vector<std::vector<std::string>> zeilen;
    long zeilenDesKopfes = 0;
    const long gemeldet = StapelFehlerGemeldet();
    int ende = -2;
    for (;;) {
      std::vector<std::string> t;
      const int r = StapelLesenNr3D(Aufbau(kind), t);
      if (r == kStapelGefunden) {
        zeilen.push_back(std::move(t));
        ++zeilenDesKopfes;
        continue;
      }
      // The window writes each header with the NR3D line of its
      // computation: a header without one lost it (taken out, or run into
      // the line before).
      if (StapelFehlerGemeldet() == gemeldet && zeilenDesKopfes == 0) StapelModulOhneSatz("NR3D");
      if (StapelFehlerGemeldet() != gemeldet) {
        s.StapelModus = false;
        return -5;
      }
      if (r != kStapelModulende) {
        ende = -3;
        break;
      }
      if (!ModulzeileVoraus()) break;
      // A header the recording repeated for the same kind is passed over;
      // any other module line ends this module and stays for the scanner.
      std::string code, titel;
      if (StapelModulzeile(s.StapelZeilen[static_cast<size_t>(s.StapelPosition)], code, titel) !=
              kStapel3DModul ||
          DreiDArtAusWort(code) != kind) {
        ende = -4;
        break;
      }
      ++s.StapelPosition;
      ++s.StapelZeilenzaehler;
      zeilenDesKopfes = 0;
    }
    DreiDProtokollkopfSchreiben(kind);
    for (const std::vector<std::string>& t : zeilen) Nr3DZeile(kind, t);
    if (ende == -2) DruckSeitenvorschub();
    return ende;
  } catch (const std::exception& fehler) {
    const Laufzeitfehler f = LaufzeitfehlerAus(fehler);
    Meldung(
        "Fehler " + std::to_string(f.Nummer) + " beim Lesen der Stapeldatei:\r" + s.Stapellaufdatei,
        MeldungsKnoepfe::OK, MeldungsSymbol::Keins, "Quorvane");
    return -6;
  }
}
