// What every stage keeps from the player, one row a stage from 1 to 18 (the tutorial): the top-bar buttons
// its map offers disabled, the catalogue's buildings it moves out of view, the units its top menu's
// recruiting does not teach and the blacksmith's items it withholds, read from the scenario its registry line
// makes.

#include "stages/StageWithheld.h"
#include "scenario/Scenario.h"
#include "stages/StageOverview.h"
#include "stages/StageRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere {
namespace {

using Names = std::vector<std::string_view>;

// The dialogs whose items a stage may withhold, with the map's top bar.
constexpr std::array<std::string_view, 6> kDialogs = {"MenuTop",       "BuildFrm",    "ArmyFrm",
                                                      "BlacksmithFrm", "BuildingFrm", "CastleFrm"};

struct Row {
    uint8_t stage;
    Names menuTop; // the top-bar buttons offered disabled
    Names build;   // the catalogue's buttons moved out of view
    Names army;    // the unit buttons the top menu's recruiting disables
    Names smith;   // the blacksmith's item buttons disabled
};

// The top menu's recruiting of the earliest stages: monks, archers, clubmen and swordsmen only.
const Names kFourUnits = {"HelebarderBtn", "TwoHandBtn", "CavalryBtn", "HCavalryBtn", "ChampionBtn",
                          "TemplarBtn",    "PaladinBtn", "EnginerBtn", "LongBowBtn",  "WarlordBtn"};
// Stage 3's: the halberdiers too.
const Names kFiveUnits = {"TwoHandBtn", "CavalryBtn", "HCavalryBtn", "ChampionBtn", "TemplarBtn",
                          "PaladinBtn", "EnginerBtn", "LongBowBtn",  "WarlordBtn"};
// Stages 7 and 9: everything but champions, templars, paladins, longbowmen and warlords.
const Names kNoKnightsOrLongBows = {"ChampionBtn", "TemplarBtn", "PaladinBtn", "LongBowBtn", "WarlordBtn"};
const Names kNoPolearmsOrMail = {"HelebardBtn", "TwoHandBtn", "MaceBtn", "PikeBtn", "ChainMailBtn"};
const Names kNoTwoHandMaceOrPike = {"TwoHandBtn", "MaceBtn", "PikeBtn"};
const Names kTwoHighestLevels = {"BunkerBtn", "CastleBtn"};

const Row kStages[] = {
    {1, {"BuildBtn", "DiploBtn", "ScienceBtn", "SpecialBtn"}, {}, kFourUnits, kNoPolearmsOrMail},
    {2, {"SpecialBtn"}, {}, kFourUnits, kNoPolearmsOrMail},
    {3, {"SpecialBtn"}, {}, kFiveUnits, kNoTwoHandMaceOrPike},
    {4, {"SpecialBtn"}, {}, kFourUnits, {"HelebardBtn", "TwoHandBtn", "MaceBtn", "PikeBtn"}},
    {5,
     {"SpecialBtn"},
     kTwoHighestLevels,
     {"TwoHandBtn", "HCavalryBtn", "ChampionBtn", "TemplarBtn", "PaladinBtn", "EnginerBtn", "LongBowBtn",
      "WarlordBtn"},
     kNoTwoHandMaceOrPike},
    {6,
     {},
     kTwoHighestLevels,
     {"TwoHandBtn", "ChampionBtn", "TemplarBtn", "PaladinBtn", "LongBowBtn", "WarlordBtn"},
     {"TwoHandBtn", "PikeBtn"}},
    {7, {}, kTwoHighestLevels, kNoKnightsOrLongBows, {"PikeBtn"}},
    {8, {}, kTwoHighestLevels, {"ChampionBtn", "TemplarBtn", "LongBowBtn", "WarlordBtn"}, {"PikeBtn"}},
    {9, {}, kTwoHighestLevels, kNoKnightsOrLongBows, {"PikeBtn"}},
    {10, {}, {"CastleBtn"}, {"ChampionBtn", "LongBowBtn"}, {"PikeBtn"}},
    {11, {}, {"BailyBtn", "FortBtn", "BunkerBtn", "CastleBtn"}, {"LongBowBtn"}, {}},
    {12, {}, {}, {"LongBowBtn"}, {}},
    {13, {}, {}, {"LongBowBtn"}, {}},
    {14, {}, kTwoHighestLevels, {}, {}},
    {15, {}, {}, {}, {}},
    {16, {}, {}, {}, {}},
    {17, {"SpecialBtn"}, {}, {}, {}},
    // The tutorial teaches the archer, the bow and the keep alone.
    {18,
     {"DiploBtn", "ScienceBtn", "SpecialBtn"},
     {"StablesBtn", "BaracksBtn", "BlacksmithBtn", "MarketBtn", "ThievesBtn", "BailyBtn", "FortBtn",
      "BunkerBtn", "CastleBtn"},
     {"MonkBtn", "MacemanBtn", "SwordsmenBtn", "HelebarderBtn", "TwoHandBtn", "CavalryBtn", "HCavalryBtn",
      "ChampionBtn", "TemplarBtn", "PaladinBtn", "EnginerBtn", "LongBowBtn", "WarlordBtn"},
     {"ClubBtn", "SwordBtn", "HelebardBtn", "TwoHandBtn", "MaceBtn", "PikeBtn", "CrossBtn", "ChainMailBtn",
      "PlateBtn", "ShieldBtn"}},
};

Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The stage's withheld rows as the program runs them: its registry line's scenario, else none.
struct StageWithheld {
    explicit StageWithheld(uint8_t stage) : number(stage) {
        if (const RegisteredStage* entry = FindRegisteredStage(RegisteredStages(), stage))
            scenario = entry->MakeScenario();
    }
    [[nodiscard]] Names In(std::string_view dialog) const {
        return Sorted(scenario ? WithheldIn(scenario->Data(), dialog) : StageWithheldIn(number, dialog));
    }
    [[nodiscard]] std::span<const WithheldControl> Rows() const {
        return scenario ? scenario->Data().Withheld : std::span<const WithheldControl>{};
    }

