// The point-exists window QxPDoppForm, reached as in the program: through
// KorSpeichern with a number the store holds already.
#include <functional>

#include "DialogTestHilfe.h"
#include "shell/PDoppForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"

namespace {

// Fixture with two stored points: "100" is the one the new point collides with, and "150" is a
// second taken number for the rejected renumbering. Both have height 0.0, which counts as no
// height.
class PunktVorhandenTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Kor().PunktAnhaengen("100", 100.000, 200.000, 0.0, "A", Punktattribute{});
    Kor().PunktAnhaengen("150", 150.000, 250.000, 0.0, "", Punktattribute{});
    // Only the point at index 0 gets attributes. attrAlt keeps a copy, so a test can check that
    // they stay with the old point.
    attrAlt.Entstehung = "EDBS";
    Kor().KorAttribute(0) = attrAlt;
  }
  // Stores the new point (100.010, 199.980, height 5.000, symbol "B") under
  // `nummer` while `aktion` works the window.
  int Speichern(std::function<void(QxPDoppForm&)> aktion, Wert nummer = Wert("100")) {
    // KorSpeichern returns only when the window has closed, so every aktion passed here ends with
    // a step that closes it.
    h->expectModal<QxPDoppForm>(std::move(aktion));
    Wert hoehe(5.0);
    // nr is a member because KorSpeichern takes it by reference and changes it: after the new
    // point is renumbered to 300, the tests read "300" from it.
    nr = nummer;
    return KorSpeichern(nr, 100.010, 199.980, hoehe, "B", dR, dH, nrAus, rAus, hAus,
                        Punktattribute{});
  }
  static std::string Text(const ui::Label& feld) { return Getrimmt(feld.caption()); }
  Punktattribute attrAlt;
  Wert nr, nrAus;
  double dR = 0, dH = 0, rAus = 0, hAus = 0;
};

TEST_F(PunktVorhandenTest, AnzeigeUndMitteln) {
  // The main window must exist before the dialog opens, because the lock and the placement checked
  // below refer to it. The other tests of this fixture run without one.
  auto haupt = Hauptfenster();
  int r = Speichern([&](QxPDoppForm& f) {
    EXPECT_EQ(f.caption(), "Quorvane Punkt vorhanden");
    EXPECT_FALSE(haupt->enabled()) << "main window locked while the dialog is open";
    // Differences are old minus new: 100.000 - 100.010 = -0.010, 200.000 - 199.980 = 0.020, and
    // 0.000 - 5.000 = -5.000.
    EXPECT_EQ(Text(f.DeltaRechts), "-0.010");
    EXPECT_EQ(Text(f.DeltaHoch), "0.020");
    EXPECT_EQ(Text(f.DeltaHöhe), "-5.000");
    // The distance comes from Rechts and Hoch alone: the root of 0.010² + 0.020² is 0.02236, shown
    // as 0.022. The height difference of 5 does not enter. Bold type marks a distance that is not
    // zero; GleicheLageNichtFett checks the opposite case.
    EXPECT_EQ(Text(f.DeltaS), "0.022");
    EXPECT_TRUE(f.DeltaS.fontBold());
    EXPECT_EQ(Text(f.AlterPunktRechts), "100.000");
    EXPECT_EQ(Text(f.NeuerPunktHöhe), "5.000");
    EXPECT_EQ(Text(f.AlterPunktSym), "A");
    EXPECT_EQ(f.AlterPunktPnr.text(), "100");
    EXPECT_FALSE(f.PDoppOK.enabled());
    EXPECT_FALSE(f.AlterPunktPnr.enabled());
    // Placement beside the main window's tool bar (12000 x 9000, bars 400
    // and 315 high): left 70, width 6000 - 70, top 660 + 400, height to the
    // status bar.
    EXPECT_EQ(f.left(), 70);
    EXPECT_EQ(f.width(), 5930);
    EXPECT_EQ(f.top(), 1060);
    EXPECT_EQ(f.height(), 9000 - 1060 - 315);
    ui::user::click(f.PDoppMitteln);
  });
  EXPECT_EQ(r, kPunktGemittelt);
  EXPECT_TRUE(haupt->enabled());
  // Averaging writes the mean into the stored point: (100.000 + 100.010) / 2 = 100.005 and
  // (200.000 + 199.980) / 2 = 199.990. No second point is added, so the count stays at 2.
  EXPECT_NEAR(Kor().KorRechts(0), 100.005, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(0), 199.990, 1e-9);
  EXPECT_NEAR(Kor().KorHoehe(0), 5.000, 1e-9);  // the old point had no height
  // A symbol already stored wins over the new "B"; only an empty one would be replaced.
  EXPECT_EQ(Kor().KorSymbol(0), "A");
  EXPECT_EQ(Kor().KorAnzahl(), 2);
  // The caller gets the differences with the same sign as in the window, old minus new, taken
  // before averaging moved the point.
  EXPECT_NEAR(dR, -0.010, 1e-9);
  EXPECT_NEAR(dH, 0.020, 1e-9);
  // The window leaves its answer in DialogErgebnis, where it can still be read after closing.
  EXPECT_EQ(Dialog().DialogErgebnis, Wert("MIT"));
}

