// The programs and their media module: none links a media library (they load the module from beside their
// program file at run time), and a program started without the module beside it plays as a machine without
// sound does and says so once, where with it it says nothing.

#include "platform/system/QtTestApp.h"
#include "support/ScratchGameFolder.h"
#include "support/TracedStart.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

constexpr int kStartBoundMs = 120000; // far above a sanitized start

// The shared libraries a program file names (readelf's NEEDED entries).
std::set<std::string> NeededLibraries(const char* program) {
    QProcess readelf;
    readelf.start("readelf", {"-d", program});
    if (!readelf.waitForFinished(30000) || readelf.exitCode() != 0) return {};
    std::set<std::string> needed;
    for (const QByteArray& line : readelf.readAllStandardOutput().split('\n')) {
        if (!line.contains("(NEEDED)")) continue;
        const qsizetype open = line.indexOf('[');
        const qsizetype close = line.indexOf(']');
        if (open >= 0 && close > open) needed.insert(line.mid(open + 1, close - open - 1).toStdString());
    }
    return needed;
}

// The programs that play sounds and clips need no library that the settings editor, which plays nothing,
// does not need too.
TEST(ProgramMediaTest, NoProgramLinksAMediaLibrary) {
    const std::set<std::string> editor = NeededLibraries(THORNMERE_TUNERPANEL);
    ASSERT_TRUE(editor.contains("libQt6Widgets.so.6"));
    for (const char* program : {THORNMERE_LOBBYPACK, THORNMERE_STAGE1PACK, THORNMERE_STAGE13PACK,
                                THORNMERE_STAGE17PACK, THORNMERE_TRAININGPACK}) {
        const std::set<std::string> needed = NeededLibraries(program);
        EXPECT_FALSE(needed.empty()) << program;
        for (const std::string& library : needed) {
            EXPECT_TRUE(editor.contains(library)) << program << " needs " << library;
            for (const char* media : {"Multimedia", "gst", "pulse", "sndfile"})
                EXPECT_EQ(library.find(media), std::string::npos) << program << " needs " << library;
        }
    }
}

// lobbypack loads the module on its sound-device count's thread beside its window's load, the stage
// programs before their application object: both ways, with and without the module.
struct ModuleRow {
    const char* name;
    const char* program;
    const char* mark; // the first screen's
    bool module;      // the module beside the program
};

void PrintTo(const ModuleRow& row, std::ostream* out) {
    *out << row.name;
}

class ProgramMediaModuleTest : public ::testing::TestWithParam<ModuleRow> {
  protected:
    void SetUp() override {
        root_ = test::ScratchGameFolderPath("program_media_module");
        ASSERT_TRUE(test::MakeScratchGameFolder(root_, {.camp = 13, .levelinfo = 13}));
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_P(ProgramMediaModuleTest, TheProgramReachesItsFirstScreenAndTellsAMissingModuleOnce) {
    const ModuleRow& row = GetParam();
    const fs::path program = root_ / fs::path(row.program).filename();
    fs::copy_file(row.program, program, fs::copy_options::overwrite_existing);
    if (row.module)
        fs::copy_file(THORNMERE_MEDIA_MODULE, root_ / fs::path(THORNMERE_MEDIA_MODULE).filename());

    // Started from another working folder: the module is found beside the program file, not there.
    const test::TracedStart start =
        test::StartUntilMark(program, row.mark, kStartBoundMs, fs::temp_directory_path());
    const QByteArray& told = start.told;
    ASSERT_TRUE(start.reached && !start.ended)
        << (start.ended ? "ended" : "no first screen") << "; its error stream:\n"
        << told.right(2000).toStdString();
    EXPECT_EQ(told.count("the media module did not load"), row.module ? 0 : 1) << told.toStdString();
    EXPECT_EQ(told.count("thornmere: no sound"), row.module ? 0 : 1) << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    WithAndWithout, ProgramMediaModuleTest,
    ::testing::Values(ModuleRow{"Stage13WithTheModule", THORNMERE_STAGE13PACK, "map-interactive", true},
                      ModuleRow{"Stage13WithoutIt", THORNMERE_STAGE13PACK, "map-interactive", false},
                      ModuleRow{"LobbypackWithTheModule", THORNMERE_LOBBYPACK, "title-shown", true},
                      ModuleRow{"LobbypackWithoutIt", THORNMERE_LOBBYPACK, "title-shown", false}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace thornmere
