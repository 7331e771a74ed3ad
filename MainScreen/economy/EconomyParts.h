#pragma once
// What the realm's dialogs share beyond every dialog's parts: the graphics folder's pictures, the sounds of
// the environment channels and the withheld items.

#include "ControlRows.h"
#include "core/DialogParts.h"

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

// A picture file of the graphics folder ("graphic_build.vx"), or its placeholder.
QImage GraphicsPicture(const GameState& state, std::string_view file, QSize size);

// A sound of the game folder on an environment channel (1 to 4).
void PlayEnvSound(EconomyHost& host, const GameState& state, int channel, std::string_view file);

// Every withheld control of the dialog is hidden and disabled.
void HideWithheld(const WindowControls& controls, std::span<const ControlRow> rows,
                  const WithheldItems& withheld, std::string_view window, const TutorialHooks& tutorial);

} // namespace thornmere
