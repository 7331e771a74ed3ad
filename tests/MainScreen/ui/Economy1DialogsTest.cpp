// The realm dialogs on Qt's offscreen platform: the building catalogue, a production site, the reports, the
// people dialog, the castle screen and the fortification report, each acted on through its controls.
#include "economy/BuildFrm.h"
#include "economy/BuildingFrm.h"
#include "economy/CastleFrm.h"
#include "economy/CropsFrm.h"
#include "economy/PeopleFrm.h"
#include "economy/WorkSiteFrm.h"

#include "CheckControls.h"
#include "PictureClip.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/ResourceFrm.h"
#include "core/TutorialHooks.h"
#include "economy/Construction.h"
#include "economy/EconomyHost.h"
#include "platform/system/QtTestApp.h"
#include "support/FakeDialogServices.h"
#include "support/FakeEconomyHost.h"
#include "support/RecordingMapPort.h"
#include "support/RecordingTutorial.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace thornmere {
namespace {

using test::FakeEconomyHost;

// Each test gets a fresh state and host. Both are members of the fixture and the dialogs are
// locals of the test bodies, so every dialog is gone before the state and host it was given.
class Economy1DialogsTest : public ::testing::Test {
  protected:
    // The difficulty constants go into the rules table before any dialog is built. The turn
    // counter must hold the "none" value, because the catalogue opens as a progress report while a
    // construction is under way.
    void SetUp() override {
        ApplyDifficultyConstants(state.RulesTable, 2);
        state.ConstructionTurns = kNoConstructionTurns;
    }
    // The ASSERT leaves only this helper: a missing control marks the test as failed, but the test
    // body runs on.
    static void Click(QWidget& window, const char* name) {
        auto* control = window.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        QTest::mouseClick(control, Qt::LeftButton);
    }
    static QString Caption(QWidget& window, const char* name) {
        auto* label = window.findChild<VarnLabel*>(name);
        return label != nullptr ? label->Caption() : QStringLiteral("<none>");
    }
    // isHidden() reads the control's own flag, so the answer does not depend on whether the window
    // itself is on screen. The name must belong to a child, as the pointer is used at once.
    static bool Shown(QWidget& window, const char* name) {
        return !window.findChild<QWidget*>(name)->isHidden();
    }
    // Emitting Activated by hand runs the dialog's activation step at a known point, whether or
    // not the offscreen platform delivers one. Calling Open again on a hidden dialog therefore
    // stands for a second showing.
    static void Open(GameWindow& window) {
        window.show();
        QApplication::processEvents();
        emit window.Activated();
    }
    // Clicks a control of the named modal window once the caller's ShowModal runs.
    static void ClickInModal(const char* window, const char* name) {
        QTimer::singleShot(0, [window, name] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == window && top->isVisible()) Click(*top, name);
        });
    }

    GameState state;
    FakeEconomyHost host;
};

TEST_F(Economy1DialogsTest, TheCatalogueSelectsOrdersAndPaysAFortification) {
    state.Gold = 6000;
    state.Wood = 5000;
    state.Stone = 500;
    // Flags count from zero and marks from one: flag 0 goes with "OkImage(1)", just as flag 9 goes
    // with "OkImage(10)" in the withheld-buttons test.
    state.BuiltFlags[0] = Bool16::True();
    BuildFrm catalogue(state, host);
    Open(catalogue);
    EXPECT_FALSE(catalogue.findChild<QWidget*>("BlacksmithBtn")->isEnabled());
    EXPECT_TRUE(catalogue.findChild<QWidget*>("KeepBtn")->isEnabled());
    EXPECT_NE(catalogue.findChild<QWidget*>("OkImage(1)"), nullptr);
    EXPECT_FALSE(Shown(catalogue, "CancelAniBtn"));

    // Selecting only fills in the price and the turns. The state is not charged until OK.
    Click(catalogue, "StablesBtn");
    EXPECT_EQ(Caption(catalogue, "GoldLbl"), "6000");
    EXPECT_EQ(Caption(catalogue, "VARN_Label1"), " -- 1");
    Click(catalogue, "OkAniBtn"); // 1500 wood is there, the 200 stone too, and 6000 gold
    // The stables are construction 3. The price equals the 6000 gold in hand, so an exact amount
    // is accepted and leaves 0.
    EXPECT_EQ(state.ConstructionIndex, 3);
    EXPECT_EQ(state.Gold, 0);
    EXPECT_FALSE(catalogue.isVisible());
    EXPECT_TRUE(host.calls.empty()) << "a service building changes nothing on the map";
}

