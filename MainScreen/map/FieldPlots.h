#pragma once
// The farm plots on the map: a right click opens the plot's small menu (clear, crops, cattle, hire out, by
// season), a left click on a worked plot opens its report. The bookkeeping of a change of use is the field
// plots model's; the map calls it in its fixed order, SetWorkers before SetField.

#include "VbTypes.h"
#include "map/MapSitesView.h"

#include <cstdint>

namespace thornmere {

struct GameState;
class TutorialHooks;
class ClsFields;
class FieldPlotsView;

// The field plots model as the map uses it, on the plot named by `SelectedField`.
class PlotModel {
  public:
    virtual ~PlotModel() = default;
    virtual void SetWorkers(uint8_t use) = 0;
    virtual void SetField(uint8_t use) = 0;

  protected:
    PlotModel() = default;
    PlotModel(const PlotModel&) = default;
    PlotModel& operator=(const PlotModel&) = default;
};

// The one ClsFields instance over the game state and the map's plot pictures.
class ClsFieldsPlots final : public PlotModel {
  public:
    ClsFieldsPlots(ClsFields& fields, GameState& state, FieldPlotsView& view)
        : fields_(fields), state_(state), view_(view) {}
    void SetWorkers(uint8_t use) override;
    void SetField(uint8_t use) override;

  private:
    ClsFields& fields_;
    GameState& state_;
    FieldPlotsView& view_;
};

// Places the small plot buttons and the highlight frame at the selected plot; with show set, the buttons the
// season allows appear, without, every small map button (the village menu's too) and the frame go.
void ShowSmallFieldsBtns(const GameState& state, MapSitesView& view, Bool16 show);

// Mouse buttons as the map's events count them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// `FieldImg1`..`FieldImg10`: the right button opens the plot's menu (plots that can flood do nothing while
// flooded).
void FieldImg_MouseDown(GameState& state, MapSitesView& view, TutorialHooks& tutorial, uint8_t plot,
                        int button);
// The left button's release on a crop plot opens `CropsFrm`, on a pasture `CattleFrm`.
void FieldImg_MouseUp(GameState& state, MapSitesView& view, TutorialHooks& tutorial, uint8_t plot,
                      int button);
// `Field1Pic`..`Field4Pic` (1..4) pressed: the selected plot cleared, sown, put to cattle or hired out. Crops
// and cattle need their people idle; short of them the hint 20 shows and the menu stays.
void FieldPic_MouseDown(GameState& state, MapSitesView& view, PlotModel& plots, TutorialHooks& tutorial,
                        uint8_t button);

} // namespace thornmere
