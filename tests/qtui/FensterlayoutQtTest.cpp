// Every window of the command table on Qt's offscreen platform, in the
// normal and in the reduced layout, opened as the surveyor opens it in a job
// of Gauss-Krüger coordinates (7 digits before the point, 3 decimals,
// heights with 3 decimals, point numbers of 8 characters) and, where the
// window works in a grid, with a few rows worked through its own steps. At
// the opening size:
//  - every visible control lies inside its window's client area, the window
//    shows it whole (in the normal layout without scrolling), and it lies on
//    no other control (frames and what they hold left aside);
//  - every text of a grid fits its column (the text's width in the grid's
//    font with the cell's margins), every heading its section;
//  - every grid shows its first column, and its last one whole;
//  - every check box and option button shows its whole caption.
// A screenshot of every case goes into the build folder. The windows that a
// font unlike the windows' design font cut or overlapped are checked again
// in a child process that draws with another font.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "QtHauptfensterHilfe.h"
#include "TestSupport.h"
#include "app/Rechenfenster.h"
#include "maintenance/ArvoKoordinatenEditor.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxBerichForm.h"
#include "maintenance/QxDreiDForm.h"
#include "maintenance/QxPLoeschForm.h"
#include "maintenance/QxPMittForm.h"
#include "shell/Dialog.h"
#include "shell/ProtokollfensterForm.h"
#include "store/DateiDienste.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Textdatei.h"
#include "ui/User.h"
#include "windows/area/QxAreaForm.h"
#include "windows/area/QxAusgleichForm.h"
#include "windows/elements/QxDisForm.h"
#include "windows/elements/QxLinelForm.h"
#include "windows/elements/QxOrthoForm.h"
#include "windows/elements/QxPolarForm.h"
#include "windows/elements/QxPolelForm.h"
#include "windows/intersections/QxIntbbForm.h"
#include "windows/intersections/QxIntblForm.h"
#include "windows/intersections/QxIntllForm.h"
#include "windows/intersections/QxKmittForm.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/QxRueckwaertsschnittForm.h"
#include "windows/stationing/QxVorwaertsschnittForm.h"
#include "windows/transformation/QxHelmertForm.h"

namespace {

namespace fs = std::filesystem;

// The job: Gauss-Krüger coordinates around 3512400 / 5612400.
constexpr double kR = 3512400.0, kH = 5612400.0;

struct Jobpunkt {
  const char* pnr;
  double rechts, hoch, hoehe;
};
const Jobpunkt kPunkte[] = {
    // lines, polar points, intersections
    {"10000001", kR, kH, 101.234},
    {"10000002", kR, kH + 100, 102.345},
    {"10000003", kR + 80.123, kH + 40.456, 0},
    {"10000004", kR - 39.211, kH + 60.012, 103.456},
    {"10000005", kR + 50.5, kH - 19.75, 104.567},
    // free stationing: the connection points around the new station
    {"40000011", kR + 1000, kH + 1100, 52.310},
    {"40000012", kR + 1100, kH + 1000, 52.120},
    {"40000013", kR + 1000, kH + 900, 0},
    // best-fit circle of radius 10 around (kR + 2000, kH + 2000)
    {"20000001", kR + 2010, kH + 2000, 0},
    {"20000002", kR + 2000.01, kH + 2010, 0},
    {"20000003", kR + 1990, kH + 1999.99, 0},
    {"20000004", kR + 2000, kH + 1990, 0},
    // traverse
    {"30000100", kR + 3000, kH + 2850, 0},
    {"30000200", kR + 3000, kH + 3000, 52.310},
    {"30000300", kR + 3300, kH + 3000, 55.120},
    {"30000400", kR + 3300, kH + 3150, 0},
    // resection: directions from the new point 450 m east of 3513000/5611600
    {"60000100", kR + 600, kH - 400, 0},
    {"60000200", kR + 1200, kH - 100, 0},
    {"60000300", kR + 1700, kH - 500, 0},
    // transformation: control points of the old system
    {"50000101", kR + 4000, kH + 4000, 0},
    {"50000102", kR + 4100, kH + 4000, 0},
    {"50000103", kR + 4100, kH + 4100, 0},
    {"50000104", kR + 4000, kH + 4100, 0},
};

void Eingeben(ui::Control& feld, const char* text) {
  ui::user::type(feld, text);
  ui::user::key(feld, ui::key::Return);
}
void Reihe(ui::Control& feld, std::initializer_list<const char*> texte) {
  for (const char* t : texte) Eingeben(feld, t);
}
// Each field typed into in turn.
void Felder(std::initializer_list<std::pair<ui::Control*, const char*>> felder) {
  for (auto [feld, text] : felder) Eingeben(*feld, text);
}
template <class W>
W& Geoeffnet(ui::Control& befehl) {
  ui::user::click(befehl);
  QCoreApplication::processEvents();
  W* f = ui::find<W>();
  if (!f) throw std::logic_error("Fenster nicht geöffnet");
  return *f;
}

std::string Text(const QRect& r) {
  std::ostringstream s;
  s << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
  return s.str();
}

// The MDI frame of a shown window by its title; nullptr when there is none.
QMdiSubWindow* Rahmen(const QString& titel) {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w);
        sub && sub->isVisible() && sub->windowTitle() == titel)
      return sub;
  return nullptr;
}

// Freie Stationierung: the station 40000100 with its heights, then the
// connection rows typed cell by cell.
QxFStatForm& Station(QxarvoMDIForm& h, std::initializer_list<const char*> anschluesse) {
  auto& f = Geoeffnet<QxFStatForm>(h.MenüKatasterFStat);
  Felder({{&f.FstatStandPnr, "40000100"},
          {&f.FStatStandSym, "5"},
          {&f.FStatInstrumentenHöhe, "1.5"},
          {&f.FStatReflektorHöhe, "1.3"}});
  Reihe(f.FStatGitter, anschluesse);
  return f;
}

// One case: a window of the command table (by its name) opened and worked
// as the surveyor does it; `art` names what is shown when a window has more
// than one case.
struct Fall {
  const char* fenster;
  const char* art;
  std::function<void(QxarvoMDIForm&)> arbeit;
};

