/*
 * Copies the overview rules from the stage's bundle, or returns default-constructed ones without a
 * bundle.
 */
#include "stages/StageOverview.h"

#include "stages/StageRegistry.h"

namespace thornmere {

OverviewRules StageOverviewOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Overview;
    return OverviewRules{};
}

} // namespace thornmere
