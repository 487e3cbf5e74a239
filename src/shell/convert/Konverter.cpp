// The menu "&Konverter": the loop shared by the commands, the height list,
// GEOGRAF and free format to KOR, the instrument entries, ASC to KOR, the
// text replacement, and the binding of the entries.
#include "shell/convert/Konverter.h"

#include <optional>

#include "instruments/GsiKonverter.h"
#include "instruments/Zeiss.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/convert/KonverterIntern.h"
#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/DialektFreiesFormat.h"
#include "store/DialektSonstige.h"
#include "store/DialektSpalten.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Utilitiesmodul.h"
#include "store/UtilitiesmodulKor.h"
#include "ui/Backend.h"

namespace konv {

void Schleife(Dateinamen& namen, const Filter& filter,
              const std::function<bool(const std::string&, const std::string&)>& durchgang) {
  for (;;) {
    if (DialogEinAusgabeDateinamenAbfragen(namen.eingabe, namen.ausgabe, filter.eingabe,
                                           filter.ausgabe, filter.erweiterung, filter.modus) < 0)
      return;
    if (!durchgang(namen.eingabe, namen.ausgabe)) return;
  }
}

bool EingabeLesen(const std::string& eingabe, std::vector<std::string>& zeilen, int code,
                  bool* ohneEnde) {
  return EingabeLesen(eingabe, zeilen, DateiZeilenpruefungFuer(code), ohneEnde);
}

bool EingabeLesen(const std::string& eingabe, std::vector<std::string>& zeilen,
                  DateiZeilenpruefung pruefung, bool* ohneEnde) {
  std::string meldung, fehler, grund;
  Textdateibefund befund;
  bool dateiende = false;
  if (ohneEnde) *ohneEnde = false;
  if (!TextdateiLesen(eingabe, zeilen, fehler, befund)) {
    meldung = "Die Datei\r" + eingabe + "\rkann nicht gelesen werden:\r" + fehler;
  } else if (befund.nul) {
    meldung = "Die Datei\r" + eingabe + "\rist keine Textdatei und wurde nicht gelesen !";
  } else if (const long zeile = DateiZeilenPruefenMit(zeilen, befund.letzteZeileOhneEnde,
                                                      pruefung, grund, &dateiende);
             zeile > 0) {
    meldung = DateiZeilenfehlerText(eingabe, zeile, grund);
  } else {
    if (ohneEnde) *ohneEnde = befund.letzteZeileOhneEnde && !dateiende;
    return true;
  }
  zeilen.clear();
  Meldung(meldung + "\rEs wurde keine Ausgabedatei geschrieben.", MeldungsKnoepfe::OK,
          MeldungsSymbol::Ausruf);
  return false;
}

int AusgabeSchreiben(const std::string& ausgabe, const std::vector<std::string>& zeilen) {
  std::string fehler;
  if (TextdateiSchreiben(ausgabe, zeilen, fehler)) return 0;
  Meldung("Die Datei\r" + ausgabe + "\rkann nicht geschrieben werden:\r" + fehler,
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return -1;
}

int Abbruch(const std::string& eingabe, std::size_t zeile, const std::string& punkt,
            const std::string& grund) {
  Meldung("Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" + eingabe +
              "\rZeile " + std::to_string(zeile) + ", Punkt " + punkt + ":\r" + grund,
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return -1;
}

void Uebergangen::Merken(std::size_t zeile, const std::string& grund, bool abgeschnitten) {
  zeilen_.push_back("Zeile " + std::to_string(zeile) + ": " + grund);
  nurAbgeschnitten_ = nurAbgeschnitten_ && abgeschnitten;
}

void Uebergangen::Melden(const std::string& eingabe, bool nichtsUmgewandelt) const {
  if (zeilen_.empty()) return;
  if (nichtsUmgewandelt) {
    Meldung("Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r"
            "Keine Zeile der Datei\r" +
                eingabe + "\rwurde umgewandelt; übergangen:" + MeldungsListe(zeilen_),
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return;
  }
  Meldung("In der Datei\r" + eingabe +
              (nurAbgeschnitten_ ? "\rwurden abgeschnittene Zeilen übergangen:"
                                 : "\rwurden Zeilen übergangen:") +
              MeldungsListe(zeilen_),
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
}

bool Leer(std::string_view zeile) {
  for (char c : zeile)
    if (c != ' ' && c != '\t' && c != '\0') return false;
  return true;
}

bool Annehmbar(const KorPunkt& p) {
  DateiZeilenPunkt d;
  d.pnr = p.pnr;
  d.rechts = p.rechts;
  d.hoch = p.hoch;
  d.hoehe = p.hoehe;
  return DateiPunktAnnehmbar(d);
}

bool KorEingabeLesen(const std::string& eingabe, const std::function<bool(KorPunkt&)>& punkt) {
  KorPunkt p;
  std::string meldung;
  const int e = DateiKorZeilenweiseLesen(
      eingabe,
      [&p, &punkt](long zeile, long zeilen, const UtilKorZeilenwerte* w) {
        if (!w) return true;
        p.zeilen = static_cast<std::size_t>(zeilen);
        p.pnr.assign(w->pnr);
        p.rechts = w->rechts;
        p.hoch = w->hoch;
        p.hoehe = w->hoehe;
        p.code.assign(w->code);
        p.rest.assign(w->rest);
        p.zeile = static_cast<std::size_t>(zeile);
        return !Annehmbar(p) || punkt(p);
      },
      meldung);
  if (e < 0)
    Meldung(meldung + "\rEs wurde keine Ausgabedatei geschrieben.", MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
  return e == 0;
}

int Zeilenfehler(const std::string& eingabe, std::size_t zeile, const std::string& grund) {
  Meldung(DateiZeilenfehlerText(eingabe, static_cast<long>(zeile), grund) +
              "\rEs wurde keine Ausgabedatei geschrieben.",
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return -1;
}

}  // namespace konv

namespace {

using konv::Abbruch;
using konv::AusgabeSchreiben;
using konv::Dateinamen;
using konv::EingabeLesen;
using konv::Filter;
using konv::Leer;
using konv::Sanduhr;

Rohdatenkonverter Echte() {
  Rohdatenkonverter k;
  k.GsiNachEditier = GsiNachEditier;
  k.GsiAusEditier = GsiAusEditier;
  k.GsiNachKor = GsiNachKor;
  k.ZeissM5NachKor = ZeissM5NachKor;
  k.ZeissM5NachStapel = ZeissM5NachStapel;
  k.GsiZehnZuEins = GsiZehnZuEins;
  k.ZeissNivNachGSI = ZeissNivNachGSI;
  return k;
}

// An instrument conversion: the loop, the converter with both names (its
// answer is not looked at; it shows its own messages).
void Instrumentkonverter(const Filter& filter,
                         const std::function<int(const std::string&, const std::string&)>& k) {
  if (!k) return;
  Dateinamen namen;
  konv::Schleife(namen, filter, [&](const std::string& ein, const std::string& aus) {
    Sanduhr sanduhr;
    k(ein, aus);
    return true;
  });
}

// The M5 batch conversion with its local-coordinates flag.
void M5Stapel(const Filter& filter, bool oertlich) {
  const auto& k = Rohdatenkonverterliste().ZeissM5NachStapel;
  if (!k) return;
  Instrumentkonverter(filter, [&k, oertlich](const std::string& ein, const std::string& aus) {
    return k(ein, aus, oertlich);
  });
}

// A text as Windows-1252 bytes; false when it holds a character Windows-1252
// cannot hold.
bool AlsCp1252(const std::string& text, std::string& bytes) {
  bytes = Cp1252AusUtf8(text);
  return Utf8AusCp1252(bytes) == text;
}

}  // namespace

Rohdatenkonverter& Rohdatenkonverterliste() {
  static Rohdatenkonverter k = Echte();
  return k;
}

void RohdatenkonverterZuruecksetzen() { Rohdatenkonverterliste() = Echte(); }

int HoehenlisteKonvertieren(double deltaH, const std::string& eingabe,
                            const std::string& ausgabe) {
  // Read whole or refused by the one reader of a Höhenliste.
  std::vector<DateiHoehenpunkt> punkte;
  std::string meldung;
  if (!DateiHoehenlisteLesen(eingabe, punkte, meldung)) {
    Meldung(meldung + "\rEs wurde keine Ausgabedatei geschrieben.", MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
    return -1;
  }
  std::vector<std::string> aus;
  aus.reserve(punkte.size());
  std::string zeile, grund;
  for (const DateiHoehenpunkt& p : punkte) {
    // The code goes out with the point. A point without height (0) stays
    // without.
    const double hoehe = p.hoehe == 0.0 ? 0.0 : p.hoehe + deltaH;
    if (UtilHoehenZeileGeprueft(Wert(p.pnr), hoehe, p.code, zeile, grund) != 0)
      return Abbruch(eingabe, static_cast<std::size_t>(p.zeile), p.pnr, grund);
    aus.push_back(std::move(zeile));
  }
  return AusgabeSchreiben(ausgabe, aus);
}

void MenüKonvertierenHliClick(int index) {
  if (index != 0) return;
  double deltaH = 0.0;
  Dateinamen namen;
  konv::Schleife(namen, {"Höhenliste |*.hli", "Höhenliste |*.hli", "hli"},
                 [&](const std::string& eingabe, const std::string& ausgabe) {
                   Wert wert;
                   if (DialogWertAbfragen("Quorvane Additionskonstante", "Delta H",
                                          Wert(BibTextAusWert(Wert(deltaH))), wert, 3) < 0)
                     return true;  // this file is skipped
                   deltaH = wert.zahl();
                   Sanduhr sanduhr;
                   HoehenlisteKonvertieren(deltaH, eingabe, ausgabe);
                   return true;
                 });
}

int GeografDateiKonvertieren(const std::string& eingabe, const std::string& ausgabe) {
  Sanduhr sanduhr;
  std::vector<std::string> zeilen, aus;
  bool ohneEnde = false;
  if (!EingabeLesen(eingabe, zeilen, -1, &ohneEnde)) return -1;
  aus.reserve(zeilen.size());
  // Each line checked and read in one pass (UtilGeografZeileLesen); a file
  // whose lines hold text but no point could not be read.
  UtilKorZeilenwerte w;
  konv::KorPunkt p;
  std::string grund, zeile;
  bool punkt = false;
  std::size_t mitText = 0;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const bool letzte = ohneEnde && i + 1 == zeilen.size();
    const UtilZeileninhalt inhalt = UtilGeografZeileLesen(zeilen[i], letzte, w, grund);
    if (inhalt == UtilZeileninhalt::Fehler) return konv::Zeilenfehler(eingabe, i + 1, grund);
    if (inhalt == UtilZeileninhalt::Keiner) {
      if (mitText == 0 && !Leer(zeilen[i])) mitText = i + 1;
      continue;
    }
    punkt = true;
    p = {std::string(w.pnr), w.rechts, w.hoch, w.hoehe, std::string(w.code), {}, i + 1};
    if (!konv::Annehmbar(p)) continue;
    if (UtilKorZeileGeprueft(Wert(p.pnr), p.rechts, p.hoch, p.hoehe, p.code, zeile, grund) != 0)
      return Abbruch(eingabe, i + 1, p.pnr, grund);
    aus.push_back(std::move(zeile));
  }
  if (!punkt && mitText > 0)
    return konv::Zeilenfehler(eingabe, mitText, UtilKeinePunktzeileGrund("GEOGRAF"));
  return AusgabeSchreiben(ausgabe, aus);
}

int FreiDateiKonvertieren(const FreiSpalten& spalten, const std::string& eingabe,
                          const std::string& ausgabe) {
  Sanduhr sanduhr;
  std::vector<std::string> zeilen, aus;
  bool ohneEnde = false;
  if (!EingabeLesen(eingabe, zeilen, 5, &ohneEnde)) return -1;
  aus.reserve(zeilen.size());
  konv::KorPunkt p;
  std::string grund, zeile;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    // The input is read as the import reads it: a line that is not a whole
    // line of the description (cut short, wrapped, a field that is no
    // number, two lines run into one, no point number) refuses it, named,
    // and nothing is written: a file the import refuses is not converted
    // either, and no point of a damaged line reaches the output.
    p = konv::KorPunkt{};
    int r = UtilFreiZeileZerlegen(zeilen[i], spalten, p.pnr, p.rechts, p.hoch, p.hoehe, p.code,
                                  &grund, ohneEnde && i + 1 == zeilen.size());
    if (r == -1) continue;  // a blank line
    if (r == 0 && DialektTrim(p.pnr).empty()) {
      r = kDialektUnlesbar;
      grund = "Die Zeile hat keine Punktnummer (ihre Punktnummernspalten sind leer).";
    }
    if (r != 0) {
      Meldung(DateiZeilenfehlerText(eingabe, static_cast<long>(i + 1), grund) +
                  "\rEs wurde keine Ausgabedatei geschrieben.",
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return -1;
    }
    // The code goes into the KOR line as its code token: a code the KOR
    // line cannot carry as one (a blank inside, "BAUM EICHE") would read
    // back as another code, so the point is refused as the job's save
    // refuses it.
    if (!UtilKorSymbolGeprueft(Wert(p.pnr), p.code, grund) ||
        UtilKorZeileGeprueft(Wert(p.pnr), p.rechts, p.hoch, p.hoehe, p.code, zeile, grund) != 0)
      return Abbruch(eingabe, i + 1, p.pnr, grund);
    aus.push_back(std::move(zeile));
  }
  return AusgabeSchreiben(ausgabe, aus);
}

void MenüKonvertierenGeografClick() {
  Dateinamen namen;
  konv::Schleife(namen, {"Geograf-in- Datei |*.in", "KOR- Datei |*.kor", "kor"},
                 [](const std::string& eingabe, const std::string& ausgabe) {
                   GeografDateiKonvertieren(eingabe, ausgabe);
                   return true;
                 });
}

void MenüKonvertierenFreiKorClick() {
  FreiSpalten spalten{};
  if (FreiformatFensterZeigen(spalten) == -1) return;
  // A description without the columns of Rechtswert or Hochwert gives no
  // point from any line: said once, as reading a job says it.
  std::string meldung;
  if (!FreiSpaltenMitLage(spalten, meldung)) {
    Meldung(meldung, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return;
  }
  Dateinamen namen;
  konv::Schleife(namen, {"Datei |*.*", "KOR- Datei |*.kor", "kor"},
                 [&spalten](const std::string& eingabe, const std::string& ausgabe) {
                   FreiDateiKonvertieren(spalten, eingabe, ausgabe);
                   return true;
                 });
}

int GpsDateiKonvertieren(int index, const std::string& eingabe, const std::string& ausgabe) {
  Sanduhr sanduhr;
  std::vector<std::string> zeilen, aus;
  bool ohneEnde = false;
  if (!EingabeLesen(eingabe, zeilen, -1, &ohneEnde)) return -1;
  aus.reserve(zeilen.size());
  // Without the leading digit: the text of the value without its first
  // character, for Rechtswert and Hochwert each on its own test. The text
  // is the value's plain digits, so what is left is a number as a whole.
  auto ohneStreifen = [](double& wert) {
    if (wert > 1000000.0)
      wert = BibZahlAusText(BibTextAusWert(Wert(wert)).substr(1)).value_or(wert);
  };
  konv::Uebergangen uebergangen;
  UtilKorZeilenwerte w;
  konv::KorPunkt p;
  std::string grund, zeile;
  // A line the reader refuses is named and not converted, once the other
  // lines are; the line after a line cut short is taken for its rest (a
  // line wrapped or broken in two), named and not converted either.
  bool nachAbgeschnitten = false;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (Leer(zeilen[i])) continue;
    if (nachAbgeschnitten) {
      nachAbgeschnitten = false;
      uebergangen.Merken(i + 1, konv::kRest);
      continue;
    }
    grund.clear();
    const int r = UtilGpsZeileLesen(zeilen[i], ohneEnde && i + 1 == zeilen.size(), w, &grund);
    nachAbgeschnitten = r == kDialektAbgeschnitten;
    if (DialektVerweigert(r)) {
      uebergangen.Merken(i + 1, grund, r == kDialektAbgeschnitten);
      continue;
    }
    if (r != 0) continue;
    p = {std::string(w.pnr), w.rechts, w.hoch, w.hoehe, std::string(w.code), {}, i + 1};
    if (!konv::Annehmbar(p)) continue;
    if (index == 2) {
      ohneStreifen(p.rechts);
      ohneStreifen(p.hoch);
    }
    if (UtilKorZeileGeprueft(Wert(p.pnr), p.rechts, p.hoch, p.hoehe, p.code, zeile, grund) != 0)
      return Abbruch(eingabe, i + 1, p.pnr, grund);
    aus.push_back(std::move(zeile));
  }
  if (aus.empty() && !uebergangen.leer()) {
    uebergangen.Melden(eingabe, true);
    return -1;
  }
  if (AusgabeSchreiben(ausgabe, aus) != 0) return -1;
  uebergangen.Melden(eingabe);
  return 0;
}

void MenüKonvertierenGPSKorClick(int index) {
  if (index != 1 && index != 2) return;
  Dateinamen namen;
  konv::Schleife(namen, {"ASC- Datei |*.asc", "KOR- Datei |*.kor", "kor"},
                 [&](const std::string& eingabe, const std::string& ausgabe) {
                   GpsDateiKonvertieren(index, eingabe, ausgabe);
                   return true;
                 });
}

void HauptTextErsetzen(Dateidialog& dialog, int modus) {
  if (modus != 1) return;
  DateiVerzeichnisVorgeben(dialog);
  std::string name, suchen, ersetzen;
  for (;;) {
    if (DateiAuswaehlen(dialog, "zu ändernde Datei", name, "Alle Dateien|*.*", name, "r") != 0)
      return;
    std::optional<std::string> s = ui::inputBox("Suchen nach...", "Quorvane", suchen);
    if (!s || s->empty()) return;
    suchen = *s;
    if (ersetzen.empty()) ersetzen = suchen;
    std::optional<std::string> e = ui::inputBox("Ersetzen durch...", "Quorvane", ersetzen);
    if (!e || e->empty()) return;
    std::string such, ersatz;
    if (!AlsCp1252(suchen, such) || !AlsCp1252(*e, ersatz)) {
      Meldung("Der Text enthält ein Zeichen, das die Datei nicht aufnehmen kann.",
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return;
    }
    ersatz.resize(such.size(), ' ');
    ersetzen = Utf8AusCp1252(ersatz);
    std::string bytes, fehler;
    if (!DateiBytesLesen(name, bytes, fehler)) {
      Meldung(fehler, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return;
    }
    long anzahl = 0;
    for (std::size_t p = 0; p + such.size() <= bytes.size(); ++p) {
      if (bytes.compare(p, such.size(), such) == 0) {
        bytes.replace(p, such.size(), ersatz);
        ++anzahl;
      }
    }
    if (anzahl > 0 && !DateiBytesSchreiben(name, bytes, fehler)) {
      Meldung(fehler, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return;
    }
    if (anzahl == 0)
      Meldung("Kein Eintrag \"" + suchen + "\" in\r" + name + "\rgefunden");
    else
      Meldung(BibTextAusWert(Wert(static_cast<double>(anzahl))) + " mal \"" + suchen +
              "\" durch \"" + ersetzen + "\" in\r" + name + "\rersetzt");
    DateiVerzeichnisMerken(name);
  }
}

void KonverterBefehleVerbinden(QxarvoMDIForm& haupt) {
  QxarvoMDIForm* h = &haupt;
  h->MenüKonvertierenHli(0).onClick = [] { MenüKonvertierenHliClick(0); };

  // "&Rohdaten".
  auto& k = Rohdatenkonverterliste();
  h->MenüKonvertierenGSIEdit.onClick = [&k] {
    Instrumentkonverter(
        {"GSI |*.gsi|GRE |*.gre|NIV |*.niv|Alle Dateien|*.*",
         "GSI-Edit. |*.egs|GRE-Edit. |*.egr|NIV-Edit. |*.eni|Alle Dateien|*.*", "egs", 2},
        k.GsiNachEditier);
  };
  h->MenüKonvertierenEditGSI.onClick = [&k] {
    Instrumentkonverter({"GSI-Edit. |*.egs|GRE-Edit. |*.egr|NIV-Edit. |*.eni",
                         "GSI |*.gsi|GRE |*.gre|NIV |*.niv", ""},
                        k.GsiAusEditier);
  };
  h->MenüKonvertierenGSIKOR.onClick = [&k] {
    Instrumentkonverter({"GSI |*.gsi|GRE |*.gre|NIV |*.niv", "KOR |*.kor", "kor"}, k.GsiNachKor);
  };
  h->MenüKonvertierenZeissKOR.onClick = [&k] {
    Instrumentkonverter({"*.dat", "KOR |*.kor", "kor"}, k.ZeissM5NachKor);
  };
  h->MenüKonvertierenZeissStapel(0).onClick = [] {
    M5Stapel({"*.dat", "sta |*.sta", "sta"}, false);
  };
  h->MenüKonvertierenZeissStapel(2).onClick = [] {
    M5Stapel({"*.dat", "kor |*.kor", "kor"}, true);
  };
  // "&NIV-Datei->KAFKA-DAT" is bound by the command table (the levelling
  // window).
  h->MenüKonvertierenZehnzueins.onClick = [&k] {
    Instrumentkonverter(
        {"GSI |*.gsi|GRE |*.gre|NIV |*.niv", "GSI |*.gsi|GRE |*.gre|NIV |*.niv", "e*"},
        k.GsiZehnZuEins);
  };
  h->MenüKonvertierenZeissGSI.onClick = [&k] {
    Instrumentkonverter({"*.dat", "NIV |*.niv|GSI |*.gsi|GRE |*.gre", "niv"}, k.ZeissNivNachGSI);
  };
  // "&Disto- Reduktion" has no command; "LT5->Höhenliste" does nothing.
  h->MenüKonvertierenLt5Hli.onClick = [] {};

  for (int i : {0, 1, 2, 10, 11, 12, 13, 20, 22, 23, 30, 40, 50, 60})
    h->MenüKonvertierenKor(i).onClick = [i] { MenüKonvertierenKorClick(i); };
  h->MenüKonvertierenGeograf.onClick = [] { MenüKonvertierenGeografClick(); };
  h->MenüKonvertierenFreiKor.onClick = [] { MenüKonvertierenFreiKorClick(); };
  for (int i : {0, 1, 2, 3})
    h->MenüKonvertierenKat(i).onClick = [h, i] { MenüKonvertierenKatClick(*h, i); };
  h->MenüKonvertierenGeo(0).onClick = [] { MenüKonvertierenGeoClick(0); };
  for (int i : {1, 2})
    h->MenüKonvertierenGPSKor(i).onClick = [i] { MenüKonvertierenGPSKorClick(i); };
}