    uint8_t number;
    std::unique_ptr<Scenario> scenario;
};

TEST(StageWithheld, EveryStageWithholdsWhatItsDesignKeepsFromThePlayer) {
    for (const Row& row : kStages) {
        SCOPED_TRACE("stage " + std::to_string(row.stage));
        const StageWithheld stage(row.stage);
        EXPECT_EQ(stage.In("MenuTop"), Sorted(row.menuTop));
        EXPECT_EQ(stage.In("BuildFrm"), Sorted(row.build));
        EXPECT_EQ(stage.In("ArmyFrm"), Sorted(row.army));
        EXPECT_EQ(stage.In("BlacksmithFrm"), Sorted(row.smith));
        EXPECT_TRUE(stage.In("BuildingFrm").empty());
        EXPECT_TRUE(stage.In("CastleFrm").empty());
        // The stage's lookup gives them in the order the row lists them.
        EXPECT_EQ(StageWithheldIn(row.stage, "MenuTop"), row.menuTop);
        EXPECT_EQ(StageWithheldIn(row.stage, "BuildFrm"), row.build);
        EXPECT_EQ(StageWithheldIn(row.stage, "ArmyFrm"), row.army);
        EXPECT_EQ(StageWithheldIn(row.stage, "BlacksmithFrm"), row.smith);
        EXPECT_TRUE(StageWithheldIn(row.stage, "CastleFrm").empty());
        // Nothing withheld in a dialog the rows above do not name, and no row twice.
        for (const WithheldControl& withheld : stage.Rows())
            EXPECT_NE(std::find(kDialogs.begin(), kDialogs.end(), withheld.dialog), kDialogs.end())
                << withheld.dialog << " " << withheld.control;
        std::size_t named = 0;
        for (const std::string_view dialog : kDialogs) {
            const Names in = stage.In(dialog);
            EXPECT_EQ(std::adjacent_find(in.begin(), in.end()), in.end()) << dialog;
            named += in.size();
        }
        EXPECT_EQ(stage.Rows().size(), named);
    }
}

// The realm overview's covert shortcuts act only on a stage whose map offers its covert-units button.
TEST(StageWithheld, TheOverviewsCovertShortcutsFollowTheTopBarsCovertUnitsButton) {
    for (const Row& row : kStages) {
        const Names menuTop = StageWithheld(row.stage).In("MenuTop");
        const bool disabled = std::find(menuTop.begin(), menuTop.end(), "SpecialBtn") != menuTop.end();
        EXPECT_EQ(StageOverviewOf(row.stage).CovertUnits, !disabled) << "stage " << int{row.stage};
    }
}

} // namespace
} // namespace thornmere
