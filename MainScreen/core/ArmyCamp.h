#pragma once
// The one way to reach the player's army camp 1..3's fields by the camp's number. A camp outside 1..3 is a
// programming error.

#include "core/GameState.h"

#include <cassert>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace thornmere {

// References to one camp's fields, read-only for a const state.
template <class State> struct CampFieldsOf {
    template <class T> using Field = std::conditional_t<std::is_const_v<State>, const T&, T&>;

    Field<int16_t> Size;
    Field<Bool16> Exists;
    Field<uint8_t> MovesLeft;
    Field<uint8_t> Waypoint;
    Field<ArmyUnits> Units;
    Field<MapMarker> Marker;
};
using CampFields = CampFieldsOf<GameState>;

template <class State>
requires std::is_same_v<std::remove_const_t<State>, GameState>
[[nodiscard]] CampFieldsOf<State> Camp(State& state, uint8_t camp) {
    assert(camp >= 1 && camp <= 3);
    switch (camp) {
    case 1:
        return {state.ArmySize1,     state.ArmyExists1, state.MovesLeft1,
                state.ArmyWaypoint1, state.ArmyUnits1,  state.ArmyMarker1};
    case 2:
        return {state.ArmySize2,     state.ArmyExists2, state.MovesLeft2,
                state.ArmyWaypoint2, state.ArmyUnits2,  state.ArmyMarker2};
    default:
        return {state.ArmySize3,     state.ArmyExists3, state.MovesLeft3,
                state.ArmyWaypoint3, state.ArmyUnits3,  state.ArmyMarker3};
    }
}

// The camp's fields when the number names one of the three camps (a battle's army 4 is the village
// militia, army 0 none): nothing otherwise.
template <class State>
[[nodiscard]] std::optional<CampFieldsOf<State>> CampIfAny(State& state, uint8_t camp) {
    if (camp < 1 || camp > 3) return std::nullopt;
    return Camp(state, camp);
}

} // namespace thornmere
