#pragma once
// The computation windows of line and polar elements, measuring line, polar
// points and distance checks.

// Registers the windows of this folder with the command table (their menu
// commands and the batch run open them by name). Called once at start-up.
void ElementfensterRegistrieren();
