// The searches behind a click (point, line, arc) and the hand-over of a
// picked point to the waiting window.
#include <set>

#include "GrafikTestHilfe.h"
#include "graphics/Punktuebernahme.h"
#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Headless.h"
#include "ui/User.h"

using namespace grafiktest;

namespace {

class GrafikSuche : public GrafikTest {};

TEST_F(GrafikSuche, ErsterPunktImRadiusNichtDerNaechste) {
  Punkt("1", 100, 100);
  Punkt("2", 100.5, 100);
  struct Fall {
    double r, h, radius;
    int index;
  } faelle[] = {
      {100.45, 100, 1, 0},    // both within: the first stored, though 2 is nearer
      {100.45, 100, 0.3, 1},  // only 2 within
      {100, 101, 1, 0},       // exactly on the radius counts
      {100, 101.001, 1, -1}, {200, 200, 5, -1},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.h << " " << c.radius);
    EXPECT_EQ(GrafikNaechsterPunkt(c.r, c.h, c.radius), c.index);
  }
  Kor().KorAnzahlSetzen(0);
  // With an empty store even a huge radius finds nothing.
  EXPECT_EQ(GrafikNaechsterPunkt(100, 100, 1e9), -1);
}

// The foot of the perpendicular must lie strictly between the end points and the distance must be
// below the tolerance, unlike the point search, where the limit itself counts. So (0.001, 0) hits
// while (0, 0) and (100, 0) miss, and 4.9 hits while 5 misses. The point (5, 5) lies on the line
// without length and exactly 5 from the others, so it finds nothing.
TEST_F(GrafikSuche, LinieNurMitLotfussInnerhalb) {
  GrafikLinieAnlegen(5, 5, 5, 5, 0, 0);  // no length: never found
  GrafikLinieAnlegen(0, 0, 100, 0, 0, 0);
  GrafikLinieAnlegen(0, 0, 100, 0, 0, 0);  // the same once more: the first wins
  struct Fall {
    double r, h;
    int index;
  } faelle[] = {
      {50, 3, 1},    {50, -4.9, 1}, {-1, 0, -1},  {100, 0, -1}, {0, 0, -1},
      {0.001, 0, 1}, {50, 5, -1},   {50, -5, -1}, {5, 5, -1},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.h);
    EXPECT_EQ(GrafikNaechsteLinie(c.r, c.h, 5), c.index);
  }
}

// The distance counts from the curve: (9, 0.5) is about 9.01 from the centre and within 5 of
// radius 10, while (11.3, 11.3) is about 15.98 away and misses by 5.98. Both end angles belong to
// the arc. A range from 270 to 90 runs through east, so (10, 0) hits and (-10, 0) does not; equal
// angles such as 45 and 45 count as a full circle.
TEST_F(GrafikSuche, BogenNachWinkelbereichUndAbstand) {
  struct Fall {
    double start, ende, r, h;
    bool gefunden;
  } faelle[] = {
      {0, 90, 7.07, 7.07, true}, {0, 90, -7.07, -7.07, false}, {0, 90, 0, 10, true},
      {0, 90, 10, 0, true},      {0, 90, 0, -10, false},       {270, 90, 10, 0, true},
      {270, 90, -10, 0, false},  {270, 90, 0, -10, true},      {0, 360, -10, 0, true},
      {45, 45, -10, 0, true},    {0, 90, 11.3, 11.3, false},   {0, 90, 9, 0.5, true},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(testing::Message() << c.start << ".." << c.ende << " " << c.r << " " << c.h);
    // Clears the arc of the previous case, so that the one under test is at index 0.
    GrafikZuruecksetzen();
    GrafikBogenAnlegen(0, 0, 10, c.start, c.ende, 0, 0);
    EXPECT_EQ(GrafikNaechsterBogen(c.r, c.h, 5), c.gefunden ? 0 : -1);
  }
  GrafikZuruecksetzen();
  EXPECT_EQ(GrafikNaechsterBogen(0, 0, 5), -1);
}

// ---------------------------------------------------------------------------
// Picking into a window

// Stand-ins of the picking windows, with the controls the table names.
class Wartefenster : public ui::Form {
 public:
  explicit Wartefenster(const char* name) : ui::Form(name, ui::FormKind::MdiChild) {}
  // Adds a text box under the name the table looks up; an index of 0 or more makes it an element
  // of a control array, -1 a single control.
  ui::TextBox& Feld(const char* name, int index = -1) {
    auto& t = add<ui::TextBox>(name, index);
    // Storing the text at the moment of Enter shows that the number was written before the key was
    // sent. The handler holds the form and the box by address, so it must not outlive them. The
    // entry carries no array index, so tests on arrays also check the elements' texts.
    t.onKeyDown = [this, &t](int& k, int) {
      if (k == ui::key::Return) enter.push_back(t.name() + "=" + t.text());
    };
    return t;
  }
  std::vector<std::string> enter;  // field and its text at each Enter
};

