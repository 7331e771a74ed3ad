#pragma once
// The map as the army walk and the waypoint events see it, over the scenario's fake map: what was shown, the
// walk's timer and the map's enabled state, and an event dialog whose answers are scripted and applied by
// the event dialog's own effects.

#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "dialogs/EventEffects.h"
#include "map/ArmyWalk.h"
#include "support/FakeScenarioView.h"
#include "support/RecordingDialogHosts.h"
#include "support/RecordingTutorial.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace thornmere::test {

struct ShownEvent {
    uint8_t Code = 0;
    TableText Text;
    EventButton Hidden = EventButton::None;
};

class RecordingWalkView : public ArmyWalkView {
  public:
    RecordingWalkView(GameState& state, const StageData& data) : map(data), state_(state) {}

    FakeScenarioView map;
    RecordingEventHost effects;      // what the scripted answers did outside the state
    std::deque<EventAnswer> answers; // the player's answers in order; OK when none is left
    std::vector<ShownEvent> events;
    std::vector<TableText> hints;
    std::vector<std::string> sounds;
    std::map<uint8_t, uint8_t> soldier; // camp -> the direction of its still picture
    std::map<uint8_t, bool> status;     // camp -> moves left on its icon
    std::vector<uint8_t> animations;    // walk animations started, by direction
    bool mapEnabled = true;
    bool armyTimer = false;
    int stocksShown = 0;
    int campDialogs = 0;
    int splitDialogs = 0;
    int hintsCleared = 0;
    uint8_t splitAnswer = 0; // what the split dialog leaves in SplitMode (0 confirmed, 2 cancelled)

    ScenarioView& MapView() override { return map; }
    void ShowHint(TableText text) override { hints.push_back(text); }
    void ShowEvent(uint8_t code, TableText text, EventButton hidden) override {
        events.push_back({code, text, hidden});
        EventAnswer answer = EventAnswer::Ok;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        AnswerEventDialog(state_, effects, code, answer);
    }
    void ShowStocks() override { ++stocksShown; }
    void SetMapEnabled(bool enabled) override { mapEnabled = enabled; }
    void SetArmyTimer(bool enabled) override { armyTimer = enabled; }
    [[nodiscard]] bool ArmyTimerEnabled() const override { return armyTimer; }
    void PlayWalkSound(std::string_view file) override { sounds.emplace_back(file); }
    void HaltWalkSound() override { sounds.emplace_back("halt"); }
    void StartWalkAnimation(uint8_t direction) override { animations.push_back(direction); }
    void StopWalkAnimations() override { animations.push_back(0); }
    void ShowSoldier(uint8_t camp, uint8_t direction) override { soldier[camp] = direction; }
    void ShowCampStatus(uint8_t camp, bool movesLeft) override { status[camp] = movesLeft; }
    void ClearHint() override { ++hintsCleared; }
    void ShowArmyPanel(int16_t soldiers, std::string_view moves, int32_t morale) override {
        panel = std::to_string(soldiers) + " " + std::string(moves) + " " + std::to_string(morale);
    }
    void ShowArmyCampDialog() override { ++campDialogs; }
    void ShowArmySplitDialog() override {
        ++splitDialogs;
        if (onSplit) onSplit();
        state_.SplitMode = splitAnswer;
    }
    std::function<void()> onSplit; // sees the state as the split dialog opens

    std::string panel;

  private:
    GameState& state_;
};

} // namespace thornmere::test
