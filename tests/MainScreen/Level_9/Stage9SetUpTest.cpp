// Stage 9's new start: the first save against the start values by difficulty (an unknown difficulty too),
// rival lord 1's block included, what the map shows at the start and the goal's four lines with the army
// total (its debug "Victory" button and withheld items are in the registry's tables).

#include "support/FakeScenarioView.h"
#include "support/StageGoal.h"
#include "support/StageStart.h"

#include "Level_9/Stage9Data.h"
#include "Level_9/Stage9Scenario.h"
#include "common/CodecTestSupport.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "scenario/ScoutIcons.h"
#include "support/ExpectedStart.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace thornmere {
namespace {

using test::ExpectGuardians;
using test::ExpectStageStart;
using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

// The record the stage's tables give, written out value by value: the random values drawn from the seed in
// their order (only for a known difficulty), then the cave's and the ruins' three counts each.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    VbRandom random;
    random.Seed(seed);
    SavedState s = ExpectStageStart(9, difficulty, random);
    s.Reserved360 = 0; // the stage sets no value after the counties' stocks
    s.ChestState = {0, 0, 0};
    s.ArmyUnits1 = {.Monk = 5,
                    .Archer = 100,
                    .ClubMan = 100,
                    .SwordMan = 100,
                    .Helebarder = 100,
                    .TwoHand = 100,
                    .Cavalry = 300,
                    .HCavalry = 100,
                    .Templar = 50,
                    .Paladin = 50,
                    .Enginer = 5};
    s.ArmySize1 = 1010;
    // The market and the fort.
    s.BuiltFlags = {F, F, F, T, F, F, F, T, F, F};

    // The campaign's rival lords' realms; rival lord 1 plays from the start, in his stronghold, with his
    // first army raised in it.
    test::ExpectIdleRivalLords(s);
    RivalState<3>& r = s.Rival1;
    r.RivalAlive = T;
    r.RivalLeadership = 30, r.RivalNobility = 20, r.RivalDiplomacy = 10, r.RivalReligion = 30;
    r.RivalAssassins = 1, r.RivalGuards = 1, r.RivalGuardTraining = 200;
    r.RivalCastleLevel = {F, F, F, T, F};
    r.RivalArmyOn = {T, F, F};
    r.RivalArmyState = {1, 0, 0};
    r.RivalArmyUnits[0] = {.Archer = 420,
                           .ClubMan = 723,
                           .SwordMan = 400,
                           .Helebarder = 450,
                           .TwoHand = 650,
                           .Cavalry = 1,
                           .HCavalry = 15,
                           .Champion = 1,
                           .Enginer = 5};

    auto& forces = s.NeutralUnits.Force;
    forces[1] = {
        .Archer = 200, .ClubMan = 123, .SwordMan = 342, .Helebarder = 131, .TwoHand = 230, .Enginer = 3};
    forces[2] = {.Monk = 1,
                 .Archer = 600,
                 .ClubMan = 214,
                 .SwordMan = 32,
                 .Helebarder = 40,
                 .TwoHand = 10,
                 .Cavalry = 544,
                 .Paladin = 200};
    forces[3] = {.Archer = 87, .ClubMan = 275, .Helebarder = 30, .Enginer = 2};
    ExpectGuardians(s, random);
    s.OutlawArmyOn = {T, F, F};
    return s;
}

struct StageStart : test::StageStart<Stage9Scenario> {
    StageStart(int difficulty, uint32_t seed)
        : test::StageStart<Stage9Scenario>(Stage9Data(), difficulty, seed) {}
};

template <class Units> int ArmyTotal(const Units& units) {
    int total = 0;
    ForEachUnit(units, [&](UnitType, auto count) { total += count; });
    return total;
}

TEST(Stage9SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    test::ExpectFirstSavesAtEachDifficulty<StageStart>(
        ".s9_", {9U, 0xC0FFEEU}, ExpectedStart, [](const auto& save) {
            // Rival lord 1's block, bytes 373 to 496 of the record (from its first byte, 0), as the table
            // gives it.
            const SaveRecord expected = CopyStateToSaveRecord(save.expected);
            const auto block = std::span(save.bytes).subspan(373, 124);
            EXPECT_TRUE(std::ranges::equal(block, std::span(expected).subspan(373, 124)));
            EXPECT_EQ(block[0], 0xFF); // alive
            EXPECT_EQ(block[1], 0xFF);
            const GameState& s = save.start.state;
            EXPECT_EQ(s.ArmySize1, ArmyTotal(s.ArmyUnits1));
            EXPECT_EQ(ArmyTotal(s.Rival1.RivalArmyUnits[0]), 2665);
            EXPECT_TRUE(std::ranges::all_of(s.ChestState, [](auto chest) { return chest == 0; }));
            EXPECT_FALSE(save.start.folder.Exists("Save Game/FirstSave.s8_"));
        });
}

