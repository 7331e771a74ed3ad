#pragma once
// Watching a battle that was handed over to the battle program, until its outcome is there or it never will
// be.
//
// A starter (a stage program, or lobbypack for its own battles) writes "\fight_status.vx" = 1 and the set-up,
// starts the battle program and then polls, every BattleWatchInterval, with BattleWatch::Poll. Each poll
// answers:
//   Running      the battle program runs and has not written 2 yet: poll again later;
//   ResultReady  the status file holds 2: the outcome file is complete (the battle program writes it before
//                the 2), the starter takes it and writes 0;
//   Failed       no outcome will come: the program could not be started, or it has ended without writing 2.
//                The starter gives the player the map back, removes the exchange files and says so.
// Once a poll answered ResultReady or Failed, every later poll gives the same answer without probing again,
// until the next Begin.
//
// The watch has no clock, no process and no file of its own: it is told through two probes, so that a program
// can hand it the real ones and a test scripted ones.
//   StatusProbe     reads the status file; only an Ok read with BattleStatus 2 counts, anything else
//   (missing,
//                   unreadable, 0, 1) means "not yet";
//   ProgramEnded    whether the started battle program has ended (e.g. StartedProgram::HasEnded).
// Each poll asks ProgramEnded BEFORE it reads the status: a program that writes 2 and then exits between the
// two probes is then still seen as finished with an outcome, never as failed.
//
// Interface kept stable for every starter: BattleWatchVerdict, BattleWatchFailure, BattleWatchInterval,
// BattleWatch::{StatusProbe, ProgramEnded, Begin, BeginNotStarted, Poll, Verdict, Failure, Watching, Reset},
// FolderStatusProbe, RemoveBattleExchangeFiles.

#include "BattleFiles.h"
#include "GameFolder.h"

#include <chrono>
#include <functional>

namespace thornmere {

// The pace of the polls while a battle is fought.
inline constexpr std::chrono::milliseconds BattleWatchInterval{4000};

enum class BattleWatchVerdict {
    Idle,        // nothing is being watched (no Begin yet, or after Reset)
    Running,     // poll again at the next interval
    ResultReady, // the status file holds 2
    Failed,      // no outcome will come; Failure() tells why
};

enum class BattleWatchFailure {
    None,
    NotStarted,          // the battle program could not be started
    EndedWithoutOutcome, // it ended and the status file never held 2
};

class BattleWatch {
  public:
    using StatusProbe = std::function<BattleFileRead<BattleStatusFile>()>;
    using ProgramEnded = std::function<bool()>;

    // Starts watching a battle program that was started. Both probes must be callable.
    void Begin(StatusProbe readStatus, ProgramEnded programEnded);
    // Records that the battle program could not be started: the watch is Failed (NotStarted) at once.
    void BeginNotStarted();
    // One poll (see above). Idle when nothing is watched.
    BattleWatchVerdict Poll();
    // The last answer, without probing.
    [[nodiscard]] BattleWatchVerdict Verdict() const { return verdict_; }
    [[nodiscard]] BattleWatchFailure Failure() const { return failure_; }
    // Whether a battle is handed over and its answer not yet known.
    [[nodiscard]] bool Watching() const { return verdict_ == BattleWatchVerdict::Running; }
    // Forgets the battle: Idle again.
    void Reset();

  private:
    StatusProbe readStatus_;
    ProgramEnded programEnded_;
    BattleWatchVerdict verdict_ = BattleWatchVerdict::Idle;
    BattleWatchFailure failure_ = BattleWatchFailure::None;
};

// The status probe over the status file of a game folder.
BattleWatch::StatusProbe FolderStatusProbe(const GameFolder& folder);

// Removes the set-up and the outcome file of a game folder (names matched without regard to case), so that no
// later reader takes them for a new battle's. False when one exists and could not be removed.
bool RemoveBattleExchangeFiles(const GameFolder& folder);

} // namespace thornmere
