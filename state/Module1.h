#pragma once

#include "catalog/Catalog.h"
#include "core/Variant.h"

// State shared by every window for the whole run.
namespace Module1 {

inline Variant intCategory; // 1..5, set only by the menu's category buttons
inline Variant intSound;    // 1 = sound on, 0 = off

Catalog &catalogue();


// Switches sound on, then reads picdata.txt from the program folder into the catalogue.
// Throws ProgramError when the file cannot be opened or read; the catalogue is then untouched.
void LoadPicData();

// intCategory checked to lie in 1..5, as every reader needs it.
int currentCategory();

} // namespace Module1
