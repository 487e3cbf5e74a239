#pragma once
// QxMMittForm: "Quorvane Mittelung von Messungen", a modal window that
// reduces repeated polar observations of one point to one observation.
//
// The caller fills the Mittelungsliste (store/Zustand.h: ListePnr, ListeHz,
// ListeV, ListeSD, ListeSymbol, ListeSpalte6 - a further value averaged like
// the distance, ListeSpalte7 - a value that stays with its observation) and
// shows the window modally. The window goes through the list in order,
// shows each point number that occurs more than once with its observations
// (up to 8 rows; a point measured more often is averaged over all its
// observations, and the window says so), their means and the deviations
// from the mean, and lets the user average them into one entry
// ("&Mitteln": the entry of the first observation takes the means and the
// symbol of the mean row, the others are removed), delete single
// observations ("Lö"), renumber them ("&Umnumerieren": the number boxes are
// opened; a number changed there is taken into the list when the box is
// left), pass on to the next repeated point ("&Ignorieren") or cancel
// ("- &Abbruch -": DialogErgebnis -1). It unloads when no repeated point is
// left; DialogErgebnis is 0 then (also after Esc), and the list holds every
// averaging and deletion done.
//
// Means: directions summed in list order, an observation near 0/400 taken
// across the zero as the running mean requires (399.9 and 0.1 give 400.0,
// 0.1 and 399.9 give 0.0); an observation of the other face (zenith angle
// above 200 gon) counts as the first face sees it, before the means: V as
// 400 - V (98 and 302 give 98), Hz turned by 200 gon (Hz 320 with V 301
// counts as 120). The rows show the observations as measured; their
// deviations are from the first face.
#include <set>
#include <string>
#include <vector>

#include "ui/Form.h"

class QxMMittForm : public ui::Form {
 public:
  QxMMittForm();

  // clang-format off
  //                                                              name               left   top width height caption            tab
  ui::Label& TextAlterPunkt = add<ui::Label>({"TextAlterPunkt",                        120,  150, 1150,  285, "Doppelte Punkte:"});
  ui::ControlArray<ui::Label> TextMMitt = addArray<ui::Label>("TextMMitt", {
                                                                {0,                 1300,  150, 1000,  285, "Hz"},
                                                                {1,                 2350,  150, 1000,  285, "Vk"},
                                                                {2,                 3400,  150, 1000,  285, "sD"},
                                                                {3,                 4450,  150,  600,  285, "Sy."},
                                                                {4,                 5100,  150,  900,  285, "dHz"},
                                                                {5,                 6050,  150,  900,  285, "dVk"},
                                                                {6,                 7000,  150,  900,  285, "dsD"}});
  ui::ControlArray<ui::TextBox> AlterPunktPnr = Zeilen<ui::TextBox>("AlterPunktPnr", 120, 1100, 0);
  ui::ControlArray<ui::Label> AlterPunktHz = Zeilen<ui::Label>("AlterPunktHz", 1300, 1000);
  ui::ControlArray<ui::Label> AlterPunktVk = Zeilen<ui::Label>("AlterPunktVk", 2350, 1000);
  ui::ControlArray<ui::Label> AlterPunktsD = Zeilen<ui::Label>("AlterPunktsD", 3400, 1000);
  ui::ControlArray<ui::Label> AlterPunktSym = Zeilen<ui::Label>("AlterPunktSym", 4450, 600);
  ui::ControlArray<ui::Label> AlterPunktDHz = Zeilen<ui::Label>("AlterPunktDHz", 5100, 900);
  ui::ControlArray<ui::Label> AlterPunktDVk = Zeilen<ui::Label>("AlterPunktDVk", 6050, 900);
  ui::ControlArray<ui::Label> AlterPunktdsD = Zeilen<ui::Label>("AlterPunktdsD", 7000, 900);
  ui::ControlArray<ui::Button> AlterPunktLöschen = Zeilen<ui::Button>("AlterPunktLöschen", 7950, 500, 20, "Lö");
  ui::Label&   TextNeuerPunkt   = add<ui::Label>  ({"TextNeuerPunkt",   120, 3150, 1150,  285, "Mittel:"});
  ui::TextBox& NeuerPunktPnr    = add<ui::TextBox>({"NeuerPunktPnr",    120, 3450, 1100,  315, "",               30});
  ui::Label&   NeuerPunktHz     = add<ui::Label>  ({"NeuerPunktHz",    1300, 3480, 1000,  285});
  ui::Label&   NeuerPunktVk     = add<ui::Label>  ({"NeuerPunktVk",    2350, 3480, 1000,  285});
  ui::Label&   NeuerPunktsD     = add<ui::Label>  ({"NeuerPunktsD",    3400, 3480, 1000,  285});
  ui::TextBox& NeuerPunktSymbol = add<ui::TextBox>({"NeuerPunktSymbol",4450, 3450,  600,  315, "",               31});
  ui::ControlArray<ui::Button> MMittMitteln = addArray<ui::Button>("MMittMitteln", {
                                                                {0,                  120, 3960, 1550,  375, "&Mitteln",        32},
                                                                {1,                 1770, 3960, 1550,  375, "&Umnumerieren",   33},
                                                                {3,                 3420, 3960, 1550,  375, "&Ignorieren",     34},
                                                                {4,                 5070, 3960, 1550,  375, "- &Abbruch -",    35}});
  // clang-format on

  // --- window state ---------------------------------------------------------
  std::string MmittPunktnummer;
  std::vector<int> MmittIndizes;  // list positions of the point's observations
  int MmittAnzahl = 0;            // observations of the point (all of them)
  double MmittMittelHz = 0, MmittMittelV = 0, MmittMittelSD = 0, MmittMittelWert6 = 0;
  int MmittStart = 0;
  std::string MmittAlteNummer;

  // The search from list position p (by reference: the position found);
  // 0 when a point is shown, -1 when none is left.
  int MmittSuchDoppelte(int& p);

  void onLoad() override;
  void onActivate() override;
  void onUnload() override;
  void onKeyDown(int& taste, int shift) override;

 private:
  static constexpr int kZeilen = 8;
  template <class C>
  ui::ControlArray<C> Zeilen(std::string_view name, int links, int breite, int tab = -1,
                             std::string_view text = {}) {
    const int h = 315, oben = 450, schritt = 330;
    return addArray<C>(name, {{0, links, oben + 0 * schritt, breite, h, text, tab < 0 ? -1 : tab},
                              {1, links, oben + 1 * schritt, breite, h, text, tab < 0 ? -1 : tab + 1},
                              {2, links, oben + 2 * schritt, breite, h, text, tab < 0 ? -1 : tab + 2},
                              {3, links, oben + 3 * schritt, breite, h, text, tab < 0 ? -1 : tab + 3},
                              {4, links, oben + 4 * schritt, breite, h, text, tab < 0 ? -1 : tab + 4},
                              {5, links, oben + 5 * schritt, breite, h, text, tab < 0 ? -1 : tab + 5},
                              {6, links, oben + 6 * schritt, breite, h, text, tab < 0 ? -1 : tab + 6},
                              {7, links, oben + 7 * schritt, breite, h, text, tab < 0 ? -1 : tab + 7}});
  }
  void Zeigen(int p);
  void Leeren();
  void Weiter(int start);
  void Mitteln();
  void Ignorieren();
  void Loeschen(int k);
  void Umnumerieren();
  void NummerVerlassen(int k);

  bool gesucht_ = false;
  std::set<std::string> ignoriert_;
};
