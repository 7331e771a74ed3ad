/*
 * Turns the map's objects, pictures and labels from enum values into the text names of their
 * controls. An object's name is built in two steps: a switch gives the fixed parts and says where
 * the number belongs, then the number is written there in decimal. A stage's own object skips both
 * steps and gives the name it carries. Picture and label names come straight from constant tables
 * indexed by the enum value, so those tables must keep the order of their enums.
 */
#include "core/MapObject.h"

#include <array>
#include <cstddef>

namespace thornmere {

namespace {

// Where the object's index goes in the name: Plain ignores it, NumberAfter appends it,
// NumberInside puts it between head and tail, and Element puts it in parentheses.
enum class Naming : uint8_t { Plain, NumberAfter, NumberInside, Element };

// The views point at string literals in NameOf, so a ControlName can be returned by value without
// owning any text.
struct ControlName {
    std::string_view head;
    std::string_view tail; // after the number of a NumberInside name
    Naming naming;
};

// The switch has no default, so a compiler that warns about unhandled enumerators reports a new
// control that is missing here.
ControlName NameOf(MapControl control) {
    switch (control) {
    case MapControl::MapSurface:
        return {"MapSurface", {}, Naming::Plain};
    case MapControl::MenuTop:
        return {"MenuTop", {}, Naming::Plain};
    case MapControl::MenuBottom:
        return {"MenuBottom", {}, Naming::Plain};
    case MapControl::WalkTo:
        return {"WalkTo", {}, Naming::NumberAfter};
    case MapControl::WalkToEmpty:
        return {"WalkToEmpty", {}, Naming::NumberAfter};
    case MapControl::ArmyCampImg:
        return {"ArmyCamp", "Img", Naming::NumberInside};
    case MapControl::CampStatusImg:
        return {"Camp", "StatusImg", Naming::NumberInside};
    case MapControl::SelectorImg:
        return {"SelectorImg", {}, Naming::Element};
    case MapControl::GarisonImg:
        return {"GarisonImg", {}, Naming::Plain};
    case MapControl::ScoutStatusImg:
        return {"ScoutStatusImg", {}, Naming::Plain};
    case MapControl::AssassinStatusImg:
        return {"AssassinStatusImg", {}, Naming::Plain};
    case MapControl::WarBuilding:
        return {"WarBuilding", {}, Naming::Plain};
    // The 2 is part of the fixed name, not an index: the three castles are separate controls, so
    // the object's index is ignored.
    case MapControl::WarBuilding2:
        return {"WarBuilding2", {}, Naming::Plain};
    case MapControl::WarBuilding3:
        return {"WarBuilding3", {}, Naming::Plain};
    case MapControl::EnemyGarisonImg:
        return {"EnemyGarisonImg", {}, Naming::Plain};
    case MapControl::EnemyGarisonImg2:
        return {"EnemyGarisonImg2", {}, Naming::Plain};
    case MapControl::EnemyCampImg:
        return {"EnemyCamp", "Img", Naming::NumberInside};
    case MapControl::VillageImg:
        return {"VillageImg", {}, Naming::NumberAfter};
    case MapControl::WindmillImg:
        return {"WindmillImg", {}, Naming::NumberAfter};
    case MapControl::FieldImg:
        return {"FieldImg", {}, Naming::NumberAfter};
    case MapControl::OutpostImg:
        return {"OutpostImg", {}, Naming::NumberAfter};
    case MapControl::ChestImg:
        return {"ChestImg", {}, Naming::NumberAfter};
    case MapControl::DolmenImg1:
        return {"DolmenImg1", {}, Naming::Plain};
    case MapControl::CrossImg1:
        return {"CrossImg1", {}, Naming::Plain};
    case MapControl::StatueImg1:
        return {"StatueImg1", {}, Naming::Plain};
    case MapControl::HBattlefieldImg1:
        return {"HBattlefieldImg1", {}, Naming::Plain};
    case MapControl::GChapelImg1:
        return {"GChapelImg1", {}, Naming::Plain};
    case MapControl::ObeliskImg1:
        return {"ObeliskImg1", {}, Naming::Plain};
    case MapControl::OutLawArmyImg:
        return {"OutLawArmyImg", {}, Naming::NumberAfter};
    case MapControl::RebelionArmyImg:
        return {"RebelionArmyImg", {}, Naming::NumberAfter};
    case MapControl::AlliesArmyImg:
        return {"AlliesArmyImg", {}, Naming::NumberAfter};
    case MapControl::BattlefieldImg1:
        return {"BattlefieldImg1", {}, Naming::Plain};
    case MapControl::BattleFieldImg:
        return {"BattleFieldImg", {}, Naming::Plain};
    case MapControl::SiegeImg:
        return {"SiegeImg", {}, Naming::Plain};
    case MapControl::SiegeImg2:
        return {"SiegeImg2", {}, Naming::Plain};
    case MapControl::SiegeImg3:
        return {"SiegeImg3", {}, Naming::Plain};
    case MapControl::FlagImg:
        return {"FlagImg", {}, Naming::Element};
    // Here the digit belongs to the array's name and the index picks the element: {EFlagImg1, 2}
    // becomes "EFlagImg1(2)".
    case MapControl::EFlagImg1:
        return {"EFlagImg1", {}, Naming::Element};
    case MapControl::EFlagImg2:
        return {"EFlagImg2", {}, Naming::Element};
    case MapControl::ScullImg:
        return {"ScullImg", {}, Naming::Element};
    case MapControl::GoToPic:
        return {"GoToPic", {}, Naming::Plain};
    case MapControl::WarwarningImg:
        return {"WarwarningImg", {}, Naming::Plain};
    case MapControl::WarLbl:
        return {"WarLbl", {}, Naming::Plain};
    // MapObjectName returns before it asks for this control's pattern; the case only completes the
    // switch.
    case MapControl::StageObject:
        return {{}, {}, Naming::Plain};
    }
    // Reached only by a value that matches no enumerator, such as one cast from a number past
    // StageObject.
    return {"?", {}, Naming::Plain};
}

} // namespace

std::string MapObjectName(MapObject object) {
    // Copies the text, so the result does not depend on the storage behind the object's view.
    if (object.control == MapControl::StageObject) return std::string(object.name);
    const ControlName name = NameOf(object.control);
    // The uint8_t index widens to int here, so 65 gives the digits "65"; appended directly to the
    // string it would become the single character "A".
    const std::string number = std::to_string(object.index);
    std::string result(name.head);
    switch (name.naming) {
    case Naming::Plain:
        break;
    case Naming::NumberAfter:
        result += number;
        break;
    case Naming::NumberInside:
        // {CampStatusImg, 3} runs through here as "Camp", then "3", then "StatusImg".
        result += number;
        result += name.tail;
        break;
    case Naming::Element:
        result += "(" + number + ")";
        break;
    }
    return result;
}

// The names stand in the order of MapPicture: HutRes has the value 4 and finds the fifth name. A
// picture inserted into the enum needs its name at the same position, or every later picture gets
// a wrong one.
std::string_view MapPictureName(MapPicture picture) {
    static constexpr std::array<std::string_view, 23> kNames{
        "SoldierRes2", "SoldierRes3",  "CampStatusRes1", "CampStatusRes2", "HutRes",    "BuildRes",
        "KeepRes",     "BailyRes",     "FortRes",        "BunkerRes",      "CastleRes", "VillageRes1",
        "VillageRes2", "WindMillRes1", "WindMillRes2",   "EmptyRes",       "CropsRes1", "CropsRes2",
        "CropsRes3",   "CropsRes4",    "CattleRes",      "FloodRes",       "HireRes"};
    // A value beyond the table makes at() throw std::out_of_range instead of reading past the end.
    return kNames.at(static_cast<std::size_t>(picture));
}

std::string_view MapLabelName(MapLabel label) {
    // Same rule as the picture table: the order is that of MapLabel, so TaxLbl, value 9, finds the
    // tenth name.
    static constexpr std::array<std::string_view, 19> kNames{
        "GoldLbl",       "WoodLbl",          "StoneLbl", "OreLbl",     "CropsLbl",  "CattleLbl",  "PeopleLbl",
        "HappinessLbl",  "HealthLbl",        "TaxLbl",   "CHireLbl",   "CEmptyLbl", "CCattleLbl", "CCropsLbl",
        "BlacksmithLbl", "ProduceWeaponLbl", "BuildLbl", "SeassonLbl", "WarLbl"};
    return kNames.at(static_cast<std::size_t>(label));
}

} // namespace thornmere
