// The main window's job file: new, read, recent files, close, save, save as,
// the Protokoll file (QxarvoMDIForm members).
#include <string>

#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/convert/FreiformatForm.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/DialektEdbs.h"
#include "store/Dienste.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"

namespace {

constexpr const char* kKorFilter = "CADdy (*.kor)|*.kor|KAFKA (*.lt4)|*.lt4";

// The export code of the job's own format.
int Speichercode(int dateityp) { return dateityp == 1 ? 10 : dateityp == 2 ? 11 : 0; }

// The extension of a file name in small letters (the text after the last
// "." of its last part; empty without one).
std::string Erweiterung(const std::string& name) {
  std::string e;
  UtilPfadErweiterung(name, e);
  return BibKlein(e);
}

// The question before a job read only up to the store's limit is written
// over its own file.
bool BegrenztUeberschreibenErlaubt(const std::string& name) {
  return DialogFrageJaNein("Die Koordinatendatei\r\r" + name + "\r\rwurde nur bis zum " +
                           std::to_string(kKorMaxPunkte) +
                           ". Punkt gelesen. Beim Speichern gehen die übrigen Punkte der Datei "
                           "verloren.\r\rTrotzdem speichern ?") == kMeldungJa;
}

// A Protokoll file becomes the job's: nothing written to it yet.
void ProtokollSetzen(const std::string& name) {
  auto& p = Protokoll();
  p.ProtokollDateiname = name;
  p.DruckSeitennummer = 1;
  p.ProtokollGeschrieben = false;
}

}  // namespace

void HauptDateiDiensteInstallieren() {
  HauptSpeichernDienstSetzen([] {
    auto* h = ui::find<QxarvoMDIForm>();
    return h ? h->HauptDateiSpeichern() : -1;
  });
  FreiformatFensterInstallieren();
  ProtokollGeschriebenDienstSetzen([] { Protokoll().ProtokollGeschrieben = false; });
}

int QxarvoMDIForm::HauptDateiSpeichern() {
  auto& kor = Kor();
  const std::string name = kor.KorDateiname;
  if (name.empty()) return -1;
  const int code = Speichercode(kor.KorDateityp);
  int ergebnis = 0;
  if (kor.KorAnzahl() <= 0) {
    if (DateiExistiert(name) != 1) {
      Meldung("Noch keine Koordinaten vorhanden !");
      return 0;
    }
    if (DialogFrageJaNein("Es sind keine Koordinaten vorhanden.\r\rDie Koordinatendatei\r\r" +
                          name + "\r\rwird leer überschrieben. Trotzdem speichern ?") != kMeldungJa)
      return -1;
    ergebnis = Exportieren(name, code, true);
  } else {
    if (AuftragBegrenzt && !BegrenztUeberschreibenErlaubt(name)) return -1;
    ergebnis = HauptKoordinatenExportieren(name, code);
  }
  return ergebnis;
}

void QxarvoMDIForm::HauptHistSchreiben(const std::string& dateiname, int dateityp) {
  auto& hist = Einstellungen().Historie;
  int f = -1;
  for (int i = 0; i <= 9; ++i)
    if (hist[static_cast<size_t>(i)].Dateiname == dateiname) f = i;
  for (int j = f < 0 ? 9 : f; j >= 1; --j)
    hist[static_cast<size_t>(j)] = hist[static_cast<size_t>(j - 1)];
  hist[0] = Historieneintrag{dateiname, dateityp};
  for (int k = 0; k <= 9; ++k) {
    MenüDateiHist(k + 1).setCaption(hist[static_cast<size_t>(k)].Dateiname);
    MenüDateiHist(k + 1).setEnabled(false);
  }
  OptSchreiben();
}

