#pragma once
// The picture host: a window that is never shown, holding the pictures the stage program's windows share
// (dialog backgrounds and frames, sprite strips, building pictures, icons). Windows ask it for a picture by
// its control name and load further named pictures through its picture packs.
//
// A picture of the game folder is decoded, and one of the program's own drawn, when a window first asks for
// it and kept from then on: most of them serve dialogs the player may never open, and together they hold more
// memory than the map.

#include "GameFolder.h"
#include "PicturePrefetch.h"
#include "Pictures.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace thornmere {

class ResourceFrm : public QWidget {
    Q_OBJECT
  public:
    // Widens the loading bar of the loading window by the given number of pixels.
    using WidenLoadingBar = std::function<void(int pixels)>;

    // Takes every picture of the host (the loading table in order, the bar widened by 10 pixels after each of
    // its first 17 rows). appPath, graphicsFolder ("\graphics\high\" or "\graphics\low\") and colorBits are
    // the start-up's.
    ResourceFrm(GameFolder appPath, std::string graphicsFolder, uint8_t colorBits,
                const WidenLoadingBar& widenLoadingBar, QWidget* parent = nullptr);

    // The picture of a control of the host ("CropsRes1", "Picture3", the array element "Image1(4)"). A name
    // the host does not have gives a labelled placeholder.
    [[nodiscard]] QImage Picture(std::string_view controlName) const;
    // The same picture, not kept when it was not decoded yet: for a piece cut out of a large picture once.
    [[nodiscard]] QImage PictureNotKept(std::string_view controlName) const;
    // The part of that picture inside part (CutPart in Pictures.h); a picture not decoded yet is decoded for
    // its part alone and not kept.
    [[nodiscard]] QImage PartNotKept(std::string_view controlName, const QRect& part) const;
    // The picture files the host loads from the game folder, in the order it loads them.
    static std::vector<QString> PictureFiles(const GameFolder& appPath, const std::string& graphicsFolder,
                                             uint8_t colorBits);
    // The parts of the named controls' files that PartNotKept cuts.
    static std::vector<PicturePart> PictureParts(const GameFolder& appPath, const std::string& graphicsFolder,
                                                 uint8_t colorBits,
                                                 std::span<const std::pair<std::string_view, QRect>> parts);
    // The files of the named controls among them ("BoxSmallRes"), in the order given.
    static std::vector<QString> PictureFiles(const GameFolder& appPath, const std::string& graphicsFolder,
                                             uint8_t colorBits, std::span<const std::string_view> controls);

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
    // A picture of the game folder that no window has asked for yet: its file and its placeholder's name.
    struct Undecoded {
        QString file;
        QString label;
    };

    // The picture decoded, or nothing for a name that is not waiting for its decoding.
    [[nodiscard]] std::optional<QImage> DecodeWaiting(std::string_view controlName) const;

    mutable std::map<std::string, QImage, std::less<>> pictures_;
    mutable std::map<std::string, Undecoded, std::less<>> undecoded_;
    // The program's own pictures that no window has asked for yet.
    mutable std::set<std::string, std::less<>> undrawn_;
};

} // namespace thornmere
