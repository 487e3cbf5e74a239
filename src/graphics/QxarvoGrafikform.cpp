/*
 * Turns mouse, key and button events of the graphics window into changes of the shared drawing
 * area in Grafik() and into new or deleted lines and arcs. Clicks pass through MausLosgelassen,
 * which serves the rubber box first and then hands over to Klick; there Designzustand decides
 * whether a point is picked, something is deleted or a figure gets its next point. Zoom buttons
 * and box meet in AusschnittAusBild, which sets origin, size and scale together and then redraws.
 * A change of the area must be followed by GrafikFensterMerken, because the scroll bars count from
 * the origin remembered there. The window owns its drawing surface and registers it with the
 * graphics module for as long as it lives.
 */
#include "graphics/QxarvoGrafikform.h"

#include <algorithm>
#include <cmath>

#include "geodesy/Berechnungsmodul.h"
#include "graphics/Bildflaeche.h"
#include "graphics/DxfModul.h"
#include "graphics/Punktuebernahme.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

namespace {

// Tool column and status strip (twips), and the scroll bars' thickness.
constexpr int kWerkzeugBreite = 555;
constexpr int kLeistenHoehe = 510;
constexpr int kBalken = 255;
// Catch radius of a click: 100 picture units.
constexpr double kFangradius = 100;

struct Hilfen {
  GrafikfensterHilfen h;
  std::string letzterHinweis;
};
// One set for the whole program, created at first use. It lives outside the window, so the
// installed functions and the last hint outlast closing and reloading it.
Hilfen& H() {
  static Hilfen h;
  return h;
}

// Store and freehand variants of a step share one text. A state without a prompt yields an empty
// string, which clears the hint line.
const char* Aufforderung(int zustand) {
  switch (zustand) {
    case kDesignLoeschen:
      return "Zu löschende Linie / Bogen identifizieren !";
    case kDesignLinieStart:
    case kDesignFreilinieStart:
      return "Startpunkt der Linie identifizieren !";
    case kDesignLinieEnde:
    case kDesignFreilinieEnde:
      return "Endpunkt der Linie identifizieren !";
    case kDesignPolygonStart:
      return "Startpunkt Polygon identifizieren !";
    case kDesignPolygonWeiter:
      return "Weiteren Polygonpunkt identifizieren !";
    case kDesignBogenStart:
    case kDesignFreibogenStart:
      return "Startpunkt Bogen identifizieren !";
    case kDesignBogenMitte:
    case kDesignFreibogenMitte:
      return "Weiteren Bogenpunkt identifizieren !";
    case kDesignBogenEnde:
    case kDesignFreibogenEnde:
      return "Endpunkt Bogen identifizieren !";
    default:
      return "";
  }
}

// Whether the direction t lies on the counter-clockwise way from s to e
// (degrees).
bool ImBogen(double s, double e, double t) {
  // fmod keeps the sign of its argument, so negative differences are lifted into 0 to 360.
  auto norm = [](double w) {
    double v = std::fmod(w, 360.0);
    return v < 0 ? v + 360.0 : v;
  };
  // Both ways are measured from s, so an arc across 0 needs no special case: s = 350, e = 20, t =
  // 10 gives 20 <= 30, true; t = 100 gives 110 <= 30, false.
  return norm(t - s) <= norm(e - s);
}

}  // namespace

// Replaces the whole set: a function left empty in `hilfen` is switched off, even if an earlier
// call had installed one.
void GrafikfensterHilfenSetzen(GrafikfensterHilfen hilfen) { H().h = std::move(hilfen); }
const GrafikfensterHilfen& GrafikfensterHilfe() { return H().h; }
const std::string& GrafikHinweisText() { return H().letzterHinweis; }

