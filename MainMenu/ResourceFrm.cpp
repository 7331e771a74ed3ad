/*
 * Supplies the menu's pictures by name and builds the launcher's box dialogs. The first call of
 * ResourceFrm::Picture runs Load, which fills the map from the title file, the program's own art
 * and the cells cut out of the item strip; later calls read the map. BuildBoxDialog first creates
 * and sizes, then scales, and sets the background last.
 */
#include "ResourceFrm.h"

#include "FormScaling.h"
#include "Pictures.h"
#include "art/MenuArt.h"

#include <QFile>

namespace thornmere::lobby {

namespace {

// Item pictures by the host's image number: the column of the item in the strip and the row.
struct ItemPicture {
    std::string_view Name;
    int Column;
    int Row;
};
// The numbers don't follow the columns: Image15 is column 4 and Image5 column 5. Image14 is column
// 4 in row 1, so it is cut at (4 * kMainItemWidth, kMainItemHeight).
constexpr ItemPicture ItemPictures[] = {
    {"Image1", 0, 0}, {"Image2", 1, 0},  {"Image3", 2, 0},  {"Image4", 3, 0},
    {"Image5", 5, 0}, {"Image15", 4, 0}, {"Image6", 0, 1},  {"Image7", 1, 1},
    {"Image8", 2, 1}, {"Image9", 3, 1},  {"Image10", 5, 1}, {"Image14", 4, 1},
};

} // namespace

QImage LoadDesignPicture(std::string_view name) {
    QImage picture = MenuArt(name);
    if (!picture.isNull()) return picture;
    return PlaceholderPicture(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

WindowControls BuildBoxDialog(GameWindow& window, const LauncherState& state,
                              std::span<const ControlRow> rows, QSize designSize,
                              std::string_view boxPicture) {
    const bool scale = state.ScaleForms.isTrue();
    BuildOptions options;
    options.unit = DesignUnit::Pixels;
    // A dialog that ScaleForm will scale below starts out at 96 pixels per inch; the same value
    // sizes the controls and the window, so the two fit together.
    options.pixelsPerInch = scale ? 96 : DesignPixelsPerInch;
    options.picture = [](std::string_view name) { return LoadDesignPicture(name); };
    WindowControls controls = BuildControls(window, rows, options);
    SizeWindow(window,
               QSizeF(DesignToPixels(designSize.width(), DesignUnit::Pixels, options.pixelsPerInch),
                      DesignToPixels(designSize.height(), DesignUnit::Pixels, options.pixelsPerInch)));
    if (scale) {
        ScaleForm(window);
        // Picture boxes keep their size when a window is scaled, but the boxes' pictures are drawn in the
        // design's pixels: they take their design size again, as every other control has.
        for (const ControlRow& row : rows) {
            if (row.kind != ControlKind::PictureBox) continue;
            QWidget* box = controls.Find(row.name);
            // Only the size goes back to the design's; the top left corner keeps its scaled
            // position, so the box stays in line with its neighbours.
            PlaceControl(*box, QRectF(ExactGeometry(*box).topLeft(), QSizeF(row.width, row.height)));
        }
    }
    // The folder selects the graphics set: the same box name gives another file when
    // GraphicsFolder changes.
    const std::string file = state.GraphicsFolder + std::string(boxPicture) + ".vx";
    window.Surface().SetPicture(LoadPicture(
        QFile::decodeName(state.AppPath.Path(file).c_str()),
        QString::fromUtf8(boxPicture.data(), static_cast<qsizetype>(boxPicture.size())), designSize));
    return controls;
}

void ResourceFrm::Load() {
    loaded_ = true;
    const std::string title = state_.GraphicsFolder + "graphic_caption2.vx";
    pictures_["Picture1"] = LoadPicture(QFile::decodeName(state_.AppPath.Path(title).c_str()),
                                        "graphic_caption2", kTitlePictureSize);
    for (std::string_view name : {"Picture3", "Picture4", "Picture5", "Image11", "Image12", "Image13"})
        pictures_[std::string(name)] = LoadDesignPicture(name);
    // The strip is fetched once and cut into twelve separate images, instead of being drawn anew
    // for each item.
    const QImage items = LoadDesignPicture("MainItems");
    for (const ItemPicture& item : ItemPictures)
        pictures_[std::string(item.Name)] = items.copy(
            item.Column * kMainItemWidth, item.Row * kMainItemHeight, kMainItemWidth, kMainItemHeight);
}

// The reference stays good while further names are added, because a std::map doesn't move its
// elements.
const QImage& ResourceFrm::Picture(std::string_view name) {
    if (!loaded_) Load();
    const auto found = pictures_.find(name);
    if (found != pictures_.end()) return found->second;
    // An unknown name gets its placeholder stored under that name, so the next request finds it in
    // the map.
    auto& placeholder = pictures_[std::string(name)];
    placeholder = PlaceholderPicture(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return placeholder;
}

} // namespace thornmere::lobby
