#include "graphics/DxfModul.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"

// ---------------------------------------------------------------------------
// Writing

namespace {

class DxfText {
 public:
  void Gruppencode(int code) { zeilen_.push_back(BibFormatDezimal(Wert(code), 3)); }
  void Text(int code, const std::string& text) {
    Gruppencode(code);
    zeilen_.push_back(text);
  }
  void Ganzzahl(int code, int wert) {
    Gruppencode(code);
    zeilen_.push_back(BibFormatDezimal(Wert(wert), 6));
  }
  // 8 places before the point and 6 decimals in 15 characters; a value that
  // needs more places gets them (the field widens, never "*").
  void Real(int code, double wert) {
    Gruppencode(code);
    std::string t = BibFormatZahl(Wert(wert), 8, 6);
    if (t.find('*') != std::string::npos) {
      t = BibFormatZahl(Wert(wert), -1, 6);
      if (t.size() < 15) t.insert(0, 15 - t.size(), ' ');
    }
    zeilen_.push_back(std::move(t));
  }
  const std::vector<std::string>& zeilen() const { return zeilen_; }

 private:
  std::vector<std::string> zeilen_;
};

void DxfKopfSchreiben(DxfText& d) {
  d.Text(0, "SECTION");
  d.Text(2, "HEADER");
  d.Text(0, "ENDSEC");
}

void DxfLinientypTabelle(DxfText& d) {
  d.Text(0, "TABLE");
  d.Text(2, "LTYPE");
  d.Ganzzahl(70, 1);
  d.Text(0, "LTYPE");
  d.Text(2, "CONTINUOUS");
  d.Ganzzahl(70, 64);
  d.Text(3, "Solid line");
  d.Ganzzahl(72, 65);
  d.Ganzzahl(73, 0);
  d.Real(40, 0.0);
  d.Text(0, "ENDTAB");
}

void DxfStilTabelle(DxfText& d) {
  d.Text(0, "TABLE");
  d.Text(2, "STYLE");
  d.Ganzzahl(70, 0);
  d.Text(0, "ENDTAB");
}

void DxfLayerTabelle(DxfText& d) {
  d.Text(0, "TABLE");
  d.Text(2, "LAYER");
  d.Ganzzahl(70, 1);
  d.Text(0, "LAYER");
  d.Text(2, "FOREGROUND");
  d.Ganzzahl(70, 64);
  d.Ganzzahl(62, 1);
  d.Text(6, "CONTINUOUS");
  d.Text(0, "ENDTAB");
}

void DxfTabellenSchreiben(DxfText& d) {
  d.Text(0, "SECTION");
  d.Text(2, "TABLES");
  DxfLinientypTabelle(d);
  DxfStilTabelle(d);
  DxfLayerTabelle(d);
  d.Text(0, "ENDSEC");
}

void DxfBloeckeSchreiben(DxfText& d) {
  d.Text(0, "SECTION");
  d.Text(2, "BLOCKS");
  d.Text(0, "ENDSEC");
}

bool Endlich(std::initializer_list<double> werte) {
  for (double w : werte)
    if (!std::isfinite(w)) return false;
  return true;
}

void DxfLinieSchreiben(DxfText& d, double X1, double Y1, double X2, double Y2) {
  if (!Endlich({X1, Y1, X2, Y2})) return;
  d.Text(0, "LINE");
  d.Real(10, X1);
  d.Real(20, Y1);
  d.Real(11, X2);
  d.Real(21, Y2);
}

void DxfBogenSchreiben(DxfText& d, double MitteX, double MitteY, double Radius, double Startwinkel,
                       double Endwinkel) {
  if (!Endlich({MitteX, MitteY, Radius, Startwinkel, Endwinkel})) return;
  d.Text(0, "ARC");
  d.Real(10, MitteX);
  d.Real(20, MitteY);
  d.Real(40, Radius);
  d.Real(50, Startwinkel);
  d.Real(51, Endwinkel);
}

void DxfElementeSchreiben(DxfText& d) {
  d.Text(0, "SECTION");
  d.Text(2, "ENTITIES");
  for (const GrafikLinie& l : Grafik().GrafikLinienliste)
    DxfLinieSchreiben(d, l.X1, l.Y1, l.X2, l.Y2);
  for (const GrafikBogen& b : Grafik().GrafikBogenliste)
    DxfBogenSchreiben(d, b.MitteX, b.MitteY, b.Radius, b.Startwinkel, b.Endwinkel);
  d.Text(0, "ENDSEC");
}

void DxfEndeSchreiben(DxfText& d) { d.Text(0, "EOF"); }

}  // namespace

