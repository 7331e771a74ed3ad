#include "Tutorial/TutorialScenario.h"

#include "Tutorial/TutorialGuide.h"
#include "core/GameState.h"

namespace thornmere {

TutorialScenario::TutorialScenario() : SharedScenario(TutorialData()) {}

TutorialScenario::TutorialScenario(const StageData& data) : SharedScenario(data) {}

std::unique_ptr<TutorialProgram> TutorialScenario::MakeTutorial(GameState& state) const {
    return std::make_unique<TutorialGuide>(state);
}

WaypointEventTable TutorialScenario::MarkerEvents() const {
    WaypointEventTable table = SharedScenario::MarkerEvents();
    table.events = TutorialWaypointEvents();
    table.campGates = TutorialCampGates();
    return table;
}

// The lesson's battle: one soldier of each of four kinds on either side, on the tutorial's own field, whose
// file lies outside the stage folders. The enemy is band 1's entry, and camp 1's counts are the ones set, as
// the lesson has only camp 1 by then; the battle's work slot is handed over as it stands.
void TutorialScenario::LaunchConfirmedBattle(GameState& state, ScenarioView& view, uint8_t kind) {
    if (kind != 1 || state.EnemyKind != kTutorialBattleEnemy) {
        SharedScenario::LaunchConfirmedBattle(state, view, kind);
        return;
    }
    const auto oneOfFour = [](auto& units) {
        units.Archer = 1;
        units.SwordMan = 1;
        units.Helebarder = 1;
        units.ClubMan = 1;
    };
    oneOfFour(state.NeutralUnits.Force[kOutlawBand1]);
    oneOfFour(state.ArmyUnits1);
    state.SkipLevelFolder = Bool16::True();
    const auto morale = static_cast<float>(state.Random.Draw(60, 40));
    view.StartBattle(BattleLaunch{std::string(kTutorialBattlefield), 0, 2, 0, state.SelectedArmy,
                                  state.EnemyKind, 0, morale});
    state.SkipLevelFolder = Bool16::False();
}

void TutorialScenario::CheckStageVictory(GameState& /*state*/, ScenarioView& /*view*/) {}

void TutorialScenario::SetStageGoalValues(GameState& state) {
    state.TutorialStep = kObjectivesStep;
}

} // namespace thornmere
