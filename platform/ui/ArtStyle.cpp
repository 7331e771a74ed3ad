/*
 * Draws the game's pictures with QPainter and keeps finished ones under a key, so that asking
 * again costs no drawing. Drawn is the centre: it makes a canvas, runs the caller's drawing on it
 * and settles the key colour; Strip builds on it, and ButtonFaces on Strip. DrawnRow finds a
 * picture in a table and draws it through Cached. Cached, DrawAhead and WaitForDrawingsAhead share
 * one cache, and no thread holds its lock while it draws or waits for a drawing, so different
 * pictures can be drawn side by side.
 */
#include "ArtStyle.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cctype>
#include <exception>
#include <future>
#include <map>
#include <mutex>
#include <string>

namespace thornmere::art {

QPen Outline(const QColor& colour, double width) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// Only Clear gives a canvas with transparency; the other backdrops fill an opaque one. The two key
// colours here must stay the same as those Drawn writes.
QImage Canvas(QSize size, Backdrop backdrop) {
    switch (backdrop) {
    case Backdrop::Clear: {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }
    case Backdrop::Key:
    case Backdrop::KeyBlack: {
        QImage image(size, QImage::Format_RGB32);
        image.fill(backdrop == Backdrop::Key ? QColor(255, 0, 255) : QColor(Qt::black));
        return image;
    }
    case Backdrop::Wood:
        // Wood needs a gradient rather than a flat fill, so it is painted below the switch.
        break;
    }
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient wood(0, 0, 0, size.height());
    wood.setColorAt(0, WoodLight.darker(150));
    wood.setColorAt(1, WoodDark);
    painter.fillRect(image.rect(), wood);
    return image;
}

QImage Drawn(QSize size, Backdrop backdrop, const std::function<void(QPainter&, QSizeF)>& draw) {
    // A keyed picture is drawn on a clear canvas first: its soft edges are then made either solid or exactly
    // the key colour, so that no fringe stays when the key colour is left out.
    const bool keyed = backdrop == Backdrop::Key || backdrop == Backdrop::KeyBlack;
    QImage image = Canvas(size, keyed ? Backdrop::Clear : backdrop);
    {
        // The painter has a block of its own, so that it is finished with the image before the
        // pixels are read or the image is returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, QSizeF(size));
    }
    if (!keyed) return image;
    const QRgb key = backdrop == Backdrop::Key ? qRgb(255, 0, 255) : qRgb(0, 0, 0);
    // This format undoes the premultiplied alpha: a half-covered red edge pixel holds full red
    // here, not a darkened one, so making it solid gives the colour that was drawn.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // A drawn pixel of exactly the key colour would vanish: it is nudged off it.
            const QRgb solid = row[x] | 0xFF000000U;
            // Alpha 127 gives the key, 128 the solid colour. A solid magenta 0xFFFF00FF is nudged
            // to 0xFFFE01FE, a solid black 0xFF000000 to 0xFF010101.
            row[x] = qAlpha(row[x]) < 128 ? key : solid == key ? (key ^ 0x010101U) : solid;
        }
    }
    return result.convertToFormat(QImage::Format_RGB32);
}

QImage Strip(QSize cell, int count, Backdrop backdrop,
             const std::function<void(QPainter&, const QRectF&, int)>& draw) {
    // Three cells of 20x10 give one picture of 60x10, with cell 2 starting at x = 40. The area
    // handed to draw is in the coordinates of the whole strip, so draw must place its shapes
    // relative to it.
    return Drawn(QSize(cell.width() * count, cell.height()), backdrop, [&](QPainter& painter, QSizeF) {
        for (int i = 0; i < count; ++i) {
            const QRectF area(i * cell.width(), 0, cell.width(), cell.height());
            painter.save();
            // The clip stops a drawing from spilling into the neighbouring cell; restore removes
            // it, with any pen or brush that draw has set.
            painter.setClipRect(area);
            draw(painter, area, i);
            painter.restore();
        }
    });
}