bool DxfSchreiben(const std::string& Dateiname) {
  DxfText d;
  DxfKopfSchreiben(d);
  DxfTabellenSchreiben(d);
  DxfBloeckeSchreiben(d);
  DxfElementeSchreiben(d);
  DxfEndeSchreiben(d);
  std::string fehler;
  if (!TextdateiSchreiben(Dateiname, d.zeilen(), fehler)) {
    Meldung("Die DXF-Datei kann nicht geschrieben werden:\r" + fehler, MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Reading

namespace {

std::string_view Getrimmt(std::string_view t) {
  const auto a = t.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  const auto b = t.find_last_not_of(" \t");
  return t.substr(a, b - a + 1);
}

bool GanzzahlLesen(std::string_view t, int& wert) {
  t = Getrimmt(t);
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
  return fehler == std::errc() && ende == t.data() + t.size() && !t.empty();
}

// A coordinate, radius or angle: the whole value must be a number, finite
// and below 10^12 in magnitude.
bool RealLesen(std::string_view t, double& wert) {
  t = Getrimmt(t);
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
  return fehler == std::errc() && ende == t.data() + t.size() && !t.empty() &&
         std::isfinite(wert) && std::fabs(wert) < 1e12;
}

// The direction of an angle mirrored at the north axis, in [0, 360).
double Gespiegelt(double grad) {
  double g = std::fmod(180.0 - grad, 360.0);
  if (g < 0) g += 360.0;
  return g;
}

// The entity being read.
struct Element {
  enum class Art { Keins, Linie, Bogen } art = Art::Keins;
  double w[5] = {0, 0, 0, 0, 0};
  bool da[5] = {false, false, false, false, false};
  bool kaputt = false;
  bool unten = false;  // extrusion pointing down

  // Slot of a group code, -1 when the entity does not use it.
  int Platz(int code) const {
    static constexpr int kLinie[] = {10, 20, 11, 21};
    static constexpr int kBogen[] = {10, 20, 40, 50, 51};
    if (art == Art::Linie) {
      for (int i = 0; i < 4; ++i)
        if (kLinie[i] == code) return i;
    } else if (art == Art::Bogen) {
      for (int i = 0; i < 5; ++i)
        if (kBogen[i] == code) return i;
    }
    return -1;
  }
  bool vollstaendig() const {
    const int n = art == Art::Linie ? 4 : 5;
    for (int i = 0; i < n; ++i)
      if (!da[i]) return false;
    return !kaputt;
  }
};

}  // namespace

int DxfLesen(const std::string& Dateiname) {
  std::vector<std::string> zeilen;
  std::string fehler;
  if (!TextdateiLesen(Dateiname, zeilen, fehler)) {
    Meldung("Die DXF-Datei kann nicht gelesen werden:\r" + fehler, MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
    return -1;
  }
  // A full list is reported once below, with the rest of the findings.
  auto& g = Grafik();
  const bool linienGemeldet = g.LinienVollGemeldet, boegenGemeldet = g.BoegenVollGemeldet,
             handlesGemeldet = g.HandlesGemeldet;
  g.LinienVollGemeldet = g.BoegenVollGemeldet = g.HandlesGemeldet = true;
  int gelesen = 0, verworfen = 0;
  bool voll = false;
  std::string befund, zahlBefund;
  bool inElementen = false, sektionsname = false;
  Element e;

  // Registers the finished entity, or counts it as dropped.
  auto abschliessen = [&]() {
    if (e.art == Element::Art::Keins) return;
    if (!e.vollstaendig()) {
      ++verworfen;
    } else if (e.art == Element::Art::Linie) {
      const GrafikLinie l = GrafikLinieAnlegen(e.w[0], e.w[1], e.w[2], e.w[3], kGrafikSchwarz, 0);
      if (l.Handle < 0)
        voll = true;
      else
        ++gelesen, GrafikLinieZeichnen(l);
    } else {
      double mx = e.w[0], start = e.w[3], ende = e.w[4];
      if (e.unten) {
        // Seen from below: mirrored in x, the sense of rotation reversed; a
        // full circle stays one.
        mx = -mx;
        if (std::fabs(ende - start) != 360.0) {
          start = Gespiegelt(e.w[4]);
          ende = Gespiegelt(e.w[3]);
        }
      }
      const GrafikBogen b = GrafikBogenAnlegen(mx, e.w[1], e.w[2], start, ende, kGrafikSchwarz, 0);
      if (b.Handle < 0)
        voll = true;
      else
        ++gelesen, GrafikBogenZeichnen(b);
    }
    e = Element{};
  };

  for (std::size_t i = 0; i + 1 < zeilen.size() && !voll; i += 2) {
    int code = 0;
    if (!GanzzahlLesen(zeilen[i], code)) {
      befund = "Zeile " + std::to_string(i + 1) +
               " ist kein Gruppencode; die Datei wird ab dort nicht weiter gelesen.";
      break;
    }
    const std::string_view wert = Getrimmt(zeilen[i + 1]);
    if (code == 0) {
      abschliessen();
      if (voll || wert == "EOF") break;
      if (!inElementen) {
        sektionsname = wert == "SECTION";
      } else if (wert == "ENDSEC") {
        inElementen = false;
      } else if (wert == "LINE") {
        e.art = Element::Art::Linie;
      } else if (wert == "ARC") {
        e.art = Element::Art::Bogen;
      }
      continue;
    }
    if (sektionsname && code == 2) inElementen = wert == "ENTITIES";
    sektionsname = false;
    if (e.art == Element::Art::Keins) continue;
    if (code == 230) {
      double z = 0;
      if (RealLesen(wert, z)) e.unten = z < 0;
      continue;
    }
    const int platz = e.Platz(code);
    if (platz < 0) continue;
    if (RealLesen(wert, e.w[platz])) {
      e.da[platz] = true;
    } else {
      e.kaputt = true;
      // The first value that is no number is named with its line.
      if (zahlBefund.empty())
        zahlBefund =
            "Zeile " + std::to_string(i + 2) + ": \"" + std::string(wert) + "\" ist keine Zahl.";
    }
  }
  abschliessen();
  g.LinienVollGemeldet = linienGemeldet;
  g.BoegenVollGemeldet = boegenGemeldet;
  g.HandlesGemeldet = handlesGemeldet;

  std::string text;
  if (voll)
    text +=
        "\rDie Grafik kann keine weiteren Linien oder Bögen aufnehmen (höchstens je 1001); "
        "das Lesen wurde abgebrochen.";
  if (!befund.empty()) text += "\r" + befund;
  if (verworfen > 0)
    text += "\r" + std::to_string(verworfen) +
            (verworfen == 1 ? " unvollständiges oder fehlerhaftes Element (LINE/ARC) wurde"
                            : " unvollständige oder fehlerhafte Elemente (LINE/ARC) wurden") +
            " übergangen.";
  if (!zahlBefund.empty()) text += "\r" + zahlBefund;
  if (!text.empty())
    Meldung("DXF-Datei " + Dateiname + ":" + text + "\r" + std::to_string(gelesen) +
                " Element(e) gelesen.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return gelesen;
}
