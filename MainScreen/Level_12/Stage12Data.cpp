// Stage 12's start values, forces, flags, scout, dialogs and goal.

#include "Level_12/Stage12Data.h"

#include "StageList.h"
#include "core/GameState.h"
#include "core/Monument.h"
#include "core/TutorialHooks.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr uint8_t kStage = 12;

// Places in `BuiltFlags`: blacksmith, barracks, stables, market and the stronghold; the goal's castle.
constexpr std::array<std::size_t, 5> kBuilt = {0, 1, 2, 3, 8};
constexpr std::size_t kCastle = 9;

// ---- The goal: the castle, diplomacy 80, outlaw bands 1 and 2 beaten

constexpr int16_t kDiplomacyGoal = 80;

bool OutlawBands1And2Gone(const GameState& s) {
    return s.OutlawArmyOn[0].raw == 0 && s.OutlawArmyOn[1].raw == 0;
}

// Lines 102..107 of the levels table, the first three tested; the second chapter's intro. Only the castle,
// the fifth level, counts: the stronghold the stage begins with never wins. Band 3 is never tested.
const ObjectiveRules kObjectives{
    {102, 103, 104, 105, 106, 107},
    {[](const GameState& s, const TutorialHooks&) { return s.BuiltFlags[kCastle].isTrue(); },
     [](const GameState& s, const TutorialHooks&) { return s.Diplomacy >= kDiplomacyGoal; },
     [](const GameState& s, const TutorialHooks&) { return OutlawBands1And2Gone(s); }},
    {"Build the castle", "Raise diplomacy to 80", "Beat outlaw bands 1 and 2"},
    3,
    StageIntroTexts{18, 31}};

// ---- The forces: outlaw bands 1 and 2 on the map, band 3 kept off it; the campaign's guardians

NeutralUnits Stage12NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {.Monk = 1,
                                  .Archer = 530,
                                  .ClubMan = 240,
                                  .SwordMan = 141,
                                  .Helebarder = 123,
                                  .TwoHand = 325,
                                  .Cavalry = 1,
                                  .HCavalry = 20,
                                  .Enginer = 2};
    forces.Force[kOutlawBand2] = {.Archer = 420,
                                  .ClubMan = 320,
                                  .SwordMan = 150,
                                  .Helebarder = 150,
                                  .TwoHand = 400,
                                  .Cavalry = 1,
                                  .Enginer = 5};
    forces.Force[kOutlawBand3] = kCampaignOutlawBand3;
    return forces;
}

// ---- Flags, skulls, scout

// Flag element 1 stands over the old battlefield, 2 over the hut, 4 over outpost 1; the skulls over the two
// villages.
constexpr std::array<MonumentFlag, 2> kMonumentFlags = {{
    {1, monument::OldBattlefield, Map(MapControl::HBattlefieldImg1)},
    {2, monument::Hut, StageObject("HutImg1")},
}};
constexpr std::array<OutpostFlag, 1> kOutpostFlags = {{{4, 0, Map(MapControl::OutpostImg, 1)}}};
constexpr std::array<SkullPlace, 2> kSkulls = {{
    {1, Map(MapControl::VillageImg, 1)},
    {2, Map(MapControl::VillageImg, 2)},
}};

// The scout of stages 14 and 15 sent to this map's two monuments, seven in ten succeeding, without a clip.
constexpr ScoutRules kScout{130, {{{1, kMonumentFlags[0]}, {2, kMonumentFlags[1]}, {}}}, false};

// The special-units button's mini map shows the old battlefield and the hut; the third icon is hidden.
constexpr std::array<ScoutIcon, 3> kScoutIcons = {{
    {ScoutIconShown::OverSite, Map(MapControl::HBattlefieldImg1), monument::OldBattlefield},
    {ScoutIconShown::OverSite, StageObject("HutImg1"), monument::Hut},
    {ScoutIconShown::Hidden, {}, 0},
}};

// ---- The dialogs

// The top menu's recruiting teaches everything but the long bow (the outpost teaches every unit).
constexpr std::array<WithheldControl, 1> kWithheld = {{{"ArmyFrm", "LongBowBtn"}}};

} // namespace

