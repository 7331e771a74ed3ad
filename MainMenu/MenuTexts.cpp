/*
 * The three Show functions differ only in the table they pick from the launcher's texts;
 * WriteTableText clears the control before it appends, so a new entry replaces the old text
 * instead of following it.
 */
#include "MenuTexts.h"

#include "LauncherRules.h"

namespace thornmere::lobby {

void WriteTableText(const TextTable& table, VarnText& control, int16_t entry) {
    control.Clear();
    control.AppendCodes(table.Entry(entry));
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
