#include "stages/StageObjectives.h"

#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "scenario/StageData.h"
#include "stages/KeptRow.h"
#include "stages/StageRegistry.h"

namespace thornmere {

namespace {

// Places in BuiltFlags of the fortification levels.
constexpr std::size_t kBailey = 6;
constexpr std::size_t kFort = 7;
constexpr std::size_t kStronghold = 8;
constexpr std::size_t kCastle = 9;

bool Off(Bool16 flag) {
    return flag.raw == 0;
}
bool Built(const GameState& s, std::size_t level) {
    return s.BuiltFlags[level].isTrue();
}
bool OutlawBands1And2Gone(const GameState& s) {
    return Off(s.OutlawArmyOn[0]) && Off(s.OutlawArmyOn[1]);
}
bool Rival1Beaten(const GameState& s) {
    return Off(s.Rival1.RivalAlive);
}
const ArmyUnits& Totals(const GameState& s) {
    return s.TempArmy.Units;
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
    {9,
     {NumberedLines(9),
      {[](const GameState& s, const TutorialHooks&) { return Rival1Beaten(s); },
       [](const GameState& s, const TutorialHooks&) { return s.ArmyStrengthSum >= 1000; },
       [](const GameState& s, const TutorialHooks&) { return s.ScienceLevel >= 10; },
       [](const GameState& s, const TutorialHooks&) { return s.Morale >= 75.0F; }},
      {"Defeat rival lord 1", "Raise your armies to a strength of 1000", "Reach science level 10",
       "Keep morale at 75 or more"},
      4,
      IntroOf(9)}},
    {14,
     {NumberedLines(14),
      {[](const GameState& s, const TutorialHooks&) { return Built(s, kBailey) || Built(s, kFort); },
       [](const GameState& s, const TutorialHooks&) { return s.Happiness >= 80 && s.Health >= 80; },
       [](const GameState& s, const TutorialHooks&) {
           return Totals(s).Archer >= 300 && Totals(s).SwordMan >= 100;
       }},
      {"Build the bailey or the fort", "Raise happiness and health to 80",
       "Field 300 archers and 100 swordsmen"},
      3,
      IntroOf(14)}},
    {16,
     {NumberedLines(16),
      {[](const GameState& s, const TutorialHooks&) { return Built(s, kStronghold) || Built(s, kCastle); },
       [](const GameState& s, const TutorialHooks&) { return s.Morale >= 90.0F; },
       [](const GameState& s, const TutorialHooks&) { return s.Leadership >= 75; }},
      {"Build the stronghold or the castle", "Keep morale at 90 or more", "Raise leadership to 75"},
      3,
      IntroOf(16)}},
    {17,
     {{132, 133, 134, 135, 136, 136},
      {[](const GameState& s, const TutorialHooks&) { return OutlawBands1And2Gone(s); }},
      {"Beat outlaw bands 1 and 2"},
      1,
      IntroOf(17)}},
    // The tutorial: its one goal is reaching the step that teaches this screen; it has no intro text.
    {18,
     {{137, 136, 136, 136, 136, 136},
      {[](const GameState&, const TutorialHooks& tutorial) { return tutorial.AtStep(30); }},
      {"Follow the lessons as far as this screen"},
      1,
      std::nullopt}},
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
