#include "stages/StageObjectives.h"

#include "scenario/StageData.h"
#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

using Row = KeptRow<ObjectiveRules>;

// Every stage keeps this rule in its bundle; a stage without one has none.
const std::array<Row, 0> kKept{};

} // namespace

const ObjectiveRules* KeptStageObjectives(uint8_t stage) {
    return KeptRuleOf(kKept, stage);
}

const ObjectiveRules* StageObjectivesOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Objectives;
    return KeptStageObjectives(stage);
}

} // namespace thornmere
