// "Kataster&amtformat": files of the land registry office (EDBS records,
// LFS, ASC and ALK lines) to KOR lines with the cadastral attributes
// ("  VA:", " LG:", and for EDBS kind 3 "  Gemark.: " and "  Sich.pkt.").
//
// Index 0 to 3 ask the files in the loop; 10 to 13 and 20 to 23 (the old
// floppy-disk drives, no menu entry) do the same with the input chooser in
// the folder chosen last ("*.ed?" for EDBS, "*" otherwise) and first copy the
// input into the folder of the output.
#include <algorithm>
#include <filesystem>

#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/convert/Konverter.h"
#include "shell/convert/KonverterIntern.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/DialektEdbs.h"
#include "store/DialektKatasteramt.h"
#include "store/DialektSpalten.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"

namespace {

// The kinds of an EDBS conversion as the choice dialog offers them.
constexpr const char* kEdbsArten[3] = {"6-stellige Punktnummern mit Punktart (ALK)",
                                       "Übernahme der Punktnummer mit km² (ALK)", "LFS- Codierung"};

// Why a point line without a point number is passed over.
constexpr const char* kOhneNummer =
    "Die Zeile hat keine Punktnummer (ihre Punktnummernspalten sind leer) und wurde nicht "
    "umgewandelt.";

// Why a line holding two records or two points is passed over.
constexpr const char* kZweiterSatz =
    "Die Zeile enthält einen zweiten Satz (das Zeilenende zwischen zwei Sätzen fehlt) und wurde "
    "nicht umgewandelt.";
constexpr const char* kZweiterPunkt =
    "Die Zeile enthält einen zweiten Punkt (das Zeilenende zwischen zwei Punkten fehlt) und "
    "wurde nicht umgewandelt.";

// The input copied to the target (temporary file, rename); false after a
// message.
bool Kopieren(const std::string& eingabe, const std::string& ziel) {
  if (DateiGleicheDatei(eingabe, ziel)) return true;
  std::string bytes, fehler;
  if (DateiBytesLesen(eingabe, bytes, fehler) && DateiBytesSchreiben(ziel, bytes, fehler))
    return true;
  Meldung("Die Katasterdatei kann nicht nach\r" + ziel + "\rkopiert werden:\r" + fehler,
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return false;
}

// The output line of a point: the KOR line and the attributes. The code
// is the line's code token, read back as such: an empty code (an EDBS
// record with a blank Punktart) would give the "VA:" note in its place,
// and a code with a blank inside would come back cut; such a point stops
// the conversion, as a value that does not fit does.
int Zeile(const std::string& pnr, double r, double h, double z, const std::string& code,
          const std::string& va, const std::string& lg, std::string& zeile, std::string& grund) {
  if (DialektTrim(code).empty()) {
    grund = DialektPunktText(pnr) + ": Der Punkt hat keinen Code; die KOR-Zeile gäbe \"VA:" + va +
            "\" als seinen Code zurück.";
    return -1;
  }
  if (!UtilKorSymbolGeprueft(Wert(pnr), code, grund) ||
      UtilKorZeileGeprueft(Wert(pnr), r, h, z, code, zeile, grund) != 0)
    return -1;
  zeile += "  VA:" + va + " LG:" + lg;
  return 0;
}

}  // namespace

int KatasterDateiKonvertieren(const std::string& eingabe, const std::string& ausgabe, bool edbs,
                              int edbsArt, int art, bool kodierung) {
  std::vector<std::string> zeilen, aus;
  if (!konv::EingabeLesen(eingabe, zeilen)) return -1;
  aus.reserve(zeilen.size());
  std::string zeile, grund;
  // A line cut short, or a point line without a point number, gives no
  // output line; it is named once the whole lines are converted.
  konv::Uebergangen uebergangen;
  auto gelesen = [&](int r, std::size_t i, const std::string& pnr) {
    if (DialektVerweigert(r)) uebergangen.Merken(i + 1, grund, r == kDialektAbgeschnitten);
    if (r != 0) return false;
    if (DialektTrim(pnr).empty()) {
      uebergangen.Merken(i + 1, kOhneNummer, false);
      return false;
    }
    return true;
  };
  if (edbs) {
    // The header and end record of this file stay with this conversion: the
    // job's records, which the EDBS export writes, are not touched.
    const EdbsSatzZustand vorher = EdbsSaetze();
    EdbsSatzWerte w;
    EdbsRahmenPruefung rahmen;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      rahmen.Zeile(zeilen[i]);
      if (UtilEdbsZweiterSatz(zeilen[i])) {
        uebergangen.Merken(i + 1, kZweiterSatz, false);
        continue;
      }
      w = EdbsSatzWerte{};
      const int ok = UtilEdbsSatzZerlegen(zeilen[i], edbsArt, w, &grund);
      if (ok == -1 && UtilEdbsSatzanfangAbgeschnitten(zeilen[i])) {
        uebergangen.Merken(i + 1, "Der Satz endet vor Spalte 26, bevor seine Art zu erkennen ist.");
        continue;
      }
      if (!gelesen(ok, i, w.pnr)) continue;
      if (Zeile(w.pnr, w.rechts, w.hoch, w.hoehe, w.code, w.attribute.vermarkungsart,
                w.attribute.lagegenauigkeit, zeile, grund) != 0) {
        EdbsSaetze() = vorher;
        return konv::Abbruch(eingabe, i + 1, w.pnr, grund);
      }
      if (edbsArt == 3) {
        zeile += "  Gemark.: " + w.gemarkung;
        if (w.sicherungspunkt) zeile += "  Sich.pkt.";
      }
      aus.push_back(std::move(zeile));
    }
    EdbsSaetze() = vorher;
    // A file whose tail is lost gives no output: its points are not all
    // there.
    if (std::string meldung; !rahmen.Vollstaendig(meldung)) {
      Meldung("Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" +
                  eingabe + "\r" + meldung,
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return -1;
    }
  } else {
    std::string pnr, code, f48, f50, f52;
    double r = 0, h = 0, z = 0;
    // The line after a line cut short is taken for its rest (a line wrapped
    // or broken in two), whatever it holds: named, never converted, as a
    // rest that happens to fill the columns would give another point.
    bool nachAbgeschnitten = false;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      const std::string& t = zeilen[i];
      if (konv::Leer(t)) continue;
      if (nachAbgeschnitten) {
        nachAbgeschnitten = false;
        uebergangen.Merken(i + 1, konv::kRest);
        continue;
      }
      if (art == 0 ? UtilKatasterZweiterPunkt(t) : UtilAlkKatasterZweiterPunkt(t)) {
        uebergangen.Merken(i + 1, kZweiterPunkt, false);
        continue;
      }
      // A line the reader refuses (shorter than 35 characters, or a
      // Rechtswert or Hochwert without a number) gives no output line.
      const int ok =
          art == 1
              ? UtilAlkKatasterZeileZerlegen(t, pnr, r, h, z, code, f48, f50, f52, &grund)
              : UtilKatasterZeileZerlegen(t, pnr, r, h, z, code, f48, f50, f52, kodierung, &grund);
      nachAbgeschnitten = ok == kDialektAbgeschnitten;
      if (!gelesen(ok, i, pnr)) continue;
      if (Zeile(pnr, r, h, z, code, f52, f48, zeile, grund) != 0)
        return konv::Abbruch(eingabe, i + 1, pnr, grund);
      aus.push_back(std::move(zeile));
    }
  }
  // A file of which no line could be converted gives no output: it is
  // said so, with the lines passed over (a file of foreign records only,
  // an EDBS file without point records: without a point).
  if (aus.empty() && !uebergangen.leer()) {
    uebergangen.Melden(eingabe, true);
    return -1;
  }
  if (aus.empty() && !std::all_of(zeilen.begin(), zeilen.end(), konv::Leer)) {
    Meldung("Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\rDie "
            "Datei\r" +
                eingabe + "\renthält keinen Punkt.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return -1;
  }
  if (konv::AusgabeSchreiben(ausgabe, aus) != 0) return -1;
  uebergangen.Melden(eingabe);
  return 0;
}

namespace {

// HauptEdbsNachKor and HauptKatasterNachKor in one: the loop of a drive.
void KatasterNachKor(Dateidialog& dialog, int laufwerk, bool edbs, int art, bool kodierung) {
  konv::Filter filter{edbs       ? "Alle |*.*"
                      : art == 0 ? "LFS |*.lfs|ASC |*.asc"
                                 : "ALK |*.alk",
                      "KOR- Datei |*.kor", "kor", laufwerk == 0 ? 1 : 2};
  konv::Dateinamen namen;
  for (;;) {
    if (laufwerk != 0) {
      namen.eingabe = Opt().LetztesVerzeichnis + (edbs ? "*.ed?" : "*");
      namen.ausgabe.clear();
    }
    if (DialogEinAusgabeDateinamenAbfragen(namen.eingabe, namen.ausgabe, filter.eingabe,
                                           filter.ausgabe, filter.erweiterung, filter.modus) < 0)
      return;
    if (laufwerk != 0) {
      std::string ziel = (std::filesystem::path(namen.ausgabe).parent_path() /
                          std::filesystem::path(namen.eingabe).filename())
                             .string();
      const std::string vorschlag = ziel;
      if (DateiExistiert(ziel) == 1 &&
          DateiAuswaehlen(dialog, "Katasterdatei", vorschlag, "Alle Dateien|*.*", ziel, "w") != 0)
        continue;
      if (!Kopieren(namen.eingabe, ziel)) continue;
    }
    int edbsArt = 0;
    if (edbs) {
      edbsArt =
          DialogAuswahlAbfragen("EDBS- Datei", kEdbsArten[0], kEdbsArten[1], kEdbsArten[2], 7200);
      if (edbsArt < 0) return;
    }
    const konv::Sanduhr sanduhr;
    KatasterDateiKonvertieren(namen.eingabe, namen.ausgabe, edbs, edbsArt, art, kodierung);
  }
}

}  // namespace

void MenüKonvertierenKatClick(QxarvoMDIForm& haupt, int index) {
  const int laufwerk = index / 10;
  const int art = index % 10;
  if (laufwerk > 2 || index < 0 || art > 3) return;
  Dateidialog& d = haupt.QxarvoEntladenCommonDialog;
  switch (art) {
    case 0:
      KatasterNachKor(d, laufwerk, true, 0, false);
      break;
    case 1:
      KatasterNachKor(d, laufwerk, false, 0, false);
      break;
    case 2:
      KatasterNachKor(d, laufwerk, false, 0, true);
      break;
    case 3:
      KatasterNachKor(d, laufwerk, false, 1, false);
      break;
    default:
      break;
  }
}
