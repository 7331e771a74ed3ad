/*
 * Answers the start-up's questions about the machine and carries out the launcher's requests,
 * mostly by passing them on to Qt and the project's helpers. The mode request and the hand-back
 * share one display_ object, which HandDisplayBack replaces with a fresh one before another
 * program takes the screen.
 */
#include "LauncherMachine.h"

#include "GameFonts.h"
#include "Programs.h"
#include "SoundChannel.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace thornmere::lobby {

LauncherMachine::LauncherMachine(const QString& programFile, GameFolder appPath)
    : appPath_(std::move(appPath)), instance_(SingleInstance::LockFileFor(programFile)),
      display_(DisplayMode::OfPrimaryScreen()) {}

LauncherProbes LauncherMachine::Probes() {
    LauncherProbes probes;
    // The lambda holds this, so the probes must not be called once the machine is gone. Failing to
    // get the lock is what counts as another instance.
    probes.OtherInstanceRunning = [this] { return !instance_.TryAcquire(); };
    probes.PixelsPerInch = [] { return thornmere::PixelsPerInch(); };
    probes.SoundDeviceCount = [] { return thornmere::SoundDeviceCount(); };
    probes.TitleFontInstalled = [] {
        return FontAvailable(
            QString::fromUtf8(kTitleFontName.data(), static_cast<qsizetype>(kTitleFontName.size())));
    };
    probes.DisplayReady = [] { return QGuiApplication::primaryScreen() != nullptr; };
    probes.StartSoundDeviceCount = [] { thornmere::StartSoundDeviceProbeAside(); };
    return probes;
}

void LauncherMachine::HandDisplayBack() {
    // The next program finds the desktop's own mode.
    display_ = DisplayMode::OfPrimaryScreen();
}

bool LauncherMachine::StartProgram(std::string_view file) {
    return StartGameProgram(appPath_, file).has_value();
}

void LauncherMachine::EndLauncher() {
    EndProgramNow(0);
}

void LauncherMachine::ShowMessage(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, QString(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok);
    // exec blocks until the box is closed, so a caller goes on only after the player has answered.
    box.exec();
}

void LauncherMachine::RequestDisplayMode(int width, int height, int bitsPerPixel) {
    display_.Request(width, height, bitsPerPixel);
}

} // namespace thornmere::lobby
