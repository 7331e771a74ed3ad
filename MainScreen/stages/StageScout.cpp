/*
 * Copies the scout rules out of the stage's bundle, with default rules otherwise.
 */
#include "stages/StageScout.h"

#include "stages/StageRegistry.h"

namespace thornmere {

ScoutRules StageScoutOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Scout;
    return ScoutRules{};
}

} // namespace thornmere
