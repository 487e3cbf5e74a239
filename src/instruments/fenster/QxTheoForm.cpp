#include "instruments/fenster/QxTheoForm.h"

#include <cstdlib>
#include <exception>

#include "graphics/Grafikmodul.h"
#include "graphics/Punktuebernahme.h"
#include "instruments/GSImodul.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "instruments/GsiTheo.h"
#include "instruments/TheoEmpfaenger.h"
#include "shell/Dialog.h"
#include "shell/forms/Neupunkt.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"

namespace {

// A received line as text for a label or a message: without its line end,
// the bytes read as Windows-1252.
std::string Anzeige(std::string_view zeile) {
  while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r')) zeile.remove_suffix(1);
  return Utf8AusCp1252(zeile);
}

// A point number as the instrument sends it: digits alone lose their leading
// zeros ("00001001" -> "1001"), any other number keeps its trimmed text.
std::string Nummer(const std::string& pnr) {
  std::string t = BibTrimAlles(Wert(Utf8AusCp1252(pnr)));
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return t;
  const auto a = t.find_first_not_of('0');
  return a == std::string::npos ? "0" : t.substr(a);
}

int N() { return Opt().Nachkommastellen; }

// The words of a GSI-8 measurement line or code block that is read whole:
// its word indexes in order, a code block's with its code ("11 81 82 83",
// "41=61 42 43"). Empty for a line of any other kind.
std::string Wortfolge(std::string_view zeile) {
  while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r' || zeile.back() == ' ' ||
                            zeile.back() == '\t'))
    zeile.remove_suffix(1);
  const int typ = GsiZeilentyp8(zeile);
  if (typ != 0 && typ != 1) return {};
  std::string folge;
  for (std::size_t k = 0; k < zeile.size(); k += 16)
    folge += (k > 0 ? " " : "") + std::string(zeile.substr(k, 2));
  if (typ == 1) {
    std::string block;
    GsiCodewerte werte{};
    int anzahl = 0;
    if (GsiWoerter8(zeile, block, werte, anzahl) != 0 || anzahl < 1) return {};
    folge.insert(2, "=" + BibTextAusWert(Wert(werte[0])));
  }
  return folge;
}

// Who a GSI-8 line is about, for a message: "Punkt 1002: " or "Codeblock
// 61: ".
std::string Wer(std::string_view zeile) {
  if (GsiZeilentyp8(zeile) == 1) {
    std::string block;
    GsiCodewerte werte{};
    int anzahl = 0;
    if (GsiWoerter8(zeile, block, werte, anzahl) == 0 && anzahl > 0)
      return "Codeblock " + BibTextAusWert(Wert(werte[0])) + ": ";
    return "Codeblock: ";
  }
  GsiMessblock b;
  b.zeile = std::string(zeile);
  if (GsiMesszeileLesen8(b) == 0) return "Punkt " + BibTextAusWert(b.punktnummer) + ": ";
  return "";
}

std::string Zahl(double v, int breite, int dezimalen) {
  return BibFormatZahl(Wert(v), breite, dezimalen);
}

const char* const kReduziert = "Fehler: Rohdaten bereits im Gerät reduziert !";
const char* const kWirdReduziert = "Achtung: Rohdaten werden im Gerät reduziert !";
const char* const kNeuerStandpunkt =
    "Für neuen Standpunkt bitte Formular verlassen und \rFreie Stationierung / Polaren Anschluß "
    "neu aufrufen !";

}  // namespace

void QxTheoFragezeichenWeg(std::string& zeile) {
  const std::size_t n = zeile.size();
  if (n >= 3 && zeile[n - 3] == '?' && zeile[n - 2] == '\r' && zeile[n - 1] == '\n')
    zeile.resize(n - 3);
}

