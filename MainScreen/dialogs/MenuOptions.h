#pragma once
// What the in-game menu does to the running game. Its option boxes act at once, whether the player clicks a
// box or the menu sets it from the options; its volume buttons step a slider; OK writes the options record;
// Save and Exit saves the game and ends the program; the quit confirmation ends the program, going back to
// the title when the pending code asks for it.
//
// The map's side of the options (selector rings, status icons, animations, music and channel volumes, the
// tooltip) goes through MenuOptionsHost, which the map implements and a test records.

#include "GameOptions.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace thornmere {

struct GameState;
class RestoreView;
class SaveMessages;
class StageEndHost;

// The option boxes, in the order of their pages.
enum class MenuOption : uint8_t {
    AutoSaveOption,
    MusicOption,
    AnimatedSOption,
    MapAnimOption,
    DeleteMsgOption,
    DisableMsgSOption,
    TrooperOption,
    WalkOption,
    TooltipOption,
    AutoCalcOption,
};

struct MenuOptionRow {
    MenuOption Box;
    std::string_view Name;
    int16_t Hint;     // entry of the campaign table shown while the box is hovered
    bool OptionsPage; // on the options page; else on the further-options page
};
std::span<const MenuOptionRow> MenuOptionRows();

// Whether the box shows checked for the options as they are (the message-sound box shows the opposite of
// its field).
bool OptionChecked(const GameOptions& options, MenuOption box);

class MenuOptionsHost {
  public:
    virtual ~MenuOptionsHost() = default;
    // The map whose selector rings and status icons the boxes show and hide.
    virtual RestoreView& MapView() = 0;
    // The map's animations on (with the busy pointer while they start) or off.
    virtual void SetMapAnimations(bool on) = 0;
    // Music and ambience on or off, every channel's volume from the options.
    virtual void SwitchMusic(bool on) = 0;
    // The music channel's volume; the ambience, click and environment channels' volume.
    virtual void SetMusicVolume(int16_t volume) = 0;
    virtual void SetSoundVolume(int16_t volume) = 0;
    // The floating tooltip follows the pointer, or the hint line is back in the bottom bar.
    virtual void SetTooltips(bool on) = 0;

  protected:
    MenuOptionsHost() = default;
    MenuOptionsHost(const MenuOptionsHost&) = default;
    MenuOptionsHost& operator=(const MenuOptionsHost&) = default;
};

// A box's click action, `checked` its new state.
void MenuOption_Click(GameState& state, MenuOptionsHost& host, MenuOption box, bool checked);

enum class VolumeSlider : uint8_t { Music, Sound };
// A volume button: one step within 0..10, 350 hundredths of a decibel a step from the stored volume. False
// when the slider is already at its end and nothing changed.
bool StepVolume(GameState& state, MenuOptionsHost& host, VolumeSlider slider, bool up);

// The menu's OK: the options record written (full volume stored without sound) and the tooltip switched as
// the options say. False when "Advanced.vx" could not be written (it is then unchanged).
bool ConfirmMenuOptions(GameState& state, MenuOptionsHost& host);

enum class SaveAndExitResult : uint8_t { Ended, Failed };
// Save and Exit: the game saved as "Save and Exit"; only a successful write ends the program. A failed
// write is told with the save dialog's failure message and the game goes on.
SaveAndExitResult SaveAndExit(GameState& state, SaveMessages& messages, StageEndHost& program);

// The quit confirmation's OK: with the pending code 106 the splash and the main menu program start first;
// the program ends in every case, saving nothing.
void ConfirmQuit(const GameState& state, StageEndHost& program);

// The pending codes of the quit confirmation.
inline constexpr uint8_t kQuitCode = 105;
inline constexpr uint8_t kExitToTitleCode = 106;

} // namespace thornmere
