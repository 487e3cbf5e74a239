/*
 * Gives window tests a complete job to run in: global program state reset, points placed in the
 * coordinate store, and the job's file names entered in the store, protocol and batch modules. A
 * replay starts a batch file through the menu or directly, and both ways end in one loop that
 * clicks each waiting window onward until batch mode is off. The input helpers at the end send
 * typing and keys as a user would, checking first that a grid really has the focus. Since the
 * modules' state is shared by the whole process, one job must be torn down before the next is
 * built.
 */
#include "Fenstertest.h"

#include <stdexcept>

#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/PDoppForm.h"
#include "shell/Startmodul.h"
#include "shell/forms/Formularmodul.h"
#include "store/DateiDienste.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Events.h"

namespace fenstertest {

namespace {

// Runs in the constructor's initialiser list, so everything is reset before Main starts the
// program. The fixed clock keeps times written by the program the same on every run.
ui::HeadlessBackend& Frisch() {
  auto& h = ui::installHeadless();
  ZustandZuruecksetzen();
  EinstellungenZuruecksetzen();
  ProtokollZuruecksetzen();
  StapelZustandZuruecksetzen();
  StapelLaufDiensteZuruecksetzen();
  FormularZuruecksetzen();
  MdiZuruecksetzen();
  DienstZuruecksetzen();
  DateiDiensteZuruecksetzen();
  GrafikfensterDiensteSetzen({});
  BefehlFensterZuruecksetzen();
  ProgrammEndeZuruecksetzen();
  GrafikZuruecksetzen();
  MeldungsProtokoll().clear();
  std::filesystem::remove(Programmordner() / "Quorvane.ini");
  h.setNow(testsupport::Ortszeit(2024, 3, 15, 9, 30));
  return h;
}

}  // namespace

Auftrag::Auftrag(const std::vector<Punkt>& punkte, const std::string& name)
    : h(Frisch()), name_(name) {
  // Counts up through the process, so each job gets a folder of its own even when one test builds
  // several.
  static int zaehler = 0;
  ordner_ = testsupport::FrischerOrdner("fenster" + std::to_string(++zaehler));
  Main();
  Einstellungen().OptProtokollfenster = false;
  Einrichten(punkte);
}

void Auftrag::Einrichten(const std::vector<Punkt>& punkte) {
  auto& kor = Kor();
  for (const Punkt& p : punkte)
    kor.PunktAnhaengen(p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol, Punktattribute{});
  KorSortieren();
  // Appending the points is setup, not an edit: the job begins as if its coordinates had just been
  // read.
  kor.KoordinatenGeaendert = false;
  kor.KorDateiname = Koordinatendatei().string();
  KorAnzahlAnzeigen();
  // The menus and buttons as after reading a coordinate file.
  FormSymbolleisteFreigeben(true);

  // The leading colons are needed: inside this class the plain name is the method that returns the
  // protocol's path.
  auto& prot = ::Protokoll();
  prot.ProtokollDateiname = Protokoll().string();
  prot.ProtokollKorDatei = kor.KorDateiname;
  std::filesystem::remove(Einzelprotokoll());

  auto& stapel = Stapel();
  stapel.Stapeldateiname = Stapeldatei().string();
  stapel.StapeldateinameVorgabe = stapel.Stapeldateiname;
}

// Cheaper than a new job: backend, main form and folder stay. What the constructor gets from a new
// folder and an empty store must therefore be done by hand here, deleting the protocol and batch
// file and setting the point count to 0 before Einrichten appends.
void Auftrag::Neubeginn(const std::vector<Punkt>& punkte) {
  for (const auto& f : ui::loadedForms())
    if (f.get() != ui::mainForm()) f->unload(ui::CloseReason::App);
  gehalten_.clear();
  OptionenZuruecksetzen();
  DialogZuruecksetzen();
  Liste().ListeAnzahl = 0;
  EinstellungenZuruecksetzen();
  Einstellungen().OptProtokollfenster = false;
  std::filesystem::remove(Programmordner() / "Quorvane.ini");
  ProtokollZuruecksetzen();
  StapelZustandZuruecksetzen();
  FormularZuruecksetzen();
  GrafikListenLeeren();
  MeldungsProtokoll().clear();
  for (const auto& datei : {Protokoll(), Stapeldatei()}) std::filesystem::remove(datei);
  Kor().KorAnzahlSetzen(0);
  Einrichten(punkte);
}

Auftrag::~Auftrag() {
  ui::unloadAll();
  ui::installHeadless();
  gehalten_.clear();
}

QxarvoMDIForm& Auftrag::haupt() const { return Gefunden<QxarvoMDIForm>(); }

std::filesystem::path Auftrag::Koordinatendatei() const { return ordner_ / (name_ + ".kor"); }
std::filesystem::path Auftrag::Protokoll() const { return ordner_ / (name_ + ".dru"); }
std::filesystem::path Auftrag::Stapeldatei() const { return ordner_ / (name_ + ".sta"); }
std::filesystem::path Auftrag::Einzelprotokoll() const { return ::Protokoll().EinzelprotokollName; }

std::string Auftrag::Bytes(const std::filesystem::path& datei) {
  return testsupport::DateiBytes(datei);
}

// A file that cannot be read gives an empty list, the same as a file without lines; the error text
// is dropped.
std::vector<std::string> Auftrag::Zeilen(const std::filesystem::path& datei) {
  std::vector<std::string> z;
  std::string fehler;
  if (!TextdateiLesen(datei.string(), z, fehler)) return {};
  return z;
}

Berechnungsfenster* Auftrag::AktivesRechenfenster() {
  auto* f = dynamic_cast<Berechnungsfenster*>(ui::activeForm());
  // Holding a share keeps the window object alive after it unloads, so WeiterKlicken can still ask
  // it isLoaded after the callback.
  if (f) gehalten_.push_back(f->shared_from_this());
  return f;
}

int Auftrag::Abspielen(const std::filesystem::path& sta,
                       const std::function<void(Berechnungsfenster&)>& jeModul) {
  return Abspielen(sta, std::vector<std::string>{}, jeModul);
}

int Auftrag::Abspielen(const std::filesystem::path& sta, const std::vector<std::string>& meldungen,
                       const std::function<void(Berechnungsfenster&)>& jeModul) {
  // The answers are queued before the click, because the file choice and the messages come up
  // while the click is being handled.
  h.answerFile({sta.string()});
  for (const std::string& m : meldungen) h.answerMessage(kMeldungOK, m);
  ui::user::click(haupt().MenüDateiStapel);
  return WeiterKlicken(jeModul);
}

int Auftrag::AbspielenOhneAuswahl(const std::filesystem::path& sta,
                                  const std::function<void(Berechnungsfenster&)>& jeModul) {
  StapelStarten(sta.string());
  return WeiterKlicken(jeModul);
}

int Auftrag::WeiterKlicken(const std::function<void(Berechnungsfenster&)>& jeModul) {
  // Counts clicks, not modules: a window that closes itself in the callback adds nothing, so two
  // modules of which the first does so return 1.
  int weiter = 0;
  // A run never needs more clicks than it has lines.
  const long grenze = StapelZeilenzahl() + 1;
  // Counts every pass, including those without a click, so windows that keep handing on cannot
  // loop forever. With 10 lines the limit is 11, and the loop ends after at most 12 passes.
  long module = 0;
  while (Stapel().StapelModus && weiter <= grenze && module <= grenze) {
    Berechnungsfenster* f = AktivesRechenfenster();
    if (!f) throw std::logic_error("Stapellauf ohne Fenster");
    ++module;
    if (jeModul) jeModul(*f);
    // The callback itself can end the run, for example when its calculation meets a batch error;
    // then no click is due.
    if (!Stapel().StapelModus) break;
    // A window that handed the run on itself (its own closing step): the
    // next module's window follows.
    if (!f->isLoaded()) continue;
    if (!f->WeiterKnopf()) throw std::logic_error("Stapellauf ohne Weiter");
    ui::user::click(*f->WeiterKnopf());
    ++weiter;
  }
  return weiter;
}

std::vector<std::string> Auftrag::Meldungen() const {
  std::vector<std::string> v;
  for (const auto& m : h.messages()) v.push_back(m.message.text);
  return v;
}

void Fenstertestfall::Neu(const std::vector<Punkt>& punkte) {
  // The old job must go first. Assigned over directly, its destructor would run after the new job
  // was built and unload the new job's forms.
  job_.reset();
  job_ = std::make_unique<Auftrag>(punkte);
  // Comes after the job is built, since building it resets the settings that this function may
  // change.
  registrieren_();
  // A fixed name replaces the numbered folder's path, so output that carries it can be compared
  // with a stored fixture.
  Kor().KorDateiname = "/vermessung/auftrag.kor";
  Protokoll().ProtokollKorDatei = Kor().KorDateiname;
}

std::string Fixture(const std::string& name) {
  const std::filesystem::path p = std::filesystem::path("data") / name;
  if (!std::filesystem::exists(p)) throw std::runtime_error("Fixture fehlt: " + p.string());
  return testsupport::DateiBytes(p);
}

void Eingeben(ui::Control& feld, std::string_view text) {
  ui::user::type(feld, text);
  ui::user::key(feld, ui::key::Return);
}

void Ersetzen(ui::TextBox& feld, std::string_view text) {
  ui::user::focus(feld);
  // At most one Backspace per character present at the start, so a field that refuses the key
  // cannot hang the test.
  for (int n = feld.length(); n > 0 && !feld.text().empty(); --n)
    ui::user::key(feld, ui::key::Back);
  Eingeben(feld, text);
}

namespace {

// Where a keyboard sends a key meant for `c`: the control that has the
// focus. A grid the focus has left keeps its current cell shown, but the
// keys go elsewhere: the test says so, and the keys go where they would go.
ui::Control& Tastenziel(ui::Control& c) {
  ui::Form* f = ui::activeForm();
  ui::Control* fokus = f ? f->activeControl() : nullptr;
  // Only grids are checked; other controls get their keys directly. The failure is recorded
  // without stopping the test.
  if (c.kind() != ui::ControlKind::Grid || fokus == &c) return c;
  ADD_FAILURE() << "keys for the grid " << c.name() << " go to "
                << (fokus ? fokus->name() : std::string("no control"))
                << ", which has the focus";
  return fokus ? *fokus : c;
}

}  // namespace

void Zelle(ui::Grid& gitter, std::string_view text) { ui::user::type(Tastenziel(gitter), text); }

void Zellen(ui::Grid& gitter, const std::vector<std::string>& texte) {
  // The key target is looked up again for each text and each Enter, so a focus lost midway is
  // reported at that cell.
  for (const std::string& t : texte) {
    Zelle(gitter, t);
    Enter(gitter);
  }
}

void Enter(ui::Control& c) { ui::user::key(Tastenziel(c), ui::key::Return); }

void Esc(ui::Control& c) { ui::user::key(Tastenziel(c), ui::key::Escape); }

void Taste(ui::Control& c, int taste, int shift) { ui::user::key(Tastenziel(c), taste, shift); }

void NeueNummer(QxPDoppForm& d, std::string_view nummer) {
  // The option for a new number is chosen first, then the number already shown is deleted, so the
  // typed one is not appended to it.
  ui::user::click(d.PDoppNeuenNeunum);
  while (!d.NeuerPunktPnr.text().empty()) ui::user::key(d.NeuerPunktPnr, ui::key::Back);
  ui::user::type(d.NeuerPunktPnr, nummer);
  ui::user::key(d.NeuerPunktPnr, ui::key::Return);
  ui::user::click(d.PDoppOK);
}

}  // namespace fenstertest
