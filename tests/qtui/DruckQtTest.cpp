// Printing to a PDF file through the Qt print device, read back with pdftotext
// (poppler-utils; the tests skip when it is missing), and the printer options and
// file-name windows on Qt's offscreen platform with screenshots into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "QtTestHilfe.h"
#include "TestSupport.h"
#include "protokoll/Druckmodul.h"
#include "protokoll/LinePrintModul.h"
#include "qtui/QtDruckgeraet.h"
#include "qtui/QtOberflaeche.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/Startmodul.h"
#include "shell/forms/Formularmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Headless.h"

namespace fs = std::filesystem;

namespace {

// The exit status alone decides: a shell that can't find the program returns non-zero, and the
// version text is thrown away to keep the test log readable.
bool PdftotextDa() { return std::system("pdftotext -v > /dev/null 2>&1") == 0; }

// The text of a PDF file, pages separated by form feeds.
std::string PdfText(const fs::path& pdf) {
  const fs::path txt = pdf.string() + ".txt";
  // -layout keeps the columns of the page, so runs of blanks such as the three in "03.02.2025
  // 09:05" can be searched for. The quotes keep a path with blanks one argument.
  const std::string befehl = "pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'";
  EXPECT_EQ(std::system(befehl.c_str()), 0) << befehl;
  return testsupport::DateiBytes(txt);
}

// pdftotext ends each page with a form feed, so a page counts only once its form feed is found:
// "a\fb\f" gives two pages, and anything after the last form feed is dropped.
std::vector<std::string> Seiten(const std::string& text) {
  std::vector<std::string> s;
  size_t a = 0;
  for (size_t b; (b = text.find('\f', a)) != std::string::npos; a = b + 1)
    s.push_back(text.substr(a, b - a));
  return s;
}

class DruckPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ZustandZuruecksetzen();
    LptZuruecksetzen();
    // The page header carries the date and time; a fixed clock lets the tests search for them
    // literally.
    UhrSetzen([] { return testsupport::Ortszeit(2025, 2, 3, 9, 5); });
    ordner_ = testsupport::FrischerOrdner(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    // The clock is global, so without this the fixed time would reach the tests that run later in
    // the same process.
    UhrSetzen({});
    LptZuruecksetzen();
  }
  // Prints through one of the routines into a PDF file and returns its pages' text.
  std::vector<std::string> Drucken(const std::string& datei, bool protokoll) {
    const fs::path pdf = ordner_ / "druck.pdf";
    auto g = QtDruckgeraet::Pdf(pdf.string());
    // The document and its first page must be open before the metrics are read and the routine
    // runs. The routine starts the further pages itself; only the last one is ended here.
    EXPECT_TRUE(g->DokumentBeginnen(datei));
    EXPECT_TRUE(g->SeiteBeginnen());
    LptDruckerMetrikLesen(*g);
    int hoehe = 0;
    // Without braces this if/else still pairs correctly, because the gtest macros are built to
    // avoid a dangling else.
    if (protokoll)
      EXPECT_EQ(LptProtokolldateiDrucken(datei, *g, false, "Courier", hoehe, 2.5), 0);
    else
      EXPECT_EQ(LptTextdateiDrucken(datei, *g, false, "Courier", hoehe, 2.5), 0);
    g->SeiteBeenden();
    // The PDF is complete only once the document has ended, so its text is read after this.
    EXPECT_TRUE(g->DokumentBeenden());
    return Seiten(PdfText(pdf));
  }
  fs::path ordner_;
};

