// The realm's dialogs over the real map, as the player meets them: each opened by the map's own button or
// site, acted on and confirmed; then the game state holds the choice and the map's status bar, refreshed as
// the map becomes active again, shows it.

#include "MapRunFixture.h"

#include "AniPushButton.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/RulesTable.h"
#include "economy/Construction.h"
#include "map/MapCommands.h"
#include "map/MapViews.h"
#include "scenario/MapTableRows.h"

#include <QCoreApplication>

#include <array>
#include <functional>

namespace thornmere {
namespace {

using test::Click;
using test::Control;
using test::Hold;
using test::WhenShown;

// The rows run on exact sums, so each stock is given its value here or in a row's own prepare
// step; the base class lends the map, the state and the timers.
class EconomyMapRun : public test::MapRun {
  protected:
    void SetUp() override {
        // The base fixture goes first, since everything below works on its state and its map.
        MapRun::SetUp();
        // The stage's sites on the map, as the program places them before its set-up; stage 13's map has no
        // trading post and no wood-cutter: they stand where a stage that has them would place them.
        static constexpr std::array<MapPlacement, 2> kSites = {
            map_rows::Site(StageObject("GarryImg"), {100, 100, 40, 40}, 0),
            map_rows::Site(StageObject("WoodCutterImg1"), {160, 100, 40, 40}, 0)};
        PlaceDesign(kSites);
        // The rules table is filled for difficulty 2 before a dialog opens; the sums expected in
        // the rows are checked under that difficulty.
        ApplyDifficultyConstants(state.RulesTable, 2);
        state.Gold = 5000;
        state.Wood = 400;
        state.Stone = 400;
        state.Ore = 400;
        state.Crops = 3000;
        state.Cattle = 300;
        state.Happiness = 50;
        state.Health = 60;
        state.TaxRate = 10;
        state.ScienceLevel = 1;
        state.ResearchTurns = 200;
        state.ConstructionTurns = kNoConstructionTurns;
        state.Season = 1;
        // The map is on the screen: closing a dialog makes it the active window again.
        map->show();
        // The activation is called by hand, so that the bar starts from the values above.
        map->Form_Activate();
    }

