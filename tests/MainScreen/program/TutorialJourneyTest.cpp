// The tutorial as a player walks it: from lobbypack's tutorials panel to trainingpack, through its sixty
// steps to the finish label, and back to lobbypack, with every hand-over between the programs checked where
// the next program finds it.
//
// How the programs run and hand over: JourneyFixture.h. The folder holds some campaign progress (stage 5
// reached, normal difficulty) that the tutorial must leave alone, and the battle stand-in, which wins.
//
// The walk is the demo's tutorial table: at each step its text and what a player who follows that text does
// on the tutorial's own windows (the panel's Next, a click, a right press or a key on a control of the map, a
// control of a dialog the step opened, an end of turn), and the step it leads to. A lesson that opens a
// dialog is followed by the lessons done inside it, up to the one that closes it. The battle of step 48 is
// the real hand-over to the battle program, the stand-in in the folder. Every wait is bounded, and a dialog
// left open too long is closed, so that a broken lesson fails naming its step instead of hanging.

#include "JourneyFixture.h"

#include "DemoTutorial.h"

#include "DisplaySettings.h"
#include "StageList.h"
#include "Tutorial/TutorialScript.h"
#include "army/Recruiting.h"
#include "core/GameState.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/TimerFrm.h"
#include "support/StageProgramRun.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace thornmere {
namespace {

using test::CloseModal;
using test::HandOverValues;
using test::ShownModal;
using test::WaitUntil;

// The campaign's progress in the folder; the tutorial's difficulty is the lowest, and no game is loaded.
constexpr uint8_t kProgress = 5;
const HandOverValues kTutorialFiles{0, 1, kProgress, kProgress};

// Where a lesson's control is: the tutorial panel, the top bar, the map, or the dialog the lessons are in.
using In = demo::LessonPlace;

class TutorialJourneyTest : public test::JourneyFixture {
  protected:
    void SetUp() override {
        MakeFolder({.camp = kProgress, .levelinfo = kProgress, .difficulty = test::kNormal});
        // The tutorial's battle goes to the battle program of the folder, which notes its start and wins.
        journal_.RecordThenRun("skirmishpack.vx", THORNMERE_SKIRMISHPACK);
        ::setenv("THORNMERE_BATTLE_OUTCOME", "win", 1);
        // The display settings of a slow machine: the armies walk in larger steps, a third of the time.
        DisplaySettings settings = ReadDisplaySettings(Folder());
        settings.SlowProcessor = 1;
        ASSERT_TRUE(WriteDisplaySettings(Folder(), settings));
    }

    // What the player does in one lesson; a failure says what went wrong.
    using Act = std::function<::testing::AssertionResult()>;
    struct Lesson {
        int16_t at;       // the step the lesson is done at
        std::string does; // what the player does
        Act act;
        int16_t leadsTo;           // the step it leads to
        std::string opens = {};    // the dialog it opens, in which the lessons after it are done
        bool closesDialog = false; // it closes the dialog the lessons are in
    };

    // ---- The player's hands

