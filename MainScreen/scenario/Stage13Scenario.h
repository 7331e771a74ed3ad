#pragma once
// Stage 13's scenario, the shared defaults: every procedure of the Scenario run on a stage's tables. Stage 13
// runs it with its own tables; another stage derives from it with its tables and overrides what it does
// differently (the set-up's hooks below are where a stage does more).

#include "scenario/Scenario.h"
#include "scenario/StageData.h"
#include "scenario/WaypointGraph.h"

#include <memory>

namespace thornmere {

class Stage13Scenario : public Scenario {
  public:
    // The stage's tables (they outlive the scenario) and its rival lords' play, which the rival lords'
    // procedures give.
    Stage13Scenario(const StageData& data, RivalLordsTurn& rivalLords);
    // The same, with the rival lords playing the shared rival lords' turn on stage 13's rules.
    explicit Stage13Scenario(const StageData& data);

    void SetUpNewStage(GameState& state, ScenarioView& view) override;

    void StartAnimation(ScenarioView& view, std::string_view name) override;
    void StopAnimation(ScenarioView& view, std::string_view name) override;
    void SetMapAnimations(ScenarioView& view, Bool16 on) override;

    [[nodiscard]] const WaypointGraph& Graph() const override { return graph_; }
    [[nodiscard]] const StageMapData& MapData() const override { return data_.Map; }
    void HideMarkers(ScenarioView& view) override;
    void BringMarkersToFront(ScenarioView& view) override;
    void ShowReachableWaypoints(const GameState& state, ScenarioView& view, MapMarker marker) override;
    void PlaceArmyCamp(GameState& state, ScenarioView& view, uint8_t camp, uint8_t site) override;
    [[nodiscard]] WaypointEventTable MarkerEvents() const override;

    void ResolveScoutMission(GameState& state, ScenarioView& view, MessageLogView& log) override;
    void RunRivalLordsTurn(GameState& state, TurnHost& host) override;
    void CheckStageVictory(GameState& state, ScenarioView& view) override;
    void SetStageGoalValues(GameState& state) override;

    void LaunchConfirmedBattle(GameState& state, ScenarioView& view, uint8_t kind) override;

    [[nodiscard]] const StageData& Data() const { return data_; }

  protected:
    // ---- Hooks of the set-up
    // The map's home view (`CastleView`), where it scrolls at the start and back to on request: the stage's
    // castle view. `CastlePosition` is set when this is asked.
    [[nodiscard]] virtual MapPoint StartView(const GameState& state, ScenarioView& view);
    // The rival lords' castles with their garrison marks and first camps: rival lord 1's while he plays.
    virtual void PlaceRivalCastles(GameState& state, ScenarioView& view);
    // Once the objectives screen has closed, before the map's bars show: nothing on stage 13.
    virtual void AfterObjectives(GameState& state, ScenarioView& view);

    // The stage's goal: rival lord 1 is dead and the three outlaw bands are gone.
    [[nodiscard]] virtual bool StageGoalMet(const GameState& state) const;

    void RestoreArmyCamps(GameState& state, ScenarioView& view) override;
    void RestoreSiteFlags(GameState& state, ScenarioView& view) override;

  private:
    // The set-up's steps, in their order.
    void SetStartValues(GameState& state) const;
    void PlaceCastleAndView(GameState& state, ScenarioView& view);
    void PlaceFirstArmy(GameState& state, ScenarioView& view) const;
    void ShowArmySelectors(const GameState& state, ScenarioView& view) const;
    void SetRivalsAndForces(GameState& state, ScenarioView& view);
    // Reads the load flag, offers the load dialog when it is set and clears the flag. False when the flag
    // file could not be read: the program ends.
    [[nodiscard]] bool HandOverLoadFlag(GameState& state, ScenarioView& view) const;

    const StageData& data_;
    WaypointGraph graph_;
    std::unique_ptr<RivalLordsTurn> ownRivalLords_; // when no other play was given
    RivalLordsTurn& rivalLords_;
};

} // namespace thornmere
