#pragma once

#include "base/Auszug.h"

class Editorfenster;

// The profile kind as the frame sees it: its window and the window-less record for --dump.
Editorfenster* SavNeuesFenster();
// The known fields of the profile in the image, or the refusal.
Auszug SavAuszug();
