#pragma once
// The stake-out evaluation ("Berechnung fs für Absteckung / Kontrollaufnahme")
// as a service of the shell: the menu command asks the GSI, online-log, KOR
// and Protokoll names and the two leading digits, then calls
// AbsteckungStarten. The executable installs the instrument subsystem's run
// (GsiAbsteckungFlg); tests install a recorder.
#include <functional>
#include <string>

// (KOR file of nominal points, GSI file, online log .flg, Protokoll file,
// addR, addH) -> 0 after the run, -1 when the nominal points or the GSI file
// cannot be read.
using AbsteckungDienst = std::function<int(const std::string& korDatei, const std::string& gsiDatei,
                                           const std::string& flgDatei,
                                           const std::string& protokoll, double addR, double addH)>;
void AbsteckungDienstSetzen(AbsteckungDienst dienst);
// Runs the installed service; -1 when none is installed.
int AbsteckungStarten(const std::string& korDatei, const std::string& gsiDatei,
                      const std::string& flgDatei, const std::string& protokoll, double addR,
                      double addH);

// The settlement and deformation runs of the menus "&Setzungmessung"
// ("*.&hli -> Gesamtdatei") and "&Verformungsmessung" ("&KOR ->
// Gesamtdatei"): dialogs and files from the first question to the cancelled
// dialog. The executable installs the instrument subsystem's runs; without
// one the menu item does nothing.
using InstrumentLauf = std::function<void()>;
void SetzungLaufSetzen(InstrumentLauf lauf);
void VerformungLaufSetzen(InstrumentLauf lauf);
void SetzungLaufStarten();
void VerformungLaufStarten();
