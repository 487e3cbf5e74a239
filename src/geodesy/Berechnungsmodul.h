// Berechnungsmodul: pure geodetic routines on plain numbers (no window, no message, no state).
#pragma once
