#pragma once
// The shared defaults of every stage: each procedure of the Scenario run on a stage's tables (StageData). A
// stage's bundle (MainScreen/Level_N) derives from it with its own tables and overrides what its stage does
// differently; the set-up's steps below are where a stage does more or other.

#include "scenario/Scenario.h"
#include "scenario/StageData.h"
#include "scenario/WaypointGraph.h"

#include <functional>
#include <memory>

namespace thornmere {

// The rival lords who play a stage's rules (the shared rival lords' turn); with no rules, the same turn with
// neither rival lord playing. The rival lords' folder, above this one, makes them.
std::unique_ptr<RivalLordsTurn> MakeRivalLords(const RivalRules* rules);

// The goal's army totals: the sum of each unit over the three army camps, whether they exist or not, into the
// recruiting scratch, where the objectives screen reads them; the scratch's other counts stay.
void StoreGoalTotals(GameState& state, std::span<const UnitType> units);

class SharedScenario : public Scenario {
  public:
    // The stage's tables (they outlive the scenario) and its rival lords' play, which the rival lords'
    // procedures give.
    SharedScenario(const StageData& data, RivalLordsTurn& rivalLords);
    // The same, with the rival lords playing the shared rival lords' turn on the stage's rules.
    explicit SharedScenario(const StageData& data);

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

    [[nodiscard]] const StageData& Data() const override { return data_; }

  protected:
    // ---- Hooks of the set-up
    // The map's home view (`CastleView`), where it scrolls at the start and back to on request: the stage's
    // castle view. `CastlePosition` is set when this is asked.
    [[nodiscard]] virtual MapPoint StartView(const GameState& state, ScenarioView& view);
    // The rival lords' castles with their garrison marks and first camps: rival lord 1's while he plays.
    virtual void PlaceRivalCastles(GameState& state, ScenarioView& view);
    // Once the objectives screen has closed, before the map's bars show: nothing by default.
    virtual void AfterObjectives(GameState& state, ScenarioView& view);
    // Before the first save: what the set-up's steps did not draw is drawn from the state as a load draws it
    // (the map of a new stage is the map of its first save loaded), unless the stage starts otherwise.
    virtual void ShowStartOnMap(GameState& state, ScenarioView& view);

    // The stage's goal; by default rival lord 1 is dead and the three outlaw bands are gone.
    [[nodiscard]] virtual bool StageGoalMet(const GameState& state) const;
    // Every tested line of the stage's objectives holds: a goal that the objectives screen and the end of
    // turn judge by the same tests.
    [[nodiscard]] bool AllObjectivesMet(const GameState& state) const;

    void RestoreArmyCamps(GameState& state, ScenarioView& view) override;
    void RestoreSiteFlags(GameState& state, ScenarioView& view) override;

    // ---- The set-up's steps, in their order; a stage whose set-up runs "the same steps, with these
    // changes" overrides the step that changes and calls the shared one where it only adds.
    // The start values from the stage's tables by difficulty.
    virtual void SetStartValues(GameState& state) const;
    // `CastlePosition`, the home view and the scroll speed.
    virtual void PlaceCastleAndView(GameState& state, ScenarioView& view);
    // Army camp 1 on its waypoint, the castle's picture at its level.
    virtual void PlaceFirstArmy(GameState& state, ScenarioView& view) const;
    virtual void ShowArmySelectors(const GameState& state, ScenarioView& view) const;
    // The siege and village waypoints, the neutral forces, the rival lords and the allies.
    virtual void SetRivalsAndForces(GameState& state, ScenarioView& view);
    // Reads the load flag, offers the load dialog when it is set and clears the flag. False when the flag
    // file could not be read: the program ends.
    [[nodiscard]] virtual bool HandOverLoadFlag(GameState& state, ScenarioView& view) const;

  private:
    // The stage's markers in ascending number.
    void ForEachMarker(const std::function<void(uint8_t)>& act) const;
    // Whether the waypoint's marker is one of the stage's markers (every waypoint of its graph without a
    // list).
    [[nodiscard]] bool IsOfferedMarker(uint8_t waypoint) const;

    const StageData& data_;
    WaypointGraph graph_;
    std::unique_ptr<RivalLordsTurn> ownRivalLords_; // when no other play was given
    RivalLordsTurn& rivalLords_;
};

} // namespace thornmere
