#include "stages/StageScout.h"

#include "Level_12/Stage12Data.h"
#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

constexpr ScoutTarget Target(uint8_t target, uint8_t element, uint8_t monument, MapObject site) {
    return ScoutTarget{target, MonumentFlag{element, monument, site}, true};
}

// Seven in ten succeed, and no event clip is asked for.
constexpr ScoutRules SevenInTen(std::array<ScoutTarget, 3> targets) {
    return ScoutRules{130, targets, false};
}

constexpr ScoutRules kTavernChapelAndHut = SevenInTen({{
    Target(1, 1, monument::Tavern, StageObject("TavernImg1")),
    Target(2, 2, monument::Chapel, StageObject("ChapelImg1")),
    Target(3, 3, monument::Hut, StageObject("HutImg1")),
}});

using Row = KeptRow<ScoutRules>;

// Stage 11 plays on stage 12's markers, with its scout.
const auto kKept = std::to_array<Row>({
    {11, Stage12Scout()},
    {16, kTavernChapelAndHut},
    {17, kTavernChapelAndHut},
});

} // namespace

std::optional<ScoutRules> KeptStageScout(uint8_t stage) {
    if (const ScoutRules* kept = KeptRuleOf(kKept, stage)) return *kept;
    return std::nullopt;
}

ScoutRules StageScoutOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Scout;
    return KeptStageScout(stage).value_or(ScoutRules{});
}

} // namespace thornmere
