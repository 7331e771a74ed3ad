#include "NextProgram.h"

namespace thornmere::standin {

std::optional<std::string> StageProgramFileName(int stage) {
    if (stage < FirstStage || stage > LastStage) return std::nullopt;
    return "stage" + std::to_string(stage) + "pack.vx";
}

} // namespace thornmere::standin
