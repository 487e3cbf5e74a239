// The Zeiss conversions from the main window's menu "&Konverter", as a
// surveyor starts them: the input and output file in the two-file dialog,
// the conversion, the dialog again (cancelled). A record whose keyword is
// damaged refuses the file, naming the line; no output file is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Menuetestfall.h"
#include "shell/Dialog2DateinamenForm.h"
#include "store/Meldung.h"
#include "ui/User.h"

namespace fs = std::filesystem;

namespace {

class ZeissMenue : public fenstertest::Menuetestfall {
 protected:
  // One conversion through the menu item: both names chosen, the message
  // of the conversion (when one is expected) answered, then the dialog
  // cancelled.
  void Umwandeln(ui::MenuItem& m, const std::string& ein, const std::string& aus,
                 const std::string& meldung = {}) {
    job.h.expectModal<QxDialog2DateinamenForm>([](QxDialog2DateinamenForm& w) {
      ui::user::click(w.Dialog2F_Datei(0));
      ui::user::click(w.Dialog2F_Datei(1));
      ui::user::click(w.Dialog2F_Start(0));
    });
    job.h.answerFile({ein});
    job.h.answerFile({aus});
    if (!meldung.empty()) job.h.answerMessage(kMeldungOK, meldung);
    job.h.expectModal<QxDialog2DateinamenForm>(
        [](QxDialog2DateinamenForm& w) { ui::user::click(w.Dialog2F_Start(1)); });
    for (ui::Control* c = &m; c; c = c->container()) {
      c->setVisible(true);
      c->setEnabled(true);
    }
    ui::user::click(m);
  }
  static std::string Abbruch(const std::string& ein, const std::string& wo,
                             const std::string& grund) {
    return "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" + ein +
           "\r" + wo + ":\r" + grund;
  }
};

// A level record of 112 columns: each text at its column.
std::string Satz(std::vector<std::pair<std::size_t, std::string>> felder) {
  std::string z(112, ' ');
  for (const auto& [spalte, text] : felder) z.replace(spalte - 1, text.size(), text);
  return z;
}

// A foresight on 102 (0.70000 m, 25 m) after the backsight on 100 (1.50000
// m, 20 m), its height 100.8000 in the record after it: the GSI line of 102
// carries the foresight's reading with the sight kind 2 (info 2108). With
// "Lv" damaged to "LX" the record was passed over and the height record
// written with the backsight's reading, kind 1: a foresight read as a
// backsight, 1.000 m off in the section. Now the file is refused.
TEST_F(ZeissMenue, NivellementMitBeschaedigterSatzart) {
  const auto datei = [&](const std::string& name, const std::string& art) {
    return Datei(name, {"Zugbeginn", Satz({{22, "     100"}, {96, "Z"}, {99, "      100.0000"}}),
                        Satz({{22, "     100"},
                              {50, "Lr"},
                              {53, "       1.50000"},
                              {73, "E"},
                              {76, "        20.000"}}),
                        Satz({{22, "     102"},
                              {50, art},
                              {53, "       0.70000"},
                              {73, "E"},
                              {76, "        25.000"}}),
                        Satz({{22, "     102"}, {96, "Z"}, {99, "      100.8000"}})});
  };
  const std::string ganz = datei("ganz.dat", "Lv");
  Umwandeln(job.haupt().MenüKonvertierenZeissGSI, ganz, Pfad("ganz.niv"));
  EXPECT_EQ(fenstertest::Auftrag::Bytes(Pfad("ganz.niv")),
            "110001+00000100 83..06+01000000 \r\n"
            "110002+00000100 32..00+00020000 331108+00150000 \r\n"
            "110004+00000102 32..00+00025000 332108+00070000 83..06+01008000 \r\n");
  const std::string kaputt = datei("kaputt.dat", "LX");
  Umwandeln(job.haupt().MenüKonvertierenZeissGSI, kaputt, Pfad("kaputt.niv"),
            Abbruch(kaputt, "Zeile 4, Punkt 102",
                    "unbekannte Satzart \"LX\" in Spalte 50 (bekannt: Lr, Lv, Lz, y)."));
  EXPECT_FALSE(fs::exists(Pfad("kaputt.niv")));
}

// M5 records as total stations write them. "th" damaged in the heights
// record: the record was passed over as none of the converter's, the
// station put 1.5 m low and every point 0.2 m; "Y" damaged in the
// coordinate record: the point vanished from the KOR file. Both files are
// refused now.
TEST_F(ZeissMenue, M5MitBeschaedigterSatzart) {
  const std::vector<std::string> m5 = {
      "For M5|Adr 00001|TI  MESSUNG                    |"
      "                      |                      |                      |",
      "For M5|Adr 00002|                               |"
      "m                     |th           1.300m   |ih           1.500m   |",
      "For M5|Adr 00003|PI1                        4711|"
      "SD          25.000m   |Hz        340.0105DMS |V1         88.1230DMS |",
      "For M5|Adr 00004|PI1                        A501|"
      "Y      4512345.678m   |X      5678901.234m   |Z          101.500m   |"};
  // Whole: the station 10000 at (1000, 1000, ih 1.500); 4711 at D 25 m, Hz
  // 340°01'05" = 377.797840 gon, V 88°12'30" = 98.009259 gon: Rechts 1000 +
  // 25 sin Hz sin V = 991.461, Hoch 1000 + 25 cos Hz sin V = 1023.484, Höhe
  // 1.500 + 25 cos V - 1.300 = 0.982.
  const std::string ganz = Datei("ganz.dat", m5);
  Umwandeln(job.haupt().MenüKonvertierenZeissStapel(2), ganz, Pfad("ganz.kor"));
  EXPECT_EQ(fenstertest::Auftrag::Bytes(Pfad("ganz.kor")),
            "         10000      1000.000      1000.000       1.500  Standpunkt\r\n"
            "         00003       991.461      1023.484       0.982  4711\r\n");

  std::vector<std::string> z = m5;
  z[1].replace(72, 2, "tX");
  const std::string hoehen = Datei("hoehen.dat", z);
  Umwandeln(job.haupt().MenüKonvertierenZeissStapel(2), hoehen, Pfad("hoehen.kor"),
            Abbruch(hoehen, "Zeile 2, Adresse 00002",
                    "Satzart beschädigt: \"   \" \"m \" \"tX\" \"ih\" (Spalten 18, 50, 73, 96) ist "
                    "keine Satzart der M5-Datei"));
  EXPECT_FALSE(fs::exists(Pfad("hoehen.kor")));

  z = m5;
  z[3].replace(49, 1, "X");
  const std::string punkt = Datei("punkt.dat", z);
  Umwandeln(job.haupt().MenüKonvertierenZeissKOR, punkt, Pfad("punkt.kor"),
            Abbruch(punkt, "Zeile 4, Adresse 00004",
                    "Satzart beschädigt: \"PI1\" \"X \" \"X \" \"Z \" (Spalten 18, 50, 73, 96) "
                    "ist keine Satzart der M5-Datei"));
  EXPECT_FALSE(fs::exists(Pfad("punkt.kor")));
}

}  // namespace
