#include "rivals/LeaderStatus.h"

#include "core/GameState.h"

#include <cmath>
#include <cstdio>

namespace thornmere {

namespace {

constexpr uint8_t kSpyInPlace = 100;

std::string MoraleText(float morale) {
    return std::to_string(static_cast<int64_t>(std::floor(morale)));
}

template <class Leader> std::array<std::string, 6> ValuesOf(float morale, const Leader& l) {
    return {MoraleText(morale),   std::to_string(l[0]), std::to_string(l[1]),
            std::to_string(l[2]), std::to_string(l[3]), LeaderStatus(l[0], l[1], l[2], l[3])};
}

template <std::size_t Armies>
std::array<std::string, 6> RivalValues(const RivalState<Armies>& rival, uint8_t relation) {
    if (relation != kSpyInPlace) return {"?", "?", "?", "?", "?", "?"};
    const std::array<int16_t, 4> attributes{rival.RivalLeadership, rival.RivalNobility, rival.RivalDiplomacy,
                                            rival.RivalReligion};
    return ValuesOf(rival.RivalMorale, attributes);
}

} // namespace

std::string LeaderStatus(int16_t leadership, int16_t nobility, int16_t diplomacy, int16_t religion) {
    // Summed in 32 bits: the attributes stay within 0..100, where this is the 16-bit sum.
    const int32_t sum = int32_t{leadership} + nobility + diplomacy + religion;
    return std::to_string(sum / 4) + "%"; // integer division truncates toward zero, as Fix does
}

LeaderProfile LeaderProfileFor(const GameState& state, uint8_t selector) {
    LeaderProfile profile;
    switch (selector) {
    case 1: {
        const std::array<int16_t, 4> attributes{state.Leadership, state.Nobility, state.Diplomacy,
                                                state.Religion};
        profile.Values = ValuesOf(state.Morale, attributes);
        profile.PortraitTop = 405;
        profile.Name = {5, 9};
        profile.Description = {1, 56};
        break;
    }
    case 2:
        profile.Values = RivalValues(state.Rival1, state.Rival1Relation);
        profile.PortraitTop = 490;
        break;
    case 3:
        profile.Values = RivalValues(state.Rival2, state.Rival2Relation);
        profile.PortraitTop = 575;
        break;
    default:
        return profile;
    }
    profile.Known = true;
    return profile;
}

TableText RivalLeaderName(const OverviewRules& stage, uint8_t selector) {
    if (selector != 2 && selector != 3) return {};
    const int16_t entry = stage.Leaders[selector - 2].Caption;
    if (entry == 0) return {};
    return {5, entry};
}

std::string SingleText(float value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.7g", static_cast<double>(value));
    return text.data();
}

} // namespace thornmere
