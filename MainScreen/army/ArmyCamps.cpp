/*
 * Holds the rules for the three army camps: counting, disbanding, combining and splitting them.
 * Camps are numbered 1 to 3, and writes to the fields that Camp returns go straight into the game
 * state, while the view is told separately what to show or hide. Combining and disbanding both end
 * in RemoveCamp, which empties a slot. A split runs from OpenSplit through SplitUp and SplitDown
 * on working copies, and only ConfirmSplit writes the result to the camps.
 */
#include "army/ArmyCamps.h"

#include "army/Recruiting.h"
#include "army/UnitCatalogue.h"
#include "core/GameState.h"
#include "core/MapObject.h"
#include "scenario/ScenarioView.h"

#include <cmath>
#include <string>

namespace thornmere {

// Two camps count as together when they share a marker; neither their size nor their Exists flag
// is looked at.
bool StandTogether(GameState& state, uint8_t a, uint8_t b) {
    return Camp(state, a).Marker == Camp(state, b).Marker;
}

namespace {

bool ValidCamp(uint8_t camp) {
    return camp >= 1 && camp <= 3;
}

} // namespace

// Empties the slot and hides its three map images. Men, equipment and the garrison entry are not
// handed on here, so callers must do that first, while the units can still be read.
void RemoveCamp(GameState& state, ScenarioView& view, uint8_t camp) {
    CampFields fields = Camp(state, camp);
    fields.Exists = Bool16::False();
    fields.Size = 0;
    fields.Units = ArmyUnits{};
    fields.Marker = MapMarker::EmptyOf(camp);
    fields.Waypoint = 0;
    view.SetObjectVisible(Map(MapControl::ArmyCampImg, camp), false);
    // Selector images count from 0, so camp 1 has selector 0, while the camp and status images use
    // the camp's own number.
    view.SetObjectVisible(Map(MapControl::SelectorImg, static_cast<uint8_t>(camp - 1)), false);
    view.SetObjectVisible(Map(MapControl::CampStatusImg, camp), false);
}

// Recounts the camp from its units and stores the total as its Size, which the disband and combine
// steps then rely on. An invalid camp number gives a default CampInfo and changes nothing.
CampInfo ShowArmyCampInfo(GameState& state, uint8_t camp) {
    CampInfo info;
    if (!ValidCamp(camp)) return info;
    CampFields fields = Camp(state, camp);
    fields.Size = ClampToInt16(TotalMen(fields.Units));
    info.Size = fields.Size;
    // Morale is held with fractions and shown rounded down: 59.9 reads as 59.
    info.Morale = static_cast<int32_t>(std::floor(state.Morale));
    info.CanMove = fields.MovesLeft > 0;
    info.Units = fields.Units;
    int32_t weapons = 0;
    int32_t shields = 0;
    int32_t chainMail = 0;
    int32_t plate = 0;
    for (const UnitCatalogueRow& row : UnitCatalogue()) {
        const int32_t count = UnitCountOf(fields.Units, row.Type);
        // Men of these three kinds do not add to the weapon count, though the shield, mail and
        // plate tests below still apply to them.
        const bool armouryMen =
            row.Weapon == Stock::LongBow || row.Weapon == Stock::Warlord || row.Weapon == Stock::Enginer;
        if (!armouryMen) weapons += count;
        if (row.Shield) shields += count;
        if (row.ChainMail) chainMail += count;
        if (row.Plate) plate += count;
    }
    info.Weapons = ClampToInt16(weapons);
    info.Shields = ClampToInt16(shields);
    info.ChainMail = ClampToInt16(chainMail);
    info.Plate = ClampToInt16(plate);
    info.Horses = ClampToInt16(int32_t{fields.Units.Cavalry} + fields.Units.HCavalry + fields.Units.Champion);
    return info;
}

// Gives the men back to the population and their equipment to the armoury before the camp is
// emptied. Of 50 men with 5 Warlord and 10 LongBow among them, 35 return to both People and
// IdlePeople.
void DisbandArmyCamp(GameState& state, ScenarioView& view, uint8_t camp) {
    if (!ValidCamp(camp)) return;
    if (state.GarrisonArmy == camp) {
        state.GarrisonArmy = 0;
        view.SetObjectVisible(Map(MapControl::GarisonImg), false);
    }
    CampFields fields = Camp(state, camp);
    // Warlords and LongBow men came from the armoury's ready men, not from the population.
    const int32_t back = int32_t{fields.Size} - fields.Units.Warlord - fields.Units.LongBow;
    state.People += back;
    state.IdlePeople += back;
    for (const UnitCatalogueRow& row : UnitCatalogue()) {
        const int32_t count = UnitCountOf(fields.Units, row.Type);
        // A unit type may have used several stocks, and each one gets the full count back: 10 men
        // of a type that takes two stocks return 10 to each.
        const TakenStocks taken = StocksTaken(row.Type);
        for (std::size_t i = 0; i < taken.Count; ++i) AddStock(state.ArmouryStock, taken.Stocks[i], count);
    }
    RemoveCamp(state, view, camp);
}

// Marks the camps that share a marker with at least one other. With camps 1 and 3 together the
// result is true, false, true.
std::array<bool, 3> CombineRows(GameState& state) {
    std::array<bool, 3> rows{};
    for (const auto& [a, b] : {std::pair<uint8_t, uint8_t>{1, 2}, {1, 3}, {2, 3}}) {
        if (!StandTogether(state, a, b)) continue;
        rows[a - 1U] = true;
        rows[b - 1U] = true;
    }
    return rows;
}

bool CombineClosesAtOnce(GameState& state) {
    const std::array<bool, 3> rows = CombineRows(state);
    for (uint8_t camp = 1; camp <= 3; ++camp) {
        // The men's label read as text, as the dialog tests it.
        if (rows[camp - 1U] && std::to_string(Camp(state, camp).Size) == "0") return true;
    }
    return false;
}

// Merges the ticked camps into the lowest-numbered one. It does not check that they stand
// together, so the caller must offer only rows from CombineRows. Fewer than two ticks, or more men
// than kArmyMenLimit, return before any camp is changed.
CombineResult CombineArmyCamps(GameState& state, ScenarioView& view, std::array<bool, 3> ticked) {
    CombineResult result;
    uint8_t receiver = 0;
    int ticks = 0;
    int32_t men = 0;
    for (uint8_t camp = 1; camp <= 3; ++camp) {
        if (!ticked[camp - 1U]) continue;
        ++ticks;
        if (receiver == 0) receiver = camp;
        men += Camp(state, camp).Size;
    }
    if (ticks < 2) return result;
    result.Receiver = receiver;
    if (men > kArmyMenLimit) {
        result.Outcome = CombineOutcome::OverLimit;
        return result;
    }
    CampFields into = Camp(state, receiver);
    into.Size = ClampToInt16(men);
    // Every ticked camp after the receiver is added and then removed, in that order, because from
    // refers to the units that RemoveCamp clears.
    for (uint8_t camp = receiver + 1; camp <= 3; ++camp) {
        if (!ticked[camp - 1U]) continue;
        const ArmyUnits& from = Camp(state, camp).Units;
        for (const UnitCatalogueRow& row : UnitCatalogue())
            SetUnitCount(into.Units, row.Type,
                         UnitCountOf(into.Units, row.Type) + UnitCountOf(from, row.Type));
        // The receiving camp stands on the same marker, so it holds the castle in the dissolved one's place.
        if (state.GarrisonArmy == camp) state.GarrisonArmy = receiver;
        RemoveCamp(state, view, camp);
    }
    // Combining uses up the receiver's moves, whatever either camp had left.
    into.MovesLeft = 0;
    result.Outcome = CombineOutcome::Combined;
    return result;
}

bool SplitSlotFree(const GameState& state) {
    return FirstFreeArmySlot(state) != 0;
}

// Copies the selected camp into TempArmy, where it stands for the part that stays, and starts the
// new part empty. The camp itself is left alone, so a cancelled split has nothing to undo.
void OpenSplit(GameState& state, SplitModel& model) {
    model = SplitModel{};
    state.TempArmy.RecruitType = UnitType::None;
    ResetTEMP(state);
    const uint8_t camp = state.SelectedArmy;
    if (ValidCamp(camp)) {
        model.Camp = camp;
        const CampFields fields = Camp(state, camp);
        state.TempArmy.RecruitTotal = fields.Size;
        state.TempArmy.Units = fields.Units;
    }
    model.NewCamp = FirstFreeArmySlot(state);
}

// Moves one man of the chosen type to the new part. Both totals change together, so their sum
// stays the camp's size: 100 and 0 become 99 and 1. Without a chosen type or a man left of it,
// nothing happens.
void SplitUp(GameState& state, SplitModel& model) {
    TempArmy& temp = state.TempArmy;
    if (temp.RecruitType == UnitType::None) return;
    const int32_t count = UnitCountOf(temp.Units, temp.RecruitType);
    if (count <= 0) return;
    SetUnitCount(temp.Units, temp.RecruitType, count - 1);
    --temp.RecruitTotal;
    ++model.NewTotal;
    SetUnitCount(model.NewUnits, temp.RecruitType, UnitCountOf(model.NewUnits, temp.RecruitType) + 1);
}

// The reverse of SplitUp, limited by the men already moved, so the old part can never grow beyond
// what it started with.
void SplitDown(GameState& state, SplitModel& model) {
    TempArmy& temp = state.TempArmy;
    if (temp.RecruitType == UnitType::None) return;
    const int32_t moved = UnitCountOf(model.NewUnits, temp.RecruitType);
    if (moved <= 0) return;
    SetUnitCount(model.NewUnits, temp.RecruitType, moved - 1);
    --model.NewTotal;
    SetUnitCount(temp.Units, temp.RecruitType, UnitCountOf(temp.Units, temp.RecruitType) + 1);
    ++temp.RecruitTotal;
}

// The ring is placed from the camp image's current position, 30 below its top, so the image must
// already be in place. Each mark appears only if its game option is on.
void ShowCampMarks(GameState& state, ScenarioView& view, uint8_t camp) {
    const MapObject image = Map(MapControl::ArmyCampImg, camp);
    if (state.GameOptions.ShowSelectors.isTrue()) {
        const MapObject ring = Map(MapControl::SelectorImg, static_cast<uint8_t>(camp - 1));
        const MapRect at = view.ObjectRect(image);
        view.MoveObject(ring, at.left, static_cast<int16_t>(at.top + 30));
        view.SetObjectVisible(ring, true);
    }
    if (state.GameOptions.ShowStatusIcons.isTrue()) {
        const MapObject icon = Map(MapControl::CampStatusImg, camp);
        view.SetObjectPicture(icon, MapPicture::CampStatusRes1);
        view.SetObjectVisible(icon, true);
    }
}

// Turns the working copies into two camps. Both parts need at least kLeastArmySize men; on refusal
// the model's Hint says why, the camps keep their values and the split stays open.
bool ConfirmSplit(GameState& state, SplitModel& model, ScenarioView& view) {
    TempArmy& temp = state.TempArmy;
    if (model.NewTotal < kLeastArmySize || temp.RecruitTotal < kLeastArmySize || !ValidCamp(model.Camp)) {
        model.Hint = 19;
        return false;
    }
    CampFields camp = Camp(state, model.Camp);
    const int16_t oldSize = camp.Size;
    camp.Size = temp.RecruitTotal;
    // The slot is looked up again here instead of using the one OpenSplit noted in the model.
    const uint8_t newCamp = FirstFreeArmySlot(state);
    if (newCamp == 0) {
        // No slot for the new part: the camp stays whole.
        camp.Size = oldSize;
        model.Hint = 28;
        return false;
    }
    camp.Units = temp.Units;
    CampFields made = Camp(state, newCamp);
    made.Exists = Bool16::True();
    made.Size = ClampToInt16(model.NewTotal);
    made.Units = model.NewUnits;
    made.Marker = camp.Marker;
    made.Waypoint = camp.Waypoint;
    // The moves are set outright, not shared out: the old camp has 1 left and the new one 2,
    // whatever was left before.
    camp.MovesLeft = 1;
    made.MovesLeft = 2;

    // The new camp stands where the old one stood, the bottom edges of image and marker level.
    const MapObject image = Map(MapControl::ArmyCampImg, newCamp);
    view.SetObjectPicture(image, MapPicture::SoldierRes2);
    const MapRect marker = view.ObjectRect(MarkerObject(made.Marker));
    const MapRect size = view.ObjectRect(image);
    // With a marker at top 200 and height 20 and an image 50 high, the image's top becomes 170,
    // and both end at 220.
    view.MoveObject(image, marker.left, static_cast<int16_t>(marker.top + marker.height - size.height));
    view.SetObjectVisible(image, true);
    ShowCampMarks(state, view, newCamp);

    model.NewCamp = newCamp;
    temp.RecruitType = UnitType::None;
    state.SplitMode = 0;
    ResetTEMP(state);
    return true;
}

void CancelSplit(GameState& state, SplitModel& model) {
    (void)model;
    state.TempArmy.RecruitType = UnitType::None;
    state.SplitMode = 2;
    ResetTEMP(state);
}

} // namespace thornmere
