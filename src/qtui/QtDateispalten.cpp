// The columns of the file chooser's detail list.
//
// Qt's file chooser sizes its size, type and date columns from fixed sample
// texts (about 63, 64 and 110 px) and then takes the widths saved in the
// user's QtProject.conf, however narrow. In a job folder a German desktop
// then shows "Ver…nis" and "Ein…ent". Here, whenever the list shows another
// folder (the first one, and each one the user goes to, also one read
// before) and whenever entries of the folder shown arrive, the columns are
// fitted again:
//
// - size, type and date are at least as wide as their widest entry and
//   their heading;
// - the name column keeps the rest of the list, but not less than its
//   longest name needs or about 30 characters, whichever is smaller; where
//   that does not fit, the chooser grows wider, as far as the screen allows;
// - the last column is stretched to the list's edge, so it ends inside it.
//
// A column the user drags while the chooser is open keeps his width until
// the chooser closes. Entries are measured as they arrive (the folder is
// read in the background), so a large folder is measured once.
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <set>
#include <vector>

#include "qtui/QtIntern.h"

namespace qtui::intern {
namespace {

// The name column is given at least this many average characters (or less
// when its longest name is shorter).
constexpr int kNamenszeichen = 30;

class Dateispalten : public QObject {
 public:
  Dateispalten(QFileDialog& dialog, QTreeView& liste)
      : QObject(&dialog),
        dialog_(&dialog),
        liste_(&liste),
        kopf_(liste.header()),
        kopfFlaeche_(kopf_->viewport()) {
    zeitgeber_.setSingleShot(true);
    zeitgeber_.setInterval(0);
    connect(&zeitgeber_, &QTimer::timeout, this, [this] { Einpassen(); });

    QAbstractItemModel* modell = liste.model();
    connect(modell, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& eltern, int erste, int letzte) {
              if (eltern == gemessenFuer_) Messen(erste, letzte);
              Vormerken();
            });
    connect(modell, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& von, const QModelIndex& bis) {
              if (von.parent() == gemessenFuer_) Messen(von.row(), bis.row());
              Vormerken();
            });
    connect(modell, &QAbstractItemModel::modelReset, this, [this] {
      gemessenFuer_ = QPersistentModelIndex();
      Vormerken();
    });
    // Every way to another folder (a double click, a path typed into the
    // name field, the "look in" list, the sidebar, back, forward, up, the
    // program) sets the model's root path: a folder read before brings no
    // new rows, so the change itself starts the fitting. The list shows
    // the new folder by the time the fitting runs.
    if (auto* dateien = qobject_cast<QFileSystemModel*>(modell)) {
      connect(dateien, &QFileSystemModel::rootPathChanged, this, [this] { Vormerken(); });
      connect(dateien, &QFileSystemModel::directoryLoaded, this, [this] { Vormerken(); });
    }
    connect(kopf_, &QHeaderView::sectionResized, this, [this](int spalte, int, int) {
      if (zieht_ && !selbst_) vomNutzer_.insert(spalte);
    });
    kopfFlaeche_->installEventFilter(this);
    liste.viewport()->installEventFilter(this);
    liste.installEventFilter(this);
    dialog.installEventFilter(this);
  }

