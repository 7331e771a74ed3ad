#pragma once
// The picture host: a window that is never shown, holding the pictures the stage program's windows share
// (dialog backgrounds and frames, sprite strips, building pictures, icons). Windows ask it for a picture by
// its control name and load further named pictures through its picture packs.

#include "GameFolder.h"
#include "Pictures.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere {

class ResourceFrm : public QWidget {
    Q_OBJECT
  public:
    // Widens the loading bar of the loading window by the given number of pixels.
    using WidenLoadingBar = std::function<void(int pixels)>;

    // Loads every picture of the host (the loading table in order, the bar widened by 10 pixels after each of
    // its first 17 rows). appPath, graphicsFolder ("\graphics\high\" or "\graphics\low\") and colorBits are
    // the start-up's.
    ResourceFrm(GameFolder appPath, std::string graphicsFolder, uint8_t colorBits,
                const WidenLoadingBar& widenLoadingBar, QWidget* parent = nullptr);

    // The picture of a control of the host ("CropsRes1", "Picture3", the array element "Image1(4)"). A name
    // the host does not have gives a labelled placeholder.
    [[nodiscard]] QImage Picture(std::string_view controlName) const;
    // The picture files the host loads from the game folder, in the order it loads them.
    static std::vector<QString> PictureFiles(const GameFolder& appPath, const std::string& graphicsFolder,
                                             uint8_t colorBits);

    // Puts a picture into a control of the host (as a pack load into AnimClip3 does); false, and nothing
    // changes, for a name the host does not have.
    bool SetPicture(std::string_view controlName, QImage picture);

    // The picture-pack data controls, for the dialogs that load named pictures on demand.
    [[nodiscard]] const PicturePack& DataControl2() const { return dataControl2_; }
    [[nodiscard]] const PicturePack& DataControl3() const { return dataControl3_; }
    [[nodiscard]] const PicturePack& DataControl4() const { return dataControl4_; }

  private:
    void Form_Load(const WidenLoadingBar& widenLoadingBar);

    GameFolder appPath_;
    std::string graphicsFolder_;
    uint8_t colorBits_;
    PicturePack dataControl2_;
    PicturePack dataControl3_;
    PicturePack dataControl4_;
    std::map<std::string, QImage, std::less<>> pictures_;
};

} // namespace thornmere