QxTheoForm::QxTheoForm() : ui::Form("QxTheoForm", ui::FormKind::MdiChild) {
  setCaption("Quorvane TheoForm");
  setDesignClientSize(9700, 6240);
  QxTheoIO(0).setVisible(false);
  QxTheoIO(2).setVisible(false);
  for (const char* t : {"19200", "9600", "4800", "2400"}) QxTheoBaudrate.addItem(t);
  for (const char* t : {"N", "E", "O"}) QxTheoParität.addItem(t);
  for (const char* t : {"7", "8"}) QxTheoDatenbit.addItem(t);
  for (const char* t : {"1", "2"}) QxTheoStopbits.addItem(t);
  for (const char* t :
       {"keine Reduktion", "Reduktion auf LASER- Punkte", "Reduktion auf optische Punkte"})
    QxTheoReduktion.addItem(t);
  QxTheoReduktion.setStyle(ui::ComboBox::Style::DropDownList);

  for (int i : {1, 3, 4, 5}) QxTheoIO(i).onClick = [this, i] { TheoIO_Click(i); };
  for (int i : {0, 1}) QxTheoStandard(i).onClick = [this, i] { Standard(i); };
  QxTheoReduktion.onClick = [this] { ReduktionKlick(); };
  QxRohdatendateiÄndern.onClick = [this] { RohdatendateiAendern(); };
  QxTheoStop.onClick = [this] { Stop(); };
  QxTheoEnde.onClick = [this] { Ende(); };
}

QxTheoForm::~QxTheoForm() = default;

// ---------------------------------------------------------------------------
// Load, unload, settings

void QxTheoForm::onLoad() {
  port_ = 2;
  einstellungen_ = "9600,N,8,1";
  stopp_ = false;
  schnittZustand_ = 0;
  reduktion_ = 0;
  vorgabe_ = {};
  empfang_ = false;
  puffer_.clear();
  ganzeWortfolgen_.clear();
  const char* tmp = std::getenv("TMPDIR");
  const std::string ordner = (tmp && *tmp) ? std::string(tmp) : Programmordner().string();
  rohdatendatei_ = BibPfadVerbinden(ordner, "qxtheo.gsi");
  OptTheodolitLesen(port_, einstellungen_, rohdatendatei_, reduktion_);

  int pos = 1;
  ui::ComboBox* felder[] = {&QxTheoBaudrate, &QxTheoParität, &QxTheoDatenbit, &QxTheoStopbits};
  for (ui::ComboBox* c : felder) {
    std::string feld;
    UtilFeldLesen(einstellungen_, pos, feld, ",");
    ++pos;
    c->setText(feld);
  }
  laden_ = true;
  QxTheoReduktion.setListIndex(reduktion_ >= 0 && reduktion_ <= 2 ? reduktion_ : -1);
  laden_ = false;
  QxTheoRohdatendatei.setCaption(rohdatendatei_);
  QxTheoStatus.setCaption("Keine Verbindung");
  versatz_ = 0.087;
  emulationOffen_ = false;
}

void QxTheoForm::onUnload() {
  stopp_ = true;
  // Closed while receiving: what came is taken before the port goes.
  if (empfang_) EmpfangBeenden("", true);
  if (comm_) comm_->close();
  // A port whose arrival is being handled goes with the window.
  if (!inAnkunft_) comm_.reset();
  empfang_ = false;
  emulation_.clear();
  emulationZeile_ = 0;
  emulationOffen_ = false;
}

void QxTheoForm::Standard(int i) {
  QxTheoBaudrate.setText("9600");
  QxTheoParität.setText(i == 0 ? "N" : "E");
  QxTheoDatenbit.setText(i == 0 ? "8" : "7");
  QxTheoStopbits.setText("1");
}

void QxTheoForm::ReduktionKlick() {
  if (laden_) return;
  reduktion_ = QxTheoReduktion.listIndex();
  OptTheodolitSchreiben(port_, einstellungen_, rohdatendatei_, reduktion_);
}

