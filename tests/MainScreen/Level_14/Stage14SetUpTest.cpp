// Stage 14's new start: the first save against the start values by difficulty (an unknown difficulty too,
// which still draws the realm), what the map shows at the start, the plague of a low start health, the goal's
// three lines with the camp in the castle and the dialogs' withheld items (the debug "Victory" button is in
// the registry's table).

#include "support/FakeScenarioView.h"

#include "Level_14/Stage14Data.h"
#include "Level_14/Stage14Scenario.h"
#include "Level_15/Stage15Data.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "stages/StageObjectives.h"
#include "stages/StageRegistry.h"
#include "stages/StageWithheld.h"
#include "support/ExpectedStart.h"
#include "support/NoRivalLords.h"
#include "support/StageGoal.h"
#include "support/StageStart.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();
constexpr std::size_t kBailey = 6; // in BuiltFlags
constexpr std::size_t kFort = 7;

// The record the stage's tables give, written out value by value: the realm drawn from the seed in its order
// at every difficulty (each stock doubled), then the cave's and the ruins' three counts each.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    VbRandom none; // the shared counters without the campaign's realm
    SavedState s = test::ExpectStageStart(14, 0, none);
    const auto draw = [&](double span, double base) { return random.Draw(span, base); };
    s.Gold = 2 * draw(500, 150), s.Wood = 2 * draw(500, 100), s.Stone = 2 * draw(500, 100);
    s.Ore = 2 * draw(500, 100), s.Crops = 2 * draw(1500, 500), s.Cattle = 2 * draw(100, 30);
    s.People = draw(900, 400);
    s.Happiness = static_cast<int16_t>(draw(20, 10));
    s.Health = static_cast<int16_t>(draw(20, 10));
    s.PrevGold = s.Gold, s.PrevWood = s.Wood, s.PrevStone = s.Stone, s.PrevOre = s.Ore, s.PrevCrops = s.Crops;
    s.PrevCattle = s.Cattle, s.PrevPeople = s.People, s.PrevHappiness = s.Happiness, s.PrevHealth = s.Health;
    s.IdlePeople = s.People;
    switch (difficulty) {
    case 1:
        s.Morale = 50, s.Leadership = 25, s.Diplomacy = 50, s.Religion = 70;
        break;
    case 2:
        s.Morale = 25, s.Leadership = 25, s.Diplomacy = 50, s.Religion = 55;
        break;
    case 3:
        s.Morale = 10, s.Leadership = 5, s.Diplomacy = 25, s.Religion = 50;
        break;
    default:
        break;
    }
    test::ExpectLaterStagesArmoury(s, difficulty);
    if (difficulty >= 1 && difficulty <= 3) s.TaxRate = 10, s.Nobility = 1;
    s.OutpostState = {100, 0};
    s.ChestState = {1, 0, 0};
    s.ArmyUnits1 = {.Monk = 2,
                    .Archer = 145,
                    .ClubMan = 265,
                    .SwordMan = 20,
                    .Helebarder = 100,
                    .TwoHand = 50,
                    .Cavalry = 32,
                    .HCavalry = 30,
                    .Paladin = 10,
                    .LongBow = 35,
                    .Enginer = 5};
    s.ArmySize1 = 694;

    test::ExpectIdleRivalLords(s);

    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Archer = 432,
                 .ClubMan = 356,
                 .SwordMan = 250,
                 .Helebarder = 503,
                 .TwoHand = 200,
                 .Cavalry = 1,
                 .Enginer = 3};
    forces[2] = {.Archer = 200,
                 .ClubMan = 687,
                 .SwordMan = 351,
                 .Helebarder = 478,
                 .TwoHand = 120,
                 .Cavalry = 1,
                 .Enginer = 1};
    forces[3] = {.Archer = 655,
                 .ClubMan = 489,
                 .SwordMan = 360,
                 .Helebarder = 260,
                 .TwoHand = 300,
                 .Cavalry = 1,
                 .Champion = 1,
                 .Enginer = 4};
    test::ExpectGuardians(s, random, test::kStrongRuins); // the ruins' from 300 to 1099
    s.OutlawArmyOn = {T, T, T};
    return s;
}

