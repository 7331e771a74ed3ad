// The map window on Qt's offscreen platform: its layout per screen mode, the status bar, the keys with a
// disabled map, scrolling, the end of turn with the fade, the cheat box, the battle wait and the refusals.

#include "map/Camp1Frm.h"
#include "../../platform/system/QtTestApp.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/MessageLog.h"
#include "core/TutorialHooks.h"
#include "map/AnimFrm.h"
#include "map/MapDialogs.h"
#include "map/MapDialogsMenu.h"
#include "map/MapSitesWiring.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "support/NoRivalLords.h"
#include "support/RecordingMap.h"
#include "support/RecordingMapDialogs.h"
#include "support/ScratchPath.h"
#include "turn/TurnHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace thornmere {
namespace {

using test::NoRivalLords;

using RecordingDialogs = test::RecordingMapDialogs;

// A map window over a game folder of its own (empty: every picture is a placeholder), run by stage 13's
// scenario or by another stage's.
class MapHarness {
  public:
    explicit MapHarness(int resolution, bool fadesOff = true, const StageData& data = Stage13Data(),
                        Scenario* stage = nullptr)
        : scenario(data, rivals) {
        // One folder per test and process: ctest runs the tests side by side.
        root_ = ::thornmere::test::ScratchPath("thornmere_camp1_" + std::to_string(resolution));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        state.AppPath = GameFolder(root_);
        state.StageNumber = 13;
        state.SaveExtension = ".s13";
        state.ScrollSpeed = 1.0F;
        state.DisplaySettings.Resolution = static_cast<uint8_t>(resolution);
        state.DisplaySettings.FadesOff = Bool16::From(fadesOff);
        timers = std::make_unique<TimerFrm>(state);
        map = std::make_unique<Camp1Frm>(state, stage != nullptr ? *stage : scenario, tutorial, dialogs,
                                         *timers, nullptr);
        map->SetExitProgram([this] { ++exits; });
        map->Form_Load();
        for (const char* part : {"MapSurface", "MenuTop", "MenuBottom"}) Widget(part).show();
    }
    ~MapHarness() {
        map.reset();
        timers.reset();
        std::filesystem::remove_all(root_);
    }
    MapHarness(const MapHarness&) = delete;
    MapHarness& operator=(const MapHarness&) = delete;

    QWidget& Widget(const char* name) { return *map->Controls().Find(name); }
    QString Caption(const char* name) { return map->Controls().Get<VarnLabel>(name)->text(); }
    void Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool repeat = false) {
        QKeyEvent event(type, key, modifiers, QString(), repeat);
        QCoreApplication::sendEvent(map.get(), &event);
    }

    GameState state;
    NoRivalLords rivals;
    Stage13Scenario scenario;
    test::RecordingTutorial tutorial; // at step 0: no gate acts
    RecordingDialogs dialogs;
    std::unique_ptr<TimerFrm> timers;
    std::unique_ptr<Camp1Frm> map;
    int exits = 0;

  private:
    std::filesystem::path root_;
};

TEST(Camp1Frm, OpensAtEachScreenModeWithItsLayout) {
    struct Row {
        int resolution;
        QSize size;
        int menuTopLeft, menuBottomLeft, menuBottomTop, topMarginLeft, helperLeft;
    };
    // Design places: MenuTop (0, -2), MenuBottom (-1, 931), TopMargin 0, Helper 37.
    for (const Row& row :
         {Row{0, {800, 600}, -240, -481, 571, 240, 517}, Row{1, {1024, 768}, -128, -257, 739, 128, 293},
          Row{2, {1280, 960}, 0, -1, 931, 0, 37}, Row{3, {1280, 1024}, 0, -1, 995, 0, 37}}) {
        MapHarness h(row.resolution);
        EXPECT_EQ(h.map->size(), row.size) << row.resolution;
        EXPECT_EQ(h.Widget("MenuTop").x(), row.menuTopLeft) << row.resolution;
        EXPECT_EQ(h.Widget("MenuBottom").pos(), QPoint(row.menuBottomLeft, row.menuBottomTop))
            << row.resolution;
        EXPECT_EQ(h.Widget("TopMargin").x(), row.topMarginLeft) << row.resolution;
        EXPECT_EQ(h.Widget("Helper").x(), row.helperLeft) << row.resolution;
        EXPECT_EQ(h.Widget("RightMargin").geometry().right(), row.size.width() - 1) << row.resolution;
        EXPECT_EQ(h.Widget("LeftMargin").height(), row.size.height()) << row.resolution;
    }
}

