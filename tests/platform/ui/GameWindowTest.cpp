#include "GameWindow.h"
#include "CheckControls.h"
#include "ControlEvents.h"
#include "GameTimer.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace thornmere {
namespace {

// What happens to the windows A, B and C of one program.
enum class Step { Show, Hide, Delete, PlayerClicks, PlayerReturnsFromElsewhere };

struct Action {
    Step step;
    int window; // 0 A, 1 B, 2 C
};

struct Scenario {
    const char* name;
    std::vector<Action> actions;
    std::vector<std::string> log; // "A+" activated, "A-" deactivated
};

void Settle() {
    // Lets the window system's queued activations and the program's own decisions through.
    for (int i = 0; i < 3; ++i) QTest::qWait(5);
}

TEST(GameWindow, ActivationComesOnlyFromWithinTheProgram) {
    constexpr Step Show = Step::Show, Hide = Step::Hide, Delete = Step::Delete, Click = Step::PlayerClicks,
                   Return = Step::PlayerReturnsFromElsewhere;
    const std::vector<Scenario> scenarios = {
        {"shown", {{Show, 0}}, {"A+"}},
        {"second window shown", {{Show, 0}, {Show, 1}}, {"A+", "A-", "B+"}},
        {"window above closes", {{Show, 0}, {Show, 1}, {Hide, 1}}, {"A+", "A-", "B+", "B-", "A+"}},
        {"window below closes", {{Show, 0}, {Show, 1}, {Hide, 0}}, {"A+", "A-", "B+"}},
        {"player returns from another application", {{Show, 0}, {Return, 0}}, {"A+"}},
        {"player clicks the window below",
         {{Show, 0}, {Show, 1}, {Click, 0}},
         {"A+", "A-", "B+", "B-", "A+"}},
        {"player clicks the active window", {{Show, 0}, {Show, 1}, {Click, 1}}, {"A+", "A-", "B+"}},
        {"three closed from the top",
         {{Show, 0}, {Show, 1}, {Show, 2}, {Hide, 2}, {Hide, 1}},
         {"A+", "A-", "B+", "B-", "C+", "C-", "B+", "B-", "A+"}},
        {"active window destroyed", {{Show, 0}, {Show, 1}, {Delete, 1}}, {"A+", "A-", "B+", "A+"}},
        {"shown again after hiding", {{Show, 0}, {Hide, 0}, {Show, 0}}, {"A+", "A-", "A+"}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        std::vector<std::string> log;
        std::array<std::unique_ptr<GameWindow>, 3> windows;
        for (int i = 0; i < 3; ++i) {
            windows[i] = std::make_unique<GameWindow>();
            windows[i]->resize(100, 80);
            const std::string name(1, static_cast<char>('A' + i));
            QObject::connect(windows[i].get(), &GameWindow::Activated,
                             [&log, name] { log.push_back(name + "+"); });
            QObject::connect(windows[i].get(), &GameWindow::Deactivated,
                             [&log, name] { log.push_back(name + "-"); });
        }
        QWidget elsewhere; // a window the game knows nothing of
        elsewhere.resize(50, 50);
        for (const Action& action : scenario.actions) {
            GameWindow& window = *windows[action.window];
            switch (action.step) {
            case Step::Show:
                window.show();
                break;
            case Step::Hide:
                window.hide();
                break;
            case Step::Delete:
                windows[action.window].reset();
                break;
            case Step::PlayerClicks:
                window.activateWindow();
                break;
            case Step::PlayerReturnsFromElsewhere:
                elsewhere.show();
                elsewhere.activateWindow();
                Settle();
                window.activateWindow();
                break;
            }
            Settle();
        }
        EXPECT_EQ(log, scenario.log);
        for (auto& window : windows) {
            if (window) window->hide();
        }
    }
}

TEST(GameWindow, AModalWindowKeepsTimersTickingAndActivatesTheWindowBelowWhenItCloses) {
    std::vector<std::string> log;
    GameWindow map;
    map.resize(200, 150);
    QObject::connect(&map, &GameWindow::Activated, [&log] { log.emplace_back("map+"); });
    QObject::connect(&map, &GameWindow::Deactivated, [&log] { log.emplace_back("map-"); });
    map.show();
    Settle();

    GameWindow dialog(&map);
    QObject::connect(&dialog, &GameWindow::Activated, [&log] { log.emplace_back("dialog+"); });
    int ticks = 0;
    GameTimer timer(20, true);
    QObject::connect(&timer, &GameTimer::Tick, [&] {
        if (++ticks == 5) dialog.accept();
    });
    dialog.ShowModal();
    EXPECT_EQ(ticks, 5);
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"map+", "map-", "dialog+", "map+"}));
    EXPECT_EQ(GameWindow::ActiveWindow(), &map);
}

