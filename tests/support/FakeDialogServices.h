#pragma once
// The one fake of what every dialog family asks of the program (DialogServices): pictures from a function the
// test sets (none by default), no sound channels, the clicks and the music timer as lines of the trace the
// test hands in, and a tutorial the test may replace.
//
//     class FakeArmyHost final : public ArmyDialogHost, public test::FakeDialogServices {
//       public:
//         FakeArmyHost() : FakeDialogServices(Trace) {}
//         std::vector<std::string> Trace;
//         ... only the family's own calls ...
//     };

#include "core/DialogServices.h"
#include "core/TutorialHooks.h"

#include <QImage>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere::test {

class FakeDialogServices : public virtual DialogServices {
  public:
    // trace: where "click", "check click" and "music timer" go (its owner may be a member declared later).
    explicit FakeDialogServices(std::vector<std::string>& trace) : trace_(&trace) {}
    FakeDialogServices() : trace_(&ownTrace_) {}

    // The picture host's and the packs' pictures by name; unset, every picture is missing.
    std::function<QImage(std::string_view)> HostPictures;
    std::function<QImage(std::string_view)> PackPictures;
    // The tutorial the dialogs see; unset, one that stands at no step.
    TutorialHooks* Tutor = nullptr;

    [[nodiscard]] QImage HostPicture(std::string_view name) const override {
        return HostPictures ? HostPictures(name) : QImage();
    }
    [[nodiscard]] QImage PackPicture(std::string_view name) const override {
        return PackPictures ? PackPictures(name) : QImage();
    }
    SoundChannels* Channels() override { return nullptr; }
    void PlayClickSound() override { trace_->emplace_back("click"); }
    void PlayCheckClick() override { trace_->emplace_back("check click"); }
    void StartMusicTimer() override { trace_->emplace_back("music timer"); }
    [[nodiscard]] TutorialHooks& Tutorial() override { return Tutor != nullptr ? *Tutor : noTutorial_; }

  private:
    std::vector<std::string> ownTrace_;
    std::vector<std::string>* trace_;
    StageTutorialHooks noTutorial_;
};

} // namespace thornmere::test
