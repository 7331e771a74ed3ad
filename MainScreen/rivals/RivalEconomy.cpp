#include "rivals/RivalEconomy.h"

#include "scenario/ScenarioShared.h"
#include "turn/TurnMath.h"

namespace thornmere {

using turn::Add;
using turn::AddMorale;
using turn::Cut;
using turn::Pct;

namespace {

constexpr int32_t kCovertActionCost = 3150;
constexpr int32_t kCaptureGoldNeeded = 3500;
constexpr int32_t kCaptureCost = 3000;
constexpr uint8_t kIdleTraining = 200;

bool Every(const GameState& state, uint8_t n) {
    return n != 0 && turn::TurnDivisibleBy(state.TurnNumber, n);
}

template <std::size_t N> bool Holds(const GameState& state, const RivalSide<N>& side, uint8_t monument) {
    return state.MonumentOwner[monument] == side.rules.ownerCode;
}

template <std::size_t N> void CollectTax(RivalState<N>& r) {
    Add(r.RivalGold, turn::FloorDiv(int64_t{r.RivalTax} * r.RivalPeople, 100));
    Add(r.RivalHappiness, -(r.RivalTax / 4));
}

template <std::size_t N> void ChangePeople(GameState& state, RivalState<N>& r) {
    VbRandom& random = state.Random;
    random.Randomize();
    Add(r.RivalPeople, random.Draw(30, 230));
    Add(r.RivalPeople, -random.Draw(30, 230));
    if (r.RivalHappiness < 25) {
        Add(r.RivalPeople, -random.Draw(30, 60));
    } else if (r.RivalHappiness < 50) {
        Add(r.RivalPeople, -random.Draw(20, 50));
    } else if (r.RivalHappiness < 75) {
        Add(r.RivalPeople, random.Draw(20, 50));
    } else {
        Add(r.RivalPeople, random.Draw(30, 60));
    }
}

template <std::size_t N> void GainFromMonuments(const GameState& state, RivalSide<N>& side) {
    RivalState<N>& r = side.rival;
    if (Holds(state, side, monument::AncientDolmen)) AddMorale(r.RivalMorale, 1);
    if (Holds(state, side, monument::Chapel)) Add(r.RivalHappiness, 2);
    if (Holds(state, side, monument::GreatChapel)) Add(r.RivalHappiness, 3);
    if (Holds(state, side, monument::Tavern)) {
        AddMorale(r.RivalMorale, 2);
        Add(r.RivalHappiness, 2);
    }
    if (Holds(state, side, monument::Dolmen)) AddMorale(r.RivalMorale, 0.5);
    if (Holds(state, side, monument::OldBattlefield)) Add(r.RivalGold, 500);
}

// A weak leader or noble costs morale and happiness; a strong one adds a little of both.
template <std::size_t N> void ApplyAttribute(RivalState<N>& r, int16_t value, int16_t weakBelow) {
    if (value < weakBelow) {
        AddMorale(r.RivalMorale, -value / 5.0);
        Add(r.RivalHappiness, -Cut(r.RivalHappiness, 10));
    } else {
        AddMorale(r.RivalMorale, value / 50.0);
        Add(r.RivalHappiness, Cut(r.RivalHappiness, 5));
    }
}

template <std::size_t N> void ApplyAttributes(RivalState<N>& r) {
    ApplyAttribute(r, r.RivalLeadership, 20);
    ApplyAttribute(r, r.RivalNobility, 10);
    if (r.RivalReligion < 40) {
        Add(r.RivalHappiness, -Cut(r.RivalHappiness, 10));
        Add(r.RivalDiplomacy, -3);
    } else {
        Add(r.RivalHappiness, Cut(r.RivalHappiness, 5));
        Add(r.RivalDiplomacy, 1);
    }
}

template <std::size_t N> void RewardStanding(RivalTurn& turn, RivalSide<N>& side) {
    RivalState<N>& r = side.rival;
    const int32_t standing =
        (int32_t{r.RivalLeadership} + r.RivalNobility + r.RivalDiplomacy + r.RivalReligion) / 4;
    if (standing < 50) {
        side.standingShown = Bool16::False();
        return;
    }
    Add(r.RivalHappiness, 2);
    AddMorale(r.RivalMorale, 1);
    Add(r.RivalNobility, 1);
    Add(r.RivalDiplomacy, 1);
    if (!side.standingShown.isSet()) {
        side.standingShown = Bool16::True();
        ShowRivalEvent(turn, 2, side.rules.standingText);
    }
}

// The demand is worked out in the realm's shared church-tax value, which keeps it, unless the rival works it
// out apart.
template <std::size_t N> void PayChurchTax(GameState& state, RivalSide<N>& side) {
    RivalState<N>& r = side.rival;
    int32_t apart = 0;
    int32_t& demand = side.rules.churchTaxApart ? apart : state.ChurchTax;
    demand = static_cast<int32_t>(Cut(r.RivalPeople, 20));
    if (Holds(state, side, monument::Cross)) demand -= static_cast<int32_t>(Cut(demand, 20));
    if (Holds(state, side, monument::Chapel)) demand -= static_cast<int32_t>(Cut(demand, 10));
    if (Holds(state, side, monument::GreatChapel)) demand -= static_cast<int32_t>(Cut(demand, 35));
    if (Holds(state, side, monument::Tavern)) demand += static_cast<int32_t>(Cut(demand, 20));
    if (r.RivalGold >= demand) {
        Add(r.RivalGold, -demand);
        Add(r.RivalReligion, 2);
        Add(r.RivalNobility, 1);
    } else {
        Add(r.RivalHappiness, -10);
        Add(r.RivalReligion, -4);
        Add(r.RivalNobility, -1);
    }
}

template <std::size_t N> void SwingHappiness(RivalState<N>& r) {
    if (r.RivalHappiness < 40) {
        Add(r.RivalHappiness, 8);
        Add(r.RivalReligion, -3);
        Add(r.RivalNobility, -1);
    } else {
        Add(r.RivalHappiness, -22);
        Add(r.RivalReligion, 2);
        Add(r.RivalNobility, 1);
    }
}

// Each stock above 0 loses its own draw; what is left may be below 0 until the end of turn's clamping.
template <std::size_t N> void StealFromPlayer(RivalTurn& turn, RivalSide<N>& side) {
    GameState& state = turn.state;
    VbRandom& random = state.Random;
    random.Randomize();
    if (state.Gold > 0) Add(state.Gold, -random.Draw(100, 100));
    for (int32_t* stock : {&state.Wood, &state.Stone, &state.Ore}) {
        if (*stock > 0) Add(*stock, -random.Draw(50, 50));
    }
    Add(side.rival.RivalGold, side.rules.theftGain);
    PostRivalMessage(turn, side.rules.theftList, 101);
}

template <std::size_t N> void UpgradeCastle(RivalTurn& turn, RivalSide<N>& side) {
    RivalState<N>& r = side.rival;
    for (const CastleUpgrade& upgrade : side.rules.upgrades) {
        if (turn.state.TurnNumber != upgrade.turn || upgrade.level >= r.RivalCastleLevel.size() ||
            r.RivalCastleLevel[upgrade.level].isSet())
            continue;
        for (uint8_t lower = 0; lower < upgrade.level; ++lower) r.RivalCastleLevel[lower] = Bool16::False();
        r.RivalCastleLevel[upgrade.level] = Bool16::True();
        Add(r.RivalGold, -upgrade.gold);
        CentrePicture(turn.map, side.rules.castle, upgrade.picture, MapPoint{side.anchor[0], side.anchor[1]});
    }
}

template <std::size_t N> void CollectCastleIncome(RivalState<N>& r) {
    const auto& level = r.RivalCastleLevel;
    const int64_t people = r.RivalPeople;
    if (level[0].isSet()) Add(r.RivalGold, Pct(people, 2));
    if (level[1].isSet()) Add(r.RivalGold, Pct(people, 5));
    if (level[2].isSet()) {
        Add(r.RivalGold, Pct(people, 6));
        Add(r.RivalNobility, 1);
    }
    if (level[3].isSet()) Add(r.RivalGold, -Pct(people, 10)); // the stronghold costs its upkeep
    if (level[4].isSet()) {
        Add(r.RivalGold, Pct(people, 8));
        Add(r.RivalNobility, 2);
    }
}

// The player's plague spreads to the rival's people; a healthy realm lets his grow.
template <std::size_t N> void FeelPlayersHealth(const GameState& state, RivalState<N>& r) {
    const int16_t health = state.Health;
    if (health > 50) {
        Add(r.RivalHappiness, 5);
        Add(r.RivalPeople, Cut(r.RivalPeople, 5));
    } else if (health > 30) {
        Add(r.RivalHappiness, -3);
        Add(r.RivalPeople, -Cut(r.RivalPeople, 10));
    } else if (health > 20) {
        Add(r.RivalPeople, -Cut(r.RivalPeople, 25));
    } else {
        Add(r.RivalPeople, -Cut(r.RivalPeople, 35));
        Add(r.RivalHappiness, -12);
    }
}

bool PlayerArmyOn(const GameState& state, uint8_t waypoint) {
    const MapMarker marker = MapMarker::Waypoint(waypoint);
    return state.ArmyMarker1 == marker || state.ArmyMarker2 == marker || state.ArmyMarker3 == marker;
}

template <std::size_t N> void CaptureMonuments(RivalTurn& turn, RivalSide<N>& side) {
    GameState& state = turn.state;
    RivalState<N>& r = side.rival;
    for (const MonumentCapture& capture : side.rules.captures) {
        if (!Every(state, capture.every) || r.RivalGold < kCaptureGoldNeeded ||
            capture.monument >= state.MonumentOwner.size() ||
            state.MonumentOwner[capture.monument] == side.rules.ownerCode)
            continue;
        if (capture.blockingWaypoint != 0 && PlayerArmyOn(state, capture.blockingWaypoint)) continue;
        Add(r.RivalGold, -kCaptureCost);
        state.MonumentOwner[capture.monument] = side.rules.ownerCode;
        turn.map.RemoveElement(Map(MapControl::FlagImg, capture.flagElement));
        turn.map.RemoveElement(Map(side.rules.otherFlags, capture.flagElement));
        RaiseFlag(turn.map, side.rules.ownFlags, capture.flagElement, capture.picture);
    }
}

bool PlayerHasArmy(const GameState& state) {
    return state.ArmyExists1.isTrue() || state.ArmyExists2.isTrue() || state.ArmyExists3.isTrue();
}

template <std::size_t N> void SpyOnPlayer(RivalTurn& turn, RivalSide<N>& side) {
    GameState& state = turn.state;
    if (!PlayerHasArmy(state)) return;
    state.Random.Randomize();
    const int32_t roll = state.Random.Draw(100, 100);
    Add(side.rival.RivalGold, -kCovertActionCost);
    if (roll >= 150) {
        AddMorale(state.Morale, -25);
        PostRivalMessage(turn, 2, 103);
        if (side.rules.playsCovertClips) state.PendingMovie[0] = 1;
    } else {
        PostRivalMessage(turn, 2, 105);
        if (side.rules.playsCovertClips && side.rules.espionageFailureClip) state.PendingMovie[0] = 2;
    }
}

template <std::size_t N> RivalTurnEnd TryAssassination(RivalTurn& turn, RivalSide<N>& side) {
    GameState& state = turn.state;
    RivalState<N>& r = side.rival;
    if (side.rules.paysBeforeAssassination) Add(r.RivalGold, -kCovertActionCost);
    if (state.Guards < r.RivalAssassins) {
        state.PlayerAlive = Bool16::False();
        return RivalTurnEnd::PlayerAssassinated;
    }
    if (!side.rules.paysBeforeAssassination) Add(r.RivalGold, -kCovertActionCost);
    PostRivalMessage(turn, 2, 105);
    if (side.rules.playsCovertClips) state.PendingMovie[0] = 2;
    return RivalTurnEnd::GoesOn;
}

} // namespace

template <std::size_t Armies> void SetTaxByHappiness(RivalState<Armies>& r) {
    const int32_t happiness = r.RivalHappiness;
    if (happiness <= 10) {
        r.RivalTax = 0;
    } else if (happiness <= 30) {
        r.RivalTax = 10;
    } else if (happiness <= 60) {
        r.RivalTax = 50;
    } else if (happiness <= 75) {
        r.RivalTax = 60;
    } else if (happiness <= 100) {
        r.RivalTax = 80;
    }
}

template <std::size_t Armies> void HireGuards(RivalState<Armies>& r) {
    const int64_t wages = int64_t{r.RivalGuards} * 700;
    if (r.RivalGold >= wages + 2000 && r.RivalGuardTraining == kIdleTraining) {
        r.RivalGuardTraining = static_cast<uint8_t>(r.RivalGuards / 3);
        Add(r.RivalGold, -wages);
    }
    if (r.RivalGuardTraining >= 1 && r.RivalGuardTraining <= 199) {
        --r.RivalGuardTraining;
    } else if (r.RivalGuardTraining == 0) {
        r.RivalGuardTraining = kIdleTraining;
        Add(r.RivalGuards, 1);
        Add(r.RivalNobility, 2);
    }
}

template <std::size_t Armies> RivalTurnEnd PlayRivalRealm(RivalTurn& turn, RivalSide<Armies>& side) {
    GameState& state = turn.state;
    RivalState<Armies>& r = side.rival;
    const RivalEconomyRules& rules = side.rules;
    SetTaxByHappiness(r);
    CollectTax(r);
    ChangePeople(state, r);
    GainFromMonuments(state, side);
    ApplyAttributes(r);
    RewardStanding(turn, side);
    if (Every(state, 4)) PayChurchTax(state, side);
    if (Every(state, 7)) SwingHappiness(r);
    if (Every(state, rules.liftEvery)) Add(r.RivalHappiness, 15);
    HireGuards(r);
    if (Every(state, 12) && !state.TournamentHeld.isSet() && r.RivalGold >= 3500) {
        Add(r.RivalGold, -3500);
        Add(r.RivalHappiness, 20);
        AddMorale(r.RivalMorale, 5);
    }
    if (Every(state, rules.theftEvery)) StealFromPlayer(turn, side);
    if (Every(state, rules.expenseEvery)) {
        Add(r.RivalGold, -5000);
        PostRivalMessage(turn, rules.expenseList, 102);
    }
    UpgradeCastle(turn, side);
    CollectCastleIncome(r);
    FeelPlayersHealth(state, r);
    CaptureMonuments(turn, side);
    if (Every(state, 8)) Add(r.RivalAssassins, 1);
    if (Every(state, rules.espionageEvery)) SpyOnPlayer(turn, side);
    if (Every(state, rules.sabotageEvery)) {
        Add(r.RivalGold, -kCovertActionCost);
        AddMorale(side.otherRivalMorale, -25);
        PostRivalMessage(turn, 2, 104);
    }
    if (Every(state, rules.assassinationEvery)) return TryAssassination(turn, side);
    return RivalTurnEnd::GoesOn;
}

// Rebels put down at the start of the step cost their price; while the rival's people stay unhappy they rise
// again, unless a player army camp stands guard at the village. A rising burns the village as the map's
// plunder does (its state, picture, sound, the plot buttons hidden, on some maps a reseed), and the rebels'
// camp shows, on some maps at the guarded waypoint; the player gains nothing from the rival's unrest.
template <std::size_t Armies> void PlayRivalRebels(RivalTurn& turn, RivalSide<Armies>& side) {
    GameState& state = turn.state;
    RivalState<Armies>& r = side.rival;
    const uint8_t village = side.rules.rebelsVillage;
    if (village < 2 || village > 3) return;
    Bool16& rebelsOn = state.RebelArmyOn[village - 1U];
    int16_t& rebelsSize = state.RebelArmySize[village]; // entries 2 and 3 are rebel armies 2 and 3
    const MapObject rebelsImage = Map(MapControl::RebelionArmyImg, village);
    if (rebelsOn.isTrue()) {
        Add(r.RivalGold, -3000);
        Add(r.RivalPeople, -300);
        rebelsOn = Bool16::False();
        rebelsSize = 0;
        turn.map.SetObjectVisible(rebelsImage, false);
    }
    if (r.RivalHappiness < 20) {
        const uint8_t guard = side.rules.rebelsGuardWaypoint;
        // Without a guard waypoint nothing keeps them down: a camp off the map (waypoint 0) guards nothing.
        if (guard != 0 &&
            (state.ArmyWaypoint1 == guard || state.ArmyWaypoint2 == guard || state.ArmyWaypoint3 == guard)) {
            Add(r.RivalHappiness, -5);
        } else {
            if (!rebelsOn.isSet()) {
                state.SelectedVillage = village;
                state.VillageState[village - 1U] = 3;
                if (side.rules.plunderReseeds) state.Random.Randomize();
                turn.host.ShowVillagePlundered(village);
                turn.host.PlayChannelSound(1, "event01.wav");
                if (side.rules.rebelsOnGuardMarker) {
                    const MapRect marker = turn.map.ObjectRect(Map(MapControl::WalkTo, guard));
                    turn.map.MoveObject(rebelsImage, marker.left, static_cast<int16_t>(marker.top - 25));
                }
                turn.map.SetObjectVisible(rebelsImage, true);
            }
            rebelsOn = Bool16::True();
            Add(rebelsSize, state.Random.Draw(50, 20));
        }
    }
    if (rebelsOn.isTrue()) Add(r.RivalGold, -rebelsSize);
}

template RivalTurnEnd PlayRivalRealm<3>(RivalTurn&, RivalSide<3>&);
template RivalTurnEnd PlayRivalRealm<2>(RivalTurn&, RivalSide<2>&);
template void PlayRivalRebels<3>(RivalTurn&, RivalSide<3>&);
template void PlayRivalRebels<2>(RivalTurn&, RivalSide<2>&);
template void SetTaxByHappiness<3>(RivalState<3>&);
template void SetTaxByHappiness<2>(RivalState<2>&);
template void HireGuards<3>(RivalState<3>&);
template void HireGuards<2>(RivalState<2>&);

} // namespace thornmere
