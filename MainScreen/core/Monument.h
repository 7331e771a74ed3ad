#pragma once
// The map's ten monuments, each by its place in `MonumentOwner` (the save's order), which every table that
// names a monument uses.

#include <cstdint>

namespace thornmere::monument {

enum Place : uint8_t {
    Dolmen,
    AncientDolmen,
    Cross,
    Chapel,
    GreatChapel,
    Hut,
    Obelisk,
    Statue,
    Tavern,
    OldBattlefield,
};

} // namespace thornmere::monument
