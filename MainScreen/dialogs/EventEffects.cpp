#include "dialogs/EventEffects.h"

#include "core/GameState.h"
#include "turn/TurnMath.h"

#include <array>

namespace thornmere {

using namespace turn;

namespace {

// Tiles by code 1..24 (index code - 1).
constexpr std::array<EventTile, 24> kTiles = {{
    {773, 227},  // 1 a demand for goods
    {1117, 0},   // 2 a leader's rise
    {773, 681},  // 3 a rebellion
    {1461, 454}, // 4 a request for gold
    {1461, 454}, // 5 a request for gold
    {773, 0},    // 6 news
    {1117, 227}, // 7 a gift of arms
    {1117, 454}, // 8 a gift of goods
    {773, 454},  // 9 war on rival lord 1
    {773, 454},  // 10 war on rival lord 2
    {1461, 681}, // 11 an attack
    {1461, 681}, // 12 a siege of rival lord 1's castle
    {1461, 681}, // 13 a siege of rival lord 2's castle
    {1117, 681}, // 14 the siege battle at rival lord 1's castle
    {1117, 681}, // 15 the siege battle at rival lord 2's castle
    {1461, 227}, // 16 a chest
    {1461, 227}, // 17 a chest
    {1461, 227}, // 18 a chest
    {1117, 454}, // 19 a gift to a county
    {773, 0},    // 20 village 1 burns
    {773, 0},    // 21 a flood
    {773, 908},  // 22 defeat
    {1117, 681}, // 23 a rival's siege of the castle
    {1461, 681}, // 24 a rival's war
}};

// The farm plots a flood empties, in this order.
constexpr std::array<uint8_t, 6> kFloodedPlots = {1, 3, 4, 8, 9, 10};

// The whole part of (a fraction x span + base), without reseeding.
int32_t DrawGift(GameState& state, double span, double base) {
    return state.Random.Draw(span, base);
}

void GiftOfArms(GameState& state) {
    ArmouryStock& stock = state.ArmouryStock;
    Add(stock.BowStock, DrawGift(state, 30, 10));
    Add(stock.ClubStock, DrawGift(state, 70, 10));
    Add(stock.SwordStock, DrawGift(state, 30, 10));
    Add(stock.HelebardStock, DrawGift(state, 30, 10));
    Add(stock.MaceStock, DrawGift(state, 10, 5));
    Add(stock.ChainMailStock, DrawGift(state, 100, 30));
    Add(stock.PlateStock, DrawGift(state, 60, 30));
    Add(stock.ShieldStock, DrawGift(state, 100, 50));
}

void VillageBurns(GameState& state, EventEffectsHost& host) {
    state.VillageState[0] = 3;
    state.Random.Randomize();
    Add(state.People, -Cut(state.People, 25));
    Add(state.Happiness, -12);
    host.SetMapObjectPicture(Map(MapControl::VillageImg, 1), "VillageRes2");
}

void Flood(GameState& state, EventEffectsHost& host) {
    ClsFields plots;
    for (const uint8_t plot : kFloodedPlots) {
        if (state.FieldState[plot - 1U] != kPlotEmpty) plots.ChangePlot(state, host, plot, kPlotEmpty);
    }
    Add(state.Cattle, -Cut(state.Cattle, 65));
    Add(state.Crops, -Cut(state.Crops, 42));
}

// War declared on a rival lord: OK makes the countdown run, No takes the declaration back.
void AnswerWar(GameState& state, EventEffectsHost& host, uint8_t& countdown, EventAnswer answer) {
    if (answer == EventAnswer::No) {
        if (countdown == 1) countdown = 0;
        return;
    }
    if (countdown == 1) countdown = 5;
    host.SetMapObjectVisible(Map(MapControl::WarwarningImg), true);
    host.SetMapObjectVisible(Map(MapControl::WarLbl), true);
    PostLogMessage(state, host, 2, CampaignText(89));
}

// The player's army `SelectedArmy` starts a siege of a rival castle.
void StartPlayerSiege(GameState& state, EventEffectsHost& host, uint8_t& siegeTurns, MapControl sign) {
    const uint8_t army = state.SelectedArmy;
    int32_t engineers = 0;
    if (army >= 1 && army <= 3) {
        const std::array<const ArmyUnits*, 3> units = {&state.ArmyUnits1, &state.ArmyUnits2,
                                                       &state.ArmyUnits3};
        engineers = units[army - 1U]->Enginer;
        host.SetMapObjectVisible(Map(MapControl::ArmyCampImg, army), false);
        host.SetMapObjectVisible(Map(MapControl::SelectorImg, static_cast<uint8_t>(army - 1)), false);
    }
    siegeTurns = SiegeTurnsFor(engineers);
    host.SetMapObjectVisible(Map(sign), true);
}

// The first of armies 1..3 standing on the waypoint; 0 when none does (a castle without a waypoint has none).
uint8_t ArmyAt(const GameState& state, uint8_t waypoint) {
    if (waypoint == 0) return 0;
    const std::array<uint8_t, 3> places = {state.ArmyWaypoint1, state.ArmyWaypoint2, state.ArmyWaypoint3};
    for (uint8_t army = 1; army <= 3; ++army) {
        if (places[army - 1U] == waypoint) return army;
    }
    return 0;
}

// The siege battle at a rival castle: the army before it fights. Without one there is nothing to fight
// with, so the siege is over: its sign goes and the countdown rests.
bool ReadySiegeArmy(GameState& state, EventEffectsHost& host, uint8_t waypoint, uint8_t enemyKind,
                    uint8_t& siegeTurns, MapControl sign) {
    const uint8_t army = ArmyAt(state, waypoint);
    if (army == 0) {
        siegeTurns = 200;
        host.SetMapObjectVisible(Map(sign), false);
        return false;
    }
    state.EnemyKind = enemyKind;
    state.SelectedArmy = army;
    return true;
}

void SiegeBattleAtRival2(GameState& state, EventEffectsHost& host) {
    if (!ReadySiegeArmy(state, host, state.Rival2SiegeWaypoint, 10, state.PlayerSiegeTurns2,
                        MapControl::SiegeImg3))
        return;
    static constexpr std::array<std::string_view, 5> kFields = {"keep2", "bailey2", "fort2", "stronghold2",
                                                                "castle2"};
    const auto& levels = state.Rival2.RivalCastleLevel;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        if (!levels[level].isTrue()) continue;
        host.StartBattle(BattleLaunch{std::string(kFields[level]), 1, 2, 0, state.SelectedArmy,
                                      state.EnemyKind, 1, state.Rival2.RivalMorale});
        return;
    }
}

void AnswerOk(GameState& state, EventEffectsHost& host, uint8_t code) {
    switch (code) {
    case 1:
        state.TradeMode = 3;
        host.ShowDonationDialog();
        break;
    case 4:
        if (state.Gold >= 3500) {
            Add(state.Gold, -3500);
            Add(state.Leadership, 2);
            Add(state.Diplomacy, 3);
            Add(state.Religion, 5);
        }
        break;
    case 5:
        if (state.Gold >= 2700) {
            Add(state.Gold, -2700);
            Add(state.Religion, 9);
        }
        break;
    case 9:
        AnswerWar(state, host, state.Rival1WarCountdown, EventAnswer::Ok);
        break;
    case 10:
        AnswerWar(state, host, state.Rival2WarCountdown, EventAnswer::Ok);
        break;
    case 11:
        host.LaunchConfirmedBattle(1);
        break;
    case 12:
        StartPlayerSiege(state, host, state.PlayerSiegeTurns1, MapControl::SiegeImg2);
        break;
    case 13:
        StartPlayerSiege(state, host, state.PlayerSiegeTurns2, MapControl::SiegeImg3);
        break;
    case 14:
        if (ReadySiegeArmy(state, host, state.Rival1SiegeWaypoint, 7, state.PlayerSiegeTurns1,
                           MapControl::SiegeImg2))
            host.LaunchConfirmedBattle(2);
        break;
    case 15:
        SiegeBattleAtRival2(state, host);
        break;
    default:
        break;
    }
}

void AnswerNo(GameState& state, EventEffectsHost& host, uint8_t code) {
    switch (code) {
    case 1:
        Add(state.Happiness, -9);
        Add(state.Nobility, -12);
        Add(state.Religion, -4);
        AddMorale(state.Morale, -15);
        break;
    case 4:
        Add(state.Leadership, -6);
        Add(state.Diplomacy, -13);
        Add(state.Religion, -10);
        break;
    case 5:
        Add(state.Religion, -15);
        break;
    case 7:
        GiftOfArms(state);
        break;
    case 8:
        Add(state.Crops, 450);
        Add(state.Cattle, 13);
        Add(state.Wood, 200);
        Add(state.Stone, 200);
        Add(state.Ore, 200);
        break;
    case 9:
        AnswerWar(state, host, state.Rival1WarCountdown, EventAnswer::No);
        break;
    case 10:
        AnswerWar(state, host, state.Rival2WarCountdown, EventAnswer::No);
        break;
    case 16:
        Add(state.Leadership, 15);
        Add(state.Nobility, 13);
        Add(state.Diplomacy, 26);
        Add(state.Religion, 17);
        break;
    case 17:
        AddMorale(state.Morale, 25);
        break;
    case 18:
        Add(state.Gold, 12355);
        break;
    case 20:
        VillageBurns(state, host);
        break;
    case 21:
        Flood(state, host);
        break;
    case 22:
        host.ShowObjectives();
        break;
    default:
        break;
    }
}

} // namespace

std::optional<EventTile> EventTileOf(uint8_t code) {
    if (!IsEventCode(code)) return std::nullopt;
    return kTiles[code - 1U];
}

void AnswerEventDialog(GameState& state, EventEffectsHost& host, uint8_t code, EventAnswer answer) {
    if (!IsEventCode(code)) code = 0;
    if (answer == EventAnswer::Ok) {
        AnswerOk(state, host, code);
        state.PendingEvent = 0;
        return;
    }
    AnswerNo(state, host, code);
    state.SplitMode = 0;
    host.HideMarkers();
    state.PendingEvent = 0;
}

ChestEvent ChestEventOf(int32_t draw) {
    if (draw < 100) return {16, 119};
    if (draw < 150) return {17, 120};
    return {18, 121};
}

ChestEvent DrawChestEvent(VbRandom& random) {
    random.Randomize();
    return ChestEventOf(random.Draw(200, 50));
}

uint8_t SiegeTurnsFor(int32_t engineers) {
    if (engineers <= 10) return 6;
    if (engineers <= 20) return 4;
    if (engineers <= 30) return 3;
    return 2;
}

} // namespace thornmere