QxarvoGrafikform* GrafikfensterLaden() { return ui::load<QxarvoGrafikform>().get(); }
// Looks the window up instead of loading it, so closing does not first create a window that is not
// there.
void GrafikfensterEntladen() {
  if (auto* f = ui::find<QxarvoGrafikform>()) f->unload();
}
void GrafikfensterInstallieren(GrafikfensterHilfen hilfen) {
  // The functions go in before the service is registered, so a window created through the service
  // finds its hint line ready.
  GrafikfensterHilfenSetzen(std::move(hilfen));
  grafik::FensterBereitstellenDienstSetzen([] { (void)GrafikfensterLaden(); });
}

// ---------------------------------------------------------------------------

QxarvoGrafikform::QxarvoGrafikform() : ui::Form("QxarvoGrafikform", ui::FormKind::MdiChild) {
  setCaption("Quorvane Grafik");
  // The sums of the layout: 8070 + 255 + 555 = 8880 wide and 8475 + 255 + 510 = 9240 high.
  // onResize works with the same strip sizes, so the constants and the control table in the header
  // must change together.
  setClientSize(8880, 9240);
  setDesignClientSize(8880, 9240);
  setKeyPreview(true);
  GrafBild.setBackColour(kGrafikWeiss);
  GrafikVScroll.setOrientation(ui::ScrollBar::Orientation::Vertical);
  for (ui::ScrollBar* s : {&GrafikHScroll, &GrafikVScroll}) {
    s->setRange(-100, 100);
    s->setSmallChange(10);
    s->setLargeChange(25);
  }
  for (ui::ImageButton* b :
       {&GrafikGummibox, &GrafZoomin, &GrafZoomout, &GrafZoomoben, &GrafZoomunten, &GrafZoomrechts,
        &GrafZoomlinks, &GrafZoomneu, &GrafikZoomAnpaß, &GrafDrucken, &GrafSpeichern, &GrafDXFLesen,
        &GrafDXFSpeichern})
    b->setImage(b->name());
  for (ui::ImageButton& b : GrafDesign) b.setImage("GrafDesign" + std::to_string(b.index()));
  DesignStartMarke.Handle = 0;
  DesignMitteMarke.Handle = 0;

  // The module gets a bare pointer; flaeche_ keeps the ownership. That is why onUnload and the
  // destructor take the registration back.
  flaeche_ = std::make_unique<grafik::Bildflaeche>(*this, GrafBild);
  grafik::ZeichenflaecheSetzen(flaeche_.get());

  // The bar's value is a percentage of the visible width, counted from the remembered origin and
  // not from the current one, so repeated changes do not add up. With an origin of 1000 and a
  // width of 200, the value 50 gives 1100.
  GrafikHScroll.onChange = [this] {
    auto& g = Grafik();
    g.GrafikLinks = GemerkterLinks + g.GrafikBreite * GrafikHScroll.value() / 100.0;
    GrafikNeuZeichnen();
  };
  GrafikVScroll.onChange = [this] {
    auto& g = Grafik();
    // Subtracted, because the bar's value grows downwards while the map's height coordinate grows
    // upwards.
    g.GrafikUnten = GemerkterUnten - g.GrafikHoehe * GrafikVScroll.value() / 100.0;
    GrafikNeuZeichnen();
  };
  // The zoom and shift buttons: the picture points that become the lower
  // left and the upper right corner.
  GrafZoomin.onClick = [this] {
    const double w = GrafBild.width(), h = GrafBild.height();
    // Picture y grows downwards, so the lower left corner has the larger y. At w = h = 8000 the
    // corners are (2000, 6000) and (6000, 2000): the middle half in each direction.
    Zoomen(w / 4, 3 * h / 4, 3 * w / 4, h / 4);
  };
  GrafZoomout.onClick = [this] {
    const double w = GrafBild.width(), h = GrafBild.height();
    // From -w/2 to 3w/2 is twice the width, around the same centre, so this reverses one step of
    // zooming in.
    Zoomen(-w / 2, 3 * h / 2, 3 * w / 2, -h / 2);
  };
  GrafZoomoben.onClick = [this] {
    const double w = GrafBild.width(), h = GrafBild.height();
    // The four shift buttons keep the size and move the area by a sixth of it: here from 5h/6 to
    // -h/6, still h high.
    Zoomen(0, 5 * h / 6, w, -h / 6);
  };
  GrafZoomunten.onClick = [this] {
    const double w = GrafBild.width(), h = GrafBild.height();
    Zoomen(0, 7 * h / 6, w, h / 6);
  };
  GrafZoomrechts.onClick = [this] {
    const double w = GrafBild.width(), h = GrafBild.height();
    Zoomen(w / 6, h, 7 * w / 6, 0);
  };
  GrafZoomlinks.onClick = [this] {
    const double w = GrafBild.width(), h = GrafBild.height();
    Zoomen(-w / 6, h, 5 * w / 6, 0);
  };
  GrafZoomneu.onClick = [this] {
    DesignBeenden();
    GrafikNeuZeichnen();
  };
  GrafikZoomAnpaß.onClick = [this] {
    DesignBeenden();
    GrafikAusschnittEinpassen();
    GrafikFensterMerken();
  };
  GrafikGummibox.onClick = [this] {
    GummiboxBereit = true;
    fadenkreuz_ = true;
    // Needed for the box as well: MausBewegt drags it only while no design step is running.
    DesignBeenden();
  };
  for (ui::ImageButton& b : GrafDesign) {
    // The number comes from the button and not from its place in the loop, since the array is
    // listed in the order of the tool column (5, 0, 4, 1, 3, 2).
    const int index = b.index();
    b.onClick = [this, index] { DesignKnopf(index); };
  }
  GrafDrucken.onClick = [this] { Drucken(); };
  GrafSpeichern.onClick = [this] { Zwischenablage(); };
  GrafDXFLesen.onClick = [this] { DxfLesenKnopf(); };
  GrafDXFSpeichern.onClick = [this] { DxfSpeichernKnopf(); };

  GrafBild.onMouseMove = [this](int button, int, double x, double y) { MausBewegt(button, x, y); };
  GrafBild.onMouseUp = [this](int button, int, double x, double y) {
    MausLosgelassen(button, x, y);
  };
  GrafBild.onKeyDown = [this](int& taste, int) {
    // The form's onKeyDown cancels the box too. Whichever handler runs first clears GummiboxAktiv,
    // so the other one does not cancel it again.
    if (taste == ui::key::Escape && GummiboxAktiv) GummiboxBeenden(false);
  };
}

