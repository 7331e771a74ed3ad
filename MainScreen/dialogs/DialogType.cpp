/*
 * Turns a dialog type into its fixed text by using the enum value as an index into one constant
 * table.
 */
#include "dialogs/DialogType.h"

#include <array>

namespace thornmere {

namespace {

// Must keep the order of DialogType: a swapped pair still compiles and gives wrong names, and a
// missing last name leaves an empty one.
constexpr std::array<std::string_view, kDialogTypeCount> kNames{
    "MessagesFrm",
    "TipsFrm",
    "PeopleFrm",
    "BuildFrm",
    "BuildingFrm",
    "CastleFrm",
    "TaxFrm",
    "ScienceFrm",
    "ReligionFrm",
    "WeatherFrm",
    "GarryFrm",
    "RealmFrm",
    "DiploFrm",
    "WoodFrm",
    "Stonefrm",
    "OreFrm",
    "CropsFrm",
    "CattleFrm",
    "BuildingFrm.ShowCastleBuildInfo",
    "GuardFrm",
    "GuardFrm.AssassinBtn_Click",
    "GuardFrm.ScoutBtn_Click",
    "GuardFrm.GuardBtn_Click",
    "LeaderFrm",
    "TournamentFrm",
    "Tools1",
    "ArmyFrm",
    "ArmyCampFrm",
    "ArmyCampFrm.Siege1",
    "ArmyCampFrm.Siege2",
    "ArmyCombineFrm",
    "ArmySplitFrm",
    "ArmouryFrm",
    "BlacksmithFrm",
    "SiegeFrm",
    "ResultsFrm",
    "MenuFrm",
    "MainScreenExit",
    "MovieFrm",
    "MapPreviewFrm",
    "AboutMapFrm",
    "AboutFrm",
    "CheatFrm",
};

} // namespace

// at() throws std::out_of_range for a value cast from beyond the enum's last entry.
std::string_view DialogName(DialogType dialog) {
    return kNames.at(static_cast<size_t>(dialog));
}

} // namespace thornmere
