#include "Pictures.h"

#include "PicturePrefetch.h"

#include <QColor>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>

#include <future>
#include <map>
#include <mutex>
#include <optional>

namespace thornmere {

namespace {

QImage DecodePicture(const QString& file) {
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    return reader.read(); // null on any failure
}

// The pictures being decoded ahead of their first read, by file.
class Prefetched {
  public:
    void Start(const QString& file) {
        auto task = std::make_shared<std::packaged_task<QImage()>>([file] { return DecodePicture(file); });
        {
            const std::lock_guard lock(mutex_);
            if (pending_.contains(file)) return;
            pending_.emplace(file, task->get_future().share());
        }
        QThreadPool::globalInstance()->start([task] { (*task)(); });
    }

    std::optional<QImage> Take(const QString& file) {
        std::shared_future<QImage> picture;
        {
            const std::lock_guard lock(mutex_);
            const auto it = pending_.find(file);
            if (it == pending_.end()) return std::nullopt;
            picture = std::move(it->second);
            pending_.erase(it);
        }
        return picture.get();
    }

    void Drop() {
        std::map<QString, std::shared_future<QImage>> dropped;
        {
            const std::lock_guard lock(mutex_);
            dropped.swap(pending_);
        }
        for (auto& [file, picture] : dropped) picture.wait();
    }

  private:
    std::mutex mutex_;
    std::map<QString, std::shared_future<QImage>> pending_;
};

Prefetched& PrefetchedPictures() {
    static Prefetched prefetched;
    return prefetched;
}

} // namespace

QImage ReadPicture(const QString& file) {
    if (std::optional<QImage> picture = PrefetchedPictures().Take(file)) return *std::move(picture);
    return DecodePicture(file);
}

void PrefetchPictures(const std::vector<QString>& files) {
    for (const QString& file : files) PrefetchedPictures().Start(file);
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
