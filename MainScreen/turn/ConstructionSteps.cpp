/*
 * Moves the realm's slow work on by one turn. The blacksmith's order is paid for and delivered one
 * batch at a time, and stays in force until materials run short. Damaged villages and windmills
 * carry their countdown in their own state byte, while the one building under construction uses a
 * shared index and turn count in the game state.
 */
#include "turn/ConstructionSteps.h"

#include "turn/TurnMath.h"

#include <array>

namespace thornmere {

using namespace turn;

namespace {

// What each blacksmith order (1..11) makes and which materials it is tested for and paid with.
struct SmithItem {
    SmithRow Row;
    // A pointer to the stock's field, so one piece of code can fill any of the stocks.
    int16_t ArmouryStock::*Stock;
    bool UsesWood;
    bool UsesOre;
};

// Order n uses entry n - 1, so the entries must stay in the order of the order numbers.
constexpr std::array<SmithItem, 11> kSmithItems = {{
    {kBowRow, &ArmouryStock::BowStock, true, false},
    {kClubRow, &ArmouryStock::ClubStock, true, true},
    {kSwordRow, &ArmouryStock::SwordStock, false, true},
    {kHelebardRow, &ArmouryStock::HelebardStock, true, true},
    {kTwoHandRow, &ArmouryStock::TwoHandStock, false, true},
    {kMaceRow, &ArmouryStock::MaceStock, true, true},
    {kPikeRow, &ArmouryStock::PikeStock, true, true},
    {kCrossRow, &ArmouryStock::CrossStock, false, true},
    {kChainMailRow, &ArmouryStock::ChainMailStock, false, true},
    {kPlateRow, &ArmouryStock::PlateStock, false, true},
    {kShieldRow, &ArmouryStock::ShieldStock, true, true},
}};

// With WeaponOrder at 0, ProduceWeapons returns at once on later turns until a new order is set.
void DropSmithOrder(GameState& state, TurnHost& host) {
    host.ClearLabel(MapLabel::BlacksmithLbl);
    host.ClearLabel(MapLabel::ProduceWeaponLbl);
    state.SelectedSmithItem = 0;
    state.WeaponOrder = 0;
    host.ResetBlacksmithOrder();
    Log(state, host, 1, 68);
}

void FlashSite(const GameState& state, TurnHost& host, MapObject site) {
    if (state.GameOptions.ShowSelectors.isTrue()) host.FlashObject(site);
}

// A damaged site's countdown: 2..top counts down; 1 is repaired. True when repaired now.
bool Repair(uint8_t& siteState, uint8_t top, uint8_t repairedState) {
    // Values outside 1..top, such as the finished states 100 and 200, are not countdowns and stay
    // as they are. With top 3, a site at 3 goes to 2, then 1, and is repaired on the third call.
    if (siteState < 1 || siteState > top) return false;
    if (siteState > 1) {
        --siteState;
        return false;
    }
    siteState = repairedState;
    return true;
}

void RepairVillages(GameState& state, TurnHost& host) {
    for (std::size_t village = 0; village < state.VillageState.size(); ++village) {
        // Only the first village is the player's; the others go back to being nobody's.
        if (!Repair(state.VillageState[village], 6, village == 0 ? 200 : 100)) continue;
        host.SetObjectPicture(Map(MapControl::VillageImg, static_cast<uint8_t>(village + 1)),
                              MapPicture::VillageRes1);
        if (village != 0) continue;
        Log(state, host, 2, 71);
        FlashSite(state, host, Map(MapControl::VillageImg, 1));
    }
}

void RepairWindmills(GameState& state, TurnHost& host) {
    for (std::size_t mill = 0; mill < state.WindmillState.size(); ++mill) {
        if (!Repair(state.WindmillState[mill], 3, mill == 0 ? 200 : 100)) continue;
        host.SetObjectPicture(Map(MapControl::WindmillImg, static_cast<uint8_t>(mill + 1)),
                              MapPicture::WindMillRes1);
        if (mill != 0) continue;
        Log(state, host, 1, 7);
        FlashSite(state, host, Map(MapControl::WindmillImg, 1));
    }
}

// The index counts from 1, the flags from 0. A fortification clears the flags of the lower levels,
// so the highest one stands alone, and picks its picture by its distance from the first level; the
// first level itself clears nothing and takes picture 0.
void FinishBuilding(GameState& state, TurnHost& host, int index) {
    state.BuiltFlags[static_cast<std::size_t>(index - 1)] = Bool16::True();
    if (index >= kFirstFortificationLevel) {
        // A fortification level replaces the ones below it on the one castle site.
        for (int lower = kFirstFortificationLevel; lower < index; ++lower) {
            state.BuiltFlags[static_cast<std::size_t>(lower - 1)] = Bool16::False();
        }
        host.PlaceCastlePicture(
            kFortificationPictures[static_cast<std::size_t>(index - kFirstFortificationLevel)],
            state.CastlePosition[0], state.CastlePosition[1]);
        host.ScrollMapTo(MapPoint{state.CastleView[0], state.CastleView[1]});
        host.ClearLabel(MapLabel::BuildLbl);
        host.ClearLabel(MapLabel::SeassonLbl);
        FlashSite(state, host, Map(MapControl::WarBuilding));
    }
    // Index 0 frees the site for the next order and stops the countdown, so the 200 is not counted
    // down. For an ordinary building it also makes the next turn clear the construction labels.
    state.ConstructionIndex = 0;
    state.ConstructionTurns = 200;
    Log(state, host, 1, 72);
}

} // namespace

// Both materials are tested before anything is paid, so a shortage never leaves an order half
// paid: with 50 wood against a cost of 60, the order is dropped and the ore is untouched. After a
// good batch the order stays, and the next turn makes another.
void ProduceWeapons(GameState& state, TurnHost& host) {
    if (state.WeaponOrder < 1 || state.WeaponOrder > kSmithItems.size()) return;
    const SmithItem& item = kSmithItems[state.WeaponOrder - 1U];
    const SmithItemRecord& rule = state.RulesTable.SmithItems[item.Row];
    const bool woodShort = item.UsesWood && state.Wood < rule.WoodCost;
    const bool oreShort = item.UsesOre && state.Ore < rule.OreCost;
    if (woodShort || oreShort) {
        DropSmithOrder(state, host);
        return;
    }
    // A full stock stays full rather than turning negative.
    Add(state.ArmouryStock.*item.Stock, rule.BatchSize);
    if (item.UsesWood) Add(state.Wood, -rule.WoodCost);
    if (item.UsesOre) Add(state.Ore, -rule.OreCost);
}

void AdvanceConstruction(GameState& state, TurnHost& host) {
    RepairVillages(state, host);
    RepairWindmills(state, host);

    const int index = state.ConstructionIndex;
    if (index >= 1 && index <= static_cast<int>(kBuildingCount)) {
        // Zero is tested before counting down, so a count of 2 shows 1, then 0, and the building
        // is finished on the third call.
        if (state.ConstructionTurns == 0) {
            FinishBuilding(state, host, index);
            return;
        }
        --state.ConstructionTurns;
        host.SetLabelNumber(MapLabel::SeassonLbl, state.ConstructionTurns);
    } else if (index == 0) {
        host.ClearLabel(MapLabel::BuildLbl);
        host.ClearLabel(MapLabel::SeassonLbl);
    }
}

} // namespace thornmere
