#pragma once
// lobbypack's hidden picture host: the title picture, the knight and torch strips and the highlight and
// pressed pictures of the six main items. It is loaded on first use and never shown.
//
// Not the stage programs' picture host of the same name: this one lives in lobbypack alone.
//
// The pictures that the window design would hold are read from the graphics set of the game folder under
// fixed names (DesignPictureFile); a missing one becomes a visible placeholder of its expected size.

#include "ControlRows.h"
#include "GameWindow.h"
#include "LauncherRules.h"

#include <QImage>
#include <QSize>

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace thornmere::lobby {

// The size of a main item of the item strip, and of its highlight and pressed pictures.
inline constexpr int kMainItemWidth = 160;
inline constexpr int kMainItemHeight = 18;
inline constexpr int kKnightSize = 117;
inline constexpr int kTorchWidth = 78;
inline constexpr int kTorchHeight = 117;
inline constexpr int kTorchFrames = 13;
inline constexpr int kKnightFrames = 18;
inline constexpr QSize kTitlePictureSize{316, 114};

// A design picture of the graphics set that colorBits selects, or its placeholder.
QImage LoadDesignPicture(const LauncherState& state, std::string_view name);

// Builds one of the launcher's box dialogs: its controls from their rows at the design's pixels, its size,
// both scaled as the start-up decided, and the box picture of the graphics set ("graphic_smallbox",
// "graphic_normalbox") as its background.
WindowControls BuildBoxDialog(GameWindow& window, const LauncherState& state,
                              std::span<const ControlRow> rows, QSize designSize,
                              std::string_view boxPicture);

class ResourceFrm {
  public:
    explicit ResourceFrm(const LauncherState& state) : state_(state) {}

    // "Picture1" (title), "Picture3" (knight), "Picture4" and "Picture5" (torches), "Image1" to "Image15"
    // (the items' pictures: 1 to 5 and 15 highlight, 6 to 10 and 14 pressed); a placeholder for another name.
    [[nodiscard]] const QImage& Picture(std::string_view name);
    [[nodiscard]] bool Loaded() const { return loaded_; }

  private:
    void Load();

    const LauncherState& state_;
    bool loaded_ = false;
    std::map<std::string, QImage, std::less<>> pictures_;
};

} // namespace thornmere::lobby
