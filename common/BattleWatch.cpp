#include "BattleWatch.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace thornmere {

void BattleWatch::Begin(StatusProbe readStatus, ProgramEnded programEnded) {
    readStatus_ = std::move(readStatus);
    programEnded_ = std::move(programEnded);
    verdict_ = BattleWatchVerdict::Running;
    failure_ = BattleWatchFailure::None;
    if (!readStatus_ || !programEnded_) {
        // Without a way to see the outcome or the program's end, the watch could only wait for ever.
        verdict_ = BattleWatchVerdict::Failed;
        failure_ = BattleWatchFailure::NotStarted;
    }
}

void BattleWatch::BeginNotStarted() {
    readStatus_ = nullptr;
    programEnded_ = nullptr;
    verdict_ = BattleWatchVerdict::Failed;
    failure_ = BattleWatchFailure::NotStarted;
}

BattleWatchVerdict BattleWatch::Poll() {
    if (verdict_ != BattleWatchVerdict::Running) return verdict_;
    // The end first: whatever the program wrote before it ended is in the status file when it is read next.
    const bool ended = programEnded_();
    const auto status = readStatus_();
    if (status.ok() && status.record.BattleStatus == 2) {
        verdict_ = BattleWatchVerdict::ResultReady;
    } else if (ended) {
        verdict_ = BattleWatchVerdict::Failed;
        failure_ = BattleWatchFailure::EndedWithoutOutcome;
    }
    return verdict_;
}

void BattleWatch::Reset() {
    readStatus_ = nullptr;
    programEnded_ = nullptr;
    verdict_ = BattleWatchVerdict::Idle;
    failure_ = BattleWatchFailure::None;
}

BattleWatch::StatusProbe FolderStatusProbe(const GameFolder& folder) {
    return [folder] { return ReadBattleStatusFile(folder); };
}

bool RemoveBattleExchangeFiles(const GameFolder& folder) {
    bool removed = true;
    for (const auto name : {BattleSetupFileName, BattleResultFileName}) {
        std::error_code error;
        std::filesystem::remove(folder.Path(name), error);
        if (error) removed = false;
    }
    return removed;
}

} // namespace thornmere