std::vector<Fall> Faelle() {
  return {
      {"QxPolarForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxPolarForm>(h.MenüKatasterPolar);
         Felder({{&f.PolarAnfPnr, "10000001"},
                 {&f.PolarEndPnr, "10000002"},
                 {&f.PolarOrientierung, ""},
                 {&f.PolarGemStrecke, "99.98"}});
         Reihe(f.PolarGitter,
               {"10000011", "100", "100", "50", "1", "10000012", "150.5", "99.5", "123.45", "AB"});
       }},
      {"QxDisForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxDisForm>(h.MenüKatasterDis);
         // The third pair's WS (-1.73 m) shows as the overflow text.
         Reihe(f.DisGitter, {"10000001", "10000002", "100.03", "10000003", "10000004", "120.2",
                             "10000001", "10000003", "91.5"});
       }},
      {"QxLinelForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxLinelForm>(h.MenüKatasterLinel);
         Felder({{&f.LinelAnfPnr, "10000001"},
                 {&f.LinelEndPnr, "10000002"},
                 {&f.LinelAnlegemass, "2"},
                 {&f.LinelEndmass, "102.02"}});
         ui::user::click(f.LinelEinzel);
         Reihe(f.LinelGitter, {"10000003", "10000004"});
       }},
      {"QxPolelForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxPolelForm>(h.MenüKatasterPolel);
         Felder({{&f.PolelAnfPnr, "10000001"},
                 {&f.PolelEndPnr, "10000002"},
                 {&f.PolelAnschlußrichtung, "12.5"}});
         ui::user::click(f.PolelEinzel);
         Reihe(f.PolelGitter, {"10000003", "10000004"});
       }},
      {"QxOrthoForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxOrthoForm>(h.MenüKatasterOrtho);
         Felder({{&f.OrthoAnfPnr, "10000001"},
                 {&f.OrthoEndPnr, "10000002"},
                 {&f.OrthoAnlegemass, ""},
                 {&f.OrthoEndmass, ""}});
         Reihe(f.OrthoGitter, {"10000021", "40", "5", "", "10000022", "60.25", "-12.5", ""});
       }},
      {"QxFStatForm", "Abweichungen",
       [](QxarvoMDIForm& h) {
         auto& f = Station(h, {"40000011", "375", "100", "100", "", "40000012", "75", "100",
                               "100.02", "", "40000013", "175", "100", "100", ""});
         ui::user::click(f.FstatBerechnen(0));
       }},
      {"QxFStatForm", "PolarePunkte",
       [](QxarvoMDIForm& h) {
         auto& f = Station(h, {"40000011", "375", "100", "100", "", "40000012", "75", "100",
                               "100.02", "", "40000013", "175", "100", "100", ""});
         ui::user::click(f.FstatBerechnen(0));
         ui::user::click(f.FstatBerechnen(2));
         Reihe(f.FStatPolarGitter,
               {"40000201", "75", "100", "10", "", "3", "40000202", "175", "95", "20.125", "", ""});
       }},
      // More polar points than the grid has rows at first: the grid gains
      // rows as they are typed, until they no longer fit its height.
      {"QxFStatForm", "VielePolarePunkte",
       [](QxarvoMDIForm& h) {
         auto& f = Station(h, {"40000011", "375", "100", "100", "", "40000012", "75", "100",
                               "100.02", "", "40000013", "175", "100", "100", ""});
         ui::user::click(f.FstatBerechnen(0));
         ui::user::click(f.FstatBerechnen(2));
         for (int i = 1; i <= 30; ++i) {
           const std::string pnr = std::to_string(40000300 + i);
           const std::string richtung = std::to_string(10 * i % 400);
           Reihe(f.FStatPolarGitter, {pnr.c_str(), richtung.c_str(), "100", "12.5", "", "3"});
         }
       }},
      {"QxFStatForm", "Anschlusspunkte",
       [](QxarvoMDIForm& h) {
         Station(h, {"40000011", "375", "100", "100", ""});
       }},
      {"QxarvoKoordinatenEditor", "",
       [](QxarvoMDIForm& h) { Geoeffnet<QxarvoKoordinatenEditor>(h.MenüBearbeitenEditieren); }},
      {"QxarvoKoordinatenEditor", "maximiert",
       [](QxarvoMDIForm& h) {
         Geoeffnet<QxarvoKoordinatenEditor>(h.MenüBearbeitenEditieren);
         // The user maximises it with the frame's button.
         if (QMdiSubWindow* sub = Rahmen("Quorvane Koordinateneditor")) sub->showMaximized();
       }},
      {"QxarvoKoordinatenEditor", "wiederhergestellt",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxarvoKoordinatenEditor>(h.MenüBearbeitenEditieren);
         // The window and its controls as they stand.
         auto stand = [&f] {
           std::vector<std::array<int, 4>> v{{f.left(), f.top(), f.width(), f.height()}};
           for (const auto& c : f.controls())
             v.push_back({c->left(), c->top(), c->width(), c->height()});
           return v;
         };
         // ... and as they are shown.
         QMdiSubWindow* sub = Rahmen("Quorvane Koordinateneditor");
         auto* rolle = sub ? qobject_cast<QScrollArea*>(sub->widget()) : nullptr;
         if (!rolle) throw std::logic_error("Koordinateneditor ohne Rahmen");
         auto gezeigt = [rolle] {
           std::vector<std::string> v;
           for (QWidget* w : rolle->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
             v.push_back(Text(w->geometry()));
           return v;
         };
         const auto vorher = stand();
         const auto vorherGezeigt = gezeigt();
         const QRect rahmen = sub->geometry();
         // The user maximises it with the frame's button, then restores it.
         sub->showMaximized();
         QCoreApplication::processEvents();
         sub->showNormal();
         QCoreApplication::processEvents();
         EXPECT_EQ(Text(sub->geometry()), Text(rahmen));
         EXPECT_EQ(stand(), vorher) << "the restored window lays out otherwise";
         EXPECT_EQ(gezeigt(), vorherGezeigt) << "the restored window shows its controls otherwise";
       }},
      {"QxarvotextForm", "mitDoppelten",
       [](QxarvoMDIForm& h) { ui::user::click(h.MenüAnsichtMitDoppelten); }},
      {"QxarvotextForm", "Belegung",
       [](QxarvoMDIForm& h) { ui::user::click(h.MenüAnsichtBelegung); }},
      {"QxHelmertForm", "Passpunkte",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxHelmertForm>(h.MenüKatasterHelmert);
         ui::user::clickCell(f.HelmertPasspunktgitter, 3, 0);
       }},
      {"QxHelmertForm", "Ergebnis",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxHelmertForm>(h.MenüKatasterHelmert);
         ui::user::click(f.HelmertHelmertStart);
       }},
      {"QxAreaForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxAreaForm>(h.MenüKatasterArea);
         Eingeben(f.Area_AnfPnr, "10000001");
         // The boundary: the next point and the side measured to it.
         for (auto [pnr, seite] :
              {std::pair{"10000003", "89.86"}, {"10000002", ""}, {"10000004", ""}}) {
           Eingeben(f.Area_AktPnr, pnr);
           Eingeben(f.Area_SGemessen, seite);
         }
         Eingeben(f.Area_AktPnr, "10000001");
       }},
      {"QxAusgleichForm", "Kreis",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxAusgleichForm>(h.MenüKatasterAusglKreis);
         Reihe(f.AusgleichGitter, {"20000001", "20000002", "20000003", "20000004"});
       }},
      {"QxAusgleichForm", "Gerade",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxAusgleichForm>(h.MenüKatasterAusglGerade);
         Reihe(f.AusgleichGitter, {"10000001", "10000002", "10000004"});
       }},
      {"QxPolygonForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxPolygonForm>(h.MenüKatasterPolygon);
         ui::user::click(f.PolygonOptionAbschluss);
         Felder({{&f.PolygonZugNr, "4711"},
                 {&f.PolygonAnfZielPnr, "30000100"},
                 {&f.PolygonAnfPnr, "30000200"},
                 {&f.PolygonAnfWi, "300"},
                 {&f.PolygonAnfStrecke, "100.02"}});
         Reihe(f.PolygonGitter,
               {"30000001", "200", "99.99", "5", "30000002", "200.002", "100.01", "", ""});
         Felder({{&f.PolygonEndPnr, "30000300"},
                 {&f.PolygonEndWi, "99.998"},
                 {&f.PolygonEndZielPnr, "30000400"}});
         ui::user::click(f.PolygonRechnen);
       }},
      {"QxIntllForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxIntllForm>(h.MenüKatasterIntll);
         Felder({{&f.IntllG1_AnfPnr, "10000001"},
                 {&f.IntllG1_EndPnr, "10000002"},
                 {&f.IntllG2_AnfPnr, "10000003"},
                 {&f.IntllG2_EndPnr, "10000004"}});
       }},
      {"QxIntblForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxIntblForm>(h.MenüKatasterIntbl);
         Felder({{&f.IntblK1_MittPnr, "10000001"},
                 {&f.IntblK1_Radius, "60"},
                 {&f.IntblG2_AnfPnr, "10000003"},
                 {&f.IntblG2_EndPnr, "10000004"}});
       }},
      {"QxIntbbForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxIntbbForm>(h.MenüKatasterIntbb);
         Felder({{&f.IntbbK1_MittPnr, "10000001"},
                 {&f.IntbbK1_Radius, "60"},
                 {&f.IntbbK2_MittPnr, "10000002"},
                 {&f.IntbbK2_Radius, "60"}});
       }},
      {"QxKmittForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxKmittForm>(h.MenüKatasterK3p);
         Felder({{&f.Kmitt_Pnr1, "20000001"},
                 {&f.Kmitt_Pnr2, "20000002"},
                 {&f.Kmitt_Pnr3, "20000004"}});
       }},
      {"QxVorwaertsschnittForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxVorwaertsschnittForm>(h.MenüKatasterVorw);
         Felder({{&f.VorwStandPnr1, "10000001"},
                 {&f.VorwFernPnr1, "10000002"},
                 {&f.VorwRichtungFern1, "0"},
                 {&f.VorwRichtung1, "50"},
                 {&f.VorwVK1, "98.5"},
                 {&f.VorwStandPnr2, "10000003"},
                 {&f.VorwFernPnr2, "10000005"},
                 {&f.VorwRichtungFern2, "0"},
                 {&f.VorwRichtung2, "350"},
                 {&f.VorwVK2, ""}});
         ui::user::type(f.VorwNeuPnr, "10000031");
       }},
      {"QxRueckwaertsschnittForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxRueckwaertsschnittForm>(h.MenüKatasterRückw);
         ui::user::click(f.RueckwOptionCollins);
         Felder({{&f.RueckPnr1, "60000100"},
                 {&f.RueckRichtung1, "347.6851"},
                 {&f.RueckPnr2, "60000200"},
                 {&f.RueckRichtung2, "397.9435"},
                 {&f.RueckPnr3, "60000300"},
                 {&f.RueckRichtung3, "44.6991"}});
         ui::user::type(f.RueckNeuPnr, "60000500");
       }},
      {"QxPLoeschForm", "",
       [](QxarvoMDIForm& h) {
         Eingeben(Geoeffnet<QxPLoeschForm>(h.MenüKatasterPunktLöschen).AlterPunktPnr, "10000004");
       }},
      // The longest answer of "Rückgängig", for an eight-digit number.
      {"QxPLoeschForm", "Rueckgaengig",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxPLoeschForm>(h.MenüKatasterPunktLöschen);
         f.PLoeschMeldung.setCaption("Punkt 10000004 wurde wiederhergestellt und gemittelt !");
       }},
      {"QxBerichForm", "",
       [](QxarvoMDIForm& h) {
         Eingeben(Geoeffnet<QxBerichForm>(h.MenüKatasterBerpunkt).AlterPunktPnr(0), "10000003");
       }},
      {"QxPMittForm", "",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxPMittForm>(h.MenüKatasterPMitt);
         for (int i = 0; i < 3; ++i) Eingeben(f.AlterPunktPnr(i), kPunkte[i].pnr);
       }},
      {"QxDMittForm", "",
       [](QxarvoMDIForm& h) {
         Kor().PunktAnhaengen("10000006", kR + 30.155, kH + 13.52, 0.0, "1", Punktattribute{});
         Kor().PunktAnhaengen("10000006", kR + 30.185, kH + 13.49, 0.0, "1", Punktattribute{});
         KorSortieren();
         ui::user::click(h.MenüKatasterDMitt);
       }},
      {"QxDreiDForm", "",
       [](QxarvoMDIForm&) {
         Dialog().DialogWert = Wert(4);
         BefehlFensterOeffnen("QxDreiDForm");
         auto* f = ui::find<QxDreiDForm>();
         if (!f) throw std::logic_error("Fenster nicht geöffnet");
         for (int k = 0; k < 2; ++k) Eingeben(f->DreiDPnr(k), kPunkte[k].pnr);
       }},
      {"QxOptionenform", "", [](QxarvoMDIForm& h) { ui::user::click(h.MenüOptionenOptionen); }},
      {"QxNivDatForm", "",
       [](QxarvoMDIForm& h) {
         h.MenüKonvertierenNIVDAT.setVisible(true);
         h.MenüKonvertierenNIVDAT.setEnabled(true);
         ui::user::click(h.MenüKonvertierenNIVDAT);
       }},
      {"QxTheoForm", "", [](QxarvoMDIForm&) { BefehlFensterOeffnen("QxTheoForm"); }},
  };
}

