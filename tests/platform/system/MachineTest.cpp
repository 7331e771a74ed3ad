/*
 * Checks the parts that deal with the machine: the lock that keeps a program to one instance,
 * starting programs and seeing them end, processor details, the game's screen mode and its fonts.
 * The lock and program tests use real processes and temporary folders, and wait for a sign from
 * the other process before they check anything. The processor parsers get fixed sample text
 * instead, so their results don't depend on the machine. The font tests need the named faces to be
 * installed.
 */
#include "DisplayMode.h"
#include "GameFonts.h"
#include "ProcessorInfo.h"
#include "Programs.h"
#include "SingleInstance.h"
#include "VarnControls.h"
#include "platform/system/QtTestApp.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace thornmere {
namespace {

// Both objects live in one process, so the lock has to keep apart two holders there too, not just
// two processes. After the release the roles are swapped: the former holder is now the one
// refused.
TEST(SingleInstanceTest, ASecondInstanceIsRefusedUntilTheFirstEnds) {
    QTemporaryDir dir;
    const QString lock = dir.path() + "/program.lock";
    SingleInstance first(lock);
    SingleInstance second(lock);
    EXPECT_TRUE(first.TryAcquire());
    EXPECT_FALSE(second.TryAcquire());
    first.Release();
    EXPECT_TRUE(second.TryAcquire());
    EXPECT_FALSE(first.TryAcquire());
}

// Another process that holds the lock refuses this one; once it is gone, killed without releasing anything,
// the lock is free at once; and a program the holder started does not keep it after the holder lets go.
TEST(SingleInstanceTest, TheLockLastsAsLongAsTheProcessThatTookIt) {
    QTemporaryDir dir;
    const QString lock = dir.path() + "/program.lock";
    // The child reports through this pipe whether it got the lock. The parent's read blocks until
    // that byte comes, so its own attempt can't run before the child's.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        SingleInstance held(lock);
        const char taken = held.TryAcquire() ? '1' : '0';
        (void)!::write(ready[1], &taken, 1);
        ::pause(); // killed by the test, never releasing
        ::_exit(0);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(taken, '1');
    SingleInstance mine(lock);
    EXPECT_FALSE(mine.TryAcquire());
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // The waitpid before this makes sure that the holder is really gone, since kill returns
    // without waiting for the process to end.
    EXPECT_TRUE(mine.TryAcquire());

    // The program is started while this process holds the lock, and sleeps for 30 seconds, long
    // past the next attempt. If it had inherited the lock, that attempt would be refused.
    qint64 started = 0;
    ASSERT_TRUE(QProcess::startDetached("sleep", {"30"}, QString(), &started));
    mine.Release();
    SingleInstance next(lock);
    EXPECT_TRUE(next.TryAcquire()) << "the started program keeps the lock";
    ::kill(static_cast<pid_t>(started), SIGKILL);
}

// A link and a path with "./" in it lead to the same lock as the plain path, while another file
// name gets its own. That other file is never created, so a lock name can be asked for without it.
TEST(SingleInstanceTest, TheLockIsThatOfTheProgramFileWhereverItIsCalledFrom) {
    QTemporaryDir dir;
    QFile program(dir.path() + "/stage13pack.vx");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    ASSERT_TRUE(QFile::link(program.fileName(), dir.path() + "/link.vx"));

    const QString lock = SingleInstance::LockFileFor(program.fileName());
    EXPECT_EQ(SingleInstance::LockFileFor(dir.path() + "/link.vx"), lock);
    EXPECT_EQ(SingleInstance::LockFileFor(dir.path() + "/./stage13pack.vx"), lock);
    EXPECT_NE(SingleInstance::LockFileFor(dir.path() + "/stage14pack.vx"), lock);
}

class ProgramsTest : public ::testing::Test {
  protected:
    // Without the executable flag the script exists but can't be run, which is the second failure
    // case below. A failed ASSERT here ends just this helper, not the test that called it.
    void WriteScript(const QString& name, const QByteArray& body, bool executable) {
        QFile script(dir_.path() + "/" + name);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body);
        script.close();
        if (executable) script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    [[nodiscard]] bool Exists(const QString& name) const {
        return QFileInfo::exists(dir_.path() + "/" + name);
    }

