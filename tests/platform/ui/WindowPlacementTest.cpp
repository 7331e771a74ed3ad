// Where windows open: centred on the desktop or on the game's screen, nudged and kept on it, or over it.

#include "WindowPlacement.h"
#include "GameWindow.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

// Pure arithmetic on rectangles, with no window shown. A centred corner is the area's corner plus
// half the spare room, plus the offset; on the game screen it is then held at the area's top left.
TEST(WindowPlacement, CentresNudgesKeepsOnTheScreenAndCovers) {
    struct Case {
        const char* name;
        WindowPlacement placement;
        QSize window;
        QRect desktop;
        QRect screen;
        QPoint offset;
        QRect expected;
    };
    const QRect desktop800(0, 0, 800, 600);
    const QRect desktop1280(0, 0, 1280, 1024);
    // The screen's corner is not the origin, so a placement that forgets to add it fails.
    const QRect map1024(128, 128, 1024, 768); // a 1024 x 768 game screen in the middle of 1280 x 1024
    // The dialog row gives 128 + (1024 - 250) / 2 = 515 across and 128 + (768 - 119) / 2 = 452
    // down, the half pixel dropped. The oversized window would start at (-9, -10) and is moved to
    // (0, 0) with its size kept. Covering ignores the window's own size.
    const Case cases[] = {
        {"main window on 800",
         WindowPlacement::CentredOnDesktop,
         {800, 600},
         desktop800,
         desktop800,
         {},
         {0, 0, 800, 600}},
        {"main window on 1280",
         WindowPlacement::CentredOnDesktop,
         {800, 600},
         desktop1280,
         map1024,
         {},
         {240, 212, 800, 600}},
        {"odd room is cut",
         WindowPlacement::CentredOnDesktop,
         {251, 120},
         desktop800,
         desktop800,
         {},
         {274, 240, 251, 120}},
        {"dialog on the game screen",
         WindowPlacement::CentredOnGameScreen,
         {250, 119},
         desktop1280,
         map1024,
         {},
         {515, 452, 250, 119}},
        {"nudged up and left",
         WindowPlacement::CentredOnGameScreen,
         {600, 400},
         desktop1280,
         map1024,
         {-8, -6},
         {332, 306, 600, 400}},
        {"too large: its corner on the screen",
         WindowPlacement::CentredOnGameScreen,
         {809, 610},
         desktop800,
         desktop800,
         {-5, -5},
         {0, 0, 809, 610}},
        {"nudge kept inside",
         WindowPlacement::CentredOnGameScreen,
         {1024, 768},
         desktop1280,
         map1024,
         {-5, -5},
         {128, 128, 1024, 768}},
        {"cover", WindowPlacement::CoverGameScreen, {10, 10}, desktop1280, map1024, {}, map1024},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacedGeometry(c.placement, c.window, c.desktop, c.screen, c.offset), c.expected) << c.name;
}

// A game window is placed as it is shown, before its activation, over the window that stands for the game's
// screen while that one is shown, else over the desktop.
TEST(WindowPlacement, AGameWindowIsPlacedWhenShownOverTheGameScreen) {
    const QRect desktop = DesktopArea();
    GameWindow screen;
    screen.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Half the desktop's size keeps the two areas distinct, so a dialog centred on the wrong one
    // could be told apart by more than its parent.
    screen.resize(desktop.width() / 2, desktop.height() / 2);
    screen.SetPlacement(WindowPlacement::CentredOnDesktop);
    SetGameScreenWindow(&screen);
    EXPECT_EQ(GameScreenArea(), desktop); // not shown yet
    screen.show();
    const QRect area = screen.geometry();
    EXPECT_EQ(area.topLeft(), desktop.topLeft() + QPoint((desktop.width() - area.width()) / 2,
                                                         (desktop.height() - area.height()) / 2));
    EXPECT_EQ(GameScreenArea(), area);

    // Declared after its parent so that it is destroyed first; a QObject parent deletes the
    // children it still has, and this one lives on the stack.
    GameWindow dialog(&screen);
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.resize(100, 50);
    dialog.SetPlacement(WindowPlacement::CentredOnGameScreen);
    QPoint atActivation;
    // Takes the position at the moment of activation, which shows that placing came first and not
    // merely before show() returned.
    QObject::connect(&dialog, &GameWindow::Activated, &dialog, [&] { atActivation = dialog.pos(); });
    dialog.show();
    const QPoint centred = area.topLeft() + QPoint((area.width() - 100) / 2, (area.height() - 50) / 2);
    EXPECT_EQ(dialog.pos(), centred);
    EXPECT_EQ(atActivation, centred);
    dialog.hide();
    // Moves the hidden dialog away, so the next check passes only if showing it places it again.
    dialog.move(0, 0);
    dialog.show(); // every showing
    EXPECT_EQ(dialog.pos(), centred);
    dialog.hide();

    // The window stays registered here; being hidden is enough to fall back to the desktop.
    screen.hide();
    EXPECT_EQ(GameScreenArea(), desktop);
    // Clears the registration while the local window still exists, so later tests do not start
    // with it.
    SetGameScreenWindow(nullptr);
}

} // namespace
} // namespace thornmere
