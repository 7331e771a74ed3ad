// The tournament offer offscreen: the prize's arrows within the gold, the refusals on the hint line, and the
// offer that closes only by OK or No.

#include "rivals/TournamentFrm.h"

#include "CovertDialogsFixture.h"

namespace thornmere::test {
namespace {

using TournamentFrmTest = CovertDialogsTest;

TEST_F(TournamentFrmTest, PrizeRaisedToTheLimitThenLoweredAndAccepted) {
    state_.Gold = 4050;
    state_.Diplomacy = 40;
    TournamentFrm dialog(state_, host_);
    InModal([&] {
        EXPECT_EQ(Caption(dialog, "GoldLbl"), "3500");
        EXPECT_EQ(Caption(dialog, "BettLbl"), "0");
        EXPECT_EQ(Caption(dialog, "Helper"), "3/91");
        EXPECT_EQ(Caption(dialog, "Label1"), "1/97");
        for (int i = 0; i < 6; ++i) Click(dialog, "UpAniBtn");
        EXPECT_EQ(Caption(dialog, "BettLbl"), "600");
        EXPECT_EQ(Caption(dialog, "Helper"), "3/91");
        Click(dialog, "UpAniBtn");
        EXPECT_EQ(Caption(dialog, "Helper"), "4/17");
        EXPECT_EQ(state_.TournamentPrize, 600);
        // Closing without an answer is not possible; OK at 600 is refused.
        dialog.close();
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "Okanibtn");
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "DownAniBtn");
        EXPECT_EQ(Caption(dialog, "BettLbl"), "500");
        Click(dialog, "Okanibtn");
    });
    dialog.ShowModal();
    EXPECT_EQ(state_.Gold, 50);
    EXPECT_EQ(state_.TournamentPrize, 500);
    EXPECT_TRUE(state_.TournamentHeld.isTrue());
    EXPECT_EQ(state_.Diplomacy, 43);
}

TEST_F(TournamentFrmTest, NoRefusesTheOffer) {
    state_.Gold = 3000;
    state_.Diplomacy = 1;
    TournamentFrm dialog(state_, host_);
    InModal([&] {
        Click(dialog, "UpAniBtn");
        EXPECT_EQ(Caption(dialog, "Helper"), "4/17");
        Click(dialog, "DownAniBtn"); // at 0: nothing
        EXPECT_EQ(Caption(dialog, "BettLbl"), "0");
        Click(dialog, "Noanibtn");
    });
    dialog.ShowModal();
    EXPECT_EQ(state_.Diplomacy, -1);
    EXPECT_FALSE(state_.TournamentHeld.isTrue());
    EXPECT_EQ(state_.Gold, 3000);
}

} // namespace
} // namespace thornmere::test
