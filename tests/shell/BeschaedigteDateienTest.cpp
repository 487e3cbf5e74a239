// Every file format the program writes (KOR, ALK, EDBS, Katasteramt,
// GEOGRAF, free format, geographic coordinates, Höhenliste), written by its
// own writer (the ALK variant of the Katasteramt line, which the program
// only reads, typed by hand) for a few awkward points (KOR, GEOGRAF,
// geographic and the Höhenliste also as a file of one point), then damaged (broken off after
// every byte, a line end taken out, a NUL or a stray Ctrl-Z put into each
// line; KOR, GEOGRAF, geographic and Höhenliste also a foreign character in
// each digit of each number field, wrapped at 40, 60 and 72 characters),
// and read through every entry that reads it: the
// job open, Hinzulesen (all, only new, a range), a point list, the import,
// the conversion, the corrections from a file, the automation's read, the
// settlement epoch and the levelling window's fixed points. The result is
// the whole file's points, or a refusal (or a named line) with nothing
// changed: never other points without a word. The whole file, and the whole
// file without its last line end, read whole. A file broken off at a line
// boundary is a shorter file (only EDBS has an end record); a line of KOR
// or the Höhenliste broken off inside or before its code (the free text at
// the line's end) is a line with a shorter code: that is those formats'
// limit. Broken off inside or after a number, a line of KOR, GEOGRAF, the
// geographic layout or the Höhenliste is refused, also as a file's only
// line. The first point line of a file in the other formats, without a line
// before it to be compared with, cannot be told cut short from whole when it
// is also the last: each of their tables begins with a point that a cut
// leaves as it was (or without a point).
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Beschaedigung.h"
#include "TestSupport.h"
#include "automation/QV.h"
#include "instruments/NivDat.h"
#include "shell/convert/Konverter.h"
#include "shell/tools/Werkzeuge.h"
#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/DialektEdbs.h"
#include "store/DialektExport.h"
#include "store/DialektFreiesFormat.h"
#include "store/DialektRegistrierung.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/Utilitiesmodul.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"

namespace {

namespace fs = std::filesystem;

struct Punkt {
  std::string pnr;
  double r = 0, h = 0, z = 0;
  std::string code;
};

// What a format carries back of a point.
struct Felder {
  bool hoehe = true;
  bool code = true;
};

// One read: refused (with a message, nothing changed), or the points read,
// and whether a message was shown (a line named).
struct Ergebnis {
  bool verweigert = false;
  bool gemeldet = false;
  std::vector<Punkt> punkte;
  std::string fehler;  // something changed although refused
};

using Eintrag = std::function<Ergebnis(const std::string& datei)>;

struct Format {
  std::string name;
  Felder felder;
  int kopfzeilen = 0;  // lines before the points (the EDBS header record)
  std::vector<Punkt> punkte;
  std::function<std::string(const std::string& datei)> schreiben;  // the file's bytes
  std::vector<std::pair<const char*, Eintrag>> eintraege;
  // Whether a line may end after any field (the free text of the code
  // last): a line broken off there is a shorter line.
  bool kurz = false;
  // Whether such a line may also end before its height (the free format's
  // reader reads a line broken off after its Hochwert as a point without
  // height).
  bool kurzOhneHoehe = false;
  // How far a coordinate read back may lie from the point written (metres):
  // the geographic line holds seconds to 0.0001'', some 3 mm, so a point
  // comes back within half of that; every other format exactly.
  double toleranz = 5e-7;
  // Whether token i (from 0) of a line is a number field of the format.
  std::function<bool(std::size_t)> zahlfeld = nullptr;
  // Whether a blank or tab put into token i moves the fields after it (the
  // number, a number field, the GEOGRAF code): the damages that move fields
  // instead of breaking them are read by every entry.
  std::function<bool(std::size_t)> trennfeld = nullptr;
};

// A marker point that stands in the store before every read: a refused read
// leaves it alone, an append keeps it.
const Punkt kMarke{"MARKE", 1.0, 2.0, 3.0, "M"};

void MarkeSetzen() {
  Kor().KorAnzahlSetzen(0);
  Kor().PunktAnhaengen(kMarke.pnr, kMarke.r, kMarke.h, kMarke.z, kMarke.code, Punktattribute{});
  Kor().KoordinatenGeaendert = false;
}

// The store's points after a read through an entry; `ergebnis` the entry's
// answer (< 0 refused). A refused read must leave the marker alone.
Ergebnis AusDemSpeicher(int ergebnis, bool anhaengen) {
  Ergebnis e;
  e.gemeldet = !MeldungsProtokoll().empty();
  const auto& kor = Kor();
  if (ergebnis < 0) {
    e.verweigert = true;
    if (kor.KorAnzahl() != 1 || kor.KorPnr(0) != kMarke.pnr || kor.KoordinatenGeaendert)
      e.fehler = "verweigert, aber der Speicher ist verändert";
    if (!e.gemeldet) e.fehler += " verweigert ohne Meldung";
    return e;
  }
  bool marke = false;
  for (int k = 0; k < kor.KorAnzahl(); ++k) {
    if (kor.KorPnr(k) == kMarke.pnr && kor.KorRechts(k) == kMarke.r) {
      marke = true;
      continue;
    }
    e.punkte.push_back(
        {kor.KorPnr(k), kor.KorRechts(k), kor.KorHoch(k), kor.KorHoehe(k), kor.KorSymbol(k)});
  }
  if (marke != anhaengen) e.fehler = "die Marke ist falsch behandelt";
  return e;
}

// An entry that reads into the store through DateiKoordinatenLesen.
Eintrag Lesen(int modus, int code) {
  return [modus, code](const std::string& datei) {
    MarkeSetzen();
    std::string name = datei;
    const int r = DateiKoordinatenLesen(name, modus, code);
    return AusDemSpeicher(r, modus != 1);
  };
}

// A line of an output file read back: false for a line without a point.
using Rueckleser = std::function<bool(const std::string& zeile, Punkt& p)>;

bool KorRueck(const std::string& z, Punkt& p) {
  std::string rest;
  return UtilKorZeileZerlegenKern(z, p.pnr, p.r, p.h, p.z, p.code, rest) == 0;
}

// A Höhenliste line: number, height and the code as its third token.
bool HoehenRueck(const std::string& z, Punkt& p) {
  if (UtilWertZeileZerlegen(z, p.pnr, p.r, p.h, p.z, p.code) != 0) return false;
  UtilTokenFolge t(z);
  t.naechstes();
  t.naechstes();
  p.code = t.naechstes();
  return true;
}

// A conversion into a KOR file (or a Höhenliste): its output read back line
// by line.
Eintrag Umwandeln(std::function<int(const std::string&, const std::string&)> umwandeln,
                  Rueckleser rueck = KorRueck) {
  return [umwandeln, rueck](const std::string& datei) {
    const std::string aus = datei + ".aus.kor";
    fs::remove(aus);
    Ergebnis e;
    const int r = umwandeln(datei, aus);
    e.gemeldet = !MeldungsProtokoll().empty();
    if (r < 0 || !fs::exists(aus)) {
      e.verweigert = true;
      if (fs::exists(aus)) e.fehler = "verweigert, aber eine Ausgabe geschrieben";
      if (!e.gemeldet) e.fehler += " verweigert ohne Meldung";
      return e;
    }
    std::vector<std::string> zeilen;
    std::string fehler;
    EXPECT_TRUE(TextdateiLesen(aus, zeilen, fehler)) << fehler;
    for (const std::string& z : zeilen) {
      Punkt p;
      if (rueck(z, p)) e.punkte.push_back(p);
    }
    return e;
  };
}

// Koordinatenberichtigung or Höhenübernahme (Index 0, 1, 2) from the file:
// before, the store holds each point of the format under the symbol of its
// code beside its place (Index 0: 1 cm east and 1 cm north) and, when it
// has a height, 1 cm above it, all within the command's threshold and
// maximum (0.001 and 0.1), and the marker. A point counts as read when the
// command took values from the file, with the height it took (none, 0, when
// it kept the store's: the file's line has none); one with nothing to take
// (no height, the position not corrected) stands as the file gives it and
// counts as read as well. A refusal must leave every point as it was.
Eintrag Berichtigung(int index, const std::vector<Punkt>& punkte) {
  return [index, punkte](const std::string& datei) {
    auto& kor = Kor();
    kor.KorAnzahlSetzen(0);
    const double d = index == 0 ? 0.01 : 0.0;
    for (const Punkt& p : punkte)
      kor.PunktAnhaengen(p.pnr, p.r + d, p.h + d, p.z == 0.0 ? 0.0 : p.z + 0.01, p.code, {});
    kor.PunktAnhaengen(kMarke.pnr, kMarke.r, kMarke.h, kMarke.z, kMarke.code, {});
    kor.KoordinatenGeaendert = false;
    auto punkt = [&kor](int k) {
      return Punkt{kor.KorPnr(k), kor.KorRechts(k), kor.KorHoch(k), kor.KorHoehe(k),
                   kor.KorSymbol(k)};
    };
    auto gleich = [](const Punkt& a, const Punkt& b) {
      return a.pnr == b.pnr && a.r == b.r && a.h == b.h && a.z == b.z && a.code == b.code;
    };
    std::vector<Punkt> vorher;
    for (int k = 0; k < kor.KorAnzahl(); ++k) vorher.push_back(punkt(k));
    Ergebnis e;
    // The messages are collected (the back end of the busy pointer, or the
    // automation object, put its message box in their place).
    MeldungsDienstSetzen({});
    const int r = KoordinatenberichtigungAusDatei(index, datei, 0.001, 0.1);
    e.gemeldet = !MeldungsProtokoll().empty();
    if (kor.KorAnzahl() != static_cast<int>(vorher.size())) {
      e.fehler = "die Zahl der Punkte hat sich geändert";
      return e;
    }
    if (r < 0) {
      e.verweigert = true;
      for (int k = 0; k < kor.KorAnzahl(); ++k)
        if (!gleich(punkt(k), vorher[static_cast<std::size_t>(k)]))
          e.fehler = "verweigert, aber der Speicher ist verändert";
      if (!e.gemeldet) e.fehler += " verweigert ohne Meldung";
      return e;
    }
    for (int k = 0; k < kor.KorAnzahl(); ++k) {
      const Punkt jetzt = punkt(k), war = vorher[static_cast<std::size_t>(k)];
      if (war.pnr == kMarke.pnr) {
        if (!gleich(jetzt, war)) e.fehler = "die Marke ist verändert";
        continue;
      }
      if (gleich(jetzt, war) && !(d == 0.0 && war.z == 0.0)) continue;
      Punkt gelesen = jetzt;
      if (jetzt.z == war.z) gelesen.z = 0.0;
      e.punkte.push_back(gelesen);
    }
    return e;
  };
}

// The settlement epoch's reading of its Höhenliste (number and height).
Ergebnis Werteliste(const std::string& datei) {
  std::vector<std::string> pnr{"alt"};
  std::vector<double> w{1.0};
  long n = 9;
  Ergebnis e;
  const bool gelesen = DateiWertelisteLesen(datei, pnr, w, n);
  e.gemeldet = !MeldungsProtokoll().empty();
  if (!gelesen) {
    e.verweigert = true;
    if (n != 0 || !pnr.empty() || !w.empty()) e.fehler = "verweigert, aber Werte gegeben";
    if (!e.gemeldet) e.fehler += " verweigert ohne Meldung";
    return e;
  }
  for (long i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    e.punkte.push_back({pnr[k], 0.0, 0.0, w[k], ""});
  }
  return e;
}

// The levelling window's fixed points from a Höhenliste (number and height).
Ergebnis Festpunkte(const std::string& datei) {
  std::vector<Wert> pnr;
  std::vector<double> h;
  long n = 7;
  Ergebnis e;
  const int r = NivDatLiesHli(datei, pnr, h, n);
  e.gemeldet = !MeldungsProtokoll().empty();
  if (r == -1) {
    e.verweigert = true;
    if (n != 0 || !pnr.empty() || !h.empty()) e.fehler = "verweigert, aber Festpunkte gegeben";
    if (!e.gemeldet) e.fehler += " verweigert ohne Meldung";
    return e;
  }
  for (long i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    e.punkte.push_back({BibTextAusWert(pnr[k]), 0.0, 0.0, h[k], ""});
  }
  return e;
}

bool Gleich(const Punkt& a, const Punkt& b, const Felder& f, double toleranz = 5e-7) {
  auto nah = [toleranz](double x, double y) { return std::fabs(x - y) < toleranz; };
  return a.pnr == b.pnr && nah(a.r, b.r) && nah(a.h, b.h) && (!f.hoehe || nah(a.z, b.z)) &&
         (!f.code || a.code == b.code);
}

// A line broken off before or inside its code, the free text at the end of
// a KOR or Höhenliste line, which no reader can tell from a shorter code:
// the point with the beginning of its code. (Broken off inside or after a
// number the writer writes, a KOR, GEOGRAF, geographic or Höhenliste line is
// never read as a shorter number or a point without its height; a line of
// the free format broken off after its Hochwert is read as a point without
// height and code, `ohneHoehe`.)
bool KurzeZeile(const Punkt& gelesen, const Punkt& p, const Felder& f, bool ohneHoehe) {
  Punkt codeGekuerzt = p;
  codeGekuerzt.code = gelesen.code;
  const bool anfang = p.code.rfind(gelesen.code, 0) == 0;
  Punkt nurNummerUndLage = p;
  nurNummerUndLage.z = 0.0;
  nurNummerUndLage.code.clear();
  return (anfang && Gleich(gelesen, codeGekuerzt, f)) ||
         (ohneHoehe && Gleich(gelesen, nurNummerUndLage, f));
}

std::string Text(const Punkt& p) {
  return p.pnr + " " + std::to_string(p.r) + " " + std::to_string(p.h) + " " +
         std::to_string(p.z) + " '" + p.code + "'";
}

// Checks one read of one damaged copy. `ganz`: how many points have their
// whole line (text and end, or text up to the cut) in the copy; -1 for a
// damage that keeps every byte of the file (the result must be the whole
// file, or a refusal or a named line). `kurz`: the point whose line is cut
// may be a shorter line (KOR, GEOGRAF).
std::string Pruefen(const Format& f, const Ergebnis& e, int ganz, bool kurz) {
  if (!e.fehler.empty()) return e.fehler;
  if (e.verweigert) return "";
  const int n = static_cast<int>(f.punkte.size());
  std::vector<bool> gesehen(static_cast<std::size_t>(n), false);
  for (const Punkt& g : e.punkte) {
    bool gefunden = false;
    for (int i = 0; i < n && !gefunden; ++i) {
      const Punkt& p = f.punkte[static_cast<std::size_t>(i)];
      if (gesehen[static_cast<std::size_t>(i)]) continue;
      const bool exakt = Gleich(g, p, f.felder, f.toleranz);
      const bool abgeschnitten =
          kurz && ganz >= 0 && i == ganz && KurzeZeile(g, p, f.felder, f.kurzOhneHoehe);
      if (exakt || abgeschnitten) gesehen[static_cast<std::size_t>(i)] = gefunden = true;
    }
    if (!gefunden) return "ein anderer Punkt gelesen: " + Text(g);
  }
  for (int i = 0; i < n; ++i) {
    if (gesehen[static_cast<std::size_t>(i)]) continue;
    // A point passed over with a message (a named line) is no loss in
    // silence; nor are the points of the lines a break took away.
    if (e.gemeldet) continue;
    if (ganz >= 0 && i >= ganz) continue;
    return "Punkt " + f.punkte[static_cast<std::size_t>(i)].pnr + " ohne ein Wort verloren";
  }
  return "";
}

// The number of points whose line is whole in a copy broken off after `n`
// bytes: its text is there (a missing line end at the very end is no loss
// of data).
int GanzeZeilen(const std::vector<std::string>& zeilen, int kopfzeilen, std::size_t n) {
  std::size_t ende = 0;
  int ganz = 0;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    std::string text = zeilen[i];
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    if (ende + text.size() > n) break;
    if (static_cast<int>(i) >= kopfzeilen) ++ganz;
    ende += zeilen[i].size();
  }
  return ganz;
}

