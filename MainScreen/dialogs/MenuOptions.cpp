/*
 * Carries out the menu's choices: each one changes GameState first, then passes what must be seen
 * or heard to the host. MenuOption_Click stores a box's state and OptionChecked reads it back from
 * the same field, so the two switches have to be changed together. Volume is kept twice, as a
 * level for the slider and as a value for the channel, and StepVolume and SwitchMusicOption set
 * both. ConfirmMenuOptions writes the options record, while SaveAndExit and ConfirmQuit end the
 * program.
 */
#include "dialogs/MenuOptions.h"

#include "core/GameState.h"
#include "core/RestoreGame.h"
#include "core/SaveGameModule.h"
#include "core/SaveMessages.h"
#include "dialogs/StageEnd.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace thornmere {

namespace {

// The rows follow the enum's order, and each Hint equals its box's enum value: WalkOption is value
// 7 and has hint 7.
constexpr std::array<MenuOptionRow, 10> kRows{{
    {MenuOption::AutoSaveOption, "AutoSaveOption", 0, true},
    {MenuOption::MusicOption, "MusicOption", 1, true},
    {MenuOption::AnimatedSOption, "AnimatedSOption", 2, true},
    {MenuOption::MapAnimOption, "MapAnimOption", 3, false},
    {MenuOption::DeleteMsgOption, "DeleteMsgOption", 4, false},
    {MenuOption::DisableMsgSOption, "DisableMsgSOption", 5, false},
    {MenuOption::TrooperOption, "TrooperOption", 6, false},
    {MenuOption::WalkOption, "WalkOption", 7, false},
    {MenuOption::TooltipOption, "TooltipOption", 8, false},
    {MenuOption::AutoCalcOption, "AutoCalcOption", 9, false},
}};

// Top of both sliders; switching the music box on sets this level, and StepVolume refuses to go
// above it.
constexpr int kLevelTop = 10;
constexpr int kVolumeStep = 350;
// Stored when the music box is switched off. Ten steps down from volume 0 give only -3500, so a
// slider stepped to level 0 does not hold this value.
constexpr int16_t kSilent = -10000;

// The status icons are indexed by the camp number 1..3 itself, while the selector rings below use
// camp - 1.
MapObject StatusIcon(int camp) {
    return Map(MapControl::CampStatusImg, static_cast<uint8_t>(camp));
}

std::array<Bool16, 3> Exists(const GameState& state) {
    return {state.ArmyExists1, state.ArmyExists2, state.ArmyExists3};
}

// Switching off hides all three rings whether or not their armies exist; switching on touches only
// the rings of existing armies.
void ShowSelectorRings(GameState& state, RestoreView& view, bool on) {
    state.GameOptions.ShowSelectors = Bool16::From(on);
    const auto exists = Exists(state);
    for (int camp = 1; camp <= 3; ++camp) {
        const MapObject ring = Map(MapControl::SelectorImg, static_cast<uint8_t>(camp - 1));
        if (!on) {
            view.SetObjectVisible(ring, false);
            continue;
        }
        if (!exists[static_cast<std::size_t>(camp - 1)].isSet()) continue;
        const MapRect image = view.ObjectRect(Map(MapControl::ArmyCampImg, static_cast<uint8_t>(camp)));
        // The ring takes the left edge of the army's picture and sits 30 below its top, so a
        // picture at top 200 puts it at 230. It is moved before it is shown, so it does not appear
        // at its old place.
        view.MoveObject(ring, image.left, static_cast<int16_t>(image.top + 30));
        view.SetObjectVisible(ring, true);
    }
}

void ShowStatusIcons(GameState& state, RestoreView& view, bool on) {
    state.GameOptions.ShowStatusIcons = Bool16::From(on);
    if (!on) {
        for (int camp = 1; camp <= 3; ++camp) view.SetObjectVisible(StatusIcon(camp), false);
        return;
    }
    // Only the selected army's icon is shown; an army outside 1..3 (none, or the village militia) has none.
    if (state.SelectedArmy >= 1 && state.SelectedArmy <= 3) {
        // The selected icon gets its ordinary picture first; the loop below then replaces it if
        // that army has no moves left. The other order would lose the spent picture.
        const MapObject icon = StatusIcon(state.SelectedArmy);
        view.SetObjectPicture(icon, MapPicture::CampStatusRes1);
        view.SetObjectVisible(icon, true);
    }
    // Spent armies get the second picture even while their icons are hidden; the loop changes
    // pictures, not visibility.
    const std::array<uint8_t, 3> moves{state.MovesLeft1, state.MovesLeft2, state.MovesLeft3};
    for (int camp = 1; camp <= 3; ++camp)
        if (moves[static_cast<std::size_t>(camp - 1)] == 0)
            view.SetObjectPicture(StatusIcon(camp), MapPicture::CampStatusRes2);
}

// One box governs both music and sound. The earlier levels are not remembered: off and on again
// leaves both sliders at 10 with volume 0. The options are filled before SwitchMusic because the
// host takes the channel volumes from them.
void SwitchMusicOption(GameState& state, MenuOptionsHost& host, bool on) {
    GameOptions& o = state.GameOptions;
    o.MusicOn = Bool16::From(on);
    o.MusicVolume = on ? 0 : kSilent;
    o.SoundVolume = on ? 0 : kSilent;
    o.MusicLevel = on ? kLevelTop : 0;
    o.SoundLevel = on ? kLevelTop : 0;
    host.SwitchMusic(on);
}

// A stored volume moved by one step; a stored value near the end of the 16-bit range stays inside it.
int16_t Stepped(int16_t volume, bool up) {
    // The sum is made in int, so it cannot wrap before the clamp: -32700 one step down is -33050,
    // which is stored as -32768.
    const int moved = volume + (up ? kVolumeStep : -kVolumeStep);
    return static_cast<int16_t>(std::clamp(moved, int{std::numeric_limits<int16_t>::min()},
                                           int{std::numeric_limits<int16_t>::max()}));
}

} // namespace