// Its two decorations are the program's own pictures: they show whatever the game folder holds (here, none).
TEST_F(Economy1DialogsTest, TheCatalogueShowsItsDecorationsWithoutTheGameFolder) {
    BuildFrm catalogue(state, host);
    Open(catalogue);
    const QImage drawing = catalogue.findChild<ImageControl*>("Image1")->Picture();
    // The sample point below is given in parts of a 190 x 271 drawing, so it follows the control's
    // real size: at exactly that size it is pixel (70, 200). An alpha above 0 proves that
    // something was painted there.
    ASSERT_EQ(drawing.size(), catalogue.findChild<QWidget*>("Image1")->size());
    // The keep's stones, low in the middle of the drawing.
    EXPECT_GT(drawing.pixelColor(drawing.width() * 70 / 190, drawing.height() * 200 / 271).alpha(), 0);
    const QImage candle = catalogue.findChild<SpriteControl*>("SpriteControl1")->Picture();
    // An empty picture has no pixels to sample, so the test stops here rather than reading one.
    ASSERT_FALSE(candle.isNull());
    EXPECT_GT(candle.pixelColor(candle.width() / 2, candle.height() * 2 / 3).alpha(), 0)
        << "the candle's body";
}

TEST_F(Economy1DialogsTest, TheCatalogueRefusesWhatCannotBePaidAndCancelsInFull) {
    // One gold short of the keep's 5000, with wood and stone enough, so gold alone causes the
    // refusal.
    state.Gold = 4999;
    state.Wood = 5000;
    state.Stone = 500;
    {
        BuildFrm catalogue(state, host);
        Open(catalogue);
        // OK is clicked before anything is selected. It must neither close the dialog nor start a
        // construction.
        Click(catalogue, "OkAniBtn");
        EXPECT_TRUE(catalogue.isVisible()) << "no selection: the dialog stays";
        Click(catalogue, "KeepBtn");
        Click(catalogue, "OkAniBtn");
        EXPECT_TRUE(catalogue.isVisible());
        EXPECT_EQ(state.Gold, 4999);
        EXPECT_EQ(state.ConstructionIndex, 0);
        EXPECT_EQ(Caption(catalogue, "GoldLbl"), "5000") << "the selection stays after a refusal";
    }
    // The missing coin is added and the same clicks are repeated on a new dialog, so the different
    // outcome comes from the gold and not from a selection left over.
    state.Gold = 5000;
    {
        BuildFrm catalogue(state, host);
        Open(catalogue);
        Click(catalogue, "KeepBtn");
        Click(catalogue, "OkAniBtn");
        EXPECT_EQ(state.ConstructionTurns, 3);
        // Unlike a service building, a fortification shows on the map. The whole list is compared,
        // so the order counts too: picture, position, visibility, then the scroll to the site.
        EXPECT_EQ(host.calls,
                  (std::vector<std::string>{"SetPicture WarBuilding BuildRes", "Move WarBuilding 0 0",
                                            "SetVisible WarBuilding true", "ScrollMapTo 0 0"}));
    }
    // Cleared so that the last check sees only what the cancelling does.
    host.calls.clear();
    // The same class now opens as a progress report, because the state still holds the
    // construction ordered above.
    BuildFrm report(state, host);
    Open(report);
    EXPECT_TRUE(Shown(report, "ArrowImg"));
    EXPECT_FALSE(Shown(report, "OkAniBtn"));
    Click(report, "BailyBtn");
    EXPECT_EQ(report.SelectedBuilding(), 0) << "no selection while a construction is under way";
    // Cancelling gives back the full price, so all three stocks return to their values from before
    // the order. The dialog stays open and turns back into the catalogue, with OK shown again in
    // place of cancel.
    Click(report, "CancelAniBtn");
    EXPECT_EQ(state.Gold, 5000);
    EXPECT_EQ(state.Wood, 5000);
    EXPECT_EQ(state.Stone, 500);
    EXPECT_EQ(state.ConstructionTurns, kNoConstructionTurns);
    EXPECT_TRUE(report.isVisible());
    EXPECT_TRUE(Shown(report, "OkAniBtn"));
    EXPECT_FALSE(Shown(report, "CancelAniBtn"));
    // The hut picture replaces the building site at the same place. Nothing is hidden and the map
    // does not scroll.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"SetPicture WarBuilding HutRes", "Move WarBuilding 0 0"}));
}