class BeschaedigteDateien : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    EinstellungenZuruecksetzen();
    DienstZuruecksetzen();
    DateiDiensteZuruecksetzen();
    EdbsSaetzeZuruecksetzen();
    DialekteRegistrieren();
    ordner = Arbeitsordner();
    FreiformatDienstSetzen([](std::array<int, 10>& s) {
      s = kFrei;
      return 1;
    });
  }
  void TearDown() override {
    if (imSpeicher) fs::remove_all(ordner);
    FreiformatDienstSetzen(nullptr);
    qv.reset();
    AutomationZustandZuruecksetzen();
  }

  // The free format's columns: number 1-8, Rechtswert 10-22, Hochwert
  // 24-36, Höhe 38-46, code 48-52.
  static constexpr std::array<int, 10> kFrei = {1, 8, 10, 22, 24, 36, 38, 46, 48, 52};

  // Writes the points through an export code of the program.
  static std::string Exportieren(const std::string& datei, const std::vector<Punkt>& punkte,
                                 DialektExportWahl wahl) {
    Kor().KorAnzahlSetzen(0);
    for (const Punkt& p : punkte) Kor().PunktAnhaengen(p.pnr, p.r, p.h, p.z, p.code, {});
    std::string fehler;
    EXPECT_EQ(DialektExportieren(datei, wahl, fehler), 0) << fehler;
    return testsupport::DateiBytes(datei);
  }

  // KOR: the job's own file, every reader of KOR points (the conversion
  // "KOR -> KOR" with the decimals of the files written).
  Format KorFormat(std::string name, std::vector<Punkt> punkte) {
    Format f{std::move(name), {}, 0, std::move(punkte), {}, {}};
    f.schreiben = [pkt = f.punkte](const std::string& datei) {
      Kor().KorAnzahlSetzen(0);
      for (const Punkt& p : pkt) Kor().PunktAnhaengen(p.pnr, p.r, p.h, p.z, p.code, {});
      EXPECT_EQ(DateiKoordinatenSchreiben(datei), 0);
      return testsupport::DateiBytes(datei);
    };
    f.eintraege = {
        {"Koordinatendatei lesen", Lesen(1, 0)},
        {"Hinzulesen komplett", Lesen(0, 0)},
        {"Hinzulesen nur neue", Lesen(-1, 0)},
        {"Hinzulesen Punktbereich",
         [](const std::string& datei) {
           MarkeSetzen();
           const std::array<Wert, 9> offen{};
           return AusDemSpeicher(DateiPunktbereichLesen(datei, offen, 0), true);
         }},
        {"Punktliste",
         [](const std::string& datei) {
           std::vector<std::string> pnr{"alt"}, sym{""};
           std::vector<double> r{0}, h{0}, z{0};
           long n = 0;
           const auto a = DateiPunktlisteLesen(datei, pnr, r, h, z, sym, 100, n);
           Ergebnis e;
           e.gemeldet = !MeldungsProtokoll().empty();
           if (!a || *a < 0) {
             e.verweigert = true;
             if (pnr != std::vector<std::string>{"alt"}) e.fehler = "Liste verändert";
             return e;
           }
           for (long i = 0; i < n; ++i) {
             const auto k = static_cast<std::size_t>(i);
             e.punkte.push_back({pnr[k], r[k], h[k], z[k], sym[k]});
           }
           return e;
         }},
        {"KOR -> KOR (Nachkommastellen)",
         Umwandeln([](const std::string& ein, const std::string& aus) {
           KorZielWahl w;
           w.index = 50;
           w.dR = w.dH = w.dZ = Opt().NachkommastellenSpeichern;
           return KorDateiKonvertieren(w, ein, aus);
         })},
        {"Automation KoordinatendateiLesen",
         [this](const std::string& datei) {
           if (!qv) qv = std::make_unique<QV>();
           MarkeSetzen();
           MeldungsProtokoll().clear();
           const std::int32_t n = qv->KoordinatendateiLesen(datei);
           Ergebnis e = AusDemSpeicher(n < 0 ? -1 : 0, false);
           e.gemeldet = !qv->Meldungen().empty();
           if (e.verweigert && e.gemeldet) e.fehler.clear();
           if (e.verweigert && (Kor().KorAnzahl() != 1 || Kor().KorPnr(0) != kMarke.pnr))
             e.fehler = "verweigert, aber der Speicher ist verändert";
           return e;
         }},
        {"Koordinatenberichtigung", Berichtigung(0, f.punkte)},
        {"Höhenübernahme aus Koordinatendatei", Berichtigung(1, f.punkte)},
    };
    f.kurz = true;
    f.zahlfeld = [](std::size_t t) { return t >= 1 && t <= 3; };
    f.trennfeld = [](std::size_t t) { return t <= 3; };
    return f;
  }
  // GEOGRAF: the export's file, its import and its conversion.
  static Format GeografFormat(std::string name, std::vector<Punkt> punkte) {
    Format f{std::move(name), {}, 0, std::move(punkte), {}, {}};
    f.schreiben = [pkt = f.punkte](const std::string& datei) {
      DialektExportWahl w;
      w.exportcode = 51;
      return Exportieren(datei, pkt, w);
    };
    f.eintraege = {
        {"Import GEOGRAF", Lesen(0, 6)},
        {"GEOGRAF -> KOR", Umwandeln(GeografDateiKonvertieren)},
    };
    f.kurz = true;
    f.zahlfeld = [](std::size_t t) { return t >= 2 && t <= 4; };
    f.trennfeld = [](std::size_t t) { return t <= 4; };
    return f;
  }
  // The Höhenliste: written by the height-list writer, read by "&Wert
  // addieren" (here with the constant 0) and by "Höhenübernahme aus
  // Höhenliste"; a list whose points all have a height (`alle`) also by the
  // settlement epoch ("*.hli -> Gesamtdatei") and the levelling window's
  // fixed points, which carry no code (and take no fixed point without a
  // height).
  Format HoehenlistenFormat(std::string name, std::vector<Punkt> punkte, bool alle) {
    Format f{std::move(name), {true, !alle}, 0, std::move(punkte), {}, {}};
    f.schreiben = [pkt = f.punkte](const std::string& datei) {
      DialektExportWahl w;
      w.exportcode = 60;
      return Exportieren(datei, pkt, w);
    };
    if (!alle) {
      f.eintraege = {
          {"Höhenliste Wert addieren",
           Umwandeln([](const std::string& ein,
                        const std::string& aus) { return HoehenlisteKonvertieren(0.0, ein, aus); },
                     HoehenRueck)},
          {"Höhenübernahme aus Höhenliste", Berichtigung(2, f.punkte)},
      };
    } else {
      f.eintraege = {
          {"Höhenliste Wert addieren",
           Umwandeln([](const std::string& ein,
                        const std::string& aus) { return HoehenlisteKonvertieren(0.0, ein, aus); },
                     HoehenRueck)},
          {"Höhenübernahme aus Höhenliste", Berichtigung(2, f.punkte)},
          {"Setzungsmessung: Höhenliste", Werteliste},
          {"Festpunkte aus der Höhenliste", Festpunkte},
      };
    }
    f.kurz = true;
    f.zahlfeld = [](std::size_t t) { return t == 1; };
    f.trennfeld = [](std::size_t t) { return t <= 1; };
    return f;
  }

  // The lines of the ALK variant typed by hand (52 characters each), by
  // point number, written with CR LF.
  static std::string AlkVarianteSchreiben(const std::string& datei,
                                          const std::vector<std::string>& nummern) {
    const std::vector<std::pair<std::string, std::string>> zeilen = {
        {"12120123", "512345.6785612345.678  123.450          1 0123 2 1 1"},
        {"51614711", "4512355.67 5612355.67    12.05          3 4711 2   1"},
        {"13120001", "513100.2505612345.500                   2 0001 2   1"},
    };
    std::string bytes;
    for (const std::string& n : nummern)
      for (const auto& [nummer, zeile] : zeilen)
        if (nummer == n) {
          EXPECT_EQ(zeile.size(), 52u) << zeile;
          bytes += zeile + "\r\n";
        }
    testsupport::DateiBytesSchreiben(datei, bytes);
    return bytes;
  }

  std::vector<Format> Formate() {
    std::vector<Format> formate;
    // KOR: the job's own file, every reader of KOR points; also as a file of
    // one point, which no line before it can vouch for.
    formate.push_back(KorFormat("KOR", {{"1", 0.0, 0.0, 0.0, ""},
                                        {"0815", -12.5, 7.25, 0.0, "A"},
                                        {"4711", 4512345.678, 5612345.678, 123.456, "025"},
                                        {"X9", 1.0, 2.0, 3.0, "K9"}}));
    formate.push_back(
        KorFormat("KOR, ein Punkt", {{"4711", 4512345.678, 5612345.678, 123.456, "025"}}));
    // ALK: the job file of the type ALK and its import.
    {
      Format f{"ALK", {false, false}, 0, {}, {}, {}};
      f.punkte = {{"1", 4512345.678, 5612345.678, 0, ""},
                  {"123456", 4512000.5, 5612000.25, 0, ""},
                  {"1234567890", -12.5, 7.0, 0, ""}};
      f.schreiben = [pkt = f.punkte](const std::string& datei) {
        DialektExportWahl w;
        w.exportcode = 11;
        return Exportieren(datei, pkt, w);
      };
      f.eintraege = {{"ALK Neubrandenburg lesen", Lesen(1, 11)}, {"Import ALK", Lesen(0, 11)}};
      formate.push_back(std::move(f));
    }
    // EDBS: written with the header and end record of the file read before.
    {
      Format f{"EDBS", {true, false}, 1, {}, {}, {}};
      f.punkte = {{"121200012", 4512345.678, 5612345.678, 120.5, ""},
                  {"121200013", 4512355.678, 5612355.678, 0.0, ""},
                  {"131200001", 4513100.25, 5612345.5, 12.345, ""}};
      f.schreiben = [pkt = f.punkte](const std::string& datei) {
        EdbsSaetze().kopfsatz = "EDBS01080000AKND000000  0000TEMBORAX";
        EdbsSaetze().endesatz = "EDBS01080000AEND000000  0000TEMBORAX";
        DialektExportWahl w;
        w.exportcode = 10;
        return Exportieren(datei, pkt, w);
      };
      f.eintraege = {
          {"EDBS-Datei lesen", Lesen(1, 10)},
          {"Import EDBS", Lesen(0, 10)},
          {"EDBS -> KOR", Umwandeln([](const std::string& ein, const std::string& aus) {
             return KatasterDateiKonvertieren(ein, aus, true, 2, 0, false);
           })},
      };
      formate.push_back(std::move(f));
    }
    // Katasteramt LFS: Rechtswert without its strip digit (6 places).
    {
      Format f{"Katasteramt", {true, false}, 0, {}, {}, {}};
      f.punkte = {{"10012345", 512345.678, 5612345.678, 123.45, ""},
                  {"1", 500000.0, 5600000.5, 0.0, ""},
                  {"A7", -12.5, 7.25, 1.0, ""}};
      f.schreiben = [pkt = f.punkte](const std::string& datei) {
        DialektExportWahl w;
        w.exportcode = 1;
        w.kuerzel = "FFM";
        return Exportieren(datei, pkt, w);
      };
      f.eintraege = {
          {"Import Katasteramt", Lesen(0, 1)},
          {"LFS -> KOR", Umwandeln([](const std::string& ein, const std::string& aus) {
             return KatasterDateiKonvertieren(ein, aus, false, 0, 0, false);
           })},
      };
      formate.push_back(std::move(f));
    }
    // The ALK variant of the Katasteramt line, which the program reads
    // ("ALK -> KOR- Datei") but does not write: lines typed by hand from its
    // layout. Rechtswert 1-10, Hochwert 11-21, Höhe 22-30, class digit 41,
    // number 43-46, flags 48, 50, 52; the point number is columns 2-3,
    // 13-14 and 43-46, the code "0", the class digit, "5". The first line
    // as the Katasteramt writer places the values (Rechtswert without its
    // strip, 3 decimals: "12" and "12" are the kilometre digits), the
    // second with full Rechtswert and 2 decimals and a blank in column 11,
    // the third without a height.
    {
      Format f{"ALK-Variante", {true, true}, 0, {}, {}, {}};
      f.punkte = {{"12120123", 512345.678, 5612345.678, 123.45, "015"},
                  {"51614711", 4512355.67, 5612355.67, 12.05, "035"},
                  {"13120001", 513100.25, 5612345.5, 0.0, "025"}};
      f.schreiben = [](const std::string& datei) {
        return AlkVarianteSchreiben(datei, {"12120123", "51614711", "13120001"});
      };
      f.eintraege = {
          {"ALK -> KOR", Umwandeln([](const std::string& ein, const std::string& aus) {
             return KatasterDateiKonvertieren(ein, aus, false, 0, 1, false);
           })},
      };
      formate.push_back(std::move(f));
    }
    // GEOGRAF, also as a file of one point.
    formate.push_back(GeografFormat("GEOGRAF", {{"1", 0.0, 0.0, 0.0, "015"},
                                                {"4711", 4512345.678, 5612345.678, 123.456, "025"},
                                                {"0815", -12.5, 7.25, 0.0, "A"}}));
    formate.push_back(
        GeografFormat("GEOGRAF, ein Punkt", {{"4711", 4512345.678, 5612345.678, 123.456, "025"}}));
    // The free format, with the columns of the definition window.
    {
      Format f{"frei", {}, 0, {}, {}, {}};
      f.punkte = {{"1", 0.0, 0.0, 0.0, "015"},
                  {"4711", 4512345.678, 5612345.678, 123.456, "025"},
                  {"815", -12.5, 7.25, 0.0, "A"}};
      f.schreiben = [pkt = f.punkte](const std::string& datei) {
        DialektExportWahl w;
        w.exportcode = 5;
        w.spalten = kFrei;
        w.nachkommastellen = 3;
        return Exportieren(datei, pkt, w);
      };
      f.eintraege = {
          {"Import frei", Lesen(0, 5)},
          {"frei -> KOR", Umwandeln([](const std::string& ein, const std::string& aus) {
             return FreiDateiKonvertieren(kFrei, ein, aus);
           })},
      };
      f.kurz = true;
      f.kurzOhneHoehe = true;
      formate.push_back(std::move(f));
    }
    // Geographic coordinates (Bessel, GK), written by "-> geographische
    // Koordinaten" from a KOR file, read by "-> KOR- Datei": height and code
    // are not carried (every point comes back with Höhe 0 and the code
    // "015"), a Rechtswert without its strip comes back with strip 3, and the
    // seconds' 4 decimals bring a point back within 2 mm (half of 0.0001''
    // is at most 1.6 mm of Hochwert and 1 mm of Rechtswert at 52°). Also as
    // a file of one point.
    const auto geographisch = [](std::string name, std::vector<Punkt> kor) {
      Format f{std::move(name), {}, 0, {}, {}, {}};
      for (const Punkt& p : kor)
        f.punkte.push_back({p.pnr, p.r < 1000000.0 ? p.r + 3000000.0 : p.r, p.h, 0.0, "015"});
      f.schreiben = [kor](const std::string& datei) {
        Kor().KorAnzahlSetzen(0);
        for (const Punkt& p : kor) Kor().PunktAnhaengen(p.pnr, p.r, p.h, p.z, p.code, {});
        const std::string korDatei = datei + ".kor";
        EXPECT_EQ(DateiKoordinatenSchreiben(korDatei), 0);
        EXPECT_EQ(KorNachGeographisch(GeoWahl{}, korDatei, datei), 0);
        return testsupport::DateiBytes(datei);
      };
      f.eintraege = {
          {"geographisch -> KOR", Umwandeln([](const std::string& ein, const std::string& aus) {
             return GeographischNachKor(GeoWahl{}, ein, aus);
           })},
      };
      f.toleranz = 0.002;
      f.zahlfeld = [](std::size_t t) { return t >= 1 && t <= 6; };
      return f;
    };
    formate.push_back(geographisch(
        "geographisch", {{"1", 4512345.678, 5612345.678, 0.0, ""},
                         {"12345678901234567890", 590000.0, 5800000.0, -12.5, "A"},
                         {"0815", 4595060.257, 5819301.806, 123.456, "ABCDEFGHIJKLMNOPQRST"},
                         {"4711", 3512345.678, 5612345.678, 1.0, "025"}}));
    formate.push_back(geographisch("geographisch, ein Punkt",
                                   {{"0815", 4595060.257, 5819301.806, 123.456, "A"}}));
    // The Höhenliste: number, height and code, written by the height-list
    // writer, read by "&Wert addieren" (here with the constant 0) and by
    // "Höhenübernahme aus Höhenliste"; also as a file of one point. A list
    // whose points all have a height is read by every reader of a
    // Höhenliste: those two, the settlement epoch ("*.hli -> Gesamtdatei")
    // and the levelling window's fixed points, which carry no code (and take
    // no fixed point without a height).
    formate.push_back(HoehenlistenFormat("Höhenliste",
                                         {{"1", 0.0, 0.0, 0.0, ""},
                                          {"0815", 0.0, 0.0, -12.5, "A"},
                                          {"X9", 0.0, 0.0, 1.25, "K9"},
                                          {"4711", 0.0, 0.0, 123.456, "ABCDEFGHIJKLMNOPQRST"}},
                                         false));
    formate.push_back(HoehenlistenFormat("Höhenliste, alle mit Höhe",
                                         {{"1001", 0.0, 0.0, 100.25, ""},
                                          {"0815", 0.0, 0.0, -12.5, "A"},
                                          {"4711", 0.0, 0.0, 123.456, "ABCDEFGHIJKLMNOPQRST"}},
                                         true));
    formate.push_back(
        HoehenlistenFormat("Höhenliste, ein Punkt", {{"4711", 0.0, 0.0, 123.456, "AB"}}, true));
    return formate;
  }

  // The folder of the damaged copies and of what the entries write: one in
  // memory where the system has one (/dev/shm), as every file the program
  // writes is flushed to disk and the tables write thousands of them; else
  // the test's own folder.
  fs::path Arbeitsordner() {
    std::error_code ec;
    const fs::path speicher = "/dev/shm";
    if (fs::is_directory(speicher, ec) && ::access(speicher.c_str(), W_OK) == 0) {
      const fs::path p = speicher / ("quorvane-beschaedigt-" + std::to_string(::getpid()));
      fs::remove_all(p, ec);
      if (fs::create_directories(p, ec)) {
        imSpeicher = true;
        return p;
      }
    }
    return testsupport::FrischerOrdner("beschaedigt");
  }

  fs::path ordner;
  bool imSpeicher = false;
  std::unique_ptr<QV> qv;
};

