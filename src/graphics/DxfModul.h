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
// and any other group are passed over. A LINE needs 10, 20, 11, 21, an ARC
// 10, 20, 40, 50, 51; an entity that lacks one, or holds a value that is not
// a number (or beyond 10^12), is dropped. An arc whose extrusion points
// down (230 negative) is mirrored into the plan. Each element is appended
// to its list (black, solid) and drawn; the lists are not cleared first.
// Returns the number of elements read, -1 when the file cannot be read.
// One message reports a file that cannot be read, a damaged group structure
// (reading stops there; what was read stays), dropped entities, or full
// lists (reading stops).
int DxfLesen(const std::string& Dateiname);
