/*
 * Pairs the bundle's button with its scout icons; the result only views the icons, without owning
 * them.
 */
#include "stages/StageSpecialButton.h"

#include "stages/StageRegistry.h"

namespace thornmere {

SpecialButtonRules StageSpecialButtonOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage))
        return SpecialButtonRules{bundled->SpecialButton, bundled->ScoutIcons};
    return SpecialButtonRules{};
}

} // namespace thornmere
