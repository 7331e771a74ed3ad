// stage13pack: the stage-13 program, the shared defaults on stage 13's own tables.

#include "program/StageProgram.h"
#include "scenario/Stage13Data.h"
#include "scenario/Stage13Scenario.h"

int main(int argc, char** argv) {
    thornmere::Stage13Scenario scenario(thornmere::Stage13Data());
    return thornmere::RunStageProgram(argc, argv, scenario, thornmere::Stage13Data());
}
