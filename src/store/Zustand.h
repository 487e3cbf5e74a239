#pragma once
// Program-wide state: the point store, the options the computations read and
// the variables of the generic dialogs. One plain object per concern, reached
// through an accessor (Kor(), Opt(), Dialog()), each with a reset function
// that tests call. Nothing else here is global.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/Wert.h"

// ---------------------------------------------------------------------------
// Point store

// Capacity: at most 20000 points; the columns have the slots 0 ... 20000.
inline constexpr int kKorMaxPunkte = 20000;
inline constexpr int kKorSlots = kKorMaxPunkte + 1;

// Cadastral attribute record of a point (filled from EDBS files, set to
// defaults for computed points). A fresh record has all numbers 0 and all
// texts empty.
struct Punktattribute {
  std::int16_t Punktart = 0;
  std::int16_t Punktstatus = 0;
  std::int16_t Aktualitaet = 0;
  std::int16_t Vermarkungsart = 0;
  double BemerkungVermarkung = 0.0;
  std::string Entstehung;
  std::string Lagestatus;
  std::string Lagegenauigkeit;
  std::int16_t ArtHoehenbestimmung = 0;

  bool operator==(const Punktattribute&) const = default;
};

// The point store (Koordinatenspeicher): parallel columns indexed by slot
// 0 ... 20000; slots 0 ... KorAnzahl() - 1 are in use, slots at and beyond
// the count hold whatever was last written there and are never read as
// points.
//
// Columns: point number (text, stored as given, compared trimmed), Rechtswert
// and Hochwert (metres), Höhe (metres; exactly 0.0 = no height), symbol code
// (text, may be empty), attribute record.
//
// Rechts, Hoch, Höhe, symbol and attributes of a slot may be written directly
// through the reference accessors. The point number and the count go through
// KorPnrSetzen / KorAnzahlSetzen (or the slot operations) because the store
// keeps an index of the trimmed numbers and knows whether it is sorted.
// Every accessor checks the slot: a slot outside 0 ... 20000 throws
// std::out_of_range, so nothing can write past the columns.
//
// The operations of the program (KorIndex, KorSpeichern, KorSortieren, ...)
// are in store/Koordinatenmodul.h; file readers append with PunktAnhaengen
// and sort once at the end with KorSortieren.
class Koordinatenspeicher {
 public:
  Koordinatenspeicher();

  // Number of points in use (0 ... 20000).
  int KorAnzahl() const { return anzahl_; }
  // Sets the count (clamped to 0 ... 20000). Slots that come into use keep
  // whatever they hold; the index follows. Reading a file in the mode "new"
  // sets 0.
  void KorAnzahlSetzen(int anzahl);

  const std::string& KorPnr(int slot) const;
  // Writes the point number of a slot (any slot 0 ... 20000).
  void KorPnrSetzen(int slot, std::string pnr);

  double& KorRechts(int slot);
  double KorRechts(int slot) const;
  double& KorHoch(int slot);
  double KorHoch(int slot) const;
  double& KorHoehe(int slot);
  double KorHoehe(int slot) const;
  std::string& KorSymbol(int slot);
  const std::string& KorSymbol(int slot) const;
  Punktattribute& KorAttribute(int slot);
  const Punktattribute& KorAttribute(int slot) const;

  // Whether the store changed since it was read or saved.
  bool KoordinatenGeaendert = false;
  // Name of the current coordinate file (empty when none).
  std::string KorDateiname;
  // Type of the current coordinate file: 0 KOR or KAFKA .lt4, 1 EDBS, 2 ALK.
  int KorDateityp = 0;

  // --- slot operations (used by the Koordinatenmodul and the file readers)

  // Appends a point at slot KorAnzahl() and raises the count; no sorting, no
  // change flag. Returns the slot, or -1 (nothing changed) when the store
  // holds 20000 points.
  int PunktAnhaengen(std::string pnr, double rechts, double hoch, double hoehe, std::string symbol,
                     const Punktattribute& attribute);
  // Writes all columns of a slot.
  void SlotSchreiben(int slot, std::string pnr, double rechts, double hoch, double hoehe,
                     std::string symbol, const Punktattribute& attribute);
  // Empties the store for a reader that fills it anew (the mode "new"):
  // count 0, the sorted flag set, the index cleared in one sweep, and the
  // slots given back their rows in column order, so the points appended next
  // are written through the columns in sequence. Unlike KorAnzahlSetzen(0),
  // the slots beyond the count do not keep what they held; nothing may read
  // them afterwards except through PunktAnhaengen or SlotSchreiben.
  void NeuBefuellenBeginnen();
  // Opens a gap at `slot` (0 ... KorAnzahl()): slots slot ... KorAnzahl() - 1
  // move up by one, the count rises by one; the gap holds the former content
  // of slot KorAnzahl(); the caller writes it next with SlotSchreiben (the
  // order is judged then). Returns false (nothing changed) when the store is
  // full or the slot is out of range. The attribute records move with their
  // points.
  bool SlotOeffnen(int slot);
  // Removes slots a ... b (0 <= a <= b < KorAnzahl()); the following slots
  // move down, the count falls. Returns false (nothing changed) for a bad
  // range.
  bool SlotsEntfernen(int a, int b);

