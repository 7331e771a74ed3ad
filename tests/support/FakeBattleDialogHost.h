/*
 * Gives the battle dialogs a world made of this object's own map, turn host, scenario and
 * tutorial, with the turn host working on the test's game state. Camp overviews are noted instead
 * of opened. Clicks go to the inherited services' private trace, as no other is passed in.
 */
#pragma once
// The battle dialogs' host on stage 13: the battle world of a recording turn host, the camp overviews
// recorded.

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "battle/BattleDialogHost.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "support/FakeDialogServices.h"
#include "support/FakeScenarioView.h"
#include "support/RecordingTurnHost.h"

#include <cstdint>
#include <vector>

namespace thornmere::test {

class FakeBattleHost final : public BattleDialogHost, public test::FakeDialogServices {
  public:
    explicit FakeBattleHost(GameState& state) : state_(state), host_(state) {}
    test::FakeScenarioView map{Stage13Data()};
    std::vector<uint8_t> overviews;
    std::vector<uint8_t> overviewSieges;

    BattleWorld World() override { return BattleWorld{map, host_, scenario_, tutorial_}; }
    [[nodiscard]] SiegePositions Sieges() const override { return SiegePositionsOf(Stage13Data().Map); }
    // This call and the next two leave no record, so a test cannot tell whether they were made.
    void RestartMapAnimations() override {}
    void ShowNoMovesIcon(uint8_t) override {}
    void HideWarWarning() override {}
    // Both lists grow together, so one index gives the army selected at that moment and its siege
    // mode.
    void ShowArmyCampOverview(uint8_t siegeMode) override {
        overviews.push_back(state_.SelectedArmy);
        overviewSieges.push_back(siegeMode);
    }

  private:
    GameState& state_;
    testing::RecordingTurnHost host_;
    Stage13Scenario scenario_{Stage13Data()};
    StageTutorialHooks tutorial_;
};

} // namespace thornmere::test
