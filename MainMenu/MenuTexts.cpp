#include "MenuTexts.h"

#include "LauncherRules.h"

namespace thornmere::lobby {

void WriteTableText(const TextTable& table, VarnText& control, int16_t entry) {
    control.Clear();
    for (const int16_t code : table.Entry(entry)) control.AppendCode(static_cast<uint16_t>(code));
}

void ShowMenuText(const LauncherTexts& texts, VarnText& control, int16_t entry) {
    WriteTableText(texts.Menu, control, entry);
}

void ShowCaptionText(const LauncherTexts& texts, VarnText& control, int16_t entry) {
    WriteTableText(texts.Captions, control, entry);
}

void ShowMissionText(const LauncherTexts& texts, VarnText& control, int16_t entry) {
    WriteTableText(texts.Missions, control, entry);
}

} // namespace thornmere::lobby
