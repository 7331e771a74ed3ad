// Villages, windmills and work sites on the map: plunder, the menus and their places, the attack's militia
// and battle, destroying windmills, the ore mine's rule and the site dialogs.

#include "map/MapSites.h"
#include "core/GameState.h"
#include "support/RecordingMap.h"
#include "support/RecordingSitesView.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::RecordingSitesView;
using test::RecordingTutorial;

// A fresh world for each row or test, so no row sees the gold, states or recorded calls of the one
// before. Village and windmill state 200 means held by the player; the tests also use 100 for not
// held and 3 for plundered or destroyed.
struct Fixture {
    Fixture() {
        state.VillageState = {200, 200, 200};
        state.WindmillState = {200, 200, 200};
        // Only villages 1 and 2 get a waypoint here; village 3 is left without one, and the menu
        // test relies on that.
        state.VillageWaypoint1 = 17;
        state.VillageWaypoint2 = 60;
        state.Gold = 1000;
        state.People = 3;
        state.Happiness = 50;
        state.Diplomacy = 10;
        state.Religion = 10;
        // Neither rival count divides by four, so the loot rows also pin the rounding: 2001 gives
        // 500 and 403 gives 100.
        state.Rival1.RivalPeople = 2001;
        state.Rival2.RivalPeople = 403;
        // The places are spaced by number, 200 pixels apart, so a menu placed at the wrong site
        // shows up as a wrong left edge. Villages sit at top 500 and windmills at top 800, which
        // tells the two kinds apart by height.
        for (uint8_t n = 1; n <= 3; ++n) {
            view.places[MapObjectName(Map(MapControl::VillageImg, n))] =
                MapRect{static_cast<int16_t>(200 * n), 500, 50, 40};
            view.places[MapObjectName(Map(MapControl::WindmillImg, n))] =
                MapRect{static_cast<int16_t>(200 * n), 800, 40, 60};
        }
    }
    GameState state;
    RecordingSitesView view;
    RecordingTutorial tutorial;
};

TEST(MapSites, PlunderByTarget) {
    struct Row {
        // 1 to 3 name a village, 0 is no selection, and 5 is windmill 2, since windmills share the
        // selection field as 3 plus their number.
        uint8_t target;
        int32_t people;
        int32_t gold, peopleAfter;
        int16_t happiness, diplomacy, religion;
        std::array<uint8_t, 3> villages;
        bool labels;
    };
    // Village 1 takes a quarter of the player's own people and pays one gold a head: 1003 / 4 =
    // 250, so gold goes from 1000 to 1250 and people from 1003 to 753. With 3 people the quarter
    // rounds to 0, yet happiness still falls from 50 to 15. Villages 2 and 3 pay by a rival's
    // people instead and cost diplomacy and religion, not happiness.
    const Row rows[] = {
        {1, 3, 1000, 3, 15, 10, 10, {3, 200, 200}, true}, // too few people to loot, still plundered
        {1, 1003, 1250, 753, 15, 10, 10, {3, 200, 200}, true},
        {2, 3, 1500, 3, 50, 5, 0, {200, 3, 200}, false}, // a quarter of rival lord 1's 2001
        {3, 3, 1100, 3, 50, 5, 0, {200, 200, 3}, false},
        {0, 3, 1000, 3, 50, 10, 10, {200, 200, 200}, false},
        {5, 3, 1000, 3, 50, 10, 10, {200, 200, 200}, false}, // a windmill is not plundered
    };
    for (const Row& r : rows) {
        Fixture f;
        f.state.People = r.people;
        f.state.SelectedVillage = r.target;
        // Shown beforehand, so that the check at the end proves the click hides the button; a
        // button that starts hidden would pass regardless.
        f.view.Buttons[static_cast<size_t>(SmallButton::Village2Pic)].visible = true;
        Village2Pic_Click(f.state, f.view);
        const std::string what = "target " + std::to_string(r.target) + " people " + std::to_string(r.people);
        EXPECT_EQ(f.state.Gold, r.gold) << what;
        EXPECT_EQ(f.state.People, r.peopleAfter) << what;
        EXPECT_EQ(f.state.Happiness, r.happiness) << what;
        EXPECT_EQ(f.state.Diplomacy, r.diplomacy) << what;
        EXPECT_EQ(f.state.Religion, r.religion) << what;
        EXPECT_EQ(f.state.VillageState, r.villages) << what;
        // The rival's people only measure the loot; unlike the player's own at village 1, they are
        // not reduced by it.
        EXPECT_EQ(f.state.Rival1.RivalPeople, 2001) << what;
        // This must come before the caption is looked up by name, because the lookup with [] would
        // add an empty entry to the map.
        EXPECT_EQ(f.view.captions.empty(), !r.labels) << what;
        if (r.labels) {
            EXPECT_EQ(f.view.captions["GoldLbl"], std::to_string(r.gold));
        }
        const bool plundered = r.target >= 1 && r.target <= 3;
        EXPECT_EQ(f.view.pictures.size(), plundered ? 1U : 0U) << what;
        if (plundered) {
            EXPECT_EQ(f.view.pictures[MapObjectName(Map(MapControl::VillageImg, r.target))], "VillageRes2");
        }
        // The sound is expected for every target, even those where nothing is plundered.
        EXPECT_EQ(f.view.Sounds, std::vector<std::string>{"1:event01.wav"}) << what;
        EXPECT_FALSE(f.view.Button(SmallButton::Village2Pic).visible) << what;
    }
}