void Plate(QPainter& painter, const QRectF& area, bool lit) {
    painter.save();
    QLinearGradient wood(area.topLeft(), area.bottomLeft());
    wood.setColorAt(0, lit ? WoodLight.lighter(130) : WoodLight);
    wood.setColorAt(1, lit ? WoodDark.lighter(160) : WoodDark);
    painter.setPen(QPen(lit ? GiltLight : Gilt, 2));
    painter.setBrush(wood);
    // A pen 2 wide reaches 1 pixel to each side of its path, so the inset of 1 keeps the border
    // inside the area.
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 4, 4);
    painter.setPen(QPen(Gilt.darker(lit ? 110 : 150), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(4, 4, -4, -4), 3, 3);
    if (lit) Glow(painter, area.adjusted(4, 4, -4, -4), QColor(255, 220, 120, 90));
    painter.restore();
}

void Arrow(QPainter& painter, const QRectF& box, Pointing pointing, const QColor& fill) {
    // Drawn pointing right in a unit square, then turned into place.
    QPainterPath path;
    path.moveTo(0.0, 0.32);
    path.lineTo(0.52, 0.32);
    path.lineTo(0.52, 0.04);
    path.lineTo(1.0, 0.5);
    path.lineTo(0.52, 0.96);
    path.lineTo(0.52, 0.68);
    path.lineTo(0.0, 0.68);
    path.closeSubpath();
    // The tip at (1, 0.5) shows each turn: Left maps it to (0, 0.5), Down to (0.5, 1) and Up to
    // (0.5, 0). The results stay within the unit square.
    QTransform turn;
    switch (pointing) {
    case Pointing::Right:
        break;
    case Pointing::Left:
        turn = QTransform(-1, 0, 0, 1, 1, 0);
        break;
    case Pointing::Down:
        turn = QTransform(0, 1, 1, 0, 0, 0);
        break;
    case Pointing::Up:
        turn = QTransform(0, -1, 1, 0, 0, 1);
        break;
    }
    const QTransform place =
        QTransform::fromScale(box.width(), box.height()) * QTransform::fromTranslate(box.left(), box.top());
    painter.save();
    painter.setPen(QPen(fill.darker(220), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill);
    // Qt applies the left matrix first, so the arrow turns before it is stretched to the box. The
    // path is mapped instead of the painter, which keeps the outline 2 wide whatever the box
    // measures.
    painter.drawPath((turn * place).map(path));
    painter.restore();
}

void Banner(QPainter& p, const QRectF& area, const QColor& cloth) {
    p.save();
    QPainterPath flag;
    flag.moveTo(area.topLeft());
    flag.lineTo(area.topRight());
    // This point cuts the notch into the right edge: for a 40x20 area at the origin it lies at
    // (30, 9).
    flag.lineTo(area.right() - area.width() * 0.25, area.top() + area.height() * 0.45);
    flag.lineTo(area.right(), area.bottom());
    flag.lineTo(area.left(), area.bottom());
    flag.closeSubpath();
    p.setPen(QPen(Ink, 1));
    p.setBrush(cloth);
    p.drawPath(flag);
    p.restore();
}

void Glow(QPainter& painter, const QRectF& area, const QColor& colour) {
    // The radius is half the longer side, so in an oblong area the colour has faded out completely
    // only at the two far ends.
    QRadialGradient glow(area.center(), std::max(area.width(), area.height()) / 2);
    glow.setColorAt(0, colour);
    QColor edge = colour;
    edge.setAlpha(0);
    glow.setColorAt(1, edge);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(area);
    painter.restore();
}

void StillFlame(QPainter& painter, const QRectF& area) {
    const auto teardrop = [](const QRectF& r) {
        QPainterPath path;
        path.moveTo(r.center().x(), r.top());
        // Both curves run between the top and bottom centre, and their control points at the sides
        // make the belly, low in the area.
        path.cubicTo(r.right(), r.top() + r.height() * 0.45, r.right(), r.bottom(), r.center().x(),
                     r.bottom());
        path.cubicTo(r.left(), r.bottom(), r.left(), r.top() + r.height() * 0.45, r.center().x(), r.top());
        return path;
    };
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Flame);
    painter.drawPath(teardrop(area));
    painter.setBrush(FlameCore);
    // The core takes the middle 40% of the width and the lower 55% of the height: in a 20x40 flame
    // it is 8x22 and stands on the same bottom edge.
    painter.drawPath(
        teardrop(area.adjusted(area.width() * 0.3, area.height() * 0.45, -area.width() * 0.3, 0)));
    painter.restore();
}

