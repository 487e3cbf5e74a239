#pragma once
// QxarvoGrafikform: the graphics window "Quorvane Grafik". Its picture
// GrafBild shows every point of the point store and the marks, lines and
// arcs the computation windows register (graphics/Grafikmodul.h); the tool
// column zooms and pans, defines an area with a rubber box, designs and
// deletes lines and arcs, prints, copies, and reads and writes DXF files;
// the status strip shows the map position under the pointer. A click on a
// point hands its number to the computation window waiting for one.
//
// The shell places and shows the window (GrafikfensterDienste); the window
// exists once. Drawing is on from its first activation until it closes.
//
// Layout (twips): the picture at the top left, the vertical scroll bar to
// its right and the horizontal one below it, the tool column (555 wide) at
// the right edge, the status strip (510 high) along the bottom. Resizing
// gives the picture the client area less the tool column, the status strip
// and the two scroll bars.
#include <functional>
#include <memory>
#include <string>

#include "graphics/Grafikmodul.h"
#include "graphics/Zeichenflaeche.h"
#include "store/DateiDienste.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"

namespace grafik {
class Bildflaeche;
}

// Design states of the window (Designzustand).
enum Designzustand : int {
  kDesignKeins = 0,
  kDesignLoeschen = -1,
  kDesignLinieStart = 1,
  kDesignLinieEnde = 2,
  kDesignPolygonStart = 3,
  kDesignPolygonWeiter = 4,
  kDesignBogenStart = 5,
  kDesignBogenMitte = 6,
  kDesignBogenEnde = 7,
  kDesignFreibogenStart = 8,
  kDesignFreibogenMitte = 9,
  kDesignFreibogenEnde = 10,
  kDesignFreilinieStart = 11,
  kDesignFreilinieEnde = 12,
};

class QxarvoGrafikform : public ui::Form {
 public:
  QxarvoGrafikform();
  ~QxarvoGrafikform() override;

  // Remembers the origin (GrafikLinks, GrafikUnten) for the scroll bars and
  // puts both bars back to 0.
  void GrafikFensterMerken();

  // clang-format off
  //                                                                name               left   top  width height design text                                  tab          container
  ui::Picture&     GrafBild         = add<ui::Picture>    ({"GrafBild",              0,     0, 8070, 8475, {},                                          0});
  ui::ScrollBar&   GrafikVScroll    = add<ui::ScrollBar>  ({"GrafikVScroll",      8070,     0,  255, 8475, {},                                          1});
  ui::ScrollBar&   GrafikHScroll    = add<ui::ScrollBar>  ({"GrafikHScroll",         0,  8475, 8070,  255, {},                                          2});
  ui::Frame&       GrafZoomrahmen   = add<ui::Frame>      ({"GrafZoomrahmen",     8325,     0,  555, 8730});
  ui::ImageButton& GrafikGummibox   = add<ui::ImageButton>({"GrafikGummibox",      105,    60,  345,  345, "Ausschnitt definieren",                   ui::kNoTabIndex, &GrafZoomrahmen});
  ui::ImageButton& GrafZoomin       = add<ui::ImageButton>({"GrafZoomin",          105,   495,  345,  345, "Ausschnitt näher",                        ui::kNoTabIndex, &GrafZoomrahmen});
  ui::ImageButton& GrafZoomout      = add<ui::ImageButton>({"GrafZoomout",         105,   930,  345,  345, "Ausschnitt ferner",                       ui::kNoTabIndex, &GrafZoomrahmen});
  ui::ImageButton& GrafZoomoben     = add<ui::ImageButton>({"GrafZoomoben",        105,  1365,  345,  345, "Ausschnitt nach oben verschieben",        ui::kNoTabIndex, &GrafZoomrahmen});
  ui::ImageButton& GrafZoomunten    = add<ui::ImageButton>({"GrafZoomunten",       105,  1800,  345,  345, "Ausschnitt nach unten verschieben",       ui::kNoTabIndex, &GrafZoomrahmen});
  ui::ImageButton& GrafZoomrechts   = add<ui::ImageButton>({"GrafZoomrechts",      105,  2235,  345,  345, "Ausschnitt nach rechts verschieben",      ui::kNoTabIndex, &GrafZoomrahmen});
  ui::ImageButton& GrafZoomlinks    = add<ui::ImageButton>({"GrafZoomlinks",       105,  2670,  345,  345, "Ausschnitt nach links verschieben",       ui::kNoTabIndex, &GrafZoomrahmen});
  ui::ImageButton& GrafZoomneu      = add<ui::ImageButton>({"GrafZoomneu",         105,  3105,  345,  345, "Bild neuzeichnen",                        ui::kNoTabIndex, &GrafZoomrahmen});
  ui::ImageButton& GrafikZoomAnpaß  = add<ui::ImageButton>({"GrafikZoomAnpaß",     105,  3540,  345,  345, "Ausschnitt neu einpassen",                ui::kNoTabIndex, &GrafZoomrahmen});
  ui::ControlArray<ui::ImageButton> GrafDesign = addArray<ui::ImageButton>("GrafDesign", {
  //                                                             index              left   top  width height tool tip
                                                                {5,                 105,  3975,  345,  345, "Freihandlinie erzeugen",                  ui::kNoTabIndex, &GrafZoomrahmen},
                                                                {0,                 105,  4410,  345,  345, "Linie durch zwei Punkte erzeugen",        ui::kNoTabIndex, &GrafZoomrahmen},
                                                                {4,                 105,  4845,  345,  345, "Polygon durch Punkte erzeugen",           ui::kNoTabIndex, &GrafZoomrahmen},
                                                                {1,                 105,  5280,  345,  345, "Freihandbogen erzeugen",                  ui::kNoTabIndex, &GrafZoomrahmen},
                                                                {3,                 105,  5715,  345,  345, "Bogen durch drei Punkte erzeugen",        ui::kNoTabIndex, &GrafZoomrahmen},
                                                                {2,                 105,  6150,  345,  345, "Linie löschen",                           ui::kNoTabIndex, &GrafZoomrahmen}});
  ui::ImageButton& GrafDrucken      = add<ui::ImageButton>({"GrafDrucken",         105,  6585,  345,  345, "Grafik drucken",                          ui::kNoTabIndex, &GrafZoomrahmen});
  ui::ImageButton& GrafSpeichern    = add<ui::ImageButton>({"GrafSpeichern",       105,  7020,  345,  345, "Grafik in die Zwischenablage",            ui::kNoTabIndex, &GrafZoomrahmen});
  ui::ImageButton& GrafDXFLesen     = add<ui::ImageButton>({"GrafDXFLesen",        105,  7455,  345,  345, "Linien und Bögen aus DXF-Datei lesen",    ui::kNoTabIndex, &GrafZoomrahmen});
  ui::ImageButton& GrafDXFSpeichern = add<ui::ImageButton>({"GrafDXFSpeichern",    105,  7890,  345,  345, "Linien und Bögen in DXF-Datei speichern", ui::kNoTabIndex, &GrafZoomrahmen});
  ui::Label&       GrafikRWText     = add<ui::Label>      ({"GrafikRWText",        120,  8835,  450,  285, "RW:"});
  ui::TextBox&     GrafikRW         = add<ui::TextBox>    ({"GrafikRW",            570,  8790, 1800,  315, {},                                          3});
  ui::Label&       GrafikHWText     = add<ui::Label>      ({"GrafikHWText",       2610,  8835,  450,  285, "HW:"});
  ui::TextBox&     GrafikHW         = add<ui::TextBox>    ({"GrafikHW",           3060,  8790, 1800,  315, {},                                          4});
  // clang-format on