QxarvoGrafikform::~QxarvoGrafikform() {
  // Cleared only if it is still this window's surface; one registered by someone else stays. After
  // onUnload this usually finds nothing left to do.
  if (grafik::AktuelleZeichenflaeche() == flaeche_.get()) grafik::ZeichenflaecheSetzen(nullptr);
}

void QxarvoGrafikform::Hinweis(const std::string& text) {
  // Stored even when no hint function is installed, so GrafikHinweisText works without the shell.
  H().letzterHinweis = text;
  if (H().h.hinweis) H().h.hinweis(text);
}

void QxarvoGrafikform::DesignBeenden() {
  Designzustand = kDesignKeins;
  Hinweis("");
}

void QxarvoGrafikform::onLoad() {
  GummiboxBereit = GummiboxAktiv = false;
  Designzustand = kDesignKeins;
  Hinweis("");
  BoxFarbe = kGrafikWeiss;
}

void QxarvoGrafikform::onActivate() {
  auto& g = Grafik();
  // Fits the picture at the first activation after loading; later ones keep the area the user has
  // zoomed to. onUnload resets the flag.
  if (g.GrafikAktiv) return;
  g.GrafikAktiv = true;
  GrafikAusschnittEinpassen();
  GrafikFensterMerken();
}

void QxarvoGrafikform::onResize() {
  const int cw = clientWidth(), ch = clientHeight();
  const int bh = ch - kLeistenHoehe - kBalken;
  const int bw = cw - kWerkzeugBreite - kBalken;
  // The tool column and the status strip keep their places.
  GrafZoomrahmen.move(std::max(0, cw - kWerkzeugBreite), 0, kWerkzeugBreite,
                      std::max(0, ch - kLeistenHoehe));
  const int leiste = std::max(0, ch - kLeistenHoehe);
  // 105 and 60 are the distances from the strip's top in the design: 9240 - 510 = 8730, giving
  // 8835 for the labels and 8790 for the fields.
  GrafikRWText.setTop(leiste + 105);
  GrafikRW.setTop(leiste + 60);
  GrafikHWText.setTop(leiste + 105);
  GrafikHW.setTop(leiste + 60);
  if (bh <= 0) return;
  GrafBild.setHeight(bh);
  GrafikVScroll.setHeight(bh);
  GrafikHScroll.setTop(bh);
  if (bw <= 0) return;
  GrafBild.setWidth(bw);
  GrafikVScroll.setLeft(bw);
  GrafikHScroll.setWidth(bw);

  auto& g = Grafik();
  // No area has been set yet; the scale below would divide by zero.
  if (g.GrafikBreite == 0 || g.GrafikHoehe == 0) {
    GrafikAusschnittEinpassen();
    GrafikFensterMerken();
    return;
  }
  // The old area stays wholly visible, its lower left corner in place.
  const double sw = bw, sh = bh;
  // The smaller scale wins so that both directions fit. An area of 100 x 100 in a picture 8000
  // wide and 6000 high gives mb = 80 and mh = 60; at 60 the height stays 100 and the width grows
  // to 133.3.
  const double mh = sh / g.GrafikHoehe, mb = sw / g.GrafikBreite;
  g.GrafikMassstab = mh < mb ? mh : mb;
  g.GrafikHoehe = sh / g.GrafikMassstab;
  g.GrafikBreite = sw / g.GrafikMassstab;
  g.Schriftgroesse = 8;
  GrafikFensterMerken();
  GrafikNeuZeichnen();
}