// Rival lord 1's garrison over his stronghold and his camp on waypoint 51 (the castle and the outlaw band
// show as the map's design and the state draw them, which the program's run sees; what every staged start
// places is in the registry's table).
TEST(Stage9SetUp, PlacesTheRivalsGarrisonOverHisCastleAndHisCampAt51) {
    StageStart start(2, 11);
    for (const MapObject shown : {Map(MapControl::EnemyGarisonImg), Map(MapControl::EnemyCampImg, 1)})
        EXPECT_TRUE(start.view.IsShown(shown)) << MapObjectName(shown);
    const MapRect castle = start.view.ObjectRect(Map(MapControl::WarBuilding2));
    const MapRect garrison = start.view.ObjectRect(Map(MapControl::EnemyGarisonImg));
    EXPECT_EQ(garrison.top, castle.top - garrison.height);
    EXPECT_EQ(garrison.left, castle.left + castle.width / 2 - 15);
    const MapRect marker = start.view.ObjectRect(Map(MapControl::WalkTo, 51));
    const MapRect camp = start.view.ObjectRect(Map(MapControl::EnemyCampImg, 1));
    EXPECT_EQ(camp.left, marker.left);
    EXPECT_EQ(camp.top, marker.top - 25);
}

// Rival lord 1 dead, 1000 soldiers in the three camps together (each counted with its stored size), science
// level 10 and morale 75: every one must hold.
TEST(Stage9Victory, EveryGoalOnItsBound) {
    const auto judged = [](int16_t rival1Alive, std::array<int16_t, 3> sizes, uint8_t science, float morale) {
        GameState state;
        state.Rival1.RivalAlive.raw = rival1Alive;
        state.ArmySize1 = sizes[0], state.ArmySize2 = sizes[1], state.ArmySize3 = sizes[2];
        state.ArmyExists2 = F; // a camp counts with its stored size, whether it exists or not
        state.ScienceLevel = science;
        state.Morale = morale;
        return state;
    };
    const test::GoalCase rows[] = {
        {"all met", judged(0, {400, 300, 300}, 10, 75.0F), true},
        {"one camp of 1000", judged(0, {1000, 0, 0}, 10, 75.0F), true},
        {"rival alive", judged(-1, {400, 300, 300}, 10, 75.0F), false},
        {"999 soldiers", judged(0, {400, 300, 299}, 10, 75.0F), false},
        {"science 9", judged(0, {400, 300, 300}, 9, 75.0F), false},
        {"morale 74.9", judged(0, {400, 300, 300}, 10, 74.9F), false},
        {"a total past 16 bits", judged(0, {30000, 30000, 30000}, 10, 75.0F), true},
    };
    // The objectives screen's own lines agree, on the total the test wrote.
    test::ExpectGoalCases<Stage9Scenario>(Stage9Data(), rows, std::nullopt);
}

// The special-units button's mini map: the ancient dolmen, the statue and the chapel at an eleventh of their
// places, each hidden while the player holds it (a rival's keeps it shown).
TEST(Stage9Dialogs, TheScoutIconsStandOverTheThreeMonuments) {
    const std::array<MapObject, 3> sites = {StageObject("ADolmenImg1"), Map(MapControl::StatueImg1),
                                            StageObject("ChapelImg1")};
    const std::array<uint8_t, 3> monuments = {monument::AncientDolmen, monument::Statue, monument::Chapel};
    FakeScenarioView view(Stage9Data());
    const auto siteAt = [&](MapObject site) {
        const MapRect place = view.ObjectRect(site);
        return SitePlace{static_cast<double>(place.left), static_cast<double>(place.top)};
    };
    EXPECT_EQ(Stage9Data().SpecialButton, SpecialUnitsButton::TwoIcons);
    for (std::size_t held = 0; held < 3; ++held) {
        for (const uint8_t owner : {1, 2}) {
            GameState state;
            state.MonumentOwner[monuments[held]] = owner;
            const auto icons = PlaceScoutIcons(Stage9Data().ScoutIcons, state, siteAt);
            for (std::size_t icon = 0; icon < 3; ++icon) {
                const MapRect place = view.ObjectRect(sites[icon]);
                EXPECT_EQ(icons[icon].shown, ScoutIconShown::OverSite);
                EXPECT_EQ(icons[icon].top, place.top / 11);
                EXPECT_EQ(icons[icon].left, place.left / 11);
                EXPECT_EQ(icons[icon].visible, !(icon == held && owner == 1)) << icon << " " << int{owner};
            }
        }
    }
}

} // namespace
} // namespace thornmere
