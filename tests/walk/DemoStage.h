#pragma once
// stage13pack's map window with its real dialogs attached, over a demo game folder, at the resolution asked
// for, with the map's design placed and the stage set up as the program does: what the window walk and the
// README's screenshots open.

#include "DisplayMode.h"
#include "FormScaling.h"
#include "Pictures.h"
#include "core/ResourceFrm.h"
#include "map/MapDialogsBattle.h"
#include "map/MapViews.h"
#include "support/StageOnMap.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>

namespace thornmere::test {

class DemoStage : public StageOnMap {
  public:
    DemoStage(const std::filesystem::path& root, uint8_t resolution) {
        state.AppPath = GameFolder(root);
        state.TextTables.LoadStageTables(state.AppPath);
        state.StageNumber = 13;
        state.SaveExtension = ".s13";
        state.ScrollSpeed = 1.0F;
        // As the program decides it: on a screen of 96 pixels per inch the windows grow by a quarter.
        state.ScaleForms = Bool16::From(ScaleFormsAt(PixelsPerInch()));
        state.DisplaySettings = ReadDisplaySettings(state.AppPath);
        state.DisplaySettings.Resolution = resolution;
        state.People = state.IdlePeople = 2000;
        state.Gold = 5000;
        // A spy at rival lord 1's court: the covert and diplomacy pages offer all they have.
        state.Rival1Relation = 100;
        state.Rival1.RivalAlive = Bool16::True();
        state.GraphicsFolder = std::string(PictureSetFolder(state.DisplaySettings.ColorBits));
        // The picture host, as the stage program makes it: the pictures of the folder and the program's own.
        resources = std::make_unique<ResourceFrm>(state.AppPath, state.GraphicsFolder,
                                                  state.DisplaySettings.ColorBits, [](int) {});
        OpenMap(resources.get());
        // The battles' host, which the siege dialog opens through.
        battles = std::make_unique<MapBattleHost>(state, dialogs, *map, *timers, scenario, tutorial,
                                                  scenario.Data().Map);
        // The map's design and the stage's set-up, as the program runs them: the sites and armies stand.
        // The set-up ends with the objectives shown modal, as a new player first sees them: closed here.
        map->Views().PlaceDesign(scenario.Data());
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(0);
        });
        closer.start(20);
        scenario.SetUpNewStage(state, map->Views());
    }
    ~DemoStage() {
        battles.reset();
        CloseMap();
        resources.reset();
    }
    DemoStage(const DemoStage&) = delete;
    DemoStage& operator=(const DemoStage&) = delete;

    std::unique_ptr<ResourceFrm> resources;
    std::unique_ptr<MapBattleHost> battles;
};

} // namespace thornmere::test
