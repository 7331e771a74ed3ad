// Restoring the map after a load: the army camps on their waypoints (mode 1), then the castle's garrison
// mark, the owners' flags and the skulls (mode 2).

#include "support/FakeScenarioView.h"

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "core/GameState.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::FakeObject;
using test::FakeScenarioView;

// Runs RestoreArmyPositions against a fake map view, then reads back both the game state and the
// objects on the map. Load starts with markers that disagree with the saved waypoints, so a
// recomputed marker can be told from a kept one. Tests of one step call a single mode directly.
// The others go through Restore, which runs mode 1, gives the castle its picture and place, then
// runs mode 2. That order matters because the garrison mark is placed from the castle's rectangle.
// Where something has to disappear, it is usually shown beforehand, so that its absence proves
// something.
constexpr Bool16 T = Bool16::True();

using test::NoRivalLords;

// A game just read back from a save, on a map that still shows the game played before the load.
struct Load {
    GameState state;
    FakeScenarioView view{Stage13Data()};
    // Declared before scenario, because members are built in declaration order and the scenario's
    // constructor takes it.
    NoRivalLords rivals;
    Stage13Scenario scenario{Stage13Data(), rivals};

    Load() {
        // Waypoints 30, 40 and 50 stand for the game played before the load. The loaded waypoint
        // of army 1 is 2, so a marker still at 30 means that mode 1 did not touch it.
        state.ArmyMarker1 = MapMarker::Waypoint(30);
        state.ArmyMarker2 = MapMarker::Waypoint(40);
        state.ArmyMarker3 = MapMarker::Waypoint(50);
        state.ArmyExists1 = T;
        state.ArmyWaypoint1 = 2;
        // Well above the skulls' limit of 30, so skulls stay away unless a test lowers the health.
        state.Health = 80;
        // With 100 an outpost shows no flag of the player; the outpost test uses 200 for one he
        // holds.
        state.OutpostState = {100, 100};
    }
    // The restore's own steps between the two modes give the castle its loaded level and place.
    void Restore() {
        scenario.RestoreArmyPositions(state, view, 1);
        // Has to come before mode 2, which takes the garrison mark's place from the castle's
        // rectangle; an old size or position would carry over to the mark.
        CentreCastle(MapPicture::CastleRes);
        scenario.RestoreArmyPositions(state, view, 2);
    }
    void CentreCastle(MapPicture level) {
        // The picture is set before the rectangle is read, since it decides the size. CastleRes is
        // 190 x 150, which gives a left of 520 - 95 = 425 and a top of 1200 - 75 = 1125.
        view.SetObjectPicture(Map(MapControl::WarBuilding), level);
        const MapRect size = view.ObjectRect(Map(MapControl::WarBuilding));
        view.MoveObject(Map(MapControl::WarBuilding), static_cast<int16_t>(520 - size.width / 2),
                        static_cast<int16_t>(1200 - size.height / 2));
    }
    [[nodiscard]] MapRect Camp(uint8_t camp) { return view.Object(Map(MapControl::ArmyCampImg, camp)).rect; }
};

TEST(RestoreArmyPositions, CampsWithoutAWaypointGoToTheirOwnEmptyMarkersHidden) {
    Load load;
    // Shown beforehand, so the later check proves that mode 1 hides camp 2, not just that nobody
    // had shown it.
    load.view.SetObjectVisible(Map(MapControl::ArmyCampImg, 2), true);
    load.scenario.RestoreArmyPositions(load.state, load.view, 1);
    EXPECT_EQ(load.state.ArmyMarker1, MapMarker::Waypoint(2));
    EXPECT_EQ(load.state.ArmyMarker2, MapMarker::EmptyOf(2));
    EXPECT_EQ(load.state.ArmyMarker3, MapMarker::EmptyOf(3));
    // Two absent camps must not share a marker, or they would compare as standing on the same
    // place.
    EXPECT_NE(load.state.ArmyMarker2, load.state.ArmyMarker3);
    EXPECT_EQ(load.Camp(1).left, 625);
    // A camp's top is 25 pixels above its marker: the marker at 1280 gives 1255.
    EXPECT_EQ(load.Camp(1).top, 1280 - 25);
    EXPECT_TRUE(load.view.IsShown(Map(MapControl::ArmyCampImg, 1)));
    EXPECT_FALSE(load.view.IsShown(Map(MapControl::ArmyCampImg, 2)));
    EXPECT_FALSE(load.view.IsShown(Map(MapControl::ArmyCampImg, 3)));
    EXPECT_EQ(load.Camp(2).left, 45) << "on WalkToEmpty2";
    // The same 25 pixels are taken off for a hidden camp, so the result may be negative: here 5 -
    // 25 = -20.
    EXPECT_EQ(load.Camp(2).top, 5 - 25);
}