TEST(MapSites, VillageMenuNeedsAHeldVillageAndForVillages2And3AnArmy) {
    struct Row {
        uint8_t village;
        int button;
        uint8_t villageState;
        std::array<uint8_t, 3> campWaypoints;
        bool attack, plunder;
        // The lowest-numbered camp standing at the village, or 0 where no attack is offered.
        uint8_t selectedArmy;
    };
    const Row rows[] = {
        {1, 2, 200, {0, 0, 0}, false, true, 0},  // village 1 offers plunder without an army
        {1, 2, 200, {5, 17, 17}, true, true, 2}, // camps 2 and 3 there: camp 2 attacks
        {2, 2, 200, {0, 0, 0}, false, false, 0}, // village 2 without an army: an empty menu
        {2, 2, 200, {60, 0, 0}, true, true, 1},
        {3, 2, 200, {0, 0, 0}, false, false, 0},  // village 3 has no waypoint on this map
        {1, 1, 200, {17, 0, 0}, false, false, 0}, // the left button
        {1, 2, 3, {17, 0, 0}, false, false, 0},   // plundered
        {2, 2, 100, {60, 0, 0}, false, false, 0}, // not the player's
    };
    for (const Row& r : rows) {
        Fixture f;
        f.state.VillageState[r.village - 1U] = r.villageState;
        f.state.ArmyWaypoint1 = r.campWaypoints[0];
        f.state.ArmyWaypoint2 = r.campWaypoints[1];
        f.state.ArmyWaypoint3 = r.campWaypoints[2];
        VillageImg_MouseDown(f.state, f.view, f.tutorial, r.village, r.button);
        const std::string what =
            "village " + std::to_string(r.village) + " button " + std::to_string(r.button);
        EXPECT_EQ(f.view.Button(SmallButton::Village1Pic).visible, r.attack) << what;
        EXPECT_EQ(f.view.Button(SmallButton::Village2Pic).visible, r.plunder) << what;
        EXPECT_EQ(f.state.SelectedArmy, r.selectedArmy) << what;
        // Opening is separate from having buttons: village 2 without an army is still selected and
        // plays its one sound, though both buttons stay hidden.
        const bool opened = r.button == 2 && r.villageState == 200;
        EXPECT_EQ(f.state.SelectedVillage, opened ? r.village : 0) << what;
        EXPECT_EQ(f.view.Sounds.size(), opened ? 1U : 0U) << what;
        if (r.attack) {
            // The attack button sits 30 left of and 30 above the village's corner, and plunder 20
            // right of it. For village 1 at left 200 that is 170 and 220.
            EXPECT_EQ(f.view.Button(SmallButton::Village1Pic).left, 200 * r.village - 30);
            EXPECT_EQ(f.view.Button(SmallButton::Village1Pic).top, 470);
        }
        if (r.plunder) {
            EXPECT_EQ(f.view.Button(SmallButton::Village2Pic).left, 200 * r.village + 20);
        }
    }
}

