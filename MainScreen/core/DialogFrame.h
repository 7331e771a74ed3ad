#pragma once
// The frame the realm's small dialogs share: a frameless dialog named after its window, its rows placed in
// pixels of the design (12 twips to the pixel) with the title across the top and the small OK button, and a
// picture of the host behind them with pieces of the host's strips drawn over it. The row builders serve
// every dialog whose rows stand in design pixels.

#include "ControlRows.h"
#include "GameWindow.h"
#include "core/DialogParts.h"

#include <QSizeF>

#include <span>
#include <string_view>

namespace thornmere {

struct GameState;

namespace frame {

using K = ControlKind;

// A label at (x, y) of w x h design pixels, with its entry of the tables or none.
constexpr ControlRow Label(std::string_view name, int x, int y, int w, int h, TextEntry text = {}) {
    ControlRow row = PixelRow(name, K::VarnLabel, x, y, w, h);
    row.text = text;
    return row;
}

// A small push button, 23 design pixels square, its top-left at (x, y).
constexpr ControlRow Button(std::string_view name, int x, int y) {
    return PixelRow(name, K::AniPushButton, x, y, 23, 23);
}

// The row hidden until the dialog shows it.
constexpr ControlRow Hidden(ControlRow row) {
    row.visible = false;
    return row;
}

// The row with a caption of the dialog's own.
constexpr ControlRow Captioned(ControlRow row, std::string_view caption) {
    row.caption = caption;
    return row;
}

// `FrmTitleLbl` across the top, with its entry of the tables, or none where the dialog writes it itself.
constexpr ControlRow TitleRow(TextEntry text = {}) {
    return Label("FrmTitleLbl", 80, 15, 340, 30, text);
}

// `OkAniBtn`, its top-left at (x, y) in design pixels.
constexpr ControlRow OkRow(int x, int y) {
    return Button("OkAniBtn", x, y);
}

} // namespace frame

// What a framed dialog shows as it loads: its rows, its size in twips, the host's picture behind them
// ("BoxNormalRes", "BoxLargeRes") and the pieces drawn over it.
struct DialogLook {
    std::span<const ControlRow> rows;
    QSizeF designTwips;
    std::string_view background;
    std::span<const DrawnPiece> pieces;
};

// The two boxes of the host: the normal one, 6000 x 3012 twips, and the large one, 6000 x 6000.
constexpr DialogLook NormalBox(std::span<const ControlRow> rows, std::span<const DrawnPiece> pieces = {}) {
    return {rows, QSizeF(6000, 3012), "BoxNormalRes", pieces};
}
constexpr DialogLook LargeBox(std::span<const ControlRow> rows, std::span<const DrawnPiece> pieces = {}) {
    return {rows, QSizeF(6000, 6000), "BoxLargeRes", pieces};
}

class FramedDialog : public GameWindow {
    Q_OBJECT
  protected:
    // A frameless dialog with its window's name.
    FramedDialog(const char* name, QWidget* parent);

    // Builds the rows, lays the background and draws the pieces; the controls are the dialog's.
    template <class Host>
    WindowControls LoadFrame(const GameState& state, const Host& host, const DialogLook& look) {
        WindowControls controls = BuildDialog(*this, look.rows, state, look.designTwips);
        SetDialogBackground(*this, host, look.background);
        DrawPieces(*this, host, look.pieces);
        return controls;
    }
};

} // namespace thornmere
