// The questions and refusals of the traverse, the string line and
// "Punktberichtigung" about a point they would otherwise store wrongly or
// give up, on Qt's offscreen platform with Gauss-Krüger coordinates: each
// message box's text whole and its buttons in German, saved as a
// screenshot into the build folder, and the windows around them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <filesystem>

#include "QtHauptfensterHilfe.h"
#include "batch/Stapelmodul.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxBerichForm.h"
#include "shell/PDoppForm.h"
#include "shell/commands/Befehlstabelle.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "ui/User.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/Stationierungsfenster.h"

namespace {

void Eingeben(ui::Control& c, const char* text) {
  ui::user::type(c, text);
  ui::user::key(c, ui::key::Return);
}

class UebernahmefragenQt : public QtHauptfensterTest {
 protected:
  void SetUp() override {
    BefehlFensterZuruecksetzen();
    QtHauptfensterTest::SetUp();
    StationierungsfensterRegistrieren();
    PunktpflegeInstallieren();
    Einstellungen().OptProtokollfenster = false;
    FormSymbolleisteFreigeben(true);
    Stapel().Stapeldateiname =
        (std::filesystem::path(QUORVANE_BILDORDNER) / "uebernahmefragen-qt.sta").string();
    std::filesystem::remove(Stapel().Stapeldateiname);
  }
  void TearDown() override {
    QtHauptfensterTest::TearDown();
    DienstZuruecksetzen();
  }
};

// The traverse due north from 200 to 300 (200 m): a row typed after an
// empty row is refused naming the row; the traverse of 150 m of legs
// beyond its tolerance asks before it is taken over; computed and not
// taken over, the close box asks.
TEST_F(UebernahmefragenQt, Polygonzug) {
  const double r0 = 4500000.000, h0 = 5600000.000;
  Kor().PunktAnhaengen("200", r0, h0, 0, "", Punktattribute{});
  Kor().PunktAnhaengen("300", r0, h0 + 200, 0, "", Punktattribute{});
  QCoreApplication::processEvents();
  ui::user::click(haupt_->ImagePolygon);
  auto* f = ui::find<QxPolygonForm>();
  ASSERT_NE(f, nullptr);
  Eingeben(f->PolygonZugNr, "4711");
  Eingeben(f->PolygonAnfPnr, "200");
  Eingeben(f->PolygonAnfStrecke, "100");
  for (const char* zelle : {"1", "200", "50", ""}) Eingeben(f->PolygonGitter, zelle);
  ui::user::clickCell(f->PolygonGitter, 2, 0);
  for (const char* zelle : {"2", "200", "50", "", ""}) Eingeben(f->PolygonGitter, zelle);
  Eingeben(f->PolygonEndPnr, "300");
  {
    Frage frage;
    Sobald warten("leere Zeile", Beantworten(frage, "quorvane-polygon-leere-zeile.png", "OK"));
    ui::user::click(f->PolygonRechnen);
    EXPECT_EQ(frage.text.toStdString(),
              "Der Polygonzug kann nicht berechnet werden:\nZeile 2 ist leer, Zeile 3 danach "
              "nicht.\nBitte die leere Zeile ausfüllen oder mit Entf löschen.");
    EXPECT_EQ(frage.knoepfe, (QStringList{"OK"}));
  }
  EXPECT_EQ(f->PolygonRechnen.caption(), "Berechn. starten");
  // Point 2 taken out of the traverse: 150 m of legs between points 200 m
  // apart.
  ui::user::clickCell(f->PolygonGitter, 2, 0);
  ui::user::key(f->PolygonGitter, ui::key::Delete);
  ui::user::click(f->PolygonRechnen);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->PolygonBerechGitter.textMatrix(0, 4), "5600133.333");
  {
    Frage frage;
    Sobald warten("Toleranz", Beantworten(frage, "quorvane-polygon-toleranz.png", "&Nein"));
    ui::user::click(f->PolygonEnd10);
    EXPECT_EQ(frage.text.toStdString(),
              "Der Polygonzug überschreitet die zulässigen Abweichungen:\n\nFL = 50.000 m, "
              "FL(zul) = 0.131 m\n\nNeupunkte trotzdem übernehmen ?");
    EXPECT_EQ(frage.knoepfe, (QStringList{"&Ja", "&Nein"}));
  }
  ASSERT_TRUE(f->isLoaded());
  EXPECT_LT(KorIndex(Wert("1")), 0);
  MdiBild(*f, "Polygonzüge", "quorvane-polygon-nicht-uebernommen.png");
  {
    Frage frage;
    Sobald warten("Schließen", Beantworten(frage, "quorvane-polygon-schliessen.png", "Abbrechen"));
    ui::user::closeByFrame(*f);
    EXPECT_EQ(frage.text.toStdString(),
              "Der berechnete Neupunkt 1 des Polygonzuges ist noch nicht übernommen.\n\nJetzt "
              "übernehmen ?");
    EXPECT_EQ(frage.knoepfe, (QStringList{"&Ja", "&Nein", "Abbrechen"}));
  }
  EXPECT_TRUE(f->isLoaded());
  EXPECT_LT(KorIndex(Wert("1")), 0);
}

