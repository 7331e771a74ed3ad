#pragma once
// The programs that the intro and outro stand-ins go on to.

#include <optional>
#include <string>

namespace thornmere::standin {

// The program of a campaign stage as the stage list names it ("stage13pack.vx"); nothing for a number that
// names no campaign stage (the tutorial is started by the launcher, never by the intro).
std::optional<std::string> StageProgramFileName(int stage);

} // namespace thornmere::standin
