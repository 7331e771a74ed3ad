#pragma once
// The frame the realm's small dialogs share: a frameless dialog named after its window, its rows placed in
// pixels of the design (12 twips to the pixel) with the title across the top and the small OK button, and a
// picture of the host behind them with pieces of the host's strips drawn over it.

#include "ControlRows.h"
#include "GameWindow.h"
#include "core/DialogParts.h"

#include <QSizeF>

#include <span>
#include <string_view>

namespace thornmere {

struct GameState;

namespace frame {

// Twips to a pixel of the design: the rows give their places as design pixels times T.
inline constexpr int T = 12;
using K = ControlKind;

// `FrmTitleLbl` across the top, with its entry of the tables, or none where the dialog writes it itself.
constexpr ControlRow TitleRow(TextEntry text = {}) {
    return {.name = "FrmTitleLbl",
            .kind = K::VarnLabel,
            .left = 80 * T,
            .top = 15 * T,
            .width = 340 * T,
            .height = 30 * T,
            .text = text};
}

// `OkAniBtn`, 23 design pixels square, its top-left at (left, top) in design pixels.
constexpr ControlRow OkRow(double left, double top) {
    return {.name = "OkAniBtn",
            .kind = K::AniPushButton,
            .left = left * T,
            .top = top * T,
            .width = 23 * T,
            .height = 23 * T};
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
