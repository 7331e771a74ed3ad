// Every registered stage's map as its program lays it out, on the real map window: after the set-up and after
// loading its own first save, each image that shows on the map is one the stage's layout places (or an
// element of a control array that the stage raised over a site), none stands at the map's top-left corner
// unless the layout puts it there, and no image was made after the design but a control-array element. A
// stage joins by its registry line.

#include "../../platform/system/QtTestApp.h"
#include "PictureControls.h"
#include "StageStartState.h"
#include "art/MapSiteArt.h"
#include "common/CodecTestSupport.h"
#include "core/GameState.h"
#include "core/SaveGameModule.h"
#include "core/TutorialHooks.h"
#include "map/Camp1Frm.h"
#include "map/MapSitesWiring.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "scenario/Scenario.h"
#include "stages/StageRegistry.h"
#include "support/RecordingMapDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace thornmere {
namespace {

using test::ScratchFolder;

// The images the stage's design places, by name, with their design places: the layout's rows, the markers
// of the waypoint graph and the three army camps.
std::map<std::string, MapRect> DesignPlaces(const StageData& data) {
    std::map<std::string, MapRect> places;
    for (const MapPlacement& row : data.Layout) {
        if (row.object.control == MapControl::MapSurface || row.start == DesignStart::Held) continue;
        places[MapObjectName(row.object)] = row.rect;
    }
    for (const WaypointRow& row : data.Waypoints)
        places[MapObjectName(Map(MapControl::WalkTo, row.waypoint))] = {row.marker.x, row.marker.y, 0, 0};
    for (uint8_t camp = 1; camp <= 3; ++camp) places[MapObjectName(Map(MapControl::ArmyCampImg, camp))] = {};
    return places;
}

bool IsArrayElement(const std::string& name) {
    return name.find('(') != std::string::npos;
}

// A stage's program from its registry line up to its map with the design placed, in a game folder of its
// own (no pictures: each is a placeholder), the load flag clear, the selector rings and status icons on.
class LaidOutStage {
  public:
    explicit LaidOutStage(const RegisteredStage& stage) : scenario_(stage.MakeScenario()) {
        test::PrepareStageStart(state, folder_, stage.Listing.Number, 4242);
        state.GameOptions.ShowStatusIcons = Bool16::True();
        state.GameOptions.MapAnimations = Bool16::True();
        timers_ = std::make_unique<TimerFrm>(state);
        map_ = std::make_unique<Camp1Frm>(state, *scenario_, tutorial_, dialogs_, *timers_, nullptr);
        map_->SetExitProgram([] {});
        map_->Form_Load();
        map_->Views().PlaceDesign(scenario_->Data());
        design_ = SurfaceImages();
        places_ = DesignPlaces(scenario_->Data());
    }
    ~LaidOutStage() {
        // The map's site handlers watch the map's images: they go first, while the map is whole.
        delete static_cast<QObject*>(&map_->Sites());
        map_.reset();
    }
    LaidOutStage(const LaidOutStage&) = delete;
    LaidOutStage& operator=(const LaidOutStage&) = delete;

    void SetUp() { scenario_->SetUpNewStage(state, map_->Views()); }
    LoadResult LoadFirstSave() { return LoadSaveGame(state, "FirstSave", map_->Views()); }

    // What is wrong with the map's images now, one line a fault.
    [[nodiscard]] std::vector<std::string> Faults(bool placedByLogic = true) const {
        std::vector<std::string> faults;
        for (const ImageControl* image : Surface().findChildren<ImageControl*>(Qt::FindDirectChildrenOnly)) {
            const std::string name = image->objectName().toStdString();
            const bool element = IsArrayElement(name);
            if (!design_.contains(name) && !element) faults.push_back(name + " was made after the design");
            if (image->isHidden()) continue;
            // The flags' and the skull's template is the pattern their elements are made from, and the hover
            // flag: never shown on its own place.
            for (const char* array : {"FlagImg(0)", "EFlagImg1(0)", "EFlagImg2(0)", "ScullImg(0)"})
                if (name == array) faults.push_back(name + ", a template, shows");
            const auto place = places_.find(name);
            // The design's own images (the rival lords' camps, the garrison marks) show where the logic puts
            // them, once it has.
            if (place == places_.end() && !element && !placedByLogic)
                faults.push_back(name + " shows but no layout row places it");
            const bool atCorner = image->pos() == QPoint(0, 0);
            const bool placedAtCorner =
                place != places_.end() && place->second.left == 0 && place->second.top == 0;
            if (atCorner && !placedAtCorner) faults.push_back(name + " shows at the map's top-left corner");
        }
        return faults;
    }

