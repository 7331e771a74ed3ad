#pragma once
// A stage's map window (stage 13's unless the test picks another scenario and tables) with the real in-game
// dialogs attached, on Qt's offscreen platform: the timer window, the map (loaded) and the dialog windows,
// with the map's parts shown. The test fills `state` first (its game folder, tables and values), then opens
// the map over it; what the map runs on is the test's to choose: a picture host as the program makes it, or
// none. The test places the stage's design when it needs the stage's sites.

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapSitesWiring.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "support/NoRivalLords.h"

#include <algorithm>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace thornmere {
class ResourceFrm;
}

namespace thornmere::test {

template <class StageScenario> class StageOnMapOf {
  public:
    // The stage's tables: a copy, which a test may change while the map is open.
    explicit StageOnMapOf(const StageData& stageData) : data(stageData) {}
    StageOnMapOf(const StageOnMapOf&) = delete;
    StageOnMapOf& operator=(const StageOnMapOf&) = delete;
    ~StageOnMapOf() { CloseMap(); }

    void OpenMap(ResourceFrm* resources) {
        timers = std::make_unique<TimerFrm>(state);
        map = std::make_unique<Camp1Frm>(state, scenario, tutorial, dialogs, *timers, resources);
        map->setObjectName("Camp1Frm");
        map->SetExitProgram([] {});
        map->Form_Load();
        dialogs.Attach(state, scenario, tutorial, *timers, resources, *map,
                       scenario.Data().Map.CastleGateWaypoint);
        for (const char* part : {"MapSurface", "MenuTop", "MenuBottom"}) map->Controls().Find(part)->show();
    }

    // Places the stage's design on the open map, as the program does after the map's load, with the test's
    // own sites added where the stage's layout has none of that name (a site that a test clicks on a stage
    // whose map lacks it, placed as a stage that has it would place it).
    void PlaceDesign(std::span<const MapPlacement> sites = {}) {
        layout_.assign(data.Layout.begin(), data.Layout.end());
        for (const MapPlacement& site : sites) {
            const bool placed = std::any_of(layout_.begin(), layout_.end(), [&](const MapPlacement& row) {
                return MapObjectName(row.object) == MapObjectName(site.object);
            });
            if (!placed) layout_.push_back(site);
        }
        data.Layout = layout_;
        map->Views().PlaceDesign(data);
    }

    void CloseMap() {
        if (!map) return;
        // The map's site handlers watch the map's images: they go first, while the map is whole.
        delete static_cast<QObject*>(&map->Sites());
        map.reset();
        timers.reset();
    }

    GameState state;
    NoRivalLords rivals;
    StageData data;
    StageScenario scenario = MakeScenario();
    StageTutorialHooks tutorial;
    MapDialogWindows dialogs;
    std::unique_ptr<TimerFrm> timers;
    std::unique_ptr<Camp1Frm> map;

  private:
    std::vector<MapPlacement> layout_;

    // On the tables above, with rival lords who never play where the scenario takes its rival lords' play.
    StageScenario MakeScenario() {
        if constexpr (std::is_constructible_v<StageScenario, const StageData&, NoRivalLords&>)
            return StageScenario(data, rivals);
        else
            return StageScenario(data);
    }
};

class StageOnMap : public StageOnMapOf<Stage13Scenario> {
  public:
    StageOnMap() : StageOnMapOf(Stage13Data()) {}
};

} // namespace thornmere::test
