#pragma once
// The computation and instrument windows, registered with the command table
// by the names it opens them (the program at start-up, and the tests that
// open every window as the program does).
#include "instruments/fenster/Instrumentfenster.h"
#include "windows/area/Areafenster.h"
#include "windows/elements/Elementfenster.h"
#include "windows/intersections/Schnittfenster.h"
#include "windows/stationing/Stationierungsfenster.h"
#include "windows/transformation/Transformationsfenster.h"

inline void RechenfensterRegistrieren() {
  ElementfensterRegistrieren();
  InstrumentfensterRegistrieren();
  SchnittfensterRegistrieren();
  StationierungsfensterRegistrieren();
  TransformationsfensterRegistrieren();
  AreafensterRegistrieren();
}