// The grid has three rows and columns, so that a cell other than the first can be made current.
class QxLinelForm : public Wartefenster {
 public:
  QxLinelForm() : Wartefenster("QxLinelForm") {
    Feld("LinelAnfPnr");
    Feld("LinelEndPnr");
    auto& g = add<ui::Grid>("LinelGitter");
    g.setRows(3);
    g.setCols(3);
  }
};

class QxPolarForm : public Wartefenster {
 public:
  QxPolarForm() : Wartefenster("QxPolarForm") {
    Feld("PolarAnfPnr");
    Feld("PolarOrientierung");
  }
};

class QxFStatForm : public Wartefenster {
 public:
  QxFStatForm() : Wartefenster("QxFStatForm") {
    Feld("FstatStandPnr");
    Feld("FStatSchnurLiniePnr", 0);
    Feld("FStatSchnurLiniePnr", 1);
  }
};

// Two control arrays, which positive and negative field numbers tell apart.
class QxBerichForm : public Wartefenster {
 public:
  QxBerichForm() : Wartefenster("QxBerichForm") {
    for (int i = 0; i < 3; ++i) Feld("AlterPunktPnr", i);
    for (int i = 0; i < 2; ++i) Feld("NeuerPunktPnr", i);
  }
};

class QxPolygonForm : public Wartefenster {
 public:
  QxPolygonForm() : Wartefenster("QxPolygonForm") { Feld("PolygonAnfPnr"); }
};

// Its name has no row in the table, so it takes the fallback path.
class QxGanzNeuForm : public Wartefenster {
 public:
  QxGanzNeuForm() : Wartefenster("QxGanzNeuForm") { Feld("Irgendwas"); }
};

// The graphics window's place: the form active while the user clicks.
class Grafikersatz : public ui::Form {
 public:
  Grafikersatz() : ui::Form("QxarvoGrafikform", ui::FormKind::MdiChild) {
    add<ui::TextBox>("GrafikRW");
  }
};

class GrafikUebernahme : public GrafikTest {
 protected:
  // Point 1001 gets index 0 and point 1007 index 1; the tests pass these indices to
  // GrafikPunktUebernehmen.
  void SetUp() override {
    GrafikTest::SetUp();
    ui::installHeadless();
    Punkt("1001", 0, 0);
    Punkt("1007", 10, 10);
  }
  void TearDown() override {
    // Windows stay loaded after a test body ends, so they are closed here before the base fixture
    // cleans up.
    ui::unloadAll();
    GrafikTest::TearDown();
  }
  // Opens the waiting window with the focus in `feld`, then the graphics
  // window in front of it.
  template <class W>
  W& Warten(const char* feld, int index, int feldnummer) {
    auto w = ui::open<W>();
    ui::user::focus(*w->control(feld, index));
    // These three values are all that tells the hand-over about the waiting window: its name,
    // whether a pick is awaited, and the number of the field. A later call of Warten overwrites
    // them, so the window opened last is the one waiting.
    Opt().AufrufendesFormular = w->name();
    Opt().PunktuebernahmeAktiv = true;
    Opt().AktivesEingabefeld = feldnummer;
    ui::open<Grafikersatz>();
    return *w;
  }
  static ui::TextBox& Feld(ui::Form& f, const char* name, int index = -1) {
    // The cast to a reference throws std::bad_cast when the control is of another type, but the
    // name itself must exist on the form.
    return dynamic_cast<ui::TextBox&>(*f.control(name, index));
  }
  static std::string Text(ui::Form& f, const char* name, int index = -1) {
    return Feld(f, name, index).text();
  }
};

TEST_F(GrafikUebernahme, TrefferSchreibtFokussiertUndSchicktEnter) {
  auto& w = Warten<QxLinelForm>("LinelEndPnr", -1, 4);
  // Field 4 leads to LinelEndPnr and index 1 to number 1007. The window comes to the front and its
  // other field stays empty.
  GrafikPunktUebernehmen(1);
  EXPECT_EQ(Text(w, "LinelEndPnr"), "1007");
  EXPECT_EQ(w.enter, (std::vector<std::string>{"LinelEndPnr=1007"}));
  EXPECT_EQ(ui::activeForm(), &w);
  EXPECT_EQ(Text(w, "LinelAnfPnr"), "");
}

