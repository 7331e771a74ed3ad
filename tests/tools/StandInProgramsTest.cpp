// The stand-in programs themselves, each run from a scratch game folder that holds a copy of it: they find
// their files beside their program file, as in the game.

#include "BattleFiles.h"
#include "CampaignFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

// A temporary folder that plays the game folder for one test. Programs are copied or faked into it
// and hand-over files are written there, then Run starts a program and Started looks for the trace
// a follow-up program left. The folder goes away with the object, so no test sees another's files.
class ScratchGame {
  public:
    ScratchGame() : folder_(QFile::encodeName(dir_.path()).toStdString()) {}

    [[nodiscard]] const GameFolder& Folder() const { return folder_; }

    // A copy of a built program under the name the game starts it by.
    fs::path Install(const char* builtProgram, const char* name) const {
        fs::path target = folder_.Root() / name;
        // The copy takes the file's permissions along, so the installed program stays executable.
        // A failed copy throws and so fails the test.
        fs::copy_file(builtProgram, target, fs::copy_options::overwrite_existing);
        return target;
    }

    // A program that only notes, in the file "started", the name it was started by.
    void FakeProgram(const char* name) const {
        const fs::path script = folder_.Root() / name;
        // The stream is a temporary, so the script is written and closed by the end of this
        // statement, before it can be run. The script writes "started" relative to its working
        // directory, so Started finds it when the script was started with the game folder as that
        // directory.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$(basename \"$0\")\" > started\n";
        // A newly written file has no execute permission; without it the program under test could
        // not start the script.
        fs::permissions(script, fs::perms::owner_all);
    }

    // The exit code, or -1 when the program did not end within a minute.
    static int Run(const fs::path& program, const std::optional<QString>& battleOutcome = std::nullopt) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A value set in the shell that runs the tests would otherwise reach the program and
        // decide the battle. With no battleOutcome given, the variable is truly absent rather than
        // empty.
        environment.remove("THORNMERE_BATTLE_OUTCOME");
        if (battleOutcome) environment.insert("THORNMERE_BATTLE_OUTCOME", *battleOutcome);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QFile::decodeName(program.c_str()), {});
        // The wait also returns false for a program that could not be started, so that case gives
        // -1 as well.
        if (!process.waitForFinished(60000)) {
            process.kill();
            // Waits for the killed process to be gone before the QProcess is destroyed.
            process.waitForFinished();
            return -1;
        }
        // A crash counts as -1 too, so a caller testing for 0 never takes it for a normal end.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // The name in "started" once a started program has written it, or nothing within the time.
    [[nodiscard]] std::optional<std::string> Started(int milliseconds) const {
        QElapsedTimer clock;
        clock.start();
        // The file is looked at once even with a time of 0. The shell creates "started" before
        // printf fills it, so an empty file means the name is still to come and the loop goes on.
        do {
            std::ifstream in(folder_.Root() / "started");
            std::string name;
            if (in && std::getline(in, name) && !name.empty()) return name;
            QThread::msleep(20);
        } while (clock.elapsed() < milliseconds);
        return std::nullopt;
    }

  private:
    // Must stay declared before folder_, whose initializer reads the path of this directory.
    QTemporaryDir dir_;
    GameFolder folder_;
};

struct NextProgramCase {
    const char* name;
    const char* builtProgram;
    const char* installedAs;
    // Without a value no levelinfo file is written at all, which is a different case from a file
    // holding 0.
    std::optional<uint8_t> levelinfo;
    const char* starts; // nullptr: it starts nothing
    bool ok;            // ends with exit code 0
};

// GoogleTest finds this by its name and prints the case's name in a failure instead of the
// struct's bytes.
void PrintTo(const NextProgramCase& c, std::ostream* os) {
    *os << c.name;
}

class NextProgram : public ::testing::TestWithParam<NextProgramCase> {};

