#pragma once
// The print-out of the graphics window on one page: the picture keeps its
// proportions and fills the printable width or height, whichever it reaches
// first, from the top left corner of the printable area; no margins,
// headings or frames.
//
// With the picture Wpx x Hpx screen pixels at Sx x Sy pixels per inch and a
// printable area of Wp x Hp millimetres at Px x Py printer pixels per inch:
// fx = (Px * Wp) / (Sx * Wmm), fy = (Py * Hp) / (Sy * Hmm), where Wmm and Hmm
// are the picture's size in millimetres; f = the smaller of the two. The
// picture is printed Wpx * f by Hpx * f printer pixels.
struct GrafikDruckgroesse {
  double faktor = 0;  // printer pixels per screen pixel
  int breite = 0;     // printer pixels
  int hoehe = 0;
};

// bildBreite, bildHoehe: the picture in twips. Sx, Sy: screen pixels per
// inch; Px, Py: printer pixels per inch; Wp, Hp: printable width and height
// in millimetres. A picture or a page without size gives all zeros.
GrafikDruckgroesse GrafikDruckgroesseBerechnen(double bildBreite, double bildHoehe, double Sx,
                                               double Sy, double Px, double Py, double Wp,
                                               double Hp);
