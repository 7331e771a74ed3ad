// The stage list: every stage's program file and save extension follow the game's naming, the tutorial is
// one entry and the campaign runs from stage 1 to the last without a gap.

#include "StageList.h"

#include <gtest/gtest.h>

#include <string>

namespace thornmere {
namespace {

TEST(StageList, ProgramFilesAndSaveExtensionsFollowTheNaming) {
    for (const StageListing& stage : kStageList) {
        SCOPED_TRACE(int{stage.Number});
        // ".s" and the number filled to four characters with "_".
        std::string extension = ".s" + std::to_string(stage.Number);
        extension.resize(4, '_');
        EXPECT_EQ(stage.SaveExtension, extension);
        if (!stage.Tutorial) {
            EXPECT_EQ(stage.ProgramFile, "stage" + std::to_string(stage.Number) + "pack.vx");
        }
    }
    EXPECT_EQ(FindStageListing(1)->SaveExtension, ".s1_");
    EXPECT_EQ(FindStageListing(13)->SaveExtension, ".s13");
}

TEST(StageList, TheTutorialIsOneEntryBesideTheCampaign) {
    EXPECT_EQ(TutorialStage(), 18);
    EXPECT_EQ(FindStageListing(TutorialStage())->ProgramFile, "trainingpack.vx");
    EXPECT_EQ(FindStageListing(TutorialStage())->SaveExtension, ".s18");
    EXPECT_TRUE(IsTutorialStage(18));
    EXPECT_FALSE(IsCampaignStage(18));

    EXPECT_EQ(LastCampaignStage(), 17);
    for (int stage = 1; stage <= LastCampaignStage(); ++stage) {
        EXPECT_TRUE(IsCampaignStage(stage)) << stage;
    }
    for (const int none : {0, 19, 255, -1}) {
        EXPECT_EQ(FindStageListing(none), nullptr) << none;
        EXPECT_FALSE(IsCampaignStage(none)) << none;
        EXPECT_FALSE(IsTutorialStage(none)) << none;
    }
}

} // namespace
} // namespace thornmere
