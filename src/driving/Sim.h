#pragma once

#include "base/Auszug.h"

class Editorfenster;

// The driving-properties kind as the frame sees it: its window and the window-less record for
// --dump.
Editorfenster* SimNeuesFenster();
// The known fields of the image as --dump prints them, or the refusal.
Auszug SimAuszug();
