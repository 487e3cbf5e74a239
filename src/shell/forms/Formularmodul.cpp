#include "shell/forms/Formularmodul.h"

#include <cmath>

#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/ProtokollfensterForm.h"
#include "store/DateiDienste.h"
#include "store/Zustand.h"
#include "ui/Backend.h"

namespace {

GrafikfensterDienste& GrafikDienste() {
  static GrafikfensterDienste d;
  return d;
}

QxarvoMDIForm* Haupt() { return ui::find<QxarvoMDIForm>(); }

// The 18 point-store commands of the menus.
const char* const kPunktbefehle[] = {
    "MenüKatasterKorein",      "MenüKatasterBerpunkt", "MenüKatasterPMitt",
    "MenüKatasterSchwerpunkt", "MenüKatasterDMitt",    "MenüKatasterPunktLöschen",
    "MenüKatasterLinel",       "MenüKatasterPolel",    "MenüKatasterDis",
    "MenüKatasterOrtho",       "MenüKatasterPolar",    "MenüKatasterIntll",
    "MenüKatasterIntbl",       "MenüKatasterIntbb",    "MenüKatasterK3p",
    "MenüKatasterArea",        "MenüKatasterFStat",    "MenüKatasterHelmert",
};

// The 17 computation buttons of the tool bar.
const char* const kRechenknoepfe[] = {
    "ImageVR2440",      "ImageVR0840",     "ImageVR2210",  "ImageVR2200", "ImageVR1970",
    "ImageVR0900",      "ImageVR0940",     "ImageVR2310",  "ImageVR0950", "ImageVR6500",
    "ImageVWS",         "ImageRWS",        "ImagePolygon", "ImageFStat",  "ImageHelmert",
    "ImageAusglGerade", "ImageAusglKreis",
};

void Titel(QxarvoMDIForm& h, int index, bool frei) { h.Menue("MenüMain", index).setEnabled(frei); }

int Twips(double wert) {
  long v = std::lround(wert);
  return static_cast<int>(v < 1 ? 1 : v);
}

}  // namespace

FormularZustand& Formular() {
  static FormularZustand z;
  return z;
}
void FormularZuruecksetzen() { Formular() = FormularZustand{}; }

void GrafikfensterDiensteSetzen(GrafikfensterDienste dienste) {
  GrafikDienste() = std::move(dienste);
}
const GrafikfensterDienste& Grafikfenster() { return GrafikDienste(); }

// --- placement ----------------------------------------------------------------

void FormPositionSetzen(ui::Form& fenster) {
  QxarvoMDIForm* h = Haupt();
  Opt().AufrufendesFormular = fenster.name();
  Opt().PunktuebernahmeAktiv = true;
  if (!h) return;
  fenster.setWindowState(ui::WindowState::Normal);
  double breite = Mdi().MDIAktiviert != 0 ? h->width() / 2.0 : h->width() * 4.0 / 5.0;
  double hoehe = h->height() - 750.0;
  if (h->Symbolleiste.visible()) hoehe -= h->Symbolleiste.height();
  if (h->StatusBar.visible()) hoehe -= h->StatusBar.height();
  fenster.move(0, 0, Twips(breite), Twips(hoehe));
}

void FormProtokollfensterAnordnen(double links, double oben, double breite, double hoehe) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  std::shared_ptr<QxProtokollfensterForm> log;
  // Each step on its own: a failing step is skipped silently.
  try {
    log = ui::load<QxProtokollfensterForm>();
    log->move(static_cast<int>(std::lround(links + breite)), static_cast<int>(std::lround(oben)),
              Twips(h->width() - breite - 130), Twips(hoehe));
  } catch (...) {
  }
  if (!log) return;
  try {
    log->show();
  } catch (...) {
  }
  Formular().FensterRechteck = {static_cast<double>(log->top()), static_cast<double>(log->left()),
                                static_cast<double>(log->width()),
                                static_cast<double>(log->height())};
}

void FormGrafikfensterAnordnen(double links, double oben, double breite, double& hoehe) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  hoehe = Mdi().MDIHoehe - h->Symbolleiste.height() - h->StatusBar.height() - 750;
  if (!GrafikDienste().laden) return;
  ui::Form* g = GrafikDienste().laden();
  if (!g) return;
  if (g->windowState() == ui::WindowState::Maximized) g->setWindowState(ui::WindowState::Normal);
  g->move(static_cast<int>(std::lround(links + breite)), static_cast<int>(std::lround(oben)),
          Twips(h->width() - breite - 130), Twips(hoehe));
  g->show();
  Formular().FensterRechteck = {static_cast<double>(g->top()), static_cast<double>(g->left()),
                                static_cast<double>(g->width()), static_cast<double>(g->height())};
}

void FormProtokollfensterVerbergen() {
  if (auto* log = ui::find<QxProtokollfensterForm>()) log->hide();
}

void FormGrafikVollbild() {
  double h = 0;
  FormGrafikfensterAnordnen(0, 0, 0, h);
  if (GrafikDienste().laden) Formular().GrafikfensterOffen = true;
}

// --- menu and tool-bar state ------------------------------------------------------

void FormFensterGeoeffnet() {
  FormSymbolleisteFreigeben(false);
  FormHauptknoepfeFreigeben(false);
  if (auto* h = Haupt()) h->Symbolleiste.setEnabled(false);
}

void FormFensterGeschlossen() {
  FormSymbolleisteFreigeben(true);
  FormHauptknoepfeFreigeben(true);
  if (auto* h = Haupt()) h->Symbolleiste.setEnabled(true);
  Opt().PunktuebernahmeAktiv = false;
}

