#include "shell/ProtokollfensterForm.h"

#include "shell/Dialog.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

QxProtokollfensterForm::QxProtokollfensterForm()
    : ui::Form("QxProtokollfensterForm", ui::FormKind::MdiChild) {
  setCaption("Quorvane Protokollfenster");
  move(0, 0, 6000, 6000);
  QxProtokTextfeld.setMultiLine(true);
  QxProtokTextfeld.setLocked(true);
  // Record lines stand whole, one below the other, in a fixed-pitch font.
  QxProtokTextfeld.setScrollBars(ui::TextBox::ScrollBars::Both);
  QxProtokTextfeld.setFontName("Courier New");
  QxProtokTextfeld.move(0, 0, clientWidth(), clientHeight());
  QxProtokTextfeld.showKeptText(Anzeigetext(), static_cast<int>(AnzeigetextZeichen()));

  QxProtokTextfeld.onGotFocus = [this] { FokusKommt(); };
  QxProtokTextfeld.onLostFocus = [this] { FokusGeht(); };
  QxProtokTextfeld.onKeyDown = [this](int& taste, int) {
    if (taste != ui::key::Escape) return;
    const std::string& name = Opt().AufrufendesFormular;
    for (auto& f : ui::loadedForms()) {
      if (f.get() != this && !name.empty() && f->name() == name && f->visible() && f->enabled()) {
        f->show();
        return;
      }
    }
    unload();
  };
}

QxProtokollfensterForm::~QxProtokollfensterForm() {
  if (&ProtokollfensterAktuell() == this) ProtokollfensterSetzen(nullptr);
}

bool QxProtokollfensterForm::Angezeigt() const { return isLoaded() && visible(); }

// The text box shows the display text itself, not a copy, and is told only
// what an append cut and added.
void QxProtokollfensterForm::TexteGeaendert() {
  const Aenderung& a = LetzteAenderung();
  const int zeichen = static_cast<int>(AnzeigetextZeichen());
  if (a.ersetzt || !QxProtokTextfeld.showsKeptText())
    QxProtokTextfeld.showKeptText(Anzeigetext(), zeichen);
  else
    QxProtokTextfeld.keptTextChanged(a.abgeschnitten, a.angehaengt, zeichen);
}

void QxProtokollfensterForm::onLoad() {
  ProtokollfensterSetzen(this);
  // Centred in the main window's area.
  setTop(static_cast<int>(Mdi().MDIHoehe / 2 - height() / 2.0));
  setLeft(static_cast<int>(Mdi().MDIBreite / 2 - width() / 2.0));
}

void QxProtokollfensterForm::FokusKommt() {
  if (fokus_) return;
  fokus_ = true;
  VolltextZeigen();
}

void QxProtokollfensterForm::FokusGeht() {
  if (!fokus_) return;
  fokus_ = false;
  GesichertZeigen();
}

void QxProtokollfensterForm::onActivate() {
  QxProtokTextfeld.setFontSize(Einstellungen().ProtokollfensterSchrift);
  // The text box is the window's only control: activating the window gives
  // it the focus again.
  if (activeControl() == &QxProtokTextfeld) FokusKommt();
}

void QxProtokollfensterForm::onDeactivate() { FokusGeht(); }

void QxProtokollfensterForm::onResize() {
  QxProtokTextfeld.move(0, 0, clientWidth(), clientHeight());
}

namespace {
// The built-in keeper stands in while no log window exists: hidden and
// empty, so nothing is kept for a window that does not exist.
void BewahrerVerbergen() {
  ProtokollfensterSetzen(nullptr);
  ProtokollfensterAktuell().Leeren();
  ProtokollfensterAktuell().AngezeigtSetzen(false);
}
}  // namespace

void QxProtokollfensterForm::onUnload() { BewahrerVerbergen(); }

void ProtokollfensterFormInstallieren() {
  if (!ui::find<QxProtokollfensterForm>()) BewahrerVerbergen();
}
