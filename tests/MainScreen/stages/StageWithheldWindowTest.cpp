// Every registered stage's map window with its real dialogs, on Qt's offscreen platform: the top-bar buttons
// the stage withholds are disabled and the others enabled; the building catalogue, the recruiting and the
// blacksmith opened from the top bar keep the stage's withheld items out of the player's reach and offer the
// rest, and over the demo game folder show nothing of them. Stage 8's catalogue, whose stronghold or castle
// would clear the fort its goal asks for, stops at the fort.

#include "ui/MapRunFixture.h"

#include "DemoFolder.h"
#include "Pictures.h"
#include "core/ResourceFrm.h"
#include "core/TutorialHooks.h"
#include "economy/Construction.h"
#include "map/Camp1Frm.h"
#include "map/MapCommands.h"
#include "map/MapDialogs.h"
#include "map/MapSitesWiring.h"
#include "map/TimerFrm.h"
#include "scenario/Scenario.h"
#include "stages/StageRegistry.h"
#include "support/ScratchPath.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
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

// A registered stage's map as its program makes it, over a game folder of numbered text tables (or the demo
// game folder, its pictures shown through a picture host as the program makes it); nothing set up, no
// building required (the debug mode's restrictions), nothing under construction.
class RegisteredStageMap {
  public:
    RegisteredStageMap(const RegisteredStage& stage, const std::filesystem::path& folder,
                       bool pictures = false)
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
        if (pictures) {
            state.DisplaySettings = ReadDisplaySettings(state.AppPath);
            state.DisplaySettings.Resolution = 2;
            state.GraphicsFolder = std::string(PictureSetFolder(state.DisplaySettings.ColorBits));
            resources = std::make_unique<ResourceFrm>(state.AppPath, state.GraphicsFolder,
                                                      state.DisplaySettings.ColorBits, [](int) {});
        }
        timers = std::make_unique<TimerFrm>(state);
        map = std::make_unique<Camp1Frm>(state, *scenario, tutorial, dialogs, *timers, resources.get());
        map->setObjectName("Camp1Frm");
        map->SetExitProgram([] {});
        map->Form_Load();
        dialogs.Attach(state, *scenario, tutorial, *timers, resources.get(), *map,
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
    std::unique_ptr<ResourceFrm> resources;
    MapDialogWindows dialogs;
    std::unique_ptr<TimerFrm> timers;
    std::unique_ptr<Camp1Frm> map;
};

class StageWithheldRun : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("thornmere-withheld");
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

// The controls a stage disables take no press on its real windows: a withheld top-bar button opens nothing,
// and the realm overview's covert entries (assassin, scout, castle guard) are disabled exactly while the
// map's special-units button is, and pressed then open nothing either.
TEST_F(StageWithheldRun, EachStagesDisabledControlsTakeNoPress) {
    for (const RegisteredStage& stage : RegisteredStages()) {
        SCOPED_TRACE("stage " + std::to_string(stage.Listing.Number));
        RegisteredStageMap m(stage, root_);
        m.map->show();
        // Every window that shows over the map or the overview, closed at once.
        std::vector<std::string> opened;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&opened] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog->objectName() == "RealmFrm") return;
            opened.push_back(dialog->objectName().toStdString());
            dialog->done(0);
        });
        watch.start(5);
        const std::vector<std::string_view> disabled = m.Withheld("MenuTop");
        for (const std::string_view button : disabled) {
            QWidget& control = Control(*m.map, std::string(button).c_str());
            ASSERT_FALSE(control.isEnabled()) << button;
            QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(3, 3));
            QTest::qWait(20);
            EXPECT_EQ(opened, std::vector<std::string>{}) << button;
            opened.clear();
        }

        const bool special = Control(*m.map, "SpecialBtn").isEnabled();
        bool overview = false;
        WhenShown("RealmFrm", [&](QWidget& realm) {
            overview = true;
            for (const char* entry : {"Image1", "Image6", "Image9"}) {
                QWidget& image = Control(realm, entry);
                EXPECT_EQ(image.isEnabled(), special) << entry;
                if (special) continue;
                QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(3, 3));
                QTest::qWait(20);
                EXPECT_EQ(opened, std::vector<std::string>{}) << entry;
                opened.clear();
            }
            qobject_cast<QDialog*>(&realm)->done(0);
        });
        m.map->ShowDialog(DialogType::RealmFrm);
        EXPECT_TRUE(overview);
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

// A place of a dialog's picture with nothing drawn on it: inside its rim, one plain colour.
bool Plain(const QImage& shot, const QRect& place) {
    const QRect inside = place.adjusted(3, 3, -3, -3);
    std::set<QRgb> colours;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) colours.insert(shot.pixel(x, y));
    return colours.size() == 1;
}

// Over the demo game folder, as the player sees the dialogs: where a withheld item's button lies, its dialog
// shows a plain place, neither the button nor a painted label of it; every offered item shows its picture.
TEST(StageWithheldOnScreen, WithheldItemsLeaveNothingOfThemselvesWhereTheirButtonsLie) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("thornmere-withheld-shown-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    ASSERT_TRUE(demo::MakeDemoFolder(root).empty());
    struct Dialog {
        MapButton button;
        const char* window;
        std::span<const std::string_view> controls;
    };
    const Dialog dialogs[] = {{MapButton::BuildBtn, "BuildFrm", kCatalogue},
                              {MapButton::ArmyBtn, "ArmyFrm", kUnits},
                              {MapButton::BlacksmithBtn, "BlacksmithFrm", kSmithItems}};
    int withheldSeen = 0;
    for (const RegisteredStage& stage : RegisteredStages()) {
        SCOPED_TRACE("stage " + std::to_string(stage.Listing.Number));
        RegisteredStageMap m(stage, root, true);
        for (const Dialog& dialog : dialogs) {
            const std::vector<std::string_view> withheld = m.Withheld(dialog.window);
            m.InDialog(dialog.button, dialog.window, [&](QWidget& frm) {
                const QImage shot = frm.grab().toImage().convertToFormat(QImage::Format_RGB32);
                for (const std::string_view name : dialog.controls) {
                    const QWidget& control = Control(frm, std::string(name).c_str());
                    const QRect place(control.mapTo(&frm, QPoint(0, 0)), control.size());
                    const bool held = Among(withheld, name);
                    withheldSeen += held ? 1 : 0;
                    EXPECT_EQ(Plain(shot, place), held)
                        << dialog.window << "." << name
                        << (held ? ": something of it shows" : ": nothing shows");
                }
            });
        }
    }
    // Stage 8 alone holds back the stronghold, the castle, four units and the pike.
    EXPECT_GE(withheldSeen, 7);
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace thornmere
