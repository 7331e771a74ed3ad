/*
 * Small helpers for the realm's dialogs: they turn the game state's folders into picture and sound
 * calls, and take withheld controls out of use.
 */
#include "economy/EconomyParts.h"

#include "Blitting.h"
#include "DrawingSurface.h"
#include "Pictures.h"
#include "SoundRoutines.h"
#include "VarnControls.h"
#include "core/DialogParts.h"
#include "core/GameState.h"
#include "economy/EconomyHost.h"
#include "economy/Withheld.h"

#include <QFile>

namespace thornmere {

namespace {

QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

QImage GraphicsPicture(const GameState& state, std::string_view file, QSize size) {
    // Folder and file are joined as they stand; no separator is added here.
    const std::string path = state.GraphicsFolder + std::string(file);
    return LoadPicture(QFile::decodeName(state.AppPath.Path(path).c_str()), Name(file), size);
}

void PlayEnvSound(EconomyHost& host, const GameState& state, int channel, std::string_view file) {
    SoundChannels* channels = host.Channels();
    // Sound is optional: with no channels, or no such channel, the call quietly does nothing.
    if (channels == nullptr) return;
    if (SoundChannel* env = channels->EnvChanel(channel))
        PlayChannelSound(*env, channel, file, state.AppPath, state.SoundAvailable.isSet());
}

void HideWithheld(const WindowControls& controls, std::span<const ControlRow> rows,
                  const WithheldItems& withheld, std::string_view window, const TutorialHooks& tutorial) {
    for (const ControlRow& row : rows) {
        if (!withheld.Withholds(window, row.name, tutorial)) continue;
        // A row whose control was not created is skipped. Disabling as well as hiding keeps the
        // control unusable even if something shows it again.
        if (QWidget* control = controls.Find(row.name)) {
            control->hide();
            control->setEnabled(false);
        }
    }
}

} // namespace thornmere
