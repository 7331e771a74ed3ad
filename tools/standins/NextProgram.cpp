/*
 * Turns stage numbers into program names by way of the stage list.
 */
#include "NextProgram.h"

#include "StageList.h"

namespace thornmere::standin {

std::optional<std::string> StageProgramFileName(int stage) {
    // This test must come first, because the listing is dereferenced unchecked.
    if (!IsCampaignStage(stage)) return std::nullopt;
    return std::string(FindStageListing(stage)->ProgramFile);
}

std::optional<std::string> ProgramAfterOutro(int stage) {
    if (stage == LastCampaignStage()) return std::string(kLauncherProgram);
    return StageProgramFileName(stage);
}

} // namespace thornmere::standin
