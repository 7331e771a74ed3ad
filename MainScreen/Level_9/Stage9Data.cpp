// Stage 9's start values, scout, battles, flags, dialogs and goal.

#include "Level_9/Stage9Data.h"

#include "Level_7/Stage7Data.h"
#include "Level_8/Stage8Data.h"
#include "StageList.h"
#include "core/GameState.h"
#include "core/Monument.h"
#include "core/TutorialHooks.h"

#include <algorithm>
#include <array>
#include <limits>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr Bool16 kFalse = Bool16::False();

// Places in `BuiltFlags` and `RivalCastleLevel`.
constexpr std::size_t kMarket = 3;
constexpr std::size_t kFort = 7;
constexpr std::size_t kRivalStronghold = 3;

NeutralUnits Stage9NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {
        .Archer = 200, .ClubMan = 123, .SwordMan = 342, .Helebarder = 131, .TwoHand = 230, .Enginer = 3};
    forces.Force[kOutlawBand2] = {.Monk = 1,
                                  .Archer = 600,
                                  .ClubMan = 214,
                                  .SwordMan = 32,
                                  .Helebarder = 40,
                                  .TwoHand = 10,
                                  .Cavalry = 544,
                                  .Paladin = 200};
    forces.Force[kOutlawBand3] = kCampaignOutlawBand3;
    return forces;
}

// Flag element 1 stands over the ancient dolmen, 2 over the statue, 3 over the chapel.
constexpr std::array<MonumentFlag, 3> kMonumentFlags = {{
    {1, monument::AncientDolmen, StageObject("ADolmenImg1")},
    {2, monument::Statue, Map(MapControl::StatueImg1)},
    {3, monument::Chapel, StageObject("ChapelImg1")},
}};

constexpr std::array<SkullPlace, 2> kSkulls = {{
    {1, Map(MapControl::VillageImg, 1)},
    {2, Map(MapControl::VillageImg, 2)},
}};

// The special-units button's mini map shows the three monuments, each hidden while the player holds it.
constexpr std::array<ScoutIcon, 3> kScoutIcons = {{
    {ScoutIconShown::OverSite, kMonumentFlags[0].site, kMonumentFlags[0].monument},
    {ScoutIconShown::OverSite, kMonumentFlags[1].site, kMonumentFlags[1].monument},
    {ScoutIconShown::OverSite, kMonumentFlags[2].site, kMonumentFlags[2].monument},
}};

// The map's animated sites: no chest waits on it.
constexpr std::array<AnimationName, 5> kAnimations = {{
    {"windmill", AnimationTimer::WindMillTimer},
    {"chapel", AnimationTimer::ChapelTimer},
    {"fish", AnimationTimer::FishTimer},
    {"bird", AnimationTimer::BirdTimer},
    {"selector", AnimationTimer::RingSelectorTimer},
}};

// Four lines: rival lord 1 dead, the army total, science, morale. Lines 84..89 of the levels table; the
// second chapter's intro.
const ObjectiveRules kObjectives{
    {84, 85, 86, 87, 88, 89},
    {[](const GameState& s, const TutorialHooks&) { return s.Rival1.RivalAlive.raw == 0; },
     [](const GameState& s, const TutorialHooks&) { return s.ArmyStrengthSum >= 1000; },
     [](const GameState& s, const TutorialHooks&) { return s.ScienceLevel >= 10; },
     [](const GameState& s, const TutorialHooks&) { return s.Morale >= 75.0F; }},
    {"Defeat rival lord 1", "Raise your armies to a strength of 1000", "Reach science level 10",
     "Keep morale at 75 or more"},
    4,
    StageIntroTexts{18, 28}};

} // namespace

