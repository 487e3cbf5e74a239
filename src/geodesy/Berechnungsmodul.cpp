// Berechnungsmodul: pure geodetic routines on plain numbers.
#include "geodesy/Berechnungsmodul.h"
