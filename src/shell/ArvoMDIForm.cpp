#include "shell/ArvoMDIForm.h"

#include <filesystem>
#include <stdexcept>

#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/Startmodul.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Dateimodul.h"
#include "store/DialektEdbs.h"
#include "store/Dienste.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Zustand.h"

namespace {

struct HauptDienste {
  std::function<int()> speichern;
  std::function<void()> symbolTabelle;
};
HauptDienste& Dienste() {
  static HauptDienste d;
  return d;
}

}  // namespace

void HauptSpeichernDienstSetzen(std::function<int()> speichern) {
  Dienste().speichern = std::move(speichern);
}
void SymbolTabelleDienstSetzen(std::function<void()> lesen) {
  Dienste().symbolTabelle = std::move(lesen);
}

QxarvoMDIForm::QxarvoMDIForm() : ui::Form("QxarvoMDIForm", ui::FormKind::MdiParent) {
  setCaption("Quorvane");
  // 1152 x 720 pixels at 96 dpi: beside a computation window of half its
  // width the log window shows a whole record line of the Protokoll (the
  // 78 characters of a record header's box in its fixed-pitch font).
  move(0, 0, 17280, 10800);
  for (auto& c : controls()) {
    if (c->kind() != ui::ControlKind::ImageButton) continue;
    auto& b = static_cast<ui::ImageButton&>(*c);
    b.setImage(b.name().substr(5));  // "ImageVR1970" shows the picture "VR1970"
  }
  // The Stop button must be usable while a coordinate file is read, and only
  // then: while nothing runs that it can stop it is disabled (the reader
  // enables it for its time), so no stop request is left over for later work.
  ImageStop.setActiveDuringWork(true);
  ImageStop.setEnabled(false);
  Symbolleiste.onMouseMove = [](int, int, double, double) { DialogHilfezeileAnzeigen(""); };
  BefehleVerbinden(*this);
}

void QxarvoMDIForm::onLoad() {
  FormStatusleisteEinrichten();
  HauptInitialisierung();
}

void QxarvoMDIForm::HauptInitialisierung() {
  auto& ein = Einstellungen();
  auto& prot = Protokoll();
  // 1, 2: the Einzelprotokoll's path (the EDBS name and the INI path are set
  // with the options below).
  prot.EinzelprotokollName = (Programmordner() / "QuorvaneProt.tmp").string();
  // 3: no coordinate, Protokoll or batch file.
  Kor().KorDateiname.clear();
  prot.ProtokollDateiname.clear();
  Stapel().Stapeldateiname.clear();
  // 4: the remaining defaults of the windows.
  Dialog().DialogWert = Wert(0);
  prot.DruckSeitennummer = 1;
  Grafik().GrafikfensterOffen = false;
  prot.DruckZielProtokoll = true;
  Formular().LetzterPunkt = Wert(0);
  // The picture of the next job: no lines, arcs or marks of the last one.
  GrafikListenLeeren();
  Stapel().StapelModus = false;
  // 4, 5: the start values of the options, then the INI sections.
  OptProgrammstartLesen();
  // 6: recent files, the non-empty names of entries 0 ... 9 without gaps.
  int k = 1;
  for (int i = 0; i <= 9; ++i) {
    const std::string& name = ein.Historie[i].Dateiname;
    if (name.empty()) continue;
    auto& m = MenüDateiHist(k);
    m.setCaption(name);
    m.setVisible(true);
    m.setEnabled(true);
    ++k;
  }
  for (; k <= 10; ++k) MenüDateiHist(k).setVisible(false);
  // 7: empty point store.
  Kor().KoordinatenGeaendert = false;
  Kor().KorAnzahlSetzen(0);
  // 8: the CADdy and Condor entries have no command.
  MenüDateiCondorLesen(0).setVisible(false);
  MenüDateiCondorLesen(1).setVisible(false);
  MenüDateiSpeichern(1).setVisible(false);
  MenüDateiSpeichern(2).setVisible(false);
  // 9 to 12: menu state and status texts.
  FormMenueGrundzustand();
  DialogPunktanzahlAnzeigen("");
  StatusBar.setPanelText(1, "");
  StatusBar.setPanelText("StatusVersion", "Version: 2.2");
  // 13, 14: file dialogs start in the last folder; no print file.
  DateiVerzeichnisVorgeben(QxarvoEntladenCommonDialog);
  LetzteDruckdatei.clear();
  // 15, 16: a fresh graphics window next time, the symbol table.
  if (Grafikfenster().entladen) Grafikfenster().entladen();
  if (Dienste().symbolTabelle) Dienste().symbolTabelle();
}

