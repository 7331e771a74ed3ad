#pragma once
// Start-up marks for the start-up benchmark. Only when the environment sets THORNMERE_STARTUP_TRACE does a
// program write them, one line "thornmere-startup <mark>" on the error stream once the window in question has
// been painted; the benchmark times the lines as they arrive. Without the variable nothing is watched or
// written.

#include <string_view>

class QWidget;

namespace thornmere {

// The line a mark writes, without its end of line.
inline constexpr std::string_view kStartUpTracePrefix = "thornmere-startup ";

bool StartUpTraceOn();

// Marks once the window has been painted for the first time.
void MarkWhenPainted(QWidget& window, std::string_view mark);

// Marks once the next window that takes the player's input (the open modal dialog, or any window while none
// is open) has been painted.
void MarkWhenInputWindowPainted(std::string_view mark);

} // namespace thornmere
