#include "economy/SeasonReport.h"

#include <array>

namespace thornmere {

namespace {

constexpr SeasonSound kAutumnSounds[] = {{3, "rain01.wav"}, {2, "thunder02.wav"}};
constexpr SeasonSound kWinterSounds[] = {{2, "cave01.wav"}};
constexpr SeasonSound kWarmSounds[] = {{2, "dolmen01.wav"}};

// Each season shows the change that comes when it turns into the next one. Summer has no picture of its own
// and shows spring's.
constexpr std::array<SeasonReportRow, 4> kSeasons = {{
    {"\\anim\\fall.vx", 0, "- 2", 33, 34, kAutumnSounds},
    {"\\anim\\winter.vx", 227, "- 4", 35, 33, kWinterSounds},
    {"\\anim\\spring.vx", 454, "+2", 36, 35, kWarmSounds},
    {"\\anim\\summer.vx", 454, "+4", 34, 36, kWarmSounds},
}};

} // namespace

const SeasonReportRow* SeasonReportFor(uint8_t season) {
    if (season < 1 || season > kSeasons.size()) return nullptr;
    return &kSeasons[season - 1];
}

} // namespace thornmere
