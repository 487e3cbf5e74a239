#pragma once
// The grid of the layer as a QTableView (internal to the Qt front end).
// Headings: the first fixed row and the first fixed column become the
// table's headers; further fixed rows and columns are drawn as cells in the
// heading colour.
//
// Nothing a grid holds is cut short: every column is as wide as its design
// width, or as the widest text it holds (its heading included) with the
// cell's margins; the grid is as wide as its columns need (beside its
// vertical scroll bar when its rows do not fit the height it ends up with,
// at opening or when rows are added), and it scrolls when it does not fit
// its window. A heading grid (a grid directly above another with the same
// columns) shows its first column as that grid does, keeps its columns in
// line with it and scrolls sideways with it to the pixel. A grid ends above
// a control that begins in its lower half, and a grid the user cannot use
// highlights no cell.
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