// The stage's set-up in a scratch folder.
struct StageStart : test::StageStart<Stage14Scenario> {
    StageStart(int difficulty, uint32_t seed, test::StartOptions options = {})
        : test::StageStart<Stage14Scenario>(Stage14Data(), difficulty, seed, std::move(options)) {}
};

TEST(Stage14SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    test::ExpectFirstSavesAtEachDifficulty<StageStart>(
        ".s14", {14U, 0xBADCAFEU}, ExpectedStart,
        [](const auto& save) { EXPECT_EQ(save.bytes[360], 200) << "the byte after the counties' stocks"; });
}

// The realm is as poor at every difficulty, an unknown one too: gold even from 300 to 1298, people from 400
// to 1299 and all idle; the long bows follow the difficulty (none outside 1..3); neither rival lord lives.
TEST(Stage14SetUp, TheRealmsRangesHoldAtEveryDifficulty) {
    for (const int difficulty : {1, 2, 3, 0}) {
        int32_t goldLeast = 5000, goldMost = 0, peopleLeast = 5000, peopleMost = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE("difficulty " + std::to_string(difficulty) + ", seed " + std::to_string(seed));
            const StageStart start(difficulty, seed);
            const GameState& s = start.state;
            EXPECT_EQ(s.Gold % 2, 0);
            EXPECT_EQ(s.IdlePeople, s.People);
            EXPECT_EQ(s.ArmySize1, 694);
            constexpr std::array<int16_t, 4> kLongBows = {0, 300, 150, 50};
            EXPECT_EQ(s.ArmouryStock.LongBowStock, kLongBows[static_cast<std::size_t>(difficulty)]);
            EXPECT_FALSE(s.Rival1.RivalAlive.isSet());
            EXPECT_FALSE(s.Rival2.RivalAlive.isSet());
            goldLeast = std::min(goldLeast, s.Gold), goldMost = std::max(goldMost, s.Gold);
            peopleLeast = std::min(peopleLeast, s.People), peopleMost = std::max(peopleMost, s.People);
        }
        EXPECT_GE(goldLeast, 300);
        EXPECT_LE(goldMost, 1298);
        EXPECT_GE(peopleLeast, 400);
        EXPECT_LE(peopleMost, 1299);
    }
}

// The castle as the form designs it: no building (what every staged start places is in the registry's
// table).
TEST(Stage14SetUp, LeavesTheCastleAsDesigned) {
    StageStart start(2, 11);
    EXPECT_EQ(start.state.BuiltFlags, (std::array<Bool16, 10>{}));
}

// ---- The plague at the start

// The seed whose set-up draws this start health (the ninth draw).
uint32_t SeedDrawingHealth(int16_t health) {
    for (uint32_t seed = 1; seed < 100'000U; ++seed) {
        VbRandom random;
        random.Seed(seed);
        for (const auto& [span, base] :
             {std::pair{500, 150}, std::pair{500, 100}, std::pair{500, 100}, std::pair{500, 100},
              std::pair{1500, 500}, std::pair{100, 30}, std::pair{900, 400}, std::pair{20, 10}})
            random.Draw(span, base);
        if (random.Draw(20, 10) == health) return seed;
    }
    ADD_FAILURE() << "no seed draws health " << health;
    return 0;
}