// The window opens with the focus on "- Abbrechen -": an Enter meant for
// the window behind it (after a grid cell) cancels and changes no stored
// point; "Löschen" takes a key of its own, then "OK".
TEST_F(PunktVorhandenTest, OeffnetAufAbbrechen) {
  int r = Speichern([](QxPDoppForm& f) {
    EXPECT_TRUE(f.PDoppAbbruch.hasFocus());
    // ASSERT_NE leaves only this lambda, not the whole test, which is enough to keep the next line
    // from dereferencing a null pointer.
    ASSERT_NE(f.activeControl(), nullptr);
    ui::user::key(*f.activeControl(), ui::key::Return);
    EXPECT_FALSE(f.isLoaded());
  });
  EXPECT_EQ(r, kPunktAbbruch);
  EXPECT_EQ(Kor().KorAnzahl(), 2);
  // The point is looked up by its number, so the check does not depend on where the store keeps
  // it.
  EXPECT_NEAR(Kor().KorRechts(KorIndex(Wert("100"))), 100.000, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(KorIndex(Wert("100"))), "A");

  // The second run can use the same store, because the cancelled first one left both points as
  // they were.
  r = Speichern([](QxPDoppForm& f) {
    ui::user::key(f.PDoppAltenLöschen, ui::key::Return);
    ASSERT_TRUE(f.PDoppOK.hasFocus());
    ui::user::key(f.PDoppOK, ui::key::Return);
  });
  EXPECT_EQ(r, kPunktUeberschrieben);
  EXPECT_NEAR(Kor().KorRechts(KorIndex(Wert("100"))), 100.010, 1e-9);
}

