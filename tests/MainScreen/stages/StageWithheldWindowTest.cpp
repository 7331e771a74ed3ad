// Every registered stage's map window with its real dialogs, on Qt's offscreen platform: the top-bar buttons
// the stage withholds are disabled and the others enabled; the building catalogue, the recruiting and the
// blacksmith opened from the top bar keep the stage's withheld items out of the player's reach and offer the
// rest. Stage 8's catalogue, whose stronghold or castle would clear the fort its goal asks for, stops at the
// fort.

#include "ui/MapRunFixture.h"

#include "core/TutorialHooks.h"
#include "economy/Construction.h"
#include "map/Camp1Frm.h"
#include "map/MapCommands.h"
#include "map/MapDialogs.h"
#include "map/MapSitesWiring.h"
#include "map/TimerFrm.h"
#include "scenario/Scenario.h"
#include "stages/StageRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace thornmere {
namespace {

using test::Control;
using test::WhenShown;

constexpr std::array<std::string_view, 13> kTopBar = {
    "WeatherBtn", "MessagessBtn", "MenuBtn",  "RealmBtn",      "PreviewBtn", "PeopleBtn",  "TaxBtn",
    "ScienceBtn", "DiploBtn",     "BuildBtn", "BlacksmithBtn", "ArmyBtn",    "SpecialBtn",
};
constexpr std::array<std::string_view, 10> kCatalogue = {
    "BlacksmithBtn", "BaracksBtn", "StablesBtn", "MarketBtn", "ThievesBtn",
    "KeepBtn",       "BailyBtn",   "FortBtn",    "BunkerBtn", "CastleBtn"};
constexpr std::array<std::string_view, 14> kUnits = {
    "MonkBtn",     "ArcherBtn",   "MacemanBtn", "SwordsmenBtn", "HelebarderBtn", "TwoHandBtn", "CavalryBtn",
    "HCavalryBtn", "ChampionBtn", "TemplarBtn", "PaladinBtn",   "EnginerBtn",    "LongBowBtn", "WarlordBtn"};
constexpr std::array<std::string_view, 11> kSmithItems = {
    "BowBtn",  "ClubBtn",  "SwordBtn",     "HelebardBtn", "TwoHandBtn", "MaceBtn",
    "PikeBtn", "CrossBtn", "ChainMailBtn", "PlateBtn",    "ShieldBtn"};

bool Among(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A registered stage's map as its program makes it, over a game folder of numbered text tables; nothing set
// up, no building required (the debug mode's restrictions), nothing under construction.
class RegisteredStageMap {
  public:
    RegisteredStageMap(const RegisteredStage& stage, const std::filesystem::path& folder)
        : scenario(stage.MakeScenario()) {
        state.AppPath = GameFolder(folder);
        state.TextTables.LoadStageTables(state.AppPath);
        state.StageNumber = stage.Listing.Number;
        state.SaveExtension = std::string(stage.Listing.SaveExtension);
        state.ScrollSpeed = 1.0F;
        state.DisplaySettings.Resolution = 2;
        state.DisplaySettings.FadesOff = Bool16::True();
        state.RestrictionsOn = Bool16::False();
        state.ConstructionTurns = kNoConstructionTurns;
        state.RecruitSite = 0;
        timers = std::make_unique<TimerFrm>(state);
        map = std::make_unique<Camp1Frm>(state, *scenario, tutorial, dialogs, *timers, nullptr);
        map->setObjectName("Camp1Frm");
        map->SetExitProgram([] {});
        map->Form_Load();
        dialogs.Attach(state, *scenario, tutorial, *timers, nullptr, *map,
                       scenario->Data().Map.CastleGateWaypoint);
        for (const char* part : {"MapSurface", "MenuTop", "MenuBottom"}) map->Controls().Find(part)->show();
    }
    RegisteredStageMap(const RegisteredStageMap&) = delete;
    RegisteredStageMap& operator=(const RegisteredStageMap&) = delete;
    ~RegisteredStageMap() {
        // The map's site handlers watch the map's images: they go first, while the map is whole.
        delete static_cast<QObject*>(&map->Sites());
        map.reset();
        timers.reset();
    }

    [[nodiscard]] std::vector<std::string_view> Withheld(std::string_view dialog) const {
        return WithheldIn(scenario->Data(), dialog);
    }

    // Runs the step inside the dialog that the top-bar button opens, then closes the dialog.
    void InDialog(MapButton button, const char* window, const std::function<void(QWidget&)>& step) {
        bool opened = false;
        WhenShown(window, [&](QWidget& frm) {
            opened = true;
            step(frm);
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(0);
        });
        map->ClickButton(button);
        EXPECT_TRUE(opened) << window;
    }

    // Which of the dialog's controls the player can see and click, the dialog opened by the top-bar button.
    std::vector<std::string_view> Reachable(MapButton button, const char* window,
                                            std::span<const std::string_view> controls) {
        std::vector<std::string_view> reachable;
        InDialog(button, window, [&](QWidget& frm) {
            for (const std::string_view name : controls) {
                const QWidget& control = Control(frm, std::string(name).c_str());
                if (control.isVisible() && control.isEnabled()) reachable.push_back(name);
            }
        });
        return reachable;
    }

    GameState state;
    std::unique_ptr<Scenario> scenario;
    StageTutorialHooks tutorial;
    MapDialogWindows dialogs;
    std::unique_ptr<TimerFrm> timers;
    std::unique_ptr<Camp1Frm> map;
};

class StageWithheldRun : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                (std::string("thornmere-withheld-") + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        WriteNumberedTables(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // The controls of the list that the stage does not withhold in the dialog.
    static std::vector<std::string_view> Offered(std::span<const std::string_view> controls,
                                                 const std::vector<std::string_view>& withheld) {
        std::vector<std::string_view> offered;
        for (const std::string_view name : controls)
            if (!Among(withheld, name)) offered.push_back(name);
        return offered;
    }

    std::filesystem::path root_;
};

TEST_F(StageWithheldRun, EachStagesMapKeepsItsWithheldItemsOutOfReach) {
    for (const RegisteredStage& stage : RegisteredStages()) {
        SCOPED_TRACE("stage " + std::to_string(stage.Listing.Number));
        RegisteredStageMap m(stage, root_);
        const std::vector<std::string_view> disabled = m.Withheld("MenuTop");
        for (const std::string_view button : kTopBar)
            EXPECT_EQ(Control(*m.map, std::string(button).c_str()).isEnabled(), !Among(disabled, button))
                << button;
        EXPECT_EQ(m.Reachable(MapButton::BuildBtn, "BuildFrm", kCatalogue),
                  Offered(kCatalogue, m.Withheld("BuildFrm")));
        EXPECT_EQ(m.Reachable(MapButton::ArmyBtn, "ArmyFrm", kUnits), Offered(kUnits, m.Withheld("ArmyFrm")));
        EXPECT_EQ(m.Reachable(MapButton::BlacksmithBtn, "BlacksmithFrm", kSmithItems),
                  Offered(kSmithItems, m.Withheld("BlacksmithFrm")));
    }
}

// The fort is stage 8's goal: its catalogue offers every fortification level up to the fort and none above,
// also once the fort stands.
TEST_F(StageWithheldRun, StageEightsCatalogueStopsAtTheFort) {
    const RegisteredStage* stage = FindRegisteredStage(RegisteredStages(), 8);
    ASSERT_NE(stage, nullptr);
    RegisteredStageMap m(*stage, root_);
    const std::array<std::string_view, 5> levels = {"KeepBtn", "BailyBtn", "FortBtn", "BunkerBtn",
                                                    "CastleBtn"};
    EXPECT_EQ(m.Reachable(MapButton::BuildBtn, "BuildFrm", levels),
              (std::vector<std::string_view>{"KeepBtn", "BailyBtn", "FortBtn"}));
    m.state.BuiltFlags[7] = Bool16::True(); // the fort
    m.InDialog(MapButton::BuildBtn, "BuildFrm", [](QWidget& frm) {
        EXPECT_TRUE(Control(frm, "FortBtn").isVisible());
        EXPECT_FALSE(Control(frm, "BunkerBtn").isVisible()) << "not even once the fort stands";
        EXPECT_FALSE(Control(frm, "CastleBtn").isVisible());
    });
}

} // namespace
} // namespace thornmere
