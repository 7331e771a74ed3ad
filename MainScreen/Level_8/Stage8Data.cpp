// Stage 8's start values, scout, battles, flags, dialogs and goal.

#include "Level_8/Stage8Data.h"

#include "StageList.h"
#include "core/GameState.h"
#include "core/Monument.h"
#include "core/TutorialHooks.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();

// Places in `BuiltFlags`.
constexpr std::size_t kKeep = 5;
constexpr std::size_t kFort = 7;

NeutralUnits Stage8NeutralForces() {
    NeutralUnits forces = CampaignNeutralForces();
    forces.Force[kOutlawBand1] = {.Archer = 121,
                                  .ClubMan = 21,
                                  .SwordMan = 456,
                                  .Helebarder = 245,
                                  .TwoHand = 56,
                                  .HCavalry = 120,
                                  .Enginer = 1};
    forces.Force[kOutlawBand2] = {.Monk = 1,
                                  .Archer = 230,
                                  .ClubMan = 54,
                                  .SwordMan = 123,
                                  .Helebarder = 102,
                                  .TwoHand = 100,
                                  .Cavalry = 65,
                                  .HCavalry = 240,
                                  .Enginer = 2};
    forces.Force[kOutlawBand3] = kCampaignOutlawBand3;
    return forces;
}

// Flag element 1 stands over the tavern, 2 over the great chapel.
constexpr std::array<MonumentFlag, 2> kMonumentFlags = {{
    {1, monument::Tavern, StageObject("TavernImg1")},
    {2, monument::GreatChapel, Map(MapControl::GChapelImg1)},
}};

constexpr std::array<SkullPlace, 1> kSkulls = {{{1, Map(MapControl::VillageImg, 1)}}};

// The blacksmith makes everything but pikes; the top menu's recruiting teaches no champions, templars,
// longbowmen or warlords; the building catalogue stops at the fort (a stronghold or a castle would take the
// fort the goal asks for).
constexpr std::array<WithheldControl, 7> kWithheld = {{
    {"BlacksmithFrm", "PikeBtn"},
    {"ArmyFrm", "ChampionBtn"},
    {"ArmyFrm", "TemplarBtn"},
    {"ArmyFrm", "LongBowBtn"},
    {"ArmyFrm", "WarlordBtn"},
    {"BuildFrm", "BunkerBtn"},
    {"BuildFrm", "CastleBtn"},
}};

constexpr std::array<AnimationName, 7> kAnimations = {{
    {"cave", AnimationTimer::CaveTimer},
    {"windmill", AnimationTimer::WindMillTimer},
    {"gchapel", AnimationTimer::GChapelTimer},
    {"chest", AnimationTimer::ChestTimer},
    {"fish", AnimationTimer::FishTimer},
    {"bird", AnimationTimer::BirdTimer},
    {"selector", AnimationTimer::RingSelectorTimer},
}};

// The special-units button's mini map shows the tavern and the great chapel; the third icon is hidden.
constexpr std::array<ScoutIcon, 3> kScoutIcons = {{
    {ScoutIconShown::OverSite, StageObject("TavernImg1"), monument::Tavern},
    {ScoutIconShown::OverSite, Map(MapControl::GChapelImg1), monument::GreatChapel},
    {ScoutIconShown::Hidden, {}, 0},
}};

// The goal's two army totals: two-handed swordsmen and cavalry of the three camps.
constexpr std::array<UnitType, 2> kGoalTotals = {UnitType::TwoHand, UnitType::Cavalry};

const ArmyUnits& Totals(const GameState& s) {
    return s.TempArmy.Units;
}

