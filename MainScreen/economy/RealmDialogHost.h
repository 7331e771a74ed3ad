#pragma once
// What the trading post, the tax, science, church and season dialogs need of the program's other windows:
// the picture host's pictures, the timer window's sound channels, the message log's hint line, the people
// dialog's religion line and the tutorial's hooks. The stage program implements it over its windows; a test
// records it.

#include "core/DialogServices.h"
#include "core/MessageLog.h"

#include <string_view>

namespace thornmere {

class RealmDialogHost : public MessageLogView, public virtual DialogServices {
  public:
    // Stops environment channel 1..4 (`EnvChanel01`..`EnvChanel04`).
    virtual void StopChannelSound(int channel) = 0;
    // The people dialog's religion line `FromRelLbl`, written whether or not that dialog is open.
    virtual void SetFromRelLbl(std::string_view caption) = 0;

  protected:
    RealmDialogHost() = default;
    RealmDialogHost(const RealmDialogHost&) = default;
    RealmDialogHost& operator=(const RealmDialogHost&) = default;
};

// The realm calls of another host: a family's host that extends RealmDialogHost but is not the dialog windows
// themselves derives from it beside its own interface and adds only its own calls.
class RealmDialogHostOn : public virtual RealmDialogHost, public DialogServicesOn {
  public:
    explicit RealmDialogHostOn(RealmDialogHost& host) : DialogServicesOn(host), host_(host) {}

    void ShowHelperText(TableText text) override { host_.ShowHelperText(text); }
    void PlayChannelSound(int channel, std::string_view file) override {
        host_.PlayChannelSound(channel, file);
    }
    void StopChannelSound(int channel) override { host_.StopChannelSound(channel); }
    void SetFromRelLbl(std::string_view caption) override { host_.SetFromRelLbl(caption); }

  private:
    RealmDialogHost& host_;
};

} // namespace thornmere
