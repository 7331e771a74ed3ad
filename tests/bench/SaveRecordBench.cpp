// One save and one load through a real file, as the quick save and quick load keys do them.
#include "core/SaveRecord.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace thornmere;
namespace fs = std::filesystem;

namespace {

// Makes the folder on construction and removes it when the benchmark function ends; the process id
// in its name keeps parallel runs apart.
struct TempSaveFolder {
    TempSaveFolder()
        : root(fs::temp_directory_path() / ("thornmere-save-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(root / "Save Game");
    }
    ~TempSaveFolder() {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    [[nodiscard]] fs::path File() const { return root / "Save Game" / "QuickSave.s13"; }
    fs::path root;
};

GameState SampleState() {
    GameState state;
    state.StageNumber = 13;
    state.Gold = 12345;
    state.ChurchTax = 40000;
    state.Reserved360 = 200;
    state.Rival1.RivalAlive = Bool16::True();
    state.NeutralUnits.Force[kOutlawBand1].Archer = 120;
    return state;
}

void BM_WriteSaveFile(benchmark::State& bench) {
    const TempSaveFolder folder;
    const GameState state = SampleState();
    // Rounds share one path, so from the second on the save meets an existing file.
    for (auto _ : bench) benchmark::DoNotOptimize(WriteSaveFile(folder.File(), state));
}
BENCHMARK(BM_WriteSaveFile);

void BM_ReadSaveFile(benchmark::State& bench) {
    const TempSaveFolder folder;
    // Written once before the timed loop, so the figure covers loading alone. The rounds read into
    // one state, whose stage number matches the save's 13.
    WriteSaveFile(folder.File(), SampleState());
    GameState state;
    state.StageNumber = 13;
    for (auto _ : bench) benchmark::DoNotOptimize(ReadSaveFile(folder.File(), state));
}
BENCHMARK(BM_ReadSaveFile);

} // namespace
