#pragma once
// The tutorial's panel at the left edge of the map window, as the tutorial's guide drives it: the step's
// text, the picture of what the step explains, Back and Next with the blinking frame around Next, the pin,
// the finish label, and the red arrow that points at a control of the map, of the top bar or at the top bar
// itself. The map window's panel raises the controls' and timers' events; the guide decides what they do.
//
//     guide.AttachPanel(map.TutorialPanel());   // the panel's events now reach the guide
//     panel.SetNextVisible(false);              // a step that waits for an action of the player

#include "core/TutorialHooks.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace thornmere {

class StageEndHost;

// What the arrow reads of its target in the container's pixels; a property the target has not is missing.
struct ArrowTarget {
    std::optional<int> Left;
    std::optional<int> Top;
    std::optional<int> Width;
    std::optional<int> Height;
};

// The arrow's place and size in its container's pixels.
struct ArrowPlace {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend constexpr bool operator==(const ArrowPlace&, const ArrowPlace&) = default;
};

// The panel's events, as its controls and its two timers raise them.
class TutorialPanelEvents {
  public:
    virtual ~TutorialPanelEvents() = default;
    virtual void NextBtn_Click() = 0;
    virtual void BackBtn_Click() = 0;
    virtual void AniPushButton1_Click() = 0; // the pin
    virtual void Picture2_MouseMove() = 0;   // the mouse over the panel
    virtual void VARN_Label2_GotFocus() = 0; // the finish label clicked
    virtual void Timer1_Timer() = 0;         // the arrow's bob, every 100 ms
    virtual void Timer2_Timer() = 0;         // the frame's blink, every 150 ms

  protected:
    TutorialPanelEvents() = default;
    TutorialPanelEvents(const TutorialPanelEvents&) = default;
    TutorialPanelEvents& operator=(const TutorialPanelEvents&) = default;
};

class TutorialPanelView {
  public:
    virtual ~TutorialPanelView() = default;

    // From now on the panel's events go to `events`.
    virtual void Connect(TutorialPanelEvents& events) = 0;

    // The panel at the window's top left, 320 pixels wide and as high as the window; Back and Next 80 pixels
    // above its bottom; the frame 3 pixels outside Next on every side, shown.
    virtual void LayOutPanel() = 0;
    // Entry `entry` of the tutorial's text table in the panel's text.
    virtual void ShowStepText(int16_t entry) = 0;
    // The map's hint line emptied.
    virtual void ClearHint() = 0;
    // The finish label's caption (the captions table's entry).
    virtual void SetFinishCaption(int16_t captionEntry) = 0;
    // The text's font, by family and points; a family the machine lacks falls back to a sans-serif one.
    virtual void SetTextFont(std::string_view family, int points) = 0;

    // Expanded (320) or collapsed (30): the panel's width; the text shown or hidden.
    virtual void SetPanelWidth(int pixels) = 0;
    virtual void SetTextVisible(bool visible) = 0;

    virtual void SetNextVisible(bool visible) = 0;
    virtual void SetFrameVisible(bool visible) = 0;
    // The frame's border colour, as red, green, blue.
    virtual void SetFrameColor(uint8_t red, uint8_t green, uint8_t blue) = 0;
    virtual void ShowFinishLabel() = 0;

    // The panel's picture: the named control's current picture, or the panel's ornament for an empty name;
    // then placed centred on the panel's width as it is now, 20 pixels above Back.
    virtual void ShowPicture(std::string_view control) = 0;

    // The arrow: its target's properties, read in the container ("MapSurface", "MenuTop" or the map window
    // "Camp1Frm"); the arrow moved into a container; given the picture of a direction (1 to 4) with the
    // shape of that picture's non-magenta pixels; placed, shown in front, hidden.
    [[nodiscard]] virtual ArrowTarget TargetOf(std::string_view container, std::string_view target) const = 0;
    virtual void PutArrowInto(std::string_view container) = 0;
    virtual void SetArrowPicture(uint8_t direction) = 0;
    [[nodiscard]] virtual ArrowPlace Arrow() const = 0;
    virtual void MoveArrow(int left, int top) = 0;
    virtual void ShowArrow() = 0;
    virtual void HideArrow() = 0;

    // The two timers, enabled once and never stopped.
    virtual void EnableTimer1() = 0;
    virtual void EnableTimer2() = 0;

    // The stage end the finish label goes through; nothing where none is.
    virtual StageEndHost* StageEnd() = 0;

  protected:
    TutorialPanelView() = default;
    TutorialPanelView(const TutorialPanelView&) = default;
    TutorialPanelView& operator=(const TutorialPanelView&) = default;
};

// The tutorial program's hooks, which the program connects to its map window's panel once the window exists.
class TutorialProgram : public TutorialHooks {
  public:
    virtual void AttachPanel(TutorialPanelView& panel) = 0;
};

} // namespace thornmere
