#pragma once
// What the trading post, tax, science, church and season dialogs share: the dialog background with the
// pieces of the picture host drawn onto it, the button click, and numbers written into the game's labels.

#include <QString>

#include <cstdint>
#include <span>
#include <string_view>

namespace thornmere {

class GameWindow;
class RealmDialogHost;
class VarnLabel;
class WindowControls;
struct GameState;

// A piece of a picture host strip copied onto a dialog with magenta left out: the source rectangle at its
// size, its destination's top-left in pixels.
struct DrawnPiece {
    std::string_view Source; // "Picture4"
    int SourceX = 0;
    int SourceY = 0;
    int Width = 0;
    int Height = 0;
    int X = 0;
    int Y = 0;
};

// The dialog's picture becomes the background (a placeholder when the host has none).
void SetDialogBackground(GameWindow& window, const RealmDialogHost& host, std::string_view background);
// Copies the pieces onto what the dialog shows; the drawing is kept.
void DrawPieces(GameWindow& window, const RealmDialogHost& host, std::span<const DrawnPiece> pieces);

// The button click, while the program has sound.
void PlayDialogClick(RealmDialogHost& host, const GameState& state);

// A caption written into a label of the window; a name the window lacks is ignored.
void SetCaption(const WindowControls& controls, std::string_view label, const QString& caption);
void SetCaption(const WindowControls& controls, std::string_view label, std::string_view caption);

} // namespace thornmere
