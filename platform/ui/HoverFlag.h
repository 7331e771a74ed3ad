#pragma once
// The hover flag shared by every window of a program.
//
// True while a hover glow is drawn somewhere: a control draws its glow and writes its hint only while the
// flag is false, and the background mouse-move of the map and of each dialog clears the drawing and the flag.
// Some windows' descriptions call the same flag HoverShown or HighlightDrawn; there is only this one.

#include "VbTypes.h"

namespace thornmere {

inline Bool16 HighlightShown{};

} // namespace thornmere
