#pragma once
// lobbypack's decisions, free of Qt: the start-up's refusals and what it reads, the chapters and stages that
// the campaign progress offers, the hand-overs to the stage programs, the menu options' arithmetic, the
// title animation's steps and the hidden progress panel. The windows only carry these out.

#include "CampaignFiles.h"
#include "DisplaySettings.h"
#include "GameFolder.h"
#include "GameOptions.h"
#include "StageList.h"
#include "TextTable.h"
#include "VbTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace thornmere::lobby {

// The texts of the message boxes the start-up ends the program with.
inline constexpr std::string_view kErrorPixelsPerInch = "Error ID: 001"; // neither 96 nor 120 pixels per inch
inline constexpr std::string_view kErrorTitleFont = "Error ID: 002";     // the menu's font is not installed
inline constexpr std::string_view kErrorDisplay = "Error ID: 003";       // the display could not be set up

// The font of the menu's captions; without it the menu would look wrong, so the program refuses to run.
inline constexpr std::string_view kTitleFontName = "ZapfChan Bd BT";
// Under this program name (the developer's build) the display mode is left alone.
inline constexpr std::string_view kDeveloperProgramName = "MainMenu";
// The word that opens the hidden progress panel's credits picture; letter case counts.
inline constexpr std::string_view kAccessWord = "vorte";

// lobbypack's three text tables and how many entries it keeps of each.
inline constexpr std::string_view kCaptionsFile = "\\localizations\\captions.loc";
inline constexpr std::string_view kMissionsFile = "\\localizations\\missions.loc";
inline constexpr std::string_view kMenuFile = "\\localizations\\menu.loc";
inline constexpr int kCaptionsEntries = 100;
inline constexpr int kMissionsEntries = 68;
inline constexpr int kMenuEntries = 56;

struct LauncherTexts {
    TextTable Captions;
    TextTable Missions;
    TextTable Menu;
};
// Captions, then missions, then menu; a missing file leaves its table empty.
LauncherTexts LoadLauncherTexts(const GameFolder& appPath);

// What the start-up asks of the machine; a test answers with fixed values.
struct LauncherProbes {
    std::function<bool()> OtherInstanceRunning;
    std::function<int()> PixelsPerInch;
    std::function<int()> SoundDeviceCount;
    std::function<bool()> TitleFontInstalled;
    // The screen can be drawn on and handed to another program (a screen exists).
    std::function<bool()> DisplayReady;
    // Starts taking the sound device count beside the start-up, so that SoundDeviceCount need not wait for
    // all of it; none where the count is at hand.
    std::function<void()> StartSoundDeviceCount = {};
};

// The start-up's decisions up to the first window, in the order the main window carries them out.
struct LauncherStartUp {
    bool EndSilently = false;              // another instance runs
    std::optional<std::string> EndMessage; // the message box the program ends with

    Bool16 ScaleForms;
    DisplaySettings Settings;
    GameOptions Options;
    uint8_t CampaignProgress = 0;
    std::string GraphicsFolder;

    [[nodiscard]] bool Ends() const { return EndSilently || EndMessage.has_value(); }
};

// Decides the start-up from the game folder and the probes: second instance, screen density (before any file
// is read), display settings, game options, campaign progress (a missing "\camp.vx" ends the program) and
// graphics set.
LauncherStartUp PlanLauncherStartUp(const GameFolder& appPath, const LauncherProbes& probes);

// Whether the program plays sounds: at least one sound device, and the display settings do not switch sounds
// off. The devices are counted only when the settings let sounds play.
Bool16 DecideSoundAvailable(const LauncherProbes& probes, const DisplaySettings& settings);

// The start-up's last refusals, once the title screen's picture is in place: the menu's font, then the
// display; and whether the display mode is set (800 x 600, unless the developer's build).
struct LauncherDisplayCheck {
    std::optional<std::string> EndMessage;
    bool SetDisplayMode = false;
};
LauncherDisplayCheck CheckLauncherDisplay(const LauncherProbes& probes, std::string_view programName);

// The message for a hand-over file that could not be read.
std::string HandOverReadMessage(HandOverFile file);
// The message for a hand-over file that could not be written.
std::string HandOverWriteMessage(HandOverFile file);

// The end of the start-up: "\levelinfo.vx" is read into StartStage; when it holds 17 (the campaign was won)
// it is set back to 1 and the credits are due. A file that cannot be read changes nothing.
struct CampaignEndCheck {
    uint8_t StartStage = 0;
    bool StartCredits = false;
};
CampaignEndCheck CheckCampaignEnd(const GameFolder& appPath);

// ---- Campaign progress --------------------------------------------------------------------------------

inline constexpr int kChapterCount = 6;
inline constexpr int kStageCount = LastCampaignStage();

struct ChapterRow {
    uint8_t FirstStage;
    uint8_t OfferedFrom;      // the lowest progress that offers it
    int16_t CaptionEntry;     // menu table
    int16_t DescriptionEntry; // missions table: the first stage's description
};
inline constexpr std::array<ChapterRow, kChapterCount> kChapters = {{
    {1, 1, 49, 0},
    {4, 5, 50, 3},
    {7, 8, 51, 6},
    {8, 9, 52, 7},
    {11, 12, 53, 10},
    {14, 15, 54, 13},
}};