// The ways through the window and what each leaves in the store.
TEST_F(PunktVorhandenTest, Wege) {
  struct Fall {
    const char* name;
    std::function<void(QxPDoppForm&)> aktion;
    int ergebnis;
    const char* nummerAlt;  // number of the old point afterwards
    int anzahl;             // points in the store afterwards
  };
  // Only the two renumbering ways raise the count to 3, since both points are then kept.
  // Overwriting puts the new values under the old number, and the count stays at 2.
  std::vector<Fall> faelle = {
      {"Abbrechen", [](QxPDoppForm& f) { ui::user::click(f.PDoppAbbruch); }, kPunktAbbruch, "100",
       2},
      {"Rahmen schließt ohne Wahl", [](QxPDoppForm& f) { EXPECT_TRUE(ui::user::closeByFrame(f)); },
       kPunktAbbruch, "100", 2},
      {"Rahmen nach Löschen ohne OK",
       [](QxPDoppForm& f) {
         // "Löschen" only prepares the answer. Closing by the frame before "OK" drops it, and the
         // stored point keeps its 100.000.
         ui::user::click(f.PDoppAltenLöschen);
         ui::user::closeByFrame(f);
       },
       kPunktAbbruch, "100", 2},
      {"Alten löschen, OK",
       [](QxPDoppForm& f) {
         ui::user::click(f.PDoppAltenLöschen);
         EXPECT_TRUE(f.PDoppOK.hasFocus());
         EXPECT_FALSE(f.PDoppMitteln.enabled());
         EXPECT_EQ(f.AlterPunktPnr.text(), "");
         ui::user::key(f.PDoppOK, ui::key::Return);
       },
       kPunktUeberschrieben, "100", 2},
      {"Neuen löschen, OK",
       [](QxPDoppForm& f) {
         ui::user::click(f.PDoppNeuenLöschen);
         ui::user::click(f.PDoppOK);
       },
       kPunktNeuVerworfen, "100", 2},
      {"Alten umnummerieren",
       [](QxPDoppForm& f) {
         ui::user::click(f.PDoppAltenNeunum);
         EXPECT_TRUE(f.AlterPunktPnr.hasFocus());
         EXPECT_FALSE(f.PDoppNeuenNeunum.enabled());
         // The leading blank is typed on purpose into the expected path: nrAus must still equal
         // "200", and the stored number is compared after trimming.
         Ueberschreiben(f.AlterPunktPnr, " 200");
         ui::user::key(f.AlterPunktPnr, ui::key::Return);
         EXPECT_TRUE(f.isLoaded()) << "Enter in the field must not confirm";
         ui::user::key(f.PDoppOK, ui::key::Return);
       },
       kPunktAltUmnummeriert, "200", 3},
      {"Neuen umnummerieren",
       [](QxPDoppForm& f) {
         ui::user::click(f.PDoppNeuenNeunum);
         Ueberschreiben(f.NeuerPunktPnr, "300");
         ui::user::key(f.NeuerPunktPnr, ui::key::Return);
         ui::user::click(f.PDoppOK);
       },
       kPunktNeuUmnummeriert, "100", 3},
  };
  for (auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Every way needs its own fresh store, since several of them change or add points; a 200 left
    // from an earlier round would already be taken.
    SetUp();
    int r = Speichern(fall.aktion);
    EXPECT_EQ(r, fall.ergebnis);
    EXPECT_EQ(Kor().KorAnzahl(), fall.anzahl);
    int alt = KorIndex(Wert(fall.nummerAlt));
    // KorIndex gives a negative value for an unknown number, which must not be used as an index in
    // the reads below.
    ASSERT_GE(alt, 0);
    // The attributes stay with the old point on every way. Even when it is overwritten, the empty
    // attributes passed with the new point do not replace them.
    EXPECT_EQ(Kor().KorAttribute(alt), attrAlt);
    if (fall.ergebnis == kPunktUeberschrieben) {
      EXPECT_NEAR(Kor().KorRechts(alt), 100.010, 1e-9);
      EXPECT_NEAR(Kor().KorHoehe(alt), 5.0, 1e-9);
      EXPECT_EQ(Kor().KorSymbol(alt), "B");
    } else {
      EXPECT_NEAR(Kor().KorRechts(alt), 100.000, 1e-9);
    }
    // The old point moves to 200 with its coordinates unchanged, and nrAus reports that number.
    // The new point is added under 100, which makes three points.
    if (fall.ergebnis == kPunktAltUmnummeriert) {
      EXPECT_EQ(BibTrimAlles(Kor().KorPnr(alt)), "200");
      EXPECT_EQ(nrAus, Wert("200"));
      EXPECT_GE(KorIndex(Wert("100")), 0) << "the new point takes the incoming number";
    }
    // Here the chosen number comes back through nr, while nrAus still names the old point, 100.
    if (fall.ergebnis == kPunktNeuUmnummeriert) {
      EXPECT_EQ(BibTrimAlles(nr), "300");
      EXPECT_EQ(nrAus, Wert("100"));
      EXPECT_GE(KorIndex(Wert("300")), 0);
    }
    TearDown();
  }
}