// A total beyond a 16-bit count stays at the largest one instead of wrapping to a negative army.
int16_t Stage9ArmyStrength(const GameState& state) {
    const int32_t total = int32_t{state.ArmySize1} + state.ArmySize2 + state.ArmySize3;
    return static_cast<int16_t>(
        std::clamp<int32_t>(total, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Stage 9 begins as stage 8 does, with its own army, market and fort, forces and rival lord 1 in his
// stronghold with his first army raised; no chest waits.
StageStartValues Stage9StartValues() {
    StageStartValues s = Stage8StartValues();
    s.StageNumber = FindStageListing(9)->Number;
    s.ChestState = {0, 0, 0};
    s.BuiltFlags = {};
    s.BuiltFlags[kMarket] = kTrue;
    s.BuiltFlags[kFort] = kTrue;

    s.ArmySize1 = 1010;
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

    s.Rival1 = {.RivalAlive = kTrue,
                .RivalGold = 5000,
                .RivalTax = 0,
                .RivalMorale = 50,
                .RivalHappiness = 60,
                .RivalPeople = 2000,
                .RivalLeadership = 30,
                .RivalNobility = 20,
                .RivalDiplomacy = 10,
                .RivalReligion = 30,
                .RivalAssassins = 1,
                .RivalGuards = 1,
                .RivalGuardTraining = 200,
                .RivalCastleLevel = {},
                .RivalArmyOn = {kTrue, kFalse, kFalse},
                .RivalArmyState = {kRivalArmyAtCamp, 0, 0},
                .RivalArmyUnits = {}};
    s.Rival1.RivalCastleLevel[kRivalStronghold] = kTrue;
    s.Rival1.RivalArmyUnits[0] = {.Archer = 420,
                                  .ClubMan = 723,
                                  .SwordMan = 400,
                                  .Helebarder = 450,
                                  .TwoHand = 650,
                                  .Cavalry = 1,
                                  .HCavalry = 15,
                                  .Champion = 1,
                                  .Enginer = 5};
    s.Neutral = Stage9NeutralForces();
    s.OutlawArmyOn = {kTrue, kFalse, kFalse};
    s.AlliesWaiting1 = kFalse;
    s.AlliesWaiting2 = kFalse;
    return s;
}

namespace {

// The markers that carry the site marker picture: the castle and the sites beside the roads.
constexpr std::array<uint8_t, 9> kSiteMarkers = {1, 9, 15, 18, 29, 33, 34, 42, 51};

} // namespace

const StageData& Stage9Data() {
    static const StageData data = [] {
        StageData d;
        d.Start = Stage9StartValues();
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(9)->SaveExtension,
            .SiegeWaypoint1 = 51,
            .FallbackWaypoint1 = 50,
            .VillageWaypoints = {9, 34, 0},
            .RecruitWaypoints = {19, 0},
            // The markers reach 1332 x 1070 pixels; the picture runs a bar's height below them.
            .Surface = {0, 0, 1340, 1100},
        };
        d.Waypoints = Stage9Waypoints();
        d.Layout = Stage9Layout();
        d.SiteMarkers = kSiteMarkers;
        d.Encounters = Stage9Encounters();
        d.MonumentFlags = kMonumentFlags;
        d.Skulls = kSkulls;
        d.SkullHealth = 30;
        // Seven in ten succeed, without a clip; targets 1 the ancient dolmen, 2 the statue, 3 the chapel.
        d.Scout = ScoutRules{130,
                             {{
                                 {1, kMonumentFlags[0]},
                                 {2, kMonumentFlags[1]},
                                 {3, kMonumentFlags[2]},
                             }},
                             false};
        // The outlaw bands and the siege of rival lord 1's castle are fought with the enemy's short roster.
        d.Battles = StandardBattleRules(OutlawBattles{
            .battlefields = {"field2", "field3", "field4"}, .outlawRosterMode = 1, .siegeRosterMode = 1});
        d.Animations = kAnimations;
        d.Rivals = &Stage9RivalRules();
        // Stage 7's dialogs: its recruiting from the top menu, no pikes, the catalogue up to the fort.
        d.Withheld = Stage7Data().Withheld;
        d.Objectives = &kObjectives;
        d.CountyName = 146;
        d.Overview = OverviewRules{.Leaders = {{{LeaderListing::WhileAlive, 21}, {}}}, .CovertUnits = true};
        d.Diplomacy = DiplomacyRules{.Tabs = {.Rivals = true, .Counties = true, .RivalList = 4}};
        d.ArmyChoice = ArmyChoiceRules{.SiegeImg2Waypoint = 51, .GateWaypoint = 2, .RosterMode = 0};
        d.DebugCloseButton = true;
        d.SpecialButton = SpecialUnitsButton::TwoIcons;
        d.ScoutIcons = kScoutIcons;
        d.OreMineShutWhileRival2Lives = false;
        d.OreMineShutWhileRival1Lives = true;
        return d;
    }();
    return data;
}

} // namespace thornmere
