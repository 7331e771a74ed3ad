#pragma once
// A scratch folder's place for the running test: its name holds the process and the test, so that two runs of
// one suite on a machine never share it. A parameterised test's name ("TheGoalWins/Stage7") stays one folder
// name, so that removing the folder leaves nothing behind in the temporary folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace thornmere::test {

inline std::filesystem::path ScratchPath(std::string_view prefix) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    return std::filesystem::temp_directory_path() /
           (std::string(prefix) + "_" + std::to_string(::getpid()) + "_" + test);
}

} // namespace thornmere::test