int QxarvoMDIForm::HauptLesenUndDateinamenSetzen(int modus) {
  auto& kor = Kor();
  auto& prot = Protokoll();
  auto& stapel = Stapel();
  const std::string korVorher = prot.ProtokollKorDatei;
  const std::string stapelVorher = stapel.StapeldateinameVorgabe;
  auto zurueck = [&] {
    prot.ProtokollKorDatei = korVorher;
    stapel.StapeldateinameVorgabe = stapelVorher;
    AuftragZuruecknehmen();
    return -1;
  };

  DialogDateinameAnzeigen(kor.KorDateiname);
  // The EDBS records and the limit mark belong to the job being opened.
  EdbsSaetzeZuruecksetzen();
  AuftragBegrenzt = false;
  if (modus == 0) {
    int format = 0;
    switch (kor.KorDateityp) {
      case 0:
        format = 0;
        break;
      case 1:
        format = 10;
        break;
      case 2:
        format = 11;
        break;
      default:
        Meldung("Interner Fehler\rEs wird versucht, die Datei " + kor.KorDateiname +
                "\rals Koordinatendatei einzulesen");
        return zurueck();
    }
    // The reader refuses a missing file and a file that is no text.
    std::string name = kor.KorDateiname;
    bool begrenzt = false;
    if (DateiKoordinatenLesen(name, 1, format, &begrenzt) < 0) return zurueck();
    // A file without any text is a job without points (an empty store is
    // saved so); a file with text but no point is another kind of file,
    // which a later save would overwrite.
    if (kor.KorAnzahl() == 0 && !DateiOhneText(name)) {
      Meldung("Koordinatendatei\r" + name + "\renthält keine Punkte und wurde nicht geöffnet !",
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return zurueck();
    }
    AuftragBegrenzt = begrenzt;
  } else {
    kor.KoordinatenGeaendert = false;
    kor.KorAnzahlSetzen(0);
  }

  std::string p;
  DateiBegleitnamenBilden(kor.KorDateiname, p, stapel.StapeldateinameVorgabe);
  prot.ProtokollKorDatei = kor.KorDateiname;
  DialogPunktanzahlAnzeigen("");

  if (DateiExistiert(p) != 1) {
    ProtokollSetzen(p);
    return 0;
  }
  switch (DialogDateiVorhandenAbfragen(p)) {
    case 0:  // "Anhängen"
      ProtokollSetzen(p);
      Dialog().DialogErgebnis = Wert(0);
      FormFensterGeschlossen();
      FormDateimenueSetzen(true);
      return 0;
    case 1:  // "Überschreiben"
      if (DateiLoeschen(p) != 0) return zurueck();
      ProtokollSetzen(p);
      Dialog().DialogErgebnis = Wert(0);
      FormFensterGeschlossen();
      return 0;
    default: {
      std::string gewaehlt = prot.ProtokollDateiname;
      if (DateiProtokolldateiWaehlen(QxarvoEntladenCommonDialog, p, gewaehlt, "a") != 0)
        return zurueck();
      ProtokollSetzen(gewaehlt);
      return 0;
    }
  }
}

void QxarvoMDIForm::AuftragZuruecknehmen() {
  auto& kor = Kor();
  kor.KorAnzahlSetzen(0);
  kor.KoordinatenGeaendert = false;
  kor.KorDateiname.clear();
  EdbsSaetzeZuruecksetzen();
  AuftragBegrenzt = false;
  setCaption("Quorvane");
  StatusBar.setPanelText(1, "");
  DialogPunktanzahlAnzeigen("");
}

void QxarvoMDIForm::AuftragGeoeffnet() {
  const auto& kor = Kor();
  // A new job's file too, before it is written. While a job is open no
  // recent file can be chosen: it would be read over the job's points
  // without the save question.
  HauptHistSchreiben(kor.KorDateiname, kor.KorDateityp);
  DateiVerzeichnisMerken(kor.KorDateiname);
  FormFensterGeschlossen();
  FormDateimenueSetzen(true);
  Formular().TextfensterArt = 2;
  // The graphics window over the whole width (FormGrafikVollbild marks it
  // open).
  if (Einstellungen().OptGrafikfenster) FormGrafikVollbild();
}

void QxarvoMDIForm::HauptDateiLesen(int index) {
  // The type is set only once the old job is left: its save question still
  // writes the old job in its own format.
  const int typ = index == 0 ? 0 : index == 1 ? 1 : 2;
  if (HauptKoordinatendateiWechseln() != 0) return;
  auto& kor = Kor();
  kor.KorDateityp = typ;
  HauptInitialisierung();
  DateiVerzeichnisVorgeben(QxarvoEntladenCommonDialog);
  std::string modus = "r";
  std::string name = kor.KorDateiname;
  const char* filter = typ == 0 ? kKorFilter : "EDBS- Dateien |*.ed?";
  const char* vorschlag = typ == 0 ? "*.kor" : typ == 1 ? "*.ed?" : "*.alk";
  if (DateiKoordinatendateiWaehlen(QxarvoEntladenCommonDialog, vorschlag, name, modus, filter) < 0)
    return;
  kor.KorDateiname = name;
  DateiVerzeichnisMerken(name);
  if (HauptLesenUndDateinamenSetzen(0) < 0) return;
  AuftragGeoeffnet();
}

void QxarvoMDIForm::HauptDateiHist(int k) {
  if (k < 1 || k > 10) return;
  auto& kor = Kor();
  const Historieneintrag& e = Einstellungen().Historie[static_cast<size_t>(k - 1)];
  kor.KorDateiname = e.Dateiname;
  kor.KorDateityp = e.Dateityp;
  if (HauptLesenUndDateinamenSetzen(0) < 0) return;
  AuftragGeoeffnet();
}

void QxarvoMDIForm::HauptDateiNeu() {
  if (HauptKoordinatendateiWechseln() != 0) return;
  HauptInitialisierung();
  DateiVerzeichnisVorgeben(QxarvoEntladenCommonDialog);
  std::string modus = "n";
  std::string name;
  if (DateiKoordinatendateiWaehlen(QxarvoEntladenCommonDialog, "", name, modus, kKorFilter) < 0) {
    FormMenuesSperren();
    FormDateimenueSetzen(false);
    Symbolleiste.setEnabled(true);
    return;
  }
  auto& kor = Kor();
  kor.KorDateiname = name;
  kor.KoordinatenGeaendert = false;
  kor.KorDateityp = 0;
  kor.KorAnzahlSetzen(0);
  if (HauptLesenUndDateinamenSetzen(1) < 0) return;
  AuftragGeoeffnet();
}

void QxarvoMDIForm::HauptDateiSchliessen() {
  if (HauptKoordinatendateiWechseln() == 0) HauptInitialisierung();
}

void QxarvoMDIForm::HauptDateiSpeichernUnter() {
  const auto& kor = Kor();
  std::string filter, vorschlag;
  switch (kor.KorDateityp) {
    case 1:
      filter = "EDBS (*.eds)|*.eds|CADdy (*.kor)|*.kor|KAFKA (*.lt4)|*.lt4|KAFKA (*.lt4)|*.lt4";
      vorschlag = "*.eds";
      break;
    case 2:
      filter = "ALK Neubrandenburg|*.alk";
      vorschlag = "*.alk";
      break;
    default:
      filter = "CADdy (*.kor)|*.kor|KAFKA (*.lt4)|*.lt4|KAFKA (*.lt4)|*.lt4";
      vorschlag = "*.kor";
      break;
  }
  std::string modus = "w";
  std::string name;
  if (DateiKoordinatendateiWaehlen(QxarvoEntladenCommonDialog, vorschlag, name, modus, filter) < 0)
    return;
  const std::string e = Erweiterung(name);
  if (e == "asc") {
    Meldung("Im Format Katasteramt (*.asc) kann hier nicht gespeichert werden:\r" + name +
                "\rEs wurde nichts geschrieben.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return;
  }
  const int code = (e == "eds" || e == "edb") ? 10 : e == "alk" ? 11 : 0;
  if (AuftragBegrenzt && kor.KorAnzahl() > 0 && DateiGleicheDatei(name, kor.KorDateiname) &&
      !BegrenztUeberschreibenErlaubt(name))
    return;
  HauptKoordinatenExportieren(name, code);
}

void QxarvoMDIForm::HauptProtokollWechseln() {
  auto& prot = Protokoll();
  std::string name = prot.ProtokollDateiname;
  if (DateiProtokolldateiWaehlen(QxarvoEntladenCommonDialog, prot.ProtokollDateiname, name, "a") ==
      0)
    prot.ProtokollDateiname = name;
}