// The string line's point 905 typed without its measurement: "Punkt
// übernehmen" refuses it, naming what is missing.
TEST_F(UebernahmefragenQt, SchnurpunktOhneMessung) {
  Kor().PunktAnhaengen("11", 4500000.000, 5600100.000, 0, "", Punktattribute{});
  Kor().PunktAnhaengen("12", 4500100.000, 5600000.000, 0, "", Punktattribute{});
  Kor().PunktAnhaengen("13", 4500000.000, 5599900.000, 0, "", Punktattribute{});
  Kor().PunktAnhaengen("20", 4500010.000, 5599990.000, 0, "", Punktattribute{});
  Kor().PunktAnhaengen("21", 4500010.000, 5600030.000, 0, "", Punktattribute{});
  QCoreApplication::processEvents();
  ui::user::click(haupt_->MenüKatasterFStat);
  auto* f = ui::find<QxFStatForm>();
  ASSERT_NE(f, nullptr);
  Eingeben(f->FstatStandPnr, "100");
  ui::user::key(f->FStatStandSym, ui::key::Return);
  ui::user::key(f->FStatInstrumentenHöhe, ui::key::Return);
  ui::user::key(f->FStatReflektorHöhe, ui::key::Return);
  for (const char* zelle :
       {"11", "375", "100", "100", "", "12", "75", "100", "100", "", "13", "175", "100", "100", ""})
    Eingeben(f->FStatGitter, zelle);
  ui::user::click(f->FstatBerechnen(0));
  ui::user::click(f->FstatBerechnen(2));
  ui::user::click(f->FstatBerechnen(0));
  ASSERT_TRUE(f->FStatSchnurRahmen.visible());
  for (auto [feld, text] : {std::pair{&f->FStatSchnurLiniePnr(0), "20"},
                            {&f->FStatSchnurLiniePnr(1), "21"},
                            {&f->FStatSchnurPnr, "905"},
                            {&f->FStatSchnurHz, ""},
                            {&f->FStatSchnurVk, ""},
                            {&f->FStatSchnursD, ""},
                            {&f->FStatSchnurSy, ""}})
    Eingeben(*feld, text);
  QCoreApplication::processEvents();
  Frage frage;
  Sobald warten("Punkt übernehmen",
                Beantworten(frage, "quorvane-schnurpunkt-ohne-messung.png", "OK"));
  ui::user::click(f->FStatSchnurÜbernehmen);
  EXPECT_EQ(frage.text.toStdString(),
            "Der Punkt 905 ist nicht gemessen (Hz und sD fehlen):\ner wird nicht übernommen.");
  EXPECT_EQ(frage.knoepfe, (QStringList{"OK"}));
  EXPECT_LT(KorIndex(Wert("905")), 0);
  MdiBild(*f, "Freie Stationierung", "quorvane-schnurpunkt-ohne-messung-fenster.png");
}

// "Punktberichtigung": 1001 -> 900, 900 -> 901, 1003 -> 900; row 0's new
// number typed over is refused naming where its point went; the window
// with the rows as they stand; then 1005 averaged into 1006 ("Mitteln")
// shows the mean in its new half.
TEST_F(UebernahmefragenQt, BerichtigungFolgtDemPunkt) {
  for (int k = 0; k < 6; ++k)
    Kor().PunktAnhaengen(std::to_string(1001 + k), 4520100.125 + 7.5 * k, 5610200.5 + 3.25 * k,
                         k % 3 == 0 ? 112.34 : 0.0, std::to_string(k % 4), Punktattribute{});
  QCoreApplication::processEvents();
  ui::user::click(haupt_->MenüKatasterBerpunkt);
  auto* f = ui::find<QxBerichForm>();
  ASSERT_NE(f, nullptr);
  Eingeben(f->AlterPunktPnr(0), "1001");
  Eingeben(f->NeuerPunktPnr(0), "900");
  Eingeben(f->AlterPunktPnr(1), "900");
  Eingeben(f->NeuerPunktPnr(1), "901");
  Eingeben(f->AlterPunktPnr(2), "1003");
  Eingeben(f->NeuerPunktPnr(2), "900");
  ui::user::focus(f->NeuerPunktPnr(0));
  while (!f->NeuerPunktPnr(0).text().empty()) ui::user::key(f->NeuerPunktPnr(0), ui::key::Back);
  ui::user::type(f->NeuerPunktPnr(0), "960");
  {
    Frage frage;
    Sobald warten("Berichtigung", Beantworten(frage, "quorvane-berichtigung-abgewiesen.png", "OK"));
    ui::user::key(f->NeuerPunktPnr(0), ui::key::Return);
    EXPECT_EQ(frage.text.toStdString(),
              "Der Punkt 1001 hat inzwischen die Nummer 901 (nicht mehr 900):\ndie Nummer 960 "
              "wird nicht übernommen.");
  }
  EXPECT_EQ(f->NeuerPunktPnr(0).text(), "900");
  EXPECT_LT(KorIndex(Wert("960")), 0);
  Eingeben(f->AlterPunktPnr(3), "1005");
  Sobald warten("Punkt vorhanden", [] {
    auto* d = ui::find<QxPDoppForm>();
    if (!d || !d->visible()) return false;
    ui::user::click(d->PDoppMitteln);
    return true;
  });
  Eingeben(f->NeuerPunktPnr(3), "1006");
  QCoreApplication::processEvents();
  EXPECT_EQ(f->NeuerPunktRechts(3).caption(), "4520133.875");
  EXPECT_EQ(f->NeuerPunktHoch(3).caption(), "5610215.125");
  MdiBild(*f, "Qxarvo Punktberichtigung", "quorvane-berichtigung-folgt.png");
}

}  // namespace