TEST_F(Economy1DialogsTest, WithheldButtonsStayWithheldAfterReactivation) {
    state.BuiltFlags[9] = Bool16::True(); // the castle: its mark would show on its button
    BuildFrm catalogue(state, host, WithheldItems{"BunkerBtn", "CastleBtn"});
    // Two rounds are needed because activation refreshes the controls: a button hidden only once,
    // at construction, could come back on the second showing.
    for (int activation = 0; activation < 2; ++activation) {
        Open(catalogue);
        EXPECT_FALSE(Shown(catalogue, "CastleBtn")) << activation;
        EXPECT_FALSE(Shown(catalogue, "BunkerBtn")) << activation;
        EXPECT_FALSE(catalogue.findChild<QWidget*>("CastleBtn")->isEnabled());
        // The castle counts as built, yet its mark must stay hidden together with its button. A
        // mark on its own would float over an empty place.
        EXPECT_FALSE(Shown(catalogue, "OkImage(10)"));
        EXPECT_TRUE(Shown(catalogue, "StablesBtn"));
        catalogue.hide();
    }
}

TEST_F(Economy1DialogsTest, TheCatalogueGuidesTheTutorialToTheKeep) {
    host.tutorial.Step = 14;
    // Plenty of everything, so that no refusal interrupts the guided steps.
    state.Gold = state.Wood = state.Stone = 50000;
    BuildFrm catalogue(state, host);
    Open(catalogue);
    EXPECT_TRUE(Shown(catalogue, "TutArrow"));
    EXPECT_TRUE(Shown(catalogue, "tutLbl"));
    Click(catalogue, "KeepBtn");
    Click(catalogue, "OkAniBtn");
    // The number in each entry is the step at the time of the call, so 14, 15, 16 shows that the
    // tutorial moved on between the calls. The test compares the list only at the end and does not
    // say which click made which entry.
    EXPECT_EQ(host.tutorial.Calls, (std::vector<std::string>{"next at 14", "next at 15", "next at 16"}));
}

TEST_F(Economy1DialogsTest, AProductionSiteTogglesSlotsAndTheWoodCutterGatesTheTutorial) {
    // Exactly enough for three slots of 260 people, so that a fourth has to fail.
    state.IdlePeople = 3 * 260;
    WorkSiteFrm wood(state, host, WorkSite::Wood);
    EXPECT_EQ(wood.objectName(), "WoodFrm");
    Open(wood);
    EXPECT_EQ(Caption(wood, "WoodLbl"), "+0");
    // Each click moves 260 people from idle to work: 780 workers, 0 available, and +465 wood,
    // which is 155 a slot.
    for (const char* slot : {"SlotImg1", "SlotImg2", "SlotImg3"}) Click(wood, slot);
    EXPECT_EQ(state.WoodSlots, (std::array<uint8_t, 5>{1, 1, 1, 0, 0}));
    EXPECT_EQ(state.WoodWorkers, 780);
    EXPECT_EQ(Caption(wood, "PeopleLbl"), "780");
    EXPECT_EQ(Caption(wood, "AvailableLbl"), "0");
    EXPECT_EQ(Caption(wood, "WoodLbl"), "+465");
    QTest::mouseClick(wood.findChild<QWidget*>("SlotImg4"), Qt::RightButton);
    EXPECT_EQ(state.WoodSlots[3], 0) << "no people left: the slot stays free";
    QTest::mouseClick(wood.findChild<QWidget*>("SlotImg2"), Qt::RightButton);
    EXPECT_EQ(state.WoodSlotsUsed, 2) << "any button toggles";
    // Takes slot 2 again after the right click freed it, so that OK at step 30 is clicked with
    // three slots in use.
    Click(wood, "SlotImg2");

    host.tutorial.Step = 30;
    Click(wood, "OkAniBtn");
    EXPECT_FALSE(wood.isVisible());
    // The tutorial first advances and then shows the new step. The order is part of the check.
    EXPECT_EQ(host.tutorial.Calls, (std::vector<std::string>{"next at 30", "show next"}));

    // One class serves the sites. The kind passed in decides the window's name and the name of its
    // yield label.
    WorkSiteFrm ore(state, host, WorkSite::Ore);
    EXPECT_EQ(ore.objectName(), "OreFrm");
    EXPECT_NE(ore.findChild<VarnLabel*>("OreLbl"), nullptr);
}