TEST_P(NextProgram, StartsTheProgramThatFollows) {
    const NextProgramCase& c = GetParam();
    ScratchGame game;
    const fs::path program = game.Install(c.builtProgram, c.installedAs);
    // Stages 11 and 14 are left out on purpose: the cases for a stage the folder lacks use those
    // numbers, and a fake for either would change what they test.
    for (const char* other :
         {"stage5pack.vx", "stage8pack.vx", "stage13pack.vx", "stage17pack.vx", "lobbypack.vx"})
        game.FakeProgram(other);
    if (c.levelinfo) {
        ASSERT_TRUE(WriteHandOverFile(game.Folder(), HandOverFile::levelinfo, *c.levelinfo));
    }

    const int exitCode = ScratchGame::Run(program);

    EXPECT_EQ(exitCode == 0, c.ok);
    if (c.starts != nullptr) {
        // The follow-up program runs on its own after the tested one has ended, so its note may
        // come late. Ten seconds is a ceiling, as Started returns once the name is there.
        EXPECT_EQ(game.Started(10000), std::optional<std::string>(c.starts));
    } else {
        // That nothing starts can be shown only by waiting the whole time, so this wait is kept
        // short.
        EXPECT_EQ(game.Started(300), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, NextProgram,
    ::testing::Values(NextProgramCase{"IntroGoesToTheStageOfLevelinfo", THORNMERE_OPENINGPACK,
                                      "openingpack.vx", 5, "stage5pack.vx", true},
                      NextProgramCase{"IntroGoesToTheLastStage", THORNMERE_OPENINGPACK, "openingpack.vx", 17,
                                      "stage17pack.vx", true},
                      NextProgramCase{"IntroForAStageTheFolderLacksGoesBackToTheLauncher",
                                      THORNMERE_OPENINGPACK, "openingpack.vx", 11, "lobbypack.vx", false},
                      NextProgramCase{"IntroWithoutLevelinfo", THORNMERE_OPENINGPACK, "openingpack.vx",
                                      std::nullopt, nullptr, false},
                      NextProgramCase{"IntroWithNoStageInLevelinfo", THORNMERE_OPENINGPACK, "openingpack.vx",
                                      0, nullptr, false},
                      NextProgramCase{"IntroWithAStageBeyondTheLast", THORNMERE_OPENINGPACK, "openingpack.vx",
                                      18, nullptr, false},
                      NextProgramCase{"OutroGoesToTheNextPartsFirstStage", THORNMERE_CLOSINGPACK,
                                      "closingpack.vx", 8, "stage8pack.vx", true},
                      NextProgramCase{"OutroAfterTheLastStageGoesToTheLauncher", THORNMERE_CLOSINGPACK,
                                      "closingpack.vx", 17, "lobbypack.vx", true},
                      NextProgramCase{"OutroForAStageTheFolderLacksGoesBackToTheLauncher",
                                      THORNMERE_CLOSINGPACK, "closingpack.vx", 14, "lobbypack.vx", false},
                      NextProgramCase{"OutroWithNoStageInLevelinfoGoesBackToTheLauncher",
                                      THORNMERE_CLOSINGPACK, "closingpack.vx", 0, "lobbypack.vx", false}),
    [](const auto& row) { return std::string(row.param.name); });

enum class SetUp { Short, ShortComputed, Full, FullComputed, Truncated, None };

struct BattleProgramCase {
    const char* name;
    SetUp setup;
    std::optional<QString> outcome; // THORNMERE_BATTLE_OUTCOME
    bool ok;                        // ends with exit code 0
    // When set, the test expects a newly written outcome; when empty, ok decides whether the
    // earlier outcome file must be untouched or gone.
    std::optional<int> playerWon;   // of the outcome file; nothing: no outcome file
};

void PrintTo(const BattleProgramCase& c, std::ostream* os) {
    *os << c.name;
}

class BattleProgram : public ::testing::TestWithParam<BattleProgramCase> {};

// Whatever the set-up, the battle ends with status 2; an outcome exists exactly when armies were handed over,
// and an outcome of an earlier battle never stands for this one.
TEST_P(BattleProgram, EndsTheBattleWithStatusTwo) {
    const BattleProgramCase& c = GetParam();
    ScratchGame game;
    const fs::path program = game.Install(THORNMERE_SKIRMISHPACK, "skirmishpack.vx");
    // Starts at 1 so that the 2 expected at the end must come from the program.
    ASSERT_TRUE(WriteBattleStatusFile(game.Folder(), {.BattleStatus = 1, .BattleHeartbeat = std::nullopt}));
    BattleResultFile earlier;
    earlier.ArmyCount = 1;
    // No case expects 7, so an outcome left over from here cannot pass for a new one.
    earlier.PlayerWon = 7;
    ASSERT_TRUE(WriteBattleResultFile(game.Folder(), earlier));

    BattleSetupFile full;
    full.BattlefieldPath = "\\singleplay\\field1.cbf";
    full.ArmyCount = 2;
    full.Armies[0].Name = "First Host";
    full.Armies[0].Morale = 60;
    // The first army is much the stronger, 459 units against 110 and morale 60 against 30, so the
    // computed battle has a clear winner and ComputedBattle can expect 1.
    full.Armies[0].UnitCounts = {200, 0, 100, 100, 0, 50, 0, 0, 0, 0, 5, 0, 1, 3};
    full.Armies[1].Name = "Enemy army";
    full.Armies[1].Team = 1;
    full.Armies[1].Morale = 30;
    full.Armies[1].ShortRoster = 1;
    full.Armies[1].UnitCounts = {50, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    switch (c.setup) {
    case SetUp::Short:
    case SetUp::ShortComputed:
        ASSERT_TRUE(WriteShortBattleSetupFile(
            game.Folder(),
            {.AutoCalcCode = static_cast<int16_t>(c.setup == SetUp::ShortComputed ? 505 : 0)}));
        break;
    case SetUp::Full:
    case SetUp::FullComputed:
        full.AutoCalcCode = c.setup == SetUp::FullComputed ? 505 : 0;
        ASSERT_TRUE(WriteBattleSetupFile(game.Folder(), full));
        break;
    case SetUp::Truncated:
        // The file exists but holds just two bytes, unlike None, where there is no set-up file to
        // open.
        ASSERT_TRUE(ReplaceWholeFile(game.Folder().Path(BattleSetupFileName), std::vector<uint8_t>{9, 'x'}));
        break;
    case SetUp::None:
        break;
    }

    const int exitCode = ScratchGame::Run(program, c.outcome);

    EXPECT_EQ(exitCode == 0, c.ok) << "exit code " << exitCode;
    const auto status = ReadBattleStatusFile(game.Folder());
    ASSERT_TRUE(status.ok());
    EXPECT_EQ(status.record.BattleStatus, 2);
    const auto result = ReadBattleResultFile(game.Folder());
    if (!c.playerWon) {
        // Two results are possible here. The short forms succeed and leave the earlier record as
        // it was; a truncated or missing set-up fails, and the earlier file must have been
        // removed.
        EXPECT_EQ(result.state, c.ok ? BattleFileState::Ok : BattleFileState::Missing);
        if (c.ok) {
            EXPECT_EQ(result.record, earlier); // a battle without armies leaves the file alone
        }
        return;
    }
    ASSERT_TRUE(result.ok());
    // The earlier record had an ArmyCount of 1, so 2 shows that the file was written anew.
    EXPECT_EQ(result.record.ArmyCount, 2);
    EXPECT_EQ(result.record.PlayerWon, *c.playerWon);
    EXPECT_EQ(result.record.Armies[0].ShortRoster, 0);
    // The set-up marked the second army alone, so the flag must come back at the same index.
    EXPECT_EQ(result.record.Armies[1].ShortRoster, 1);
    // The sum is tested because the cases do not fix which side bears the losses.
    EXPECT_GT(result.record.PlayerLosses + result.record.EnemyLosses, 0);
}

// BattleGivenAsLost expects 0 although the first army is the stronger, so the variable must
// outweigh the strengths. "WIN" beside the lower-case "lose" checks that capitals are accepted.
INSTANTIATE_TEST_SUITE_P(
    SetUps, BattleProgram,
    ::testing::Values(
        BattleProgramCase{"ShortFormWithAGivenOutcome", SetUp::Short, "win", true, std::nullopt},
        BattleProgramCase{"ShortFormComputed", SetUp::ShortComputed, std::nullopt, true, std::nullopt},
        BattleProgramCase{"ComputedBattle", SetUp::FullComputed, std::nullopt, true, 1},
        BattleProgramCase{"BattleGivenAsLost", SetUp::Full, "lose", true, 0},
        BattleProgramCase{"BattleGivenAsWon", SetUp::Full, "WIN", true, 1},
        BattleProgramCase{"TruncatedSetUp", SetUp::Truncated, "win", false, std::nullopt},
        BattleProgramCase{"MissingSetUp", SetUp::None, "win", false, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace thornmere
