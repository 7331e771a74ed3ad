#include "stages/StageScout.h"

#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

// Stages 5, 6 and 7 send the scout to 1 the old battlefield, 2 the cross, 3 the great chapel; seven in ten
// succeed.
ScoutRules OldBattlefieldCrossAndChapel() {
    constexpr uint8_t kCross = 2;
    constexpr uint8_t kGreatChapel = 4;
    constexpr uint8_t kOldBattlefield = 9;
    return ScoutRules{130,
                      {{
                          {1, {1, kOldBattlefield, Map(MapControl::HBattlefieldImg1)}},
                          {2, {2, kCross, Map(MapControl::CrossImg1)}},
                          {3, {3, kGreatChapel, Map(MapControl::GChapelImg1)}},
                      }}};
}

constexpr std::array<uint8_t, 3> kOldBattlefieldStages = {5, 6, 7};

} // namespace

std::optional<ScoutRules> KeptStageScout(uint8_t stage) {
    for (const uint8_t kept : kOldBattlefieldStages) {
        if (kept == stage) return OldBattlefieldCrossAndChapel();
    }
    return std::nullopt;
}

ScoutRules StageScoutOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Scout;
    return KeptStageScout(stage).value_or(ScoutRules{});
}

} // namespace thornmere