TEST_F(GrafikUebernahme, DerWindowNameZaehltOhneGrossUndKlein) {
  auto& w = Warten<QxLinelForm>("LinelAnfPnr", -1, 3);
  Opt().AufrufendesFormular = "QXLINELFORM";
  GrafikPunktUebernehmen(0);
  EXPECT_EQ(Text(w, "LinelAnfPnr"), "1001");
}

// A click beside every point changes nothing in any window, whether the
// row has the index test (Linel) or not (FStat, whose field was emptied).
TEST_F(GrafikUebernahme, DanebenAendertNichts) {
  auto& linel = Warten<QxLinelForm>("LinelEndPnr", -1, 4);
  Feld(linel, "LinelEndPnr").setText("55");
  auto* grafik = ui::activeForm();
  // -1 is what the searches return for a miss. It must leave the text, the Enter log and the
  // active window as they are.
  GrafikPunktUebernehmen(-1);
  EXPECT_EQ(Text(linel, "LinelEndPnr"), "55");
  EXPECT_TRUE(linel.enter.empty());
  EXPECT_EQ(ui::activeForm(), grafik);

  auto& fstat = Warten<QxFStatForm>("FstatStandPnr", -1, 1);
  Feld(fstat, "FstatStandPnr").setText("77");
  GrafikPunktUebernehmen(-1);
  EXPECT_EQ(Text(fstat, "FstatStandPnr"), "77");
  EXPECT_TRUE(fstat.enter.empty());
}

TEST_F(GrafikUebernahme, PolarFeld7NurFokus) {
  auto& w = Warten<QxPolarForm>("PolarOrientierung", -1, 7);
  // The index is valid, yet this row writes no text and sends no Enter; it only brings the window
  // to the front.
  GrafikPunktUebernehmen(1);
  EXPECT_EQ(Text(w, "PolarOrientierung"), "");
  EXPECT_EQ(Text(w, "PolarAnfPnr"), "");
  EXPECT_TRUE(w.enter.empty());
  EXPECT_EQ(ui::activeForm(), &w);
}

TEST_F(GrafikUebernahme, OhneWartendesFensterNichts) {
  auto& w = Warten<QxLinelForm>("LinelEndPnr", -1, 4);
  // The window name and field number stay set; clearing this flag alone is enough to stop the
  // hand-over.
  Opt().PunktuebernahmeAktiv = false;
  GrafikPunktUebernehmen(1);
  EXPECT_EQ(Text(w, "LinelEndPnr"), "");
  EXPECT_TRUE(w.enter.empty());
}

TEST_F(GrafikUebernahme, GitterbekommtDieAktuelleZelle) {
  auto& w = Warten<QxLinelForm>("LinelGitter", -1, 12);
  auto& g = dynamic_cast<ui::Grid&>(*w.control("LinelGitter"));
  // A grid has no fixed target: the number goes into the cell that is current when the point is
  // handed over, so row and column are set first.
  g.setRow(2);
  g.setCol(1);
  GrafikPunktUebernehmen(0);
  EXPECT_EQ(g.textMatrix(2, 1), "1001");
  EXPECT_EQ(g.textMatrix(1, 1), "");
}

TEST_F(GrafikUebernahme, ElementeVonSteuerelementfeldern) {
  // Field 31 stands for element 1 of the array, so element 0 must stay empty.
  auto& fstat = Warten<QxFStatForm>("FStatSchnurLiniePnr", 1, 31);
  GrafikPunktUebernehmen(1);
  EXPECT_EQ(Text(fstat, "FStatSchnurLiniePnr", 1), "1007");
  EXPECT_EQ(Text(fstat, "FStatSchnurLiniePnr", 0), "");
  EXPECT_EQ(fstat.enter, (std::vector<std::string>{"FStatSchnurLiniePnr=1007"}));

  // QxBerichForm: field 2 is AlterPunktPnr(2) with Enter; field -1 is
  // NeuerPunktPnr(0), without Enter.
  auto& berich = Warten<QxBerichForm>("AlterPunktPnr", 2, 2);
  GrafikPunktUebernehmen(0);
  EXPECT_EQ(Text(berich, "AlterPunktPnr", 2), "1001");
  EXPECT_EQ(berich.enter.size(), 1u);
  // Opening the class again brings back the window already loaded: the number appears in berich,
  // and its log still holds the single Enter from before.
  Warten<QxBerichForm>("NeuerPunktPnr", 0, -1);
  GrafikPunktUebernehmen(1);
  EXPECT_EQ(Text(berich, "NeuerPunktPnr", 0), "1007");
  EXPECT_EQ(berich.enter.size(), 1u);
  EXPECT_EQ(ui::activeForm(), &berich);
}