void QxarvoGrafikform::onUnload() {
  Grafik().GrafikAktiv = false;
  Grafik().GrafikfensterOffen = false;
  if (grafik::AktuelleZeichenflaeche() == flaeche_.get()) grafik::ZeichenflaecheSetzen(nullptr);
}

// Esc ends the innermost thing first: a box being dragged, then a design step, then the window
// itself. While a point is awaited the window stays open and the key is passed on.
void QxarvoGrafikform::onKeyDown(int& keyCode, int) {
  if (keyCode != ui::key::Escape) return;
  if (GummiboxAktiv) {
    // Esc while a box is dragged cancels the box and nothing else.
    keyCode = 0;
    GummiboxBeenden(false);
  } else if (Designzustand != kDesignKeins) {
    DesignBeenden();
  } else if (!Opt().PunktuebernahmeAktiv) {
    keyCode = 0;
    unload();
  } else if (ui::Form* wartend = GrafikWartendesFenster()) {
    // The Esc takes effect in the waiting window.
    ui::activate(*wartend);
    ui::sendKeys("{ESC}");
  }
}

void QxarvoGrafikform::onMouseDown(int button, int, double, double) {
  if (button == ui::kRightButton) DesignBeenden();
}

void QxarvoGrafikform::GrafikFensterMerken() {
  // The origin must be stored before the bars are reset: should setValue trigger onChange, the
  // handler then computes the very same origin instead of jumping back to the old one.
  GemerkterLinks = Grafik().GrafikLinks;
  GemerkterUnten = Grafik().GrafikUnten;
  GrafikHScroll.setValue(0);
  GrafikVScroll.setValue(0);
}

void QxarvoGrafikform::Zoomen(double xa, double ya, double xb, double yb) {
  DesignBeenden();
  AusschnittAusBild(xa, ya, xb, yb);
}

