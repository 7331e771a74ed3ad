#pragma once
// The frames the animation window keeps (the program's own art): the map sites' animations, the selector
// rings, the building dialog's arrow, the walking army and its standing pictures.

#include <QImage>

#include <span>
#include <string_view>

namespace thornmere {

// A set of numbered frames: the pictures Stem + First .. Stem + Last, all of one size.
struct FrameSet {
    std::string_view Stem;
    int First = 0;
    int Last = 0;
    int Width = 0;
    int Height = 0;
    std::string_view UsedBy;
};

std::span<const FrameSet> MapFrameTable();

// The frame of that name ("CaveFrame3", "p17", "SoldierRes2"), drawn on first use; a null image for a name
// that no set has.
QImage MapFrameArt(std::string_view name);

} // namespace thornmere
