#pragma once
// QxTheoForm: "Quorvane TheoForm". Receives a total station's GSI lines over
// a serial port (or replays an emulation file one line per click), keeps
// every line in the raw-data file ("Rohdatendatei", qxtheo.gsi) and hands
// its values to the waiting window: the free-stationing window (through
// its TheoEmpfaenger entries, by its focused field), or, when no window
// waits, the point store (a coordinate line becomes a point with a blue
// mark).
//
// Reception is event driven: "Empfangen COM1/COM2" opens the port and
// returns; each arrival of bytes is appended to the line buffer, the buffer
// is split at every line end (CR LF, LF or CR alone, as the instrument is
// set) and the complete lines are processed in order (a rest without its
// end waits for the next bytes). "Stop", "Ende", unloading and any failure
// close the port; when a reception ends, a last line without its end is
// taken when it is a whole line (whole words, and the words of a line that
// came whole before it: the transfer may have broken off after any word),
// else kept in the raw-data file as it came and named in a message with
// what it holds. A line the file readers refuse (cut, its first word
// damaged) and a GSI-16 line are named and go nowhere.
//
// Per line: a trailing "?" CR LF is dropped (QxTheoFragezeichenWeg); the
// line goes into the raw-data file as received, code words included (CR LF
// added unless it ends with LF; LF after a lone CR); the reduction check
// (GsiTheoPunkt: laser or optical points, or the warning that the
// instrument reduced already) and the three-observation construction after
// code block 181 (GsiTheoGeradenschnitt) change only the line the points
// are made from (the construction's first two observations go nowhere, its
// result is written in place of the third); then the dispatch.
//
// Settings live in QuorvaneTh.ini (port, settings, raw-data file, reduction
// mode; lines 6 and 7 the device files of COM1 and COM2, line 8 the
// emulation file). The raw-data file defaults to qxtheo.gsi in $TMPDIR,
// else in the program folder; the emulation file to 0751003.gsi in the
// program folder.
#include <array>
#include <cstddef>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "store/DateiDienste.h"
#include "ui/Form.h"
#include "ui/Serial.h"

class TheoEmpfaenger;

// A line of at least 3 characters ending with "?", CR, LF loses these three.
void QxTheoFragezeichenWeg(std::string& zeile);

class QxTheoForm : public ui::Form {
 public:
  QxTheoForm();
  ~QxTheoForm() override;

