/*
 * Holds the table of items the smith can make and carries an order from choice to placing or
 * cancelling. ChooseSmithItem copies an item's costs from the rules table into the model and
 * records the choice; PlaceSmithOrder tests those copies before the choice stands as WeaponOrder
 * in GameState. Items are numbered from 1, and 0 means none.
 */
#include "army/SmithOrders.h"

#include "core/GameState.h"

namespace thornmere {

namespace {

// An item's number is its position plus 1 and is what GameState stores, so moving a row changes
// what a stored order means. The unit entries follow the order of the unit catalogue from 60 on:
// Sword's 63, 66 and 70 are SwordMan, Cavalry and Paladin, the three types armed with it.
constexpr std::array<SmithItemRow, kSmithItemCount> kItems = {{
    {"BowBtn", "BowLbl", Stock::Bow, kBowRow, 49, "/anim/bow.vx", "bowres", {61, 0, 0, 0, 0}},
    {"ClubBtn", "ClubLbl", Stock::Club, kClubRow, 50, "/anim/club.vx", "clubres", {62, 0, 0, 0, 0}},
    {"SwordBtn", "SwordLbl", Stock::Sword, kSwordRow, 51, "/anim/sword.vx", "swordres", {63, 66, 70, 0, 0}},
    {"HelebardBtn",
     "HelebardLbl",
     Stock::Helebard,
     kHelebardRow,
     52,
     "/anim/helebard.vx",
     "helebardres",
     {64, 0, 0, 0, 0}},
    {"TwoHandBtn",
     "TwoHandLbl",
     Stock::TwoHand,
     kTwoHandRow,
     53,
     "/anim/twohand.vx",
     "twohandres",
     {65, 69, 0, 0, 0}},
    {"MaceBtn", "MaceLbl", Stock::Mace, kMaceRow, 54, "/anim/mace.vx", "maceres", {67, 0, 0, 0, 0}},
    {"PikeBtn", "PikeLbl", Stock::Pike, kPikeRow, 55, "/anim/pike.vx", "pikeres", {68, 0, 0, 0, 0}},
    {"CrossBtn", "CrossLbl", Stock::Cross, kCrossRow, 56, "/anim/cross.vx", "crossres", {60, 0, 0, 0, 0}},
    {"ChainMailBtn",
     "ChainMailLbl",
     Stock::ChainMail,
     kChainMailRow,
     57,
     "/anim/chainmail.vx",
     "chainmailres",
     {64, 65, 66, 0, 0}},
    {"PlateBtn", "PlateLbl", Stock::Plate, kPlateRow, 58, "/anim/plate.vx", "plateres", {63, 67, 68, 69, 70}},
    {"ShieldBtn",
     "ShieldLbl",
     Stock::Shield,
     kShieldRow,
     59,
     "/anim/shield.vx",
     "shieldres",
     {63, 67, 68, 0, 0}},
}};

} // namespace

const std::array<SmithItemRow, kSmithItemCount>& SmithItemTable() {
    return kItems;
}

const SmithItemRow& SmithItemOf(uint8_t item) {
    // Item 0 wraps to a huge index, so at throws instead of reading outside the table.
    return kItems.at(static_cast<std::size_t>(item) - 1U);
}

void ResetScrollBox(SmithModel& model) {
    model.ScrollShown = false;
    model.WoodCost = 0;
    model.OreCost = 0;
}

void ChooseSmithItem(GameState& state, SmithModel& model, uint8_t item) {
    // Such numbers are ignored with nothing changed, as SmithItemOf would throw on them.
    if (item < 1 || item > kSmithItemCount) return;
    const SmithItemRecord& rules = state.RulesTable.SmithItems.at(SmithItemOf(item).Row);
    model.ScrollShown = true;
    model.ShownItem = item;
    model.WoodCost = rules.WoodCost;
    model.OreCost = rules.OreCost;
    model.BatchSize = rules.BatchSize;
    state.SelectedSmithItem = item;
}

SmithOrderOutcome PlaceSmithOrder(GameState& state, SmithModel& model) {
    if (state.SelectedSmithItem == 0) {
        model.Hint = 22;
        return SmithOrderOutcome::NothingChosen;
    }
    state.WeaponOrder = state.SelectedSmithItem;
    // An exact match is enough: a cost of 30 passes with 30 in store.
    if (model.WoodCost > state.Wood || model.OreCost > state.Ore) {
        model.Hint = 17;
        state.WeaponOrder = 0;
        return SmithOrderOutcome::TooDear;
    }
    const SmithItemRecord& rules = state.RulesTable.SmithItems.at(SmithItemOf(state.WeaponOrder).Row);
    model.OrderBatch = std::to_string(rules.BatchSize);
    return SmithOrderOutcome::Placed;
}

void CancelSmithOrder(GameState& state, SmithModel& model) {
    ResetScrollBox(model);
    model.OrderBatch.clear();
    // With the choice at 0, the next PlaceSmithOrder answers NothingChosen.
    state.SelectedSmithItem = 0;
    state.WeaponOrder = 0;
}

// OrderBatch is left as it is, because its text belongs to the order that stays.
void CloseBlacksmith(GameState& state, SmithModel& model) {
    ResetScrollBox(model);
    state.SelectedSmithItem = 0;
}

} // namespace thornmere
