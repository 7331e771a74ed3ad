// Not a test: pictures of lobbypack's title screen and custom battle window as a player sees them, for a
// person to look at. Run it on a real screen or under Xvfb; QT_FONT_DPI gives the screen's density (96 or
// 120; for 120 also QT_ENABLE_HIGHDPI_SCALING=0, or Qt scales the desktop and reports 96):
//     xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0
//         QT_FONT_DPI=120 lobbypack_screenshots OUT_FOLDER
// It makes a demo game folder, opens the windows, and saves the whole screen as
// OUT_FOLDER/lobbypack_<ppi>_title.png and OUT_FOLDER/lobbypack_<ppi>_custom_battle.png.

#include "BattleHandOver.h"
#include "CustomBattleFrm.h"
#include "DemoFolder.h"
#include "DisplayMode.h"
#include "GameFonts.h"
#include "MainMenu.h"
#include "TimerFrm.h"
#include "VarnControls.h"
#include "support/RecordingLauncherSystem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <iostream>

namespace {

void Settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool SaveScreen(const QString& file) {
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    std::cout << (saved ? "saved " : "could not save ") << file.toStdString() << "\n";
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    using namespace thornmere;
    using namespace thornmere::lobby;
    QApplication application(argc, argv);
    thornmere::InstallGameFonts();
    if (argc < 2) {
        std::cerr << "usage: lobbypack_screenshots OUT_FOLDER\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int ppi = PixelsPerInch();
    const QString stem = out + "/lobbypack_" + QString::number(ppi) + "_";
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("lobbypack_screenshots_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    if (!demo::MakeDemoFolder(root).empty()) return 1;

    LauncherState state;
    state.AppPath = GameFolder(root);
    DisplaySettings settings = ReadDisplaySettings(state.AppPath);
    settings.FadesOff = Bool16::True();
    WriteDisplaySettings(state.AppPath, settings);
    TimerFrm timers;
    test::RecordingSystem system;
    MainMenu menu(state, timers, system);
    const LauncherProbes probes{[] { return false; }, [ppi] { return ppi; }, [] { return 0; },
                                [] { return true; }, [] { return true; }};
    if (!menu.Form_Load(probes, "lobbypack")) return 1;
    BattleHandOver handOver(state, timers, system);
    auto* panel = new BattlePanel(menu, state, timers, handOver);
    menu.show();
    Settle(2600); // the title comes after 2 s with fades off
    bool ok = SaveScreen(stem + "title.png");

    QTest::mouseClick(menu.Controls().Find("NewGameLbl"), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(menu.Controls().Find("BattleLbl"), Qt::LeftButton, {}, QPoint(4, 4));
    QTimer::singleShot(800, [&] {
        if (BattleFrm* window = panel->Window()) {
            window->Controls().Get<VarnListBox>("BattleLst")->SetListIndex(35);
            Settle(300);
            ok = SaveScreen(stem + "custom_battle.png") && ok;
            window->Noanibtn_Click();
        }
    });
    QTest::mouseClick(menu.Controls().Find("BattleLbl1"), Qt::LeftButton, {}, QPoint(4, 4));
    std::filesystem::remove_all(root);
    return ok ? 0 : 1;
}