void QxTheoForm::RohdatendateiAendern() {
  std::string name = rohdatendatei_;
  DateiAuswaehlen(QxTheoCommonDialog, "Rohdatendatei", rohdatendatei_,
                  "GRE- Datei|*.gre|GSI- Datei|*.gsi", name, "a");
  rohdatendatei_ = name;
  QxTheoRohdatendatei.setCaption(rohdatendatei_);
  OptTheodolitSchreiben(port_, einstellungen_, rohdatendatei_, reduktion_);
}

std::string QxTheoForm::Geraet(int port) const {
  const TheodolitGeraete g = OptTheodolitGeraeteLesen();
  return port == 1 ? g.com1 : g.com2;
}

void QxTheoForm::Bedienelemente(bool an) {
  for (int i = 0; i <= 3; ++i) QxTheoIO(i).setEnabled(an);
  for (ui::ComboBox* c : {&QxTheoBaudrate, &QxTheoParität, &QxTheoDatenbit, &QxTheoStopbits})
    c->setEnabled(an);
  QxTheoStandard(0).setEnabled(an);
  QxTheoStandard(1).setEnabled(an);
}

void QxTheoForm::PortknoepfeFreigeben() {
  for (int i = 0; i <= 3; ++i) QxTheoIO(i).setEnabled(true);
}

void QxTheoForm::EmpfangBeenden(const std::string& status, bool pufferNehmen) {
  if (comm_) comm_->close();
  empfang_ = false;
  if (!status.empty()) QxTheoStatus.setCaption(status);
  if (pufferNehmen) {
    PufferAbschliessen();
  } else {
    puffer_.clear();
    crOffen_ = false;
  }
}

void QxTheoForm::Stop() {
  stopp_ = true;
  if (empfang_) EmpfangBeenden("keine Verbindung", true);
  QxTheoIO(1).setEnabled(true);
  QxTheoIO(3).setEnabled(true);
  for (ui::ComboBox* c : {&QxTheoBaudrate, &QxTheoParität, &QxTheoDatenbit, &QxTheoStopbits})
    c->setEnabled(true);
  QxTheoStandard(0).setEnabled(true);
  QxTheoStandard(1).setEnabled(true);
}

void QxTheoForm::Ende() {
  stopp_ = true;
  if (empfang_) EmpfangBeenden("keine Verbindung", true);
  unload();
}

void QxTheoForm::Fehlerbehandlung(const std::exception& ex) {
  EmpfangBeenden("keine Verbindung");
  PortknoepfeFreigeben();
  DialogMeldungProzedurfehler("QxTheoForm.TheoIO_Click", LaufzeitfehlerAus(ex));
}

// ---------------------------------------------------------------------------
// Reception and emulation

