// The army dialogs over the real map, on Qt's offscreen platform: a camp recruited at the castle stands on
// the map; it is split through the overview and a marker click; after an end of turn one part walks onto the
// other and the two are combined.

#include "NumberedTables.h"

#include "AniPushButton.h"
#include "GameTimer.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "map/ArmyMoves.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapSitesWiring.h"
#include "map/TimerFrm.h"
#include "platform/system/QtTestApp.h"
#include "scenario/ScenarioShared.h"
#include "support/NoRivalLords.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

// The fourteen unit rows that the game's text (4, 161) gives the split dialog's list; the numbered test
// tables give a single row.
void FillUnitRows(VarnListBox& list) {
    list.Clear();
    for (int row = 0; row < 14; ++row) {
        for (const QChar c : QString("row %1").arg(row)) list.AppendCode(c.unicode());
        if (row < 13) list.AppendCode(10);
    }
}

using test::NoRivalLords;

QWidget* ShownWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible()) return window;
    return nullptr;
}

// Runs the step once the named window shows (inside its modal loop).
void WhenShown(const char* name, std::function<void(QWidget&)> step) {
    auto* poll = new QTimer();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name, step = std::move(step)] {
        if (QWidget* window = ShownWindow(name)) {
            poll->stop();
            poll->deleteLater();
            step(*window);
        }
    });
    poll->start();
}

// Closes every modal window that shows while it lives (the end of turn's reports and objectives).
class ModalCloser {
  public:
    ModalCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(0);
        });
        timer_.start(20);
    }

  private:
    QTimer timer_;
};

QWidget& Control(QWidget& window, const char* name) {
    QWidget* control = window.findChild<QWidget*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control != nullptr ? *control : window;
}

void Click(QWidget& window, const char* name) {
    QTest::mouseClick(&Control(window, name), Qt::LeftButton);
}

void Hold(QWidget& window, const char* button, GameTimer& timer, int ticks) {
    QTest::mousePress(&Control(window, button), Qt::LeftButton);
    for (int i = 0; i < ticks; ++i) emit timer.Tick();
    QTest::mouseRelease(&Control(window, button), Qt::LeftButton);
}

class ArmyMapRun : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / (std::string("thornmere-armymap-") + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        WriteNumberedTables(root_);
        state.AppPath = GameFolder(root_);
        state.TextTables.LoadStageTables(state.AppPath);
        state.StageNumber = 13;
        state.SaveExtension = ".s13";
        state.ScrollSpeed = 1.0F;
        state.DisplaySettings.Resolution = 2;
        state.DisplaySettings.FadesOff = Bool16::True();
        state.People = state.IdlePeople = 2000;
        state.ArmouryStock.BowStock = 500;
        state.BuiltFlags[1] = Bool16::True(); // barracks
        state.TurnNumber = 5;
        for (uint8_t camp = 1; camp <= 3; ++camp) ArmyMarkerOf(state, camp) = MapMarker::EmptyOf(camp);
        timers = std::make_unique<TimerFrm>(state);
        map = std::make_unique<Camp1Frm>(state, scenario, tutorial, dialogs, *timers, nullptr);
        map->SetExitProgram([] {});
        map->Form_Load();
        dialogs.Attach(state, scenario, tutorial, *timers, nullptr, *map, 2);
        for (const char* part : {"MapSurface", "MenuTop", "MenuBottom"}) map->Controls().Find(part)->show();
    }
    void TearDown() override {
        // The map's site handlers would still watch the map's images while the map is destroyed: they go
        // first, while the map is whole.
        delete static_cast<QObject*>(&map->Sites());
        map.reset();
        timers.reset();
        fs::remove_all(root_);
    }

    bool OnMap(const char* image) {
        QWidget* widget = map->findChild<QWidget*>(image);
        return widget != nullptr && !widget->isHidden();
    }
    void WalkToEnd() {
        for (int i = 0; i < 5000 && timers->ArmyTimer.Enabled(); ++i) emit timers->ArmyTimer.Tick();
        EXPECT_FALSE(timers->ArmyTimer.Enabled());
    }

    fs::path root_;
    GameState state;
    NoRivalLords rivals;
    Stage13Scenario scenario{Stage13Data(), rivals};
    StageTutorialHooks tutorial;
    MapDialogWindows dialogs;
    std::unique_ptr<TimerFrm> timers;
    std::unique_ptr<Camp1Frm> map;
};