// A case with its layout: "QxPolarForm", "QxFStatForm_Abweichungen_reduziert".
struct Probe {
  int fall;
  bool reduziert;
};
std::string Probename(const Probe& p) {
  const Fall f = Faelle()[p.fall];
  std::string n = f.fenster;
  if (*f.art) n += std::string("_") + f.art;
  if (p.reduziert) n += "_reduziert";
  return n;
}
void PrintTo(const Probe& p, std::ostream* os) { *os << Probename(p); }
std::vector<Probe> Proben() {
  std::vector<Probe> p;
  const int n = static_cast<int>(Faelle().size());
  for (bool reduziert : {false, true})
    for (int i = 0; i < n; ++i) p.push_back({i, reduziert});
  return p;
}

// The file name of a screenshot: a run with a font set of its own
// ($QUORVANE_TEST_SCHRIFTEN) adds the name of its fontconfig file, and
// leaves the usual run's picture.
std::string Bildname(const std::string& name) {
  const char* andere = std::getenv("QUORVANE_TEST_SCHRIFTEN");
  const std::string schrift = andere && *andere ? "-" + fs::path(andere).stem().string() : "";
  return "quorvane-" + name + schrift + ".png";
}

std::string Name(const ui::Control& c) {
  return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

class Fensterlayout : public QtHauptfensterTest {
 protected:
  void SetUp() override {
    StapelZustandZuruecksetzen();
    BefehlFensterZuruecksetzen();
    QtHauptfensterTest::SetUp();
    // The windows as the program registers them at start-up.
    RechenfensterRegistrieren();
    PunktpflegeInstallieren();
    Einstellungen().OptProtokollfenster = false;
    for (const Jobpunkt& p : kPunkte)
      Kor().PunktAnhaengen(p.pnr, p.rechts, p.hoch, p.hoehe, "", Punktattribute{});
    KorSortieren();
    Kor().KorDateiname = (ordner_ / "auftrag.kor").string();
    FormSymbolleisteFreigeben(true);
    FormFensterGeschlossen();
    // A recording file, so a computation window asks for none.
    fs::create_directories(ordner_);
    Stapel().Stapeldateiname = (ordner_ / "auftrag.sta").string();
    fs::remove(Stapel().Stapeldateiname);
    // The new system of the transformation, chosen in the file dialog.
    ASSERT_TRUE(DateiZurWahl(
        ordner_ / "neu.kor",
        {"50000101 4500000.000 5600100.000 0.000", "50000102 4500000.020 5600000.000 0.000",
         "50000103 4500100.000 5600000.000 0.000", "50000104 4500100.000 5600100.010 0.000"}));
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    DateidialogDienstSetzen({});
    QtHauptfensterTest::TearDown();
    DienstZuruecksetzen();
  }

  // Checks the window as shown; `ort` names it in the messages.
  void Pruefen(ui::Form& f, bool reduziert, const std::string& ort);
  void GitterPruefen(QTableView* v, const std::string& ort);

  const fs::path ordner_ = fs::path(QUORVANE_BILDORDNER) / "fensterlayout";
};

void Fensterlayout::GitterPruefen(QTableView* v, const std::string& ort) {
  QAbstractItemModel* m = v->model();
  QStyle* stil = v->style();
  // The item view's text margin on both sides and the grid line.
  const int zellrand = 2 * (stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1) +
                       (v->showGrid() ? 1 : 0);
  const int kopfrand = 2 * stil->pixelMetric(QStyle::PM_HeaderMargin, nullptr, v);
  auto breite = [](const QFont& f, const QString& t) {
    return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(t)));
  };
  const int zeilen = std::min(m->rowCount(), 3000);
  for (int c = 0; c < m->columnCount(); ++c) {
    int noetig = 0;
    QString breitester;
    for (int r = 0; r < zeilen; ++r) {
      const QModelIndex i = m->index(r, c);
      const QString t = i.data(Qt::DisplayRole).toString();
      if (t.isEmpty()) continue;
      const QVariant fv = i.data(Qt::FontRole);
      const QFont f = fv.isValid() ? fv.value<QFont>() : v->font();
      if (breite(f, t) + zellrand > noetig) {
        noetig = breite(f, t) + zellrand;
        breitester = t;
      }
    }
    EXPECT_LE(noetig, v->columnWidth(c))
        << ort << ", column " << c << ": \"" << breitester.toStdString() << "\" needs " << noetig
        << " pixels";
    if (!v->horizontalHeader()->isHidden()) {
      const QString k = m->headerData(c, Qt::Horizontal).toString();
      if (k.isEmpty()) continue;
      EXPECT_LE(breite(v->horizontalHeader()->font(), k) + kopfrand,
                v->horizontalHeader()->sectionSize(c))
          << ort << ", heading of column " << c << ": \"" << k.toStdString() << "\"";
    }
  }
  if (!v->verticalHeader()->isHidden())
    for (int r = 0; r < zeilen; ++r) {
      const QString k = m->headerData(r, Qt::Vertical).toString();
      if (k.isEmpty()) continue;
      EXPECT_LE(breite(v->verticalHeader()->font(), k) + kopfrand, v->verticalHeader()->width())
          << ort << ", heading of row " << r << ": \"" << k.toStdString() << "\"";
    }
  EXPECT_EQ(v->horizontalScrollBar()->value(), 0) << ort << ": scrolled away from column 0";
  // The last column ends inside the grid's view (beside its vertical scroll
  // bar when the rows do not fit): no column is cut or hidden behind a
  // horizontal scroll bar.
  if (const int letzte = m->columnCount() - 1; letzte >= 0) {
    const int ende = v->columnViewportPosition(letzte) + v->columnWidth(letzte);
    EXPECT_LE(ende, v->viewport()->width())
        << ort << ": column " << letzte << " \""
        << m->headerData(letzte, Qt::Horizontal).toString().toStdString() << "\" ends at " << ende
        << ", the view at " << v->viewport()->width()
        << (v->verticalScrollBar()->isVisible() ? " (beside its vertical scroll bar)" : "");
  }
  // A grid the user cannot use (a heading grid) highlights no cell.
  if (!v->isEnabled()) {
    EXPECT_TRUE(v->selectionModel()->selectedIndexes().isEmpty())
        << ort << ": a cell is highlighted";
  }
}

