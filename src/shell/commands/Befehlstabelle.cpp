/*
 * Connects the main window's menu entries and tool-bar buttons to their commands, and the commands
 * to windows kept in a registry of loader functions under the window's name. A click runs a
 * handler bound by BefehleVerbinden; it either calls the main window or a helper directly, or
 * looks up a window, hands over its mode and shows it. Modes travel in the form's tag or in shared
 * state such as DialogWert, which has to be written before the window that reads it is loaded. The
 * registry is consulted at the click, not when the handlers are bound, so windows may be
 * registered later.
 */
#include "shell/commands/Befehlstabelle.h"

#include <map>
#include <vector>

#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/DateiDrucken.h"
#include "shell/Dialog.h"
#include "shell/convert/Konverter.h"
#include "shell/forms/Formularmodul.h"
#include "shell/lists/ArvotextForm.h"
#include "shell/lists/Editiermodul.h"
#include "shell/tools/Werkzeuge.h"
#include "store/Dateimodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Backend.h"

namespace {

// Created on first use, so a registration works however early it comes. The map sorts by name, and
// BefehlFensterNamen takes its alphabetical order from that.
std::map<std::string, std::function<ui::Form&()>>& Fenster() {
  static std::map<std::string, std::function<ui::Form&()>> f;
  return f;
}

void GrafikVollbild() {
  // The hook may be unset, and calling an empty std::function throws std::bad_function_call.
  if (Grafikfenster().entladen) Grafikfenster().entladen();
  FormGrafikVollbild();
}

// The tag is set in the hand-over, after the form is loaded and before it is shown. A load handler
// therefore can't see the mode yet when the form is newly created.
void Ausgleich(const char* modus) {
  BefehlFensterOeffnen("QxAusgleichForm", [modus](ui::Form& f) { f.setTag(modus); });
}

// Registration is tested first, so that AufrufendesFormular keeps its value when no window can
// open. That name matters beyond this command: Esc in the log window looks it up to decide which
// window gets the focus back.
void PunktMittel(const char* art) {
  if (!BefehlFensterRegistriert("QxPMittForm")) return;
  Opt().AufrufendesFormular = "QxarvoMDIForm";
  BefehlFensterOeffnen("QxPMittForm", [art](ui::Form& f) { f.setTag(art); });
}

// The double points are counted before any shared state is written. With none found, the user gets
// the message, and AufrufendesFormular and DialogWert stay as they were.
void DoppeltePunkteMitteln() {
  if (!BefehlFensterRegistriert("QxDMittForm")) return;
  std::vector<double> ds, dh;
  int anzahl = 0;
  KorDoppelteListe(ds, dh, anzahl);
  if (anzahl < 1) {
    Meldung("Keine doppelten Punkte vorhanden !", MeldungsKnoepfe::OK, MeldungsSymbol::Information);
    return;
  }
  Opt().AufrufendesFormular = "QxarvoMDIForm";
  Dialog().DialogWert = Wert(0);
  BefehlFensterOeffnen("QxDMittForm");
}

// The mode is in DialogWert before the editor is loaded, so it is already there when a load
// handler runs. The menus hand over 0 for viewing, and 1 or 3 from the Bearbeiten commands.
void Koordinateneditor(int modus) {
  if (!BefehlFensterRegistriert("QxarvoKoordinatenEditor")) return;
  Dialog().DialogWert = Wert(modus);
  BefehlFensterOeffnen("QxarvoKoordinatenEditor");
}

}  // namespace

