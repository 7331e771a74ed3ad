/*
 * Evaluates a stage's objective tests against the game state and records the results.
 * ObjectivesHolding takes the snapshot the other checks build on: AllObjectivesHold judges that
 * moment alone, while MarkObjectives adds to lasting marks and decides from those.
 */
#include "dialogs/Objectives.h"

#include "core/GameState.h"

#include <algorithm>

namespace thornmere {

int TestedObjectiveLines(const ObjectiveRules* rules) {
    return rules == nullptr ? 0 : rules->Tested;
}

std::array<bool, kTestedLineCount> ObjectivesHolding(const ObjectiveRules* rules, const GameState& state,
                                                     const TutorialHooks& tutorial) {
    std::array<bool, kTestedLineCount> holding{};
    if (rules == nullptr) return holding;
    for (std::size_t line = 0; line < holding.size(); ++line) {
        const ObjectiveTest test = rules->Tests[line];
        holding[line] = test != nullptr && test(state, tutorial);
    }
    return holding;
}

bool AllObjectivesHold(const ObjectiveRules* rules, const GameState& state, const TutorialHooks& tutorial) {
    const int tested = TestedObjectiveLines(rules);
    // all_of is true for an empty range, so the case of no tested line must be answered here.
    if (tested == 0) return false;
    const std::array<bool, kTestedLineCount> holding = ObjectivesHolding(rules, state, tutorial);
    return std::all_of(holding.begin(), holding.begin() + tested, [](bool line) { return line; });
}

void MarkObjectives(const ObjectiveRules* rules, GameState& state, const TutorialHooks& tutorial) {
    const std::array<bool, kTestedLineCount> holding = ObjectivesHolding(rules, state, tutorial);
    for (std::size_t line = 0; line < holding.size(); ++line) {
        if (holding[line]) state.ObjectiveMet[line] = 1;
    }
    const int tested = TestedObjectiveLines(rules);
    if (tested == 0) return;
    for (int line = 0; line < tested; ++line) {
        if (state.ObjectiveMet[static_cast<std::size_t>(line)] != 1) return;
    }
    state.AllObjectivesMet = Bool16::True();
}

} // namespace thornmere
