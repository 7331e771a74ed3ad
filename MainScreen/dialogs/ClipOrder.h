#pragma once
// The event clips the end of turn asks for in PendingMovie, and the order they play in: the assassination's
// outcome first, then the scout's, then the death clip, one clip at a time.

#include "core/MessageLog.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace thornmere {

struct EventClip {
    std::string_view File; // in the game folder
    TableText Title;       // kind 0: no title
    TableText Message;

    friend constexpr bool operator==(const EventClip&, const EventClip&) = default;
};

using ClipFlags = std::array<uint8_t, 3>; // assassination, scout's mission, death

// The first clip the flags ask for, its flag cleared; nothing (and no flag changed) when no flag holds a
// value that names a clip.
std::optional<EventClip> TakeNextClip(ClipFlags& flags);

// Whether any flag still names a clip. A flag with a value of no clip never counts, so a window that waits
// for the next clip closes instead of waiting for one that never comes.
bool ClipPending(const ClipFlags& flags);

} // namespace thornmere
