#pragma once
// The controls of lobbypack's main window, one row each.

#include "ControlRows.h"

#include <span>

namespace thornmere::lobby {

std::span<const ControlRow> MainMenuRows();

} // namespace thornmere::lobby
