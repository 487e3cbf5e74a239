// QxDruckmodul core: lines, targets, paging and the record header.
#include "protokoll/Druckmodul.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "protokoll/DruckIntern.h"
#include "protokoll/Protokollfenster.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace {

constexpr std::string_view kEinzug = "      ";  // 6 blanks: indentation of header lines
constexpr int kSeitenzeilen = 50;               // counted lines per page
constexpr std::size_t kFensterHoechstzeichen = 32001;

// Tells that a piece could not be appended to the file.
void SchreibfehlerMelden(const std::string& name) {
  Meldung("Fehler aufgetreten beim Schreiben in\r" + name, MeldungsKnoepfe::OK,
          MeldungsSymbol::Keins, "Quorvane");
}

// Appends a whole piece to the file. On failure the file is cut back to its former
// length, so a record is on disk whole or not at all.
bool StueckAnhaengen(const std::string& name, const std::string& text) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::uintmax_t vorher = fs::file_size(name, ec);
  const bool gab_es = !ec;
  const bool fehlte = ec == std::errc::no_such_file_or_directory;
  std::string fehler;
  if (TextdateiRohAnhaengen(name, text, fehler)) return true;
  std::error_code ec2;
  if (gab_es) {
    if (fs::file_size(name, ec2) > vorher && !ec2) fs::resize_file(name, vorher, ec2);
  } else if (fehlte && fs::is_regular_file(name, ec2)) {
    // The file this call created holds at most a piece of the record: it goes again.
    fs::remove(name, ec2);
  }
  return false;
}

// The file text right-aligned in the box, or "..." and its last 67 characters when it
// has 70 characters or more.
std::string Dateizeile(const std::string& k) {
  const std::string& r = Protokoll().DruckRahmenzeichen;
  const int laenge = BibLaenge(k);
  if (laenge < 70) return std::string(kEinzug) + r + BibLeerzeichen(70 - laenge) + k + r;
  return std::string(kEinzug) + r + "..." + BibRechts(k, 67) + r;
}

