#include "qtui/QtGitter.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "ui/User.h"

namespace qtui {

using intern::Farbe;

namespace {

class GitterModell : public QAbstractTableModel {
 public:
  GitterModell(const ui::Grid& g, QObject* eltern) : QAbstractTableModel(eltern), g_(g) {}
  int fz() const { return std::min(g_.fixedRows(), 1); }
  // The first column is the vertical heading when the grid has a fixed
  // column; a heading grid's when the grid it heads has one, so that the
  // columns of both are the same and scroll alike.
  int fs() const { return kopfspalte_ >= 0 ? kopfspalte_ : std::min(g_.fixedCols(), 1); }
  int rowCount(const QModelIndex& p = {}) const override {
    return p.isValid() || abgekoppelt_ ? 0 : std::max(0, g_.rows() - fz());
  }
  int columnCount(const QModelIndex& p = {}) const override {
    return p.isValid() || abgekoppelt_ ? 0 : std::max(0, g_.cols() - fs());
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
    if (rolle != Qt::DisplayRole || abgekoppelt_) return {};
    if (o == Qt::Horizontal) return fz() ? QString::fromStdString(g_.textMatrix(0, n + fs())) : "";
    return fs() ? QString::fromStdString(g_.textMatrix(n + fz(), 0)) : "";
  }
  Qt::ItemFlags flags(const QModelIndex&) const override {
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }
  // `kopfspalte`: the first column is the vertical heading (1) or a
  // column (0) as in the grid this one heads; -1 for a grid that heads none.
  void Neu(int kopfspalte) {
    beginResetModel();
    kopfspalte_ = kopfspalte;
    endResetModel();
  }
  int Kopfspalte() const { return kopfspalte_; }
  // The grid goes with its form: from now on the model is empty and never
  // reads it again.
  void Abkoppeln() {
    beginResetModel();
    abgekoppelt_ = true;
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
  bool abgekoppelt_ = false;
  int kopfspalte_ = -1;
};

struct Gitter {
  QTableView* view;
  GitterModell* modell;
};

Gitter Teile(QWidget* w) {
  auto* v = static_cast<QTableView*>(w);
  return {v, static_cast<GitterModell*>(v->model())};
}

// The room a cell's text needs besides the text: the item view's text
// margin on both sides and the grid line.
int Zellrand(const QTableView* v) {
  const int rand = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
  return 2 * rand + (v->showGrid() ? 1 : 0);
}
// The same for a heading section.
int Kopfrand(const QHeaderView* h) {
  return 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 1;
}

// Widths of texts in one font (kept in the renderer's state).
class Messer {
 public:
  Messer(QtBackend::Zustand& z, const QFont& f) : m_(f) {
    auto [it, neu] = z.textbreiten.try_emplace(f.key().toStdString());
    t_ = &it->second;
    if (neu) {
      t_->ziffernGleich = true;
      for (char c = '1'; c <= '9'; ++c)
        if (m_.horizontalAdvance(QChar(c)) != m_.horizontalAdvance(QChar('0')))
          t_->ziffernGleich = false;
    }
    if (t_->breiten.size() > 200000) t_->breiten.clear();
  }
  int operator()(const std::string& text) {
    if (text.empty()) return 0;
    schluessel_ = text;
    if (t_->ziffernGleich)
      for (char& c : schluessel_)
        if (c >= '1' && c <= '9') c = '0';
    auto it = t_->breiten.find(schluessel_);
    if (it != t_->breiten.end()) return it->second;
    // (the view lays its text out in fractions of a pixel)
    const int b =
        static_cast<int>(std::ceil(m_.horizontalAdvance(QString::fromStdString(schluessel_))));
    t_->breiten.emplace(schluessel_, b);
    return b;
  }

