#pragma once
// A built program started as a player starts it, with its start-up trace on, on the offscreen platform, and
// waited for until it tells one of its marks, ends, or the bound passes; then it is stopped.

#include "StartUpTrace.h"
#include "platform/system/QtTestApp.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <filesystem>
#include <string_view>

namespace thornmere::test {

struct TracedStart {
    bool reached = false; // the mark was told within the bound
    bool ended = false;   // the program had ended when the wait was over
    QByteArray told;      // its whole error stream
};

// An empty working folder leaves the program in the test's own.
inline TracedStart StartUntilMark(const std::filesystem::path& program, std::string_view mark, int boundMs,
                                  const std::filesystem::path& workingFolder = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("THORNMERE_STARTUP_TRACE", "1");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!workingFolder.empty()) process.setWorkingDirectory(QString::fromStdString(workingFolder.string()));
    process.start(QString::fromStdString(program.string()), {});
    TracedStart start;
    if (!process.waitForStarted()) {
        start.ended = true;
        return start;
    }
    const QByteArray shown =
        QByteArray(kStartUpTracePrefix.data(), static_cast<qsizetype>(kStartUpTracePrefix.size())) +
        QByteArray(mark.data(), static_cast<qsizetype>(mark.size()));
    const bool stopped = WaitUntil(
        [&] {
            start.told += process.readAllStandardError();
            return start.told.contains(shown) || process.state() == QProcess::NotRunning;
        },
        boundMs);
    start.ended = process.state() == QProcess::NotRunning;
    start.reached = stopped && start.told.contains(shown);
    process.kill();
    process.waitForFinished(10000);
    start.told += process.readAllStandardError();
    return start;
}

} // namespace thornmere::test
