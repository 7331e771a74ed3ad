#include "Pictures.h"

#include <QColor>
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace thornmere {

QImage ReadPicture(const QString& file) {
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    return reader.read(); // null on any failure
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
