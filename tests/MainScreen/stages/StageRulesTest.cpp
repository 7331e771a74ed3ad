// The recruiting the top menu's army button withholds, by stage; the scout's mission in every program that
// sends one, read through the stages' lookup (a bundle's own rows or the kept rows): the stage's least roll
// and its targets. A success takes only its own monument: the flags of the other sites stay where they stand,
// and a monument the map keeps hidden gets no flag. And the two-icon special-units button's mini-map icons.

#include "support/FakeScenarioView.h"
#include "support/ScoutRolls.h"

#include "StageList.h"
#include "economy/Withheld.h"
#include "scenario/ScoutIcons.h"
#include "scenario/SharedScenario.h"
#include "stages/StageGateWalk.h"
#include "stages/StageRegistry.h"
#include "stages/StageScout.h"
#include "stages/StageSpecialButton.h"
#include "stages/StageWithheld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace thornmere {
namespace {

using test::FakeScenarioView;

using test::QuietLog;
using test::SeedRolling;
constexpr double kClock = test::kScoutClock;

// A program's scout sent out to a target, with rival lord 1 holding the dolmen and his flag at element 1 (the
// dolmen's on the maps that have one there).
struct Mission {
    StageData data;
    FakeScenarioView view;
    SharedScenario scenario;
    GameState state;
    QuietLog log;

