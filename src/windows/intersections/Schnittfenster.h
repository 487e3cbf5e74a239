#pragma once
// The construction windows: line-line, circle-line and circle-circle
// intersection and the circle through three points.

// Registers the windows of this folder with the command table (their menu
// commands and the batch run open them by name). Called once at start-up.
void SchnittfensterRegistrieren();
