#pragma once
// A launcher system that records what lobbypack asks of the machine, in order ("display back", "start
// \splash.vx", "end", "message …", "mode 800x600x32"), and the messages apart. Made with a way to start
// programs, it starts them so (the program tests start them in their game folder); otherwise a start succeeds
// as `startWorks` says.

#include "LauncherRules.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace thornmere::lobby::test {

class RecordingSystem : public LauncherSystem {
  public:
    using Starter = std::function<bool(std::string_view file)>;

    RecordingSystem() = default;
    explicit RecordingSystem(Starter start) : start_(std::move(start)) {}

    void HandDisplayBack() override { calls.emplace_back("display back"); }
    bool StartProgram(std::string_view file) override {
        calls.push_back("start " + std::string(file));
        if (start_) return start_(file);
        return startWorks;
    }
    void EndLauncher() override {
        calls.emplace_back("end");
        ended = true;
    }
    void ShowMessage(std::string_view text) override {
        calls.push_back("message " + std::string(text));
        messages.emplace_back(text);
    }
    void RequestDisplayMode(int width, int height, int bitsPerPixel) override {
        calls.push_back("mode " + std::to_string(width) + "x" + std::to_string(height) + "x" +
                        std::to_string(bitsPerPixel));
    }

    std::vector<std::string> calls;
    std::vector<std::string> messages;
    bool ended = false;
    bool startWorks = true;

  private:
    Starter start_;
};

} // namespace thornmere::lobby::test
