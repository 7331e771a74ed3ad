// Stage 13's start values, scout, battles, flags and animations.

#include "Level_13/Stage13Data.h"

#include "StageList.h"
#include "core/GameState.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr Bool16 kFalse = Bool16::False();

NeutralUnits Stage13NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {.Archer = 200,
                                  .ClubMan = 100,
                                  .SwordMan = 253,
                                  .Helebarder = 100,
                                  .TwoHand = 452,
                                  .Cavalry = 1,
                                  .Enginer = 1};
    forces.Force[kOutlawBand2] = {.Archer = 150,
                                  .ClubMan = 123,
                                  .SwordMan = 432,
                                  .Helebarder = 102,
                                  .TwoHand = 120,
                                  .Cavalry = 1,
                                  .HCavalry = 10,
                                  .Enginer = 2};
    forces.Force[kOutlawBand3] = {.Archer = 320,
                                  .ClubMan = 275,
                                  .SwordMan = 100,
                                  .Helebarder = 146,
                                  .TwoHand = 187,
                                  .Cavalry = 1,
                                  .HCavalry = 10,
                                  .Enginer = 1};
    return forces;
}

constexpr std::array<MonumentFlag, 3> kMonumentFlags = {{
    {1, monument::Dolmen, Map(MapControl::DolmenImg1)},
    {2, monument::Cross, Map(MapControl::CrossImg1)},
    {3, monument::Statue, Map(MapControl::StatueImg1)},
}};

constexpr std::array<OutpostFlag, 2> kOutpostFlags = {{
    {4, 0, Map(MapControl::OutpostImg, 1)},
    {5, 1, Map(MapControl::OutpostImg, 2)},
}};

constexpr std::array<SkullPlace, 2> kSkulls = {{
    {1, Map(MapControl::VillageImg, 1)},
    {2, Map(MapControl::VillageImg, 2)},
}};

// The top menu's recruiting does not teach the long bow; the outposts do.
// One goal: rival lord 1 beaten and no outlaw band left on the map. Its lines are entries 108..113 of the
// levels table; its intro is the second chapter's.
bool Rival1BeatenAndNoOutlaws(const GameState& s, const TutorialHooks&) {
    return s.Rival1.RivalAlive.raw == 0 && s.OutlawArmyOn[0].raw == 0 && s.OutlawArmyOn[1].raw == 0 &&
           s.OutlawArmyOn[2].raw == 0;
}
const ObjectiveRules kObjectives{{108, 109, 110, 111, 112, 113},
                                 {&Rival1BeatenAndNoOutlaws},
                                 {"Defeat rival lord 1 and drive the three outlaw bands from the county"},
                                 1,
                                 StageIntroTexts{18, 32}};

constexpr std::array<WithheldControl, 1> kWithheld = {{{"ArmyFrm", "LongBowBtn"}}};

// Over rival lord 1's castle his crown follows the pointer beside his flag.
constexpr std::array<CastleSite, 1> kCastleSites = {
    {{"WarBuilding2", CastleHint::Table, {4, 84}, "EFlagImg1(0)", true, CastleClick::ManorSound}}};

} // namespace

StageStartValues Stage13StartValues() {
    StageStartValues s = CampaignStartValues();
    s.StageNumber = FindStageListing(13)->Number;
    s.ChestState = {1, 0, 0};
    // Blacksmith, barracks, stables, market; thieves' guild no; the castle stands at the bailey level.
    s.BuiltFlags = {kTrue, kTrue, kTrue, kTrue, kFalse, kFalse, kTrue, kFalse, kFalse, kFalse};

    s.ArmySize1 = 1014;
    s.ArmyUnits1 = {.Monk = 3,
                    .Archer = 200,
                    .ClubMan = 100,
                    .SwordMan = 100,
                    .Helebarder = 100,
                    .TwoHand = 100,
                    .Cavalry = 100,
                    .HCavalry = 100,
                    .Champion = 100,
                    .Templar = 50,
                    .Paladin = 50,
                    .LongBow = 0,
                    .Warlord = 1,
                    .Enginer = 10};

    // Rival lord 1 plays: alive, his leader, his fort and his first army at its camp.
    RivalState<3>& rival1 = s.Rival1;
    rival1.RivalAlive = kTrue;
    rival1.RivalLeadership = 30;
    rival1.RivalNobility = 100;
    rival1.RivalDiplomacy = 20;
    rival1.RivalReligion = 20;
    rival1.RivalAssassins = 1;
    rival1.RivalGuards = 1;
    rival1.RivalGuardTraining = 200;
    rival1.RivalCastleLevel = {kFalse, kFalse, kTrue, kFalse, kFalse}; // the fort
    rival1.RivalArmyOn = {kTrue, kFalse, kFalse};
    rival1.RivalArmyState = {kRivalArmyAtCamp, 0, 0};
    rival1.RivalArmyUnits[0] = {.Archer = 420,
                                .ClubMan = 723,
                                .SwordMan = 400,
                                .Helebarder = 450,
                                .TwoHand = 650,
                                .Cavalry = 1,
                                .HCavalry = 15,
                                .Champion = 1,
                                .Enginer = 5};
    // Rival lord 2 takes no part in stage 13.
    s.Neutral = Stage13NeutralForces();
    s.OutlawArmyOn = {kTrue, kTrue, kTrue};
    s.AlliesWaiting1 = kTrue;
    return s;
}

const StageData& Stage13Data() {
    static const StageData data = [] {
        StageData d;
        d.Start = Stage13StartValues();
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(13)->SaveExtension,
            .CastleView = {0, -700},
            .SiegeWaypoint1 = 65,
            .FallbackWaypoint1 = 64,
            .VillageWaypoints = {17, 60, 0},
            .RecruitWaypoints = {26, 56},
            // The 84 markers need 1670 x 1310 pixels; the castle view (0, -700) must leave no gap above the
            // bottom bar on the tallest screen (1024 pixels less the bar's 15), so the picture is 1720 high.
            .Surface = {0, 0, 1680, 1720},
            // An absent camp parks on its own empty marker after a load, as it does in play.
            .OwnParkingAfterLoad = true,
        };
        d.Waypoints = Stage13Waypoints();
        d.Layout = Stage13Layout();
        d.Encounters = Stage13Encounters();
        d.MonumentFlags = kMonumentFlags;
        d.OutpostFlags = kOutpostFlags;
        d.Skulls = kSkulls;
        d.SkullHealth = 30;
        d.Scout = ScoutRules{140,
                             {{
                                 {1, kMonumentFlags[0]}, // the dolmen
                                 {2, kMonumentFlags[1]}, // the cross
                                 {3, kMonumentFlags[2]}, // the statue
                             }}};
        d.Battles = StandardBattleRules(OutlawBattles{.outlawRosterMode = 1, .siegeRosterMode = 1});
        d.Animations = kSharedAnimations;
        d.Rivals = &Stage13RivalRules();
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.CountyName = 150;
        d.Overview = OverviewRules{.Leaders = {{{LeaderListing::WhileAlive, 23}, {}}}, .CovertUnits = true};
        d.Diplomacy = DiplomacyRules{.Tabs = {.Rivals = true, .Counties = true, .RivalList = 6}};
        d.ArmyChoice = ArmyChoiceRules{
            .SiegeImg2Waypoint = 65, .SiegeImg3Waypoint = 54, .GateWaypoint = 2, .RosterMode = 1};
        d.CastleSites = kCastleSites;
        return d;
    }();
    return data;
}

} // namespace thornmere
