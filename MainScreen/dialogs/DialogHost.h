#pragma once
// What the event dialog, the message viewer and the objectives screen need of the program's other windows:
// the answers' effects on the map and the battle hand-over, the stage end's launcher, the picture host's
// pictures, the timer window's channels and music timer, and the tutorial's hooks. The stage program
// implements it over its windows; a test fakes it.

#include "dialogs/EventEffects.h"
#include "dialogs/StageEnd.h"

#include <QImage>

#include <string_view>

namespace thornmere {

struct SoundChannels;
class TutorialHooks;
struct ObjectiveRules;

class DialogHost : public EventEffectsHost, public StageEndHost {
  public:
    // A picture of the picture host by its control name ("BoxLargeRes", "Picture5"); a null image when the
    // host has none (the dialog then shows a placeholder).
    [[nodiscard]] virtual QImage HostPicture(std::string_view name) const = 0;
    // The timer window's channels, or nothing when the program has none.
    virtual SoundChannels* Channels() = 0;
    // The timer window's one-shot MusicTimer (13 s), which starts the music and the ambience again.
    virtual void StartMusicTimer() = 0;
    [[nodiscard]] virtual const TutorialHooks& Tutorial() const = 0;
    // The stage's objectives, which the objectives screen shows and tests; nothing when the stage has none.
    [[nodiscard]] virtual const ObjectiveRules* Objectives() const = 0;

  protected:
    DialogHost() = default;
    DialogHost(const DialogHost&) = default;
    DialogHost& operator=(const DialogHost&) = default;
};

} // namespace thornmere
