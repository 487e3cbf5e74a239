#pragma once
// Writing the point store as an exchange file of one dialect (the main
// window's export and the saving of an EDBS or ALK job). All lines are built
// first; only when every point fits its columns is the file written, as a
// whole and atomically (temporary file, then rename). A point whose value
// does not fit stops the export: the target stays as it was and the German
// message names the point. Nothing is shown here; the caller shows the
// message (Meldung) or hands it on.
#include <string>

#include "store/DialektFreiesFormat.h"

struct DialektExportWahl {
  // Export code: 1 Katasteramt LFS/ASC, 5 free-definable format, 10 EDBS,
  // 11 ALK, 51 GEOGRAF, 60 Höhenliste (.hli, Opt().NachkommastellenSpeichern
  // decimals).
  int exportcode = 1;
  // Code 1: the numbering abbreviation the user typed ("Numerierungskürzel";
  // at most 4 characters are written).
  std::string kuerzel;
  // Code 5: the column description and the decimals (Nachkommastellen).
  FreiSpalten spalten{};
  int nachkommastellen = 3;
  // Code 10: the information name (EdbsInfoName); the header and trailer
  // records of the last EDBS file read (EdbsSaetze()) stand before and after
  // the records, which are numbered from 1; without such records the first
  // and the last line are empty.
  std::string edbsInfoName = "TEMBORAX";
};

// Writes points 0 ... KorAnzahl() - 1 of the point store to `datei`.
// 0 on success; -1 with `fehler` (German) when a point does not fit, the
// export code is unknown, or the file cannot be written; the file is then
// unchanged. EDBS (code 10) also stops at points whose numbers would read
// back as others (a number of up to 5 digits always would: the record puts
// the numbering district of the coordinates in front); the message names
// them with the numbers they would come back as. ALK (code 11) stops at
// points whose numbers would read back as others likewise: the identifier
// fills the number with zeros, which the reader drops, so a number with
// leading zeros comes back without them ("0815 (als 815)"). So no two
// points of different numbers come back as one.
int DialektExportieren(const std::string& datei, const DialektExportWahl& wahl,
                       std::string& fehler);
