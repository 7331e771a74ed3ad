/*
 * Ties each stage number to a function that builds that stage's scenario, in one constant table.
 * Lookups walk the table from front to back and stop at the first matching number. The bundle
 * lookup goes one step further: it calls the found row's factory and hands out the address of the
 * scenario's tables.
 */
#include "stages/StageRegistry.h"

#include "Level_1/Stage1Scenario.h"
#include "Level_10/Stage10Scenario.h"
#include "Level_11/Stage11Scenario.h"
#include "Level_12/Stage12Scenario.h"
#include "Level_13/Stage13Scenario.h"
#include "Level_14/Stage14Scenario.h"
#include "Level_15/Stage15Scenario.h"
#include "Level_16/Stage16Scenario.h"
#include "Level_17/Stage17Scenario.h"
#include "Level_2/Stage2Scenario.h"
#include "Level_3/Stage3Scenario.h"
#include "Level_4/Stage4Scenario.h"
#include "Level_5/Stage5Scenario.h"
#include "Level_6/Stage6Scenario.h"
#include "Level_7/Stage7Scenario.h"
#include "Level_8/Stage8Scenario.h"
#include "Level_9/Stage9Scenario.h"
#include "Tutorial/TutorialScenario.h"

#include <array>

namespace thornmere {

namespace {

// Gives every scenario class a plain function of the same signature, so its address fits the
// table's ScenarioFactory pointer and nothing is built until a caller asks.
template <class StageScenario> std::unique_ptr<Scenario> Make() {
    return std::make_unique<StageScenario>();
}

// The rows are not in number order, so find a stage by its number and never by its position.
constexpr auto kRegisteredStages = std::to_array<RegisteredStage>({
    {ListedStage(13), &Make<Stage13Scenario>},
    {ListedStage(2), &Make<Stage2Scenario>},
    {ListedStage(4), &Make<Stage4Scenario>},
    {ListedStage(7), &Make<Stage7Scenario>},
    {ListedStage(1), &Make<Stage1Scenario>},
    {ListedStage(8), &Make<Stage8Scenario>},
    {ListedStage(3), &Make<Stage3Scenario>},
    {ListedStage(5), &Make<Stage5Scenario>},
    {ListedStage(15), &Make<Stage15Scenario>},
    {ListedStage(10), &Make<Stage10Scenario>},
    {ListedStage(6), &Make<Stage6Scenario>},
    {ListedStage(12), &Make<Stage12Scenario>},
    {ListedStage(9), &Make<Stage9Scenario>},
    {ListedStage(14), &Make<Stage14Scenario>},
    {ListedStage(18), &Make<TutorialScenario>},
    {ListedStage(16), &Make<Stage16Scenario>},
    {ListedStage(11), &Make<Stage11Scenario>},
    {ListedStage(17), &Make<Stage17Scenario>},
});

} // namespace

std::span<const RegisteredStage> RegisteredStages() {
    return kRegisteredStages;
}

const StageData* BundledStageData(int number) {
    const RegisteredStage* stage = FindRegisteredStage(RegisteredStages(), number);
    if (stage == nullptr) return nullptr;
    // The scenario is a temporary that dies with this statement, so Data() must refer to storage
    // outside the object. Each call builds a new one.
    return &stage->MakeScenario()->Data();
}

const RegisteredStage* FindRegisteredStage(std::span<const RegisteredStage> stages, int number) {
    for (const RegisteredStage& stage : stages) {
        if (stage.Listing.Number == number) return &stage;
    }
    return nullptr;
}

} // namespace thornmere
