#pragma once
// The covert units dialog's and the other rival dialogs' host: what they ask of the program's windows
// recorded in one trace, the map's picture given.

#include "rivals/CovertHost.h"
#include "support/FakeDialogServices.h"

#include <QImage>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere::test {

class RecordingCovertHost final : public CovertHost, public FakeDialogServices {
  public:
    RecordingCovertHost() : FakeDialogServices(Trace) {}
    std::vector<std::string> Trace;
    QImage Map;

    void ShowHelperText(TableText t) override { Trace.push_back("hint " + std::to_string(t.Entry)); }
    void PlayChannelSound(int channel, std::string_view file) override {
        Trace.push_back("sound " + std::to_string(channel) + " " + std::string(file));
    }
    void StopChannelSound(int) override {}
    void SetFromRelLbl(std::string_view) override {}
    [[nodiscard]] QImage MapSurfacePicture() const override { return Map; }
    void SetCovertStatusIcon(CovertPage unit, bool visible) override {
        Trace.push_back(std::string(unit == CovertPage::Assassin ? "assassin" : "scout") +
                        (visible ? " icon shown" : " icon hidden"));
    }
};

} // namespace thornmere::test
