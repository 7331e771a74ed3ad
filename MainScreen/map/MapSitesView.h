#pragma once
// What the map's sites, plots, info panel and army-choice panel ask of the map window: the map port (the
// places of map images, site pictures, status-bar numbers) and besides it the hint line and the info panel's
// lines, the sounds, the small menu buttons beside a plot or a village, and the dialogs and battles a site
// click starts. The map implements it; a test records it.

#include "core/MapPort.h"
#include "core/MessageLog.h"
#include "dialogs/DialogType.h"
#include "scenario/ScenarioView.h"
#include "turn/TurnHost.h"

#include <cstdint>
#include <string_view>

namespace thornmere {

// The three lines of the info panel on the top bar.
enum class InfoLine : uint8_t { Helper4, Helper3, Helper5 };

// The small map buttons that a plot's or a site's right click offers, and the plot's highlight frame.
enum class SmallButton : uint8_t {
    Field1Pic, // clear the plot
    Field2Pic, // sow crops
    Field3Pic, // put cattle
    Field4Pic, // hire the plot out
    CropsShadow,
    Village1Pic, // attack a village, destroy a windmill
    Village2Pic, // plunder a village
};
inline constexpr int kSmallButtonCount = 7;

// The environment channels of the timer window that the sites play on.
inline constexpr int kEnvChanel01 = 1;
inline constexpr int kEnvChanel04 = 4;

class MapSitesView : public virtual MapPort {
  public:
    ~MapSitesView() override = default;

    // `PlayChannelSound` on EnvChanel01..04, skipped while sound is not available.
    virtual void PlayChannelSound(int channel, std::string_view file) = 0;
    // The hint line `Helper`: a text of the tables, or empty.
    virtual void ShowHelperText(TableText text) = 0;
    virtual void ClearHelperText() = 0;

    // The info panel: a line gets a text of the tables, or is emptied (an empty TableText).
    virtual void SetInfoLine(InfoLine line, TableText text) = 0;
    // The plot legend (`SmallMenu` and `CHireLbl`, `CEmptyLbl`, `CCattleLbl`, `CCropsLbl`) shown or hidden.
    virtual void SetFieldLegendVisible(bool visible) = 0;

    virtual void MoveSmallButton(SmallButton button, int16_t left, int16_t top) = 0;
    virtual void SetSmallButtonVisible(SmallButton button, bool visible) = 0;
    // A modal dialog (a site's, a plot report, recruiting, the siege dialog); returns once
    // closed.
    virtual void ShowDialog(DialogType dialog) = 0;
    // The fortification report or the castle screen (`ShowCastleBuildInfo`); returns once closed.
    virtual void ShowCastleBuildInfo() = 0;
    // The stage scenario's markers hidden (`HideMarkers`).
    virtual void HideMarkers() = 0;
    // The battle hand-over's `StartBattle`.
    virtual void StartBattle(const BattleLaunch& launch) = 0;

  protected:
    MapSitesView() = default;
    MapSitesView(const MapSitesView&) = default;
    MapSitesView& operator=(const MapSitesView&) = default;
};

} // namespace thornmere
