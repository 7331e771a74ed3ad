#include "economy/EconomyParts.h"

#include "Blitting.h"
#include "DrawingSurface.h"
#include "Pictures.h"
#include "SoundRoutines.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "dialogs/DialogParts.h"
#include "economy/EconomyHost.h"
#include "economy/Withheld.h"

#include <QFile>

namespace thornmere {

namespace {

QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

QImage HostPictureOr(const EconomyHost& host, std::string_view name, QSize size) {
    QImage picture = host.HostPicture(name);
    if (!picture.isNull()) return picture;
    return PlaceholderPicture(Name(name), size);
}

QImage GraphicsPicture(const GameState& state, std::string_view file, QSize size) {
    const std::string path = state.GraphicsFolder + std::string(file);
    return LoadPicture(QFile::decodeName(state.AppPath.Path(path).c_str()), Name(file), size);
}

void DrawShards(DrawingSurface& surface, const EconomyHost& host, std::span<const PictureShard> shards) {
    QImage& image = surface.Image();
    for (const PictureShard& shard : shards) {
        const QImage source =
            HostPictureOr(host, shard.source, QSize(shard.from.right() + 1, shard.from.bottom() + 1));
        TransparentCopy(image, QRect(shard.to, shard.from.size()), source, shard.from);
    }
}

void PlayButtonClick(EconomyHost& host, const GameState& state) {
    SoundChannels* channels = host.Channels();
    if (channels != nullptr && state.SoundAvailable.isSet()) channels->ClickChanel02.Play();
}

void PlayCheckBoxClick(EconomyHost& host, const GameState& state) {
    SoundChannels* channels = host.Channels();
    if (channels != nullptr && state.SoundAvailable.isSet()) channels->ClickChanel01.Play();
}

void PlayEnvSound(EconomyHost& host, const GameState& state, int channel, std::string_view file) {
    SoundChannels* channels = host.Channels();
    if (channels == nullptr) return;
    if (SoundChannel* env = channels->EnvChanel(channel))
        PlayChannelSound(*env, channel, file, state.AppPath, state.SoundAvailable.isSet());
}

void SetLabelText(const WindowControls& controls, std::string_view label, const std::string& caption) {
    if (auto* control = controls.Get<VarnLabel>(label)) control->SetCaption(QString::fromStdString(caption));
}

void SetLabelNumber(const WindowControls& controls, std::string_view label, int64_t value) {
    SetLabelText(controls, label, std::to_string(value));
}

void SetLabelTable(const WindowControls& controls, const GameState& state, std::string_view label,
                   uint8_t kind, int16_t entry) {
    if (auto* control = controls.Get<VarnLabel>(label)) ShowText(state, *control, kind, entry);
}

void HideWithheld(const WindowControls& controls, std::span<const ControlRow> rows,
                  const WithheldItems& withheld, std::string_view window, const TutorialHooks& tutorial) {
    for (const ControlRow& row : rows) {
        if (!withheld.Withholds(window, row.name, tutorial)) continue;
        if (QWidget* control = controls.Find(row.name)) {
            control->hide();
            control->setEnabled(false);
        }
    }
}

} // namespace thornmere
