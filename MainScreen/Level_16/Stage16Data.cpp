// Stage 16's start values, flags, scout, battles, dialogs and goal.

#include "Level_16/Stage16Data.h"

#include "Level_15/Stage15Data.h"
#include "StageList.h"
#include "core/GameState.h"
#include "core/Monument.h"
#include "core/TutorialHooks.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr uint8_t kStage = 16;

// Places in `BuiltFlags` of the goal's fortification levels.
constexpr std::size_t kStronghold = 8;
constexpr std::size_t kCastle = 9;

// ---- The goal: the stronghold or the castle, morale 90, leadership 75

constexpr float kMoraleGoal = 90.0F;
constexpr int16_t kLeadershipGoal = 75;

bool StrongholdOrCastle(const GameState& s) {
    return s.BuiltFlags[kStronghold].isTrue() || s.BuiltFlags[kCastle].isTrue();
}

// Lines 126..131 of the levels table, the first three tested; the third chapter's intro.
const ObjectiveRules kObjectives{
    {126, 127, 128, 129, 130, 131},
    {[](const GameState& s, const TutorialHooks&) { return StrongholdOrCastle(s); },
     [](const GameState& s, const TutorialHooks&) { return s.Morale >= kMoraleGoal; },
     [](const GameState& s, const TutorialHooks&) { return s.Leadership >= kLeadershipGoal; }},
    {"Build the stronghold or the castle", "Keep morale at 90 or more", "Raise leadership to 75"},
    3,
    StageIntroTexts{19, 35}};

// ---- The forces: three outlaw bands on the road; the cave's and the ruins' guardians as on stage 15

NeutralUnits Stage16NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {.Archer = 450,
                                  .ClubMan = 200,
                                  .SwordMan = 120,
                                  .Helebarder = 200,
                                  .TwoHand = 360,
                                  .Cavalry = 1,
                                  .Enginer = 1};
    forces.Force[kOutlawBand2] = {.Archer = 150,
                                  .ClubMan = 350,
                                  .SwordMan = 300,
                                  .Helebarder = 200,
                                  .TwoHand = 470,
                                  .Cavalry = 1,
                                  .Enginer = 1};
    forces.Force[kOutlawBand3] = {.Archer = 600,
                                  .ClubMan = 430,
                                  .SwordMan = 200,
                                  .Helebarder = 660,
                                  .TwoHand = 140,
                                  .Champion = 1,
                                  .Enginer = 5};
    return forces;
}

// ---- Flags, skull, scout

constexpr std::array<MonumentFlag, 3> kMonumentFlags = {{
    {1, monument::Tavern, StageObject("TavernImg1")},
    {2, monument::Chapel, StageObject("ChapelImg1")},
    {3, monument::Hut, StageObject("HutImg1")},
}};
constexpr std::array<SkullPlace, 1> kSkulls = {{{1, Map(MapControl::VillageImg, 1)}}};

constexpr ScoutRules kScout{
    130, {{{1, kMonumentFlags[0]}, {2, kMonumentFlags[1]}, {3, kMonumentFlags[2]}}}, false};

// The special-units button's mini map shows the three monuments, each hidden while the player holds it.
constexpr std::array<ScoutIcon, 3> kScoutIcons = {{
    {ScoutIconShown::OverSite, kMonumentFlags[0].site, monument::Tavern},
    {ScoutIconShown::OverSite, kMonumentFlags[1].site, monument::Chapel},
    {ScoutIconShown::OverSite, kMonumentFlags[2].site, monument::Hut},
}};

// ---- Battles: bands 1 and 3 on the fourth field, band 2 on the third; the outlaws' short roster, a siege's
// full one. Stage 17 sends band 1 to the second field and band 3 to the third.

constexpr OutlawBattles kOutlawBattles{{"field4", "field3", "field4"}, 1, 0};
constexpr OutlawBattles kStage17OutlawBattles{{"field2", "field3", "field3"}, 1, 0};

// ---- The dialogs: the recruiting, the smith, the catalogue and the top bar offer everything.

constexpr std::span<const WithheldControl> kWithheld{};

} // namespace

void SetStage16GoalValues(GameState& state) {
    state.BuiltFlags[kStronghold] = kTrue;
    state.Morale = kMoraleGoal;
    state.Leadership = kLeadershipGoal;
}

// Stage 15's realm by difficulty (its armoury with the long bows), its counters and the ruins' guardians
// from 300 to 1099; no building, no outpost, the army of 1070 at the gate, the bands and chest 1 are stage
// 16's own. Neither rival lord plays, no allies wait and no monument is held.
StageStartValues Stage16StartValues() {
    StageStartValues s = Stage15StartValues();
    s.StageNumber = FindStageListing(kStage)->Number;
    s.OutpostState = {};
    s.BuiltFlags = {};
    s.ChestState = {1, 0, 0};

    s.ArmyUnits1 = {.Monk = 5,
                    .Archer = 345,
                    .SwordMan = 210,
                    .Cavalry = 100,
                    .HCavalry = 100,
                    .LongBow = 300,
                    .Enginer = 10};
    s.ArmySize1 = 1070;

    s.Neutral = Stage16NeutralForces();
    s.OutlawArmyOn = {kTrue, kTrue, kTrue};
    s.AlliesWaiting1 = Bool16::False();
    s.MonumentOwner = {};
    s.RuinsCleared = Bool16::False();
    return s;
}

std::span<const MonumentFlag> Stage16MonumentFlags() {
    return kMonumentFlags;
}
ScoutRules Stage16Scout() {
    return kScout;
}
OutlawBattles Stage16OutlawBattles() {
    return kOutlawBattles;
}
OutlawBattles Stage17OutlawBattles() {
    return kStage17OutlawBattles;
}

const StageData& Stage16Data() {
    static const StageData data = [] {
        StageData d;
        d.Start = Stage16StartValues();
        d.CountyName = 153;
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(kStage)->SaveExtension,
            .CastleView = {0, 0},
            // Village 1's menu answers a camp on 4; villages 2 and 3 lie off this map.
            .VillageWaypoints = {4, 0, 0},
            // The sites reach 1246 x 889 pixels; at (0, 0) the picture leaves no gap at the right on the
            // widest screen, 1280 pixels.
            .Surface = {0, 0, 1280, 900},
        };
        d.Waypoints = Stage16Waypoints();
        d.Layout = Stage16Layout();
        d.Encounters = Stage16Encounters();
        d.MonumentFlags = kMonumentFlags;
        d.Skulls = kSkulls;
        d.SkullHealth = 30;
        d.Scout = kScout;
        d.Battles = StandardBattleRules(kOutlawBattles);
        d.Animations = kSharedAnimations;
        // Neither rival lord plays: the shared rival lords' turn with no rival alive.
        d.Rivals = nullptr;
        d.ArmyChoice = ArmyChoiceRules{.GateWaypoint = 2};
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.Diplomacy = DiplomacyRules{.Tabs = {.Rivals = false, .Counties = true, .RivalList = 0}};
        d.Overview = OverviewRules{.Leaders = {}, .CovertUnits = true};
        d.Markers = Stage16Markers();
        d.SpecialButton = SpecialUnitsButton::TwoIcons;
        d.ScoutIcons = kScoutIcons;
        d.OreMineShutWhileRival2Lives = false;
        return d;
    }();
    return data;
}

} // namespace thornmere
