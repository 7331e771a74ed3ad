// Stage 11's start values, forces, rival lord, dialogs and goal.

#include "Level_11/Stage11Data.h"

#include "Level_12/Stage12Data.h"
#include "StageList.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr uint8_t kStage = 11;
constexpr std::size_t kKeep = 5;        // in `BuiltFlags`
constexpr std::size_t kCastleLevel = 4; // in `RivalCastleLevel`

bool Rival1Dead(const GameState& s) {
    return s.Rival1.RivalAlive.raw == 0;
}

// One tested line: rival lord 1 destroyed. Lines 96..101 of the levels table; the second chapter's intro.
const ObjectiveRules kObjectives{{96, 97, 98, 99, 100, 101},
                                 {[](const GameState& s, const TutorialHooks&) { return Rival1Dead(s); }},
                                 {"Defeat rival lord 1"},
                                 1,
                                 StageIntroTexts{18, 30}};

// ---- The forces: outlaw band 1 on the map, bands 2 and 3 kept off it; the campaign's guardians

NeutralUnits Stage11NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {.Monk = 1,
                                  .Archer = 200,
                                  .ClubMan = 100,
                                  .SwordMan = 50,
                                  .Helebarder = 200,
                                  .TwoHand = 300,
                                  .Cavalry = 1,
                                  .Enginer = 1};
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

// Rival lord 1 in his castle, his garrison of 773 in front of it.
RivalState<3> Stage11Rival1() {
    RivalState<3> r{.RivalAlive = kTrue,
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
                    .RivalGuardTraining = 200};
    r.RivalCastleLevel[kCastleLevel] = kTrue;
    r.RivalArmyOn[0] = kTrue;
    r.RivalArmyState[0] = 1; // the garrison at his castle
    r.RivalArmyUnits[0] = {.Archer = 220,
                           .ClubMan = 200,
                           .SwordMan = 100,
                           .Helebarder = 90,
                           .TwoHand = 150,
                           .Cavalry = 1,
                           .HCavalry = 10,
                           .Enginer = 2};
    return r;
}

// ---- The dialogs

// The top menu's recruiting teaches everything but the long bow (the outposts teach every unit), and the
// building catalogue offers nothing above the keep.
constexpr std::array<WithheldControl, 5> kWithheld = {{
    {"ArmyFrm", "LongBowBtn"},
    {"BuildFrm", "BailyBtn"},
    {"BuildFrm", "FortBtn"},
    {"BuildFrm", "BunkerBtn"},
    {"BuildFrm", "CastleBtn"},
}};

} // namespace

void SetStage11GoalValues(GameState& state) {
    state.Rival1.RivalAlive = Bool16::False();
}

// The campaign's realm by difficulty and its counters; the keep alone, an army of 1311 at the castle gate,
// outlaw band 1, an allied army waiting; rival lord 1 plays, rival lord 2 does not.
StageStartValues Stage11StartValues() {
    StageStartValues s = CampaignStartValues();
    s.StageNumber = FindStageListing(kStage)->Number;
    s.BuiltFlags = {};
    s.BuiltFlags[kKeep] = kTrue;

    s.ArmyWaypoint1 = 2; // the castle gate
    s.ArmyUnits1 = {.Monk = 1,
                    .Archer = 300,
                    .ClubMan = 300,
                    .SwordMan = 100,
                    .Helebarder = 100,
                    .Cavalry = 100,
                    .HCavalry = 300,
                    .Templar = 100,
                    .Enginer = 10};
    s.ArmySize1 = 1311;

    s.Rival1 = Stage11Rival1();
    s.Neutral = Stage11NeutralForces();
    s.OutlawArmyOn = {kTrue, Bool16::False(), Bool16::False()};
    s.AlliesWaiting1 = kTrue;
    return s;
}

const StageData& Stage11Data() {
    static const StageData data = [] {
        const StageData& stage12 = Stage12Data();
        StageData d;
        d.Start = Stage11StartValues();
        d.CountyName = 148;
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(kStage)->SaveExtension,
            // The keep at the south-west end of the road, entered from its gate; new armies stand there.
            .CastleWaypoint = 1,
            .CastleGateWaypoint = 2,
            .CastleView = {0, 0},
            // Rival lord 1's castle at the north-east end, besieged from 21; an army beaten there falls back
            // to village 2's waypoint.
            .SiegeWaypoint1 = 21,
            .FallbackWaypoint1 = 20,
            .VillageWaypoints = {27, 20, 0},
            // No outpost of this map is the player's to raise armies at: the outpost is not on it.
            .RecruitWaypoints = {0, 0},
            .Surface = stage12.Map.Surface,
        };
        d.Waypoints = Stage11Waypoints();
        d.Layout = Stage11Layout();
        d.Encounters = Stage11Encounters();
        d.MonumentFlags = Stage12MonumentFlags();
        d.Skulls = Stage12Skulls();
        d.SkullHealth = stage12.SkullHealth;
        d.Scout = Stage12Scout();
        d.Battles = StandardBattleRules(OutlawBattles{{"field2", "field3", "field4"}, 1, 1});
        d.Animations = stage12.Animations;
        d.Rivals = &Stage11RivalRules();
        // During rival lord 1's siege only an army at the gate fights from the list.
        d.ArmyChoice = ArmyChoiceRules{.SiegeImg2Waypoint = 21, .GateWaypoint = 2, .RosterMode = 0};
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.Diplomacy = DiplomacyRules{.Tabs = {.Rivals = true, .Counties = true, .RivalList = 5}};
        d.Overview = OverviewRules{.Leaders = {{{LeaderListing::WhileAlive, 22}, {}}}, .CovertUnits = true};
        d.Markers = Stage12Markers();
        d.SpecialButton = SpecialUnitsButton::TwoIcons;
        d.ScoutIcons = Stage12ScoutIcons();
        d.OreMineShutWhileRival2Lives = false;
        return d;
    }();
    return data;
}

} // namespace thornmere
