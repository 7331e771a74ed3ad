#include "NextProgram.h"

#include "StageList.h"

namespace thornmere::standin {

std::optional<std::string> StageProgramFileName(int stage) {
    if (!IsCampaignStage(stage)) return std::nullopt;
    return std::string(FindStageListing(stage)->ProgramFile);
}

} // namespace thornmere::standin
