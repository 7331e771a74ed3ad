#include "core/StartUp.h"

#include "StageList.h"
#include "core/GameState.h"

namespace thornmere {

std::optional<Bool16> ScaleFormsFor(int pixelsPerInch) {
    if (pixelsPerInch == 96) return Bool16::True();
    if (pixelsPerInch == 120) return Bool16::False();
    return std::nullopt;
}

bool IsDeveloperBuild(const std::filesystem::path& programFile) {
    return programFile.stem() == "camp1";
}

std::optional<ModeRequest> ChooseDisplayMode(const DisplaySettings& settings) {
    if (settings.RecommendedMode.isTrue()) return ModeRequest{1024, 768};
    switch (settings.Resolution) {
    case 0:
        return ModeRequest{800, 600};
    case 1:
        return ModeRequest{1024, 768};
    case 2:
        return ModeRequest{1280, 960};
    case 3:
        return ModeRequest{1280, 1024};
    default:
        return std::nullopt;
    }
}

bool NeedsFadeObjects(const DisplaySettings& settings) {
    if (settings.FadesOff.raw == 0) return true;
    return settings.FadeWord == 0 && settings.FadesOff.isTrue();
}

std::string_view GraphicsFolderFor(uint8_t colorBits) {
    return colorBits == 16 ? "\\graphics\\high\\" : "\\graphics\\low\\";
}

std::string HandOverReadError(HandOverFile file, HandOverState state) {
    std::string name(HandOverFileName(file).substr(1));
    switch (state) {
    case HandOverState::Missing:
        return "File not found: " + name;
    case HandOverState::NoNumber:
        return "No number from 0 to 255 in " + name;
    case HandOverState::Ok:
        break;
    }
    return {};
}

std::string DifficultyRangeError() {
    return "No difficulty from 1 to 3 in " + std::string(HandOverFileName(HandOverFile::Options).substr(1));
}

namespace {

// The size of the screen mode a Resolution describes; the fade's canvas has this size.
bool ResolutionHasScreenSize(uint8_t resolution) {
    return resolution <= 3;
}

} // namespace

StartUpPlan PlanStartUp(const GameFolder& appPath, const StartUpProbes& probes, bool developerBuild) {
    StartUpPlan plan;

    const std::optional<Bool16> scale = ScaleFormsFor(probes.PixelsPerInch ? probes.PixelsPerInch() : 0);
    if (!scale) {
        plan.EndMessage = std::string(kErrorPixelsPerInch);
        return plan;
    }
    plan.ScaleForms = *scale;
    plan.SoundAvailable = Bool16::From(probes.SoundDeviceCount && probes.SoundDeviceCount() > 0);

    plan.Settings = ReadDisplaySettings(appPath);

    const HandOverNumber difficulty = ReadHandOverFile(appPath, HandOverFile::Options);
    if (!difficulty.ok()) {
        plan.EndMessage = HandOverReadError(HandOverFile::Options, difficulty.state);
        return plan;
    }
    // A number no difficulty has would start the stage with nothing in store and nothing produced: no program
    // writes one, so the file is not the campaign's.
    if (difficulty.value < 1 || difficulty.value > 3) {
        plan.EndMessage = DifficultyRangeError();
        return plan;
    }
    plan.Difficulty = difficulty.value;

    if (plan.Settings.SoundsOff.isTrue()) plan.SoundAvailable = Bool16::False();
    plan.GraphicsFolder = std::string(GraphicsFolderFor(plan.Settings.ColorBits));

    if (!developerBuild) plan.Mode = ChooseDisplayMode(plan.Settings);
    plan.FadeObjects = NeedsFadeObjects(plan.Settings);
    // Once a mode has been asked for, a failing fade step is skipped; before that it ends the program.
    if (!plan.Mode && plan.FadeObjects && !ResolutionHasScreenSize(plan.Settings.Resolution)) {
        plan.EndMessage = std::string(kErrorDisplaySetUp);
    }
    return plan;
}

void ApplyStartUp(GameState& state, const GameFolder& appPath, const StartUpPlan& plan) {
    state.AppPath = appPath;
    state.ScaleForms = plan.ScaleForms;
    state.SoundAvailable = plan.SoundAvailable;
    state.DisplaySettings = plan.Settings;
    state.Difficulty = plan.Difficulty;
    state.GraphicsFolder = plan.GraphicsFolder;
    state.RestrictionsOn = Bool16::True();
}

void LoadStartUpTables(GameState& state) {
    state.TextTables.LoadStageTables(state.AppPath);
}

GateDecision StageUnlockGate(uint8_t stageNumber, HandOverNumber levelinfo, HandOverNumber camp) {
    if (IsTutorialStage(stageNumber)) return {}; // the tutorial is never locked
    if (levelinfo.ok() && stageNumber <= levelinfo.value) return {};
    if (camp.ok() && stageNumber <= camp.value) return {};
    // A file that cannot be read is reported as such rather than as a locked stage.
    if (!levelinfo.ok()) return {false, HandOverReadError(HandOverFile::levelinfo, levelinfo.state)};
    if (!camp.ok()) return {false, HandOverReadError(HandOverFile::camp, camp.state)};
    return {false, std::string(kStageLockedText)};
}

GateDecision RunStageUnlockGate(const GameFolder& appPath, uint8_t stageNumber) {
    if (IsTutorialStage(stageNumber)) return {}; // the tutorial is never locked
    return StageUnlockGate(stageNumber, ReadHandOverFile(appPath, HandOverFile::levelinfo),
                           ReadHandOverFile(appPath, HandOverFile::camp));
}

} // namespace thornmere
