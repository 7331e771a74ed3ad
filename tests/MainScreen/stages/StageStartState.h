#pragma once
// The game state a stage's map is opened with in the registry's map checks: a new stage at normal difficulty
// in a game folder of the test's own, on the 1024 x 768 screen, without fades and with the selector rings on.

#include "common/CodecTestSupport.h"
#include "core/GameState.h"
#include "scenario/Scenario.h"
#include "stages/StageRegistry.h"
#include "support/FakeScenarioView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere::test {

inline void PrepareStageStart(GameState& state, const ScratchFolder& folder, uint8_t stage, uint32_t seed) {
    folder.Put("LGame.vx", ToBytes("0\r\n"));
    state.AppPath = folder.Folder();
    state.Difficulty = 2;
    state.Random.Seed(seed);
    state.StageNumber = stage;
    state.DisplaySettings.Resolution = 2;
    state.DisplaySettings.FadesOff = Bool16::True();
    state.GameOptions.ShowSelectors = Bool16::True();
}

// A registered stage's new start on the fake map, as the registry's tables over the stages check it: the
// stage's own scenario, a game folder of the test's own, the difficulty and a seeded generator, the selector
// rings and status icons on.
struct RegisteredStageStart {
    ScratchFolder folder;
    GameState state;
    std::unique_ptr<Scenario> scenario;
    std::unique_ptr<FakeScenarioView> view;

    RegisteredStageStart(const RegisteredStage& stage, uint8_t difficulty, uint32_t seed)
        : scenario(stage.MakeScenario()), view(std::make_unique<FakeScenarioView>(scenario->Data())) {
        folder.Put("LGame.vx", ToBytes("0\r\n"));
        state.AppPath = folder.Folder();
        state.Difficulty = difficulty;
        state.Random.Seed(seed);
        state.GameOptions.ShowSelectors = Bool16::True();
        state.GameOptions.ShowStatusIcons = Bool16::True();
        scenario->SetUpNewStage(state, *view);
    }
    [[nodiscard]] std::vector<uint8_t> FirstSave(std::string_view extension) const {
        return folder.Get("Save Game/FirstSave" + std::string(extension));
    }
};

} // namespace thornmere::test
