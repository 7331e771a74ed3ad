/*
 * Starts the next program, with the launcher as the fallback.
 */
#include "NextProgram.h"
#include "Programs.h"

#include <iostream>

namespace thornmere::standin {

int GoOnTo(const GameFolder& folder, const std::string& program, std::string_view standIn) {
    if (StartGameProgram(folder, program)) return 0;
    std::cerr << standIn << ": cannot start " << program << '\n';
    // The launcher is not tried twice, and the exit code stays 1 even when it starts.
    if (program != kLauncherProgram) StartGameProgram(folder, kLauncherProgram);
    return 1;
}

} // namespace thornmere::standin