std::span<const MenuOptionRow> MenuOptionRows() {
    return kRows;
}

bool OptionChecked(const GameOptions& o, MenuOption box) {
    switch (box) {
    case MenuOption::AutoSaveOption:
        return o.AutoSaveOn.isTrue();
    case MenuOption::MusicOption:
        return o.MusicOn.isTrue();
    case MenuOption::AnimatedSOption:
        return o.AnimatedClips.isTrue();
    case MenuOption::MapAnimOption:
        return o.MapAnimations.isTrue();
    case MenuOption::DeleteMsgOption:
        return o.DeleteMessages.isTrue();
    case MenuOption::DisableMsgSOption:
        return !o.MessageSoundOff.isSet();
    case MenuOption::TrooperOption:
        return o.ShowSelectors.isTrue();
    case MenuOption::WalkOption:
        return o.ShowStatusIcons.isTrue();
    case MenuOption::TooltipOption:
        return o.ShowTooltips.isTrue();
    case MenuOption::AutoCalcOption:
        return o.AutoCalc.isTrue();
    }
    // Reached only by a value outside the enum, since each named box returns above.
    return false;
}

// Five boxes just store their value, and so does the message sound box, inverted. The other four
// also act on the map or the music through the host.
void MenuOption_Click(GameState& state, MenuOptionsHost& host, MenuOption box, bool checked) {
    GameOptions& o = state.GameOptions;
    const Bool16 value = Bool16::From(checked);
    switch (box) {
    case MenuOption::AutoSaveOption:
        o.AutoSaveOn = value;
        return;
    case MenuOption::AnimatedSOption:
        o.AnimatedClips = value;
        return;
    case MenuOption::DeleteMsgOption:
        o.DeleteMessages = value;
        return;
    case MenuOption::TooltipOption:
        o.ShowTooltips = value;
        return;
    case MenuOption::AutoCalcOption:
        o.AutoCalc = value;
        return;
    case MenuOption::DisableMsgSOption:
        // The box means sound on but the field means sound off, so checked stores false;
        // OptionChecked inverts it again.
        o.MessageSoundOff = Bool16::From(!checked);
        return;
    case MenuOption::MapAnimOption:
        o.MapAnimations = value;
        host.SetMapAnimations(checked);
        return;
    case MenuOption::TrooperOption:
        return ShowSelectorRings(state, host.MapView(), checked);
    case MenuOption::WalkOption:
        return ShowStatusIcons(state, host.MapView(), checked);
    case MenuOption::MusicOption:
        return SwitchMusicOption(state, host, checked);
    }
}

// The references pick the slider's pair of fields once, so the same steps serve music and sound.
// The volume moves from its stored value and is not worked out from the level: level 10 with
// volume 0 goes down to level 9 with -350.
bool StepVolume(GameState& state, MenuOptionsHost& host, VolumeSlider slider, bool up) {
    GameOptions& o = state.GameOptions;
    const bool music = slider == VolumeSlider::Music;
    uint8_t& level = music ? o.MusicLevel : o.SoundLevel;
    int16_t& volume = music ? o.MusicVolume : o.SoundVolume;
    // Tested before anything is written, so the unsigned level cannot wrap below 0. A stored level
    // above 10 can still be stepped down.
    if (up ? level >= kLevelTop : level == 0) return false;
    level = static_cast<uint8_t>(up ? level + 1 : level - 1);
    volume = Stepped(volume, up);
    if (music)
        host.SetMusicVolume(volume);
    else
        host.SetSoundVolume(volume);
    return true;
}

// Full volume is set before the write so that the record contains it. The result is kept until the
// tooltip is switched, so a failed write still applies that option to the running game.
bool ConfirmMenuOptions(GameState& state, MenuOptionsHost& host) {
    if (!state.SoundAvailable.isSet()) SetFullVolumeWithoutSound(state.GameOptions);
    const bool written = WriteGameOptions(state.AppPath, state.GameOptions);
    host.SetTooltips(state.GameOptions.ShowTooltips.isTrue());
    return written;
}

// The write has to succeed before EndProgram is called; any other result shows the message and
// leaves the program running.
SaveAndExitResult SaveAndExit(GameState& state, SaveMessages& messages, StageEndHost& program) {
    if (WriteSaveGame(state, kSaveAndExitName) != SaveResult::Saved) {
        messages.ShowMessage(kSaveFailedText);
        return SaveAndExitResult::Failed;
    }
    program.EndProgram();
    return SaveAndExitResult::Ended;
}

void ConfirmQuit(const GameState& state, StageEndHost& program) {
    // Only this code goes by way of the title; any other value, kQuitCode included, hands the
    // display back and then ends the program.
    if (state.PendingEvent == kExitToTitleCode) return ExitToTitle(program);
    program.HandDisplayBack();
    program.EndProgram();
}

} // namespace thornmere
