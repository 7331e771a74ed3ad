/*
 * Turns the demo rows into files on disk and gathers what went wrong on the way. The two public
 * makers each set up a FolderWriter, run its steps and take its problem list last; a step that
 * fails adds a line to that list and the work goes on. Texts, pictures, sounds and clips are built
 * in memory first and then go through WholeFile or Picture, which make the parent folder
 * themselves. The settings and hand-over files have their own write functions, called only after a
 * check that the file is missing.
 */
#include "DemoFolder.h"

#include "BinaryIO.h"
#include "ClipWriter.h"
#include "DemoArt.h"
#include "GameFolder.h"
#include "Pictures.h"
#include "TextTable.h"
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

QString QStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string Utf16Of(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The text repeated, a blank between, to the longest length a table keeps.
std::u16string LongestOf(const std::u16string& text) {
    // Whole copies are added until the length is reached, then the last one is cut: at a capacity
    // of 10, "abc" grows to "abc abc abc " and ends as "abc abc ab". An empty text becomes all
    // blanks.
    const auto length = static_cast<std::size_t>(TextEntryCapacity);
    std::u16string longest;
    longest.reserve(length + text.size() + 1);
    while (!text.empty() && longest.size() < length) longest += text + u' ';
    longest.resize(length, u' ');
    return longest;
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

    void TextTables(DemoTextLength length) {
        for (const TextTableRow& table : DemoTextTables()) {
            auto entries = DemoTextEntries(table, DemoKnownTexts());
            if (entries && length == DemoTextLength::Longest)
                for (std::u16string& entry : *entries) entry = LongestOf(entry);
            // A known row outside the table and a text too long to encode both end here as no
            // bytes, so they share one message. The table is then skipped and its file left as it
            // was.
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
        struct Drawn {
            // A view is enough: it points at the literal in the picture tables, which outlives the
            // temporary rows of DemoPictures.
            std::string_view file;
            QImage image;
        };
        std::vector<Drawn> pictures;
        for (const PictureRow& row : DemoPictures())
            pictures.push_back({row.file, DrawDemoPicture(row, DemoHotSpots(), DemoPictureParts())});
        // Kept in the order of DemoStageMaps, because the loop below pairs picture i with stage
        // row i.
        std::vector<QImage> maps;
        for (const StageMapRow& map : DemoStageMaps()) maps.push_back(DemoMapPicture(map));
        for (const uint8_t colorBits : SetColorBits) {
            const std::string set(PictureSetFolder(colorBits));
            // The low set is the same drawing: the demo has no detail to leave out.
            for (const Drawn& picture : pictures)
                Picture(folder_.Path(set + std::string(picture.file)), picture.image, "PNG");
            for (std::size_t i = 0; i < maps.size(); ++i)
                Picture(
                    PicturePack::ForStageMap(folder_, DemoStageMaps()[i].stage).FileOf(colorBits, "mapres"),
                    maps[i], "PNG");
        }
        for (const PointerRow& row : DemoPointers()) {
            QImage pointer(row.size, row.size, QImage::Format_ARGB32);
            // A new QImage holds undefined pixels, so it is cleared before the arrow is drawn.
            pointer.fill(Qt::transparent);
            QPainter painter(&pointer);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::white);
            const int s = row.size;
            // The tip is at the top left and the rest scales with the size: at 32 the corners are
            // (1, 1), (1, 24), (9.6, 17.6) and (19.2, 17.6).
            const QPointF arrow[] = {{1, 1}, {1, s * 0.75}, {s * 0.3, s * 0.55}, {s * 0.6, s * 0.55}};
            painter.drawPolygon(arrow, 4);
            painter.end();
            Picture(folder_.Path(row.file), pointer, "ICO");
        }
    }

    void Sounds() {
        // A remainder of 0 gives 220 Hz, 12 gives 440 Hz and 23, the highest, about 831 Hz. There
        // are more sounds than the 24 tones, so some share one.
        for (const SoundRow& row : DemoSounds()) {
            // Two octaves of semitones from 220 Hz, chosen by the name.
            const double frequency =
                220.0 * std::pow(2.0, static_cast<double>(DemoNameHash(row.name) % 24) / 12);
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

    // Moves the list out, so it is to be called once, after the last step.
    std::vector<std::string> TakeProblems() { return std::move(problems_); }

  private:
    static constexpr std::array<uint8_t, 2> SetColorBits = {16, 8}; // the high set, then the low one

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

    // A folder that already exists is no error. On failure the problem is recorded here, so
    // callers just stop and the file gets one line, not two.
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
        // The format is named outright because the pictures' .vx suffix does not tell Qt which one
        // to write.
        QImageWriter writer(QFile::decodeName(file.c_str()), format);
        if (image.isNull() || !writer.write(image))
            Problem("cannot write " + file.string() + ": " + writer.errorString().toStdString());
    }

    GameFolder folder_;
    std::vector<std::string> problems_;
};

} // namespace

std::optional<std::vector<uint8_t>> EncodeTextTableFile(std::span<const std::u16string> entries) {
    // The counts take 16 bits but stop at 32767, the signed maximum, not at 65535.
    constexpr std::size_t Limit = std::numeric_limits<int16_t>::max();
    if (entries.size() > Limit) return std::nullopt;
    LeWriter out;
    // A table with the single entry "Hi" becomes the numbers 1, 2, 72, 105: eight bytes, with no
    // terminator after the text.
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
    // Later rows overwrite earlier ones for the same entry; DemoKnownTexts relies on this when it
    // puts the stages' rows first.
    for (const KnownTextRow& row : known) {
        if (row.file != table.file) continue;
        // Checked before the cast below, which would turn a negative entry into a huge index. The
        // menu table has 56 entries, so 55 is the last one allowed; entry 9 there changes from
        // "table menu, entry 9" to "New game".
        if (row.entry < 0 || row.entry >= table.entries) return std::nullopt;
        entries[static_cast<std::size_t>(row.entry)] = Utf16Of(QStringOf(row.text));
    }
    return entries;
}

QImage DemoMapPicture(const StageMapRow& map) {
    return DrawDemoMap(map);
}

std::vector<std::string> MakeDemoFolder(const fs::path& root) {
    FolderWriter writer(root);
    writer.MakeFolders();
    writer.TextTables(DemoTextLength::AsKnown);
    writer.Pictures();
    writer.Sounds();
    writer.Clips();
    writer.SettingsWhenMissing();
    return writer.TakeProblems();
}

// Needs no MakeFolders, since WholeFile makes the parent folders, and leaves the pictures, sounds
// and settings alone.
std::vector<std::string> WriteDemoTexts(const fs::path& root, DemoTextLength length) {
    FolderWriter writer(root);
    writer.TextTables(length);
    return writer.TakeProblems();
}

} // namespace thornmere::demo
