/*
 * Feeds the people and then lets their health act on happiness and population. Harvest, rations
 * and health bands work on the same running totals, so each deduction is based on what the one
 * before it left.
 */
#include "turn/FoodAndHealth.h"

#include "turn/TurnMath.h"

namespace thornmere {

using namespace turn;

namespace {

void AddHappinessAndHealth(GameState& state, int delta) {
    Add(state.Happiness, delta);
    Add(state.Health, delta);
}

void MarkPlagueVillages(GameState& state, TurnHost& host) {
    host.PlaceSkull(1);
    if (host.IsObjectVisible(Map(MapControl::VillageImg, 2))) host.PlaceSkull(2);
    if (host.IsObjectVisible(Map(MapControl::VillageImg, 3))) host.PlaceSkull(3);
    state.PendingMovie[2] = 1; // the death clip
}

} // namespace

void ProduceAndEatFood(GameState& state, TurnHost& host) {
    ClsFields plots;
    // The harvest comes first, so new food can keep a ration going. With both rations, 1200 people
    // eat 100 cattle and 300 crops and gain 8 happiness and health; with neither, they lose 15.
    plots.CalcFood(state, host);
    // Rations of a food that ran out are stopped before anyone eats.
    if (state.Cattle < 1) Lower(state.MeatRations);
    if (state.Crops < 1) Lower(state.CropRations);
    if (state.MeatRations.isTrue()) {
        Add(state.Cattle, -(state.People / 12));
        AddHappinessAndHealth(state, 5);
    } else {
        AddHappinessAndHealth(state, -9);
    }
    if (state.CropRations.isTrue()) {
        Add(state.Crops, -(state.People / 4));
        AddHappinessAndHealth(state, 3);
    } else {
        AddHappinessAndHealth(state, -6);
    }
}

void ApplyHealth(GameState& state, TurnHost& host) {
    // A health of 25 lies between the bands below, which leave 21 to 30 alone.
    if (TurnDivisibleBy(state.TurnNumber, 45)) state.Health = 25;
    if (TurnDivisibleBy(state.TurnNumber, 58)) Add(state.Health, 55);

    if (state.Health >= 31 && state.Health <= 50) {
        Add(state.Happiness, -5);
        Add(state.People, -Cut(state.People, 10));
    } else if (state.Health <= 20) {
        Add(state.People, -Cut(state.People, 25));
        // The skulls and the clip come once per plague; the flag is lowered again only when health
        // rises above 50.
        if (!state.PlagueShown.isSet()) MarkPlagueVillages(state, host);
        Raise(state.PlagueShown);
        Log(state, host, 1, 98);
    }

    // Health of 10 or less gets this on top of the cut above, taken from the people who remain.
    if (state.Health <= 10) {
        Add(state.People, -Cut(state.People, 35));
        Add(state.Happiness, -12);
    } else if (state.Health > 50) {
        Add(state.Happiness, 5);
        Add(state.People, Cut(state.People, 5));
        Lower(state.PlagueShown);
        host.RemoveSkulls();
    }
}

} // namespace thornmere
