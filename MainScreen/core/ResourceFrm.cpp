/*
 * Keeps the pictures the windows share as one-way states per control name: a game picture waits in
 * `undecoded_`, a program's own in `undrawn_`, and both end in `pictures_`. The constructor fills
 * `undrawn_` first, then Form_Load lets the loading table take over its names; no image is decoded
 * there. Picture moves a name to `pictures_` on first request, SetPicture on replacement, while
 * the NotKept methods leave a waiting game picture waiting. The static file lists go through the
 * same FileOf as Form_Load, so their paths match those the host reads.
 */
#include "ResourceFrm.h"

#include "art/HostArt.h"

#include <QFile>

namespace thornmere {

namespace {

// FileOf resolves both data controls alike; only GraphicsFile takes another route.
enum class Source { DataControl2, DataControl3, GraphicsFile };

struct LoadingRow {
    const char* control;
    Source source;
    const char* name; // the pack's picture name, or the file name in the graphics folder
};

// Taken at creation, in this order; each of the first 17 rows is one step of the loading bar.
constexpr LoadingRow LoadingTable[] = {
    {"AnimClip1", Source::DataControl2, "fireres"},
    {"AnimClip2", Source::DataControl2, "candleres"},
    {"Picture1", Source::DataControl3, "framesres"},
    {"Picture2", Source::DataControl3, "drawingsres"},
    {"Picture3", Source::DataControl3, "scrollsres"},
    {"Picture4", Source::DataControl3, "iconsres"},
    {"Picture5", Source::DataControl3, "picturesres"},
    {"KeepRes", Source::DataControl3, "keepres"},
    {"BailyRes", Source::DataControl3, "bailyres"},
    {"FortRes", Source::DataControl3, "fortres"},
    {"CastleRes", Source::DataControl3, "castleres"},
    {"BunkerRes", Source::DataControl3, "bunkerres"},
    {"BuildRes", Source::DataControl3, "buildres"},
    {"BoxSmallRes", Source::GraphicsFile, "graphic_smallbox.vx"},
    {"BoxNormalRes", Source::GraphicsFile, "graphic_normalbox.vx"},
    {"BoxLargeRes", Source::GraphicsFile, "graphic_largebox.vx"},
    {"BoxScrollRes", Source::GraphicsFile, "graphic_scrollbox.vx"},
    {"Picture6", Source::GraphicsFile, "graphic_caption.vx"},
};
// The table has 18 rows, so the last, Picture6, leaves the bar alone: 17 rows of 10 pixels widen
// it by 170 in all.
constexpr int LoadingBarRows = 17;
constexpr int LoadingBarStep = 10;

// The file of a row: a named picture of the pack (both data controls read the set's folder), or a file of the
// graphics folder.
QString FileOf(const GameFolder& appPath, const std::string& graphicsFolder, uint8_t colorBits,
               const LoadingRow& entry) {
    // The colour depth plays no part here; only the pack's pictures depend on it.
    if (entry.source == Source::GraphicsFile)
        return QFile::decodeName(appPath.Path(graphicsFolder + entry.name).c_str());
    return QFile::decodeName(PicturePack(appPath).FileOf(colorBits, entry.name).c_str());
}

// The length is passed along because a string_view need not end in a null character.
QString QStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The packs are built from the member `appPath_`, since the parameter has been moved from by then.
// This relies on `appPath_` being declared before them in the class.
ResourceFrm::ResourceFrm(GameFolder appPath, std::string graphicsFolder, uint8_t colorBits,
                         const WidenLoadingBar& widenLoadingBar, QWidget* parent)
    : QWidget(parent), appPath_(std::move(appPath)), graphicsFolder_(std::move(graphicsFolder)),
      colorBits_(colorBits), dataControl2_(appPath_), dataControl3_(appPath_), dataControl4_(appPath_) {
    setObjectName("ResourceFrm");
    // The program's own pictures, each drawn when a window first asks for it; a control of the loading table
    // takes its picture from the game folder instead.
    for (const art::StoredPicture& row : HostArtTable()) undrawn_.emplace(row.Name);
    // The empty entry makes the name known: SetPicture accepts it, and until then Picture returns
    // a null image instead of a placeholder.
    pictures_["AnimClip3"] = QImage(); // gets its picture from the dialog that uses it
    Form_Load(widenLoadingBar);
}

std::vector<QString> ResourceFrm::PictureFiles(const GameFolder& appPath, const std::string& graphicsFolder,
                                               uint8_t colorBits) {
    std::vector<QString> files;
    for (const LoadingRow& entry : LoadingTable)
        files.push_back(FileOf(appPath, graphicsFolder, colorBits, entry));
    return files;
}

// A name outside the loading table adds nothing, so the result can be shorter than `controls` and
// must not be matched to it by index. A name given twice is listed twice.
std::vector<QString> ResourceFrm::PictureFiles(const GameFolder& appPath, const std::string& graphicsFolder,
                                               uint8_t colorBits,
                                               std::span<const std::string_view> controls) {
    std::vector<QString> files;
    for (const std::string_view control : controls) {
        for (const LoadingRow& entry : LoadingTable)
            if (entry.control == control) files.push_back(FileOf(appPath, graphicsFolder, colorBits, entry));
    }
    return files;
}

// Unknown names are skipped here too, so each rectangle travels with its file instead of relying
// on position.
std::vector<PicturePart>
ResourceFrm::PictureParts(const GameFolder& appPath, const std::string& graphicsFolder, uint8_t colorBits,
                          std::span<const std::pair<std::string_view, QRect>> parts) {
    std::vector<PicturePart> files;
    for (const auto& [control, part] : parts) {
        for (const LoadingRow& entry : LoadingTable)
            if (entry.control == control)
                files.push_back({FileOf(appPath, graphicsFolder, colorBits, entry), part});
    }
    return files;
}

void ResourceFrm::Form_Load(const WidenLoadingBar& widenLoadingBar) {
    int row = 0;
    for (const LoadingRow& entry : LoadingTable) {
        // The name must leave both other containers: Picture later stores the decoded image with
        // emplace, which would keep an older entry.
        pictures_.erase(entry.control);
        undrawn_.erase(entry.control);
        undecoded_[entry.control] = {FileOf(appPath_, graphicsFolder_, colorBits_, entry),
                                     QString::fromLatin1(entry.name)};
        // The row is counted even without a callback, and an empty callback is never called, as
        // that would throw.
        if (++row <= LoadingBarRows && widenLoadingBar) widenLoadingBar(LoadingBarStep);
    }
}

// Leaves the entry waiting; the caller decides whether the image is kept.
std::optional<QImage> ResourceFrm::DecodeWaiting(std::string_view controlName) const {
    const auto waiting = undecoded_.find(controlName);
    if (waiting == undecoded_.end()) return std::nullopt;
    return LoadPicture(waiting->second.file, waiting->second.label);
}

// Const for callers, though the first request changes the mutable containers. QImage shares its
// data until written, so returning a copy is cheap, and a later SetPicture doesn't alter images
// already handed out.
QImage ResourceFrm::Picture(std::string_view controlName) const {
    // Whatever the decoding returns is kept, so the file is not read again for this name.
    if (std::optional<QImage> decoded = DecodeWaiting(controlName)) {
        undecoded_.erase(undecoded_.find(controlName));
        return pictures_.emplace(std::string(controlName), *std::move(decoded)).first->second;
    }
    const auto it = pictures_.find(controlName);
    if (it != pictures_.end()) return it->second;
    if (const auto own = undrawn_.find(controlName); own != undrawn_.end()) {
        undrawn_.erase(own);
        return pictures_.emplace(std::string(controlName), HostArt(controlName)).first->second;
    }
    // The placeholder is not stored, so the name stays unknown and SetPicture still refuses it.
    return PlaceholderPicture(QStringOf(controlName));
}

// Each call for a waiting picture decodes the file again. One of the program's own pictures goes
// through Picture and is kept after all.
QImage ResourceFrm::PictureNotKept(std::string_view controlName) const {
    if (std::optional<QImage> decoded = DecodeWaiting(controlName)) return *std::move(decoded);
    return Picture(controlName);
}

QImage ResourceFrm::PartNotKept(std::string_view controlName, const QRect& part) const {
    if (const auto waiting = undecoded_.find(controlName); waiting != undecoded_.end())
        return LoadPicturePart(waiting->second.file, waiting->second.label, {}, part);
    // Reached when the whole picture is already held or has no file waiting; one not yet drawn is
    // drawn whole and kept.
    return CutPart(Picture(controlName), part);
}

bool ResourceFrm::SetPicture(std::string_view controlName, QImage picture) {
    // The waiting entry has to go, because Picture looks in `undecoded_` first and would decode
    // the file over the new picture.
    if (const auto waiting = undecoded_.find(controlName); waiting != undecoded_.end()) {
        undecoded_.erase(waiting);
        pictures_[std::string(controlName)] = std::move(picture);
        return true;
    }
    if (const auto own = undrawn_.find(controlName); own != undrawn_.end()) {
        undrawn_.erase(own);
        pictures_[std::string(controlName)] = std::move(picture);
        return true;
    }
    const auto it = pictures_.find(controlName);
    if (it == pictures_.end()) return false;
    it->second = std::move(picture);
    return true;
}

} // namespace thornmere
