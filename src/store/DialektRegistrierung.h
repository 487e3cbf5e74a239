#pragma once
// Registers the line parsers of the store's exchange dialects with the
// coordinate-file reader (DateiKoordinatenLesen):
//   1 Katasteramt LFS/ASC   2 Elcovision   3 GeoMap   5 free-definable format
//   6 GEOGRAF              10 EDBS (point-number way 2, with attributes)
//  11 ALK (with attributes)
// Code 4 (GRE/GSI) is registered by the instrument module
// (GsiDateiformatRegistrieren). The shell's start-up and the tests call both.
//
// No line is ever stored as a point at 0/0. The Katasteramt, ALK, EDBS and
// free-format parsers take a file whole or refuse it naming the line: a
// blank line, an ALK comment ("#") and an EDBS record of another kind are
// passed over; every other line must be a whole line of the layout, each
// number field a number as a whole, with a point number (a line cut short
// or wrapped, a damaged digit, two lines run into one refuse the file); a
// file with lines of which none is one of the layout (no point, no EDBS
// header or end record) is refused too. The Elcovision, GeoMap and GEOGRAF
// parsers skip a line that holds no point (too short, a title, a
// coordinate field without a number).
void DialekteRegistrieren();
