#pragma once
// The registry of the stage programs that are built: each stage's entry in the stage list (number, program
// file, save extension) with the factory of its scenario. The stage programs' main, the tests and the demo
// maker read it; adding a stage is its bundle folder, one line here and one thornmere_stage line in CMake.

#include "StageList.h"

#include <memory>
#include <span>

namespace thornmere {

class Scenario;
struct StageData;

using ScenarioFactory = std::unique_ptr<Scenario> (*)();

struct RegisteredStage {
    StageListing Listing;
    ScenarioFactory MakeScenario = nullptr;
};

// The stages built, by number.
std::span<const RegisteredStage> RegisteredStages();

// The entry of a stage number among `stages`; nothing when none is registered.
const RegisteredStage* FindRegisteredStage(std::span<const RegisteredStage> stages, int number);

// The tables of a registered stage (they outlive the scenario that carries them); nothing for a stage without
// a bundle.
const StageData* BundledStageData(int number);

// The stage list's entry of a stage, for a registry line; a number the list does not hold is a programming
// error that fails the build where the line is constant.
constexpr StageListing ListedStage(int number) {
    for (const StageListing& stage : kStageList) {
        if (stage.Number == number) return stage;
    }
    throw "a stage the stage list does not hold";
}

} // namespace thornmere