 protected:
  // Also called while the chooser's widgets are destroyed (before this
  // object, their sibling): it compares pointers only.
  bool eventFilter(QObject* objekt, QEvent* e) override {
    if (objekt == kopfFlaeche_) {
      // A column resized between a press and its release is the user's
      // (dragging its edge, or a double click on it).
      if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
        zieht_ = true;
      else if (e->type() == QEvent::MouseButtonRelease)
        zieht_ = false;
    } else if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
      Vormerken();
    }
    return false;
  }

 private:
  // Fitted from the event loop once the current batch of changes is in.
  void Vormerken() {
    if (!zeitgeber_.isActive()) zeitgeber_.start();
  }

  // The widest cell of each column among rows `erste` ... `letzte` of the
  // measured folder.
  void Messen(int erste, int letzte) {
    const QAbstractItemModel* modell = liste_->model();
    const int spalten = modell->columnCount(gemessenFuer_);
    if (static_cast<int>(breitester_.size()) < spalten)
      breitester_.resize(static_cast<std::size_t>(spalten), 0);
    const int einzug = liste_->rootIsDecorated() ? liste_->indentation() : 0;
    for (int z = std::max(0, erste); z <= letzte; ++z) {
      for (int s = 0; s < spalten; ++s) {
        const QModelIndex i = modell->index(z, s, gemessenFuer_);
        if (!i.isValid()) continue;
        int w = liste_->sizeHintForIndex(i).width();
        if (s == NamensSpalte()) w += einzug;
        int& b = breitester_[static_cast<std::size_t>(s)];
        b = std::max(b, w);
      }
    }
  }

  bool VomNutzer(int spalte) const { return vomNutzer_.count(spalte) > 0; }

  // The widest cell measured in column `spalte`.
  int Breitester(int spalte) const {
    return spalte >= 0 && spalte < static_cast<int>(breitester_.size())
               ? breitester_[static_cast<std::size_t>(spalte)]
               : 0;
  }

  int NamensSpalte() const { return std::max(0, liste_->treePosition()); }

  // What the name column needs at least: its longest name, at most about
  // 30 characters with the icon and the margins.
  int NamenMindestens(int spalte) const {
    const QStyle* stil = liste_->style();
    const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste_) + 1;
    const int symbol = liste_->iconSize().isValid()
                           ? liste_->iconSize().width()
                           : stil->pixelMetric(QStyle::PM_SmallIconSize, nullptr, liste_);
    const int zeichen =
        QFontMetrics(liste_->font()).averageCharWidth() * kNamenszeichen + symbol + 4 * rand;
    return std::max(kopf_->sectionSizeHint(spalte), std::min(Breitester(spalte), zeichen));
  }

  void Einpassen() {
    if (!dialog_->isVisible() || !liste_->isVisible()) return;
    const QModelIndex wurzel = liste_->rootIndex();
    if (QPersistentModelIndex(wurzel) != gemessenFuer_ || breitester_.empty()) {
      gemessenFuer_ = wurzel;
      breitester_.assign(static_cast<std::size_t>(liste_->model()->columnCount(wurzel)), 0);
      Messen(0, liste_->model()->rowCount(wurzel) - 1);
    }
    kopf_->setStretchLastSection(true);

    // The visible columns in the order they are shown; the last one is
    // stretched to the list's edge.
    std::vector<int> spalten;
    for (int v = 0; v < kopf_->count(); ++v) {
      const int s = kopf_->logicalIndex(v);
      if (!kopf_->isSectionHidden(s)) spalten.push_back(s);
    }
    if (spalten.size() < 2) return;
    const int letzte = spalten.back();
    const int name = NamensSpalte();

    auto breite = [&](int s) {
      return VomNutzer(s) ? kopf_->sectionSize(s)
                          : std::max(kopf_->sectionSizeHint(s), Breitester(s));
    };
    // The room the name column has beside the others.
    auto rest = [&] {
      int r = liste_->viewport()->width();
      for (int s : spalten)
        if (s != name) r -= breite(s);
      return r;
    };

    const bool nameFrei = !VomNutzer(name) && name != letzte;
    if (nameFrei) {
      const int fehlt = NamenMindestens(name) - rest();
      if (fehlt > 0) Verbreitern(fehlt);
    }

    selbst_ = true;
    for (int s : spalten) {
      if (s == letzte || VomNutzer(s)) continue;
      int w = breite(s);
      if (s == name) w = std::max(rest(), kopf_->minimumSectionSize());
      if (kopf_->sectionSize(s) != w) kopf_->resizeSection(s, w);
    }
    selbst_ = false;
  }

  // The chooser `mehr` pixels wider, as far as the screen's free area
  // allows; moved left where it would reach past the screen's edge.
  void Verbreitern(int mehr) {
    const QScreen* schirm = dialog_->screen();
    if (!schirm) return;
    const QRect frei = schirm->availableGeometry();
    const int rahmen = dialog_->frameGeometry().width() - dialog_->width();
    const int hoechstens = std::min(frei.width() - rahmen, dialog_->maximumWidth());
    const int neu = std::min(dialog_->width() + mehr, hoechstens);
    if (neu <= dialog_->width()) return;
    dialog_->resize(neu, dialog_->height());
    const QRect aussen = dialog_->frameGeometry();
    if (aussen.right() > frei.right())
      dialog_->move(std::max(frei.left(), frei.right() + 1 - aussen.width()), dialog_->y());
    // The list takes its new width now, not at the next layout pass.
    if (QLayout* l = dialog_->layout()) l->activate();
  }

  QFileDialog* dialog_;
  QTreeView* liste_;
  QHeaderView* kopf_;
  QObject* kopfFlaeche_;  // the header's viewport
  QTimer zeitgeber_;
  // The folder whose entries are measured, and the widest cell of each
  // column among them.
  QPersistentModelIndex gemessenFuer_;
  std::vector<int> breitester_;
  // Columns the user has resized: they keep his width.
  std::set<int> vomNutzer_;
  bool zieht_ = false;
  bool selbst_ = false;
};

}  // namespace

void DateispaltenEinpassen(QFileDialog& dialog) {
  auto* liste = dialog.findChild<QTreeView*>("treeView");
  if (!liste || !liste->model() || !liste->header()) return;
  new Dateispalten(dialog, *liste);
}

}  // namespace qtui::intern
