#include "Pictures.h"

#include "PicturePrefetch.h"
#include "ThreadPlacement.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

namespace thornmere {

namespace {

// A reader of a picture file. The game's pictures are PNG, whose reader Qt has built in: asked first, it
// reads them without loading every image plugin to learn which of them reads the file (three libraries and
// the JPEG one, on whichever thread reads the first picture). A file of another format is then found from
// its content, whatever its name says. The file is opened once either way.
class PictureFile {
  public:
    explicit PictureFile(const QString& file) : device_(file) {
        if (!device_.open(QIODevice::ReadOnly)) return;
        reader_.emplace(&device_, "png");
        reader_->setAutoDetectImageFormat(false);
        if (reader_->canRead()) return;
        reader_.reset();
        if (!device_.seek(0)) return;
        reader_.emplace(&device_);
        reader_->setDecideFormatFromContent(true);
    }

    QImage Read() { return reader_ ? reader_->read() : QImage(); } // null on any failure
    QSize Size() { return reader_ ? reader_->size() : QSize(); }   // invalid when unknown

  private:
    QFile device_;
    std::optional<QImageReader> reader_; // none when the file does not open
};

QImage DecodePicture(const QString& file) {
    return PictureFile(file).Read();
}

// A whole picture decoded, or only a part of it: the part that a window shows.
struct Wanted {
    QString file;
    QRect part;           // empty for the whole picture
    bool compact = false; // an opaque part at three bytes a pixel

    bool operator<(const Wanted& other) const {
        if (file != other.file) return file < other.file;
        return std::tuple(part.x(), part.y(), part.width(), part.height(), compact) <
               std::tuple(other.part.x(), other.part.y(), other.part.width(), other.part.height(),
                          other.compact);
    }
};

QImage Compacted(QImage part, bool compact) {
    if (compact && !part.isNull() && !part.hasAlphaChannel()) part.convertTo(QImage::Format_RGB888);
    return part;
}

// What a decoding gave: whether the file was a picture, and the picture or its part.
struct Decoded {
    bool read = false;
    QImage picture;
};

Decoded Decode(const Wanted& wanted) {
    QImage whole = DecodePicture(wanted.file);
    if (whole.isNull()) return {};
    if (wanted.part.isEmpty()) return {true, std::move(whole)};
    return {true,
            Compacted(CutPart(whole, wanted.part), wanted.compact)}; // the whole picture is given back here
}

// The pictures being decoded ahead of their first read.
class Prefetched {
  public:
    // Each of the chain on the same thread, one after another.
    void Start(const std::vector<Wanted>& chain) {
        auto tasks = std::make_shared<std::vector<std::pair<Wanted, std::promise<Decoded>>>>();
        {
            const std::lock_guard lock(mutex_);
            for (const Wanted& wanted : chain) {
                if (pending_.contains(wanted)) continue;
                std::promise<Decoded> promise;
                pending_.emplace(wanted, promise.get_future().share());
                tasks->emplace_back(wanted, std::move(promise));
            }
        }
        if (tasks->empty()) return;
        // Decoded beside the thread that asked, not in turns with it on its CPU: a thread of its own, which
        // the asking thread moves off its CPU as it starts it (a pool's thread could only move itself once it
        // got its first turn there).
        std::thread decoder = ThreadOffCallersCpu([tasks] {
            for (auto& [wanted, promise] : *tasks) promise.set_value(Decode(wanted));
        });
        const std::lock_guard lock(mutex_);
        decoders_.push_back(std::move(decoder));
    }

    Prefetched() = default;
    Prefetched(const Prefetched&) = delete;
    Prefetched& operator=(const Prefetched&) = delete;
    ~Prefetched() { Join(); }

    // Waits for every decoding thread to end; the application object waits so before it goes, since a
    // picture still being decoded uses Qt.
    void Join() {
        std::vector<std::thread> decoders;
        {
            const std::lock_guard lock(mutex_);
            decoders.swap(decoders_);
        }
        for (std::thread& decoder : decoders) decoder.join();
    }

