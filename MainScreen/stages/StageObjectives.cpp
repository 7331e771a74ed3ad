/*
 * Passes on the objectives pointer held by the stage's bundle, or null without a bundle.
 */
#include "stages/StageObjectives.h"

#include "scenario/StageData.h"
#include "stages/StageRegistry.h"

namespace thornmere {

const ObjectiveRules* StageObjectivesOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Objectives;
    return nullptr;
}

} // namespace thornmere
