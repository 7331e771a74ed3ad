// The hand-over's run: the files it writes, the battle program's end with or without an outcome, and one
// battle at a time. The battle program is played by the test through the game folder and a scripted end.

#include "battle/BattleHandOver.h"

#include "core/GameState.h"
#include "support/ScratchPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

// Plays the host without a window, a clock or a second process. Requests go into one ordered log,
// except the timer switch, which only sets a flag, so a poll happens only when a test calls
// BattleTimer_Timer itself.
class FakeHandOverHost final : public BattleHandOverHost {
  public:
    explicit FakeHandOverHost(GameState& state) : state_(state) {}

    std::vector<std::string> calls;
    bool canStart = true;
    // The callback returned by StartBattleProgram reads this through the captured pointer, so a
    // test can end the program after the start by setting it. The host must outlive that callback.
    bool ended = false;
    bool timerOn = false;
    bool realmFallsInResults = false;
    // The enemy kind that stood in the state at each showing of results, which tells whose battle
    // was being reported.
    std::vector<uint8_t> resultsKinds;

    void SilenceMap() override { calls.emplace_back("silence"); }
    void RestoreMap() override { calls.emplace_back("restore"); }
    void FadeOutForBattle(const std::function<void()>& launch) override {
        calls.emplace_back("fade");
        launch();
    }
    BattleWatch::ProgramEnded StartBattleProgram() override {
        calls.emplace_back("start");
        // An empty callback stands for a program that did not start. The attempt is already in the
        // log by then.
        if (!canStart) return {};
        // A start clears the end left by an earlier battle; otherwise the first poll of the next
        // one would see its program as already gone.
        ended = false;
        return [this] { return ended; };
    }
    void SetBattleTimer(bool enabled) override { timerOn = enabled; }
    bool ShowResults(const HandedBattle& battle, const BattleResultFile& outcome) override {
        calls.emplace_back("results");
        resultsKinds.push_back(state_.EnemyKind);
        // The survivors are written back here, inside the host's call, so a test that finds no
        // "results" in the log also knows that this write-back did not run.
        ReadBattleResult(state_, outcome, battle);
        return !realmFallsInResults;
    }
    void ShowBattleFailed(TableText text) override {
        calls.emplace_back("failed " + std::to_string(text.Entry));
    }

  private:
    GameState& state_;
};

class BattleHandOverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("thornmere_handover");
        // Clears what an aborted earlier run may have left, since a stale status or outcome file
        // would be read as this battle's.
        fs::remove_all(root_);
        fs::create_directories(root_);
        state.AppPath = GameFolder(root_);
        state.StageNumber = 13;
        state.PlayerAlive = Bool16::True();
        // With fades off the launch does not go through FadeOutForBattle, which is why the
        // expected log goes from "silence" straight to "start".
        state.DisplaySettings.FadesOff = Bool16::True();
        state.ArmyExists1 = Bool16::True();
        state.ArmyUnits1.Archer = 100;
        state.ArmySize1 = 100;
        state.ArmyExists2 = Bool16::True();
        state.ArmyUnits2.SwordMan = 80;
        state.ArmySize2 = 80;
    }
    void TearDown() override { fs::remove_all(root_); }

    int Status() const { return ReadBattleStatusFile(state.AppPath).record.BattleStatus; }
    bool SetupThere() const { return fs::exists(root_ / "Fight_in.vx"); }

    // The battle program's end: its outcome, then the status 2.
    void BattleOver(int16_t archers, bool writeOutcome = true) {
        if (writeOutcome) {
            BattleResultFile outcome;
            outcome.ArmyCount = 2;
            outcome.PlayerWon = 1;
            outcome.Armies[0].UnitCounts[0] = archers;
            outcome.Armies[1].ShortRoster = 1;
            // The outcome goes to disk before the status that announces it. A failed ASSERT leaves
            // only this helper, not the calling test.
            ASSERT_TRUE(WriteBattleResultFile(state.AppPath, outcome));
        }
        ASSERT_TRUE(WriteBattleStatusFile(state.AppPath, {2, std::nullopt}));
    }

    // Fills work slot 0 with a band whose size follows from its kind, 10 club men for kind 1 and
    // 30 for kind 3, so that two battles can be told apart by their counts.
    void StartOutlawBattle(uint8_t camp, uint8_t kind, const char* site = "field2") {
        state.EnemyKind = kind;
        state.SelectedArmy = camp;
        state.NeutralUnits.Force[0] = {};
        state.NeutralUnits.Force[0].ClubMan = static_cast<int16_t>(10 * kind);
        handOver.StartBattle(BattleLaunch{site, 0, 2, 0, camp, kind, 1, 30.0F});
    }

    fs::path root_;
    GameState state;
    // Declaration order matters: the host refers to the state, and the hand-over to both, so they
    // are built in this order and destroyed in reverse.
    FakeHandOverHost host{state};
    BattleHandOver handOver{state, host};
};