  // clang-format off
  //                                                       name                      left   top  width height caption                         tab  container
  ui::Frame&  QxTheoHinweise         = add<ui::Frame>   ({"QxTheoHinweise",          120,  120, 6700, 3600, "Hinweise zur Einstellung:"});
  ui::ControlArray<ui::Label> QxTheoText = addArray<ui::Label>("QxTheoText", {
  //                                                       index                     left   top  width height caption
                                                          {0,                        120,  270, 5660,  285, "Einstellungen am Theo (in KONF | GSI- Kommunikations- Param.) :", ui::kNoTabIndex, &QxTheoHinweise},
                                                          {1,                        240,  630, 1100,  285, "Baudrate:",                     ui::kNoTabIndex, &QxTheoHinweise},
                                                          {2,                        240,  990, 1100,  285, "Parität:",                      ui::kNoTabIndex, &QxTheoHinweise},
                                                          {3,                        240, 1350, 1100,  285, "Datenbit:",                     ui::kNoTabIndex, &QxTheoHinweise},
                                                          {4,                        240, 1710, 1100,  285, "Stopbits:",                     ui::kNoTabIndex, &QxTheoHinweise},
                                                          {5,                        240, 2070, 2000,  285, "Protokoll: kein",               ui::kNoTabIndex, &QxTheoHinweise},
                                                          {6,                        120, 2400, 6460,  285, "Wichtig: muß nach jedem Ausschalten im Gerät wieder neu gesetzt werden !", ui::kNoTabIndex, &QxTheoHinweise},
                                                          {7,                        120, 2730, 5660,  285, "Einstellungen am Theo (in AUFST) :", ui::kNoTabIndex, &QxTheoHinweise},
                                                          {8,                        240, 3000, 2000,  285, "Endmarke: CR LF",               ui::kNoTabIndex, &QxTheoHinweise},
                                                          {9,                        240, 3270, 2000,  285, "Datenträger: RS232",            ui::kNoTabIndex, &QxTheoHinweise}});
  ui::ComboBox& QxTheoBaudrate       = add<ui::ComboBox>({"QxTheoBaudrate",          1400,  600, 1100,  315, "",                             0, &QxTheoHinweise});
  ui::ComboBox& QxTheoParität        = add<ui::ComboBox>({"QxTheoParität",           1400,  960, 1100,  315, "",                             1, &QxTheoHinweise});
  ui::ComboBox& QxTheoDatenbit       = add<ui::ComboBox>({"QxTheoDatenbit",          1400, 1320, 1100,  315, "",                             2, &QxTheoHinweise});
  ui::ComboBox& QxTheoStopbits       = add<ui::ComboBox>({"QxTheoStopbits",          1400, 1680, 1100,  315, "",                             3, &QxTheoHinweise});
  ui::ControlArray<ui::Button> QxTheoStandard = addArray<ui::Button>("QxTheoStandard", {
                                                          {0,                       2760,  600, 1900,  345, "9600,N,8,1",                    4, &QxTheoHinweise},
                                                          {1,                       2760,  990, 1900,  345, "9600,E,7,1",                    5, &QxTheoHinweise}});
  ui::Frame&  QxTheoKommunikation    = add<ui::Frame>   ({"QxTheoKommunikation",     6940,  120, 2640, 3600, "Kommunikation"});
  ui::ControlArray<ui::Button> QxTheoIO = addArray<ui::Button>("QxTheoIO", {
                                                          {0,                        120,  300, 2400,  400, "Senden COM1",                   6, &QxTheoKommunikation},
                                                          {1,                        120,  300, 2400,  400, "Empfangen  COM1",               7, &QxTheoKommunikation},
                                                          {2,                        120,  780, 2400,  400, "Senden  COM2",                  8, &QxTheoKommunikation},
                                                          {3,                        120,  780, 2400,  400, "Empfangen   COM2",              9, &QxTheoKommunikation},
                                                          {4,                        120, 1260, 2400,  400, "Emulation        1 Zeile",     10, &QxTheoKommunikation},
                                                          {5,                        120, 1740, 2400,  400, "Zeile überlesen",              11, &QxTheoKommunikation}});
  ui::Button& QxTheoStop             = add<ui::Button>  ({"QxTheoStop",               120, 2640, 1150,  400, "Stop",                         12, &QxTheoKommunikation});
  ui::Button& QxTheoEnde             = add<ui::Button>  ({"QxTheoEnde",              1370, 2640, 1150,  400, "Ende",                         13, &QxTheoKommunikation});
  ui::Frame&  QxTheoRohdaten         = add<ui::Frame>   ({"QxTheoRohdaten",           120, 3840, 9460, 1500, "Rohdaten"});
  ui::ComboBox& QxTheoReduktion      = add<ui::ComboBox>({"QxTheoReduktion",          120,  300, 3600,  315, "",                            14, &QxTheoRohdaten});
  ui::Button& QxRohdatendateiÄndern  = add<ui::Button>  ({"QxRohdatendateiÄndern",    120,  690, 1860,  345, "Rohdatendatei:",              15, &QxTheoRohdaten});
  ui::Label&  QxTheoRohdatendatei    = add<ui::Label>   ({"QxTheoRohdatendatei",     2100,  720, 6840,  285, "",                            ui::kNoTabIndex, &QxTheoRohdaten});
  ui::Label&  QxTheoZeilentext       = add<ui::Label>   ({"QxTheoZeilentext",         120, 1110, 1900,  285, "Letzte Rohdatenzeile:",       ui::kNoTabIndex, &QxTheoRohdaten});
  ui::Label&  QxTheoRohdatenzeile    = add<ui::Label>   ({"QxTheoRohdatenzeile",     2100, 1110, 6840,  285, "",                            ui::kNoTabIndex, &QxTheoRohdaten});
  ui::Frame&  QxTheoStatusrahmen     = add<ui::Frame>   ({"QxTheoStatusrahmen",       120, 5460, 9460,  660, "Status"});
  ui::Label&  QxTheoStatus           = add<ui::Label>   ({"QxTheoStatus",             120,  270, 8400,  285, "Keine Verbindung",            ui::kNoTabIndex, &QxTheoStatusrahmen});
  // clang-format on

