#include "qtui/QtGitter.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "ui/User.h"

namespace qtui {

using intern::Farbe;

namespace {

class GitterModell : public QAbstractTableModel {
 public:
  GitterModell(const ui::Grid& g, QObject* eltern) : QAbstractTableModel(eltern), g_(g) {}
  int fz() const { return std::min(g_.fixedRows(), 1); }
  int fs() const { return std::min(g_.fixedCols(), 1); }
  int rowCount(const QModelIndex& p = {}) const override {
    return p.isValid() ? 0 : std::max(0, g_.rows() - fz());
  }
  int columnCount(const QModelIndex& p = {}) const override {
    return p.isValid() ? 0 : std::max(0, g_.cols() - fs());
  }
  QVariant data(const QModelIndex& i, int rolle) const override {
    int r = i.row() + fz(), c = i.column() + fs();
    const auto& stil = g_.cellStyle(r, c);
    bool fest = r < g_.fixedRows() || c < g_.fixedCols();
    switch (rolle) {
      case Qt::DisplayRole:
        return QString::fromStdString(g_.textMatrix(r, c));
      case Qt::BackgroundRole:
        if (stil.backColour != ui::kSystemColour) return QBrush(Farbe(stil.backColour));
        if (fest) return QApplication::palette().button();
        if (g_.backColour() != ui::kSystemColour) return QBrush(Farbe(g_.backColour()));
        return {};
      case Qt::ForegroundRole:
        if (stil.foreColour != ui::kSystemColour) return QBrush(Farbe(stil.foreColour));
        if (g_.foreColour() != ui::kSystemColour) return QBrush(Farbe(g_.foreColour()));
        return {};
      case Qt::FontRole:
        if (stil.bold) {
          QFont f;
          f.setBold(true);
          return f;
        }
        return {};
      case Qt::TextAlignmentRole:
        switch (g_.colAlignment(c)) {
          case ui::Alignment::Right:
            return int(Qt::AlignRight | Qt::AlignVCenter);
          case ui::Alignment::Center:
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
          default:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
      default:
        return {};
    }
  }
  QVariant headerData(int n, Qt::Orientation o, int rolle) const override {
    if (rolle != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) return fz() ? QString::fromStdString(g_.textMatrix(0, n + fs())) : "";
    return fs() ? QString::fromStdString(g_.textMatrix(n + fz(), 0)) : "";
  }
  Qt::ItemFlags flags(const QModelIndex&) const override {
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }
  void Neu() {
    beginResetModel();
    endResetModel();
  }
  void Zelle(int r, int c) {
    if (r < fz() || c < fs()) {
      headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
      headerDataChanged(Qt::Vertical, 0, std::max(0, rowCount() - 1));
      return;
    }
    QModelIndex i = index(r - fz(), c - fs());
    dataChanged(i, i);
  }

 private:
  const ui::Grid& g_;
};

struct Gitter {
  QTableView* view;
  GitterModell* modell;
};

Gitter Teile(QWidget* w) {
  auto* v = static_cast<QTableView*>(w);
  return {v, static_cast<GitterModell*>(v->model())};
}

}  // namespace

QWidget* GitterErzeugen(QtBackend::Zustand& z, QWidget* eltern, ui::Grid& g) {
  auto* v = new QTableView(eltern);
  auto* m = new GitterModell(g, v);
  v->setModel(m);
  v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v->setSelectionMode(QAbstractItemView::NoSelection);
  v->setWordWrap(false);
  v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  v->horizontalHeader()->setHighlightSections(false);
  v->verticalHeader()->setHighlightSections(false);
  z.ziele[v->viewport()] = &g;
  v->viewport()->installEventFilter(z.filter);
  QObject::connect(v->verticalScrollBar(), &QScrollBar::valueChanged, [&z, &g](int wert) {
    if (z.sperre) return;
    ++z.sperre;
    z.Aktion([&] { g.setTopRow(wert + g.fixedRows()); });
    --z.sperre;
  });
  QObject::connect(v->horizontalScrollBar(), &QScrollBar::valueChanged, [&z, &g](int wert) {
    if (z.sperre) return;
    ++z.sperre;
    z.Aktion([&] { g.setLeftCol(wert + g.fixedCols()); });
    --z.sperre;
  });
  return v;
}

void GitterAnwenden(QtBackend::Zustand& z, QWidget* w, const ui::Grid& g, ui::Property p, int zeile,
                    int spalte) {
  auto [v, m] = Teile(w);
  ++z.sperre;
  auto px = [&](double t) { return z.backend->Pixel(t); };
  bool alles = p == ui::Property::Other;
  if (alles || p == ui::Property::GridLayout || (p == ui::Property::Cells && zeile < 0)) {
    m->Neu();
  } else if (p == ui::Property::Cells) {
    m->Zelle(zeile, spalte);
  }
  if (alles || p == ui::Property::GridLayout || (p == ui::Property::Cells && zeile < 0)) {
    int fz = m->fz(), fs = m->fs();
    v->horizontalHeader()->setVisible(fz > 0);
    v->verticalHeader()->setVisible(fs > 0);
    if (fs) v->verticalHeader()->setFixedWidth(px(g.colWidth(0)));
    if (fz) v->horizontalHeader()->setFixedHeight(px(g.rowHeight(0)));
    for (int c = fs; c < g.cols(); ++c) v->setColumnWidth(c - fs, px(g.colWidth(c)));
    int normal = g.rows() > fz ? g.rowHeight(fz) : ui::Grid::kDefaultRowHeight;
    v->verticalHeader()->setDefaultSectionSize(px(normal));
    v->verticalHeader()->setMinimumSectionSize(1);
    for (int r = fz; r < g.rows(); ++r)
      if (g.rowHeight(r) != normal) v->setRowHeight(r - fz, px(g.rowHeight(r)));
  }
  if (alles || p == ui::Property::CurrentCell || p == ui::Property::GridLayout) {
    int fz = m->fz(), fs = m->fs();
    QModelIndex i = m->index(g.row() - fz, g.col() - fs);
    if (i.isValid()) {
      v->setSelectionMode(QAbstractItemView::MultiSelection);
      v->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
      QModelIndex a =
          m->index(std::min(g.row(), g.rowSel()) - fz, std::min(g.col(), g.colSel()) - fs);
      QModelIndex b =
          m->index(std::max(g.row(), g.rowSel()) - fz, std::max(g.col(), g.colSel()) - fs);
      if (a.isValid() && b.isValid())
        v->selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
      v->setSelectionMode(QAbstractItemView::NoSelection);
    }
  }
  if (alles || p == ui::Property::TopRow || p == ui::Property::CurrentCell) {
    v->verticalScrollBar()->setValue(g.topRow() - g.fixedRows());
    v->horizontalScrollBar()->setValue(g.leftCol() - g.fixedCols());
  }
  if (p == ui::Property::Cells || alles) v->viewport()->update();
  --z.sperre;
}

bool GitterMaus(QtBackend::Zustand& z, QObject* viewport, ui::Grid& g, QMouseEvent* m,
                bool doppelt) {
  auto* v = qobject_cast<QTableView*>(static_cast<QWidget*>(viewport)->parentWidget());
  if (!v) return false;
  auto* modell = static_cast<GitterModell*>(v->model());
  QModelIndex i = v->indexAt(m->position().toPoint());
  int knopf = m->button() == Qt::RightButton ? ui::kRightButton : ui::kLeftButton;
  if (!i.isValid()) {
    z.Aktion([&] { ui::user::focus(g); });
    return true;
  }
  int r = i.row() + modell->fz(), c = i.column() + modell->fs();
  z.Aktion([&] {
    if (doppelt)
      ui::user::dblClickCell(g, r, c);
    else
      ui::user::clickCell(g, r, c, knopf);
  });
  return true;
}

namespace intern {

namespace {
class Gitteradapter : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    return GitterErzeugen(k.z, eltern, static_cast<ui::Grid&>(c));
  }
  void Anwenden(Kontext& k, const ui::Control& c, QWidget* w) const override {
    GitterAnwenden(k.z, w, static_cast<const ui::Grid&>(c), ui::Property::Other, -1, -1);
  }
  void Aendern(Kontext& k, const ui::Control& c, QWidget* w, const ui::Change& ch) const override {
    GitterAnwenden(k.z, w, static_cast<const ui::Grid&>(c), ch.property, ch.row, ch.col);
    if (ch.property == ui::Property::Geometry || ch.property == ui::Property::Visible ||
        ch.property == ui::Property::Enabled)
      k.z.Steuerelement(k.a, c);
  }
  std::optional<bool> Ereignis(Kontext& k, ui::Control& c, QObject* o, QEvent* e) const override {
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
      return std::nullopt;
    return GitterMaus(k.z, o, static_cast<ui::Grid&>(c), static_cast<QMouseEvent*>(e),
                      e->type() == QEvent::MouseButtonDblClick);
  }
};
}  // namespace

const Adapter& GridAdapter() {
  static const Gitteradapter a;
  return a;
}

}  // namespace intern

}  // namespace qtui
