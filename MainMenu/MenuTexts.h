#pragma once
// lobbypack's text writers: one entry of its menu, captions or missions table into one of the game's
// text controls, cleared first and then appended one code at a time.

#include "TextTable.h"
#include "VarnText.h"

#include <cstdint>

namespace thornmere::lobby {

struct LauncherTexts;

void WriteTableText(const TextTable& table, VarnText& control, int16_t entry);

void ShowMenuText(const LauncherTexts& texts, VarnText& control, int16_t entry);
void ShowCaptionText(const LauncherTexts& texts, VarnText& control, int16_t entry);
void ShowMissionText(const LauncherTexts& texts, VarnText& control, int16_t entry);

} // namespace thornmere::lobby
