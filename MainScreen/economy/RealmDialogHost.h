#pragma once
// What the trading post, the tax, science, church and season dialogs need of the program's other windows:
// the picture host's pictures, the timer window's sound channels, the message log's hint line, the people
// dialog's religion line and the tutorial's hooks. The stage program implements it over its windows; a test
// records it.

#include "dialogs/MessageLog.h"

#include <QImage>

#include <string_view>

namespace thornmere {

class TutorialHooks;

class RealmDialogHost : public MessageLogView {
  public:
    // A picture of the picture host by its control name ("BoxNormalRes", "Picture4"); a null image when the
    // host has none (the dialog then shows a placeholder).
    [[nodiscard]] virtual QImage HostPicture(std::string_view name) const = 0;
    // The button click on `ClickChanel02` (the dialogs call it only while the program has sound).
    virtual void PlayClickSound() = 0;
    // Stops environment channel 1..4 (`EnvChanel01`..`EnvChanel04`).
    virtual void StopChannelSound(int channel) = 0;
    // The people dialog's religion line `FromRelLbl`, written whether or not that dialog is open.
    virtual void SetFromRelLbl(std::string_view caption) = 0;
    virtual TutorialHooks& Tutorial() = 0;

  protected:
    RealmDialogHost() = default;
    RealmDialogHost(const RealmDialogHost&) = default;
    RealmDialogHost& operator=(const RealmDialogHost&) = default;
};

} // namespace thornmere