    std::optional<Decoded> Take(const Wanted& wanted) {
        std::shared_future<Decoded> picture;
        {
            const std::lock_guard lock(mutex_);
            const auto it = pending_.find(wanted);
            if (it == pending_.end()) return std::nullopt;
            picture = std::move(it->second);
            pending_.erase(it);
        }
        return picture.get();
    }

    void Drop() {
        std::map<Wanted, std::shared_future<Decoded>> dropped;
        {
            const std::lock_guard lock(mutex_);
            dropped.swap(pending_);
        }
        for (auto& [wanted, picture] : dropped) picture.wait();
        Join(); // each is done with its last picture or about to be
    }

  private:
    std::mutex mutex_;
    std::map<Wanted, std::shared_future<Decoded>> pending_;
    std::vector<std::thread> decoders_;
};

Prefetched& PrefetchedPictures() {
    static Prefetched prefetched;
    static const bool joinedWithTheApplication = [] {
        qAddPostRoutine([] { PrefetchedPictures().Join(); });
        return true;
    }();
    (void)joinedWithTheApplication;
    return prefetched;
}

Decoded Read(const Wanted& wanted) {
    if (std::optional<Decoded> picture = PrefetchedPictures().Take(wanted)) return *std::move(picture);
    return Decode(wanted);
}

} // namespace

QImage ReadPicture(const QString& file) {
    return Read({file, {}}).picture;
}

QSize PictureFileSize(const QString& file) {
    return PictureFile(file).Size();
}

QImage CutPart(const QImage& picture, const QRect& part) {
    if (!picture.rect().contains(part.topLeft()) || part.isEmpty()) return {};
    return picture.copy(part & picture.rect());
}

void PrefetchPictures(const std::vector<QString>& files) {
    for (const QString& file : files) PrefetchedPictures().Start({{file, {}}});
}

void PrefetchPictureParts(const std::vector<PicturePart>& parts) {
    std::vector<Wanted> chain;
    for (const PicturePart& part : parts)
        if (!part.part.isEmpty()) chain.push_back({part.file, part.part, part.compact});
    PrefetchedPictures().Start(chain);
}

void DropPrefetchedPictures() {
    PrefetchedPictures().Drop();
}

QImage PlaceholderPicture(const QString& name, QSize size) {
    if (!size.isValid() || size.isEmpty()) size = DefaultPlaceholderSize;
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return image; // a size too large to allocate
    image.fill(QColor(64, 64, 64));
    QPainter painter(&image);
    painter.setPen(QColor(200, 200, 200));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.setPen(QColor(255, 255, 160));
    painter.drawText(image.rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWrapAnywhere, name);
    return image;
}

QImage LoadPicture(const QString& file, const QString& label, QSize expectedSize) {
    QImage image = ReadPicture(file);
    return image.isNull() ? PlaceholderPicture(label, expectedSize) : image;
}

QImage LoadPicturePart(const QString& file, const QString& label, QSize expectedSize, const QRect& part,
                       bool compact) {
    if (part.isEmpty()) return {};
    Decoded decoded = Read({file, part, compact});
    return decoded.read ? std::move(decoded.picture)
                        : Compacted(CutPart(PlaceholderPicture(label, expectedSize), part), compact);
}

std::string_view PictureSetFolder(uint8_t colorBits) {
    return colorBits == 16 ? R"(\graphics\high\)" : R"(\graphics\low\)";
}

PicturePack::PicturePack(GameFolder appPath, std::string subfolder)
    : appPath_(std::move(appPath)), subfolder_(std::move(subfolder)) {}

PicturePack PicturePack::ForStageMap(GameFolder appPath, int stage) {
    return PicturePack(std::move(appPath), "level" + std::to_string(stage) + "\\");
}

std::filesystem::path PicturePack::FileOf(uint8_t colorBits, std::string_view name) const {
    std::string path(PictureSetFolder(colorBits));
    path += subfolder_;
    path += name;
    path += ".vx";
    return appPath_.Path(path);
}

QImage PicturePack::Load(uint8_t colorBits, std::string_view name, QSize expectedSize) const {
    return LoadPicture(QFile::decodeName(FileOf(colorBits, name).c_str()),
                       QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), expectedSize);
}

} // namespace thornmere
