#pragma once
// What the text-table writers need of a control: its text emptied, and one 16-bit code appended to it. Free
// of Qt, so that code without Qt can write into the game's text controls.

#include <cstdint>

namespace thornmere {

class VarnText {
  public:
    virtual ~VarnText() = default;
    virtual void Clear() = 0;
    virtual void AppendCode(uint16_t code) = 0;
};

} // namespace thornmere
