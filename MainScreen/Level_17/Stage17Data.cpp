// Stage 17's start values, forces, scout, battles, dialogs and goal.

#include "Level_17/Stage17Data.h"

#include "Level_16/Stage16Data.h"
#include "StageList.h"
#include "VbTypes.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr Bool16 kFalse = Bool16::False();
constexpr uint8_t kStage = 17;

// ---- The goal: outlaw bands 1 and 2 beaten; band 3 never takes the field.

// A band counts as beaten only when its flag is 0: a flag of any other value keeps it on the map.
bool BandsOneAndTwoGone(const GameState& s) {
    return !s.OutlawArmyOn[0].isSet() && !s.OutlawArmyOn[1].isSet();
}

// Lines 132..136 of the levels table, the first tested; the third chapter's intro.
const ObjectiveRules kObjectives{
    {132, 133, 134, 135, 136, 136},
    {[](const GameState& s, const TutorialHooks&) { return BandsOneAndTwoGone(s); }},
    {"Beat outlaw bands 1 and 2"},
    1,
    StageIntroTexts{19, 36}};

// ---- The forces: bands 1 and 2 on the road, band 3's roster kept off the map; the cave's and the ruins'
// guardians as on stage 16.

NeutralUnits Stage17NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {
        .Archer = 900, .ClubMan = 740, .SwordMan = 400, .Helebarder = 700, .TwoHand = 250, .Cavalry = 1};
    forces.Force[kOutlawBand2] = {.Archer = 700,
                                  .ClubMan = 800,
                                  .SwordMan = 600,
                                  .Helebarder = 1350,
                                  .TwoHand = 550,
                                  .Cavalry = 1,
                                  .Champion = 1,
                                  .Enginer = 4};
    forces.Force[kOutlawBand3] = Stage16StartValues().Neutral.Force[kOutlawBand3];
    return forces;
}

// ---- The dialogs: no covert units on this map.

constexpr std::array<WithheldControl, 1> kWithheld = {{{"MenuTop", "SpecialBtn"}}};

} // namespace

void SetStage17GoalValues(GameState& state) {
    state.OutlawArmyOn[0] = kFalse;
    state.OutlawArmyOn[1] = kFalse;
}

MapPoint CentredMapPosition(MapRect window, MapRect map) {
    return MapPoint{ToInt16(window.width / 2.0 - map.width / 2.0),
                    ToInt16(window.height / 2.0 - map.height / 2.0)};
}

// Stage 16's realm by difficulty (stage 15's armoury with the long bows) and its counters; no building, no
// outpost, no chest and no monument held; the army of 4026 at the gate and bands 1 and 2 are stage 17's own.
// Morale and leadership are the stage's own at every difficulty (the scenario sets them).
StageStartValues Stage17StartValues() {
    StageStartValues s = Stage16StartValues();
    s.StageNumber = FindStageListing(kStage)->Number;
    s.ChestState = {};
    s.ArmyUnits1 = {.Monk = 5,
                    .Archer = 700,
                    .ClubMan = 500,
                    .SwordMan = 350,
                    .Helebarder = 300,
                    .TwoHand = 250,
                    .Cavalry = 350,
                    .HCavalry = 650,
                    .Champion = 200,
                    .Templar = 250,
                    .Paladin = 150,
                    .LongBow = 300,
                    .Warlord = 1,
                    .Enginer = 20};
    s.ArmySize1 = 4026;
    s.Neutral = Stage17NeutralForces();
    s.OutlawArmyOn = {kTrue, kTrue, kFalse};
    return s;
}

const StageData& Stage17Data() {
    static const StageData data = [] {
        StageData d;
        d.Start = Stage17StartValues();
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(kStage)->SaveExtension,
            // The scenario centres the map in the window instead.
            .CastleView = {0, 0},
            // Village 1's waypoint, although no village stands on this map.
            .VillageWaypoints = {4, 0, 0},
            // The castle reaches 717 pixels to the right and its yard on the land 728, band 2 523 down: the
            // map leaves room on the right for the castle's pictures.
            .Surface = {0, 0, 800, 525},
        };
        d.Waypoints = Stage17Waypoints();
        d.Layout = Stage17Layout();
        d.Encounters = Stage17Encounters();
        d.CountyName = 154;
        d.Scout = Stage16Scout();
        d.Battles = StandardBattleRules(Stage17OutlawBattles());
        d.Animations = kSharedAnimations;
        // Neither rival lord plays: the shared rival lords' turn with no rival alive.
        d.Rivals = nullptr;
        d.ArmyChoice = ArmyChoiceRules{.GateWaypoint = 2};
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.Diplomacy = DiplomacyRules{.Tabs = {.Rivals = true, .Counties = true, .RivalList = 0}};
        d.Overview = OverviewRules{.Leaders = {}, .CovertUnits = false};
        d.Markers = Stage17Markers();
        d.OreMineShutWhileRival2Lives = false;
        return d;
    }();
    return data;
}

} // namespace thornmere