    [[nodiscard]] Camp1Frm& Map() { return *map_; }
    [[nodiscard]] const std::map<std::string, MapRect>& Places() const { return places_; }
    [[nodiscard]] std::vector<std::string>& ShownDialogs() { return dialogs_.Shown; }

    GameState state;

  private:
    [[nodiscard]] QWidget& Surface() const { return *map_->Controls().Find("MapSurface"); }
    [[nodiscard]] std::set<std::string> SurfaceImages() const {
        std::set<std::string> names;
        for (const ImageControl* image : Surface().findChildren<ImageControl*>(Qt::FindDirectChildrenOnly))
            names.insert(image->objectName().toStdString());
        return names;
    }

    ScratchFolder folder_;
    std::unique_ptr<Scenario> scenario_;
    StageTutorialHooks tutorial_;
    test::RecordingMapDialogs dialogs_;
    std::unique_ptr<TimerFrm> timers_;
    std::unique_ptr<Camp1Frm> map_;
    std::set<std::string> design_;
    std::map<std::string, MapRect> places_;
};

TEST(StageLayout, EveryShownImageIsPlacedByTheStagesLayoutAfterTheSetUpAndAfterALoad) {
    for (const RegisteredStage& stage : RegisteredStages()) {
        SCOPED_TRACE("stage " + std::to_string(stage.Listing.Number));
        LaidOutStage laid(stage);
        EXPECT_EQ(laid.Faults(false), std::vector<std::string>{}) << "with the design placed";
        laid.SetUp();
        EXPECT_EQ(laid.Faults(), std::vector<std::string>{}) << "after the set-up";
        ASSERT_EQ(laid.LoadFirstSave(), LoadResult::Loaded);
        EXPECT_EQ(laid.Faults(), std::vector<std::string>{}) << "after loading the first save";
    }
}

// The production sites on each stage's map (the tutorial is 18): wood-cutter, quarry, mine.
struct SitesRow {
    uint8_t stage;
    std::array<bool, 3> sites;
};
constexpr bool Y = true;
constexpr bool N = false;
constexpr SitesRow kProductionSites[] = {
    {1, {Y, N, N}},  {2, {N, N, N}},  {3, {N, N, N}},  {4, {Y, N, N}},  {5, {N, Y, Y}},  {6, {Y, Y, N}},
    {7, {Y, Y, N}},  {8, {Y, N, Y}},  {9, {Y, Y, Y}},  {10, {Y, N, Y}}, {11, {Y, N, Y}}, {12, {Y, N, Y}},
    {13, {Y, Y, Y}}, {14, {Y, N, Y}}, {15, {Y, N, Y}}, {16, {Y, Y, Y}}, {17, {N, N, N}}, {18, {Y, N, N}},
};

// Each site the table gives stands whole and in sight on the map surface after the set-up, the others are
// out of play, and the realm overview's shortcut to a site opens its dialog exactly where the map has it.
TEST(StageLayout, EachMapHasItsProductionSitesAndTheOverviewsShortcutsActExactlyThere) {
    struct Site {
        WorkSite site;
        const char* image;
        const char* dialog;
    };
    const Site sites[] = {{WorkSite::Wood, "WoodCutterImg1", "WoodFrm"},
                          {WorkSite::Stone, "StoneCutterImg1", "Stonefrm"},
                          {WorkSite::Ore, "OreCutterImg1", "OreFrm"}};
    for (const RegisteredStage& stage : RegisteredStages()) {
        const uint8_t number = stage.Listing.Number;
        SCOPED_TRACE("stage " + std::to_string(number));
        const auto row = std::find_if(std::begin(kProductionSites), std::end(kProductionSites),
                                      [number](const SitesRow& r) { return r.stage == number; });
        ASSERT_NE(row, std::end(kProductionSites)) << "a registered stage the table does not give";
        LaidOutStage laid(stage);
        laid.SetUp();
        // No rival lord and no restrictions: every site's own handler opens its dialog.
        laid.state.Rival1.RivalAlive = Bool16::False();
        laid.state.Rival2.RivalAlive = Bool16::False();
        laid.state.RestrictionsOn = Bool16::False();
        const QRect surface = laid.Map().Controls().Find("MapSurface")->rect();
        for (std::size_t i = 0; i < std::size(sites); ++i) {
            const bool expected = row->sites.at(i);
            const ImageControl* image = laid.Map().Views().ObjectOnMap(sites[i].image);
            EXPECT_EQ(image != nullptr, expected) << sites[i].image << " on the map surface";
            if (image != nullptr) {
                EXPECT_FALSE(image->isHidden()) << sites[i].image;
                EXPECT_TRUE(surface.contains(image->geometry())) << sites[i].image << " stands off the map";
                // Clear of the design's other images (the markers show only while offered).
                for (const auto& [name, place] : laid.Places()) {
                    const QRect other(place.left, place.top, place.width, place.height);
                    if (name != sites[i].image && other.intersects(image->geometry()))
                        ADD_FAILURE() << sites[i].image << " stands over " << name;
                }
            }
            laid.ShownDialogs().clear();
            laid.Map().Sites().SiteShortcut(sites[i].site);
            EXPECT_EQ(laid.ShownDialogs(),
                      expected ? std::vector<std::string>{sites[i].dialog} : std::vector<std::string>{})
                << "the overview's shortcut to " << sites[i].image;
        }
    }
}

// The waypoints whose markers stand beside a map site, by stage; the stages not named carry the common path
// marker everywhere.
const std::map<uint8_t, std::set<uint8_t>> kSiteMarkers = {
    {1, {1, 22, 27, 28, 38, 47}},
    {2, {1, 22, 36, 42, 50, 54, 56, 62, 67, 70, 79, 81}},
    {3, {1, 17, 18, 23, 29}},
    {4, {1, 22, 27, 28, 38, 47}},
    {5, {1, 7, 8, 25, 30}},
    {6, {1, 4, 6, 12, 19, 28, 41, 42, 55, 56, 63}},
    {7, {1, 4, 12, 19, 28, 41, 42, 55, 56, 63}},
    {8, {1, 15, 16, 20, 33, 40, 55}},
    {9, {1, 9, 15, 18, 29, 33, 34, 42, 51}},
    {10, {1, 15, 16, 20, 33, 40, 55}},
};

// Each marker of each map carries the picture of its kind: the site marker beside a map site, the common path
// marker elsewhere.
TEST(StageLayout, EachMarkerCarriesTheSiteOrThePathMarkerPicture) {
    const QSize size(kMarkerWidth, kMarkerHeight);
    const QImage site = MapSiteArt(kSiteMarkerPicture, size);
    const QImage path = MapSiteArt("WalkTo", size);
    ASSERT_NE(site, path);
    for (const RegisteredStage& stage : RegisteredStages()) {
        const uint8_t number = stage.Listing.Number;
        SCOPED_TRACE("stage " + std::to_string(number));
        const auto listed = kSiteMarkers.find(number);
        const std::set<uint8_t> beside = listed != kSiteMarkers.end() ? listed->second : std::set<uint8_t>{};
        LaidOutStage laid(stage);
        std::set<uint8_t> carrying;
        for (const WaypointRow& row : stage.MakeScenario()->Data().Waypoints) {
            const ImageControl* marker =
                laid.Map().Views().ObjectOnMap(MapObjectName(Map(MapControl::WalkTo, row.waypoint)));
            ASSERT_NE(marker, nullptr) << int{row.waypoint};
            if (marker->Picture() == site)
                carrying.insert(row.waypoint);
            else
                EXPECT_EQ(marker->Picture(), path) << "marker " << int{row.waypoint};
        }
        EXPECT_EQ(carrying, beside);
    }
}

} // namespace
} // namespace thornmere
