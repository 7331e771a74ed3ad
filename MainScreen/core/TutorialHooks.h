#pragma once
// The tutorial's hooks in the shared windows and map handlers.
//
// The tutorial program runs the same windows as the stage programs and adds step gates to them: at one step
// of the tutorial, a handler also advances the tutorial, shows the Next button, points the tutorial's arrow
// at something, or narrows a dialog to what the tutorial teaches. The shared code calls these hooks at the
// places the tutorial names; in the stage programs they do nothing (StageTutorialHooks), so the shared code
// never asks which program it runs in.
//
//     tutorial.AdvanceAt(26);                        // the crops report's OK
//     if (tutorial.IsWithheld("ArmyFrm.MonkBtn")) ...  // only the archer can be recruited in the tutorial

#include <cstdint>
#include <string_view>

namespace thornmere {

class TutorialHooks {
  public:
    virtual ~TutorialHooks() = default;

    // Whether the tutorial stands at a step (TutorialStep). Never in the stage programs.
    [[nodiscard]] virtual bool AtStep(int16_t step) const = 0;

    // The panel's Next button: one step on, the step's text shown and its script run (NextBtn_Click).
    virtual void NextBtn_Click() = 0;
    // Makes the Next button and its blinking frame visible, whatever the step's script set.
    virtual void ShowNextButton() = 0;
    // Points the tutorial's arrow at a control: container "MapSurface", "MenuTop" or the map window
    // "Camp1Frm", direction 1 left of the target, 2 right of it, 3 above, 4 below.
    virtual void PointTutorialArrow(std::string_view container, uint8_t direction,
                                    std::string_view target) = 0;
    // The panel's text: entry `entry` of the tutorial table, or no text at all.
    virtual void SetTutorialText(int16_t entry) = 0;
    virtual void HideTutorialText() = 0;
    // Whether the tutorial keeps a dialog's item out of the player's reach at the current step. Items are
    // named by window and control: "ArmyFrm.MonkBtn", "BlacksmithFrm.ClubBtn", "BuildFrm.StablesBtn",
    // "GuardFrm.Image3".
    [[nodiscard]] virtual bool IsWithheld(std::string_view item) const = 0;

    // The tutorial's additions to the map window: its load (the tutorial table, the pinned panel, the
    // introduction), its activation (the finish label's caption, the text's font on the smallest screen)
    // and the hover reset of the map's background (the panel collapses unless pinned). Nothing by default.
    virtual void MapLoaded() {}
    virtual void MapActivated() {}
    virtual void MapHoverReset() {}

    // A step gate: advances when the tutorial stands at the step.
    void AdvanceAt(int16_t step) {
        if (AtStep(step)) NextBtn_Click();
    }
    // A step gate that also offers the Next button.
    void AdvanceAndShowAt(int16_t step) {
        if (!AtStep(step)) return;
        NextBtn_Click();
        ShowNextButton();
    }

  protected:
    TutorialHooks() = default;
    TutorialHooks(const TutorialHooks&) = default;
    TutorialHooks& operator=(const TutorialHooks&) = default;
};

// The stage programs' hooks: there is no tutorial, so no gate ever acts.
class StageTutorialHooks final : public TutorialHooks {
  public:
    [[nodiscard]] bool AtStep(int16_t) const override { return false; }
    void NextBtn_Click() override {}
    void ShowNextButton() override {}
    void PointTutorialArrow(std::string_view, uint8_t, std::string_view) override {}
    void SetTutorialText(int16_t) override {}
    void HideTutorialText() override {}
    [[nodiscard]] bool IsWithheld(std::string_view) const override { return false; }
};

} // namespace thornmere
