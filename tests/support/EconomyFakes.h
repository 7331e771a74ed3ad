#pragma once
// Recording fakes of the map and the tutorial for the realm dialogs' tests.

#include "core/TutorialHooks.h"
#include "economy/EconomyView.h"
#include "support/RecordingTutorial.h"

#include <string>
#include <vector>

namespace thornmere {

class RecordingEconomyMap final : public EconomyMapView {
  public:
    void PlaceCastleSite(MapPicture picture, int16_t x, int16_t y, bool centred, bool show) override {
        calls.push_back("site " + std::string(MapPictureName(picture)) + " " + std::to_string(x) + "," +
                        std::to_string(y) + (centred ? " centred" : " corner") + (show ? " shown" : ""));
    }
    void ScrollMapTo(MapPoint leftTop) override {
        calls.push_back("scroll " + std::to_string(leftTop.x) + "," + std::to_string(leftTop.y));
    }
    void FlashCastleSite() override { calls.emplace_back("flash"); }
    void HideGarrisonMark() override { calls.emplace_back("hide garrison mark"); }
    void WalkArmyCamp(uint8_t camp, uint8_t waypoint) override {
        calls.push_back("walk " + std::to_string(camp) + " to " + std::to_string(waypoint));
    }

    std::vector<std::string> calls;
};

} // namespace thornmere
