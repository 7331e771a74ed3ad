#include "stages/StageMarkers.h"

#include "stages/StageRegistry.h"

namespace thornmere {

// Every stage whose map leaves a marker out of hiding and bringing to the front has its bundle now.
std::span<const WaypointRange> KeptStageMarkers(uint8_t /*stage*/) {
    return {};
}

std::span<const WaypointRange> StageMarkersOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Markers;
    return KeptStageMarkers(stage);
}

} // namespace thornmere
