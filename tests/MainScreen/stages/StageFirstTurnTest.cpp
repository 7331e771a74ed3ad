// Every registered stage's first end of turn, played through the shared end of turn with the stage's own
// rival lords: the neighbouring counties offer new stocks, the turn advances, and the rival lords open no
// dialog. Where neither rival lord is alive, their turn changes nothing else and a war countdown still runs
// down on the war label. A stage joins by its registry line.

#include "common/CodecTestSupport.h"
#include "scenario/Scenario.h"
#include "stages/StageRegistry.h"
#include "support/FakeScenarioView.h"
#include "support/NoRivalLords.h"
#include "support/RivalTestHost.h"
#include "turn/EndTurnModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace thornmere {
namespace {

using testing::RivalTestHost;

// The stages on which no rival lord is alive from the start to the end (the tutorial is 18): the set-up
// gives both 0 and nothing of the stage sets -1 again.
constexpr std::array<uint8_t, 13> kStagesWithoutRivals = {1, 2, 3, 4, 5, 8, 10, 12, 14, 15, 16, 17, 18};

// A registered stage after its new set-up, the generator seeded and the clock fixed, so that every reseed
// of the turn repeats.
struct NewStage {
    test::ScratchFolder folder;
    GameState state;
    std::unique_ptr<Scenario> scenario;
    std::unique_ptr<test::FakeScenarioView> view;

    NewStage(const RegisteredStage& stage, uint8_t difficulty, uint32_t seed)
        : scenario(stage.MakeScenario()), view(std::make_unique<test::FakeScenarioView>(scenario->Data())) {
        folder.Put("LGame.vx", test::ToBytes("0\r\n"));
        state.AppPath = folder.Folder();
        state.Difficulty = difficulty;
        state.Random.Seed(seed);
        state.Random.SetClock([] { return 43200.25; });
        scenario->SetUpNewStage(state, *view);
    }

    [[nodiscard]] bool RivalAlive() const {
        return state.Rival1.RivalAlive.isTrue() || state.Rival2.RivalAlive.isTrue();
    }
};

// Ends of turn from a copy of the new stage, through the shared end of turn: with the stage's own rival
// lords, or with rival lords who never play (to tell what the rest of the turn does).
struct Turns {
    GameState state;
    RivalTestHost host;
    ScenarioTurnHooks hooks;
    test::NoRivalLords nobody;

    Turns(const NewStage& stage, bool ownRivalLords, int turns = 1)
        : state(stage.state), host(state, stage.scenario->Data()), hooks(*stage.scenario, host.map) {
        for (int turn = 0; turn < turns; ++turn) {
            if (ownRivalLords)
                EndTurn(state, host, hooks, hooks);
            else
                EndTurn(state, host, nobody, hooks);
        }
    }

