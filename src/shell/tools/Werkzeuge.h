#pragma once
// Commands of the main window that work on the whole point store or on files
// beside the job: corrections from a nominal file and coordinate differences
// (Bearbeiten), swapping, negating and shifting all coordinates (Bearbeiten),
// the print preparation of area lists and area records, the stake-out start
// and the raw-data directory (Funkt.), and the stored file names of the
// settlement and deformation work and of the text editor (Funkt., Optionen >
// "&Dateinamen").
#include <string>

class QxarvoMDIForm;

// Binds the entries (called by BefehleVerbinden).
void WerkzeugeBefehleVerbinden(QxarvoMDIForm& haupt);

// ---------------------------------------------------------------------------
// Corrections from a file. The file is the nominal side ("Soll"), the store
// the actual side ("Ist"); differences are file minus store. The file is read
// whole before the Protokoll header is written: a file that cannot be read is
// reported in a message naming it, and nothing is written or changed.

// "ðx ðy zu Punkten in Koordinatendatei": differences of every file point
// found in the store; the counts of the differences not exactly 0 per axis in
// a closing message. The store is not changed.
void MenüBearbeitenDxDyClick();
// "Punktnummernberichtigung aus Datei": store points lying strictly closer
// than the radius to a file point take its number ("Je 1 Punkt": exactly one
// hit, else a question; "Jeder Punkt": every hit). The numbers change through
// the store's own operation; afterwards the store is sorted once and double
// numbers are reported as after reading.
void MenüBearbeitenPBerichtClick();
// Index 0 position and height, 1 height from a coordinate file, 2 height from
// a height list, each for the points whose deviation lies in Schwelle ...
// Max.versch. (both included): the horizontal shift (0), |dZ| (1, 2). A file
// point without height (0.0) never wipes a store height: Index 0 keeps the
// store height, Index 1 and 2 skip the point.
void MenüBearbeitenKBerichtClick(int index);
// The same from the file `name` with the threshold and the maximum given
// (the command asks them): 0, or -1 when the file was refused (after the
// message naming it; the store and the Protokoll unchanged).
int KoordinatenberichtigungAusDatei(int index, const std::string& name, double schwelle,
                                    double maximum);

// ---------------------------------------------------------------------------
// Swap and offset of all coordinates (Index 0 swap, 1 offset and sign, 2
// both). Exchange 2 or 3 while points lack a height asks first (Ja/Nein);
// Nein changes nothing.
void MenüBearbeitenTauschenClick(int index);

// The window QxDialxcForm asked for index k; the seven values come back by
// reference whatever the answer. 1 confirmed, -1 cancelled.
int DialogKoordinatenOffsetTauschAbfragen(int index, double& offsetRechts, double& offsetHoch,
                                          double& offsetHoehe, int& negRechts, int& negHoch,
                                          int& negHoehe, int& tausch);

// ---------------------------------------------------------------------------
// Print preparation (code-page-437 print files, bytes passed through).

void MenüFunktionalitätenDruckaufbereitungFltClick(QxarvoMDIForm& haupt);
void MenüFunktionalitätenDruckaufbereitungPolClick(QxarvoMDIForm& haupt);
// Starts the text editor on the print file written last by the FLT
// preparation.
void MenüFunktionalitätenDruckaufbereitungDruClick(QxarvoMDIForm& haupt);

// The conversions of one pair of files without dialogs: 0 written, -1 not
// (the reason shown in a message). `letzterName` is the name of the last
// area header, read and updated by the run (the command hands the main
// window's PolLetzterName, kept from one run to the next).
int FltDruckdateiSchreiben(const std::string& eingabe, const std::string& ausgabe, int startSeite,
                           int nachkomma);
int PolDruckdateiSchreiben(const std::string& eingabe, const std::string& ausgabe, int startSeite,
                           int nkFlaeche, int nkKoord, std::string& letzterName);

// ---------------------------------------------------------------------------
// Stake-out start and raw-data directory.

void MenüFunktAbsteckungStartenClick(QxarvoMDIForm& haupt, int index);
// "&Verzeichnisse einstellen": the one directory chosen serves as raw-data
// source and both targets; the INI file is rewritten after OK only.
void MenüFunktEntladenVerzeichnisseClick();
// The directory window for n (1 ... 3) rows; on return the arrays hold what
// the window left. 0 confirmed, -1 cancelled.
int DialogVerzeichnisseEinstellen(std::string labels[], std::string verzeichnisse[], int n);

// ---------------------------------------------------------------------------
// Settlement and deformation entries, stored file names.

// "*.&hli -> Gesamtdatei" and "&KOR -> Gesamtdatei" run the instrument
// subsystem's runs through SetzungLaufStarten / VerformungLaufStarten
// (shell/Instrumentdienste.h; nothing while none is installed).
void MenüFunktSetzungsmessungClick(int index);
void MenüFunktVerformungsmessungClick(int index);
void MenüOptionenDateinamenClick(int index);
