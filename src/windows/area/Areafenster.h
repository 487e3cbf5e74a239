#pragma once
// The windows of the area computation and of the best-fit line and circle.

// Registers the windows of this folder with the command table (the menu
// commands "Flächenberechnung", "Ausgleichende Gerade" and "Ausgleichender
// Kreis" and the batch run open them by name). Called once at start-up.
void AreafensterRegistrieren();
