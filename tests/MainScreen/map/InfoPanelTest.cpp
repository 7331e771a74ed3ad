// The map's info panel: the site routines' lines and sounds, the strength classes at their boundaries for
// guardians and enemy armies, and the legend switch.

#include "map/InfoPanel.h"
#include "core/GameState.h"
#include "map/MapObjects.h"
#include "support/RecordingSitesView.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::RecordingSitesView;

// Shorthand for an entry of text table 4. The tests compare table and entry numbers, not the words
// shown to the player.
constexpr TableText T4(int16_t entry) {
    return {4, entry};
}
constexpr TableText T1(int16_t entry) {
    return {1, entry};
}

// A head count and the entry in table 4 expected for it. The rows are shared by the direct test of
// the class function and the test of the guardians' panel.
struct SizeRow {
    int men;
    int16_t text;
};
// The upper limits are inclusive: up to 400 men give 131, 401 to 800 give 132, 801 to 1200 give
// 133, and from 1201 on it is 134. A negative count falls into the lowest class.
constexpr SizeRow kSizeRows[] = {{0, 131},   {400, 131},  {401, 132},  {800, 132},
                                 {801, 133}, {1200, 133}, {1201, 134}, {-3, 131}};

TEST(InfoPanel, StrengthClassesAtTheirBoundaries) {
    for (const SizeRow& row : kSizeRows)
        EXPECT_EQ(StrengthClassText(static_cast<int16_t>(row.men)), row.text) << row.men;
}

TEST(InfoPanel, GuardiansOfRuinsAndCaveShowTheirClassUntilCleared) {
    for (const SizeRow& row : kSizeRows) {
        // The negative row is meant for the class function alone; here the counts stand for real
        // guardians.
        if (row.men < 0) continue;
        GameState state;
        // Spread over two unit types: the class comes from the sum of the counts.
        state.NeutralUnits.Force[kRuinsGuardians].Archer = static_cast<int16_t>(row.men / 2);
        // The second half takes the remainder, so odd totals are kept: 401 becomes 200 archers and
        // 201 paladins. Neither number passes 400 by itself, so reading one unit type would give
        // 131 instead of 132.
        state.NeutralUnits.Force[kRuinsGuardians].Paladin = static_cast<int16_t>(row.men - row.men / 2);
        state.NeutralUnits.Force[kCaveGuardians] = state.NeutralUnits.Force[kRuinsGuardians];
        RecordingSitesView view;
        MapObjectsModule(state, view).ShowRuinsInfo();
        EXPECT_EQ(view.Line(InfoLine::Helper5), T4(row.text)) << "ruins " << row.men;
        MapObjectsModule(state, view).ShowCaveInfo();
        EXPECT_EQ(view.Line(InfoLine::Helper5), T4(row.text)) << "cave " << row.men;
        // The counts stay as they were, so entry 42 can come from the flag alone. It has to win
        // even for the row with 0 men.
        state.CaveCleared = Bool16::True();
        MapObjectsModule(state, view).ShowCaveInfo();
        EXPECT_EQ(view.Line(InfoLine::Helper5), T4(42)) << "a cleared cave, whatever its counts";
    }
}

// Goes through the sites whose lines are fixed. The title goes to Helper4 and the description to
// Helper3, from tables 4 and 1; Helper5 is empty except for the allies.
TEST(InfoPanel, EveryRoutineWritesItsLinesAndSound) {
    struct Row {
        MapSiteInfo site;
        const char* sound;
        int16_t title, description, extra; // extra 0: Helper5 stays empty
    };
    const Row rows[] = {
        {MapSiteInfo::Dolmen, "dolmen01.wav", 91, 34, 0},
        {MapSiteInfo::AncientDolmen, "dolmen01.wav", 92, 35, 0},
        {MapSiteInfo::Tavern, "tavern01.wav", 99, 42, 0},
        {MapSiteInfo::OldBattlefield, "battlefield01.wav", 100, 43, 0},
        {MapSiteInfo::Treasure, "treasure01.wav", 103, 46, 0},
        {MapSiteInfo::TradePost, "trade01.wav", 104, 47, 0},
        {MapSiteInfo::Village, "people01.wav", 85, 50, 0},
        {MapSiteInfo::Outpost, "army01.wav", 108, 52, 0},
        {MapSiteInfo::Allies, "siege01.wav", 130, 62, 131},
    };
    GameState state;
    // By the class limits 2000 men would give 134, so the 131 expected in the allies' row shows a
    // fixed text.
    state.AlliedArmyUnits.Paladin = 2000; // the allies' line does not depend on their size
    for (const Row& row : rows) {
        RecordingSitesView view;
        // A previous site's lines, all three, must not survive the click.
        view.Lines = {T4(1), T4(2), T4(3)};
        MapObjectsModule(state, view).Show(row.site);
        EXPECT_EQ(view.Sounds, std::vector<std::string>{std::string("4:") + row.sound}) << row.title;
        EXPECT_FALSE(view.LegendVisible);
        EXPECT_EQ(view.Line(InfoLine::Helper4), T4(row.title));
        EXPECT_EQ(view.Line(InfoLine::Helper3), T1(row.description));
        EXPECT_EQ(view.Line(InfoLine::Helper5), row.extra ? T4(row.extra) : TableText{}) << row.title;
    }
}

