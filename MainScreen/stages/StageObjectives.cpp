#include "stages/StageObjectives.h"

#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "scenario/StageData.h"
#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

namespace thornmere {

namespace {

bool Off(Bool16 flag) {
    return flag.raw == 0;
}
bool Rival1Beaten(const GameState& s) {
    return Off(s.Rival1.RivalAlive);
}

// The lines of the campaign's stages up to 16 stand six to a stage in the levels table, from entry 36.
constexpr std::array<int16_t, kObjectiveLineCount> NumberedLines(int stage) {
    std::array<int16_t, kObjectiveLineCount> entries{};
    for (int line = 0; line < kObjectiveLineCount; ++line)
        entries[static_cast<std::size_t>(line)] = static_cast<int16_t>(6 * stage + 30 + line);
    return entries;
}

// The chapter of a campaign stage: stages 1..7 the first, 8..13 the second, 14..17 the third; its intro text
// follows the stage's number.
constexpr StageIntroTexts IntroOf(int stage) {
    const int16_t chapter = stage <= 7 ? 17 : (stage <= 13 ? 18 : 19);
    return StageIntroTexts{chapter, static_cast<int16_t>(stage + 19)};
}

using Row = KeptRow<ObjectiveRules>;

const auto kKept = std::to_array<Row>({
    {11,
     {NumberedLines(11),
      {[](const GameState& s, const TutorialHooks&) { return Rival1Beaten(s); }},
      {"Defeat rival lord 1"},
      1,
      IntroOf(11)}},
});

} // namespace

const ObjectiveRules* KeptStageObjectives(uint8_t stage) {
    return KeptRuleOf(kKept, stage);
}

const ObjectiveRules* StageObjectivesOf(uint8_t stage) {
    if (const StageData* bundled = BundledStageData(stage)) return bundled->Objectives;
    return KeptStageObjectives(stage);
}

} // namespace thornmere
