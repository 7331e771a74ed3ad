#include "turn/MissionsAndUnrest.h"

#include "turn/TurnMath.h"

namespace thornmere {

using namespace turn;

namespace {

constexpr int32_t kMissionSucceeded = 150;

// The outcome value of a mission against one rival lord: 150 or more is a success.
template <std::size_t Armies> int32_t StrikeAtRival(GameState& state, RivalState<Armies>& rival) {
    if (state.AssassinMission == 1) {
        // A murder gets through when the rival's guards are fewer than the assassin's skill.
        if (rival.RivalGuards >= state.AssassinLevel) return 0;
        Lower(rival.RivalAlive);
        return kMissionSucceeded;
    }
    if (state.AssassinMission == 2) {
        state.Random.Randomize();
        const int32_t outcome = state.Random.Draw(100, 100);
        if (outcome >= kMissionSucceeded) AddMorale(rival.RivalMorale, -25);
        return outcome;
    }
    return 0;
}

} // namespace

void DecideAssassinMission(GameState& state, TurnHost& host) {
    if (TurnDivisibleBy(state.TurnNumber, 8)) Add(state.AssassinLevel, 1);
    if (state.AssassinState >= 200) return;
    if (state.AssassinState > 0) {
        --state.AssassinState;
        return;
    }
    // The outcome only goes to the message log and the clip; no event dialog is shown, so no event code is
    // set.
    int32_t outcome = 0;
    if (state.AssassinTarget == 1) outcome = StrikeAtRival(state, state.Rival1);
    if (state.AssassinTarget == 2) outcome = StrikeAtRival(state, state.Rival2);
    if (outcome >= kMissionSucceeded) {
        Log(state, host, 2, 83);
        state.PendingMovie[0] = 1;
    } else {
        Log(state, host, 2, 84);
        state.PendingMovie[0] = 2;
    }
    host.SetObjectVisible(Map(MapControl::AssassinStatusImg), false);
    state.AssassinState = 200;
    state.AssassinMission = 0;
}

void ApplyUnrest(GameState& state, TurnHost& host) {
    if (state.Happiness >= 20) return;
    // An army camp at the village keeps order.
    for (const uint8_t waypoint : {state.ArmyWaypoint1, state.ArmyWaypoint2, state.ArmyWaypoint3}) {
        if (waypoint == state.VillageWaypoint1) {
            Add(state.Happiness, 5);
            return;
        }
    }
    Bool16& rebelsOn = state.RebelArmyOn[0];
    if (!rebelsOn.isSet()) {
        Raise(rebelsOn);
        state.SelectedVillage = 1;
        host.PlunderSelectedVillage();
        host.SetObjectVisible(Map(MapControl::RebelionArmyImg, 1), true);
        host.PlayChannelSound(4, "mob01.wav");
        OpenEventDialog(state, host, 3, 110, EventButton::OkAniBtn);
    }
    int16_t& sizeA = state.RebelArmySize[0];
    int16_t& sizeB = state.RebelArmySize[1];
    if (rebelsOn.isTrue() && sizeA < 500) {
        Add(sizeA, state.Random.Draw(50, 10));
        Add(sizeB, state.Random.Draw(30, 10));
    }
    if (state.GameOptions.ShowSelectors.isTrue()) host.FlashObject(Map(MapControl::RebelionArmyImg, 1));
}

void DrainStocksByRebels(GameState& state) {
    if (!state.RebelArmyOn[0].isTrue()) return;
    const int64_t rebels = Wrap16(int64_t{state.RebelArmySize[0]} + state.RebelArmySize[1]);
    const int64_t half = FloorDiv(rebels, 2);
    Add(state.Gold, -half);
    Add(state.Crops, -half);
    Add(state.Cattle, -FloorDiv(rebels, 5));
    Add(state.Wood, -half);
    Add(state.Stone, -half);
    Add(state.Ore, -half);
}

} // namespace thornmere