// The polygon window is activated only when it is visible.
TEST_F(GrafikUebernahme, PolygonNurSichtbarAktiviert) {
  auto& w = Warten<QxPolygonForm>("PolygonAnfPnr", -1, 5);
  w.hide();
  auto* grafik = ui::activeForm();
  GrafikPunktUebernehmen(1);
  // The number is written into the hidden window all the same; only the activation depends on
  // visibility.
  EXPECT_EQ(Text(w, "PolygonAnfPnr"), "1007");
  EXPECT_EQ(ui::activeForm(), grafik);
}

// A window without a row in the table gets Enter and the focus when it is
// visible, nothing when it is not.
TEST_F(GrafikUebernahme, FensterOhneZeile) {
  auto& w = Warten<QxGanzNeuForm>("Irgendwas", -1, 3);
  GrafikPunktUebernehmen(1);
  // Without a row there is no target field, so the number is not written although a point was hit.
  // Enter goes to the focused control, which logs an empty text.
  EXPECT_EQ(Text(w, "Irgendwas"), "");
  EXPECT_EQ(w.enter, (std::vector<std::string>{"Irgendwas="}));
  EXPECT_EQ(ui::activeForm(), &w);

  Warten<QxGanzNeuForm>("Irgendwas", -1, 3);
  w.hide();
  // Drops the Enter logged by the first half, so that an empty log shows the hidden window
  // received none.
  w.enter.clear();
  GrafikPunktUebernehmen(1);
  EXPECT_TRUE(w.enter.empty());
}

TEST_F(GrafikUebernahme, TabelleDerZwanzigFenster) {
  std::set<std::string> fenster;
  // A window can have several rows; the set reduces them to distinct names.
  for (const auto& z : GrafikUebernahmetabelle()) fenster.insert(z.fenster);
  EXPECT_EQ(fenster.size(), 20u);
  struct Fall {
    const char* fenster;
    int feld;
    const char* ziel;
    bool enter;
    Aktivieren akt;
  } faelle[] = {
      {"QxAusgleichForm", 99, "AusgleichGitter", true, Aktivieren::Ja},
      {"QxDreiDForm", 1, "DreiDPnr", true, Aktivieren::Ja},
      {"QxDreiDForm", 3, nullptr, true, Aktivieren::Ja},
      {"QxarvoKoordinatenEditor", 1, "Kored_Pnrsuch", true, Aktivieren::Ja},
      {"QxarvoKoordinatenEditor", 2, nullptr, false, Aktivieren::Ja},
      {"QxPMittForm", -3, "NeuerPunktPnr", false, Aktivieren::Ja},
      {"QxPLoeschForm", 2, "AlterPunktPnr", true, Aktivieren::Ja},
      {"QxDisForm", 3, "DisGitter", true, Aktivieren::Ja},
      {"QxOrthoForm", 4, "OrthoEndPnr", true, Aktivieren::Ja},
      {"QxIntllForm", 12, "IntllG2_SenkPnr", true, Aktivieren::Ja},
      {"QxIntllForm", 10, nullptr, true, Aktivieren::Ja},
      {"QxIntblForm", 5, "IntblK1_BogenPnr", true, Aktivieren::Ja},
      {"QxIntbbForm", 9, "IntbbK2_BogenPnr", true, Aktivieren::Ja},
      {"QxKmittForm", 5, "Kmitt_Pnr3", true, Aktivieren::Ja},
      {"QxAreaForm", 4, "Area_AktPnr", true, Aktivieren::Ja},
      {"QxFStatForm", 10, "FStatGitter", true, Aktivieren::Ja},
      {"QxVorwaertsschnittForm", 8, "VorwFernPnr2", true, Aktivieren::Ja},
      {"QxRueckwaertsschnittForm", 7, "RueckPnr3", true, Aktivieren::Ja},
      {"QxPolygonForm", 12, "PolygonEndZielPnr", true, Aktivieren::WennSichtbar},
      {"QxPolygonForm", 1, nullptr, true, Aktivieren::WennSichtbar},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(testing::Message() << c.fenster << " " << c.feld);
    const Uebernahmezeile* z = GrafikUebernahmezeile(c.fenster, c.feld);
    // Must be an ASSERT, since the lines below dereference the row.
    ASSERT_NE(z, nullptr);
    // A null target means that the row writes no text. It is mapped to an empty string first,
    // because a std::string must not be built from a null pointer.
    EXPECT_EQ(z->ziel ? std::string(z->ziel) : "", c.ziel ? std::string(c.ziel) : "");
    EXPECT_EQ(z->enter, c.enter);
    EXPECT_EQ(z->aktivieren, c.akt);
  }
  // A null result marks a window outside the table and is no error; the hand-over then falls back
  // to Enter and focus.
  EXPECT_EQ(GrafikUebernahmezeile("QxGanzNeuForm", 3), nullptr);
}

}  // namespace