void QxarvoMDIForm::onActivate() {
  if (anKindAbgegeben_) {
    anKindAbgegeben_ = false;
    return;
  }
  Mdi().MDIAktiviert = 1;
  auto& ein = Einstellungen();
  ein.FormularZoom = static_cast<double>(width()) / 19200.0;
  ein.FormularZoomHoehe = static_cast<double>(height()) / 14550.0;
  if (ein.FormularZoomHoehe >= 0.8) ein.FormularZoomHoehe = 0.77;
  Protokoll().ProtokollfensterLimit = 2000;
}

void QxarvoMDIForm::onDeactivate() {
  const ui::Form* neu = ui::activeForm();
  anKindAbgegeben_ = neu && neu->kind() == ui::FormKind::MdiChild;
}

void QxarvoMDIForm::onMouseMove(int, int, double, double) { DialogHilfezeileAnzeigen(""); }

void QxarvoMDIForm::onResize() {
  Mdi().MDIBreite = width();
  Mdi().MDIHoehe = height();
}

int QxarvoMDIForm::HauptKoordinatendateiWechseln() {
  const int antwort = Speicherfrage();
  if (antwort < 0) return -1;
  return AuftragVerlassen(antwort == kMeldungJa);
}

int QxarvoMDIForm::Speicherfrage() {
  const auto& kor = Kor();
  if (kor.KorDateiname.empty()) return 0;
  const int antwort = DialogFrageJaNeinAbbruch("Koordinaten in Koordinatendatei\r\n\r\n" +
                                               kor.KorDateiname + "\r\n\r\nspeichern ? ");
  return antwort == kMeldungJa || antwort == kMeldungNein ? antwort : -1;
}

int QxarvoMDIForm::AuftragVerlassen(bool speichern) {
  auto& kor = Kor();
  if (speichern) {
    // Without a save routine nothing may be discarded; a save that fails,
    // by its result or by an exception, keeps the job open.
    if (!Dienste().speichern) return -1;
    int ergebnis = -1;
    try {
      ergebnis = Dienste().speichern();
    } catch (const std::exception& e) {
      DialogMeldungFehler(std::string("Die Koordinaten wurden nicht gespeichert: ") + e.what());
      return -1;
    }
    if (ergebnis < 0) return -1;
  }
  if (Protokoll().ProtokollGeschrieben) DruckSeitenvorschub();
  kor.KoordinatenGeaendert = false;
  kor.KorAnzahlSetzen(0);
  kor.KorDateiname.clear();
  // The EDBS header and end records belong to the job that is left.
  EdbsSaetzeZuruecksetzen();
  AuftragBegrenzt = false;
  return 0;
}

bool QxarvoMDIForm::HauptBeenden() {
  if (Meldung("Quorvane beenden ?", MeldungsKnoepfe::JaNein) != kMeldungJa) {
    Dialog().DialogErgebnis = Wert(-1);
    return false;
  }
  // The save question comes before any window closes: cancelling it leaves
  // every window as it was.
  const int antwort = Speicherfrage();
  if (antwort < 0) {
    Dialog().DialogErgebnis = Wert(-1);
    return false;
  }
  // Every open window closes through its own close path, so a computation
  // ends its batch module and its Protokoll record before the job is saved
  // and left; a window that refuses keeps the program open (nothing saved).
  for (auto& f : ui::loadedForms()) {
    if (f->kind() != ui::FormKind::MdiChild || !f->isLoaded()) continue;
    if (!f->unload(ui::CloseReason::MdiParent)) {
      Dialog().DialogErgebnis = Wert(-1);
      return false;
    }
  }
  if (AuftragVerlassen(antwort == kMeldungJa) < 0) {
    Dialog().DialogErgebnis = Wert(-1);
    return false;
  }
  beendet_ = true;
  ProgrammBeenden();
  return true;
}

void QxarvoMDIForm::onQueryUnload(bool& cancel, ui::CloseReason reason) {
  (void)reason;
  if (beendet_) return;  // the exit command has asked already
  try {
    if (!HauptBeenden()) cancel = true;
  } catch (const std::exception& e) {
    // Whatever failed, the program stays open with its points.
    cancel = true;
    Meldung(std::string("Fehler beim Beenden: ") + e.what());
  }
}
