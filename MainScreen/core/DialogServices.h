#pragma once
// What every dialog family asks of the program's other windows: the picture host's and the picture packs'
// pictures, the timer window's channels and music timer, the two clicks and the tutorial. Each family's host
// interface extends it (as a virtual base, so that one object may serve several families) and adds only its
// own calls; the map's dialog windows implement it once.

#include "core/SoundServices.h"

#include <QImage>

#include <string_view>

namespace thornmere {

class TutorialHooks;

// The channels and the button click are the sound services'.
class DialogServices : public virtual ChannelsService, public virtual ClickSoundService {
  public:
    // A picture of the picture host by its control name ("BoxNormalRes", "Picture5"); a null image when the
    // host has none (the dialog then shows a placeholder).
    [[nodiscard]] virtual QImage HostPicture(std::string_view name) const = 0;
    // A picture of the picture packs by name ("soldierlstres", "armouryres"); a null image when missing.
    [[nodiscard]] virtual QImage PackPicture(std::string_view name) const = 0;
    // The check-box click on `ClickChanel01` (the dialogs call it only while the program has sound).
    virtual void PlayCheckClick() = 0;
    // The timer window's one-shot `MusicTimer`, which brings the music and the ambience back.
    virtual void StartMusicTimer() = 0;
    [[nodiscard]] virtual TutorialHooks& Tutorial() = 0;

  protected:
    DialogServices() = default;
    DialogServices(const DialogServices&) = default;
    DialogServices& operator=(const DialogServices&) = default;
};

// The services of another object: a family's host that is not the dialog windows themselves derives from it
// beside its own interface and passes every shared call on.
class DialogServicesOn : public virtual DialogServices {
  public:
    explicit DialogServicesOn(DialogServices& services) : services_(services) {}

    [[nodiscard]] QImage HostPicture(std::string_view name) const override {
        return services_.HostPicture(name);
    }
    [[nodiscard]] QImage PackPicture(std::string_view name) const override {
        return services_.PackPicture(name);
    }
    SoundChannels* Channels() override { return services_.Channels(); }
    void PlayClickSound() override { services_.PlayClickSound(); }
    void PlayCheckClick() override { services_.PlayCheckClick(); }
    void StartMusicTimer() override { services_.StartMusicTimer(); }
    [[nodiscard]] TutorialHooks& Tutorial() override { return services_.Tutorial(); }

  private:
    DialogServices& services_;
};

} // namespace thornmere
