#include "stages/StageDiplomacy.h"

#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

using Row = KeptRow<DiplomacyRules>;

// Every stage keeps this rule in its bundle; a stage without one has none.
const std::array<Row, 0> kKept{};

} // namespace

std::optional<DiplomacyRules> KeptStageDiplomacy(uint8_t stage) {
    if (const DiplomacyRules* kept = KeptRuleOf(kKept, stage)) return *kept;
    return std::nullopt;
}

DiplomacyRules StageDiplomacyOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Diplomacy;
    return KeptStageDiplomacy(stage).value_or(DiplomacyRules{});
}

} // namespace thornmere
