// Stage 15's new start: the first save against the start values by difficulty (an unknown difficulty too),
// what the map shows at the start, the goal's three lines with the army totals and the dialogs' withheld
// items (the debug "Victory" button is in the registry's table).

#include "support/FakeScenarioView.h"

#include "Level_15/Stage15Data.h"
#include "Level_15/Stage15Scenario.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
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

using test::ExpectStageStart;
using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();
constexpr std::size_t kObelisk = 6; // in MonumentOwner

// The record the stage's tables give, written out value by value: the random values drawn from the seed in
// their order (only for a known difficulty), then the cave's and the ruins' three counts each.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    SavedState s = ExpectStageStart(15, difficulty, random);
    test::ExpectLaterStagesArmoury(s, difficulty);
    s.OutpostState = {100, 0};
    // Blacksmith, barracks, stables, market, keep, bailey and fort; no thieves' guild, stronghold or castle.
    for (const std::size_t built : {0, 1, 2, 3, 5, 6, 7}) s.BuiltFlags[built] = T;
    s.ArmyUnits1 = {.Monk = 2,
                    .Archer = 200,
                    .ClubMan = 100,
                    .SwordMan = 100,
                    .Helebarder = 100,
                    .TwoHand = 100,
                    .Cavalry = 50,
                    .HCavalry = 50,
                    .Champion = 10,
                    .Templar = 10,
                    .Paladin = 10,
                    .LongBow = 100,
                    .Enginer = 5};
    s.ArmySize1 = 837;
    s.MonumentOwner[kObelisk] = 1;
    s.RuinsCleared = T;

    test::ExpectIdleRivalLords(s);

    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Archer = 740,
                 .ClubMan = 200,
                 .SwordMan = 103,
                 .Helebarder = 200,
                 .TwoHand = 120,
                 .Cavalry = 1,
                 .Champion = 1,
                 .Enginer = 5};
    forces[2] = {.Archer = 236,
                 .ClubMan = 203,
                 .SwordMan = 456,
                 .Helebarder = 543,
                 .TwoHand = 520,
                 .Cavalry = 1,
                 .Enginer = 1};
    forces[3] = {.Archer = 452,
                 .ClubMan = 650,
                 .SwordMan = 120,
                 .Helebarder = 233,
                 .TwoHand = 451,
                 .Cavalry = 1,
                 .Enginer = 2};
    test::ExpectGuardians(s, random, test::kStrongRuins); // the ruins' from 300 to 1099
    s.OutlawArmyOn = {T, T, T};
    s.AlliesWaiting1 = T;
    return s;
}

// The stage's set-up in a scratch folder.
struct StageStart : test::StageStart<Stage15Scenario> {
    StageStart(int difficulty, uint32_t seed)
        : test::StageStart<Stage15Scenario>(Stage15Data(), difficulty, seed) {}
};

TEST(Stage15SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    test::ExpectFirstSavesAtEachDifficulty<StageStart>(
        ".s15", {15U, 0xBADCAFEU}, ExpectedStart,
        [](const auto& save) { EXPECT_EQ(save.bytes[360], 200) << "the byte after the counties' stocks"; });
}

// The ruins' guardians are drawn from 300 to 1099 each, the cave's from 100 to 399.
TEST(Stage15SetUp, TheGuardiansKeepTheirRanges) {
    int16_t ruinsLeast = 2000, ruinsMost = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        StageStart start(2, seed);
        const auto& forces = start.state.NeutralUnits.Force;
        for (const int16_t count : {forces[5].Archer, forces[5].ClubMan, forces[5].SwordMan}) {
            ruinsLeast = std::min(ruinsLeast, count);
            ruinsMost = std::max(ruinsMost, count);
        }
        for (const int16_t count : {forces[4].Archer, forces[4].ClubMan, forces[4].SwordMan}) {
            EXPECT_GE(count, 100);
            EXPECT_LE(count, 399);
        }
    }
    EXPECT_GE(ruinsLeast, 300);
    EXPECT_LE(ruinsMost, 1099);
    EXPECT_GT(ruinsMost, 699) << "beyond the campaign's ruins";
}