// "Neue Nr" offers the number selected: what the surveyor types replaces it
// (506, not 100506), on either side.
TEST_F(PunktVorhandenTest, NeueNrErsetztDieAngeboteneNummer) {
  int r = Speichern([](QxPDoppForm& f) {
    ui::user::click(f.PDoppNeuenNeunum);
    EXPECT_TRUE(f.NeuerPunktPnr.hasFocus());
    EXPECT_EQ(f.NeuerPunktPnr.selStart(), 0);
    // The selection covers all three characters of "100". The test uses type and not
    // Ueberschreiben, so that the result depends on the selection made by the window itself.
    EXPECT_EQ(f.NeuerPunktPnr.selLength(), 3);
    ui::user::type(f.NeuerPunktPnr, "506");
    EXPECT_EQ(f.NeuerPunktPnr.text(), "506");
    ui::user::key(f.NeuerPunktPnr, ui::key::Return);
    ui::user::click(f.PDoppOK);
  });
  EXPECT_EQ(r, kPunktNeuUmnummeriert);
  EXPECT_EQ(BibTrimAlles(nr), "506");
  EXPECT_GE(KorIndex(Wert("506")), 0);
  EXPECT_LT(KorIndex(Wert("100506")), 0);

  // The first half added point 506, so the store is built again before the other side is tried.
  TearDown();
  SetUp();
  r = Speichern([](QxPDoppForm& f) {
    ui::user::click(f.PDoppAltenNeunum);
    ui::user::type(f.AlterPunktPnr, "507");
    ui::user::key(f.AlterPunktPnr, ui::key::Return);
    ui::user::click(f.PDoppOK);
  });
  EXPECT_EQ(r, kPunktAltUmnummeriert);
  EXPECT_EQ(nrAus, Wert("507"));
  EXPECT_GE(KorIndex(Wert("507")), 0);
  EXPECT_GE(KorIndex(Wert("100")), 0) << "the new point keeps the incoming number";
}

// No button is the cancel button: Esc on any button, in the choice state or
// with an answer waiting for "OK", leaves the window open and the answer as
// it was; the next button decides.
TEST_F(PunktVorhandenTest, EscDruecktNichtAbbrechen) {
  const auto escUeberall = [](QxPDoppForm& f) {
    for (ui::Button* k : {&f.PDoppAbbruch, &f.PDoppMitteln, &f.PDoppOK, &f.PDoppAltenLöschen,
                          &f.PDoppNeuenLöschen, &f.PDoppAltenNeunum, &f.PDoppNeuenNeunum}) {
      // Which buttons are enabled depends on the state: "OK" is off during the choice, and
      // averaging is off once an answer is pending. Disabled ones are skipped because they cannot
      // take the focus.
      if (!k->enabled()) continue;
      ui::user::focus(*k);
      ui::user::key(*k, ui::key::Escape);
      ASSERT_TRUE(f.isLoaded()) << k->name();
    }
  };
  struct Fall {
    const char* name;
    std::function<void(QxPDoppForm&)> aktion;
    int ergebnis;
    double rechtsAlt;  // the old point's Rechtswert afterwards
    int anzahl;
  };
  // The three cases send Esc in the choice state, with a deletion pending and with a new number
  // pending. The old point's Rechtswert tells whether the answer survived: 100.005 averaged,
  // 100.010 overwritten, 100.000 untouched. The lambdas hold escUeberall by reference, so it must
  // live as long as this table.
  std::vector<Fall> faelle = {
      {"Wahl, dann Mitteln",
       [&](QxPDoppForm& f) {
         escUeberall(f);
         EXPECT_TRUE(f.PDoppMitteln.enabled());
         EXPECT_FALSE(f.PDoppOK.enabled());
         ui::user::click(f.PDoppMitteln);
       },
       kPunktGemittelt, 100.005, 2},
      {"Alten gelöscht, dann OK",
       [&](QxPDoppForm& f) {
         ui::user::click(f.PDoppAltenLöschen);
         escUeberall(f);
         EXPECT_TRUE(f.PDoppOK.enabled());
         ui::user::click(f.PDoppOK);
       },
       kPunktUeberschrieben, 100.010, 2},
      {"Neue Nr getippt, dann OK",
       [&](QxPDoppForm& f) {
         ui::user::click(f.PDoppNeuenNeunum);
         Ueberschreiben(f.NeuerPunktPnr, "300");
         ui::user::key(f.NeuerPunktPnr, ui::key::Return);
         escUeberall(f);
         ui::user::click(f.PDoppOK);
       },
       kPunktNeuUmnummeriert, 100.000, 3},
  };
  for (auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    SetUp();
    EXPECT_EQ(Speichern(fall.aktion), fall.ergebnis);
    EXPECT_EQ(Kor().KorAnzahl(), fall.anzahl);
    // Number 100 stays with the old point in all three cases, so the lookup finds it each time.
    EXPECT_NEAR(Kor().KorRechts(KorIndex(Wert("100"))), fall.rechtsAlt, 1e-9);
    TearDown();
  }
}

