#pragma once
// A generated demo game folder of the running test's own, for the tests that run the programs over it.

#include "CampaignFiles.h"
#include "DemoFolder.h"
#include "DisplaySettings.h"
#include "support/ScratchPath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace thornmere::test {

// The folder's place (see ScratchPath).
inline std::filesystem::path ScratchGameFolderPath(std::string_view prefix) {
    return ScratchPath(prefix);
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