void SetStage12GoalValues(GameState& state) {
    state.BuiltFlags[kCastle] = kTrue;
    state.Diplomacy = kDiplomacyGoal;
    state.OutlawArmyOn[0] = Bool16::False();
    state.OutlawArmyOn[1] = Bool16::False();
}

// The campaign's realm by difficulty and its counters; the stronghold with its blacksmith, barracks, stables
// and market, the hut the player's, an army of 518 at village 1's waypoint before the castle, outlaw bands 1
// and 2. Neither rival lord plays.
StageStartValues Stage12StartValues() {
    StageStartValues s = CampaignStartValues();
    s.StageNumber = FindStageListing(kStage)->Number;
    s.BuiltFlags = {};
    for (const std::size_t built : kBuilt) s.BuiltFlags[built] = kTrue;
    s.MonumentOwner[monument::Hut] = 1;

    s.ArmyWaypoint1 = 20;
    s.ArmyUnits1 = {.Monk = 1,
                    .Archer = 56,
                    .ClubMan = 23,
                    .SwordMan = 122,
                    .Helebarder = 32,
                    .Cavalry = 12,
                    .HCavalry = 235,
                    .Templar = 12,
                    .Paladin = 20,
                    .Enginer = 5};
    s.ArmySize1 = 518;

    s.Neutral = Stage12NeutralForces();
    s.OutlawArmyOn = {kTrue, kTrue, Bool16::False()};
    return s;
}

std::span<const MonumentFlag> Stage12MonumentFlags() {
    return kMonumentFlags;
}
std::span<const OutpostFlag> Stage12OutpostFlags() {
    return kOutpostFlags;
}
std::span<const SkullPlace> Stage12Skulls() {
    return kSkulls;
}
ScoutRules Stage12Scout() {
    return kScout;
}
std::span<const ScoutIcon> Stage12ScoutIcons() {
    return kScoutIcons;
}

const StageData& Stage12Data() {
    static const StageData data = [] {
        StageData d;
        d.Start = Stage12StartValues();
        d.CountyName = 149;
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(kStage)->SaveExtension,
            // The castle stands at the north-east end of its road, entered from village 1's waypoint; the
            // army button's new armies stand at 2, beside the outpost.
            .CastleWaypoint = 21,
            .CastleGateWaypoint = 20,
            .NewArmyWaypoint = 2,
            .CastleView = {0, 0},
            // The siege waypoint names the player's own castle here; no rival lord plays to use it.
            .SiegeWaypoint1 = 21,
            .FallbackWaypoint1 = 20,
            .VillageWaypoints = {20, 0, 0},
            // An army raised at outpost 1 stands on its waypoint; there is no outpost 2.
            .RecruitWaypoints = {1, 0},
            // The markers reach 1052 x 1005 pixels; the view (0, 0) leaves no gap on the largest screen, 1280
            // x 1024 less the bottom bar.
            .Surface = {0, 0, 1340, 1060},
        };
        d.Waypoints = Stage12Waypoints();
        d.Layout = Stage12Layout();
        d.Encounters = Stage12Encounters();
        d.MonumentFlags = kMonumentFlags;
        d.OutpostFlags = kOutpostFlags;
        d.Skulls = kSkulls;
        d.SkullHealth = 30;
        d.Scout = kScout;
        // Outlaw band 2 is fought on band 1's field: the map has no third.
        d.Battles = StandardBattleRules(OutlawBattles{{"field2", "field2", "field4"}, 1, 1});
        d.Animations = kSharedAnimations;
        // Neither rival lord plays: the shared rival lords' turn with no rival alive.
        d.Rivals = nullptr;
        // The army list chooses any existing camp: no rival lord besieges the castle here.
        d.ArmyChoice = ArmyChoiceRules{.GateWaypoint = 20, .NoSiegeRule = true};
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.Diplomacy = DiplomacyRules{.Tabs = {.Rivals = false, .Counties = true, .RivalList = 0}};
        d.Overview = OverviewRules{.Leaders = {}, .CovertUnits = true};
        d.Markers = Stage12Markers();
        d.SpecialButton = SpecialUnitsButton::TwoIcons;
        d.ScoutIcons = kScoutIcons;
        d.OreMineShutWhileRival2Lives = false;
        return d;
    }();
    return data;
}

} // namespace thornmere
