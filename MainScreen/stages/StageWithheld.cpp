#include "stages/StageWithheld.h"

#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

using Row = KeptRow<std::span<const WithheldControl>>;

// Every stage keeps this rule in its bundle; a stage without one has none.
const std::array<Row, 0> kKept{};

} // namespace

std::span<const WithheldControl> KeptStageWithheld(uint8_t stage) {
    const std::span<const WithheldControl>* kept = KeptRuleOf(kKept, stage);
    return kept != nullptr ? *kept : std::span<const WithheldControl>{};
}

std::vector<std::string_view> StageWithheldIn(uint8_t stage, std::string_view dialog) {
    if (const StageData* bundled = BundledStageData(stage)) return WithheldIn(*bundled, dialog);
    StageData kept;
    kept.Withheld = KeptStageWithheld(stage);
    return WithheldIn(kept, dialog);
}

} // namespace thornmere
