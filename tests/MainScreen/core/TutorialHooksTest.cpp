/*
 * Drives the gate methods inherited from TutorialHooks through a fake whose tutorial is a bare
 * step number, then checks that the stage variant matches no step. A gate acts when AtStep accepts
 * its number, and acting moves the counter on, so the order of the calls in the test matters.
 */
#include "core/TutorialHooks.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

// A tutorial reduced to its step counter.
class StepCounter final : public TutorialHooks {
  public:
    explicit StepCounter(int16_t start) : step(start) {}
    [[nodiscard]] bool AtStep(int16_t at) const override { return step == at; }
    void NextBtn_Click() override { ++step; }
    void ShowNextButton() override { ++shown; }
    void PointTutorialArrow(std::string_view, uint8_t, std::string_view) override {}
    void SetTutorialText(int16_t) override {}
    void HideTutorialText() override {}
    [[nodiscard]] bool IsWithheld(std::string_view) const override { return true; }

    int16_t step;
    int shown = 0;
};

TEST(TutorialHooksTest, AGateActsOnceAtItsStepAndTheStageProgramsHaveNone) {
    StepCounter tutorial(25);
    tutorial.AdvanceAt(26);
    EXPECT_EQ(tutorial.step, 25);
    tutorial.AdvanceAt(25);
    tutorial.AdvanceAt(25);
    EXPECT_EQ(tutorial.step, 26) << "a gate's step no longer matches once it has acted";
    tutorial.AdvanceAndShowAt(26);
    EXPECT_EQ(tutorial.step, 27);
    EXPECT_EQ(tutorial.shown, 1);
    // The counter stands at 27 here, so a gate for 35 neither advances nor shows the button, and
    // shown stays at 1.
    tutorial.AdvanceAndShowAt(35);
    EXPECT_EQ(tutorial.shown, 1);

    StageTutorialHooks stage;
    for (int16_t step = 0; step <= 60; ++step) EXPECT_FALSE(stage.AtStep(step));
    stage.AdvanceAndShowAt(0);
    EXPECT_FALSE(stage.IsWithheld("ArmyFrm.MonkBtn"));
}

} // namespace
} // namespace thornmere
