#include "stages/StageScout.h"

#include "Level_15/Stage15Data.h"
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

// Stage 9's scout claims the ancient dolmen, the statue and the chapel with elements 1 to 3.
constexpr ScoutRules kStage9 = SevenInTen({{
    Target(1, 1, monument::AncientDolmen, StageObject("ADolmenImg1")),
    Target(2, 2, monument::Statue, Map(MapControl::StatueImg1)),
    Target(3, 3, monument::Chapel, StageObject("ChapelImg1")),
}});
constexpr ScoutRules kTavernChapelAndHut = SevenInTen({{
    Target(1, 1, monument::Tavern, StageObject("TavernImg1")),
    Target(2, 2, monument::Chapel, StageObject("ChapelImg1")),
    Target(3, 3, monument::Hut, StageObject("HutImg1")),
}});

using Row = KeptRow<ScoutRules>;

// Stage 14 plays on stage 15's map, with its scout.
const auto kKept = std::to_array<Row>({
    {9, kStage9},
    {14, Stage15Scout()},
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
