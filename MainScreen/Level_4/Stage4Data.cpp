// Stage 4's start values, goal, scout, battles, flags, animations and the rules its dialogs follow.

#include "Level_4/Stage4Data.h"

#include "StageList.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr Bool16 kFalse = Bool16::False();

constexpr uint8_t kStage = 4;

// ---- The goal, eight bounds in four lines of the objectives screen

constexpr uint8_t kSpyInPlace = 100;
constexpr int32_t kCropsGoal = 8500;
constexpr int32_t kCattleGoal = 3000;
constexpr int16_t kBowGoal = 500;
constexpr int16_t kClubGoal = 300;
constexpr int16_t kSwordGoal = 200;
constexpr int16_t kChainMailGoal = 200;
constexpr uint8_t kScienceGoal = 4;

bool SpiesAtBothLords(const GameState& s) {
    return s.Rival1Relation == kSpyInPlace && s.Rival2Relation == kSpyInPlace;
}
bool FoodInStore(const GameState& s) {
    return s.Crops >= kCropsGoal && s.Cattle >= kCattleGoal;
}
bool ArmsInStore(const GameState& s) {
    const ArmouryStock& a = s.ArmouryStock;
    return a.BowStock >= kBowGoal && a.ClubStock >= kClubGoal && a.SwordStock >= kSwordGoal &&
           a.ChainMailStock >= kChainMailGoal;
}
bool FourthScience(const GameState& s) {
    return s.ScienceLevel >= kScienceGoal;
}

// Six lines a stage in the levels table from entry 36; the first chapter's intro, the stage's own text.
const ObjectiveRules kObjectives{
    {54, 55, 56, 57, 58, 59},
    {[](const GameState& s, const TutorialHooks&) { return SpiesAtBothLords(s); },
     [](const GameState& s, const TutorialHooks&) { return FoodInStore(s); },
     [](const GameState& s, const TutorialHooks&) { return ArmsInStore(s); },
     [](const GameState& s, const TutorialHooks&) { return FourthScience(s); }},
    {"Place a spy with both rival lords", "Store 8500 crops and 3000 cattle",
     "Stock 500 bows, 300 clubs, 200 swords and 200 chain mail", "Reach science level 4"},
    4,
    StageIntroTexts{17, 23}};

NeutralUnits Stage4NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {.Archer = 432, .ClubMan = 356, .Helebarder = 212, .HCavalry = 12};
    forces.Force[kOutlawBand2] = {.Archer = 123, .ClubMan = 120, .Helebarder = 65};
    forces.Force[kOutlawBand3] = {.Archer = 30, .ClubMan = 688, .SwordMan = 65, .Helebarder = 42};
    return forces;
}

// The player holds the dolmen from the start; its flag is the first element.
constexpr std::array<MonumentFlag, 1> kMonumentFlags = {{{1, monument::Dolmen, Map(MapControl::DolmenImg1)}}};

constexpr std::array<SkullPlace, 1> kSkulls = {{{1, Map(MapControl::VillageImg, 1)}}};

// The top menu's recruiting teaches only monks, archers, macemen and swordsmen; the smith makes neither
// halberds, two-handed swords, maces nor pikes; the covert units' button stays disabled, so only its key
// opens their dialog.
constexpr auto kWithheld = Joined(kTopMenuTeachesFourUnits, std::array<WithheldControl, 5>{{
                                                                {"BlacksmithFrm", "HelebardBtn"},
                                                                {"BlacksmithFrm", "TwoHandBtn"},
                                                                {"BlacksmithFrm", "MaceBtn"},
                                                                {"BlacksmithFrm", "PikeBtn"},
                                                                {"MenuTop", "SpecialBtn"},
                                                            }});

// The pointer over the player's castle writes the levels table's 141, over the castle image table 4's 83;
// a click on the castle image sounds the manor.
constexpr std::array<CastleSite, 2> kCastleSites = {{
    {"WarBuilding", CastleHint::Table, {5, 141}, "FlagImg(0)", false, CastleClick::CastleReport},
    {"WarBuilding1_2", CastleHint::Table, {4, 83}, "FlagImg(0)", false, CastleClick::ManorSound},
}};

// No chapel and no hut animate on this map.
} // namespace

bool Stage4GoalMet(const GameState& state) {
    return SpiesAtBothLords(state) && FoodInStore(state) && ArmsInStore(state) && FourthScience(state);
}

