/*
 * Turns the game state into the people dialog's captions and keeps each ration box in step with
 * its flag in the state. A box that changes runs its click, which writes the flag and the amount.
 * Activate first unticks boxes whose food has run out, then sets boxes and captions from the
 * flags.
 */
#include "economy/Rations.h"

#include "core/GameState.h"

namespace thornmere {

// The bounds are uneven: 51 gives "+5" but 50 gives "- 3", while 30 and 20 still belong to the
// milder step.
std::string PlagueCaption(int16_t health) {
    if (health > 50) return "+5";
    if (health >= 30) return "- 3";
    if (health >= 20) return "- 6";
    return "- 12";
}

// Whole-number division: a rate of 30 shows "- 7", and rates below 4 show "- 0".
std::string TaxCaption(uint8_t taxRate) {
    return "- " + std::to_string(taxRate / 4);
}

void PeopleRations::SetCropsBox(bool ticked) {
    if (CropsTicked == ticked) return;
    CropsTicked = ticked;
    CropsOption_Click();
}

void PeopleRations::SetMeatBox(bool ticked) {
    if (MeatTicked == ticked) return;
    MeatTicked = ticked;
    MeatOption_Click();
}

// The amount is rounded down: 250 people eat 62 crops, or 20 meat in the sister method.
void PeopleRations::CropsOption_Click() {
    state_.CropRations = Bool16::From(CropsTicked);
    CropsLbl = CropsTicked ? std::to_string(state_.People / 4) : "0";
}

void PeopleRations::MeatOption_Click() {
    state_.MeatRations = Bool16::From(MeatTicked);
    MeatLbl = MeatTicked ? std::to_string(state_.People / 12) : "0";
}

void PeopleRations::Activate() {
    GameState& s = state_;
    PeopleLbl = std::to_string(s.People);
    HappinessLbl = std::to_string(s.Happiness);
    HealthLbl = std::to_string(s.Health);
    // The soldiers' sum is the 16-bit sum of the stored sizes.
    RegrutedLbl = std::to_string(static_cast<int16_t>(s.ArmySize1 + s.ArmySize2 + s.ArmySize3));
    AvailableLbl = std::to_string(s.IdlePeople);
    PreviousLbl = std::to_string(s.PrevPeople);

    FromTaxLbl = TaxCaption(s.TaxRate);
    FromFoodLbl = "0";

    // Unticking a ticked box clears its ration flag, so this must come before the flags are read
    // below.
    MeatEnabled = s.Cattle > 0;
    if (!MeatEnabled) SetMeatBox(false);
    CropsEnabled = s.Crops > 0;
    if (!CropsEnabled) SetCropsBox(false);

    if (s.MeatRations.isTrue()) {
        FromFoodLbl = "+5";
        MeatLbl = std::to_string(s.People / 12);
        SetMeatBox(true);
    } else {
        FromFoodLbl = "- 5";
        MeatLbl = "0";
        SetMeatBox(false);
    }
    if (s.CropRations.isTrue()) {
        FromFoodLbl = "+3";
        CropsLbl = std::to_string(s.People / 4);
        SetCropsBox(true);
    } else {
        FromFoodLbl = "- 3";
        CropsLbl = "0";
        SetCropsBox(false);
    }
    // The combined captions come last because both branches above write FromFoodLbl: with both
    // rations it passes through "+5" and "+3" to "+8".
    if (s.MeatRations.isTrue() && s.CropRations.isTrue()) FromFoodLbl = "+8";
    if (s.MeatRations.raw == 0 && s.CropRations.raw == 0) FromFoodLbl = "-8";
    FromPlagueLbl = PlagueCaption(s.Health);
}

} // namespace thornmere
