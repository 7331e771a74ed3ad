#pragma once
// The shape of a stage's own values: what a new stage starts with, where its map's places are, what its scout
// can take, where its battles are fought, which animations its map has, how its rival lords play, what its
// army-choice panel and its dialogs offer. The shared scenario runs on these tables; each stage's bundle
// gives its own (taking over another stage's where it shares them) and overrides only the procedures that do
// more.

#include "VbTypes.h"
#include "core/ArmyRecords.h"
#include "core/MapObject.h"
#include "core/MessageLog.h"
#include "core/Monument.h"
#include "core/RivalState.h"
#include "dialogs/Objectives.h"
#include "scenario/WaypointGraph.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace thornmere {

struct RivalRules;

// ---- Start values
// -------------------------------------------------------------------------------------------

// What a difficulty does to a drawn start value: kept, doubled, or halved or quartered and rounded to the
// nearest whole number with halves to the even neighbour (1001 halves to 500, 1003 to 502).
enum class StartScaling : uint8_t { AsDrawn, Doubled, Halved, Quartered };

enum class RealmValue : uint8_t { Gold, Wood, Stone, Ore, Crops, Cattle, People, Happiness, Health };

// A start value drawn as Int(r x span + base), then scaled by the difficulty (1..3).
struct RandomStartValue {
    RealmValue value = RealmValue::Gold;
    int32_t span = 0;
    int32_t base = 0;
    std::array<StartScaling, 3> scaling{};
};

// The start values of one difficulty.
struct DifficultyStart {
    float Morale = 0;
    uint8_t TaxRate = 0;
    ArmouryStock Stocks;
    int16_t Leadership = 0;
    int16_t Nobility = 0;
    int16_t Diplomacy = 0;
    int16_t Religion = 0;
    uint8_t TradeDiplomacyThreshold = 0;
};

// A neutral force's count drawn as Int(r x span + base).
struct NeutralDraw {
    uint8_t force = 0;
    UnitType unit = UnitType::None;
    int32_t span = 0;
    int32_t base = 0;
};

// A realm that starts alike at every difficulty, the easiest to the hardest and any other value: its goods,
// people, mood and health, morale, tax and bows are set over the difficulty's values, and nothing of the
// realm is drawn.
struct FixedRealmStart {
    int32_t Gold = 0;
    int32_t Wood = 0;
    int32_t Stone = 0;
    int32_t Ore = 0;
    int32_t Crops = 0;
    int32_t Cattle = 0;
    int32_t People = 0;
    int16_t Happiness = 0;
    int16_t Health = 0;
    float Morale = 0;
    uint8_t TaxRate = 0;
    int16_t BowStock = 0;
};

struct StageStartValues {
    uint8_t StageNumber = 0;
    std::array<DifficultyStart, 3> ByDifficulty{};
    std::array<RandomStartValue, 9> RandomValues{}; // drawn in this order
    std::optional<FixedRealmStart> FixedRealm;      // set: the realm above is not drawn

    // The realm
    Bool16 MeatRations;
    Bool16 CropRations;
    int32_t ChurchTax = 0;
    uint8_t ScienceLevel = 0;
    uint8_t ResearchTurns = 0;
    uint8_t Guards = 0;
    uint8_t GuardTraining = 0;
    uint8_t AssassinLevel = 0;
    uint8_t AssassinState = 0;
    uint8_t ScoutState = 0;
    uint8_t ConstructionTurns = 0;
    uint8_t TradeGoodSold = 0;
    uint8_t TradeGoodBought = 0;
    std::array<uint8_t, 3> VillageState{};
    std::array<uint8_t, 3> WindmillState{};
    std::array<uint8_t, 2> OutpostState{};
    std::array<uint8_t, 3> ChestState{};
    std::array<Bool16, 10> BuiltFlags{};
    uint8_t PlayerSiegeTurns1 = 0;
    uint8_t Rival1SiegeCountdown = 0;
    uint8_t Rival2SiegeCountdown = 0;
    uint8_t PlayerSiegeTurns2 = 0;
    uint8_t Reserved360 = 0;

