#include "stages/StageMarkers.h"

#include "Level_15/Stage15Data.h"
#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

using Row = KeptRow<std::span<const WaypointRange>>;

} // namespace

std::span<const WaypointRange> KeptStageMarkers(uint8_t stage) {
    // Stage 14 plays on stage 15's map, without markers 43 to 49.
    const std::array<Row, 1> kept = {{{14, Stage15Markers()}}};
    const std::span<const WaypointRange>* rows = KeptRuleOf(kept, stage);
    return rows != nullptr ? *rows : std::span<const WaypointRange>{};
}

std::span<const WaypointRange> StageMarkersOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Markers;
    return KeptStageMarkers(stage);
}

} // namespace thornmere