TEST_F(BattleHandOverTest, HandsOverPollsAndTakesTheOutcome) {
    StartOutlawBattle(1, 1);
    EXPECT_EQ(Status(), 1);
    EXPECT_TRUE(SetupThere());
    EXPECT_TRUE(host.timerOn);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"silence", "start"}));

    // The status is still 1 and the program has not ended, so this poll must change nothing.
    handOver.BattleTimer_Timer();
    EXPECT_TRUE(handOver.Busy());
    BattleOver(70);
    handOver.BattleTimer_Timer();
    EXPECT_FALSE(host.timerOn);
    EXPECT_EQ(Status(), 0);
    EXPECT_EQ(host.calls.back(), "results");
    EXPECT_EQ(state.ArmyUnits1.Archer, 70);
    EXPECT_FALSE(handOver.Busy());
}

// The battle program cannot start, ends with nothing written, or leaves an outcome that does not fit: the map
// comes back, the files go, the player is told, and the armies are as before.
TEST_F(BattleHandOverTest, ABattleWithoutAnOutcomeNeverLeavesTheMapDisabled) {
    enum class End { NotStarted, NoOutcome, ShortOutcome, ForeignOutcome };
    // The rounds share one state, host and hand-over, so each later round also proves that the
    // failure before it left the hand-over usable.
    for (End end : {End::NotStarted, End::NoOutcome, End::ShortOutcome, End::ForeignOutcome}) {
        SCOPED_TRACE(static_cast<int>(end));
        host.calls.clear();
        host.canStart = end != End::NotStarted;
        StartOutlawBattle(1, 2);
        if (end != End::NotStarted) {
            handOver.BattleTimer_Timer();
            EXPECT_TRUE(handOver.Busy());
            // The status file still says 1 here; the program's end is the only sign that no
            // outcome will come.
            if (end == End::NoOutcome) host.ended = true;
            if (end == End::ShortOutcome) {
                // The explicit length 3 keeps the zero byte, at which a plain C string would stop.
                // The temporary stream closes at the end of the statement, so the bytes are on
                // disk before the poll.
                std::ofstream(root_ / "Fight_out.vx", std::ios::binary) << std::string("\x02\x00\x01", 3);
                BattleOver(0, false);
            }
            if (end == End::ForeignOutcome) BattleOver(500); // more archers than went into the battle
            handOver.BattleTimer_Timer();
        }
        EXPECT_FALSE(handOver.Busy());
        EXPECT_FALSE(host.timerOn);
        // The message is the last call, so the map has been restored before the player is told.
        EXPECT_EQ(host.calls.back(), "failed 133");
        EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "restore"), host.calls.end());
        EXPECT_EQ(std::find(host.calls.begin(), host.calls.end(), "results"), host.calls.end());
        EXPECT_FALSE(SetupThere());
        EXPECT_FALSE(fs::exists(root_ / "Fight_out.vx"));
        EXPECT_EQ(Status(), 0);
        EXPECT_EQ(state.ArmyUnits1.Archer, 100);
        // Slot 2 belongs to the band of kind 2; it stays empty because no survivors were written
        // back.
        EXPECT_EQ(state.NeutralUnits.Force[2], RivalArmyUnits{});
    }
}

TEST_F(BattleHandOverTest, ASecondBattleWaitsForTheFirstOutcome) {
    StartOutlawBattle(1, 1);
    // Meanwhile the rival lords' turn hands over a battle of camp 2: it waits with its own work slot.
    StartOutlawBattle(2, 3, "field4");
    EXPECT_EQ(handOver.Queued(), 1U);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "start"), 1);

    BattleOver(70);
    handOver.BattleTimer_Timer();
    // The first battle's results were shown for its own enemy, then the second one went out.
    EXPECT_EQ(host.resultsKinds, std::vector<uint8_t>{1});
    // The outcome named no survivors for army 1, so the band of kind 1 ends with 0 club men and
    // not with the 30 of the waiting battle.
    EXPECT_EQ(state.NeutralUnits.Force[1].ClubMan, 0);
    // A single poll both finishes the first battle and launches the waiting one.
    EXPECT_TRUE(handOver.Busy());
    EXPECT_EQ(handOver.Queued(), 0U);
    // The folder comes from stage 13, and "_low" from full detail not being switched on in the
    // fixture.
    EXPECT_EQ(handOver.Setup().BattlefieldPath, "\\level13\\field4_low.cbf");
    EXPECT_EQ(handOver.Setup().Armies[1].UnitCounts[2], 30); // its own outlaws
    // The kind was 1 while the first results were shown, so the waiting battle's own kind and camp
    // have to be put back before it is launched.
    EXPECT_EQ(state.EnemyKind, 3);
    EXPECT_EQ(state.SelectedArmy, 2);
    EXPECT_EQ(Status(), 1);
}

TEST_F(BattleHandOverTest, AQueuedBattleIsDroppedWhenTheRealmFell) {
    // Makes ShowResults return false, the signal on which the waiting battle is discarded instead
    // of started.
    host.realmFallsInResults = true;
    StartOutlawBattle(1, 1);
    StartOutlawBattle(2, 3);
    BattleOver(70);
    handOver.BattleTimer_Timer();
    EXPECT_FALSE(handOver.Busy());
    EXPECT_EQ(handOver.Queued(), 0U);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "start"), 1);
}

} // namespace
} // namespace thornmere
