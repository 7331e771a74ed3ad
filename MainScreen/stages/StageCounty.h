#pragma once
// The county names of the stages that have no bundle yet, kept here until each bundle takes its own; and the
// lookup of any stage's county name, its bundle's when the registry holds it.

#include <cstdint>

namespace thornmere {

// The levels-table entry of the county's name on a stage's map: its bundle's, else the kept entry of a
// campaign stage (138 for stage 1 .. 154 for stage 17); 0 for the tutorial and numbers outside the list.
int16_t StageCountyNameOf(uint8_t stage);

} // namespace thornmere