 private:
  QFontMetricsF m_;
  intern::Textbreiten* t_ = nullptr;
  std::string schluessel_;
};

// The pixel widths of a grid's columns (its column 0 is the vertical
// heading when the grid has a fixed column): the design width, widened to
// the widest text of the column with its margins. From row `ab` on (the
// rows above are left out: a change of single cells measures only them).
std::vector<int> Spaltenbreiten(QtBackend::Zustand& z, QTableView* v, const ui::Grid& g, int ab = 0,
                                int bis = -1) {
  std::vector<int> b(g.cols());
  for (int c = 0; c < g.cols(); ++c) b[c] = z.PixelX(g.colWidth(c));
  const bool kopfzeile = g.fixedRows() > 0, kopfspalte = Teile(v).modell->fs() > 0;
  QFont fett = v->font();
  fett.setBold(true);
  Messer zelle(z, v->font()), fettzelle(z, fett), kopf(z, v->horizontalHeader()->font());
  const int zr = Zellrand(v), kr = Kopfrand(v->horizontalHeader());
  if (bis < 0) bis = g.rows() - 1;
  for (int r = std::max(0, ab); r <= bis && r < g.rows(); ++r) {
    for (int c = 0; c < g.cols(); ++c) {
      const std::string& t = g.textMatrix(r, c);
      if (t.empty()) continue;
      int w;
      if ((r == 0 && kopfzeile) || (c == 0 && kopfspalte))
        w = kopf(t) + kr;
      else
        w = (g.cellStyle(r, c).bold ? fettzelle(t) : zelle(t)) + zr;
      b[c] = std::max(b[c], w);
    }
  }
  return b;
}

// A heading grid: a grid lying directly above `g` with the same left edge
// and the same columns (count and design widths; its fixed columns may
// differ); it shows the headings of `g` and keeps its columns in line with
// it. Null when there is none.
const ui::Grid* Kopfgitter(const ui::Grid& g) {
  for (const auto& cp : g.form().controls()) {
    if (cp->kind() != ui::ControlKind::Grid || cp.get() == &g) continue;
    auto& k = static_cast<const ui::Grid&>(*cp);
    if (k.container() != g.container() || k.left() != g.left() || k.cols() != g.cols() ||
        k.top() + k.height() != g.top())
      continue;
    bool gleich = true;
    for (int c = 0; c < g.cols() && gleich; ++c) gleich = k.colWidth(c) == g.colWidth(c);
    if (gleich) return &k;
  }
  return nullptr;
}
// The grid whose heading grid `k` is; null when it is none.
const ui::Grid* Datengitter(const ui::Grid& k) {
  for (const auto& cp : k.form().controls())
    if (cp->kind() == ui::ControlKind::Grid && cp.get() != &k &&
        Kopfgitter(static_cast<const ui::Grid&>(*cp)) == &k)
      return static_cast<const ui::Grid*>(cp.get());
  return nullptr;
}

QTableView* GitterAnsicht(QtBackend::Zustand& z, const ui::Grid& g) {
  return qobject_cast<QTableView*>(z.backend->Widget(g));
}

// The widths applied to a grid's view.
void BreitenSetzen(QTableView* v, const std::vector<int>& b) {
  const int fs = Teile(v).modell->fs();
  if (fs && !b.empty()) v->verticalHeader()->setFixedWidth(b[0]);
  for (int c = fs; c < static_cast<int>(b.size()); ++c)
    if (v->columnWidth(c - fs) != b[c]) v->setColumnWidth(c - fs, b[c]);
}

// The widths of the grid's view as they are.
std::vector<int> Breiten(QTableView* v, const ui::Grid& g) {
  std::vector<int> b(g.cols());
  const int fs = Teile(v).modell->fs();
  for (int c = 0; c < g.cols(); ++c)
    b[c] = c < fs ? v->verticalHeader()->minimumWidth() : v->columnWidth(c - fs);
  return b;
}

// Column widths of a grid and of the grid it heads or that heads it, the
// same for both; then both placed again (their widths follow the columns).
// `ab`/`bis`: only these rows changed (the widths only grow then).
void SpaltenAnpassen(QtBackend::Zustand& z, QTableView* v, const ui::Grid& g, int ab = 0,
                     int bis = -1) {
  const ui::Grid* partner = Kopfgitter(g);
  if (!partner) partner = Datengitter(g);
  QTableView* pv = partner ? GitterAnsicht(z, *partner) : nullptr;
  const bool teil = ab > 0 || bis >= 0;
  std::vector<int> b = Spaltenbreiten(z, v, g, ab, bis);
  if (teil) {
    const std::vector<int> jetzt = Breiten(v, g);
    for (size_t c = 0; c < b.size(); ++c) b[c] = std::max(b[c], jetzt[c]);
  } else if (pv) {
    const std::vector<int> p = Spaltenbreiten(z, pv, *partner);
    for (size_t c = 0; c < b.size() && c < p.size(); ++c) b[c] = std::max(b[c], p[c]);
  }
  if (b == Breiten(v, g) && (!pv || b == Breiten(pv, *partner))) return;
  BreitenSetzen(v, b);
  if (pv) BreitenSetzen(pv, b);
  if (auto* a = z.Finden(&g.form())) {
    z.Geometrie(*a, g);
    if (partner) z.Geometrie(*a, *partner);
  }
}

// The last column of the grid after column `nach` that holds a text (a
// heading counts); `nach` when none does.
int LetzteSpalteMitText(const ui::Grid& g, int nach = -1) {
  for (int c = g.cols() - 1; c > nach; --c)
    for (int r = 0; r < g.rows(); ++r)
      if (!g.textMatrix(r, c).empty()) return c;
  return nach;
}

// The width grid `g` needs to show its columns: its columns up to the last
// one that holds a text (the empty ones after it, kept for more entries
// like the point selection's 200, are reached by scrolling sideways; a
// heading in its heading grid counts, and so does a text of the grid a
// heading grid heads), vertical heading, frame, and the vertical scroll
// bar when its rows do not fit into `hoehe`.
int Bedarf(QTableView* v, const ui::Grid& g, int hoehe) {
  const int fs = Teile(v).modell->fs(), fz = Teile(v).modell->fz();
  const QHeaderView* kopf = v->horizontalHeader();
  const ui::Grid* partner = Kopfgitter(g);
  if (!partner) partner = Datengitter(g);
  // (the grid of fewer rows first: the other one is searched only after
  // the column found)
  const ui::Grid* erst = partner && partner->rows() < g.rows() ? partner : &g;
  const ui::Grid* dann = erst == &g ? partner : &g;
  int mitText = LetzteSpalteMitText(*erst);
  if (dann) mitText = LetzteSpalteMitText(*dann, mitText);
  const int letzte = std::min(mitText - fs, kopf->count() - 1);
  int breite = 2 * v->frameWidth();
  if (letzte >= 0) breite += kopf->sectionPosition(letzte) + kopf->sectionSize(letzte);
  if (fs) breite += v->verticalHeader()->minimumWidth();
  int innen = hoehe - 2 * v->frameWidth();
  if (fz) innen -= v->horizontalHeader()->minimumHeight();
  if (v->verticalHeader()->length() > innen) breite += v->verticalScrollBar()->sizeHint().width();
  return breite;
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
  // A heading grid scrolls sideways with its grid, to the pixel: at the end
  // the grid's last column lies beside its vertical scroll bar, where the
  // heading grid has none.
  QObject::connect(v->horizontalScrollBar(), &QScrollBar::valueChanged, [&z, &g, v](int wert) {
    const ui::Grid* k = Kopfgitter(g);
    QTableView* kv = k ? GitterAnsicht(z, *k) : nullptr;
    if (!kv) return;
    kv->horizontalScrollBar()->setValue(wert);
    if (kv->horizontalHeader()->offset() != v->horizontalHeader()->offset()) {
      kv->horizontalHeader()->setOffset(v->horizontalHeader()->offset());
      kv->viewport()->update();
    }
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
  bool alles = p == ui::Property::Other;
  const bool anordnung = alles || p == ui::Property::GridLayout || p == ui::Property::Geometry ||
                         (p == ui::Property::Cells && zeile < 0);
  // Whether the grid heads another (and whose first column it then shows as
  // its vertical heading) depends on the places and columns of both.
  const ui::Grid* d = anordnung ? Datengitter(g) : nullptr;
  const int kopfspalte = d ? std::min(d->fixedCols(), 1) : -1;
  if (p == ui::Property::Geometry && kopfspalte != m->Kopfspalte()) alles = true;
  if (alles || p == ui::Property::GridLayout || (p == ui::Property::Cells && zeile < 0)) {
    m->Neu(kopfspalte);
  } else if (p == ui::Property::Cells) {
    m->Zelle(zeile, spalte);
  }
  if (alles || p == ui::Property::GridLayout || (p == ui::Property::Cells && zeile < 0)) {
    int fz = m->fz(), fs = m->fs();
    v->horizontalHeader()->setVisible(fz > 0);
    v->verticalHeader()->setVisible(fs > 0);
    if (fz) v->horizontalHeader()->setFixedHeight(z.PixelY(g.rowHeight(0)));
    int normal = g.rows() > fz ? g.rowHeight(fz) : ui::Grid::kDefaultRowHeight;
    v->verticalHeader()->setDefaultSectionSize(z.PixelY(normal));
    v->verticalHeader()->setMinimumSectionSize(1);
    for (int r = fz; r < g.rows(); ++r)
      if (g.rowHeight(r) != normal) v->setRowHeight(r - fz, z.PixelY(g.rowHeight(r)));
    // A heading grid has no scroll bar of its own: it follows its grid. It
    // takes no input but is read like any heading: its text is never greyed.
    if (d) {
      v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      QPalette farben = v->palette();
      for (const QPalette::ColorRole rolle :
           {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        farben.setColor(QPalette::Disabled, rolle, farben.color(QPalette::Active, rolle));
      v->setPalette(farben);
    }
    SpaltenAnpassen(z, v, g);
    // Rows that no longer fit its height bring the vertical scroll bar: the
    // grid is placed again, as wide as its columns need beside it.
    if (v->width() < Bedarf(v, g, v->height()))
      if (auto* a = z.Finden(&g.form())) z.Geometrie(*a, g);
  } else if (p == ui::Property::Cells) {
    SpaltenAnpassen(z, v, g, std::max(0, zeile), zeile);
  }
  // The grid's heading grid shows its first column as the grid does.
  if (anordnung)
    if (const ui::Grid* k = Kopfgitter(g))
      if (QTableView* kv = GitterAnsicht(z, *k);
          kv && Teile(kv).modell->Kopfspalte() != std::min(g.fixedCols(), 1))
        GitterAnwenden(z, kv, *k, ui::Property::Other, -1, -1);
  if (alles || p == ui::Property::CurrentCell || p == ui::Property::GridLayout) {
    int fz = m->fz(), fs = m->fs();
    QModelIndex i = m->index(g.row() - fz, g.col() - fs);
    // A grid the user cannot use (a heading grid) shows no current cell.
    if (!g.enabled()) {
      v->selectionModel()->clearSelection();
    } else if (i.isValid()) {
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
  // The grid is at least as wide as its columns need (with a heading grid:
  // as wide as the two need, and as the wider of the two is drawn, so that
  // both end alike), so none is cut off; and it ends above a
  // control that begins in its lower half (it scrolls instead of covering
  // the control). The width is that of the height it ends up with: rows
  // that no longer fit bring the vertical scroll bar, and a wider grid may
  // reach another control. A grid placed anew places its heading grid
  // anew, which takes its width.
  bool Platzieren(Kontext& k, const ui::Control& c, QWidget* w, double sx, double sy,
                  int oben) const override {
    auto& g = static_cast<const ui::Grid&>(c);
    auto* v = static_cast<QTableView*>(w);
    const QRect entwurf = k.z.Rechteck(c.left(), c.top(), c.width(), c.height(), sx, sy, oben);
    const ui::Grid* kopf = Kopfgitter(g);
    const ui::Grid* partner = kopf ? kopf : Datengitter(g);
    QTableView* pv = partner ? GitterAnsicht(k.z, *partner) : nullptr;
    const int partnerBedarf =
        pv ? std::max(Bedarf(pv, *partner, pv->height()),
                      k.z.Rechteck(partner->left(), partner->top(), partner->width(),
                                   partner->height(), sx, sy, oben)
                          .width())
           : 0;
    const double ssx = c.container() ? 1 : sx, ssy = c.container() ? 1 : sy;
    auto unterkante = [&](QRect r) {
      for (const auto& cp : c.form().controls()) {
        const ui::Control& s = *cp;
        if (&s == &c || s.container() != c.container() || !s.visible() ||
            s.kind() == ui::ControlKind::Frame || s.kind() == ui::ControlKind::Line ||
            s.kind() == ui::ControlKind::Timer || s.kind() == ui::ControlKind::MenuItem)
          continue;
        const QRect b = k.z.Rechteck(s.left(), s.top(), s.width(), s.height(), ssx, ssy, oben);
        if (b.left() <= r.right() && b.right() >= r.left() && b.top() > r.top() + r.height() / 2 &&
            b.top() <= r.bottom())
          r.setBottom(b.top() - 1);
      }
      return r.bottom();
    };
    // Never wider than the screen leaves room for (with the margin left of
    // it on both sides): what does not fit then is reached by scrolling.
    const QScreen* schirm = w->screen();
    const int hoechstens =
        schirm ? std::max(entwurf.width(), schirm->availableGeometry().width() - 2 * entwurf.left())
               : INT_MAX;
    // Width and height only grow and shrink in turn: a few rounds settle.
    QRect r = entwurf;
    for (int runde = 0; runde < 4; ++runde) {
      QRect neu = entwurf;
      neu.setWidth(std::min(
          hoechstens, std::max({entwurf.width(), Bedarf(v, g, r.height()), partnerBedarf})));
      neu.setBottom(unterkante(neu));
      if (neu == r) break;
      r = neu;
    }
    w->setGeometry(r);
    if (kopf)
      if (QTableView* kv = GitterAnsicht(k.z, *kopf); kv && kv->width() != r.width())
        k.z.Geometrie(k.a, *kopf);
    return true;
  }
  void Aendern(Kontext& k, const ui::Control& c, QWidget* w, const ui::Change& ch) const override {
    GitterAnwenden(k.z, w, static_cast<const ui::Grid&>(c), ch.property, ch.row, ch.col);
    if (ch.property == ui::Property::Geometry || ch.property == ui::Property::Visible ||
        ch.property == ui::Property::Enabled)
      k.z.Steuerelement(k.a, c);
  }
  void Entladen(const ui::Control&, QWidget* w) const override { Teile(w).modell->Abkoppeln(); }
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