void QxarvoGrafikform::AusschnittAusBild(double xa, double ya, double xb, double yb) {
  double ra = 0, ha = 0, rb = 0, hb = 0;
  // Both corners are converted before the area is touched, so that they refer to the same old
  // area.
  GrafikBildpunktUmrechnen(xa, ya, ra, ha);
  GrafikBildpunktUmrechnen(xb, yb, rb, hb);
  auto& g = Grafik();
  g.GrafikLinks = ra;
  g.GrafikUnten = ha;
  g.GrafikBreite = rb - ra;
  g.GrafikHoehe = hb - ha;
  if (g.GrafikBreite == 0) return;
  g.GrafikMassstab = GrafBild.width() / g.GrafikBreite;
  GrafikFensterMerken();
  GrafikNeuZeichnen();
}

// --- rubber box ---------------------------------------------------------------

void QxarvoGrafikform::GummiboxStarten(double x, double y) {
  MausX = x;
  MausY = y;
  GummiboxAktiv = true;
  BoxStartX = BoxEckeX = x;
  BoxStartY = BoxEckeY = y;
  flaeche_->gummibox(BoxStartX, BoxStartY, BoxEckeX, BoxEckeY, BoxFarbe);
}

void QxarvoGrafikform::GummiboxZiehen(double x, double y) {
  if (x == BoxEckeX && y == BoxEckeY) return;
  BoxEckeX = x;
  // The box keeps the proportions of the picture, so one scale fits width and height. The
  // pointer's x sets the size, its y only the direction: in a picture 8000 x 6000 (a = 0.75),
  // started at (1000, 1000) with the pointer at (3000, 500), the corner lands at y = 1000 - 1500 =
  // -500.
  const double a = static_cast<double>(GrafBild.height()) / GrafBild.width();
  const double d = std::fabs(x - BoxStartX);
  BoxEckeY = y < BoxStartY ? BoxStartY - a * d : BoxStartY + a * d;
  flaeche_->gummibox(BoxStartX, BoxStartY, BoxEckeX, BoxEckeY, BoxFarbe);
  // The fields show the corner of the box, which may lie off the pointer because of the fixed
  // proportions.
  GrafikBildpunktUmrechnen(BoxEckeX, BoxEckeY, MausRechts, MausHoch);
  KoordinatenZeigen();
}

void QxarvoGrafikform::GummiboxBeenden(bool uebernehmen) {
  GummiboxAktiv = GummiboxBereit = false;
  fadenkreuz_ = false;
  flaeche_->gummiboxEntfernen();
  if (!uebernehmen) return;
  // A box under 100 picture units on either side counts as a mere click and leaves the area as it
  // is; without this, two clicks on one spot would give an area of width 0.
  if (std::fabs(BoxEckeX - BoxStartX) < 100 || std::fabs(BoxEckeY - BoxStartY) < 100) return;
  // Lower left: the smaller x and the larger y; upper right the others.
  AusschnittAusBild(std::min(BoxStartX, BoxEckeX), std::max(BoxStartY, BoxEckeY),
                    std::max(BoxStartX, BoxEckeX), std::min(BoxStartY, BoxEckeY));
}

// --- the mouse over the picture ----------------------------------------------------

void QxarvoGrafikform::MausBewegt(int, double x, double y) {
  MausX = x;
  MausY = y;
  if (GummiboxAktiv) {
    if (Designzustand == kDesignKeins) GummiboxZiehen(x, y);
    return;
  }
  // The picture has no border: the position under the pointer's tip is the
  // map position drawn there.
  GrafikBildpunktUmrechnen(x, y, MausRechts, MausHoch);
  KoordinatenZeigen();
}

void QxarvoGrafikform::KoordinatenZeigen() {
  GrafikRW.setText(BibFormatZahl(Wert(MausRechts), 8, Opt().Nachkommastellen));
  GrafikHW.setText(BibFormatZahl(Wert(MausHoch), 8, Opt().Nachkommastellen));
}

void QxarvoGrafikform::MausLosgelassen(int button, double x, double y) {
  // The box comes before the test of the button: one left click starts it, the next release of
  // whichever button takes it over.
  if (GummiboxAktiv) {
    GummiboxBeenden(true);
    return;
  }
  if (button != ui::kLeftButton) {
    // The right button ends a design step as Esc does.
    if (button == ui::kRightButton && Designzustand != kDesignKeins) DesignBeenden();
    return;
  }
  // Klick divides by the scale, so clicks are ignored until there is one.
  if (Grafik().GrafikMassstab == 0) return;
  if (GummiboxBereit) {
    GummiboxStarten(x, y);
    return;
  }
  MausX = x;
  MausY = y;
  GrafikBildpunktUmrechnen(x, y, MausRechts, MausHoch);
  Klick();
}

