#pragma once
// The objectives of a stage: the six lines the objectives screen shows, the test of each line, and the marks
// that remember a line once found met. Each stage gives its own rules in its tables (`StageData`); a stage
// without any keeps the screen's design text and never wins by its objectives.
//
// Marks are sticky while one game goes on, so a goal reached once stays reached; they are cleared whenever
// another state is put in place (a load, a replay), and the next showing of the screen sets them again for
// the goals that then hold.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace thornmere {

struct GameState;
class TutorialHooks;

inline constexpr int kObjectiveLineCount = 6;
inline constexpr int kTestedLineCount = 5; // only lines 1..5 can carry a test

// Whether one line's goal holds in the state now.
using ObjectiveTest = bool (*)(const GameState&, const TutorialHooks&);

// The stage's intro on the objectives screen: the chapter's title and the stage's intro text, entries of the
// missions table (kind 2).
struct StageIntroTexts {
    int16_t Chapter = 0;
    int16_t Intro = 0;
};

// One stage's objectives.
struct ObjectiveRules {
    std::array<int16_t, kObjectiveLineCount> LineEntries{}; // levels-table (kind 5) entries of lines 1..6
    std::array<ObjectiveTest, kTestedLineCount> Tests{};    // a null test is a line of text only
    // Each tested line's goal in plain words, written from its test. The levels entry says it in the game's
    // own words; the demo folder writes these in its place.
    std::array<std::string_view, kTestedLineCount> Goals{};
    int Tested = 0;                       // lines 1..Tested must all be marked to win
    std::optional<StageIntroTexts> Intro; // nothing: the stage has no intro text
};

// How many lines the rules test (lines 1..N); 0 without rules.
int TestedObjectiveLines(const ObjectiveRules* rules);

// Which of lines 1..5 hold in the state now; a line the rules do not test never holds.
std::array<bool, kTestedLineCount> ObjectivesHolding(const ObjectiveRules* rules, const GameState& state,
                                                     const TutorialHooks& tutorial);

// Whether every line the rules test holds now; false without rules (or with no tested line).
bool AllObjectivesHold(const ObjectiveRules* rules, const GameState& state, const TutorialHooks& tutorial);

// The screen's test: every line that holds gets its mark, and once all the tested lines carry one,
// AllObjectivesMet is set. Without rules nothing is marked.
void MarkObjectives(const ObjectiveRules* rules, GameState& state, const TutorialHooks& tutorial);
// No line marked, the stage not won: ClearObjectiveMarks (core/GameState.h).

} // namespace thornmere
