/*
 * Turns the hand-over files, the probes' answers and the campaign progress into start-up, menu and
 * animation decisions, and starts other programs through the LauncherSystem it is given. It keeps
 * no state of its own: callers pass in the options, fade step and knight state that the switches
 * and ticks change. In StartChapter and LaunchStage a failed write is reported and stops the
 * sequence before a program is started.
 */
#include "LauncherRules.h"

#include <algorithm>

namespace thornmere::lobby {

LauncherTexts LoadLauncherTexts(const GameFolder& appPath) {
    LauncherTexts texts;
    texts.Captions = TextTable::Load(appPath.Path(kCaptionsFile), kCaptionsEntries);
    texts.Missions = TextTable::Load(appPath.Path(kMissionsFile), kMissionsEntries);
    texts.Menu = TextTable::Load(appPath.Path(kMenuFile), kMenuEntries);
    return texts;
}

std::string HandOverReadMessage(HandOverFile file) {
    return "The file \"" + std::string(HandOverFileName(file)) +
           "\" of the game folder is missing or holds no number.";
}

std::string HandOverWriteMessage(HandOverFile file) {
    return "The file \"" + std::string(HandOverFileName(file)) +
           "\" of the game folder could not be written.";
}

// A refusal returns at once, so the fields decided after it keep their defaults and callers must
// check Ends() before using the plan. With camp unreadable, Settings and Options are already
// filled but GraphicsFolder is still empty.
LauncherStartUp PlanLauncherStartUp(const GameFolder& appPath, const LauncherProbes& probes) {
    LauncherStartUp plan;
    if (probes.OtherInstanceRunning && probes.OtherInstanceRunning()) {
        plan.EndSilently = true;
        return plan;
    }
    // Without a probe the density counts as 120, which passes unscaled; 96 passes with ScaleForms
    // set.
    const int density = probes.PixelsPerInch ? probes.PixelsPerInch() : 120;
    if (density == 96) {
        plan.ScaleForms = Bool16::True();
    } else if (density != 120) {
        plan.EndMessage = std::string(kErrorPixelsPerInch);
        return plan;
    }
    plan.Settings = ReadDisplaySettings(appPath);
    plan.Options = ReadGameOptions(appPath);
    const std::optional<uint8_t> progress = ReadCampaignProgressFile(appPath);
    if (!progress) {
        plan.EndMessage = HandOverReadMessage(HandOverFile::camp);
        return plan;
    }
    plan.CampaignProgress = *progress;
    plan.GraphicsFolder = plan.Settings.ColorBits == 16 ? "\\graphics\\high\\" : "\\graphics\\low\\";
    return plan;
}

// A missing device probe counts as no sound, whereas a missing font or display probe in
// CheckLauncherDisplay refuses nothing.
Bool16 DecideSoundAvailable(const LauncherProbes& probes, const DisplaySettings& settings) {
    if (settings.SoundsOff.isTrue()) return Bool16::False();
    return Bool16::From(probes.SoundDeviceCount && probes.SoundDeviceCount() > 0);
}

LauncherDisplayCheck CheckLauncherDisplay(const LauncherProbes& probes, std::string_view programName) {
    LauncherDisplayCheck check;
    if (probes.TitleFontInstalled && !probes.TitleFontInstalled()) {
        check.EndMessage = std::string(kErrorTitleFont);
        return check;
    }
    if (probes.DisplayReady && !probes.DisplayReady()) {
        check.EndMessage = std::string(kErrorDisplay);
        return check;
    }
    check.SetDisplayMode = programName != kDeveloperProgramName;
    return check;
}

CampaignEndCheck CheckCampaignEnd(const GameFolder& appPath) {
    CampaignEndCheck check;
    const HandOverNumber levelinfo = ReadHandOverFile(appPath, HandOverFile::levelinfo);
    if (!levelinfo.ok()) return check;
    check.StartStage = levelinfo.value;
    if (levelinfo.value == kStageCount) {
        // The credits come whether or not the reset could be written; the next start would show them again.
        WriteHandOverFile(appPath, HandOverFile::levelinfo, 1);
        check.StartCredits = true;
    }
    return check;
}

int ChaptersOffered(uint8_t progress) {
    if (progress == 0 || progress > kStageCount) return 0;
    int chapters = 0;
    // The thresholds rise along the table, so the count is also the number of the last chapter
    // offered: progress 8 reaches 1, 5 and 8 and gives 3, progress 17 gives 6.
    for (const ChapterRow& chapter : kChapters)
        if (progress >= chapter.OfferedFrom) ++chapters;
    return chapters;
}

int StagesOffered(uint8_t progress) {
    return progress <= kStageCount ? progress : 0;
}

StagePlace PlaceOfStage(int stage) {
    int group = 1;
    int first = 1;
    if (stage >= 14) {
        group = 3;
        first = 14;
    } else if (stage >= 8) {
        group = 2;
        first = 8;
    }
    // Places fill column by column, three rows to each: stage 12 is number 12 - 8 + 1 = 5 of group
    // 2, so column 4 / 3 + 1 = 2 and row 4 % 3 + 1 = 2.
    const int number = stage - first + 1;
    return {group, number, (number - 1) / 3 + 1, (number - 1) % 3 + 1};
}

std::string StageProgramFile(int stage) {
    const StageListing* listing = FindStageListing(stage);
    if (listing == nullptr) return {};
    return "\\" + std::string(listing->ProgramFile);
}

std::optional<uint8_t> ReadCampaignProgressFile(const GameFolder& appPath) {
    const HandOverNumber camp = ReadHandOverFile(appPath, HandOverFile::camp);
    if (!camp.ok()) return std::nullopt;
    return camp.value;
}

namespace {

bool WriteOrReport(const GameFolder& appPath, LauncherSystem& system, HandOverFile file, uint8_t value) {
    if (WriteHandOverFile(appPath, file, value)) return true;
    system.ShowMessage(HandOverWriteMessage(file));
    return false;
}

// The splash, then the program that takes over, then the end of lobbypack.
bool HandOver(LauncherSystem& system, std::string_view program) {
    system.StartProgram(kSplashProgram);
    if (!system.StartProgram(program)) {
        system.ShowMessage("The program \"" + std::string(program) + "\" could not be started.");
        return false;
    }
    system.EndLauncher();
    return true;
}

} // namespace

// The first failed write stops the rest, though files already written stay so. The display is
// handed back only after the last write, so a write failure leaves the menu's screen mode alone.
bool StartChapter(const GameFolder& appPath, LauncherSystem& system, uint8_t startStage, uint8_t difficulty) {
    if (!WriteOrReport(appPath, system, HandOverFile::levelinfo, startStage)) return false;
    if (!WriteOrReport(appPath, system, HandOverFile::Options, difficulty)) return false;
    if (!WriteOrReport(appPath, system, HandOverFile::LGame, 0)) return false;
    system.HandDisplayBack();
    return HandOver(system, kOpeningProgram);
}

bool LaunchStage(const GameFolder& appPath, LauncherSystem& system, uint8_t stage) {
    system.HandDisplayBack();
    if (!WriteOrReport(appPath, system, HandOverFile::LGame, 1)) return false;
    return HandOver(system, StageProgramFile(stage));
}

// camp goes first, so levelinfo is left untouched when camp cannot be written.
bool SetCampaignProgress(const GameFolder& appPath, LauncherSystem& system, uint8_t value) {
    if (!WriteOrReport(appPath, system, HandOverFile::camp, value)) return false;
    return WriteOrReport(appPath, system, HandOverFile::levelinfo, value);
}

// Volume and level are set together because StepVolume moves them in pairs: 0 goes with level 10,
// -10000 with level 0.
void SetMusicSwitch(GameOptions& options, bool checked) {
    options.MusicOn = Bool16::From(checked);
    options.MusicVolume = static_cast<int16_t>(checked ? 0 : kSilent);
    options.SoundVolume = options.MusicVolume;
    options.MusicLevel = static_cast<uint8_t>(checked ? kTopLevel : 0);
    options.SoundLevel = options.MusicLevel;
}

namespace {

// The level alone bounds the step and the volume follows by 350: ten steps down from 0 at level 10
// end at -3500 at level 0, and an eleventh changes nothing and gives false.
bool StepVolume(int16_t& volume, uint8_t& level, int direction) {
    if (direction > 0 && level < kTopLevel) {
        ++level;
        volume = static_cast<int16_t>(volume + kVolumeStep);
        return true;
    }
    if (direction < 0 && level > 0) {
        --level;
        volume = static_cast<int16_t>(volume - kVolumeStep);
        return true;
    }
    return false;
}

} // namespace

bool StepMusicVolume(GameOptions& options, int direction) {
    return StepVolume(options.MusicVolume, options.MusicLevel, direction);
}

bool StepSoundVolume(GameOptions& options, int direction) {
    return StepVolume(options.SoundVolume, options.SoundLevel, direction);
}

// The options come by value, so the full volume set for a machine without sound reaches the
// returned record but not the caller's.
GameOptions OptionsToWrite(GameOptions options, bool soundAvailable) {
    if (!soundAvailable) SetFullVolumeWithoutSound(options);
    return options;
}

FadeTick TitleFadeTick(uint8_t& step, bool fadesOff) {
    FadeTick tick;
    if (fadesOff) {
        tick.Finish = true;
        return tick;
    }
    // The tick that raises step to 50 still draws with alpha 50; the next one has no alpha to draw
    // and reports the end, so a fade from 0 takes 51 ticks.
    if (step < kTitleFadeSteps) {
        ++step;
        tick.Alpha = step;
    }
    tick.Finish = step >= kTitleFadeSteps && tick.Alpha == 0;
    return tick;
}

bool KnightForwardTick(KnightState& knight) {
    if (knight.Frame < knight.FrameCount - 1) {
        ++knight.Frame;
        return false;
    }
    return true;
}

bool KnightBackwardTick(KnightState& knight) {
    if (knight.Frame > 0 && knight.Frame <= 17) --knight.Frame;
    return knight.Frame == 0;
}

void KnightPauseTick(KnightState& knight) {
    knight.Frame = 0;
    knight.FrameCount = 18;
}

// The subtraction is done in int, so a frameCount of 0 compares against -1 and gives frame 0.
uint8_t NextTorchFrame(uint8_t frame, uint8_t frameCount) {
    return frame < frameCount - 1 ? static_cast<uint8_t>(frame + 1) : 0;
}

} // namespace thornmere::lobby
