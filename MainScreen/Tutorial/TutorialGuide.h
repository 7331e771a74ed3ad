#pragma once
// The tutorial's guide: the one step number that drives the tutorial, the panel's Next and Back, the pin and
// the collapse, the step script, the arrow and the frame, the tutorial's text table and its end. It answers
// the shared windows' tutorial hooks; the gates in the dialogs and the map's handlers call its Next.
//
//     TutorialGuide guide(state);
//     guide.AttachPanel(map.TutorialPanel());
//     guide.NextBtn_Click();   // step 1: the arrow left of the castle

#include "Tutorial/TutorialScript.h"
#include "core/TutorialPanelView.h"

#include <cstdint>
#include <string_view>

namespace thornmere {

struct GameState;

class TutorialGuide final : public TutorialProgram, public TutorialPanelEvents {
  public:
    explicit TutorialGuide(GameState& state);

    void AttachPanel(TutorialPanelView& panel) override;

    // TutorialHooks
    [[nodiscard]] bool AtStep(int16_t step) const override;
    void NextBtn_Click() override;
    void ShowNextButton() override;
    void PointTutorialArrow(std::string_view container, uint8_t direction, std::string_view target) override;
    void SetTutorialText(int16_t entry) override;
    void HideTutorialText() override;
    [[nodiscard]] bool IsWithheld(std::string_view item) const override;
    void MapLoaded() override;
    void MapActivated() override;
    void MapHoverReset() override;

    // TutorialPanelEvents
    void BackBtn_Click() override;
    void AniPushButton1_Click() override;
    void Picture2_MouseMove() override;
    void VARN_Label2_GotFocus() override;
    void Timer1_Timer() override;
    void Timer2_Timer() override;

    // The step script of the current step (RunTutorialStep).
    void RunTutorialStep();

    [[nodiscard]] uint8_t BobPhase() const { return bobPhase_; }
    [[nodiscard]] uint8_t BlinkPhase() const { return blinkPhase_; }

  private:
    void Show(StepShows shows, void (TutorialPanelView::*set)(bool));

    GameState& state_;
    TutorialPanelView* panel_ = nullptr;
    uint8_t bobPhase_ = 0;
    uint8_t blinkPhase_ = 0;
};

// The strip the panel collapses to while the mouse is over the map; expanded it is kTutorialPanelWidth wide.
inline constexpr int kTutorialPanelCollapsed = 30;

} // namespace thornmere
