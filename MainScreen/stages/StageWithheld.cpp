#include "stages/StageWithheld.h"

#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

constexpr std::array<WithheldControl, 1> kNoCovertUnits = {{{"MenuTop", "SpecialBtn"}}};

using Row = KeptRow<std::span<const WithheldControl>>;

const auto kKept = std::to_array<Row>({
    {17, kNoCovertUnits},
});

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
