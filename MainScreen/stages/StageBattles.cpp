/*
 * Copies the battle rules out of the stage's bundle; without a bundle the optional is empty.
 */
#include "stages/StageBattles.h"

#include "stages/StageRegistry.h"

namespace thornmere {

std::optional<BattleRules> StageBattleRulesOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Battles;
    return std::nullopt;
}

} // namespace thornmere