// Reads only device values and no PDF text, so it needs no pdftotext and never skips.
TEST_F(DruckPdf, PdfIstDateigeraetAusMillimetern) {
  auto g = QtDruckgeraet::Pdf((ordner_ / "m.pdf").string());
  EXPECT_EQ(g->Wert(Geraetewert::Technologie), kTechnologieDatei);
  EXPECT_EQ(g->Wert(Geraetewert::BreiteMm), 210);
  EXPECT_EQ(g->Wert(Geraetewert::HoeheMm), 297);
  EXPECT_EQ(g->Wert(Geraetewert::PixelProZollY), 600);
  LptDruckerMetrikLesen(*g);
  // 210 mm / 25.4 * 600 = 4960.6, so the width is rounded and not cut to 4960.
  EXPECT_EQ(LptDruckbreite(), 4961);  // 21.0 cm at 600 dpi
  EXPECT_EQ(Lpt().LptRandX, 0);
}

// A page takes 50 lines, so 51 is the smallest count that needs a second page.
TEST_F(DruckPdf, Textdatei51ZeilenAufZweiSeiten) {
  if (!PdftotextDa()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  std::string b;
  // The file holds "ü" as the single byte FC, while the text read back is UTF-8; finding "Müller"
  // below therefore also checks the decoding. The escape ends before "l", which is no hex digit.
  for (int i = 1; i <= 51; ++i) b += "Zeile " + std::to_string(i) + " M\xfcller\r\n";
  const fs::path datei = ordner_ / "liste.kor";
  testsupport::DateiBytesSchreiben(datei, b);
  const auto seiten = Drucken(datei.string(), false);
  ASSERT_EQ(seiten.size(), 2u);
  for (int s = 0; s < 2; ++s) {
    EXPECT_NE(seiten[s].find("Programm Quorvane"), std::string::npos);
    EXPECT_NE(seiten[s].find("03.02.2025   09:05"), std::string::npos);
    EXPECT_NE(seiten[s].find("- " + std::to_string(s + 1) + " -"), std::string::npos);
  }
  size_t pos = 0;
  for (int i = 1; i <= 50; ++i) {
    // Searching on from the previous hit checks the order too. The blank after the number keeps
    // "Zeile 1" from matching "Zeile 10", and the line break shows that nothing follows the name.
    const size_t p = seiten[0].find("Zeile " + std::to_string(i) + " Müller\n", pos);
    ASSERT_NE(p, std::string::npos) << i;
    pos = p;
  }
  EXPECT_NE(seiten[1].find("Zeile 51 Müller"), std::string::npos);
  EXPECT_EQ(seiten[1].find("Zeile 50 "), std::string::npos);
}

TEST_F(DruckPdf, ProtokollMitSeitenvorschueben) {
  if (!PdftotextDa()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  Lpt().LptProtokollKopf = true;
  const fs::path datei = ordner_ / "job.dru";
  // Form feeds stand between the pages and not after the last, so two of them make three pages.
  testsupport::DateiBytesSchreiben(
      datei, "Kopf eins\r\nerste Seite\r\n\fKopf zwei\r\nzweite Seite\r\n\fKopf drei\r\n");
  const auto seiten = Drucken(datei.string(), true);
  ASSERT_EQ(seiten.size(), 3u);
  // The third page has a single line, which is named twice; that is why the order check below
  // allows equal positions.
  const char* erwartet[3][2] = {
      {"Kopf eins", "erste Seite"}, {"Kopf zwei", "zweite Seite"}, {"Kopf drei", "Kopf drei"}};
  for (int s = 0; s < 3; ++s) {
    EXPECT_NE(seiten[s].find("- " + std::to_string(s + 1) + " -"), std::string::npos) << s;
    const size_t a = seiten[s].find(erwartet[s][0]);
    ASSERT_NE(a, std::string::npos) << s;
    EXPECT_LE(a, seiten[s].find(erwartet[s][1])) << s;
    // A missing header fails here as well, since npos is larger than any position.
    EXPECT_LT(seiten[s].find("Programm Quorvane"), a);
  }
}

// --- the windows on Qt --------------------------------------------------------------------

class DruckFensterQt : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ui::installHeadless();
    ZustandZuruecksetzen();
    EinstellungenZuruecksetzen();
    ProtokollZuruecksetzen();
    FormularZuruecksetzen();
    LptZuruecksetzen();
    backend_ = qtui::Installieren();
    Main();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // The forms are unloaded while the Qt backend is still installed; then the headless one takes
    // over and the fixture lets go of its own pointer.
    ui::unloadAll();
    ui::installHeadless();
    backend_.reset();
    LptDiensteZuruecksetzen();
    // processEvents() alone doesn't deliver deferred deletions outside a running event loop, so
    // they are sent explicitly and no widget is left for the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  // Saves the visible dialog as a screenshot and clicks its button `knopf`.
  [[nodiscard]] static Sobald Aufnehmen(const char* bild, const QString& knopf,
                                        QStringList* knoepfe) {
    // The callable answers false until a dialog is visible. It writes through `knoepfe`, so the
    // list must outlive the returned object: the tests declare it first.
    return Sobald(bild, [bild, knopf, knoepfe] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (!d || !d->isVisible()) continue;
        const fs::path datei = fs::path(QUORVANE_BILDORDNER) / bild;
        EXPECT_TRUE(d->grab().save(QString::fromStdString(datei.string()))) << datei;
        // The captions are collected before the click, which may close the dialog. Their order is
        // that of findChildren, and the tests compare it exactly.
        for (auto* b : d->findChildren<QPushButton*>()) knoepfe->push_back(b->text());
        for (auto* b : d->findChildren<QPushButton*>())
          if (b->text() == knopf) b->click();
        return true;
      }
      return false;
    });
  }
  std::shared_ptr<qtui::QtBackend> backend_;
};

