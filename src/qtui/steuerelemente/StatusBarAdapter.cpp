// Status bar: the main window's QStatusBar (elsewhere one of its own) with
// one sunken label per panel ("Panel1" ...); a Time panel shows the clock,
// which the renderer refreshes every second.
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <chrono>
#include <ctime>

#include "qtui/QtIntern.h"

namespace qtui::intern {

namespace {
class Statusleiste : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control&, QWidget* eltern) const override {
    QStatusBar* s = k.a.haupt ? k.a.haupt->statusBar() : new QStatusBar(eltern);
    s->setSizeGripEnabled(k.a.haupt != nullptr);
    return s;
  }
  void Anwenden(Kontext& k, const ui::Control& c, QWidget*) const override {
    PanelsAnwenden(k, static_cast<const ui::StatusBar&>(c));
  }
  bool Platzieren(Kontext& k, const ui::Control&, QWidget*, double, double, int) const override {
    return k.a.haupt != nullptr;  // the main window lays its status bar out itself
  }
};
}  // namespace

void PanelsAnwenden(Kontext& k, const ui::StatusBar& s) {
  auto it = k.a.widgets.find(&s);
  if (it == k.a.widgets.end() || !it->second) return;
  auto* leiste = static_cast<QStatusBar*>(it->second.data());
  auto& labels = k.a.panels[&s];
  while (static_cast<int>(labels.size()) < s.panelCount()) {
    auto* l = new QLabel(leiste);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(QString("Panel%1").arg(labels.size() + 1));
    leiste->addWidget(l, 0);
    labels.emplace_back(l);
  }
  for (int n = 1; n <= static_cast<int>(labels.size()); ++n) {
    QLabel* l = labels[n - 1];
    if (!l) continue;
    if (n > s.panelCount()) {
      l->hide();
      continue;
    }
    const auto& p = s.panel(n);
    l->setProperty("qv_schluessel", Q(p.key));
    if (p.style == ui::StatusBar::PanelStyle::Time) {
      std::time_t t = std::chrono::system_clock::to_time_t(k.z.backend->now());
      std::tm tm{};
      localtime_r(&t, &tm);
      l->setText(QString::asprintf("%02d:%02d", tm.tm_hour, tm.tm_min));
    } else {
      l->setText(Q(p.text));
    }
    // A panel of fixed width has it; any other takes its text's width (a
    // panel that had a fixed width before gives it up).
    if (p.autoSize == ui::StatusBar::AutoSize::None) {
      l->setFixedWidth(k.z.PixelX(p.width));
    } else {
      l->setMinimumWidth(0);
      l->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    l->show();
  }
}

const Adapter& StatusBarAdapter() {
  static const Statusleiste a;
  return a;
}

}  // namespace qtui::intern