  // Lowest slot whose trimmed number equals the trimmed key, or -1. The key
  // must be trimmed already (blanks and tabs at both ends removed).
  int SlotZuSchluessel(const std::string& schluessel) const;
  // The point the lowest slot of a trimmed number holds, read through the
  // number index without working out its slot: a look-up right after a
  // point was stored between others (which moves the slots behind it) costs
  // no more than the store did. False (outputs untouched) when the number is
  // not in the store. Metres; height 0.0 = none.
  bool PunktZuSchluessel(const std::string& schluessel, double& rechts, double& hoch, double& hoehe,
                         std::string& symbol) const;

  // The number index's table: its number of places, and the place where the
  // search for a trimmed number starts (its home place). A number whose home
  // place is taken stands in the next free place after it (after the last
  // place comes place 0), so numbers of one home place, or of neighbouring
  // ones, share a run of places.
  static constexpr std::size_t kIndexPlaetze = 65536;
  static std::size_t IndexHeimplatz(std::string_view schluessel);

  // Whether slots 0 ... KorAnzahl() - 1 are known to stand in the order of
  // KorSortieren. Kept up to date by every operation of the store.
  bool Sortiert() const { return sortiert_; }
  // Rearranges slots 0 ... KorAnzahl() - 1 in the order of KorSortieren
  // (stable for equal numbers).
  void Sortieren();
  // The slot a new point with this number takes in a sorted store: after all
  // numbers that do not follow it.
  int SortierteEinfuegestelle(const std::string& pnr) const;

  // Empties the store and resets every column and flag to its start value.
  void Zuruecksetzen();

 private:
  // Slot -> row and row -> slot. The columns are kept per row; a slot names
  // its row through reihe_, so inserting, deleting and sorting move only
  // row numbers. platz_ is rebuilt lazily after such moves.
  int Reihe(int slot) const;
  int PlatzVon(int reihe) const;
  void Pruefen(int slot) const;
  void NummerEintragen(std::size_t reihe, std::string&& pnr);
  void SortiertNachAenderung(int slot);
  bool ReiheVor(int a, int b) const;

  int anzahl_ = 0;
  std::vector<int> reihe_;
  mutable std::vector<int> platz_;
  mutable bool platzVeraltet_ = false;
  std::vector<std::string> pnr_;
  std::vector<double> rechts_, hoch_, hoehe_;
  std::vector<std::string> symbol_;
  std::vector<Punktattribute> attribute_;
  // Per row: where the trimmed number lies inside the number (start and
  // length), its hash, and the sort key of the number (its numeric value and
  // whether that value counts).
  std::vector<std::uint32_t> schluesselAnfang_, schluesselLaenge_;
  std::vector<std::uint64_t> hash_;
  std::vector<double> sortwert_;
  std::vector<char> sortzahl_;

  // Number index: one group per distinct trimmed number among the rows in
  // use. A group links its rows in slot order (a doubly linked list through
  // the rows), so the lowest slot of a number is the head of its list and
  // every store, removal and look-up costs the same however many points
  // share the number. The groups are found through an open-addressing table
  // (linear probing) with room for far more numbers than the store holds;
  // emptying the store clears it in one sweep.
  struct Gruppe {
    std::int32_t kopf = -1;  // row of the lowest slot
    std::int32_t ende = -1;  // row of the highest slot
    std::int32_t anzahl = 0;
  };
  struct IndexEintrag {
    std::int32_t gruppe;  // -1: free
    std::uint32_t hash;   // low 32 bits of the number's hash
  };
  mutable std::vector<IndexEintrag> index_;
  mutable std::vector<Gruppe> gruppen_;
  mutable std::vector<std::int32_t> freieGruppen_;
  mutable std::int32_t gruppenVergeben_ = 0;  // groups 0 ... this - 1 were handed out
  mutable int indexBelegt_ = 0;               // groups in the table
  mutable int mehrfach_ = 0;                  // groups of more than one row
  // Per row: its group (-1: the row is not in the index) and its neighbours
  // in the group's list (-1: none).
  mutable std::vector<std::int32_t> gruppeVon_, vorige_, naechste_;
  // Set while a reader fills the store anew (NeuBefuellenBeginnen): the
  // appended points are not entered one by one; the first operation that
  // needs the index (a look-up, the sort at the end of the reading, any
  // other change) enters them all at once. The table is empty meanwhile.
  mutable bool indexAufgeschoben_ = false;
  std::string_view Schluessel(std::size_t reihe) const;
  std::size_t IndexPlatz(std::string_view schluessel, std::uint64_t hash) const;
  // Enters a row in use. `hinten`: no row of its number has a higher slot
  // (an appended point), so it goes to the end of its group's list without
  // comparing slots.
  void IndexHinzu(int reihe, bool hinten) const;
  void IndexWeg(int reihe);
  // Makes row `nach` follow row `vor` in the group's list; -1 stands for
  // the list's start (before) or end (after).
  void Verbinden(Gruppe& gruppe, std::int32_t vor, std::int32_t nach) const;
  void GruppeAustragen(std::int32_t gruppe, std::uint64_t hash);
  void IndexNachholen() const;
  void IndexLeeren();
  void GruppenNachPlatzOrdnen();
  void SortierenRadix();
  bool sortiert_ = true;
};

