// The program's own pictures drawn ahead on a thread of their own while the interface thread asks for them.

#include "ArtStyle.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace thornmere {
namespace {

// Each picture is drawn once, whichever thread asks first, and both take the same picture; one the
// interface thread asks for while the other draws it is waited for, not drawn again.
TEST(ArtCache, APictureDrawnAheadIsDrawnOnceAndTheSameForEveryThread) {
    constexpr int kPictures = 64;
    std::array<std::atomic<int>, kPictures> drawn{};
    // The cache keeps its pictures for the program's life: each run of the test asks for pictures of its own.
    static int run = 0;
    const std::string prefix = "test-ahead:" + std::to_string(++run) + ":";
    const auto ask = [&drawn, &prefix](int i) {
        return art::Cached(prefix + std::to_string(i), [&drawn, i] {
            ++drawn[static_cast<std::size_t>(i)];
            return art::Drawn(QSize(16 + i, 16), art::Backdrop::Wood, [i](QPainter& painter, QSizeF size) {
                painter.fillRect(QRectF(QPointF(), size / 2), QColor(i * 3, 0, 0));
            });
        });
    };
    std::vector<QImage> ahead(kPictures);
    std::vector<std::function<void()>> drawings;
    drawings.reserve(kPictures);
    for (int i = 0; i < kPictures; ++i)
        drawings.emplace_back([&ahead, &ask, i] { ahead[static_cast<std::size_t>(i)] = ask(i); });
    art::DrawAhead(std::move(drawings));
    // The interface thread asks from the other end, so that the two meet on pictures in the middle.
    std::vector<QImage> asked(kPictures);
    for (int i = kPictures - 1; i >= 0; --i) asked[static_cast<std::size_t>(i)] = ask(i);
    art::WaitForDrawingsAhead();
    for (int i = 0; i < kPictures; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[static_cast<std::size_t>(i)].load(), 1);
        EXPECT_EQ(asked[static_cast<std::size_t>(i)].size(), QSize(16 + i, 16));
        EXPECT_EQ(asked[static_cast<std::size_t>(i)], ahead[static_cast<std::size_t>(i)]);
    }
}

} // namespace
} // namespace thornmere
