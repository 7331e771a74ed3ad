#pragma once
// lobbypack's hidden picture host: the title picture, the knight and torch strips and the highlight and
// pressed pictures of the six main items. It is loaded on first use and never shown.
//
// Not the stage programs' picture host of the same name: this one lives in lobbypack alone.
//
// The pictures that the window design holds are lobbypack's own art (art/MenuArt), drawn by the program;
// only the title picture comes from the game folder.

#include "ControlRows.h"
#include "GameWindow.h"
#include "LauncherRules.h"
#include "art/MenuArt.h"

#include <QImage>
#include <QSize>

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace thornmere::lobby {

inline constexpr QSize kTitlePictureSize{316, 114};

// A picture of the window design (lobbypack's own art), or a placeholder for a name it does not have.
QImage LoadDesignPicture(std::string_view name);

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