// A stage's form may offer top-bar buttons disabled: a click on one does nothing, its key still opens it.
TEST(Camp1Frm, TheStagesDisabledTopBarButtonsIgnoreClicksButNotTheirKeys) {
    static constexpr std::array<WithheldControl, 1> kDisabled = {{{"MenuTop", "DiploBtn"}}};
    StageData data = Stage13Data();
    data.Withheld = kDisabled;
    MapHarness h(2, true, data);
    EXPECT_FALSE(h.Widget("DiploBtn").isEnabled());
    EXPECT_TRUE(h.Widget("TaxBtn").isEnabled());
    QTest::mouseClick(&h.Widget("DiploBtn"), Qt::LeftButton);
    EXPECT_TRUE(h.dialogs.Shown.empty());
    h.Key(QEvent::KeyRelease, Qt::Key_D);
    EXPECT_EQ(h.dialogs.Shown, (std::vector<std::string>{"DiploFrm"}));

    MapHarness stage13(2);
    EXPECT_TRUE(stage13.Widget("DiploBtn").isEnabled()) << "stage 13 offers every button";
    // Disabled, it does not look like the live button: the bar shows its drawing of it greyed.
    const auto shown = [](MapHarness& m) {
        QWidget& button = m.Widget("DiploBtn");
        return button.parentWidget()->grab(button.geometry()).toImage();
    };
    EXPECT_NE(shown(h), shown(stage13));
}

