#pragma once
// The map window's shared load and activation, as the stage's handlers (Scenario::MapForm_Load and
// MapForm_Activate) run them: whole by default, or replaced, preceded or followed by a stage's own steps.

namespace thornmere {

class MapWindowSteps {
  public:
    virtual ~MapWindowSteps() = default;

    // The load: the game cursor and options, the bars' and the map's pictures, the window shown, the go-to
    // box, the layout for the screen mode, the bars' shapes and the top-bar buttons the stage withholds.
    virtual void SharedLoad() = 0;
    // An activation: the county's name, the status bar from the game state, the map's animations and the
    // tooltip frame by the options.
    virtual void SharedActivate() = 0;

  protected:
    MapWindowSteps() = default;
    MapWindowSteps(const MapWindowSteps&) = default;
    MapWindowSteps& operator=(const MapWindowSteps&) = default;
};

} // namespace thornmere
