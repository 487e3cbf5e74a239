/*
 * Prints a picture box by having its widget render itself through a painter scaled for the device.
 */
#include "qtui/QtGrafikdruck.h"

#include <QPainter>
#include <QWidget>

#include "qtui/QtOberflaeche.h"

namespace qtui {

bool BildDrucken(QtBackend& backend, const ui::Picture& bild, QPagedPaintDevice& geraet,
                 double faktor) {
  QWidget* w = backend.Widget(bild);
  // Written as a negated comparison, the test also rejects a NaN factor.
  if (!w || !(faktor > 0)) return false;
  QPainter p;
  if (!p.begin(&geraet)) return false;
  p.scale(faktor, faktor);
  w->render(&p, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
  return p.end();
}

}  // namespace qtui
