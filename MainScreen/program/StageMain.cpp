// The main of every stage program: the build gives each program its stage's number, the registry gives the
// stage's scenario, and the scenario its tables.

#include "program/StageProgram.h"
#include "scenario/Scenario.h"
#include "stages/StageRegistry.h"

#ifndef THORNMERE_STAGE_NUMBER
#error "a stage program is built by thornmere_stage(), which gives it its stage number"
#endif

int main(int argc, char** argv) {
    const thornmere::RegisteredStage* stage =
        thornmere::FindRegisteredStage(thornmere::RegisteredStages(), THORNMERE_STAGE_NUMBER);
    if (stage == nullptr) return 1;
    const std::unique_ptr<thornmere::Scenario> scenario = stage->MakeScenario();
    return thornmere::RunStageProgram(argc, argv, *scenario);
}
