/*
 * Builds a three-waypoint stage from constant tables and plugs it into the shared scenario. The
 * registry entry carries the listing and a factory; the scenario the factory makes passes the
 * stage data and its own rival lords to SharedScenario. Its overrides then replace the arrival
 * handlers and the map activation and add to the shared start values. The stage data and the rival
 * rules are each built once, on first use, and shared by every scenario made.
 */
#include "ScratchStage/ScratchStage.h"

#include "core/GameState.h"
#include "rivals/RivalRules.h"

#include <array>

namespace thornmere {

namespace {

constexpr Bool16 kTrue = Bool16::True();

constexpr WaypointLink To(uint8_t waypoint, LinkCondition condition = LinkCondition::Always) {
    return WaypointLink{waypoint, condition};
}

// The castle (1), its gate (2) to the right and the well (3) below the gate.
constexpr std::array<WaypointRow, 3> kWaypoints = {{
    {1, {100, 100}, {To(2)}, {{2, 0, 0}, {7, 0, 0}, 0}},
    {2, {160, 100}, {To(1, LinkCondition::CastleOpen), To(3)}, {{1, 3, 0}, {8, 4, 0}, 0}},
    {3, {160, 160}, {To(2)}, {{2, 0, 0}, {3, 0, 0}, 0}},
}};

// The surface's 0, 0, 400, 300 is written again as Surface in ScratchStageData, so a new size has
// to go in both.
constexpr std::array<MapPlacement, 3> kLayout = {{
    {Map(MapControl::MapSurface), {0, 0, 400, 300}, 0},
    {Map(MapControl::WarBuilding), {90, 40, 60, 50}, 1},
    {kWellImg, {220, 150, 30, 30}, 3},
}};

constexpr std::array<WithheldControl, 1> kWithheld = {{{"BuildFrm", "CastleBtn"}}};

// An army sent to the well draws its gold; the well flashes.
FirstEvents DrawFromTheWell(const WaypointEventContext& context, uint8_t /*waypoint*/) {
    // Added before ShowStocks, so that the stocks shown include it.
    context.state.Gold += kWellGold;
    context.view.ShowStocks();
    context.view.MapView().FlashObject(kWellImg);
    return FirstEvents::Walk;
}

constexpr std::array<ArrivalHandler, 1> kArrivals = {{{3, true, &DrawFromTheWell}}};

StageStartValues ScratchStart(uint8_t number) {
    StageStartValues s;
    s.StageNumber = number;
    for (DifficultyStart& row : s.ByDifficulty) {
        row.Morale = 40;
        row.TaxRate = 10;
        row.Leadership = 10;
        row.Religion = 50;
    }
    // The scalings turn 1000 into 2000, 1000 or 500; SetStartValues adds its gift afterwards,
    // unscaled.
    s.RandomValues[0] = {
        RealmValue::Gold, 1000, 1000, {StartScaling::Doubled, StartScaling::AsDrawn, StartScaling::Halved}};
    s.RandomValues[1] = {
        RealmValue::People, 500, 500, {StartScaling::AsDrawn, StartScaling::AsDrawn, StartScaling::AsDrawn}};
    s.MeatRations = kTrue;
    s.CropRations = kTrue;
    s.ArmyWaypoint1 = 2;
    s.MovesLeft1 = 2;
    // Keep this equal to the units below: ten archers, size 10.
    s.ArmySize1 = 10;
    s.ArmyUnits1 = {.Archer = 10};
    return s;
}

} // namespace

RegisteredStage ScratchStageEntry() {
    return {StageListing{.Number = 90, .ProgramFile = "stage90pack.vx", .SaveExtension = ".s90"},
            []() -> std::unique_ptr<Scenario> { return std::make_unique<ScratchScenario>(); }};
}

const StageData& ScratchStageData() {
    static const StageData data = [] {
        // Takes the number and extension from the registry entry, so they are written once. The
        // entry only stores its factory; running it here would re-enter this function while data
        // is still being initialised.
        const StageListing listing = ScratchStageEntry().Listing;
        StageData d;
        d.Start = ScratchStart(listing.Number);
        d.Map = StageMapData{
            .SaveExtension = listing.SaveExtension, .RecruitWaypoints = {3, 0}, .Surface = {0, 0, 400, 300}};
        d.Waypoints = kWaypoints;
        d.Layout = kLayout;
        d.Withheld = kWithheld;
        return d;
    }();
    return data;
}

namespace {

// Rival lord 2 plays the shared rival lord 2's rules; rival lord 1 never plays on the scratch map.
const RivalRules& ScratchRivalRules() {
    static const RivalRules rules = [] {
        RivalRules r;
        r.rival2 = SharedRival2Economy();
        r.war2 = SharedRival2War();
        return r;
    }();
    return rules;
}

} // namespace

ScratchRivalLords::ScratchRivalLords() : RivalLords(ScratchRivalRules()) {}

RivalTurnEnd ScratchRivalLords::PlayerAssassinated(RivalTurn& turn, uint8_t rival) {
    // Only rival lord 2 wounds; any other number gets the shared outcome.
    if (rival != 2) return RivalLords::PlayerAssassinated(turn, rival);
    turn.state.PlayerAlive = Bool16::True();
    // From the starting morale of 40, one wound leaves 30.
    turn.state.Morale -= kWoundMorale;
    return RivalTurnEnd::GoesOn;
}

// Bases are constructed in the order the class lists them, so rivals exists by now only because
// ScratchRivalsHolder comes before SharedScenario.
ScratchScenario::ScratchScenario() : SharedScenario(ScratchStageData(), rivals) {}

void ScratchScenario::MapForm_Activate(GameState& /*state*/, MapWindowSteps& /*window*/,
                                       TutorialHooks& /*tutorial*/) {
    ++activations_;
}

WaypointEventTable ScratchScenario::MarkerEvents() const {
    WaypointEventTable table = SharedScenario::MarkerEvents();
    // Replaces the shared handlers outright; the rest of the shared table stays.
    table.handlers = kArrivals;
    return table;
}

void ScratchScenario::SetStartValues(GameState& state) const {
    // Must run first, since the gift is added to the gold it sets.
    SharedScenario::SetStartValues(state);
    state.Gold += kStartGift;
}

} // namespace thornmere