void FormSymbolleisteFreigeben(bool freigeben) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  if (freigeben)
    FormDateimenueSetzen(true);
  else
    FormDateimenueSperren();
  for (int i = 2; i <= 8; ++i) Titel(*h, i, freigeben);
  FormPunktbefehleFreigeben(freigeben);
  h->Menue("MenüMain", 5).setVisible(false);
}

void FormHauptknoepfeFreigeben(bool freigeben) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  for (const char* n : {"ImageProgrammende", "ImageDateiLesen", "ImageOptionen"})
    h->Bild(n).setEnabled(freigeben);
}

void FormRechenknoepfeFreigeben(bool freigeben) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  for (const char* n : kRechenknoepfe) h->Bild(n).setEnabled(freigeben);
}

void FormPunktbefehleFreigeben(bool freigeben) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  Titel(*h, 5, true);
  for (const char* n : kPunktbefehle) h->Menue(n).setEnabled(freigeben);
  for (const char* n : {"ImageDateiSpeichern", "ImageDateiDrucken", "ImageDateiEditieren"})
    h->Bild(n).setEnabled(freigeben);
  FormRechenknoepfeFreigeben(freigeben);
}

void FormDateimenueSetzen(bool freigeben) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  auto& datei = h->Menue("MenüMain", 1);
  datei.setVisible(true);
  datei.setEnabled(true);
  h->Menue("MenüDateiNeu").setEnabled(true);
  h->Menue("MenüDateiLesen", 0).setEnabled(true);
  h->Menue("MenüDateiLesen", 1).setEnabled(true);
  h->Menue("MenüDateiHinzuLesen").setEnabled(freigeben);
  h->Menue("MenüDateiTheo").setEnabled(freigeben);
  h->Menue("MenüDateiSpeichern", 0).setEnabled(freigeben);
  h->Menue("MenüDateiSpeichernUnter").setEnabled(freigeben);
  h->Menue("MenüDateiStapel").setEnabled(freigeben);
  h->Menue("MenüDateiProtokoll").setEnabled(freigeben);
  h->Menue("MenüDateiDrucken", 0).setEnabled(freigeben);
  h->Menue("MenüDateiSchließen").setEnabled(freigeben);
  h->Menue("MenüDateiBeenden").setEnabled(true);
}

void FormDateimenueSperren() {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  h->Menue("MenüMain", 1).setEnabled(true);
  h->Menue("MenüDateiNeu").setEnabled(false);
  h->Menue("MenüDateiLesen", 0).setEnabled(false);
  h->Menue("MenüDateiLesen", 1).setEnabled(false);
  h->Menue("MenüDateiHinzuLesen").setEnabled(false);
  h->Menue("MenüDateiTheo").setEnabled(false);
  h->Menue("MenüDateiImportierenMain").setVisible(false);
  h->Menue("MenüDateiExportierenMain").setVisible(false);
  h->Menue("MenüDateiSpeichern", 0).setEnabled(true);
  h->Menue("MenüDateiSpeichernUnter").setEnabled(true);
  h->Menue("MenüDateiStapel").setEnabled(false);
  h->Menue("MenüDateiProtokoll").setEnabled(false);
  h->Menue("MenüDateiSchließen").setEnabled(false);
  h->Menue("MenüDateiBeenden").setEnabled(false);
}

void FormHauptmenuesFreigeben(bool freigeben) {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  for (int i : {1, 2, 3, 5}) Titel(*h, i, freigeben);
  FormPunktbefehleFreigeben(freigeben);
  h->Menue("MenüMain", 5).setVisible(false);
}

void FormMenuesSperren() {
  FormHauptmenuesFreigeben(false);
  if (auto* h = Haupt()) h->Symbolleiste.setEnabled(false);
}

void FormMenueGrundzustand() {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  FormDateimenueSetzen(false);
  for (int i = 2; i <= 10; ++i) Titel(*h, i, i >= 5 && i <= 8);
  FormPunktbefehleFreigeben(false);
  for (int i : {5, 6, 9, 10}) h->Menue("MenüMain", i).setVisible(false);
  h->Symbolleiste.setEnabled(true);
  Formular().TextfensterArt = 1;
  h->Menue("MenüMain", 18).setVisible(true);
  Titel(*h, 7, true);
  h->Menue("MenüDateiImportierenMain").setVisible(false);
  h->Menue("MenüDateiExportierenMain").setVisible(false);
}

void FormStatusleisteEinrichten() {
  QxarvoMDIForm* h = Haupt();
  if (!h) return;
  auto& s = h->StatusBar;
  if (s.panelCount() < 1) s.addPanel();
  s.setPanelStyle(1, ui::StatusBar::PanelStyle::Text);
  s.setPanelAutoSize(1, ui::StatusBar::AutoSize::Contents);
  for (const char* key : {"StatusKordanz", "StatusVersion", "StatusUhr", "StatusHilfe"}) {
    int n = s.addPanel(key);
    s.setPanelAutoSize(n, ui::StatusBar::AutoSize::Contents);
    s.setPanelStyle(n, std::string_view(key) == "StatusUhr" ? ui::StatusBar::PanelStyle::Time
                                                            : ui::StatusBar::PanelStyle::Text);
  }
}

void FormularDiensteInstallieren() {
  LeseanzeigeDienste d;
  d.stopBildZeigen = [](bool an) {
    QxarvoMDIForm* h = Haupt();
    if (!h) return;
    auto& stop = h->Bild("ImageStop");
    if (an) stop.setVisible(true);
    stop.setEnabled(an);
  };
  d.menuesFreigeben = FormHauptknoepfeFreigeben;
  d.sanduhr = [](bool an) { ui::backend().setBusy(an); };
  LeseanzeigeDiensteSetzen(std::move(d));
}