void Fensterlayout::Pruefen(ui::Form& f, bool reduziert, const std::string& ort) {
  struct Teil {
    const ui::Control* c;
    QWidget* w;
  };
  std::vector<Teil> teile;
  for (const auto& cp : f.controls()) {
    QWidget* w = backend_->Widget(*cp);
    if (!w || !w->isVisible()) continue;
    if (cp->kind() == ui::ControlKind::Timer || cp->kind() == ui::ControlKind::MenuItem) continue;
    teile.push_back({cp.get(), w});
  }
  ASSERT_FALSE(teile.empty()) << ort;
  for (const Teil& t : teile) {
    const std::string wo = ort + ": " + Name(*t.c);
    const QRect r = t.w->geometry();
    EXPECT_TRUE(t.w->parentWidget()->rect().contains(r))
        << wo << " " << Text(r) << " lies outside "
        << (t.c->container() ? "its frame " : "the window's client area ")
        << Text(t.w->parentWidget()->rect());
    // Shown whole: nothing of it is hidden (by the window's edge, a scrolled
    // client area or a control on top of it). The reduced layout may scroll.
    if (!reduziert && !t.c->container()) {
      const QRect sichtbar = t.w->visibleRegion().boundingRect();
      EXPECT_TRUE(sichtbar == t.w->rect())
          << wo << " " << Text(r) << " is not shown whole: only " << Text(sichtbar);
    }
    if (auto* v = qobject_cast<QTableView*>(t.w)) GitterPruefen(v, wo);
    if (t.c->kind() == ui::ControlKind::CheckBox || t.c->kind() == ui::ControlKind::OptionButton) {
      auto* b = qobject_cast<QAbstractButton*>(t.w);
      ASSERT_NE(b, nullptr) << wo;
      const std::string titel = t.c->kind() == ui::ControlKind::CheckBox
                                    ? static_cast<const ui::CheckBox*>(t.c)->caption()
                                    : static_cast<const ui::OptionButton*>(t.c)->caption();
      EXPECT_EQ(b->text().toStdString(), titel) << wo;
      EXPECT_LE(b->sizeHint().width(), b->width()) << wo << " \"" << titel << "\" is cut";
    }
  }
  // No two controls on top of each other (frames, lines and what frames
  // hold left aside).
  auto frei = [](const ui::Control& c) {
    return c.container() || c.kind() == ui::ControlKind::Frame || c.kind() == ui::ControlKind::Line;
  };
  for (size_t i = 0; i < teile.size(); ++i) {
    if (frei(*teile[i].c)) continue;
    for (size_t j = i + 1; j < teile.size(); ++j) {
      if (frei(*teile[j].c) || teile[i].w->parentWidget() != teile[j].w->parentWidget()) continue;
      const QRect a = teile[i].w->geometry(), b = teile[j].w->geometry();
      EXPECT_FALSE(a.intersects(b)) << ort << ": " << Name(*teile[i].c) << " " << Text(a)
                                    << " overlaps " << Name(*teile[j].c) << " " << Text(b);
    }
  }
}

