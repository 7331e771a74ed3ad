/*
 * Copies the diplomacy rules from the stage's bundle, or returns default-constructed ones without
 * a bundle.
 */
#include "stages/StageDiplomacy.h"

#include "stages/StageRegistry.h"

namespace thornmere {

DiplomacyRules StageDiplomacyOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Diplomacy;
    return DiplomacyRules{};
}

} // namespace thornmere
