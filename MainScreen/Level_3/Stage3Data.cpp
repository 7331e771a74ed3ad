// Stage 3's start values, scout, dialogs, animations and goal, over stage 2's rules.

#include "Level_3/Stage3Data.h"

#include "Level_2/Stage2Data.h"
#include "StageList.h"
#include "core/GameState.h"
#include "core/Monument.h"
#include "core/TutorialHooks.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr Bool16 kFalse = Bool16::False();
constexpr uint8_t kStage = 3;

NeutralUnits Stage3NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {
        .Archer = 200, .ClubMan = 320, .SwordMan = 30, .Helebarder = 85, .TwoHand = 65, .Enginer = 3};
    forces.Force[kOutlawBand2] = {.Archer = 254, .ClubMan = 45, .Helebarder = 300, .Enginer = 2};
    forces.Force[kOutlawBand3] = kCampaignOutlawBand3;
    return forces;
}

// The campaign's start with its armoury by difficulty; blacksmith, barracks and market; only outlaw
// band 1 on the map, the other two bands' rosters ready.
StageStartValues Stage3StartValues() {
    StageStartValues s = CampaignStartValues();
    s.StageNumber = FindStageListing(kStage)->Number;
    s.ChestState = {1, 0, 0};
    s.BuiltFlags = {kTrue, kTrue, kFalse, kTrue, kFalse, kFalse, kFalse, kFalse, kFalse, kFalse};
    s.ArmySize1 = 308;
    s.ArmyUnits1 = {.Monk = 1, .Archer = 130, .ClubMan = 56, .SwordMan = 35, .Helebarder = 81, .Enginer = 5};
    s.Neutral = Stage3NeutralForces();
    s.OutlawArmyOn = {kTrue, kFalse, kFalse};
    return s;
}

constexpr std::array<SkullPlace, 2> kSkulls = {{
    {1, Map(MapControl::VillageImg, 1)},
    {2, Map(MapControl::VillageImg, 2)},
}};

// The scout's three monuments lie among the map's hidden objects: a success makes one the player's without
// a flag. Their elements lie past every site's, so that no flag could ever stand on another site.
const ScoutRules kScout{
    130,
    {{
        {1, {11 + monument::AncientDolmen, monument::AncientDolmen, StageObject("ADolmenImg1")}, false},
        {2, {11 + monument::Statue, monument::Statue, Map(MapControl::StatueImg1)}, false},
        {3, {11 + monument::Chapel, monument::Chapel, StageObject("ChapelImg1")}, false},
    }},
    false};

// The special-units button's mini map offers the dolmen alone; its third icon stays where the dialog's
// design put it.
constexpr std::array<ScoutIcon, 3> kScoutIcons = {{
    {ScoutIconShown::OverSite, Map(MapControl::DolmenImg1), monument::Dolmen},
    {ScoutIconShown::Hidden, {}, 0},
    {ScoutIconShown::AsDesigned, {}, 0},
}};

// The recruiting of the top menu teaches monks, archers, clubmen, swordsmen and halberdiers; the smith makes
// no two-handed swords, maces or pikes; the covert units' button stays disabled (its key still opens them).
constexpr auto kWithheld = Joined(std::array<WithheldControl, 4>{{{"BlacksmithFrm", "TwoHandBtn"},
                                                                  {"BlacksmithFrm", "MaceBtn"},
                                                                  {"BlacksmithFrm", "PikeBtn"},
                                                                  {"MenuTop", "SpecialBtn"}}},
                                  kTopMenuTeachesFiveUnits);

// "cave", "wave" and "fish2" switch nothing on this map.
constexpr std::array<AnimationName, 5> kAnimations = {{
    {"windmill", AnimationTimer::WindMillTimer},
    {"garry", AnimationTimer::GarryTimer},
    {"fish", AnimationTimer::FishTimer},
    {"bird", AnimationTimer::BirdTimer},
    {"selector", AnimationTimer::RingSelectorTimer},
}};

// Hiding and bringing to the front go over markers 1 to 29 alone.
constexpr std::array<WaypointRange, 1> kMarkers = {{{1, 29}}};

// One line: outlaw band 1 gone and village 2 below 100 (neither the free village nor the player's intact
// one). Lines 48..53 of the levels table; the first chapter's intro.
const ObjectiveRules kObjectives{{48, 49, 50, 51, 52, 53},
                                 {[](const GameState& s, const TutorialHooks&) {
                                     return s.OutlawArmyOn[0].raw == 0 && s.VillageState[1] < 100;
                                 }},
                                 {"Beat the outlaw band and plunder village 2"},
                                 1,
                                 StageIntroTexts{17, 22}};

} // namespace

namespace {

// The markers that carry the site marker picture: the castle and the sites beside the roads.
constexpr std::array<uint8_t, 5> kSiteMarkers = {1, 17, 18, 23, 29};

} // namespace

const StageData& Stage3Data() {
    static const StageData data = [] {
        StageData d = Stage2Data();
        d.Start = Stage3StartValues();
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(kStage)->SaveExtension,
            .CastleView = {0, -300},
            .VillageWaypoints = {18, 29, 0},
            // The markers reach 1207 x 980 pixels; the castle view (0, -300) must leave no gap above the
            // bottom bar on the tallest screen (1024 pixels less the bar's 15), so the picture is 1310 high.
            .Surface = {0, 0, 1210, 1310},
            .CastleImage = StageObject("WarBuilding1_2"),
            // An absent camp parks on its own empty marker after a load, as it does in play.
            .OwnParkingAfterLoad = true,
        };
        d.Waypoints = Stage3Waypoints();
        d.Layout = Stage3Layout();
        d.SiteMarkers = kSiteMarkers;
        d.Encounters = Stage3Encounters();
        d.MonumentFlags = {};
        d.OutpostFlags = {};
        d.Skulls = kSkulls;
        d.Scout = kScout;
        d.Animations = kAnimations;
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.CountyName = 140;
        d.Overview = OverviewRules{};
        d.Diplomacy = DiplomacyRules{};
        d.Markers = kMarkers;
        d.SpecialButton = SpecialUnitsButton::TwoIcons;
        d.ScoutIcons = kScoutIcons;
        d.QuarryShutWhileRival1Lives = false;
        // The castle image's hover is the shared one: "General " with the player's flag following the
        // pointer.
        d.CastleSites = {};
        return d;
    }();
    return data;
}

} // namespace thornmere