// The column heading chosen by the first 8 characters of the title.
DruckStatus SpaltenNachTitel(const std::string& titel) {
  if (BibLaenge(titel) < 8) return DruckStatus::Geschrieben;
  const std::string key = BibKopfText(BibLinks(titel, 8));
  ProtokollZustand& p = Protokoll();
  if (key == "VR 24.40") return DruckSpaltenLinienelemente();
  if (key == "VR 08.40") return DruckSpaltenPolarelemente();
  if (key == "VR 22.10") return DruckSpaltenEntfernungskontrolle();
  if (key == "VR 22.00") return DruckSpaltenMesslinie();
  if (key == "VR 19.70") return DruckSpaltenPolarePunkte(p.DruckFStatModus);
  if (key == "VR 09.00" || key == "VR 09.40" || key == "VR 23.10") return DruckSpaltenSchnitt();
  if (key == "VR 09.50") return DruckSpaltenKreismittelpunkt();
  if (key == "VR 65.00") return DruckSpaltenFlaeche();
  if (key == "VR 10.00" || key == "VR 11.00") return DruckSpaltenSchnittRichtung();
  if (key == "VR 19.10") return DruckSpaltenPolygonzug();
  if (key == "Koordina" || key == "Punktnum") return DruckSpaltenSollIst(p.DruckZusatztitel, 0);
  if (key == "Höhenübe") return DruckSpaltenSollIst(p.DruckZusatztitel, 1);
  return DruckStatus::Geschrieben;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// State

ProtokollZustand& Protokoll() {
  static ProtokollZustand zustand;
  return zustand;
}

void ProtokollZuruecksetzen() {
  ProtokollZustand& p = Protokoll();
  p = ProtokollZustand{};
  p.EinzelprotokollName = (Programmordner() / "QuorvaneProt.tmp").string();
  ProtokollfensterSetzen(nullptr);
  ProtokollfensterAufschieben(false);
  ProtokollfensterAktuell().Leeren();
  ProtokollfensterAktuell().AngezeigtSetzen(true);
}

// ---------------------------------------------------------------------------------------
// Files and lines

namespace {
// The collection in force (DruckSammlung): its file and what was closed into it.
struct Sammlung {
  bool aktiv = false;
  std::string name;
  std::string text;
};
Sammlung& AktiveSammlung() {
  static Sammlung s;
  return s;
}
}  // namespace

DruckSammlung::DruckSammlung(std::string name, std::size_t erwartet) {
  Sammlung& s = AktiveSammlung();
  s.aktiv = !name.empty();
  s.name = std::move(name);
  // The collection's buffer keeps its room from one pass to the next: a pass of a
  // few megabytes does not take fresh memory each time.
  s.text.clear();
  if (s.aktiv) s.text.reserve(erwartet);
  // The log window mirrors no more than the file receives.
  if (Einstellungen().OptProtokollfenster) ProtokollfensterAktuell().VolltextVormerken(erwartet);
  ProtokollfensterAufschieben(true);
}

DruckSammlung::~DruckSammlung() { Abschliessen(); }

DruckStatus DruckSammlung::Abschliessen() {
  ProtokollfensterAufschieben(false);
  Sammlung& s = AktiveSammlung();
  if (!s.aktiv) return DruckStatus::Geschrieben;
  s.aktiv = false;
  const std::string name = std::move(s.name);
  s.name.clear();
  if (s.text.empty()) return DruckStatus::Geschrieben;
  const bool geschrieben = StueckAnhaengen(name, s.text);
  s.text.clear();
  if (geschrieben) return DruckStatus::Geschrieben;
  SchreibfehlerMelden(name);
  return DruckStatus::Schreibfehler;
}

DruckDatei::~DruckDatei() { Schliessen(); }

void DruckDatei::Oeffnen(const std::string& name) {
  if (offen_) Schliessen();
  name_ = name;
  puffer_.clear();
  offen_ = true;
}

void DruckDatei::Schreiben(std::string_view text) {
  if (!offen_) {
    fehler_ = true;  // written to a closed file: the line cannot reach the disk
    return;
  }
  puffer_.append(text);
}

void DruckDatei::FehlerVermerken() { fehler_ = true; }

DruckStatus DruckDatei::Schliessen() {
  if (offen_) {
    offen_ = false;
    Sammlung& sammlung = AktiveSammlung();
    if (!puffer_.empty() && sammlung.aktiv && sammlung.name == name_) {
      sammlung.text += puffer_;
      puffer_.clear();
    } else if (!puffer_.empty()) {
      if (!StueckAnhaengen(name_, puffer_)) {
        fehler_ = true;
        // One call of a writer tells its failure once, also when a page
        // break closed its file in between.
        if (!gemeldet_) SchreibfehlerMelden(name_);
        gemeldet_ = true;
      }
      puffer_.clear();
    }
  }
  return fehler_ ? DruckStatus::Schreibfehler : DruckStatus::Geschrieben;
}

void ProtokollfensterAnhaengen(std::string_view text) {
  ProtokollfensterAktuell().Anhaengen(text, Protokoll().ProtokollfensterLimit);
}

void DruckZeile(DruckDatei& f, std::string_view text, int n) {
  ProtokollZustand& p = Protokoll();
  const bool spiegeln = p.DruckZielProtokoll && Einstellungen().OptProtokollfenster;
  Protokollfenster& fenster = ProtokollfensterAktuell();
  if (spiegeln && fenster.AnzeigetextZeichen() >= static_cast<long long>(kFensterHoechstzeichen)) {
    fenster.AnzeigetextSetzen("\r");
    p.DruckZeileOffen = 0;
  }
  p.ProtokollGeschrieben = true;
  f.Schreiben(text);
  if (n > 0) f.Schreiben("\r\n");
  if (!spiegeln || !fenster.Angezeigt()) return;

  // The mirror drops the 6-blank indentation at the start of a line.
  std::string m = BibKopfText(std::string(text));
  if (p.DruckZeileOffen != 1 && m.size() >= 7 && m.compare(0, 6, kEinzug) == 0 &&
      BibLaenge(m) >= 7) {
    m.erase(0, 6);
  }
  if (n > 0) {
    m += "\r\n";
    ProtokollfensterAnhaengen(m);
    p.DruckZeileOffen = 0;
  } else {
    ProtokollfensterAnhaengen(m);
    p.DruckZeileOffen = 1;
  }
}

void DruckZeilenPruefen(DruckDatei& f, int n) {
  ProtokollZustand& p = Protokoll();
  p.DruckZeilenzaehler += n;
  if (p.DruckOhneUmbruch || p.DruckZeilenzaehler <= kSeitenzeilen) return;
  f.Schliessen();
  if (DruckNeueSeite() == DruckStatus::Schreibfehler) f.FehlerVermerken();
  p.DruckZeilenzaehler = 1;
  f.Oeffnen(p.ProtokollDateiname);
}

void DruckZielWechseln(bool einzelprotokoll) {
  ProtokollZustand& p = Protokoll();
  if (einzelprotokoll) {
    p.DruckGesichertDateiname = p.ProtokollDateiname;
    p.DruckGesichertZeilen = p.DruckZeilenzaehler;
    p.DruckGesichertSeite = p.DruckSeitennummer;
    p.ProtokollDateiname = p.EinzelprotokollName;
    p.DruckZeilenzaehler = p.EinzelprotokollZeilen;
    p.DruckSeitennummer = p.EinzelprotokollSeite;
    p.DruckZielProtokoll = false;
  } else {
    p.EinzelprotokollZeilen = p.DruckZeilenzaehler;
    p.EinzelprotokollSeite = p.DruckSeitennummer;
    p.ProtokollDateiname = p.DruckGesichertDateiname;
    p.DruckZeilenzaehler = p.DruckGesichertZeilen;
    p.DruckSeitennummer = p.DruckGesichertSeite;
    p.DruckZielProtokoll = true;
  }
}

void EinzelprotokollNeu() {
  ProtokollZustand& p = Protokoll();
  std::error_code ec;
  if (!p.EinzelprotokollName.empty()) std::filesystem::remove(p.EinzelprotokollName, ec);
  p.EinzelprotokollZeilen = 1;
  p.EinzelprotokollSeite = 1;
}

// ---------------------------------------------------------------------------------------
// Record header, frame, pages

void DruckRahmenzeichenSetzen() {
  ProtokollZustand& p = Protokoll();
  p.DruckRahmenObenLinks = "-";
  p.DruckRahmenWaagrecht = "-";
  p.DruckRahmenObenRechts = "-";
  p.DruckRahmenUntenLinks = "-";
  p.DruckRahmenUntenRechts = "-";
  p.DruckRahmenzeichen = "|";
}

namespace {
std::string Rahmenlinie(const std::string& links, const std::string& rechts) {
  const std::string& waagrecht = Protokoll().DruckRahmenWaagrecht;
  std::string zeile(kEinzug);
  zeile += links;
  for (int i = 0; i < 70; ++i) zeile += waagrecht;
  zeile += rechts;
  return zeile;
}
}  // namespace

void DruckRahmenOben(DruckDatei& f) {
  ProtokollZustand& p = Protokoll();
  DruckZeile(f, Rahmenlinie(p.DruckRahmenObenLinks, p.DruckRahmenObenRechts), 1);
}

void DruckRahmenUnten(DruckDatei& f) {
  ProtokollZustand& p = Protokoll();
  DruckZeile(f, Rahmenlinie(p.DruckRahmenUntenLinks, p.DruckRahmenUntenRechts), 1);
}

DruckStatus DruckKopf() {
  ProtokollZustand& p = Protokoll();
  p.DruckOhneUmbruch = true;
  DruckRahmenzeichenSetzen();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;

  DruckDatei f(p.ProtokollDateiname);
  DruckZeile(f, "", 1);
  DruckRahmenOben(f);
  DruckZeile(f, druck::Produktzeile(), 1);
  DruckZeile(f, Dateizeile(BibTitelText(p.ProtokollKorDatei)), 1);
  DruckZeile(f, druck::Titelzeile(), 1);
  DruckRahmenUnten(f);
  DruckZeile(f,
             Einstellungen().OptRissabfrage
                 ? std::string(kEinzug) + BibTitelText(druck::Rissbezeichnung())
                 : std::string(),
             1);
  DruckZeilenPruefen(f, 7);
  DruckStatus status = f.Schliessen();
  // A header that could not be written gets no heading (its failure is told).
  if (status == DruckStatus::Geschrieben &&
      SpaltenNachTitel(druck::Rechentitel()) == DruckStatus::Schreibfehler) {
    status = DruckStatus::Schreibfehler;
  }
  p.DruckOhneUmbruch = false;
  return status;
}

DruckStatus DruckKopfSollIst(const std::string& name, const std::string& titel,
                             const std::string& dateitext) {
  if (name.empty()) return DruckStatus::KeinZiel;
  DruckRahmenzeichenSetzen();
  const std::string& r = Protokoll().DruckRahmenzeichen;
  std::string t = BibTitelText(titel);
  if (BibLaenge(t) > 70) t = BibLinks(t, 70);  // shortened so the box stays complete
  DruckDatei f(name);
  DruckZeile(f, "", 1);
  DruckRahmenOben(f);
  DruckZeile(f, druck::Produktzeile(), 1);
  DruckZeile(f, std::string(kEinzug) + r + BibLeerzeichen(70 - BibLaenge(t)) + t + r, 1);
  DruckZeile(f, Dateizeile(BibTitelText(dateitext)), 1);
  DruckRahmenUnten(f);
  return f.Schliessen();
}

DruckStatus DruckNeueSeite() {
  DruckStatus vorschub = DruckSeitenvorschub();
  DruckStatus kopf = DruckKopf();
  if (vorschub == DruckStatus::Schreibfehler || kopf == DruckStatus::Schreibfehler) {
    return DruckStatus::Schreibfehler;
  }
  return kopf;
}

DruckStatus DruckSeitenvorschub() {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  f.Schreiben("\f");
  p.DruckZeilenzaehler = 1;
  p.DruckSeitennummer += 1;
  return f.Schliessen();
}

DruckStatus DruckDateiSeitenvorschub(const std::string& name) {
  if (name.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(name);
  f.Schreiben("\f");
  return f.Schliessen();
}

DruckStatus DruckLeerzeile() {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  DruckZeile(f, "", 1);
  return f.Schliessen();
}

// ---------------------------------------------------------------------------------------
// Tolerance marks

bool DruckMitWarnmarken() { return druck::Warnstufe() > 1; }

std::string Warnmarke(double wert, double grenzeKlein, double grenzeGross, std::string_view drei,
                      std::string_view sechs) {
  if (wert > grenzeGross) return std::string(sechs);
  if (wert > grenzeKlein) return std::string(drei);
  return {};
}

// ---------------------------------------------------------------------------------------
// Heading frame

namespace druck {
DruckStatus KopfzeilenSchreiben(std::initializer_list<std::string_view> zeilen) {
  DruckRahmenzeichenSetzen();
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  for (std::string_view z : zeilen) DruckZeile(f, z, 1);
  DruckZeilenPruefen(f, static_cast<int>(zeilen.size()));
  return f.Schliessen();
}
}  // namespace druck

// ---------------------------------------------------------------------------------------
// Program-wide values of the store

namespace druck {
std::string DatumUndZeit() {
  const std::time_t t = std::chrono::system_clock::to_time_t(Jetzt());
  std::tm tm{};
  localtime_r(&t, &tm);
  char puffer[32];
  std::strftime(puffer, sizeof puffer, "%d.%m.%Y   %H:%M", &tm);
  return puffer;
}

std::string TitelOhneNummer(const std::string& titel) {
  if (titel.rfind("VR", 0) == 0 && BibLaenge(titel) > 8) return BibMitte(titel, 10);
  return titel;
}

double Zahlwert(const Wert& w) {
  if (w.istZahl()) return w.zahl();
  return BibZahlAusText(w.text()).value_or(0.0);
}

std::string Rechentitel() { return Opt().RechenTitel; }
std::string BerechnungsnummerText() { return BibTextAusWert(Opt().Berechnungsnummer); }
std::string Rissbezeichnung() { return BibTextAusWert(Opt().Rissbezeichnung); }
int Nachkommastellen() { return Opt().Nachkommastellen; }
double Warnstufe() { return Opt().Warnstufe; }

// "|" + "Quorvane" + 21 blanks + (40 - 18) blanks + date and time + " |".
std::string Produktzeile() {
  const std::string d = druck::DatumUndZeit();
  return std::string(kEinzug) + Protokoll().DruckRahmenzeichen + "Quorvane" + BibLeerzeichen(21) +
         BibLeerzeichen(40 - BibLaenge(d)) + d + " " + Protokoll().DruckRahmenzeichen;
}

// Title, BerNr and page: "|" t 10 blanks b (52 - |t| - |b|) blanks "Seite" page(3) "|".
// A title that does not fit beside b is shortened (and b itself when it alone is longer
// than the room), so the box line is always 72 characters.
std::string Titelzeile() {
  ProtokollZustand& p = Protokoll();
  std::string t = druck::TitelOhneNummer(druck::Rechentitel());
  std::string b = Einstellungen().OptRissabfrage ? "(" + druck::BerechnungsnummerText() + ")" : "";
  if (BibLaenge(b) > 52) b = BibLinks(b, 52);
  const int platz = 52 - BibLaenge(b);
  if (BibLaenge(t) > platz) t = BibLinks(t, platz);
  return std::string(kEinzug) + p.DruckRahmenzeichen + t + BibLeerzeichen(10) + b +
         BibLeerzeichen(52 - BibLaenge(t) - BibLaenge(b)) + "Seite" +
         BibFormatDezimal(Wert(static_cast<double>(p.DruckSeitennummer)), 3) + p.DruckRahmenzeichen;
}

}  // namespace druck