TEST_F(BeschaedigteDateien, JedesFormatJedeBeschaedigungJederLeser) {
  int fehlschlaege = 0;
  for (const Format& f : Formate()) {
    const std::string datei = (ordner / (std::string(f.name) + ".dat")).string();
    const std::string bytes = f.schreiben(datei);
    ASSERT_FALSE(bytes.empty()) << f.name;
    const std::vector<std::string> zeilen = testsupport::ZeilenMitEnde(bytes);
    ASSERT_EQ(zeilen.size(), f.punkte.size() + (f.name == std::string("EDBS") ? 2u : 0u))
        << f.name;
    // The whole file reads whole through every entry.
    std::vector<std::pair<testsupport::Beschaedigung, int>> kopien;
    kopien.push_back({{"unbeschädigt", bytes}, -1});
    // A file with an end record (EDBS) broken off anywhere is missing it: the
    // result is the whole file or a refusal, never its first points alone
    // (a file of no bytes at all is an empty job).
    const bool endesatz = f.name == std::string("EDBS");
    for (auto& k : testsupport::Abgebrochen(bytes))
      kopien.push_back({k, endesatz && !k.bytes.empty()
                               ? -1
                               : GanzeZeilen(zeilen, f.kopfzeilen, k.bytes.size())});
    for (auto& k : testsupport::OhneZeilenende(bytes)) kopien.push_back({k, -1});
    for (auto& k : testsupport::Eingefuegt(bytes, std::string(1, '\0'), "NUL"))
      kopien.push_back({k, -1});
    for (auto& k : testsupport::Eingefuegt(bytes, "\x1a", "Strg+Z")) kopien.push_back({k, -1});
    // The whole file without its last line end reads whole.
    for (auto& k : testsupport::OhneLetztesZeilenende(bytes)) kopien.push_back({k, -1});
    // A foreign character in each digit of each number field, the file
    // wrapped at 40, 60 and 72 characters: a number that is no number as a
    // whole, a line too short or too long for its layout, is refused (or the
    // line named), never read as another number.
    if (f.zahlfeld) {
      for (auto& k : testsupport::ZifferErsetzt(bytes, "X", "X",
                                                testsupport::TokenZahlfelder(f.zahlfeld)))
        kopien.push_back({k, -1});
      for (std::size_t breite : {40, 60, 72}) {
        testsupport::Beschaedigung k = testsupport::Umbrochen(bytes, breite);
        if (k.bytes != bytes) kopien.push_back({std::move(k), -1});
      }
    }
    // A blank or tab put into the number or a field, an "X" in the blanks
    // between fields: the fields after it move, so such a line is refused
    // (or named), never read with its fields shifted.
    if (f.trennfeld) {
      const auto felder = testsupport::TokenZahlfelder(f.trennfeld);
      for (const char* trenner : {" ", "\t"})
        for (auto& k : testsupport::TrennzeichenImFeld(bytes, trenner, trenner, felder))
          kopien.push_back({k, -1});
      for (auto& k : testsupport::FremdInLuecke(bytes, "X", "X")) kopien.push_back({k, -1});
    }
    const bool kurz = f.kurz;
    for (const auto& [name, lesen] : f.eintraege) {
      for (const auto& [kopie, ganz] : kopien) {
        testsupport::DateiBytesSchreiben(datei, kopie.bytes);
        MeldungsProtokoll().clear();
        const Ergebnis e = lesen(datei);
        const std::string fehler = Pruefen(f, e, ganz, kurz);
        const bool unbeschaedigt = kopie.name == "unbeschädigt" ||
                                   kopie.name == "ohne das Zeilenende der letzten Zeile";
        if (unbeschaedigt && (e.verweigert || e.punkte.size() != f.punkte.size())) {
          ADD_FAILURE() << f.name << " / " << name << " / " << kopie.name
                        << ": die unbeschädigte Datei nicht ganz gelesen";
          ++fehlschlaege;
        }
        if (!fehler.empty()) {
          ++fehlschlaege;
          if (fehlschlaege <= 40)
            ADD_FAILURE() << f.name << " / " << name << " / " << kopie.name << ": " << fehler;
        }
      }
    }
  }
  EXPECT_EQ(fehlschlaege, 0);
}

}  // namespace

