// Stage 7's start values, scout, battles, flags, dialogs and goal.

#include "Level_7/Stage7Data.h"

#include "StageList.h"
#include "core/GameState.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr Bool16 kFalse = Bool16::False();

NeutralUnits Stage7NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {.Monk = 3,
                                  .Archer = 320,
                                  .ClubMan = 452,
                                  .SwordMan = 36,
                                  .Helebarder = 278,
                                  .TwoHand = 42,
                                  .Cavalry = 130,
                                  .HCavalry = 250,
                                  .Enginer = 1};
    forces.Force[kOutlawBand2] = {.Monk = 3,
                                  .Archer = 123,
                                  .ClubMan = 87,
                                  .SwordMan = 56,
                                  .Helebarder = 53,
                                  .TwoHand = 45,
                                  .Cavalry = 86,
                                  .HCavalry = 68,
                                  .Enginer = 2};
    forces.Force[kOutlawBand3] = kCampaignOutlawBand3;
    return forces;
}

// Flag elements 1 to 3 stand over the old battlefield, the cross and the great chapel, 4 over outpost 1.
constexpr std::array<MonumentFlag, 3> kMonumentFlags = {{
    {1, monument::OldBattlefield, Map(MapControl::HBattlefieldImg1)},
    {2, monument::Cross, Map(MapControl::CrossImg1)},
    {3, monument::GreatChapel, Map(MapControl::GChapelImg1)},
}};

constexpr std::array<OutpostFlag, 1> kOutpostFlags = {{{4, 0, Map(MapControl::OutpostImg, 1)}}};

constexpr std::array<SkullPlace, 2> kSkulls = {{
    {1, Map(MapControl::VillageImg, 1)},
    {2, Map(MapControl::VillageImg, 2)},
}};

// The blacksmith makes everything but pikes; the top menu's recruiting teaches no champions, templars,
// paladins, longbowmen or warlords (the outposts do); the building catalogue stops at the fort.
constexpr std::array<WithheldControl, 8> kWithheld = {{
    {"BlacksmithFrm", "PikeBtn"},
    {"ArmyFrm", "ChampionBtn"},
    {"ArmyFrm", "TemplarBtn"},
    {"ArmyFrm", "PaladinBtn"},
    {"ArmyFrm", "LongBowBtn"},
    {"ArmyFrm", "WarlordBtn"},
    {"BuildFrm", "BunkerBtn"},
    {"BuildFrm", "CastleBtn"},
}};

constexpr std::array<AnimationName, 6> kAnimations = {{
    {"windmill", AnimationTimer::WindMillTimer},
    {"gchapel", AnimationTimer::GChapelTimer},
    {"chest", AnimationTimer::ChestTimer},
    {"fish", AnimationTimer::FishTimer},
    {"bird", AnimationTimer::BirdTimer},
    {"selector", AnimationTimer::RingSelectorTimer},
}};

bool AlliesJoined(const GameState& s) {
    return s.AlliesWaiting1.raw == 0 && s.AlliesWaiting2.raw == 0;
}
bool Rival1Dead(const GameState& s) {
    return s.Rival1.RivalAlive.raw == 0;
}
// Two lines: the allies joined, rival lord 1 dead. Lines 72..77 of the levels table; the first chapter's
// intro.
const ObjectiveRules kObjectives{{72, 73, 74, 75, 76, 77},
                                 {[](const GameState& s, const TutorialHooks&) { return AlliesJoined(s); },
                                  [](const GameState& s, const TutorialHooks&) { return Rival1Dead(s); }},
                                 {"Join up with both allied armies", "Defeat rival lord 1"},
                                 2,
                                 StageIntroTexts{17, 26}};

} // namespace

bool Stage7GoalMet(const GameState& state) {
    return AlliesJoined(state) && Rival1Dead(state);
}

