// What a stage's new start places for its rules and shows on the map, on every stage whose set-up places
// its own waypoints: the villages', the siege and retreat waypoints, the home view, the castles' places, army
// camp 1 beside its marker with its ring and the war buildings' pictures; the objectives screen opens last. A
// row a stage; what a stage places besides stays in its own tests.

#include "common/CodecTestSupport.h"
#include "core/GameState.h"
#include "core/MapObject.h"
#include "scenario/Scenario.h"
#include "stages/StageRegistry.h"
#include "stages/StageStartState.h"
#include "support/FakeScenarioView.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace thornmere {
namespace {

using Place = std::array<int16_t, 2>;

struct StartPlacesRow {
    int stage;
    std::array<int, 3> villages;     // VillageWaypoint1..3
    uint8_t siege;                   // Rival1SiegeWaypoint
    std::optional<uint8_t> fallback; // FallbackWaypoint1, where rival lord 1 has a castle
    MapPoint home;                   // where the map is scrolled to
    std::optional<Place> castleView;
    std::optional<Place> castle; // the castle picture's centre
    std::optional<Place> rivalCastle;
    uint8_t campAt;                  // army camp 1's waypoint
    int warBuilding;                 // its picture (-1: the design's own)
    std::optional<int> warBuilding2; // rival lord 1's castle's picture
};

constexpr int Pic(MapPicture picture) {
    return static_cast<int>(picture);
}
constexpr std::nullopt_t kNone = std::nullopt;
constexpr int kDesigned = -1; // the map design's own picture
constexpr int kKeep = Pic(MapPicture::KeepRes), kBailey = Pic(MapPicture::BailyRes);
constexpr int kFort = Pic(MapPicture::FortRes), kStronghold = Pic(MapPicture::BunkerRes);
constexpr int kCastle = Pic(MapPicture::CastleRes);

// stage, villages, siege, fallback, home, castle view, castle, rival castle, camp at, war buildings 1 and 2
const StartPlacesRow kRows[] = {
    {3, {18, 29, 0}, 0, kNone, {0, -300}, kNone, kNone, kNone, 2, kDesigned, kNone},
    {6, {4, 56, 0}, 63, 62, {0, 0}, kNone, Place{454, 335}, Place{1545, 1190}, 2, kKeep, kBailey},
    {7, {4, 56, 0}, 63, 62, {0, 0}, kNone, Place{454, 335}, Place{1545, 1190}, 2, kFort, kFort},
    {8, {20, 0, 0}, 0, kNone, {0, 0}, kNone, Place{640, 500}, kNone, 2, kKeep, kNone},
    {9, {9, 34, 0}, 51, 50, {0, 0}, kNone, Place{1200, 890}, Place{260, 500}, 2, kFort, kStronghold},
    {10, {20, 0, 0}, 0, kNone, {0, 0}, kNone, Place{640, 500}, kNone, 2, kFort, kNone},
    {11, {27, 20, 0}, 21, 20, {0, 0}, kNone, kNone, kNone, 2, kKeep, kCastle},
    {12, {20, 0, 0}, 21, 20, {0, 0}, Place{0, 0}, Place{960, 250}, kNone, 20, kStronghold, kNone},
    {14, {33, 0, 0}, 0, kNone, {-250, 0}, Place{-250, 0}, Place{1060, 382}, kNone, 2, kDesigned, kNone},
    {15, {33, 0, 0}, 0, kNone, {-250, 0}, Place{-250, 0}, Place{1060, 382}, kNone, 2, kFort, kNone},
    {16, {4, 0, 0}, 0, kNone, {0, 0}, Place{0, 0}, Place{626, 505}, kNone, 2, kDesigned, kNone},
};

TEST(StageStartPlaces, TheRulesWaypointsTheCastlesAndCamp1AtItsMarker) {
    for (const StartPlacesRow& row : kRows) {
        SCOPED_TRACE("stage " + std::to_string(row.stage));
        const RegisteredStage* stage = FindRegisteredStage(RegisteredStages(), row.stage);
        ASSERT_NE(stage, nullptr);
        test::RegisteredStageStart start(*stage, 2, 11);
        GameState& s = start.state;
        test::FakeScenarioView& view = *start.view;

        EXPECT_EQ((std::array<int, 3>{s.VillageWaypoint1, s.VillageWaypoint2, s.VillageWaypoint3}),
                  row.villages);
        EXPECT_EQ(int{s.Rival1SiegeWaypoint}, int{row.siege});
        if (row.fallback) {
            EXPECT_EQ(int{s.FallbackWaypoint1}, int{*row.fallback});
        }
        EXPECT_EQ(view.scrolledTo, row.home);
        if (row.castleView) {
            EXPECT_EQ(s.CastleView, *row.castleView);
        }
        if (row.castle) {
            EXPECT_EQ(s.CastlePosition, *row.castle);
        }
        if (row.rivalCastle) {
            EXPECT_EQ(s.Rival1CastlePos, *row.rivalCastle);
        }

        EXPECT_EQ(int{s.SelectedArmy}, 1);
        EXPECT_EQ(s.ArmyMarker1, MapMarker::Waypoint(row.campAt));
        EXPECT_EQ(s.ArmyMarker2, MapMarker::EmptyOf(2));
        EXPECT_EQ(s.ArmyMarker3, MapMarker::EmptyOf(3));
        const MapRect marker = view.ObjectRect(Map(MapControl::WalkTo, row.campAt));
        const MapRect camp = view.ObjectRect(Map(MapControl::ArmyCampImg, 1));
        EXPECT_EQ((MapPoint{camp.left, camp.top}),
                  (MapPoint{marker.left, static_cast<int16_t>(marker.top - 25)}))
            << "camp 1 stands above its marker";
        EXPECT_TRUE(view.IsShown(Map(MapControl::ArmyCampImg, 1)));
        EXPECT_TRUE(view.IsShown(Map(MapControl::SelectorImg, 0)));
        EXPECT_FALSE(view.IsShown(Map(MapControl::ArmyCampImg, 2)));

        EXPECT_EQ(view.Object(Map(MapControl::WarBuilding)).picture, row.warBuilding) << "the war building";
        if (row.warBuilding2) {
            EXPECT_EQ(view.Object(Map(MapControl::WarBuilding2)).picture, *row.warBuilding2)
                << "rival lord 1's castle";
        }
        EXPECT_TRUE(view.Called("ShowObjectives"));
    }
}

} // namespace
} // namespace thornmere