TEST(RestoreArmyPositions, AWaypointBeyondTheMapKeepsTheMarkerTheCampHad) {
    // 255 is the largest value the waypoint's byte can hold, and 85 the lowest one tried here.
    for (const uint8_t waypoint : {85, 200, 255}) {
        Load load;
        load.state.ArmyWaypoint2 = waypoint;
        load.state.ArmyExists2 = T;
        load.scenario.RestoreArmyPositions(load.state, load.view, 1);
        // The old marker is kept as it was; the camp is not sent to its empty marker as a camp
        // without a waypoint would be.
        EXPECT_EQ(load.state.ArmyMarker2, MapMarker::Waypoint(40)) << int{waypoint};
        EXPECT_EQ(load.Camp(2).left, 690) << int{waypoint};
    }
}

TEST(RestoreArmyPositions, ACampInTheCastleIsTheGarrisonFacingDownWithTheMarkOverTheLoadedCastle) {
    Load load;
    // Waypoint 1 is the castle. Mode 1 records the camp's number as the garrison but leaves the
    // mark to mode 2.
    load.state.ArmyWaypoint1 = 1;
    load.scenario.RestoreArmyPositions(load.state, load.view, 1);
    EXPECT_EQ(load.state.GarrisonArmy, 1);
    EXPECT_EQ(load.view.Object(Map(MapControl::ArmyCampImg, 1)).picture,
              static_cast<int>(MapPicture::SoldierRes3));
    EXPECT_FALSE(load.view.IsShown(Map(MapControl::GarisonImg))) << "not before the castle has its level";

    // The castle takes its loaded level (190 x 150 centred on 520, 1200) before mode 2.
    load.CentreCastle(MapPicture::CastleRes);
    load.scenario.RestoreArmyPositions(load.state, load.view, 2);
    const FakeObject& mark = load.view.Object(Map(MapControl::GarisonImg));
    EXPECT_TRUE(mark.visible);
    // The castle's left of 425 plus half its width of 190 is 520, and 15 less is 505.
    EXPECT_EQ(mark.rect.left, 425 + 95 - 15) << "15 left of the castle's centre";
    EXPECT_EQ(mark.rect.top, 1125 - 36) << "its bottom on the castle's top";
}

TEST(RestoreArmyPositions, OfTwoCampsInTheCastleTheHigherNumberedIsTheGarrison) {
    Load load;
    load.state.ArmyWaypoint1 = 1;
    // GarrisonArmy holds a single number, so with camps 1 and 3 both in the castle one of them has
    // to win.
    load.state.ArmyWaypoint3 = 1;
    load.state.ArmyExists3 = T;
    load.Restore();
    EXPECT_EQ(load.state.GarrisonArmy, 3);
    EXPECT_TRUE(load.view.IsShown(Map(MapControl::GarisonImg)));
    // Sharing a marker is allowed in the castle, unlike on the empty markers.
    EXPECT_EQ(load.state.ArmyMarker1, load.state.ArmyMarker3);
}

TEST(RestoreArmyPositions, WithNoCampInTheCastleTheMarkGoesAndTheGarrisonKeepsItsValue) {
    Load load;
    // No camp stands in the castle, yet the 2 survives the restore. A nonzero GarrisonArmy after a
    // load is therefore no proof that the castle is manned.
    load.state.GarrisonArmy = 2;
    load.view.SetObjectVisible(Map(MapControl::GarisonImg), true);
    load.Restore();
    EXPECT_EQ(load.state.GarrisonArmy, 2);
    EXPECT_FALSE(load.view.IsShown(Map(MapControl::GarisonImg)));
}