    // Army camp 1, the only one at the start
    uint8_t ArmyWaypoint1 = 0;
    uint8_t MovesLeft1 = 0;
    int16_t ArmySize1 = 0;
    ArmyUnits ArmyUnits1;

    // Rival lords and the forces on the map
    RivalState<3> Rival1;
    RivalState<2> Rival2;
    NeutralUnits Neutral;                      // the fixed counts; the battle work slot stays empty
    std::span<const NeutralDraw> NeutralDraws; // drawn in this order after the realm's values
    std::array<Bool16, 3> OutlawArmyOn{};
    Bool16 AlliesWaiting1;

    // A second allied army waiting, and the monuments the player holds from the start (0 nobody, 1 the
    // player, by `monument::Place`)
    Bool16 AlliesWaiting2;
    std::array<uint8_t, 10> MonumentOwner{};

    // The ruins' guardians beaten before the stage begins
    Bool16 RuinsCleared;

    // The drawn values are the same at every difficulty (each scaled as the easiest's): they are drawn
    // whatever the difficulty, also one outside 1..3, which sets nothing else of the difficulty's.
    bool DrawnAtEveryDifficulty = false;
};

// What the campaign's stages start with alike: morale, tax, leader and armoury by difficulty, the realm's
// drawn values with their scaling, its counters, villages, windmills and outposts, no siege, army camp 1 at
// the castle gate with two moves, the rival lords' realms (neither alive) and the cave's and the ruins'
// guardians drawn afresh. A stage sets its own number, buildings, army, rival lords and forces over it (and
// an armoury of its own where it has one).
StageStartValues CampaignStartValues();

// The forces every stage of the campaign fields before its own outlaw bands: the cave's guardians led by a
// monk, the ruins' by three (their soldiers are drawn at the start). A stage's forces start from these.
NeutralUnits CampaignNeutralForces();

// The guardians as the campaign draws them, the cave's 100 to 399 of each kind, with stronger ruins: 300 to
// 1099 of each.
inline constexpr std::array<NeutralDraw, 6> kStrongRuinsGuardianDraws = {{
    {kCaveGuardians, UnitType::Archer, 300, 100},
    {kCaveGuardians, UnitType::ClubMan, 300, 100},
    {kCaveGuardians, UnitType::SwordMan, 300, 100},
    {kRuinsGuardians, UnitType::Archer, 800, 300},
    {kRuinsGuardians, UnitType::ClubMan, 800, 300},
    {kRuinsGuardians, UnitType::SwordMan, 800, 300},
}};

// The third outlaw band as most of the campaign's maps field it.
inline constexpr RivalArmyUnits kCampaignOutlawBand3{
    .Archer = 87, .ClubMan = 275, .Helebarder = 30, .Enginer = 2};

// ---- The map
// -----------------------------------------------------------------------------------------------

// The places of the stage map that the rules need. Waypoint 0 means the map has no such place.
// A stage writes only its own values; the rest are the campaign's (the castle on waypoint 1 with its gate on
// 2, the normal scrolling speed) or none (0: no siege of a rival lord's castle, no village, no outpost).
struct StageMapData {
    std::string_view SaveExtension; // ".s13"
    uint8_t CastleWaypoint = 1;     // the player's castle
    uint8_t CastleGateWaypoint = 2; // its gate, to which the castle's garrison is released
    uint8_t NewArmyWaypoint = 0;    // where the army button's new armies stand; 0: at the castle gate
    MapPoint CastleView{};          // the map's scroll position that shows the castle
    float ScrollSpeed = 1.0F;
    uint8_t SiegeWaypoint1 = 0;    // from which the player besieges rival lord 1's castle
    uint8_t FallbackWaypoint1 = 0; // in front of it: where a besieging army is put back, rival lord 1's camp
    uint8_t SiegeWaypoint2 = 0;
    uint8_t FallbackWaypoint2 = 0;
    std::array<uint8_t, 3> VillageWaypoints{}; // where an army stands to attack villages 1..3
    std::array<uint8_t, 2> RecruitWaypoints{}; // where armies raised at outposts 1 and 2 are placed
    MapRect Surface{};                         // the map picture's size

