// The pictures of the image buttons: simple drawings of the program's own,
// made on a 22 x 22 grid and scaled to the button.
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <map>

#include "qtui/QtIntern.h"

namespace qtui::intern {

namespace {

// QColor is a plain value and may be built before the application object exists, which is not true
// of a pixmap or an icon.
const QColor kTinte(30, 30, 30);
const QColor kBlau(30, 80, 170);
const QColor kRot(190, 30, 30);
const QColor kGruen(20, 120, 50);

// Saves and restores the painter, so a drawing can place dots between its lines without losing its
// own pen and brush. The radius of 1.8 is in grid units and grows with the button.
void Punkt(QPainter& p, double x, double y, QColor f = kRot) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(f);
  p.drawEllipse(QPointF(x, y), 1.8, 1.8);
  p.restore();
}

// The point given lies inside the triangle, not at a corner: for (4, 18) the tip is at (4, 15.5)
// and the base runs from (1.5, 20) to (6.5, 20). The light filling hides lines that end there, so
// triangles are drawn after their lines.
void Dreieck(QPainter& p, double x, double y) {
  p.save();
  p.setPen(QPen(kTinte, 1));
  p.setBrush(QColor(250, 250, 250));
  QPolygonF d({QPointF(x, y - 2.5), QPointF(x - 2.5, y + 2), QPointF(x + 2.5, y + 2)});
  p.drawPolygon(d);
  p.restore();
}

// Draws with the caller's pen and, unlike Punkt and Dreieck, leaves its white brush set in the
// painter. The second polyline is the folded corner.
void Blatt(QPainter& p) {
  QPolygonF b({QPointF(4, 2), QPointF(14, 2), QPointF(18, 6), QPointF(18, 20), QPointF(4, 20)});
  p.setBrush(Qt::white);
  p.drawPolygon(b);
  p.drawPolyline(QPolygonF({QPointF(14, 2), QPointF(14, 6), QPointF(18, 6)}));
}

// Draws the picture for a key in grid coordinates, with y running downwards. Every picture starts
// with the thin dark pen and no filling; the branches change pen, brush and even the
// transformation without restoring them, which works because BildZeichnen uses a fresh painter for
// each picture.
void Zeichnen(QPainter& p, const std::string& k) {
  p.setPen(QPen(kTinte, 1.2));
  p.setBrush(Qt::NoBrush);
  if (k == "Programmende") {
    p.setBrush(QColor(200, 170, 120));
    p.drawRect(QRectF(3, 2, 10, 18));
    p.setPen(QPen(kRot, 2));
    p.drawLine(QPointF(10, 11), QPointF(20, 11));
    p.drawLine(QPointF(16, 7), QPointF(20, 11));
    p.drawLine(QPointF(16, 15), QPointF(20, 11));
  } else if (k == "DateiNeu") {
    Blatt(p);
    p.setPen(QPen(kGruen, 2));
    p.drawLine(QPointF(8, 13), QPointF(14, 13));
    p.drawLine(QPointF(11, 10), QPointF(11, 16));
  } else if (k == "DateiLesen") {
    p.setBrush(QColor(240, 200, 80));
    p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(8, 6), QPointF(10, 8), QPointF(20, 8),
                             QPointF(20, 18), QPointF(2, 18)}));
  } else if (k == "DateiSpeichern") {
    p.setBrush(kBlau);
    p.drawRect(QRectF(3, 3, 16, 16));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 3, 10, 6));
    p.drawRect(QRectF(6, 12, 10, 7));
  } else if (k == "DateiDrucken") {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 2, 10, 8));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(2, 9, 18, 8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 14, 10, 6));
  } else if (k == "DateiEditieren") {
    Blatt(p);
    p.setPen(QPen(kBlau, 2.2));
    p.drawLine(QPointF(8, 17), QPointF(19, 6));
  } else if (k == "VR2440") {  // line elements: line PA-PE, a point beside it
    p.drawLine(QPointF(3, 17), QPointF(19, 5));
    p.setPen(QPen(kBlau, 1, Qt::DashLine));
    // The dashed line is the perpendicular from the point to the line. The line runs in direction
    // (0.8, -0.6) from (3, 17), and the point (9, 5) projects 12 units along it, which gives the
    // foot (12.6, 9.8).
    p.drawLine(QPointF(9, 5), QPointF(12.6, 9.8));
    Dreieck(p, 3, 17);
    Dreieck(p, 19, 5);
    Punkt(p, 9, 5);
  } else if (k == "VR0840") {  // polar elements: station, rays to two points
    p.drawLine(QPointF(4, 18), QPointF(18, 4));
    p.setPen(QPen(kBlau, 1));
    p.drawLine(QPointF(4, 18), QPointF(19, 14));
    // Qt takes arc angles in sixteenths of a degree, counterclockwise from three o'clock. The
    // rectangle is centred on the station (4, 18), and the arc runs from 15 to 45 degrees, the
    // directions of the two rays.
    p.drawArc(QRectF(-2, 12, 12, 12), 15 * 16, 30 * 16);
    Dreieck(p, 4, 18);
    Dreieck(p, 18, 4);
    Punkt(p, 19, 14);
  } else if (k == "VR2210") {  // distance checks: two points and their distance
    p.setPen(QPen(kBlau, 1));
    p.drawLine(QPointF(4, 14), QPointF(18, 8));
    p.drawLine(QPointF(4, 14), QPointF(6.5, 11));
    p.drawLine(QPointF(18, 8), QPointF(15, 7.6));
    Punkt(p, 4, 14);
    Punkt(p, 18, 8);
  } else if (k == "VR2200") {  // measuring line with offsets
    p.drawLine(QPointF(2, 15), QPointF(20, 15));
    p.setPen(QPen(kBlau, 1));
    p.drawLine(QPointF(8, 15), QPointF(8, 6));
    p.drawLine(QPointF(15, 15), QPointF(15, 9));
    Punkt(p, 8, 6);
    Punkt(p, 15, 9);
  } else if (k == "VR1970") {  // polar points: station with rays
    p.setPen(QPen(kBlau, 1));
    for (auto q : {QPointF(18, 4), QPointF(19, 11), QPointF(13, 19)}) {
      p.drawLine(QPointF(4, 12), q);
      Punkt(p, q.x(), q.y());
    }
    // Drawn last so that its filling covers the spot where the rays meet.
    Dreieck(p, 4, 12);
  } else if (k == "VR0950") {  // circle through three points
    p.drawEllipse(QRectF(3, 3, 16, 16));
    // The circle has its centre at (11, 11) and radius 8; (3.6, 14) lies about 7.99 from the
    // centre, so the dots sit on the line.
    Punkt(p, 11, 3);
    Punkt(p, 3.6, 14);
    Punkt(p, 18.4, 14);
  } else if (k == "VR0900") {  // line-line intersection
    p.drawLine(QPointF(2, 4), QPointF(20, 18));
    p.drawLine(QPointF(2, 18), QPointF(20, 4));
    Punkt(p, 11, 11);
  } else if (k == "VR0940") {  // circle-line intersection
    p.drawEllipse(QRectF(4, 4, 14, 14));
    p.drawLine(QPointF(1, 15), QPointF(21, 9));
    Punkt(p, 4.6, 13.9);
    Punkt(p, 17.5, 10);
  } else if (k == "VR2310") {  // circle-circle intersection
    p.drawEllipse(QRectF(1, 5, 12, 12));
    p.drawEllipse(QRectF(9, 5, 12, 12));
    // The dots are fixed coordinates, not computed: the circles around (7, 11) and (15, 11) with
    // radius 6 meet at x = 11, y = 11 ± 4.47, close to the values used. Whoever moves a circle
    // must move the dots as well.
    Punkt(p, 11, 6.4);
    Punkt(p, 11, 15.6);
  } else if (k == "VWS") {  // forward intersection
    p.setPen(QPen(kBlau, 1));
    p.drawLine(QPointF(3, 18), QPointF(11, 4));
    p.drawLine(QPointF(19, 18), QPointF(11, 4));
    // Back to the dark pen, so that the base line stands out from the blue rays.
    p.setPen(QPen(kTinte, 1.2));
    p.drawLine(QPointF(3, 18), QPointF(19, 18));
    Dreieck(p, 3, 18);
    Dreieck(p, 19, 18);
    Punkt(p, 11, 4);
  } else if (k == "RWS") {  // resection
    p.setPen(QPen(kBlau, 1));
    for (auto q : {QPointF(3, 4), QPointF(19, 4), QPointF(11, 3)}) p.drawLine(QPointF(11, 18), q);
    Dreieck(p, 3, 4);
    Dreieck(p, 19, 4);
    Dreieck(p, 11, 3);
    Punkt(p, 11, 18);
  } else if (k == "FStat") {  // free stationing
    p.setPen(QPen(kBlau, 1, Qt::DashLine));
    for (auto q : {QPointF(3, 4), QPointF(19, 6), QPointF(17, 19)}) p.drawLine(QPointF(8, 13), q);
    Dreieck(p, 3, 4);
    Dreieck(p, 19, 6);
    Dreieck(p, 17, 19);
    Punkt(p, 8, 13, kGruen);
  } else if (k == "Polygon") {  // traverse
    QPolygonF z({QPointF(2, 17), QPointF(7, 8), QPointF(13, 13), QPointF(20, 4)});
    p.drawPolyline(z);
    for (auto q : z) Punkt(p, q.x(), q.y());
  } else if (k == "Helmert") {  // transformation
    p.drawRect(QRectF(2, 9, 9, 9));
    p.save();
    // The square is drawn around the origin, so it turns about its own centre, now at (15, 8).
    // Rotating before translating would shift that centre as well. A positive angle turns
    // clockwise on the screen.
    p.translate(15, 8);
    p.rotate(25);
    p.setPen(QPen(kBlau, 1.2));
    p.drawRect(QRectF(-4.5, -4.5, 9, 9));
    p.restore();
  } else if (k == "VR6500") {  // area
    p.setBrush(QColor(150, 200, 150));
    p.drawPolygon(QPolygonF(
        {QPointF(3, 16), QPointF(6, 4), QPointF(17, 3), QPointF(19, 13), QPointF(11, 19)}));
  } else if (k == "AusglGerade") {  // best-fit line
    p.setPen(QPen(kBlau, 1.2));
    p.drawLine(QPointF(2, 17), QPointF(20, 5));
    for (auto q : {QPointF(4, 14), QPointF(8, 14), QPointF(11, 9), QPointF(15, 10), QPointF(18, 5)})
      Punkt(p, q.x(), q.y());
  } else if (k == "AusglKreis") {  // best-fit circle
    p.setPen(QPen(kBlau, 1.2));
    p.drawEllipse(QRectF(4, 4, 14, 14));
    for (auto q :
         {QPointF(11, 3), QPointF(19, 10), QPointF(12, 19), QPointF(4.5, 13), QPointF(5, 6)})
      Punkt(p, q.x(), q.y());
  } else if (k == "Optionen") {  // settings: two check boxes
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 3, 6, 6));
    p.drawRect(QRectF(3, 13, 6, 6));
    p.drawLine(QPointF(12, 6), QPointF(20, 6));
    p.drawLine(QPointF(12, 16), QPointF(20, 16));
    p.setPen(QPen(kGruen, 1.6));
    p.drawPolyline(QPolygonF({QPointF(4, 6), QPointF(6, 8), QPointF(9, 2)}));
  } else if (k == "Stop") {
    QPolygonF acht;
    for (int i = 0; i < 8; ++i) {
      // Starting at 22.5 degrees puts flat sides at the top, bottom, left and right. The first
      // corner is at 11 + 9 x 0.924 = 19.3 and 11 + 9 x 0.383 = 14.4.
      double w = (22.5 + 45 * i) * M_PI / 180;
      acht << QPointF(11 + 9 * std::cos(w), 11 + 9 * std::sin(w));
    }
    p.setBrush(kRot);
    p.setPen(QPen(Qt::white, 1));
    p.drawPolygon(acht);
    p.drawLine(QPointF(7, 11), QPointF(15, 11));
  } else if (k == "Grafik") {  // drawing in full view
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, 3, 18, 16));
    p.setPen(QPen(kBlau, 1));
    p.drawPolyline(QPolygonF({QPointF(4, 16), QPointF(9, 8), QPointF(13, 12), QPointF(18, 5)}));
  } else if (k == "GrafikGummibox") {  // graphics window: area by a box
    p.setPen(QPen(kTinte, 1, Qt::DashLine));
    p.drawRect(QRectF(4, 6, 14, 10));
    p.setPen(QPen(kTinte, 1.2));
    p.drawLine(QPointF(18, 16), QPointF(21, 19));
  } else if (k == "GrafZoomin" || k == "GrafZoomout") {  // magnifier with + or -
    p.drawEllipse(QRectF(3, 3, 12, 12));
    p.setPen(QPen(kTinte, 2.4));
    p.drawLine(QPointF(13.5, 13.5), QPointF(19, 19));
    p.setPen(QPen(kBlau, 1.6));
    p.drawLine(QPointF(6, 9), QPointF(12, 9));
    // Both magnifiers share the horizontal stroke; the vertical one turns the minus into a plus.
    if (k == "GrafZoomin") p.drawLine(QPointF(9, 6), QPointF(9, 12));
  } else if (k == "GrafZoomoben" || k == "GrafZoomunten" || k == "GrafZoomrechts" ||
             k == "GrafZoomlinks") {  // arrows
    // The arrow below is defined pointing right with its tip at (8, 0) and is then turned
    // clockwise around the centre of the grid. For -90 the tip lands at (11, 3), the top. The
    // final 180 stands for GrafZoomlinks, the one key left by the enclosing condition.
    const double w = k == "GrafZoomoben"     ? -90
                     : k == "GrafZoomunten"  ? 90
                     : k == "GrafZoomrechts" ? 0
                                             : 180;
    p.translate(11, 11);
    p.rotate(w);
    p.setBrush(kBlau);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(8, 0), QPointF(0, -7), QPointF(0, -3), QPointF(-8, -3),
                             QPointF(-8, 3), QPointF(0, 3), QPointF(0, 7)}));
  } else if (k == "GrafZoomneu") {  // redraw: a circular arrow
    p.setPen(QPen(kGruen, 2));
    // The arc starts at 30 degrees and sweeps 300, which leaves a gap of 60 degrees on the right.
    // The two strokes that follow form the arrowhead at its upper end.
    p.drawArc(QRectF(4, 4, 14, 14), 30 * 16, 300 * 16);
    p.drawLine(QPointF(17, 4), QPointF(17.5, 9));
    p.drawLine(QPointF(17.5, 9), QPointF(13, 8));
  } else if (k == "GrafikZoomAnpaß") {  // fit: corners around points
    // The key of this picture contains a non-ASCII letter and is compared byte by byte, so the
    // caller must pass it in the same encoding as this source file.
    for (auto q : {QPointF(8, 9), QPointF(14, 13), QPointF(11, 7)}) Punkt(p, q.x(), q.y());
    p.drawPolyline(QPolygonF({QPointF(2, 7), QPointF(2, 2), QPointF(7, 2)}));
    p.drawPolyline(QPolygonF({QPointF(15, 2), QPointF(20, 2), QPointF(20, 7)}));
    p.drawPolyline(QPolygonF({QPointF(2, 15), QPointF(2, 20), QPointF(7, 20)}));
    p.drawPolyline(QPolygonF({QPointF(15, 20), QPointF(20, 20), QPointF(20, 15)}));
  } else if (k == "GrafDesign5") {  // freehand line
    p.drawLine(QPointF(3, 18), QPointF(19, 4));
  } else if (k == "GrafDesign0") {  // line through two points
    p.drawLine(QPointF(4, 17), QPointF(18, 5));
    Punkt(p, 4, 17);
    Punkt(p, 18, 5);
  } else if (k == "GrafDesign4") {  // polygon through points
    p.drawPolyline(QPolygonF({QPointF(3, 17), QPointF(8, 6), QPointF(14, 14), QPointF(19, 4)}));
    for (auto q : {QPointF(3, 17), QPointF(8, 6), QPointF(14, 14), QPointF(19, 4)})
      Punkt(p, q.x(), q.y());
  } else if (k == "GrafDesign1") {  // freehand arc
    p.drawArc(QRectF(3, 5, 16, 16), 20 * 16, 140 * 16);
  } else if (k == "GrafDesign3") {  // arc through three points
    p.drawArc(QRectF(3, 5, 16, 16), 20 * 16, 140 * 16);
    // The arc belongs to a circle around (11, 13) with radius 8; the middle dot is its highest
    // point and the outer two lie near its ends.
    for (auto q : {QPointF(3.9, 10), QPointF(11, 5), QPointF(18.1, 10)}) Punkt(p, q.x(), q.y());
  } else if (k == "GrafDesign2") {  // delete a line
    p.drawLine(QPointF(3, 18), QPointF(19, 4));
    p.setPen(QPen(kRot, 2));
    p.drawLine(QPointF(6, 6), QPointF(16, 16));
    p.drawLine(QPointF(16, 6), QPointF(6, 16));
  } else if (k == "GrafDrucken") {  // printer
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(3, 9, 16, 8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 3, 10, 6));
    p.drawRect(QRectF(6, 14, 10, 6));
  } else if (k == "GrafSpeichern") {  // clipboard
    p.setBrush(QColor(200, 170, 120));
    p.drawRect(QRectF(4, 4, 14, 17));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 2, 6, 4));
    p.setPen(QPen(kBlau, 1));
    p.drawPolyline(QPolygonF({QPointF(7, 17), QPointF(10, 11), QPointF(12, 14), QPointF(15, 9)}));
  } else if (k == "GrafDXFLesen" || k == "GrafDXFSpeichern") {  // DXF file, arrow in or out
    Blatt(p);
    QFont f;
    // The size is in grid units because the painter is scaled, so the lettering grows with the
    // button; a size in points would depend on the device's resolution.
    f.setPixelSize(6);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(4, 7, 14, 7), Qt::AlignCenter, "DXF");
    p.setPen(QPen(k == "GrafDXFLesen" ? kGruen : kRot, 1.6));
    p.drawLine(QPointF(11, 14), QPointF(11, 19));
    // y is the end of the shaft that carries the tip, d the direction of the barbs. Reading gives
    // 19 and -2.5, with barbs ending at 16.5 and the arrow pointing down; saving gives 14 and 2.5,
    // pointing up.
    const double y = k == "GrafDXFLesen" ? 19 : 14, d = k == "GrafDXFLesen" ? -2.5 : 2.5;
    p.drawLine(QPointF(11, y), QPointF(8.5, y + d));
    p.drawLine(QPointF(11, y), QPointF(13.5, y + d));
  } else if (k == "Ausruf") {
    p.setBrush(QColor(250, 210, 40));
    p.drawPolygon(QPolygonF({QPointF(11, 1), QPointF(21, 20), QPointF(1, 20)}));
    p.setPen(QPen(kTinte, 2.4));
    p.drawLine(QPointF(11, 7), QPointF(11, 13));
    // A point takes its size from the pen, here a dot 2.4 units wide.
    p.drawPoint(QPointF(11, 17));
  } else {
    // Any other key: its first letters.
    QFont f;
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    // Takes at most three bytes of the key; a shorter key is shown whole, and an empty one leaves
    // the picture transparent.
    p.drawText(QRectF(0, 0, 22, 22), Qt::AlignCenter,
               QString::fromStdString(k.substr(0, std::min<size_t>(3, k.size()))));
  }
}

}  // namespace

