#pragma once
// The computation windows of the transformation subsystem: the Helmert and
// affine transformation of the whole job.

// Registers the windows of this folder with the command table (their menu
// commands and the batch run open them by name). Called once at start-up.
void TransformationsfensterRegistrieren();