namespace {

enum class Sign { None, Tick, Cross, Up, Down, Next, Back, Burn };

// Finds the word anywhere in the name, inside a longer word too, and ignores case. The cast to
// unsigned char is needed because tolower is undefined for negative values.
bool HasWord(std::string_view name, std::string_view word) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(name.begin(), name.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != name.end();
}

Sign SignOf(std::string_view name) {
    // Checked in this order: "Cancel" and "Down" would otherwise read as "No" and "Ok" does not clash.
    if (HasWord(name, "cancel")) return Sign::Cross;
    // The first test that fits decides: a name with both "down" and "ok" gets the Down arrow.
    if (HasWord(name, "down")) return Sign::Down;
    if (HasWord(name, "up")) return Sign::Up;
    if (HasWord(name, "next")) return Sign::Next;
    if (HasWord(name, "back")) return Sign::Back;
    if (HasWord(name, "ok") || HasWord(name, "envoy")) return Sign::Tick;
    // "No" as a word of its own: at the start, or a capitalised word inside the name ("TaxNoAniBtn" refuses
    // the tax), never the letters inside another word ("Snow").
    if (name.size() >= 2 && (name.substr(0, 2) == "No" || name.substr(0, 2) == "no")) return Sign::Cross;
    // The search minds case and begins at 1, as the start was tested above. In "TaxNoAniBtn" it
    // finds 3 and looks at index 5, the capital A, so the name gets a cross; a small letter there
    // sends the search on.
    for (std::size_t at = name.find("No", 1); at != std::string_view::npos; at = name.find("No", at + 1)) {
        if (at + 2 < name.size() && std::isupper(static_cast<unsigned char>(name[at + 2])) != 0)
            return Sign::Cross;
    }
    // A delete button burns what it deletes.
    if (name.starts_with("Del") && HasWord(name, "btn")) return Sign::Burn;
    return Sign::None;
}

void DrawSign(QPainter& painter, const QRectF& area, Sign sign) {
    // A margin of 22% on each side leaves the sign the middle 56% of the cell.
    const QRectF box =
        area.adjusted(area.width() * 0.22, area.height() * 0.22, -area.width() * 0.22, -area.height() * 0.22);
    // A cell 23 wide gives a pen of about 2.6; below 13.5 the pen stays at 1.5.
    const double pen = std::max(1.5, area.width() / 9.0);
    painter.save();
    switch (sign) {
    case Sign::None:
        break;
    case Sign::Tick: {
        painter.setPen(QPen(GiltLight, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(box.left(), box.center().y());
        tick.lineTo(box.left() + box.width() * 0.4, box.bottom());
        tick.lineTo(box.right(), box.top());
        painter.drawPath(tick);
        break;
    }
    case Sign::Cross:
        painter.setPen(QPen(ArrowRed.lighter(130), pen, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        break;
    case Sign::Up:
        Arrow(painter, box, Pointing::Up, GiltLight);
        break;
    case Sign::Down:
        Arrow(painter, box, Pointing::Down, GiltLight);
        break;
    case Sign::Next:
        Arrow(painter, box, Pointing::Right, GiltLight);
        break;
    case Sign::Back:
        Arrow(painter, box, Pointing::Left, GiltLight);
        break;
    case Sign::Burn:
        StillFlame(painter, box);
        break;
    }
    painter.restore();
}

} // namespace

QImage ButtonFaces(std::string_view controlName, QSize size) {
    // A control without a usable size gets faces of 23x23, a strip of 46x23.
    if (size.width() < 2 || size.height() < 2) size = QSize(23, 23);
    const Sign sign = SignOf(controlName);
    // The rest face comes first and the held one second, the order in which AniPushButton shows
    // the frames of a strip cut in two.
    return Strip(size, 2, Backdrop::Clear, [sign](QPainter& painter, const QRectF& cell, int face) {
        // Held down, the plate lights up and its sign sinks by a pixel.
        Plate(painter, cell, face == 1);
        DrawSign(painter, cell.translated(face, face), sign);
    });
}

namespace {

// The pictures drawn or being drawn, by key: a picture asked for while another thread draws it is waited
// for, never drawn twice.
struct ArtCache {
    // Guards both members below.
    std::mutex lock;
    std::map<std::string, std::shared_future<QImage>, std::less<>> pictures;
    // The future of std::async waits for its thread when destroyed, so it is kept here; dropped at
    // once, it would make DrawAhead last as long as the drawings.
    std::vector<std::future<void>> ahead; // the drawings started ahead of their first use
};

ArtCache& TheCache() {
    // Kept to the very end of the program: a drawing ahead may still run while the statics are destroyed.
    static auto* const cache = new ArtCache;
    return *cache;
}

} // namespace

QImage Cached(std::string_view key, const std::function<QImage()>& draw) {
    ArtCache& cache = TheCache();
    std::unique_lock held(cache.lock);
    if (const auto found = cache.pictures.find(key); found != cache.pictures.end()) {
        // The future is copied under the lock and waited for without it, so a slow picture holds
        // up only those who want it.
        const std::shared_future<QImage> picture = found->second;
        held.unlock();
        return picture.get();
    }
    std::promise<QImage> drawing;
    // The entry goes in before the drawing begins; this is what makes a second caller wait instead
    // of drawing.
    cache.pictures.emplace(std::string(key), drawing.get_future().share());
    // With the lock free, draw may itself ask Cached for another key. It must not ask for its own,
    // which would wait for itself forever.
    held.unlock();
    QImage picture;
    try {
        picture = draw();
    } catch (...) {
        // Threads waiting for the picture get the exception too, and so does a later request,
        // since the entry stays.
        drawing.set_exception(std::current_exception());
        throw;
    }
    drawing.set_value(picture);
    return picture;
}

void DrawAhead(std::vector<std::function<void()>> drawings) {
    if (drawings.empty()) return;
    ArtCache& cache = TheCache();
    const std::scoped_lock held(cache.lock);
    // One thread runs the whole batch in order. A drawing that throws ends its batch, and the
    // exception stays in the future.
    cache.ahead.push_back(std::async(std::launch::async, [drawings = std::move(drawings)] {
        for (const std::function<void()>& draw : drawings) draw();
    }));
}

void WaitForDrawingsAhead() {
    ArtCache& cache = TheCache();
    std::vector<std::future<void>> ahead;
    {
        const std::scoped_lock held(cache.lock);
        // The list is taken out under the lock and waited for outside it, because a drawing that
        // goes through Cached needs the lock to finish. Batches added after the swap are not
        // waited for.
        ahead.swap(cache.ahead);
    }
    // wait, unlike get, does not rethrow what a drawing threw.
    for (std::future<void>& drawing : ahead) drawing.wait();
}

std::vector<StoredPicture> PicturesOf(std::span<const PictureRow> rows) {
    std::vector<StoredPicture> pictures;
    pictures.reserve(rows.size());
    for (const PictureRow& row : rows) pictures.push_back(row.picture);
    return pictures;
}

QImage DrawnRow(std::span<const PictureRow> rows, std::string_view name, std::string_view cacheKey,
                QSize size) {
    for (const PictureRow& row : rows) {
        if (row.picture.Name != name) continue;
        const QSize own(row.picture.Width, row.picture.Height);
        // An empty size means the row's own size.
        if (size.isEmpty()) size = own;
        std::string key = std::string(cacheKey) + std::string(name);
        // The size joins the key only when it differs from the row's own, as in ":40x30", so a
        // request without a size and one for the own size share an entry.
        if (size != own) key += ":" + std::to_string(size.width()) + "x" + std::to_string(size.height());
        // Capturing the row by reference holds because Cached runs the function before it returns,
        // or not at all.
        return Cached(key, [&row, size] { return Drawn(size, row.picture.Back, row.draw); });
    }
    // An unknown name gives a null image and leaves no entry in the cache.
    return {};
}

} // namespace thornmere::art
