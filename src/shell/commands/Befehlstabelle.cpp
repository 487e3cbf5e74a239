#include "shell/commands/Befehlstabelle.h"

#include <map>
#include <vector>

#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Backend.h"

namespace {

std::map<std::string, std::function<ui::Form&()>>& Fenster() {
  static std::map<std::string, std::function<ui::Form&()>> f;
  return f;
}

// Starts the text editor on a file, maximised; the name goes unquoted as the
// one argument (no argument when it is empty). A failed start is reported.
void TexteditorStarten(const std::string& datei) {
  std::vector<std::string> args;
  if (!datei.empty()) args.push_back(datei);
  std::string fehler;
  if (!ui::startProgram(Einstellungen().TextEditor, args, ui::ProgramWindow::Maximized, fehler))
    Meldung("Der Texteditor konnte nicht gestartet werden:\r" + fehler, MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
}

void GrafikVollbild() {
  if (Grafikfenster().entladen) Grafikfenster().entladen();
  FormGrafikVollbild();
}

void Ausgleich(const char* modus) {
  BefehlFensterOeffnen("QxAusgleichForm", [modus](ui::Form& f) { f.setTag(modus); });
}

void PunktMittel(const char* art) {
  if (!BefehlFensterRegistriert("QxPMittForm")) return;
  Opt().AufrufendesFormular = "QxarvoMDIForm";
  BefehlFensterOeffnen("QxPMittForm", [art](ui::Form& f) { f.setTag(art); });
}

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

void Koordinateneditor(int modus) {
  if (!BefehlFensterRegistriert("QxarvoKoordinatenEditor")) return;
  Dialog().DialogWert = Wert(modus);
  BefehlFensterOeffnen("QxarvoKoordinatenEditor");
}

}  // namespace

void BefehlFensterRegistrieren(const std::string& name, std::function<ui::Form&()> laden) {
  Fenster()[name] = std::move(laden);
}

bool BefehlFensterRegistriert(const std::string& name) { return Fenster().count(name) > 0; }

void BefehlFensterZuruecksetzen() { Fenster().clear(); }

bool BefehlFensterOeffnen(const std::string& name,
                          const std::function<void(ui::Form&)>& uebergabe) {
  auto it = Fenster().find(name);
  if (it == Fenster().end()) return false;
  ui::Form& f = it->second();
  if (uebergabe) uebergabe(f);
  if (f.isLoaded()) f.show();
  return true;
}

void Rechenbefehl(QxarvoMDIForm& haupt, const std::string& fenster,
                  const std::function<void()>& uebergabe) {
  if (!BefehlFensterRegistriert(fenster)) return;
  if (StapeldateiFestlegen(haupt.QxarvoEntladenCommonDialog) < 0) return;
  if (uebergabe) uebergabe();
  BefehlFensterOeffnen(fenster);
}

void BefehleVerbinden(QxarvoMDIForm& haupt) {
  QxarvoMDIForm* h = &haupt;
  auto menue = [h](const char* name, int index, std::function<void()> befehl) {
    h->Menue(name, index).onClick = std::move(befehl);
  };
  auto rechnen = [h](const char* name, const char* fenster) {
    h->Menue(name).onClick = [h, fenster] { Rechenbefehl(*h, fenster); };
  };

  // File menu: the exit command.
  menue("MenüDateiBeenden", -1, [h] { h->HauptBeenden(); });

  // Bearbeiten.
  menue("MenüKatasterKorein", -1, [] { Koordinateneditor(3); });
  menue("MenüBearbeitenEditieren", -1, [] { Koordinateneditor(1); });
  menue("MenüKatasterBerpunkt", -1, [] {
    if (!BefehlFensterRegistriert("QxBerichForm")) return;
    Opt().AufrufendesFormular = "QxarvoMDIForm";
    BefehlFensterOeffnen("QxBerichForm");
  });
  menue("MenüKatasterSchwerpunkt", -1, [] { PunktMittel("S"); });
  menue("MenüKatasterPMitt", -1, [] { PunktMittel("L"); });
  menue("MenüKatasterDMitt", -1, [] { DoppeltePunkteMitteln(); });
  menue("MenüKatasterPunktLöschen", -1, [] { BefehlFensterOeffnen("QxPLoeschForm"); });
  menue("MenüBearbeitenAusgleichendeGerade", -1, [] { Ausgleich("G"); });
  menue("MenüBearbeitenAusgleichenderKreis", -1, [] { Ausgleich("K"); });
  for (int i = 0; i <= 5; ++i)
    menue("MenüBearbeiten3D", i,
          [h, i] { Rechenbefehl(*h, "QxDreiDForm", [i] { Dialog().DialogWert = Wert(i); }); });

  // Ansicht.
  menue("MenüAnsichtGrafik", 1, [] { GrafikVollbild(); });
  auto editor = [](int index) {
    switch (index) {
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
  for (int i = 0; i <= 3; ++i) menue("MenüAnsichtTextPad", i, [editor, i] { editor(i); });
  menue("MenüAnsichtKoordinatendatei", -1, [editor] { editor(2); });
  menue("MenüAnsichtProtokolldatei", -1, [editor] { editor(0); });
  menue("MenüAnsichtStapeldatei", -1, [editor] { editor(1); });

  // Berechnungen.
  rechnen("MenüKatasterLinel", "QxLinelForm");
  rechnen("MenüKatasterPolel", "QxPolelForm");
  rechnen("MenüKatasterDis", "QxDisForm");
  rechnen("MenüKatasterOrtho", "QxOrthoForm");
  rechnen("MenüKatasterPolar", "QxPolarForm");
  rechnen("MenüKatasterK3p", "QxKmittForm");
  rechnen("MenüKatasterIntll", "QxIntllForm");
  rechnen("MenüKatasterIntbl", "QxIntblForm");
  rechnen("MenüKatasterIntbb", "QxIntbbForm");
  rechnen("MenüKatasterVorw", "QxVorwaertsschnittForm");
  rechnen("MenüKatasterRückw", "QxRueckwaertsschnittForm");
  menue("MenüKatasterFStat", -1,
        [h] { Rechenbefehl(*h, "QxFStatForm", [] { Dialog().DialogWert = Wert("Manuell"); }); });
  rechnen("MenüKatasterPolygon", "QxPolygonForm");
  rechnen("MenüKatasterHelmert", "QxHelmertForm");
  rechnen("MenüKatasterArea", "QxAreaForm");
  menue("MenüKatasterAusglGerade", -1, [] { Ausgleich("G"); });
  menue("MenüKatasterAusglKreis", -1, [] { Ausgleich("K"); });

  // Optionen.
  menue("MenüOptionenOptionen", -1, [] { BefehlFensterOeffnen("QxOptionenform"); });

  // Info and "?".
  auto ueber = [] { Meldung("Quorvane für PC\rVersion 3.0\r\rRelease 4"); };
  menue("MenüInfoÜber", -1, ueber);
  menue("MenüInfoÜberAlt", -1, ueber);
  menue("MenüInfoProjektstand", -1, [] {
    Meldung(
        "Zu beachten:\r\r- Grafik für alle Katasterprogramme eingeführt\r"
        "  (Anschalten in \"Optionen | Grafikfenster\")\r"
        "- Hilfefunktion in der \"Statusleiste\" am unteren Bildrand\r  ist neu\r");
  });
  menue("MenüInfoVGA", -1, [h] {
    h->setWindowState(ui::WindowState::Normal);
    Mdi().MDIAktiviert = 0;
    h->setHeight(7320);
    h->setWidth(h->height() * 4 / 3);
  });

  // Test menu: "Font für Listen" asks and makes no use of the answer.
  menue("MenüTestFont", -1, [] { (void)ui::inputBox("Neue Fontgröße ", "Quorvane"); });

  // Tool bar: each button runs its menu entry's handler.
  auto wie = [h](const char* bild, const char* eintrag, int index) {
    h->Bild(bild).onClick = [h, eintrag, index] {
      auto& m = h->Menue(eintrag, index);
      if (m.onClick) m.onClick();
    };
  };
  wie("ImageProgrammende", "MenüDateiBeenden", -1);
  wie("ImageDateiNeu", "MenüDateiNeu", -1);
  wie("ImageDateiLesen", "MenüDateiLesen", 0);
  wie("ImageDateiSpeichern", "MenüDateiSpeichern", 0);
  wie("ImageDateiDrucken", "MenüDateiDrucken", 0);
  wie("ImageDateiEditieren", "MenüBearbeitenEditieren", -1);
  wie("ImageVR2440", "MenüKatasterLinel", -1);
  wie("ImageVR0840", "MenüKatasterPolel", -1);
  wie("ImageVR2210", "MenüKatasterDis", -1);
  wie("ImageVR2200", "MenüKatasterOrtho", -1);
  wie("ImageVR1970", "MenüKatasterPolar", -1);
  wie("ImageVR0950", "MenüKatasterK3p", -1);
  wie("ImageVR0900", "MenüKatasterIntll", -1);
  wie("ImageVR0940", "MenüKatasterIntbl", -1);
  wie("ImageVR2310", "MenüKatasterIntbb", -1);
  wie("ImageVWS", "MenüKatasterVorw", -1);
  wie("ImageRWS", "MenüKatasterRückw", -1);
  // Free stationing from the tool bar hands nothing over: DialogWert stays.
  h->Bild("ImageFStat").onClick = [h] { Rechenbefehl(*h, "QxFStatForm"); };
  wie("ImagePolygon", "MenüKatasterPolygon", -1);
  wie("ImageHelmert", "MenüKatasterHelmert", -1);
  wie("ImageVR6500", "MenüKatasterArea", -1);
  wie("ImageAusglGerade", "MenüBearbeitenAusgleichendeGerade", -1);
  wie("ImageAusglKreis", "MenüBearbeitenAusgleichenderKreis", -1);
  wie("ImageOptionen", "MenüOptionenOptionen", -1);
  h->Bild("ImageStop").onClick = [] { Opt().StopAnforderung = "Stop"; };
  wie("ImageGrafik", "MenüAnsichtGrafik", 1);
}
