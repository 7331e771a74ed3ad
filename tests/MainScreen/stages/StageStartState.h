#pragma once
// The game state a stage's map is opened with in the registry's map checks: a new stage at normal difficulty
// in a game folder of the test's own, on the 1024 x 768 screen, without fades and with the selector rings on.

#include "common/CodecTestSupport.h"
#include "core/GameState.h"

#include <cstdint>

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

} // namespace thornmere::test
