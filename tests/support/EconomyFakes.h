#pragma once
// Recording fakes of the map and the tutorial for the realm dialogs' tests.

#include "core/TutorialHooks.h"
#include "economy/EconomyView.h"
#include "support/RecordingMapPort.h"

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
