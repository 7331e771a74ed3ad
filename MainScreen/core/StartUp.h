#pragma once
// The start-up of a stage program: what the loading screen decides before the stage's set-up takes over, and
// the stage-unlock gate that runs when the loading screen closes.
//
// Everything here is decided from the game folder's files and from probes of the machine, which a test
// answers with fixed values; the loading screen only carries the decisions out.

#include "CampaignFiles.h"
#include "DisplaySettings.h"
#include "GameFolder.h"
#include "VbTypes.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace thornmere {

struct GameState;

// The texts of the message boxes the start-up ends the program with.
inline constexpr std::string_view kErrorPixelsPerInch = "Error ID: 001"; // neither 96 nor 120 pixels per inch
inline constexpr std::string_view kErrorDisplaySetUp = "Error ID: 003";  // the display could not be set up
inline constexpr std::string_view kStageLockedText = "No, no, no... :)"; // the campaign has not come this far

// What the start-up asks of the machine.
struct StartUpProbes {
    std::function<int()> PixelsPerInch;    // the screen's logical pixels per inch (vertical)
    std::function<int()> SoundDeviceCount; // audio outputs; 0 means no sound
};

// ScaleForms for a screen density: true at 96, false at 120, nothing (the program refuses to run) otherwise.
std::optional<Bool16> ScaleFormsFor(int pixelsPerInch);

// A program file named "camp1" is the developer's build: it runs on a fixed game folder and leaves the
// display mode alone.
bool IsDeveloperBuild(const std::filesystem::path& programFile);

struct ModeRequest {
    int Width = 0;
    int Height = 0;
    friend bool operator==(ModeRequest, ModeRequest) = default;
};

// The screen mode the display settings ask for: 1024 x 768 with RecommendedMode (-1) whatever Resolution
// holds, else by Resolution 0 to 3; nothing for another Resolution.
std::optional<ModeRequest> ChooseDisplayMode(const DisplaySettings& settings);

// Whether the fade surfaces and device are prepared: when FadesOff is 0, and when FadesOff is -1 while
// FadeWord is 0. Any other FadesOff value (1, for one) prepares nothing.
bool NeedsFadeObjects(const DisplaySettings& settings);

// "\graphics\high\" for ColorBits 16, "\graphics\low\" for any other value.
std::string_view GraphicsFolderFor(uint8_t colorBits);

// The channels of the timer window that get their files at start when sound is available.
struct StartUpChannelFile {
    std::string_view Channel;
    std::string_view File;
};
inline constexpr std::array<StartUpChannelFile, 4> kStartUpChannelFiles = {{
    {"MusicChanel01", "\\sounds\\music01.wav"},
    {"FaunaChanel01", "\\sounds\\fauna01.wav"},
    {"ClickChanel01", "\\sounds\\click01.wav"},
    {"ClickChanel02", "\\sounds\\click02.wav"},
}};

// The message of a hand-over file that a stage program cannot do without: missing, or no number from 0 to
// 255.
std::string HandOverReadError(HandOverFile file, HandOverState state);
// The message of "\Options.vx" holding a number that is no difficulty (1 to 3 are).
std::string DifficultyRangeError();

// The start-up's decisions, in the order the loading screen carries them out.
struct StartUpPlan {
    // Set when the program ends instead of starting: the message box's text, shown with an OK button.
    std::optional<std::string> EndMessage;

    Bool16 ScaleForms;
    Bool16 SoundAvailable;
    DisplaySettings Settings; // a missing or short "\Optim.vx" reads as zeros
    uint8_t Difficulty = 0;   // the number in "\Options.vx", 1 to 3
    std::string GraphicsFolder;
    std::optional<ModeRequest> Mode; // requested at 16 and then at 32 bits per pixel
    bool FadeObjects = false;

    [[nodiscard]] bool Ends() const { return EndMessage.has_value(); }
};

// Decides the start-up from the game folder. The screen density comes first, before any file is read; a
// missing or unreadable "\Options.vx" ends the program (there is no default difficulty). Without a mode
// request (the developer's build, or a Resolution outside 0 to 3), fade objects for a screen of no size
// cannot be made and the program ends with "Error ID: 003".
StartUpPlan PlanStartUp(const GameFolder& appPath, const StartUpProbes& probes, bool developerBuild);

// Copies the plan's globals into the state (AppPath, ScaleForms, SoundAvailable, the display settings,
// Difficulty, GraphicsFolder) and sets RestrictionsOn.
void ApplyStartUp(GameState& state, const GameFolder& appPath, const StartUpPlan& plan);

// Reads the five tables of a stage program, in the order levels, campaign1, captions, missions, campaign; a
// missing file leaves its table empty.
void LoadStartUpTables(GameState& state);

// The stage-unlock gate. A stage may start when its number is at most the stage the campaign has reached
// (levelinfo) or at most the highest stage opened (camp): a saved game of an opened stage stays playable
// after an earlier chapter has been started again. The tutorial passes whatever the files hold.
struct GateDecision {
    bool Pass = true;
    std::string Message; // when it does not pass: the message box's text
};
GateDecision StageUnlockGate(uint8_t stageNumber, HandOverNumber levelinfo, HandOverNumber camp);
// The same with the numbers read from the game folder (the tutorial reads neither file).
GateDecision RunStageUnlockGate(const GameFolder& appPath, uint8_t stageNumber);

} // namespace thornmere
