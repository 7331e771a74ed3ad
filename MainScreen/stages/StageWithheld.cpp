#include "stages/StageWithheld.h"

#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

// The building catalogue of the stages that stop at the fort: neither the stronghold nor the castle.
constexpr std::array<WithheldControl, 2> kUpToTheFort = {
    {{"BuildFrm", "BunkerBtn"}, {"BuildFrm", "CastleBtn"}}};

// Stage 11 teaches everything but the long bow from the top menu (the outposts teach every unit) and builds
// nothing above the keep.
constexpr std::array<WithheldControl, 5> kStage11 = {{
    {"ArmyFrm", "LongBowBtn"},
    {"BuildFrm", "BailyBtn"},
    {"BuildFrm", "FortBtn"},
    {"BuildFrm", "BunkerBtn"},
    {"BuildFrm", "CastleBtn"},
}};

using Row = KeptRow<std::span<const WithheldControl>>;

const auto kKept = std::to_array<Row>({
    {11, kStage11},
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
