// Start-up time and peak memory of the programs, each against an empty Qt window started just before it.
// The programs run optimised on a fresh demo game folder with THORNMERE_STARTUP_TRACE set, which makes them
// tell on their error stream when a window has been painted; the stage program's first save is seen when its
// file appears. After the last mark the program is killed and its peak memory taken from the kernel. Prints
// every figure against its goal and asserts nothing. Then every program starts once more on a folder whose
// every text entry is of the longest length a table keeps, beside the same program on the demo folder.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kTracePrefix = "thornmere-startup ";
constexpr std::string_view kFirstSave = "first-save";
constexpr int kWarmUpRuns = 2;
constexpr int kRuns = 9;
constexpr double kTimeoutSeconds = 30;
// The loading timer the stage program waits for before its set-up, which no optimisation can take out.
constexpr double kLoadingTimerMs = 100;

struct RunResult {
    std::map<std::string, double, std::less<>> marksMs; // mark → milliseconds from launch
    double peakMiB = 0;
};

// Starts the program, waits for every mark (a line on its error stream, or the first save's file), kills it
// and takes its peak resident memory.
std::optional<RunResult> RunProgram(const fs::path& program, const std::vector<std::string>& marks,
                                    const fs::path& firstSaveFile) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    const Clock::time_point launch = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        ::dup2(fds[1], STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDOUT_FILENO);
        ::setenv("THORNMERE_STARTUP_TRACE", "1", 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);

    RunResult result;
    const auto elapsedMs = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - launch).count();
    };
    const auto wanted = [&](std::string_view mark) {
        return std::find(marks.begin(), marks.end(), mark) != marks.end() && !result.marksMs.contains(mark);
    };
    std::string pending;
    bool open = true;
    while (result.marksMs.size() < marks.size() && elapsedMs() < kTimeoutSeconds * 1000) {
        pollfd waiting{.fd = fds[0], .events = POLLIN, .revents = 0};
        const int ready = open ? ::poll(&waiting, 1, 1) : (::usleep(1000), 0);
        if (ready > 0) {
            char buffer[4096];
            const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
            if (got <= 0) {
                open = false;
            } else {
                pending.append(buffer, static_cast<std::size_t>(got));
                for (std::size_t end; (end = pending.find('\n')) != std::string::npos;
                     pending.erase(0, end + 1)) {
                    const std::string_view line(pending.data(), end);
                    if (!line.starts_with(kTracePrefix)) continue;
                    const std::string mark(line.substr(kTracePrefix.size()));
                    if (wanted(mark)) result.marksMs[mark] = elapsedMs();
                }
            }
        }
        if (wanted(kFirstSave) && fs::exists(firstSaveFile))
            result.marksMs[std::string(kFirstSave)] = elapsedMs();
        if (!open && ::waitpid(pid, nullptr, WNOHANG) == pid) {
            ::close(fds[0]);
            return std::nullopt; // ended before its marks
        }
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    ::close(fds[0]);
    if (result.marksMs.size() < marks.size()) return std::nullopt;
    result.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return result;
}

// The programs started on a folder of the longest texts, and the window each shows first.
struct LongTextProgram {
    std::string_view file;
    std::string_view mark;
};
constexpr LongTextProgram kLongTextPrograms[] = {{"lobbypack.vx", "title-shown"},
                                                 {"tunerpanel", "window-shown"},
                                                 {"stage13pack.vx", "map-interactive"},
                                                 {"trainingpack.vx", "map-interactive"}};
constexpr int kLongTextRuns = 5;

bool RunAndWait(const std::vector<std::string>& arguments) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Spread {
    double median = 0, low = 0, high = 0;
};

Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

// One figure of a program: a mark's time, or the peak memory when the mark is empty, as a ratio to the empty
// window's figure of the same pair after taking off what the program must wait by design.
struct Figure {
    std::string_view label;
    std::string_view mark; // empty: the peak memory
    double allowanceMs = 0;
    double goal = 0; // 0: no goal
};

struct Program {
    std::string_view file;
    std::vector<std::string> marks;
    std::vector<Figure> figures;
    std::string_view firstSave = {}; // the first save's file in "Save Game", for a stage program
};

// A stage program's three figures, against the same goals whatever the size of its map.
Program StageProgram(std::string_view file, std::string_view firstSave, std::string_view first,
                     std::string_view interactive, std::string_view memory) {
    return {file,
            {"first-save", "map-interactive"},
            {{first, "first-save", kLoadingTimerMs, 2},
             {interactive, "map-interactive", kLoadingTimerMs, 3},
             {memory, "", 0, 2.5}},
            firstSave};
}

