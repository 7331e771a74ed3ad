#pragma once
// Every dialog the map opens, by type. The map's dialog windows keep one factory a type, in this order (see
// MapDialogWindows::ShowDialog); a new dialog adds its value here and its row there.

#include <cstdint>
#include <string_view>

namespace thornmere {

enum class DialogType : uint8_t {
    // The message viewer and the objectives screen.
    MessagesFrm,
    TipsFrm,
    // The realm's dialogs.
    PeopleFrm,
    BuildFrm,
    BuildingFrm,
    CastleFrm,
    TaxFrm,
    ScienceFrm,
    ReligionFrm,
    WeatherFrm,
    GarryFrm,
    RealmFrm,
    DiploFrm,
    // The sites' dialogs; CastleBuildInfo is the castle site's report, or the castle screen once it is built.
    WoodFrm,
    Stonefrm,
    OreFrm,
    CropsFrm,
    CattleFrm,
    CastleBuildInfo,
    // The covert units and the rival lords. The page values make the covert units dialog and switch it to a
    // page; the next GuardFrm shows that dialog. RivalTools opens both developer windows.
    GuardFrm,
    GuardAssassinPage,
    GuardScoutPage,
    GuardGuardPage,
    LeaderFrm,
    TournamentFrm,
    RivalTools,
    // The army's dialogs; the siege values are the camp overview opened from a siege dialog.
    ArmyFrm,
    ArmyCampFrm,
    ArmyCampSiege1,
    ArmyCampSiege2,
    ArmyCombineFrm,
    ArmySplitFrm,
    ArmouryFrm,
    BlacksmithFrm,
    // The battles'; the results only ever open from the hand-over with their battle, so asking opens nothing.
    SiegeFrm,
    ResultsFrm,
    // The in-game menu's family.
    MenuFrm,
    MainScreenExit,
    MovieFrm,
    MapPreviewFrm,
    AboutMapFrm,
    AboutFrm,
    CheatFrm,
};
inline constexpr size_t kDialogTypeCount = static_cast<size_t>(DialogType::CheatFrm) + 1;

// The dialog's window name, and for the few that are a step of a window, the window and the step
// ("GuardFrm.ScoutBtn_Click"); for the program's log and the tests' traces.
std::string_view DialogName(DialogType dialog);

} // namespace thornmere