// Five lines: the fort, the granary and the herds, the two army totals, science, morale. Lines 78..83 of
// the levels table; the second chapter's intro.
const ObjectiveRules kObjectives{
    {78, 79, 80, 81, 82, 83},
    {[](const GameState& s, const TutorialHooks&) { return s.BuiltFlags[kFort].isTrue(); },
     [](const GameState& s, const TutorialHooks&) { return s.Crops >= 5500 && s.Cattle >= 3000; },
     [](const GameState& s, const TutorialHooks&) {
         return Totals(s).TwoHand >= 300 && Totals(s).Cavalry >= 600;
     },
     [](const GameState& s, const TutorialHooks&) { return s.ScienceLevel >= 6; },
     [](const GameState& s, const TutorialHooks&) { return s.Morale >= 55.0F; }},
    {"Build the fort", "Store 5500 crops and 3000 cattle", "Field 300 two-handed swordsmen and 600 cavalry",
     "Reach science level 6", "Keep morale at 55 or more"},
    5,
    StageIntroTexts{18, 27}};

} // namespace

// Stage 8 begins with the campaign's realm by difficulty and its counters; its keep, army, forces
// and idle rival lords are its own.
StageStartValues Stage8StartValues() {
    StageStartValues s = CampaignStartValues();
    s.StageNumber = FindStageListing(8)->Number;
    s.ChestState = {1, 0, 0};
    s.BuiltFlags = {};
    s.BuiltFlags[kKeep] = kTrue;
    // The byte after the counties' stocks stays 0: this stage sets none.
    s.Reserved360 = 0;

    s.ArmySize1 = 278;
    s.ArmyUnits1 = {.Archer = 142,
                    .ClubMan = 50,
                    .SwordMan = 4,
                    .Helebarder = 45,
                    .TwoHand = 12,
                    .Cavalry = 10,
                    .HCavalry = 10,
                    .Enginer = 5};
    s.Neutral = Stage8NeutralForces();
    s.OutlawArmyOn = {kTrue, kTrue, Bool16::False()};
    return s;
}

std::span<const MonumentFlag> Stage8MonumentFlags() {
    return kMonumentFlags;
}
std::span<const SkullPlace> Stage8Skulls() {
    return kSkulls;
}
std::span<const ScoutIcon> Stage8ScoutIcons() {
    return kScoutIcons;
}

namespace {

// The markers that carry the site marker picture: the castle, the cave, windmill 1, village 1, the tavern,
// the chest and the great chapel; stage 10's map has the same markers.
constexpr std::array<uint8_t, 7> kSiteMarkers = {1, 15, 16, 20, 33, 40, 55};

} // namespace

const StageData& Stage8Data() {
    static const StageData data = [] {
        StageData d;
        d.Start = Stage8StartValues();
        d.Map = StageMapData{
            .SaveExtension = FindStageListing(8)->SaveExtension,
            .VillageWaypoints = {20, 0, 0},
            // The markers reach 1327 x 990 pixels.
            .Surface = {0, 0, 1330, 990},
        };
        d.Waypoints = Stage8Waypoints();
        d.Layout = Stage8Layout();
        d.SiteMarkers = kSiteMarkers;
        d.Encounters = Stage8Encounters();
        d.MonumentFlags = kMonumentFlags;
        d.Skulls = kSkulls;
        d.SkullHealth = 30;
        // Seven in ten succeed, without a clip; targets 1 the tavern, 2 the great chapel.
        d.Scout = ScoutRules{130, {{{1, kMonumentFlags[0]}, {2, kMonumentFlags[1]}, {}}}, false};
        d.Battles = StandardBattleRules(OutlawBattles{});
        d.Animations = kAnimations;
        d.Withheld = kWithheld;
        d.Objectives = &kObjectives;
        d.CountyName = 145;
        d.Overview = OverviewRules{.Leaders = {}, .CovertUnits = true};
        d.Diplomacy = DiplomacyRules{.Tabs = {.Rivals = false, .Counties = true, .RivalList = 0}};
        d.ArmyChoice = ArmyChoiceRules{.GateWaypoint = 2};
        d.DebugCloseButton = true;
        d.SpecialButton = SpecialUnitsButton::TwoIcons;
        d.ScoutIcons = kScoutIcons;
        d.GoalTotals = kGoalTotals;
        return d;
    }();
    return data;
}

} // namespace thornmere