// Stage 7 begins with the campaign's realm by difficulty and its realm counters; its army, sites, buildings,
// forces and rival lords are its own.
StageStartValues Stage7StartValues() {
    StageStartValues s = CampaignStartValues();
    s.StageNumber = FindStageListing(7)->Number;
    s.ChestState = {1, 1, 0};
    // Blacksmith, barracks, stables, market; thieves' guild no; the castle stands at the fort level.
    s.BuiltFlags = {kTrue, kTrue, kTrue, kTrue, kFalse, kFalse, kFalse, kTrue, kFalse, kFalse};
    s.MonumentOwner[monument::Cross] = 1;
    s.MonumentOwner[monument::OldBattlefield] = 1;

    s.ArmyWaypoint1 = 2; // the castle gate
    s.MovesLeft1 = 2;
    s.ArmySize1 = 141;
    s.ArmyUnits1 = {.Archer = 20, .ClubMan = 20, .Helebarder = 53, .Paladin = 40, .Enginer = 8};

    // Rival lord 1 waits in his fort with no army raised yet.
    s.Rival1 = {.RivalAlive = kTrue,
                .RivalGold = 5000,
                .RivalTax = 0,
                .RivalMorale = 50,
                .RivalHappiness = 60,
                .RivalPeople = 2000,
                .RivalLeadership = 80,
                .RivalNobility = 0,
                .RivalDiplomacy = 53,
                .RivalReligion = 5,
                .RivalAssassins = 1,
                .RivalGuards = 1,
                .RivalGuardTraining = 200,
                .RivalCastleLevel = {kFalse, kFalse, kTrue, kFalse, kFalse}};
    s.Neutral = Stage7NeutralForces();
    s.OutlawArmyOn = {kTrue, kFalse, kFalse};
    s.AlliesWaiting1 = kTrue;
    s.AlliesWaiting2 = kTrue;
    return s;
}

namespace {

// The markers that carry the site marker picture: the castle and the sites beside the roads.
constexpr std::array<uint8_t, 10> kSiteMarkers = {1, 4, 12, 19, 28, 41, 42, 55, 56, 63};

} // namespace

const StageData& Stage7Data() {
    static const StageData data = [] {
        StageData d;
        d.Start = Stage7StartValues();
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(7)->SaveExtension,
            .SiegeWaypoint1 = 63,
            .FallbackWaypoint1 = 62,
            .VillageWaypoints = {4, 56, 0},
            .RecruitWaypoints = {19, 0},
            // The markers reach 1712 x 1365 pixels, the great chapel 1718 across.
            .Surface = {0, 0, 1720, 1370},
        };
        d.Waypoints = Stage7Waypoints();
        d.Layout = Stage7Layout();
        d.SiteMarkers = kSiteMarkers;
        d.Encounters = Stage7Encounters();
        d.MonumentFlags = kMonumentFlags;
        d.OutpostFlags = kOutpostFlags;
        d.Skulls = kSkulls;
        d.SkullHealth = 30;
        // Seven in ten succeed, without a clip; targets 1 the old battlefield, 2 the cross, 3 the great
        // chapel.
        d.Scout = ScoutRules{130,
                             {{
                                 {1, kMonumentFlags[0]},
                                 {2, kMonumentFlags[1]},
                                 {3, kMonumentFlags[2]},
                             }},
                             false};
        d.Battles = StandardBattleRules(OutlawBattles{});
        d.Animations = kAnimations;
        d.Rivals = &Stage7RivalRules();
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.CountyName = 144;
        d.Overview = OverviewRules{.Leaders = {{{LeaderListing::WhileAlive, 20}, {}}}, .CovertUnits = true};
        d.Diplomacy = DiplomacyRules{.Tabs = {.Rivals = true, .Counties = true, .RivalList = 3}};
        d.ArmyChoice = ArmyChoiceRules{
            .SiegeImg2Waypoint = 63, .SiegeImg3Waypoint = 54, .GateWaypoint = 2, .RosterMode = 0};
        d.DebugCloseButton = true;
        return d;
    }();
    return data;
}

} // namespace thornmere
