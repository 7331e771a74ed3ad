// Stage 14's start values, forces, dialogs and goal; its map's markers, flag sites, skull, scout and icons
// are stage 15's.

#include "Level_14/Stage14Data.h"

#include "Level_15/Stage15Data.h"
#include "StageList.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr uint8_t kStage = 14;

// Places in `BuiltFlags` of the goal's fortification levels.
constexpr std::size_t kBailey = 6;
constexpr std::size_t kFort = 7;

// ---- The goal: the bailey or the fort, happiness and health 80, 300 archers and 100 swordsmen, a camp in
// the castle

constexpr int16_t kHappinessGoal = 80;
constexpr int16_t kHealthGoal = 80;
constexpr int16_t kArcherGoal = 300;
constexpr int16_t kSwordManGoal = 100;

constexpr std::array<UnitType, 2> kGoalTotals = {UnitType::Archer, UnitType::SwordMan};

const ArmyUnits& Totals(const GameState& s) {
    return s.TempArmy.Units;
}

// Lines 114..119 of the levels table, the first three tested; the third chapter's intro. The camp in the
// castle has no line: the victory test asks for it before the screen opens.
const ObjectiveRules kObjectives{{114, 115, 116, 117, 118, 119},
                                 {[](const GameState& s, const TutorialHooks&) {
                                      return s.BuiltFlags[kBailey].isTrue() || s.BuiltFlags[kFort].isTrue();
                                  },
                                  [](const GameState& s, const TutorialHooks&) {
                                      return s.Happiness >= kHappinessGoal && s.Health >= kHealthGoal;
                                  },
                                  [](const GameState& s, const TutorialHooks&) {
                                      return Totals(s).Archer >= kArcherGoal &&
                                             Totals(s).SwordMan >= kSwordManGoal;
                                  }},
                                 {"Build the bailey or the fort", "Raise happiness and health to 80",
                                  "Field 300 archers and 100 swordsmen"},
                                 3,
                                 StageIntroTexts{19, 33}};

// ---- The start: a poor realm, the same at every difficulty

// Each value drawn as Int(r x span + base), the stocks doubled: gold 300..1298, wood, stone and ore
// 200..1198, crops 1000..3998, cattle 60..258, all even; people 400..1299, happiness and health 10..29.
std::array<RandomStartValue, 9> PoorRealm() {
    constexpr StartScaling A = StartScaling::AsDrawn;
    constexpr StartScaling D = StartScaling::Doubled;
    return {{
        {RealmValue::Gold, 500, 150, {D, D, D}},
        {RealmValue::Wood, 500, 100, {D, D, D}},
        {RealmValue::Stone, 500, 100, {D, D, D}},
        {RealmValue::Ore, 500, 100, {D, D, D}},
        {RealmValue::Crops, 1500, 500, {D, D, D}},
        {RealmValue::Cattle, 100, 30, {D, D, D}},
        {RealmValue::People, 900, 400, {A, A, A}},
        {RealmValue::Happiness, 20, 10, {A, A, A}},
        {RealmValue::Health, 20, 10, {A, A, A}},
    }};
}

// ---- The forces: three outlaw bands on the main road; the cave's and the ruins' guardians as on stage 15

NeutralUnits Stage14NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {.Archer = 432,
                                  .ClubMan = 356,
                                  .SwordMan = 250,
                                  .Helebarder = 503,
                                  .TwoHand = 200,
                                  .Cavalry = 1,
                                  .Enginer = 3};
    forces.Force[kOutlawBand2] = {.Archer = 200,
                                  .ClubMan = 687,
                                  .SwordMan = 351,
                                  .Helebarder = 478,
                                  .TwoHand = 120,
                                  .Cavalry = 1,
                                  .Enginer = 1};
    forces.Force[kOutlawBand3] = {.Archer = 655,
                                  .ClubMan = 489,
                                  .SwordMan = 360,
                                  .Helebarder = 260,
                                  .TwoHand = 300,
                                  .Cavalry = 1,
                                  .Champion = 1,
                                  .Enginer = 4};
    return forces;
}

// ---- The dialogs

// The building catalogue stops at the fort: neither the stronghold nor the castle. The recruiting, the smith
// and the top bar offer everything.
constexpr std::array<WithheldControl, 2> kWithheld = {{{"BuildFrm", "BunkerBtn"}, {"BuildFrm", "CastleBtn"}}};

} // namespace

// Stage 15's realm by difficulty (morale, tax, its armoury with the long bows, the leader), its counters and
// outpost 1; the realm's drawn values, no building, the army of 694 at the gate, the bands, the chest and the
// ruins' guardians are stage 14's own. Neither rival lord plays.
StageStartValues Stage14StartValues() {
    StageStartValues s = Stage15StartValues();
    s.StageNumber = FindStageListing(kStage)->Number;
    s.RandomValues = PoorRealm();
    s.DrawnAtEveryDifficulty = true;
    s.BuiltFlags = {};
    s.ChestState = {1, 0, 0};

    s.ArmyUnits1 = {.Monk = 2,
                    .Archer = 145,
                    .ClubMan = 265,
                    .SwordMan = 20,
                    .Helebarder = 100,
                    .TwoHand = 50,
                    .Cavalry = 32,
                    .HCavalry = 30,
                    .Paladin = 10,
                    .LongBow = 35,
                    .Enginer = 5};
    s.ArmySize1 = 694;

    s.Neutral = Stage14NeutralForces();
    s.OutlawArmyOn = {kTrue, kTrue, kTrue};
    s.AlliesWaiting1 = Bool16::False();
    s.MonumentOwner = {};
    s.RuinsCleared = Bool16::False();
    return s;
}

void SetStage14GoalValues(GameState& state) {
    state.Happiness = kHappinessGoal;
    state.Health = kHealthGoal;
    state.BuiltFlags[kBailey] = kTrue;
    state.TempArmy.Units.Archer = kArcherGoal;
    state.TempArmy.Units.SwordMan = kSwordManGoal;
}

const StageData& Stage14Data() {
    static const StageData data = [] {
        // Stage 15's map form with its markers, flag sites, skull, scout, icons, battles, animations and
        // castle sites; neither rival lord plays.
        StageData d = Stage15Data();
        d.Start = Stage14StartValues();
        d.CountyName = 151;
        d.Map.SaveExtension = FindStageListing(kStage)->SaveExtension;
        // Village 1's menu answers a camp on 33; this stage writes no waypoint for villages 2 and 3.
        d.Map.VillageWaypoints = {33, 0, 0};
        d.Waypoints = Stage14Waypoints();
        d.Layout = Stage14Layout();
        d.Encounters = Stage14Encounters();
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.GoalTotals = kGoalTotals;
        return d;
    }();
    return data;
}

} // namespace thornmere
