// Not a test: the README's pictures of the game on the demo folder, as a new player sees them on a 1024 x 768
// screen. scripts/screenshots.sh runs it under Xvfb:
//     readme_screenshots OUT_FOLDER
// It saves the whole screen as OUT_FOLDER/<name>.png: the launcher's title screen, the stage-13 map with its
// bars, and the buildings, recruiting, diplomacy, realm overview and in-game menu dialogs over the map.

#include "DemoFolder.h"
#include "DemoStage.h"
#include "GameFonts.h"
#include "support/LobbypackOnFolder.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <iostream>
#include <unistd.h>

namespace {

using namespace thornmere;

void Settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The whole screen, packed as tightly as PNG allows (the script reduces the colours afterwards).
bool SaveScreen(const QString& file) {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QImageWriter writer(file, "PNG");
    writer.setQuality(0);
    const bool saved = writer.write(screen.convertToFormat(QImage::Format_RGB888));
    std::cout << (saved ? "saved " : "could not save ") << file.toStdString() << "\n";
    return saved;
}

// Opens the map's dialog, lets the steps act in it, saves the screen and closes it.
bool ShootDialog(test::DemoStage& stage, DialogType window, const QString& file,
                 const std::function<void(QDialog&)>& steps = {}) {
    bool saved = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        poll.stop();
        if (steps) steps(*dialog);
        Settle(400);
        saved = SaveScreen(file);
        dialog->done(0);
    });
    poll.start();
    stage.dialogs.ShowDialog(window);
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    thornmere::InstallGameFonts();
    if (argc < 2) {
        std::cerr << "usage: readme_screenshots OUT_FOLDER\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]) + "/";
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("readme_screenshots_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    if (!demo::MakeDemoFolder(root).empty()) return 1;
    DisplaySettings settings = ReadDisplaySettings(GameFolder(root));
    settings.FadesOff = Bool16::True();
    settings.Resolution = 1;
    WriteDisplaySettings(GameFolder(root), settings);

    bool ok = true;
    {
        test::LobbypackOnFolder lobbypack{GameFolder(root)};
        if (!lobbypack.Start(96)) return 1;
        lobbypack.menu.show();
        Settle(2600); // the title comes after 2 s with fades off
        ok = SaveScreen(out + "launcher.png") && ok;
    }
    {
        test::DemoStage stage(root, 1);
        // The castle in view, as the stage's set-up places the map.
        const MapPoint view = stage.scenario.Data().Map.CastleView;
        stage.map->Controls().Find("MapSurface")->move(view.x, view.y);
        Settle(500);
        ok = SaveScreen(out + "map.png") && ok;
        ok = ShootDialog(stage, DialogType::BuildFrm, out + "buildings.png") && ok;
        ok = ShootDialog(stage, DialogType::ArmyFrm, out + "recruiting.png") && ok;
        ok = ShootDialog(stage, DialogType::DiploFrm, out + "diplomacy.png",
                         [](QDialog& window) {
                             QTest::mouseClick(window.findChild<QWidget*>("Label5"), Qt::LeftButton, {},
                                               QPoint(5, 5));
                         }) &&
             ok;
        ok = ShootDialog(stage, DialogType::RealmFrm, out + "realm.png") && ok;
        ok = ShootDialog(stage, DialogType::MenuFrm, out + "menu.png") && ok;
    }
    std::filesystem::remove_all(root);
    return ok ? 0 : 1;
}