// The people's, the tax and the wood-cutter's lessons move on as their screen is asked for, by a click or a
// key, before it opens; at another step the screen opens alone.
TEST(Camp1Frm, TheLessonsOfThePeopleTaxAndWoodScreensMoveOnAsTheyOpen) {
    struct Row {
        const char* name;
        int16_t step;
        std::function<void(MapHarness&)> ask;
        int16_t after;
        std::string dialog;
    };
    const auto click = [](const char* button) {
        return [button](MapHarness& h) { QTest::mouseClick(&h.Widget(button), Qt::LeftButton); };
    };
    const Row rows[] = {
        {"people", 32, click("PeopleBtn"), 33, "PeopleFrm"},
        {"people at 31", 31, click("PeopleBtn"), 31, "PeopleFrm"},
        {"tax", 34, click("TaxBtn"), 35, "TaxFrm"},
        {"tax by its key", 34, [](MapHarness& h) { h.Key(QEvent::KeyRelease, Qt::Key_T); }, 35, "TaxFrm"},
        {"tax at 32", 32, click("TaxBtn"), 32, "TaxFrm"},
        {"wood-cutter", 29, [](MapHarness& h) { h.map->Sites().WoodCutterImg1_Click(); }, 30, "WoodFrm"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MapHarness h(2);
        h.tutorial.Step = r.step;
        r.ask(h);
        EXPECT_EQ(h.tutorial.Step, r.after);
        EXPECT_EQ(h.dialogs.Shown, std::vector<std::string>{r.dialog});
    }
}

TEST(Camp1Frm, ActivationShowsTheStatusBarAndClampsTheStore) {
    MapHarness h(2);
    h.state.Happiness = 105;
    h.state.Gold = -40;
    h.state.TaxRate = 15;
    h.map->Form_Activate();
    EXPECT_EQ(h.Caption("HappinessLbl"), "105");
    EXPECT_EQ(h.Caption("GoldLbl"), "0");
    EXPECT_EQ(h.Caption("TaxLbl"), "15 %");
    EXPECT_EQ(h.state.Happiness, 100);
    h.map->Form_Activate();
    EXPECT_EQ(h.Caption("HappinessLbl"), "100");
}

TEST(Camp1Frm, ArrowScrollHoldsTheMapUntilItsRelease) {
    MapHarness h(1);
    h.Key(QEvent::KeyPress, Qt::Key_Up);
    EXPECT_FALSE(h.map->MapEnabled());
    EXPECT_EQ(h.state.ScrollDirection, 1);
    EXPECT_TRUE(h.timers->MapTimer.Enabled());
    // The key's repeated releases are not the release; other keys do nothing meanwhile.
    h.Key(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, true);
    h.Key(QEvent::KeyRelease, Qt::Key_P);
    EXPECT_FALSE(h.map->MapEnabled());
    EXPECT_EQ(h.state.ScrollDirection, 1);
    EXPECT_TRUE(h.dialogs.Shown.empty());
    h.Key(QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_TRUE(h.map->MapEnabled());
    EXPECT_EQ(h.state.ScrollDirection, 0);
    // With no direction left the scroll timer stops at its next tick.
    h.map->MapTimer_Timer();
    EXPECT_FALSE(h.timers->MapTimer.Enabled());
    h.Key(QEvent::KeyRelease, Qt::Key_P);
    EXPECT_EQ(h.dialogs.Shown, (std::vector<std::string>{"PeopleFrm"}));
}

TEST(Camp1Frm, AnArrowsReleaseEnablesOnlyTheMapItDisabled) {
    MapHarness h(2);
    // Far past the top edge the margin starts nothing, yet the key-down disabled the map.
    h.Widget("MapSurface").move(0, 450);
    h.Key(QEvent::KeyPress, Qt::Key_Up);
    EXPECT_FALSE(h.map->MapEnabled());
    EXPECT_EQ(h.state.ScrollDirection, 0);
    h.Key(QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_TRUE(h.map->MapEnabled());
    // A map disabled by something else (a walk) stays disabled.
    h.map->SetMapEnabled(false);
    h.Key(QEvent::KeyPress, Qt::Key_Down);
    h.Key(QEvent::KeyRelease, Qt::Key_Down);
    EXPECT_FALSE(h.map->MapEnabled());
}

TEST(Camp1Frm, HeldKeysRepeatNothing) {
    MapHarness h(2);
    h.Key(QEvent::KeyRelease, Qt::Key_F6, Qt::NoModifier, true);
    h.Key(QEvent::KeyRelease, Qt::Key_F6, Qt::NoModifier, true);
    EXPECT_TRUE(h.dialogs.Shown.empty());
    h.Key(QEvent::KeyRelease, Qt::Key_F6);
    EXPECT_EQ(h.dialogs.Shown, (std::vector<std::string>{"MsgFrm 126"}));
}

// A stage whose map activation is its own: the window runs it in place of the shared steps.
class OwnActivation final : public Stage13Scenario {
  public:
    explicit OwnActivation(RivalLordsTurn& rivals) : Stage13Scenario(rivals) {}
    void MapForm_Activate(GameState& state, MapWindowSteps& /*window*/,
                          TutorialHooks& /*tutorial*/) override {
        state.ScrollSpeed = 2.0F;
    }
};

TEST(Camp1Frm, ActivationRunsTheStagesHandlerInPlaceOfTheSharedSteps) {
    MapHarness shared(2);
    shared.state.Gold = 1234;
    shared.map->Form_Activate();
    EXPECT_EQ(shared.Caption("GoldLbl"), "1234");

    NoRivalLords rivals;
    OwnActivation stage(rivals);
    MapHarness own(2, true, Stage13Data(), &stage);
    own.state.Gold = 1234;
    own.map->Form_Activate();
    EXPECT_EQ(own.state.ScrollSpeed, 2.0F);
    EXPECT_NE(own.Caption("GoldLbl"), "1234");
    EXPECT_EQ(own.map->size(), shared.map->size()) << "the load stays the shared one";
}

TEST(Camp1Frm, TutorialHooksOfTheLoadActivationAndHoverReset) {
    MapHarness h(2);
    EXPECT_EQ(h.tutorial.Calls, (std::vector<std::string>{"map loaded"}));
    h.tutorial.Calls.clear();
    h.map->Form_Activate();
    h.map->ResetMouseOver();
    EXPECT_EQ(h.tutorial.Calls, (std::vector<std::string>{"map activated", "map hover reset"}));
}

TEST(Camp1Frm, MarginScrollStopsAtTheLimitAndDisablesItsMargin) {
    MapHarness h(2);
    h.map->TopMargin_MouseMove();
    ASSERT_TRUE(h.timers->MapTimer.Enabled());
    for (int i = 0; i < 100 && h.timers->MapTimer.Enabled(); ++i) h.map->MapTimer_Timer();
    EXPECT_FALSE(h.timers->MapTimer.Enabled());
    EXPECT_GE(h.Widget("MapSurface").y(), 150);
    EXPECT_LT(h.Widget("MapSurface").y(), 160);
    EXPECT_FALSE(h.Widget("TopMargin").isEnabled());
    // A key-down on that arrow does nothing now; a step the other way enables it again.
    h.Key(QEvent::KeyPress, Qt::Key_Up);
    EXPECT_TRUE(h.map->MapEnabled());
    h.state.ScrollDirection = 0;
    h.map->BottomMargin_MouseMove();
    h.map->MapTimer_Timer();
    EXPECT_TRUE(h.Widget("TopMargin").isEnabled());
}

// The pointer resting on a margin, moved a pixel at a time as a hand does, scrolls the map that way; it
// moving on over the map ends the scroll.
TEST(Camp1Frm, ThePointerAtEachEdgeScrollsTheMapThatWay) {
    struct Edge {
        const char* margin;
        uint8_t direction;
        QPoint along; // the margin's length
        QPoint mapStep;
    };
    MapHarness h(2);
    h.map->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.map.get()));
    QWidget& surface = h.Widget("MapSurface");
    for (const Edge& e : {Edge{"TopMargin", 1, {1, 0}, {0, 10}}, Edge{"BottomMargin", 2, {1, 0}, {0, -10}},
                          Edge{"LeftMargin", 3, {0, 1}, {10, 0}}, Edge{"RightMargin", 4, {0, 1}, {-10, 0}}}) {
        SCOPED_TRACE(e.margin);
        surface.move(-200, -300); // room to scroll every way
        QWidget& margin = h.Widget(e.margin);
        const QPoint at = margin.mapTo(h.map.get(), margin.rect().center());
        for (int step = 0; step < 5; ++step) QTest::mouseMove(h.map.get(), at + step * e.along);
        EXPECT_EQ(h.state.ScrollDirection, e.direction);
        EXPECT_TRUE(h.timers->MapTimer.Enabled());
        const QPoint before = surface.pos();
        h.map->MapTimer_Timer();
        h.map->MapTimer_Timer();
        EXPECT_EQ(surface.pos(), before + 2 * e.mapStep);
        QTest::mouseMove(h.map.get(), QPoint(h.map->width() / 2, h.map->height() / 2));
        EXPECT_EQ(h.state.ScrollDirection, 0);
    }
}

// The plague's skull stands where a load puts it back (the village's top, its left at the village's centre):
// a save and a load must not shift it.
TEST(Camp1Frm, APlagueSkullStandsWhereALoadPutsItBack) {
    MapHarness h(2);
    MapViews& views = h.map->Views();
    views.PlaceDesign(Stage13Data());
    views.PlaceSkull(1);
    ImageControl* skull = views.Object("ScullImg(1)", false);
    ASSERT_NE(skull, nullptr);
    const QRect village = views.Object("VillageImg1")->geometry();
    EXPECT_EQ(skull->pos(), QPoint(village.left() + village.width() / 2, village.top()));
    EXPECT_TRUE(skull->isVisibleTo(&h.Widget("MapSurface")));
    const QPoint placedByTheTurn = skull->pos();

    views.RemoveSkulls();
    h.state.Health = 20;
    views.RestoreArmyPositions(2);
    skull = views.Object("ScullImg(1)", false);
    ASSERT_NE(skull, nullptr);
    EXPECT_EQ(skull->pos(), placedByTheTurn);
}

// A load draws on the form's own controls: the war warning's countdown is the top bar's label beside its
// picture (no stand-in image of that name on the map), a plundered village keeps its design place, and asking
// for the place of an object the map does not have makes none.
TEST(Camp1Frm, ALoadDrawsTheWarCountdownOnTheTopBarAndKeepsTheSitesPlaces) {
    MapHarness h(2);
    MapViews& views = h.map->Views();
    views.PlaceDesign(Stage13Data());
    const QRect village = views.Object("VillageImg2")->geometry();
    h.state.Rival1WarCountdown = 7;
    h.state.Rival2WarCountdown = 1;
    h.state.VillageState = {100, 50, 100};
    views.ShowStateOnMap(h.state);

    EXPECT_EQ(h.Caption("WarLbl"), "1");
    EXPECT_FALSE(h.Widget("WarLbl").isHidden());
    EXPECT_FALSE(h.Widget("WarwarningImg").isHidden());
    EXPECT_EQ(views.Object("WarLbl", false), nullptr);
    EXPECT_EQ(views.Object("VillageImg2")->geometry(), village);
    EXPECT_EQ(views.ObjectRect(StageObject("NoSuchImg")), MapRect{});
    EXPECT_EQ(views.Object("NoSuchImg", false), nullptr);
}

TEST(Camp1Frm, KeysTellTheKeypadFromTheMainKeyboard) {
    const auto code = [](int key, Qt::KeyboardModifiers m) {
        return Camp1Frm::GameKeyCode(QKeyEvent(QEvent::KeyRelease, key, m));
    };
    EXPECT_EQ(code(Qt::Key_1, Qt::NoModifier), 49);
    EXPECT_EQ(code(Qt::Key_1, Qt::KeypadModifier), 97);
    EXPECT_EQ(code(Qt::Key_Plus, Qt::KeypadModifier), 107);
    EXPECT_EQ(code(Qt::Key_Plus, Qt::ShiftModifier), 187);
    EXPECT_EQ(code(Qt::Key_Slash, Qt::KeypadModifier), 111);
    EXPECT_EQ(code(Qt::Key_Enter, Qt::KeypadModifier), 13);
    EXPECT_EQ(code(Qt::Key_F7, Qt::NoModifier), 118);
}

TEST(Camp1Frm, ExitLabelTakesTheFocusOnlyFromAClick) {
    MapHarness h(2);
    EXPECT_EQ(h.Widget("ExitBtn").focusPolicy(), Qt::NoFocus);
    EXPECT_NE(QApplication::focusWidget(), &h.Widget("ExitBtn"));
    QTest::keyClick(h.map.get(), Qt::Key_Tab);
    QTest::keyClick(h.map.get(), Qt::Key_Tab);
    EXPECT_EQ(h.exits, 0);
    QTest::mouseClick(&h.Widget("ExitBtn"), Qt::LeftButton);
    EXPECT_EQ(h.exits, 1);
}

TEST(Camp1Frm, EndTurnWithTheFadeRunsToItsEndBeforeTheClickReturns) {
    MapHarness h(2, false);
    h.state.ShowMessagesEachTurn = Bool16::True();
    const uint8_t turn = h.state.TurnNumber;
    QElapsedTimer clock;
    clock.start();
    h.map->EndTurnBtn_Click();
    const qint64 took = clock.elapsed();
    // Two 500 ms fades at least; the upper bound only catches a fade that stalls (the machine may be busy
    // with other tests).
    EXPECT_GE(took, 900);
    EXPECT_LT(took, 10000);
    EXPECT_NE(h.state.TurnNumber, turn);
    // The viewer after the turn's own dialogs, the objectives screen of the victory test last.
    const auto& shown = h.dialogs.Shown;
    const auto viewer = std::find(shown.begin(), shown.end(), "MessagesFrm");
    ASSERT_NE(viewer, shown.end());
    EXPECT_EQ(std::find(viewer + 1, shown.end(), "MessagesFrm"), shown.end());
    EXPECT_EQ(shown.back(), "TipsFrm");
    EXPECT_EQ(h.state.FadeMode, 0);
    EXPECT_FALSE(h.map->MapEnabled());
    // A second click while the button's animation plays does nothing.
    const uint8_t after = h.state.TurnNumber;
    h.map->EndTurnBtn_Click();
    EXPECT_EQ(h.state.TurnNumber, after);
    for (int i = 0; i < 4; ++i) h.timers->EndTurnTimer_Timer();
    EXPECT_FALSE(h.timers->EndTurnTimer.Enabled());
    EXPECT_TRUE(h.map->MapEnabled());
}

TEST(Camp1Frm, CheatBoxCodesAndTheDebugWord) {
    MapHarness h(2);
    h.dialogs.CheatText = "vorte ";
    h.map->CheatTimer_Timer();
    EXPECT_EQ(h.dialogs.CheatBoxClosed, 0);
    h.dialogs.CheatText = "vorte";
    h.map->CheatTimer_Timer();
    EXPECT_EQ(h.dialogs.CheatBoxClosed, 1);
    // All eight stand in one row below the top bar, none over another, each caption whole.
    const QRect topBar = h.Widget("MenuTop").geometry();
    std::vector<QRect> row;
    for (const char* button :
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8"}) {
        SCOPED_TRACE(button);
        const auto& widget = dynamic_cast<const QPushButton&>(h.Widget(button));
        EXPECT_TRUE(widget.isVisibleTo(h.map.get()));
        EXPECT_GE(widget.y(), topBar.bottom());
        EXPECT_LT(widget.fontMetrics().horizontalAdvance(widget.text()), widget.width() - 8);
        for (const QRect& other : row) EXPECT_FALSE(other.intersects(widget.geometry()));
        row.push_back(widget.geometry());
    }
    // Without restrictions the army button opens without barracks.
    h.map->ClickButton(MapButton::ArmyBtn);
    EXPECT_EQ(h.dialogs.Shown, (std::vector<std::string>{"ArmyFrm"}));
}

TEST(Camp1Frm, RefusedButtonsOpenNothing) {
    MapHarness h(2);
    h.map->ClickButton(MapButton::ArmyBtn);
    h.map->ClickButton(MapButton::BlacksmithBtn);
    EXPECT_TRUE(h.dialogs.Shown.empty());
    h.state.BuiltFlags[1] = Bool16::True(); // the barracks
    h.map->ClickButton(MapButton::ArmyBtn);
    EXPECT_EQ(h.dialogs.Shown, (std::vector<std::string>{"ArmyFrm"}));
}

TEST(Camp1Frm, RingAnimationStopsWithoutArmies) {
    MapHarness h(2);
    AnimFrm& anim = h.map->Anim();
    anim.SetTimer(AnimationTimer::RingSelectorTimer, true);
    emit anim.Timer(AnimationTimer::RingSelectorTimer).Tick();
    EXPECT_FALSE(anim.Timer(AnimationTimer::RingSelectorTimer).Enabled());
}

} // namespace
// The end of turn's event reaches the event dialog with the code it stored; the rival lords play on the map.
TEST(Camp1Frm, TurnEventsOpenTheEventDialogWithTheirCode) {
    MapHarness h(2);
    OpenEventDialog(h.state, h.map->Views(), 11, 117, EventButton::None);
    EXPECT_EQ(h.dialogs.Shown, (std::vector<std::string>{"Event 11 117"}));
    TurnHost& host = h.map->Views();
    EXPECT_EQ(host.RivalLordsMap(), static_cast<ScenarioView*>(&h.map->Views()));
    for (uint8_t village : {0, 2, 4}) host.ShowVillagePlundered(village); // out of range: nothing
    EXPECT_NE(h.map->Views().Object("VillageImg2", false), nullptr);
}