// Stage 13, and the smallest and largest maps: stage 17's and stage 15's.
std::vector<Program> Programs() {
    return {
        StageProgram("stage13pack.vx", "FirstSave.s13", "stage13pack launch -> first save",
                     "stage13pack launch -> interactive map", "stage13pack peak memory on the map"),
        StageProgram("stage17pack.vx", "FirstSave.s17", "stage17pack launch -> first save",
                     "stage17pack launch -> interactive map", "stage17pack peak memory on the map"),
        StageProgram("stage15pack.vx", "FirstSave.s15", "stage15pack launch -> first save",
                     "stage15pack launch -> interactive map", "stage15pack peak memory on the map"),
        {"lobbypack.vx",
         {"title-shown"},
         {{"lobbypack launch -> title shown", "title-shown", 0, 2}, {"lobbypack peak memory", "", 0, 0}}},
        {"tunerpanel",
         {"window-shown"},
         {{"tunerpanel launch -> window shown", "window-shown", 0, 2}, {"tunerpanel peak memory", "", 0, 0}}},
    };
}

struct Pair {
    RunResult empty;
    RunResult program;
};

double ValueOf(const RunResult& run, std::string_view mark) {
    if (mark.empty()) return run.peakMiB;
    const auto found = run.marksMs.find(mark);
    return found == run.marksMs.end() ? 0 : found->second;
}

void PrintFigure(const Figure& figure, const std::vector<Pair>& pairs) {
    std::vector<double> values;
    std::vector<double> ratios;
    const std::string_view emptyMark = figure.mark.empty() ? "" : "window-shown";
    for (const Pair& pair : pairs) {
        values.push_back(ValueOf(pair.program, figure.mark));
        ratios.push_back((ValueOf(pair.program, figure.mark) - figure.allowanceMs) /
                         ValueOf(pair.empty, emptyMark));
    }
    const Spread value = SpreadOf(values);
    const Spread ratio = SpreadOf(ratios);
    const char* unit = figure.mark.empty() ? "MiB" : "ms";
    std::string measure =
        figure.allowanceMs > 0
            ? "(less " + std::to_string(static_cast<int>(figure.allowanceMs)) + " ms) / empty"
            : "/ empty";
    std::printf("%-40s %7.1f %-3s [%6.1f-%6.1f]  %-18s %5.2f [%5.2f-%5.2f]",
                std::string(figure.label).c_str(), value.median, unit, value.low, value.high, measure.c_str(),
                ratio.median, ratio.low, ratio.high);
    if (figure.goal > 0)
        std::printf("  goal <= %g: %s", figure.goal, ratio.median <= figure.goal ? "met" : "NOT MET");
    std::printf("\n");
}

// Each program's launch to its first window on the demo folder and on the folder of the longest texts, runs
// of the two taken in turn after a warm-up of each.
void PrintLongTexts(const fs::path& demoFolder, const fs::path& longFolder) {
    std::printf("start-up on every text entry at the longest kept length: %d runs of each, median [range]\n",
                kLongTextRuns);
    for (const LongTextProgram& program : kLongTextPrograms) {
        const std::vector<std::string> marks = {std::string(program.mark)};
        std::vector<double> demo;
        std::vector<double> longest;
        bool reached = true;
        for (int run = 0; run < 1 + kLongTextRuns && reached; ++run) {
            const std::optional<RunResult> onDemo = RunProgram(demoFolder / program.file, marks, {});
            const std::optional<RunResult> onLong = RunProgram(longFolder / program.file, marks, {});
            reached = onDemo && onLong;
            if (reached && run > 0) {
                demo.push_back(ValueOf(*onDemo, program.mark));
                longest.push_back(ValueOf(*onLong, program.mark));
            }
        }
        const std::string label = std::string(program.file) + " launch -> " + std::string(program.mark);
        if (!reached) {
            std::printf("%-40s did not reach its mark within %.0f s\n", label.c_str(), kTimeoutSeconds);
            continue;
        }
        const Spread onDemo = SpreadOf(demo);
        const Spread onLong = SpreadOf(longest);
        std::printf(
            "%-40s demo texts %7.1f ms [%6.1f-%6.1f], longest texts %7.1f ms [%6.1f-%6.1f], ratio %5.2f\n",
            label.c_str(), onDemo.median, onDemo.low, onDemo.high, onLong.median, onLong.low, onLong.high,
            onLong.median / onDemo.median);
    }
}

// The machine's load average over the last minute, or -1 when the system does not tell.
double LoadAverage() {
    double load = -1;
    return ::getloadavg(&load, 1) == 1 ? load : -1;
}

} // namespace