TEST(MapSites, AttackBuildsTheMilitiaAndStartsOneBattle) {
    struct Row {
        uint8_t village;
        int16_t templar, paladin;
    };
    // With 1000 people, village 1 raises 7% templars and 15% paladins. Village 2 raises twice
    // that, and village 3 two fifths of it: 28 and 60.
    const Row rows[] = {{1, 70, 150}, {2, 140, 300}, {3, 28, 60}};
    for (const Row& r : rows) {
        Fixture f;
        f.state.People = 1000;
        // The expected militia is zero in all fields but two and is compared as a whole, so this
        // passes only if the attack clears the old force before filling it.
        f.state.NeutralUnits.Force[0].Archer = 77; // a previous battle's leftovers
        // A fixed seed keeps the drawn morale the same from run to run; the checks below still
        // accept any whole number from 20 to 49.
        f.state.Random.Seed(42);
        f.state.SelectedVillage = r.village;
        f.state.SelectedArmy = 3;
        Village1Pic_Click(f.state, f.view);
        RivalArmyUnits militia{};
        militia.Templar = r.templar;
        militia.Paladin = r.paladin;
        EXPECT_EQ(f.state.NeutralUnits.Force[0], militia) << int(r.village);
        // Villages 1, 2 and 3 give enemy kinds 14, 15 and 16.
        EXPECT_EQ(f.state.EnemyKind, 13 + r.village);
        ASSERT_EQ(f.view.Battles.size(), 1U);
        const BattleLaunch& b = f.view.Battles[0];
        EXPECT_EQ(b.Battlefield, "village1");
        EXPECT_EQ(b.PlayerArmy, 3);
        EXPECT_EQ(b.ArmyCount, 2);
        EXPECT_EQ(b.RosterMode, 1);
        EXPECT_GE(b.EnemyMorale, 20.0F);
        EXPECT_LT(b.EnemyMorale, 50.0F);
        EXPECT_EQ(b.EnemyMorale, std::floor(b.EnemyMorale));
    }
    Fixture big;
    // 15% of two million is 300000, far above the 32767 a 16-bit count can hold, so the count must
    // stop at that limit and not wrap round.
    big.state.People = 2'000'000; // the militia's counts stay within their fields
    big.state.SelectedVillage = 1;
    Village1Pic_Click(big.state, big.view);
    EXPECT_EQ(big.state.NeutralUnits.Force[0].Paladin, 32767);
}

TEST(MapSites, DestroyingWindmills) {
    for (uint8_t windmill = 1; windmill <= 3; ++windmill) {
        Fixture f;
        WindmillImg_MouseDown(f.state, f.view, windmill, 2);
        // Windmills 1 to 3 are stored as selections 4 to 6, which is how the shared button's click
        // tells a windmill from a village.
        EXPECT_EQ(f.state.SelectedVillage, 3 + windmill);
        EXPECT_TRUE(f.view.Button(SmallButton::Village1Pic).visible);
        EXPECT_FALSE(f.view.Button(SmallButton::Village2Pic).visible);
        EXPECT_EQ(f.view.Button(SmallButton::Village1Pic).top, 770);
        // The button that attacks a village destroys a windmill at once: the losses and the new
        // state are applied in this click, and no battle is launched.
        Village1Pic_Click(f.state, f.view);
        // Only windmill 1 costs happiness, 18 points here; the diplomacy and religion losses are
        // the same for all three.
        EXPECT_EQ(f.state.Happiness, windmill == 1 ? 32 : 50) << int(windmill);
        EXPECT_EQ(f.state.Diplomacy, 7);
        EXPECT_EQ(f.state.Religion, 2);
        EXPECT_EQ(f.state.WindmillState[windmill - 1U], 3);
        EXPECT_EQ(f.view.pictures[MapObjectName(Map(MapControl::WindmillImg, windmill))], "WindMillRes2");
        EXPECT_TRUE(f.view.Battles.empty());
        EXPECT_FALSE(f.view.Button(SmallButton::Village1Pic).visible);
        // Destroyed: no menu any more.
        f.view.Sounds.clear();
        WindmillImg_MouseDown(f.state, f.view, windmill, 2);
        EXPECT_TRUE(f.view.Sounds.empty());
    }
}