    // The control of that name where the player sees it.
    [[nodiscard]] QWidget* Find(In in, const std::string& name) const {
        const QString wanted = QString::fromStdString(name);
        switch (in) {
        case In::Panel:
            return map_->findChild<QWidget*>("Picture2")->findChild<QWidget*>(wanted);
        case In::TopBar:
            return map_->findChild<QWidget*>("MenuTop")->findChild<QWidget*>(wanted);
        case In::Map:
            return wanted == "MapSurface"
                       ? map_->findChild<QWidget*>(wanted)
                       : map_->findChild<QWidget*>("MapSurface")->findChild<QWidget*>(wanted);
        case In::Dialog:
            return dialog_ != nullptr ? dialog_->findChild<QWidget*>(wanted) : nullptr;
        }
        return nullptr;
    }
    // The part of the map window the map shows: right of the panel, between the bars.
    [[nodiscard]] QRect MapInSight() const {
        const QWidget* panel = map_->findChild<QWidget*>("Picture2");
        const QWidget* top = map_->findChild<QWidget*>("MenuTop");
        const QWidget* bottom = map_->findChild<QWidget*>("MenuBottom");
        return {QPoint(panel->geometry().right() + 1, top->geometry().bottom() + 1),
                QPoint(map_->width() - 1, bottom->geometry().top() - 1)};
    }
    // A thing on the map is in sight when its middle lies in the map's part of the window and nothing covers
    // it there: the player sees it where he would click it.
    [[nodiscard]] bool InSight(const QWidget& control) const {
        const QPoint middle = control.mapTo(map_, control.rect().center());
        if (!MapInSight().contains(middle)) return false;
        const QWidget* hit = map_->childAt(middle);
        return hit == &control || control.isAncestorOf(hit);
    }
    // The control, when a player can reach it: shown, enabled and, on the map, in sight.
    ::testing::AssertionResult Reach(In in, const std::string& name, QWidget*& control) const {
        control = Find(in, name);
        if (std::string why = test::Unreachable(control, name); !why.empty())
            return ::testing::AssertionFailure() << why;
        if (in == In::Map && name != "MapSurface" && dialog_ == nullptr && !InSight(*control))
            return ::testing::AssertionFailure()
                   << name << " is out of sight: the map was not scrolled to it";
        return ::testing::AssertionSuccess();
    }
    Act Click(In in, const std::string& name) {
        return [this, in, name] {
            QWidget* control = nullptr;
            if (auto reached = Reach(in, name, control); !reached) return reached;
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
            return ::testing::AssertionSuccess();
        };
    }
    // A press of a button and its release, as a press-taking control (a slot, a plot's button, a camp's
    // right press) reads it.
    Act PressAndRelease(In in, const std::string& name, Qt::MouseButton button) {
        return [this, in, name, button] {
            QWidget* control = nullptr;
            if (auto reached = Reach(in, name, control); !reached) return reached;
            QTest::mousePress(control, button, {}, control->rect().center());
            QTest::mouseRelease(control, button, {}, control->rect().center());
            return ::testing::AssertionSuccess();
        };
    }
    Act RightClick(In in, const std::string& name) { return PressAndRelease(in, name, Qt::RightButton); }
    // A left press only, as a slot or a plot's button takes it.
    Act Press(In in, const std::string& name) { return PressAndRelease(in, name, Qt::LeftButton); }
    Act Next() { return Click(In::Panel, "NextBtn"); }
    Act Key(Qt::Key key) {
        return [this, key] {
            QTest::keyClick(map_, key);
            return ::testing::AssertionSuccess();
        };
    }
    Act EndTurn() {
        return [this] { return EndOneTurn(*run_, *map_); };
    }
    // A marker clicked, and the walk it starts watched to its end.
    Act WalkOn(int waypoint) {
        return [this, waypoint] {
            if (auto clicked = Click(In::Map, "WalkTo" + std::to_string(waypoint))(); !clicked) {
                const GameState& s = run_->program->State();
                const int camp = s.SelectedArmy;
                const int on = camp == 1 ? s.ArmyWaypoint1 : camp == 2 ? s.ArmyWaypoint2 : s.ArmyWaypoint3;
                const int moves = camp == 1 ? s.MovesLeft1 : camp == 2 ? s.MovesLeft2 : s.MovesLeft3;
                return clicked << " (camp " << camp << " stands on waypoint " << on << " with " << moves
                               << " moves left)";
            }
            if (!WaitUntil([&] { return !run_->dialogs.Timers()->ArmyTimer.Enabled() && map_->MapEnabled(); },
                           15000))
                return ::testing::AssertionFailure() << "the walk to " << waypoint << " did not end";
            return ::testing::AssertionSuccess();
        };
    }
    // The camp chosen with a right press, then the marker of the waypoint beside it clicked.
    Act Walk(int camp, int waypoint) {
        return [this, camp, waypoint] {
            if (auto chosen = RightClick(In::Map, "ArmyCamp" + std::to_string(camp) + "Img")(); !chosen)
                return chosen;
            return WalkOn(waypoint)();
        };
    }
    // The recruiting's up button held until that many are raised.
    Act HoldUpUntil(int raised) {
        return [this, raised] {
            QWidget* up = nullptr;
            if (auto reached = Reach(In::Dialog, "UpAniBtn", up); !reached) return reached;
            QTest::mousePress(up, Qt::LeftButton, {}, up->rect().center());
            const bool enough =
                WaitUntil([&] { return RaisedCount(run_->program->State()) >= raised; }, 20000);
            QTest::mouseRelease(up, Qt::LeftButton, {}, up->rect().center());
            if (!enough)
                return ::testing::AssertionFailure()
                       << "held, the up button raised " << RaisedCount(run_->program->State());
            return ::testing::AssertionSuccess();
        };
    }
    // Nothing to do, but to find the arrow beside that control, pointing at it (within its bob): left or
    // right of it level with its top, or above or below it, centred. A dialog's arrow is its own, and it
    // stands over none of the dialog's other buttons, which it would seem to point at.
    Act ArrowAt(In in, const std::string& target) {
        return [this, in, target] {
            const QWidget* arrow =
                (in == In::Dialog && dialog_ != nullptr ? dialog_ : static_cast<QWidget*>(map_))
                    ->findChild<QWidget*>("TutArrow");
            const QWidget* object = Find(in, target);
            if (arrow == nullptr || object == nullptr || !arrow->isVisible())
                return ::testing::AssertionFailure() << "no arrow";
            const QRect a = arrow->geometry();
            const QRect o = object->geometry();
            const auto near = [](int x, int y) { return std::abs(x - y) <= 3; };
            const bool level = near(a.top(), o.top());
            const bool centred = near(a.center().x(), o.center().x());
            const bool beside =
                arrow->parentWidget() == object->parentWidget() &&
                ((level && (near(a.right() + 1, o.left()) || near(a.left(), o.right() + 1))) ||
                 (centred && (near(a.bottom() + 1, o.top()) || near(a.top(), o.bottom() + 1))));
            if (!beside)
                return ::testing::AssertionFailure()
                       << "the arrow stands at " << a.x() << "," << a.y() << " in "
                       << arrow->parentWidget()->objectName().toStdString() << ", not beside " << target;
            if (in == In::Dialog) {
                for (const QWidget* other :
                     arrow->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (other != arrow && other != object && other->isVisible() &&
                        other->objectName().endsWith("Btn") && other->geometry().intersects(a))
                        return ::testing::AssertionFailure()
                               << "the arrow stands over " << other->objectName().toStdString();
            }
            if (in == In::Map && !InSight(*object))
                return ::testing::AssertionFailure() << "the arrow's " << target << " is out of sight";
            return ::testing::AssertionSuccess();
        };
    }
    // The map scrolled with the arrow keys, up or down first, then sideways, each held until the control is
    // in sight that way.
    Act ScrollTo(const std::string& target) {
        return [this, target] {
            const QWidget* object = Find(In::Map, target);
            if (object == nullptr || !object->isVisible())
                return ::testing::AssertionFailure() << target << " is not shown";
            const auto middle = [&] { return object->mapTo(map_, object->rect().center()); };
            const auto hold = [&](Qt::Key key, const std::function<bool()>& there) {
                if (there()) return true;
                QTest::keyPress(map_, key);
                const bool reached = WaitUntil(there, 10000);
                QTest::keyRelease(map_, key);
                return reached;
            };
            const int margin = 40;
            const QRect sight = MapInSight().adjusted(margin, margin, -margin, -margin);
            const bool upDown = middle().y() > sight.bottom()
                                    ? hold(Qt::Key_Down, [&] { return middle().y() <= sight.bottom(); })
                                    : hold(Qt::Key_Up, [&] { return middle().y() >= sight.top(); });
            const bool sideways = middle().x() > sight.right()
                                      ? hold(Qt::Key_Right, [&] { return middle().x() <= sight.right(); })
                                      : hold(Qt::Key_Left, [&] { return middle().x() >= sight.left(); });
            if (!upDown || !sideways || !InSight(*object))
                return ::testing::AssertionFailure()
                       << "the arrow keys did not bring " << target << " in sight";
            return ::testing::AssertionSuccess();
        };
    }
    // Nothing to do: what comes opens by itself.
    static Act Wait() {
        return [] { return ::testing::AssertionSuccess(); };
    }

    // The hands a row of the tutorial table names.
    Act HandsOf(const demo::TutorialLesson& row) {
        const In in = row.place;
        const std::string control(row.control);
        switch (row.hand) {
        case demo::LessonHand::Next:
            return Next();
        case demo::LessonHand::Click:
            return Click(in, control);
        case demo::LessonHand::RightClick:
            return RightClick(in, control);
        case demo::LessonHand::Press:
            return Press(in, control);
        case demo::LessonHand::KeyF3:
            return Key(Qt::Key_F3);
        case demo::LessonHand::EndTurn:
            return EndTurn();
        case demo::LessonHand::WalkOn:
            return WalkOn(row.number);
        case demo::LessonHand::Walk:
            return Walk(row.number / 100, row.number % 100);
        case demo::LessonHand::HoldUpUntil:
            return HoldUpUntil(row.number);
        case demo::LessonHand::LookForArrow:
            return ArrowAt(in, control);
        case demo::LessonHand::ScrollTo:
            return ScrollTo(control);
        case demo::LessonHand::Wait:
            return Wait();
        }
        return Wait();
    }
    // How a failure names the row: the step's text, or the hand and its control.
    static std::string Does(const demo::TutorialLesson& row) {
        if (!row.text.empty()) return "\"" + std::string(row.text) + "\"";
        static constexpr const char* kHands[] = {"Next",    "click",          "right-click", "press",
                                                 "F3",      "end the turn",   "walk on",     "walk",
                                                 "hold up", "find the arrow", "scroll to",   "wait"};
        std::string does = kHands[static_cast<int>(row.hand)];
        if (!row.control.empty()) does += " " + std::string(row.control);
        if (row.number != 0) does += " " + std::to_string(row.number);
        return does;
    }

    // ---- The walk

    [[nodiscard]] int16_t Step() const { return run_->program->State().TutorialStep; }

    // The lessons from `first` on, in the dialog of the lesson before (none on the map), up to the one that
    // closes it; the index of the lesson after. The first failure stops the walk and is kept.
    size_t Follow(const std::vector<Lesson>& lessons, size_t first, QWidget* dialog) {
        const QPointer<QWidget> in(dialog);
        for (size_t i = first; i < lessons.size() && !failure_; ++i) {
            const Lesson& lesson = lessons[i];
            const auto fail = [&](const std::string& why) {
                std::ostringstream where;
                where << "step " << lesson.at << " (" << lesson.does << "): " << why;
                failure_ = where.str();
            };
            if (Step() != lesson.at) {
                fail("the tutorial stood at step " + std::to_string(Step()));
                break;
            }
            dialog_ = in.data();
            if (!lesson.opens.empty()) {
                // The lessons after it are done from inside the dialog's own event loop, once it shows.
                size_t after = i + 1;
                bool opened = false;
                QTimer poll;
                QObject::connect(&poll, &QTimer::timeout, [&] {
                    QWidget* modal = ShownModal();
                    if (modal == nullptr || modal == dialog) return;
                    poll.stop();
                    opened = true;
                    if (modal->objectName().toStdString() != lesson.opens) {
                        fail("it opened " + modal->objectName().toStdString() + ", not " + lesson.opens);
                        CloseModal(*modal);
                        return;
                    }
                    if (Step() != lesson.leadsTo) {
                        fail(lesson.opens + " opened at step " + std::to_string(Step()) + ", not " +
                             std::to_string(lesson.leadsTo));
                        CloseModal(*modal);
                        return;
                    }
                    after = Follow(lessons, i + 1, modal);
                    if (ShownModal() == modal) {
                        if (!failure_) fail(lesson.opens + " stayed open");
                        CloseModal(*modal);
                    }
                });
                poll.start(30);
                if (auto done = lesson.act(); !done) {
                    poll.stop();
                    fail(done.message());
                    break;
                }
                if (!WaitUntil([&] { return failure_ || (opened && ShownModal() == dialog); }, 60000))
                    fail(opened ? lesson.opens + " did not close" : lesson.opens + " did not open");
                poll.stop();
                dialog_ = in.data();
                i = after - 1;
                continue;
            }
            if (auto done = lesson.act(); !done) {
                fail(done.message());
                break;
            }
            if (!WaitUntil([&] { return Step() == lesson.leadsTo; }, 5000)) {
                fail("it led to step " + std::to_string(Step()) + ", not " + std::to_string(lesson.leadsTo));
                break;
            }
            if (lesson.closesDialog) {
                if (!WaitUntil([&] { return in.isNull() || !in->isVisible(); }, 5000))
                    fail("the dialog stayed open");
                return i + 1;
            }
        }
        return lessons.size();
    }

    // New game's neighbour: Tutorials, then the tutorial stage's item.
    ::testing::AssertionResult StartTutorial(test::LobbypackOnFolder& lobby) {
        for (const char* item : {"TutLbl", "BasicTutLbl"}) {
            QWidget* control = lobby.menu.Controls().Find(item);
            if (control == nullptr || !control->isVisible())
                return ::testing::AssertionFailure() << "lobbypack: " << item << " is not offered";
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, 4));
        }
        return LobbypackHandedOverTo(lobby, "lobbypack's tutorial start", "trainingpack.vx");
    }