    // The castle image that flashes once when the stage begins
    MapObject CastleImage = Map(MapControl::WarBuilding);

    // After a load a camp without a waypoint parks on its own empty marker; otherwise, as on most maps, every
    // such camp parks on camp 1's (`WalkToEmpty1`).
    bool OwnParkingAfterLoad = false;
};

// The army-choice panel and the player's siege signs.
struct ArmyChoiceRules {
    uint8_t SiegeImg2Waypoint = 0; // where an army besieges rival lord 1's castle
    uint8_t SiegeImg3Waypoint = 0; // rival lord 2's castle
    uint8_t GateWaypoint = 0;      // the castle gate: the only place to fight from during a siege
    uint8_t RosterMode = 0;        // of the panel's battle

    // The army list's line 1..3 selects its camp without asking whether it exists or, during a siege of the
    // castle, stands at the gate.
    bool AnyLineSelects = false;
    // The army list's line 1..3 selects its camp when it exists, whether or not a rival lord besieges the
    // castle: the stage's handler has no siege rule.
    bool NoSiegeRule = false;

    // ---- The panel's closing button (it hides the panel without a choice), by the stage's name for it
    std::string_view CloseButton = "OkAniBtn";
};

// A control of a dialog that the stage keeps from the player: a building its catalogue does not offer, a unit
// its top menu's recruiting does not teach ("ArmyFrm"; the outposts offer every unit), a blacksmith's item, a
// top-bar button its map offers disabled ("MenuTop": a click does nothing, the button's key still works).
struct WithheldControl {
    std::string_view dialog;  // "BuildFrm", "BuildingFrm", "CastleFrm", "ArmyFrm", "BlacksmithFrm", "MenuTop"
    std::string_view control; // "LongBowBtn"
};

// How a layout row's image starts: as the shared design shows its kind (markers and control-array elements
// hidden, every other image shown), hidden until the logic shows it, or in the map form's hidden holder
// `Picture1`, out of play: never shown and never clicked, whatever the logic does to it (its place still
// answers, as the castle image's gives `CastlePosition`).
enum class DesignStart : uint8_t { AsDesigned, Hidden, Held };

// A map image with its design place, beside the waypoint whose event it belongs to (0: none). An image that
// no row of the stage's layout places is out of play as a held one is.
struct MapPlacement {
    MapObject object;
    MapRect rect;
    uint8_t waypoint = 0;
    DesignStart start = DesignStart::AsDesigned;
};

// An army the player meets on the way: clicking the waypoint's marker offers the battle while the enemy is
// on the map.
enum class EncounterFlag : uint8_t {
    OutlawArmyOn,
    RebelArmyOn,
    // the ruins' guardians hold the waypoint until `RuinsCleared` is set (`index` unused)
    RuinsGuarded,

    // the cave's guardians hold the waypoint while `CaveCleared` is 0 (`index` unused)
    CaveGuarded,
};

struct Encounter {
    uint8_t waypoint = 0;
    EncounterFlag flag = EncounterFlag::OutlawArmyOn;
    uint8_t index = 0; // outlaw band or village, 1..3
    uint8_t enemyKind = 0;
};

// ---- Flags, skulls and the scout
// ----------------------------------------------------------------------------

// A monument whose owner's flag the map shows: element `element` of the three flag arrays stands over `site`.
struct MonumentFlag {
    uint8_t element = 0;
    uint8_t monument = 0; // index into `MonumentOwner`
    MapObject site;
};

struct OutpostFlag {
    uint8_t element = 0;
    uint8_t outpost = 0; // index into `OutpostState`
    MapObject site;
};

// Element `element` of `ScullImg` over the village image.
struct SkullPlace {
    uint8_t element = 0;
    MapObject village;
};

struct ScoutTarget {
    uint8_t target = 0; // `ScoutTarget` 1..3
    MonumentFlag flag;  // the monument's own flag element and site

    // False when the monument stands among the map's hidden objects: it changes owner, but no flag is drawn.
    bool onMap = true;
};

struct ScoutRules {
    int32_t successRoll = 0; // the least roll of Int(r x 100 + 100) that succeeds
    std::array<ScoutTarget, 3> targets{};

