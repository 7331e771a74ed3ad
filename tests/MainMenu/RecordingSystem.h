/*
 * Turns each request into one text entry in a shared list, arguments included, so tests can
 * compare order and values as plain strings.
 */
#pragma once
// A launcher system that records what lobbypack asks of the machine, in order.

#include "LauncherRules.h"

#include <string>
#include <vector>

namespace thornmere::lobby::test {

class RecordingSystem : public LauncherSystem {
  public:
    void HandDisplayBack() override { calls.emplace_back("display back"); }
    // The entry is added whatever startWorks says, so a failed start is recorded too.
    bool StartProgram(std::string_view file) override {
        calls.push_back("start " + std::string(file));
        return startWorks;
    }
    // Returns to the caller, so requests made after the end are still recorded.
    void EndLauncher() override {
        calls.emplace_back("end");
        ended = true;
    }
    void ShowMessage(std::string_view text) override { calls.push_back("message " + std::string(text)); }
    void RequestDisplayMode(int width, int height, int bitsPerPixel) override {
        // For example, 640, 480 and 16 give "mode 640x480x16".
        calls.push_back("mode " + std::to_string(width) + "x" + std::to_string(height) + "x" +
                        std::to_string(bitsPerPixel));
    }

    std::vector<std::string> calls;
    bool ended = false;
    bool startWorks = true;
};

} // namespace thornmere::lobby::test
