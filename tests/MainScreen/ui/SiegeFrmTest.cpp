// The siege dialog over a faked map: what it shows of the besiegers, the overview for each of them, and
// lifting the siege.

#include "battle/SiegeFrm.h"

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "VarnControls.h"
#include "battle/BattleDialogHost.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "economy/RealmDialogHost.h"
#include "platform/system/QtTestApp.h"
#include "support/FakeBattleDialogHost.h"
#include "support/FakeDialogServices.h"
#include "support/FakeScenarioView.h"
#include "support/RecordingRealmHost.h"
#include "support/RecordingTurnHost.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <vector>

namespace thornmere {
namespace {

using test::FakeBattleHost;

QString Caption(const QWidget& window, const char* name) {
    auto* label = window.findChild<VarnLabel*>(name);
    return label != nullptr ? label->Caption() : QString("(missing)");
}

TEST(SiegeFrm, ShowsTheBesiegersOpensTheirOverviewsAndLiftsTheSiege) {
    GameState state;
    state.StageNumber = 13;
    for (uint8_t camp : {1, 3}) {
        (camp == 1 ? state.ArmyExists1 : state.ArmyExists3) = Bool16::True();
        (camp == 1 ? state.ArmyWaypoint1 : state.ArmyWaypoint3) = 65;
        (camp == 1 ? state.ArmyMarker1 : state.ArmyMarker3) = MapMarker::Waypoint(65);
    }
    state.ArmyMarker2 = MapMarker::EmptyOf(2);
    state.ArmyUnits1.Enginer = 12;
    state.ArmyUnits3.Enginer = 30;
    state.PlayerSiegeTurns1 = 4;
    state.SiegeTarget = 1;
    test::RecordingRealmHost dialogs;
    FakeBattleHost battles(state);
    battles.map.SetObjectVisible(Map(MapControl::SiegeImg2), true);

    {
        SiegeFrm siege(state, dialogs, battles);
        EXPECT_EQ(Caption(siege, "RegrutedLbl"), "30"); // the last camp at the position
        EXPECT_EQ(Caption(siege, "SeasonLbl"), "4");

        siege.Okanibtn2_Click();
        EXPECT_EQ(battles.overviews, (std::vector<uint8_t>{1, 3}));
        EXPECT_EQ(battles.overviewSieges, (std::vector<uint8_t>{1, 1}))
            << "the overviews open in the siege view";
        EXPECT_EQ(state.SiegeTarget, 1);

        siege.Okanibtn3_Click();
        EXPECT_EQ(state.PlayerSiegeTurns1, 200);
        EXPECT_EQ(state.ArmyWaypoint1, 64);
        EXPECT_EQ(state.ArmyWaypoint3, 64);
        EXPECT_FALSE(battles.map.IsShown(Map(MapControl::SiegeImg2)));
        EXPECT_EQ(state.SiegeTarget, 0);
    }
    // Opened for a castle the stage has no siege position at: the figures keep their design captions.
    state.SiegeTarget = 2;
    {
        SiegeFrm siege(state, dialogs, battles);
        EXPECT_EQ(Caption(siege, "SeasonLbl"), "");
    }
    EXPECT_EQ(state.SiegeTarget, 0);
}

} // namespace
} // namespace thornmere
