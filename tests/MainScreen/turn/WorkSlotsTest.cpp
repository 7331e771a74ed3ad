/*
 * Works the slots of the wood, stone and ore sites through ToggleWorkSlot and reads the result
 * both from the game state's counters and from ReportWorkSite. Filling a slot moves one gang from
 * the idle people to the site, and toggling it again moves the gang back, so idle people and
 * workers together keep their sum. The difficulty constants are applied before the first toggle,
 * because the expected outputs depend on them.
 */
#include "turn/WorkSlots.h"

#include "core/GameState.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

struct SiteRow {
    WorkSite Site;
    int16_t People; // PeoplePerUnit
    int16_t Output; // at difficulty 2
    int16_t TitleText;
};

class WorkSlotToggle : public ::testing::TestWithParam<SiteRow> {
  protected:
    GameState state;
    void SetUp() override { ApplyDifficultyConstants(state.RulesTable, 2); }
};

TEST_P(WorkSlotToggle, TakesAGangWhenTheIdlePeopleSupplyItAndGivesItBack) {
    const SiteRow& row = GetParam();
    state.IdlePeople = row.People; // exactly one gang
    ASSERT_TRUE(ToggleWorkSlot(state, row.Site, 4));

    // These fields refer into the state: fetched once, they also show what the later toggles
    // change.
    WorkSiteFields fields = SiteFields(state, row.Site);
    EXPECT_EQ(fields.Workers, row.People);
    EXPECT_EQ(fields.SlotsUsed, 1);
    // Slot numbers count from 1, so slot 4 is index 3 here and in Worked.
    EXPECT_EQ(fields.Slots[3], 1);
    EXPECT_EQ(state.IdlePeople, 0);
    WorkSiteReport report = ReportWorkSite(state, row.Site);
    EXPECT_TRUE(report.IdleShort);
    EXPECT_EQ(report.Output, row.Output);
    EXPECT_EQ(report.TitleText, row.TitleText);
    EXPECT_EQ(report.Worked, (std::array<bool, 5>{false, false, false, true, false}));

    // No people left for a second gang: the free slot stays free.
    EXPECT_FALSE(ToggleWorkSlot(state, row.Site, 1));
    EXPECT_EQ(fields.Slots[0], 0);

    ASSERT_TRUE(ToggleWorkSlot(state, row.Site, 4));
    EXPECT_EQ(fields.Workers, 0);
    EXPECT_EQ(fields.SlotsUsed, 0);
    EXPECT_EQ(state.IdlePeople, row.People);
    report = ReportWorkSite(state, row.Site);
    EXPECT_FALSE(report.IdleShort);
    EXPECT_EQ(report.Output, 0);
}

TEST_P(WorkSlotToggle, LeavesAStrangeSlotValueAndSlotNumbersOutsideTheSiteAlone) {
    const SiteRow& row = GetParam();
    state.IdlePeople = 5000;
    WorkSiteFields fields = SiteFields(state, row.Site);
    // Neither free (0) nor worked (1). With 5000 idle people, a lack of people cannot be what
    // refuses the toggles below.
    fields.Slots[2] = 7;
    EXPECT_FALSE(ToggleWorkSlot(state, row.Site, 3));
    EXPECT_FALSE(ToggleWorkSlot(state, row.Site, 0));
    EXPECT_FALSE(ToggleWorkSlot(state, row.Site, 6));
    EXPECT_EQ(fields.Slots[2], 7);
    EXPECT_EQ(fields.Workers, 0);
    EXPECT_EQ(state.IdlePeople, 5000);
    EXPECT_FALSE(ReportWorkSite(state, row.Site).Worked[2]);
}

INSTANTIATE_TEST_SUITE_P(Sites, WorkSlotToggle,
                         ::testing::Values(SiteRow{WorkSite::Wood, 260, 155, 95},
                                           SiteRow{WorkSite::Stone, 300, 120, 82},
                                           SiteRow{WorkSite::Ore, 185, 210, 60}));

TEST(WorkSlots, FiveWorkedSlotsYieldFiveTimesTheOutput) {
    GameState state;
    ApplyDifficultyConstants(state.RulesTable, 1);
    state.IdlePeople = 5 * 185;
    for (int slot = 1; slot <= 5; ++slot) ASSERT_TRUE(ToggleWorkSlot(state, WorkSite::Ore, slot));
    // 5 x 310: the ore output of a slot is 310 at difficulty 1, against 210 at difficulty 2.
    EXPECT_EQ(ReportWorkSite(state, WorkSite::Ore).Output, 1550);
    EXPECT_EQ(state.OreWorkers, 925);
}

} // namespace
} // namespace thornmere
