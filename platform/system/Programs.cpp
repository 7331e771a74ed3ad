/*
 * Starts a program detached from this one and later tells, from its /proc entry, whether that same
 * process still runs. StartGameProgram reads the start time once and stores it with the pid in a
 * StartedProgram; HasEnded reads the entry afresh and compares. Both go through ReadProcessStat,
 * which fetches the line, and ParseProcessStat, which works on text alone.
 */
#include "Programs.h"

#include <QFile>
#include <QProcess>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace thornmere {

namespace {

std::optional<ProcessStat> ReadProcessStat(int64_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    return ParseProcessStat(line);
}

} // namespace

std::optional<ProcessStat> ParseProcessStat(std::string_view statLine) {
    // "pid (comm) state ppid ...": the name may hold spaces and parentheses, so fields count from the last
    // ')'.
    const std::size_t close = statLine.rfind(')');
    // The fields are counted by hand: in "42 (a b) S 1 ..." the text after the last ')' starts
    // with S as field 3, and 1 is field 4.
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view rest = statLine.substr(close + 1);
    // rest holds fields 3 onwards; field 22 is the start time.
    int field = 2;
    std::optional<char> state;
    while (!rest.empty()) {
        const std::size_t begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos) break;
        rest.remove_prefix(begin);
        // The last field has no space after it: find then gives npos, and the minimum is the
        // rest's length.
        const std::size_t end = std::min(rest.find(' '), rest.size());
        const std::string_view value = rest.substr(0, end);
        ++field;
        if (field == 3) state = value.empty() ? '\0' : value.front();
        if (field == 22) {
            uint64_t startTime = 0;
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), startTime);
            // A start time with trailing characters or out of range refuses the whole line.
            if (ec != std::errc() || ptr != value.data() + value.size() || !state) return std::nullopt;
            return ProcessStat{*state, startTime};
        }
        rest.remove_prefix(end);
    }
    return std::nullopt;
}

bool StartedProgram::HasEnded() const {
    const auto stat = ReadProcessStat(pid_);
    // An entry that cannot be read counts as ended.
    if (!stat) return true;
    if (stat->state == 'Z' || stat->state == 'X') return true;
    // A stored 0 switches the comparison off, so the pid alone then decides.
    return startTime_ != 0 && stat->startTime != startTime_;
}

std::optional<StartedProgram> StartGameProgram(const GameFolder& appPath, std::string_view fileName) {
    const QString program = QFile::decodeName(appPath.Path(fileName).c_str());
    const QString folder = QFile::decodeName(appPath.Root().c_str());
    qint64 pid = 0;
    if (!QProcess::startDetached(program, {}, folder, &pid) || pid <= 0) return std::nullopt;
    const auto stat = ReadProcessStat(pid);
    return StartedProgram(pid, stat ? stat->startTime : 0);
}

void EndProgramNow(int exitCode) {
    // _Exit need not flush the C streams, so their pending output is written first.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace thornmere
