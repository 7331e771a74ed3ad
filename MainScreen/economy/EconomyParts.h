#pragma once
// What the realm's dialogs share: pictures with placeholders, the pieces of the picture host's strips drawn
// onto a dialog, the button and check-box clicks, numbers and captions in labels, and the withheld items.

#include "ControlRows.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace thornmere {

class DrawingSurface;
class EconomyHost;
class GameWindow;
class TutorialHooks;
class VarnLabel;
class WithheldItems;
struct GameState;

// A picture of the host, or a placeholder of the given size.
QImage HostPictureOr(const EconomyHost& host, std::string_view name, QSize size);
// A picture file of the graphics folder ("graphic_build.vx"), or its placeholder.
QImage GraphicsPicture(const GameState& state, std::string_view file, QSize size);

// A piece of a host picture copied onto the dialog with magenta transparent.
struct PictureShard {
    std::string_view source;
    QRect from;
    QPoint to;
};
void DrawShards(DrawingSurface& surface, const EconomyHost& host, std::span<const PictureShard> shards);

// The button click (ClickChanel02) and the check box's click (ClickChanel01), while the program has sound.
void PlayButtonClick(EconomyHost& host, const GameState& state);
void PlayCheckBoxClick(EconomyHost& host, const GameState& state);
// A sound of the game folder on an environment channel (1 to 4).
void PlayEnvSound(EconomyHost& host, const GameState& state, int channel, std::string_view file);

// Writes into a label of the controls, if it is there.
void SetLabelText(const WindowControls& controls, std::string_view label, const std::string& caption);
void SetLabelNumber(const WindowControls& controls, std::string_view label, int64_t value);
void SetLabelTable(const WindowControls& controls, const GameState& state, std::string_view label,
                   uint8_t kind, int16_t entry);

// Every withheld control of the dialog is hidden and disabled.
void HideWithheld(const WindowControls& controls, std::span<const ControlRow> rows,
                  const WithheldItems& withheld, std::string_view window, const TutorialHooks& tutorial);

} // namespace thornmere
