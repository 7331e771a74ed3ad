#pragma once
// The one fake of the realm dialogs' host: the dialog services of FakeDialogServices, and the hint line, the
// environment channels and the people dialog's religion line as lines of the trace.
//
//     test::RecordingRealmHost host;
//     host.HostPictures = [](std::string_view name) { ... the strip the dialog cuts its pictures from ... };
//     TaxFrm tax(state, host);
//     ... EXPECT_EQ(host.Trace, (Strings{"hint 12", "click"}));

#include "economy/RealmDialogHost.h"
#include "support/FakeDialogServices.h"

#include <string>
#include <string_view>
#include <vector>

namespace thornmere::test {

class RecordingRealmHost : public RealmDialogHost, public FakeDialogServices {
  public:
    RecordingRealmHost() : FakeDialogServices(Trace) {}
    RecordingRealmHost(const RecordingRealmHost&) = delete;
    RecordingRealmHost& operator=(const RecordingRealmHost&) = delete;
    ~RecordingRealmHost() override = default;

    std::vector<std::string> Trace;

    void ShowHelperText(TableText text) override { Trace.push_back("hint " + std::to_string(text.Entry)); }
    void PlayChannelSound(int channel, std::string_view file) override {
        Trace.push_back("sound " + std::to_string(channel) + " " + std::string(file));
    }
    void StopChannelSound(int channel) override { Trace.push_back("stop " + std::to_string(channel)); }
    void SetFromRelLbl(std::string_view caption) override {
        Trace.push_back("FromRelLbl " + std::string(caption));
    }
};

} // namespace thornmere::test