// The real dialogs over the map: each opens modal with the map as its host and returns once closed.
TEST(Camp1Frm, MapDialogWindowsOpenEachDialogModalOverTheMap) {
    MapHarness h(2);
    MapDialogWindows windows;
    windows.Attach(h.state, h.scenario, h.tutorial, *h.timers, nullptr, *h.map);
    struct Row {
        const char* window;
        std::function<void()> open;
    };
    const Row rows[] = {
        {"MessagesFrm", [&] { windows.ShowMessages(); }},
        {"TipsFrm", [&] { windows.ShowObjectives(); }},
        {"MsgFrm", [&] { windows.ShowMessage(CampaignText(126), EventButton::OkAniBtn); }},
        {"TaxFrm", [&] { windows.ShowDialog(DialogType::TaxFrm); }},
        {"ScienceFrm", [&] { windows.ShowDialog(DialogType::ScienceFrm); }},
        {"ReligionFrm", [&] { windows.ShowDialog(DialogType::ReligionFrm); }},
        {"WeatherFrm", [&] { windows.ShowDialog(DialogType::WeatherFrm); }},
        {"GarryFrm", [&] { windows.ShowDialog(DialogType::GarryFrm); }},
        {"PeopleFrm", [&] { windows.ShowDialog(DialogType::PeopleFrm); }},
        {"BuildFrm", [&] { windows.ShowDialog(DialogType::BuildFrm); }},
        {"BuildingFrm", [&] { windows.ShowDialog(DialogType::BuildingFrm); }},
        {"LoadGameFrm", [&] { windows.ShowLoadGame(); }},
    };
    for (const Row& row : rows) {
        QString seen;
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen = QString::fromUtf8(modal->metaObject()->className());
                modal->close();
            }
        });
        closer.start();
        row.open();
        closer.stop();
        EXPECT_TRUE(seen.endsWith(row.window)) << row.window << " " << seen.toStdString();
    }
    EXPECT_EQ(h.state.PendingEvent, 0);
}

