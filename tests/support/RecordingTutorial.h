#pragma once
// The one fake of the tutorial's hooks: a tutorial standing at a step that records, in order, what the gates
// and the map ask of it. A Next moves it one step on, as the panel's button does.
//
//     test::RecordingTutorial tutorial(30);
//     ... a dialog's OK passes the gate at step 30 ...
//     EXPECT_EQ(tutorial.Calls, (Strings{"next at 30", "show next"}));
//
// The calls go to `Calls`, or to a trace the test hands in so that they interleave with its other lines.

#include "core/TutorialHooks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere::test {

class RecordingTutorial final : public TutorialHooks {
  public:
    explicit RecordingTutorial(int16_t at = 0) : Step(at), trace_(&Calls) {}
    RecordingTutorial(int16_t at, std::vector<std::string>& trace) : Step(at), trace_(&trace) {}
    RecordingTutorial(const RecordingTutorial&) = delete;
    RecordingTutorial& operator=(const RecordingTutorial&) = delete;
    ~RecordingTutorial() override = default;

    int16_t Step;
    std::vector<std::string> Calls;
    // The items (`window.control`) the tutorial keeps out of reach.
    std::vector<std::string> Withheld;

    [[nodiscard]] bool AtStep(int16_t step) const override { return Step == step; }
    void NextBtn_Click() override {
        Record("next at " + std::to_string(Step));
        ++Step;
    }
    void ShowNextButton() override { Record("show next"); }
    void PointTutorialArrow(std::string_view container, uint8_t direction, std::string_view target) override {
        Record("arrow " + std::string(container) + " " + std::to_string(direction) + " " +
               std::string(target));
    }
    void SetTutorialText(int16_t entry) override { Record("text " + std::to_string(entry)); }
    void HideTutorialText() override { Record("hide text"); }
    [[nodiscard]] bool IsWithheld(std::string_view item) const override {
        return std::ranges::find(Withheld, item) != Withheld.end();
    }
    void MapLoaded() override { Record("map loaded"); }
    void MapActivated() override { Record("map activated"); }
    void MapHoverReset() override { Record("map hover reset"); }

  private:
    void Record(std::string line) { trace_->push_back(std::move(line)); }
    std::vector<std::string>* trace_;
};

} // namespace thornmere::test
