#pragma once

#include "base/Auszug.h"

class Editorfenster;

// The records kind as the frame sees it: its window and the window-less record for --dump.
Editorfenster* TrkNeuesFenster();
// Every field the records window would show, on all 14 tracks.
Auszug TrkAuszug();
