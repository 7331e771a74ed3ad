#include "ResourceFrm.h"

#include <QFile>

namespace thornmere {

namespace {

enum class Source { DataControl2, DataControl3, GraphicsFile };

struct LoadingRow {
    const char* control;
    Source source;
    const char* name; // the pack's picture name, or the file name in the graphics folder
};

// Loaded at creation, in this order; each of the first 17 rows is one step of the loading bar.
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
constexpr int LoadingBarRows = 17;
constexpr int LoadingBarStep = 10;

// The file of a row: a named picture of the pack (both data controls read the set's folder), or a file of the
// graphics folder.
QString FileOf(const GameFolder& appPath, const std::string& graphicsFolder, uint8_t colorBits,
               const LoadingRow& entry) {
    if (entry.source == Source::GraphicsFile)
        return QFile::decodeName(appPath.Path(graphicsFolder + entry.name).c_str());
    return QFile::decodeName(PicturePack(appPath).FileOf(colorBits, entry.name).c_str());
}

struct StoredRow {
    const char* control;
    int width; // the size of its placeholder while the art is not there
    int height;
};

// Art of the program itself, not of the game folder: read from the program's resources under ":/ResourceFrm/"
// (name.png). Until the art is there each shows as a placeholder; sizes are those the windows rely on where
// known.
constexpr StoredRow StoredPictures[] = {
    {"Picture7", 50, 36},       {"Picture8", 50, 36},     {"Picture9", 36, 50},     {"Picture10", 36, 50},
    {"AlphaSelectors", 66, 46}, {"EndTurnAnim", 156, 39}, {"Image1(0)", 0, 0},      {"Image1(1)", 0, 0},
    {"Image1(2)", 0, 0},        {"Image1(3)", 0, 0},      {"Image1(4)", 0, 0},      {"Image1(5)", 0, 0},
    {"Image1(6)", 0, 0},        {"Image1(7)", 0, 0},      {"Image1(8)", 0, 0},      {"Image1(9)", 0, 0},
    {"Image1(10)", 0, 0},       {"arrow1", 0, 0},         {"arrow2", 0, 0},         {"WarRes1", 0, 0},
    {"WarRes2", 0, 0},          {"WindMillRes1", 0, 0},   {"WindMillRes2", 0, 0},   {"HutRes", 0, 0},
    {"TradeRes1", 0, 0},        {"TradeRes2", 0, 0},      {"VillageRes1", 0, 0},    {"VillageRes2", 0, 0},
    {"HireRes", 0, 0},          {"CombineRes1", 0, 0},    {"CombineRes2", 0, 0},    {"SplitRes1", 0, 0},
    {"SplitRes2", 0, 0},        {"DisbandRes1", 0, 0},    {"DisbandRes2", 0, 0},    {"UngarisonRes1", 0, 0},
    {"UngarisonRes2", 0, 0},    {"CampStatusRes1", 0, 0}, {"CampStatusRes2", 0, 0}, {"SlotRes1", 0, 0},
    {"SlotRes2", 0, 0},         {"CattleRes", 0, 0},      {"EmptyRes", 0, 0},       {"FloodRes", 0, 0},
    {"CropsRes1", 0, 0},        {"CropsRes2", 0, 0},      {"CropsRes3", 0, 0},      {"CropsRes4", 0, 0},
};

QString QStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

ResourceFrm::ResourceFrm(GameFolder appPath, std::string graphicsFolder, uint8_t colorBits,
                         const WidenLoadingBar& widenLoadingBar, QWidget* parent)
    : QWidget(parent), appPath_(std::move(appPath)), graphicsFolder_(std::move(graphicsFolder)),
      colorBits_(colorBits), dataControl2_(appPath_), dataControl3_(appPath_), dataControl4_(appPath_) {
    setObjectName("ResourceFrm");
    for (const StoredRow& row : StoredPictures) {
        const QString name = QString::fromLatin1(row.control);
        pictures_[row.control] =
            LoadPicture(":/ResourceFrm/" + name + ".png", name, QSize(row.width, row.height));
    }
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

void ResourceFrm::Form_Load(const WidenLoadingBar& widenLoadingBar) {
    int row = 0;
    for (const LoadingRow& entry : LoadingTable) {
        pictures_[entry.control] = LoadPicture(FileOf(appPath_, graphicsFolder_, colorBits_, entry),
                                               QString::fromLatin1(entry.name));
        if (++row <= LoadingBarRows && widenLoadingBar) widenLoadingBar(LoadingBarStep);
    }
}

QImage ResourceFrm::Picture(std::string_view controlName) const {
    const auto it = pictures_.find(controlName);
    if (it != pictures_.end()) return it->second;
    return PlaceholderPicture(QStringOf(controlName));
}

bool ResourceFrm::SetPicture(std::string_view controlName, QImage picture) {
    const auto it = pictures_.find(controlName);
    if (it == pictures_.end()) return false;
    it->second = std::move(picture);
    return true;
}

} // namespace thornmere