TEST(RestoreArmyPositions, OtherModesDoNothing) {
    // The values just below and just above the two working modes.
    for (const uint8_t mode : {0, 3}) {
        Load load;
        load.state.ArmyWaypoint1 = 1;
        load.scenario.RestoreArmyPositions(load.state, load.view, mode);
        EXPECT_EQ(load.state.ArmyMarker1, MapMarker::Waypoint(30));
        EXPECT_EQ(load.state.GarrisonArmy, 0);
        // The call log is empty too, so an unknown mode does not even redraw what is already
        // there.
        EXPECT_TRUE(load.view.calls.empty());
    }
}

// ---- Flags and skulls

// The three owners' flags of a place, as visible after mode 2: the player's, rival lord 1's, rival lord 2's.
std::array<bool, 3> FlagsAt(FakeScenarioView& view, uint8_t element) {
    return {view.IsShown(Map(MapControl::FlagImg, element)),
            view.IsShown(Map(MapControl::EFlagImg1, element)),
            view.IsShown(Map(MapControl::EFlagImg2, element))};
}

// Creates and shows all three owners' flags at one place, so that a test sees the wrong ones being
// taken down and not merely absent.
void RaiseEveryFlag(FakeScenarioView& view, uint8_t element) {
    for (const MapControl flags : {MapControl::FlagImg, MapControl::EFlagImg1, MapControl::EFlagImg2}) {
        view.CreateElement(Map(flags, element));
        view.SetObjectVisible(Map(flags, element), true);
    }
}

TEST(RestoreArmyPositions, EachMonumentShowsExactlyItsOwnersFlag) {
    struct Case {
        uint8_t owner;
        std::array<bool, 3> flags;
    };
    // Owner 0 takes all three flags down, while owner 7, which is no known owner, leaves all three
    // as they were raised.
    for (const Case& c :
         {Case{0, {false, false, false}}, Case{1, {true, false, false}}, Case{2, {false, true, false}},
          Case{3, {false, false, true}}, Case{7, {true, true, true}}}) {
        Load load;
        // Pairs the index in MonumentOwner with the object the flag stands on. The indexes 0, 2
        // and 7 are not consecutive, while the flags' element numbers are 1, 2 and 3.
        const std::array<std::pair<uint8_t, MapObject>, 3> monuments = {{{0, Map(MapControl::DolmenImg1)},
                                                                         {2, Map(MapControl::CrossImg1)},
                                                                         {7, Map(MapControl::StatueImg1)}}};
        for (uint8_t place = 1; place <= 3; ++place) {
            RaiseEveryFlag(load.view, place);
            load.state.MonumentOwner[monuments[place - 1U].first] = c.owner;
        }
        load.Restore();
        for (uint8_t place = 1; place <= 3; ++place) {
            EXPECT_EQ(FlagsAt(load.view, place), c.flags)
                << "owner " << int{c.owner} << " place " << int{place};
            // Owners 0 and 7 have no single flag whose place could be checked.
            if (c.owner < 1 || c.owner > 3) continue;
            const MapControl shown =
                std::array{MapControl::FlagImg, MapControl::EFlagImg1, MapControl::EFlagImg2}[c.owner - 1U];
            const MapRect site = load.view.Object(monuments[place - 1U].second).rect;
            const MapRect flag = load.view.Object(Map(shown, place)).rect;
            EXPECT_EQ(flag.left, site.left) << int{place};
            EXPECT_EQ(flag.top, site.top - 35) << int{place};
        }
    }
}