// The exchange dialects' files as the program writes them (ALK, EDBS,
// Katasteramt LFS, the free format by the export; EDBS also by "KOR ->
// EDBS"; the ALK variant of the Katasteramt line, which the program only
// reads, typed by hand), through every entry that reads them (the job open,
// the import and the reading of new points only, the conversions, LFS and
// ASC alike and EDBS in its three ways of forming the number, the free
// format -> KOR conversion's file opened as a job and added to one),
// damaged as a transfer or an editor damages them: a foreign character in
// place of each digit of each coordinate and height; also the damages
// that shift a field instead of breaking it: a blank or a "-" in place of
// each digit after a field's first (the last digit turned into a blank
// leaves a shorter number in a field the writer fills: "512345.67 "), a
// blank in place of each character of the point number after its first,
// and an "X" in each blank of a point line (in the free format's blanks
// before its number too: "X   4711" is no point number); the file wrapped at 40, 60 and 72 characters, each line
// broken in two at each place, and each file of one point broken off after
// each byte. The result is the whole file's points, or a refusal or a named
// line with nothing changed: never another point, never a point lost
// without a word. The whole file without the line end of its last line
// (and a wrap wider than its lines) reads whole.
TEST_F(BeschaedigteDateien, DialekteZiffernUmbruchTeilungUndEinzelpunkte) {
  using Spalten = std::vector<std::pair<std::size_t, std::size_t>>;
  struct Dialekt {
    const char* name;
    DialektExportWahl wahl;
    int code;
    // The columns of the Rechtswert, Hochwert and Höhe of a point line.
    Spalten zahlfelder;
    // The lines before the points (the export's EDBS header record).
    int kopfzeilen = 0;
    // Writes the points into the file and answers its bytes (the export
    // with `wahl` when none is given).
    std::function<std::string(const std::string&, const std::vector<Punkt>&)> schreiben;
    // The points written, when the format's points are read back as others
    // (the EDBS conversion's other ways of forming the number): the i-th
    // written gives the format's i-th.
    std::vector<Punkt> geschrieben = {};
    // The columns of the point number of a point line (the EDBS number is
    // among the blanks and digits of its record); and whether a point
    // number may hold letters, so that a foreign character in the blank
    // just before it makes another point number ("X1" for 1, as a digit
    // replaced by another makes another number): the format's limit, that
    // place is not damaged.
    Spalten nummer = {};
    bool buchstaben = false;
  };
  DialektExportWahl alk, edbs, lfs, frei;
  alk.exportcode = 11;
  edbs.exportcode = 10;
  lfs.exportcode = 1;
  lfs.kuerzel = "FFM";
  frei.exportcode = 5;
  frei.spalten = kFrei;
  // "KOR -> EDBS": records without a header and an end record, the height
  // in columns 113-118 as the export writes it, the Punktart from the
  // code's first two characters ("02": 2), each number back as it was
  // given.
  const auto korNachEdbs = [](const std::string& datei, const std::vector<Punkt>& punkte) {
    Kor().KorAnzahlSetzen(0);
    for (const Punkt& p : punkte) Kor().PunktAnhaengen(p.pnr, p.r, p.h, p.z, "025", {});
    const std::string kor = datei + ".quelle.kor";
    EXPECT_EQ(DateiKoordinatenSchreiben(kor), 0);
    KorZielWahl w;
    w.index = 2;
    EXPECT_EQ(KorDateiKonvertieren(w, kor, datei), 0);
    return testsupport::DateiBytes(datei);
  };
  // The points of the EDBS file the export writes.
  std::vector<Punkt> edbsPunkte;
  for (const Format& f : Formate())
    if (f.name == std::string("EDBS")) edbsPunkte = f.punkte;
  const Dialekt dialekte[] = {
      {"ALK", alk, 11, {{24, 34}, {36, 46}}, 0, {}, {}, {{5, 18}}},
      {"EDBS", edbs, 10, {{92, 101}, {102, 111}, {113, 118}}, 1, {}},
      {"EDBS aus KOR", edbs, 10, {{92, 101}, {102, 111}, {113, 118}}, 0, korNachEdbs},
      {"EDBS Weg 1", edbs, 10, {{92, 101}, {102, 111}, {113, 118}}, 1, {}, edbsPunkte},
      {"EDBS Weg 3", edbs, 10, {{92, 101}, {102, 111}, {113, 118}}, 1, {}, edbsPunkte},
      {"Katasteramt", lfs, 1, {{1, 10}, {11, 21}, {22, 30}}, 0, {}, {}, {{39, 46}}, true},
      // No Dateiformatcode: read by "ALK -> KOR- Datei" alone.
      {"ALK-Variante",
       {},
       -1,
       {{1, 10}, {11, 21}, {22, 30}},
       0,
       [](const std::string& datei, const std::vector<Punkt>& punkte) {
         std::vector<std::string> nummern;
         for (const Punkt& p : punkte) nummern.push_back(p.pnr);
         return AlkVarianteSchreiben(datei, nummern);
       },
       {},
       {{43, 46}}},
      {"frei", frei, 5, {{10, 22}, {24, 36}, {38, 46}}, 0, {}, {}, {{1, 8}}, true},
  };
  const auto kopfUndEnde = [] {
    EdbsSaetze().kopfsatz = "EDBS01080000AKND000000  0000TEMBORAX";
    EdbsSaetze().endesatz = "EDBS01080000AEND000000  0000TEMBORAX";
  };
  std::vector<Format> formate = Formate();
  for (const Format& f : Formate()) {
    if (f.name != std::string("EDBS")) continue;
    Format g = f;
    g.name = "EDBS aus KOR";
    g.felder = {true, false};
    formate.push_back(std::move(g));
    // "EDBS -> KOR" in its other ways: 1, the number from columns 53-58
    // (the Punktart "0" and the five digits), the coordinates from columns
    // 93 and 103 (without the strip digit); 3, the number from columns
    // 51-52 and 54-58.
    Format w1 = f;
    w1.name = "EDBS Weg 1";
    w1.punkte = {{"000012", 512345.678, 612345.678, 120.5, ""},
                 {"000013", 512355.678, 612355.678, 0.0, ""},
                 {"000001", 513100.25, 612345.5, 12.345, ""}};
    w1.eintraege = {{"EDBS -> KOR, Weg 1", Umwandeln([](const std::string& ein,
                                                         const std::string& aus) {
                       return KatasterDateiKonvertieren(ein, aus, true, 1, 0, false);
                     })}};
    formate.push_back(std::move(w1));
    Format w3 = f;
    w3.name = "EDBS Weg 3";
    w3.punkte = {{"1200012", 4512345.678, 5612345.678, 120.5, ""},
                 {"1200013", 4512355.678, 5612355.678, 0.0, ""},
                 {"1200001", 4513100.25, 5612345.5, 12.345, ""}};
    w3.eintraege = {{"EDBS -> KOR, Weg 3", Umwandeln([](const std::string& ein,
                                                         const std::string& aus) {
                       return KatasterDateiKonvertieren(ein, aus, true, 3, 0, false);
                     })}};
    formate.push_back(std::move(w3));
  }
  int fehlschlaege = 0;
  for (Format& f : formate) {
    const Dialekt* d = nullptr;
    for (const Dialekt& x : dialekte)
      if (f.name == std::string(x.name)) d = &x;
    if (!d) continue;
    const std::string datei = (ordner / (std::string(f.name) + ".dat")).string();
    const auto schreiben = [&](std::vector<Punkt> punkte) {
      if (!d->geschrieben.empty())
        for (Punkt& p : punkte)
          for (std::size_t i = 0; i < f.punkte.size(); ++i)
            if (f.punkte[i].pnr == p.pnr) p = d->geschrieben[i];
      if (d->schreiben) return d->schreiben(datei, punkte);
      if (d->kopfzeilen > 0) kopfUndEnde();
      return Exportieren(datei, punkte, d->wahl);
    };
    // Reading only the new points of the file, as "Hinzulesen" reads them.
    if (d->geschrieben.empty() && d->code >= 0)
      f.eintraege.push_back({"nur neue Punkte", Lesen(-1, d->code)});
    if (d->code == 1) {
      f.eintraege.push_back(
          {"ASC -> KOR", Umwandeln([](const std::string& ein, const std::string& aus) {
             return KatasterDateiKonvertieren(ein, aus, false, 0, 0, true);
           })});
    }
    if (d->code == 5) {
      // The KOR file the conversion writes, opened as a job and added to
      // one (all points, only new ones): every point of the file, or no
      // file written.
      const auto freiKor = [](Eintrag lesen) {
        return [lesen](const std::string& datei) {
          const std::string aus = datei + ".auftrag.kor";
          fs::remove(aus);
          const int r = FreiDateiKonvertieren(kFrei, datei, aus);
          Ergebnis e;
          e.gemeldet = !MeldungsProtokoll().empty();
          if (r < 0 || !fs::exists(aus)) {
            e.verweigert = true;
            if (fs::exists(aus)) e.fehler = "verweigert, aber eine Ausgabe geschrieben";
            if (!e.gemeldet) e.fehler += " verweigert ohne Meldung";
            return e;
          }
          MeldungsProtokoll().clear();
          e = lesen(aus);
          if (e.verweigert) e.fehler = "die geschriebene KOR-Datei wird nicht gelesen";
          return e;
        };
      };
      f.eintraege.push_back({"frei -> KOR, als Auftrag gelesen", freiKor(Lesen(1, 0))});
      f.eintraege.push_back({"frei -> KOR, hinzugelesen", freiKor(Lesen(0, 0))});
      f.eintraege.push_back({"frei -> KOR, nur neue hinzugelesen", freiKor(Lesen(-1, 0))});
    }
    const std::string bytes = schreiben(f.punkte);
    ASSERT_FALSE(bytes.empty()) << f.name;
    const int kopfzeilen = d->kopfzeilen;
    const std::vector<std::string> zeilen = testsupport::ZeilenMitEnde(bytes);
    // The copies and how many points each holds whole (-1: the whole file
    // or a refusal or a named line); `ganz`: a whole file that must read
    // whole. Every entry reads every copy.
    struct Kopie {
      testsupport::Beschaedigung b;
      int punkte;
      bool ganz;
    };
    std::vector<Kopie> kopien;
    const auto felder = [&](std::size_t zeile, const std::string& text) {
      const bool punktzeile =
          static_cast<int>(zeile) >= kopfzeilen && (d->code != 10 || text.size() == 120);
      return punktzeile ? d->zahlfelder : Spalten{};
    };
    kopien.push_back({{"unbeschädigt", bytes}, -1, true});
    for (auto& k : testsupport::ZifferErsetzt(bytes, "X", "X", felder))
      kopien.push_back({k, -1, false});
    for (auto& k : testsupport::ZifferErsetzt(bytes, "O", "O", felder))
      kopien.push_back({k, -1, false});
    {
      // Damages that shift a field instead of breaking it: a blank (a
      // separator) or a "-" in place of a digit of a number field, after
      // its first digit (in that place both make another number of the
      // field, as another digit does: the format cannot tell them), a blank
      // in place of a digit of the point number after its first character,
      // and an "X" in each blank of a point record.
      const auto innen = [&](std::size_t zeile, const std::string& text) {
        Spalten innere;
        for (const auto& [von, bis] : felder(zeile, text)) {
          std::size_t k = von - 1;
          while (k < bis && k < text.size() && (text[k] < '0' || text[k] > '9')) ++k;
          if (k + 2 <= bis) innere.push_back({k + 2, bis});
        }
        return innere;
      };
      for (const char* fremd : {" ", "-"})
        for (auto& k : testsupport::ZifferErsetzt(bytes, fremd, fremd, innen))
          kopien.push_back({k, -1, false});
      const auto nummerInnen = [&](std::size_t zeile, const std::string& text) {
        Spalten innere;
        if (felder(zeile, text).empty()) return innere;
        for (const auto& [von, bis] : d->nummer) {
          std::size_t k = von - 1;
          while (k < bis && k < text.size() && text[k] == ' ') ++k;
          if (k + 2 <= bis) innere.push_back({k + 2, bis});
        }
        return innere;
      };
      for (auto& k : testsupport::ZifferErsetzt(bytes, " ", " ", nummerInnen))
        kopien.push_back({k, -1, false});
      // The blank just before a point number that may hold letters.
      const auto vorDerNummer = [&](const std::string& t, std::size_t k) {
        if (!d->buchstaben || k + 1 >= t.size() || t[k + 1] == ' ') return false;
        for (const auto& [von, bis] : d->nummer)
          if (k + 1 >= von && k + 1 < bis) return true;
        return false;
      };
      for (std::size_t z = 0; z < zeilen.size(); ++z) {
        if (felder(z, zeilen[z].substr(0, zeilen[z].find_first_of("\r\n"))).empty()) continue;
        for (std::size_t k = 0; k < zeilen[z].size(); ++k) {
          if (zeilen[z][k] != ' ' || vorDerNummer(zeilen[z], k)) continue;
          std::vector<std::string> v = zeilen;
          v[z][k] = 'X';
          std::string kopie;
          for (const std::string& t : v) kopie += t;
          kopien.push_back({{"X statt des Leerzeichens in Zeile " + std::to_string(z + 1) +
                                 ", Spalte " + std::to_string(k + 1),
                             kopie},
                            -1,
                            false});
        }
      }
    }
    for (std::size_t breite : {40u, 60u, 72u}) {
      testsupport::Beschaedigung k = testsupport::Umbrochen(bytes, breite);
      kopien.push_back({k, -1, k.bytes == bytes});
    }
    for (auto& k : testsupport::ZeileGeteilt(bytes)) kopien.push_back({k, -1, false});
    for (auto& k : testsupport::OhneLetztesZeilenende(bytes)) kopien.push_back({k, -1, true});
    // Each point alone in a file, broken off after each byte (an EDBS file
    // with its header record broken off anywhere lacks its end record:
    // whole or refused).
    for (const Punkt& p : f.punkte) {
      const std::string einzeln = schreiben({p});
      const std::vector<std::string> z1 = testsupport::ZeilenMitEnde(einzeln);
      for (auto& k : testsupport::Abgebrochen(einzeln)) {
        k.name = "nur Punkt " + p.pnr + ", " + k.name;
        const int ganz = kopfzeilen > 0 && !k.bytes.empty()
                             ? -1
                             : GanzeZeilen(z1, kopfzeilen, k.bytes.size());
        kopien.push_back({k, ganz, false});
      }
    }
    for (const auto& [name, lesen] : f.eintraege) {
      for (const Kopie& k : kopien) {
        // The one-point copies hold only their point.
        Format g = f;
        if (k.b.name.rfind("nur Punkt ", 0) == 0) {
          const std::string pnr = k.b.name.substr(10, k.b.name.find(',') - 10);
          g.punkte.clear();
          for (const Punkt& p : f.punkte)
            if (p.pnr == pnr) g.punkte.push_back(p);
        }
        if (d->code == 10) EdbsSaetzeZuruecksetzen();
        testsupport::DateiBytesSchreiben(datei, k.b.bytes);
        MeldungsProtokoll().clear();
        const Ergebnis e = lesen(datei);
        std::string fehler = Pruefen(g, e, k.punkte, g.kurz);
        if (fehler.empty() && k.ganz && (e.verweigert || e.punkte.size() != g.punkte.size()))
          fehler = "die ganze Datei nicht ganz gelesen";
        if (!fehler.empty() && ++fehlschlaege <= 40)
          ADD_FAILURE() << f.name << " / " << name << " / " << k.b.name << ": " << fehler;
      }
    }
  }
  EXPECT_EQ(fehlschlaege, 0);
}

