#include "stages/StageCounty.h"

#include "scenario/StageData.h"
#include "stages/StageRegistry.h"

namespace thornmere {

namespace {

// The campaign's county names follow each other in the levels table, stage 1's first.
constexpr int16_t kFirstCountyName = 138;

} // namespace

int16_t StageCountyNameOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->CountyName;
    if (!IsCampaignStage(stage)) return 0;
    return static_cast<int16_t>(kFirstCountyName + stage - 1);
}

} // namespace thornmere
