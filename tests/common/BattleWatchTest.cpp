#include "BattleWatch.h"

#include "CodecTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thornmere {
namespace {

using V = BattleWatchVerdict;
using F = BattleWatchFailure;

// One poll of a scripted battle: what the status file holds then ("" missing, "x" unreadable, else the
// status number) and whether the program has ended by then; the verdict expected.
struct Tick {
    const char* status;
    bool ended;
    V verdict;
};

struct WatchCase {
    const char* name;
    std::vector<Tick> ticks;
    F failure;
};

void PrintTo(const WatchCase& c, std::ostream* os) {
    *os << c.name;
}

BattleFileRead<BattleStatusFile> StatusOf(const std::string& s) {
    if (s.empty()) return {};
    if (s == "x") return {BattleFileState::Invalid, {}};
    return {BattleFileState::Ok, {static_cast<uint8_t>(std::stoi(s)), std::nullopt}};
}

class BattleWatchScript : public ::testing::TestWithParam<WatchCase> {};

TEST_P(BattleWatchScript, TellsEachPoll) {
    const WatchCase& c = GetParam();
    std::size_t at = 0;
    int probesAfterVerdict = 0;
    bool decided = false;
    BattleWatch watch;
    watch.Begin(
        [&] {
            if (decided) ++probesAfterVerdict;
            return StatusOf(c.ticks[at].status);
        },
        [&] { return c.ticks[at].ended; });
    for (at = 0; at < c.ticks.size(); ++at) {
        EXPECT_EQ(watch.Poll(), c.ticks[at].verdict) << "poll " << at;
        decided = watch.Verdict() != V::Running;
    }
    EXPECT_EQ(watch.Failure(), c.failure);
    EXPECT_EQ(probesAfterVerdict, 0) << "a decided watch probes no more";
}

INSTANTIATE_TEST_SUITE_P(
    Battles, BattleWatchScript,
    ::testing::Values(
        WatchCase{"FoughtThenOutcome",
                  {{"1", false, V::Running}, {"1", false, V::Running}, {"2", false, V::ResultReady}},
                  F::None},
        // The program wrote 2 and exited before the poll: an outcome, not a failure.
        WatchCase{"OutcomeThenExit", {{"1", false, V::Running}, {"2", true, V::ResultReady}}, F::None},
        WatchCase{
            "ExitWithoutOutcome", {{"1", false, V::Running}, {"1", true, V::Failed}}, F::EndedWithoutOutcome},
        // A status file being rewritten, or gone, is tried again while the program runs.
        WatchCase{"UnreadableWhileRunning",
                  {{"x", false, V::Running}, {"", false, V::Running}, {"2", false, V::ResultReady}},
                  F::None},
        WatchCase{"StatusGoneAndExited", {{"", true, V::Failed}}, F::EndedWithoutOutcome},
        WatchCase{"StaleZeroAndExited", {{"0", true, V::Failed}}, F::EndedWithoutOutcome},
        // Once decided, the answer stays.
        WatchCase{"FailedStays", {{"1", true, V::Failed}, {"2", true, V::Failed}}, F::EndedWithoutOutcome},
        WatchCase{"ReadyStays", {{"2", false, V::ResultReady}, {"0", true, V::ResultReady}}, F::None}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BattleWatch, NotStartedFailsAtOnceAndResetForgets) {
    BattleWatch watch;
    EXPECT_EQ(watch.Poll(), V::Idle);
    watch.BeginNotStarted();
    EXPECT_FALSE(watch.Watching());
    EXPECT_EQ(watch.Poll(), V::Failed);
    EXPECT_EQ(watch.Failure(), F::NotStarted);
    watch.Begin(nullptr, [] { return false; }); // no way to see the outcome: never wait for ever
    EXPECT_EQ(watch.Poll(), V::Failed);
    watch.Reset();
    EXPECT_EQ(watch.Poll(), V::Idle);
    EXPECT_EQ(watch.Failure(), F::None);
}

TEST(BattleWatch, ReadsTheFolderStatusAndRemovesTheExchangeFiles) {
    test::ScratchFolder dir;
    BattleWatch watch;
    bool ended = false;
    watch.Begin(FolderStatusProbe(dir.Folder()), [&] { return ended; });
    dir.Put("fight_status.vx", test::ToBytes("1\r\n"));
    EXPECT_EQ(watch.Poll(), V::Running);
    dir.Put("FIGHT_STATUS.VX", test::ToBytes("2,5\r\n")); // found without regard to case
    std::filesystem::remove(dir.File("fight_status.vx"));
    EXPECT_EQ(watch.Poll(), V::ResultReady);

    dir.Put("fight_in.vx", {1, 2, 3});
    dir.Put("Fight_out.vx", {4});
    EXPECT_TRUE(RemoveBattleExchangeFiles(dir.Folder()));
    EXPECT_FALSE(dir.Exists("fight_in.vx"));
    EXPECT_FALSE(dir.Exists("Fight_out.vx"));
    EXPECT_TRUE(dir.Exists("FIGHT_STATUS.VX"));
    EXPECT_TRUE(RemoveBattleExchangeFiles(dir.Folder())); // nothing left to remove is no failure
}

} // namespace
} // namespace thornmere
