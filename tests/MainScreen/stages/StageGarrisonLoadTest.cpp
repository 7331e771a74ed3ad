// Every registered stage whose castle an army can enter, on the real map window with its real dialogs: an
// army camp walks from the gate into the castle, the game is saved and loaded with the map's keys (F6, F7),
// and the camp still stands in the castle in sight; the castle screen's release walks it out to the gate in
// sight all the way. A stage joins by its registry line.

#include "../../platform/system/QtTestApp.h"
#include "StageStartState.h"
#include "common/CodecTestSupport.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "map/ArmyMoves.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapSitesWiring.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioShared.h"
#include "stages/StageRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace thornmere {
namespace {

using test::ScratchFolder;

constexpr std::size_t kKeepFlag = 5;

// Whether the stage's map joins its castle and its gate (a link either way: some maps offer the castle from
// the gate by the castle's own marker rather than by the gate's row).
bool CastleCanBeEntered(const StageData& data) {
    const StageMapData& map = data.Map;
    if (map.CastleWaypoint == 0 || map.CastleGateWaypoint == 0) return false;
    const auto links = [&data](uint8_t from, uint8_t to) {
        return std::any_of(data.Waypoints.begin(), data.Waypoints.end(), [from, to](const WaypointRow& row) {
            return row.waypoint == from &&
                   std::any_of(row.links.begin(), row.links.end(),
                               [to](const WaypointLink& link) { return link.to == to; });
        });
    };
    return links(map.CastleGateWaypoint, map.CastleWaypoint) ||
           links(map.CastleWaypoint, map.CastleGateWaypoint);
}

// A stage's program up to its map after the new set-up, in a game folder of its own (no pictures), with the
// real dialogs attached and the selector rings on.
class StageWithGarrison {
  public:
    explicit StageWithGarrison(const RegisteredStage& stage) : scenario_(stage.MakeScenario()) {
        // The objectives, the save's and the load's messages close with OK; the castle screen is left by its
        // release button.
        QObject::connect(&closer_, &QTimer::timeout, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            if (dialog->objectName() != "CastleFrm") return dialog->done(0);
            if (auto* release = dialog->findChild<QWidget*>("UngarisonBtn")) {
                QTest::mousePress(release, Qt::LeftButton);
                QTest::mouseRelease(release, Qt::LeftButton);
            }
        });
        closer_.start(5);
        test::PrepareStageStart(state, folder_, stage.Listing.Number, 6060);
        timers_ = std::make_unique<TimerFrm>(state);
        map_ = std::make_unique<Camp1Frm>(state, *scenario_, tutorial_, dialogs_, *timers_, nullptr);
        map_->SetExitProgram([] {});
        map_->Form_Load();
        dialogs_.Attach(state, *scenario_, tutorial_, *timers_, nullptr, *map_,
                        Data().Map.CastleGateWaypoint);
        for (const char* part : {"MapSurface", "MenuTop", "MenuBottom"}) map_->Controls().Find(part)->show();
        map_->Views().PlaceDesign(Data());
        scenario_->SetUpNewStage(state, map_->Views());
    }
    ~StageWithGarrison() {
        // The map's site handlers watch the map's images: they go first, while the map is whole.
        delete static_cast<QObject*>(&map_->Sites());
        map_.reset();
    }
    StageWithGarrison(const StageWithGarrison&) = delete;
    StageWithGarrison& operator=(const StageWithGarrison&) = delete;

    [[nodiscard]] const StageData& Data() const { return scenario_->Data(); }