// Fills `marke` from the store point `i` and draws it red as a sign that the figure is unfinished;
// Klick recolours it black at the last point. `i` must be a valid index.
void QxarvoGrafikform::PunktNehmen(int i, GrafikMarke& marke) {
  const Koordinatenspeicher& kor = Kor();
  GrafikMarkeFuellen(marke, kor.KorPnr(i), kor.KorRechts(i), kor.KorHoch(i), 0.0, kor.KorSymbol(i),
                     1, kGrafikRot);
  GrafikPunktZeichnen(marke);
}

void QxarvoGrafikform::Klick() {
  // The catch radius is fixed on the picture and converted to map units: at a scale of 50 it is
  // 100 / 50 = 2, so zooming in makes picking finer.
  const double radius = kFangradius / Grafik().GrafikMassstab;
  const int z = Designzustand;
  if (z == kDesignKeins) {
    GrafikPunktUebernehmen(GrafikNaechsterPunkt(MausRechts, MausHoch, radius));
    return;
  }
  if (z == kDesignLoeschen) {
    const int i = GrafikNaechsteLinie(MausRechts, MausHoch, radius);
    if (i >= 0) {
      // A copy, so that hiding and removing do not depend on the list entry that is about to go.
      DesignLinie = Grafik().GrafikLinienliste[i];
      GrafikLinieAusblenden(DesignLinie);
      GrafikLinieEntfernen(DesignLinie);
    }
    // Searched even if a line was found, so one click can delete a line and an arc. The state
    // stays, and the next click deletes again.
    const int j = GrafikNaechsterBogen(MausRechts, MausHoch, radius);
    if (j >= 0) {
      DesignBogen = Grafik().GrafikBogenliste[j];
      GrafikBogenAusblenden(DesignBogen);
      GrafikBogenEntfernen(DesignBogen);
    }
    return;
  }
  // The point: a store point within the catch radius, or the position.
  const bool ausSpeicher = z >= kDesignLinieStart && z <= kDesignBogenEnde;
  int i = -1;
  double r = MausRechts, h = MausHoch;
  if (ausSpeicher) {
    i = GrafikNaechsterPunkt(MausRechts, MausHoch, radius);
    // A miss keeps the state, so the user can simply click again.
    if (i < 0) return;
    r = Kor().KorRechts(i);
    h = Kor().KorHoch(i);
  }
  switch (z) {
    case kDesignLinieStart:
    case kDesignPolygonStart:
    case kDesignBogenStart:
    case kDesignFreibogenStart:
    case kDesignFreilinieStart:
      DesignStartRechts = r;
      DesignStartHoch = h;
      if (ausSpeicher) PunktNehmen(i, DesignStartMarke);
      // The states of a figure are numbered consecutively, for example 5, 6, 7 for the arc through
      // store points, so the next step is always one higher.
      Designzustand = z + 1;
      Hinweis(Aufforderung(Designzustand));
      return;
    case kDesignBogenMitte:
    case kDesignFreibogenMitte:
      DesignMitteRechts = r;
      DesignMitteHoch = h;
      if (ausSpeicher) PunktNehmen(i, DesignMitteMarke);
      Designzustand = z + 1;
      Hinweis(Aufforderung(Designzustand));
      return;
    default:
      break;
  }
  // The last point of a line, a polygon side or an arc.
  DesignEndeRechts = r;
  DesignEndeHoch = h;
  if (ausSpeicher) {
    // The figure has its last point, so the red mark turns black. Freehand figures have no marks.
    DesignStartMarke.Farbe = kGrafikSchwarz;
    GrafikPunktZeichnen(DesignStartMarke);
  }
  if (z == kDesignLinieEnde || z == kDesignPolygonWeiter || z == kDesignFreilinieEnde) {
    DesignLinie = GrafikLinieAnlegen(DesignStartRechts, DesignStartHoch, DesignEndeRechts,
                                     DesignEndeHoch, kGrafikSchwarz, 0);
    GrafikLinieZeichnen(DesignLinie);
    // The end becomes the start of the next side: clicks on A, B, C give the lines A-B and B-C. A
    // polygon stays in its state until the user ends it or chooses another tool.
    DesignStartRechts = DesignEndeRechts;
    DesignStartHoch = DesignEndeHoch;
    if (z != kDesignPolygonWeiter) DesignBeenden();
    return;
  }
  // An arc through three points.
  if (ausSpeicher) {
    DesignMitteMarke.Farbe = kGrafikSchwarz;
    GrafikPunktZeichnen(DesignMitteMarke);
  }
  double rm = 0, hm = 0, r1 = 0, r2 = 0, r3 = 0, winkel = 0;
  // Without a circle, as for three points in a straight line, no arc is made. The state stays at
  // the last point, so another one can be clicked.
  if (BerechKreisAusDreiPunkten(DesignStartRechts, DesignStartHoch, DesignMitteRechts,
                                DesignMitteHoch, DesignEndeRechts, DesignEndeHoch, rm, hm, r1, r2,
                                r3, winkel) != 0)
    return;
  double start = BerechRichtungswinkelGradPunkte(rm, hm, DesignEndeRechts, DesignEndeHoch);
  double ende = BerechRichtungswinkelGradPunkte(rm, hm, DesignStartRechts, DesignStartHoch);
  // The arc drawn counter-clockwise from start to end must pass the middle
  // point: the other way round when the points were taken counter-clockwise.
  const double mitte = BerechRichtungswinkelGradPunkte(rm, hm, DesignMitteRechts, DesignMitteHoch);
  // Swapping the ends selects the other part of the circle. With start 90, ende 0 and mitte 45 the
  // test is 315 <= 270, false; swapped, 45 <= 90 holds.
  if (!ImBogen(start, ende, mitte)) std::swap(start, ende);
  DesignBogen = GrafikBogenAnlegen(rm, hm, r1, start, ende, kGrafikSchwarz, 0);
  GrafikBogenZeichnen(DesignBogen);
  DesignBeenden();
}