void QxTheoForm::TheoIO_Click(int index) {
  try {
    if (vorgabe_[0].empty()) vorgabe_[0] = "01";
    stopp_ = false;
    warnung_ = false;
    ueberlaufGemeldet_ = false;
    port_ = index == 1 ? 1 : 2;
    einstellungen_ = QxTheoBaudrate.text() + "," + QxTheoParität.text() + "," +
                     QxTheoDatenbit.text() + "," + QxTheoStopbits.text();
    OptTheodolitSchreiben(port_, einstellungen_, rohdatendatei_, reduktion_);
    if (index != 1 && index != 3) {
      EmulationKlick(index);
      return;
    }
    if (empfang_) return;
    std::string fehler;
    const auto settings = ui::parseSerialSettings(einstellungen_, fehler);
    if (!settings) {
      Meldung(fehler, MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
      return;
    }
    comm_ = ui::createSerialPort();
    comm_->onArrival = [this] { Ankunft(); };
    comm_->onFailure = [this](const std::string& text) { Ausfall(text); };
    const std::string geraet = Geraet(port_);
    if (std::string f = comm_->open(geraet, *settings); !f.empty()) {
      comm_.reset();
      QxTheoStatus.setCaption("keine Verbindung");
      Meldung(f, MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
      return;
    }
    QxTheoStatus.setCaption("Verbindung geöffnet");
    Bedienelemente(false);
    puffer_.clear();
    crOffen_ = false;
    pufferNachholen_ = false;
    empfang_ = true;
    if (comm_->bytesWaiting() > 0) Ankunft();
  } catch (const std::exception& ex) {
    Fehlerbehandlung(ex);
  }
}

bool QxTheoForm::NaechsteZeile(std::string& zeile) {
  // The LF of a CR LF whose CR ended the last chunk.
  if (crOffen_ && !puffer_.empty()) {
    if (puffer_[0] == '\n') puffer_.erase(0, 1);
    crOffen_ = false;
  }
  const std::size_t e = puffer_.find_first_of("\r\n");
  if (e == std::string::npos) return false;
  std::size_t laenge = e + 1;
  if (puffer_[e] == '\r') {
    if (e + 1 < puffer_.size())
      laenge += puffer_[e + 1] == '\n' ? 1 : 0;
    else
      crOffen_ = true;  // its LF, if any, comes with the next bytes
  }
  zeile = puffer_.substr(0, laenge);
  puffer_.erase(0, laenge);
  return true;
}

void QxTheoForm::Ankunft() {
  if (!empfang_ || !comm_) return;
  // A message box shown for a line lets the surveyor close the window: it
  // stays alive until this arrival is handled.
  const auto halten = shared_from_this();
  if (inAnkunft_) {
    // A message box of a line being processed let events run: the bytes
    // wait in the port until that line is done.
    nachholen_ = true;
    return;
  }
  inAnkunft_ = true;
  try {
    do {
      nachholen_ = false;
      puffer_ += comm_->readAll();
      bool beenden = false;
      std::string zeile;
      while (empfang_ && NaechsteZeile(zeile)) {
        if (!ZeileVerarbeiten(std::move(zeile), false)) break;
        // While the emulation file is open a reception ends after its line;
        // the lines that came with it in the same chunk are still taken.
        beenden = beenden || emulationOffen_ || stopp_;
      }
      if (empfang_ && beenden) {
        EmpfangBeenden("", true);
        PortknoepfeFreigeben();
      }
      if (empfang_ && puffer_.size() > kPuffergrenze) {
        // No line end in sight: the bytes go to the raw-data file as they
        // came, the buffer starts afresh.
        const std::string rest = std::move(puffer_);
        puffer_.clear();
        if (!RohdatenAnhaengen(rest, false)) break;
        if (!ueberlaufGemeldet_) {
          ueberlaufGemeldet_ = true;
          Meldung("Vom Gerät kommen mehr als " + std::to_string(kPuffergrenze) +
                      " Zeichen ohne Zeilenende.\rSie stehen unverändert in der Rohdatendatei, "
                      "werden aber nicht ausgewertet.",
                  MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
        }
      }
    } while (empfang_ && comm_ && (nachholen_ || comm_->bytesWaiting() > 0));
  } catch (const std::exception& ex) {
    inAnkunft_ = false;
    Fehlerbehandlung(ex);
    return;
  }
  inAnkunft_ = false;
  // A reception ended while a line was being processed (Stop clicked in a
  // message box): the rest of the buffer now.
  if (pufferNachholen_) PufferAbschliessen();
}

void QxTheoForm::PufferAbschliessen() {
  if (inAnkunft_) {
    pufferNachholen_ = true;
    return;
  }
  pufferNachholen_ = false;
  try {
    std::string zeile;
    while (NaechsteZeile(zeile))
      if (!ZeileVerarbeiten(std::move(zeile), false)) {
        puffer_.clear();
        return;
      }
    std::string rest = std::move(puffer_);
    puffer_.clear();
    crOffen_ = false;
    if (rest.empty()) return;
    // A last line without its end: taken when it is a whole line, as if
    // its end had come; else kept in the raw-data file as it came and
    // named, its values going nowhere. Whole is a line of whole words that
    // has the words of a line that came whole before it: the transfer may
    // have broken off after any word (a coordinate line after its Hochwert
    // gave the point without its height), so a line with fewer words, or
    // with words no line had before, cannot be told whole.
    std::string ganz = rest + "\r\n";
    std::string pruefen = ganz;
    QxTheoFragezeichenWeg(pruefen);
    std::string grund = GsiZeileFehler(Utf8AusCp1252(pruefen));
    const bool wortweise = grund.empty();  // whole words, but not known whole
    if (const std::string folge = Wortfolge(pruefen);
        grund.empty() && !folge.empty() && !ganzeWortfolgen_.contains(folge)) {
      // The words the whole lines of its kind had after its own.
      std::string fehlen;
      for (const std::string& g : ganzeWortfolgen_)
        if (g.size() > folge.size() && g.compare(0, folge.size() + 1, folge + " ") == 0)
          fehlen = g.substr(folge.size() + 1);
      grund = Wer(pruefen) +
              (fehlen.empty()
                   ? "ohne Zeilenende ist nicht zu erkennen, ob ihr Wörter fehlen (keine Zeile mit "
                     "den Wörtern " + folge + " kam vorher ganz)."
                   : "ihr fehlen die Wörter " + fehlen + ", die die ganzen Zeilen davor hatten.");
    }
    if (grund.empty()) {
      ZeileVerarbeiten(std::move(ganz), false);
      return;
    }
    if (!RohdatenAnhaengen(rest, true)) return;
    QxTheoRohdatenzeile.setCaption(Anzeige(rest));
    Meldung(std::string("Die letzte Zeile vom Gerät kam ohne Zeilenende und ist nicht ") +
                (wortweise ? "als vollständig zu erkennen:\r" : "vollständig:\r") +
                Anzeige(rest) + "\r" + grund +
                "\rSie steht in der Rohdatendatei, wird aber nicht ausgewertet.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  } catch (const std::exception& ex) {
    Fehlerbehandlung(ex);
  }
}

void QxTheoForm::Ausfall(const std::string& text) {
  if (!empfang_) return;
  EmpfangBeenden("keine Verbindung", true);
  PortknoepfeFreigeben();
  Meldung(text, MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
}

void QxTheoForm::EmulationKlick(int index) {
  Bedienelemente(false);
  puffer_.clear();
  crOffen_ = false;
  if (!emulationOffen_) {
    std::string datei = OptTheodolitGeraeteLesen().emulation;
    if (datei.empty()) datei = BibPfadVerbinden(Programmordner().string(), "0751003.gsi");
    // The lines as the instrument sends them: bytes unchanged, split at
    // CR LF, LF or CR.
    std::string bytes, fehler;
    if (!DateiBytesLesen(datei, bytes, fehler)) {
      PortknoepfeFreigeben();
      Meldung("Die Emulationsdatei\r" + datei + "\rkann nicht gelesen werden !\r" + fehler,
              MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
      return;
    }
    emulation_ = TextZeilenTeilen(bytes);
    emulationZeile_ = 0;
    emulationOffen_ = true;
  }
  if (emulationZeile_ >= emulation_.size()) {
    Meldung("Emulationsdatei zuende !");
    unload();
    return;
  }
  std::string zeile = emulation_[emulationZeile_++];
  if (index == 5) return;
  if (!ZeileVerarbeiten(std::move(zeile), true)) PortknoepfeFreigeben();
}

// ---------------------------------------------------------------------------
// One line

bool QxTheoForm::ZeileVerarbeiten(std::string puffer, bool emuliert) {
  // The raw-data file keeps the line as it came (codes and all); the
  // reduction and the construction change only what the points are made
  // from.
  std::string zeile = puffer;
  if (!emuliert) QxTheoFragezeichenWeg(puffer);
  // The words of a line that came whole (with its line end, or a line of
  // the emulation file): a last line without its end is whole when it has
  // the words of one of them.
  if (GsiZeileFehler(Utf8AusCp1252(puffer)).empty())
    if (std::string folge = Wortfolge(puffer); !folge.empty()) ganzeWortfolgen_.insert(folge);
  if (!emuliert) {
    std::string aus;
    const int r = GsiTheoPunkt(puffer, aus, versatz_, reduktion_);
    if (r == -1) {
      if (reduktion_ != 0) {
        Meldung(kReduziert, MeldungsKnoepfe::OK, MeldungsSymbol::Fehler, "Quorvane");
        return RohdatenBehalten(puffer);
      }
      if (!warnung_) {
        warnung_ = true;
        Meldung(kWirdReduziert, MeldungsKnoepfe::OK, MeldungsSymbol::Information, "Quorvane");
      }
      zeile = puffer;
    } else if (r == -2) {
      Meldung(
          "Die reduzierte Zeile hätte einen Wert mit mehr als 8 Stellen und wird nicht "
          "verarbeitet:\r" +
              Anzeige(puffer),
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return RohdatenBehalten(puffer);
    } else {
      zeile = aus;
    }
  }
  // What goes into the raw-data file: the line as received, or the line
  // the construction made of its three observations.
  std::string roh = emuliert ? zeile : puffer;

  if (schnittZustand_ > 0 && GsiZeilentyp8(zeile) == 0) {
    schnittZeilen_[static_cast<std::size_t>(schnittZustand_ - 1)] = zeile;
    QxTheoRohdatenzeile.setCaption("(" + Anzeige(zeile) + ")");
    if (schnittZustand_ < 3) {
      ++schnittZustand_;
      return true;
    }
    std::string aus;
    if (GsiTheoGeradenschnitt(schnittZeilen_, aus) == 0) zeile = aus;
    QxTheoRohdatenzeile.setCaption(Anzeige(zeile));
    schnittZustand_ = 0;
    roh = zeile;
  }

  if (!RohdatenBehalten(roh)) return false;
  Verteilen(std::move(zeile));
  return true;
}

bool QxTheoForm::RohdatenBehalten(const std::string& zeile) {
  if (zeile.size() <= 1) return true;
  if (!RohdatenAnhaengen(zeile, true)) return false;
  QxTheoRohdatenzeile.setCaption(Anzeige(zeile));
  return true;
}

bool QxTheoForm::RohdatenAnhaengen(const std::string& zeile, bool zeilenende) {
  auto melden = [this] {
    EmpfangBeenden("keine Verbindung");
    PortknoepfeFreigeben();
    Meldung("Rohdatendatei\r" + rohdatendatei_ +
                "\rkann nicht geöffnet werden !\rÜberprüfen Sie, ob das Verzeichnis existiert, "
                "\rund die Schreibrechte !",
            MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return false;
  };
  if (DateiExistiert(rohdatendatei_) < 0) return melden();
  std::ofstream f(rohdatendatei_, std::ios::binary | std::ios::app);
  if (!f) return melden();
  f << zeile;
  // A line ended by CR alone gets its LF: the file's lines end in CR LF.
  if (zeilenende && (zeile.empty() || zeile.back() != '\n'))
    f << (!zeile.empty() && zeile.back() == '\r' ? "\n" : "\r\n");
  f.close();
  if (!f) return melden();
  return true;
}

// ---------------------------------------------------------------------------
// Dispatch

void QxTheoForm::Verteilen(std::string zeile) {
  const int typ = GsiZeilentyp8(zeile);
  // A line the file readers refuse stays in the raw-data file, named; its
  // values, read with what is missing as 0, go nowhere: a line that cannot
  // be taken whole (a transfer broken off), and one whose first word is
  // damaged ("10001+…", "1l…"), which is no line of a kind this window
  // takes and went nowhere without a word. So does a GSI-16 line: the
  // window, as the measurement reader of the free stationing, reads GSI-8.
  // (The received bytes are Windows-1252, the reason's texts UTF-8.)
  std::string grund = GsiZeileFehler(Utf8AusCp1252(zeile));
  if (grund.empty() && zeile.size() > 1 && zeile[0] == '*' &&
      GsiZeilentyp16(std::string_view(zeile).substr(1)) >= 0)
    grund = "GSI-16-Zeile: das Fenster liest nur GSI-8-Zeilen (am Gerät einstellen).";
  // A point number with a blank or tab between its characters (a digit
  // damaged into a separator: "+00001 01"; the readers refuse one after the
  // filling zeros, "+0000 001") is no number of the store; the window's
  // number rule would make another number of it.
  if (grund.empty() && typ == 0) {
    GsiMessblock b;
    b.zeile = zeile;
    const std::string pnr = GsiMesszeileLesen8(b) == 0 ? BibTextAusWert(b.punktnummer) : "";
    const std::string getrimmt = BibTrimAlles(Wert(pnr));
    if (getrimmt.find_first_of(" \t") != std::string::npos || getrimmt.size() != pnr.size())
      grund = "Punkt \"" + Utf8AusCp1252(pnr) +
              "\": Leerzeichen oder Tabulator in der Punktnummer (Wort 11).";
  }
  if (!grund.empty()) {
    Meldung("Die empfangene Zeile kann nicht ganz gelesen werden und wird nicht verarbeitet:\r" +
                Anzeige(zeile) + "\r" + grund,
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return;
  }
  TheoEmpfaenger* e = nullptr;
  if (Opt().PunktuebernahmeAktiv && BibKlein(Opt().AufrufendesFormular) == "qxfstatform")
    e = dynamic_cast<TheoEmpfaenger*>(GrafikWartendesFenster());
  switch (typ) {
    case 0:
      if (!Opt().PunktuebernahmeAktiv)
        OhneEmpfaenger(std::move(zeile));
      else if (e)
        Messzeile(std::move(zeile), e);
      return;
    case 1:
      Codeblock(zeile, e);
      return;
    default:
      return;
  }
}

void QxTheoForm::OhneEmpfaenger(std::string zeile) {
  // Only a line that gives a position becomes a point: observation lines
  // stay in the raw-data file (never a point at (0, 0)).
  const std::string roh = zeile;
  std::string pnr, code;
  double rechts = 0, hoch = 0, hoehe = 0;
  bool koordinaten = false, mitHoehe = false;
  UtilGsiZeileZerlegen(zeile, pnr, rechts, hoch, hoehe, code, &koordinaten, nullptr, &mitHoehe);
  // A position whose words cannot be read whole (a foreign character, a
  // Rechtswert without its Hochwert) is no point.
  if (const std::string grund = GsiKoordinatenzeileFehler(Utf8AusCp1252(roh)); !grund.empty()) {
    Meldung(
        "Die empfangene Zeile wird nicht als Punkt gespeichert:\r" + Anzeige(roh) + "\r" + grund,
        MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return;
  }
  if (!koordinaten) return;
  const std::string nummerText = Nummer(pnr);
  if (nummerText.empty()) return;
  Neupunkt p(nummerText, rechts, hoch, mitHoehe ? Wert(hoehe) : Wert(), vorgabe_[0]);
  // The window writes no Protokoll and no batch record of a received point.
  Neupunktsaetze saetze;
  saetze.doppelberechnung = false;
  KorSpeichernAusgabe aus;
  const int r = NeupunktSpeichern(p, saetze, aus);
  if (r < 0 || r == kPunktNeuVerworfen) return;
  // Drawn at once in blue, never registered: the record only needs a
  // handle that is not negative to be drawn. It is the point the store now
  // holds, under the number it holds it by.
  GrafikMarke m;
  m.Handle = 0;
  GrafikMarkeFuellen(m, aus.Nummer, aus.Rechts, aus.Hoch,
                     aus.Hoehe != 0.0 ? std::optional<double>(aus.Hoehe) : std::nullopt,
                     aus.Symbol, 1, kGrafikBlau);
  GrafikPunktZeichnen(m);
}

void QxTheoForm::Messzeile(std::string zeile, TheoEmpfaenger* e) {
  std::string pnr;
  double hz = 0, v = 0, sd = 0;
  Wert ih, rh;
  const int r = UtilTheoGsiZerlegen(zeile, pnr, hz, v, sd, ih, rh);
  const int feld = Opt().AktivesEingabefeld;
  const std::string nummer = Nummer(pnr);
  switch (feld) {
    case 1:
      if (r != 2) {
        Meldung(
            "Vor einer Messung \rStandpunktnummer und Instr.- / Refl.- Höhe\ram Gerät oder in "
            "der Maske speichern !");
        return;
      }
      e->TheoStandpunktMitHoehen(nummer, BibFormatZahl(ih, -1, N()), BibFormatZahl(rh, -1, N()));
      return;
    case 10:
    case 20: {
      const std::string reflh = rh.istLeer() ? vorgabe_[2] : BibFormatZahl(rh, -1, N());
      if (feld == 10)
        e->TheoAnschlussmessung(nummer, Zahl(hz, 3, 4), Zahl(v, 3, 4), Zahl(sd, -1, N()), reflh);
      else
        e->TheoPolarmessung(nummer, Zahl(hz, 3, 4), Zahl(v, 3, 4), Zahl(sd, -1, N()), reflh,
                            vorgabe_[0], vorgabe_[1]);
      return;
    }
    case 30:
    case 31:
      Meldung("Punktnummerneingabe nur manuell oder aus der Grafik !");
      return;
    case 32:
      e->TheoSchnurmessung(nummer, Zahl(hz, 3, 4), Zahl(v, 3, 4), Zahl(sd, -1, N()), vorgabe_[0]);
      return;
    default:
      Meldung("Sie müssen sich in einem Gitterfeld befinden !");
      return;
  }
}

void QxTheoForm::Codeblock(const std::string& zeile, TheoEmpfaenger* e) {
  // The values of this block only (a shorter block never sees the values of
  // an earlier one).
  std::string block;
  GsiCodewerte werte{};
  GsiCodetexte mitText;  // a station number not a whole number keeps its text
  int n = 0;
  if (GsiWoerter8(zeile, block, werte, n, &mitText) != 0 || n < 1) return;
  const long code = static_cast<long>(werte[0]);
  const bool empfaenger = Opt().PunktuebernahmeAktiv && e != nullptr;
  if (code >= 100 && code < 200 && code != 181) {
    const std::string text = std::to_string(code);
    vorgabe_[0] = text.substr(text.size() - 2);
    if (empfaenger) e->TheoAnzeigeSymbolcode(vorgabe_[0]);
  }
  if (!empfaenger) return;
  switch (code) {
    case 50:
      if (n >= 2) {
        vorgabe_[2] = Zahl(werte[1] / 1000.0, -1, N());
        e->TheoAnzeigeReflektorhoehe(vorgabe_[2]);
      }
      return;
    case 60:
      if (n >= 2) {
        const std::string pnr = BibTextAusWert(mitText[1]);
        if (!e->TheoStandpunktFrei()) {
          Meldung(kNeuerStandpunkt);
          return;
        }
        e->TheoNeuerStandpunkt(pnr);
      }
      return;
    case 61:
      if (n >= 2) {
        // Without a third word the reflector height stays the one given
        // before.
        const std::string ih = Zahl(werte[1] / 1000.0, -1, N());
        if (n >= 3) vorgabe_[2] = Zahl(werte[2] / 1000.0, -1, N());
        if (!e->TheoStandpunktFrei()) {
          Meldung(kNeuerStandpunkt);
          return;
        }
        e->TheoAnzeigeReflektorhoehe(vorgabe_[2]);
        e->TheoHoehen(ih, vorgabe_[2]);
      }
      return;
    case 701:
      vorgabe_[1] = "L";
      e->TheoAnzeigeLinienverbindung("Linie");
      return;
    case 731:
      vorgabe_[1] = "K";
      e->TheoAnzeigeLinienverbindung("Kreis");
      return;
    case 702:
    case 734:
      vorgabe_[1] = "";
      e->TheoAnzeigeLinienverbindung("(keine)");
      return;
    case 181:
      if (n == 1) schnittZustand_ = 1;
      return;
    case 99:
      schnittZustand_ = 0;
      return;
    default:
      return;
  }
}
