// Second reading of the generic dialogs: the details of the windows and
// drivers that the other dialog tests leave out.
#include <functional>

#include "DialogTestHilfe.h"
#include "shell/DialmkForm.h"
#include "shell/DialmuForm.h"
#include "shell/DialogForm.h"
#include "shell/PDoppForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"

namespace {

using PruefungTest = DialogTest;

// "OK" hands back all three field texts, the hidden ones as designed
// ("Text1"); "- Abbruch -" leaves the slots, and the driver still assigns
// the value from slot 0.
TEST_F(PruefungTest, WertfensterSlots) {
  // The handler is registered before the driver is called, because the driver opens the window
  // itself and returns only after it has closed.
  h->expectModal<QxDialmkForm>([](QxDialmkForm& f) {
    EXPECT_FALSE(f.Dialmk_Option(0).visible());
    EXPECT_EQ(f.Dialmk_Option(0).caption(), "");
    EXPECT_EQ(f.Dialmk_Meldung(0).caption(), "Delta H");
    EXPECT_FALSE(f.Dialmk_Meldung(1).visible());
    Ueberschreiben(f.Dialmk_Wert(0), "1,5");
    ui::user::click(f.Dialog_Wahlfeld1);
  });
  Wert w;
  // "OK" makes the one-value driver return 2. The typed text "1,5" reaches w unchanged, with its
  // comma and without conversion to a number.
  EXPECT_EQ(DialogWertAbfragen("Höhenliste", "Delta H", Wert(0), w), 2);
  EXPECT_EQ(w, Wert("1,5"));
  EXPECT_EQ(Dialog().DialogParameter[1], Wert("Text1"));
  EXPECT_EQ(Dialog().DialogParameter[2], Wert("Text1"));

  // This part depends on the slots left by the first dialog: "1,5" in slot 0 and "Text1" in slot
  // 1. The typed 7 and 8 must not show up in the results, because the window is left by its second
  // button.
  h->expectModal<QxDialmkForm>([](QxDialmkForm& f) {
    Ueberschreiben(f.Dialmk_Wert(0), "7");
    Ueberschreiben(f.Dialmk_Wert(1), "8");
    ui::user::click(f.Dialog_Wahlfeld2);
  });
  // The start value 99 shows that the driver assigns both variables even though it returns -1. For
  // a, code 0 turns the old slot text "1,5" into 1.0; for b, code -1 hands over the text "Text1"
  // as it is.
  Wert a(99), b(99);
  EXPECT_EQ(DialogZweiWerteAbfragen("M", "Rechts", Wert(45), a, 0, "Hoch", Wert(54), b, -1), -1);
  EXPECT_EQ(a, Wert(1.0)) << "slot 0 of the earlier dialog, by decimals code 0";
  EXPECT_EQ(b, Wert("Text1"));
}

TEST_F(PruefungTest, KoordinateneinheitUndZweiAlternativen) {
  struct Fall {
    int option;  // -1: Esc
    int antwort;
  };
  // The answer is the option index plus one, so option 2 gives 3. Esc gives -1 whichever option is
  // marked at that moment.
  for (Fall fall : {Fall{0, 1}, Fall{1, 2}, Fall{2, 3}, Fall{-1, -1}}) {
    SCOPED_TRACE(fall.option);
    h->expectModal<QxDialmuForm>([&](QxDialmuForm& f) {
      EXPECT_EQ(f.DialmuOption(0).caption(), "Koordinaten in [mm]");
      EXPECT_EQ(f.DialmuOption(1).caption(), "Koordinaten in [mm] / 10");
      EXPECT_TRUE(f.DialmuOption(1).value());
      EXPECT_FALSE(f.DialmuOption(0).value() || f.DialmuOption(2).value());
      if (fall.option < 0) {
        ui::user::key(f.DialmuOption(1), ui::key::Escape);
      } else {
        ui::user::click(f.DialmuOption(fall.option));
        ui::user::click(f.DialmuWahlOk);
      }
    });
    EXPECT_EQ(DialogKoordinateneinheitAbfragen(), fall.antwort);
  }
  // Width 7200 with two alternatives: only the two shown options widen.
  h->expectModal<QxDialmuForm>([](QxDialmuForm& f) {
    EXPECT_EQ(f.caption(), "Ebene konforme Koordinaten");
    EXPECT_EQ(f.DialmuOption(0).caption(), "GK");
    EXPECT_EQ(f.DialmuOption(1).caption(), "UTM");
    // The passed width 7200 less 710 gives 6490 for a shown option; the unused third one keeps
    // 3615.
    EXPECT_EQ(f.DialmuOption(0).width(), 6490);
    EXPECT_EQ(f.DialmuOption(1).width(), 6490);
    EXPECT_EQ(f.DialmuOption(2).width(), 3615);
    // Nothing is marked at the start, unlike in the unit dialog above. The click only marks an
    // option; Return on it then confirms, without the OK button.
    EXPECT_FALSE(f.DialmuOption(0).value() || f.DialmuOption(1).value());
    ui::user::click(f.DialmuOption(1));
    ui::user::key(f.DialmuOption(1), ui::key::Return);
  });
  EXPECT_EQ(DialogAuswahl2Abfragen("Ebene konforme Koordinaten", "GK", "UTM", 7200), 2);
}

TEST_F(PruefungTest, DreiwahlTexte) {
  struct Fall {
    std::function<int()> treiber;
    const char* kopf;
    const char* detail;
    const char* knopf1;
    const char* knopf2;
    const char* knopf3;  // null: hidden
  };
  // The detail texts show how each driver formats its value: the file name stays as it is, "A1" is
  // padded on the left to eight characters, and 12.4 is shown as "12". The third driver returns a
  // Wert, so its lambda converts the result to int to fit the common signature.
  const Fall faelle[] = {
      {[] { return DialogDateiVorhandenAbfragen("/job/a.dru"); },
       "Datei schon vorhanden:", "/job/a.dru", "Anhängen", "Überschreiben", "- Abbruch -"},
      {[] { return DialogPunktVorhandenWeiterAbfragen(Wert("A1")); },
       "Punkt schon vorhanden:", "      A1", "Weiter", "Zurück", nullptr},
      {[] { return static_cast<int>(DialogPunktVorhandenOrientierungAbfragen(Wert(12.4)).zahl()); },
       "Punkt schon vorhanden:", "12", "Orientierung", "Zurück", "Abbruch"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.knopf1);
    h->expectModal<QxDialogForm>([&](QxDialogForm& f) {
      EXPECT_EQ(f.caption(), "Quorvane");
      EXPECT_EQ(f.Dialog_Meldung3.caption(), fall.kopf);
      EXPECT_EQ(f.Dialog_Meldung2.caption(), fall.detail);
      EXPECT_EQ(f.Dialog_Wahlfeld1.caption(), fall.knopf1);
      EXPECT_EQ(f.Dialog_Wahlfeld2.caption(), fall.knopf2);
      EXPECT_EQ(f.Dialog_Wahlfeld3.visible(), fall.knopf3 != nullptr);
      if (fall.knopf3) {
        EXPECT_EQ(f.Dialog_Wahlfeld3.caption(), fall.knopf3);
      }
      // The second button gives 1 with all three drivers, whatever its caption says and whether or
      // not a third button is shown.
      ui::user::click(f.Dialog_Wahlfeld2);
    });
    EXPECT_EQ(fall.treiber(), 1);
  }
}

// Fixture with one stored point that has a height but no symbol. Speichern sends a second point
// under the same number, moved by 0.010 and -0.020, so that the point-exists window opens.
class PDoppPruefung : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The base SetUp has to run first. The point is then the first in the store, and the tests
    // read it back at index 0.
    Kor().PunktAnhaengen("0100", 100.000, 200.000, 12.000, "", Punktattribute{});
  }
  int Speichern(std::function<void(QxPDoppForm&)> aktion, Wert hoehe) {
    h->expectModal<QxPDoppForm>(std::move(aktion));
    // nr is set anew for every call, because KorSpeichern can write a different number back into
    // it when the new point is renumbered.
    nr = Wert("0100");
    return KorSpeichern(nr, 100.010, 199.980, hoehe, "B", dR, dH, nrAus, rAus, hAus,
                        Punktattribute{});
  }
  Wert nr, nrAus;
  double dR = 0, dH = 0, rAus = 0, hAus = 0;
};

