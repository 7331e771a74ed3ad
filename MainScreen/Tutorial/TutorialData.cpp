// The tutorial's start values, scout, battles, dialogs and goal.

#include "Tutorial/TutorialData.h"

#include "StageList.h"
#include "core/GameState.h"
#include "core/Monument.h"
#include "core/TutorialHooks.h"

#include <array>

namespace thornmere {

namespace {

// ---- The goal: the tutorial has one, reaching the step that teaches this screen; no intro text.

const ObjectiveRules kObjectives{
    {137, 136, 136, 136, 136, 136},
    {[](const GameState&, const TutorialHooks& tutorial) { return tutorial.AtStep(kObjectivesStep); }},
    {"Follow the lessons as far as this screen"},
    1,
    std::nullopt};

// ---- The dialogs: the tutorial teaches the archer, the bow and the keep alone, and its top bar offers
// neither diplomacy, science nor the covert units (their keys still open them).
constexpr std::array<WithheldControl, 35> kWithheld = {{
    {"ArmyFrm", "MonkBtn"},           {"ArmyFrm", "MacemanBtn"},       {"ArmyFrm", "SwordsmenBtn"},
    {"ArmyFrm", "HelebarderBtn"},     {"ArmyFrm", "TwoHandBtn"},       {"ArmyFrm", "CavalryBtn"},
    {"ArmyFrm", "HCavalryBtn"},       {"ArmyFrm", "ChampionBtn"},      {"ArmyFrm", "TemplarBtn"},
    {"ArmyFrm", "PaladinBtn"},        {"ArmyFrm", "EnginerBtn"},       {"ArmyFrm", "LongBowBtn"},
    {"ArmyFrm", "WarlordBtn"},        {"BlacksmithFrm", "ClubBtn"},    {"BlacksmithFrm", "SwordBtn"},
    {"BlacksmithFrm", "HelebardBtn"}, {"BlacksmithFrm", "TwoHandBtn"}, {"BlacksmithFrm", "MaceBtn"},
    {"BlacksmithFrm", "PikeBtn"},     {"BlacksmithFrm", "CrossBtn"},   {"BlacksmithFrm", "ChainMailBtn"},
    {"BlacksmithFrm", "PlateBtn"},    {"BlacksmithFrm", "ShieldBtn"},  {"BuildFrm", "StablesBtn"},
    {"BuildFrm", "BaracksBtn"},       {"BuildFrm", "BlacksmithBtn"},   {"BuildFrm", "MarketBtn"},
    {"BuildFrm", "ThievesBtn"},       {"BuildFrm", "BailyBtn"},        {"BuildFrm", "FortBtn"},
    {"BuildFrm", "BunkerBtn"},        {"BuildFrm", "CastleBtn"},       {"MenuTop", "DiploBtn"},
    {"MenuTop", "ScienceBtn"},        {"MenuTop", "SpecialBtn"},
}};

// ---- Flags, skull, scout, battles

// The player's flag (element 1) stands over the dolmen once it is claimed; the skull over village 1.
constexpr std::array<MonumentFlag, 1> kMonumentFlags = {{{1, monument::Dolmen, Map(MapControl::DolmenImg1)}}};
constexpr std::array<SkullPlace, 1> kSkulls = {{{1, Map(MapControl::VillageImg, 1)}}};

// Seven in ten scouts succeed, without a clip; only the dolmen (target 1) changes hands, the cross and the
// statue (2, 3) are no monument of this map.
constexpr ScoutRules kScout{130, {{{1, kMonumentFlags[0]}, {}, {}}}, false};

// The covert units' mini map offers the dolmen alone, hidden once the player holds it.
constexpr std::array<ScoutIcon, 3> kScoutIcons = {{
    {ScoutIconShown::OverSite, Map(MapControl::DolmenImg1), monument::Dolmen},
    {ScoutIconShown::Hidden, {}, 0},
    {ScoutIconShown::Hidden, {}, 0},
}};

// Bands 2 and 3 on fields 3 and 4 with the short roster; the rebels, the guardians and rival lord 1's castle
// as on every stage. Band 1's battle is the tutorial's own (the scenario's), not a row.
BattleRules TutorialBattles() {
    BattleRules rules = StandardBattleRules(OutlawBattles{{"", "field3", "field4"}, 1, 0});
    for (FieldBattle& row : rules.fieldBattles) {
        if (row.enemyKind == kTutorialBattleEnemy) row = FieldBattle{};
    }
    return rules;
}

} // namespace

// The same small realm at every difficulty; only the armoury, the leader and the trade threshold follow the
// difficulty, and a difficulty outside 1 to 3 leaves those as they were.
StageStartValues TutorialStartValues() {
    StageStartValues s = CampaignStartValues();
    s.StageNumber = TutorialStage();
    s.ByDifficulty[0] = {.Stocks = {.LongBowStock = 300,
                                    .ClubStock = 50,
                                    .SwordStock = 50,
                                    .CrossStock = 5,
                                    .PlateStock = 50,
                                    .ShieldStock = 60},
                         .Leadership = 25,
                         .Nobility = 1,
                         .Diplomacy = 50,
                         .Religion = 70,
                         .TradeDiplomacyThreshold = 60};
    s.ByDifficulty[1] = {.Stocks = {.LongBowStock = 150,
                                    .ClubStock = 30,
                                    .SwordStock = 30,
                                    .CrossStock = 2,
                                    .PlateStock = 30,
                                    .ShieldStock = 30},
                         .Leadership = 25,
                         .Nobility = 1,
                         .Diplomacy = 50,
                         .Religion = 55,
                         .TradeDiplomacyThreshold = 80};
    s.ByDifficulty[2] = {.Stocks = {.LongBowStock = 50,
                                    .ClubStock = 10,
                                    .SwordStock = 10,
                                    .CrossStock = 1,
                                    .PlateStock = 10,
                                    .ShieldStock = 10},
                         .Leadership = 5,
                         .Nobility = 1,
                         .Diplomacy = 25,
                         .Religion = 50,
                         .TradeDiplomacyThreshold = 95};
    s.FixedRealm = FixedRealmStart{.Gold = 7000,
                                   .Wood = 5500,
                                   .Stone = 5000,
                                   .Ore = 5000,
                                   .Crops = 45000,
                                   .Cattle = 10000,
                                   .People = 4500,
                                   .Happiness = 100,
                                   .Health = 100,
                                   .Morale = 50.0F,
                                   .TaxRate = 10,
                                   .BowStock = 100};
    // No outpost on this map.
    s.OutpostState = {0, 0};
    s.BuiltFlags = {};
    s.BuiltFlags[0] = Bool16::True(); // blacksmith
    s.BuiltFlags[1] = Bool16::True(); // barracks
    s.ArmyUnits1 = {.Archer = 160, .ClubMan = 160, .Helebarder = 160};
    s.ArmySize1 = 480;
    s.Neutral.Force[kOutlawBand1] = {.Archer = 100, .ClubMan = 100, .Helebarder = 100};
    s.NeutralDraws = kStrongRuinsGuardianDraws;
    s.OutlawArmyOn = {Bool16::True(), Bool16::False(), Bool16::False()};
    return s;
}

std::span<const WithheldControl> TutorialWithheld() {
    return kWithheld;
}

const StageData& TutorialData() {
    static const StageData data = [] {
        StageData d;
        d.Start = TutorialStartValues();
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(TutorialStage())->SaveExtension,
            // The map opens, and returns on F3, with its left edge 300 pixels from the window's and its top
            // 200 pixels down, clear of the pinned panel.
            .CastleView = {300, 200},
            .VillageWaypoints = {4, 0, 0},
            .Surface = {0, 0, 1980, 1485},
        };
        d.Waypoints = TutorialWaypoints();
        d.Layout = TutorialLayout();
        d.Encounters = TutorialEncounters();
        d.MonumentFlags = kMonumentFlags;
        d.Skulls = kSkulls;
        d.SkullHealth = 30;
        d.Scout = kScout;
        d.Battles = TutorialBattles();
        d.Animations = kSharedAnimations;
        // No rival lord plays.
        d.Rivals = nullptr;
        d.ArmyChoice = ArmyChoiceRules{.GateWaypoint = 2};
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.Diplomacy = DiplomacyRules{.Tabs = {.Rivals = true, .Counties = true, .RivalList = 0}};
        d.Overview = OverviewRules{.Leaders = {}, .CovertUnits = false};
        d.Markers = TutorialMarkers();
        d.SpecialButton = SpecialUnitsButton::TwoIcons;
        d.ScoutIcons = kScoutIcons;
        d.OreMineShutWhileRival2Lives = false;
        return d;
    }();
    return data;
}

} // namespace thornmere
