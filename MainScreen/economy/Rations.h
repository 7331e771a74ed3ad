#pragma once
// The people dialog's model: the population report, the two ration switches and the expected changes the
// dialog indicates. The switches behave as the dialog's check boxes do: setting a box to a new state runs its
// click, which sets the ration flag and the ration's label; setting the state it already has runs nothing.
// The realm update eats the rations and applies its own amounts at the end of the turn.

#include <cstdint>
#include <string>

namespace thornmere {

struct GameState;

// The expected change of happiness from the health of the realm (`FromPlagueLbl`).
[[nodiscard]] std::string PlagueCaption(int16_t health);
// The happiness the tax costs each turn (`FromTaxLbl`).
[[nodiscard]] std::string TaxCaption(uint8_t taxRate);

class PeopleRations {
  public:
    explicit PeopleRations(GameState& state) : state_(state) {}

    // A box set by the player or by the dialog itself.
    void SetCropsBox(bool ticked);
    void SetMeatBox(bool ticked);
    // The dialog's activation: every label and both boxes from the game state.
    void Activate();

    // The boxes as the dialog keeps them between showings (ticked and enabled as designed).
    bool CropsTicked = true;
    bool MeatTicked = true;
    bool CropsEnabled = true;
    bool MeatEnabled = true;

    // The captions.
    std::string PeopleLbl, HappinessLbl, HealthLbl, RegrutedLbl, AvailableLbl, PreviousLbl;
    std::string CropsLbl, MeatLbl;
    std::string FromTaxLbl, FromFoodLbl, FromPlagueLbl;
    // Written only from outside (the church dialog, the tournament), never cleared by the dialog.
    std::string FromRelLbl, FromTourLbl;

  private:
    void CropsOption_Click();
    void MeatOption_Click();

    GameState& state_;
};

} // namespace thornmere
