#pragma once
// Registers the line parsers of the store's exchange dialects with the
// coordinate-file reader (DateiKoordinatenLesen):
//   1 Katasteramt LFS/ASC   2 Elcovision   3 GeoMap   5 free-definable format
//   6 GEOGRAF              10 EDBS (point-number way 2, with attributes)
//  11 ALK (with attributes)
// Code 4 (GRE/GSI) is registered by the instrument module
// (GsiDateiformatRegistrieren). The shell's start-up and the tests call both.
//
// Every parser skips a line that holds no point (too short, header, comment,
// a coordinate field without a number): such a line is never stored as a
// point at 0/0.
void DialekteRegistrieren();
