#include "stages/StageMarkers.h"

#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

#include <array>

namespace thornmere {

namespace {

// Stages 14 and 15 share a map without markers 43 to 49.
constexpr std::array<WaypointRange, 2> kMarkersOf14And15 = {{{1, 42}, {50, 54}}};

using Row = KeptRow<std::span<const WaypointRange>>;

} // namespace

std::span<const WaypointRange> KeptStageMarkers(uint8_t stage) {
    const std::array<Row, 2> kept = {{{14, kMarkersOf14And15}, {15, kMarkersOf14And15}}};
    const std::span<const WaypointRange>* rows = KeptRuleOf(kept, stage);
    return rows != nullptr ? *rows : std::span<const WaypointRange>{};
}

std::span<const WaypointRange> StageMarkersOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Markers;
    return KeptStageMarkers(stage);
}

} // namespace thornmere
