#include "dialogs/DialogParts.h"

#include "FormScaling.h"
#include "GameWindow.h"
#include "Pictures.h"
#include "SoundRoutines.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/TextWriters.h"
#include "dialogs/DialogHost.h"

namespace thornmere {

WindowControls BuildDialog(GameWindow& window, std::span<const ControlRow> rows, const GameState& state,
                           QSizeF designTwips) {
    const bool scale = state.ScaleForms.isTrue();
    BuildOptions options;
    options.unit = DesignUnit::Twips;
    options.pixelsPerInch = scale ? 96 : DesignPixelsPerInch;
    WindowControls controls = BuildControls(window, rows, options);
    if (!designTwips.isEmpty()) {
        SizeWindow(window,
                   QSizeF(DesignToPixels(designTwips.width(), DesignUnit::Twips, options.pixelsPerInch),
                          DesignToPixels(designTwips.height(), DesignUnit::Twips, options.pixelsPerInch)));
    }
    if (scale) ScaleForm(window);
    return controls;
}

QImage DialogPicture(const DialogHost& host, std::string_view name, QSize size) {
    QImage picture = host.HostPicture(name);
    if (!picture.isNull()) return picture;
    return PlaceholderPicture(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), size);
}

void PlayButtonClick(DialogHost& host, const GameState& state) {
    SoundChannels* channels = host.Channels();
    if (channels == nullptr || !state.SoundAvailable.isSet()) return;
    channels->ClickChanel02.Play();
}

void ShowText(const GameState& state, VarnLabel& label, uint8_t kind, int16_t entry) {
    if (kind == 0) {
        label.Clear();
        return;
    }
    ShowTableText(state.TextTables, label, entry, kind);
}

void ShowDialogRowTexts(const WindowControls& controls, std::span<const ControlRow> rows,
                        const GameState& state) {
    for (const ControlRow& row : rows) {
        if (row.text.table == 0) continue;
        if (auto* label = controls.Get<VarnLabel>(row.name))
            ShowText(state, *label, row.text.table, row.text.entry);
    }
}

} // namespace thornmere
