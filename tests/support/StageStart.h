#pragma once
// A stage's new start in a scratch game folder: the load flag 0, the difficulty and a seeded generator, the
// selector rings and status icons on; the set-up runs on the scenario's fake map with rival lords who never
// play.

#include "support/FakeScenarioView.h"
#include "support/NoRivalLords.h"

#include "common/CodecTestSupport.h"
#include "core/GameState.h"

#include <cstdint>

namespace thornmere::test {

template <class StageScenario> struct StageStart {
    ScratchFolder folder;
    GameState state;
    FakeScenarioView view;
    NoRivalLords rivals;
    StageScenario scenario;

    StageStart(const StageData& data, int difficulty, uint32_t seed) : view(data), scenario(data, rivals) {
        folder.Put("LGame.vx", ToBytes("0\r\n"));
        state.AppPath = folder.Folder();
        state.Difficulty = static_cast<uint8_t>(difficulty);
        state.Random.Seed(seed);
        state.GameOptions.ShowSelectors = Bool16::True();
        state.GameOptions.ShowStatusIcons = Bool16::True();
        scenario.SetUpNewStage(state, view);
    }
};

} // namespace thornmere::test
