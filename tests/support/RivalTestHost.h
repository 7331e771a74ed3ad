#pragma once
// The end of turn's recording host with a stage's map behind it (stage 13's unless told), for the rival
// lords: every battle they start is recorded and its outcome scripted, and the war countdown and village
// plunder are traced.

#include "Level_13/Stage13Data.h"
#include "rivals/RivalLordsTurn.h"
#include "support/FakeScenarioView.h"
#include "support/RecordingTurnHost.h"

#include <functional>
#include <string>
#include <vector>

namespace thornmere::testing {

class RivalMap : public test::FakeScenarioView {
  public:
    explicit RivalMap(GameState& state, const StageData& data = Stage13Data())
        : FakeScenarioView(data), state_(state) {}
    // What the battle program and the results dialog do with a battle, scripted by the test.
    std::function<void(GameState&, const BattleLaunch&)> Outcome;
    // The turn of each battle.
    std::vector<uint8_t> battleTurns;

    void StartBattle(const BattleLaunch& launch) override {
        FakeScenarioView::StartBattle(launch);
        battleTurns.push_back(state_.TurnNumber);
        if (Outcome) Outcome(state_, launch);
    }

  private:
    GameState& state_;
};

class RivalTestHost : public RecordingTurnHost {
  public:
    explicit RivalTestHost(GameState& state, const StageData& data = Stage13Data())
        : RecordingTurnHost(state), map(state, data) {}

    RivalMap map;

    ScenarioView* RivalLordsMap() override { return &map; }
    void ShowWarCountdown(uint8_t turns) override { Trace.push_back("WarLbl " + std::to_string(turns)); }
    void ShowVillagePlundered(uint8_t village) override {
        Trace.push_back("plundered " + std::to_string(village));
    }
};

// A stage's start as the set-up leaves it for the rival lords: rival lord 1 plays, rival lord 2 is absent;
// the player's realm is comfortable, with one army camp at the castle gate. Generator seeded, clock fixed.
inline void StartStage(GameState& state, const StageData& data, uint32_t seed) {
    const StageStartValues& start = data.Start;
    state.Rival1 = start.Rival1;
    state.Rival2 = start.Rival2;
    state.BuiltFlags = start.BuiltFlags;
    state.VillageState = start.VillageState;
    state.Rival1SiegeCountdown = start.Rival1SiegeCountdown;
    state.Rival2SiegeCountdown = start.Rival2SiegeCountdown;
    state.Guards = start.Guards;
    state.PlayerAlive = Bool16::True();
    state.TurnNumber = 1;
    state.Gold = 20000;
    state.Wood = 3000;
    state.Stone = 3000;
    state.Ore = 3000;
    state.People = 1000;
    state.Health = 60;
    state.Morale = 60;
    state.ArmyExists1 = Bool16::True();
    state.ArmyWaypoint1 = start.ArmyWaypoint1;
    state.ArmyMarker1 = MapMarker::Waypoint(start.ArmyWaypoint1);
    state.ArmyMarker2 = MapMarker::EmptyOf(2);
    state.ArmyMarker3 = MapMarker::EmptyOf(3);
    for (const MapPlacement& site : data.Layout) {
        if (site.object == Map(MapControl::WarBuilding2))
            state.Rival1CastlePos = {site.rect.left, site.rect.top};
    }
    state.GameOptions.DeleteMessages = Bool16::True();
    state.Random.Seed(seed);
    state.Random.SetClock([] { return 43200.25; });
}

inline void StartStage13(GameState& state, uint32_t seed = 1313) {
    StartStage(state, Stage13Data(), seed);
}

} // namespace thornmere::testing
