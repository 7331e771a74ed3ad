// Stage 10's start values, forces, dialogs and goal; its map, flags and skull are stage 8's.

#include "Level_10/Stage10Data.h"

#include "Level_8/Stage8Data.h"
#include "StageList.h"
#include "core/GameState.h"
#include "core/Monument.h"
#include "core/TutorialHooks.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr uint8_t kStage = 10;

// Places in `BuiltFlags`: the blacksmith, the barracks, the market, the fort; and the goal's stronghold.
constexpr std::array<std::size_t, 4> kBuilt = {0, 1, 3, 7};
constexpr std::size_t kStronghold = 8;

// ---- The goal: the stronghold, 600 heavy cavalry, 300 templars and a warlord, leadership 65

constexpr int16_t kHCavalryGoal = 600;
constexpr int16_t kTemplarGoal = 300;
constexpr uint8_t kWarlordGoal = 1;
constexpr int16_t kLeadershipGoal = 65;

constexpr std::array<UnitType, 3> kGoalTotals = {UnitType::HCavalry, UnitType::Templar, UnitType::Warlord};

const ArmyUnits& Totals(const GameState& s) {
    return s.TempArmy.Units;
}

// Lines 90..95 of the levels table, the first three tested; the second chapter's intro.
const ObjectiveRules kObjectives{
    {90, 91, 92, 93, 94, 95},
    {[](const GameState& s, const TutorialHooks&) { return s.BuiltFlags[kStronghold].isTrue(); },
     [](const GameState& s, const TutorialHooks&) {
         const ArmyUnits& t = Totals(s);
         return t.HCavalry >= kHCavalryGoal && t.Templar >= kTemplarGoal && t.Warlord >= kWarlordGoal;
     },
     [](const GameState& s, const TutorialHooks&) { return s.Leadership >= kLeadershipGoal; }},
    {"Build the stronghold", "Field 600 heavy cavalry, 300 templars and a warlord", "Raise leadership to 65"},
    3,
    StageIntroTexts{18, 29}};

// ---- The forces: three outlaw bands on the roads, the campaign's cave and ruins guardians

NeutralUnits Stage10NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {.Monk = 2,
                                  .Archer = 430,
                                  .ClubMan = 253,
                                  .SwordMan = 230,
                                  .Helebarder = 200,
                                  .TwoHand = 100,
                                  .Cavalry = 250,
                                  .HCavalry = 130,
                                  .Champion = 53,
                                  .Templar = 130,
                                  .Paladin = 45,
                                  .Enginer = 1};
    forces.Force[kOutlawBand2] = {.Monk = 1,
                                  .Archer = 455,
                                  .ClubMan = 568,
                                  .SwordMan = 123,
                                  .Helebarder = 102,
                                  .TwoHand = 100,
                                  .Cavalry = 65,
                                  .HCavalry = 350,
                                  .Paladin = 100,
                                  .Enginer = 2};
    forces.Force[kOutlawBand3] = kCampaignOutlawBand3;
    forces.Force[kOutlawBand3].Champion = 100;
    forces.Force[kOutlawBand3].Templar = 120;
    return forces;
}

// The top menu's recruiting teaches no champions and no longbowmen, the blacksmith makes no pikes, the
// building catalogue offers no castle.
constexpr std::array<WithheldControl, 4> kWithheld = {{
    {"BlacksmithFrm", "PikeBtn"},
    {"ArmyFrm", "ChampionBtn"},
    {"ArmyFrm", "LongBowBtn"},
    {"BuildFrm", "CastleBtn"},
}};

} // namespace

// The campaign's realm by difficulty and its counters, science level 4; a fort with its blacksmith, barracks
// and market, the tavern the player's, a large army at the gate; neither the chests nor the outposts are set.
StageStartValues Stage10StartValues() {
    StageStartValues s = CampaignStartValues();
    s.StageNumber = FindStageListing(kStage)->Number;
    s.ScienceLevel = 4;
    s.OutpostState = {};
    s.ChestState = {};
    s.BuiltFlags = {};
    for (const std::size_t built : kBuilt) s.BuiltFlags[built] = kTrue;
    s.MonumentOwner[monument::Tavern] = 1;

    s.ArmySize1 = 408;
    s.ArmyUnits1 = {.Monk = 3,
                    .Archer = 200,
                    .ClubMan = 10,
                    .Cavalry = 120,
                    .HCavalry = 30,
                    .Templar = 25,
                    .Paladin = 15,
                    .Enginer = 5};
    s.Neutral = Stage10NeutralForces();
    s.OutlawArmyOn = {kTrue, kTrue, kTrue};
    return s;
}

void SetStage10GoalValues(GameState& state) {
    state.BuiltFlags[kStronghold] = kTrue;
    state.TempArmy.Units.HCavalry = kHCavalryGoal;
    state.TempArmy.Units.Templar = kTemplarGoal;
    state.TempArmy.Units.Warlord = kWarlordGoal;
    state.Leadership = kLeadershipGoal;
}

const StageData& Stage10Data() {
    static const StageData data = [] {
        const StageData& stage8 = Stage8Data();
        StageData d;
        d.Start = Stage10StartValues();
        d.CountyName = 147;
        d.Map = stage8.Map;
        d.Map.SaveExtension = FindStageListing(kStage)->SaveExtension;
        d.Waypoints = Stage10Waypoints();
        d.Layout = Stage10Layout();
        d.SiteMarkers = stage8.SiteMarkers; // stage 8's map
        d.Encounters = Stage10Encounters();
        d.MonumentFlags = Stage8MonumentFlags();
        d.Skulls = Stage8Skulls();
        d.SkullHealth = stage8.SkullHealth;
        // Stage 8's scout: the same roll, no clip, the tavern and the great chapel in their flag slots.
        d.Scout = stage8.Scout;
        // Outlaw band 3 is fought on band 1's field; the siege hands over the short roster.
        d.Battles = StandardBattleRules(OutlawBattles{{"field2", "field3", "field2"}, 0, 1});
        d.Animations = stage8.Animations;
        d.ArmyChoice = ArmyChoiceRules{.GateWaypoint = 2, .NoSiegeRule = true};
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.Diplomacy = stage8.Diplomacy;
        d.Overview = stage8.Overview;
        d.DebugCloseButton = true;
        d.SpecialButton = SpecialUnitsButton::TwoIcons;
        d.ScoutIcons = Stage8ScoutIcons();
        d.GoalTotals = kGoalTotals;
        return d;
    }();
    return data;
}

} // namespace thornmere