TEST_F(Economy1DialogsTest, ThePeopleDialogFollowsItsBoxes) {
    state.People = 1200;
    state.Crops = 400;
    // Meat rations are on although there are no cattle. Opening the dialog must clear the flag in
    // the state as well, not just grey out the box.
    state.Cattle = 0;
    state.MeatRations = Bool16::True();
    state.Health = 50;
    PeopleFrm people(state, host);
    Open(people);
    auto* meat = people.findChild<GameCheckBox*>("MeatOption");
    auto* crops = people.findChild<GameCheckBox*>("CropsOption");
    EXPECT_FALSE(meat->isEnabled());
    EXPECT_FALSE(meat->Value());
    EXPECT_EQ(state.MeatRations, Bool16::False());
    EXPECT_EQ(Caption(people, "FromPlagueLbl"), "- 3");
    EXPECT_EQ(Caption(people, "FromFoodLbl"), "-8");
    EXPECT_FALSE(crops->Value());

    QTest::mouseClick(crops, Qt::LeftButton);
    EXPECT_EQ(state.CropRations, Bool16::True());
    // The box writes to the state at once, without waiting for OK. The 1200 people need 300 crops,
    // which the 400 in store cover.
    EXPECT_EQ(Caption(people, "CropsLbl"), "300");
    // Set from outside before the dialog closes. The second Open runs the activation step again,
    // and this caption must survive it.
    people.SetFromTourLbl("+20");
    host.tutorial.Step = 33;
    Click(people, "OkAniBtn");
    EXPECT_FALSE(people.isVisible());
    EXPECT_EQ(host.tutorial.Calls, (std::vector<std::string>{"next at 33"}));
    Open(people);
    EXPECT_EQ(Caption(people, "FromTourLbl"), "+20") << "kept between showings";
    // Food took 8 while both rations were off. With crops handed out it adds 3.
    EXPECT_EQ(Caption(people, "FromFoodLbl"), "+3");
}

TEST_F(Economy1DialogsTest, TheCropReportShowsTheLastHarvestFigures) {
    state.ScienceLevel = 1;
    state.Birds = 91;
    state.CropFactor = 379;
    state.CropWorkers = 300;
    FieldReportFrm crops(state, host, FieldReportKind::Crops);
    Open(crops);
    EXPECT_EQ(crops.objectName(), "CropsFrm");
    // The figures fit together: 379 x 300 workers / 100 = 1137, and the field label's 470 is 379 +
    // 91 birds.
    EXPECT_EQ(Caption(crops, "CropsLbl"), "+1137");
    EXPECT_EQ(Caption(crops, "FieldLbl"), "470");
    EXPECT_EQ(Caption(crops, "Crops2Lbl"), "+379");
    host.tutorial.Step = 26;
    Click(crops, "OkAniBtn");
    EXPECT_EQ(host.tutorial.Calls, (std::vector<std::string>{"next at 26"}));

    // The same state seen through the other kind of report gives a field figure of its own.
    FieldReportFrm cattle(state, host, FieldReportKind::Cattle);
    Open(cattle);
    EXPECT_EQ(Caption(cattle, "FieldLbl"), "80");
}

