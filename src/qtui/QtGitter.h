#pragma once
// The grid of the layer as a QTableView (internal to the Qt front end).
// Headings: the first fixed row and the first fixed column become the
// table's headers; further fixed rows and columns are drawn as cells in the
// heading colour.
#include <QMouseEvent>
#include <QWidget>

#include "qtui/QtIntern.h"
#include "ui/Grid.h"

namespace qtui {
QWidget* GitterErzeugen(QtBackend::Zustand& z, QWidget* eltern, ui::Grid& g);
// Follows a change of the grid (Property::Other: everything).
void GitterAnwenden(QtBackend::Zustand& z, QWidget* w, const ui::Grid& g, ui::Property p, int zeile,
                    int spalte);
// A mouse press on the grid's viewport: the cell goes to the layer.
bool GitterMaus(QtBackend::Zustand& z, QObject* viewport, ui::Grid& g, QMouseEvent* m,
                bool doppelt);
}  // namespace qtui
