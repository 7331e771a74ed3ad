#pragma once
// Writing the texts of the localisation tables into the game's own controls: every caption, hint and list a
// stage program shows goes through these two, one 16-bit code at a time.

#include "TextTable.h"
#include "VarnControls.h"

#include <cstdint>

namespace thornmere {

// Clears the control, then appends entry `entry` of the table of kind `kind` (1 to 6). Another kind, an entry
// the table does not hold or an entry of length 0 leaves the control empty; an entry longer than the table
// keeps is shown as far as it is kept.
void ShowTableText(const TextTables& tables, VarnText& control, int16_t entry, uint8_t kind);

// The same for the lists of the army, diplomacy and covert-units screens and the map's army choice: only
// kinds 3, 4 and 5 are written; any other kind leaves the control empty.
void FillTableTextBox(const TextTables& tables, VarnText& control, int16_t entry, uint8_t kind);

} // namespace thornmere