    // The outcome marks the scouting clip, succeeded or failed, for the clip player.
    bool clip = true;
};

// ---- Battles
// ------------------------------------------------------------------------------------------------

enum class FieldEnemy : uint8_t {
    NeutralForce,     // the force `index` is copied into the battle work slot
    RebelsOfVillage1, // two counts: Templar from the second, Paladin from the first
    RebelsOfVillage,  // one count `RebelArmySize` of village `index`, split a third Templar, the rest Paladin
};

// A field battle that a confirmed attack starts.
struct FieldBattle {
    uint8_t enemyKind = 0;
    FieldEnemy enemy = FieldEnemy::NeutralForce;
    uint8_t index = 0;
    std::string_view battlefield;
    uint8_t rosterMode = 0;
};

struct BattleRules {
    std::array<FieldBattle, 8> fieldBattles{};
    // Rival lord 1's castle by its first level reached: keep, bailey, fort, stronghold, castle.
    std::array<std::string_view, 5> siegeBattlefields{};
    uint8_t siegeRosterMode = 0;
};

// Where a stage fights its three outlaw bands (most stages on fields 2, 3 and 4), and the roster modes of
// those battles and of the siege of rival lord 1's castle.
struct OutlawBattles {
    std::array<std::string_view, 3> battlefields{"field2", "field3", "field4"};
    uint8_t outlawRosterMode = 0;
    uint8_t siegeRosterMode = 0;
};

// The battle rules that the campaign's stages share, with the stage's own outlaw battlefields and roster
// modes.
BattleRules StandardBattleRules(const OutlawBattles& outlaws);

// ---- Diplomacy
// --------------------------------------------------------------------------------------------

// The tabs the diplomacy dialog offers and the levels text its rival list is filled from (0: the list stays
// empty).
struct DiploTabs {
    bool Rivals = false;
    bool Counties = false;
    int16_t RivalList = 0; // entry of table 5
};

struct DiplomacyRules {
    DiploTabs Tabs;
    // Both rival lords stay open to ambassadors and spies whatever has happened to them, war is never
    // offered, and the rival's status line stays hidden: a stage of talks, not of war.
    bool RivalsAlwaysOpen = false;
};

// ---- The realm overview
// ----------------------------------------------------------------------------------------

// When the overview lists a rival lord's row.
enum class LeaderListing : uint8_t { Never, WhileAlive, Always };

struct LeaderRowRule {
    LeaderListing Listed = LeaderListing::Never;
    int16_t Caption = 0; // its levels text (table 5)
};

struct OverviewRules {
    std::array<LeaderRowRule, 2> Leaders{}; // rival lord 1, rival lord 2
    // Whether the stage has covert units: the map's covert-units button, and with it the overview's three
    // covert shortcuts, are enabled.
    bool CovertUnits = false;
};

// ---- Animations
// ---------------------------------------------------------------------------------------------

struct AnimationName {
    std::string_view name; // compared exactly, letter case included
    AnimationTimer timer;
};

// ---- Waypoint markers
// ---------------------------------------------------------------------------------------

// The waypoints `first` to `last`, both included.
struct WaypointRange {
    uint8_t first = 0;
    uint8_t last = 0;
};

// ---- The map window's handlers that some stages have in another version
// ---------------------------------------------------------------

// What the special-units button (and its key) does after its sound: the shared version places the covert
// units' mini-map icons over the stage's monuments and opens their dialog; as designed, the dialog opens with
// its icons where its design put them; or nothing more.
enum class SpecialUnitsButton : uint8_t {
    Shared,
    DialogAsDesigned,
    SoundOnly,
    // the mini map's icons as the stage's `ScoutIcons` rows place them
    TwoIcons,
};

// How the special-units button leaves one of the mini map's three target icons: over its site at an eleventh
// of the site's place, hidden while the player holds the monument; hidden whatever the owners; or where the
// dialog's design put it.
enum class ScoutIconShown : uint8_t { OverSite, Hidden, AsDesigned };

