#pragma once
// The print-out of a picture box: the picture as the screen shows it,
// scaled onto the page of a printer or a PDF file.
#include <QPagedPaintDevice>

#include "ui/Control.h"

namespace qtui {

class QtBackend;

// Draws the picture `bild` (its widget as shown, without a rubber box being
// dragged) scaled by `faktor` (device pixels per screen pixel) at the top
// left corner of the printable area of one page of `geraet`. False when the
// picture has no widget or the device cannot be painted on.
bool BildDrucken(QtBackend& backend, const ui::Picture& bild, QPagedPaintDevice& geraet,
                 double faktor);

}  // namespace qtui
