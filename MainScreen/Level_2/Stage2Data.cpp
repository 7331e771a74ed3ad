// Stage 2's start values, flags, scout, objectives and animations.

#include "Level_2/Stage2Data.h"

#include "StageList.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr Bool16 kFalse = Bool16::False();

NeutralUnits Stage2NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {.Archer = 65, .ClubMan = 59, .Helebarder = 123, .Enginer = 1};
    forces.Force[kOutlawBand2] = {.Archer = 254, .ClubMan = 45, .Helebarder = 300, .Enginer = 2};
    forces.Force[kOutlawBand3] = kCampaignOutlawBand3;
    forces.Force[kOutlawBand3].SwordMan = 100;
    return forces;
}

// The start values: the campaign's values by difficulty and drawn values (its cave and ruins guardians too),
// a small realm without a castle, its treasure chest, the three outlaw bands and both allied armies waiting,
// and no rival lord in play.
StageStartValues Stage2StartValues() {
    StageStartValues s = CampaignStartValues();
    s.StageNumber = FindStageListing(2)->Number;
    s.ChestState = {1, 0, 0};
    // Blacksmith, barracks and market; no stables and no fortification yet.
    s.BuiltFlags = {kTrue, kTrue, kFalse, kTrue, kFalse, kFalse, kFalse, kFalse, kFalse, kFalse};
    s.ArmySize1 = 303;
    s.ArmyUnits1 = {.Monk = 2, .Archer = 88, .ClubMan = 110, .SwordMan = 98, .Enginer = 5};
    s.Neutral = Stage2NeutralForces();
    s.OutlawArmyOn = {kTrue, kTrue, kTrue};
    s.AlliesWaiting1 = kTrue;
    s.AlliesWaiting2 = kTrue;
    return s;
}

constexpr std::array<MonumentFlag, 3> kMonumentFlags = {{
    {1, monument::Dolmen, Map(MapControl::DolmenImg1)},
    {2, monument::AncientDolmen, StageObject("ADolmenImg1")},
    {3, monument::Obelisk, Map(MapControl::ObeliskImg1)},
}};

constexpr std::array<OutpostFlag, 1> kOutpostFlags = {{{4, 0, Map(MapControl::OutpostImg, 1)}}};

constexpr std::array<SkullPlace, 3> kSkulls = {{
    {1, Map(MapControl::VillageImg, 1)},
    {2, Map(MapControl::VillageImg, 2)},
    {3, Map(MapControl::VillageImg, 3)},
}};

// The scout goes to the tavern (1) or the great chapel (2); neither stands on this map, so a success makes
// the monument the player's without a flag to show. Target 3 claims nothing, and no clip is asked for.
const ScoutRules kScout{130,
                        {{
                            {1, {5, monument::Tavern, StageObject("TavernImg1")}, false},
                            {2, {6, monument::GreatChapel, Map(MapControl::GChapelImg1)}, false},
                        }},
                        false};

bool Off(Bool16 flag) {
    return flag.raw == 0;
}

// Both allied armies joined; the three outlaw bands beaten; 6500 crops and 1200 cattle. Lines 42..47 of the
// levels table; the first chapter's intro.
const ObjectiveRules kObjectives{
    {42, 43, 44, 45, 46, 47},
    {[](const GameState& s, const TutorialHooks&) { return Off(s.AlliesWaiting1) && Off(s.AlliesWaiting2); },
     [](const GameState& s, const TutorialHooks&) {
         return Off(s.OutlawArmyOn[0]) && Off(s.OutlawArmyOn[1]) && Off(s.OutlawArmyOn[2]);
     },
     [](const GameState& s, const TutorialHooks&) { return s.Crops >= 6500 && s.Cattle >= 1200; }},
    {"Join up with both allied armies", "Beat the three outlaw bands", "Store 6500 crops and 1200 cattle"},
    3,
    StageIntroTexts{17, 21}};

// The top menu's recruiting teaches only monks, archers, clubmen and swordsmen; the smith makes no polearms,
// maces or mail; the covert units' button stays disabled.
constexpr auto kWithheld = Joined(kTopMenuTeachesFourUnits, std::array<WithheldControl, 6>{{
                                                                {"BlacksmithFrm", "HelebardBtn"},
                                                                {"BlacksmithFrm", "TwoHandBtn"},
                                                                {"BlacksmithFrm", "MaceBtn"},
                                                                {"BlacksmithFrm", "PikeBtn"},
                                                                {"BlacksmithFrm", "ChainMailBtn"},
                                                                {"MenuTop", "SpecialBtn"},
                                                            }});

// The pointer over the castle writes no hint; the flag follows it.
constexpr std::array<CastleSite, 1> kCastleSites = {
    {{"WarBuilding1_2", CastleHint::None, {}, "FlagImg(0)", false, CastleClick::None}}};

// "chapel", "hut", "wave" and "fish2" switch nothing on this map.
} // namespace

namespace {

// The markers that carry the site marker picture: the castle and the sites beside the roads.
constexpr std::array<uint8_t, 12> kSiteMarkers = {1, 22, 36, 42, 50, 54, 56, 62, 67, 70, 79, 81};

} // namespace

const StageData& Stage2Data() {
    static const StageData data = [] {
        StageData d;
        d.Start = Stage2StartValues();
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(2)->SaveExtension,
            .CastleView = {0, -1000},
            .VillageWaypoints = {42, 79, 70},
            .RecruitWaypoints = {kStage2OutpostWaypoint, 0},
            // The 81 markers need 2127 x 1455 pixels; the castle view (0, -1000) must leave no gap above the
            // bottom bar on the tallest screen (1024 pixels less the bar's 15), so the picture is 2010 high.
            .Surface = {0, 0, 2130, 2010},
            // The stage's castle is a manor without fortification, drawn by its own image.
            .CastleImage = StageObject("WarBuilding1_2"),
            // An absent camp parks on its own empty marker after a load, as it does in play.
            .OwnParkingAfterLoad = true,
        };
        d.Waypoints = Stage2Waypoints();
        d.Layout = Stage2Layout();
        d.SiteMarkers = kSiteMarkers;
        d.Encounters = Stage2Encounters();
        d.MonumentFlags = kMonumentFlags;
        d.OutpostFlags = kOutpostFlags;
        d.Skulls = kSkulls;
        d.SkullHealth = 30;
        d.Scout = kScout;
        d.Battles = StandardBattleRules(OutlawBattles{.outlawRosterMode = 1});
        d.Animations = kEarlyStagesAnimations;
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.CountyName = 139;
        d.Overview = OverviewRules{};
        d.Diplomacy = DiplomacyRules{};
        d.ArmyChoice = ArmyChoiceRules{
            .GateWaypoint = 2, .RosterMode = 1, .AnyLineSelects = true, .CloseButton = "Noanibtn"};
        d.SpecialButton = SpecialUnitsButton::SoundOnly;
        d.QuarryShutWhileRival1Lives = true;
        d.DebugCloseButton = true;
        d.CastleSites = kCastleSites;
        return d;
    }();
    return data;
}

} // namespace thornmere
