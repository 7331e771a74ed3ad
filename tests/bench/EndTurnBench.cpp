// One end of turn on a realm in the middle of a stage, with windows that do nothing and rival lords that
// pass.
#include "../MainScreen/turn/MidGameState.h"
#include "turn/EndTurnModule.h"

#include <benchmark/benchmark.h>

namespace thornmere {
namespace {

class SilentHost : public TurnHost {
  public:
    void ShowHelperText(TableText) override {}
    void PlayChannelSound(int, std::string_view) override {}
    void ShowPlotPicture(uint8_t, FieldPicture) override {}
    void ShowPlotLegend(int, int, int, int) override {}
    void SetMapPicture(MapImage, MapPicture) override {}
    void SetImageVisible(MapImage, bool) override {}
    bool IsImageVisible(MapImage) override { return true; }
    void PlaceCastlePicture(MapPicture, int16_t, int16_t) override {}
    void ScrollMapTo(int16_t, int16_t) override {}
    void FlashMapImage(MapImage) override {}
    void SetLabelNumber(MapLabel, int32_t) override {}
    void ClearLabel(MapLabel) override {}
    void SetLabelColour(MapLabel, uint32_t) override {}
    void PlaceSkull(uint8_t) override {}
    void RemoveSkulls() override {}
    void PlayFaunaSound(std::string_view) override {}
    void PlayClickSound() override {}
    void ShowEventDialog(TableText, EventButton) override {}
    void ShowChurchDemand(ChurchDemand) override {}
    void ShowTournamentOffer() override {}
    void ShowMovieWindow() override {}
    void SetFromTourLbl(std::string_view) override {}
    void ResetBlacksmithOrder() override {}
    void RefreshWorkSite(WorkSite) override {}
    void PlunderSelectedVillage() override {}
    void ShowMousePointer() override {}
};

class PassingRivals : public RivalLordsTurn, public ScoutMission {
  public:
    void RunRivalLordsTurn(GameState&, TurnHost&) override {}
    void ResolveScoutMission(GameState&, TurnHost&) override {}
};

void BM_EndTurnMidGame(benchmark::State& bench) {
    GameState start = testing::MidGameState();
    start.Random.SetClock([] { return 43200.0; });
    SilentHost host;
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