TEST_F(DruckFensterQt, Druckoptionen) {
  Lpt().LptDruckDateiname = "/daten/auftrag/Protokoll.lt2";
  QStringList knoepfe;
  // Set up before the call below, which doesn't return until the dialog is answered.
  auto warten = Aufnehmen("quorvane-druckoptionen.png", "- Abbruch -", &knoepfe);
  EXPECT_EQ(LptOptionenDialog(), -1);
  EXPECT_EQ(knoepfe, (QStringList{"Zeichensatz", "OK", "- Abbruch -"}));
}

TEST_F(DruckFensterQt, ZweiDateinamen) {
  QStringList knoepfe;
  auto warten = Aufnehmen("quorvane-dateinamen2.png", "- Abbruch -", &knoepfe);
  std::string ein = "/daten/Job1.kor", aus;
  EXPECT_EQ(DialogEinAusgabeDateinamenAbfragen(ein, aus, "KOR|*.kor", "ASC|*.asc", "asc", 1), -1);
  EXPECT_EQ(knoepfe,
            (QStringList{"Datei zum Lesen:", "Datei zum Schreiben:", "OK", "- Abbruch -"}));
}

TEST_F(DruckFensterQt, DreiDateinamen) {
  QStringList knoepfe;
  // The caption must match exactly: this window's button reads "O.K.", the others' "OK", and with
  // the wrong one nothing would be clicked.
  auto warten = Aufnehmen("quorvane-dateinamen3.png", "O.K.", &knoepfe);
  std::string a = "/daten/Setzung/Epoche1.ges", b = "/daten/Setzung/Epoche2.ges",
              c = "/daten/Setzung/Differenzen.txt";
  EXPECT_EQ(DialogDateinamen3Abfragen("Quorvane Setzungsmessung", "1. Epoche", a, "r", "*.ges",
                                      "Gesamtdatei|*.ges", "2. Epoche", b, "r", "*.ges",
                                      "Gesamtdatei|*.ges", "Ergebnis", c, "r", "*.txt",
                                      "Textdatei|*.txt", 32),
            0);
  EXPECT_EQ(knoepfe, (QStringList{"1. Epoche", "2. Epoche", "Ergebnis", "O.K.", "- Abbruch -"}));
  // Confirmed without any typing, the name comes back as it was passed in.
  EXPECT_EQ(c, "/daten/Setzung/Differenzen.txt");
}

}  // namespace
