#pragma once
// The computation windows of free stationing, averaging of measurements,
// traverse, forward intersection and resection.

// Registers the windows of this folder with the command table (their menu
// commands and the batch run open them by name). Called once at start-up.
void StationierungsfensterRegistrieren();
