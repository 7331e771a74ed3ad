// Stage 15's start values, scout, battles, flags, dialogs and goal.

#include "Level_15/Stage15Data.h"

#include "StageList.h"
#include "core/GameState.h"
#include "core/Monument.h"
#include "core/TutorialHooks.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr uint8_t kStage = 15;

// Places in `BuiltFlags`: blacksmith, barracks, stables, market, thieves' guild, then keep to castle.
constexpr std::array<std::size_t, 7> kBuilt = {0, 1, 2, 3, 5, 6, 7};

// ---- The goal: 200 templars and 300 champions over the three camps, morale 80, no outlaw band

constexpr int16_t kTemplarGoal = 200;
constexpr int16_t kChampionGoal = 300;
constexpr float kMoraleGoal = 80.0F;

constexpr std::array<UnitType, 2> kGoalTotals = {UnitType::Templar, UnitType::Champion};

const ArmyUnits& Totals(const GameState& s) {
    return s.TempArmy.Units;
}
bool NoOutlawBand(const GameState& s) {
    return s.OutlawArmyOn[0].raw == 0 && s.OutlawArmyOn[1].raw == 0 && s.OutlawArmyOn[2].raw == 0;
}

// Lines 120..125 of the levels table; the third chapter's intro, the stage's own text.
const ObjectiveRules kObjectives{
    {120, 121, 122, 123, 124, 125},
    {[](const GameState& s, const TutorialHooks&) {
         return Totals(s).Templar >= kTemplarGoal && Totals(s).Champion >= kChampionGoal;
     },
     [](const GameState& s, const TutorialHooks&) { return s.Morale >= kMoraleGoal; },
     [](const GameState& s, const TutorialHooks&) { return NoOutlawBand(s); }},
    {"Field 200 templars and 300 champions", "Keep morale at 80 or more", "Beat the three outlaw bands"},
    3,
    StageIntroTexts{19, 34}};

// ---- The forces

NeutralUnits Stage15NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {.Archer = 740,
                                  .ClubMan = 200,
                                  .SwordMan = 103,
                                  .Helebarder = 200,
                                  .TwoHand = 120,
                                  .Cavalry = 1,
                                  .Champion = 1,
                                  .Enginer = 5};
    forces.Force[kOutlawBand2] = {.Archer = 236,
                                  .ClubMan = 203,
                                  .SwordMan = 456,
                                  .Helebarder = 543,
                                  .TwoHand = 520,
                                  .Cavalry = 1,
                                  .Enginer = 1};
    forces.Force[kOutlawBand3] = {.Archer = 452,
                                  .ClubMan = 650,
                                  .SwordMan = 120,
                                  .Helebarder = 233,
                                  .TwoHand = 451,
                                  .Cavalry = 1,
                                  .Enginer = 2};
    return forces;
}

// ---- Flags, skull, scout

// Flag element 1 stands over the dolmen, 2 over the obelisk, 4 over outpost 1; the skull over village 1.
constexpr std::array<MonumentFlag, 2> kMonumentFlags = {{
    {1, monument::Dolmen, Map(MapControl::DolmenImg1)},
    {2, monument::Obelisk, Map(MapControl::ObeliskImg1)},
}};
constexpr std::array<OutpostFlag, 1> kOutpostFlags = {{{4, 0, Map(MapControl::OutpostImg, 1)}}};
constexpr std::array<SkullPlace, 1> kSkulls = {{{1, Map(MapControl::VillageImg, 1)}}};

constexpr ScoutRules kScout{130, {{{1, kMonumentFlags[0]}, {2, kMonumentFlags[1]}, {}}}, false};

// The special-units button's mini map shows the dolmen and the obelisk; the third icon is hidden.
constexpr std::array<ScoutIcon, 3> kScoutIcons = {{
    {ScoutIconShown::OverSite, Map(MapControl::DolmenImg1), monument::Dolmen},
    {ScoutIconShown::OverSite, Map(MapControl::ObeliskImg1), monument::Obelisk},
    {ScoutIconShown::Hidden, {}, 0},
}};

// ---- The dialogs and the map's handlers

// The top menu's recruiting teaches every unit, the smith makes every item, the catalogue offers every
// building and no top-bar button is disabled: nothing is withheld.
constexpr std::span<const WithheldControl> kWithheld{};

// The pointer over the castle image writes table 4's 83 with the player's flag following it; a click on it
// sounds the manor.
constexpr std::array<CastleSite, 1> kCastleSites = {
    {{"WarBuilding1_2", CastleHint::Table, {4, 83}, "FlagImg(0)", false, CastleClick::ManorSound}}};

} // namespace

