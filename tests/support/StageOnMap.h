#pragma once
// Stage 13's map window with the real in-game dialogs attached, on Qt's offscreen platform: the timer window,
// the map (loaded) and the dialog windows, with the map's parts shown. The test fills `state` first (its game
// folder, tables and values), then opens the map over it; what the map runs on is the test's to choose: a
// picture host as the program makes it, or none.

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapSitesWiring.h"
#include "map/TimerFrm.h"
#include "support/NoRivalLords.h"

#include <memory>

namespace thornmere {
class ResourceFrm;
}

namespace thornmere::test {

class StageOnMap {
  public:
    StageOnMap() = default;
    StageOnMap(const StageOnMap&) = delete;
    StageOnMap& operator=(const StageOnMap&) = delete;
    ~StageOnMap() { CloseMap(); }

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

    void CloseMap() {
        if (!map) return;
        // The map's site handlers watch the map's images: they go first, while the map is whole.
        delete static_cast<QObject*>(&map->Sites());
        map.reset();
        timers.reset();
    }

    GameState state;
    NoRivalLords rivals;
    Stage13Scenario scenario{Stage13Data(), rivals};
    StageTutorialHooks tutorial;
    MapDialogWindows dialogs;
    std::unique_ptr<TimerFrm> timers;
    std::unique_ptr<Camp1Frm> map;
};

} // namespace thornmere::test