TEST(RestoreArmyPositions, AnOutpostShowsThePlayersFlagOnlyWhileHeHoldsIt) {
    Load load;
    RaiseEveryFlag(load.view, 4);
    RaiseEveryFlag(load.view, 5);
    // Outpost 1 uses flag element 4 and outpost 2 element 5. The first is the player's, the second
    // is not.
    load.state.OutpostState = {200, 100};
    load.Restore();
    // Holding the outpost also takes both rivals' flags down. At element 5 just the player's own
    // flag goes.
    EXPECT_EQ(FlagsAt(load.view, 4), (std::array{true, false, false}));
    const MapRect flag = load.view.Object(Map(MapControl::FlagImg, 4)).rect;
    EXPECT_EQ(flag.left, 190);
    EXPECT_EQ(flag.top, 420 - 35);
    EXPECT_EQ(FlagsAt(load.view, 5), (std::array{false, true, true})) << "a rival's flag is not touched";
}

TEST(RestoreArmyPositions, SkullsStandOverTheFirstTwoVillagesAtHealthThirtyOrLess) {
    for (const int16_t health : {30, 0}) {
        Load load;
        load.state.Health = health;
        // Puts village 1 in front of the other objects, so the stacking check below passes only if
        // the restore raises the skulls above it.
        load.view.BringToFront(Map(MapControl::VillageImg, 1));
        load.Restore();
        for (uint8_t village = 1; village <= 2; ++village) {
            const FakeObject& skull = load.view.Object(Map(MapControl::ScullImg, village));
            const MapRect site = load.view.Object(Map(MapControl::VillageImg, village)).rect;
            EXPECT_TRUE(skull.exists && skull.visible) << health;
            // The skull's left edge, not its middle, is on the village's centre line.
            EXPECT_EQ(skull.rect.left, site.left + site.width / 2) << health;
            EXPECT_EQ(skull.rect.top, site.top) << health;
            EXPECT_GT(skull.stacking, load.view.Object(Map(MapControl::VillageImg, 1)).stacking);
        }
        EXPECT_FALSE(load.view.IsShown(Map(MapControl::ScullImg, 3)));
    }
    Load healthy;
    healthy.state.Health = 31;
    for (uint8_t village = 1; village <= 2; ++village) {
        // Raised by hand, so that health 31 has to hide them.
        healthy.view.CreateElement(Map(MapControl::ScullImg, village));
        healthy.view.SetObjectVisible(Map(MapControl::ScullImg, village), true);
    }
    healthy.Restore();
    EXPECT_FALSE(healthy.view.IsShown(Map(MapControl::ScullImg, 1)));
    EXPECT_FALSE(healthy.view.IsShown(Map(MapControl::ScullImg, 2)));
}

TEST(RestoreArmyPositions, ModeTwoTwiceLeavesWhatOnceLeaves) {
    // Lists the visible flags and skulls by control and then by element, a fixed order that lets
    // two lists be compared directly.
    const auto shown = [](FakeScenarioView& view) {
        std::vector<std::string> names;
        for (const MapControl flags :
             {MapControl::FlagImg, MapControl::EFlagImg1, MapControl::EFlagImg2, MapControl::ScullImg}) {
            for (uint8_t element = 1; element <= 5; ++element) {
                if (view.IsShown(Map(flags, element))) names.push_back(MapObjectName(Map(flags, element)));
            }
        }
        return names;
    };
    Load load;
    // Index 0 holds 2, so rival lord 1's flag goes to place 1; index 2 holds 1, the player's at
    // place 2; index 7 holds 3, rival lord 2's at place 3.
    load.state.MonumentOwner = {2, 0, 1, 0, 0, 0, 0, 3, 0, 0};
    load.state.OutpostState = {200, 100};
    load.state.Health = 12;
    load.scenario.RestoreArmyPositions(load.state, load.view, 2);
    const std::vector<std::string> once = shown(load.view);
    load.scenario.RestoreArmyPositions(load.state, load.view, 2);
    EXPECT_EQ(shown(load.view), once);
    EXPECT_EQ(once, (std::vector<std::string>{"FlagImg(2)", "FlagImg(4)", "EFlagImg1(1)", "EFlagImg2(3)",
                                              "ScullImg(1)", "ScullImg(2)"}));
}

} // namespace
} // namespace thornmere
