#pragma once
// The stage scenario: every procedure through which the shared code of the stage programs reaches a stage's
// own rules. SharedScenario holds the shared defaults; each stage's bundle derives from them, gives its own
// tables and overrides what its stage does differently. The shared code never tests the stage number: a
// stage that does more gets a procedure here or a table in StageData.
//
// Who calls what:
// - the loading timer: SetUpNewStage, once;
// - the map: StartAnimation, StopAnimation, SetMapAnimations (and the battle launch, the battle results and
//   the options page), ShowReachableWaypoints (right click on a camp), HideMarkers, Graph (walking directions
//   and marker places), MapData, SetStageGoalValues (the debug "Victory" button);
// - the recruiting dialog: PlaceArmyCamp (an army raised at the castle stands at MapData's new-army place);
//   the restore of a saved game: RestoreArmyPositions 1, later 2;
// - the end of turn: ResolveScoutMission (realm update), RunRivalLordsTurn, then CheckStageVictory;
// - the event dialog's OK: LaunchConfirmedBattle.

#include "VbTypes.h"
#include "core/MapMarker.h"
#include "core/MessageLog.h"
#include "core/TutorialPanelView.h"
#include "scenario/ScenarioView.h"
#include "scenario/StageData.h"
#include "scenario/WaypointEvents.h"
#include "scenario/WaypointGraph.h"
#include "turn/TurnHost.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace thornmere {

struct GameState;
class MapCommands;
class MapWindowSteps;
class TutorialHooks;

class Scenario {
  public:
    virtual ~Scenario() = default;

    // The stage's own tables; they outlive the scenario.
    [[nodiscard]] virtual const StageData& Data() const = 0;

    // ---- A new stage
    // The start state by difficulty, the map's fixed pictures and places, the rules tables, the first save;
    // then the load dialog when the load flag is set, the objectives screen and the map's bars.
    virtual void SetUpNewStage(GameState& state, ScenarioView& view) = 0;

    // ---- Map animations (names compared exactly; an unknown name does nothing)
    virtual void StartAnimation(ScenarioView& view, std::string_view name) = 0;
    virtual void StopAnimation(ScenarioView& view, std::string_view name) = 0;
    virtual void SetMapAnimations(ScenarioView& view, Bool16 on) = 0;

    // ---- Waypoints and army camps
    // The stage map's markers, links and walking directions, and its places that the rules name (the castle
    // and its gate, the rival castles' siege and fallback waypoints, the villages', the new armies').
    [[nodiscard]] virtual const WaypointGraph& Graph() const = 0;
    [[nodiscard]] virtual const StageMapData& MapData() const = 0;
    virtual void HideMarkers(ScenarioView& view) = 0;
    virtual void BringMarkersToFront(ScenarioView& view) = 0;
    // Exactly the markers a camp standing on `marker` may walk to become visible.
    virtual void ShowReachableWaypoints(const GameState& state, ScenarioView& view, MapMarker marker) = 0;
    // The events of the map's waypoints and the walks that end on the marker itself (none by default).
    [[nodiscard]] virtual WaypointEventTable MarkerEvents() const { return {}; }
    // A camp (1..3) raised at an outpost (site 1..2) stands on that outpost's waypoint.
    virtual void PlaceArmyCamp(GameState& state, ScenarioView& view, uint8_t camp, uint8_t site) = 0;
    // After a load: mode 1 the army camps, mode 2 (once the castle picture has its loaded level and place)
    // the castle's garrison mark, the ownership flags and the skulls.
    void RestoreArmyPositions(GameState& state, ScenarioView& view, uint8_t mode);

    // ---- The end of turn
    virtual void ResolveScoutMission(GameState& state, ScenarioView& view, MessageLogView& log) = 0;
    virtual void RunRivalLordsTurn(GameState& state, TurnHost& host) = 0;
    // When the stage's goal is met, the objectives screen opens.
    virtual void CheckStageVictory(GameState& state, ScenarioView& view) = 0;
    // The debug "Victory" button: the state the victory test asks for.
    virtual void SetStageGoalValues(GameState& state) = 0;

    // ---- Battles
    // The attack the player confirmed (kind 1 a field battle against `EnemyKind`, 2 the siege of rival lord
    // 1's castle) goes to the battle hand-over; an enemy the stage does not handle starts nothing.
    virtual void LaunchConfirmedBattle(GameState& state, ScenarioView& view, uint8_t kind) = 0;

    // ---- The map window's handlers that some stage replaces; the shared versions by default
    // The map's key-up (the key table of the stage programs).
    virtual void MapForm_KeyUp(GameState& state, MapCommands& map, TutorialHooks& tutorial, int keyCode,
                               int shift);
    // The end-turn button's click, also Ctrl+Enter.
    virtual void EndTurnBtn_Click(GameState& state, MapCommands& map, TutorialHooks& tutorial);
    // The map window's load and activation: by default the window's shared steps, then the tutorial's.
    virtual void MapForm_Load(GameState& state, MapWindowSteps& window, TutorialHooks& tutorial);
    virtual void MapForm_Activate(GameState& state, MapWindowSteps& window, TutorialHooks& tutorial);

    // ---- The tutorial
    // The hooks through which the shared windows reach the program's tutorial, on the program's game state;
    // nothing for a stage program, whose windows then run without one.
    [[nodiscard]] virtual std::unique_ptr<TutorialProgram> MakeTutorial(GameState& state) const;

  protected:
    Scenario() = default;
    Scenario(const Scenario&) = default;
    Scenario& operator=(const Scenario&) = default;

    // The two halves of RestoreArmyPositions that each stage gives.
    virtual void RestoreArmyCamps(GameState& state, ScenarioView& view) = 0;
    virtual void RestoreSiteFlags(GameState& state, ScenarioView& view) = 0;
};

// The scenario's parts of the end of turn, as the end of turn asks for them.
class ScenarioTurnHooks final : public RivalLordsTurn, public ScoutMission {
  public:
    ScenarioTurnHooks(Scenario& scenario, ScenarioView& view) : scenario_(scenario), view_(view) {}

    void RunRivalLordsTurn(GameState& state, TurnHost& host) override {
        scenario_.RunRivalLordsTurn(state, host);
    }
    void ResolveScoutMission(GameState& state, TurnHost& host) override {
        scenario_.ResolveScoutMission(state, view_, host);
    }

  private:
    Scenario& scenario_;
    ScenarioView& view_;
};

// ---- The same in every stage program

// The battle work slot (neutral force 0) takes the unit counts of force 1..5; force 0 empties it. Another
// force number changes nothing.
void LoadArmyToWorkSlot(GameState& state, uint8_t force);

// Opens the army choice panel with its list filled; unless quiet, the war warning is shown too (quiet does
// not hide one already shown).
void ShowGoToList(ScenarioView& view, Bool16 quiet);

} // namespace thornmere