void SetStage15GoalValues(GameState& state) {
    state.TempArmy.Units.Templar = kTemplarGoal;
    state.TempArmy.Units.Champion = kChampionGoal;
    state.Morale = kMoraleGoal;
    state.OutlawArmyOn.fill(Bool16::False());
}

// Stage 15 begins with the campaign's realm by difficulty and its counters; its armoury (long bows among
// it), buildings up to the fort, army of 837, forces, the obelisk and the cleared ruins are its own. Neither
// rival lord plays.
StageStartValues Stage15StartValues() {
    StageStartValues s = CampaignStartValues();
    s.StageNumber = FindStageListing(kStage)->Number;
    s.ByDifficulty[0].Stocks = {.BowStock = 50,
                                .LongBowStock = 300,
                                .ClubStock = 50,
                                .SwordStock = 50,
                                .CrossStock = 5,
                                .PlateStock = 50,
                                .ShieldStock = 60};
    s.ByDifficulty[1].Stocks = {.BowStock = 30,
                                .LongBowStock = 150,
                                .ClubStock = 30,
                                .SwordStock = 30,
                                .CrossStock = 2,
                                .PlateStock = 30,
                                .ShieldStock = 30};
    s.ByDifficulty[2].Stocks.LongBowStock = 50;
    // Only outpost 1 is set; no treasure chest.
    s.OutpostState = {100, 0};
    s.BuiltFlags = {};
    for (const std::size_t built : kBuilt) s.BuiltFlags[built] = kTrue;

    s.ArmyUnits1 = {.Monk = 2,
                    .Archer = 200,
                    .ClubMan = 100,
                    .SwordMan = 100,
                    .Helebarder = 100,
                    .TwoHand = 100,
                    .Cavalry = 50,
                    .HCavalry = 50,
                    .Champion = 10,
                    .Templar = 10,
                    .Paladin = 10,
                    .LongBow = 100,
                    .Enginer = 5};
    s.ArmySize1 = 837;

    s.Neutral = Stage15NeutralForces();
    s.NeutralDraws = kStrongRuinsGuardianDraws;
    s.OutlawArmyOn = {kTrue, kTrue, kTrue};
    s.AlliesWaiting1 = kTrue;
    s.MonumentOwner[monument::Obelisk] = 1;
    s.RuinsCleared = kTrue;
    return s;
}

std::span<const MonumentFlag> Stage15MonumentFlags() {
    return kMonumentFlags;
}
std::span<const OutpostFlag> Stage15OutpostFlags() {
    return kOutpostFlags;
}
std::span<const SkullPlace> Stage15Skulls() {
    return kSkulls;
}
ScoutRules Stage15Scout() {
    return kScout;
}
std::span<const ScoutIcon> Stage15ScoutIcons() {
    return kScoutIcons;
}

const StageData& Stage15Data() {
    static const StageData data = [] {
        StageData d;
        d.Start = Stage15StartValues();
        d.CountyName = 152;
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(kStage)->SaveExtension,
            .CastleView = {-250, 0},
            // Village 1's menu answers a camp on 33; villages 2 and 3 are not on this map and keep no
            // waypoint.
            .VillageWaypoints = {33, 0, 0},
            // An army raised at outpost 1 stands on its waypoint.
            .RecruitWaypoints = {50, 0},
            // The markers reach 1223 x 1020 pixels; the view (-250, 0) leaves no gap on the largest screen,
            // 1280 pixels wide.
            .Surface = {0, 0, 1530, 1020},
        };
        d.Waypoints = Stage15Waypoints();
        d.Layout = Stage15Layout();
        d.Encounters = Stage15Encounters();
        d.MonumentFlags = kMonumentFlags;
        d.OutpostFlags = kOutpostFlags;
        d.Skulls = kSkulls;
        d.SkullHealth = 30;
        d.Scout = kScout;
        d.Battles = StandardBattleRules(OutlawBattles{{"field2", "field3", "field4"}, 1, 0});
        d.Animations = kSharedAnimations;
        // Neither rival lord plays: the shared rival lords' turn with no rival alive.
        d.Rivals = nullptr;
        d.ArmyChoice = ArmyChoiceRules{.GateWaypoint = 2};
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.Diplomacy = DiplomacyRules{.Tabs = {.Rivals = false, .Counties = true, .RivalList = 0}};
        d.Overview = OverviewRules{.Leaders = {}, .CovertUnits = true};
        d.Markers = Stage15Markers();
        d.SpecialButton = SpecialUnitsButton::TwoIcons;
        d.ScoutIcons = kScoutIcons;
        d.DebugCloseButton = true;
        d.CastleSites = kCastleSites;
        d.OreMineShutWhileRival2Lives = false;
        d.GoalTotals = kGoalTotals;
        return d;
    }();
    return data;
}

} // namespace thornmere
