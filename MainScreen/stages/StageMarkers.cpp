/*
 * Returns a view of the bundle's marker ranges, or an empty span without a bundle.
 */
#include "stages/StageMarkers.h"

#include "stages/StageRegistry.h"

namespace thornmere {

std::span<const WaypointRange> StageMarkersOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Markers;
    return {};
}

} // namespace thornmere
