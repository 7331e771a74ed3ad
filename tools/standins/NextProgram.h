#pragma once
// The programs that the intro and outro stand-ins go on to.

#include <optional>
#include <string>

namespace thornmere::standin {

// The stages are played by the programs "stage1pack.vx" to "stage17pack.vx".
inline constexpr int FirstStage = 1;
inline constexpr int LastStage = 17;

// The program of a stage, "stage<N>pack.vx"; nothing for a number that names no stage.
std::optional<std::string> StageProgramFileName(int stage);

} // namespace thornmere::standin