// The icon of scout target 1..3 (the row's place in `ScoutIcons`).
struct ScoutIcon {
    ScoutIconShown shown = ScoutIconShown::AsDesigned;
    MapObject site;
    uint8_t monument = 0; // index into `MonumentOwner`
};

// ---- The castle sites
// ----------------------------------------------------------------------------------------

// What the pointer over a castle site writes on the hint line.
enum class CastleHint : uint8_t {
    None,
    Table,   // the site's table text
    General, // "General " (the shared castle image's own words, not a table's)
};

// What a click on a castle site does.
enum class CastleClick : uint8_t {
    None,
    ManorSound,   // "manor01.wav" on the fourth environment channel
    CastleReport, // the castle's construction report, as a click on the player's castle gives it
};

// A castle site of the map (or a hot area that stands for one) with its hover and click.
struct CastleSite {
    std::string_view image; // "WarBuilding1_2"
    CastleHint hint = CastleHint::None;
    TableText text;           // when the hint is a table's
    std::string_view pointer; // the flag that follows the pointer over the site, "FlagImg(0)"; empty: none
    bool crown = false;       // rival lord 1's crown follows the pointer beside the flag
    CastleClick click = CastleClick::None;
};

// The castle sites as most stages have them: the player's castle (table 4's 83, its report on a click), the
// castle image with "General ", the rival lords' castles (84, the manor's sound on a click), each with its
// owner's flag following the pointer and no crown.
inline constexpr std::array<CastleSite, 4> kSharedCastleSites = {{
    {"WarBuilding", CastleHint::Table, {4, 83}, "FlagImg(0)", false, CastleClick::CastleReport},
    {"WarBuilding1_2", CastleHint::General, {}, "FlagImg(0)", false, CastleClick::None},
    {"WarBuilding2", CastleHint::Table, {4, 84}, "EFlagImg1(0)", false, CastleClick::ManorSound},
    {"WarBuilding3", CastleHint::Table, {4, 84}, "EFlagImg2(0)", false, CastleClick::ManorSound},
}};

// ---- Everything of one stage
// --------------------------------------------------------------------------------

struct StageData {
    StageStartValues Start;
    // The county's name on the map's top bar (levels table); 0: the label keeps its caption.
    int16_t CountyName = 0;
    StageMapData Map;
    std::span<const WaypointRow> Waypoints;
    std::span<const MapPlacement> Layout;
    std::span<const Encounter> Encounters;
    std::span<const MonumentFlag> MonumentFlags;
    std::span<const OutpostFlag> OutpostFlags;
    std::span<const SkullPlace> Skulls;
    int16_t SkullHealth = 0; // after a load the skulls stand at this `Health` or less
    ScoutRules Scout;
    BattleRules Battles;
    std::span<const AnimationName> Animations; // in the order in which all are switched
    const RivalRules* Rivals = nullptr;        // how the stage's rival lords play; none: neither does
    ArmyChoiceRules ArmyChoice;
    std::span<const WithheldControl> Withheld;
    const ObjectiveRules* Objectives = nullptr; // none: the objectives screen keeps its design text
    DiplomacyRules Diplomacy;
    OverviewRules Overview;

    // The waypoint markers that hiding and bringing to the front go over, in ascending number; empty: every
    // waypoint of the graph. A marker outside them (a new army's marker that is never offered) is left alone.
    std::span<const WaypointRange> Markers;
    // The waypoints whose markers stand beside a map site and carry the site marker picture; every other
    // marker carries the common path marker picture.
    std::span<const uint8_t> SiteMarkers;

    // ---- The map window's handlers as the stage has them; the defaults are the shared versions
    SpecialUnitsButton SpecialButton = SpecialUnitsButton::Shared;
    // The stone quarry stays shut while rival lord 1 lives, unless the debug mode has lifted the
    // restrictions.
    bool QuarryShutWhileRival1Lives = false;
    // The debug button "x" hides the eight debug buttons and ends the debug mode; without, it does nothing.
    bool DebugCloseButton = false;

    // ---- The castle sites: what the pointer over each writes and moves, and what a click on it does. A
    // stage's row replaces the shared row of its image (`kSharedCastleSites`); a row of another image adds a
    // site.
    std::span<const CastleSite> CastleSites;

