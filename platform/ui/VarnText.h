#pragma once
// What the text-table writers need of a control: its text emptied, and one 16-bit code appended to it. Free
// of Qt, so that code without Qt can write into the game's text controls.

#include <cstdint>
#include <span>

namespace thornmere {

class VarnText {
  public:
    virtual ~VarnText() = default;
    virtual void Clear() = 0;
    virtual void AppendCode(uint16_t code) = 0;
    // The codes of a text-table entry, appended as one code after another would be. A control that fits or
    // lays out its whole text after an append does so once here: a long entry code by code costs the square
    // of its length.
    virtual void AppendCodes(std::span<const int16_t> codes) {
        for (const int16_t code : codes) AppendCode(static_cast<uint16_t>(code));
    }
};

} // namespace thornmere