// Where the stage gives a windmill's menu a waypoint: an army must stand on its marker and the windmill must
// not be the player's yet; the selected army stays and only the destroy button shows.
TEST(MapSites, AWindmillMenuWithAWaypointNeedsAnArmyThereAndAWindmillNotYetHeld) {
    struct Row {
        const char* what;
        int button;
        uint8_t camp2Marker; // waypoint of camp 2's marker; 0 its parking marker
        uint8_t windmillState;
        uint8_t waypoint; // the menu's
        bool opens;
    };
    const Row rows[] = {
        {"army there", 2, 32, 100, 32, true},      {"left button", 1, 32, 100, 32, false},
        {"army elsewhere", 2, 31, 100, 32, false}, {"already the player's", 2, 32, 200, 32, false},
        {"destroyed", 2, 32, 3, 32, false},        {"no waypoint on this map", 2, 32, 100, 0, false},
    };
    for (const Row& r : rows) {
        Fixture f;
        // Army 1 is selected while army 2 is the one that can stand at the windmill, so a menu
        // that picked the army there, as the village menu does, would fail the last check.
        f.state.SelectedArmy = 1;
        // Camps 1 and 3 stay on their parking markers, leaving camp 2 as the only one that can
        // meet the waypoint.
        f.state.ArmyMarker1 = MapMarker::EmptyOf(1);
        f.state.ArmyMarker2 = r.camp2Marker == 0 ? MapMarker::EmptyOf(2) : MapMarker::Waypoint(r.camp2Marker);
        f.state.ArmyMarker3 = MapMarker::EmptyOf(3);
        f.state.WindmillState[1] = r.windmillState;
        WindmillMenu_MouseDown(f.state, f.view, 2, r.button, r.waypoint);
        EXPECT_EQ(f.view.Button(SmallButton::Village1Pic).visible, r.opens) << r.what;
        EXPECT_EQ(f.state.SelectedVillage, r.opens ? 5 : 0) << r.what;
        EXPECT_FALSE(f.view.Button(SmallButton::Village2Pic).visible) << r.what;
        EXPECT_EQ(f.state.SelectedArmy, 1) << r.what;
        if (r.opens) {
            EXPECT_EQ(f.view.Button(SmallButton::Village1Pic).left, 400 - 30);
            EXPECT_EQ(f.view.Button(SmallButton::Village1Pic).top, 800 - 30);
        }
    }
}

// On a map that shuts the ore mine while rival lord 2 lives (the shared map), it opens in the debug mode or
// once he is gone; on the others it opens whatever the rival lords' state.
TEST(MapSites, WorkSitesOpenTheirDialogsAndTheOreMineWaitsForRivalLord2) {
    struct Row {
        bool shut, restrictions, rival2Alive, open;
    };
    // The mine is closed only when all three flags are true; each other row turns one of them off
    // and expects it open.
    for (const Row& r : {Row{true, true, true, false}, Row{true, false, true, true},
                         Row{true, true, false, true}, Row{false, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << r.shut << r.restrictions << r.rival2Alive);
        Fixture f;
        f.state.RestrictionsOn = Bool16::From(r.restrictions);
        f.state.Rival2.RivalAlive = Bool16::From(r.rival2Alive);
        EXPECT_EQ(OreMineOpen(f.state, r.shut), r.open);
        // Wood and stone get the same shut flag as ore and must open regardless: here the flag
        // holds back only the ore dialog.
        WorkSite_Click(f.state, f.view, WorkSite::Wood, r.shut);
        WorkSite_Click(f.state, f.view, WorkSite::Stone, r.shut);
        WorkSite_Click(f.state, f.view, WorkSite::Ore, r.shut);
        // The dialogs are compared by exact name and in click order, so the lower-case f in
        // Stonefrm matters.
        std::vector<std::string> expected{"WoodFrm", "Stonefrm"};
        if (r.open) expected.emplace_back("OreFrm");
        EXPECT_EQ(f.view.Dialogs, expected);
        EXPECT_EQ(f.view.Sounds.front(), "4:woodcutter01.wav");
    }
}

// On a map that shuts the quarry while rival lord 1 lives, it opens in the debug mode or once he is gone; on
// the others it is always open.
TEST(MapSites, TheQuarryWaitsForRivalLord1WhereTheStageShutsIt) {
    struct Row {
        bool shut, restrictions, rival1Alive, open;
    };
    for (const Row& r : {Row{true, true, true, false}, Row{true, false, true, true},
                         Row{true, true, false, true}, Row{false, true, true, true}}) {
        // The quarry rule reads the game state alone, so no view or map places are set up.
        GameState state;
        state.RestrictionsOn = Bool16::From(r.restrictions);
        state.Rival1.RivalAlive = Bool16::From(r.rival1Alive);
        EXPECT_EQ(QuarryOpen(state, r.shut), r.open) << r.shut << r.restrictions << r.rival1Alive;
    }
}

TEST(MapSites, TutorialGateOfVillage1OnlyAfterItsMenu) {
    Fixture f;
    // The recorded call carries the step, so the last check also shows that the click advances
    // from this one.
    f.tutorial.Step = 18;
    VillageImg_MouseDown(f.state, f.view, f.tutorial, 1, 1);
    EXPECT_TRUE(f.tutorial.Calls.empty()) << "an ignored click does not advance";
    // No camp stands at village 1 here, so a menu offering only plunder is enough to advance the
    // tutorial.
    VillageImg_MouseDown(f.state, f.view, f.tutorial, 1, 2);
    EXPECT_EQ(f.tutorial.Calls, std::vector<std::string>{"next at 18"});
}

} // namespace
} // namespace thornmere
