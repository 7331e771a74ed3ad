#pragma once
// The one fake of the in-game dialogs' host (DialogHost): the event answers' map and battle hand-over, the
// launcher and the dialog services, recorded into one trace.

#include "core/GameState.h"
#include "dialogs/DialogHost.h"
#include "stages/StageObjectives.h"
#include "support/FakeDialogServices.h"
#include "support/RecordingDialogHosts.h"

namespace thornmere::test {

// The in-game dialogs' host: the map and battle hand-over, the launcher and the dialog services in one trace;
// the objectives are those of the stage of `State`, when set.
class RecordingDialogHost : public StageEndRecorder<EventEffectsRecorder<DialogHost>>,
                            public FakeDialogServices {
  public:
    RecordingDialogHost() : FakeDialogServices(Trace) {}
    const GameState* State = nullptr;
    [[nodiscard]] const ObjectiveRules* Objectives() const override {
        return State != nullptr ? StageObjectivesOf(State->StageNumber) : nullptr;
    }
};

} // namespace thornmere::test
