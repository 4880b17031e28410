#pragma once

#include "base/Auszug.h"

class Editorfenster;

// The replay kind as the frame sees it: its window and the window-less record for --dump.
Editorfenster* RplNeuesFenster();
// The known fields of the image, as the window would show them.
Auszug RplAuszug();