// Returns the icon for a key and a pixel size, drawn on the first request and taken from the store
// afterwards. Each size is drawn anew instead of scaling a finished picture. The store has no lock
// and holds pixmap-based icons, so calls belong in the GUI thread.
QIcon BildZeichnen(const std::string& schluessel, int pixel) {
  // Kept for the whole run (never destroyed: icons must not outlive the
  // application object at exit).
  static auto* vorrat = new std::map<std::pair<std::string, int>, QIcon>;
  auto key = std::make_pair(schluessel, pixel);
  if (auto it = vorrat->find(key); it != vorrat->end()) return it->second;
  QPixmap bild(pixel, pixel);
  // A new pixmap has undefined contents, and the drawings do not cover the whole square.
  bild.fill(Qt::transparent);
  {
    // The inner block ends the painter before the icon is made from the pixmap.
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the grid onto the pixmap, pen widths included: at 33 pixels the factor is 1.5 and a pen
    // of 1.2 becomes 1.8 pixels wide. The divisor is a floating-point number because integer
    // division would give 1 here.
    p.scale(pixel / 22.0, pixel / 22.0);
    Zeichnen(p, schluessel);
  }
  QIcon icon(bild);
  (*vorrat)[key] = icon;
  return icon;
}

}  // namespace qtui::intern
