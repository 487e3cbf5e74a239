#pragma once
// QxDXFModul: the lines and arcs of the graphics window as an ASCII DXF
// drawing, and LINE and ARC entities of a DXF drawing back into the element
// lists.
//
// Written file (CR LF after every line): the header section without
// variables, the tables LTYPE (CONTINUOUS), STYLE (empty) and LAYER
// (FOREGROUND), an empty blocks section, the entities section with a LINE
// per entry of GrafikLinienliste and then an ARC per entry of
// GrafikBogenliste, and EOF. Group codes are right-aligned in 3 characters,
// whole numbers in 6, reals with 6 decimals in 15 (a wider value widens its
// field). X is the Rechtswert, Y the Hochwert (m); arc angles are degrees
// counter-clockwise from east. Point marks, colours, styles and layers are
// not written.
#include <string>

// Writes the file (through a temporary file: an old file stays whole when
// writing fails). Lines or arcs with a value that is not a finite number
// are left out. False (and a message) when the file cannot be written.
bool DxfSchreiben(const std::string& Dateiname);

// Reads LINE and ARC entities of the ENTITIES section: the groups are read
// as (code, value) pairs, codes as whole numbers, so subclass markers (100)
// and any other group are passed over. A LINE takes 10, 20, 11, 21, an ARC
// 10, 20, 40, 50, 51; an arc whose extrusion points down (230 negative) is
// mirrored into the plan. Each element is appended to its list (black,
// solid) and drawn; the lists are not cleared first. What follows EOF is
// not read.
// The file is read whole or refused, with one message naming the line of
// the first damage, and then nothing of it is drawn: a file that is no text
// (a NUL byte), data after a Ctrl-Z, a code line that is no whole number
// (a line lost, added or wrapped shifts the pairs), a code without its
// value, no EOF (a file cut short), a section without its name or with a
// name no DXF section has, a section not closed before the next one or
// EOF, an ENDSEC without its section, a group of the entities section
// before its first entity, a LINE or ARC that lacks one of its groups or
// holds one twice, and a value of those groups (or of 230) that is no
// number as a whole or 10^12 or more in magnitude.
// Returns the number of elements read; -1 when the file cannot be read or
// is refused. Lists that become full stop the reading with a message; what
// was drawn until then stays.
int DxfLesen(const std::string& Dateiname);
