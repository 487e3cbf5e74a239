// The drivers of the file-name windows of the dialog module.
#include <array>
#include <vector>

#include "shell/Dialog.h"
#include "shell/Dialog2DateinamenForm.h"
#include "shell/Dialog3DateinamenForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Zustand.h"

namespace {

// The arguments of one file of the three-file drivers.
struct DateiArgumente {
  // The members refer to the driver's own arguments, so an entry must not outlive that call.
  // Because name is a reference to a non-const string, assigning to it changes the caller's
  // variable even through a const DateiArgumente.
  const std::string& label;
  std::string& name;
  const std::string& modus;
  const std::string& vorschlag;
  const std::string& filter;
};

// The type is tested first because zahl() is only meaningful for a number; a result of another
// type counts as not confirmed.
bool Bestaetigt() {
  const Wert& e = Dialog().DialogErgebnis;
  return e.istZahl() && e.zahl() == 0;
}

// Deletes every file to be written that exists; false when one could not be
// deleted (later files untouched).
bool AusgabenLoeschen(const std::vector<DateiArgumente>& dateien) {
  for (const DateiArgumente& d : dateien) {
    if (BibKlein(d.modus) != "w") continue;
    // A name that does not exist yet is skipped and is no failure. Files deleted before a failing
    // one stay deleted.
    if (DateiExistiert(d.name) == 1 && DateiLoeschen(d.name) < 0) return false;
  }
  return true;
}

// Common path of the one-, two- and three-file drivers: fill the slots, show the window, copy the
// chosen names back, then delete existing outputs. Returns 0 only when the window was confirmed
// and the outputs could be removed, else -1. The slots and the mode are written only if code is
// one of codes.
int DateinamenAbfragen(const std::string& titel, const std::vector<DateiArgumente>& dateien,
                       int code, std::initializer_list<int> codes) {
  DialogZustand& d = Dialog();
  bool gueltig = false;
  for (int c : codes) gueltig = gueltig || c == code;
  if (gueltig) {
    d.DialogParameter[0] = Wert(titel);
    // Clears all three groups of five, so that a call with one file does not show names or labels
    // left in the slots by an earlier dialog.
    for (int s = 1; s <= 15; ++s) d.DialogParameter[s] = Wert("");
    for (size_t k = 0; k < dateien.size(); ++k) {
      // Same layout as QxDialog3DateinamenForm::onLoad reads: the second file (k = 1) starts at
      // slot 6 and ends with its access mode in slot 10. Change both together.
      const int s = 1 + 5 * static_cast<int>(k);
      d.DialogParameter[s] = Wert(dateien[k].name);
      d.DialogParameter[s + 1] = Wert(dateien[k].label);
      d.DialogParameter[s + 2] = Wert(dateien[k].vorschlag);
      d.DialogParameter[s + 3] = Wert(dateien[k].filter);
      d.DialogParameter[s + 4] = Wert(dateien[k].modus);
    }
    d.DialogWert = Wert(code);
  }
  d.DialogErgebnis = Wert(-1);
  ui::load<QxDialog3DateinamenForm>()->showModal();
  if (!Bestaetigt()) return -1;
  // After OK the names lie in slots 0, 1 and 2, one per file. They must be copied before
  // AusgabenLoeschen runs, since it takes the names to delete from these same references.
  for (size_t k = 0; k < dateien.size(); ++k)
    dateien[k].name = BibTextAusWert(d.DialogParameter[k]);
  return AusgabenLoeschen(dateien) ? 0 : -1;
}

}  // namespace

// Asks for one input and one output through QxDialog2DateinamenForm and removes an existing output
// file. Returns 0 when both names are usable, -1 on cancel, on identical files or when the old
// output cannot be deleted. Once OK was clicked the caller's two names are replaced, even if -1
// follows.
int DialogEinAusgabeDateinamenAbfragen(std::string& eingabe, std::string& ausgabe,
                                       const std::string& eingabeFilter,
                                       const std::string& ausgabeFilter,
                                       const std::string& ausgabeErweiterung, int modus) {
  DialogZustand& d = Dialog();
  // Any mode other than 1 or 2 is treated as 0: empty names, filters and extension are handed
  // over, and the window makes no proposal for the output.
  const bool mitVorgaben = modus == 1 || modus == 2;
  d.DialogParameter[0] = Wert(mitVorgaben ? eingabe : std::string());
  d.DialogParameter[1] = Wert(modus == 2 ? ausgabe : std::string());
  d.DialogParameter[2] = Wert(mitVorgaben ? eingabeFilter : std::string());
  d.DialogParameter[3] = Wert(mitVorgaben ? ausgabeFilter : std::string());
  d.DialogParameter[4] = Wert(mitVorgaben ? ausgabeErweiterung : std::string());
  d.DialogParameter[5] = Wert("");
  d.DialogWert = Wert(mitVorgaben ? modus : 0);
  d.DialogErgebnis = Wert(-1);
  ui::load<QxDialog2DateinamenForm>()->showModal();
  if (!Bestaetigt()) return -1;
  eingabe = BibTextAusWert(d.DialogParameter[0]);
  ausgabe = BibTextAusWert(d.DialogParameter[1]);
  // An output file may never be the input: the same file under another
  // spelling (a path with "..", a link) is refused as well, so the output
  // can never delete the input.
  if (DateiGleicheDatei(eingabe, ausgabe)) {
    DialogMeldungFehler("Dateiname für Ein- und Ausgabe ist gleich:\r" + eingabe);
    return -1;
  }
  // Must come after the comparison above; deleting first could remove the input. A missing output
  // file is no error.
  if (DateiExistiert(ausgabe) == 1 && DateiLoeschen(ausgabe) < 0) return -1;
  return 0;
}

int DialogDateinamen1Abfragen(const std::string& titel, const std::string& label,
                              std::string& name, const std::string& modus,
                              const std::string& vorschlag, const std::string& filter, int code) {
  // The single accepted code 12 means one file whose given name can be confirmed at once.
  return DateinamenAbfragen(titel, {{label, name, modus, vorschlag, filter}}, code, {12});
}

int DialogDateinamen2Abfragen(const std::string& titel, const std::string& label1,
                              std::string& name1, const std::string& modus1,
                              const std::string& vorschlag1, const std::string& filter1,
                              const std::string& label2, std::string& name2,
                              const std::string& modus2, const std::string& vorschlag2,
                              const std::string& filter2, int code) {
  return DateinamenAbfragen(titel,
                            {{label1, name1, modus1, vorschlag1, filter1},
                             {label2, name2, modus2, vorschlag2, filter2}},
                            code, {22});
}

int DialogDateinamen3Abfragen(const std::string& titel, const std::string& label1,
                              std::string& name1, const std::string& modus1,
                              const std::string& vorschlag1, const std::string& filter1,
                              const std::string& label2, std::string& name2,
                              const std::string& modus2, const std::string& vorschlag2,
                              const std::string& filter2, const std::string& label3,
                              std::string& name3, const std::string& modus3,
                              const std::string& vorschlag3, const std::string& filter3,
                              int code) {
  // Both codes show three files: with 32 the given names can be confirmed at once, with 33 OK
  // waits for the choice of the third file.
  return DateinamenAbfragen(titel,
                            {{label1, name1, modus1, vorschlag1, filter1},
                             {label2, name2, modus2, vorschlag2, filter2},
                             {label3, name3, modus3, vorschlag3, filter3}},
                            code, {32, 33});
}
