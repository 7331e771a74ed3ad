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
bool OutlawBands1And2Gone(const GameState& s) {
    return Off(s.OutlawArmyOn[0]) && Off(s.OutlawArmyOn[1]);
}

// The chapter of a campaign stage: stages 1..7 the first, 8..13 the second, 14..17 the third; its intro text
// follows the stage's number.
constexpr StageIntroTexts IntroOf(int stage) {
    const int16_t chapter = stage <= 7 ? 17 : (stage <= 13 ? 18 : 19);
    return StageIntroTexts{chapter, static_cast<int16_t>(stage + 19)};
}

using Row = KeptRow<ObjectiveRules>;

const auto kKept = std::to_array<Row>({
    {17,
     {{132, 133, 134, 135, 136, 136},
      {[](const GameState& s, const TutorialHooks&) { return OutlawBands1And2Gone(s); }},
      {"Beat outlaw bands 1 and 2"},
      1,
      IntroOf(17)}},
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
