#pragma once
// Start of the text-window tests: the main window with a job's points put
// straight into the store (in the order given), the listing commands
// reached through the Ansicht menu, answers scripted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HauptTestHilfe.h"
#include "graphics/Grafikmodul.h"
#include "shell/lists/ArvotextForm.h"
#include "shell/lists/Editiermodul.h"
#include "shell/DialmkForm.h"
#include "store/Koordinatenmodul.h"

namespace textteste {

struct P {
  std::string nr;
  double r = 0, h = 0, z = 0;
  std::string sym;
};

class Textfenster : public ::testing::Test {
 protected:
  void SetUp() override {
    b_ = &hauptteste::Frisch();
    GrafikZuruecksetzen();
    EditierZuruecksetzen();
    haupt_ = &hauptteste::Starten();
    // Menus as with a coordinate file loaded.
    Formular().TextfensterArt = 2;
    FormFensterGeschlossen();
    FormDateimenueSetzen(true);
    Kor().KorDateiname = "auftrag.kor";
  }
  void TearDown() override {
    ui::unloadAll();
    UhrSetzen({});
  }

  void Punkte(const std::vector<P>& punkte) {
    for (const P& p : punkte) Kor().PunktAnhaengen(p.nr, p.r, p.h, p.z, p.sym, Punktattribute{});
  }
  ui::HeadlessBackend& b() { return *b_; }
  QxarvoMDIForm& haupt() { return *haupt_; }
  bool Menue(const char* name) { return ui::user::click(hauptteste::Menue(haupt(), name)); }
  QxarvotextForm* Fenster() { return ui::find<QxarvotextForm>(); }
  // A data row's cells 1 ... Cols - 1.
  std::vector<std::string> Zeile(int r) {
    std::vector<std::string> z;
    ui::Grid& g = Fenster()->Koordinatengitter;
    for (int c = 1; c < g.cols(); ++c) z.push_back(g.textMatrix(r, c));
    return z;
  }
  // The quasi-identical command with the typed tolerance and the option
  // (0 "Mit Einzelpunkten", 1 "Ohne Einzelpunkte"; -1 leaves the preset).
  void Quasi(const std::string& toleranz, int option = -1) {
    b().expectModal<QxDialmkForm>([toleranz, option](QxDialmkForm& f) {
      EXPECT_EQ(f.Dialmk_Wert(0).text(), ".010");
      EXPECT_TRUE(f.Dialmk_Option(1).value());
      f.Dialmk_Wert(0).setText(toleranz);
      if (option >= 0) ui::user::click(f.Dialmk_Option(option));
      ui::user::click(f.Dialog_Wahlfeld1);
    });
    ASSERT_TRUE(Menue("MenüAnsichtQuasi"));
  }
  void Auswahl(int a, int b) {
    ui::Grid& g = Fenster()->Koordinatengitter;
    ui::user::clickCell(g, a, 1);
    g.setRowSel(b);
  }
  bool Taste(int code) { return ui::user::key(Fenster()->Koordinatengitter, code); }

  ui::HeadlessBackend* b_ = nullptr;
  QxarvoMDIForm* haupt_ = nullptr;
};

}  // namespace textteste
