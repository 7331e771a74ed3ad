/*
 * Counts men into the scratch army TempArmy and turns it into an army camp, charging the armoury
 * man by man. OpenRecruiting must run first, since it takes the copy of the stocks that
 * CancelRecruiting puts back. ChooseUnitType then sets the counted type, RecruitUp and RecruitDown
 * move one man's equipment out of and back into the armoury, and RaiseArmy or CancelRecruiting
 * ends the session. The counts live in GameState, while RecruitModel holds the stock copy and what
 * the dialog shows.
 */
#include "army/Recruiting.h"

#include "army/ArmyCamps.h"
#include "core/GameState.h"
#include "core/MapObject.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioShared.h"

#include <charconv>

namespace thornmere {

namespace {

// A label's number as the dialog reads it back: leading blanks skipped, 0 when there is none.
int32_t LabelNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    // from_chars leaves value untouched when the text does not start with a number, so this 0 is
    // the result for an empty label.
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool NeedsStables(UnitType type) {
    return type == UnitType::Cavalry || type == UnitType::HCavalry || type == UnitType::Champion;
}

// The least religion for a Monk: 60 is enough at difficulty 1 but not at 2, and difficulties above
// 2 share the 90.
int16_t MonkReligion(uint8_t difficulty) {
    if (difficulty <= 1) return 55;
    if (difficulty == 2) return 70;
    return 90;
}

void ShowBar(RecruitModel& model, int16_t total) {
    model.BarWidth = total;
}

} // namespace

// RecruitType survives, so callers that want no type chosen clear it themselves, as RaiseArmy and
// CancelRecruiting do.
void ResetTEMP(GameState& state) {
    state.TempArmy.RecruitTotal = 0;
    state.TempArmy.Units = ArmyUnits{};
}

void ResetTEMP(GameState& state, RecruitModel& model) {
    ResetTEMP(state);
    // The copy is blank from here on; CancelRecruiting must not run again before OpenRecruiting,
    // or it would overwrite the armoury with it.
    model.StockCopy = ArmouryStock{};
}

void OpenRecruiting(GameState& state, RecruitModel& model) {
    state.TempArmy.RecruitType = UnitType::None;
    ResetTEMP(state);
    // Copied before a man is counted, because RecruitUp lowers these stocks at once.
    model.StockCopy = state.ArmouryStock;
    model.Hint = 0;
    model.Ready = false;
    ShowBar(model, 0);
}

// The stables and the Monk's threshold count only while restrictions are on; the religion of 50
// for Templar and Paladin is asked regardless.
UnitChoice CheckUnitRequirement(const GameState& state, UnitType type) {
    const bool restrictions = state.RestrictionsOn.isTrue();
    if (NeedsStables(type) && restrictions && !state.BuiltFlags[kStablesFlag].isTrue())
        return UnitChoice::StablesMissing;
    if (type == UnitType::Monk && restrictions && state.Religion < MonkReligion(state.Difficulty))
        return UnitChoice::Refused;
    if ((type == UnitType::Templar || type == UnitType::Paladin) && state.Religion < 50)
        return UnitChoice::Refused;
    return UnitChoice::Chosen;
}

UnitChoice ChooseUnitType(GameState& state, RecruitModel& model, UnitType type) {
    const UnitChoice choice = CheckUnitRequirement(state, type);
    if (choice == UnitChoice::StablesMissing) model.Hint = 23;
    // A type that is not accepted leaves the earlier choice and the men already counted in place.
    if (choice == UnitChoice::Chosen) state.TempArmy.RecruitType = type;
    return choice;
}

int HoverPatch(const GameState& state, UnitType type) {
    const bool restrictions = state.RestrictionsOn.isTrue();
    if (NeedsStables(type)) {
        if (!restrictions) return 0;
        return state.BuiltFlags[kStablesFlag].isTrue() ? 77 : 137;
    }
    if (type == UnitType::Monk) {
        if (!restrictions) return 0;
        // With restrictions on, difficulty 1 and religion 60, this gives 137 although
        // CheckUnitRequirement accepts the Monk.
        return state.Religion < 70 ? 137 : 77;
    }
    return 77;
}

int16_t RaisedCount(const GameState& state) {
    const UnitType type = state.TempArmy.RecruitType;
    if (type == UnitType::None) return 0;
    return ClampToInt16(UnitCountOf(state.TempArmy.Units, type));
}

// The columns stand in the order of the catalogue's Needed texts; EquipmentMarks and RecruitUp
// pair the two by index, so both must change together.
std::array<int32_t, 4> EquipmentStocks(const GameState& state) {
    const ArmouryStock& stock = state.ArmouryStock;
    const UnitType type = state.TempArmy.RecruitType;
    const int32_t weapon = type == UnitType::None ? 0 : StockOf(stock, CatalogueRow(type).Weapon);
    return {weapon, stock.ShieldStock, stock.ChainMailStock, stock.PlateStock};
}

std::array<bool, 4> EquipmentMarks(const GameState& state) {
    std::array<bool, 4> marks{};
    const UnitType type = state.TempArmy.RecruitType;
    // Has to return before CatalogueRow is asked, as the catalogue has no row for None.
    if (type == UnitType::None) return marks;
    const std::array<int32_t, 4> stocks = EquipmentStocks(state);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // Text against text on purpose: the needed texts are chosen so that this marks exactly the items the
        // type needs whose stock is empty.
        marks[i] = CatalogueRow(type).Needed[i] > std::string_view(std::to_string(stocks[i]));
    }
    return marks;
}

