#pragma once
// Recording fakes of the map and the tutorial for the realm dialogs' tests.

#include "core/TutorialHooks.h"
#include "economy/EconomyView.h"
#include "support/RecordingMapPort.h"
#include "support/RecordingTutorial.h"

#include <string>
#include <vector>

namespace thornmere {

// The map port recorded, and the camp's walk in the same list.
class RecordingEconomyMap final : public EconomyMapView, public test::RecordingMapPort {
  public:
    void WalkArmyCamp(uint8_t camp, uint8_t waypoint) override {
        Log("walk " + std::to_string(camp) + " to " + std::to_string(waypoint));
    }
};

} // namespace thornmere
