#pragma once
// QxarvotextForm: the text window "Quorvane Textanzeige" that shows the
// listings of the point store (shell/lists/Editiermodul.h) in its grid
// Koordinatengitter and cleans the store up from there:
//   Delete in the grid (one row): deletes the row's point (asks first while
//     the warnings are on); "Rückgängig" puts it back (one step);
//   M in the grid (rows selected from top to bottom): averages the points
//     of the rows into the first row's point (its slot gets the means of the
//     points' stored values, the row shows the means of the rows' texts),
//     the others are deleted; an averaging cannot be undone;
//   "Warnmeldung aus/an" switches the questions (on again at every
//     activation); Esc or "OK" closes the window;
//   the image buttons print the list and save it as a text file.
// The window works with the list mode the listing handed to it (never one
// read at activation): 2 double points, 3 all points marked, 4
// quasi-identical points, 5 point-number ranges (rows that are no points;
// Delete and M do nothing there).
#include <string>

#include "store/DateiDienste.h"
#include "store/Zustand.h"
#include "ui/Form.h"

class Druckgeraet;

class QxarvotextForm : public ui::Form {
 public:
  QxarvotextForm();

  // clang-format off
  //                                                        name                      left  top  width height caption                tab
  ui::Button&      TextanzeigeEndeButton = add<ui::Button>     ({"TextanzeigeEndeButton",   60,  60, 1000,  330, "OK",                   1});
  ui::Button&      TextanzeigeWarn       = add<ui::Button>     ({"TextanzeigeWarn",       1120,  60, 1700,  330, "Warnmeldung aus",      2});
  ui::Button&      TextanzeigeRückgängig = add<ui::Button>     ({"TextanzeigeRückgängig", 2880,  60, 2600,  330, "Rückgängig",           3});
  ui::ImageButton& GrafSpeichern         = add<ui::ImageButton>({"GrafSpeichern",         5580,  60,  330,  330, "Liste in Datei speichern"});
  ui::ImageButton& TextanzeigeDrucken    = add<ui::ImageButton>({"TextanzeigeDrucken",    5970,  60,  330,  330, "Liste drucken"});
  ui::Grid&        Koordinatengitter     = add<ui::Grid>       ({"Koordinatengitter",       60, 480, 7170, 4800, "",                     0});
  // clang-format on
  // The common dialog of the printer and save dialogs.
  Dateidialog PlustextCommonDialog;

  // The list mode the window works with (handed over by the listing).
  int PlustextModus = 0;
  // 1 while the questions are on.
  int PlustextWarnung = 1;
  // Page number of the running print-out.
  int TextDruckZaehler = 0;

  // The undo record of the last deletion.
  struct RueckSatz {
    bool gueltig = false;
    int zeile = 0;
    int slot = -1;
    std::string pnr;
    double rechts = 0, hoch = 0, hoehe = 0;
    std::string symbol;
    Punktattribute attribute;
    std::string spalte1, spalte5, spalte6;
  };
  RueckSatz PlustextRueckSatz;

  // The hand-over of a listing: the mode, the caption by mode; in mode 5
  // the warning switch and "Rückgängig" are hidden.
  void PlustextModusSetzen(int modus);

  void PlustextPunktemitteln();
  void PlustextPunktlöschen();
  void PlustextSpeichereRück(int slot, const std::string& spalte5, const std::string& spalte6);
  // True when every row from Row to RowSel carries the same point number
  // (marks and blanks aside).
  bool PlustextPunktegleichePnr();
  void PlustextRueckgaengig();

  // Printing and saving.
  void PlustextSetzeArttext(std::string& text) const;
  void PlustextUeberschrift(Druckgeraet& geraet, double x, double y, double dy);
  void PlustextListeDrucken();
  void MenüSpeichern_Click();
  // The text line of grid row `zeile` (print-out and file alike).
  std::string PlustextZeile(int zeile) const;

  void onLoad() override;
  void onActivate() override;
  void onResize() override;
  void onUnload() override;

 private:
  void GitterTaste(int& taste);
  bool ZeileIstPunkt(int zeile) const;
  void ZeileWaehlen(int zeile);
  void Beschriften();
};

// Registers the text window with the command table ("QxarvotextForm").
void TextfensterRegistrieren();