namespace {

// A reading of "GPS-Koordinatenformat -> KOR" (Index 1, or 2 without the
// strip digit) for the damage tables: the points of the KOR file it wrote,
// or its refusal; a message names the lines it passed over.
testsupport::Lesung GpsNachKorLesung(int index, const std::string& datei,
                                     const std::string& bytes) {
  testsupport::DateiBytesSchreiben(datei, bytes);
  const std::string aus = datei + ".aus.kor";
  fs::remove(aus);
  MeldungsProtokoll().clear();
  testsupport::Lesung l;
  const int r = GpsDateiKonvertieren(index, datei, aus);
  l.gemeldet = !MeldungsProtokoll().empty();
  if (r < 0 || !fs::exists(aus)) {
    l.verweigert = true;
    if (fs::exists(aus)) l.fehler = "verweigert, aber eine Ausgabe geschrieben";
    if (!l.gemeldet) l.fehler += " verweigert ohne Meldung";
    return l;
  }
  std::vector<std::string> zeilen;
  std::string fehler;
  EXPECT_TRUE(TextdateiLesen(aus, zeilen, fehler)) << fehler;
  for (const std::string& z : zeilen) {
    Punkt p;
    if (!KorRueck(z, p)) continue;
    char zahlen[128];
    std::snprintf(zahlen, sizeof zahlen, "|%.4f|%.4f|%.4f|", p.r, p.h, p.z);
    l.posten.push_back(p.pnr + zahlen + p.code);
  }
  return l;
}

}  // namespace

