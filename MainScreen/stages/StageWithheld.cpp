/*
 * Finds the stage's bundle and lets WithheldIn filter by dialog; without a bundle the list is
 * empty.
 */
#include "stages/StageWithheld.h"

#include "scenario/StageData.h"
#include "stages/StageRegistry.h"

namespace thornmere {

std::vector<std::string_view> StageWithheldIn(uint8_t stage, std::string_view dialog) {
    if (const StageData* bundled = BundledStageData(stage)) return WithheldIn(*bundled, dialog);
    return {};
}

} // namespace thornmere