TEST_F(PunktVorhandenTest, VorhandeneNummerWirdAbgewiesen) {
  int r = Speichern([this](QxPDoppForm& f) {
    ui::user::click(f.PDoppNeuenNeunum);
    Ueberschreiben(f.NeuerPunktPnr, "150");
    // The message appears while the Enter below is being handled, so its answer has to be queued
    // before that key. The text is the one DialogMeldungPunktVorhanden builds.
    h->answerMessage(kMeldungOK, "Punkt \r\r150\rschon vorhanden !");
    ui::user::key(f.NeuerPunktPnr, ui::key::Return);
    // After the rejection the window stays in the number field with "OK" locked, so a taken number
    // cannot be confirmed; the user types another or cancels.
    EXPECT_FALSE(f.PDoppOK.enabled());
    EXPECT_TRUE(f.NeuerPunktPnr.hasFocus());
    ui::user::click(f.PDoppAbbruch);
  });
  EXPECT_EQ(r, kPunktAbbruch);
  EXPECT_EQ(Kor().KorAnzahl(), 2);
}

TEST_F(PunktVorhandenTest, EscUndUnveraenderteNummerFuehrenZurWahl) {
  int r = Speichern([](QxPDoppForm& f) {
    ui::user::click(f.PDoppAltenNeunum);
    Ueberschreiben(f.AlterPunktPnr, "7");
    // Esc drops the typed 7 and brings back the number 100. The focus then goes to the delete
    // button on the same side, as it does for the new point further down.
    ui::user::key(f.AlterPunktPnr, ui::key::Escape);
    EXPECT_TRUE(f.isLoaded()) << "Esc in a number field does not close";
    EXPECT_EQ(f.AlterPunktPnr.text(), "100");
    EXPECT_TRUE(f.PDoppAltenLöschen.hasFocus());
    EXPECT_FALSE(f.PDoppMitteln.enabled()) << "averaging only as the first action";
    EXPECT_FALSE(f.PDoppOK.enabled());
    // An unchanged number and Enter: back to the choice, nothing pending.
    ui::user::click(f.PDoppNeuenNeunum);
    ui::user::key(f.NeuerPunktPnr, ui::key::Return);
    EXPECT_FALSE(f.PDoppOK.enabled());
    EXPECT_TRUE(f.PDoppNeuenLöschen.hasFocus());
    EXPECT_TRUE(f.PDoppAltenNeunum.enabled());
    ui::user::click(f.PDoppAbbruch);
  });
  EXPECT_EQ(r, kPunktAbbruch);
}

TEST_F(PunktVorhandenTest, GleicheLageNichtFett) {
  // The modal is set up directly here, because Speichern always sends coordinates that differ from
  // the stored ones.
  h->expectModal<QxPDoppForm>([](QxPDoppForm& f) {
    EXPECT_EQ(Text(f.DeltaS), "0.000");
    EXPECT_FALSE(f.DeltaS.fontBold());
    EXPECT_EQ(Text(f.NeuerPunktHöhe), "") << "no new height";
    ui::user::click(f.PDoppAbbruch);
  });
  // A default Wert is an empty height, which the window shows as an empty field and not as 0.000.
  Wert nummer("100"), hoehe;
  EXPECT_EQ(
      KorSpeichern(nummer, 100.0, 200.0, hoehe, "", dR, dH, nrAus, rAus, hAus, Punktattribute{}),
      kPunktAbbruch);
}

TEST_F(PunktVorhandenTest, FreieNummerOhneDialog) {
  // 101 is neither of the two stored numbers, so KorSpeichern has nothing to ask. No handler is
  // registered, and the empty caption list confirms that no window was opened.
  Wert nummer("101"), hoehe;
  EXPECT_EQ(KorSpeichern(nummer, 1, 2, hoehe, "", dR, dH, nrAus, rAus, hAus, Punktattribute{}),
            kPunktFrei);
  EXPECT_TRUE(h->modalCaptions().empty());
}

}  // namespace