    test::StageProgramRun* run_ = nullptr;
    Camp1Frm* map_ = nullptr;
    QWidget* dialog_ = nullptr;
    std::optional<std::string> failure_;
};

TEST_F(TutorialJourneyTest, FromTheTutorialsPanelThroughEveryStepBackToLobbypack) {
    QElapsedTimer clock;
    clock.start();
    {
        std::unique_ptr<test::LobbypackOnFolder> lobby = StartLobbypack();
        ASSERT_NE(lobby, nullptr) << "lobbypack's title did not become usable";
        ASSERT_TRUE(StartTutorial(*lobby));
        ASSERT_TRUE(lobby->system.ended) << "lobbypack did not end after the tutorial's start";
    }
    ASSERT_TRUE(HandedOver("the tutorial started: lobbypack -> splash, trainingpack",
                           {"splash.vx", "trainingpack.vx"}, kTutorialFiles));

    test::StageProgramRun run(TutorialStage());
    run.dialogs.SetStartProgram(Starter());
    test::CloseObjectivesNext();
    map_ = run.Start(root_ / "trainingpack.vx");
    ASSERT_NE(map_, nullptr) << "trainingpack: the map did not show";
    run_ = &run;
    ASSERT_EQ(run.program->State().StageNumber, TutorialStage());
    ASSERT_TRUE(WaitUntil([] { return ShownModal() == nullptr; }, 5000)) << "the objectives stayed open";

    // The lessons are those of the demo's tutorial table: at each step only what its text asks for.
    std::vector<Lesson> lessons;
    for (const demo::TutorialLesson& row : demo::DemoTutorialLessons())
        lessons.push_back(
            {row.step, Does(row), HandsOf(row), row.leadsTo, std::string(row.opens), row.closesDialog});
    // A dialog left open by a lesson that went wrong is closed, so that the walk ends and names the step.
    QTimer watchdog;
    QPointer<QWidget> watched;
    QElapsedTimer shown;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        QWidget* modal = ShownModal();
        if (modal != watched) {
            watched = modal;
            shown.start();
        } else if (modal != nullptr && shown.elapsed() > 30000) {
            if (!failure_)
                failure_ = "step " + std::to_string(Step()) + ": " + modal->objectName().toStdString() +
                           " was left open";
            CloseModal(*modal);
        }
    });
    watchdog.start(200);
    Follow(lessons, 0, nullptr);
    watchdog.stop();
    ASSERT_FALSE(failure_) << *failure_;
    ASSERT_EQ(Step(), kLastTutorialStep);
    ASSERT_TRUE(HandedOver("step 48's battle: trainingpack -> the battle program", {"skirmishpack.vx"},
                           kTutorialFiles));

    // The finish label ends the tutorial: the splash and lobbypack, the campaign's files as they were.
    QWidget* finish = nullptr;
    ASSERT_TRUE(Reach(In::Panel, "VARN_Label2", finish)) << "step 60: the finish label";
    QTest::mousePress(finish, Qt::LeftButton, {}, finish->rect().center());
    ASSERT_TRUE(WaitUntil([&] { return run.ends > 0; }, 10000))
        << "the finish label did not end trainingpack";
    EXPECT_EQ(run.ends, 1) << "trainingpack ended more than once";
    ASSERT_TRUE(HandedOver("the tutorial's finish: trainingpack -> splash, lobbypack",
                           {"splash.vx", "lobbypack.vx"}, kTutorialFiles));

    // lobbypack, started again, shows its title and starts nothing.
    std::unique_ptr<test::LobbypackOnFolder> lobby = StartLobbypack();
    ASSERT_NE(lobby, nullptr) << "lobbypack's title did not become usable after the tutorial";
    EXPECT_TRUE(lobby->menu.Controls().Find("Picture1")->isVisible()) << "lobbypack's title is not shown";
    ASSERT_TRUE(HandedOver("lobbypack after the tutorial", {}, kTutorialFiles));
    EXPECT_FALSE(lobby->system.ended);
    std::cout << "[ journey  ] the tutorial's " << lessons.size() << " lessons in " << clock.elapsed() / 1000
              << " s\n";
}

} // namespace
} // namespace thornmere
