#pragma once
// Starting the game's other programs, and ending this one.

#include "GameFolder.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace thornmere {

// A program this one started and does not wait for.
//
// Whether it has ended is read from /proc/<pid>/stat: the program is not our child (it is started detached),
// so it cannot be waited for. It has ended when its entry is gone, when it is a zombie that nobody has reaped
// yet, or when the pid now belongs to another process (its start time differs from the one seen at the
// start).
class StartedProgram {
  public:
    StartedProgram(int64_t pid, uint64_t startTime) : pid_(pid), startTime_(startTime) {}

    [[nodiscard]] int64_t Pid() const { return pid_; }
    [[nodiscard]] bool HasEnded() const;

  private:
    int64_t pid_;
    uint64_t startTime_; // clock ticks after boot, 0 when it could not be read
};

// Starts the program file of the game folder by its name ("lobbypack.vx", "\stage13pack.vx"), with no
// arguments, the game folder as working folder, and without waiting. Nothing when it could not be started
// (missing, not executable).
std::optional<StartedProgram> StartGameProgram(const GameFolder& appPath, std::string_view fileName);

// Ends this program at once: no window, handler or destructor runs any more. Files the game wrote are already
// complete (every write is synced before it is renamed into place).
[[noreturn]] void EndProgramNow(int exitCode = 0);

// The state letter (field 3, 'Z' a zombie) and the start time (field 22) of a line of /proc/<pid>/stat;
// nothing when the line is not one.
struct ProcessStat {
    char state;
    uint64_t startTime;
};
std::optional<ProcessStat> ParseProcessStat(std::string_view statLine);

} // namespace thornmere
