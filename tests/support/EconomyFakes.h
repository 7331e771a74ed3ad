#pragma once
// Recording fakes of the map and the tutorial for the realm dialogs' tests.

#include "core/TutorialHooks.h"
#include "economy/EconomyView.h"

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

// A tutorial standing at one step that records what the gates ask of it.
class RecordingTutorial final : public TutorialHooks {
  public:
    explicit RecordingTutorial(int16_t at = 0) : step(at) {}
    [[nodiscard]] bool AtStep(int16_t at) const override { return step == at; }
    void NextBtn_Click() override {
        calls.push_back("next at " + std::to_string(step));
        ++step;
    }
    void ShowNextButton() override { calls.emplace_back("show next"); }
    void PointTutorialArrow(std::string_view container, uint8_t direction, std::string_view target) override {
        calls.push_back("arrow " + std::string(container) + " " + std::to_string(direction) + " " +
                        std::string(target));
    }
    void SetTutorialText(int16_t entry) override { calls.push_back("text " + std::to_string(entry)); }
    void HideTutorialText() override { calls.emplace_back("hide text"); }
    [[nodiscard]] bool IsWithheld(std::string_view item) const override {
        for (const std::string& withheld : withheldItems)
            if (withheld == item) return true;
        return false;
    }

    int16_t step;
    std::vector<std::string> calls;
    std::vector<std::string> withheldItems;
};

} // namespace thornmere