    // Reads the caption on the map and not the state, so a row also fails when the state is right
    // but the bar was not written again.
    QString Status(const char* label) { return map->Controls().Get<VarnLabel>(label)->Caption(); }
    // A missing site ends only this helper, as ASSERT does; the test itself then stops at its
    // count of opened dialogs, which is still 0.
    void ClickSite(const char* site) {
        ImageControl* image = map->Views().ObjectOnMap(site);
        ASSERT_NE(image, nullptr) << site;
        // The click goes to the middle of the control, so a site under 8 pixels either way is
        // first made 40 by 40, with its middle at 20, 20.
        if (image->width() < 8 || image->height() < 8) image->resize(40, 40);
        QTest::mouseClick(image, Qt::LeftButton);
    }
};

TEST_F(EconomyMapRun, EachDialogActsFromTheMapAndTheStatusBarFollows) {
    struct Row {
        const char* window;
        std::function<void()> prepare;
        std::function<void()> open;
        std::function<void(QWidget&)> act;
        std::function<void()> check;
    };
    // The rows share one map and one state and their order matters: the trading row counts on the
    // 3000 crops of the set-up, and the castle row clears the construction that the first row
    // began.
    const Row rows[] = {
        {"BuildFrm",
         [this] {
             state.Gold = 6000;
             state.Wood = 5000;
             state.Stone = 500;
             state.BuiltFlags[0] = Bool16::True();
         },
         [this] { map->ClickButton(MapButton::BuildBtn); },
         [](QWidget& frm) {
             Click(frm, "StablesBtn");
             Click(frm, "OkAniBtn");
         },
         [this] {
             EXPECT_EQ(state.ConstructionIndex, 3);
             EXPECT_EQ(state.Gold, 0);
             EXPECT_EQ(Status("GoldLbl"), "0");
             EXPECT_EQ(Status("BuildLbl"), "4/75");
         }},
        {"TaxFrm", [] {}, [this] { map->ClickButton(MapButton::TaxBtn); },
         [](QWidget& frm) {
             // Two clicks add 20 to the set-up's rate of 10, which gives the 30 checked below.
             Click(frm, "TaxUp");
             Click(frm, "TaxUp");
             Click(frm, "OkAniBtn");
         },
         [this] {
             EXPECT_EQ(state.TaxRate, 30);
             EXPECT_EQ(Status("TaxLbl"), "30 %");
         }},
        {"ScienceFrm",
         [this] {
             // Just what the research takes: both stocks end at 0, so a charge that differs by one
             // in either is noticed.
             state.Gold = 300;
             state.Ore = 70;
         },
         [this] { map->ClickButton(MapButton::ScienceBtn); }, [](QWidget& frm) { Click(frm, "OkAniBtn"); },
         [this] {
             EXPECT_EQ(state.ResearchTurns, 0);
             EXPECT_EQ(Status("GoldLbl"), "0");
             EXPECT_EQ(Status("OreLbl"), "0");
         }},
        {"GarryFrm", [this] { state.Gold = 5000; }, [this] { ClickSite("GarryImg"); },
         [this](QWidget& frm) {
             Click(frm, "Label3"); // buy
             // Held for a count of 3, the button buys 30 crops, from 3000 to 3030.
             Hold(frm, "CropsUpAniBtn", timers->TradeUpTimer, 3);
             Click(frm, "OkAniBtn");
         },
         [this] {
             EXPECT_EQ(state.Crops, 3030);
             // The price is left open: gold must fall, and the bar must show whatever sum remains.
             EXPECT_LT(state.Gold, 5000);
             EXPECT_EQ(Status("CropsLbl"), "3030");
             EXPECT_EQ(Status("GoldLbl"), QString::number(state.Gold));
         }},
        {"PeopleFrm",
         [this] {
             state.People = 1200;
             state.Crops = 400;
         },
         [this] { map->ClickButton(MapButton::PeopleBtn); },
         [](QWidget& frm) {
             Click(frm, "CropsOption");
             Click(frm, "OkAniBtn");
         },
         [this] {
             EXPECT_EQ(state.CropRations, Bool16::True());
             // The 1200 went into the state just before the dialog opened, so seeing it here means
             // the bar has been written since.
             EXPECT_EQ(Status("PeopleLbl"), "1200");
         }},
        {"WoodFrm", [this] { state.IdlePeople = 3 * 260; }, [this] { ClickSite("WoodCutterImg1"); },
         [](QWidget& frm) {
             // Each slot takes 260 idle people; three take 780, all that the row provides, so none
             // stay idle.
             for (const char* slot : {"SlotImg1", "SlotImg2", "SlotImg3"}) Click(frm, slot);
             Click(frm, "OkAniBtn");
         },
         [this] {
             EXPECT_EQ(state.WoodWorkers, 780);
             EXPECT_EQ(state.IdlePeople, 0);
         }},
        {"CastleFrm",
         [this] {
             // The first row left 3 here.
             state.ConstructionIndex = 0;
             state.BuiltFlags[6] = Bool16::True();
             state.ArmyExists2 = Bool16::True();
             state.ArmySize2 = 40;
             state.ArmyUnits2.Archer = 40;
             state.ArmyWaypoint2 = 1;
             state.ArmyMarker2 = MapMarker::Waypoint(1);
             state.MovesLeft2 = 1;
             state.GarrisonArmy = 2;
             // The garrison's picture is shown by hand, so that its absence afterwards is the
             // release's doing.
             map->Views().SetObjectVisible(Map(MapControl::GarisonImg), true);
         },
         [this] { ClickSite("WarBuilding"); }, [](QWidget& frm) { Click(frm, "UngarisonBtn"); },
         [this] {
             EXPECT_EQ(state.GarrisonArmy, 0);
             EXPECT_FALSE(OnMap("GarisonImg"));
             WalkToEnd();
             EXPECT_EQ(state.ArmyWaypoint2, 2) << "the released camp stands at the gate";
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        row.prepare();
        int opened = 0;
        // This must be armed before the opening click: the count is checked as soon as open
        // returns, so the dialog has to be acted on and closed within that call.
        WhenShown(row.window, [&](QWidget& frm) {
            ++opened;
            row.act(frm);
            // Whatever the dialog left open is closed, so that a failed step cannot hang the test.
            if (frm.isVisible()) static_cast<QDialog&>(frm).done(0);
        });
        row.open();
        ASSERT_EQ(opened, 1) << row.window << " did not open from the map";
        // The map's activation comes through the event queue; without this the check could read
        // captions from before the dialog.
        QCoreApplication::processEvents();
        row.check();
    }
}

} // namespace
} // namespace thornmere
