#pragma once
// The ten field plots of the home realm: who works them, the picture that shows their use, and the food they
// yield once a turn. The map, the end of turn and the event dialog change a plot's use only through here, on
// the plot named by SelectedField and SelectedFieldImg: SetWorkers first (it reads the old use), then
// SetField.

#include <array>
#include <cstdint>
#include <optional>

namespace thornmere {

struct GameState;

// Plot use codes, the value of each FieldState byte.
enum PlotUse : uint8_t {
    kPlotEmpty = 0,
    kPlotCrops = 1,
    kPlotCattle = 2,
    kPlotFlooded = 3,
    kPlotHired = 4,
};

inline constexpr int kPlotCount = 10;

// The plot pictures of the picture host.
enum class FieldPicture : uint8_t {
    EmptyRes,
    CropsRes1,
    CropsRes2,
    CropsRes3,
    CropsRes4,
    CattleRes,
    FloodRes,
    HireRes
};

// What the plots show on the map; the map implements it, a test records it.
class FieldPlotsView {
  public:
    virtual ~FieldPlotsView() = default;
    // The plot image `FieldImg1`..`FieldImg10` (by number) shows the picture.
    virtual void ShowPlotPicture(uint8_t plotImage, FieldPicture picture) = 0;
    // The map's plot legend: `CHireLbl`, `CCropsLbl`, `CCattleLbl`, `CEmptyLbl`.
    virtual void ShowPlotLegend(int hired, int crops, int cattle, int empty) = 0;

  protected:
    FieldPlotsView() = default;
    FieldPlotsView(const FieldPlotsView&) = default;
    FieldPlotsView& operator=(const FieldPlotsView&) = default;
};

// The small buttons `Field1Pic` (empty), `Field2Pic` (crops), `Field3Pic` (cattle), `Field4Pic` (hire out)
// offered by season: crops are sown only in autumn and pastures laid out only in winter. Nothing for a season
// outside 1..4 (the buttons keep their visibility).
std::optional<std::array<bool, 4>> SmallFieldButtonsShown(uint8_t season);

class ClsFields {
  public:
    // Worker bookkeeping for changing the selected plot from its present use to `use`, then the legend.
    void SetWorkers(GameState& state, FieldPlotsView& view, uint8_t use);
    // The selected plot's use and picture; a code outside 0..4 changes nothing.
    void SetField(GameState& state, FieldPlotsView& view, uint8_t use);
    // Pests, yields, the season's harvest and the season's crop picture.
    void CalcFood(GameState& state, FieldPlotsView& view);

    // Selects plot 1..10 (its number and its image) and changes it to `use` with its workers returned first:
    // the way the end of turn and the event dialog empty, flood and clear plots.
    void ChangePlot(GameState& state, FieldPlotsView& view, uint8_t plot, uint8_t use);

  private:
    void RepaintCropFields(GameState& state, FieldPlotsView& view);

    // The last plot picture chosen; scratch, chosen again before every use.
    FieldPicture PlotPicture = FieldPicture::EmptyRes;
};

} // namespace thornmere