// A dialog that closes itself while it is being shown (its activation finds nothing to offer) returns from
// its modal showing at once, with its result, rather than waiting for a close that already came; so does one
// that is hidden or closed later.
TEST(GameWindow, AModalShowingReturnsHoweverTheWindowGoes) {
    struct Case {
        const char* name;
        bool duringShowing; // else a timer tick after the showing
        std::function<void(GameWindow&)> close;
        int result;
    };
    const Case cases[] = {
        {"done on activation", true, [](GameWindow& w) { w.done(3); }, 3},
        {"hidden on activation", true, [](GameWindow& w) { w.hide(); }, 0},
        {"accepted later", false, [](GameWindow& w) { w.accept(); }, QDialog::Accepted},
        {"hidden later", false, [](GameWindow& w) { w.hide(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameWindow dialog;
        if (c.duringShowing) QObject::connect(&dialog, &GameWindow::Activated, [&] { c.close(dialog); });
        GameTimer timer(20, !c.duringShowing);
        QObject::connect(&timer, &GameTimer::Tick, [&] { c.close(dialog); });
        // A showing that never returned would hang here: a second timer ends the test's wait with a failure.
        bool stuck = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            stuck = true;
            dialog.show();
            dialog.reject();
        });
        guard.start(2000);
        const int result = dialog.ShowModal();
        EXPECT_FALSE(stuck);
        EXPECT_EQ(result, c.result);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(GameWindow, EscapeDoesNotCloseAGameWindow) {
    GameWindow window;
    window.show();
    Settle();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
}

// A window that counts the moves its own background handler gets, as the game's windows clear their hover
// there.
class BackgroundWindow final : public GameWindow {
  public:
    int moves = 0;

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        ++moves;
        GameWindow::mouseMoveEvent(event);
    }
};

// The window's background move comes only over its bare surface, through the window system as a real pointer
// moves: never over a control, also where the control passes the move on (a check box, a label whose window
// watches its moves without taking them, a holder of controls and its bare part), but over a disabled
// control, whose mouse goes on to the window. A drag begun on the bare surface stays the window's over its
// controls; one begun on a control that passes its press on is never the window's.
TEST(GameWindow, ItsBackgroundMoveComesOnlyOverItsBareSurface) {
    BackgroundWindow window;
    window.setMouseTracking(true);
    window.resize(300, 200);
    auto* box = new GameCheckBox(&window);
    box->setText(QStringLiteral("box"));
    box->setGeometry(10, 10, 80, 20);
    box->setMouseTracking(true);
    auto* label = new QLabel(QStringLiteral("label"), &window);
    label->setGeometry(10, 40, 80, 20);
    label->setMouseTracking(true);
    auto* holder = new QWidget(&window);
    holder->setGeometry(150, 10, 140, 100);
    holder->setMouseTracking(true);
    auto* held = new GameCheckBox(holder);
    held->setGeometry(10, 10, 60, 20);
    held->setMouseTracking(true);
    auto* disabled = new QLabel(QStringLiteral("disabled"), &window);
    disabled->setGeometry(10, 70, 80, 20);
    disabled->setMouseTracking(true);
    disabled->setEnabled(false);
    QSignalSpy formMoves(ControlEvents::Of(&window), &ControlEvents::MouseMove);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();

    struct Case {
        const char* where;
        QPoint at;
        bool background;
    };
    const Case cases[] = {
        {"bare surface", QPoint(120, 150), true},
        {"check box", QPoint(30, 20), false},
        {"label", QPoint(30, 50), false},
        {"holder's bare part", QPoint(250, 90), false},
        {"check box in the holder", QPoint(180, 30), false},
        {"disabled label", QPoint(30, 80), true},
        {"bare surface again", QPoint(100, 180), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        window.moves = 0;
        formMoves.clear();
        // Entering, then moving on inside, as the window system sends it.
        QTest::mouseMove(handle, c.at);
        QTest::mouseMove(handle, c.at + QPoint(1, 1));
        QTest::mouseMove(handle, c.at + QPoint(2, 1));
        EXPECT_EQ(window.moves > 0, c.background) << window.moves;
        EXPECT_EQ(formMoves.count(), window.moves);
    }

    struct Drag {
        const char* what;
        QPoint from;
        QPoint to;
        bool background;
    };
    const Drag drags[] = {
        {"from the bare surface over the label", QPoint(120, 150), QPoint(30, 50), true},
        {"from the label over the bare surface", QPoint(30, 50), QPoint(120, 150), false},
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.what);
        QTest::mouseMove(handle, d.from);
        QTest::mousePress(handle, Qt::LeftButton, {}, d.from);
        window.moves = 0;
        for (int step = 1; step <= 4; ++step) QTest::mouseMove(handle, d.from + (d.to - d.from) * step / 4);
        EXPECT_EQ(window.moves > 0, d.background) << window.moves;
        QTest::mouseRelease(handle, Qt::LeftButton, {}, d.to);
    }
}

} // namespace
} // namespace thornmere