  // The file dialog of the raw-data file choice.
  Dateidialog QxTheoCommonDialog;

  void onLoad() override;
  void onUnload() override;

  // The click on QxTheoIO(index): 1 receive on COM1, 3 on COM2, 4 one line
  // of the emulation file, 5 skip one line of it.
  void TheoIO_Click(int index);

  // Window state (read by tests).
  int port() const { return port_; }
  const std::string& einstellungen() const { return einstellungen_; }
  const std::string& rohdatendatei() const { return rohdatendatei_; }
  int reduktion() const { return reduktion_; }
  int TheoSchnittZustand() const { return schnittZustand_; }
  const std::array<std::string, 3>& TheoVorgabe() const { return vorgabe_; }
  bool empfangAktiv() const { return empfang_; }
  bool TheoStopp() const { return stopp_; }

  // The longest line the buffer collects; longer input without LF is kept
  // in the raw-data file as it came, and reported once.
  static constexpr std::size_t kPuffergrenze = 65536;

 private:
  void Standard(int i);
  void ReduktionKlick();
  void RohdatendateiAendern();
  void Stop();
  void Ende();
  void Bedienelemente(bool an);
  void PortknoepfeFreigeben();
  // Closes the port. `pufferNehmen`: the lines still in the buffer and a
  // last line without its end are taken (PufferAbschliessen); else they go.
  void EmpfangBeenden(const std::string& status, bool pufferNehmen = false);
  // The next line of the buffer with its end (CR LF, LF or CR); false when
  // no line end is in the buffer.
  bool NaechsteZeile(std::string& zeile);
  // The end of a reception: the complete lines in the buffer, then a rest
  // without its end, taken when whole, else kept in the raw-data file and
  // named. While a line is being processed (a message box of it open) this
  // waits until that line is done.
  void PufferAbschliessen();
  void Ankunft();
  void Ausfall(const std::string& text);
  void EmulationKlick(int index);
  // Steps from the reduction check on; false ends the click (the port is
  // closed then).
  bool ZeileVerarbeiten(std::string puffer, bool emuliert);
  // Appends to the raw-data file (CR LF after a line not ending in LF when
  // `zeilenende`, LF after one ending in CR); false after the message, the
  // port closed.
  bool RohdatenAnhaengen(const std::string& zeile, bool zeilenende);
  // A line of more than one character into the raw-data file and shown as
  // the last raw-data line; false as RohdatenAnhaengen.
  bool RohdatenBehalten(const std::string& zeile);
  void Verteilen(std::string zeile);
  void Messzeile(std::string zeile, TheoEmpfaenger* e);
  void Codeblock(const std::string& zeile, TheoEmpfaenger* e);
  void OhneEmpfaenger(std::string zeile);
  void Fehlerbehandlung(const std::exception& ex);
  std::string Geraet(int port) const;

  int port_ = 2;
  std::string einstellungen_ = "9600,N,8,1";
  std::string rohdatendatei_;
  int reduktion_ = 0;
  double versatz_ = 0.087;
  // The emulation file, read whole at the first click; one line per click.
  std::vector<std::string> emulation_;
  std::size_t emulationZeile_ = 0;
  bool emulationOffen_ = false;
  int schnittZustand_ = 0;
  std::array<std::string, 3> schnittZeilen_;
  std::array<std::string, 3> vorgabe_;
  bool stopp_ = false;
  bool warnung_ = false;
  bool ueberlaufGemeldet_ = false;
  bool empfang_ = false;
  bool laden_ = false;
  bool inAnkunft_ = false;
  bool nachholen_ = false;
  bool pufferNachholen_ = false;  // PufferAbschliessen once the arrival is done
  bool crOffen_ = false;          // the last line ended with a CR at the end of the bytes
  std::unique_ptr<ui::SerialPort> comm_;
  std::string puffer_;
  // The words of the lines that came whole since the window was loaded
  // (Wortfolge: "11 81 82 83", a code block's "41=61 42 43").
  std::set<std::string> ganzeWortfolgen_;
};