    explicit Mission(uint8_t stage) : data(StageWith(stage)), view(data), scenario(data) {
        state.Random.SetClock([] { return kClock; });
        state.MonumentOwner[0] = 2;
        view.CreateElement(Map(MapControl::EFlagImg1, 1));
        view.SetObjectVisible(Map(MapControl::EFlagImg1, 1), true);
        view.SetObjectVisible(Map(MapControl::ScoutStatusImg), true);
    }
    static StageData StageWith(uint8_t stage) {
        const StageData* bundled = BundledStageData(stage);
        StageData stageData = bundled != nullptr ? *bundled : StageData{};
        stageData.Scout = StageScoutOf(stage);
        return stageData;
    }
    void Resolve(uint8_t target, int32_t roll) {
        state.ScoutTarget = target;
        state.ScoutState = 0;
        state.Random.Seed(SeedRolling(roll));
        scenario.ResolveScoutMission(state, view, log);
    }
};

struct Program {
    uint8_t stage;
    int32_t leastRoll;
    std::array<int, 3> monuments; // of targets 1..3; -1 none
    bool clip;
};

const Program kPrograms[] = {
    {1, 130, {1, 7, 3}, false},   {2, 130, {8, 4, -1}, false},  {3, 130, {1, 7, 3}, false},
    {4, 130, {1, 7, 3}, false},   {5, 130, {9, 2, 4}, false},   {6, 130, {9, 2, 4}, false},
    {7, 130, {9, 2, 4}, false},   {8, 130, {8, 4, -1}, false},  {9, 130, {1, 7, 3}, false},
    {10, 130, {8, 4, -1}, false}, {11, 130, {9, 5, -1}, false}, {12, 130, {9, 5, -1}, false},
    {13, 140, {0, 2, 7}, true},   {14, 130, {0, 6, -1}, false}, {15, 130, {0, 6, -1}, false},
    {16, 130, {8, 3, 5}, false},  {17, 130, {8, 3, 5}, false},
};

TEST(StageScout, EachProgramSucceedsFromItsLeastRollOnItsOwnMonuments) {
    for (const Program& program : kPrograms) {
        for (uint8_t target = 1; target <= 3; ++target) {
            for (const int32_t roll : {program.leastRoll - 1, program.leastRoll}) {
                SCOPED_TRACE("stage " + std::to_string(program.stage) + ", target " + std::to_string(target) +
                             ", roll " + std::to_string(roll));
                Mission m(program.stage);
                const auto before = m.state.MonumentOwner;
                m.Resolve(target, roll);
                const bool won = roll >= program.leastRoll;
                const int monument = program.monuments[target - 1U];
                auto expected = before;
                if (won && monument >= 0) expected[static_cast<std::size_t>(monument)] = 1;
                EXPECT_EQ(m.state.MonumentOwner, expected);
                EXPECT_EQ(m.state.MessageLog.MsgLbl2[0], CampaignText(won ? 85 : 86));
                EXPECT_EQ(m.state.PendingMovie[1], program.clip ? (won ? 1 : 2) : 0);
                EXPECT_EQ(m.state.ScoutState, 200);
                EXPECT_EQ(m.state.ScoutTarget, 0);
                EXPECT_FALSE(m.view.IsShown(Map(MapControl::ScoutStatusImg)));
                // Rival lord 1's flag stays unless the monument won has its flag at the same element.
                const bool sameElement = monument >= 0 && m.data.Scout.targets[target - 1U].flag.element == 1;
                EXPECT_EQ(m.view.IsShown(Map(MapControl::EFlagImg1, 1)), !(won && sameElement));
            }
        }
    }
}

// The two-target scouts (stages 11, 12, 14, 15): a mission to target 0 or 3 ends with its message and
// changes no monument and no flag.
TEST(StageScout, TheTwoTargetScoutsIgnoreTargets0And3) {
    for (const uint8_t stage : {11, 12, 14, 15}) {
        for (const uint8_t target : {0, 3}) {
            SCOPED_TRACE("stage " + std::to_string(stage) + ", target " + std::to_string(target));
            Mission m(stage);
            const auto before = m.state.MonumentOwner;
            m.Resolve(target, 199);
            EXPECT_EQ(m.state.MonumentOwner, before);
            EXPECT_EQ(m.state.MessageLog.MsgLbl2[0], CampaignText(85));
            EXPECT_TRUE(m.view.IsShown(Map(MapControl::EFlagImg1, 1)));
            for (uint8_t element = 1; element <= 4; ++element)
                EXPECT_FALSE(m.view.IsShown(Map(MapControl::FlagImg, element))) << int{element};
            EXPECT_EQ(m.state.ScoutState, 200);
            EXPECT_EQ(m.state.ScoutTarget, 0);
        }
    }
}

// The flag of a won monument stands over it when the map shows it, on the monument's own element; one the map
// keeps hidden changes hands without a flag.
TEST(StageScout, AWonMonumentsFlagStandsOverItOnlyWhereTheMapShowsIt) {
    for (const Program& program : kPrograms) {
        const ScoutRules rules = StageScoutOf(program.stage);
        for (const ScoutTarget& target : rules.targets) {
            if (target.target == 0) continue;
            SCOPED_TRACE("stage " + std::to_string(program.stage) + ", target " +
                         std::to_string(target.target));
            Mission m(program.stage);
            m.Resolve(target.target, 199);
            const MapObject flag = Map(MapControl::FlagImg, target.flag.element);
            EXPECT_EQ(m.view.IsShown(flag), target.onMap);
            if (!target.onMap) continue;
            const MapRect site = m.view.Object(target.flag.site).rect;
            EXPECT_EQ(m.view.Object(flag).rect.left, site.left);
            EXPECT_EQ(m.view.Object(flag).rect.top, site.top - 35);
        }
    }
}

// With eight lines in the list the message is dropped, the outcome is not.
TEST(StageScout, AFullListStillResolvesTheMission) {
    for (const Program& program : kPrograms) {
        Mission m(program.stage);
        m.state.MessageLog.MessageCount2 = 8;
        m.Resolve(1, 199);
        EXPECT_EQ(m.state.MessageLog.MessageCount2, 8) << int{program.stage};
        EXPECT_EQ(m.state.MonumentOwner[static_cast<std::size_t>(program.monuments[0])], 1)
            << int{program.stage};
        EXPECT_EQ(m.state.ScoutState, 200) << int{program.stage};
    }
}

// Which of the recruiting dialog's unit buttons the army button leaves enabled, by stage.
TEST(StageWithheld, TheArmyButtonTeachesTheStagesUnits) {
    const std::vector<std::string_view> units = {"HelebarderBtn", "TwoHandBtn", "CavalryBtn", "HCavalryBtn",
                                                 "ChampionBtn",   "TemplarBtn", "PaladinBtn", "EnginerBtn",
                                                 "LongBowBtn",    "WarlordBtn"};
    struct Row {
        uint8_t stage;
        std::vector<std::string_view> offered; // of the buttons above
    };
    const Row rows[] = {
        {2, {}},
        {3, {"HelebarderBtn"}},
        {10,
         {"HelebarderBtn", "TwoHandBtn", "CavalryBtn", "HCavalryBtn", "TemplarBtn", "PaladinBtn",
          "EnginerBtn", "WarlordBtn"}},
        {13,
         {"HelebarderBtn", "TwoHandBtn", "CavalryBtn", "HCavalryBtn", "ChampionBtn", "TemplarBtn",
          "PaladinBtn", "EnginerBtn", "WarlordBtn"}},
        {14, units},
    };
    for (const Row& row : rows) {
        const WithheldItems withheld(StageWithheldIn(row.stage, "ArmyFrm"));
        for (const std::string_view unit : units) {
            const bool offered = std::find(row.offered.begin(), row.offered.end(), unit) != row.offered.end();
            EXPECT_EQ(withheld.Contains(unit), !offered) << "stage " << int{row.stage} << " " << unit;
        }
    }
    EXPECT_EQ(StageWithheldIn(11, "ArmyFrm"), StageWithheldIn(13, "ArmyFrm"));
    EXPECT_EQ(StageWithheldIn(12, "ArmyFrm"), StageWithheldIn(13, "ArmyFrm"));
}

// The two-icon special-units button over its stages: each icon over its monument at an eleventh of the
// site's place (rounded down), hidden while the player holds that monument (a rival's keeps it); stage 3
// shows the dolmen alone, hides the second icon and leaves the third where the dialog's design put it.
TEST(StageSpecialButton, TheTwoIconButtonPlacesItsStagesIcons) {
    constexpr ScoutIconShown kOver = ScoutIconShown::OverSite;
    constexpr ScoutIconShown kHidden = ScoutIconShown::Hidden;
    struct Case {
        uint8_t stage;
        std::array<ScoutIconShown, 3> shown;
        std::array<const char*, 2> sites; // of icons 1 and 2 where placed
        std::array<int, 2> monuments;
    };
    const Case cases[] = {
        {3, {kOver, kHidden, ScoutIconShown::AsDesigned}, {"DolmenImg1", nullptr}, {0, -1}},
        {8, {kOver, kOver, kHidden}, {"TavernImg1", "GChapelImg1"}, {8, 4}},
        {10, {kOver, kOver, kHidden}, {"TavernImg1", "GChapelImg1"}, {8, 4}},
        {11, {kOver, kOver, kHidden}, {"HBattlefieldImg1", "HutImg1"}, {9, 5}},
        {12, {kOver, kOver, kHidden}, {"HBattlefieldImg1", "HutImg1"}, {9, 5}},
        {14, {kOver, kOver, kHidden}, {"DolmenImg1", "ObeliskImg1"}, {0, 6}},
        {15, {kOver, kOver, kHidden}, {"DolmenImg1", "ObeliskImg1"}, {0, 6}},
    };
    // Each site's place on the map: 21.9 pixels past a multiple of 11 rounds down to the multiple plus 1.
    const std::map<std::string, SitePlace> places = {
        {"TavernImg1", {110 + 21.9, 550 + 21.9}}, {"GChapelImg1", {1210 + 21.9, 880 + 21.9}},
        {"HBattlefieldImg1", {33, 44}},           {"HutImg1", {1099.9, 10.5}},
        {"DolmenImg1", {11 * 7 + 10.99, 11 * 9}}, {"ObeliskImg1", {0, 1321}},
    };
    const auto siteAt = [&](MapObject site) { return places.at(MapObjectName(site)); };
    for (const Case& c : cases) {
        const SpecialButtonRules rules = StageSpecialButtonOf(c.stage);
        EXPECT_EQ(rules.button, SpecialUnitsButton::TwoIcons) << int{c.stage};
        for (const uint8_t owner : {0, 1, 2}) {
            for (std::size_t held = 0; held < 2; ++held) {
                SCOPED_TRACE("stage " + std::to_string(c.stage) + ", owner " + std::to_string(owner) +
                             " of monument " + std::to_string(held + 1));
                GameState state;
                if (c.monuments[held] >= 0)
                    state.MonumentOwner[static_cast<std::size_t>(c.monuments[held])] = owner;
                const auto icons = PlaceScoutIcons(rules.icons, state, siteAt);
                for (std::size_t icon = 0; icon < 3; ++icon) {
                    EXPECT_EQ(icons[icon].shown, c.shown[icon]) << "icon " << icon + 1;
                    if (c.shown[icon] != kOver) continue;
                    const SitePlace place = places.at(c.sites[icon]);
                    EXPECT_EQ(icons[icon].top, static_cast<int>(place.top) / 11) << "icon " << icon + 1;
                    EXPECT_EQ(icons[icon].left, static_cast<int>(place.left) / 11) << "icon " << icon + 1;
                    EXPECT_EQ(icons[icon].visible, !(icon == held && owner == 1)) << "icon " << icon + 1;
                }
            }
        }
    }
    // The stages that keep the shared button or one of their own.
    EXPECT_EQ(StageSpecialButtonOf(13).button, SpecialUnitsButton::Shared);
    EXPECT_EQ(StageSpecialButtonOf(9).button, SpecialUnitsButton::TwoIcons) << "its three monuments' icons";
    EXPECT_EQ(StageSpecialButtonOf(2).button, SpecialUnitsButton::SoundOnly);
}

// The castle gate's marker turns the walk by where the camp comes from: a garrison let out of the castle, a
// camp on the spur and one on the road each leave their own way. A stage's rule is its bundle graph's gate
// row: stage 12's gate is village 1's waypoint, 20, below the castle.
TEST(StageGateWalk, TheGateTurnsTheWalkByWhereTheCampComesFrom) {
    struct Row {
        uint8_t stage;
        uint8_t from;
        uint8_t code;
    };
    const Row rows[] = {
        {11, 1, 6}, {11, 26, 4}, {11, 3, 1}, {12, 19, 6}, {12, 21, 3},
        {4, 1, 2},  {4, 3, 1},   {4, 7, 6},  {5, 1, 2},   {5, 3, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "stage " << int{r.stage} << " from " << int{r.from});
        const std::optional<WalkDirectionRule> rule = StageGateWalkOf(r.stage);
        ASSERT_TRUE(rule.has_value());
        // A made-up gate row with the stage's rule, as its bundle's graph carries it.
        const std::array<WaypointRow, 1> gate = {{{2, {0, 0}, {}, *rule}}};
        EXPECT_EQ(WaypointGraph(gate).WalkDirectionTo(2, MapMarker::Waypoint(r.from), 0), r.code);
    }
    // A number outside the stage list has no rule.
    for (const uint8_t stage : {uint8_t{0}, uint8_t{19}})
        EXPECT_FALSE(StageGateWalkOf(stage).has_value()) << int{stage};
}

} // namespace
} // namespace thornmere
