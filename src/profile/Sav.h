#pragma once

#include "base/Auszug.h"

class SaveGames;

// Opens the profile in the image into its window.
void SavEinlesen();
// Stores the window's values into the image, rebuilt, and names the file from picture and name.
// False: the image must not be written.
bool SavSpeichern();
// The known fields of the profile in the image, for --dump.
Auszug SavAuszug();

// The profile window that is open, or none.
SaveGames* offenesProfil();