    // ---- The two-icon special-units button: its target icons 1..3 (`SpecialUnitsButton::TwoIcons`)
    std::span<const ScoutIcon> ScoutIcons;

    // ---- The ore mine stays shut while rival lord 2 lives, unless the debug mode has lifted the
    // restrictions; false: it opens whatever the rival lords' state.
    bool OreMineShutWhileRival2Lives = true;
    // ---- The ore mine stays shut while rival lord 1 lives, whatever the debug mode has lifted.
    bool OreMineShutWhileRival1Lives = false;

    // ---- The goal's army totals: the victory test writes the sum of each of these units over the three army
    // camps (whether they exist or not, in 16 bits) into the recruiting scratch before it tests, where the
    // objectives screen reads them.
    std::span<const UnitType> GoalTotals;
};

// The stage's row of the castle site `image`, else the shared one; nullptr when the image is no castle site.
const CastleSite* CastleSiteOf(const StageData& data, std::string_view image);

// The controls the stage withholds in the dialog.
std::vector<std::string_view> WithheldIn(const StageData& data, std::string_view dialog);

// The early stages' top-menu recruiting: it teaches only monks, archers, clubmen, swordsmen and halberdiers.
inline constexpr std::array<WithheldControl, 9> kTopMenuTeachesFiveUnits = {{
    {"ArmyFrm", "TwoHandBtn"},
    {"ArmyFrm", "CavalryBtn"},
    {"ArmyFrm", "HCavalryBtn"},
    {"ArmyFrm", "ChampionBtn"},
    {"ArmyFrm", "TemplarBtn"},
    {"ArmyFrm", "PaladinBtn"},
    {"ArmyFrm", "EnginerBtn"},
    {"ArmyFrm", "LongBowBtn"},
    {"ArmyFrm", "WarlordBtn"},
}};

// Two lists of withheld controls as one.
template <std::size_t N, std::size_t M>
constexpr std::array<WithheldControl, N + M> Joined(const std::array<WithheldControl, N>& first,
                                                    const std::array<WithheldControl, M>& second) {
    std::array<WithheldControl, N + M> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = first[i];
    for (std::size_t i = 0; i < M; ++i) all[N + i] = second[i];
    return all;
}

// The early stages' map animations in the order in which all are switched: every animated site of the
// shared map but the chapel and the hut.
inline constexpr std::array<AnimationName, 9> kEarlyStagesAnimations = {{
    {"cave", AnimationTimer::CaveTimer},
    {"watterfall", AnimationTimer::WatterFallTimer},
    {"windmill", AnimationTimer::WindMillTimer},
    {"garry", AnimationTimer::GarryTimer},
    {"gchapel", AnimationTimer::GChapelTimer},
    {"chest", AnimationTimer::ChestTimer},
    {"fish", AnimationTimer::FishTimer},
    {"bird", AnimationTimer::BirdTimer},
    {"selector", AnimationTimer::RingSelectorTimer},
}};

// The map animations in the order in which all are switched, as the shared map has them: every animated site.
inline constexpr std::array<AnimationName, 11> kSharedAnimations = {{
    {"cave", AnimationTimer::CaveTimer},
    {"watterfall", AnimationTimer::WatterFallTimer},
    {"windmill", AnimationTimer::WindMillTimer},
    {"garry", AnimationTimer::GarryTimer},
    {"chapel", AnimationTimer::ChapelTimer},
    {"gchapel", AnimationTimer::GChapelTimer},
    {"hut", AnimationTimer::HutTimer},
    {"chest", AnimationTimer::ChestTimer},
    {"fish", AnimationTimer::FishTimer},
    {"bird", AnimationTimer::BirdTimer},
    {"selector", AnimationTimer::RingSelectorTimer},
}};

// The earliest stages' top-menu recruiting: it teaches only monks, archers, clubmen and swordsmen.
inline constexpr std::array<WithheldControl, 10> kTopMenuTeachesFourUnits =
    Joined(std::array<WithheldControl, 1>{{{"ArmyFrm", "HelebarderBtn"}}}, kTopMenuTeachesFiveUnits);

} // namespace thornmere
