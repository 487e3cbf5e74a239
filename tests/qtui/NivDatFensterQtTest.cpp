// The levelling window on Qt's offscreen platform: opened from the main
// window's menu, a raw file and the DAT file shown, a typed fixed point,
// the parameters enabled, a screenshot into the build folder.
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QRadioButton>

#include "QtHauptfensterHilfe.h"
#include "instruments/fenster/Instrumentfenster.h"
#include "instruments/fenster/QxNivDatForm.h"
#include "shell/commands/Befehlstabelle.h"
#include "ui/User.h"

namespace {

using NivDatFensterQt = QtHauptfensterTest;

TEST_F(NivDatFensterQt, NachDenFestpunkten) {
  BefehlFensterZuruecksetzen();
  InstrumentfensterRegistrieren();
  haupt_->MenüKonvertierenNIVDAT.setVisible(true);
  haupt_->MenüKonvertierenNIVDAT.setEnabled(true);
  ui::user::click(haupt_->MenüKonvertierenNIVDAT);
  auto* f = ui::find<QxNivDatForm>();
  ASSERT_NE(f, nullptr);
  f->NivDatNivListe.addItem("/messung/zug1.niv");
  f->NivDatNivListe.setText("/messung/zug1.niv");
  f->NivDatDatdatei.setCaption("/messung/zug1.dat");
  f->NivdatRahmen(1).setEnabled(true);
  f->NivDatFestpwoher(0).setEnabled(true);
  f->NivDatFestpwoher(1).setEnabled(true);
  ui::user::click(f->NivDatFestpwoher(1));
  ui::user::type(f->NivDatFestpPnr, "100");
  ui::user::key(f->NivDatFestpPnr, ui::key::Return);
  ui::user::type(f->NivDatFestpHöhe, "100.0");
  ui::user::key(f->NivDatFestpHöhe, ui::key::Return);
  ui::user::click(f->NivDatFestpNavigator(0));
  ui::user::click(f->NivDatFestpWeiter);
  QCoreApplication::processEvents();

  QWidget* w = MdiBild(*f, "Festpunkte für NIV->DAT", "quorvane-nivdat.png");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->findChildren<QRadioButton*>().size(), 4);
}

}  // namespace
