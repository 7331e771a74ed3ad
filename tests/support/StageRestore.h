#pragma once
// A stage's map after a load: the stage's scenario with rival lords who never play, a fake view of the
// stage's map, and the restore of the army camps' places in a given mode.

#include "support/FakeScenarioView.h"
#include "support/NoRivalLords.h"

#include "core/GameState.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace thornmere::test {

template <class StageScenario> class StageRestore : public ::testing::Test {
  protected:
    explicit StageRestore(const StageData& data)
        : scenario_(ScenarioWithoutRivals<StageScenario>(data, rivals_)), view_(data) {}
    void Restore(uint8_t mode) { scenario_.RestoreArmyPositions(state_, view_, mode); }

    GameState state_;
    NoRivalLords rivals_;
    StageScenario scenario_;
    FakeScenarioView view_;
};

} // namespace thornmere::test
