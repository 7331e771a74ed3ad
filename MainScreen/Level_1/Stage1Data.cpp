// Stage 1's start values, goal, castle sites and the rules its dialogs follow, over stage 4's tables.

#include "Level_1/Stage1Data.h"

#include "Level_4/Stage4Data.h"
#include "StageList.h"
#include "core/GameState.h"
#include "core/Monument.h"
#include "core/TutorialHooks.h"

#include <algorithm>
#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();
constexpr Bool16 kFalse = Bool16::False();

constexpr uint8_t kStage = 1;

// ---- The goal, three lines of the objectives screen

constexpr int32_t kWoodGoal = 6000;
constexpr int32_t kStoneGoal = 4000;

// Held means the player's (1); cleared means true as the game writes it (-1), no other value.
bool DolmenHeldAndRuinsCleared(const GameState& s) {
    return s.MonumentOwner[monument::Dolmen] == 1 && s.RuinsCleared.isTrue();
}
bool WoodAndStoneInStore(const GameState& s) {
    return s.Wood >= kWoodGoal && s.Stone >= kStoneGoal;
}
bool OutlawBandsGone(const GameState& s) {
    return std::all_of(s.OutlawArmyOn.begin(), s.OutlawArmyOn.end(), [](Bool16 on) { return on.raw == 0; });
}

// Lines 36 to 41 of the levels table; the first chapter's intro, the stage's own text.
const ObjectiveRules kObjectives{
    {36, 37, 38, 39, 40, 41},
    {[](const GameState& s, const TutorialHooks&) { return DolmenHeldAndRuinsCleared(s); },
     [](const GameState& s, const TutorialHooks&) { return WoodAndStoneInStore(s); },
     [](const GameState& s, const TutorialHooks&) { return OutlawBandsGone(s); }},
    {"Hold the dolmen and clear the ruins", "Store 6000 wood and 4000 stone", "Beat the three outlaw bands"},
    3,
    StageIntroTexts{17, 20}};

// The top menu's recruiting teaches four units, as on stage 4; the smith makes no polearms, maces or mail;
// the top bar offers the building catalogue, diplomacy, science and the covert units disabled (their keys
// still open them).
constexpr auto kWithheld = Joined(kTopMenuTeachesFourUnits, std::array<WithheldControl, 9>{{
                                                                {"BlacksmithFrm", "HelebardBtn"},
                                                                {"BlacksmithFrm", "TwoHandBtn"},
                                                                {"BlacksmithFrm", "MaceBtn"},
                                                                {"BlacksmithFrm", "PikeBtn"},
                                                                {"BlacksmithFrm", "ChainMailBtn"},
                                                                {"MenuTop", "BuildBtn"},
                                                                {"MenuTop", "DiploBtn"},
                                                                {"MenuTop", "ScienceBtn"},
                                                                {"MenuTop", "SpecialBtn"},
                                                            }});

// The castle image writes table 4's 83 with the player's flag following the pointer; the town above it
// stands for the castle: the levels table's 155, and a click gives the castle's report.
constexpr std::array<CastleSite, 2> kCastleSites = {{
    {"WarBuilding1_2", CastleHint::Table, {4, 83}, "FlagImg(0)", false, CastleClick::None},
    {"aachen", CastleHint::Table, {5, 155}, {}, false, CastleClick::CastleReport},
}};

// Stage 4's start with stage 1's army, buildings and bands: the dolmen is nobody's yet, and the three
// outlaw bands wait on the map.
StageStartValues Stage1StartValues() {
    StageStartValues s = Stage4StartValues();
    s.StageNumber = FindStageListing(kStage)->Number;
    // Blacksmith, barracks, market and castle.
    s.BuiltFlags = {kTrue, kTrue, kFalse, kTrue, kFalse, kFalse, kFalse, kFalse, kFalse, kTrue};
    s.ArmyUnits1 = {.Monk = 1, .Archer = 133, .ClubMan = 243, .SwordMan = 102, .Enginer = 5};
    s.ArmySize1 = 484;
    s.Neutral.Force[kOutlawBand1].HCavalry = 0;
    s.MonumentOwner[monument::Dolmen] = 0;
    s.OutlawArmyOn = {kTrue, kTrue, kTrue};
    s.ChestState = {1, 0, 0};
    return s;
}

} // namespace

bool Stage1GoalMet(const GameState& state) {
    return DolmenHeldAndRuinsCleared(state) && WoodAndStoneInStore(state) && OutlawBandsGone(state);
}

void SetStage1GoalValues(GameState& state) {
    state.MonumentOwner[monument::Dolmen] = 1;
    state.RuinsCleared = kTrue;
    state.Wood = kWoodGoal;
    state.Stone = kStoneGoal;
    state.OutlawArmyOn.fill(kFalse);
}

const StageData& Stage1Data() {
    static const StageData data = [] {
        StageData d = Stage4Data();
        d.Start = Stage1StartValues();
        d.Map.SaveExtension = FindStageListing(kStage)->SaveExtension;
        // The castle stage 1 shows is its own image; the fortification's image stays in the holder.
        d.Map.CastleImage = StageObject("WarBuilding1_2");
        d.Layout = Stage1Layout();
        d.Battles = StandardBattleRules(OutlawBattles{.outlawRosterMode = 1});
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.CountyName = 138;
        // No rival lord takes part: no talks, no leader rows; the woodcutter is the map's only work site.
        d.Overview = OverviewRules{};
        d.Diplomacy = DiplomacyRules{};
        d.CastleSites = kCastleSites;
        return d;
    }();
    return data;
}

} // namespace thornmere
