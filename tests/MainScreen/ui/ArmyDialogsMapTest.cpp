// The army dialogs over the real map, on Qt's offscreen platform: a camp recruited at the castle stands on
// the map; it is split through the overview and a marker click; after an end of turn one part walks onto the
// other and the two are combined.

#include "MapRunFixture.h"

#include "AniPushButton.h"
#include "VarnControls.h"
#include "map/MapDialogsBattle.h"
#include "map/MapViews.h"
#include "stages/StageRegistry.h"

#include <QtTest/QTest>

namespace thornmere {
namespace {

// The fourteen unit rows that the game's text (4, 161) gives the split dialog's list; the numbered test
// tables give a single row.
void FillUnitRows(VarnListBox& list) {
    list.Clear();
    for (int row = 0; row < 14; ++row) {
        for (const QChar c : QString("row %1").arg(row)) list.AppendCode(c.unicode());
        if (row < 13) list.AppendCode(10);
    }
}

using test::Click;
using test::Control;
using test::Hold;
using test::ModalCloser;
using test::WhenShown;
using ArmyMapRun = test::MapRun;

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
    dialogs.ShowDialog(DialogType::ArmyFrm);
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
    dialogs.ShowDialog(DialogType::ArmyCampFrm);
    EXPECT_EQ(state.SplitMode, 1);
    EXPECT_TRUE(OnMap(("WalkTo" + std::to_string(target)).c_str())) << "the reachable markers show";
    WhenShown("ArmySplitFrm", [this](QWidget& frm) {
        // As the player meets it: once the window system has activated the dialog and given its list the
        // focus, no unit row is chosen yet.
        EXPECT_TRUE(QTest::qWaitFor([&frm] { return frm.isActiveWindow(); }, 10000));
        auto* list = frm.findChild<VarnListBox*>("ArmyLst");
        EXPECT_EQ(list->ListIndex(), -1);
        EXPECT_FALSE(Control(frm, "UpAniBtn").isEnabled());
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
    dialogs.ShowDialog(DialogType::ArmyCampFrm);
    EXPECT_EQ(state.ArmySize1, 300);
    EXPECT_EQ(state.ArmyUnits1.Archer, 300);
    EXPECT_FALSE(state.ArmyExists2.isTrue());
    EXPECT_EQ(state.ArmyWaypoint2, 0);
    EXPECT_EQ(state.MovesLeft1, 0);
    EXPECT_FALSE(OnMap("ArmyCamp2Img"));
    EXPECT_TRUE(OnMap("ArmyCamp1Img"));
}

// The siege dialog's camp button opens the overview in the siege view: the camp can still be looked at and
// combined, but not disbanded or split away from the castle it besieges.
TEST_F(ArmyMapRun, SiegeDialogOpensTheOverviewWithoutDisbandOrSplit) {
    MapBattleHost battles(state, dialogs, *map, *timers, scenario, tutorial, Stage13Data().Map);
    const uint8_t besieged = SiegePositionsOf(Stage13Data().Map).Castle1.Waypoint;
    state.ArmyExists1 = Bool16::True();
    state.ArmyWaypoint1 = besieged;
    state.ArmyMarker1 = MapMarker::Waypoint(besieged);
    state.ArmyUnits1.Archer = 50;
    state.ArmySize1 = 50;
    state.SiegeTarget = 1;
    int overviews = 0;
    WhenShown("ArmyCampFrm", [&overviews](QWidget& frm) {
        ++overviews;
        EXPECT_TRUE(Control(frm, "DisbandBtn").isHidden());
        EXPECT_TRUE(Control(frm, "SplitBtn").isHidden());
        Click(frm, "OkAniBtn");
    });
    WhenShown("SiegeFrm", [](QWidget& frm) {
        Click(frm, "Okanibtn2");
        Click(frm, "OkAniBtn");
    });
    dialogs.ShowDialog(DialogType::SiegeFrm);
    EXPECT_EQ(overviews, 1);
    EXPECT_TRUE(state.ArmyExists1.isTrue());
    EXPECT_EQ(state.ArmyWaypoint1, besieged);

    // Opened from the map itself, the same overview offers both.
    WhenShown("ArmyCampFrm", [](QWidget& frm) {
        EXPECT_FALSE(Control(frm, "DisbandBtn").isHidden());
        EXPECT_FALSE(Control(frm, "SplitBtn").isHidden());
        Click(frm, "OkAniBtn");
    });
    dialogs.ShowDialog(DialogType::ArmyCampFrm);
}

// The army-choice panel closes without a choice by its own button, which the early stages' maps name
// `Noanibtn` and the others `OkAniBtn`: each map has only its own, the scaled panel shows it and its OK
// whole, and a click on it hides the panel and its OK.
TEST(ArmyChoicePanel, ClosesByTheButtonItsStagesMapNames) {
    struct Row {
        uint8_t stage;
        const char* close;
        const char* absent;
    };
    for (const Row row : {Row{13, "OkAniBtn", "Noanibtn"}, Row{7, "OkAniBtn", "Noanibtn"},
                          Row{2, "Noanibtn", "OkAniBtn"}, Row{4, "Noanibtn", "OkAniBtn"}}) {
        SCOPED_TRACE(row.stage);
        const RegisteredStage* stage = FindRegisteredStage(RegisteredStages(), row.stage);
        ASSERT_NE(stage, nullptr);
        const std::unique_ptr<Scenario> scenario = stage->MakeScenario();
        GameState state;
        // On a screen of 96 pixels per inch the map's form is scaled as it loads.
        state.ScaleForms = Bool16::True();
        StageTutorialHooks tutorial;
        MapDialogWindows dialogs;
        TimerFrm timers(state);
        auto map = std::make_unique<Camp1Frm>(state, *scenario, tutorial, dialogs, timers, nullptr);
        map->Form_Load();
        QWidget* panel = map->Controls().Find("GoToPic");
        QWidget* ok = map->Controls().Find("Okanibtn2");
        QWidget* close = map->Controls().Find(row.close);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(map->Controls().Find(row.absent), nullptr);
        EXPECT_EQ(close->parentWidget(), panel);
        for (const QWidget* button : {close, ok})
            EXPECT_TRUE(panel->rect().contains(button->geometry())) << "the panel shows its buttons whole";

        ShowGoToList(map->Views(), Bool16::True());
        EXPECT_TRUE(ok->isHidden()) << "the OK shows only once a line is chosen";
        ok->show();
        ASSERT_FALSE(panel->isHidden());
        QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(panel->isHidden());
        EXPECT_TRUE(ok->isHidden());
        EXPECT_EQ(state.SelectedArmy, 0) << "closed without a choice";
        // The site handlers watch the map's images: they go first, while the map is whole.
        delete static_cast<QObject*>(&map->Sites());
    }
}

} // namespace
} // namespace thornmere
