#include "DemoFolder.h"

#include "BinaryIO.h"
#include "ClipWriter.h"
#include "GameFolder.h"
#include "Pictures.h"
#include "WaveWriter.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <system_error>

namespace thornmere::demo {

namespace fs = std::filesystem;

namespace {

// FNV-1a: a stable number per name, so that every run draws and plays the same.
uint32_t NameHash(std::string_view name) {
    uint32_t hash = 2166136261U;
    for (const char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619U;
    }
    return hash;
}

// Muted colours, far from the key colour, under light text.
constexpr std::array<QRgb, 8> Backgrounds = {0xFF3C4A5A, 0xFF4A3C5A, 0xFF3C5A4A, 0xFF5A4A3C,
                                             0xFF5A3C3C, 0xFF3C5A5A, 0xFF4A4A4A, 0xFF505A3C};

QString QStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string Utf16Of(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The largest font that fits the label in one line, between 6 and 28 pixels.
QFont LabelFont(const QString& label, QSize size) {
    QFont font;
    const int byHeight = size.height() / 3;
    const int byWidth = static_cast<int>(size.width() / (0.62 * std::max<qsizetype>(label.size(), 1)));
    font.setPixelSize(std::clamp(std::min(byHeight, byWidth), 6, 28));
    return font;
}

class FolderWriter {
  public:
    explicit FolderWriter(fs::path root) : folder_(std::move(root)) {}

    void MakeFolders() {
        std::error_code ec;
        fs::create_directories(folder_.Root(), ec);
        if (ec) Problem("cannot make the folder " + folder_.Root().string() + ": " + ec.message());
        Folder("\\Save Game");
    }

    void TextTables() {
        for (const TextTableRow& table : DemoTextTables()) {
            const auto entries = DemoTextEntries(table, DemoKnownTexts());
            const auto bytes = entries ? EncodeTextTableFile(*entries) : std::nullopt;
            if (!bytes) {
                Problem("the rows of " + std::string(table.file) + " do not fit its " +
                        std::to_string(table.entries) + " entries");
                continue;
            }
            WholeFile(table.file, *bytes);
        }
    }

    void Pictures() {
        for (const uint8_t colorBits : SetColorBits) {
            const std::string set(PictureSetFolder(colorBits));
            for (const PictureRow& row : DemoPictures()) {
                const QString label = QStringOf(row.file).chopped(3) + SetSuffix(colorBits);
                Picture(folder_.Path(set + std::string(row.file)),
                        DemoPicture(label, {row.width, row.height}), "PNG");
            }
            for (const StageMapRow& map : DemoStageMaps()) {
                const QString label =
                    QStringLiteral("mapres, stage %1").arg(map.stage) + SetSuffix(colorBits);
                Picture(PicturePack::ForStageMap(folder_, map.stage).FileOf(colorBits, "mapres"),
                        DemoMapPicture(map, label), "PNG");
            }
        }
        for (const PointerRow& row : DemoPointers()) {
            QImage pointer(row.size, row.size, QImage::Format_ARGB32);
            pointer.fill(Qt::transparent);
            QPainter painter(&pointer);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::white);
            const int s = row.size;
            const QPointF arrow[] = {{1, 1}, {1, s * 0.75}, {s * 0.3, s * 0.55}, {s * 0.6, s * 0.55}};
            painter.drawPolygon(arrow, 4);
            painter.end();
            Picture(folder_.Path(row.file), pointer, "ICO");
        }
    }

    void Sounds() {
        for (const SoundRow& row : DemoSounds()) {
            // Two octaves of semitones from 220 Hz, chosen by the name.
            const double frequency = 220.0 * std::pow(2.0, static_cast<double>(NameHash(row.name) % 24) / 12);
            WholeFile("\\sounds\\" + std::string(row.name), EncodeSineWave(frequency, row.milliseconds));
        }
    }

    void Clips() {
        for (const ClipRow& row : DemoClips())
            WholeFile("\\anim\\" + std::string(row.name), EncodeDemoClip({.background = row.colour}));
    }

    void SettingsWhenMissing() {
        if (Missing(DisplaySettingsFileName) && !WriteDisplaySettings(folder_, DemoDisplaySettings()))
            Problem("cannot write " + std::string(DisplaySettingsFileName));
        if (Missing(GameOptionsFileName) && !WriteGameOptions(folder_, DemoGameOptions()))
            Problem("cannot write " + std::string(GameOptionsFileName));
        for (const HandOverRow& row : DemoHandOvers()) {
            if (Missing(HandOverFileName(row.file)) && !WriteHandOverFile(folder_, row.file, row.value))
                Problem("cannot write " + std::string(HandOverFileName(row.file)));
        }
    }

    std::vector<std::string> TakeProblems() { return std::move(problems_); }

  private:
    static constexpr std::array<uint8_t, 2> SetColorBits = {16, 8}; // the high set, then the low one

    static QString SetSuffix(uint8_t colorBits) {
        return colorBits == 16 ? QStringLiteral(" (high)") : QStringLiteral(" (low)");
    }

    void Problem(std::string text) { problems_.push_back(std::move(text)); }

    [[nodiscard]] bool Missing(std::string_view name) const {
        std::error_code ec;
        return !fs::exists(folder_.Path(name), ec);
    }

    void Folder(std::string_view name) {
        std::error_code ec;
        fs::create_directories(folder_.Path(name), ec);
        if (ec) Problem("cannot make the folder " + std::string(name) + ": " + ec.message());
    }

    bool ParentOf(const fs::path& file) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec) Problem("cannot make the folder " + file.parent_path().string() + ": " + ec.message());
        return !ec;
    }