class FensterlayoutAlle : public Fensterlayout, public ::testing::WithParamInterface<Probe> {};

TEST_P(FensterlayoutAlle, NichtsVerdecktNichtsAbgeschnitten) {
  const Fall fall = Faelle()[GetParam().fall];
  const bool reduziert = GetParam().reduziert;
  if (reduziert) {
    // "?" > "VGA- Emulation": the small main window and the reduced layout.
    haupt_->MenüInfoVGA.setVisible(true);
    ui::user::click(haupt_->MenüInfoVGA);
    QCoreApplication::processEvents();
    ASSERT_EQ(Mdi().MDIAktiviert, 0);
  }
  fall.arbeit(*haupt_);
  QCoreApplication::processEvents();
  ui::Form* f = nullptr;
  for (const auto& g : ui::loadedForms())
    if (g->name() == fall.fenster && g->visible()) f = g.get();
  ASSERT_NE(f, nullptr) << fall.fenster << " is not shown";
  const std::string name = Probename(GetParam());
  Pruefen(*f, reduziert, name);
  QWidget* fenster = backend_->Fenster(*f);
  ASSERT_NE(fenster, nullptr);
  Speichern(fenster, Bildname("layout-" + name).c_str());
}

INSTANTIATE_TEST_SUITE_P(JedesFenster, FensterlayoutAlle, ::testing::ValuesIn(Proben()),
                         [](const ::testing::TestParamInfo<Probe>& i) {
                           std::string n = Probename(i.param);
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// A grid with a heading grid above it, in a window opened and worked as in
// the table above (`fenster`, `art`), or as `arbeit` does it.
struct Kopfpaar {
  const char* fenster;
  const char* art;
  const char* kopf;
  const char* gitter;
  std::function<void(QxarvoMDIForm&)> arbeit;
};
std::vector<Kopfpaar> Kopfpaare() {
  return {
      {"QxPolarForm", "", "PolarUebGitter", "PolarGitter", {}},
      {"QxPolelForm", "", "PolelUebGitter", "PolelGitter", {}},
      {"QxLinelForm", "", "LinelUebGitter", "LinelGitter", {}},
      {"QxDisForm", "", "DisUebGitter", "DisGitter", {}},
      {"QxOrthoForm", "", "OrthoUebGitter", "OrthoGitter", {}},
      {"QxAusgleichForm", "Kreis", "AusgleichUebGitter", "AusgleichGitter", {}},
      {"QxarvoKoordinatenEditor", "", "EditorUebGitter", "EditorGitter", {}},
      // The traverse: its measurements before the computation, its results after.
      {"QxPolygonForm", "", "PolygonUebGitter", "PolygonGitter",
       [](QxarvoMDIForm& h) {
         auto& f = Geoeffnet<QxPolygonForm>(h.MenüKatasterPolygon);
         Felder({{&f.PolygonZugNr, "4711"},
                 {&f.PolygonAnfZielPnr, "30000100"},
                 {&f.PolygonAnfPnr, "30000200"},
                 {&f.PolygonAnfWi, "300"},
                 {&f.PolygonAnfStrecke, "100.02"}});
         Reihe(f.PolygonGitter,
               {"30000001", "200", "99.99", "5", "30000002", "200.002", "100.01", "", ""});
       }},
      {"QxPolygonForm", "", "PolygonBerechUebGitter", "PolygonBerechGitter", {}},
  };
}

class Kopfgitter : public Fensterlayout, public ::testing::WithParamInterface<int> {};

// The grid made narrower than its columns and scrolled sideways as the user
// does it on its scroll bar (a step, a page, to the end and back): its
// heading grid scrolls with it, every heading stays above its column.
TEST_P(Kopfgitter, LaeuftSeitwaertsMitSeinemGitter) {
  const Kopfpaar paar = Kopfpaare()[GetParam()];
  if (paar.arbeit) {
    paar.arbeit(*haupt_);
  } else {
    for (const Fall& fall : Faelle())
      if (std::string(fall.fenster) == paar.fenster && std::string(fall.art) == paar.art)
        fall.arbeit(*haupt_);
  }
  QCoreApplication::processEvents();
  ui::Form* f = nullptr;
  for (const auto& g : ui::loadedForms())
    if (g->name() == paar.fenster && g->visible()) f = g.get();
  ASSERT_NE(f, nullptr) << paar.fenster << " is not shown";
  QTableView *kopf = nullptr, *gitter = nullptr;
  for (const auto& cp : f->controls()) {
    if (cp->name() == paar.kopf) kopf = qobject_cast<QTableView*>(backend_->Widget(*cp));
    if (cp->name() == paar.gitter) gitter = qobject_cast<QTableView*>(backend_->Widget(*cp));
  }
  ASSERT_NE(kopf, nullptr) << paar.kopf;
  ASSERT_NE(gitter, nullptr) << paar.gitter;
  ASSERT_TRUE(kopf->isVisible() && gitter->isVisible()) << paar.kopf << " / " << paar.gitter;
  const int spalten = gitter->model()->columnCount();
  ASSERT_EQ(kopf->model()->columnCount(), spalten);
  ASSERT_GE(spalten, 3);
  // As opened: the heading grid as wide as its grid (Entfernungskontrolle
  // draws it 20 twips narrower), every heading above its column.
  EXPECT_EQ(kopf->geometry().left(), gitter->geometry().left());
  EXPECT_NEAR(kopf->geometry().right(), gitter->geometry().right(), 1);
  for (int c = 0; c < spalten; ++c)
    EXPECT_EQ(kopf->columnViewportPosition(c), gitter->columnViewportPosition(c)) << c;
  // Its headings are drawn in the text colour, as dark as the grid's: a
  // heading grid takes no input but is read like any heading.
  const auto dunkelst = [](QWidget* w) {
    const QImage bild = w->grab().toImage();
    int g = 255;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) g = std::min(g, qGray(bild.pixel(x, y)));
    return g;
  };
  EXPECT_LE(dunkelst(kopf), dunkelst(gitter) + 10) << paar.kopf << " draws its headings faintly";
  // Both as wide as the first two columns.
  const int breite = gitter->columnWidth(0) + gitter->columnWidth(1) + 2 * gitter->frameWidth() +
                     gitter->verticalScrollBar()->sizeHint().width();
  kopf->resize(breite, kopf->height());
  gitter->resize(breite, gitter->height());
  QCoreApplication::processEvents();
  QScrollBar* leiste = gitter->horizontalScrollBar();
  ASSERT_GT(leiste->maximum(), 0) << paar.gitter << " does not scroll sideways";
  auto inZeile = [&](const char* schritt) {
    SCOPED_TRACE(std::string(paar.gitter) + " after " + schritt);
    QCoreApplication::processEvents();
    EXPECT_EQ(kopf->horizontalScrollBar()->value(), leiste->value());
    for (int c = 0; c < spalten; ++c)
      EXPECT_EQ(kopf->columnViewportPosition(c), gitter->columnViewportPosition(c)) << c;
  };
  leiste->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  ASSERT_GT(leiste->value(), 0);
  inZeile("a step");
  leiste->triggerAction(QAbstractSlider::SliderPageStepAdd);
  inZeile("a page");
  leiste->triggerAction(QAbstractSlider::SliderToMaximum);
  inZeile("the end");
  Speichern(backend_->Fenster(*f), Bildname(std::string("kopfgitter-") + paar.gitter).c_str());
  leiste->triggerAction(QAbstractSlider::SliderToMinimum);
  inZeile("the start");
}

INSTANTIATE_TEST_SUITE_P(JedesKopfgitter, Kopfgitter,
                         ::testing::Range(0, static_cast<int>(Kopfpaare().size())),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(Kopfpaare()[i.param].gitter);
                         });

