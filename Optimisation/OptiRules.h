#pragma once
// The display settings editor as plain data: the state of its controls, the rules by which the controls set
// one another, and how the controls and the settings record fill each other. The window shows this state and
// hands the player's clicks to these functions; nothing here knows of Qt.

#include "DisplaySettings.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace thornmere {

// A list of the editor: the selected entry (-1 none) and whether the player may choose.
struct OptiList {
    int ListIndex = -1;
    bool Enabled = true;

    friend bool operator==(const OptiList&, const OptiList&) = default;
};

// Entries of ResolutionCombo, in the order of the Resolution values 0 to 3.
inline constexpr std::array<std::string_view, 4> ResolutionEntries = {"800 x 600", "1024 x 768", "1280 x 960",
                                                                      "1280 x 1024"};
// Entries of ColorBitCombo: "8bit" stores ColorBits 8, "24bit" stores 16.
inline constexpr std::array<std::string_view, 2> ColorBitEntries = {"8bit", "24bit"};

// Every value the editor's controls hold. The two detail option buttons are one choice: LevelOptiFull
// selected, or LevelOptiReduced. AntiAliasingChk lies in a frame that is never shown.
struct OptiControls {
    bool WeatherChk = false;
    bool FadeChk = false;
    bool ShadowsChk = false;
    bool CursorChk = false;
    bool IntroChk = false;
    bool SoundsChk = false;
    bool ResolutionChk = false;
    bool AntiAliasingChk = false;
    bool LevelOptiFull = false;
    OptiList ResolutionCombo;
    OptiList ColorBitCombo;

    friend bool operator==(const OptiControls&, const OptiControls&) = default;
};

// The default-mode rule, run whenever ResolutionChk changes: checked, both lists are disabled at
// "1024 x 768" and "24bit"; unchecked, both are enabled with their selections kept.
void ResolutionChk_Click(OptiControls& controls);
// The resolution rule, run whenever ResolutionCombo's selection is set: "800 x 600" enables the colour list,
// "1024 x 768" and "1280 x 960" disable it at "24bit", "1280 x 1024" leaves it as it is.
void ResolutionCombo_Click(OptiControls& controls);

// Changes of a control as the player or the program makes them, each followed by the rule it runs. Setting
// the box to the value it has runs nothing; an entry outside the list selects nothing and runs nothing.
void SetResolutionChk(OptiControls& controls, bool checked);
void SelectResolution(OptiControls& controls, int entry);
void SelectColorBits(OptiControls& controls, int entry);

// The controls as the editor opens on a record, the rules run as the settings set them.
OptiControls ControlsFromSettings(const DisplaySettings& settings);

// Every program that edits the record sets the hold-to-repeat interval to this, whatever the file held.
inline constexpr uint8_t EditorRepeatInterval = 45;

// What the editor holds once it has opened on the record of the file: the working copy, with the processor
// as measured and the editor's repeat interval, and its controls.
struct OptiEditor {
    DisplaySettings Working;
    OptiControls Controls;
};
OptiEditor OpenEditor(const DisplaySettings& fromFile, uint8_t slowProcessor);

// Apply: the working copy refilled from the controls. A list without a selection leaves its field, and the
// fields no control shows (RepeatInterval, FadeWord, SlowProcessor) keep what the working copy holds.
DisplaySettings SettingsFromControls(const OptiControls& controls, DisplaySettings working);

// Defaults, on screen only: what the controls show and the working copy's RepeatInterval.
void ShowDefaults(OptiControls& controls, DisplaySettings& working);

// The processor as the editor sees it.
struct ProcessorCheck {
    std::u16string ShownName;  // the processor line: the name without its blanks, then the speed when read
    int16_t MaxClockSpeed = 0; // MHz; 0 when the speed could not be read
    uint8_t SlowProcessor = 1; // 1 under 1600 MHz, which an unreadable speed is
};

// Below this maximum clock speed the processor counts as slow.
inline constexpr int SlowProcessorMhz = 1600;

// The check of a reported name and maximum speed in MHz (0 when it could not be read). A speed that does not
// fit 16 bits is not taken, so it counts as unreadable.
//
// The line shows the whole name and the speed ("AMD EPYC, 1996 MHz"). Cutting a fixed number of characters
// off the front only suited names padded with blanks; the kernel reports names without padding, and the cut
// left a short name empty.
ProcessorCheck CheckProcessor(std::u16string_view name, int mhz);

} // namespace thornmere
