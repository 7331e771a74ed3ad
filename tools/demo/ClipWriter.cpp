/*
 * Builds an uncompressed AVI clip in memory, showing a bar that slides from left to right over a
 * plain background. The headers come first, then one chunk of pixels per frame, then an index
 * built from offsets noted while the frames were written. Chunks nest, so Begin and End calls must
 * pair up like brackets, and Finish comes after the last End.
 */
#include "ClipWriter.h"

#include "BinaryIO.h"

#include <algorithm>
#include <cstddef>

namespace thornmere::demo {

namespace {

// The array holds five characters because of the literal's terminator, which is not written.
void Tag(LeWriter& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.u8(static_cast<uint8_t>(tag[i]));
}

// The RIFF size fields are filled in once the chunk's contents are written.
class Chunks {
  public:
    explicit Chunks(LeWriter& out) : out_(out) {}
    void Begin(const char (&tag)[5]) {
        Tag(out_, tag);
        // Remembers where the size field sits, so the innermost open chunk is on top.
        starts_.push_back(out_.bytes().size());
        out_.u32(0);
    }
    void BeginList(const char (&listType)[5]) {
        Begin("LIST");
        Tag(out_, listType);
    }
    // Sizes are patched into the finished bytes by Finish.
    void End() {
        // Needs an open chunk. The size leaves out its own four-byte field: with start 4 and 11
        // bytes written, it is 3.
        const std::size_t start = starts_.back();
        starts_.pop_back();
        sizes_.push_back({start, static_cast<uint32_t>(out_.bytes().size() - start - 4)});
        // RIFF chunks start on even offsets. The pad byte is left out of this chunk's size but
        // counts towards the enclosing one.
        if (sizes_.back().size % 2 != 0) out_.u8(0);
    }
    std::vector<uint8_t> Finish() {
        // A chunk still open here would keep its zero size.
        std::vector<uint8_t> bytes = out_.take();
        for (const auto& [at, size] : sizes_)
            for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(size >> (8 * i));
        return bytes;
    }

  private:
    struct Size {
        std::size_t at;
        uint32_t size;
    };
    LeWriter& out_;
    std::vector<std::size_t> starts_;
    std::vector<Size> sizes_;
};

} // namespace

std::vector<uint8_t> EncodeDemoClip(const ClipShape& shape) {
    // Rounds down to a multiple of four, so rows of three-byte pixels need no padding to meet the
    // DIB four-byte row alignment: 10 becomes 8, or 24 bytes a row.
    const int width = std::max(shape.width / 4 * 4, 4);
    const int height = std::max(shape.height, 1);
    const int frames = std::max(shape.frames, 1);
    const int fps = std::max(shape.framesPerSecond, 1);
    const auto frameSize = static_cast<uint32_t>(width * height * 3);
    constexpr uint32_t HasIndex = 0x10;
    constexpr uint32_t KeyFrame = 0x10;

    LeWriter out;
    Chunks chunks(out);
    chunks.Begin("RIFF");
    Tag(out, "AVI ");
    chunks.BeginList("hdrl");
    chunks.Begin("avih");
    out.u32(static_cast<uint32_t>(1000000 / fps)); // microseconds per frame
    out.u32(frameSize * static_cast<uint32_t>(fps));
    out.u32(0);
    out.u32(HasIndex);
    out.u32(static_cast<uint32_t>(frames));
    out.u32(0);
    out.u32(1); // streams
    out.u32(frameSize);
    out.u32(static_cast<uint32_t>(width));
    out.u32(static_cast<uint32_t>(height));
    for (int i = 0; i < 4; ++i) out.u32(0);
    chunks.End();
    chunks.BeginList("strl");
    chunks.Begin("strh");
    Tag(out, "vids");
    Tag(out, "DIB ");
    out.u32(0);
    out.u16(0);
    out.u16(0);
    out.u32(0);
    out.u32(1); // scale
    out.u32(static_cast<uint32_t>(fps));
    out.u32(0);
    out.u32(static_cast<uint32_t>(frames));
    out.u32(frameSize);
    out.u32(0xFFFFFFFF); // default quality
    out.u32(0);
    out.u16(0);
    out.u16(0);
    out.u16(static_cast<uint16_t>(width));
    out.u16(static_cast<uint16_t>(height));
    chunks.End();
    chunks.Begin("strf");
    out.u32(40);
    out.u32(static_cast<uint32_t>(width));
    out.u32(static_cast<uint32_t>(height)); // positive: rows bottom-up
    out.u16(1);
    out.u16(24);
    out.u32(0); // uncompressed
    out.u32(frameSize);
    for (int i = 0; i < 4; ++i) out.u32(0);
    chunks.End();
    chunks.End(); // strl
    chunks.End(); // hdrl

    // Skips "LIST" and its size field, so the first frame's offset is 4, just past "movi".
    const std::size_t moviAt = out.bytes().size() + 8; // where the list's type tag stands
    chunks.BeginList("movi");
    std::vector<uint32_t> offsets;
    const int barWidth = std::max(width / 6, 2);
    for (int f = 0; f < frames; ++f) {
        offsets.push_back(static_cast<uint32_t>(out.bytes().size() - moviAt));
        chunks.Begin("00db");
        // Reaches the right edge on the last frame: width 60, bar 10 and five frames give 0, 12,
        // 25, 37, 50. The inner max avoids dividing by zero for a single frame.
        const int barLeft = (width - barWidth) * f / std::max(frames - 1, 1);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The bar fills the middle half of the height; at height 1 that range is empty and
                // no bar appears.
                const bool bar =
                    x >= barLeft && x < barLeft + barWidth && y >= height / 4 && y < height * 3 / 4;
                const uint32_t rgb = bar ? 0xF0E6C8 : shape.background;
                out.u8(static_cast<uint8_t>(rgb));       // blue
                out.u8(static_cast<uint8_t>(rgb >> 8));  // green
                out.u8(static_cast<uint8_t>(rgb >> 16)); // red
            }
        }
        chunks.End();
    }
    chunks.End(); // movi
    chunks.Begin("idx1");
    // Offsets point at each frame's tag, while the size counts pixels only. Every frame is stored
    // whole, so each is a key frame.
    for (const uint32_t offset : offsets) {
        Tag(out, "00db");
        out.u32(KeyFrame);
        out.u32(offset);
        out.u32(frameSize);
    }
    chunks.End();
    chunks.End(); // RIFF
    return chunks.Finish();
}

} // namespace thornmere::demo
