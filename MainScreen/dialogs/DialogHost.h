#pragma once
// What the event dialog, the message viewer and the objectives screen need of the program's other windows:
// the answers' effects on the map and the battle hand-over, the stage end's launcher, the picture host's
// pictures, the timer window's channels and music timer, and the tutorial's hooks. The stage program
// implements it over its windows; a test fakes it.

#include "core/DialogServices.h"
#include "dialogs/EventEffects.h"
#include "dialogs/StageEnd.h"

namespace thornmere {

struct ObjectiveRules;

class DialogHost : public EventEffectsHost, public StageEndHost, public virtual DialogServices {
  public:
    // The stage's objectives, which the objectives screen shows and tests; nothing when the stage has none.
    [[nodiscard]] virtual const ObjectiveRules* Objectives() const = 0;

  protected:
    DialogHost() = default;
    DialogHost(const DialogHost&) = default;
    DialogHost& operator=(const DialogHost&) = default;
};

} // namespace thornmere
