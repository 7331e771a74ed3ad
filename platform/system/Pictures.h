#pragma once
// Pictures of the game folder: picture files, the named pictures of the picture packs and the stage maps.
//
// The files are read with Qt's image readers by their content, whatever the ".vx" name says: as PNG first,
// the game's own format, and in any other format Qt reads. A picture that
// is missing or unreadable becomes a placeholder with its name written on it, so a window still shows
// something and the game goes on.

#include "GameFolder.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace thornmere {

// The size of a placeholder when the caller cannot say what the picture's size would be.
inline constexpr QSize DefaultPlaceholderSize{128, 64};

// The picture of a file, or a null image when it is missing or not a picture.
QImage ReadPicture(const QString& file);

// The size a picture file's header gives, without decoding its pixels; invalid when it is missing or not a
// picture.
QSize PictureFileSize(const QString& file);

// A visible stand-in for a picture: a dark grey box with a light frame and the name on it (never the key
// colour magenta). A size that is not valid gives DefaultPlaceholderSize.
QImage PlaceholderPicture(const QString& name, QSize size = {});

// The picture of a file, or its placeholder named label.
QImage LoadPicture(const QString& file, const QString& label, QSize expectedSize = {});

// The part of a picture inside part, cut where part reaches past the picture's right or bottom edge (so that
// its pixels keep their places relative to part's corner); a null image where part does not begin inside the
// picture.
QImage CutPart(const QImage& picture, const QRect& part);

// The part (CutPart) of a file's picture, or of its placeholder named label, that a window shows of it: only
// the part is kept, the whole picture is given back as soon as the part is cut. An empty part gives a null
// image. A compact part without an alpha channel comes at three bytes a pixel (Format_RGB888), converted on
// the decoding thread when it was decoded ahead.
QImage LoadPicturePart(const QString& file, const QString& label, QSize expectedSize, const QRect& part,
                       bool compact = false);

// The folder of the picture set that a colour depth selects: "\graphics\high\" for 16, "\graphics\low\" else.
std::string_view PictureSetFolder(uint8_t colorBits);

// A pack of named pictures in a high and a low set: the picture N of a set is the file N.vx of the set's
// folder (under a subfolder for the packs of one stage).
class PicturePack {
  public:
    explicit PicturePack(GameFolder appPath, std::string subfolder = {});

    // The map pack of a stage: its picture "mapres" lies in "level<stage>" of the set's folder.
    static PicturePack ForStageMap(GameFolder appPath, int stage);

    // The named picture of the set that colorBits selects, or its placeholder.
    [[nodiscard]] QImage Load(uint8_t colorBits, std::string_view name, QSize expectedSize = {}) const;

    // Where Load looks for the named picture.
    [[nodiscard]] std::filesystem::path FileOf(uint8_t colorBits, std::string_view name) const;

  private:
    GameFolder appPath_;
    std::string subfolder_;
};

} // namespace thornmere
