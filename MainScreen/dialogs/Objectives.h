#pragma once
// The objectives of the eighteen stages (the tutorial is stage 18): the six lines the objectives screen
// shows, the test of each line, and the marks that remember a line once found met.
//
// Marks are sticky while one game goes on, so a goal reached once stays reached; they are cleared whenever
// another state is put in place (a load, a replay), and the next showing of the screen sets them again for
// the goals that then hold.

#include <array>
#include <cstdint>
#include <optional>

namespace thornmere {

struct GameState;
class TutorialHooks;

inline constexpr int kObjectiveLineCount = 6;
inline constexpr int kTestedLineCount = 5; // only lines 1..5 can carry a test

// The levels-table (kind 5) entries of lines 1..6 of a stage; nothing for a stage outside 1..18, whose lines
// keep their design text.
std::optional<std::array<int16_t, kObjectiveLineCount>> ObjectiveLineEntries(uint8_t stage);

// How many lines the stage tests (lines 1..N); 0 for a stage outside 1..18.
int TestedObjectiveLines(uint8_t stage);

// Which of lines 1..5 hold in the state now; a line the stage does not test never holds. The tutorial's one
// line holds at its step 30.
std::array<bool, kTestedLineCount> ObjectivesHolding(const GameState& state, const TutorialHooks& tutorial);

// The screen's test: every line that holds gets its mark, and once all the tested lines carry one,
// AllObjectivesMet is set.
void MarkObjectives(GameState& state, const TutorialHooks& tutorial);
// No line marked, the stage not won.
void ClearObjectiveMarks(GameState& state);

// The stage's intro on the objectives screen: the chapter's title and the stage's intro text, entries of the
// missions table (kind 2); nothing outside stages 1..17.
struct StageIntroTexts {
    int16_t Chapter = 0;
    int16_t Intro = 0;
};
std::optional<StageIntroTexts> StageIntroTextsOf(uint8_t stage);

} // namespace thornmere