    // Has to stay above folder_, which is built from its path: members are initialised in the
    // order they are declared.
    QTemporaryDir dir_;
    GameFolder folder_{dir_.path().toStdString()};
};

TEST_F(ProgramsTest, AProgramStartsInTheGameFolderAndItsEndIsSeen) {
    // It marks its start in its working folder and ends when told to by a file there.
    WriteScript("Battle.vx", "touch started\nwhile [ ! -e stop ]; do sleep 0.05; done\n", true);
    // The name differs from the script's in case and has a leading backslash, so the start also
    // depends on the folder's own name lookup.
    const auto program = StartGameProgram(folder_, "\\battle.vx");
    ASSERT_TRUE(program.has_value());
    EXPECT_GT(program->Pid(), 0);
    // The script touches a relative name, so the file shows up here only if the program runs in
    // the game folder.
    ASSERT_TRUE(test::WaitUntil([this] { return Exists("started"); }));
    // The script loops until a file named stop exists, so it can't have ended yet.
    EXPECT_FALSE(program->HasEnded());

    QFile stop(dir_.path() + "/stop");
    ASSERT_TRUE(stop.open(QIODevice::WriteOnly));
    stop.close();
    EXPECT_TRUE(test::WaitUntil([&] { return program->HasEnded(); }, 10000));
}

// Both a missing file and one without the right to execute give an empty result from the start
// call itself.
TEST_F(ProgramsTest, AProgramThatCannotStartIsReported) {
    WriteScript("notrunnable.vx", "exit 0\n", false);
    for (const char* name : {"missing.vx", "notrunnable.vx"})
        EXPECT_FALSE(StartGameProgram(folder_, name).has_value()) << name;
}

// The name holds ") " itself, so the state has to be looked for after the last bracket; after the
// first one it would read 'n' instead of 'S'. The start time is field 22 of the line, counting the
// process number as 1 and the whole name as 2. A line that stops before it gives no result, even
// though its state can be read.
TEST(ProcessStatTest, FieldsCountFromTheEndOfTheProgramName) {
    const std::string line = "4242 (odd ) name) S 1 4242 4242 0 -1 4194560 120 0 0 0 1 2 0 0 20 0 1 0 "
                             "987654 2453504 200 18446744073709551615";
    const auto stat = ParseProcessStat(line);
    ASSERT_TRUE(stat.has_value());
    EXPECT_EQ(stat->state, 'S');
    EXPECT_EQ(stat->startTime, 987654u);
    EXPECT_FALSE(ParseProcessStat("4242 (short) Z 1 2 3").has_value());
    EXPECT_FALSE(ParseProcessStat("").has_value());
}

TEST(ProcessorInfoTest, NameAndSpeedOfTheLastProcessor) {
    const char* sample = "processor\t: 0\n"
                         "vendor_id\t: SampleVendor\n"
                         "model name\t: Sample CPU Model 1000 @ 2.40GHz\n"
                         "cpu MHz\t\t: 800.000\n"
                         "\n"
                         "processor\t: 1\n"
                         "model name\t: Sample CPU Model 2000 @ 1.60GHz\n"
                         "cpu MHz\t\t: 1599.600\n"
                         "flags\t\t: fpu vme: de\n";
    // The second processor's values replace the first's, and 1599.600 is rounded to 1600, not cut
    // to 1599.
    const ProcessorInfo info = ParseCpuInfo(sample);
    EXPECT_EQ(info.name, "Sample CPU Model 2000 @ 1.60GHz");
    EXPECT_EQ(info.mhz, 1600);

    // A missing name stays empty and a speed that isn't a number counts as 0.
    const ProcessorInfo none = ParseCpuInfo("processor\t: 0\nHardware\t: board\ncpu MHz\t: fast\n");
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.mhz, 0);
}