int main(int argc, char** argv) {
    // The benchmark step passes Google Benchmark's options to every benchmark; this one takes none.
    (void)argc;
    (void)argv;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    char scratch[] = "/tmp/thornmere-startup-XXXXXX";
    if (::mkdtemp(scratch) == nullptr) {
        std::printf("start-up benchmark: no scratch folder: %s\n", std::strerror(errno));
        return 0;
    }
    const fs::path folder = scratch;
    const fs::path longFolder = folder / "longest-texts";
    const fs::path built = THORNMERE_BENCH_GAME_DIR;
    std::error_code ec;
    bool ready = RunAndWait({THORNMERE_BENCH_DEMO_MAKER, folder.string()}) &&
                 RunAndWait({THORNMERE_BENCH_DEMO_MAKER, longFolder.string(), "--longest-texts"});
    const std::vector<Program> programs = Programs();
    for (const Program& program : programs) {
        fs::copy_file(built / program.file, folder / program.file, fs::copy_options::overwrite_existing, ec);
        ready = ready && !ec;
    }
    for (const fs::path& into : {folder, longFolder}) {
        // The media module the programs load from beside themselves, as in every game folder.
        fs::copy_file(built / THORNMERE_BENCH_MEDIA_MODULE, into / THORNMERE_BENCH_MEDIA_MODULE,
                      fs::copy_options::overwrite_existing, ec);
        ready = ready && !ec;
        for (const LongTextProgram& program : kLongTextPrograms) {
            fs::copy_file(built / program.file, into / program.file, fs::copy_options::overwrite_existing,
                          ec);
            ready = ready && !ec;
        }
    }
    // The campaign opened as far as its last stage, so that the later stages start (the demo folder's is at
    // 13).
    if (FILE* camp = std::fopen((folder / "camp.vx").c_str(), "wb")) {
        ready = ready && std::fputs("17\r\n", camp) >= 0;
        ready = std::fclose(camp) == 0 && ready;
    } else {
        ready = false;
    }
    if (!ready) {
        std::printf("start-up benchmark: could not make the game folders in %s\n", folder.c_str());
        fs::remove_all(folder, ec);
        return 0;
    }
    const fs::path emptyWindow = THORNMERE_BENCH_EMPTY_WINDOW;

    const double loadBefore = LoadAverage();
    std::map<std::string_view, std::vector<Pair>> pairs;
    for (int run = 0; run < kWarmUpRuns + kRuns; ++run) {
        for (const Program& program : programs) {
            const fs::path firstSave =
                program.firstSave.empty() ? fs::path() : folder / "Save Game" / program.firstSave;
            if (!firstSave.empty()) fs::remove(firstSave, ec);
            const std::optional<RunResult> empty = RunProgram(emptyWindow, {"window-shown"}, {});
            const std::optional<RunResult> measured =
                RunProgram(folder / program.file, program.marks, firstSave);
            if (!empty || !measured) {
                std::printf("start-up benchmark: %s did not reach its marks\n",
                            std::string(program.file).c_str());
                fs::remove_all(folder, ec);
                return 0;
            }
            if (run >= kWarmUpRuns) pairs[program.file].push_back({*empty, *measured});
        }
    }

    std::vector<Pair> allPairs;
    for (const auto& [file, list] : pairs) allPairs.insert(allPairs.end(), list.begin(), list.end());
    std::vector<double> emptyShown;
    std::vector<double> emptyMemory;
    for (const Pair& pair : allPairs) {
        emptyShown.push_back(ValueOf(pair.empty, "window-shown"));
        emptyMemory.push_back(pair.empty.peakMiB);
    }
    const Spread shown = SpreadOf(emptyShown);
    const Spread memory = SpreadOf(emptyMemory);
    std::printf("start-up: %d runs of each program after %d warm-ups, each paired with an empty Qt window "
                "(platform %s); median [range]\n",
                kRuns, kWarmUpRuns, std::getenv("QT_QPA_PLATFORM"));
    // Other work on the machine spreads the times: the figures say how busy it was.
    std::printf("load average before the runs %.2f, after them %.2f\n", loadBefore, LoadAverage());
    std::printf("%-40s %7.1f ms  [%6.1f-%6.1f]\n", "empty Qt window launch -> shown", shown.median, shown.low,
                shown.high);
    std::printf("%-40s %7.1f MiB [%6.1f-%6.1f]\n", "empty Qt window peak memory", memory.median, memory.low,
                memory.high);
    for (const Program& program : programs) {
        for (const Figure& figure : program.figures) PrintFigure(figure, pairs[program.file]);
    }
    PrintLongTexts(folder, longFolder);
    fs::remove_all(folder, ec);
    return 0;
}
