/*
 * Checks what happens when a stage ends: going on to the next one, leaving for the title or
 * replaying from the first save. PlanContinue decides from stage and progress alone, while
 * ContinueStage is run against hand-over files in a temporary folder. ChooseReplay can restore the
 * first save at once, or leaves the work to RunPendingReplay when it is chosen inside a running
 * end of turn. A recording launcher takes the place of the windows and programs, and its trace
 * shows the order of the calls.
 */
#include "dialogs/StageEnd.h"

#include "core/SaveGameModule.h"
#include "support/RecordingDialogHosts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <unistd.h>

namespace thornmere {
namespace {

namespace fs = std::filesystem;
using test::RecordingLauncher;
using Strings = std::vector<std::string>;

// A game folder of its own for each test.
class StageEndFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep runs and tests apart, so parallel runs do not
        // delete each other's files.
        root_ = fs::temp_directory_path() /
                ("thornmere-stageend-" + std::to_string(::getpid()) + "-" + info->name());
        // A run that was killed never reached TearDown, and its process id can come back, so
        // leftovers are removed first.
        fs::remove_all(root_);
        fs::create_directories(root_);
        state_.AppPath = GameFolder(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(HandOverFile file, uint8_t value) {
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(WriteHandOverFile(state_.AppPath, file, value));
    }
    // A failed read, such as that of a missing file, gives nullopt and not 0, so the tests can
    // tell a file that was not written from one that holds 0.
    std::optional<int> Read(HandOverFile file) const {
        const HandOverNumber number = ReadHandOverFile(state_.AppPath, file);
        if (!number.ok()) return std::nullopt;
        return number.value;
    }

    fs::path root_;
    GameState state_;
};

TEST(StageEndPlan, EveryStageAndProgress) {
    struct Row {
        int stage;
        int camp;
        // In braces the plan reads: write camp, camp, write levelinfo, levelinfo, next program.
        // Stage 3 with progress 10 gives {false, 10, true, 4, intro}: camp stays at 10 because 4
        // would be a step back.
        ContinuePlan plan;
    };
    const std::string_view intro = kIntroProgram;
    const std::string_view outro = kOutroProgram;
    const std::vector<Row> rows = {
        {3, 10, {false, 10, true, 4, intro}}, // an earlier chapter again: the next stage, progress kept
        {3, 3, {true, 4, true, 4, intro}},
        {3, 4, {false, 4, true, 4, intro}},
        {7, 7, {true, 8, true, 8, outro}},
        {13, 13, {true, 14, true, 14, outro}},
        {13, 17, {false, 17, true, 14, outro}},
        {16, 16, {true, 17, true, 17, intro}},
        {17, 17, {false, 17, true, 17, outro}},
        {17, 16, {true, 17, true, 17, outro}},
        {18, 5, {false, 0, false, 0, kMainMenuProgram}},
        {0, 5, {false, 0, false, 0, intro}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PlanContinue(FindStageListing(row.stage), static_cast<uint8_t>(row.camp)), row.plan)
            << row.stage << " " << row.camp;
    }
    // Every campaign stage with every progress before, at and after it.
    for (int stage = 1; stage <= 17; ++stage) {
        for (const int camp : {1, stage, stage + 1, 17}) {
            const ContinuePlan plan = PlanContinue(FindStageListing(stage), static_cast<uint8_t>(camp));
            // Stage 17 is the last campaign stage, so it leads to itself: min(18, 17) is 17.
            const int next = std::min(stage + 1, 17);
            EXPECT_TRUE(plan.WriteLevelinfo);
            EXPECT_EQ(plan.Levelinfo, next) << stage;
            // Progress may rise but not fall. Stage 17 is also tried with 18, which is above the
            // cap and is left as it is.
            EXPECT_EQ(plan.WriteCamp, camp < next) << stage << " " << camp;
            EXPECT_EQ(plan.Camp, std::max(camp, next)) << stage << " " << camp;
            const bool outroFollows = stage == 7 || stage == 13 || stage == 17;
            EXPECT_EQ(plan.NextProgram, outroFollows ? outro : intro) << stage;
        }
    }
}

TEST_F(StageEndFolder, ContinueWritesTheFilesThenStartsTheNextProgram) {
    struct Row {
        int stage;
        int camp;
        int campAfter;
        std::optional<int> levelinfoAfter;
        std::string_view next;
    };
    const std::vector<Row> rows = {
        {1, 1, 2, 2, kIntroProgram},     {3, 10, 10, 4, kIntroProgram},
        {7, 7, 8, 8, kOutroProgram},     {12, 12, 13, 13, kIntroProgram},
        {13, 9, 14, 14, kOutroProgram},  {16, 16, 17, 17, kIntroProgram},
        {17, 17, 17, 17, kOutroProgram}, {18, 6, 6, std::nullopt, kMainMenuProgram},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stage);
        // The rows share one folder, so the file from the row before must go. Otherwise stage 18,
        // which writes none, would read the 17 left by stage 17.
        fs::remove(state_.AppPath.Path("\\levelinfo.vx"));
        // Starts at 1 so that the 0 read afterwards proves the file was written.
        Write(HandOverFile::LGame, 1);
        Write(HandOverFile::camp, static_cast<uint8_t>(row.camp));
        state_.StageNumber = static_cast<uint8_t>(row.stage);
        RecordingLauncher launcher;
        ContinueStage(state_, launcher);

        EXPECT_EQ(Read(HandOverFile::LGame), 0);
        EXPECT_EQ(Read(HandOverFile::camp), row.campAfter);
        EXPECT_EQ(Read(HandOverFile::levelinfo), row.levelinfoAfter);
        EXPECT_EQ(launcher.Trace,
                  (Strings{"display back", "start \\splash.vx", "start " + std::string(row.next), "end"}));
    }
}

TEST_F(StageEndFolder, AMissingProgressFileStartsNothing) {
    state_.StageNumber = 5;
    RecordingLauncher launcher;
    ContinueStage(state_, launcher);
    EXPECT_EQ(launcher.Trace, (Strings{"error \\camp.vx", "end"}));
    // LGame is written even so, while levelinfo is left alone and no program is started.
    EXPECT_EQ(Read(HandOverFile::LGame), 0);
    EXPECT_FALSE(Read(HandOverFile::levelinfo));
}

TEST_F(StageEndFolder, AProgramThatWillNotStartIsTold) {
    Write(HandOverFile::camp, 2);
    state_.StageNumber = 2;
    RecordingLauncher launcher;
    launcher.Unstartable = {"\\openingpack.vx"};
    ContinueStage(state_, launcher);
    EXPECT_EQ(launcher.Trace, (Strings{"display back", "start \\splash.vx", "start \\openingpack.vx",
                                       "program error \\openingpack.vx", "end"}));
    // The next stage is recorded even though its program did not start.
    EXPECT_EQ(Read(HandOverFile::levelinfo), 3);
}

TEST_F(StageEndFolder, ExitToTitleWritesNothing) {
    Write(HandOverFile::camp, 9);
    Write(HandOverFile::LGame, 1);
    RecordingLauncher launcher;
    ExitToTitle(launcher);
    EXPECT_EQ(launcher.Trace, (Strings{"display back", "start \\splash.vx", "start \\lobbypack.vx", "end"}));
    EXPECT_EQ(Read(HandOverFile::camp), 9);
    EXPECT_EQ(Read(HandOverFile::LGame), 1);
    EXPECT_FALSE(Read(HandOverFile::levelinfo));
}

// Adds a stage 13 game to the folder, saved with 1000 gold and played on to 77, so a test can tell
// by the gold whether the start came back.
class ReplayFolder : public StageEndFolder {
  protected:
    void SetUp() override {
        // Must come first: it sets AppPath, which the save below needs.
        StageEndFolder::SetUp();
        state_.StageNumber = 13;
        state_.SaveExtension = SaveExtensionFor(13);
        state_.PlayerAlive = Bool16::True();
        state_.Gold = 1000;
        ASSERT_EQ(WriteSaveGame(state_, kFirstSaveName), SaveResult::Saved);
        // The game went on and was lost, with a goal met on the way.
        state_.Gold = 77;
        state_.PlayerAlive = Bool16::False();
        state_.ObjectiveMet = {1, 0, 0, 0, 0};
        state_.AllObjectivesMet = Bool16::True();
    }
};

TEST_F(ReplayFolder, RestoresTheStartAndClearsTheMarks) {
    RecordingLauncher launcher;
    EXPECT_EQ(ChooseReplay(state_, launcher), ReplayOutcome::Restored);
    EXPECT_EQ(state_.Gold, 1000);
    EXPECT_TRUE(state_.PlayerAlive.isTrue());
    EXPECT_EQ(state_.ObjectiveMet, (std::array<uint8_t, 5>{}));
    EXPECT_FALSE(state_.AllObjectivesMet.isSet());
    // The map was redrawn and the windows were told to show the restored start at once.
    EXPECT_FALSE(launcher.Map.calls.empty());
    EXPECT_EQ(launcher.Trace, (Strings{"restored start shown"}));
}

TEST_F(ReplayFolder, DoesNothingWhileAnArmyWalks) {
    RecordingLauncher launcher;
    launcher.Walking = true;
    EXPECT_EQ(ChooseReplay(state_, launcher), ReplayOutcome::ArmyWalking);
    EXPECT_EQ(state_.Gold, 77);
    EXPECT_TRUE(state_.AllObjectivesMet.isTrue());
}

TEST_F(ReplayFolder, AFirstSaveOfAnotherStageOrNoneIsRefused) {
    for (const bool otherStage : {true, false}) {
        // The first round overwrites the good first save, the second removes the save folder with
        // it. A refusal leaves the gold as it was, so both rounds can share state_.
        if (otherStage) {
            GameState other;
            other.AppPath = state_.AppPath;
            other.StageNumber = 12;
            other.SaveExtension = SaveExtensionFor(13); // under this stage's name
            ASSERT_EQ(WriteSaveGame(other, kFirstSaveName), SaveResult::Saved);
        } else {
            fs::remove_all(SaveGameFolder(state_.AppPath));
        }
        RecordingLauncher launcher;
        EXPECT_EQ(ChooseReplay(state_, launcher), ReplayOutcome::Refused);
        EXPECT_EQ(launcher.Trace, (Strings{"message 1/131"}));
        EXPECT_EQ(state_.Gold, 77);
        EXPECT_EQ(state_.PendingEvent, 0);
    }
}

TEST_F(ReplayFolder, ChosenInsideTheEndOfTurnWaitsForItsEnd) {
    RecordingLauncher launcher;
    {
        // The end of turn counts as running while this scope lives. The inner block is there to
        // end it before the second RunPendingReplay, which would otherwise be turned down too.
        EndTurnScope scope(state_);
        EXPECT_EQ(ChooseReplay(state_, launcher), ReplayOutcome::Deferred);
        EXPECT_EQ(state_.Gold, 77); // the rest of the turn still sees its own state
        // Plays the part of a turn that still changes the state. The 80 is lost when the replay
        // then brings back 1000.
        state_.Gold = 80;
        EXPECT_FALSE(RunPendingReplay(state_, launcher)); // not while the turn runs
        EXPECT_EQ(state_.Gold, 80);
    }
    EXPECT_FALSE(state_.EndTurnRunning);
    EXPECT_TRUE(RunPendingReplay(state_, launcher));
    EXPECT_EQ(state_.Gold, 1000);
    EXPECT_EQ(launcher.Trace, (Strings{"restored start shown"}));
    EXPECT_FALSE(state_.AllObjectivesMet.isSet());
    EXPECT_FALSE(RunPendingReplay(state_, launcher)); // once only
}

} // namespace
} // namespace thornmere
