#include "stages/StageWithheld.h"

#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

// The blacksmith's items that the early stages keep from the player; from stage 11 on, and in the tutorial,
// the smith makes everything.
constexpr std::array<WithheldControl, 2> kSmithOf6 = {
    {{"BlacksmithFrm", "TwoHandBtn"}, {"BlacksmithFrm", "PikeBtn"}}};
constexpr std::array<WithheldControl, 1> kSmithOf8To10 = {{{"BlacksmithFrm", "PikeBtn"}}};

// With the recruiting of the top menu: stage 10 teaches no champions; stages 11 and 12 everything but the
// long bow (the outposts teach every unit).
constexpr std::array<WithheldControl, 3> kStage10 = {
    {{"BlacksmithFrm", "PikeBtn"}, {"ArmyFrm", "ChampionBtn"}, {"ArmyFrm", "LongBowBtn"}}};
constexpr std::array<WithheldControl, 1> kLongBow = {{{"ArmyFrm", "LongBowBtn"}}};

using Row = KeptRow<std::span<const WithheldControl>>;

const auto kKept = std::to_array<Row>({
    {6, kSmithOf6},
    {9, kSmithOf8To10},
    {10, kStage10},
    {11, kLongBow},
    {12, kLongBow},
    {14, {}},
    {15, {}},
    {16, {}},
    {17, {}},
    {18, {}},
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