void TexteditorStarten(const std::string& datei) {
  std::vector<std::string> args;
  // An empty name adds no argument at all; pushing it would hand the editor an empty string as a
  // file name.
  if (!datei.empty()) args.push_back(datei);
  std::string fehler;
  if (!ui::startProgram(Einstellungen().TextEditor, args, ui::ProgramWindow::Maximized, fehler))
    Meldung("Der Texteditor konnte nicht gestartet werden:\r" + fehler +
                "\rWelcher Texteditor gestartet wird, legt Optionen > Dateinamen > Texteditor "
                "fest.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
}

void BefehlFensterRegistrieren(const std::string& name, std::function<ui::Form&()> laden) {
  // Registering a name again replaces its earlier loader.
  Fenster()[name] = std::move(laden);
}

bool BefehlFensterRegistriert(const std::string& name) { return Fenster().count(name) > 0; }

std::vector<std::string> BefehlFensterNamen() {
  std::vector<std::string> namen;
  for (const auto& [name, laden] : Fenster()) namen.push_back(name);
  return namen;
}

void BefehlFensterZuruecksetzen() { Fenster().clear(); }

// The hand-over runs on every call, also for a window that is already open, so it must cope with a
// form in use. The result tells whether the name was registered, not whether the window ended up
// on the screen.
bool BefehlFensterOeffnen(const std::string& name,
                          const std::function<void(ui::Form&)>& uebergabe) {
  auto it = Fenster().find(name);
  if (it == Fenster().end()) return false;
  ui::Form& f = it->second();
  if (uebergabe) uebergabe(f);
  // The load handler or the hand-over may have unloaded the form again; it is then not shown, yet
  // the result is still true.
  if (f.isLoaded()) f.show();
  return true;
}

// Unlike the hand-over of BefehlFensterOeffnen, this one takes no form and runs before the window
// is loaded. It suits values in shared state such as DialogWert, which the load handler may
// already need.
void Rechenbefehl(QxarvoMDIForm& haupt, const std::string& fenster,
                  const std::function<void()>& uebergabe) {
  if (!BefehlFensterRegistriert(fenster)) return;
  // Has to come before the hand-over: when the preparation ends with a negative result, DialogWert
  // must not have changed.
  if (StapeldateiFestlegen(haupt.QxarvoEntladenCommonDialog) < 0) return;
  if (uebergabe) uebergabe();
  BefehlFensterOeffnen(fenster);
}

void BefehlStapelDienstInstallieren() {
  // The lambda is needed because BefehlFensterOeffnen has a second parameter, whose default is
  // lost when the function itself is passed on. Names are looked up at each call, so windows
  // registered after this installation are found too.
  StapelFensterDienstSetzen(
      [](const std::string& fenster) { return BefehlFensterOeffnen(fenster); });
}

void BefehlStapelbearbeitung(QxarvoMDIForm& haupt) {
  std::string name;
  // A negative result leaves before StapelStarten, so a cancelled choice never starts a run with
  // an empty name.
  if (DateiStapeldateiWaehlen(haupt.QxarvoEntladenCommonDialog, Stapel().StapeldateinameVorgabe,
                              name, "r") < 0)
    return;
  StapelStarten(name);
}

// The handlers keep the address of the main window, so they must not be run after it is gone.
// Binding needs no registered windows, since names are resolved at the click.
void BefehleVerbinden(QxarvoMDIForm& haupt) {
  QxarvoMDIForm* h = &haupt;
  auto rechnen = [h](ui::MenuItem& m, const char* fenster) {
    // The stored handler copies the pointer fenster, not the text, so callers must pass a string
    // literal or other text that outlives the menu. The entry m is used only while binding and is
    // not captured.
    m.onClick = [h, fenster] { Rechenbefehl(*h, fenster); };
  };

  // File menu: the job file, the exit command and the batch run.
  h->MenüDateiNeu.onClick = [h] { h->HauptDateiNeu(); };
  // The index is captured by value, so each entry keeps its own number; a reference to the loop
  // variable would dangle once the loop has ended.
  for (int i = 0; i <= 2; ++i) h->MenüDateiLesen(i).onClick = [h, i] { h->HauptDateiLesen(i); };
  for (int k = 1; k <= 10; ++k) h->MenüDateiHist(k).onClick = [h, k] { h->HauptDateiHist(k); };
  // The instrument window without a waiting window: received coordinates
  // become points.
  h->MenüDateiTheo.onClick = [] {
    // Without the window the command must leave the options alone, above all PunktuebernahmeAktiv,
    // which is switched off below.
    if (!BefehlFensterRegistriert("QxTheoForm")) return;
    Opt().AufrufendesFormular = "QxarvoMDIForm";
    Opt().PunktuebernahmeAktiv = false;
    BefehlFensterOeffnen("QxTheoForm");
  };
  // The indices have gaps, so they are listed one by one; the same number selects the menu entry
  // and goes to HauptExportieren.
  for (int i : {0, 1, 41, 42, 43, 50, 51, 60})
    h->MenüDateiExportieren(i).onClick = [h, i] { h->HauptExportieren(i); };
  for (int i = 0; i <= 6; ++i)
    h->MenüDateiImportieren(i).onClick = [h, i] { h->HauptImportieren(i); };
  h->MenüDateiSpeichern(0).onClick = [h] { h->HauptDateiSpeichern(); };
  h->MenüDateiSpeichernUnter.onClick = [h] { h->HauptDateiSpeichernUnter(); };
  h->MenüDateiProtokoll.onClick = [h] { h->HauptProtokollWechseln(); };
  h->MenüDateiSchließen.onClick = [h] { h->HauptDateiSchliessen(); };
  h->MenüDateiBeenden.onClick = [h] { h->HauptBeenden(); };
  h->MenüDateiStapel.onClick = [h] { BefehlStapelbearbeitung(*h); };
  // Levelling to KAFKA (the settlement and deformation menus are bound with
  // the tools).
  h->MenüKonvertierenNIVDAT.onClick = [] { BefehlFensterOeffnen("QxNivDatForm"); };
  // Datei > Drucken.
  for (int index : {0, 10, 11, 12, 20, 30})
    h->MenüDateiDrucken(index).onClick = [h, index] {
      DateiDruckenBefehl(index, h->QxarvoEntladenCommonDialog);
    };

  // Bearbeiten.
  h->MenüKatasterKorein.onClick = [] { Koordinateneditor(3); };
  h->MenüDateiHinzuLesenKomplett.onClick = [h] { h->HauptHinzuLesenKomplett(); };
  h->MenüDateiHinzuLesenNurNeue.onClick = [h] { h->HauptHinzuLesenNurNeue(); };
  h->MenüDateiHinzuLesenPunktbereich.onClick = [h] { h->HauptHinzuLesenPunktbereich(); };
  h->MenüDateiHinzuLesenPunktselektion.onClick = [h] { h->HauptHinzuLesenPunktselektion(); };
  h->MenüBearbeitenEditieren.onClick = [] { Koordinateneditor(1); };
  h->MenüKatasterBerpunkt.onClick = [] {
    if (!BefehlFensterRegistriert("QxBerichForm")) return;
    Opt().AufrufendesFormular = "QxarvoMDIForm";
    BefehlFensterOeffnen("QxBerichForm");
  };
  h->MenüKatasterSchwerpunkt.onClick = [] { PunktMittel("S"); };
  h->MenüKatasterPMitt.onClick = [] { PunktMittel("L"); };
  h->MenüKatasterDMitt.onClick = [] { DoppeltePunkteMitteln(); };
  h->MenüKatasterPunktLöschen.onClick = [] { BefehlFensterOeffnen("QxPLoeschForm"); };
  h->MenüBearbeitenAusgleichendeGerade.onClick = [] { Ausgleich("G"); };
  h->MenüBearbeitenAusgleichenderKreis.onClick = [] { Ausgleich("K"); };
  for (int i = 0; i <= 5; ++i)
    h->MenüBearbeiten3D(i).onClick = [h, i] {
      // The index becomes DialogWert inside the hand-over, so it is written only after the batch
      // file was prepared: the entry with index 4 opens the window with DialogWert 4.
      Rechenbefehl(*h, "QxDreiDForm", [i] { Dialog().DialogWert = Wert(i); });
    };

  // Ansicht: the listings of the point store in the text window, the
  // coordinate editor in view mode.
  TextfensterRegistrieren();
  h->MenüAnsichtKoordinaten.onClick = [] { Koordinateneditor(0); };
  h->MenüAnsichtDoppelte.onClick = [] { EditAnsichtDoppelte(); };
  h->MenüAnsichtMitDoppelten.onClick = [] { EditAnsichtMitDoppelten(); };
  h->MenüAnsichtQuasi.onClick = [] { EditAnsichtQuasi(); };
  h->MenüAnsichtBelegung.onClick = [] { EditAnsichtBelegung(); };
  h->MenüAnsichtGrafik(1).onClick = [] { GrafikVollbild(); };
  auto editor = [](int index) {
    switch (index) {
      // The file names are read at the click, not while binding, so the editor gets the file that
      // is current at that moment. Index 3 falls to the default and starts the editor without a
      // file.
      case 0:
        TexteditorStarten(Protokoll().ProtokollDateiname);
        break;
      case 1:
        TexteditorStarten(Stapel().Stapeldateiname);
        break;
      case 2:
        TexteditorStarten(Kor().KorDateiname);
        break;
      default:
        TexteditorStarten("");
        break;
    }
  };
  // Each handler holds its own copy of editor, since the local lambda ends with this function.
  for (int i = 0; i <= 3; ++i) h->MenüAnsichtTextPad(i).onClick = [editor, i] { editor(i); };
  h->MenüAnsichtKoordinatendatei.onClick = [editor] { editor(2); };
  h->MenüAnsichtProtokolldatei.onClick = [editor] { editor(0); };
  h->MenüAnsichtStapeldatei.onClick = [editor] { editor(1); };

  // Berechnungen.
  rechnen(h->MenüKatasterLinel, "QxLinelForm");
  rechnen(h->MenüKatasterPolel, "QxPolelForm");
  rechnen(h->MenüKatasterDis, "QxDisForm");
  rechnen(h->MenüKatasterOrtho, "QxOrthoForm");
  rechnen(h->MenüKatasterPolar, "QxPolarForm");
  rechnen(h->MenüKatasterK3p, "QxKmittForm");
  rechnen(h->MenüKatasterIntll, "QxIntllForm");
  rechnen(h->MenüKatasterIntbl, "QxIntblForm");
  rechnen(h->MenüKatasterIntbb, "QxIntbbForm");
  rechnen(h->MenüKatasterVorw, "QxVorwaertsschnittForm");
  rechnen(h->MenüKatasterRückw, "QxRueckwaertsschnittForm");
  h->MenüKatasterFStat.onClick = [h] {
    // The window gets the text "Manuell" here, whereas the tool-bar button for the same window
    // leaves DialogWert as it is.
    Rechenbefehl(*h, "QxFStatForm", [] { Dialog().DialogWert = Wert("Manuell"); });
  };
  rechnen(h->MenüKatasterPolygon, "QxPolygonForm");
  rechnen(h->MenüKatasterHelmert, "QxHelmertForm");
  rechnen(h->MenüKatasterArea, "QxAreaForm");
  // Opens the same window with the same tags as the two entries under Bearbeiten, again without
  // preparing a batch file.
  h->MenüKatasterAusglGerade.onClick = [] { Ausgleich("G"); };
  h->MenüKatasterAusglKreis.onClick = [] { Ausgleich("K"); };

  // Konverter.
  KonverterBefehleVerbinden(haupt);

  // Corrections, swapping, print preparation, stake-out, file names.
  WerkzeugeBefehleVerbinden(haupt);

  // Optionen.
  h->MenüOptionenOptionen.onClick = [] { BefehlFensterOeffnen("QxOptionenform"); };

  // Info and "?".
  auto ueber = [] { Meldung("Quorvane für PC\rVersion 3.0\r\rRelease 4"); };
  h->MenüInfoÜber.onClick = ueber;
  h->MenüInfoÜberAlt.onClick = ueber;
  h->MenüInfoProjektstand.onClick = [] {
    Meldung(
        "Zu beachten:\r\r- Grafik für alle Katasterprogramme eingeführt\r"
        "  (Anschalten in \"Optionen | Grafikfenster\")\r"
        "- Hilfefunktion in der \"Statusleiste\" am unteren Bildrand\r  ist neu\r");
  };
  h->MenüInfoVGA.onClick = [h] {
    h->setWindowState(ui::WindowState::Normal);
    Mdi().MDIAktiviert = 0;
    h->setHeight(7320);
    // Derived from the height just set, so the height must come first: 7320 * 4 / 3 gives 9760.
    // Multiplying before dividing matters, as 4 / 3 alone is 1 in whole numbers.
    h->setWidth(h->height() * 4 / 3);
  };

  // Test menu: "Font für Listen" asks and makes no use of the answer.
  h->MenüTestFont.onClick = [] { (void)ui::inputBox("Neue Fontgröße ", "Quorvane"); };

  // Tool bar: each button runs its menu entry's handler.
  auto wie = [](ui::ImageButton& bild, ui::MenuItem& eintrag) {
    // Refers to the menu entry instead of copying its handler, so a handler bound or replaced
    // later also applies to the button. The entry must live as long as the button; both belong to
    // the main window. An entry without a handler makes the click do nothing.
    bild.onClick = [&eintrag] {
      if (eintrag.onClick) eintrag.onClick();
    };
  };
  wie(h->ImageProgrammende, h->MenüDateiBeenden);
  wie(h->ImageDateiNeu, h->MenüDateiNeu);
  wie(h->ImageDateiLesen, h->MenüDateiLesen(0));
  wie(h->ImageDateiSpeichern, h->MenüDateiSpeichern(0));
  wie(h->ImageDateiDrucken, h->MenüDateiDrucken(0));
  wie(h->ImageDateiEditieren, h->MenüBearbeitenEditieren);
  wie(h->ImageVR2440, h->MenüKatasterLinel);
  wie(h->ImageVR0840, h->MenüKatasterPolel);
  wie(h->ImageVR2210, h->MenüKatasterDis);
  wie(h->ImageVR2200, h->MenüKatasterOrtho);
  wie(h->ImageVR1970, h->MenüKatasterPolar);
  wie(h->ImageVR0950, h->MenüKatasterK3p);
  wie(h->ImageVR0900, h->MenüKatasterIntll);
  wie(h->ImageVR0940, h->MenüKatasterIntbl);
  wie(h->ImageVR2310, h->MenüKatasterIntbb);
  wie(h->ImageVWS, h->MenüKatasterVorw);
  wie(h->ImageRWS, h->MenüKatasterRückw);
  // Free stationing from the tool bar hands nothing over: DialogWert stays.
  h->ImageFStat.onClick = [h] { Rechenbefehl(*h, "QxFStatForm"); };
  wie(h->ImagePolygon, h->MenüKatasterPolygon);
  wie(h->ImageHelmert, h->MenüKatasterHelmert);
  wie(h->ImageVR6500, h->MenüKatasterArea);
  wie(h->ImageAusglGerade, h->MenüBearbeitenAusgleichendeGerade);
  wie(h->ImageAusglKreis, h->MenüBearbeitenAusgleichenderKreis);
  wie(h->ImageOptionen, h->MenüOptionenOptionen);
  // The click only leaves the word "Stop" in the options and interrupts nothing by itself; a
  // computation ends early only if it looks at this value.
  h->ImageStop.onClick = [] { Opt().StopAnforderung = "Stop"; };
  wie(h->ImageGrafik, h->MenüAnsichtGrafik(1));
}
