#include "Tutorial/TutorialGuide.h"

#include "core/GameState.h"
#include "dialogs/StageEnd.h"
#include "map/MapScroll.h"

namespace thornmere {

namespace {

// The tutorial's text table, read by the map window's load; the finish label's caption in the captions.
constexpr int kTutorialTable = 6;
constexpr int16_t kFinishCaption = 85;
// At the smallest screen mode the step's text is set smaller, to fit the panel.
constexpr std::string_view kSmallScreenFont = "MS Sans Serif";
constexpr int kSmallScreenPoints = 15;

} // namespace

TutorialGuide::TutorialGuide(GameState& state) : state_(state) {}

void TutorialGuide::AttachPanel(TutorialPanelView& panel) {
    panel_ = &panel;
    panel.Connect(*this);
}

bool TutorialGuide::AtStep(int16_t step) const {
    return state_.TutorialStep == step;
}

void TutorialGuide::NextBtn_Click() {
    if (state_.TutorialStep >= kLastTutorialStep) return;
    ++state_.TutorialStep;
    SetTutorialText(state_.TutorialStep);
    RunTutorialStep();
}

void TutorialGuide::BackBtn_Click() {
    if (state_.TutorialStep <= 0) return;
    --state_.TutorialStep;
    SetTutorialText(state_.TutorialStep);
    RunTutorialStep();
    if (panel_ != nullptr) panel_->SetNextVisible(true);
}

void TutorialGuide::ShowNextButton() {
    if (panel_ == nullptr) return;
    panel_->SetNextVisible(true);
    panel_->SetFrameVisible(true);
}

void TutorialGuide::Show(StepShows shows, void (TutorialPanelView::*set)(bool)) {
    if (shows == StepShows::Leaves) return;
    (panel_->*set)(shows == StepShows::Shown);
}

void TutorialGuide::RunTutorialStep() {
    if (panel_ == nullptr) return;
    const TutorialStepRow* row = TutorialStepRowOf(state_.TutorialStep);
    if (row == nullptr) {
        // The introduction has no row: only the ornament comes back.
        panel_->ShowPicture({});
        return;
    }
    if (row->arrow == StepArrow::Points) PointTutorialArrow(row->container, row->direction, row->target);
    if (row->arrow == StepArrow::Hidden) panel_->HideArrow();
    Show(row->next, &TutorialPanelView::SetNextVisible);
    Show(row->frame, &TutorialPanelView::SetFrameVisible);
    if (row->finish) panel_->ShowFinishLabel();
    panel_->ShowPicture(row->picture);
}

void TutorialGuide::PointTutorialArrow(std::string_view container, uint8_t direction,
                                       std::string_view target) {
    if (panel_ == nullptr) return;
    panel_->PutArrowInto(container);
    const bool known = direction >= 1 && direction <= 4;
    if (known) {
        panel_->SetArrowPicture(direction);
        const ArrowPlace place =
            ArrowPlaceBeside(panel_->TargetOf(container, target), direction, panel_->Arrow());
        panel_->MoveArrow(place.Left, place.Top);
    }
    panel_->ShowArrow();
    panel_->EnableTimer1();
}

void TutorialGuide::SetTutorialText(int16_t entry) {
    if (panel_ != nullptr) panel_->ShowStepText(entry);
}

void TutorialGuide::HideTutorialText() {
    // No text at all: an entry the table never holds.
    if (panel_ != nullptr) panel_->ShowStepText(-1);
}

// The step narrowing of the dialogs is the gates' (they answer for their own steps); the items the tutorial
// never offers are its withheld table's, which the dialogs read with every stage's.
bool TutorialGuide::IsWithheld(std::string_view /*item*/) const {
    return false;
}

void TutorialGuide::MapLoaded() {
    // Read-only: a missing table gives empty texts and nothing is written into the game folder.
    state_.TextTables.Load(state_.AppPath, kTutorialTable);
    state_.TutorialPanelOpen = Bool16::True();
    if (panel_ == nullptr) return;
    panel_->LayOutPanel();
    panel_->EnableTimer2();
    panel_->ShowStepText(0);
    panel_->ClearHint();
}

void TutorialGuide::MapActivated() {
    if (panel_ == nullptr) return;
    panel_->SetFinishCaption(kFinishCaption);
    if (state_.DisplaySettings.Resolution == 0) panel_->SetTextFont(kSmallScreenFont, kSmallScreenPoints);
}

void TutorialGuide::MapHoverReset() {
    if (panel_ == nullptr || state_.TutorialPanelOpen.raw != 0) return;
    panel_->SetPanelWidth(kTutorialPanelCollapsed);
    panel_->SetTextVisible(false);
}

void TutorialGuide::AniPushButton1_Click() {
    state_.TutorialPanelOpen = state_.TutorialPanelOpen.raw == 0 ? Bool16::True() : Bool16::False();
}

void TutorialGuide::Picture2_MouseMove() {
    if (panel_ == nullptr) return;
    panel_->SetTextVisible(true);
    panel_->SetPanelWidth(kTutorialPanelWidth);
}

// The finish label ends the tutorial as the objectives screen's continue does: the load flag cleared, the
// campaign's progress left alone, the splash and the main menu started, the program ended.
void TutorialGuide::VARN_Label2_GotFocus() {
    if (panel_ == nullptr) return;
    if (StageEndHost* end = panel_->StageEnd()) ContinueStage(state_, *end);
}

void TutorialGuide::Timer1_Timer() {
    if (panel_ == nullptr) return;
    const ArrowPlace arrow = panel_->Arrow();
    const int offset = BobTick(bobPhase_);
    if (offset == 0) return;
    if (arrow.Width >= kBobAxisWidth)
        panel_->MoveArrow(arrow.Left + offset, arrow.Top);
    else
        panel_->MoveArrow(arrow.Left, arrow.Top + offset);
}

void TutorialGuide::Timer2_Timer() {
    const FrameColor color = BlinkTick(blinkPhase_);
    if (panel_ != nullptr) panel_->SetFrameColor(color.Red, color.Green, color.Blue);
}

} // namespace thornmere
