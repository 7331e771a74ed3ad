#include "dialogs/Objectives.h"

#include "StageList.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"

namespace thornmere {

namespace {

using LineTest = bool (*)(const GameState&, const TutorialHooks&);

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
bool NoOutlaws(const GameState& s) {
    return Off(s.OutlawArmyOn[0]) && Off(s.OutlawArmyOn[1]) && Off(s.OutlawArmyOn[2]);
}
bool OutlawBands1And2Gone(const GameState& s) {
    return Off(s.OutlawArmyOn[0]) && Off(s.OutlawArmyOn[1]);
}
bool NoAlliesWaiting(const GameState& s) {
    return Off(s.AlliesWaiting1) && Off(s.AlliesWaiting2);
}
bool Rival1Beaten(const GameState& s) {
    return Off(s.Rival1.RivalAlive);
}
const ArmyUnits& Totals(const GameState& s) {
    return s.TempArmy.Units;
}

// Lines 1..5 of each stage; a null test is a line of text only.
struct StageObjectives {
    std::array<LineTest, kTestedLineCount> Lines{};
    int Tested = 0;
};

// Index stage - 1.
const std::array<StageObjectives, 18> kStages = {{
    // 1
    {{[](const GameState& s, const TutorialHooks&) {
          return s.MonumentOwner[0] == 1 && s.RuinsCleared.isTrue();
      },
      [](const GameState& s, const TutorialHooks&) { return s.Wood >= 6000 && s.Stone >= 4000; },
      [](const GameState& s, const TutorialHooks&) { return NoOutlaws(s); }},
     3},
    // 2
    {{[](const GameState& s, const TutorialHooks&) { return NoAlliesWaiting(s); },
      [](const GameState& s, const TutorialHooks&) { return NoOutlaws(s); },
      [](const GameState& s, const TutorialHooks&) { return s.Crops >= 6500 && s.Cattle >= 1200; }},
     3},
    // 3
    {{[](const GameState& s, const TutorialHooks&) {
         return Off(s.OutlawArmyOn[0]) && s.VillageState[1] < 100;
     }},
     1},
    // 4
    {{[](const GameState& s, const TutorialHooks&) {
          return s.Rival1Relation == 100 && s.Rival2Relation == 100;
      },
      [](const GameState& s, const TutorialHooks&) { return s.Crops >= 8500 && s.Cattle >= 3000; },
      [](const GameState& s, const TutorialHooks&) {
          const ArmouryStock& a = s.ArmouryStock;
          return a.BowStock >= 500 && a.ClubStock >= 300 && a.SwordStock >= 200 && a.ChainMailStock >= 200;
      },
      [](const GameState& s, const TutorialHooks&) { return s.ScienceLevel >= 4; }},
     4},
    // 5
    {{[](const GameState& s, const TutorialHooks&) {
          const ArmyUnits& t = Totals(s);
          return t.Archer >= 200 && t.SwordMan >= 300 && t.Helebarder >= 420 && t.Cavalry >= 250;
      },
      [](const GameState& s, const TutorialHooks&) { return s.Diplomacy >= 75; }},
     2},
    // 6
    {{[](const GameState& s, const TutorialHooks&) { return Built(s, kFort); },
      [](const GameState& s, const TutorialHooks&) { return Rival1Beaten(s); }},
     2},
    // 7
    {{[](const GameState& s, const TutorialHooks&) { return NoAlliesWaiting(s); },
      [](const GameState& s, const TutorialHooks&) { return Rival1Beaten(s); }},
     2},
    // 8
    {{[](const GameState& s, const TutorialHooks&) { return Built(s, kFort); },
      [](const GameState& s, const TutorialHooks&) { return s.Crops >= 5500 && s.Cattle >= 3000; },
      [](const GameState& s, const TutorialHooks&) {
          return Totals(s).TwoHand >= 300 && Totals(s).Cavalry >= 600;
      },
      [](const GameState& s, const TutorialHooks&) { return s.ScienceLevel >= 6; },
      [](const GameState& s, const TutorialHooks&) { return s.Morale >= 55.0F; }},
     5},
    // 9
    {{[](const GameState& s, const TutorialHooks&) { return Rival1Beaten(s); },
      [](const GameState& s, const TutorialHooks&) { return s.ArmyStrengthSum >= 1000; },
      [](const GameState& s, const TutorialHooks&) { return s.ScienceLevel >= 10; },
      [](const GameState& s, const TutorialHooks&) { return s.Morale >= 75.0F; }},
     4},
    // 10
    {{[](const GameState& s, const TutorialHooks&) { return Built(s, kStronghold); },
      [](const GameState& s, const TutorialHooks&) {
          const ArmyUnits& t = Totals(s);
          return t.HCavalry >= 600 && t.Templar >= 300 && t.Warlord >= 1;
      },
      [](const GameState& s, const TutorialHooks&) { return s.Leadership >= 65; }},
     3},
    // 11
    {{[](const GameState& s, const TutorialHooks&) { return Rival1Beaten(s); }}, 1},
    // 12
    {{[](const GameState& s, const TutorialHooks&) { return Built(s, kCastle); },
      [](const GameState& s, const TutorialHooks&) { return s.Diplomacy >= 80; },
      [](const GameState& s, const TutorialHooks&) { return OutlawBands1And2Gone(s); }},
     3},
    // 13
    {{[](const GameState& s, const TutorialHooks&) { return Rival1Beaten(s) && NoOutlaws(s); }}, 1},
    // 14
    {{[](const GameState& s, const TutorialHooks&) { return Built(s, kBailey) || Built(s, kFort); },
      [](const GameState& s, const TutorialHooks&) { return s.Happiness >= 80 && s.Health >= 80; },
      [](const GameState& s, const TutorialHooks&) {
          return Totals(s).Archer >= 300 && Totals(s).SwordMan >= 100;
      }},
     3},
    // 15
    {{[](const GameState& s, const TutorialHooks&) {
          return Totals(s).Templar >= 200 && Totals(s).Champion >= 300;
      },
      [](const GameState& s, const TutorialHooks&) { return s.Morale >= 80.0F; },
      [](const GameState& s, const TutorialHooks&) { return NoOutlaws(s); }},
     3},
    // 16
    {{[](const GameState& s, const TutorialHooks&) { return Built(s, kStronghold) || Built(s, kCastle); },
      [](const GameState& s, const TutorialHooks&) { return s.Morale >= 90.0F; },
      [](const GameState& s, const TutorialHooks&) { return s.Leadership >= 75; }},
     3},
    // 17
    {{[](const GameState& s, const TutorialHooks&) { return OutlawBands1And2Gone(s); }}, 1},
    // 18, the tutorial: its one goal is reaching the step that teaches this screen.
    {{[](const GameState&, const TutorialHooks& tutorial) { return tutorial.AtStep(30); }}, 1},
}};

const StageObjectives* ObjectivesOf(uint8_t stage) {
    if (stage < 1 || stage > kStages.size()) return nullptr;
    return &kStages[stage - 1U];
}

} // namespace

std::optional<std::array<int16_t, kObjectiveLineCount>> ObjectiveLineEntries(uint8_t stage) {
    if (stage >= 1 && stage <= 16) {
        std::array<int16_t, kObjectiveLineCount> entries{};
        for (int line = 0; line < kObjectiveLineCount; ++line)
            entries[static_cast<std::size_t>(line)] = static_cast<int16_t>(6 * stage + 30 + line);
        return entries;
    }
    if (stage == 17) return std::array<int16_t, kObjectiveLineCount>{132, 133, 134, 135, 136, 136};
    if (stage == 18) return std::array<int16_t, kObjectiveLineCount>{137, 136, 136, 136, 136, 136};
    return std::nullopt;
}

int TestedObjectiveLines(uint8_t stage) {
    const StageObjectives* objectives = ObjectivesOf(stage);
    return objectives == nullptr ? 0 : objectives->Tested;
}

std::array<bool, kTestedLineCount> ObjectivesHolding(const GameState& state, const TutorialHooks& tutorial) {
    std::array<bool, kTestedLineCount> holding{};
    const StageObjectives* objectives = ObjectivesOf(state.StageNumber);
    if (objectives == nullptr) return holding;
    for (std::size_t line = 0; line < holding.size(); ++line) {
        const LineTest test = objectives->Lines[line];
        holding[line] = test != nullptr && test(state, tutorial);
    }
    return holding;
}

void MarkObjectives(GameState& state, const TutorialHooks& tutorial) {
    const std::array<bool, kTestedLineCount> holding = ObjectivesHolding(state, tutorial);
    for (std::size_t line = 0; line < holding.size(); ++line) {
        if (holding[line]) state.ObjectiveMet[line] = 1;
    }
    const int tested = TestedObjectiveLines(state.StageNumber);
    if (tested == 0) return;
    for (int line = 0; line < tested; ++line) {
        if (state.ObjectiveMet[static_cast<std::size_t>(line)] != 1) return;
    }
    state.AllObjectivesMet = Bool16::True();
}

void ClearObjectiveMarks(GameState& state) {
    state.ObjectiveMet.fill(0);
    state.AllObjectivesMet = Bool16::False();
}

std::optional<StageIntroTexts> StageIntroTextsOf(uint8_t stage) {
    if (!IsCampaignStage(stage)) return std::nullopt;
    const int16_t chapter = stage <= 7 ? 17 : (stage <= 13 ? 18 : 19);
    return StageIntroTexts{chapter, static_cast<int16_t>(stage + 19)};
}

} // namespace thornmere
