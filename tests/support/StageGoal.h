#pragma once
// A stage's goal judged case by case: each case's state goes through the stage's victory test on a fresh
// scenario, which opens the objectives screen exactly when the case is won, and the objectives screen's lines
// agree with it (or with the case, where a rule is the victory test's alone).

#include "support/FakeScenarioView.h"
#include "support/NoRivalLords.h"

#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "dialogs/Objectives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>

namespace thornmere::test {

struct GoalCase {
    const char* name;
    GameState state;
    bool won;
    std::optional<bool> lines{}; // whether the objectives' lines hold, where not as `won`
};

// `firstLines`: the objectives screen's lines that judge the goal, the first so many; none for all of them.
// `also` checks what the victory test left in the state (the recruiting scratch's totals), from the case's.
template <class StageScenario>
void ExpectGoalCases(
    const StageData& data, std::span<const GoalCase> cases, std::optional<std::size_t> firstLines,
    const std::function<void(const GameState& before, const GameState& after)>& also = nullptr) {
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = c.state;
        FakeScenarioView view(data);
        NoRivalLords rivals;
        StageScenario scenario = ScenarioWithoutRivals<StageScenario>(data, rivals);
        scenario.CheckStageVictory(state, view);
        EXPECT_EQ(view.Called("ShowObjectives"), c.won);
        if (also) also(c.state, state);
        const bool lines = c.lines.value_or(c.won);
        if (firstLines) {
            const auto holding = ObjectivesHolding(data.Objectives, state, StageTutorialHooks{});
            const auto end = holding.begin() + static_cast<std::ptrdiff_t>(*firstLines);
            EXPECT_EQ(std::all_of(holding.begin(), end, [](bool line) { return line; }), lines);
        } else {
            EXPECT_EQ(AllObjectivesHold(data.Objectives, state, StageTutorialHooks{}), lines);
        }
    }
}

} // namespace thornmere::test