  // The file chooser of the DXF buttons and the printer chooser.
  Dateidialog GrafikCommonDialog;
  Dateidialog GrafikCMDialog;

  // --- the window's state ------------------------------------------------
  double GemerkterLinks = 0, GemerkterUnten = 0;
  int Designzustand = kDesignKeins;
  bool GummiboxBereit = false, GummiboxAktiv = false;
  long BoxFarbe = kGrafikWeiss;
  double BoxStartX = 0, BoxStartY = 0, BoxEckeX = 0, BoxEckeY = 0;
  double MausX = 0, MausY = 0;
  double MausRechts = 0, MausHoch = 0;
  double DesignStartRechts = 0, DesignStartHoch = 0;
  double DesignMitteRechts = 0, DesignMitteHoch = 0;
  double DesignEndeRechts = 0, DesignEndeHoch = 0;
  GrafikMarke DesignStartMarke, DesignMitteMarke;
  GrafikLinie DesignLinie;
  GrafikBogen DesignBogen;

  // Whether the pointer over the picture is the cross-hair (rubber box).
  bool Fadenkreuz() const { return fadenkreuz_; }

  void onLoad() override;
  void onActivate() override;
  void onResize() override;
  void onUnload() override;
  void onKeyDown(int& keyCode, int shift) override;
  void onMouseDown(int button, int shift, double x, double y) override;

 private:
  void Hinweis(const std::string& text);
  void DesignBeenden();
  void Zoomen(double xa, double ya, double xb, double yb);
  // The area between the picture points (xa, ya), lower left, and (xb, yb),
  // upper right; with a width the scale follows, the bars go back to 0 and
  // the picture is redrawn.
  void AusschnittAusBild(double xa, double ya, double xb, double yb);
  // Shows (MausRechts, MausHoch) in the fields RW and HW.
  void KoordinatenZeigen();
  void GummiboxStarten(double x, double y);
  void GummiboxZiehen(double x, double y);
  void GummiboxBeenden(bool uebernehmen);
  void MausBewegt(int button, double x, double y);
  void MausLosgelassen(int button, double x, double y);
  void Klick();
  void PunktNehmen(int i, GrafikMarke& marke);
  void DesignKnopf(int index);
  void Drucken();
  void Zwischenablage();
  void DxfLesenKnopf();
  void DxfSpeichernKnopf();

  std::unique_ptr<grafik::Bildflaeche> flaeche_;
  bool fadenkreuz_ = false;
};

// The window's services the shell and the front end install.
struct GrafikfensterHilfen {
  // The hint line of the main window (the shell's DialogHilfezeileAnzeigen).
  std::function<void(const std::string&)> hinweis;
  // The printer chooser: a page of the chosen printer to draw the picture
  // on, or none when cancelled (see graphics/Grafikdruck.h).
  std::function<void(QxarvoGrafikform&)> drucken;
};
void GrafikfensterHilfenSetzen(GrafikfensterHilfen hilfen);
const GrafikfensterHilfen& GrafikfensterHilfe();
// The text last given to the hint line (tests).
const std::string& GrafikHinweisText();

// Loads the window (without showing it) and returns it; closes it.
QxarvoGrafikform* GrafikfensterLaden();
void GrafikfensterEntladen();
// The graphics module creates the window through GrafikfensterLaden when the
// fit needs the picture's size before the window exists; `hilfen` go to the
// window.
void GrafikfensterInstallieren(GrafikfensterHilfen hilfen);