// SKI-ASCII files as "KOR -> SKI- ASCII- Datei" writes them (the class 32
// with its four header lines, the class 12 with its two), read by "GPS-
// Koordinatenformat -> KOR" (also without the strip digit), damaged every
// way of the damage tables, with the damages that move fields instead of
// breaking them (a blank or tab put into the number or a number field, an
// "X" in the blanks between fields). Every reading is the whole file's
// points, or points of whole lines with the lines passed over named, or a
// refusal: never a point cut, moved or run into another. A line cut inside
// its class (the code at its end) is a point with the class's beginning,
// and one with a character after its class a point with that character.
TEST_F(BeschaedigteDateien, GpsSkiJedeBeschaedigung) {
  const std::vector<Punkt> punkte = {{"1", 0.0, 0.0, 0.0, ""},
                                     {"4711", 4512345.678, 5612345.678, 123.456, ""},
                                     {"0815", -12.5, 7.25, 0.0, ""},
                                     {"GPS-Punkt-000001", 3512345.5, 5712345.25, -1.5, ""}};
  // The tokens a blank or tab may split: the mark with the number, the
  // three numbers.
  const auto trennfeld = testsupport::TokenZahlfelder([](std::size_t t) { return t <= 3; });
  const auto zahlfeld =
      testsupport::TokenZahlfelder([](std::size_t t) { return t >= 1 && t <= 3; });
  for (const int index : {20, 21}) {
    const std::string klasse = index == 20 ? "32" : "12";
    Kor().KorAnzahlSetzen(0);
    for (const Punkt& p : punkte) Kor().PunktAnhaengen(p.pnr, p.r, p.h, p.z, p.code, {});
    const std::string kor = (ordner / "ski.quelle.kor").string();
    const std::string ski = (ordner / "ski.asc").string();
    ASSERT_EQ(DateiKoordinatenSchreiben(kor), 0);
    KorZielWahl w;
    w.index = index;
    ASSERT_EQ(KorDateiKonvertieren(w, kor, ski), 0);
    std::vector<std::string> zeilen;
    std::string fehler;
    ASSERT_TRUE(TextdateiLesen(ski, zeilen, fehler)) << fehler;
    const std::size_t kopf = zeilen.size() - punkte.size();
    ASSERT_EQ(kopf, index == 20 ? 4u : 2u);
    // The items of each reading: each point from its line, by hand: the
    // class is the code; Index 2 takes the strip digit off a Rechtswert or
    // Hochwert above 1,000,000.
    std::vector<std::vector<testsupport::Posten>> erwartet(2);
    for (std::size_t i = 0; i < punkte.size(); ++i) {
      const Punkt& p = punkte[i];
      for (int k = 0; k < 2; ++k) {
        const double r =
            k == 1 && p.r > 1000000.0 ? p.r - std::floor(p.r / 1000000.0) * 1000000.0 : p.r;
        const double h =
            k == 1 && p.h > 1000000.0 ? p.h - std::floor(p.h / 1000000.0) * 1000000.0 : p.h;
        char zahlen[128];
        std::snprintf(zahlen, sizeof zahlen, "|%.4f|%.4f|%.4f|", r, h, p.z);
        testsupport::Posten e{p.pnr + zahlen + klasse, {kopf + i}, {}, 0};
        e.kurz = {p.pnr + zahlen + klasse.substr(0, 1), p.pnr + zahlen + klasse + "X",
                  p.pnr + zahlen + klasse + "\xC3\x84"};
        erwartet[static_cast<std::size_t>(k)].push_back(std::move(e));
      }
    }
    const std::string datei = (ordner / "ski.kopie.asc").string();
    testsupport::Schadenstabelle(
        "SKI-ASCII " + klasse, zeilen,
        {{"GPS -> KOR", [&](const std::string& b) { return GpsNachKorLesung(1, datei, b); }},
         {"GPS -> KOR ohne Streifen",
          [&](const std::string& b) { return GpsNachKorLesung(2, datei, b); }}},
        erwartet, true, zahlfeld, trennfeld);
  }
}

