/*
 * Drawing, sound and caption helpers shared by the realm dialogs. Pictures come from the host by
 * name, and one it lacks is replaced by a placeholder, so callers need not check for it. The
 * background must be set before the pieces, which are drawn into the window's own image.
 */
#include "economy/RealmDialogParts.h"

#include "Blitting.h"
#include "ControlRows.h"
#include "GameWindow.h"
#include "Pictures.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "economy/RealmDialogHost.h"

#include <map>

namespace thornmere {

namespace {

// The length is passed along because a string_view need not end in a zero.
QString QStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QImage HostPictureOr(const RealmDialogHost& host, std::string_view name, QSize size) {
    QImage picture = host.HostPicture(name);
    if (!picture.isNull()) return picture;
    return PlaceholderPicture(QStringOf(name), size);
}

} // namespace

void SetDialogBackground(GameWindow& window, const RealmDialogHost& host, std::string_view background) {
    window.Surface().SetPicture(HostPictureOr(host, background, window.size()));
}

void DrawPieces(GameWindow& window, const RealmDialogHost& host, std::span<const DrawnPiece> pieces) {
    QImage& image = window.Surface().Image();
    // A strip the host lacks shows as one placeholder large enough for every piece taken from it.
    std::map<std::string_view, QSize> extents;
    for (const DrawnPiece& piece : pieces) {
        // A new entry starts as an invalid QSize of -1 by -1, which expandedTo simply outgrows.
        // The trading post's frames end at 115 by 330.
        QSize& extent = extents[piece.Source];
        extent = extent.expandedTo(QSize(piece.SourceX + piece.Width, piece.SourceY + piece.Height));
    }
    std::map<std::string_view, QImage> strips;
    // Each strip is fetched once, however many pieces use it.
    for (const auto& [name, extent] : extents) strips[name] = HostPictureOr(host, name, extent);
    for (const DrawnPiece& piece : pieces) {
        const QSize size(piece.Width, piece.Height);
        TransparentCopy(image, QRect(QPoint(piece.X, piece.Y), size), strips[piece.Source],
                        QRect(QPoint(piece.SourceX, piece.SourceY), size));
    }
    // Drawing into the image does not repaint the window by itself.
    window.update();
}

void PlayDialogClick(RealmDialogHost& host, const GameState& state) {
    if (state.SoundAvailable.isSet()) host.PlayClickSound();
}

// A name without a matching label is passed over silently.
void SetCaption(const WindowControls& controls, std::string_view label, const QString& caption) {
    if (auto* control = controls.Get<VarnLabel>(label)) control->SetCaption(caption);
}

void SetCaption(const WindowControls& controls, std::string_view label, std::string_view caption) {
    SetCaption(controls, label, QStringOf(caption));
}

} // namespace thornmere
