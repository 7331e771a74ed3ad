#pragma once
// A generated demo game folder of the running test's own, for the tests that run the programs over it.

#include "CampaignFiles.h"
#include "DemoFolder.h"
#include "DisplaySettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace thornmere::test {

// The folder's place: its name holds the process and the test, so that two runs of one suite on a machine
// never share it.
// A parameterised test's name ("TheGoalWins/Stage7") stays one folder name, so that removing the folder
// leaves nothing behind.
inline std::filesystem::path ScratchGameFolderPath(std::string_view prefix) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    return std::filesystem::temp_directory_path() /
           (std::string(prefix) + "_" + std::to_string(::getpid()) + "_" + test);
}

// The campaign's four files as a folder starts with them.
struct CampaignStart {
    uint8_t camp = 1;
    uint8_t levelinfo = 1;
    uint8_t difficulty = 2;
    uint8_t loadFlag = 0;
};

// A fresh demo folder there (whatever was there before is gone) with the screen fades off, so that no
// program waits for a fade, and the campaign's files as given.
inline ::testing::AssertionResult MakeScratchGameFolder(const std::filesystem::path& root,
                                                        CampaignStart start) {
    std::filesystem::remove_all(root);
    if (!demo::MakeDemoFolder(root).empty())
        return ::testing::AssertionFailure() << "no demo folder at " << root;
    const GameFolder folder(root);
    DisplaySettings settings = ReadDisplaySettings(folder);
    settings.FadesOff = Bool16::True();
    if (!WriteDisplaySettings(folder, settings))
        return ::testing::AssertionFailure() << "no display settings";
    for (const auto& [file, value] :
         {std::pair{HandOverFile::LGame, start.loadFlag}, std::pair{HandOverFile::camp, start.camp},
          std::pair{HandOverFile::levelinfo, start.levelinfo},
          std::pair{HandOverFile::Options, start.difficulty}}) {
        if (!WriteHandOverFile(folder, file, value))
            return ::testing::AssertionFailure() << "cannot write " << HandOverFileName(file);
    }
    return ::testing::AssertionSuccess();
}

} // namespace thornmere::test