namespace {

std::vector<std::string> loggedLines;
void KeepLogLine(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& line) {
    loggedLines.push_back(line.toStdString());
}

} // namespace

// Before the set-up attaches the map, every dialog type only tells the program's log its name.
TEST(Camp1Frm, MapDialogWindowsOnlyLogEveryDialogBeforeTheMapIsAttached) {
    MapDialogWindows windows;
    loggedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepLogLine);
    std::vector<std::string> expected;
    for (size_t type = 0; type < kDialogTypeCount; ++type) {
        const auto dialog = static_cast<DialogType>(type);
        windows.ShowDialog(dialog);
        expected.emplace_back(DialogName(dialog));
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(loggedLines, expected);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The people dialog is kept between showings: the tournament's and the church's lines written while it is
// closed are there when the player opens it.
TEST(Camp1Frm, ThePeopleDialogShowsTheLinesWrittenWhileItWasClosed) {
    MapHarness h(2);
    MapDialogWindows windows;
    windows.Attach(h.state, h.scenario, h.tutorial, *h.timers, nullptr, *h.map);
    windows.SetFromTourLbl("+20");
    static_cast<RealmDialogHost&>(windows).SetFromRelLbl("+12");
    QStringList captions;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        for (const char* name : {"FromTourLbl", "FromRelLbl"})
            captions << modal->findChild<VarnLabel*>(name)->Caption();
        modal->close();
    });
    closer.start();
    windows.ShowDialog(DialogType::PeopleFrm);
    closer.stop();
    EXPECT_EQ(captions, (QStringList{"+20", "+12"}));
}

} // namespace thornmere