// The order of the checks decides which hint shows when several apply. With no type chosen nobody
// is counted, but the bar or caption is still refreshed.
void RecruitUp(GameState& state, RecruitModel& model) {
    TempArmy& temp = state.TempArmy;
    if (temp.RecruitTotal >= state.IdlePeople) {
        model.Hint = 20;
        return;
    }
    if (temp.RecruitTotal >= kArmyMenLimit) {
        model.Hint = 21;
        return;
    }
    if (temp.RecruitType != UnitType::None) {
        const UnitCatalogueRow& row = CatalogueRow(temp.RecruitType);
        const TakenStocks taken = StocksTaken(temp.RecruitType);
        const std::array<int32_t, 4> stocks = EquipmentStocks(state);
        // All four columns are tested before a stock is touched, so a refused man takes nothing. A
        // SwordMan needs 1, 1, 0, 1: with 5 swords and no shield the second column finds 0 < 1 and
        // he is refused.
        bool missing = false;
        for (std::size_t i = 0; i < stocks.size(); ++i)
            missing = missing || stocks[i] < LabelNumber(row.Needed[i]);
        const int32_t count = UnitCountOf(temp.Units, temp.RecruitType);
        // A Limit of 0 means the type has no cap of its own.
        if (missing || (row.Limit > 0 && count >= row.Limit)) {
            model.Hint = 18;
        } else {
            // This follows the row's equipment flags while the test above reads Needed, so a flag
            // without a matching "1" would take an item nobody tested for.
            for (std::size_t i = 0; i < taken.Count; ++i) AddStock(state.ArmouryStock, taken.Stocks[i], -1);
            SetUnitCount(temp.Units, temp.RecruitType, count + 1);
            ++temp.RecruitTotal;
        }
    }
    // The 100th man turns the caption on and leaves the bar at 99.
    if (temp.RecruitTotal > 99) {
        model.Ready = true;
    } else {
        ShowBar(model, temp.RecruitTotal);
    }
}

void RecruitDown(GameState& state, RecruitModel& model) {
    TempArmy& temp = state.TempArmy;
    // Only men of the chosen type can be sent back, which keeps RecruitTotal in step with the
    // counts per type.
    if (temp.RecruitType != UnitType::None && RaisedCount(state) > 0) {
        SetUnitCount(temp.Units, temp.RecruitType, UnitCountOf(temp.Units, temp.RecruitType) - 1);
        --temp.RecruitTotal;
        const TakenStocks taken = StocksTaken(temp.RecruitType);
        for (std::size_t i = 0; i < taken.Count; ++i) AddStock(state.ArmouryStock, taken.Stocks[i], 1);
    }
    // Going from 101 to 100 moves the bar again but keeps the caption, since 100 men are still
    // enough for RaiseArmy.
    if (temp.RecruitTotal <= 100) ShowBar(model, temp.RecruitTotal);
    if (temp.RecruitTotal < 100) model.Ready = false;
}

uint8_t FirstFreeArmySlot(const GameState& state) {
    if (state.ArmySize1 == 0) return 1;
    if (state.ArmySize2 == 0) return 2;
    if (state.ArmySize3 == 0) return 3;
    return 0;
}

bool AllArmiesExist(const GameState& state) {
    return state.ArmyExists1.isTrue() && state.ArmyExists2.isTrue() && state.ArmyExists3.isTrue();
}

uint8_t RaiseArmy(GameState& state, RecruitModel& model, Scenario& scenario, ScenarioView& view) {
    TempArmy& temp = state.TempArmy;
    if (temp.RecruitTotal < kLeastArmySize) {
        model.Hint = 19;
        return 0;
    }
    const uint8_t camp = FirstFreeArmySlot(state);
    if (camp == 0) return 0; // OK is disabled then; nothing to raise into
    CampFields fields = Camp(state, camp);
    fields.Size = temp.RecruitTotal;
    fields.Exists = Bool16::True();
    fields.Units = temp.Units;
    // No equipment is charged here, because RecruitUp already took it.
    state.People -= temp.RecruitTotal;
    state.IdlePeople -= temp.RecruitTotal;
    const MapObject image = Map(MapControl::ArmyCampImg, camp);
    if (state.RecruitSite == 0) {
        const StageMapData& map = scenario.MapData();
        // A stage that names no waypoint for new armies has 0 there and uses the castle gate.
        const uint8_t place = map.NewArmyWaypoint != 0 ? map.NewArmyWaypoint : map.CastleGateWaypoint;
        fields.Marker = MapMarker::Waypoint(place);
        fields.Waypoint = place;
        view.SetObjectPicture(image, MapPicture::SoldierRes2);
        StandOnMarker(view, camp, fields.Marker);
        view.SetObjectVisible(image, true);
    } else {
        scenario.PlaceArmyCamp(state, view, camp, state.RecruitSite);
    }
    fields.MovesLeft = 2;
    ShowCampMarks(state, view, camp);
    if (state.GameOptions.MapAnimations.isTrue())
        view.SetAnimationTimer(AnimationTimer::RingSelectorTimer, true);
    temp.RecruitType = UnitType::None;
    // Has to come after the size, units and population are written, since it zeroes the counts
    // they are taken from.
    ResetTEMP(state, model);
    if (state.GameOptions.ShowSelectors.isTrue()) view.FlashObject(image);
    return camp;
}

void CancelRecruiting(GameState& state, RecruitModel& model) {
    // Must precede ResetTEMP, which blanks the copy.
    state.ArmouryStock = model.StockCopy;
    state.TempArmy.RecruitType = UnitType::None;
    ResetTEMP(state, model);
}

} // namespace thornmere