// The windows that a font unlike the windows' design font cut or overlapped,
// checked as above in a child process whose fontconfig offers DejaVu Sans
// Mono only: its digits, blanks and points are as wide as its letters, so
// numbers and captions take more room against the average letter the
// windows are scaled by than in DejaVu Sans. The coordinate editor's reduced
// layout (its grid's last column, empty but for the heading, beside the
// vertical scroll bar), the traverse (the label "letzter Brech.wi." shown
// after its field), the options (captions of check boxes), the heading grid
// of the distance check (drawn 20 twips narrower than its grid).
TEST(FensterlayoutSchrift, AndereSchriftNichtsAbgeschnitten) {
  App();
  const fs::path datei = testsupport::FrischerOrdner("schrift") / "nur-dejavu-sans-mono.conf";
  NurDieseSchriften(datei, {"DejaVuSansMono", "DejaVuSansMono-Bold"});
  const QStringList faelle = {
      "FensterlayoutSchrift.DISABLED_SchriftImKindprozess",
      "JedesFenster/FensterlayoutAlle.NichtsVerdecktNichtsAbgeschnitten/"
      "QxarvoKoordinatenEditor_reduziert",
      "JedesFenster/FensterlayoutAlle.NichtsVerdecktNichtsAbgeschnitten/QxPolygonForm",
      "JedesFenster/FensterlayoutAlle.NichtsVerdecktNichtsAbgeschnitten/QxOptionenform",
      "JedesKopfgitter/Kopfgitter.LaeuftSeitwaertsMitSeinemGitter/DisGitter",
  };
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert("QUORVANE_TEST_SCHRIFTEN", QString::fromStdString(datei.string()));
  const Kindlauf lauf = ImKindprozess(faelle.join(':'), umgebung);
  // Every case ran (none lost to a renamed window) and passed.
  EXPECT_TRUE(lauf.bestanden &&
              lauf.ausgabe.contains(QString("[  PASSED  ] %1 tests.").arg(faelle.size())))
      << lauf.ausgabe.toStdString();
}

// The first case in that child: its windows draw with DejaVu Sans Mono.
TEST(FensterlayoutSchrift, DISABLED_SchriftImKindprozess) {
  EXPECT_EQ(QFontInfo(App().font()).family().toStdString(), "DejaVu Sans Mono");
}

