#pragma once
// A stage's goal judged case by case: each case's state goes through the stage's victory test on a fresh
// scenario, which opens the objectives screen exactly when the case is won, and the objectives screen's lines
// agree with it (or with the case, where a rule is the victory test's alone); and recruiting after a failed
// test, which must not count the test's totals as recruits.

#include "support/FakeScenarioView.h"
#include "support/NoRivalLords.h"

#include "army/Recruiting.h"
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

// The states of a stage's goal cases over the three camps: `stateOf` writes the goal's values (on their
// bounds unless a case changes one), and the recruiting scratch holds a stale recruit (7 of the unit `stale`)
// that the victory test must leave.
template <class Goal> struct GoalStates {
    GameState (*stateOf)(const Goal&);
    int16_t ArmyUnits::*stale;

    GameState operator()(const Goal& goal) const {
        GameState s = stateOf(goal);
        s.TempArmy.Units.*stale = 7;
        return s;
    }
    // The goal on its bounds but for what `change` changes.
    template <class Change> GameState With(Change change) const {
        Goal goal;
        change(goal);
        return (*this)(goal);
    }
};

// The totals a victory test leaves in the recruiting scratch: each of `units` summed over camps 1 to 3,
// whether they exist or not, in the unit's own width (a wrapped total stays wrapped); the stale recruit of
// GoalStates stays.
template <class... Count>
void ExpectScratchTotals(const GameState& before, const GameState& after, int16_t ArmyUnits::*stale,
                         Count ArmyUnits::*... units) {
    const auto total = [&]<class T>(T ArmyUnits::*unit) {
        EXPECT_EQ(
            after.TempArmy.Units.*unit,
            static_cast<T>(before.ArmyUnits1.*unit + before.ArmyUnits2.*unit + before.ArmyUnits3.*unit));
    };
    (total(units), ...);
    EXPECT_EQ(after.TempArmy.Units.*stale, 7) << "the stale recruit";
}

// A failed victory test on `state` (camp 1 its own) leaves its totals in the recruiting scratch, as
// `scratchHolds` checks; recruiting 120 archers then, with 2000 idle people and 500 bows, raises camp 2 with
// those archers alone: the scratch's totals are no recruits.
template <class StageScenario>
void ExpectRecruitingAfterAFailedTestRaisesOnlyTheRecruits(
    const StageData& data, GameState state, const std::function<void(const GameState&)>& scratchHolds) {
    state.ArmyExists1 = Bool16::True();
    state.People = 2000;
    state.IdlePeople = 2000;
    state.ArmouryStock.BowStock = 500;
    FakeScenarioView view(data);
    NoRivalLords rivals;
    StageScenario scenario = ScenarioWithoutRivals<StageScenario>(data, rivals);
    scenario.CheckStageVictory(state, view);
    ASSERT_FALSE(view.Called("ShowObjectives"));
    scratchHolds(state);
    if (::testing::Test::HasFatalFailure()) return;

    RecruitModel model;
    OpenRecruiting(state, model);
    ASSERT_EQ(ChooseUnitType(state, model, UnitType::Archer), UnitChoice::Chosen);
    for (int i = 0; i < 120; ++i) RecruitUp(state, model);
    EXPECT_EQ(RaiseArmy(state, model, scenario, view), 2);
    EXPECT_EQ(state.ArmyUnits2, (ArmyUnits{.Archer = 120}));
    EXPECT_EQ(state.ArmySize2, 120);
}

} // namespace thornmere::test