    // Army camp 1, small enough for any castle, stands on the gate with its moves; the castle has a keep
    // when the stage built no level.
    void StandAtTheGate() {
        const uint8_t gate = Data().Map.CastleGateWaypoint;
        bool built = false;
        for (std::size_t level = kKeepFlag; level < kKeepFlag + 5; ++level)
            built = built || state.BuiltFlags[level].isTrue();
        if (!built) state.BuiltFlags[kKeepFlag] = Bool16::True();
        state.GarrisonArmy = 0;
        state.ArmyExists1 = Bool16::True();
        state.ArmySize1 = 50;
        state.ArmyUnits1 = ArmyUnits{.Archer = 50};
        Camp(state, 1).Marker = MapMarker::Waypoint(gate);
        Camp(state, 1).Waypoint = gate;
        state.MovesLeft1 = 3;
        map_->Views().RestoreArmyPositions(1);
    }
    void WalkTo(uint8_t waypoint) { map_->Moves().WalkArmyCamp(1, waypoint); }
    // Steps the walk to its end; false when the camp was out of sight at any step.
    bool WalkInSight() {
        bool seen = CampShown();
        for (int tick = 0; tick < 2000 && timers_->ArmyTimer.Enabled(); ++tick) {
            emit timers_->ArmyTimer.Tick();
            seen = seen && CampShown();
        }
        EXPECT_FALSE(timers_->ArmyTimer.Enabled()) << "the walk ends";
        return seen;
    }
    void Key(int key) {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(map_.get(), &event);
    }
    // Opens the castle screen from the map; the closer presses its release button.
    void ReleaseFromTheCastleScreen() { dialogs_.ShowCastleInfo(); }

    [[nodiscard]] QWidget* CampImage() const {
        return map_->Controls().Find("MapSurface")->findChild<QWidget*>("ArmyCamp1Img");
    }
    [[nodiscard]] bool CampShown() const {
        const QWidget* camp = CampImage();
        return camp != nullptr && camp->isVisibleTo(map_->Controls().Find("MapSurface"));
    }
    [[nodiscard]] QPoint CampPlace() const { return CampImage() != nullptr ? CampImage()->pos() : QPoint(); }

    GameState state;

  private:
    QTimer closer_;
    ScratchFolder folder_;
    std::unique_ptr<Scenario> scenario_;
    StageTutorialHooks tutorial_;
    MapDialogWindows dialogs_;
    std::unique_ptr<TimerFrm> timers_;
    std::unique_ptr<Camp1Frm> map_;
};

TEST(StageGarrison, ACampInTheCastleShowsAfterALoadAndWalksOutInSight) {
    std::vector<int> entered;
    for (const RegisteredStage& stage : RegisteredStages()) {
        if (!CastleCanBeEntered(*BundledStageData(stage.Listing.Number))) continue;
        SCOPED_TRACE("stage " + std::to_string(stage.Listing.Number));
        StageWithGarrison run(stage);
        const uint8_t castle = run.Data().Map.CastleWaypoint;
        const uint8_t gate = run.Data().Map.CastleGateWaypoint;
        run.StandAtTheGate();
        run.WalkTo(castle);
        EXPECT_TRUE(run.WalkInSight()) << "walking in";
        ASSERT_EQ(run.state.GarrisonArmy, 1);
        ASSERT_EQ(run.state.ArmyWaypoint1, castle);
        entered.push_back(stage.Listing.Number);
        const QPoint inTheCastle = run.CampPlace();
        EXPECT_TRUE(run.CampShown()) << "before the load";

        run.Key(Qt::Key_F6);
        run.state.ArmyWaypoint1 = gate; // the running game is not what the load gives back
        run.Key(Qt::Key_F7);
        EXPECT_EQ(run.state.GarrisonArmy, 1);
        EXPECT_EQ(run.state.ArmyWaypoint1, castle);
        EXPECT_TRUE(run.CampShown()) << "after the load";
        // Where the camp stands on the castle's marker; the walk may have stopped a pixel or so short of it.
        const QPoint moved = run.CampPlace() - inTheCastle;
        EXPECT_LE(std::max(std::abs(moved.x()), std::abs(moved.y())), 16) << "stands in the castle";

        run.ReleaseFromTheCastleScreen();
        EXPECT_EQ(run.state.GarrisonArmy, 0);
        EXPECT_TRUE(run.WalkInSight()) << "walking out";
        EXPECT_EQ(run.state.ArmyWaypoint1, gate);
        EXPECT_TRUE(run.CampShown()) << "at the gate";
    }
    // Stage 12 names its own castle as a siege waypoint: it must be among them.
    EXPECT_NE(std::find(entered.begin(), entered.end(), 12), entered.end());
    EXPECT_GE(entered.size(), 17U) << "every castle on the campaign's maps and the tutorial's can be entered";
}

} // namespace
} // namespace thornmere
