#include "dialogs/ClipOrder.h"

namespace thornmere {

namespace {

struct ClipRow {
    std::size_t Flag = 0;
    uint8_t Value = 0;
    EventClip Clip;
};

// In the order they are tried: the first row whose flag holds its value plays.
constexpr std::array<ClipRow, 5> kClips{{
    {0, 1, {"\\anim\\assassin_ok.vx", {4, 117}, {1, 83}}},
    {0, 2, {"\\anim\\assassin_failed.vx", {4, 117}, {1, 84}}},
    {1, 1, {"\\anim\\scout_ok.vx", {4, 116}, {1, 85}}},
    {1, 2, {"\\anim\\scout_failed.vx", {4, 116}, {1, 86}}},
    {2, 1, {"\\anim\\death.vx", {0, 0}, {1, 98}}},
}};

} // namespace

std::optional<EventClip> TakeNextClip(ClipFlags& flags) {
    for (const ClipRow& row : kClips) {
        if (flags[row.Flag] != row.Value) continue;
        flags[row.Flag] = 0;
        return row.Clip;
    }
    return std::nullopt;
}

bool ClipPending(const ClipFlags& flags) {
    ClipFlags copy = flags;
    return TakeNextClip(copy).has_value();
}

} // namespace thornmere