// Files typed by hand in the layouts of KOR, the Höhenliste, GEOGRAF, the
// Katasteramt line, its ALK variant, ALK and the free format, as another
// program or a surveyor writes them: other spacing than the writer's (two
// blanks before a Hochwert, a height field one column to the
// left, numbers where the writer's fields are not), 0 to 5 decimals,
// decimal commas, tabs, a point number alone in a Höhenliste (a point
// without height), a title line. Every entry that reads the layout reads
// each file whole, with the values worked out by hand from the lines, and
// says nothing; the conversions write 5 decimals here, so that what they
// write reads back as it was typed. A point number alone is no fixed point
// of the levelling window (it needs a height): that reader refuses the
// list naming the point.
TEST_F(BeschaedigteDateien, VonHandGeschriebeneDateienJederLeser) {
  struct Korpus {
    Format format;
    std::vector<std::string> zeilen;
  };
  std::vector<Korpus> korpora;
  korpora.push_back(
      {KorFormat("KOR von Hand", {{"1001", 4512345.1234, 5612345.5678, 1.2345, ""},
                                  {"1002", 4512346.0, 5612346.0, 0.0, "K1"},
                                  {"1003", 4512347.5, 5612347.25, 100.125, "K2"},
                                  {"1004", 4512348.12345, 5612348.1, 12.5, "K3"},
                                  {"1005", 4512349.12, 5612349.12, 99.12, "K4"},
                                  {"1006", 4512350.1, 5612350.2, 7.0, ""},
                                  {"A7", 4512351.0001, 5612351.9, -3.25, "X"},
                                  {"1008", 4512352.0, 5612352.0, 100.0, ""}}),
       {// The number in the writer's columns, 4 decimals, two blanks before
        // the Hochwert, the height far to the right.
        "          1001   4512345.1234  5612345.5678       1.2345  ", "1002 4512346 5612346 0 K1",
        "1003\t4512347.5\t5612347.25\t100.125\tK2", "  1004  4512348,12345  5612348,1  12,5  K3",
        // The writer's layout with 2 decimals.
        "      1005   4512349.12   5612349.12     99.12  K4", "      1006 4512350.1 5612350.2 7",
        // Rechtswert and Hochwert where the writer puts numbers of their
        // decimals, the height not.
        "            A7   4512351.0001   5612351.9   -3.25    X",
        // Whole numbers ending one column before the writer's.
        "      1008   4512352   5612352     100"}});
  korpora.push_back({HoehenlistenFormat("Höhenliste von Hand",
                                        {{"0815", 0.0, 0.0, 12.0, ""},
                                         {"A7", 0.0, 0.0, -3.25, "X"},
                                         {"4711", 0.0, 0.0, 100.25, "HP"},
                                         {"1001", 0.0, 0.0, 123.45678, "K"},
                                         {"2001", 0.0, 0.0, 12.5, ""},
                                         {"2002", 0.0, 0.0, 12.5, "Z"}},
                                        true),
                     {"          0815          12  ", "            A7       -3,25  X",
                      "4711\t100.25\tHP", "1001 123.45678 K", "      2001    12.5",
                      // The writer's layout with 5 decimals.
                      "          2002      12.50000  Z"}});
  const std::vector<std::string> nurNummer = {"4711\t100.25\tHP", "  103", "1001 123.45678 K",
                                              "7  ", "  104\t"};
  const std::vector<Punkt> ohneHoehe = {{"4711", 0.0, 0.0, 100.25, "HP"},
                                        {"103", 0.0, 0.0, 0.0, ""},
                                        {"1001", 0.0, 0.0, 123.45678, "K"},
                                        {"7", 0.0, 0.0, 0.0, ""},
                                        {"104", 0.0, 0.0, 0.0, ""}};
  korpora.push_back(
      {HoehenlistenFormat("Höhenliste von Hand, Nummern allein", ohneHoehe, false), nurNummer});
  {
    // The settlement epoch takes number and height only.
    Format f = HoehenlistenFormat("Höhenliste von Hand, Nummern allein", ohneHoehe, false);
    f.felder.code = false;
    f.eintraege = {{"Setzungsmessung: Höhenliste", Werteliste}};
    korpora.push_back({std::move(f), nurNummer});
  }
  korpora.push_back(
      {GeografFormat("GEOGRAF von Hand", {{"4711", 4512345.1234, 5612345.6789, 123.456, "025"},
                                          {"1001", 4512000.0, 5612000.0, 0.0, "-"},
                                          {"1002", 4512001.5, 5612001.25, 12.125, "K"},
                                          {"1003", 4512002.12345, 5612002.1, 5.0, "K7"},
                                          {"1004", 4512003.5, 5612003.5, 0.0, "K8"}}),
       {"GEOGRAF Projekt Stadtpark",
        // Every number one column to the left of the writer's.
        std::string(10, ' ') + "4711" + std::string(6, ' ') + "025" + std::string(5, ' ') +
            "4512345.1234" + std::string(6, ' ') + "5612345.6789" + std::string(10, ' ') +
            "123.4560",
        "1001 - 4512000 5612000 0", "1002\tK\t4512001,5\t5612001,25\t12,125",
        "  1003  K7  4512002.12345  5612002.1  5", "1004 K8 4512003.5 5612003.5"}});
  // The cadastral-office lines typed by hand or written by another
  // program: numbers left-aligned, centred, with 0 to 3 decimals and a
  // decimal comma, one or two blanks after a number (with other decimals
  // than the right-aligned coordinate beside it), point numbers and codes
  // left-aligned, a point number of 7 characters from column 39 after
  // which another program's flags or nothing stands; the free format with
  // point numbers left- and right-aligned, with letters, filling their
  // columns.
  // The formats' own entries and the reading of new points (and "ASC ->
  // KOR"), each through every entry.
  const auto format = [this](const char* name, const char* neu, std::vector<Punkt> punkte) {
    for (Format f : Formate())
      if (f.name == name) {
        f.name = neu;
        f.punkte = std::move(punkte);
        return f;
      }
    ADD_FAILURE() << name;
    return Format{};
  };
  {
    Format f = format("Katasteramt", "Katasteramt von Hand",
                      {{"4711", 12345.678, 5612345.678, 123.456, ""},
                       {"1001234", 512345.67, 5612345.67, 123.45, ""},
                       {"47", 512345.6, 5612345.6, 123.4, ""},
                       {"A7", 512345.0, 5612345.0, 0.0, ""},
                       {"4712", 12345.6, 5612345.0, 12.5, ""},
                       {"4713", 51234.5, 5612345.678, 123.4, ""},
                       {"1001235", 512345.678, 5612345.678, 123.456, ""}});
    f.eintraege.push_back({"nur neue Punkte", Lesen(-1, 1)});
    f.eintraege.push_back(
        {"ASC -> KOR", Umwandeln([](const std::string& ein, const std::string& aus) {
           return KatasterDateiKonvertieren(ein, aus, false, 0, 0, true);
         })});
    // R 1-10, H 11-21, Höhe 22-30, 31-34 blanks, "FFM " 35-38, number
    // 39-46, then what follows it.
    const auto lfs = [](const std::string& r, const std::string& h, const std::string& z,
                        const std::string& pnr, const std::string& rest) {
      EXPECT_EQ((r + h + z + pnr).size(), 38u) << r + h + z + pnr;
      return r + h + z + "    FFM " + pnr + rest;
    };
    korpora.push_back(
        {f,
         {lfs("12345.678 ", "5612345.678", "123.456  ", "4711    ", ""),
          lfs("512345.67 ", "5612345.67 ", "123.45   ", "1001234 ", ""),
          lfs("512345.6  ", "5612345.6  ", "123.4    ", "47      ", " 2 1   1"),
          lfs("512345    ", "5612345    ", "         ", "A7      ", " 2     1"),
          lfs(" 12345.6  ", "  5612345  ", "  12.5   ", "  4712  ", ""),
          lfs("  51234.5 ", "5612345.678", "   123.4 ", "    4713", " 2 1   1"),
          lfs("512345,678", "5612345,678", "  123,456", "1001235 ", " 1 2 3")}});
  }
  {
    Format f = format("ALK", "ALK von Hand",
                      {{"4711", 4512345.67, 5612345.67, 0.0, ""},
                       {"815", 4512345.68, 5612345.7, 0.0, ""},
                       {"1", 4512345.678, 5612345.678, 0.0, ""}});
    f.eintraege.push_back({"nur neue Punkte", Lesen(-1, 11)});
    // Lagestatus 1-3, identifier 5-18, Vermarkungsart 20-22, R 24-34, H
    // 36-46, 15 blanks, Punktstatus 62, Lagegenauigkeit 64.
    const auto alk = [](const std::string& ls, const std::string& kennung, const std::string& va,
                        const std::string& r, const std::string& h) {
      EXPECT_EQ((ls + kennung + va + r + h).size(), 42u);
      return ls + " " + kennung + " " + va + " " + r + " " + h + std::string(15, ' ') + "1 2";
    };
    korpora.push_back({f,
                       {alk("1  ", "45590000004711", "7  ", "4512345.67 ", "5612345.67 "),
                        alk("  1", "45590000000815", "  7", " 4512345.68", "  5612345.7"),
                        alk("120", "45590000000001", "007", "4512345.678", "5612345.678")}});
  }
  {
    // R 1-10, H 11-21, Höhe 22-30, 31-40 blanks, class digit 41, number
    // 43-46 (the point number: columns 2-3, 13-14, 43-46), flags.
    const auto variante = [](const std::string& r, const std::string& h, const std::string& z,
                             const std::string& klasse, const std::string& nr) {
      EXPECT_EQ((r + h + z + klasse + nr).size(), 35u);
      return r + h + z + std::string(10, ' ') + klasse + " " + nr + " 2 1 1";
    };
    korpora.push_back(
        {format("ALK-Variante", "ALK-Variante von Hand",
                {{"51614711", 4512355.67, 5612355.67, 12.05, "035"},
                 {"51610815", 4512355.6, 5612355.6, 100.5, "015"},
                 {"12120124", 512345.678, 5612345.678, 123.45, "025"}}),
         {variante("4512355.67", " 5612355.67", "12.05    ", "3", "4711"),
          variante("4512355.6 ", " 5612355.6 ", "  100.5  ", "1", "0815"),
          variante("512345.678", "5612345.678", "  123.450", "2", "0124")}});
  }
  {
    Format f = format("frei", "frei von Hand",
                      {{"4711", 4512345.678, 5612345.678, 123.456, "025"},
                       {"A12B7", 4512345.1, 5612345.25, 12.5, "K1"},
                       {"X9", 4512346.0, 5612346.0, 0.0, "A"},
                       {"12345678", 4512347.5, 5612347.5, 7.0, "B"}});
    f.eintraege.push_back({"nur neue Punkte", Lesen(-1, 5)});
    // Number 1-8, R 10-22, H 24-36, Höhe 38-46, code 48-52.
    const auto frei = [](const std::string& pnr, const std::string& r, const std::string& h,
                         const std::string& z, const std::string& code) {
      EXPECT_EQ((pnr + r + h + z).size(), 43u);
      return pnr + " " + r + " " + h + " " + z + " " + code;
    };
    korpora.push_back(
        {f,
         {frei("4711    ", "  4512345.678", "  5612345.678", "  123.456", "025"),
          frei("   A12B7", "4512345.1    ", "5612345.25   ", "12.5     ", "K1"),
          frei("X9      ", "4512346      ", "5612346      ", "         ", "A"),
          frei("12345678", "    4512347.5", "    5612347.5", "      7.0", "B")}});
  }
  int fehlschlaege = 0;
  for (const Korpus& k : korpora) {
    const Format& f = k.format;
    const std::string datei = (ordner / "vonhand.txt").string();
    // The file with CR LF line ends, and with LF and without the last one.
    std::string crlf, lf;
    for (const std::string& z : k.zeilen) {
      crlf += Cp1252AusUtf8(z) + "\r\n";
      lf += Cp1252AusUtf8(z) + (&z == &k.zeilen.back() ? "" : "\n");
    }
    for (const std::string& bytes : {crlf, lf}) {
      for (const auto& [name, lesen] : f.eintraege) {
        testsupport::DateiBytesSchreiben(datei, bytes);
        MeldungsProtokoll().clear();
        // (The automation's start reads the settings again.)
        Opt().NachkommastellenSpeichern = 5;
        const Ergebnis e = lesen(datei);
        std::string fehler = Pruefen(f, e, -1, false);
        if (fehler.empty() && (e.verweigert || e.punkte.size() != f.punkte.size()))
          fehler = "nicht ganz gelesen";
        if (fehler.empty() && e.gemeldet)
          fehler = "mit einer Meldung gelesen: " + MeldungsProtokoll().front().text;
        if (!fehler.empty() && ++fehlschlaege <= 40)
          ADD_FAILURE() << f.name << " / " << name << ": " << fehler;
      }
    }
  }
  EXPECT_EQ(fehlschlaege, 0);
  // The levelling window's fixed points: no fixed point without a height.
  const std::string datei = (ordner / "festpunkte.hli").string();
  std::string bytes;
  for (const std::string& z : nurNummer) bytes += z + "\r\n";
  testsupport::DateiBytesSchreiben(datei, bytes);
  MeldungsProtokoll().clear();
  const Ergebnis e = Festpunkte(datei);
  EXPECT_TRUE(e.verweigert);
  ASSERT_FALSE(MeldungsProtokoll().empty());
  EXPECT_NE(MeldungsProtokoll().back().text.find("Der Festpunkt 103 hat keine Höhe"),
            std::string::npos)
      << MeldungsProtokoll().back().text;
}
