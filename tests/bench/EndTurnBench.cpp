// One end of turn on a realm in the middle of a stage, with windows that do nothing and rival lords that
// pass.
#include "../MainScreen/turn/MidGameState.h"
#include "support/SilentTurnHost.h"
#include "turn/EndTurnModule.h"

#include <benchmark/benchmark.h>

namespace thornmere {
namespace {

using test::SilentTurnHost;

class PassingRivals : public RivalLordsTurn, public ScoutMission {
  public:
    void RunRivalLordsTurn(GameState&, TurnHost&) override {}
    void ResolveScoutMission(GameState&, TurnHost&) override {}
};

void BM_EndTurnMidGame(benchmark::State& bench) {
    GameState start = testing::MidGameState();
    start.Random.SetClock([] { return 43200.0; });
    SilentTurnHost host;
    PassingRivals rivals;
    GameState state = start;
    int turns = 0;
    for (auto _ : bench) {
        // Every twenty turns the realm starts again from the middle of the stage, so it stays mid-game.
        if (++turns % 20 == 0) {
            bench.PauseTiming();
            state = start;
            bench.ResumeTiming();
        }
        EndTurn(state, host, rivals, rivals);
        benchmark::DoNotOptimize(state.Gold);
    }
}
BENCHMARK(BM_EndTurnMidGame);

} // namespace
} // namespace thornmere
