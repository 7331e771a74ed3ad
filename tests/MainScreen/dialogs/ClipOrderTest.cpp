// The order of the event clips and the flags they clear.

#include "dialogs/ClipOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thornmere {
namespace {

// Drains the flags. TakeNextClip clears the flag of the clip it hands out, so the loop ends once
// no remaining value names a clip, even if a flag is still non-zero.
std::vector<std::string> PlayAll(ClipFlags& flags) {
    std::vector<std::string> files;
    while (const auto clip = TakeNextClip(flags)) files.emplace_back(clip->File);
    return files;
}

TEST(ClipOrderTest, ClipsPlayAssassinationThenScoutThenDeath) {
    struct Case {
        ClipFlags flags;
        std::vector<std::string> files;
        ClipFlags left;
    };
    // The flags stand in the order assassination, scout, death. With {2, 2, 1} three clips come
    // out in that order and nothing is left.
    const std::vector<Case> cases = {
        {{1, 0, 2}, {"\\anim\\assassin_ok.vx"}, {0, 0, 2}}, // death holds no clip for 2
        {{1, 0, 1}, {"\\anim\\assassin_ok.vx", "\\anim\\death.vx"}, {0, 0, 0}},
        {{2, 2, 1}, {"\\anim\\assassin_failed.vx", "\\anim\\scout_failed.vx", "\\anim\\death.vx"}, {0, 0, 0}},
        {{0, 1, 0}, {"\\anim\\scout_ok.vx"}, {0, 0, 0}},
        {{3, 7, 0}, {}, {3, 7, 0}}, // values that name no clip stay as they are
        {{0, 0, 0}, {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        ClipFlags flags = c.flags;
        SCOPED_TRACE(testing::PrintToString(c.flags));
        // Must come before PlayAll, which changes flags. For {3, 7, 0} nothing is pending although
        // two flags are set.
        EXPECT_EQ(ClipPending(flags), !c.files.empty());
        EXPECT_EQ(PlayAll(flags), c.files);
        EXPECT_EQ(flags, c.left);
        EXPECT_FALSE(ClipPending(flags));
    }
}

TEST(ClipOrderTest, EachClipCarriesItsTitleAndMessage) {
    struct Case {
        ClipFlags flags;
        TableText title;
        TableText message;
    };
    // The flag picks the title and its value the message: assassination 1 and 2 share title 117
    // but have messages 83 and 84.
    const std::vector<Case> cases = {
        {{1, 0, 0}, {4, 117}, {1, 83}}, {{2, 0, 0}, {4, 117}, {1, 84}}, {{0, 1, 0}, {4, 116}, {1, 85}},
        {{0, 2, 0}, {4, 116}, {1, 86}}, {{0, 0, 1}, {0, 0}, {1, 98}},
    };
    for (const Case& c : cases) {
        ClipFlags flags = c.flags;
        const auto clip = TakeNextClip(flags);
        // Stops the test on an empty result, because the next checks dereference it.
        ASSERT_TRUE(clip.has_value());
        EXPECT_EQ(clip->Title, c.title);
        EXPECT_EQ(clip->Message, c.message);
    }
}

} // namespace
} // namespace thornmere