TEST(InfoPanel, SiteImagesNameTheirRoutineAndHover) {
    // Stops the test here if the name is not found, before the next line reads through the result.
    ASSERT_TRUE(SiteImageOf("ADolmenImg1"));
    EXPECT_EQ(SiteImageOf("ADolmenImg1")->site, MapSiteInfo::AncientDolmen);
    // Entry 103 is also the title of the treasure site, so hovering and clicking name it alike.
    // Chest images end at 3, which is why ChestImg4 finds nothing.
    EXPECT_EQ(SiteImageOf("ChestImg3")->hoverText, 103);
    EXPECT_EQ(SiteImageOf("CaveImg1")->hoverText, 102);
    EXPECT_FALSE(SiteImageOf("ChestImg4"));
    EXPECT_FALSE(SiteImageOf("VillageImg1")) << "villages have handlers of their own";
}

// Checks which record an army image reads and what decides whether its size is shown. Without a
// spy at the lord concerned, Helper3 stays empty and Helper5 shows 135 instead of a class.
TEST(InfoPanel, EnemyArmiesByKindSpyAndSize) {
    GameState state;
    // Camp image 2 reads element 1 of Rival1, and image 4 reads element 0 of Rival2. The two sizes
    // fall into different classes, 132 and 134, so a mix-up of the lords would show.
    state.Rival1.RivalArmyUnits[1].Archer = 401;
    state.Rival2.RivalArmyUnits[0].Archer = 1201;
    // Two neighbouring numbers make up one rebel army: image 1 adds 300 and 101 to 401, class 132,
    // and image 2 adds 900 and 5 to 905, class 133.
    state.RebelArmySize = {300, 101, 900, 5};
    state.NeutralUnits.Force[2] = {}; // an outlaw band of no men at all
    struct Row {
        MapObject army;
        uint8_t relation1, relation2;
        TableText helper3, helper5;
    };
    // The camp rows give the two lords opposite relations, 100 standing for a spy and 0 for none.
    // Asking the wrong lord would turn the expected result around.
    const Row rows[] = {
        {Map(MapControl::EnemyCampImg, 2), 0, 100, {}, T4(135)},     // no spy at rival lord 1
        {Map(MapControl::EnemyCampImg, 2), 100, 0, T1(60), T4(132)}, // a spy: class of 401
        {Map(MapControl::EnemyCampImg, 4), 100, 0, {}, T4(135)},     // rival lord 2's army: its own spy
        {Map(MapControl::EnemyCampImg, 4), 0, 100, T1(60), T4(134)},
        {Map(MapControl::OutLawArmyImg, 2), 0, 0, T1(59), T4(131)},
        {Map(MapControl::RebelionArmyImg, 1), 0, 0, T1(61), T4(132)}, // 300 + 101
        {Map(MapControl::RebelionArmyImg, 2), 0, 0, T1(61), T4(133)},
    };
    for (const Row& row : rows) {
        // The state is shared by all rows, so both relations are set anew each time.
        state.Rival1Relation = row.relation1;
        state.Rival2Relation = row.relation2;
        RecordingSitesView view;
        ShowOtherArmyInfo(state, view, row.army);
        const std::string what = MapObjectName(row.army) + " spy " + std::to_string(row.relation1);
        EXPECT_EQ(view.Sounds, std::vector<std::string>{"4:siege01.wav"}) << what;
        EXPECT_EQ(view.Line(InfoLine::Helper4), T4(130)) << what;
        EXPECT_EQ(view.Line(InfoLine::Helper3), row.helper3) << what;
        EXPECT_EQ(view.Line(InfoLine::Helper5), row.helper5) << what;
    }
}

TEST(InfoPanel, TheLegendComesBackWithEmptyLines) {
    RecordingSitesView view;
    GameState state;
    // Fills all three lines and hides the legend first. Otherwise the empty lines at the end would
    // prove nothing about ShowFieldLegend.
    MapObjectsModule(state, view).ShowAlliesInfo();
    ShowFieldLegend(view, Bool16::False());
    EXPECT_FALSE(view.LegendVisible);
    ShowFieldLegend(view, Bool16::True());
    EXPECT_TRUE(view.LegendVisible);
    for (const InfoLine line : {InfoLine::Helper3, InfoLine::Helper4, InfoLine::Helper5})
        EXPECT_TRUE(view.Line(line).Empty());
}

} // namespace
} // namespace thornmere