// The table above holds a case for every window of the command table.
TEST_F(Fensterlayout, JedesRegistrierteFensterHatEinenFall) {
  std::set<std::string> mitFall;
  for (const Fall& f : Faelle()) mitFall.insert(f.fenster);
  for (const std::string& name : BefehlFensterNamen())
    EXPECT_TRUE(mitFall.count(name)) << name << " has no case";
}

// The first panel of the status bar shows the whole path of the job.
TEST_F(Fensterlayout, StatusleisteZeigtDenGanzenPfad) {
  const std::string pfad = "/home/vermessung/auftraege/2024/gemarkung-beispielstadt/flur-12.kor";
  DialogDateinameAnzeigen(pfad);
  QCoreApplication::processEvents();
  auto* l = fenster_->statusBar()->findChild<QLabel*>("Panel1");
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->text().contains(QString::fromStdString(pfad)));
  EXPECT_GE(l->contentsRect().width(),
            std::ceil(QFontMetricsF(l->font()).horizontalAdvance(l->text())));
}

// Closes a window by its frame's close box, answering "Ja" when it asks
// whether to end.
void Schliessen(ui::Form& f) {
  QTimer ja;
  ja.setInterval(20);
  QObject::connect(&ja, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
        for (QAbstractButton* b : box->buttons())
          if (b->text() == "&Ja") b->click();
  });
  ja.start();
  ui::user::closeByFrame(f);
  QCoreApplication::processEvents();
}

// The frames of the shown MDI windows.
std::vector<QMdiSubWindow*> Rahmen(QMdiArea& mdi) {
  std::vector<QMdiSubWindow*> v;
  for (QMdiSubWindow* sub : mdi.subWindowList())
    if (sub->isVisible()) v.push_back(sub);
  return v;
}

// The log window beside a computation window that is, or becomes, wider
// than its place (half the main window): the log window starts where that
// window's frame ends and keeps its own right edge (the main window's width
// less 130 twips), so no two windows overlap. Three windows as the surveyor
// works them, the log window placed anew by each.
TEST_F(Fensterlayout, ProtokollfensterNebenDemBreiterenFenster) {
  Einstellungen().OptProtokollfenster = true;
  struct Nebenfall {
    const char* name;
    std::function<ui::Form&(QxarvoMDIForm&)> arbeit;
  };
  const Nebenfall faelle[] = {
      {"PolarePunkte",
       [](QxarvoMDIForm& h) -> ui::Form& {
         auto& f = Geoeffnet<QxPolarForm>(h.MenüKatasterPolar);
         Felder({{&f.PolarAnfPnr, "10000001"},
                 {&f.PolarEndPnr, "10000002"},
                 {&f.PolarOrientierung, "23.456"},
                 {&f.PolarGemStrecke, "93.08"}});
         return f;
       }},
      {"FreieStationierung",
       [](QxarvoMDIForm& h) -> ui::Form& { return Geoeffnet<QxFStatForm>(h.MenüKatasterFStat); }},
      {"FreieStationierungPunkte",
       [](QxarvoMDIForm& h) -> ui::Form& {
         auto& f = Station(h, {"40000011", "375", "100", "100", "", "40000012", "75", "100",
                               "100.02", "", "40000013", "175", "100", "100", ""});
         ui::user::click(f.FstatBerechnen(0));
         ui::user::click(f.FstatBerechnen(2));
         Reihe(f.FStatPolarGitter, {"40000201", "75", "100", "10", "", "3"});
         ui::user::click(f.FstatBerechnen(2));  // "Pkte übernehmen"
         return f;
       }},
  };
  QMdiArea* mdi = fenster_->findChild<QMdiArea*>();
  ASSERT_NE(mdi, nullptr);
  for (const Nebenfall& fall : faelle) {
    ui::Form& f = fall.arbeit(*haupt_);
    QCoreApplication::processEvents();
    auto* log = ui::find<QxProtokollfensterForm>();
    ASSERT_NE(log, nullptr) << fall.name;
    EXPECT_TRUE(log->visible()) << fall.name;
    EXPECT_EQ(log->left() + log->width(), haupt_->width() - 130) << fall.name;
    const std::vector<QMdiSubWindow*> v = Rahmen(*mdi);
    EXPECT_EQ(v.size(), 2u) << fall.name;
    for (size_t i = 0; i < v.size(); ++i)
      for (size_t j = i + 1; j < v.size(); ++j)
        EXPECT_FALSE(v[i]->geometry().intersects(v[j]->geometry()))
            << fall.name << ": " << v[i]->windowTitle().toStdString() << " "
            << Text(v[i]->geometry()) << " overlaps " << v[j]->windowTitle().toStdString() << " "
            << Text(v[j]->geometry());
    Speichern(fenster_, (std::string("quorvane-nebeneinander-") + fall.name + ".png").c_str());
    Schliessen(f);
  }
}

// The log window after a new placement at another size of the main window:
// its frame takes the new width with its text box, which fills the client
// area; and a window reaching past the MDI area of a main window made
// smaller is scrolled into view.
TEST_F(Fensterlayout, ProtokollfensterImmerErreichbar) {
  Einstellungen().OptProtokollfenster = true;
  QMdiArea* mdi = fenster_->findChild<QMdiArea*>();
  ASSERT_NE(mdi, nullptr);
  auto pruefen = [&](const std::string& wann) {
    QCoreApplication::processEvents();
    auto* log = ui::find<QxProtokollfensterForm>();
    ASSERT_NE(log, nullptr) << wann;
    auto* sub = qobject_cast<QMdiSubWindow*>(backend_->Fenster(*log));
    ASSERT_NE(sub, nullptr) << wann;
    auto* rolle = qobject_cast<QScrollArea*>(sub->widget());
    auto* text = qobject_cast<QPlainTextEdit*>(backend_->Widget(log->QxProtokTextfeld));
    ASSERT_TRUE(rolle && text) << wann;
    EXPECT_EQ(Text(text->geometry()), Text(QRect(QPoint(0, 0), rolle->viewport()->size())))
        << wann << ": the text box does not fill the log window's client area";
    EXPECT_EQ(log->QxProtokTextfeld.width(), log->clientWidth()) << wann;
    // Every window lies inside the MDI area, or the area scrolls to it.
    for (QMdiSubWindow* w : Rahmen(*mdi)) {
      const QRect r = w->geometry();
      const QRect sicht = mdi->viewport()->rect();
      if (r.right() > sicht.right()) {
        EXPECT_TRUE(mdi->horizontalScrollBar()->isVisible())
            << wann << ": " << w->windowTitle().toStdString() << " " << Text(r)
            << " reaches past the MDI area " << Text(sicht) << " and cannot be scrolled to";
        EXPECT_GE(mdi->horizontalScrollBar()->maximum(), r.right() - sicht.right()) << wann;
      }
      if (r.bottom() > sicht.bottom()) {
        EXPECT_TRUE(mdi->verticalScrollBar()->isVisible())
            << wann << ": " << w->windowTitle().toStdString() << " " << Text(r)
            << " reaches below the MDI area " << Text(sicht);
      }
    }
    Speichern(fenster_, ("quorvane-erreichbar-" + wann + ".png").c_str());
  };
  auto polar = [&] {
    auto& f = Geoeffnet<QxPolarForm>(haupt_->MenüKatasterPolar);
    Felder({{&f.PolarAnfPnr, "10000001"}, {&f.PolarEndPnr, "10000002"}});
    return &f;
  };
  ui::Form* f = polar();
  pruefen("gross");
  // The main window made smaller with the log window beside Polare Punkte.
  fenster_->resize(1000, 700);
  pruefen("verkleinert");
  // Polare Punkte opened again at that size: the log window placed anew.
  Schliessen(*f);
  f = polar();
  pruefen("neu");
}