// The program's point store.
Koordinatenspeicher& Kor();
// Empties the point store (count 0, columns cleared, flags reset).
void KorZuruecksetzen();

// Total order of point numbers used by KorSortieren: numbers whose numeric
// value (read from a copy as BibWertAusText reads it) is not 0 come first,
// ascending by value, equal values by their text; after them every other
// number (texts, "0") by character code. True when a precedes b.
bool KorNummerVor(const std::string& a, const std::string& b);

// ---------------------------------------------------------------------------
// Options and computation state the windows, Protokoll and batch files read.

struct Optionen {
  // Decimals for coordinates in windows and Protokoll (3 until the INI file
  // is read; 6 or more gives "#Fehler: Zu viele Nachkommastellen#").
  int Nachkommastellen = 3;
  // Decimals for coordinates written to files.
  int NachkommastellenSpeichern = 3;
  // Level of the Protokoll tolerance marks: "Keine" 0, "Alle" 3.
  int Warnstufe = 3;
  // The current computation's title ("VR 19.70 Polare Punkte").
  std::string RechenTitel;
  // The running computation number ("1" at start; a general value: a number
  // or a text).
  Wert Berechnungsnummer = Wert("1");
  // The survey-sketch reference.
  Wert Rissbezeichnung = Wert("");
  // The number of the focused input field of the active computation window.
  int AktivesEingabefeld = 0;
  // Name of the window that receives picked, received or chosen values
  // (empty: none).
  std::string AufrufendesFormular;
  // Whether such a window waits for a picked or received point.
  bool PunktuebernahmeAktiv = false;
  // Clock time in whole seconds after which UtilWarten next lets the window
  // system handle pending events.
  std::int32_t WarteStart = 0;
  // Directory of the last file chosen in a file dialog (with its closing
  // separator).
  std::string LetztesVerzeichnis;
  // Stop request of the tool bar's Stop image ("Stop" or empty).
  std::string StopAnforderung;
};

Optionen& Opt();
void OptionenZuruecksetzen();

// ---------------------------------------------------------------------------
// Variables of the generic dialogs.

inline constexpr int kDialogFelder = 33;  // entries 0 ... 32

struct DialogZustand {
  // The answer of the last generic dialog or choice window ("ABB", "ALÖ",
  // "MIT", "ANN", "NLÖ", "NNN", "RÜC" after the point-exists dialog; 0/-1,
  // 1/-1 after others).
  Wert DialogErgebnis;
  // A second value returned by a dialog (the new number after "ANN"/"NNN");
  // also hands a call mode to the next window.
  Wert DialogWert;
  // Texts and values handed to a generic dialog window (0 ... 32).
  std::array<Wert, kDialogFelder> DialogParameter{};
  // Further results of the last dialog window (0 ... 32).
  std::array<Wert, kDialogFelder> DialogErgebnisse{};
  // The three offsets (Rechtswert, Hochwert, Höhe) confirmed in the
  // coordinate offset / exchange window.
  Wert VersatzWert1, VersatzWert2, VersatzWert3;
};

DialogZustand& Dialog();
void DialogZuruecksetzen();

// ---------------------------------------------------------------------------
// The Mittelungsliste: a second list of points and observations that an
// averaging window works on in place (averaging of double points, averaging
// of repeated polar observations). Parallel columns with the entries
// 0 ... 1024; entries 0 ... ListeAnzahl - 1 are in use. The caller fills
// the columns and the count, shows the averaging window and takes the list
// back.

inline constexpr int kListeEintraege = 1025;  // entries 0 ... 1024

struct Mittelungsliste {
  Mittelungsliste();
  std::vector<std::string> ListePnr;      // point number (text)
  std::vector<double> ListeRechts;        // m
  std::vector<double> ListeHoch;          // m
  std::vector<double> ListeHoehe;         // m (0.0 = no height)
  std::vector<std::string> ListeSymbol;   // symbol code
  std::vector<double> ListeHz;            // horizontal direction, gon
  std::vector<double> ListeV;             // zenith angle, gon
  std::vector<double> ListeSD;            // slope distance, m
  std::vector<double> ListeSpalte6;       // a further value per observation
  std::vector<double> ListeSpalte7;       // a further value per entry
  std::vector<Punktattribute> ListeAttribute;
  int ListeAnzahl = 0;
};

Mittelungsliste& Liste();
// Every column emptied (1025 entries each), count 0.
void ListeZuruecksetzen();
// Removes entry `index` from every column (the later ones move down one
// place) and lowers ListeAnzahl; nothing for an index outside the count.
void ListeEintragLoeschen(int index);

// Resets every object above (point store, options, dialog variables, the
// Mittelungsliste).
void ZustandZuruecksetzen();
