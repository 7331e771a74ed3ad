// An army camp walks across the stage-13 map window, marker by marker, with the mouse and the real timers:
// the right press shows its markers, the click walks it with the walk animation while the map takes no
// click, and it stands at its target at the end. Set THORNMERE_SCREENSHOT to a file name to keep a picture
// of the map at the end (run under Xvfb to see it as a player would).

#include "map/ArmyMoves.h"

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "PictureControls.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "map/AnimFrm.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "platform/system/QtTestApp.h"
#include "scenario/ScenarioShared.h"
#include "support/NoRivalLords.h"
#include "support/RecordingMapDialogs.h"

#include <QCoreApplication>
#include <QtTest/QTest>

#include <cstdlib>
#include <filesystem>

namespace thornmere {
namespace {

constexpr Bool16 T = Bool16::True();

using test::NoRivalLords;

class WalkHarness {
  public:
    WalkHarness() {
        root_ = std::filesystem::temp_directory_path() /
                ("thornmere_walk_" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        state.AppPath = GameFolder(root_);
        state.StageNumber = 13;
        state.DisplaySettings.Resolution = 2;
        timers = std::make_unique<TimerFrm>(state);
        map = std::make_unique<Camp1Frm>(state, scenario, tutorial, dialogs, *timers, nullptr);
        map->Form_Load();
        for (const char* part : {"MapSurface", "MenuTop", "MenuBottom"}) map->Controls().Find(part)->show();
        map->Views().PlaceDesign(Stage13Data());
        state.GameOptions.MapAnimations = T;
        state.GameOptions.ShowSelectors = T;
        state.GameOptions.ShowStatusIcons = T;
        state.ArmyExists1 = T;
        state.ArmySize1 = 900;
        Camp(state, 1).Marker = MapMarker::Waypoint(2);
        state.ArmyWaypoint1 = 2;
        MapViews& views = map->Views();
        StandOnMarker(views, 1, state.ArmyMarker1);
        views.SetObjectPicture(Map(MapControl::ArmyCampImg, 1), MapPicture::SoldierRes2);
        views.SetObjectVisible(Map(MapControl::ArmyCampImg, 1), true);
        views.ScrollMapTo(MapPoint{-150, -640});
        timers->ArmyTimer.SetInterval(16); // the walk at the timer's finest pace
    }
    ~WalkHarness() {
        // The map's own helpers stop watching the surface before the window goes (its children are
        // removed while it is no longer a map window).
        if (QWidget* surface = map->Controls().Find("MapSurface")) {
            for (QObject* helper : map->children()) {
                surface->removeEventFilter(helper);
                for (QObject* image : surface->children()) image->removeEventFilter(helper);
            }
        }
        map.reset();
        timers.reset();
        std::filesystem::remove_all(root_);
    }
    WalkHarness(const WalkHarness&) = delete;
    WalkHarness& operator=(const WalkHarness&) = delete;

    QWidget* Image(const std::string& name) { return map->Views().Object(name, false); }

    GameState state;
    NoRivalLords rivals;
    Stage13Scenario scenario{Stage13Data(), rivals};
    StageTutorialHooks tutorial;
    test::RecordingMapDialogs dialogs;
    std::unique_ptr<TimerFrm> timers;
    std::unique_ptr<Camp1Frm> map;

  private:
    std::filesystem::path root_;
};

TEST(ArmyMoves, CampWalksAcrossTheMapWithTheMouse) {
    WalkHarness h;
    for (uint8_t target = 3; target <= 12; ++target) {
        SCOPED_TRACE(int(target));
        h.state.MovesLeft1 = 3;
        QWidget* camp = h.Image("ArmyCamp1Img");
        ASSERT_NE(camp, nullptr);
        QTest::mousePress(camp, Qt::RightButton, {}, QPoint(5, 5));
        QWidget* marker = h.Image("WalkTo" + std::to_string(target));
        ASSERT_NE(marker, nullptr);
        ASSERT_TRUE(marker->isVisible());
        QTest::mouseClick(marker, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_FALSE(marker->isVisible()); // every marker hidden once the walk is ordered
        ASSERT_TRUE(h.timers->ArmyTimer.Enabled());
        // Under way: the map takes no click and the direction's walk animation runs.
        ASSERT_TRUE(test::WaitUntil([&] { return !h.map->MapEnabled(); }));
        bool animated = false;
        for (int t = 1; t <= 8; ++t) animated = animated || h.map->Anim().WalkTimer(t).Enabled();
        EXPECT_TRUE(animated);
        EXPECT_FALSE(h.Image("SelectorImg(0)")->isVisible());
        ASSERT_TRUE(test::WaitUntil([&] { return !h.timers->ArmyTimer.Enabled(); }, 20000));
        EXPECT_TRUE(h.map->MapEnabled());
        EXPECT_EQ(h.state.ArmyWaypoint1, target);
        EXPECT_EQ(h.state.MovesLeft1, 2);
        for (int t = 1; t <= 8; ++t) EXPECT_FALSE(h.map->Anim().WalkTimer(t).Enabled());
    }
    // 11 to 12 walks straight up: it stands on its marker.
    const QRect marker = h.Image("WalkTo12")->geometry();
    const QRect camp = h.Image("ArmyCamp1Img")->geometry();
    EXPECT_EQ(camp.topLeft(), QPoint(marker.left(), marker.top() - 25));
    const QWidget* ring = h.Image("SelectorImg(0)");
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->pos(), QPoint(camp.left(), camp.top() + 30));

    if (const char* file = std::getenv("THORNMERE_SCREENSHOT")) {
        h.map->Views().SetObjectVisible(Map(MapControl::WalkTo, 12), true); // its target, for the eye
        QCoreApplication::processEvents();
        EXPECT_TRUE(h.map->grab().save(QString::fromLocal8Bit(file)));
    }
}

} // namespace
} // namespace thornmere