// Ctrl+A in a text field selects its whole text, so the keys typed next
// replace it: Polare Punkte's "Orientierung" and the "fs:" field of
// "Quasiidentische Punkte" (".010" given), each typed into with Qt's keys.
TEST_F(Fensterlayout, StrgAWaehltDenGanzenText) {
  auto& f = Geoeffnet<QxPolarForm>(haupt_->MenüKatasterPolar);
  Felder({{&f.PolarAnfPnr, "10000001"}, {&f.PolarEndPnr, "10000002"}});
  ui::user::type(f.PolarOrientierung, "0.010");
  auto* feld = qobject_cast<QLineEdit*>(backend_->Widget(f.PolarOrientierung));
  ASSERT_NE(feld, nullptr);
  QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(feld->selectedText().toStdString(), "0.010");
  QTest::keyClicks(feld, "30");
  EXPECT_EQ(f.PolarOrientierung.text(), "30");
  EXPECT_EQ(feld->text().toStdString(), "30");
  Schliessen(f);

  std::string gesehen;
  Sobald warten("Quasiidentische Punkte", [&] {
    ui::Form* d = ui::modalForm();
    QWidget* fenster = d ? backend_->Fenster(*d) : nullptr;
    if (!fenster || !fenster->isVisible()) return false;
    for (const auto& c : d->controls()) {
      auto* e = qobject_cast<QLineEdit*>(backend_->Widget(*c));
      if (!e || e->text() != ".010") continue;
      QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(e, "30");
      gesehen = e->text().toStdString();
    }
    d->unload();
    return true;
  });
  ui::user::click(haupt_->MenüAnsichtQuasi);
  EXPECT_EQ(gesehen, "30");
}

// Keys typed at once after an entry of a menu was chosen may reach the menu
// after it has closed (the window system sends them to the menu while it
// holds the keyboard, and under load the program handles them only later):
// they go to the field that has the focus. "Berechnungen", "Linienelemente"
// clicked, then "10000001", Enter arriving at the closed menu.
TEST_F(Fensterlayout, TastenNachDemMenueErreichenDasFeld) {
  QMenu* menue = nullptr;
  for (QAction* a : fenster_->menuBar()->actions())
    if (a->text() == "Be&rechnungen") menue = a->menu();
  ASSERT_NE(menue, nullptr);
  QAction* eintrag = nullptr;
  for (QAction* a : menue->actions())
    if (a->text() == "&Linienelemente") eintrag = a;
  ASSERT_NE(eintrag, nullptr);
  menue->popup(fenster_->mapToGlobal(QPoint(100, 30)));
  QCoreApplication::processEvents();
  QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(eintrag).center());
  QCoreApplication::processEvents();
  auto* f = ui::find<QxLinelForm>();
  ASSERT_NE(f, nullptr);
  ASSERT_FALSE(menue->isVisible());
  QTest::keyClicks(menue, "10000001");
  QTest::keyClick(menue, Qt::Key_Return);
  EXPECT_EQ(f->LinelAnfPnr.text(), "10000001");
  EXPECT_EQ(f->LinelAnfRechts.caption(), "3512400.000");
  EXPECT_EQ(f->activeControl(), &f->LinelEndPnr);
}

// While a message box is open, keys that reach a closed menu go to the box
// or nowhere, never into the field behind it: Polare Punkte's "Orientierung"
// holds "0.010" and has the focus, a message opens over the window, and
// "77" arrives at the closed menu "Berechnungen". The box's OK button takes
// an Enter arriving the same way.
TEST_F(Fensterlayout, TastenHinterEinerMeldungErreichenDasFeldNicht) {
  auto& f = Geoeffnet<QxPolarForm>(haupt_->MenüKatasterPolar);
  Felder({{&f.PolarAnfPnr, "10000001"}, {&f.PolarEndPnr, "10000002"}});
  ui::user::type(f.PolarOrientierung, "0.010");
  ASSERT_EQ(f.activeControl(), &f.PolarOrientierung);
  QMenu* menue = nullptr;
  for (QAction* a : fenster_->menuBar()->actions())
    if (a->text() == "Be&rechnungen") menue = a->menu();
  ASSERT_NE(menue, nullptr);
  ASSERT_FALSE(menue->isVisible());
  std::string dahinter;
  bool offen = true;
  Sobald warten("Meldung", [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return false;
    Speichern(box, "quorvane-meldung-ueber-polar.png");
    QTest::keyClicks(menue, "77");
    dahinter = f.PolarOrientierung.text();
    QTest::keyClick(menue, Qt::Key_Return);
    offen = box->isVisible();
    if (offen) box->buttons().front()->click();
    return true;
  });
  EXPECT_EQ(ui::messageBox("Meldung über Polare Punkte"), 1);
  EXPECT_EQ(dahinter, "0.010");
  EXPECT_FALSE(offen) << "Enter did not reach the message box";
  EXPECT_EQ(f.PolarOrientierung.text(), "0.010");
  auto* feld = qobject_cast<QLineEdit*>(backend_->Widget(f.PolarOrientierung));
  ASSERT_NE(feld, nullptr);
  EXPECT_EQ(feld->text().toStdString(), "0.010");
}

}  // namespace