TEST(ProcessorInfoTest, TheMaximumFrequencyWinsOverTheCurrentSpeed) {
    struct Row {
        const char* text = nullptr;
        std::optional<int> mhz;
    };
    // The text is in kHz and the result in MHz, so 3400000 gives 3400. Empty, negative or partly
    // numeric text gives no value, which is kept apart from a speed of 0.
    const Row rows[] = {{"3400000\n", 3400},
                        {"1599499", 1599},
                        {"", std::nullopt},
                        {"-5", std::nullopt},
                        {"12ab", std::nullopt}};
    for (const Row& row : rows) EXPECT_EQ(ParseMaxFrequency(row.text), row.mhz) << row.text;

    QTemporaryDir dir;
    const std::filesystem::path cpuinfo = dir.path().toStdString() + "/cpuinfo";
    const std::filesystem::path maxFrequency = dir.path().toStdString() + "/cpuinfo_max_freq";
    std::ofstream(cpuinfo) << "model name\t: Sample CPU\ncpu MHz\t\t: 800.000\n";
    // The second file doesn't exist yet, so the speed comes from cpuinfo. Once it is written, its
    // 2800 wins over the 800 there, while the name still comes from cpuinfo.
    EXPECT_EQ(ReadProcessorInfo(cpuinfo, maxFrequency).mhz, 800); // no cpufreq on this machine
    std::ofstream(maxFrequency) << "2800000\n";
    const ProcessorInfo info = ReadProcessorInfo(cpuinfo, maxFrequency);
    EXPECT_EQ(info.name, "Sample CPU");
    EXPECT_EQ(info.mhz, 2800);
    EXPECT_EQ(ReadProcessorInfo(dir.path().toStdString() + "/none", dir.path().toStdString() + "/none").mhz,
              0);
}

TEST(DisplayModeTest, ARequestSetsTheGameScreenUnlessNoScreenCouldShowIt) {
    DisplayMode mode(QSize(1920, 1080));
    EXPECT_EQ(mode.ScreenSize(), QSize(1920, 1080));
    struct Row {
        int width = 0;
        int height = 0;
        int bits = 0;
        bool taken = false;
        QSize after;
    };
    // The rows run in order on one mode, so a refused request must leave the size of the last one
    // taken: 800x600 at 15 bits and a width of 0 both leave 1024x768.
    const Row rows[] = {
        {1024, 768, 16, true, {1024, 768}}, {1024, 768, 32, true, {1024, 768}},
        {800, 600, 15, false, {1024, 768}}, {0, 600, 32, false, {1024, 768}},
        {1280, 960, 32, true, {1280, 960}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(mode.Request(row.width, row.height, row.bits), row.taken) << row.width << "x" << row.height;
        EXPECT_EQ(mode.ScreenSize(), row.after);
    }
    EXPECT_EQ(mode.BitsPerPixel(), 32);
}

TEST(DisplayModeTest, TheOffscreenScreenReadsNinetySixPixelsPerInch) {
    EXPECT_EQ(PixelsPerInch(), 96);
    EXPECT_FALSE(DisplayMode::OfPrimaryScreen().ScreenSize().isEmpty());
}

// The captions are sized for these faces: with another machine default (fontconfig prefers Nimbus Sans where
// URW's fonts are installed and DejaVu is not) numbers overflow their labels and captions are cut.
TEST(GameFontsTest, EveryFaceTheProgramsDrawWithIsInstalledAndDrawsTheirTexts) {
    // The missing faces are joined into one text, so that a failure prints their names.
    EXPECT_EQ(MissingGameFaces().join(", ").toStdString(), "")
        << "install fonts-dejavu-core and fonts-urw-base35 (scripts/install-deps.sh)";
    InstallGameFonts();
    const struct {
        QFont font;
        QString face;
    } cases[] = {
        {QGuiApplication::font(), "DejaVu Sans"},
        {VarnFont(), "DejaVu Serif"},
        {QFont("MS Sans Serif", 15), "DejaVu Sans"},
        {QFont("ZapfChan Bd BT", 12), "Z003"},
    };
    // QFont::family gives the name asked for, QFontInfo the face it is really drawn with, so the
    // substitution shows only in the second.
    for (const auto& row : cases) {
        // The database may add the foundry ("Z003 [urw]") when several hold the family.
        EXPECT_TRUE(QFontInfo(row.font).family().startsWith(row.face))
            << row.font.family().toStdString() << " draws with "
            << QFontInfo(row.font).family().toStdString();
    }
}

TEST(GameFontsTest, TheDisplayFontIsDrawnWithItsMetricCompatibleSubstitute) {
    InstallGameFonts();
    EXPECT_TRUE(FontAvailable("ZapfChan Bd BT"));
    EXPECT_EQ(ResolveFontFamily("ZapfChan Bd BT"), "Z003");
    // The database may add the foundry ("Z003 [urw]") when several hold the family.
    EXPECT_TRUE(QFontInfo(QFont("ZapfChan Bd BT", 12)).family().startsWith("Z003"));

    // An unknown family isn't available and resolves to the application's own font.
    EXPECT_FALSE(FontAvailable("No Such Font Family"));
    EXPECT_EQ(ResolveFontFamily("No Such Font Family"), QGuiApplication::font().family());
}

} // namespace
} // namespace thornmere