    // Every dialog the turn opened and every battle it started, in order.
    [[nodiscard]] std::vector<std::string> Dialogs() const {
        std::vector<std::string> dialogs;
        for (const std::string& line : host.Trace) {
            for (const char* prefix : {"event ", "church ", "tournament ", "movie ", "plunder "}) {
                if (line.starts_with(prefix)) dialogs.push_back(line);
            }
        }
        for (const std::string& call : host.map.calls) {
            if (call == "ShowObjectives") dialogs.push_back(call);
        }
        for (const BattleLaunch& battle : host.map.battles) dialogs.push_back("battle " + battle.Battlefield);
        return dialogs;
    }
};

std::string Name(const RegisteredStage& stage) {
    return "stage " + std::to_string(stage.Listing.Number);
}

TEST(StageFirstTurn, TheCountiesOfferNewStocksAndTheTurnAdvancesWithoutADialogOfTheRivalLords) {
    for (const RegisteredStage& stage : RegisteredStages()) {
        for (const uint8_t difficulty : {1, 2, 3}) {
            SCOPED_TRACE(Name(stage) + ", difficulty " + std::to_string(difficulty));
            const NewStage start(stage, difficulty, 4200U + difficulty);
            EXPECT_EQ(start.state.CountyStock, (std::array<int32_t, 3>{0, 0, 0})) << "the set-up draws none";

            const Turns own(start, true);
            const Turns nobody(start, false);
            const auto& stock = own.state.CountyStock;
            EXPECT_TRUE(stock[0] >= 6000 && stock[0] <= 6499) << stock[0];
            EXPECT_TRUE(stock[1] >= 4000 && stock[1] <= 4499) << stock[1];
            EXPECT_TRUE(stock[2] >= 2000 && stock[2] <= 2499) << stock[2];
            EXPECT_EQ(own.state.TurnNumber, start.state.TurnNumber + 1);
            EXPECT_EQ(own.Dialogs(), nobody.Dialogs());
        }
    }
}

// The stage's own data agree with its rules on whether a rival lord plays; where none does, the rival
// lords' turn changes nothing but the counties' stocks: no value, no message, no sound, nothing on the map.
TEST(StageFirstTurn, WithNoRivalAliveTheRivalLordsOnlyDrawTheStocks) {
    int without = 0;
    for (const RegisteredStage& stage : RegisteredStages()) {
        SCOPED_TRACE(Name(stage));
        const NewStage start(stage, 2, 77);
        const bool listed =
            std::ranges::find(kStagesWithoutRivals, stage.Listing.Number) != kStagesWithoutRivals.end();
        EXPECT_EQ(start.RivalAlive(), !listed);
        if (start.RivalAlive()) continue;
        ++without;

        const Turns own(start, true);
        const Turns nobody(start, false);
        SavedState drawn = own.state;
        EXPECT_NE(drawn.CountyStock, nobody.state.CountyStock);
        drawn.CountyStock = nobody.state.CountyStock;
        EXPECT_EQ(drawn, static_cast<const SavedState&>(nobody.state));
        EXPECT_EQ(own.host.Trace, nobody.host.Trace);
        EXPECT_EQ(own.host.map.calls, nobody.host.map.calls);
    }
    EXPECT_GT(without, 0);
}

// On a fourth turn a rival lord pays his church demand. Stage 9's rival works it out apart and leaves the
// player's `ChurchTax` as it was; every other rival lord's works it out in the player's, which keeps his.
TEST(StageFirstTurn, ARivalsChurchDemandKeepsThePlayersChurchTaxOnlyOnStage9) {
    constexpr int32_t kPlayers = 777; // a demand no rival of 10000 people works out
    int played = 0;
    for (const RegisteredStage& stage : RegisteredStages()) {
        SCOPED_TRACE(Name(stage));
        NewStage start(stage, 2, 91);
        if (!start.state.Rival1.RivalAlive.isTrue()) continue;
        ++played;
        start.state.TurnNumber = 4;
        start.state.ChurchTax = kPlayers;
        start.state.Rival1.RivalPeople = 10000;
        start.state.Rival1.RivalGold = 100000;
        RivalTestHost host(start.state, start.scenario->Data());
        start.scenario->RunRivalLordsTurn(start.state, host);
        if (stage.Listing.Number == 9) {
            EXPECT_EQ(start.state.ChurchTax, kPlayers);
        } else {
            // A fifth of his people, give or take the turn's drift and his monuments.
            EXPECT_GT(start.state.ChurchTax, 1000);
            EXPECT_LT(start.state.ChurchTax, 2500);
        }
    }
    EXPECT_GE(played, 5);
}

TEST(StageFirstTurn, WithNoRivalAliveAWarCountdownOf5RunsDownOnTheWarLabel) {
    for (const RegisteredStage& stage : RegisteredStages()) {
        for (const uint8_t rival : {1, 2}) {
            SCOPED_TRACE(Name(stage) + ", rival lord " + std::to_string(rival));
            NewStage start(stage, 2, 55);
            if (start.RivalAlive()) continue;
            (rival == 1 ? start.state.Rival1WarCountdown : start.state.Rival2WarCountdown) = 5;

            const Turns played(start, true, 5);
            EXPECT_EQ(played.host.Lines("WarLbl"),
                      (std::vector<std::string>{"WarLbl 4", "WarLbl 3", "WarLbl 2", "WarLbl 1", "WarLbl 0"}));
            EXPECT_EQ(played.state.Rival1WarCountdown, 0);
            EXPECT_EQ(played.state.Rival2WarCountdown, 0);
            EXPECT_EQ(played.state.Rival1, start.state.Rival1);
            EXPECT_EQ(played.state.Rival2, start.state.Rival2);
            EXPECT_EQ(played.state.Rival1SiegeCountdown, start.state.Rival1SiegeCountdown);
            EXPECT_EQ(played.state.Rival2SiegeCountdown, start.state.Rival2SiegeCountdown);
        }
    }
}

} // namespace
} // namespace thornmere
