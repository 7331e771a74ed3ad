// Stage 6's start values, scout, battles, flags, dialogs and goal.

#include "Level_6/Stage6Data.h"

#include "Level_7/Stage7Data.h"
#include "StageList.h"
#include "core/GameState.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr Bool16 kFalse = Bool16::False();

// Places in BuiltFlags.
constexpr std::size_t kMarket = 3;
constexpr std::size_t kKeep = 5;
constexpr std::size_t kFort = 7;

// Stage 7's forces but for outlaw band 1: band 2 and band 3 are the same.
NeutralUnits Stage6NeutralForces() {
    NeutralUnits forces = Stage7Data().Start.Neutral;
    forces.Force[kOutlawBand1] = {.Monk = 1,
                                  .Archer = 53,
                                  .ClubMan = 30,
                                  .SwordMan = 56,
                                  .Helebarder = 156,
                                  .TwoHand = 15,
                                  .Cavalry = 66,
                                  .Enginer = 1};
    return forces;
}

// Stage 7's recruiting without the two-handed swordsmen; the blacksmith makes neither two-handed swords nor
// pikes; the building catalogue stops at the fort.
constexpr std::array<WithheldControl, 10> kWithheld = {{
    {"ArmyFrm", "TwoHandBtn"},
    {"BlacksmithFrm", "TwoHandBtn"},
    {"BlacksmithFrm", "PikeBtn"},
    {"ArmyFrm", "ChampionBtn"},
    {"ArmyFrm", "TemplarBtn"},
    {"ArmyFrm", "PaladinBtn"},
    {"ArmyFrm", "LongBowBtn"},
    {"ArmyFrm", "WarlordBtn"},
    {"BuildFrm", "BunkerBtn"},
    {"BuildFrm", "CastleBtn"},
}};

bool FortBuilt(const GameState& s) {
    return s.BuiltFlags[kFort].isTrue();
}
bool Rival1Dead(const GameState& s) {
    return s.Rival1.RivalAlive.raw == 0;
}
// Two lines: the fort, rival lord 1 dead. Lines 66..71 of the levels table; the first chapter's intro.
const ObjectiveRules kObjectives{{66, 67, 68, 69, 70, 71},
                                 {[](const GameState& s, const TutorialHooks&) { return FortBuilt(s); },
                                  [](const GameState& s, const TutorialHooks&) { return Rival1Dead(s); }},
                                 {"Build the fort", "Defeat rival lord 1"},
                                 2,
                                 StageIntroTexts{17, 25}};

} // namespace

bool Stage6GoalMet(const GameState& state) {
    return FortBuilt(state) && Rival1Dead(state);
}

// Stage 6 begins with the campaign's realm by difficulty and its realm counters; its army, buildings, forces
// and rival lord 1 are its own.
StageStartValues Stage6StartValues() {
    StageStartValues s = CampaignStartValues();
    s.StageNumber = FindStageListing(6)->Number;
    s.ChestState = {1, 0, 0};
    s.BuiltFlags[kMarket] = kTrue;
    s.BuiltFlags[kKeep] = kTrue;

    s.ArmyWaypoint1 = 2; // the castle gate
    s.MovesLeft1 = 2;
    s.ArmySize1 = 264;
    s.ArmyUnits1 = {.Archer = 160,
                    .ClubMan = 15,
                    .SwordMan = 12,
                    .Helebarder = 35,
                    .Cavalry = 32,
                    .HCavalry = 5,
                    .Enginer = 5};

    // Rival lord 1 waits in his bailey with no army raised yet.
    s.Rival1 = {.RivalAlive = kTrue,
                .RivalGold = 5000,
                .RivalTax = 0,
                .RivalMorale = 50,
                .RivalHappiness = 60,
                .RivalPeople = 2000,
                .RivalLeadership = 65,
                .RivalNobility = 25,
                .RivalDiplomacy = 75,
                .RivalReligion = 15,
                .RivalAssassins = 1,
                .RivalGuards = 1,
                .RivalGuardTraining = 200,
                .RivalCastleLevel = {kFalse, kTrue, kFalse, kFalse, kFalse}};
    s.Neutral = Stage6NeutralForces();
    s.OutlawArmyOn = {kTrue, kTrue, kFalse};
    return s;
}

// Stage 7's map, scout, flags and dialogs where stage 6 keeps them; its own start, markers, new-army
// marker, layout, encounters, rival rules, withheld items and goal.
namespace {

// The markers that carry the site marker picture: stage 7's, and marker 6 by its windmill.
constexpr std::array<uint8_t, 11> kSiteMarkers = {1, 4, 6, 12, 19, 28, 41, 42, 55, 56, 63};

} // namespace

const StageData& Stage6Data() {
    static const StageData data = [] {
        StageData d = Stage7Data();
        d.Start = Stage6StartValues();
        d.Map.SaveExtension = FindStageListing(6)->SaveExtension;
        // An army raised at outpost 1 starts beside rival lord 1's castle, not at the outpost as on stage 7.
        d.Map.RecruitWaypoints = {62, 0};
        d.Waypoints = Stage6Waypoints();
        d.Layout = Stage6Layout();
        d.SiteMarkers = kSiteMarkers;
        d.Encounters = Stage6Encounters();
        d.Rivals = &Stage6RivalRules();
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.CountyName = 143;
        return d;
    }();
    return data;
}

} // namespace thornmere
