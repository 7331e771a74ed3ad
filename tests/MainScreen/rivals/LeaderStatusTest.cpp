// The leader profile's values: the status as the truncated average, the "?" of a rival without a spy, the
// names by stage, and how the developer windows write a single-precision value.

#include "rivals/LeaderStatus.h"
#include "core/GameState.h"
#include "stages/StageOverview.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

TEST(LeaderStatus, AverageTruncatedWithPercent) {
    struct Row {
        int16_t l, n, d, r;
        const char* status;
    };
    // The sum of the four values is divided by four and cut toward zero: 50 + 50 + 50 + 51 = 201
    // gives 50.25 and shows 50%. The two negative rows rule out rounding down, since -1 / 4 must
    // show 0% without a minus sign and -5 / 4 must show -1%, not -2%.
    for (const Row& row : {Row{50, 60, 70, 80, "65%"}, Row{50, 50, 50, 51, "50%"}, Row{57, 57, 57, 58, "57%"},
                           Row{0, 0, 0, 0, "0%"}, Row{100, 100, 100, 100, "100%"}, Row{0, 0, -1, 0, "0%"},
                           Row{0, 0, -5, 0, "-1%"}})
        EXPECT_EQ(LeaderStatus(row.l, row.n, row.d, row.r), row.status) << row.l << row.n << row.d << row.r;
}

TEST(LeaderStatus, PlayerAndRivalProfiles) {
    GameState state;
    // Morale is rounded down, unlike the status, which is cut toward zero: 47.9 shows as 47 and
    // rival 1's -3.5 as -4.
    state.Morale = 47.9F;
    state.Leadership = 50;
    state.Nobility = 60;
    state.Diplomacy = 70;
    state.Religion = 80;
    state.Rival1.RivalMorale = -3.5F;
    state.Rival1.RivalLeadership = 10;
    state.Rival1.RivalNobility = 20;
    state.Rival1.RivalDiplomacy = 30;
    state.Rival1.RivalReligion = 41;
    // Rival 2's other values stay at their initial zero, so his status is 90 / 4 = 22.5, shown as
    // 22%.
    state.Rival2.RivalLeadership = 90;

    const LeaderProfile player = LeaderProfileFor(state, 1);
    EXPECT_TRUE(player.Known);
    EXPECT_EQ(player.Values, (std::array<std::string, 6>{"47", "50", "60", "70", "80", "65%"}));
    EXPECT_EQ(player.Name, (TableText{5, 9}));
    EXPECT_EQ(player.Description, (TableText{1, 56}));
    EXPECT_EQ(player.PortraitTop, 405);

    struct Row {
        uint8_t selector, relation1, relation2;
        std::array<std::string, 6> values;
        int portraitTop;
    };
    const std::array<std::string, 6> unknown{"?", "?", "?", "?", "?", "?"};
    // A rival's values open only at a relation of 100 with that same rival: 99 is one short, and
    // 100 with the other rival does not help.
    for (const Row& row :
         {Row{2, 99, 100, unknown, 490}, Row{2, 100, 0, {"-4", "10", "20", "30", "41", "25%"}, 490},
          Row{3, 100, 0, unknown, 575}, Row{3, 0, 100, {"0", "90", "0", "0", "0", "22%"}, 575}}) {
        state.Rival1Relation = row.relation1;
        state.Rival2Relation = row.relation2;
        const LeaderProfile rival = LeaderProfileFor(state, row.selector);
        // Known says only that the selector names a leader; it stays true while the values are
        // still question marks.
        EXPECT_TRUE(rival.Known);
        EXPECT_EQ(rival.Values, row.values) << int{row.selector} << " " << int{row.relation1};
        EXPECT_EQ(rival.PortraitTop, row.portraitTop);
        EXPECT_TRUE(rival.Name.Empty()); // a rival's name comes on activation
    }
    for (const uint8_t selector : {0, 4, 255}) EXPECT_FALSE(LeaderProfileFor(state, selector).Known);
}

TEST(LeaderStatus, RivalNamesByStage) {
    struct Row {
        uint8_t stage, selector;
        TableText name;
    };
    // Stage and selector decide the name together: entry {5, 20} belongs to selector 3 on stage 4
    // but to selector 2 on stages 6 and 7. Combinations without a rival's name give an empty text.
    for (const Row& row : {Row{4, 2, {5, 19}}, Row{4, 3, {5, 20}}, Row{6, 2, {5, 20}}, Row{7, 2, {5, 20}},
                           Row{9, 2, {5, 21}}, Row{11, 2, {5, 22}}, Row{13, 2, {5, 23}}, Row{13, 3, {}},
                           Row{6, 3, {}}, Row{1, 2, {}}, Row{13, 1, {}}, Row{18, 2, {}}})
        EXPECT_EQ(RivalLeaderName(StageOverviewOf(row.stage), row.selector), row.name)
            << int{row.stage} << " " << int{row.selector};
}

TEST(LeaderStatus, SingleValuesWithSevenDigits) {
    struct Row {
        float value;
        const char* text;
    };
    // 12.345678 is rounded to seven significant digits, and trailing zeros go together with a bare
    // decimal point, so 50.0 is written 50.
    for (const Row& row : {Row{47.5F, "47.5"}, Row{50.0F, "50"}, Row{-100.0F, "-100"}, Row{0.0F, "0"},
                           Row{12.345678F, "12.34568"}, Row{-0.25F, "-0.25"}})
        EXPECT_EQ(SingleText(row.value), row.text);
}

} // namespace
} // namespace thornmere
