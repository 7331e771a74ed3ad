// Every window whose place the game decides opens there, on a desktop of each size the game offers. ctest
// runs this program once per desktop, each run on an offscreen screen of that size.
//
// lobbypack's title screen, tunerpanel's window and a stage's map sit in the middle of the desktop; the
// dialogs in the middle of the title screen or the map; the in-game menu then a little up and to the left,
// kept on the map; the cheat box glides down into its centred place; the map preview covers the map; the
// save and load dialogs, the quit box and the two information boxes sit in the middle of the map.

#include "WindowPlacement.h"
#include "DemoFolder.h"
#include "MainMenu.h"
#include "OptiFrm.h"
#include "TimerFrm.h"
#include "core/GameState.h"
#include "core/LoadGameFrm.h"
#include "core/SaveGameFrm.h"
#include "dialogs/AboutFrm.h"
#include "dialogs/AboutMapFrm.h"
#include "dialogs/CheatFrm.h"
#include "dialogs/MainScreenExit.h"
#include "dialogs/MapPreviewFrm.h"
#include "dialogs/MenuFrm.h"
#include "platform/system/QtTestApp.h"
#include "support/LobbypackOnFolder.h"
#include "support/RecordingMenuHost.h"
#include "support/ScratchPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace thornmere {
namespace {

namespace fs = std::filesystem;
using test::WaitUntil;

// The desktop this run asked for, from the name of its screen's file ("desktop_1024x768.json").
QSize AskedDesktop() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const QString name = QString::fromLatin1(platform != nullptr ? platform : "");
    const qsizetype at = name.lastIndexOf(QStringLiteral("desktop_"));
    if (at < 0) return {};
    const QStringList sides = name.mid(at + 8).section('.', 0, 0).split('x');
    return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
}

QPoint CentredIn(const QRect& area, QSize window) {
    return area.topLeft() +
           QPoint((area.width() - window.width()) / 2, (area.height() - window.height()) / 2);
}

class WindowPlacementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("placement");
        fs::remove_all(root_);
        ASSERT_TRUE(demo::MakeDemoFolder(root_).empty());
    }
    void TearDown() override {
        SetGameScreenWindow(nullptr);
        fs::remove_all(root_);
    }
    fs::path root_;
};

TEST_F(WindowPlacementTest, TheDesktopIsTheSizeAskedFor) {
    ASSERT_FALSE(AskedDesktop().isEmpty()) << "no desktop file named in QT_QPA_PLATFORM";
    EXPECT_EQ(DesktopArea(), QRect(QPoint(0, 0), AskedDesktop()));
}

TEST_F(WindowPlacementTest, LobbypackAndTunerpanel) {
    const QRect desktop = DesktopArea();
    test::LobbypackOnFolder lobbypack{GameFolder(root_)};
    ASSERT_TRUE(lobbypack.Start(120));
    lobby::MainMenu& menu = lobbypack.menu;
    menu.show();
    EXPECT_EQ(menu.geometry(), QRect(CentredIn(desktop, {800, 600}), QSize(800, 600)));
    const QRect title = menu.geometry();

    for (GameWindow* dialog : lobbypack.Dialogs()) {
        dialog->show();
        EXPECT_EQ(dialog->pos(), CentredIn(title, dialog->size())) << dialog->objectName().toStdString();
        dialog->hide();
    }
    menu.hide();

    OptiFrm tuner(GameFolder(root_), ProcessorInfo{}, [](const QString&) {});
    tuner.show();
    EXPECT_EQ(tuner.pos(), CentredIn(desktop, tuner.size()));
    EXPECT_TRUE(desktop.contains(tuner.geometry()));
}

// The stage windows over a map of every resolution that fits the desktop.
TEST_F(WindowPlacementTest, StageWindowsOverTheMap) {
    const QRect desktop = DesktopArea();
    int runs = 0;
    for (uint8_t resolution = 0; resolution <= 3; ++resolution) {
        const QSize size = MapPreviewFrm::ScreenSize(resolution);
        if (size.width() > desktop.width() || size.height() > desktop.height()) continue;
        SCOPED_TRACE(resolution);
        ++runs;
        // The map as the stage program makes it: the resolution's size, in the middle of the desktop.
        GameWindow map;
        map.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        map.SetPlacement(WindowPlacement::CentredOnDesktop);
        map.resize(size);
        SetGameScreenWindow(&map);
        map.show();
        const QRect area = map.geometry();
        EXPECT_EQ(area, QRect(CentredIn(desktop, size), size));

        GameState state;
        state.AppPath = GameFolder(root_);
        state.StageNumber = 13;
        state.SaveExtension = ".s13";
        state.DisplaySettings.Resolution = resolution;
        test::RecordingMenuHost menuHost;
        MenuFrm menu(state, menuHost);
        menu.show();
        // Centred, then 60 twips (5 pixels) up and to the left, and kept on the map.
        QPoint nudged = CentredIn(area, menu.size()) - QPoint(5, 5);
        nudged.setX(std::max(area.left(), std::min(nudged.x(), area.right() + 1 - menu.width())));
        nudged.setY(std::max(area.top(), std::min(nudged.y(), area.bottom() + 1 - menu.height())));
        EXPECT_EQ(menu.pos(), nudged);
        menu.hide();

        // The boxes that open centred on the map.
        test::FakeSaveLoadHost saveHost;
        test::RecordingDialogHost dialogHost;
        SaveGameFrm save(state, saveHost);
        LoadGameFrm load(state, saveHost);
        MainScreenExit exit(state, dialogHost);
        AboutFrm about(state, dialogHost);
        AboutMapFrm aboutMap(state, dialogHost, QSize(1680, 1320), 150);
        for (GameWindow* box : std::initializer_list<GameWindow*>{&save, &load, &exit, &about, &aboutMap}) {
            box->show();
            EXPECT_EQ(box->pos(), CentredIn(area, box->size())) << box->objectName().toStdString();
            box->hide();
        }

        CheatFrm cheat(state);
        cheat.show();
        const QPoint target = CentredIn(area, cheat.size());
        EXPECT_LT(cheat.y(), target.y()); // from above
        EXPECT_TRUE(WaitUntil([&] { return cheat.pos() == target; }, 5000))
            << cheat.x() << "," << cheat.y() << " not " << target.x() << "," << target.y();
        cheat.hide();

        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        MapPreviewFrm preview(resolution, picture, picture.size());
        preview.show();
        EXPECT_EQ(preview.geometry(), area);
        EXPECT_EQ(preview.Surface().Image().pixel(size.width() - 1, size.height() - 1),
                  QColor(Qt::darkGreen).rgb());
        preview.hide();
        map.hide();
    }
    EXPECT_GT(runs, 0);
}

} // namespace
} // namespace thornmere
