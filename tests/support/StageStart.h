#pragma once
// A stage's new start in a scratch game folder: the load flag (0 unless the test gives one), the difficulty
// and a seeded generator, the selector rings and status icons on, the map's animations off unless asked; the
// set-up runs on the scenario's fake map, with rival lords who never play where the scenario takes its rival
// lords' play. When the load dialog opens it notes whether the first save was already written.

#include "support/FakeScenarioView.h"
#include "support/NoRivalLords.h"

#include "common/CodecTestSupport.h"
#include "core/GameState.h"
#include "core/SaveRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <cstdint>

namespace thornmere::test {

// What the player's game folder and options hold before the set-up, where a test wants other than the usual.
struct StartOptions {
    std::string_view loadFlag = "0\r\n"; // "1\r\n": the launcher asked for the load dialog
    bool mapAnimations = false;
    // What the game the player loads in the load dialog holds: it changes the state there.
    std::function<void(GameState&)> loaded = nullptr;
};

template <class StageScenario> struct StageStart {
    ScratchFolder folder;
    GameState state;
    FakeScenarioView view;
    NoRivalLords rivals;
    StageScenario scenario;
    bool firstSaveBeforeTheLoad = false; // the first save was in the folder when the load dialog opened

    StageStart(const StageData& data, int difficulty, uint32_t seed, StartOptions options = {})
        : view(data), scenario(ScenarioWithoutRivals<StageScenario>(data, rivals)) {
        folder.Put("LGame.vx", ToBytes(options.loadFlag));
        state.AppPath = folder.Folder();
        state.Difficulty = static_cast<uint8_t>(difficulty);
        state.Random.Seed(seed);
        state.GameOptions.ShowSelectors = Bool16::True();
        state.GameOptions.ShowStatusIcons = Bool16::True();
        state.GameOptions.MapAnimations = Bool16::From(options.mapAnimations);
        view.onLoadGameDialog = [this, loaded = options.loaded] {
            firstSaveBeforeTheLoad = folder.Exists("Save Game/FirstSave" + state.SaveExtension);
            if (loaded) loaded(state);
        };
        scenario.SetUpNewStage(state, view);
    }
};

// The first save the start wrote (`file` below "Save Game") and the live state both hold `expected`; the
// save's bytes are returned for the stage's own checks.
template <class StageScenario>
std::vector<uint8_t> ExpectFirstSave(const StageStart<StageScenario>& start, const std::string& file,
                                     const SavedState& expected) {
    std::vector<uint8_t> bytes = start.folder.Get("Save Game/" + file);
    EXPECT_EQ(bytes.size(), kSaveRecordSize);
    if (bytes.size() != kSaveRecordSize) return bytes;
    const SaveRecord record = CopyStateToSaveRecord(expected);
    const auto [mine, theirs] = std::mismatch(bytes.begin(), bytes.end(), record.begin());
    EXPECT_EQ(mine, bytes.end()) << "first differing byte at offset " << (mine - bytes.begin());
    EXPECT_EQ(static_cast<const SavedState&>(start.state), expected);
    return bytes;
}

// The trade's diplomacy threshold the set-up gives difficulty 1..3; none for another.
inline uint8_t TradeThresholdAt(int difficulty) {
    return difficulty >= 1 && difficulty <= 3 ? std::array<uint8_t, 3>{60, 80, 95}[difficulty - 1] : 0;
}

// One first save as FirstSavesAtEachDifficulty hands it to the stage's own checks.
template <class Start> struct FirstSave {
    const Start& start;
    const std::vector<uint8_t>& bytes;
    const SavedState& expected;
    int difficulty;
};

// The stage started at each difficulty (1..3, and 0, which sets and draws nothing) with each seed: its first
// save "FirstSave<extension>" and live state hold `expected(difficulty, seed)`, the trade threshold follows
// the difficulty and the saves take the stage's extension; `more(FirstSave)` adds the stage's own checks.
template <class Start, class Expected, class More>
void ExpectFirstSavesAtEachDifficulty(const std::string& extension, std::array<uint32_t, 2> seeds,
                                      Expected expected, More more) {
    for (const int difficulty : {1, 2, 3, 0}) {
        for (const uint32_t seed : seeds) {
            SCOPED_TRACE("difficulty " + std::to_string(difficulty) + ", seed " + std::to_string(seed));
            const Start start(difficulty, seed);
            const SavedState expectedState = expected(difficulty, seed);
            const std::vector<uint8_t> bytes = ExpectFirstSave(start, "FirstSave" + extension, expectedState);
            if (bytes.size() != kSaveRecordSize) continue;
            EXPECT_EQ(start.state.TradeDiplomacyThreshold, TradeThresholdAt(difficulty));
            EXPECT_EQ(start.state.SaveExtension, extension);
            EXPECT_EQ(start.state.SaveListPattern, "*" + extension);
            more(FirstSave<Start>{start, bytes, expectedState, difficulty});
        }
    }
}

template <class Start, class Expected>
void ExpectFirstSavesAtEachDifficulty(const std::string& extension, std::array<uint32_t, 2> seeds,
                                      Expected expected) {
    ExpectFirstSavesAtEachDifficulty<Start>(extension, seeds, expected, [](const FirstSave<Start>&) {});
}

} // namespace thornmere::test
