#include "ResourceFrm.h"

#include "FormScaling.h"
#include "Pictures.h"

#include <QFile>

namespace thornmere::lobby {

namespace {

constexpr int kPanelWidth = 404;
constexpr int kPanelHeight = 290;

// A picture of the window designs: its file in the graphics set and its size.
struct DesignPictureFile {
    std::string_view Name; // as the program asks for it
    std::string_view File; // in the graphics set, without ".vx"
    int Width;
    int Height;
};
constexpr DesignPictureFile DesignPictures[] = {
    {"Picture3", "menuknightres", kKnightSize* kKnightFrames, kKnightSize},
    {"Picture4", "menutorch1res", kTorchWidth* kTorchFrames, kTorchHeight},
    {"Picture5", "menutorch2res", kTorchWidth* kTorchFrames, kTorchHeight},
    // Six items side by side; the highlight pictures in the upper row, the pressed ones below.
    {"MainItems", "menuitemsres", kMainItemWidth * 6, kMainItemHeight * 2},
    {"NewGameFrm1", "menupanel1res", kPanelWidth, kPanelHeight},
    {"NewGameFrm2", "menupanel2res", kPanelWidth, kPanelHeight},
    {"CommandSelectorImg", "menuselectorres", 200, 24},
    {"BackBtn", "menubackres", 32, 28},
    {"VolumeCtrl", "menuvolumeres", 300, 12},
    {"OkAniBtn", "menuokres", 96, 30},
    {"Noanibtn", "menunores", 96, 30},
    {"OptionsFrmImage5", "menudecores", 100, 150},
    // The custom battle window: the kinds of battlefield beside the list, the frames of the list and of its
    // scroll bar, and the sprite.
    {"Image11", "menufieldres", 36, 38},
    {"Image12", "menuvillageres", 36, 38},
    {"Image13", "menucastleres", 36, 38},
    {"BattleListFrame", "menulistframeres", 212, 140},
    {"BattleScrollFrame", "menuscrollframeres", 31, 131},
    {"BattleSprite", "menuspriteres", 32, 29},
};

// Item pictures by the host's image number: the column of the item in the strip and the row.
struct ItemPicture {
    std::string_view Name;
    int Column;
    int Row;
};
constexpr ItemPicture ItemPictures[] = {
    {"Image1", 0, 0}, {"Image2", 1, 0},  {"Image3", 2, 0},  {"Image4", 3, 0},
    {"Image5", 5, 0}, {"Image15", 4, 0}, {"Image6", 0, 1},  {"Image7", 1, 1},
    {"Image8", 2, 1}, {"Image9", 3, 1},  {"Image10", 5, 1}, {"Image14", 4, 1},
};

} // namespace

QImage LoadDesignPicture(const LauncherState& state, std::string_view name) {
    for (const DesignPictureFile& picture : DesignPictures) {
        if (picture.Name != name) continue;
        return PicturePack(state.AppPath)
            .Load(state.Settings.ColorBits, picture.File, QSize(picture.Width, picture.Height));
    }
    return PlaceholderPicture(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

WindowControls BuildBoxDialog(GameWindow& window, const LauncherState& state,
                              std::span<const ControlRow> rows, QSize designSize,
                              std::string_view boxPicture) {
    const bool scale = state.ScaleForms.isTrue();
    BuildOptions options;
    options.unit = DesignUnit::Pixels;
    options.pixelsPerInch = scale ? 96 : DesignPixelsPerInch;
    options.picture = [&state](std::string_view name) { return LoadDesignPicture(state, name); };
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
            PlaceControl(*box, QRectF(ExactGeometry(*box).topLeft(), QSizeF(row.width, row.height)));
        }
    }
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
        pictures_[std::string(name)] = LoadDesignPicture(state_, name);
    const QImage items = LoadDesignPicture(state_, "MainItems");
    for (const ItemPicture& item : ItemPictures)
        pictures_[std::string(item.Name)] = items.copy(
            item.Column * kMainItemWidth, item.Row * kMainItemHeight, kMainItemWidth, kMainItemHeight);
}

const QImage& ResourceFrm::Picture(std::string_view name) {
    if (!loaded_) Load();
    const auto found = pictures_.find(name);
    if (found != pictures_.end()) return found->second;
    auto& placeholder = pictures_[std::string(name)];
    placeholder = PlaceholderPicture(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return placeholder;
}

} // namespace thornmere::lobby