// The fort shown on the castle site, army camp 1 in its own picture; the obelisk's flag, the bands and the
// allies drawn from the state as a load draws them, before the objectives open (the program run shows them;
// what every staged start places is in the registry's table).
TEST(Stage15SetUp, ShowsTheFortTheCampAndTheStateBeforeTheObjectives) {
    StageStart start(2, 11);
    FakeScenarioView& view = start.view;
    EXPECT_TRUE(view.IsShown(Map(MapControl::WarBuilding)));
    EXPECT_EQ(view.Object(Map(MapControl::ArmyCampImg, 1)).picture,
              static_cast<int>(MapPicture::SoldierRes2));
    EXPECT_LT(view.CallIndex("ShowStateOnMap"), view.CallIndex("ShowObjectives"));
}

// ---- The goal

struct Goal {
    std::array<int16_t, 3> templars{200, 0, 0}, champions{100, 100, 100};
    float morale = 80.0F;
    std::array<Bool16, 3> bands{};
};

GameState StateOf(const Goal& g) {
    GameState s;
    s.ArmyUnits1.Templar = g.templars[0], s.ArmyUnits2.Templar = g.templars[1],
    s.ArmyUnits3.Templar = g.templars[2];
    s.ArmyUnits1.Champion = g.champions[0], s.ArmyUnits2.Champion = g.champions[1],
    s.ArmyUnits3.Champion = g.champions[2];
    s.Morale = g.morale;
    s.OutlawArmyOn = g.bands;
    return s;
}

// Each goal on its bound passes and just below it fails; the soldiers count across the three camps, whether
// they exist or not, and their totals stand in the recruiting scratch after every test, also a failed one.
TEST(Stage15Victory, EveryGoalOnItsBound) {
    // A stale recruit of the scratch stays.
    const test::GoalStates<Goal> goal{StateOf, &ArmyUnits::Archer};
    const test::GoalCase rows[] = {
        {"all on the bound", goal(Goal{}), true},
        {"199 templars", goal.With([](Goal& g) {
             g.templars = {100, 99, 0};
         }),
         false},
        {"299 champions", goal.With([](Goal& g) {
             g.champions = {100, 100, 99};
         }),
         false},
        {"morale below", goal.With([](Goal& g) { g.morale = 79.99F; }), false},
        {"band 2 on the map", goal.With([](Goal& g) { g.bands[1] = T; }), false},
        // A band flag of any value but 0 is a band on the map.
        {"band 3 flagged 1", goal.With([](Goal& g) { g.bands[2].raw = 1; }), false},
        {"all in camp 3", goal.With([](Goal& g) {
             g.templars = {0, 0, 200};
             g.champions = {0, 0, 300};
         }),
         true},
        // 16-bit totals: 3 x 20000 wraps below zero.
        {"wrapped templars", goal.With([](Goal& g) {
             g.templars = {20000, 20000, 20000};
         }),
         false},
    };
    test::ExpectGoalCases<Stage15Scenario>(
        Stage15Data(), rows, 3, [](const GameState& before, const GameState& after) {
            test::ExpectScratchTotals(before, after, &ArmyUnits::Archer, &ArmyUnits::Templar,
                                      &ArmyUnits::Champion);
        });
}

// ---- The dialogs

// The top menu's recruiting teaches every unit, the smith makes every item, the catalogue offers every
// building and the top bar disables no button; the stage's rows are its bundle's.
TEST(Stage15Dialogs, NothingIsWithheld) {
    for (const std::string_view dialog : {"ArmyFrm", "BlacksmithFrm", "BuildFrm", "MenuTop"})
        EXPECT_TRUE(StageWithheldIn(15, dialog).empty()) << dialog;
    ASSERT_EQ(BundledStageData(15), &Stage15Data());
}

} // namespace
} // namespace thornmere