TEST_F(PDoppPruefung, AnfangszustandUndHoehenMittel) {
  struct Fall {
    Wert hoehe;
    double erwartet;
  };
  // An empty height and a height of 0.0 both count as missing, so the stored 12.0 stays. With
  // 12.010 the mean is (12.000 + 12.010) / 2 = 12.005.
  for (const Fall& fall : {Fall{Wert(), 12.0}, Fall{Wert(0.0), 12.0}, Fall{Wert(12.010), 12.005}}) {
    // Each round starts from a fresh store, since averaging changes the point. GoogleTest also
    // calls SetUp before and TearDown after the whole body, so both must bear being run
    // repeatedly.
    SetUp();
    int r = Speichern(
        [](QxPDoppForm& f) {
          EXPECT_EQ(f.AlterPunktPnr.text(), "100");  // through the mask "#######0"
          EXPECT_TRUE(f.PDoppAbbruch.hasFocus());  // a choice that changes no point
          EXPECT_EQ(f.TextAbweichungen.caption(), "Abweichungen (alt minus neu):");
          EXPECT_EQ(f.PDoppAbbruch.caption(), "- Abbrechen -");
          EXPECT_EQ(f.PDoppAltenNeunum.caption(), "Neue Nr");
          EXPECT_EQ(Getrimmt(f.AlterPunktHöhe.caption()), "12.000");
          EXPECT_EQ(Getrimmt(f.AlterPunktSym.caption()), "");
          EXPECT_EQ(Getrimmt(f.NeuerPunktSym.caption()), "B");
          ui::user::click(f.PDoppMitteln);
        },
        fall.hoehe);
    EXPECT_EQ(r, kPunktGemittelt);
    EXPECT_NEAR(Kor().KorHoehe(0), fall.erwartet, 1e-9);
    EXPECT_EQ(Kor().KorSymbol(0), "B") << "an empty stored symbol takes the new one";
    TearDown();
  }
}

TEST_F(PDoppPruefung, NeuenLoeschenGibtDenAltenPunkt) {
  int r = Speichern(
      [](QxPDoppForm& f) {
        ui::user::click(f.PDoppNeuenLöschen);
        // Deleting the new point clears its fields and locks renumbering of the old one; the store
        // is decided only when "OK" is confirmed.
        EXPECT_EQ(f.NeuerPunktPnr.text(), "");
        EXPECT_EQ(f.NeuerPunktRechts.caption(), "");
        EXPECT_FALSE(f.PDoppAltenNeunum.enabled());
        ui::user::key(f.PDoppOK, ui::key::Return);
      },
      Wert(5.0));
  EXPECT_EQ(r, kPunktNeuVerworfen);
  // The old point's number comes back as stored, with its leading zero, and not as the "100" that
  // the mask shows in the window. rAus likewise holds the old 100.000 and not the new 100.010.
  EXPECT_EQ(nrAus, Wert("0100"));
  EXPECT_DOUBLE_EQ(rAus, 100.0);
  EXPECT_EQ(Kor().KorAnzahl(), 1);
}

}  // namespace
