#pragma once

#include "base/Auszug.h"

class Replay;

// The replay kind as the frame sees it: reader, writer and --dump.

// Creates the window, fills it from the image and shows it.
void RplEinlesen();
// Stores the open window into the image; with none open it does nothing. Always true: every
// text becomes a storable value.
bool RplSpeichern();
// The known fields of the image, as the window would show them.
Auszug RplAuszug();

// The open window, or none.
Replay* RplFenster();
