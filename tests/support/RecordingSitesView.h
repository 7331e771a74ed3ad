#pragma once
// A map as the sites' logic sees it: records what was asked, in order, and keeps the info panel's lines, the
// small buttons and the map images' places.

#include "map/MapSitesView.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace thornmere::test {

class RecordingSitesView final : public MapSitesView {
  public:
    std::vector<std::string> Calls;
    std::vector<std::string> Sounds; // "channel:file"
    std::vector<std::string> Dialogs;
    std::vector<BattleLaunch> Battles;
    std::array<TableText, 3> Lines{}; // Helper4, Helper3, Helper5
    TableText Helper{};
    bool LegendVisible = true;
    std::map<std::string, MapRect> Rects;
    struct ButtonState {
        bool visible = false;
        int16_t left = 0, top = 0;
    };
    std::array<ButtonState, kSmallButtonCount> Buttons{};
    std::map<std::string, std::string> Pictures;
    std::map<int, int32_t> Labels;
    int CastleBuildInfo = 0;
    int MarkersHidden = 0;

    void PlayChannelSound(int channel, std::string_view file) override {
        Sounds.push_back(std::to_string(channel) + ":" + std::string(file));
    }
    void ShowHelperText(TableText text) override { Helper = text; }
    void ClearHelperText() override { Helper = {}; }
    void SetInfoLine(InfoLine line, TableText text) override { Lines[static_cast<size_t>(line)] = text; }
    void SetFieldLegendVisible(bool visible) override { LegendVisible = visible; }
    MapRect ObjectRect(MapObject object) override {
        const auto it = Rects.find(MapObjectName(object));
        return it == Rects.end() ? MapRect{} : it->second;
    }
    void MoveSmallButton(SmallButton button, int16_t left, int16_t top) override {
        Buttons[static_cast<size_t>(button)].left = left;
        Buttons[static_cast<size_t>(button)].top = top;
    }
    void SetSmallButtonVisible(SmallButton button, bool visible) override {
        Buttons[static_cast<size_t>(button)].visible = visible;
    }
    void SetObjectPicture(MapObject object, MapPicture picture) override {
        Pictures[MapObjectName(object)] = std::string(MapPictureName(picture));
    }
    void SetLabelNumber(MapLabel label, int32_t value) override { Labels[static_cast<int>(label)] = value; }
    void ShowDialog(DialogType dialog) override { Dialogs.emplace_back(DialogName(dialog)); }
    void ShowCastleBuildInfo() override { ++CastleBuildInfo; }
    void HideMarkers() override { ++MarkersHidden; }
    void StartBattle(const BattleLaunch& launch) override { Battles.push_back(launch); }

    [[nodiscard]] TableText Line(InfoLine line) const { return Lines[static_cast<size_t>(line)]; }
    [[nodiscard]] const ButtonState& Button(SmallButton button) const {
        return Buttons[static_cast<size_t>(button)];
    }
    [[nodiscard]] std::array<bool, kSmallButtonCount> Shown() const {
        std::array<bool, kSmallButtonCount> shown{};
        for (size_t i = 0; i < shown.size(); ++i) shown[i] = Buttons[i].visible;
        return shown;
    }
};

} // namespace thornmere::test
