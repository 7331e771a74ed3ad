#pragma once
// The economy dialogs' host: the dialog services and the map port faked, the army walks and the castle screen
// recorded, pictures from a picture host when one is given.

#include "core/ResourceFrm.h"
#include "economy/EconomyHost.h"
#include "support/FakeDialogServices.h"
#include "support/RecordingMapPort.h"
#include "support/RecordingTutorial.h"

#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>

namespace thornmere::test {

class FakeEconomyHost final : public EconomyHost,
                              public test::FakeDialogServices,
                              public test::RecordingMapPort {
  public:
    FakeEconomyHost() {
        HostPictures = [this](std::string_view name) {
            return resources ? resources->Picture(name) : QImage();
        };
        Tutor = &tutorial;
    }
    void WalkArmyCamp(uint8_t camp, uint8_t waypoint) override {
        Log("walk " + std::to_string(camp) + " to " + std::to_string(waypoint));
    }
    void ShowCastleInfo() override { Log("castle screen"); }

    test::RecordingTutorial tutorial;
    const ResourceFrm* resources = nullptr;
};

} // namespace thornmere::test
