#pragma once
// The programs that the intro and outro stand-ins go on to.

#include <optional>
#include <string>
#include <string_view>

namespace thornmere {
class GameFolder;
}

namespace thornmere::standin {

inline constexpr const char* kLauncherProgram = "lobbypack.vx";

// The program of a campaign stage as the stage list names it ("stage13pack.vx"); nothing for a number that
// names no campaign stage (the tutorial is started by the launcher, never by the intro).
std::optional<std::string> StageProgramFileName(int stage);

// What follows the outro of the part of the campaign just won, by the stage that "\levelinfo.vx" names: the
// next part's first stage, or the launcher after the campaign's last stage (the launcher then starts the
// credits). Nothing for a number that names no campaign stage.
std::optional<std::string> ProgramAfterOutro(int stage);

// Starts `program` from the game folder; when the folder has no such program the player would be left before
// an empty screen, so the launcher starts instead. The stand-in's exit code: 0 when `program` started.
// `standIn` names the stand-in in what it tells on its error stream. (GoOnTo.cpp, which the two stand-in
// programs build with Qt; the rest of this header needs none.)
int GoOnTo(const GameFolder& folder, const std::string& program, std::string_view standIn);

} // namespace thornmere::standin