// A start health of 20 brings the skull over village 1, log line 98 and the death clip, all after the
// objectives have closed; 21 brings none. With the log full the line is dropped (no hint, no sound), and the
// skull and the clip still come. A game loaded at the start is judged on its own health.
TEST(Stage14SetUp, ALowStartHealthBringsThePlagueAfterTheObjectives) {
    struct Row {
        const char* name;
        int16_t drawn;
        std::function<void(GameState&)> loaded; // a game chosen in the load dialog
        bool plague, logged;
    };
    const Row rows[] = {
        {"health 20", 20, nullptr, true, true},
        {"health 21", 21, nullptr, false, false},
        {"health 10", 10, nullptr, true, true},
        {"a loaded game at 20 with eight lines logged", 25,
         [](GameState& s) {
             s.Health = 20;
             s.MessageLog.MessageCount1 = 8;
         },
         true, false},
        {"a loaded game at 21", 20, [](GameState& s) { s.Health = 21; }, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        test::StartOptions options;
        if (r.loaded) options = {.loadFlag = "1\r\n", .loaded = r.loaded};
        StageStart start(2, SeedDrawingHealth(r.drawn), options);
        const GameState& s = start.state;
        ASSERT_EQ(s.StageNumber, 14);
        FakeScenarioView& view = start.view;
        const MapObject skull = Map(MapControl::ScullImg, 1);
        EXPECT_EQ(view.IsShown(skull), r.plague);
        EXPECT_EQ(s.PendingMovie[2], r.plague ? 1 : 0);
        EXPECT_EQ(view.Called("ShowMovieWindow"), r.plague);
        if (r.plague) {
            const MapRect village = view.ObjectRect(Map(MapControl::VillageImg, 1));
            EXPECT_EQ(view.ObjectRect(skull).top, village.top);
            EXPECT_EQ(view.ObjectRect(skull).left, village.left + village.width / 2);
            EXPECT_LT(view.CallIndex("ShowObjectives"), view.CallIndex("ShowMovieWindow"));
        }
        EXPECT_EQ(s.MessageLog.MessageCount1, r.loaded ? (r.plague ? 8 : 0) : (r.logged ? 1 : 0));
        if (r.logged) {
            EXPECT_EQ(s.MessageLog.MsgLbl[0], CampaignText(98));
            EXPECT_LT(view.CallIndex("Hint 1:99"), view.CallIndex("ShowMovieWindow"));
            EXPECT_TRUE(view.Called("Sound 1 message.wav"));
        } else {
            EXPECT_FALSE(view.Called("Hint 1:99"));
            EXPECT_FALSE(view.Called("Sound 1 message.wav"));
        }
    }
}

// A load raises the skull at a health of 30 or less; the new stage's map is its first save's without it, so
// that between 21 and 29 the village starts without a skull, and only the plague raises it.
TEST(Stage14SetUp, TheNewMapHasNoSkullBelowThePlague) {
    for (const int16_t health : {int16_t{29}, int16_t{21}, int16_t{20}}) {
        SCOPED_TRACE(health);
        StageStart start(2, 1);
        const MapObject skull = Map(MapControl::ScullImg, 1);
        start.view.onShowStateOnMap = [&](GameState& s) {
            if (s.Health > 30) return;
            start.view.CreateElement(skull);
            start.view.SetObjectVisible(skull, true);
        };
        start.state.Random.Seed(SeedDrawingHealth(health));
        start.scenario.SetUpNewStage(start.state, start.view);
        ASSERT_EQ(start.state.Health, health);
        EXPECT_EQ(start.view.IsShown(skull), health <= 20);
    }
}

// ---- The goal

struct Goal {
    bool bailey = false, fort = true;
    int16_t happiness = 80, health = 80;
    std::array<int16_t, 3> archers{100, 100, 100}, swordsmen{100, 0, 0};
    std::array<uint8_t, 3> waypoints{1, 7, 0};
};

GameState StateOf(const Goal& g) {
    GameState s;
    s.BuiltFlags[kBailey] = Bool16::From(g.bailey);
    s.BuiltFlags[kFort] = Bool16::From(g.fort);
    s.Happiness = g.happiness;
    s.Health = g.health;
    s.ArmyUnits1.Archer = g.archers[0], s.ArmyUnits2.Archer = g.archers[1],
    s.ArmyUnits3.Archer = g.archers[2];
    s.ArmyUnits1.SwordMan = g.swordsmen[0], s.ArmyUnits2.SwordMan = g.swordsmen[1];
    s.ArmyUnits3.SwordMan = g.swordsmen[2];
    s.ArmyWaypoint1 = g.waypoints[0], s.ArmyWaypoint2 = g.waypoints[1], s.ArmyWaypoint3 = g.waypoints[2];
    return s;
}

// Each goal on its bound passes and just below it fails; the soldiers count across the three camps, whether
// they exist or not, their totals standing in the recruiting scratch after every test. The objectives screen
// agrees with the three lines; the camp in the castle is the victory test's alone.
TEST(Stage14Victory, EveryGoalOnItsBound) {
    // A stale recruit of the scratch stays.
    const test::GoalStates<Goal> goal{StateOf, &ArmyUnits::Templar};
    const test::GoalCase rows[] = {
        {"the fort, 80 and 80, 300 and 100, camp 1 in the castle", goal(Goal{}), true, true},
        {"the bailey instead", goal.With([](Goal& g) { g.bailey = true, g.fort = false; }), true, true},
        {"no fortification", goal.With([](Goal& g) { g.fort = false; }), false, false},
        {"every camp outside", goal.With([](Goal& g) {
             g.waypoints = {2, 7, 0};
         }),
         false, true},
        {"camp 3 in the castle", goal.With([](Goal& g) {
             g.waypoints = {2, 0, 1};
         }),
         true, true},
        {"happiness 79", goal.With([](Goal& g) { g.happiness = 79; }), false, false},
        {"health 79", goal.With([](Goal& g) { g.health = 79; }), false, false},
        {"299 archers", goal.With([](Goal& g) {
             g.archers = {100, 100, 99};
         }),
         false, false},
        {"99 swordsmen", goal.With([](Goal& g) {
             g.swordsmen = {0, 50, 49};
         }),
         false, false},
        // 16-bit totals: 3 x 20000 wraps below zero.
        {"wrapped archers", goal.With([](Goal& g) {
             g.archers = {20000, 20000, 20000};
         }),
         false, false},
    };
    test::ExpectGoalCases<Stage14Scenario>(
        Stage14Data(), rows, std::nullopt, [](const GameState& before, const GameState& after) {
            test::ExpectScratchTotals(before, after, &ArmyUnits::Templar, &ArmyUnits::Archer,
                                      &ArmyUnits::SwordMan);
        });
}

// ---- The stage's rows

// The catalogue stops at the fort; the recruiting, the smith and the top bar withhold nothing. The stage's
// rows (objectives, dialogs, battles, scout, icons, markers) are its bundle's, the map's shared with
// stage 15.
TEST(Stage14Rows, TheStagesRowsAreItsBundles) {
    ASSERT_EQ(BundledStageData(14), &Stage14Data());
    EXPECT_EQ(StageWithheldIn(14, "BuildFrm"), (std::vector<std::string_view>{"BunkerBtn", "CastleBtn"}));
    for (const std::string_view dialog : {"ArmyFrm", "BlacksmithFrm", "MenuTop"})
        EXPECT_TRUE(StageWithheldIn(14, dialog).empty()) << dialog;
    EXPECT_EQ(StageObjectivesOf(14), Stage14Data().Objectives);
    const StageData& d = Stage14Data();
    EXPECT_EQ(d.Objectives->LineEntries.front(), 114);
    EXPECT_EQ(d.CountyName, 151);
    EXPECT_EQ(d.Markers.data(), Stage15Markers().data());
    EXPECT_EQ(d.ScoutIcons.data(), Stage15ScoutIcons().data());
    EXPECT_EQ(d.Scout.targets[0].flag.site, Map(MapControl::DolmenImg1));
    EXPECT_EQ(d.SpecialButton, SpecialUnitsButton::TwoIcons);
    EXPECT_EQ(d.Rivals, nullptr);
    EXPECT_FALSE(d.Diplomacy.Tabs.Rivals);
}

} // namespace
} // namespace thornmere
