// The battle launch: every enemy kind's battle as the battle hand-over receives it, the battle work slot, and
// the army choice panel.

#include "support/FakeScenarioView.h"

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "core/GameState.h"
#include "scenario/SharedScenario.h"
#include "stages/StageBattles.h"
#include "stages/StageRegistry.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace thornmere {
namespace {

using test::FakeScenarioView;

// Short names for the two Bool16 values, so that a row of five castle level flags such as {F, F,
// T, F, F} fits on one line of a table.
constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

using test::NoRivalLords;

// One fixed seed makes the drawn morale repeatable: every Fixture seeds its state with it, and the
// expected value is drawn from a second generator seeded the same way.
constexpr uint32_t kSeed = 4242;

// The starting point of each launch: a state, a recording view and a stage 13 scenario. The tests
// set EnemyKind, call LaunchConfirmedBattle and read what view.battles recorded. Members are built
// in the order declared, so rivals has to stay above scenario, which is constructed with it.
struct Fixture {
    GameState state;
    FakeScenarioView view{Stage13Data()};
    NoRivalLords rivals;
    Stage13Scenario scenario{Stage13Data(), rivals};

    Fixture() {
        state.NeutralUnits = Stage13Data().Start.Neutral;
        // The two guardian forces get counts of their own, so a launch that loaded the wrong force
        // into the work slot would show up in the comparison.
        state.NeutralUnits.Force[kCaveGuardians].Archer = 250;
        state.NeutralUnits.Force[kRuinsGuardians].SwordMan = 444;
        state.NeutralUnits.Force[kBattleWorkSlot] = {.Archer = 9, .Templar = 9, .Paladin = 9}; // a stale slot
        // Entries 0 and 1 both belong to the first village: enemy kind 4 is expected with 45
        // Templar from entry 1 and 120 Paladin from entry 0. Entries 2 and 3 are single totals for
        // kinds 5 and 6, which the launch has to split itself.
        state.RebelArmySize = {120, 45, 100, 101};
        state.SelectedArmy = 2;
        // A fraction on purpose: field battles draw whole numbers, so 37.5 in a launch can only
        // have come from rival lord 1's own morale.
        state.Rival1.RivalMorale = 37.5F;
        state.Rival1.RivalCastleLevel = {F, F, T, F, F};
        state.Random.Seed(kSeed);
    }
};

// Repeats the launch's draw on a fresh generator. Draw(30, 20) gives one of 30 whole numbers
// starting at 20, so 20 to 49. The result equals the launched morale only while the launch takes
// no other random number before this one; an added earlier draw would break the tests that use it.
float MoraleDrawnFrom(uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    return static_cast<float>(random.Draw(30, 20));
}

RivalArmyUnits Rebels(int16_t templar, int16_t paladin) {
    RivalArmyUnits units;
    units.Templar = templar;
    units.Paladin = paladin;
    return units;
}

// One row of the enemy kind table. When battle is set, slot must be set as well, because the test
// dereferences both.
struct Launch {
    uint8_t enemyKind;
    std::optional<BattleLaunch> battle; // nothing: no battle starts
    std::optional<RivalArmyUnits> slot; // the battle work slot handed over; nothing: untouched
};

// Runs all kinds from 0 to 17 as a field battle (launch kind 1). Kind 7 is expected to start
// nothing here, although it is the siege's enemy: it fights only under launch kind 2. The outer
// fixture f is never launched and serves as the untouched reference for the forces.
TEST(LaunchConfirmedBattle, EveryEnemyKindOfAFieldBattle) {
    const Fixture f;
    const float morale = MoraleDrawnFrom(kSeed);
    // The fifth value of the expected launch is the selected army, 2 from the fixture; the siege
    // test below selects army 3 and expects 3 in that place.
    const auto field = [&](uint8_t kind, const char* battlefield, uint8_t roster) {
        return BattleLaunch{battlefield, 0, 2, 0, 2, kind, roster, morale};
    };
    const auto& forces = f.state.NeutralUnits.Force;
    const std::vector<Launch> table = {
        {0, std::nullopt, std::nullopt},
        {1, field(1, "field2", 1), forces[1]},
        {2, field(2, "field3", 1), forces[2]},
        {3, field(3, "field4", 1), forces[3]},
        {4, field(4, "village1", 1), Rebels(45, 120)},
        {5, field(5, "village2", 1), Rebels(33, 67)},
        {6, field(6, "village3", 1), Rebels(34, 67)},
        {7, std::nullopt, std::nullopt},
        {8, std::nullopt, std::nullopt},
        {9, std::nullopt, std::nullopt},
        {10, std::nullopt, std::nullopt},
        {11, std::nullopt, std::nullopt},
        {12, field(12, "cave1", 0), forces[4]},
        {13, field(13, "ruins1", 0), forces[5]},
        {14, std::nullopt, std::nullopt},
        {15, std::nullopt, std::nullopt},
        {16, std::nullopt, std::nullopt},
        {17, std::nullopt, std::nullopt},
    };
    for (const Launch& row : table) {
        // A new fixture for each row restores the seed and the stale slot, so the same morale is
        // right for every kind and no row inherits units from the one before.
        Fixture g;
        g.state.EnemyKind = row.enemyKind;
        const GameState before = g.state;
        g.scenario.LaunchConfirmedBattle(g.state, g.view, 1);
        if (!row.battle) {
            EXPECT_TRUE(g.view.battles.empty()) << "enemy kind " << int{row.enemyKind};
            // Both sides are cast to SavedState, so the comparison covers that base part of the
            // state. It includes any change a refused launch might make before it gives up.
            EXPECT_EQ(static_cast<const SavedState&>(g.state), static_cast<const SavedState&>(before))
                << "enemy kind " << int{row.enemyKind};
            continue;
        }
        ASSERT_EQ(g.view.battles.size(), 1U) << "enemy kind " << int{row.enemyKind};
        EXPECT_EQ(g.view.battles[0], *row.battle) << "enemy kind " << int{row.enemyKind};
        EXPECT_EQ(g.state.NeutralUnits.Force[kBattleWorkSlot], *row.slot)
            << "enemy kind " << int{row.enemyKind};
        // The launch copies units into the work slot and must not take them from their source:
        // after each battle the forces from 1 up still equal those of the reference fixture.
        for (std::size_t force = 1; force < kNeutralForceCount; ++force) {
            EXPECT_EQ(g.state.NeutralUnits.Force[force], f.state.NeutralUnits.Force[force])
                << "force " << force;
        }
    }
}

// The Templar share is the count divided by 3 and rounded to nearest, and the Paladins are what
// remains, so the total is kept. 100 gives 33.33, so 33 and 67; 101 gives 33.67, so 34 and 67; 2
// gives 0.67, so 1 and 1. A count of 0 still starts a battle and empties the slot.
TEST(LaunchConfirmedBattle, RebelsOfOneCountSplitIntoAThirdTemplarAndTheRestPaladin) {
    struct Case {
        int16_t size, templar, paladin;
    };
    for (const Case c : {Case{100, 33, 67}, Case{101, 34, 67}, Case{2, 1, 1}, Case{0, 0, 0}}) {
        Fixture f;
        f.state.EnemyKind = 5;
        f.state.RebelArmySize[2] = c.size;
        f.scenario.LaunchConfirmedBattle(f.state, f.view, 1);
        EXPECT_EQ(f.state.NeutralUnits.Force[kBattleWorkSlot], Rebels(c.templar, c.paladin)) << c.size;
    }
}

// The flags stand in the order keep, bailey, fort, stronghold, castle, and the lowest set index
// decides the battlefield. {T, F, T, F, F} therefore gives keep1, not fort1. With no flag set
// there is nothing to besiege and no battle starts.
TEST(LaunchConfirmedBattle, TheSiegeFightsOnTheFirstLevelRivalLordOneReached) {
    struct Case {
        std::array<Bool16, 5> levels;
        const char* battlefield; // null: no battle
    };
    for (const Case& c : {Case{{F, F, T, F, F}, "fort1"}, Case{{T, F, T, F, F}, "keep1"},
                          Case{{F, F, F, F, T}, "castle1"}, Case{{F, T, F, F, F}, "bailey1"},
                          Case{{F, F, F, T, F}, "stronghold1"}, Case{{F, F, F, F, F}, nullptr}}) {
        Fixture f;
        f.state.EnemyKind = 7;
        f.state.SelectedArmy = 3;
        f.state.Rival1.RivalCastleLevel = c.levels;
        // Holds the fixture's stale units. A siege must leave them as they are, unlike a field
        // battle, which overwrites the slot.
        const RivalArmyUnits slot = f.state.NeutralUnits.Force[kBattleWorkSlot];
        f.scenario.LaunchConfirmedBattle(f.state, f.view, 2);
        if (c.battlefield == nullptr) {
            EXPECT_TRUE(f.view.battles.empty());
            continue;
        }
        ASSERT_EQ(f.view.battles.size(), 1U) << c.battlefield;
        // Unlike a field battle, the siege carries 1 as its second value and takes its morale from
        // Rival1 without a draw.
        EXPECT_EQ(f.view.battles[0], (BattleLaunch{c.battlefield, 1, 2, 0, 3, 7, 1, 37.5F}));
        EXPECT_EQ(f.state.NeutralUnits.Force[kBattleWorkSlot], slot) << "the work slot is not touched";
    }
}

// Stages 8 to 10 share one launch with their own rows: stage 10 fights outlaw band 3 on band 1's field,
// stage 9 hands the outlaws and every siege the short roster, stage 10 the sieges; the villages' rebels
// always have it. One count of rebels splits a third (rounded) Templar, the rest Paladin.
TEST(LaunchConfirmedBattle, StagesEightToTenOnTheirOwnRows) {
    struct Case {
        uint8_t stage;
        std::array<const char*, 3> outlaws;
        uint8_t outlawRoster, siegeRoster;
    };
    struct Field {
        uint8_t enemyKind;
        const char* site; // null: the stage's outlaw field
        uint8_t roster;   // 255: the stage's outlaw roster
    };
    // A marker outside the roster modes used here, which are 0 and 1. It tells the loop to take
    // the stage's own outlaw roster from the case.
    constexpr uint8_t kOutlawRoster = 255;
    const Field fields[] = {{1, nullptr, kOutlawRoster},
                            {2, nullptr, kOutlawRoster},
                            {3, nullptr, kOutlawRoster},
                            {4, "village1", 1},
                            {5, "village2", 1},
                            {6, "village3", 1},
                            {12, "cave1", 0},
                            {13, "ruins1", 0}};
    for (const Case& c :
         {Case{8, {"field2", "field3", "field4"}, 0, 0}, Case{9, {"field2", "field3", "field4"}, 1, 1},
          Case{10, {"field2", "field3", "field2"}, 0, 1}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        const std::optional<BattleRules> rules = StageBattleRulesOf(c.stage);
        ASSERT_TRUE(rules);
        StageData data;
        // Only the battle rules are filled in; the rest of StageData stays at its defaults. The
        // launch thus has to work from these rules and the game state alone. They are set before
        // the scenario is constructed from data.
        data.Battles = *rules;
        NoRivalLords rivals;
        SharedScenario scenario(data, rivals);
        // Launches through the shared scenario built from this stage's rules; the Fixture lends
        // only its state and view, and its own stage 13 scenario stays idle. The list is cleared
        // first, so the copy returned holds just this call's battles.
        const auto launch = [&](Fixture& f, uint8_t kind) {
            f.view.battles.clear();
            scenario.LaunchConfirmedBattle(f.state, f.view, kind);
            return f.view.battles;
        };

        for (const Field& field : fields) {
            Fixture f;
            f.state.EnemyKind = field.enemyKind;
            const float morale = MoraleDrawnFrom(kSeed);
            const auto battles = launch(f, 1);
            ASSERT_EQ(battles.size(), 1U) << int{field.enemyKind};
            // The outlaws are enemy kinds 1 to 3 and the array starts at 0, hence the minus 1. On
            // stage 10, kind 3 reads entry 2 and gets field2. Rows with a fixed site never reach
            // the array, which matters because kinds 4 and up would read past its end.
            const char* site = field.site != nullptr ? field.site : c.outlaws[field.enemyKind - 1U];
            const uint8_t roster = field.roster == kOutlawRoster ? c.outlawRoster : field.roster;
            EXPECT_EQ(battles[0], (BattleLaunch{site, 0, 2, 0, 2, field.enemyKind, roster, morale}));
        }

        struct Split {
            int16_t size, templar, paladin;
        };
        for (const Split r : {Split{100, 33, 67}, Split{101, 34, 67}, Split{102, 34, 68}}) {
            // Village 1 is left out because its rebels come from two counts and are not split. For
            // the others the enemy kind is 3 plus the village number, so village 2 is kind 5 and
            // village 3 is kind 6.
            for (const uint8_t village : {2, 3}) {
                Fixture f;
                f.state.EnemyKind = static_cast<uint8_t>(3 + village);
                f.state.RebelArmySize[village] = r.size;
                ASSERT_EQ(launch(f, 1).size(), 1U);
                EXPECT_EQ(f.state.NeutralUnits.Force[kBattleWorkSlot], Rebels(r.templar, r.paladin))
                    << r.size << " at village " << int{village};
            }
        }

        // The field's morale is a whole number from 20 to 49, both ends reached.
        std::set<float> morales;
        // Enough seeds to meet both ends of a range of 30 values. The seed is set again after the
        // Fixture has applied its own, otherwise every pass would draw the same morale.
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            Fixture f;
            f.state.Random.Seed(seed);
            f.state.EnemyKind = 12;
            // Reading with at(0) throws if no battle was started, so a failed launch cannot slip
            // through as a missing sample.
            morales.insert(launch(f, 1).at(0).EnemyMorale);
        }
        // A std::set is sorted, so its first and last elements are the lowest and highest morale
        // drawn.
        EXPECT_EQ(*morales.begin(), 20.0F);
        EXPECT_EQ(*morales.rbegin(), 49.0F);
        for (const float morale : morales) EXPECT_EQ(morale, std::floor(morale));

        // The siege takes the first level in the order keep to castle, and rival lord 1's morale.
        Fixture siege;
        siege.state.EnemyKind = 7;
        // Keep and castle are both set, so the result shows the order: the keep wins although the
        // castle is the higher level.
        siege.state.Rival1.RivalCastleLevel = {T, F, F, F, T};
        const auto sieges = launch(siege, 2);
        ASSERT_EQ(sieges.size(), 1U);
        EXPECT_EQ(sieges[0], (BattleLaunch{"keep1", 1, 2, 0, 2, 7, c.siegeRoster, 37.5F}));

        // An enemy the launch does not handle starts nothing and changes nothing.
        for (const uint8_t kind : {0, 7, 8, 11, 14, 200}) {
            Fixture f;
            f.state.EnemyKind = kind;
            const GameState before = f.state;
            EXPECT_TRUE(launch(f, 1).empty()) << int{kind};
            EXPECT_EQ(static_cast<const SavedState&>(f.state), static_cast<const SavedState&>(before));
        }
    }
}

// A loaded save may hold any value in rival lord 1's level flags: the siege counts every value but 0 as the
// level reached.
TEST(LaunchConfirmedBattle, TheSiegeTakesALevelFlagOfAnyValueButZero) {
    struct Case {
        int16_t keep, castle;
        const char* battlefield; // null: no battle
    };
    const std::optional<BattleRules> rules = StageBattleRulesOf(8);
    ASSERT_TRUE(rules);
    StageData data;
    data.Battles = *rules;
    NoRivalLords rivals;
    SharedScenario scenario(data, rivals);
    for (const Case& c :
         {Case{0, -1, "castle1"}, Case{-1, -1, "keep1"}, Case{1, -1, "keep1"}, Case{7, -1, "keep1"},
          Case{1, 0, "keep1"}, Case{0, 2, "castle1"}, Case{0, 0, nullptr}}) {
        Fixture f;
        f.state.EnemyKind = 7;
        f.state.Rival1.RivalCastleLevel = {Bool16{c.keep}, F, F, F, Bool16{c.castle}};
        scenario.LaunchConfirmedBattle(f.state, f.view, 2);
        const std::string name = "keep " + std::to_string(c.keep) + ", castle " + std::to_string(c.castle);
        if (c.battlefield == nullptr) {
            EXPECT_TRUE(f.view.battles.empty()) << name;
            continue;
        }
        ASSERT_EQ(f.view.battles.size(), 1U) << name;
        EXPECT_EQ(f.view.battles[0].Battlefield, c.battlefield) << name;
    }
}

// Enemy kind 1 would start a battle under launch kind 1, so the launch kind passed in is the sole
// reason for nothing to happen.
TEST(LaunchConfirmedBattle, AnotherKindStartsNothing) {
    for (const uint8_t kind : {0, 3, 255}) {
        Fixture f;
        f.state.EnemyKind = 1;
        f.scenario.LaunchConfirmedBattle(f.state, f.view, kind);
        EXPECT_TRUE(f.view.battles.empty()) << int{kind};
    }
}

// The work slot is both a target and a valid index, and asking for it means emptying it, not
// copying it onto itself. The cave guardians are loaded first so that the slot holds units which
// the second call has to remove. An index with no force behind it also leaves the slot empty.
TEST(LoadArmyToWorkSlot, CopiesAForceOrEmptiesTheSlot) {
    Fixture f;
    const NeutralUnits before = f.state.NeutralUnits;
    LoadArmyToWorkSlot(f.state, kCaveGuardians);
    EXPECT_EQ(f.state.NeutralUnits.Force[kBattleWorkSlot], before.Force[kCaveGuardians]);
    EXPECT_EQ(f.state.NeutralUnits.Force[kCaveGuardians], before.Force[kCaveGuardians]);
    LoadArmyToWorkSlot(f.state, kBattleWorkSlot);
    EXPECT_EQ(f.state.NeutralUnits.Force[kBattleWorkSlot], RivalArmyUnits{});
    LoadArmyToWorkSlot(f.state, 6);
    EXPECT_EQ(f.state.NeutralUnits.Force[kBattleWorkSlot], RivalArmyUnits{}) << "no force 6";
}

// The flag passed in means quiet: T opens the panel without touching the warning, F also shows the
// warning picture and label. The three calls share one view because each checks what the earlier
// ones left behind.
TEST(ShowGoToList, OpensThePanelAndWarnsUnlessQuiet) {
    Fixture f;
    ShowGoToList(f.view, T);
    EXPECT_TRUE(f.view.IsShown(Map(MapControl::GoToPic)));
    EXPECT_FALSE(f.view.IsShown(Map(MapControl::WarwarningImg)));
    EXPECT_FALSE(f.view.IsShown(Map(MapControl::WarLbl)));
    EXPECT_EQ(f.view.armyList, (std::vector<TableText>{TableText{4, 158}}));

    ShowGoToList(f.view, F);
    EXPECT_TRUE(f.view.IsShown(Map(MapControl::WarwarningImg)));
    EXPECT_TRUE(f.view.IsShown(Map(MapControl::WarLbl)));
    // A quiet call leaves the warning of an earlier one, and the list is filled once again, not twice.
    ShowGoToList(f.view, T);
    EXPECT_TRUE(f.view.IsShown(Map(MapControl::WarwarningImg)));
    EXPECT_EQ(f.view.armyList.size(), 1U);
    // Clearing has to come before filling; this order is what keeps the list at one entry however
    // often the panel is opened.
    EXPECT_LT(f.view.CallIndex("ClearArmyList"), f.view.CallIndex("FillArmyList"));
}

// Pins the rows in which stages differ. Stage 12, for example, fights bands 1 and 2 both on
// field2, and stage 16 fights band 1 on field4. The roster modes of outlaws and sieges vary
// independently: stage 10 has 0 and 1, stage 1 has 1 and 0.
TEST(StandardBattleRules, TheOutlawBattlefieldsAndRosterModesByStage) {
    struct Case {
        uint8_t stage;
        std::array<std::string_view, 3> outlaws;
        uint8_t outlawRoster, siegeRoster;
    };
    for (const Case& c :
         {Case{1, {"field2", "field3", "field4"}, 1, 0}, Case{4, {"field2", "field3", "field4"}, 0, 0},
          Case{9, {"field2", "field3", "field4"}, 1, 1}, Case{10, {"field2", "field3", "field2"}, 0, 1},
          Case{12, {"field2", "field2", "field4"}, 1, 1}, Case{13, {"field2", "field3", "field4"}, 1, 1},
          Case{16, {"field4", "field3", "field4"}, 1, 0}, Case{17, {"field2", "field3", "field3"}, 1, 0}}) {
        const std::optional<BattleRules> found = StageBattleRulesOf(c.stage);
        ASSERT_TRUE(found) << "stage " << int{c.stage};
        const BattleRules& rules = *found;
        // The first three field battles are the outlaw bands in order; the rebels of village1
        // follow at index 3 and the cave is at index 6. Changing the order of the rules table
        // breaks these lookups.
        for (std::size_t band = 0; band < 3; ++band) {
            EXPECT_EQ(rules.fieldBattles[band].battlefield, c.outlaws[band]) << "stage " << int{c.stage};
            EXPECT_EQ(rules.fieldBattles[band].rosterMode, c.outlawRoster) << "stage " << int{c.stage};
        }
        EXPECT_EQ(rules.siegeRosterMode, c.siegeRoster) << "stage " << int{c.stage};
        // The rebels, the cave and the ruins are fought alike on every stage.
        EXPECT_EQ(rules.fieldBattles[3].battlefield, "village1");
        EXPECT_EQ(rules.fieldBattles[3].rosterMode, 1);
        EXPECT_EQ(rules.fieldBattles[6].battlefield, "cave1");
        EXPECT_EQ(rules.fieldBattles[6].rosterMode, 0);
        EXPECT_EQ(rules.siegeBattlefields[2], "fort1");
    }
    // A number outside the stage list has none; the tutorial's battles are its bundle's.
    for (const int stage : {0, 19}) EXPECT_FALSE(StageBattleRulesOf(static_cast<uint8_t>(stage))) << stage;
    // Compares two conditions instead of expecting a fixed answer, so the test holds whether or
    // not the tutorial's bundle is present: rules exist exactly when its data does.
    EXPECT_EQ(StageBattleRulesOf(TutorialStage()).has_value(), BundledStageData(TutorialStage()) != nullptr);
}

} // namespace
} // namespace thornmere