void SetStage4GoalValues(GameState& state) {
    state.Rival1Relation = kSpyInPlace;
    state.Rival2Relation = kSpyInPlace;
    state.ArmouryStock.SwordStock = kSwordGoal;
    state.ArmouryStock.ChainMailStock = kChainMailGoal;
    state.Crops = kCropsGoal;
    state.Cattle = kCattleGoal;
    state.ArmouryStock.BowStock = kBowGoal;
    state.ArmouryStock.ClubStock = kClubGoal;
    state.ScienceLevel = kScienceGoal;
}

StageStartValues Stage4StartValues() {
    StageStartValues s = CampaignStartValues();
    s.StageNumber = FindStageListing(kStage)->Number;
    s.ByDifficulty[0].Stocks = {.BowStock = 50,
                                .ClubStock = 50,
                                .SwordStock = 50,
                                .CrossStock = 5,
                                .PlateStock = 50,
                                .ShieldStock = 60};
    s.ByDifficulty[1].Stocks = {.BowStock = 30,
                                .ClubStock = 30,
                                .SwordStock = 30,
                                .CrossStock = 2,
                                .PlateStock = 30,
                                .ShieldStock = 30};

    // Barracks and stables; the castle stands at the stronghold level.
    s.BuiltFlags = {kFalse, kTrue, kTrue, kFalse, kFalse, kFalse, kFalse, kFalse, kTrue, kFalse};

    s.ArmyUnits1 = {.Archer = 30, .ClubMan = 53, .SwordMan = 12, .Helebarder = 8, .Enginer = 5};
    s.ArmySize1 = 108;

    // Neither rival lord plays on stage 4: their realms stay as every campaign stage starts them.
    s.Neutral = Stage4NeutralForces();
    s.MonumentOwner[monument::Dolmen] = 1;
    return s;
}

namespace {

// The markers that carry the site marker picture: the castle and the sites beside the roads; stage 1's map
// has the same markers.
constexpr std::array<uint8_t, 6> kSiteMarkers = {1, 22, 27, 28, 38, 47};

} // namespace

const StageData& Stage4Data() {
    static const StageData data = [] {
        StageData d;
        d.Start = Stage4StartValues();
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(kStage)->SaveExtension,
            .CastleView = {-250, -450},
            .VillageWaypoints = {28, 37, 53},
            .RecruitWaypoints = {62, 0},
            .Surface = {0, 0, 1530, 1460},
            // The start's flash is on the castle site, not on the stronghold.
            .CastleImage = StageObject("WarBuilding1_2"),
        };
        d.Waypoints = Stage4Waypoints();
        d.Layout = Stage4Layout();
        d.SiteMarkers = kSiteMarkers;
        d.Encounters = Stage4Encounters();
        d.MonumentFlags = kMonumentFlags;
        d.Skulls = kSkulls;
        d.SkullHealth = 30;
        // Seven in ten succeed, without a clip. The targets stand off the map: a won target changes its
        // owner and draws no flag; each names a flag element of its own, so the dolmen's flag never moves.
        d.Scout = ScoutRules{130,
                             {{
                                 {1, {2, monument::AncientDolmen, StageObject("ADolmenImg1")}, false},
                                 {2, {3, monument::Statue, Map(MapControl::StatueImg1)}, false},
                                 {3, {4, monument::Chapel, StageObject("ChapelImg1")}, false},
                             }},
                             false};
        d.Battles = StandardBattleRules(OutlawBattles{});
        d.Animations = kEarlyStagesAnimations;
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.CountyName = 141;
        // Both lords stay in the talks and on the overview whatever becomes of them; the map's only work
        // site is the woodcutter; no covert units.
        d.Overview = OverviewRules{.Leaders = {{{LeaderListing::Always, 19}, {LeaderListing::Always, 20}}}};
        d.Diplomacy = DiplomacyRules{.Tabs = {.Rivals = true, .Counties = false, .RivalList = 2},
                                     .RivalsAlwaysOpen = true};
        d.ArmyChoice = ArmyChoiceRules{.GateWaypoint = 2, .AnyLineSelects = true, .CloseButton = "Noanibtn"};
        d.Markers = Stage4Markers();
        d.SpecialButton = SpecialUnitsButton::DialogAsDesigned;
        d.QuarryShutWhileRival1Lives = true;
        d.DebugCloseButton = true;
        d.CastleSites = kCastleSites;
        return d;
    }();
    return data;
}

} // namespace thornmere
