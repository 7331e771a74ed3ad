// Stage 13's map: where its sites stand beside their waypoints, the map animations by name and a new army
// placed at an outpost.

#include "support/FakeScenarioView.h"

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "core/GameState.h"
#include "scenario/ScenarioShared.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace thornmere {
namespace {

using test::FakeScenarioView;

using test::NoRivalLords;

// Strict comparisons let rectangles touch without overlapping: one from 0 to 10 and one starting
// at 10 share an edge and no pixel. Both axes must intersect for a hit.
bool Overlap(MapRect a, MapRect b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The pixels between two rectangles, along the axis on which they lie apart most.
int Gap(MapRect a, MapRect b) {
    // At most one of the two differences is positive, depending on which rectangle comes first,
    // and the 0 covers an overlap on this axis. Rectangles 30 pixels apart across and 80 apart
    // down have a gap of 80; ones that overlap have a gap of 0.
    const int dx = std::max({0, b.left - (a.left + a.width), a.left - (b.left + b.width)});
    const int dy = std::max({0, b.top - (a.top + a.height), a.top - (b.top + b.height)});
    return std::max(dx, dy);
}

// Returns the first placement of the object in the layout, or nothing, which lets a test report a
// missing site by name instead of failing on a bad lookup.
std::optional<MapPlacement> Placed(MapObject object) {
    for (const MapPlacement& place : Stage13Layout()) {
        if (place.object == object) return place;
    }
    return std::nullopt;
}

// Several sites share a waypoint: each rebel army stands at its village (17 and 60), and each
// siege picture at its war building (1 and 65). The waypoint number therefore does not identify a
// site; the object does.
TEST(Stage13Layout, TheMapHoldsEverySiteOfTheStage) {
    const std::vector<std::pair<MapObject, uint8_t>> sites = {
        {Map(MapControl::WarBuilding), 1},
        {Map(MapControl::WarBuilding2), 65},
        {Map(MapControl::VillageImg, 1), 17},
        {Map(MapControl::VillageImg, 2), 60},
        {Map(MapControl::WindmillImg, 1), 19},
        {Map(MapControl::WindmillImg, 2), 78},
        {Map(MapControl::WindmillImg, 3), 67},
        {Map(MapControl::OutpostImg, 1), 26},
        {Map(MapControl::OutpostImg, 2), 56},
        {Map(MapControl::DolmenImg1), 84},
        {Map(MapControl::CrossImg1), 34},
        {Map(MapControl::StatueImg1), 82},
        {Map(MapControl::ChestImg, 1), 45},
        {Map(MapControl::AlliesArmyImg, 1), 33},
        {Map(MapControl::OutLawArmyImg, 1), 73},
        {Map(MapControl::OutLawArmyImg, 2), 66},
        {Map(MapControl::OutLawArmyImg, 3), 25},
        {Map(MapControl::RebelionArmyImg, 1), 17},
        {Map(MapControl::RebelionArmyImg, 2), 60},
        {Map(MapControl::SiegeImg2), 65},
        {Map(MapControl::SiegeImg), 1},
    };
    for (const auto& [object, waypoint] : sites) {
        const auto place = Placed(object);
        // Stops the test before the optional is dereferenced when a site is absent.
        ASSERT_TRUE(place.has_value()) << MapObjectName(object);
        EXPECT_EQ(place->waypoint, waypoint) << MapObjectName(object);
    }
    for (uint8_t plot = 1; plot <= 10; ++plot)
        EXPECT_TRUE(Placed(Map(MapControl::FieldImg, plot))) << int{plot};
    // Like the field plots above it, the battlefield only has to be present; no waypoint is
    // required of it here.
    EXPECT_TRUE(Placed(Map(MapControl::BattlefieldImg1)));
    // The encounters' enemies stand beside their waypoints too.
    for (const Encounter& encounter : Stage13Encounters()) {
        // The flag chooses the picture: outlaw encounters use the outlaw images and all others the
        // rebel images, with the encounter's index as the image index.
        const MapControl control = encounter.flag == EncounterFlag::OutlawArmyOn
                                       ? MapControl::OutLawArmyImg
                                       : MapControl::RebelionArmyImg;
        const auto place = Placed(Map(control, encounter.index));
        ASSERT_TRUE(place.has_value()) << int{encounter.waypoint};
        // Measured against the waypoint named by the encounter itself, so a picture moved in the
        // layout but not in the encounter table is noticed once they lie more than 100 pixels
        // apart.
        EXPECT_LE(Gap(place->rect, WaypointGraph(Stage13Waypoints()).MarkerRect(encounter.waypoint)), 100)
            << int{encounter.waypoint};
    }
}

// Checks the layout's geometry for every site, so a new or moved site is covered without changing
// the test: inside the surface, off every waypoint marker, off every other site, and within 100
// pixels of its own waypoint.
TEST(Stage13Layout, SitesLieOnTheMapBesideTheirWaypointsAndClearOfMarkersAndEachOther) {
    const WaypointGraph graph(Stage13Waypoints());
    const MapRect surface = Stage13Data().Map.Surface;
    EXPECT_GE(surface.width, 1670);
    EXPECT_GE(surface.height, 1310);
    // The right and bottom edges may equal the surface size, since a rectangle's last pixel lies
    // one before left plus width.
    const auto inside = [&](MapRect r) {
        return r.left >= 0 && r.top >= 0 && r.left + r.width <= surface.width &&
               r.top + r.height <= surface.height;
    };
    for (const WaypointRow& row : graph.Rows()) EXPECT_TRUE(inside(graph.MarkerRect(row.waypoint)));

    const auto layout = Stage13Layout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const MapPlacement& site = layout[i];
        // The surface has its own row in the layout but is the ground on which everything lies, so
        // it would overlap every site and marker.
        if (site.object.control == MapControl::MapSurface) continue;
        const std::string name = MapObjectName(site.object);
        EXPECT_TRUE(inside(site.rect)) << name;
        for (const WaypointRow& row : graph.Rows()) {
            EXPECT_FALSE(Overlap(site.rect, graph.MarkerRect(row.waypoint)))
                << name << " on marker " << int{row.waypoint};
        }
        // Starting at i + 1 tests each pair once and never compares a site with itself.
        for (std::size_t j = i + 1; j < layout.size(); ++j) {
            if (layout[j].object.control == MapControl::MapSurface) continue;
            EXPECT_FALSE(Overlap(site.rect, layout[j].rect))
                << name << " on " << MapObjectName(layout[j].object);
        }
        // Waypoint 0 means that the site belongs to none. For the others the waypoint must exist
        // in the graph before its marker can be measured.
        if (site.waypoint != 0) {
            ASSERT_TRUE(graph.HasWaypoint(site.waypoint)) << name;
            EXPECT_LE(Gap(site.rect, graph.MarkerRect(site.waypoint)), 100) << name;
        }
    }
}

// ---- Map animations

TEST(MapAnimations, EachNameSwitchesItsTimerAndNoOtherNameAnything) {
    // The names are matched exactly as spelled here, including "watterfall"; correcting a name on
    // one side alone would leave its timer unswitched.
    const std::vector<std::pair<std::string_view, AnimationTimer>> names = {
        {"cave", AnimationTimer::CaveTimer},
        {"watterfall", AnimationTimer::WatterFallTimer},
        {"windmill", AnimationTimer::WindMillTimer},
        {"garry", AnimationTimer::GarryTimer},
        {"chapel", AnimationTimer::ChapelTimer},
        {"gchapel", AnimationTimer::GChapelTimer},
        {"hut", AnimationTimer::HutTimer},
        {"chest", AnimationTimer::ChestTimer},
        {"fish", AnimationTimer::FishTimer},
        {"bird", AnimationTimer::BirdTimer},
        {"selector", AnimationTimer::RingSelectorTimer}};
    NoRivalLords rivals;
    Stage13Scenario scenario(Stage13Data(), rivals);
    for (const auto& [name, timer] : names) {
        // A new view for each name starts with no timers recorded, so a size of 1 proves that the
        // call switched this timer and no other.
        FakeScenarioView view(Stage13Data());
        scenario.StartAnimation(view, name);
        EXPECT_TRUE(view.TimerOn(timer)) << name;
        EXPECT_EQ(view.timers.size(), 1U) << name;
        scenario.StopAnimation(view, name);
        EXPECT_FALSE(view.TimerOn(timer)) << name;
    }
    FakeScenarioView view(Stage13Data());
    // Near misses: other letter case, an empty name, an added digit and a trailing space. None may
    // match, and neither starting nor stopping may leave an entry in timers.
    for (const std::string_view other : {"Cave", "CAVE", "", "wave", "fish2", "cave "}) {
        scenario.StartAnimation(view, other);
        scenario.StopAnimation(view, other);
    }
    EXPECT_TRUE(view.timers.empty());
}

TEST(MapAnimations, AllSwitchTogetherInTheTablesOrder) {
    NoRivalLords rivals;
    Stage13Scenario scenario(Stage13Data(), rivals);
    FakeScenarioView view(Stage13Data());
    scenario.SetMapAnimations(view, Bool16::True());
    ASSERT_EQ(view.calls.size(), 11U);
    for (std::size_t i = 0; i < view.calls.size(); ++i)
        EXPECT_EQ(view.calls[i], "Start " + std::to_string(i));
    // Emptied so that the stop calls count from index 0 again; index 8 is the fish timer in both
    // directions.
    view.calls.clear();
    scenario.SetMapAnimations(view, Bool16::False());
    ASSERT_EQ(view.calls.size(), 11U);
    EXPECT_EQ(view.calls[8], "Stop 8") << "the fish timer stops; a jump under way ends by itself";
    for (const auto& [timer, on] : view.timers) EXPECT_FALSE(on);
}

// ---- A new army at an outpost

TEST(PlaceArmyCamp, ANewCampStandsOnItsOutpostsWaypoint) {
    // Camps 1 to 3 and outposts 1 and 2 are valid, in any combination: camp 3 at outpost 1 stands
    // on waypoint 26. An outpost of 0 or 3, or a camp of 0 or 4, must be ignored entirely.
    struct Case {
        uint8_t camp, site;
        uint8_t waypoint; // 0: nothing happens
    };
    for (const Case c : {Case{2, 2, 56}, Case{1, 1, 26}, Case{3, 1, 26}, Case{2, 3, 0}, Case{2, 0, 0},
                         Case{4, 1, 0}, Case{0, 2, 0}}) {
        GameState state;
        state.Rival1.RivalAlive = Bool16::True();
        // Gives camp 2 an empty marker first, so that a placement has something to replace and a
        // refused call has a known value to keep.
        state.ArmyMarker2 = MapMarker::EmptyOf(2);
        FakeScenarioView view(Stage13Data());
        NoRivalLords rivals;
        Stage13Scenario scenario(Stage13Data(), rivals);
        const GameState before = state;
        scenario.PlaceArmyCamp(state, view, c.camp, c.site);
        const std::string label = std::to_string(c.camp) + "/" + std::to_string(c.site);
        if (c.waypoint == 0) {
            EXPECT_EQ(static_cast<const SavedState&>(state), static_cast<const SavedState&>(before)) << label;
            // Checked by itself in addition to the saved part, so that the marker is compared
            // whether or not SavedState includes it.
            EXPECT_EQ(state.ArmyMarker2, before.ArmyMarker2) << label;
            for (uint8_t camp = 1; camp <= 3; ++camp) {
                EXPECT_FALSE(view.IsShown(Map(MapControl::ArmyCampImg, camp))) << label;
            }
            continue;
        }
        // The camp's position is kept twice, as a marker and as a waypoint number, and a placement
        // has to set both alike.
        EXPECT_EQ(Camp(state, c.camp).Marker, MapMarker::Waypoint(c.waypoint)) << label;
        EXPECT_EQ(Camp(state, c.camp).Waypoint, c.waypoint) << label;
        const test::FakeObject& image = view.Object(Map(MapControl::ArmyCampImg, c.camp));
        const MapRect marker = WaypointGraph(Stage13Waypoints()).MarkerRect(c.waypoint);
        EXPECT_TRUE(image.visible) << label;
        EXPECT_EQ(image.picture, static_cast<int>(MapPicture::SoldierRes2)) << label;
        EXPECT_EQ(image.rect.left, marker.left) << label;
        // The camp picture is lined up with the marker's left edge and raised 25 pixels: with a
        // marker top of 200 the picture starts at 175.
        EXPECT_EQ(image.rect.top, marker.top - 25) << label;
    }
}

// Carries one call's result into the next: the marker written by PlaceArmyCamp is what
// ShowReachableWaypoints starts from. Camp 2 at outpost 2 stands on waypoint 56, and only its
// neighbours 55 and 57 become visible, not 56 itself.
TEST(PlaceArmyCamp, ARightClickThenShowsTheOutpostsNeighbours) {
    GameState state;
    FakeScenarioView view(Stage13Data());
    NoRivalLords rivals;
    Stage13Scenario scenario(Stage13Data(), rivals);
    scenario.PlaceArmyCamp(state, view, 2, 2);
    scenario.ShowReachableWaypoints(state, view, state.ArmyMarker2);
    EXPECT_EQ(view.VisibleMarkers(), (std::vector<uint8_t>{55, 57}));
}

} // namespace
} // namespace thornmere