namespace thornmere {
namespace {

// Switching the animations option off drops the animation window: on again, every animation starts from its
// first frame rather than where it stood.
TEST(Camp1Frm, AnimationsOffAndOnAgainRestartFromTheFirstFrame) {
    MapHarness h(2);
    MapDialogWindows windows;
    windows.Attach(h.state, h.scenario, h.tutorial, *h.timers, nullptr, *h.map);
    h.state.GameOptions.MapAnimations = Bool16::True();
    h.scenario.SetMapAnimations(h.map->Views(), Bool16::True());
    ImageControl* cave = h.map->Views().Object("CaveImg1", true);
    ASSERT_NE(cave, nullptr);
    const auto caveShows = [&h, cave](const char* frame) {
        return cave->Picture() == h.map->Anim().Picture(frame);
    };
    for (int tick = 0; tick < 3; ++tick) emit h.map->Anim().Timer(AnimationTimer::CaveTimer).Tick();
    ASSERT_TRUE(caveShows("CaveFrame3"));

    windows.MenuDialogs().SetMapAnimations(false);
    EXPECT_FALSE(h.map->Anim().Timer(AnimationTimer::CaveTimer).Enabled());
    windows.MenuDialogs().SetMapAnimations(true);
    EXPECT_TRUE(h.map->Anim().Timer(AnimationTimer::CaveTimer).Enabled());
    emit h.map->Anim().Timer(AnimationTimer::CaveTimer).Tick();
    EXPECT_TRUE(caveShows("CaveFrame1"));
}

} // namespace
} // namespace thornmere