TEST_F(Economy1DialogsTest, TheCastleScreenReleasesAGarrisonThatCanMoveOnly) {
    state.BuiltFlags[6] = Bool16::True();
    state.GarrisonArmy = 2;
    state.ArmySize2 = 40;
    // With no moves left the army must stay: the screen remains open, and neither the state nor
    // the map changes.
    state.MovesLeft2 = 0;
    {
        CastleFrm castle(state, host, 2);
        Open(castle);
        EXPECT_EQ(Caption(castle, "GoldLbl"), "+5%");
        EXPECT_EQ(Caption(castle, "RegrutedLbl"), "40");
        Click(castle, "UngarisonBtn");
        EXPECT_TRUE(castle.isVisible()) << "refused: the camp cannot move";
        EXPECT_EQ(state.GarrisonArmy, 2);
        EXPECT_TRUE(host.calls.empty());
    }
    // A single move is enough for the release.
    state.MovesLeft2 = 1;
    CastleFrm castle(state, host, 2);
    Open(castle);
    Click(castle, "UngarisonBtn");
    EXPECT_FALSE(castle.isVisible());
    EXPECT_EQ(state.GarrisonArmy, 0);
    // The garrison picture goes before the camp picture comes, and the walk is asked for last.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"SetVisible GarisonImg false",
                                                    "SetVisible ArmyCamp2Img true", "walk 2 to 2"}));

    // Without the level flag the static entry point returns false.
    state.BuiltFlags[6] = Bool16::False();
    EXPECT_FALSE(CastleFrm::ShowCastleInfo(state, host, 2)) << "no level: nothing opens";
}

TEST_F(Economy1DialogsTest, TheFortificationReportOpensTheCastleScreenAndHides) {
    // The report is built before the state is filled in, so each ShowCastleBuildInfo call must
    // read the state afresh.
    BuildingFrm report(state, host);
    state.ConstructionIndex = 2;
    report.ShowCastleBuildInfo();
    // With no construction turns running and no level built, the call goes straight to the castle
    // screen and the report never stays up.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"castle screen"}));
    EXPECT_FALSE(report.isVisible());

    host.calls.clear();
    state.ConstructionIndex = 8;
    state.ConstructionTurns = 6;
    state.BuiltFlags[6] = Bool16::True();
    host.tutorial.Step = 53;
    // Queued before the call below, because that call blocks in its modal loop. The step runs
    // inside the loop and must end with a click that closes the report, or the call would not
    // return.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(Caption(report, "GoldLbl"), "10000");
        EXPECT_EQ(Caption(report, "SeasonLbl"), "6");
        Click(report, "OkAniBtn");
        EXPECT_TRUE(report.isVisible()) << "the castle screen opens over the report";
        Click(report, "NoAniBtn");
    });
    report.ShowCastleBuildInfo();
    EXPECT_FALSE(report.isVisible());
    // One entry only: it comes from the OK click inside the loop, not from opening the report.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"castle screen"}));
    EXPECT_EQ(host.tutorial.Calls, (std::vector<std::string>{"arrow MenuTop 1 EndTurnBtn"}));
}

// Not a test but a picture for a person to look at (the stage_screenshots target runs it): with
// THORNMERE_SNAPSHOTS naming a folder and THORNMERE_GAME_FOLDER the demo folder, saves the catalogue and the
// wood-cutter as drawn from the demo folder's pictures.
TEST_F(Economy1DialogsTest, DISABLED_Snapshots) {
    const char* folder = std::getenv("THORNMERE_SNAPSHOTS");
    const char* game = std::getenv("THORNMERE_GAME_FOLDER");
    if (folder == nullptr || game == nullptr) GTEST_SKIP() << "no snapshot folder";
    state.AppPath = GameFolder(game);
    state.GraphicsFolder = "\\graphics\\high\\";
    state.TextTables.LoadStageTables(state.AppPath);
    // The picture loader takes both folders in its constructor, so they have to be set first.
    ResourceFrm pictures(state.AppPath, state.GraphicsFolder, 16, {});
    host.resources = &pictures;
    state.BuiltFlags[0] = state.BuiltFlags[1] = state.BuiltFlags[2] = state.BuiltFlags[3] = Bool16::True();
    state.BuiltFlags[6] = Bool16::True();
    // A construction under way makes the catalogue draw its progress report.
    state.ConstructionTurns = 4;
    state.ConstructionIndex = 8;
    BuildFrm catalogue(state, host);
    Open(catalogue);
    catalogue.grab().save(QString::fromUtf8(folder) + "/BuildFrm.png");

    state.IdlePeople = 900;
    // Set by hand instead of through clicks, so the three fields must agree: two slots taken, and
    // 2 x 260 = 520 workers.
    state.WoodSlots = {1, 0, 1, 0, 0};
    state.WoodSlotsUsed = 2;
    state.WoodWorkers = 520;
    WorkSiteFrm wood(state, host, WorkSite::Wood);
    Open(wood);
    wood.grab().save(QString::fromUtf8(folder) + "/WoodFrm.png");
}

} // namespace
} // namespace thornmere