    void WholeFile(std::string_view name, std::span<const uint8_t> content) {
        const fs::path file = folder_.Path(name);
        if (ParentOf(file) && !ReplaceWholeFile(file, content)) Problem("cannot write " + file.string());
    }

    void Picture(const fs::path& file, const QImage& image, const char* format) {
        if (!ParentOf(file)) return;
        QImageWriter writer(QFile::decodeName(file.c_str()), format);
        if (image.isNull() || !writer.write(image))
            Problem("cannot write " + file.string() + ": " + writer.errorString().toStdString());
    }

    GameFolder folder_;
    std::vector<std::string> problems_;
};

} // namespace

std::optional<std::vector<uint8_t>> EncodeTextTableFile(std::span<const std::u16string> entries) {
    constexpr std::size_t Limit = std::numeric_limits<int16_t>::max();
    if (entries.size() > Limit) return std::nullopt;
    LeWriter out;
    out.u16(static_cast<uint16_t>(entries.size()));
    for (const std::u16string& entry : entries) {
        if (entry.size() > Limit) return std::nullopt;
        out.u16(static_cast<uint16_t>(entry.size()));
        for (const char16_t code : entry) out.u16(static_cast<uint16_t>(code));
    }
    return out.take();
}

std::optional<std::vector<std::u16string>> DemoTextEntries(const TextTableRow& table,
                                                           std::span<const KnownTextRow> known) {
    std::vector<std::u16string> entries;
    entries.reserve(table.entries);
    for (int n = 0; n < table.entries; ++n)
        entries.push_back(Utf16Of(QStringLiteral("table %1, entry %2").arg(QStringOf(table.label)).arg(n)));
    for (const KnownTextRow& row : known) {
        if (row.file != table.file) continue;
        if (row.entry < 0 || row.entry >= table.entries) return std::nullopt;
        entries[static_cast<std::size_t>(row.entry)] = Utf16Of(QStringOf(row.text));
    }
    return entries;
}

QImage DemoPicture(const QString& label, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Backgrounds[NameHash(label.toStdString()) % Backgrounds.size()]);
    QPainter painter(&image);
    painter.setPen(QColor(200, 200, 200));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.setPen(QColor(255, 255, 200));
    painter.setFont(LabelFont(label, size));
    painter.drawText(image.rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, label);
    return image;
}

QImage DemoMapPicture(const StageMapRow& map, const QString& label) {
    constexpr int Grid = 100;
    QImage image(map.width, map.height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(QColor(70, 100, 60));
    QPainter painter(&image);
    QFont small;
    small.setPixelSize(10);
    painter.setFont(small);
    painter.setPen(QColor(95, 130, 80));
    for (int x = 0; x < map.width; x += Grid) painter.drawLine(x, 0, x, map.height - 1);
    for (int y = 0; y < map.height; y += Grid) painter.drawLine(0, y, map.width - 1, y);
    painter.setPen(QColor(170, 200, 150));
    for (int x = 0; x < map.width; x += Grid) {
        for (int y = 0; y < map.height; y += Grid)
            painter.drawText(x + 3, y + 12, QStringLiteral("%1,%2").arg(x).arg(y));
    }
    QFont siteFont;
    siteFont.setPixelSize(14);
    painter.setFont(siteFont);
    for (const MapSite& site : map.sites) {
        painter.setPen(QColor(40, 30, 20));
        painter.setBrush(QColor(230, 210, 150));
        painter.drawEllipse(QPoint(site.x, site.y), 8, 8);
        painter.setPen(QColor(255, 255, 220));
        painter.drawText(site.x + 12, site.y + 5, QStringOf(site.label));
    }
    QFont title;
    title.setPixelSize(40);
    painter.setFont(title);
    painter.setPen(QColor(255, 255, 200));
    painter.drawText(image.rect(), Qt::AlignCenter, label);
    return image;
}

std::vector<std::string> MakeDemoFolder(const fs::path& root) {
    FolderWriter writer(root);
    writer.MakeFolders();
    writer.TextTables();
    writer.Pictures();
    writer.Sounds();
    writer.Clips();
    writer.SettingsWhenMissing();
    return writer.TakeProblems();
}

} // namespace thornmere::demo
