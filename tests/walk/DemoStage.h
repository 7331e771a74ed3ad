#pragma once
// stage13pack's map window with its real dialogs attached, over a demo game folder, at the resolution asked
// for: what the window walk and the README's screenshots open.

#include "Level_13/Stage13Scenario.h"
#include "Pictures.h"
#include "core/GameState.h"
#include "core/ResourceFrm.h"
#include "core/TutorialHooks.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapSitesWiring.h"
#include "map/TimerFrm.h"
#include "support/NoRivalLords.h"

#include <filesystem>
#include <memory>
#include <string>

namespace thornmere::test {

class DemoStage {
  public:
    DemoStage(const std::filesystem::path& root, uint8_t resolution) {
        state.AppPath = GameFolder(root);
        state.TextTables.LoadStageTables(state.AppPath);
        state.StageNumber = 13;
        state.SaveExtension = ".s13";
        state.ScrollSpeed = 1.0F;
        state.DisplaySettings = ReadDisplaySettings(state.AppPath);
        state.DisplaySettings.Resolution = resolution;
        state.People = state.IdlePeople = 2000;
        state.Gold = 5000;
        // A spy at rival lord 1's court: the covert and diplomacy pages offer all they have.
        state.Rival1Relation = 100;
        state.Rival1.RivalAlive = Bool16::True();
        state.GraphicsFolder = std::string(PictureSetFolder(state.DisplaySettings.ColorBits));
        timers = std::make_unique<TimerFrm>(state);
        // The picture host, as the stage program makes it: the pictures of the folder and the program's own.
        resources = std::make_unique<ResourceFrm>(state.AppPath, state.GraphicsFolder,
                                                  state.DisplaySettings.ColorBits, [](int) {});
        map = std::make_unique<Camp1Frm>(state, scenario, tutorial, dialogs, *timers, resources.get());
        map->setObjectName("Camp1Frm");
        map->SetExitProgram([] {});
        map->Form_Load();
        dialogs.Attach(state, scenario, tutorial, *timers, resources.get(), *map,
                       scenario.Data().Map.CastleGateWaypoint);
        for (const char* part : {"MapSurface", "MenuTop", "MenuBottom"}) map->Controls().Find(part)->show();
    }
    ~DemoStage() {
        // The map's site handlers watch the map's images: they go first, while the map is whole.
        delete static_cast<QObject*>(&map->Sites());
        map.reset();
        resources.reset();
        timers.reset();
    }
    DemoStage(const DemoStage&) = delete;
    DemoStage& operator=(const DemoStage&) = delete;

    GameState state;
    NoRivalLords rivals;
    Stage13Scenario scenario{Stage13Data(), rivals};
    StageTutorialHooks tutorial;
    MapDialogWindows dialogs;
    std::unique_ptr<TimerFrm> timers;
    std::unique_ptr<ResourceFrm> resources;
    std::unique_ptr<Camp1Frm> map;
};

} // namespace thornmere::test