// How many chapters (from the first) and stages (from stage 1) a progress offers; 0 and 18 to 255 offer none.
int ChaptersOffered(uint8_t progress);
int StagesOffered(uint8_t progress);

// A stage's group (1 to 3: stages 1-7, 8-13, 14-17) and place in it (from 1); column and row of three rows.
struct StagePlace {
    int Group;
    int Number;
    int Column;
    int Row;
};
StagePlace PlaceOfStage(int stage);
// The stage's program file as the launcher starts it ("\stage13pack.vx"); empty for a number that names no
// stage.
std::string StageProgramFile(int stage);

inline constexpr std::string_view kSplashProgram = "\\splash.vx";
inline constexpr std::string_view kOpeningProgram = "\\openingpack.vx";
inline constexpr std::string_view kCreditsProgram = "\\credits.vx";

// ---- Hand-overs -----------------------------------------------------------------------------------------

// What a hand-over needs of the machine; a test records it.
class LauncherSystem {
  public:
    virtual ~LauncherSystem() = default;
    // Sets the display back to the desktop's own mode for the program that follows.
    virtual void HandDisplayBack() = 0;
    // Starts a program of the game folder without waiting; false when it could not be started.
    virtual bool StartProgram(std::string_view file) = 0;
    // Ends lobbypack at once (a test records it; the caller then returns at once).
    virtual void EndLauncher() = 0;
    virtual void ShowMessage(std::string_view text) = 0;
    // Asks for a screen mode; a refusal is not an error.
    virtual void RequestDisplayMode(int width, int height, int bitsPerPixel) = 0;
};

// The chapter start: levelinfo, Options, LGame = 0, the display handed back, the splash, the intro, the end.
// A file that cannot be written, or an intro that cannot be started, is reported and lobbypack stays in the
// menu (false); the splash is only a picture, so one that does not start does not stop the chapter.
bool StartChapter(const GameFolder& appPath, LauncherSystem& system, uint8_t startStage, uint8_t difficulty);

// The launch of a stage from the load-game panel: the display handed back, LGame = 1, the splash, the stage
// program, the end. Failures as for StartChapter.
bool LaunchStage(const GameFolder& appPath, LauncherSystem& system, uint8_t stage);

// The hidden panel's commands: camp, then levelinfo, both set to value (1 or 17). False (and a message) when
// a file could not be written.
bool SetCampaignProgress(const GameFolder& appPath, LauncherSystem& system, uint8_t value);

// Reads "\camp.vx"; nothing when it is missing or holds no number.
std::optional<uint8_t> ReadCampaignProgressFile(const GameFolder& appPath);

// ---- Menu options ---------------------------------------------------------------------------------------

inline constexpr int kVolumeStep = 350;
inline constexpr int kTopLevel = 10;
inline constexpr int kSilent = -10000;
inline constexpr int kVolumeBarPixelsPerLevel = 30;

// The music box: checked gives full music and sound, unchecked silences both.
void SetMusicSwitch(GameOptions& options, bool checked);
// One step of the music or sound volume (direction +1 or -1); false when the level is already at its end.
bool StepMusicVolume(GameOptions& options, int direction);
bool StepSoundVolume(GameOptions& options, int direction);
// The record as the options panel's back button writes it.
GameOptions OptionsToWrite(GameOptions options, bool soundAvailable);

// ---- Title animation ------------------------------------------------------------------------------------

inline constexpr int kTitleFadeSteps = 50;
inline constexpr int kTitleFirstInterval = 2000;
inline constexpr int kTitleInterval = 75;

// One tick of the title fade: the alpha of the blend to draw (0 none) and whether the fade is finished.
struct FadeTick {
    int Alpha = 0;
    bool Finish = false;
};
FadeTick TitleFadeTick(uint8_t& step, bool fadesOff);

struct KnightState {
    uint8_t Frame = 0;
    uint8_t FrameCount = 18;
};
// Forward tick: the next frame, or true when the run turns back (the frame stays).
bool KnightForwardTick(KnightState& knight);
// Backward tick: one frame back; true when frame 0 is reached (the pause follows).
bool KnightBackwardTick(KnightState& knight);
// The pause's end: the run starts again from frame 0.
void KnightPauseTick(KnightState& knight);
// The torches' next frame: up to FrameCount - 1, then 0.
uint8_t NextTorchFrame(uint8_t frame, uint8_t frameCount);

// ---- Program state --------------------------------------------------------------------------------------

// lobbypack's program-wide state: one instance for the program's run.
struct LauncherState {
    GameFolder AppPath{"."};
    Bool16 ScaleForms;
    Bool16 SoundAvailable;
    DisplaySettings Settings;
    GameOptions Options;
    std::string GraphicsFolder = "\\graphics\\low\\";
    uint8_t StartStage = 0;
    uint8_t CampaignProgress = 0;
    uint8_t TitleFadeStep = 0;
    // -1 while a custom battle handed to the battle program runs.
    Bool16 BattleRunning;
    LauncherTexts Texts;
};

} // namespace thornmere::lobby