void QxarvoGrafikform::DesignKnopf(int index) {
  // Indexed by the button number, in step with the tool tips in the header: button 2 deletes,
  // button 5 starts a freehand line. The bounds test below must follow the length of this table.
  static constexpr int kZustand[] = {kDesignLinieStart,   kDesignFreibogenStart,
                                     kDesignLoeschen,     kDesignBogenStart,
                                     kDesignPolygonStart, kDesignFreilinieStart};
  if (index < 0 || index > 5) return;
  Designzustand = kZustand[index];
  Hinweis(Aufforderung(Designzustand));
}

// --- output buttons ---------------------------------------------------------------

void QxarvoGrafikform::Drucken() {
  // Without an installed printer function the button does nothing.
  if (H().h.drucken) H().h.drucken(*this);
}

void QxarvoGrafikform::Zwischenablage() { flaeche_->inZwischenablage(); }

void QxarvoGrafikform::DxfLesenKnopf() {
  std::string name;
  // The chooser returns 0 when `name` holds a file to use; otherwise nothing is read.
  if (DateiAuswaehlen(GrafikCommonDialog, "DXF-Datei lesen", "*.dxf", "DXF (*.dxf)|*.dxf", name,
                      "r") == 0)
    (void)DxfLesen(name);
}

void QxarvoGrafikform::DxfSpeichernKnopf() {
  std::string name;
  if (DateiAuswaehlen(GrafikCommonDialog, "DXF-Datei speichern", "*.dxf", "DXF (*.dxf)|*.dxf", name,
                      "w") == 0)
    (void)DxfSchreiben(name);
}
