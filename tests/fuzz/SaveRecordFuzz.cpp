// Any bytes as a save of stage 13, taken the way a loaded save is: decoding never crashes, a record that
// decodes writes back as the same bytes (but for the reserved places that a save always writes as 0), and a
// record restored into a fresh stage-13 game, map redraw included, plays a few ends of turn with the real
// rival lords and scout without a crash or undefined behaviour.
#include "CampaignFiles.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "core/GameState.h"
#include "core/RestoreGame.h"
#include "core/SaveRecord.h"
#include "scenario/NullScenarioView.h"
#include "support/SilentTurnHost.h"
#include "turn/EndTurnModule.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace thornmere;

namespace {

constexpr int kTurns = 3;

// A map that shows nothing and answers every dialog by closing it: the windows' side of the set-up, the
// restore and the end of turn.
class NullMap final : public NullScenarioView, public test::SilentTurnDialogs, public RestoreView {
  public:
    NullMap(GameState& state, Scenario& scenario) : state_(state), scenario_(scenario) {}

    // ScenarioView: the null one's, but a restored state is shown on it
    void ShowStateOnMap(GameState& state) override { thornmere::ShowStateOnMap(state, *this); }

    // TurnHost: the silent one's, but for the rival lords' map
    ScenarioView* RivalLordsMap() override { return this; }

    // RestoreView: the map port is the null one's
    void RestoreArmyPositions(uint8_t mode) override { scenario_.RestoreArmyPositions(state_, *this, mode); }
    void ResetBlacksmithOrder() override {}

  private:
    GameState& state_;
    Scenario& scenario_;
};

// A new stage 13 as its set-up leaves it, made once in a folder of its own that is gone again afterwards.
const GameState& FreshStage13() {
    static const GameState fresh = [] {
        namespace fs = std::filesystem;
        const fs::path root =
            fs::temp_directory_path() / ("thornmere-savefuzz-" + std::to_string(::getpid()));
        fs::create_directories(root);
        GameState state;
        state.AppPath = GameFolder(root);
        state.Difficulty = 2;
        state.Random.Seed(13);
        state.Random.SetClock([] { return 43200.0; });
        WriteHandOverFile(state.AppPath, HandOverFile::LGame, 0);
        Stage13Scenario scenario(Stage13Data());
        NullMap map(state, scenario);
        scenario.SetUpNewStage(state, map);
        std::error_code ignored;
        fs::remove_all(root, ignored);
        return state;
    }();
    return fresh;
}

void CheckCodec(std::span<const uint8_t> bytes) {
    const std::optional<SavedState> state = DecodeSaveRecord(bytes);
    if (!state) {
        if (bytes.size() >= kSaveRecordSize) std::abort(); // a whole record always decodes
        return;
    }
    if (bytes.size() < kSaveRecordSize) std::abort();
    const SaveRecord again = CopyStateToSaveRecord(*state);
    for (std::size_t i = 0; i < kSaveRecordSize; ++i) {
        const bool reserved = i == 121 || i == 122 || i == 335;
        if (again[i] != (reserved ? 0 : bytes[i])) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    CheckCodec(bytes);

    // Only a record of the running stage is taken.
    GameState running;
    running.StageNumber = 13;
    if ((RestoreSavedFields(bytes, running) == SaveReadResult::Ok) !=
        (size >= kSaveRecordSize && data[0] == 13))
        std::abort();

    // The bytes as a save of this stage, loaded into a fresh game that then plays on.
    SaveRecord record{};
    std::copy_n(data, std::min(size, record.size()), record.begin());
    record[0] = 13;
    GameState state = FreshStage13();
    Stage13Scenario scenario(Stage13Data());
    NullMap map(state, scenario);
    if (RestoreStateFromSaveRecord(record, state, map) != RestoreResult::Restored) std::abort();
    ScenarioTurnHooks hooks(scenario, map);
    for (int turn = 0; turn < kTurns; ++turn) EndTurn(state, map, hooks, hooks);
    return 0;
}
