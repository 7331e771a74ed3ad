// Stage 2's victory test after an end of turn (the debug "Victory" button is in the registry's table).

#include "support/FakeScenarioView.h"

#include "Level_2/Stage2Scenario.h"
#include "core/GameState.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::FakeScenarioView;

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

// Every objective met: both allied armies joined, no outlaw band left, the food stocks at their thresholds.
GameState Won() {
    GameState s;
    s.AlliesWaiting1 = F;
    s.AlliesWaiting2 = F;
    s.OutlawArmyOn = {F, F, F};
    s.Crops = 6500;
    s.Cattle = 1200;
    return s;
}

TEST(Stage2Victory, TheObjectivesScreenOpensOnlyWhenAllThreeHold) {
    struct Row {
        const char* name;
        void (*change)(GameState&);
        bool won;
    };
    const Row rows[] = {
        {"all met", [](GameState&) {}, true},
        {"cattle 1199", [](GameState& s) { s.Cattle = 1199; }, false},
        {"crops 6499", [](GameState& s) { s.Crops = 6499; }, false},
        {"more of both", [](GameState& s) { s.Crops = 9000, s.Cattle = 5000; }, true},
        {"allies 1 waiting", [](GameState& s) { s.AlliesWaiting1 = T; }, false},
        {"allies 2 waiting", [](GameState& s) { s.AlliesWaiting2 = T; }, false},
        {"outlaw band 3", [](GameState& s) { s.OutlawArmyOn[2] = T; }, false},
        // Rival lord 1 plays no part in stage 2's goal.
        {"rival lord 1 alive", [](GameState& s) { s.Rival1.RivalAlive = T; }, true},
    };
    for (const Row& row : rows) {
        GameState state = Won();
        row.change(state);
        FakeScenarioView view(Stage2Data());
        Stage2Scenario scenario;
        scenario.CheckStageVictory(state, view);
        EXPECT_EQ(view.Called("ShowObjectives"), row.won) << row.name;
    }
}

} // namespace
} // namespace thornmere
