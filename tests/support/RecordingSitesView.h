/*
 * Sounds, dialogs and battles are kept as lists in call order, while the info lines, the helper
 * text, the legend and the small buttons hold just the state last set. Calls on the map port go to
 * the port's own list, so the order between, say, a sound and a moved image is not recorded.
 */
#pragma once
// A map as the sites' logic sees it: the recording map port (the map images' places and pictures, the
// labels), and the info panel's lines, the small buttons, the sounds, dialogs and battles asked for.

#include "map/MapSitesView.h"
#include "support/RecordingMapPort.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace thornmere::test {

class RecordingSitesView final : public MapSitesView, public RecordingMapPort {
  public:
    std::vector<std::string> Sounds; // "channel:file"
    std::vector<std::string> Dialogs;
    std::vector<BattleLaunch> Battles;
    // Indexed by the InfoLine value without a range check, so the values must stay within 0 to 2.
    std::array<TableText, 3> Lines{}; // Helper4, Helper3, Helper5
    TableText Helper{};
    // Starts shown, unlike the buttons, so false proves that the logic hid it.
    bool LegendVisible = true;
    struct ButtonState {
        bool visible = false;
        int16_t left = 0, top = 0;
    };
    std::array<ButtonState, kSmallButtonCount> Buttons{};
    int CastleBuildInfo = 0;
    int MarkersHidden = 0;

    void PlayChannelSound(int channel, std::string_view file) override {
        Sounds.push_back(std::to_string(channel) + ":" + std::string(file));
    }
    void ShowHelperText(TableText text) override { Helper = text; }
    // Leaves the same empty text as at the start, so a cleared line looks like one never set.
    void ClearHelperText() override { Helper = {}; }
    void SetInfoLine(InfoLine line, TableText text) override { Lines[static_cast<size_t>(line)] = text; }
    void SetFieldLegendVisible(bool shown) override { LegendVisible = shown; }
    // Changes the place alone: a hidden button can be moved and stays hidden.
    void MoveSmallButton(SmallButton button, int16_t left, int16_t top) override {
        Buttons[static_cast<size_t>(button)].left = left;
        Buttons[static_cast<size_t>(button)].top = top;
    }
    void SetSmallButtonVisible(SmallButton button, bool shown) override {
        Buttons[static_cast<size_t>(button)].visible = shown;
    }
    void ShowDialog(DialogType dialog) override { Dialogs.emplace_back(DialogName(dialog)); }
    void ShowCastleBuildInfo() override { ++CastleBuildInfo; }
    void HideMarkers() override { ++MarkersHidden; }
    void StartBattle(const BattleLaunch& launch) override { Battles.push_back(launch); }

    [[nodiscard]] TableText Line(InfoLine line) const { return Lines[static_cast<size_t>(line)]; }
    [[nodiscard]] const ButtonState& Button(SmallButton button) const {
        return Buttons[static_cast<size_t>(button)];
    }
    // Visibility of the buttons in the order of the SmallButton values, for comparing them all at
    // once.
    [[nodiscard]] std::array<bool, kSmallButtonCount> Shown() const {
        std::array<bool, kSmallButtonCount> shown{};
        for (size_t i = 0; i < shown.size(); ++i) shown[i] = Buttons[i].visible;
        return shown;
    }
};

} // namespace thornmere::test
