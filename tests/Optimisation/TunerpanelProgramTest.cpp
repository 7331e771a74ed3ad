// The tunerpanel program itself, run from a scratch game folder that holds a copy of it.

#include "SingleInstance.h"
#include "platform/system/QtTestApp.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

// Returns without waiting for the program to be up; the caller does that. The process belongs to
// owner, whose destruction also kills a program still running. The offscreen platform lets the
// window open without a display.
QProcess* Start(const fs::path& program, QObject* owner) {
    auto* process = new QProcess(owner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LSAN_OPTIONS", "suppressions=" THORNMERE_TESTS_SOURCE_DIR "/lsan.supp");
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QFile::decodeName(program.c_str()), {});
    return process;
}

TEST(TunerpanelProgram, ASecondInstanceEndsAtOnceAndWritesNothing) {
    QTemporaryDir dir;
    const fs::path root = QFile::encodeName(dir.path()).toStdString();
    const fs::path program = root / "tunerpanel";
    fs::copy_file(THORNMERE_TUNERPANEL, program);
    const std::string record(23, '\x11');
    std::ofstream(root / "Optim.vx", std::ios::binary) << record;

    // Declared after dir and so destroyed before it: the programs are gone when their folder is
    // removed.
    QObject owner;
    QProcess* first = Start(program, &owner);
    ASSERT_TRUE(first->waitForStarted(10000));
    const QString lock = SingleInstance::LockFileFor(QFile::decodeName(program.c_str()));
    // A started process need not hold its lock yet. Without this wait the second program could
    // take the lock and stay open as the first instance.
    ASSERT_TRUE(test::WaitUntil([&] { return QFile::exists(lock); }, 30000)) << lock.toStdString();

    QProcess* second = Start(program, &owner);
    ASSERT_TRUE(second->waitForFinished(30000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);

    // The first one is still open, waiting for the player.
    EXPECT_EQ(first->state(), QProcess::Running);
    // Killed instead of closed, so it cannot save on its way out, and waited for before the 23
    // bytes are read back.
    first->kill();
    first->waitForFinished();
    std::ifstream in(root / "Optim.vx", std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(after, record);
}

} // namespace
} // namespace thornmere
