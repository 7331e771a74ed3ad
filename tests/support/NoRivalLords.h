#pragma once
// Rival lords who never play: for tests of everything but the rival lords' turn.

#include "turn/TurnHost.h"

#include <type_traits>

namespace thornmere {
struct StageData;
}

namespace thornmere::test {

class NoRivalLords : public RivalLordsTurn {
  public:
    void RunRivalLordsTurn(GameState& /*state*/, TurnHost& /*host*/) override {}
};

// A stage's scenario on the stage's tables, with rival lords who never play where the scenario takes its
// rival lords' play (a scenario built from its tables alone plays the rival lords' turn of those tables).
template <class StageScenario>
StageScenario ScenarioWithoutRivals(const StageData& data, NoRivalLords& rivals) {
    if constexpr (std::is_constructible_v<StageScenario, const StageData&, NoRivalLords&>)
        return StageScenario(data, rivals);
    else
        return StageScenario(data);
}

} // namespace thornmere::test
