#pragma once
// The calls every realm dialog makes of its host (hint line, sounds, pictures, the tutorial), answered by the
// map's dialog windows. A dialog family whose host interface extends RealmDialogHost derives its map-side
// host from this and adds only its own calls.

#include "map/MapDialogs.h"

#include <QImage>

#include <string_view>

namespace thornmere {

template <class Host> class RealmHostOnMap : public Host {
  public:
    explicit RealmHostOnMap(MapDialogWindows& windows) : windows_(windows) {}

    void ShowHelperText(TableText text) override { windows_.ShowHelperText(text); }
    void PlayChannelSound(int channel, std::string_view file) override {
        windows_.PlayChannelSound(channel, file);
    }
    [[nodiscard]] QImage HostPicture(std::string_view name) const override {
        return windows_.HostPicture(name);
    }
    void PlayClickSound() override { windows_.PlayClickSound(); }
    void StopChannelSound(int channel) override { windows_.StopChannelSound(channel); }
    void SetFromRelLbl(std::string_view caption) override { windows_.SetFromRelLbl(caption); }
    TutorialHooks& Tutorial() override { return windows_.Tutorial(); }

  protected:
    MapDialogWindows& windows_;
};

} // namespace thornmere
