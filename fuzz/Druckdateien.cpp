// Fuzzes the text files read for printing and for corrections: the printing
// of a text file, a Protokoll and the Einzelprotokoll on a recording printer
// (the line reader of the print module), the print preparation of area and
// POL listings (Druckaufbereitung), and the three commands of the
// correction from a file (Berichtigung: coordinate differences, point-number
// correction, coordinate correction with its three kinds), worked through
// their dialogs against a job of a few points.
//
// Input: byte 1 picks the reader (value modulo 10: 0 text file, 1 Protokoll,
// 2 Einzelprotokoll, 3 area listing, 4 POL listing, 5 coordinate
// differences, 6 point-number correction, 7 to 9 coordinate correction
// kinds 0 to 2); the rest is the file, written unchanged to the process
// folder.
//
// Checked: the printing ends its pages; a preparation writes its print
// file or nothing; a correction leaves the store within its limits with
// finite coordinates.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FuzzFenster.h"
#include "FuzzHilfe.h"
#include "protokoll/Druckgeraet.h"
#include "protokoll/Druckmodul.h"
#include "protokoll/LinePrintModul.h"
#include "shell/DialmkForm.h"
#include "shell/Dialog3DateinamenForm.h"
#include "shell/tools/Werkzeuge.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "ui/Ui.h"
#include "ui/User.h"

using fuzzhilfe::Endlich;

namespace {

void Drucken(int wahl, const std::string& datei) {
  AufzeichnungsDruckgeraet g;
  if (!LptDokumentBeginnen(g, datei)) __builtin_trap();
  LptDruckerMetrikLesen(g);
  int hoehe = 0;
  int r = 0;
  switch (wahl) {
    case 0:
      r = LptTextdateiDrucken(datei, g, false, "", hoehe, 2.5);
      break;
    case 1:
      r = LptProtokolldateiDrucken(datei, g, false, "", hoehe, 2.5);
      break;
    default:
      r = LptEinzelprotokollDrucken(datei, g, false, "", hoehe);
      break;
  }
  if (r != 0) __builtin_trap();  // the file is there and readable
  LptDokumentBeenden(g);
  if (!g.DokumentBeendet()) __builtin_trap();
}

void Aufbereiten(int wahl, const std::string& datei) {
  const std::string aus = (fuzzhilfe::Prozessordner().pfad() / "druck.prn").string();
  std::filesystem::remove(aus);
  int r = 0;
  if (wahl == 3) {
    r = FltDruckdateiSchreiben(datei, aus, 1, 4);
  } else {
    std::string letzter;
    r = PolDruckdateiSchreiben(datei, aus, 1, 2, 3, letzter);
  }
  if ((r == 0) != std::filesystem::exists(aus)) __builtin_trap();
}

// The correction commands: the file in the one-file dialog, the value
// window confirmed with its defaults, then the command's own work on the
// store and the Protokoll.
void Berichtigen(ui::HeadlessBackend& h, int wahl, const std::string& datei) {
  Koordinatenspeicher& kor = Kor();
  const Punktattribute frisch{};
  kor.PunktAnhaengen("1", 3512400.000, 5612400.000, 100.0, "01", frisch);
  kor.PunktAnhaengen("2", 3512410.000, 5612400.000, 0.0, "", frisch);
  kor.PunktAnhaengen("10", 3512400.005, 5612410.000, 101.5, "07", frisch);
  kor.PunktAnhaengen("1001", 3512500.000, 5612500.000, 0.0, "", frisch);
  KorSortieren();
  Protokoll().ProtokollDateiname = (fuzzhilfe::Prozessordner().pfad() / "job.dru").string();
  std::filesystem::remove(Protokoll().ProtokollDateiname);
  h.expectModal<QxDialog3DateinamenForm>([](QxDialog3DateinamenForm& w) {
    ui::user::click(w.Dialog3F_Datei(0));
    ui::user::click(w.Dialog3F_Start(0));
  });
  h.answerFile({datei});
  if (wahl != 5)
    h.expectModal<QxDialmkForm>([](QxDialmkForm& f) { ui::user::click(f.Dialog_Wahlfeld1); });
  switch (wahl) {
    case 5:
      MenüBearbeitenDxDyClick();
      break;
    case 6:
      MenüBearbeitenPBerichtClick();
      break;
    default:
      MenüBearbeitenKBerichtClick(wahl - 7);
      break;
  }
  if (kor.KorAnzahl() < 0 || kor.KorAnzahl() > 4) __builtin_trap();
  for (int k = 0; k < kor.KorAnzahl(); ++k) {
    Endlich(kor.KorRechts(k));
    Endlich(kor.KorHoch(k));
    Endlich(kor.KorHoehe(k));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  if (n < 1) return 0;
  fuzzhilfe::Fensterlauf lauf;
  ui::HeadlessBackend& h = lauf.h();
  const int wahl = daten[0] % 10;
  const std::string datei = fuzzhilfe::DateiSchreiben("ein.txt", fuzzhilfe::Text(daten + 1, n - 1));
  if (wahl < 3)
    Drucken(wahl, datei);
  else if (wahl < 5)
    Aufbereiten(wahl, datei);
  else
    Berichtigen(h, wahl, datei);
  return 0;
}
