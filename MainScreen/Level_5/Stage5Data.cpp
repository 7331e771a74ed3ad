// Stage 5's start values, goal, scout, flags and the rules its dialogs follow, over stage 4's tables.

#include "Level_5/Stage5Data.h"

#include "Level_4/Stage4Data.h"
#include "StageList.h"
#include "core/GameState.h"
#include "core/Monument.h"
#include "core/TutorialHooks.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();

constexpr uint8_t kStage = 5;
constexpr std::size_t kBailey = 6; // in `BuiltFlags`

// ---- The goal, two lines of the objectives screen

constexpr int16_t kArcherGoal = 200;
constexpr int16_t kSwordManGoal = 300;
constexpr int16_t kHelebarderGoal = 420;
constexpr int16_t kCavalryGoal = 250;
constexpr int16_t kDiplomacyGoal = 75;

// The goal test writes these totals over the three camps into the recruiting scratch, where both of its
// lines are read.
constexpr std::array<UnitType, 4> kGoalTotals = {UnitType::Archer, UnitType::SwordMan, UnitType::Helebarder,
                                                 UnitType::Cavalry};

bool ArmyRaised(const GameState& s) {
    const ArmyUnits& totals = s.TempArmy.Units;
    return totals.Archer >= kArcherGoal && totals.SwordMan >= kSwordManGoal &&
           totals.Helebarder >= kHelebarderGoal && totals.Cavalry >= kCavalryGoal;
}

// Lines 60 to 65 of the levels table; the first chapter's intro, the stage's own text.
const ObjectiveRules kObjectives{
    {60, 61, 62, 63, 64, 65},
    {[](const GameState& s, const TutorialHooks&) { return ArmyRaised(s); },
     [](const GameState& s, const TutorialHooks&) { return s.Diplomacy >= kDiplomacyGoal; }},
    {"Field 200 archers, 300 swordsmen, 420 halberdiers and 250 cavalry", "Raise diplomacy to 75"},
    2,
    StageIntroTexts{17, 24}};

// ---- The dialogs

// The top menu's recruiting teaches monks, archers, clubmen, swordsmen, halberdiers and horsemen; the smith
// makes no two-handed swords, maces or pikes; the catalogue stops at the fort; the covert units' button is
// disabled on the top bar (its key still opens their dialog).
constexpr std::array<WithheldControl, 14> kWithheld = {{
    {"ArmyFrm", "TwoHandBtn"},
    {"ArmyFrm", "HCavalryBtn"},
    {"ArmyFrm", "ChampionBtn"},
    {"ArmyFrm", "TemplarBtn"},
    {"ArmyFrm", "PaladinBtn"},
    {"ArmyFrm", "EnginerBtn"},
    {"ArmyFrm", "LongBowBtn"},
    {"ArmyFrm", "WarlordBtn"},
    {"BlacksmithFrm", "TwoHandBtn"},
    {"BlacksmithFrm", "MaceBtn"},
    {"BlacksmithFrm", "PikeBtn"},
    {"BuildFrm", "BunkerBtn"},
    {"BuildFrm", "CastleBtn"},
    {"MenuTop", "SpecialBtn"},
}};

// ---- Flags and the scout

// The statue's flag is element 1.
constexpr std::array<MonumentFlag, 1> kMonumentFlags = {{{1, monument::Statue, Map(MapControl::StatueImg1)}}};

// The scout's targets stand off the stage-5 map: a won target changes its owner and draws no flag. Each
// names a flag element of its own, the old battlefield one past every site's, so the statue's flag never
// moves.
constexpr ScoutRules kScout{
    130,
    {{
        {1,
         {11 + monument::OldBattlefield, monument::OldBattlefield, Map(MapControl::HBattlefieldImg1)},
         false},
        {2, {2, monument::Cross, Map(MapControl::CrossImg1)}, false},
        {3, {3, monument::GreatChapel, Map(MapControl::GChapelImg1)}, false},
    }},
    false};

// The pointer over the castle image writes table 4's 83 with the player's flag following it; a click on it
// does nothing.
constexpr std::array<CastleSite, 1> kCastleSites = {
    {{"WarBuilding1_2", CastleHint::Table, {4, 83}, "FlagImg(0)", false, CastleClick::None}}};

} // namespace

void SetStage5GoalValues(GameState& state) {
    state.Diplomacy = kDiplomacyGoal;
    state.TempArmy.Units.Archer = kArcherGoal;
    state.TempArmy.Units.SwordMan = kSwordManGoal;
    state.TempArmy.Units.Helebarder = kHelebarderGoal;
    state.TempArmy.Units.Cavalry = kCavalryGoal;
}

// Stage 4's start with stage 5's buildings and band: the bailey alone, no monument held, outlaw band 1 on the
// map.
StageStartValues Stage5StartValues() {
    StageStartValues s = Stage4StartValues();
    s.StageNumber = FindStageListing(kStage)->Number;
    s.BuiltFlags = {};
    s.BuiltFlags[kBailey] = kTrue;
    s.MonumentOwner = {};
    s.OutlawArmyOn = {kTrue, Bool16::False(), Bool16::False()};
    return s;
}

// Stage 4's tables carry the map-window handlers stage 5 shares (the army-choice panel, the covert units'
// dialog as designed, the quarry and the debug close button), its battles, animations and the skull over
// village 1; the rest is stage 5's.
namespace {

// The markers that carry the site marker picture: the castle, village 1, windmill 1, the statue and the cave.
constexpr std::array<uint8_t, 5> kSiteMarkers = {1, 7, 8, 25, 30};

} // namespace

const StageData& Stage5Data() {
    static const StageData data = [] {
        StageData d = Stage4Data();
        d.Start = Stage5StartValues();
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(kStage)->SaveExtension,
            .CastleView = {-250, -450},
            .VillageWaypoints = {7, 0, 0},
            .RecruitWaypoints = {62, 0},
            .Surface = {0, 0, 1530, 1460},
        };
        d.Waypoints = Stage5Waypoints();
        d.Layout = Stage5Layout();
        d.SiteMarkers = kSiteMarkers;
        d.Encounters = Stage5Encounters();
        d.Markers = Stage5Markers();
        d.MonumentFlags = kMonumentFlags;
        d.Scout = kScout;
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.GoalTotals = kGoalTotals;
        d.CountyName = 142;
        // No rival lord takes part: the counties' talks alone, no leader rows, no covert units; the map's
        // work sites are the quarry and the mine.
        d.Overview = OverviewRules{};
        d.Diplomacy = DiplomacyRules{.Tabs = {.Counties = true}};
        d.CastleSites = kCastleSites;
        return d;
    }();
    return data;
}

} // namespace thornmere