TEST_F(ArmyMapRun, RecruitAtTheCastleSplitWalkAndCombine) {
    // Recruit 300 archers from the map's army button.
    state.RecruitSite = 0;
    WhenShown("ArmyFrm", [this](QWidget& frm) {
        Click(frm, "ArcherBtn");
        Hold(frm, "UpAniBtn", timers->SoldiersUpTimer, 300);
        EXPECT_EQ(frm.findChild<VarnLabel*>("TotalLbl")->Caption(), "300");
        EXPECT_FALSE(Control(frm, "LongBowBtn").isEnabled()) << "the top menu of stage 13 offers no LongBow";
        Click(frm, "OkAniBtn");
    });
    dialogs.ShowDialog("ArmyFrm");
    ASSERT_TRUE(state.ArmyExists1.isTrue());
    EXPECT_EQ(state.ArmySize1, 300);
    EXPECT_EQ(state.ArmyWaypoint1, 2);
    EXPECT_EQ(state.ArmouryStock.BowStock, 200);
    EXPECT_EQ(state.IdlePeople, 1700);
    EXPECT_TRUE(OnMap("ArmyCamp1Img"));

    // Split: the overview's split action, then a click on a marker the camp can reach.
    const std::vector<uint8_t> reachable = scenario.Graph().Reachable(2, state);
    ASSERT_FALSE(reachable.empty());
    uint8_t target = 0;
    for (uint8_t waypoint : reachable)
        if (waypoint != scenario.MapData().CastleWaypoint && target == 0) target = waypoint;
    ASSERT_NE(target, 0);
    state.SelectedArmy = 1;
    WhenShown("ArmyCampFrm", [](QWidget& frm) { Click(frm, "SplitBtn"); });
    dialogs.ShowDialog("ArmyCampFrm");
    EXPECT_EQ(state.SplitMode, 1);
    EXPECT_TRUE(OnMap(("WalkTo" + std::to_string(target)).c_str())) << "the reachable markers show";
    WhenShown("ArmySplitFrm", [this](QWidget& frm) {
        EXPECT_FALSE(Control(frm, "UpAniBtn").isEnabled());
        auto* list = frm.findChild<VarnListBox*>("ArmyLst");
        FillUnitRows(*list);
        list->SetListIndex(1);
        emit list->Click();
        Hold(frm, "UpAniBtn", timers->SplitUpTimer, 120);
        EXPECT_EQ(frm.findChild<VarnLabel*>("RegrutedLbl")->Caption(), "180");
        EXPECT_EQ(frm.findChild<VarnLabel*>("ArcherLbl2")->Caption(), "120");
        Click(frm, "OkAniBtn");
    });
    {
        ModalCloser closer; // a waypoint's own event, should the target have one
        map->Moves().Walk().WalkTo_Click(target);
        WalkToEnd();
    }
    EXPECT_EQ(state.SplitMode, 0);
    ASSERT_TRUE(state.ArmyExists2.isTrue());
    EXPECT_EQ(state.ArmySize1, 180);
    EXPECT_EQ(state.ArmySize2, 120);
    EXPECT_EQ(state.ArmyWaypoint1, target);
    EXPECT_EQ(state.ArmyWaypoint2, 2) << "the new camp stands where the old one stood";
    EXPECT_EQ(state.MovesLeft1, 0);
    EXPECT_EQ(state.MovesLeft2, 2);
    EXPECT_TRUE(OnMap("ArmyCamp2Img"));

    // After an end of turn camp 2 walks onto camp 1, and the overview combines them.
    {
        ModalCloser closer;
        map->EndTurnBtn_Click();
        for (int i = 0; i < 4; ++i) timers->EndTurnTimer_Timer();
    }
    EXPECT_GT(state.MovesLeft1, 0);
    map->Moves().Walk().ArmyCampImg_MouseDown(2, 2);
    EXPECT_EQ(state.SelectedArmy, 2);
    {
        ModalCloser closer;
        map->Moves().Walk().WalkTo_Click(target);
        WalkToEnd();
    }
    ASSERT_EQ(state.ArmyWaypoint2, target);
    ASSERT_EQ(state.ArmyMarker1, state.ArmyMarker2);
    state.SelectedArmy = 1;
    WhenShown("ArmyCampFrm", [](QWidget& frm) {
        EXPECT_FALSE(Control(frm, "CombineBtn").isHidden());
        Click(frm, "CombineBtn");
    });
    WhenShown("ArmyCombineFrm", [](QWidget& frm) {
        Click(frm, "ArmyOption1");
        Click(frm, "ArmyOption2");
        Click(frm, "OkAniBtn");
    });
    dialogs.ShowDialog("ArmyCampFrm");
    EXPECT_EQ(state.ArmySize1, 300);
    EXPECT_EQ(state.ArmyUnits1.Archer, 300);
    EXPECT_FALSE(state.ArmyExists2.isTrue());
    EXPECT_EQ(state.ArmyWaypoint2, 0);
    EXPECT_EQ(state.MovesLeft1, 0);
    EXPECT_FALSE(OnMap("ArmyCamp2Img"));
    EXPECT_TRUE(OnMap("ArmyCamp1Img"));
}

} // namespace
} // namespace thornmere
