#pragma once
// Colours as the game gives them: one number with red in the lowest byte, then green, then blue (255 is red,
// &HFF00FF magenta, &H8000 a middle green).

#include <QColor>

#include <cstdint>

namespace thornmere {

// RGB(r, g, b) of the original language.
constexpr uint32_t VbRgb(int red, int green, int blue) {
    return static_cast<uint32_t>(red & 0xFF) | static_cast<uint32_t>(green & 0xFF) << 8 |
           static_cast<uint32_t>(blue & 0xFF) << 16;
}

// Only the low three bytes count; the game never stores anything above them.
inline QColor ColorFromVb(uint32_t bgr) {
    return {static_cast<int>(bgr & 0xFF), static_cast<int>(bgr >> 8 & 0xFF),
            static_cast<int>(bgr >> 16 & 0xFF)};
}

inline uint32_t VbFromColor(const QColor& color) {
    return VbRgb(color.red(), color.green(), color.blue());
}

// The key colour of shaped windows and transparent copies, in both orders (it reads the same either way).
constexpr uint32_t VbMagenta = 0xFF00FF;

} // namespace thornmere
